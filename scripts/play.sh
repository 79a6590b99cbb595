#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it in a desktop window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target velmora
exec build/release/velmora "$@"
