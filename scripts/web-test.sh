#!/usr/bin/env bash
# The browser tests: installs what is missing (Emscripten and the rest through scripts/web.sh,
# Chromium, Firefox ESR, WebKitGTK's WebDriver and a virtual display for it, the npm packages
# of tests/web), builds the web version and plays it in headless Chromium as on a phone, and
# a player's session in all three engines. Screenshots and figures are left in
# build/web-test/. Set CHROMIUM, FIREFOX or WEBKIT_WEBDRIVER to use one that is not on PATH.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
if [ -z "${CHROMIUM:-}" ] && ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
  missing+=(chromium)
fi
[ -n "${FIREFOX:-}" ] || command -v firefox-esr >/dev/null || missing+=(firefox-esr)
[ -n "${WEBKIT_WEBDRIVER:-}" ] || command -v WebKitWebDriver >/dev/null || missing+=(webkit2gtk-driver)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v npm >/dev/null || missing+=(npm)
command -v g++ >/dev/null || missing+=(g++)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
bash scripts/install-packages.sh "${missing[@]}"

bash scripts/web.sh --build-only

# The npm packages go under build/, out of the source tree; again only when the lock changes.
npm_dir=build/web-test/npm
mkdir -p "$npm_dir"
if ! cmp -s tests/web/package-lock.json "$npm_dir/package-lock.json" ||
   [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  cp tests/web/package.json tests/web/package-lock.json "$npm_dir/"
  # The drivers drive Debian's browsers: none downloads one of its own.
  (cd "$npm_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

# The browser host's own logic, built for this machine.
flags=(-std=c++20 -O2 -Wall -Wextra -Werror -Isrc)
g++ "${flags[@]}" tests/web/web_clock_test.cpp src/hosts/web/web_clock.cpp \
  src/hosts/kit/frame_clock.cpp \
  -lgtest -lgtest_main -pthread -o build/web-test/host_tests
# The save file's number texts, as the desktop and the browser build make them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --build build/web-obj --target numbers_dump >/dev/null
g++ "${flags[@]}" tests/web/numbers_dump.cpp src/platform/numbers.cpp -o build/web-test/numbers_dump

echo "== browser host tests"
build/web-test/host_tests
echo "== browser tests"
node --test tests/web/
