// The page paints again only the places of the canvas that changed: what it shows must be,
// pixel for pixel, what painting the whole frame afresh shows. Run by scripts/web-test.sh.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {PHONE, tap, until, useBrowser} from './harness.mjs';

const shared = useBrowser();

// Within one task, so that no frame runs between: the canvas as it stands, then as a new
// size (the same one) has it painted whole; the number of pixels that differ. The browser
// blends a picture's soft edges by another road under a clip, a level of colour apart at
// most; a part left unpainted or painted twice is many levels off.
const differingPixels = (page) => page.evaluate(() => {
  const canvas = document.getElementById('screen');
  const read = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const shown = read();
  window.dispatchEvent(new Event('resize'));
  const whole = read();
  let differ = 0;
  for (let i = 0; i < shown.length; i += 4)
    if (Math.abs(shown[i] - whole[i]) > 2 || Math.abs(shown[i + 1] - whole[i + 1]) > 2 ||
        Math.abs(shown[i + 2] - whole[i + 2]) > 2)
      ++differ;
  return differ;
});

test('a canvas painted only where it changed shows what a whole painting shows', async () => {
  const context = await shared.browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(shared.url);
  await until(page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2);
  const moments = [];
  // The menu's flashing title and its line of figures, over a few of their changes.
  for (const ms of [550, 500, 1300]) {
    await page.waitForTimeout(ms);
    moments.push(['the menu', await differingPixels(page)]);
  }
  await tap(page, 'PokerJOB');
  await until(page, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 0);
  for (const ms of [170, 400, 2500]) {
    await page.waitForTimeout(ms);
    moments.push(['the table waiting', await differingPixels(page)]);
  }
  await tap(page, 'DealSpin');
  for (const ms of [60, 120, 300, 900]) {
    await page.waitForTimeout(ms);
    moments.push(['a deal', await differingPixels(page)]);
  }
  await until(page, 'the holds', (s) => s.fields.stopped === 6);
  await tap(page, 'AllCards6');
  await page.waitForTimeout(50);
  moments.push(['a card held', await differingPixels(page)]);
  for (const [when, differ] of moments) assert.equal(differ, 0, `${when}: ${differ} pixels differ`);
  await context.close();
});
