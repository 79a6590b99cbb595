// The game in the browser: the built page (build/web) played in headless Chromium as on a
// phone held sideways, with touch. Run by scripts/web-test.sh, which builds the page and
// installs what the tests need; screenshots and figures are left in build/web-test/.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {OUT, PHONE, SAVE_KEY, differingOnDisplay, firstFrame, iniFigures, inspect, playHand, tap, until,
        useBrowser} from './harness.mjs';

// The phone held upright.
const UPRIGHT = {...PHONE, viewport: {width: 390, height: 844}};

const shared = useBrowser();
const figures = {};

after(() => {
  writeFileSync(join(OUT, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
});

// A page of a new context (its own storage), with the page's errors collected.
async function open(options = PHONE) {
  const context = await shared.browser.newContext(options);
  const page = await context.newPage();
  page.byMouse = !options.hasTouch;
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  return {context, page};
}

async function load(page, address = shared.url) {
  await page.goto(address);
  await firstFrame(page);
}

const savedText = (page) => page.evaluate((key) => localStorage.getItem(key), SAVE_KEY);

// How many different colours a grid of samples over the canvas shows: a blank or one-colour
// canvas shows one or two, a drawn screen dozens.
async function coloursShown(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let y = 0; y < 40; ++y)
      for (let x = 0; x < 60; ++x) {
        const at = (Math.floor(((y + 0.5) * c.height) / 40) * c.width + Math.floor(((x + 0.5) * c.width) / 60)) * 4;
        seen.add((data[at] << 16) | (data[at + 1] << 8) | data[at + 2]);
      }
    return seen.size;
  });
}

describe('the game in a phone\'s browser', () => {
  test('the page loads quickly, small, and draws the menu sharp at the phone\'s pixel density', async () => {
    const {context, page} = await open();
    await load(page);
    const state = await until(page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2);
    assert.ok(state.objects.some((o) => o.name === 'PokerJOB'));
    // The whole viewport, at three device pixels to each CSS pixel; the screen at the
    // viewport's height in the middle, the room at its sides the game's own.
    const size = await page.evaluate(() => {
      const c = document.getElementById('screen');
      const r = c.getBoundingClientRect();
      return {width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height, left: r.left};
    });
    assert.equal(size.height, 390 * 3);
    assert.equal(size.width, 844 * 3);
    assert.ok(Math.abs(size.cssWidth - 844) < 1 && Math.abs(size.left) < 1);
    assert.ok(Math.abs(state.view.scale * 960 - 585) < 1 && Math.abs(state.view.left - (844 - 585) / 2) < 1);
    assert.ok((await coloursShown(page)) > 40, 'the menu is drawn');
    assert.deepEqual(page.errors, []);
    await page.screenshot({path: join(OUT, 'menu.png')});

    // Figures for the record (not pass or fail, but for the size, which has a budget).
    const timing = await page.evaluate(() => {
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      const sizes = {};
      for (const e of entries) sizes[new URL(e.name).pathname.replace(/^\/$/, '/index.html')] = e.transferSize;
      return {sizes, firstFrameMs: window.velmora.firstFrameMs()};
    });
    const pageBytes = ['/index.html', '/velmora.js', '/velmora.wasm'].reduce((sum, p) => sum + (timing.sizes[p] || 0), 0);
    figures.transferredBytes = timing.sizes;
    figures.pageScriptWasmBytes = pageBytes;
    figures.firstFrameMs = Math.round(timing.firstFrameMs);
    console.log(`page + script + wasm transferred: ${(pageBytes / 1024).toFixed(1)} KiB; ` +
                `first frame of the menu ${timing.firstFrameMs.toFixed(0)} ms after navigation`);
    assert.ok(pageBytes > 0 && pageBytes < 400 * 1024, `transferred ${pageBytes} bytes`);

    const before = await inspect(page);
    const start = Date.now();
    await page.waitForTimeout(2000);
    const rate = ((await inspect(page)).frames - before.frames) / ((Date.now() - start) / 1000);
    figures.gameFramesPerSecond = Math.round(rate * 10) / 10;
    console.log(`game frames a second on the menu: ${rate.toFixed(1)}`);
    await context.close();
  });

  describe('a hand played by touch', () => {
    let context;
    let page;
    before(async () => ({context, page} = await open()));
    after(async () => context.close());

    test('a tap on a game type opens its table, and the first touch starts the sound', async () => {
      await load(page);
      await until(page, 'the menu', (s) => s.screen === 'MainMenu');
      assert.notEqual(await page.evaluate(() => window.velmora.audioState()), 'running');
      await tap(page, 'PokerDDBP');
      const state = await until(page, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 0);
      assert.equal(state.fields.pokertype, 2);
      await page.waitForFunction(() => window.velmora.audioState() === 'running');
      await page.waitForTimeout(300);
      assert.ok((await coloursShown(page)) > 40, 'the table is drawn');
      await page.screenshot({path: join(OUT, 'table.png')});
    });

    test('taps deal and draw a hand, and local storage then holds its save file', async () => {
      const before = await inspect(page);
      assert.equal(before.fields.spins, 0);
      await tap(page, 'DealSpin');
      const holding = await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
      // Five different cards dealt to line 1 (slots 1 to 5).
      const dealt = holding.z.slice(0, 5);
      assert.ok(dealt.every((card) => card >= 1 && card <= 52), `dealt ${dealt}`);
      assert.equal(new Set(dealt).size, 5);
      await tap(page, 'AllCards6');
      await page.waitForTimeout(100);
      await tap(page, 'DealSpin');
      const done = await until(page, 'the end of the hand',
                               (s) => s.fields.gameover === 1 && s.fields.ispicking === 0 && s.fields.spin === 0);
      assert.equal(done.fields.spins, 1);
      const text = await savedText(page);
      assert.equal(iniFigures(text)['fakemoney spins'], '1');
      assert.equal(Number(iniFigures(text)['fakemoney credit']), done.fields.credit);
      await page.screenshot({path: join(OUT, 'hand.png')});
    });

    test('a reload keeps the balance', async () => {
      const played = await inspect(page);
      await page.reload();
      await firstFrame(page);
      const again = await until(page, 'the menu', (s) => s.screen === 'MainMenu');
      assert.equal(again.fields.credit, played.fields.credit);
      assert.equal(again.fields.spins, 1);
      assert.deepEqual(page.errors, []);
    });
  });

  test('a second tab is refused while the first plays, and starts once it closes', async () => {
    const {context, page} = await open();
    await load(page);
    await tap(page, 'PokerJOB');
    await until(page, 'the table', (s) => s.screen === 'GameRoom');
    const saved = await savedText(page);
    assert.ok(saved);

    const second = await context.newPage();
    await second.goto(shared.url);
    await second.locator('#elsewhere').waitFor({state: 'visible'});
    await second.waitForTimeout(1000);
    assert.equal(await second.evaluate(() => window.velmora.started()), false);
    assert.equal(await second.locator('#screen').isVisible(), false);
    assert.equal(await savedText(second), saved, 'the refused tab leaves the save file alone');

    await page.close();
    await firstFrame(second);
    await until(second, 'the menu in the second tab', (s) => s.screen === 'MainMenu');
    assert.equal(await second.locator('#elsewhere').isVisible(), false);
    await context.close();
  });

  test('held upright the game plays, and turning the phone mid-hand keeps the hand', async () => {
    const {context, page} = await open(UPRIGHT);
    await load(page);
    assert.equal(await page.locator('#screen').isVisible(), true);
    await tap(page, 'PokerJOB');
    await until(page, 'the table cut into lines', (s) => s.screen === 'GameRoom' && s.view.cut);
    await tap(page, 'DealSpin');
    await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
    await tap(page, 'AllCards6');
    await tap(page, 'AllCards8');
    const heldNames = (s) => s.objects.filter((o) => o.name.startsWith('HeldButton')).map((o) => o.name).sort();
    const held = await until(page, 'two cards held', (s) => heldNames(s).length === 2);
    await page.screenshot({path: join(OUT, 'upright-holding.png')});

    // Turned sideways and back: the same hand, the same holds, only laid out again.
    await page.setViewportSize(PHONE.viewport);
    let turned = await until(page, 'the table sideways', (s) => !s.view.cut && s.view.width === PHONE.viewport.width);
    assert.deepEqual(heldNames(turned), heldNames(held));
    for (const field of ['stopped', 'credit', 'bet', 'lines', 'bpl', 'ispicking'])
      assert.equal(turned.fields[field], held.fields[field], field);
    await page.screenshot({path: join(OUT, 'upright-turned.png')});
    await page.setViewportSize(UPRIGHT.viewport);
    turned = await until(page, 'the table upright again', (s) => s.view.cut);
    assert.deepEqual(heldNames(turned), heldNames(held));

    await tap(page, 'DealSpin');
    await until(page, 'the hand ends', (s) => s.fields.gameover === 1 && s.fields.ispicking === 0);
    await page.screenshot({path: join(OUT, 'upright-drawn.png')});
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the back gesture and Backspace leave the table, and on the menu leave the page', async () => {
    const {context, page} = await open();
    await page.goto(shared.url + 'thanks.html');
    await load(page);
    await tap(page, 'PokerTDBP');
    await until(page, 'the table', (s) => s.screen === 'GameRoom');
    await page.goBack();
    await until(page, 'the menu after the back gesture', (s) => s.screen === 'MainMenu');
    assert.equal(page.url(), shared.url);

    await tap(page, 'PokerJOB');
    await until(page, 'the table', (s) => s.screen === 'GameRoom');
    await page.keyboard.press('Backspace');
    await until(page, 'the menu after Backspace', (s) => s.screen === 'MainMenu');

    // On the menu the back gesture means nothing to the game: the browser goes back.
    await page.goBack();
    await page.waitForURL(/thanks\.html$/);
    await context.close();
  });

  test('at a desktop, the mouse chooses a game and Enter deals and draws and the number keys hold cards', async () => {
    const {context, page} = await open({viewport: {width: 1280, height: 800}});
    await load(page);
    await tap(page, 'PokerJOB');
    await until(page, 'the table', (s) => s.screen === 'GameRoom');
    await page.keyboard.press('Enter');
    await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
    await page.keyboard.press('3');
    const held = await until(page, 'the third card held', (s) => s.objects.some((o) => o.name === 'HeldButton3'));
    assert.ok(!held.objects.some((o) => ['HeldButton1', 'HeldButton2', 'HeldButton4', 'HeldButton5'].includes(o.name)));
    const kept = held.z[2];
    await page.keyboard.press('Enter');
    const done = await until(page, 'the end of the hand', (s) => s.fields.gameover === 1 && s.fields.ispicking === 0);
    assert.equal(done.z[2], kept, 'the held card stays');
    await context.close();
  });

  test('a game that cannot load says so instead of showing a black page', async () => {
    const {context, page} = await open();
    await page.route('**/velmora.wasm', (route) => route.abort());
    await page.goto(shared.url);
    await page.locator('#failed').waitFor({state: 'visible'});
    assert.equal(await page.locator('#screen').isVisible(), false);
    await context.close();
  });

  test('the exit button leaves for the thanks page', async () => {
    const {context, page} = await open();
    await load(page);
    await tap(page, 'VelmoraExit');
    await page.waitForURL(/thanks\.html$/);
    assert.match(await page.locator('#thanks').innerText(), /Thanks for playing/);
    await context.close();
  });

  test('after the first visit the game starts without a network', async () => {
    const {context, page} = await open();
    await load(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await context.setOffline(true);
    await page.reload();
    await firstFrame(page);
    await until(page, 'the menu offline', (s) => s.screen === 'MainMenu' && s.frames > 0);
    assert.ok((await coloursShown(page)) > 40);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'any');
    for (const icon of manifest.icons) {
      const size = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return [image.naturalWidth, image.naturalHeight].join('x');
      }, icon.src);
      assert.equal(size, icon.sizes, `${icon.src} is ${icon.sizes}`);
    }
    await context.close();
  });

  test('the house advert stands above the game and takes the taps and the back key', {timeout: 240000}, async () => {
    const {context, page} = await open();
    // The fastest dealing, from the save file, so that the hands before an advert go quickly.
    await context.addInitScript(([key]) => {
      if (localStorage.getItem(key) === null) localStorage.setItem(key, '[prefs]\nspeedpick = 4\n');
    }, [SAVE_KEY]);
    await load(page);
    await tap(page, 'PokerJOB');
    await until(page, 'the table', (s) => s.screen === 'GameRoom');
    let state;
    for (let hand = 0; hand < 40; ++hand) {
      state = await playHand(page);
      if (state.objects.some((o) => o.name === 'AdContinue')) break;
      // A hand counts towards the next advert a second after it settles, unless the next deal
      // comes first. A long count-up may outlast that second, so the hand may be counted before
      // it ends: a second of frames after its end is as good a sign as the count itself.
      if (state.fields.adisready === 0) {
        const counted = state.fields.wonahand;
        const ended = state.frames;
        await until(page, 'the hand counted', (s) =>
          s.fields.wonahand !== counted || s.fields.adisready === 1 || s.frames > ended + 60);
      }
    }
    assert.ok(state.objects.some((o) => o.name === 'AdContinue'), 'an interlude opened');
    await tap(page, 'AdContinue');
    state = await until(page, 'the advert', (s) => s.advert);
    await page.screenshot({path: join(OUT, 'advert.png')});
    // Nothing of the table painted on its own shows through the advert.
    assert.equal(await differingOnDisplay(page), 0, 'the advert shows as painted whole');
    // The game goes on underneath: the interlude ends while the advert is up.
    state = await until(page, 'the end of the hand under the advert', (s) => s.fields.gameover === 1 && s.fields.ispicking === 0);
    assert.ok(state.advert);
    // A tap on DEAL is the advert's, not the game's.
    const spins = state.fields.spins;
    await tap(page, 'DealSpin');
    await page.waitForTimeout(300);
    state = await inspect(page);
    assert.equal(state.fields.spins, spins);
    assert.ok(state.advert);
    // The back key closes the advert and leaves the table where it was.
    await page.keyboard.press('Backspace');
    state = await until(page, 'the advert closed', (s) => !s.advert);
    await page.waitForTimeout(300);
    assert.equal((await inspect(page)).screen, 'GameRoom');
    assert.equal(await differingOnDisplay(page), 0, 'the table shows as painted whole');
    await context.close();
  });
});

describe('the browser\'s number texts', () => {
  test('are the desktop\'s, for the same doubles and texts', () => {
    // Built by scripts/web-test.sh: the desktop's numbers.cpp and the browser's portable
    // version, each printing the same run of numbers.
    const desktop = execFileSync(join(OUT, 'numbers_dump'), {maxBuffer: 1 << 26}).toString();
    const browser = execFileSync(process.execPath, [join(OUT, 'numbers_dump.js')], {maxBuffer: 1 << 26}).toString();
    const a = desktop.split('\n');
    const b = browser.split('\n');
    const first = a.findIndex((line, i) => line !== b[i]);
    assert.equal(first, -1, `line ${first + 1}: desktop "${a[first]}", browser "${b[first]}"`);
    assert.equal(a.length, b.length);
    assert.ok(a.length > 100000);
  });
});
