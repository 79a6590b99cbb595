// The page going away in the one frame between a hand's settlement and the crediting of its
// win (reloaded, or hidden and then closed by the phone): the win is in the save all the same.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {PHONE, SAVE_KEY, firstFrame, iniFigures, inspect, tap, until, useBrowser} from './harness.mjs';

const PLAYED =
    '[prefs]\ndenom = 25\nmusic = 1\ntheme = 1\nspeedpick = 4\npokertype = 1\nfirstlaunch = 5\n\n\n' +
    '[fakemoney]\ncredit = 1234.56\noverall = -265.44\nwins = 40\nspins = 300\n';

const shared = useBrowser();

// Before the page's scripts: the save stored once, and every animation frame watched, so
// that the game runs no frame after the first one that settles a paying hand; what the game
// held then is kept in window.velmoraHeld.
function holdAtSettlement() {
  return [({key, stored}) => {
    if (localStorage.getItem('velmora-test-seeded') === null) {
      localStorage.setItem(key, stored);
      localStorage.setItem('velmora-test-seeded', '1');
    }
    window.velmoraHeld = null;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (step) => request((time) => {
      if (window.velmoraHeld !== null) return;
      step(time);
      const state = window.velmora && window.velmora.started() ? window.velmora.inspect() : null;
      if (state && state.fields.sessionmoney > 0 && state.fields.win === 0)
        window.velmoraHeld = state.fields;
    });
  }, {key: SAVE_KEY, stored: PLAYED}];
}

// Plays hands, holding nothing, until one pays and the page holds the game in its
// settlement frame.
async function playToAPayingSettlement(page) {
  await until(page, 'the menu', (s) => s.screen === 'MainMenu');
  await tap(page, 'PokerJOB');
  await until(page, 'the table', (s) => s.screen === 'GameRoom');
  for (let hand = 0; hand < 40; ++hand) {
    await until(page, 'a hand may start', (s) => s.fields.ispicking === 0);
    await tap(page, 'DealSpin');
    await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
    await tap(page, 'DealSpin');
    // Polled on a timer: the animation frames stop once the game is held.
    await page.waitForFunction(
        () => window.velmoraHeld !== null || window.velmora.inspect().fields.ispicking === 0, null,
        {polling: 50});
    const held = await page.evaluate(() => window.velmoraHeld);
    if (held !== null) return held;
  }
  assert.fail('no hand paid in 40');
}

const cents = (dollars) => Math.round(dollars * 100) / 100;

describe('the page going away as a win is settled', () => {
  for (const {how, leave} of [
    {how: 'reloaded', leave: (page) => page.reload()},
    {how: 'hidden', leave: (page) => page.evaluate(() => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
      document.dispatchEvent(new Event('visibilitychange'));
    })},
  ]) {
    test(`the win is saved when the page is ${how} in that frame`, async () => {
      const context = await shared.browser.newContext(PHONE);
      await context.addInitScript(...holdAtSettlement());
      const page = await context.newPage();
      await page.goto(shared.url);
      await firstFrame(page);
      const held = await playToAPayingSettlement(page);
      assert.equal(held.stopped, 12);
      assert.ok(held.tempwin > 0);
      const before = iniFigures(await page.evaluate((k) => localStorage.getItem(k), SAVE_KEY));
      assert.equal(Number(before['fakemoney credit']), held.credit, 'not credited before the next frame');

      await leave(page);
      const after = iniFigures(await page.evaluate((k) => localStorage.getItem(k), SAVE_KEY));
      assert.equal(Number(after['fakemoney credit']), cents(held.credit + held.tempwin * held.denom2));
      assert.equal(Number(after['fakemoney wins']), held.wins + 1);
      await context.close();
    });
  }
});
