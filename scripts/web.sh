#!/usr/bin/env bash
# The game in the browser: installs what is missing (Emscripten, CMake, Node.js), builds the
# web version into build/web and serves it on http://127.0.0.1:8000 (VELMORA_WEB_PORT
# changes the port). With --lan it serves on the local network too and says which address
# a phone or tablet opens; with --build-only it stops after the build; with --dist DIR it
# leaves in DIR the folder to put on a static https host (see the README) and stops.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
dist=
lan=()
while (($#)); do
  case "$1" in
    --build-only) build_only=1 ;;
    --lan) lan=(--lan) ;;
    --dist) [ $# -ge 2 ] || { echo "scripts/web.sh: --dist needs a folder" >&2; exit 2; }
      dist=$2; shift ;;
    *) echo "usage: scripts/web.sh [--build-only | --dist DIR] [--lan]" >&2; exit 2 ;;
  esac
  shift
done

missing=()
command -v emcc >/dev/null || missing+=(emscripten)
command -v cmake >/dev/null || missing+=(cmake)
command -v make >/dev/null || missing+=(make)
command -v node >/dev/null || missing+=(nodejs)
bash scripts/install-packages.sh "${missing[@]}"

# Debian's Emscripten finds its JavaScript parser among Debian's Node.js modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
if [ ! -f build/web-obj/CMakeCache.txt ]; then
  emcmake cmake -S web -B build/web-obj "${generator[@]}" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
fi
cmake --build build/web-obj -j "$(nproc)"
echo "The web version is in build/web"

if [ -n "$dist" ]; then exec node web/make_dist.mjs build/web "$dist"; fi
if ((build_only)); then exit 0; fi
exec node web/serve.mjs build/web "${VELMORA_WEB_PORT:-8000}" "${lan[@]}"
