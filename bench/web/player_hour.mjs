// A player's hour in headless Chromium as on a phone (844 x 390 CSS pixels at three device
// pixels each): a minute of play at the default dealing speed, a hand every six seconds with
// two cards held, and the main thread's busy time over it scaled to an hour, beside the same
// minute of an empty page that only runs requestAnimationFrame. Figures only: nothing here
// passes or fails. Run by scripts/bench.sh, which builds the page first.
import {openMeasured as open, startBrowser, tap, until} from '../../tests/web/harness.mjs';
import {taskSeconds} from './quiet_page.mjs';

const MINUTE_MS = 60000;
const HAND_MS = 6000;

const {browser, url, stop} = await startBrowser();
try {
  const game = await open(browser);
  await game.page.goto(url);
  await until(game.page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2, 60000);
  await game.page.waitForTimeout(1500);
  const start = await taskSeconds(game.cdp);
  const began = Date.now();
  await tap(game.page, 'PokerJOB');
  await until(game.page, 'the table', (s) => s.screen !== 'MainMenu', 60000);
  let hands = 0;
  while (Date.now() - began + HAND_MS <= MINUTE_MS) {
    const hand = Date.now();
    await tap(game.page, 'DealSpin');
    await game.page.waitForTimeout(2000);
    await tap(game.page, 'AllCards6');
    await tap(game.page, 'AllCards7');
    await game.page.waitForTimeout(500);
    await tap(game.page, 'DealSpin');
    ++hands;
    await game.page.waitForTimeout(Math.max(0, HAND_MS - (Date.now() - hand)));
  }
  await game.page.waitForTimeout(Math.max(0, MINUTE_MS - (Date.now() - began)));
  const played = (await taskSeconds(game.cdp)) - start;
  const wall = (Date.now() - began) / 1000;
  await game.context.close();

  const empty = await open(browser);
  await empty.page.setContent('<canvas></canvas><script>' +
                              'const f = () => requestAnimationFrame(f); f();</script>');
  await empty.page.waitForTimeout(1500);
  const emptyStart = await taskSeconds(empty.cdp);
  const emptyBegan = Date.now();
  await empty.page.waitForTimeout(MINUTE_MS);
  const floor = (await taskSeconds(empty.cdp)) - emptyStart;
  const floorWall = (Date.now() - emptyBegan) / 1000;
  await empty.context.close();

  const hour = (busy, seconds) => (busy / seconds) * 3600;
  console.log(`browser, a player's hour (${hands} hands a minute at the default speed): ` +
              `${hour(played, wall).toFixed(1)} s of main-thread time  ` +
              `(floor, an empty animation-frame loop: ${hour(floor, floorWall).toFixed(1)} s)`);
} finally {
  await stop();
}
