#!/usr/bin/env bash
# Installs what is missing, builds the game with g++ and with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer and runs every test in both builds, then builds the browser
# version and plays it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

echo "== format"
bash scripts/format-check.sh

jobs=$(nproc)
for preset in release sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "== browser"
bash scripts/web-test.sh
