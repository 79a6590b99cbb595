// The page paints again only the places of the canvas that changed: what it shows must be,
// pixel for pixel, what painting the whole frame afresh shows. Run by scripts/web-test.sh.
import assert from 'node:assert/strict';
import {accessSync, constants} from 'node:fs';
import {createRequire} from 'node:module';
import {delimiter, dirname, join, resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const require = createRequire(join(ROOT, 'build/web-test/npm/package.json'));
const {chromium} = require('playwright-core');
const {serve} = await import(join(ROOT, 'web/serve.mjs'));

const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  throw new Error('no chromium on PATH: install Debian\'s chromium or set CHROMIUM');
}

let server;
let browser;
let url;

before(async () => {
  server = await serve(join(ROOT, 'build/web'), 0);
  url = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: findChromium(),
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

const inspect = (page) => page.evaluate(() => window.velmora.inspect());

async function until(page, what, test, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    const state = await inspect(page);
    if (state && test(state)) return state;
    if (Date.now() - start > timeout) assert.fail(`timed out waiting for ${what}`);
    await page.waitForTimeout(20);
  }
}

async function tap(page, name) {
  const state = await inspect(page);
  const object = state.objects.find((o) => o.name === name);
  assert.ok(object, `no ${name} on the ${state.screen} screen`);
  const [left, top, right, bottom] = object.box;
  const box = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(box.x + ((left + right) / 2) * state.view.scale + state.view.left,
                             box.y + ((top + bottom) / 2) * state.view.scale + state.view.top);
}

// Within one task, so that no frame runs between: the canvas as it stands, then as a new
// size (the same one) has it painted whole; the number of pixels that differ.
const differingPixels = (page) => page.evaluate(() => {
  const canvas = document.getElementById('screen');
  const read = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const shown = read();
  window.dispatchEvent(new Event('resize'));
  const whole = read();
  let differ = 0;
  for (let i = 0; i < shown.length; i += 4)
    if (shown[i] !== whole[i] || shown[i + 1] !== whole[i + 1] || shown[i + 2] !== whole[i + 2]) ++differ;
  return differ;
});

test('a canvas painted only where it changed shows what a whole painting shows', async () => {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(url);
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
