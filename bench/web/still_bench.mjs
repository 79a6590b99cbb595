// How busy the page's main thread keeps on the screens a player leaves standing, other than
// the menu and the waiting table (browser_bench.mjs has those): MY RECORD, HOW TO PLAY, the
// interlude before an advert and the house advert itself, in headless Chromium as on a phone
// (844 x 390 CSS pixels at three device pixels each). Each screen is timed between two
// timings of the floor, a page that only runs requestAnimationFrame, so that a neighbour's
// burst on this shared machine moves both alike. Figures only: nothing here passes or fails.
// Run by scripts/bench.sh, which builds the page first.
import {openMeasured as open, SAVE_KEY, startBrowser, tap, until} from '../../tests/web/harness.mjs';
import {playHandAt, placeOf, taskSeconds} from './quiet_page.mjs';

const SETTLE_MS = 1500;
const SECONDS = 6;

// The main thread's busy share of the wall clock over the next SECONDS, in per cent.
async function busy({page, cdp}) {
  const task = await taskSeconds(cdp);
  const wall = Date.now();
  await page.waitForTimeout(SECONDS * 1000);
  return (100 * ((await taskSeconds(cdp)) - task)) / ((Date.now() - wall) / 1000);
}

const {browser, stop, url} = await startBrowser();
try {
  const empty = await open(browser);
  await empty.page.setContent('<canvas></canvas><script>' +
                              'const f = () => requestAnimationFrame(f); f();</script>');
  const game = await open(browser);
  // The fastest dealing, so that the hands to the interlude go quickly.
  await game.context.addInitScript(([key]) => {
    if (localStorage.getItem(key) === null) localStorage.setItem(key, '[prefs]\nspeedpick = 4\n');
  }, [SAVE_KEY]);
  await game.page.goto(url);
  await until(game.page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2, 60000);
  await game.page.waitForTimeout(SETTLE_MS);

  const rows = [];
  const time = async (what) => {
    await game.page.waitForTimeout(SETTLE_MS);
    const before = await busy(empty);
    const screen = await busy(game);
    const after = await busy(empty);
    const floor = (before + after) / 2;
    rows.push(`browser main thread busy, ${what}: ${screen.toFixed(2)} % over ${SECONDS} s, ` +
              `${((100 * screen) / floor).toFixed(0)} % of the floor (target <= 50 %); ` +
              `the floor, an empty animation-frame loop, before and after: ${before.toFixed(2)} / ${after.toFixed(2)} %`);
  };

  await tap(game.page, 'MenuRecord');
  await until(game.page, 'MY RECORD', (s) => s.screen !== 'MainMenu');
  await time('MY RECORD standing');
  await game.page.keyboard.press('Backspace');
  await until(game.page, 'the menu', (s) => s.screen === 'MainMenu');
  await tap(game.page, 'MenuHelp');
  await until(game.page, 'HOW TO PLAY', (s) => s.screen !== 'MainMenu');
  await time('HOW TO PLAY standing');
  await game.page.keyboard.press('Backspace');
  await until(game.page, 'the menu', (s) => s.screen === 'MainMenu');

  await tap(game.page, 'PokerJOB');
  await until(game.page, 'the table', (s) => s.screen === 'GameRoom');
  const deal = await placeOf(game.page, 'DealSpin');
  let interlude = false;
  for (let hand = 0; hand < 60 && !interlude; ++hand) {
    const state = await playHandAt(game.page, deal);
    interlude = state.objects.includes('AdContinue');
    // A hand counts towards the next advert a second after it settles.
    if (!interlude) await game.page.waitForTimeout(1200);
  }
  if (interlude) {
    await time('the interlude standing');
    await tap(game.page, 'AdContinue');
    await until(game.page, 'the advert', (s) => s.advert);
    await time('a house advert standing');
  } else {
    rows.push('no interlude came in 60 hands: the interlude and the advert were not timed');
  }
  rows.forEach((row) => console.log(row));
} finally {
  await stop();
}
