// Figures of the game in headless Chromium as on a phone held sideways (844 x 390 CSS pixels
// at three device pixels each): how busy the page's main thread keeps while the menu idles and
// while the table waits for DEAL, and, with the CPU slowed six times, the longest gap between
// animation frames in the first four seconds on a table with a deal running. Figures only:
// nothing here passes or fails. Run by scripts/bench.sh, which builds the page first.
import {PHONE, startBrowser, tap, until} from '../../tests/web/harness.mjs';

const SETTLE_MS = 1500;
const BUSY_SECONDS = 10;

async function open(browser) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  return {context, page, cdp};
}

// The share of wall time the page's main thread spent on tasks over `seconds`, each second
// apart and over all of them. This machine shares its processors, and a neighbour's burst
// stretches whatever task is running then: the median second shows the page's own steady cost
// beside the whole.
async function busy(page, cdp, seconds) {
  const sample = async () => {
    const {metrics} = await cdp.send('Performance.getMetrics');
    return {task: metrics.find((m) => m.name === 'TaskDuration').value, wall: Date.now() / 1000};
  };
  const shares = [];
  const first = await sample();
  let last = first;
  for (let i = 0; i < seconds; ++i) {
    await page.waitForTimeout(1000);
    const next = await sample();
    shares.push((100 * (next.task - last.task)) / (next.wall - last.wall));
    last = next;
  }
  shares.sort((a, b) => a - b);
  const median = (shares[(seconds - 1) >> 1] + shares[seconds >> 1]) / 2;
  return {whole: (100 * (last.task - first.task)) / (last.wall - first.wall), median};
}

const shown = ({whole, median}) =>
  `${whole.toFixed(2)} % over ${BUSY_SECONDS} s, median second ${median.toFixed(2)} %`;

// The gaps between the page's animation frames over `ms`, from now.
function frameGaps(page, ms) {
  return page.evaluate((ms) => new Promise((done) => {
    const stamps = [];
    const step = (now) => {
      stamps.push(now);
      if (now - stamps[0] < ms) requestAnimationFrame(step);
      else done(stamps.slice(1).map((t, i) => t - stamps[i]));
    };
    requestAnimationFrame(step);
  }), ms);
}

const {browser, url, stop} = await startBrowser();
try {
  {
    const {context, page, cdp} = await open(browser);
    await page.goto(url);
    await until(page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2, 60000);
    await page.waitForTimeout(SETTLE_MS);
    const menu = await busy(page, cdp, BUSY_SECONDS);
    await tap(page, 'PokerJOB');
    // The hint's tables are ready two seconds after the table opens; then it waits for DEAL.
    await until(page, 'the table', (s) => s.screen !== 'MainMenu', 60000);
    await page.waitForTimeout(3000);
    const table = await busy(page, cdp, BUSY_SECONDS);
    await context.close();
    // The floor: a page that only asks for animation frames and does nothing in them.
    const empty = await open(browser);
    await empty.page.setContent('<canvas></canvas><script>' +
                                'const f = () => requestAnimationFrame(f); f();</script>');
    await empty.page.waitForTimeout(SETTLE_MS);
    const floor = await busy(empty.page, empty.cdp, BUSY_SECONDS);
    await empty.context.close();
    console.log(`browser main thread busy, menu idle:              ${shown(menu)}  (target <= 1 %)`);
    console.log(`browser main thread busy, table waiting for DEAL: ${shown(table)}  (target <= 1 %)`);
    console.log(`  the floor on this machine, an empty animation-frame loop: ${shown(floor)}`);
  }
  {
    const {context, page, cdp} = await open(browser);
    await page.goto(url);
    await until(page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2, 60000);
    await page.waitForTimeout(SETTLE_MS);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 6});
    await tap(page, 'PokerJOB');
    await until(page, 'the table', (s) => s.screen !== 'MainMenu', 60000);
    const gaps = frameGaps(page, 4000);
    await tap(page, 'DealSpin');
    const all = await gaps;
    const worst = Math.max(...all);
    const over25 = all.filter((g) => g > 25).length;
    const over50 = all.filter((g) => g > 50).length;
    console.log(`browser at 6x CPU throttling, first 4 s on a table with a deal: worst animation-frame ` +
                `gap ${worst.toFixed(1)} ms (target <= 34), ${over25} gaps > 25 ms, ${over50} > 50 ms ` +
                `(target none), ${(all.length / 4).toFixed(1)} frames a second`);
    await context.close();
  }
} finally {
  await stop();
}
