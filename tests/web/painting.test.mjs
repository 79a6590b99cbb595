// The page paints again only the places of the screen that changed, mostly on small canvases
// laid over the screen's own: what it shows must be, pixel for pixel, what painting the whole
// frame afresh shows. Run by scripts/web-test.sh.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {ENGINES, launch, waitFor} from './engines.mjs';
import {PAGE, PHONE, differingOnDisplay, patchesShown, tap, until, useBrowser} from './harness.mjs';
import {serveStatic} from './static_host.mjs';

const shared = useBrowser();

// Within one task, so that no frame runs between: the screen's canvas with the small ones
// drawn over it where they stand, then the canvas as a new size (the same one) has it
// painted whole; the number of pixels apart in any level of colour.
const differingPixels = (page) => page.evaluate(() => {
  const canvas = document.getElementById('screen');
  const shown = document.createElement('canvas');
  shown.width = canvas.width;
  shown.height = canvas.height;
  const composite = shown.getContext('2d');
  composite.drawImage(canvas, 0, 0);
  for (const patch of document.querySelectorAll('canvas.patch:not([hidden])'))
    composite.drawImage(patch, +patch.dataset.left, +patch.dataset.top);
  const a = composite.getImageData(0, 0, shown.width, shown.height).data;
  window.dispatchEvent(new Event('resize'));
  const b = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let differ = 0;
  for (let i = 0; i < a.length; i += 4)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++differ;
  return differ;
});

test('a screen painted only where it changed shows what a whole painting shows', async () => {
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
  // A new pixel density and shape on the way: the canvas is painted afresh at it, and the
  // places that change after are painted on small canvases again.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride', {width: 740, height: 360, deviceScaleFactor: 2, mobile: true});
  for (const ms of [100, 700]) {
    await page.waitForTimeout(ms);
    moments.push(['a new density', await differingPixels(page)]);
  }
  for (const [when, differ] of moments) assert.equal(differ, 0, `${when}: ${differ} pixels differ`);
  await context.close();
});

test('the small canvases over the screen stand on its device pixels, at any size and density', {timeout: 120000}, async () => {
  const moments = [];
  // `laidOver`: whether something changes there, so that small canvases must be in use.
  const look = async (page, when, laidOver = true) => {
    const patches = await patchesShown(page);
    moments.push([when, laidOver, patches.length, await differingOnDisplay(page)]);
  };
  for (const [width, height, deviceScaleFactor] of [[844, 390, 3], [740, 360, 2], [916, 412, 1.75]]) {
    const context = await shared.browser.newContext({...PHONE, viewport: {width, height}, deviceScaleFactor});
    const page = await context.newPage();
    const shape = `${width}x${height} at ${deviceScaleFactor}`;
    await page.goto(shared.url);
    await until(page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2);
    // Past a flash of the title, which changes a row of the menu only.
    await page.waitForTimeout(1200);
    await look(page, `${shape}, the menu`);
    await tap(page, 'PokerJOB');
    await until(page, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 0);
    await page.waitForTimeout(700);
    await look(page, `${shape}, the table waiting`);
    if (deviceScaleFactor === 3) {
      await tap(page, 'DealSpin');
      await until(page, 'the holds', (s) => s.fields.stopped === 6);
      await tap(page, 'AllCards6');
      await page.waitForTimeout(700);
      await look(page, `${shape}, a card held`);
      // The pay table risen over the table, and the table again once it has gone down.
      await tap(page, 'DealSpin');
      await until(page, 'the hand ends', (s) => s.fields.gameover === 1 && s.fields.ispicking === 0);
      await tap(page, 'Paytable');
      await until(page, 'the pay table shown', (s) => s.objects.some((o) => o.name === 'JOBPayouts' && o.box[1] === 0));
      await page.waitForTimeout(500);
      await look(page, `${shape}, the pay table`, false);
      await tap(page, 'JOBPayouts');
      await until(page, 'the pay table gone', (s) => !s.objects.some((o) => o.name === 'JOBPayouts' && o.box[1] === 0));
      await page.waitForTimeout(1200);
      await look(page, `${shape}, after the pay table`);
      // Another shape: what was laid over goes, and small canvases come again where the new
      // picture changes.
      await page.setViewportSize({width: 780, height: 360});
      await page.waitForTimeout(700);
      await look(page, `${shape}, then 780x360`);
    }
    await context.close();
  }
  for (const [when, laidOver, patches, differ] of moments) {
    if (laidOver) assert.ok(patches > 0, `${when}: the changes are laid over the screen`);
    assert.equal(differ, 0, `${when}: ${differ} pixels of the display differ`);
  }
});

// In each engine, through a deal, a hold and a draw, whose frames draw more or fewer
// primitives than the ones before (a card's face for its back): every few frames, the screen
// as its canvases show it against the same frame painted whole, to the last level of colour
// where the engine paints exactly under a clip.
// Done inside the page, which every engine's driver can run: the game is held between the
// two looks, and the frames painted in places after each whole painting build on the small
// canvases of the ones before.
// WebKit rounds soft pixels under a clip a few levels of colour apart from the same drawing
// unclipped, whatever the places (its painting before this did so too), and Firefox now and
// then a row of them by one: there those are let pass. A part left unpainted, painted twice
// or out of place is many levels off.
const LEVELS_APART = {chromium: 0, firefox: 1, webkit: 4};
const lookInPlaces = (levels) => new Promise((done) => {
  const canvas = document.getElementById('screen');
  const pixels = (source, patches) => {
    const c = document.createElement('canvas');
    c.width = canvas.width;
    c.height = canvas.height;
    const ctx = c.getContext('2d');
    ctx.drawImage(source, 0, 0);
    for (const patch of patches) ctx.drawImage(patch, +patch.dataset.left, +patch.dataset.top);
    return ctx.getImageData(0, 0, c.width, c.height).data;
  };
  const look = () => {
    const shown = pixels(canvas, document.querySelectorAll('canvas.patch:not([hidden])'));
    window.dispatchEvent(new Event('resize'));
    const whole = pixels(canvas, []);
    let apart = 0;
    for (let i = 0; i < shown.length; ++i) if (Math.abs(shown[i] - whole[i]) > levels) ++apart;
    return apart;
  };
  // The frames between two looks, changing from look to look, so that some build on many.
  const gaps = [2, 5, 3, 9, 4, 7];
  const looks = [];
  let frames = 0;
  const frame = () => {
    if (++frames >= gaps[looks.length % gaps.length]) {
      frames = 0;
      looks.push(look());
    }
    if (looks.length < 24) requestAnimationFrame(frame);
    else done(looks);
  };
  requestAnimationFrame(frame);
});

const tapObject = (name) => {
  const s = window.velmora.inspect();
  const o = s.objects.find((o) => o.name === name);
  if (!o) return false;
  Module._velmora_tap((o.box[0] + o.box[2]) / 2 * s.view.scale + s.view.left,
                      (o.box[1] + o.box[3]) / 2 * s.view.scale + s.view.top);
  return true;
};

test('in each engine, a deal and a draw painted in places show what a whole painting shows', {timeout: 240000}, async () => {
  const server = await serveStatic(PAGE);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const apart = [];
  try {
    for (const name of ENGINES) {
      const engine = await launch(name);
      try {
        const tab = await engine.open();
        await tab.goto(url);
        const state = () => window.velmora && window.velmora.inspect();
        await waitFor(tab, 'the menu', state, (s) => s && s.screen === 'MainMenu' && s.frames > 2);
        await tab.evaluate(tapObject, 'PokerJOB');
        await waitFor(tab, 'the table', state, (s) => s && s.screen === 'GameRoom' && s.frames > 0);
        const moments = [['the deal', 'DealSpin', (s) => s.fields.stopped === 6],
                         ['a card held', 'AllCards3', () => true],
                         ['the draw', 'DealSpin', (s) => s.fields.gameover === 1 && s.fields.ispicking === 0]];
        for (const [when, button, settled] of moments) {
          assert.ok(await tab.evaluate(tapObject, button), `${name}: no ${button} for ${when}`);
          apart.push([`${name}, ${when}`, await tab.evaluate(lookInPlaces, LEVELS_APART[name])]);
          await waitFor(tab, `${when} to settle`, state, (s) => s && settled(s));
        }
      } finally {
        await engine.close();
      }
    }
  } finally {
    server.close();
  }
  for (const [when, looks] of apart)
    assert.ok(looks.every((n) => n === 0), `${when}: values apart at each look ${looks.join(' ')}`);
});
