// The sound switch in the browser: a save that says the sound is off starts no sound at all,
// from the first frame and through a whole hand, and the switch turns it back on and stores
// that. Every sound the page plays starts an AudioBufferSourceNode, so the test counts those.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {PHONE, SAVE_KEY, firstFrame, tap, until, useBrowser} from './harness.mjs';

const shared = useBrowser();

const soundsStarted = (page) => page.evaluate(() => window.soundsStarted);

test('with the sound off in the save, the page starts no sound until the switch turns it on', async () => {
  const context = await shared.browser.newContext(PHONE);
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
  await page.goto(shared.url);
  await firstFrame(page);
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
