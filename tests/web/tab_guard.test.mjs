// Two tabs of the game where the browser has no Web Locks: a plain-http address that is not
// localhost, as a phone on the local network opens (a made-up name the browser resolves to
// 127.0.0.1). The second tab waits while the first plays, takes over when the first closes
// or hangs, and no hand either plays is lost from the save.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {PHONE, SAVE_KEY, firstFrame, iniFigures, inspect, tap, until, useBrowser} from './harness.mjs';

const NAME = 'velmora-lan.test';
const shared = useBrowser({args: [`--host-resolver-rules=MAP ${NAME} 127.0.0.1`]});
const address = () => `http://${NAME}:${shared.server.address().port}/`;

const PLAYED =
    '[prefs]\ndenom = 1\nmusic = 1\ntheme = 1\nspeedpick = 4\npokertype = 1\nfirstlaunch = 5\n\n\n' +
    '[fakemoney]\ncredit = 1234.56\noverall = -265.44\nspins = 300\n';

// The save stored once for the context; each tab counts its own writes of it.
function seeded() {
  return [({key, stored}) => {
    if (localStorage.getItem('velmora-test-seeded') === null) {
      localStorage.setItem(key, stored);
      localStorage.setItem('velmora-test-seeded', '1');
    }
    window.velmoraWrites = 0;
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function (k, v) {
      if (k === key) ++window.velmoraWrites;
      return set.call(this, k, v);
    };
  }, {key: SAVE_KEY, stored: PLAYED}];
}

async function openTab(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  await page.goto(address());
  return page;
}

const started = (page) => page.evaluate(() => window.velmora.started());
const storedSpins = async (page) =>
  Number(iniFigures(await page.evaluate((k) => localStorage.getItem(k), SAVE_KEY))['fakemoney spins']);

// A tab in the background runs no animation frames: the one that plays is brought to the front.
async function playHand(page) {
  await page.bringToFront();
  const state = await inspect(page);
  if (state.screen !== 'GameRoom') {
    await until(page, 'the menu', (s) => s.screen === 'MainMenu');
    await tap(page, 'PokerJOB');
    await until(page, 'the table', (s) => s.screen === 'GameRoom');
  }
  await until(page, 'a hand may start', (s) => s.fields.ispicking === 0);
  await tap(page, 'DealSpin');
  await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
  await tap(page, 'DealSpin');
  return until(page, 'the end of the hand', (s) => s.fields.ispicking === 0 && s.fields.stopped === 12);
}

// The first tab playing and the second one waiting behind it, after a hand of the first's.
async function twoTabs() {
  const context = await shared.browser.newContext(PHONE);
  await context.addInitScript(...seeded());
  const first = await openTab(context);
  await firstFrame(first);
  assert.equal(await first.evaluate(() => 'locks' in navigator), false, 'no Web Locks here');
  const second = await openTab(context);
  await second.locator('#elsewhere').waitFor({state: 'visible'});
  const hand = await playHand(first);
  assert.equal(hand.fields.spins, 301);
  // Waiting through several beats of the first tab's, and writing nothing.
  await second.waitForTimeout(5000);
  assert.equal(await started(second), false);
  assert.equal(await second.evaluate(() => window.velmoraWrites), 0);
  assert.equal(await storedSpins(second), 301);
  return {context, first, second};
}

describe('two tabs without Web Locks', () => {
  test('the second waits while the first plays, and takes over once it closes', async () => {
    const {context, first, second} = await twoTabs();
    await first.close();
    await second.waitForFunction(() => window.velmora.started(), null, {timeout: 10000, polling: 100});
    await firstFrame(second);
    const hand = await playHand(second);
    assert.equal(hand.fields.spins, 302, 'the first tab\'s hand was read');
    assert.equal(await storedSpins(second), 302);
    assert.deepEqual(second.errors, []);
    await context.close();
  });

  test('the second takes over from a first that hangs, which then stores nothing and waits', async () => {
    const {context, first, second} = await twoTabs();
    const debug = await context.newCDPSession(first);
    await debug.send('Debugger.enable');
    await debug.send('Debugger.pause');
    await second.waitForFunction(() => window.velmora.started(), null, {timeout: 15000, polling: 100});
    await firstFrame(second);
    const hand = await playHand(second);
    assert.equal(hand.fields.spins, 302);

    // Woken, the first finds its beat taken: it starts again and waits behind the second.
    const reloaded = first.waitForEvent('load');
    await debug.send('Debugger.resume');
    await reloaded;
    await first.locator('#elsewhere').waitFor({state: 'visible'});
    assert.equal(await started(first), false);
    assert.equal(await storedSpins(second), 302);
    const again = await playHand(second);
    assert.equal(again.fields.spins, 303);
    assert.equal(await storedSpins(first), 303);
    await context.close();
  });
});
