// What the page asks of the browser when little happens: the first frame finds the pictures
// it shows already painted by the start, and a screen that waits (the menu, the table before
// DEAL) asks for no animation frame while its frames go on by the clock. Run by
// scripts/web-test.sh.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {PHONE, inspect, tap, until, useBrowser} from './harness.mjs';

const shared = useBrowser();

// Before the page's scripts: every animation frame the page asks for is counted, and so is
// every canvas made while the first one runs (a picture painted afresh gets a canvas of its
// own).
function watchFrames() {
  window.framesAsked = 0;
  window.canvasesInFirstFrame = null;
  let made = 0;
  const create = document.createElement.bind(document);
  document.createElement = (name, ...rest) => {
    if (String(name).toLowerCase() === 'canvas') ++made;
    return create(name, ...rest);
  };
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (step) => {
    ++window.framesAsked;
    return request((time) => {
      const before = made;
      step(time);
      if (window.canvasesInFirstFrame === null) window.canvasesInFirstFrame = made - before;
    });
  };
}

// Waits until the page has asked for no animation frame for a while (the pictures readied
// in the first frames, the hint's tables made), then counts those it asks for over `ms` and
// the game frames run meanwhile.
async function askedWhileStill(page, ms) {
  const quiet = 300;
  let last = await page.evaluate(() => window.framesAsked);
  for (let waited = 0, since = 0; since < quiet; waited += 50) {
    assert.ok(waited < 20000, 'the page never stopped asking for animation frames');
    await page.waitForTimeout(50);
    const now = await page.evaluate(() => window.framesAsked);
    since = now === last ? since + 50 : 0;
    last = now;
  }
  const frames = (await inspect(page)).frames;
  await page.waitForTimeout(ms);
  return {asked: (await page.evaluate(() => window.framesAsked)) - last,
          frames: (await inspect(page)).frames - frames};
}

test('the first frame copies what the start painted, and still screens ask for no animation frame', async () => {
  const context = await shared.browser.newContext(PHONE);
  await context.addInitScript(watchFrames);
  const page = await context.newPage();
  await page.goto(shared.url);
  await until(page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2);
  assert.equal(await page.evaluate(() => window.canvasesInFirstFrame), 0,
               'pictures painted afresh in the first frame');

  // 2.5 s: the menu's title changes colour five times and its animations step; the table's
  // DEAL button and sign step 15 times and wrap once or twice.
  const still = {menu: await askedWhileStill(page, 2500)};
  await tap(page, 'PokerJOB');
  await until(page, 'the table', (s) => s.screen === 'GameRoom');
  still.table = await askedWhileStill(page, 2500);
  for (const [screen, {asked, frames}] of Object.entries(still)) {
    assert.equal(asked, 0, `${screen}: ${asked} animation frames asked for while still`);
    assert.ok(frames >= 120, `${screen}: only ${frames} game frames in 2.5 s`);
  }
  await context.close();
});
