// The pictures got ready while the menu stands: a table opened after that paints none of its
// pictures afresh in its first frames, the stall a slow phone would show. Both where the
// browser offers idle callbacks and where it does not (then the animation frames ready them).
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {PHONE, firstFrame, tap, until, useBrowser} from './harness.mjs';

const shared = useBrowser();

// Before the page's scripts: every canvas the page makes is counted, and idle callbacks are
// taken away when the browser is to have none.
function watchCanvases(idle) {
  if (!idle) delete window.requestIdleCallback;
  window.velmoraCanvases = [];
  const make = document.createElement.bind(document);
  document.createElement = (name, ...rest) => {
    const made = make(name, ...rest);
    if (String(name).toLowerCase() === 'canvas') window.velmoraCanvases.push(made);
    return made;
  };
}

// The canvases made so far that hold pictures: the small ones laid over the screen's are
// the page's own, made as places change.
const pictureCanvases = (page) =>
  page.evaluate(() => window.velmoraCanvases.filter((c) => c.className !== 'patch').length);

describe('the pictures got ready while the menu stands', () => {
  for (const idle of [true, false]) {
    test(`a table opened afterwards paints none afresh (${idle ? 'with' : 'without'} idle callbacks)`,
         async () => {
      const context = await shared.browser.newContext(PHONE);
      await context.addInitScript(watchCanvases, idle);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      await page.goto(shared.url);
      await firstFrame(page);
      assert.equal(await page.evaluate(() => typeof window.requestIdleCallback), idle ? 'function' : 'undefined');
      await page.waitForFunction(() => window.velmora.peek([]).ready, null, {polling: 50, timeout: 20000});
      const readied = await pictureCanvases(page);
      assert.ok(readied > 100, `only ${readied} pictures readied`);
      // A large picture's canvas is made a step ahead of its painting, which takes it: none
      // is left over, holding a screen's worth of memory for nothing.
      assert.equal(await page.evaluate(() => VM.made.length), 0, 'canvases made and never painted');

      await tap(page, 'PokerJOB');
      await until(page, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 10);
      await page.waitForTimeout(500);
      assert.equal(await pictureCanvases(page), readied, 'the table painted pictures of its own');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});
