// The sound switch in the browser: a save that says the sound is off starts no sound at all,
// from the first frame and through a whole hand, and the switch turns it back on and stores
// that. Every sound the page plays starts an AudioBufferSourceNode, so the test counts those.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {dirname, join, resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {accessSync, constants} from 'node:fs';
import {delimiter} from 'node:path';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const OUT = join(ROOT, 'build/web-test');
const require = createRequire(join(OUT, 'npm/package.json'));
const {chromium} = require('playwright-core');
const {serve} = await import(join(ROOT, 'web/serve.mjs'));

const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const SAVE_KEY = 'savedata.ini';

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

async function until(page, what, check, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    const state = await inspect(page);
    if (state && check(state)) return state;
    if (Date.now() - start > timeout) assert.fail(`timed out waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}

async function tap(page, name) {
  const state = await inspect(page);
  const object = state.objects.find((o) => o.name === name);
  assert.ok(object, `no ${name} on the ${state.screen} screen`);
  const [left, top, right, bottom] = object.box;
  // Placed in the viewport as the game's view places the screen.
  const box = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(box.x + ((left + right) / 2) * state.view.scale + state.view.left,
                             box.y + ((top + bottom) / 2) * state.view.scale + state.view.top);
}

const soundsStarted = (page) => page.evaluate(() => window.soundsStarted);

test('with the sound off in the save, the page starts no sound until the switch turns it on', async () => {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(([key]) => {
    if (localStorage.getItem(key) === null)
      localStorage.setItem(key, '[prefs]\nfirstlaunch = 1\nmusic = 2\nspeedpick = 4\n[fakemoney]\ncredit = 500\n');
    window.soundsStarted = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.soundsStarted += 1;
      return start.apply(this, args);
    };
  }, [SAVE_KEY]);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.velmora && window.velmora.firstFrameMs() !== null);
  await until(page, 'the menu', (s) => s.screen === 'MainMenu');
  await tap(page, 'PokerJOB');
  await until(page, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 0);
  await page.waitForFunction(() => window.velmora.audioState() === 'running');
  for (let hand = 0; hand < 2; ++hand) {
    await until(page, 'a hand may start', (s) => s.fields.ispicking === 0);
    await tap(page, 'DealSpin');
    await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
    await tap(page, 'DealSpin');
    await until(page, 'the hand ends', (s) => s.fields.ispicking === 0 && s.fields.gameover === 1);
  }
  assert.equal(await soundsStarted(page), 0, 'no sound while the switch is off');

  await tap(page, 'SoundSwitch');
  await until(page, 'the sound on', (s) => s.fields.music === 1);
  await page.waitForFunction(() => window.soundsStarted > 0);
  const saved = await page.evaluate((key) => localStorage.getItem(key), SAVE_KEY);
  assert.match(saved, /music\s*=\s*1/);
  await context.close();
});
