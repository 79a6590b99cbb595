#!/usr/bin/env bash
# The figures a player feels, measured on this machine and printed (none passes or fails):
#   - the worst game-work time in any one frame of a whole scripted headless session, and
#     its 99th percentile;
#   - the desktop game's process CPU on the still menu and the still table, under a virtual
#     display (and that display server's CPU meanwhile), with a house advert standing over the
#     table, and the CPU seconds a player's hour of play costs;
#   - the desktop game's whole-process start-up to its first menu frame; each desktop figure
#     beside the same figure of a bare SDL window with a sound device;
#   - in headless Chromium as on a phone (844 x 390, three device pixels to a CSS pixel),
#     the first frame of a first visit and that frame's script, at 1x and 4x CPU, beside a
#     blank page's first frame; the page's main thread busy while the menu idles and while
#     the table waits for DEAL, and on MY RECORD, HOW TO PLAY, the interlude and a house
#     advert, each beside an empty requestAnimationFrame page timed before and after it
#     (bench/web/still_bench.mjs),
#     and at 6x CPU throttling the worst animation-frame gap of the first 4 s on a table
#     with a deal running, and the main thread's seconds a player's hour costs, each beside
#     an empty page that only runs requestAnimationFrame;
#   - a whole session in that browser, at 1x and 6x CPU, served through a link on 127.0.0.1
#     of 1.6 Mbit/s and 150 ms latency: the first visit's first frame beside the empty page
#     and the game's own bytes alone on the same link, the gaps between animation frames as
#     the menu stands and the table opens, over 20 hands, through the interlude, under the
#     advert and back, and over the whole session, beside an empty animation-frame loop and a
#     canvas laid out as the game's painted whole; the page is asked only a few fields while
#     it is timed (bench/web/quiet_page.mjs);
#   - with the CPU slowed 6x, a trace of the table's opening: where its longest gaps between
#     animation frames go, by thread and kind of work (bench/web/frame_trace.mjs);
#   - the game's first frame in Chromium, Firefox and WebKit side by side, cold and on a
#     reload, beside a blank page's first frame in each, and where each cold start goes.
# With --no-browser the browser's figures are left out (they need the web build); with
# --desktop-only only the desktop game's figures are taken. The Google Benchmark
# programs in build/release/bench_* give the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

browser=1
headless=1
for arg in "$@"; do
  case "$arg" in
    --no-browser) browser=0 ;;
    --desktop-only) browser=0 headless=0 ;;
    *) echo "usage: scripts/bench.sh [--no-browser | --desktop-only]" >&2; exit 2 ;;
  esac
done

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
if ((browser)); then
  if [ -z "${CHROMIUM:-}" ] && ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
    missing+=(chromium)
  fi
  [ -n "${FIREFOX:-}" ] || command -v firefox-esr >/dev/null || missing+=(firefox-esr)
  [ -n "${WEBKIT_WEBDRIVER:-}" ] || command -v WebKitWebDriver >/dev/null || missing+=(webkit2gtk-driver)
fi
bash scripts/install-packages.sh "${missing[@]}"

cmake --preset release >/dev/null
targets=(velmora bench_bare_window)
((headless)) && targets+=(bench_frame_work_bench)
cmake --build --preset release -j 6 --target "${targets[@]}" >/dev/null

if ((headless)); then
  echo "== game work per frame, a whole headless session"
  build/release/bench_frame_work_bench --benchmark_format=json 2>/dev/null |
    sed -n 's/.*"\(worst_ms\|wall_worst_ms\|p99_ms\|frames\)": \([0-9.e+-]*\).*/\1 \2/p' |
    awk '{v[$1] = $2} END {
      printf "worst frame %.3f ms of CPU (target <= 1; %.3f ms by the wall clock), 99th percentile %.4f ms (target <= 0.1), over %d frames\n",
        v["worst_ms"], v["wall_worst_ms"], v["p99_ms"], v["frames"]}'
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A virtual display of our own, on the first free number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x600x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
export SDL_AUDIODRIVER=dummy

echo "== desktop"
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# A process's CPU in nanoseconds, read from its threads' own counts, which are far finer than
# the stat file's ticks (a still screen now costs a few ticks in 20 s), with the threads' ids:
# "NS TICKS ID...". A thread that ends takes its count with it, so between two readings whose
# threads differ only the ticks hold it all.
cpu_now() {
  local ns=0 task own
  for task in /proc/"$1"/task/*; do
    own=$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || true)
    ns=$((ns + ${own:-0}))
  done
  echo "$ns $(cpu_ticks "$1") $(ls /proc/"$1"/task | sort -n | tr '\n' ' ')"
}
# The share of one core, in per cent, spent between two cpu_now readings SECONDS apart:
# `share BEFORE AFTER SECONDS`.
share() {
  awk -v b="$1" -v a="$2" -v s="$3" -v hz="$ticks" 'BEGIN {
    nb = split(b, x, " "); na = split(a, y, " ")
    same = nb == na
    for (i = 3; same && i <= nb; i++) same = x[i] == y[i]
    used = same ? (y[1] - x[1]) / 1e9 : (y[2] - x[2]) / hz
    printf "%.2f", 100 * used / s
  }'
}

# A program's CPU, as a share of one core over 20 s, thirteen seconds after it starts (the
# hint's tables are ready two seconds after the table opens, and the game lets its sound device
# rest after ten quiet seconds), then the display server's over the same 20 s (what putting the
# program's pictures on the screen costs there): `idle COMMAND...`.
idle() {
  "$@" 2>/dev/null &
  local pid=$!
  sleep 13
  local before after server_before server_after
  before=$(cpu_now "$pid")
  server_before=$(cpu_now "$xvfb_pid")
  sleep 20
  after=$(cpu_now "$pid")
  server_after=$(cpu_now "$xvfb_pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(share "$before" "$after" 20) $(share "$server_before" "$server_after" 20)"
}
# The game with a fresh save file, playing a script: `play NAME SCRIPT`.
play() {
  local data="$work/$1"
  mkdir -p "$data"
  printf "$2" >"$work/$1.script"
  # In the caller's background the game's own process is the one counted.
  exec build/release/velmora --data-dir "$data" --script "$work/$1.script"
}

# The main menu and the table of Jacks or Better left alone, beside the floor: a bare window
# with a sound device, waiting on its events.
read -r floor floor_server < <(idle build/release/bench_bare_window)
read -r menu menu_server < <(idle play menu '99999 close\n')
read -r table table_server < <(idle play table '1 tap PokerJOB\n99999 close\n')
echo "still menu: ${menu} % of one core, still table: ${table} % (target <= 0.3 %; the floor, a bare window: ${floor} %)"
echo "the display server meanwhile: ${menu_server} % on the still menu, ${table_server} % on the still table (beside the bare window: ${floor_server} %)"

# A player's hour: a minute of play at the default dealing speed, a hand every six seconds
# with two cards held, and the process's CPU seconds scaled to an hour, beside the bare
# window's over the same minute. An hour starts the program once, not sixty times: the minute
# counted begins ten seconds in, once the program has started and dealt its first hands; the
# first minute from the start, as it was counted before, is printed beside it.
script='1 tap PokerJOB\n'
for hand in $(seq 0 11); do
  start=$((60 + 360 * hand))
  script+="$start tap DealSpin\n$((start + 120)) tap AllCards6\n$((start + 130)) tap AllCards7\n"
  script+="$((start + 150)) tap DealSpin\n"
done
hour() {
  "$@" 2>/dev/null &
  local pid=$!
  sleep 10
  local settled first last
  settled=$(cpu_ticks "$pid")
  sleep 50
  first=$(cpu_ticks "$pid")
  sleep 10
  last=$(cpu_ticks "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v t="$((last - settled))" -v f="$first" -v hz="$ticks" \
    'BEGIN {printf "%.1f %.1f\n", t / hz * 60, f / hz * 60}'
}
read -r played played_first < <(hour play hour "${script}99999 close\n")
read -r bare bare_first < <(hour build/release/bench_bare_window)
echo "a player's hour (nine hands a minute): ${played} s of CPU (the floor, a bare window: ${bare} s); the first minute from the start: ${played_first} s (bare window ${bare_first} s)"

# A house advert standing over that table: hands at the fastest speed, each with a tap where
# the interlude's continue button stands, until an advert comes (the first can come on the
# tenth hand; the taps and keys after it are the advert's). A second after it shows, the
# process's CPU is counted for ten, beside the still table's and the floor above.
script="20 tap PokerJOB\n30 tap SpeedPick\n40 tap SpeedPick\n"
for hand in $(seq 0 19); do
  start=$((60 + 220 * hand))
  script+="$start key Return\n$((start + 40)) key Return\n$((start + 80)) tap 480 400\n"
done
printf "${script}99999 close\n" >"$work/advert.script"
mkdir -p "$work/advert"
build/release/velmora --data-dir "$work/advert" --script "$work/advert.script" 2>"$work/advert.err" >/dev/null &
game=$!
for _ in $(seq 900); do
  grep -q "house advert shown" "$work/advert.err" && break
  sleep 0.1
done
if grep -q "house advert shown" "$work/advert.err"; then
  sleep 1
  before=$(cpu_now "$game")
  sleep 10
  after=$(cpu_now "$game")
  echo "house advert standing over the table: $(share "$before" "$after" 10) % of one core over 10 s (target: as the still table; the floor, a bare window: ${floor} %)"
else
  echo "house advert standing over the table: no advert came in twenty hands"
fi
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true

# From starting the program to its first frame on the window, five runs, each a fresh
# process with a fresh save file, beside the bare window's start-up to its first picture.
printf '2 close\n' >"$work/start.script"
startup() {
  local best= all= run ms
  for run in 1 2 3 4 5; do
    rm -f "$work/first$run"
    local start
    start=$(date +%s%N)
    "$@" 2>&1 >/dev/null |
      while IFS= read -r line; do
        [[ $line == *"first frame shown"* ]] && date +%s%N >"$work/first$run"
      done
    ms=$(( ($(cat "$work/first$run") - start) / 1000000 ))
    if [ -z "$best" ] || ((ms < best)); then best=$ms; fi
    all+="$ms "
  done
  echo "best ${best} ms of five (${all% })"
}
# A fresh save file for each run: `run` is the caller's.
fresh_game() {
  mkdir -p "$work/start$run"
  build/release/velmora --data-dir "$work/start$run" --script "$work/start.script"
}
game_start=$(startup fresh_game)
bare_start=$(startup build/release/bench_bare_window 1)
echo "start-up to the first menu frame, whole process: ${game_start} (keep <= 60; the floor, a bare window: ${bare_start})"

if ((browser)); then
  echo "== browser"
  bash scripts/web.sh --build-only >/dev/null
  npm_dir=build/web-test/npm
  if ! cmp -s tests/web/package-lock.json "$npm_dir/package-lock.json" ||
     [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
    mkdir -p "$npm_dir"
    cp tests/web/package.json tests/web/package-lock.json "$npm_dir/"
    (cd "$npm_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
  node bench/web/browser_bench.mjs
  node bench/web/still_bench.mjs
  node bench/web/frame_trace.mjs opening
  node bench/web/player_hour.mjs
  node bench/web/engines_bench.mjs
fi
