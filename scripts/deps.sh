#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run; installs only what is
# missing, so it is quick on a machine that has them all.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format pkg-config
  libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsimpleini-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev libfontconfig-dev fonts-dejavu-core
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

bash scripts/install-packages.sh "${missing[@]}"
