// Figures of the game in headless Chromium as on a phone held sideways (844 x 390 CSS pixels
// at three device pixels each): how busy the page's main thread keeps while the menu idles and
// while the table waits for DEAL, and, with the CPU slowed six times, the longest gap between
// animation frames in the first four seconds on a table with a deal running. Figures only:
// nothing here passes or fails. Run by scripts/bench.sh, which builds the page first.
import {accessSync, constants} from 'node:fs';
import {createRequire} from 'node:module';
import {delimiter, dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const PAGE = join(ROOT, 'build/web');
const require = createRequire(join(ROOT, 'build/web-test/npm/package.json'));
const {chromium} = require('playwright-core');
const {serve} = await import(join(ROOT, 'web/serve.mjs'));

const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const SETTLE_MS = 1500;
const BUSY_MS = 10000;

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

const inspect = (page) => page.evaluate(() => window.velmora.inspect());

async function until(page, test) {
  for (;;) {
    const state = await inspect(page);
    if (state && test(state)) return state;
    await page.waitForTimeout(20);
  }
}

async function tap(page, name) {
  const state = await inspect(page);
  const [left, top, right, bottom] = state.objects.find((o) => o.name === name).box;
  // Placed in the viewport as the game's view places the screen.
  const box = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(box.x + ((left + right) / 2) * state.view.scale + state.view.left,
                             box.y + ((top + bottom) / 2) * state.view.scale + state.view.top);
}

async function open(browser) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  return {context, page, cdp};
}

// The share of wall time the page's main thread spent on tasks, over `ms`.
async function busy(page, cdp, ms) {
  const taskSeconds = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = await taskSeconds();
  const w0 = Date.now();
  await page.waitForTimeout(ms);
  const t1 = await taskSeconds();
  return (100 * (t1 - t0)) / ((Date.now() - w0) / 1000);
}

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

const server = await serve(PAGE, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: findChromium(),
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
try {
  {
    const {context, page, cdp} = await open(browser);
    await page.goto(url);
    await until(page, (s) => s.screen === 'MainMenu' && s.frames > 2);
    await page.waitForTimeout(SETTLE_MS);
    const menu = await busy(page, cdp, BUSY_MS);
    await tap(page, 'PokerJOB');
    // The hint's tables are ready two seconds after the table opens; then it waits for DEAL.
    await until(page, (s) => s.screen !== 'MainMenu');
    await page.waitForTimeout(3000);
    const table = await busy(page, cdp, BUSY_MS);
    await context.close();
    // The floor: a page that only asks for animation frames and does nothing in them.
    const empty = await open(browser);
    await empty.page.setContent('<canvas></canvas><script>' +
                                'const f = () => requestAnimationFrame(f); f();</script>');
    await empty.page.waitForTimeout(SETTLE_MS);
    const floor = await busy(empty.page, empty.cdp, BUSY_MS);
    await empty.context.close();
    console.log(`browser main thread busy, menu idle:              ${menu.toFixed(2)} %  (target <= 1 %)`);
    console.log(`browser main thread busy, table waiting for DEAL: ${table.toFixed(2)} %  (target <= 1 %)`);
    console.log(`  the floor on this machine, an empty animation-frame loop: ${floor.toFixed(2)} %`);
  }
  {
    const {context, page, cdp} = await open(browser);
    await page.goto(url);
    await until(page, (s) => s.screen === 'MainMenu' && s.frames > 2);
    await page.waitForTimeout(SETTLE_MS);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 6});
    await tap(page, 'PokerJOB');
    await until(page, (s) => s.screen !== 'MainMenu');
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
  await browser.close();
  server.close();
}
