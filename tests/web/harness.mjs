// What every browser test and the browser figures share: the built page (build/web) served on
// loopback, Debian's Chromium started headless, and the few ways to read the game's state
// through its page and to tap it where the game's view places the screen.
import assert from 'node:assert/strict';
import {accessSync, constants, mkdirSync} from 'node:fs';
import {createRequire} from 'node:module';
import {delimiter, dirname, join, resolve} from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath} from 'node:url';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const PAGE = join(ROOT, 'build/web');
export const OUT = join(ROOT, 'build/web-test');
// The npm packages are installed under build/, out of the source tree.
const require = createRequire(join(OUT, 'npm/package.json'));
export const {chromium} = require('playwright-core');
const {serve} = await import(join(ROOT, 'web/serve.mjs'));

// A phone held sideways, with touch.
export const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const SAVE_KEY = 'savedata.ini';

// A phone's page with the browser's performance counters on, for the figures.
export async function openMeasured(browser) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  return {context, page, cdp};
}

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

// How playwright starts Debian's Chromium for the tests, with `args` as well.
export const chromiumOptions = (args = []) => ({
  executablePath: findChromium(),
  // Chromium's sandbox cannot run as root; everyone else keeps it.
  chromiumSandbox: process.getuid?.() !== 0,
  // This machine reaches no network: the browser's own background traffic stays off.
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', ...args],
});

// The page on a free loopback port and a browser to open it in, started with `args` as
// well; stop() ends both.
export async function startBrowser({args = []} = {}) {
  mkdirSync(OUT, {recursive: true});
  const server = await serve(PAGE, 0);
  const browser = await chromium.launch(chromiumOptions(args));
  return {
    server,
    browser,
    url: `http://127.0.0.1:${server.address().port}/`,
    async stop() {
      await browser.close();
      server.close();
    },
  };
}

// For a test file: the page and the browser up before its first test and down after its
// last. The fields of what it returns are filled in once the first test is about to run.
export function useBrowser(options) {
  const shared = {};
  before(async () => Object.assign(shared, await startBrowser(options)));
  after(async () => shared.stop?.());
  return shared;
}

export const inspect = (page) => page.evaluate(() => window.velmora.inspect());

// Waits until the page has shown the game's first frame.
export const firstFrame = (page) =>
  page.waitForFunction(() => window.velmora && window.velmora.firstFrameMs() !== null);

// Every key of an INI text (the save's), as {"section key": value text}.
export function iniFigures(text) {
  const out = {};
  let section = '';
  for (const line of (text || '').split(/\r\n|\r|\n/)) {
    const heading = line.match(/^\s*\[([^\]]*)\]/);
    if (heading) section = heading[1].trim();
    const entry = line.match(/^\s*([^=;#\[]+?)\s*=\s*(.*?)\s*$/);
    if (entry && !heading) out[`${section} ${entry[1]}`] = entry[2];
  }
  return out;
}

// Waits until the game's state passes `check` (given what inspect() returns).
export async function until(page, what, check, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    const state = await inspect(page);
    if (state && check(state)) return state;
    if (Date.now() - start > timeout)
      assert.fail(`timed out waiting for ${what}: ${JSON.stringify(state?.fields)}`);
    await page.waitForTimeout(20);
  }
}

// A box of the game screen in the viewport's CSS pixels, as the game's view places it.
export function cssBox(view, [left, top, right, bottom]) {
  return {left: left * view.scale + view.left, top: top * view.scale + view.top,
          right: right * view.scale + view.left, bottom: bottom * view.scale + view.top};
}

// A point of the game screen, tapped with a finger (clicked, on a page marked byMouse).
export async function tapAt(page, x, y) {
  const {view} = await inspect(page);
  const box = await page.locator('#screen').boundingBox();
  const at = [box.x + x * view.scale + view.left, box.y + y * view.scale + view.top];
  if (page.byMouse) await page.mouse.click(...at);
  else await page.touchscreen.tap(...at);
}

// The middle of the first object of that name.
export async function tap(page, name) {
  const state = await inspect(page);
  const object = state.objects.find((o) => o.name === name);
  assert.ok(object, `no ${name} on the ${state.screen} screen`);
  const [left, top, right, bottom] = object.box;
  await tapAt(page, (left + right) / 2, (top + bottom) / 2);
}

// Plays one hand: DEAL, wait for the holds, DRAW, wait for its end (winning hands count up).
export async function playHand(page) {
  await until(page, 'a hand may start', (s) => s.fields.ispicking === 0);
  await tap(page, 'DealSpin');
  await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
  await tap(page, 'DealSpin');
  return until(page, 'the hand ends or the interlude opens',
               (s) => (s.fields.gameover === 1 && s.fields.ispicking === 0 && s.fields.spin === 0) ||
                      s.objects.some((o) => o.name === 'AdContinue'));
}

// The small canvases the page shows over its screen's canvas where that changed, by their
// device-pixel corners.
export const patchesShown = (page) => page.evaluate(() =>
  [...document.querySelectorAll('canvas.patch:not([hidden])')].map((c) => [+c.dataset.left, +c.dataset.top]));

// What the display shows, against the same frame painted whole as a new size (the same one)
// has it, the game held still in between: the number of pixels more than a level or two of
// colour apart. The browser blends a picture's soft edges by another road under a clip, a
// level of colour apart at most; a part left unpainted, painted twice or out of place is
// many levels off. Both are screenshots: the browser itself lays the small canvases over
// the screen's.
export async function differingOnDisplay(page) {
  const settle = () => page.evaluate(() => new Promise((done) =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 50)))));
  await page.evaluate(() => Module._velmora_pause(1));
  await settle();
  const shown = await page.screenshot();
  await page.evaluate(() => {
    window.dispatchEvent(new Event('resize'));
    Module._velmora_pause(1);
  });
  await settle();
  const whole = await page.screenshot();
  await page.evaluate(() => Module._velmora_pause(0));
  const {apart} = await pixelsApart(page.context(), shown, whole, {levels: 2});
  return apart ?? -1;
}

// How much of two screenshots differs: the pixels of the squares of `block` x `block` whose
// mean colour is more than `levels` apart in any channel ({size} instead when the two are
// not of one size). Decoded by a page of `browser` (a context or a browser of playwright's).
export async function pixelsApart(browser, a, b, {levels, block = 1}) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async ([shots, levels, block]) => {
      const [x, y] = await Promise.all(shots.map(async (png) => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + png;
        await image.decode();
        const c = document.createElement('canvas');
        c.width = image.naturalWidth;
        c.height = image.naturalHeight;
        const ctx = c.getContext('2d');
        ctx.drawImage(image, 0, 0);
        return {width: c.width, height: c.height, data: ctx.getImageData(0, 0, c.width, c.height).data};
      }));
      if (x.width !== y.width || x.height !== y.height) return {size: [x.width, x.height, y.width, y.height]};
      let apart = 0;
      for (let top = 0; top < x.height; top += block)
        for (let left = 0; left < x.width; left += block) {
          let r = 0, g = 0, b = 0, count = 0;
          for (let row = top; row < Math.min(top + block, x.height); ++row)
            for (let column = left; column < Math.min(left + block, x.width); ++column, ++count) {
              const i = (row * x.width + column) * 4;
              r += x.data[i] - y.data[i];
              g += x.data[i + 1] - y.data[i + 1];
              b += x.data[i + 2] - y.data[i + 2];
            }
          const most = levels * count;
          if (Math.abs(r) > most || Math.abs(g) > most || Math.abs(b) > most) apart += count;
        }
      return {apart, of: x.width * x.height};
    }, [[a.toString('base64'), b.toString('base64')], levels, block]);
  } finally {
    await page.close();
  }
}
