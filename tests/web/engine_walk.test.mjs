// A player's session walked through in each of the three browser engines: the menu, a hand on
// three lines at 10 a line with two cards held, the draw, the save after a reload, a second
// tab waiting and then taking over, the pay table, MY RECORD, a house advert and a reload
// with no network. Chromium walks first; each step's screenshot in Firefox and WebKit is then
// compared with Chromium's (the same cards, from the same seed), and any error a page reports
// fails its walk. Screenshots are left in build/web-test/engines/.
import assert from 'node:assert/strict';
import {cpSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, test} from 'node:test';

import {ENGINES, ERROR_RECORDER, launch, waitFor} from './engines.mjs';
import {OUT, PAGE, SAVE_KEY, iniFigures, pixelsApart} from './harness.mjs';
import {cutOff, serveStatic} from './static_host.mjs';

const SHOTS = join(OUT, 'engines');
// The built page, with the error recorder first in its head.
const SERVED = join(SHOTS, 'page');
rmSync(SHOTS, {recursive: true, force: true});
cpSync(PAGE, SERVED, {recursive: true});
const index = join(SERVED, 'index.html');
writeFileSync(index, readFileSync(index, 'utf8').replace('<head>', '<head>\n' + ERROR_RECORDER));

// A screenshot may differ from Chromium's in this share of its area, in squares of BLOCK x
// BLOCK pixels whose mean colour is more than LEVELS apart. The engines smooth the edges of
// letters each their own way, a few pixels' worth in each square at most; a picture missing,
// out of place or of another card is a square's worth and more.
const BLOCK = 8;
const LEVELS = 48;
const SHARE_APART = 0.004;
const SEED = 20270102;
// How many moments an engine's shot may be taken at before it is held to differ.
const SHOT_ATTEMPTS = 8;

const reference = new Map();
// The menu's title changes colour every half second and its statistics line every five: an
// engine's shot of the menu waits, held still, for the moment Chromium's showed.
const phases = new Map();
const figures = {};
let chromium = null;
after(async () => {
  writeFileSync(join(SHOTS, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  await chromium?.close();
});

const inspect = (tab) => tab.evaluate(() => window.velmora && window.velmora.inspect());

async function until(tab, what, check, timeout = 30000) {
  return waitFor(tab, what, () => window.velmora && window.velmora.inspect(), (s) => s && check(s), timeout);
}

const firstFrame = (tab) =>
  waitFor(tab, 'the first frame', () => window.velmora && window.velmora.firstFrameMs() !== null);

// The middle of the first object of that name, tapped (clicked, in WebKit).
async function tap(tab, name) {
  const state = await inspect(tab);
  const object = state.objects.find((o) => o.name === name);
  assert.ok(object, `no ${name} on the ${state.screen} screen`);
  const box = await tab.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return [r.left, r.top];
  });
  const [left, top, right, bottom] = object.box;
  const {view} = state;
  await tab.tap(box[0] + ((left + right) / 2) * view.scale + view.left, box[1] + ((top + bottom) / 2) * view.scale + view.top);
}

// Waits until what the game shows has stopped changing for half a second: a win counted up,
// a screen opened.
async function settled(tab) {
  let last = '';
  for (let i = 0; i < 40; ++i) {
    const {fields, objects} = await inspect(tab);
    const now = JSON.stringify([fields.credit, fields.win, objects.map((o) => o.name)]);
    if (now === last) return;
    last = now;
    await new Promise((r) => setTimeout(r, 500));
  }
  assert.fail('the game never settled');
}

// Taps `name` until the game's field reaches `value`.
async function tapUntil(tab, name, field, value) {
  for (let i = 0; i < 12; ++i) {
    const state = await inspect(tab);
    if (state.fields[field] === value) return;
    await tap(tab, name);
    await until(tab, `${field} to change`, (s) => s.fields[field] !== state.fields[field], 5000);
  }
  assert.fail(`${name} never set ${field} to ${value}`);
}

// Plays a hand without holding: DEAL, wait for the holds, DRAW, wait for its end.
async function playHand(tab) {
  await until(tab, 'a hand may start', (s) => s.fields.ispicking === 0);
  await tap(tab, 'DealSpin');
  await until(tab, 'the cards wait for holds', (s) => s.fields.stopped === 6);
  await tap(tab, 'DealSpin');
  return until(tab, 'the hand ends or the interlude opens',
               (s) => (s.fields.gameover === 1 && s.fields.ispicking === 0 && s.fields.spin === 0) ||
                      s.objects.some((o) => o.name === 'AdContinue'));
}

async function walk(engine, t) {
  const server = await serveStatic(SERVED);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const errors = [];
  const collect = async (tab) => errors.push(...(await tab.errors()));
  const phase = async (tab) => {
    const s = await inspect(tab);
    return s && s.screen === 'MainMenu' ? `${s.fields.colorchange}/${s.fields.statsflashing}` : '';
  };
  const shot = async (tab, name) => {
    // The game held still, the display given two frames to show it.
    const holdStill = () => tab.evaluate(() => new Promise((done) => {
      if (window.Module && Module._velmora_pause) Module._velmora_pause(1);
      // A tab in the background gets no animation frames.
      setTimeout(done, 500);
      requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 50)));
    }));
    const go = () => tab.evaluate(() => window.Module && Module._velmora_pause && Module._velmora_pause(0));
    await holdStill();
    if (engine.name === 'chromium') {
      phases.set(name, await phase(tab));
    } else {
      for (let tries = 0; tries < 40 && (await phase(tab)) !== phases.get(name); ++tries) {
        await go();
        await new Promise((done) => setTimeout(done, 120));
        await holdStill();
      }
    }
    // The table's pictures turn through their frames too, which no field tells: a shot that
    // caught one at another frame than Chromium's is taken again at another moment. A picture
    // missing or out of place differs at every moment.
    for (let attempt = 1; ; ++attempt) {
      const png = await tab.screenshot();
      await go();
      writeFileSync(join(SHOTS, `${engine.name}-${name}.png`), png);
      if (engine.name === 'chromium') {
        reference.set(name, png);
        return;
      }
      const against = reference.get(name);
      assert.ok(against, `no screenshot of ${name} in Chromium to compare with`);
      const {apart, of, size} = await pixelsApart(chromium.browser, against, png, {levels: LEVELS, block: BLOCK});
      assert.ok(!size, `${name}: ${size} against Chromium's size`);
      (figures[engine.name] ??= {})[name] = apart;
      if (apart <= of * SHARE_APART || attempt === SHOT_ATTEMPTS) {
        assert.ok(apart <= of * SHARE_APART, `${name}: ${apart} of ${of} pixels apart from Chromium's`);
        return;
      }
      ((figures.retaken ??= {})[engine.name] ??= {})[name] = attempt;
      await new Promise((done) => setTimeout(done, 90 + 70 * attempt));
      await holdStill();
    }
  };

  try {
    let tab = await engine.open();
    const pointers = () => tab.evaluate(() => {
      window.velmoraPointers ??= new Set();
      addEventListener('pointerdown', (e) => window.velmoraPointers.add(e.pointerType), true);
    });
    await t.test('the menu', async () => {
      await tab.goto(url);
      await firstFrame(tab);
      (figures.firstFrameMs ??= {})[engine.name] = Math.round(await tab.evaluate(() => window.velmora.firstFrameMs()));
      await until(tab, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 10);
      await pointers();
      await shot(tab, 'menu');
    });

    await t.test('a hand on three lines at 10 a line, two cards held, and the draw', async () => {
      await tap(tab, 'PokerJOB');
      await until(tab, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 10);
      await tapUntil(tab, 'SelectLines', 'lines', 3);
      await tapUntil(tab, 'BetPerLine', 'bpl', 10);
      // The first time the bet reaches 10 a line the table says what it buys; read, it is
      // tapped away.
      await until(tab, 'the price of 10 a line', (s) => s.objects.some((o) => o.name === 'TenALineNotice' && o.taps));
      await tap(tab, 'TenALineNotice');
      await until(tab, 'the notice closed', (s) => !s.objects.some((o) => o.name === 'TenALineNotice' && o.taps));
      await tab.evaluate((seed) => Module._velmora_seed(seed), SEED);
      await shot(tab, 'bet');
      await tap(tab, 'DealSpin');
      const dealt = await until(tab, 'the cards wait for holds', (s) => s.fields.stopped === 6);
      await tap(tab, 'AllCards6');
      await tap(tab, 'AllCards8');
      await until(tab, 'two cards held', (s) => ['HeldButton1', 'HeldButton3'].every((n) => s.objects.some((o) => o.name === n)));
      await shot(tab, 'held');
      await tap(tab, 'DealSpin');
      const done = await until(tab, 'the end of the hand',
                               (s) => s.fields.gameover === 1 && s.fields.ispicking === 0 && s.fields.spin === 0);
      assert.equal(done.fields.bet, 30);
      for (const line of [0, 5, 10]) {
        assert.equal(done.z[line], dealt.z[0], 'the first card held on every line');
        assert.equal(done.z[line + 2], dealt.z[2], 'the third card held on every line');
      }
      // The win, if any, counted up before the picture.
      await settled(tab);
      await shot(tab, 'drawn');
      assert.deepEqual(await tab.evaluate(() => [...window.velmoraPointers]), [engine.pointer]);
    });

    await t.test('the save after a reload', async () => {
      const played = await inspect(tab);
      const saved = iniFigures(await tab.evaluate((key) => localStorage.getItem(key), SAVE_KEY));
      assert.equal(saved['fakemoney spins'], '1');
      assert.equal(Number(saved['fakemoney credit']), played.fields.credit);
      await collect(tab);
      await tab.reload();
      await firstFrame(tab);
      const again = await until(tab, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 10);
      assert.equal(again.fields.credit, played.fields.credit);
      assert.equal(again.fields.spins, 1);
      await shot(tab, 'reloaded');
    });

    await t.test('a second tab waits, and takes over once the first closes', async () => {
      const second = await engine.open();
      await second.goto(url);
      await waitFor(second, 'the notice of the game open elsewhere',
                    () => getComputedStyle(document.getElementById('elsewhere')).display !== 'none');
      await new Promise((r) => setTimeout(r, 500));
      assert.equal(await second.evaluate(() => window.velmora.started()), false);
      await shot(second, 'waiting');
      await collect(tab);
      await tab.close();
      tab = second;
      await firstFrame(tab);
      await until(tab, 'the menu in the second tab', (s) => s.screen === 'MainMenu' && s.frames > 10);
      await pointers();
      await shot(tab, 'taken over');
    });

    await t.test('the pay table and MY RECORD', async () => {
      await tap(tab, 'PokerJOB');
      await until(tab, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 10);
      await tap(tab, 'Paytable');
      await until(tab, 'the pay table', (s) => s.objects.some((o) => o.name === 'JOBPayouts'));
      await settled(tab);
      await shot(tab, 'pay table');
      await tap(tab, 'JOBPayouts');
      await until(tab, 'the table again', (s) => !s.objects.some((o) => o.name === 'JOBPayouts'));
      await tap(tab, 'HomeMenu');
      await until(tab, 'the menu', (s) => s.screen === 'MainMenu');
      await tap(tab, 'MenuRecord');
      await until(tab, 'MY RECORD', (s) => s.screen === 'PlayerRecord');
      await settled(tab);
      await shot(tab, 'my record');
      await tab.key('Backspace');
      await until(tab, 'the menu', (s) => s.screen === 'MainMenu');
    });

    await t.test('a house advert', async () => {
      await tap(tab, 'PokerJOB');
      await until(tab, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 10);
      await tapUntil(tab, 'SpeedPick', 'speedpick', 4);
      let state;
      for (let hand = 0; hand < 12; ++hand) {
        state = await playHand(tab);
        if (state.objects.some((o) => o.name === 'AdContinue')) break;
        // A hand counts towards the next advert a second after it settles, unless the next deal
        // comes first. A long count-up may outlast that second, so the hand may be counted before
        // it ends: a second of frames after its end is as good a sign as the count itself.
        if (state.fields.adisready === 0) {
          const counted = state.fields.wonahand;
          const ended = state.frames;
          await until(tab, 'the hand counted', (s) =>
            s.fields.wonahand !== counted || s.fields.adisready === 1 || s.frames > ended + 60);
        }
      }
      assert.ok(state.objects.some((o) => o.name === 'AdContinue'), 'an interlude opened');
      await tap(tab, 'AdContinue');
      await until(tab, 'the advert', (s) => s.advert);
      await until(tab, 'the end of the hand under the advert', (s) => s.fields.gameover === 1 && s.fields.ispicking === 0);
      await settled(tab);
      await shot(tab, 'advert');
      await tab.key('Backspace');
      await until(tab, 'the advert closed', (s) => !s.advert);
    });

    await t.test('a reload with no network', async () => {
      await waitFor(tab, 'the game kept for offline play', async () =>
        navigator.serviceWorker.controller !== null &&
        (await caches.match('velmora.wasm')) !== undefined && (await caches.match('./')) !== undefined);
      await tab.key('Backspace');
      await until(tab, 'the menu', (s) => s.screen === 'MainMenu');
      await collect(tab);
      cutOff(server);
      await tab.reload();
      await firstFrame(tab);
      await until(tab, 'the menu offline', (s) => s.screen === 'MainMenu' && s.frames > 10);
      await shot(tab, 'offline');
    });

    await collect(tab);
    assert.deepEqual(errors, [], 'errors reported by the page');
  } finally {
    cutOff(server);
  }
}

for (const name of ENGINES) {
  test(`a player's session in ${name}`, {timeout: 300000}, async (t) => {
    const engine = name === 'chromium' ? (chromium = await launch(name)) : await launch(name);
    try {
      await walk(engine, t);
    } finally {
      if (engine !== chromium) await engine.close();
    }
  });
}
