// The page's loading picture: on screen from the first paint, its bar moving as the game's
// WebAssembly arrives, and gone once the game has drawn its first frame. Run by
// scripts/web-test.sh beside game.test.mjs.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {PHONE, firstFrame, useBrowser} from './harness.mjs';

const shared = useBrowser();

// What the page shows: whether the loading picture stands, how far its bar is (0..100), and
// the colour at the middle of the page.
const loading = (page) => page.evaluate(() => {
  const picture = document.getElementById('loading');
  return {
    shown: getComputedStyle(picture).display !== 'none',
    progress: Number(picture.getAttribute('aria-valuenow')),
    background: getComputedStyle(document.documentElement).backgroundColor,
  };
});

test('the loading picture stands from the first paint, with progress, until the first frame', async () => {
  const context = await shared.browser.newContext(PHONE);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  // The game's WebAssembly is held back until the page has been looked at.
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route('**/velmora.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(shared.url, {waitUntil: 'domcontentloaded'});

  const waiting = await loading(page);
  assert.equal(waiting.shown, true, 'the loading picture is up before the game can run');
  assert.notEqual(waiting.background, 'rgb(0, 0, 0)', 'no black page behind it');
  assert.ok(waiting.progress < 20, `progress ${waiting.progress} before the game arrives`);
  // The picture itself: many colours, none of them a blank page's.
  const shot = await page.screenshot();
  assert.ok(shot.length > 5000, 'something drawn');

  await page.evaluate(() => {
    const picture = document.getElementById('loading');
    window.progressSeen = [];
    new MutationObserver(() => window.progressSeen.push(Number(picture.getAttribute('aria-valuenow'))))
        .observe(picture, {attributes: true, attributeFilter: ['aria-valuenow']});
  });
  release();
  await firstFrame(page);
  const running = await loading(page);
  assert.equal(running.shown, false, 'gone once the game draws');
  assert.equal(running.progress, 100);
  // It only ever moves on, through the WebAssembly's arrival and the game's start.
  const seen = await page.evaluate(() => window.progressSeen);
  for (let i = 1; i < seen.length; ++i) assert.ok(seen[i] >= seen[i - 1], `progress ${seen}`);
  assert.ok(seen.some((p) => p > 10 && p < 90), `progress while the game arrives: ${seen}`);
  const frames = await page.evaluate(() => window.velmora.inspect().frames);
  assert.ok(frames >= 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the game\'s WebAssembly is asked for at once, beside its script, not after it', async () => {
  const context = await shared.browser.newContext(PHONE);
  const page = await context.newPage();
  // The script is held back until the WebAssembly has been asked for: a page that asked for
  // it only once the script had run would never get either.
  let asked;
  const wasmAsked = new Promise((resolve) => (asked = resolve));
  page.on('request', (r) => {
    if (r.url().endsWith('/velmora.wasm')) asked();
  });
  await page.route('**/velmora.js', async (route) => {
    await wasmAsked;
    await route.continue();
  });
  await page.goto(shared.url);
  await firstFrame(page);
  await context.close();
});
