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

# The save file's load-and-write path under libFuzzer, from the saves in tests/fuzz/save_corpus
# and what earlier runs found; a crash, a sanitizer report or a broken rule fails the command.
echo "== save file fuzzing"
fuzz_seconds=60
[ "$jobs" -le 2 ] && fuzz_seconds=20
fuzz_dir=build/sanitize/save-fuzz
mkdir -p "$fuzz_dir/found"
build/sanitize/velmora_save_fuzz -max_total_time="$fuzz_seconds" -print_final_stats=1 \
  -artifact_prefix="$fuzz_dir/" "$fuzz_dir/found" tests/fuzz/save_corpus

echo "== browser"
bash scripts/web-test.sh
