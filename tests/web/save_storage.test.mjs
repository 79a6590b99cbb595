// The save file in the browser's local storage, as storage misbehaves: a read that fails, odd
// characters, a write refused and then allowed, a second tab. Whatever happens, the stored
// text is never written over with less than it held, and after a good write it holds the
// figures the game holds. Run by scripts/web-test.sh with the other browser tests.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {PHONE, SAVE_KEY, firstFrame, iniFigures, inspect, tap, until, useBrowser} from './harness.mjs';

const PLAYED =
    '[prefs]\ndenom = 1\nmusic = 1\ntheme = 1\nspeedpick = 4\npokertype = 1\nfirstlaunch = 5\n\n\n' +
    '[fakemoney]\ncredit = 1234.56\noverall = -265.44\nspins = 300\ngooseeggs = 230\n\n\n' +
    '[stats]\njacksorbetter = -265.44\ndoubledoublebonus = 0\ntripledoublebonus = 0\n';

const shared = useBrowser();

// Local storage as the test wants it, set up before the page's own script runs: the save's
// text stored first (when given), then the save key's reads failing `readFailures` times and
// its writes failing while window.velmoraFailWrites is above 0. The real calls stay reachable
// as window.velmoraStored() and window.velmoraWrites counts what reached storage.
function storageScript({stored, readFailures}) {
  return [({key, stored, readFailures}) => {
    const proto = Storage.prototype;
    const get = proto.getItem;
    const set = proto.setItem;
    // Once for the context, not again for its second tab.
    if (stored !== null && get.call(localStorage, 'velmora-test-seeded') === null) {
      set.call(localStorage, key, stored);
      set.call(localStorage, 'velmora-test-seeded', '1');
    }
    let failures = readFailures;
    window.velmoraFailWrites = 0;
    window.velmoraWrites = 0;
    window.velmoraStored = (k = key) => get.call(localStorage, k);
    proto.getItem = function (k) {
      if (k === key && failures > 0) {
        --failures;
        throw new DOMException('The storage is busy', 'InvalidStateError');
      }
      return get.call(this, k);
    };
    proto.setItem = function (k, v) {
      if (k === key && window.velmoraFailWrites > 0) {
        --window.velmoraFailWrites;
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      }
      if (k === key) ++window.velmoraWrites;
      return set.call(this, k, v);
    };
  }, {key: SAVE_KEY, stored, readFailures}];
}

async function open({stored = null, readFailures = 0} = {}) {
  const context = await shared.browser.newContext(PHONE);
  await context.addInitScript(...storageScript({stored, readFailures}));
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  await page.goto(shared.url);
  await firstFrame(page);
  return {context, page};
}

const stored = (page, key = SAVE_KEY) => page.evaluate((k) => window.velmoraStored(k), key);

async function toTable(page) {
  await until(page, 'the menu', (s) => s.screen === 'MainMenu');
  await tap(page, 'PokerJOB');
  await until(page, 'the table', (s) => s.screen === 'GameRoom');
}

async function deal(page) {
  await until(page, 'a hand may start', (s) => s.fields.ispicking === 0);
  await tap(page, 'DealSpin');
  return until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
}

async function draw(page) {
  await tap(page, 'DealSpin');
  return until(page, 'the end of the hand',
               (s) => s.fields.gameover === 1 && s.fields.ispicking === 0 && s.fields.spin === 0);
}

// The stored figures of the game's keys agree with what the game holds.
function assertStoredAsHeld(text, fields) {
  const f = iniFigures(text);
  for (const [key, field] of [['fakemoney credit', 'credit'], ['fakemoney overall', 'overall'],
                              ['fakemoney spins', 'spins'], ['prefs firstlaunch', 'firstlaunch'],
                              ['prefs denom', 'denom'], ['stats jacksorbetter', 'jacksorbetter']])
    assert.equal(Number(f[key]), fields[field], `${key} in ${text}`);
}

describe('the save in local storage', () => {
  test('a read that fails once is tried again; one that keeps failing leaves the save untouched', async () => {
    for (const {name, readFailures, credit} of [
      {name: 'fails once', readFailures: 1, credit: 1234.56},
      {name: 'keeps failing', readFailures: 1000, credit: 500},
    ]) {
      const {context, page} = await open({stored: PLAYED, readFailures});
      await toTable(page);
      const start = await inspect(page);
      assert.equal(start.fields.credit, credit, name);
      await deal(page);
      const done = await draw(page);
      if (readFailures === 1) {
        assert.equal(done.saving, true, name);
        assertStoredAsHeld(await stored(page), done.fields);
      } else {
        assert.equal(done.saving, false, name);
        assert.equal(await stored(page), PLAYED, `${name}: the save is as it was`);
        assert.equal(await page.evaluate(() => window.velmoraWrites), 0, name);
      }
      assert.deepEqual(page.errors, [], name);
      await context.close();
    }
  });

  test('odd characters do no harm, and a text with no figure at all is kept under a key of its own', async () => {
    const odd = '\uFEFF; caf\u00e9 \uD800 \u0000notes\r\n[prefs]\r\ndenom = 5\r\nfirstlaunch = 2\r\n[notes\r\n' +
                '; remember\r\nx = 1\r\n[fakemoney]\r\ncredit = 77.5\u0000\r\n';
    {
      const {context, page} = await open({stored: odd});
      await toTable(page);
      const state = await inspect(page);
      assert.equal(state.fields.credit, 77.5);
      assert.equal(state.fields.denom, 5);
      assert.equal(state.setAside, false);
      await deal(page);
      const done = await draw(page);
      const text = await stored(page);
      assertStoredAsHeld(text, done.fields);
      assert.ok(text.includes('; remember\n') && text.includes('x = 1\n'), text);
      assert.ok(text.includes('caf\u00e9'), text);
      await context.close();
    }
    const junk = '\u0001\u0002 not a save \u00ff\u00fe';
    const {context, page} = await open({stored: junk});
    const state = await until(page, 'the menu', (s) => s.screen === 'MainMenu');
    assert.equal(state.setAside, true);
    assert.equal(state.fields.credit, 500);
    const kept = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('savedata.ini.unreadable-')));
    assert.equal(kept.length, 1, JSON.stringify(kept));
    assert.match(kept[0], /^savedata\.ini\.unreadable-\d{8}-\d{6}$/);
    assert.equal(await stored(page, kept[0]), junk);
    await context.close();
  });

  test('a write refused for lack of room is made good by the next one', async () => {
    const {context, page} = await open({stored: PLAYED});
    await toTable(page);
    await page.evaluate(() => { window.velmoraFailWrites = 1; });
    const holding = await deal(page);
    assert.equal(holding.saving, false, 'the deal could not be stored');
    assert.equal(Number(iniFigures(await stored(page))['fakemoney spins']), 300);
    const done = await draw(page);
    assert.equal(done.saving, true);
    assert.equal(done.fields.spins, 301);
    assertStoredAsHeld(await stored(page), done.fields);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a second tab writes nothing while the first plays', async () => {
    const {context, page} = await open({stored: PLAYED});
    await toTable(page);
    const second = await context.newPage();
    await second.goto(shared.url);
    await second.locator('#elsewhere').waitFor({state: 'visible'});
    await deal(page);
    const done = await draw(page);
    assert.equal(await second.evaluate(() => window.velmoraWrites), 0);
    assertStoredAsHeld(await stored(second), done.fields);
    await context.close();
  });
});
