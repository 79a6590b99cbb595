// Figures of the game in headless Chromium as on a phone held sideways (844 x 390 CSS pixels
// at three device pixels each): the first frame of a first visit, at the CPU's own speed and
// slowed four times, and the script of that frame, each beside a blank page's first frame;
// how busy the page's main thread keeps while the menu idles and
// while the table waits for DEAL; with the CPU slowed six times, the longest gap between
// animation frames in the first four seconds on a table with a deal running; and a whole
// session, at the CPU's own speed and slowed six times, from the first visit through a slow
// link to an advert. Figures only: nothing here passes or fails. Run by scripts/bench.sh,
// which builds the page first.
import {openMeasured as open, SAVE_KEY, startBrowser, tap, until} from '../../tests/web/harness.mjs';
import {enter, placeOf, playHandAt, taskSeconds, watch} from './quiet_page.mjs';
import {openLink} from '../../tests/web/slow_link.mjs';

const SETTLE_MS = 1500;
const BUSY_SECONDS = 10;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2;
};

// The share of wall time the page's main thread spent on tasks over `seconds`, each second
// apart and over all of them. This machine shares its processors, and a neighbour's burst
// stretches whatever task is running then: the median second shows the page's own steady cost
// beside the whole.
async function busy(page, cdp, seconds) {
  const sample = async () => ({task: await taskSeconds(cdp), wall: Date.now() / 1000});
  const shares = [];
  const first = await sample();
  let last = first;
  for (let i = 0; i < seconds; ++i) {
    await page.waitForTimeout(1000);
    const next = await sample();
    shares.push((100 * (next.task - last.task)) / (next.wall - last.wall));
    last = next;
  }
  return {whole: (100 * (last.task - first.task)) / (last.wall - first.wall), median: median(shares)};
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

// A phone's shared link: its rate and the time a request takes to be answered.
const LINK = {bitsPerSecond: 1.6e6, latencyMs: 150};
const EMPTY_PAGE = '<!doctype html><html><head><meta charset="utf-8"><title></title></head></html>';
const HANDS = 20;

// Every animation frame's gap, each under the part of the session that was running then,
// from the page's first script on; read by gapsOf.
function recordGaps() {
  window.benchPart = 'loading';
  window.benchGaps = [];
  let last = null;
  const step = (now) => {
    if (last !== null) window.benchGaps.push([window.benchPart, now - last]);
    last = now;
    if (window.benchGaps.length < 200000) requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
}

const gapsOf = (page, part) => page.evaluate(
    (part) => window.benchGaps.filter(([p]) => p === part).map(([, g]) => g), part);

function gapFigures(gaps) {
  if (gaps.length === 0) return 'no frames';
  const worst = Math.max(...gaps);
  const over25 = gaps.filter((g) => g > 25).length;
  const over50 = gaps.filter((g) => g > 50).length;
  const seconds = gaps.reduce((a, b) => a + b, 0) / 1000;
  return `worst gap ${worst.toFixed(1)} ms, ${over25} > 25 ms, ${over50} > 50 ms, ` +
         `${(gaps.length / seconds).toFixed(1)} frames a second over ${seconds.toFixed(1)} s`;
}

// The share of wall time the main thread spent on tasks in `ms`, from now.
async function busyFor(page, cdp, ms) {
  const sample = async () => ({task: await taskSeconds(cdp), wall: Date.now() / 1000});
  const first = await sample();
  await page.waitForTimeout(ms);
  const last = await sample();
  return (100 * (last.task - first.task)) / (last.wall - first.wall);
}

const FIRST_FRAME_RUNS = 7;
const BLANK_PAGE = '<!doctype html><html><body><canvas></canvas><script>' +
    'requestAnimationFrame(() => { window.firstFrameMs = performance.now(); console.log("first frame"); });' +
    '</script></body></html>';

// Says "first frame" on the console once the game's first frame has run. The wait for it
// asks nothing of the page: a look into the page through the test tool (a poll for the
// frame) puts the tool's own script into it, a task of 30 ms with the CPU slowed four times
// that would land in the start it times.
function sayFirstFrame() {
  new PerformanceObserver((list, observer) => {
    if (!list.getEntries().some((e) => e.name === 'velmora-first-frame')) return;
    observer.disconnect();
    console.log('first frame');
  }).observe({entryTypes: ['mark']});
}
const firstFrameSaid = (page, timeout) =>
    page.waitForEvent('console', {predicate: (m) => m.text() === 'first frame', timeout});

// Each animation frame's script, timed from inside the page: the game's first frame is the
// first one that runs a game frame.
function timeAnimationFrames() {
  window.benchFrames = [];
  const request = window.requestAnimationFrame;
  window.requestAnimationFrame = function (callback) {
    return request.call(window, (time) => {
      const start = performance.now();
      callback(time);
      if (window.benchFrames.length < 4) window.benchFrames.push(performance.now() - start);
    });
  };
}

// The first frame of a first visit (a new context: nothing cached, no worker) at `rate`, ms
// after navigation, the script of that frame, and a blank page's first frame in the same
// context kind; medians of FIRST_FRAME_RUNS, the blank page and the game taking turns.
async function firstFrames(browser, port, rate) {
  const link = await openLink(port, {pages: {'/blank.html': BLANK_PAGE}});
  const runs = {blank: [], game: [], script: []};
  try {
    for (let run = 0; run < FIRST_FRAME_RUNS; ++run) {
      for (const blank of [true, false]) {
        const {context, page} = await throttled(browser, rate);
        try {
          if (!blank) {
            await context.addInitScript(timeAnimationFrames);
            await context.addInitScript(sayFirstFrame);
          }
          const said = firstFrameSaid(page, 60000);
          await page.goto(link.url + (blank ? 'blank.html' : ''), {waitUntil: 'commit'});
          await said;
          if (blank) {
            runs.blank.push(await page.evaluate(() => window.firstFrameMs));
            continue;
          }
          const {first, script} = await page.evaluate(
              () => ({first: window.velmora.firstFrameMs(), script: window.benchFrames[0]}));
          runs.game.push(first);
          runs.script.push(script);
        } finally {
          await context.close();
        }
      }
    }
  } finally {
    link.close();
  }
  return {blank: median(runs.blank), game: median(runs.game), script: median(runs.script)};
}

async function throttled(browser, rate) {
  const opened = await open(browser);
  await opened.cdp.send('Emulation.setCPUThrottlingRate', {rate});
  return opened;
}

// The floors of the session at one rate, through a link of their own: the empty page, and
// the game's script and WebAssembly asked for at once from it, nothing else on the link; an
// empty animation-frame loop's gaps and busy share; a canvas of the game's size painted whole.
async function floors(browser, port, rate) {
  const link = await openLink(port, {...LINK, pages: {'/empty.html': EMPTY_PAGE}});
  const {context, page, cdp} = await throttled(browser, rate);
  try {
    await page.goto(link.url + 'empty.html', {waitUntil: 'load'});
    const empty = await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd);
    const bytes = await page.evaluate(() => Promise.all(['velmora.js', 'velmora.wasm'].map(
        (f) => fetch(f).then((r) => r.arrayBuffer())))
        .then(() => performance.now()));
    const gaps = await page.evaluate(() => new Promise((done) => {
      const stamps = [];
      const step = (now) => {
        stamps.push(now);
        if (now - stamps[0] < 4000) requestAnimationFrame(step);
        else done(stamps.slice(1).map((t, i) => t - stamps[i]));
      };
      requestAnimationFrame(step);
    }));
    const busy = await busyFor(page, cdp, 2000);
    // A canvas laid out as the game's, painted whole in one frame now and then as the game
    // paints a new screen (black, then a picture readied beforehand over it): what the browser
    // itself takes to show one.
    const whole = await page.evaluate(() => new Promise((done) => {
      document.body.style.cssText = 'margin: 0; overflow: hidden; background: #000';
      const canvas = document.createElement('canvas');
      canvas.width = Math.round(innerWidth * devicePixelRatio);
      canvas.height = Math.round(innerHeight * devicePixelRatio);
      canvas.style.cssText = `display: block; width: ${innerWidth}px; height: ${innerHeight}px`;
      document.body.append(canvas);
      const ctx = canvas.getContext('2d');
      const pictures = [0, 1].map((n) => {
        const picture = document.createElement('canvas');
        picture.width = canvas.width;
        picture.height = canvas.height;
        const p = picture.getContext('2d');
        const g = p.createLinearGradient(0, 0, 0, picture.height);
        g.addColorStop(0, n ? '#0b5a2a' : '#12367f');
        g.addColorStop(1, '#061646');
        p.fillStyle = g;
        p.fillRect(0, 0, picture.width, picture.height);
        return picture;
      });
      const stamps = [];
      const step = (now) => {
        stamps.push(now);
        if (stamps.length % 30 === 0) {
          ctx.fillStyle = '#000';
          ctx.fillRect(0, 0, canvas.width, canvas.height);
          ctx.drawImage(pictures[(stamps.length / 30) % 2], 0, 0);
        }
        if (now - stamps[0] < 3000) requestAnimationFrame(step);
        else done(stamps.slice(1).map((t, i) => t - stamps[i]));
      };
      requestAnimationFrame(step);
    }));
    return {empty, bytes, gaps, busy, whole};
  } finally {
    await context.close();
    link.close();
  }
}

// The whole session at one rate: a first visit through the slow link (a new context: nothing
// cached, no worker), the table opening, the hands, the interlude and the advert.
async function session(browser, port, rate) {
  const link = await openLink(port, LINK);
  const {context, page, cdp} = await throttled(browser, rate);
  try {
    // The fastest dealing, from the save file, so that the hands go quickly.
    await context.addInitScript(([key]) => {
      if (localStorage.getItem(key) === null) localStorage.setItem(key, '[prefs]\nspeedpick = 4\n');
    }, [SAVE_KEY]);
    await context.addInitScript(recordGaps);
    await context.addInitScript(sayFirstFrame);
    const said = firstFrameSaid(page, 120000);
    await page.goto(link.url, {waitUntil: 'commit'});
    await said;
    const first = await page.evaluate(() => window.velmora.firstFrameMs());
    const downloaded = link.responses.filter((r) => r.status === 200).reduce((a, r) => a + r.bytes, 0);
    await until(page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2, 60000);
    await enter(page, 'menu');
    // The test tool's own script goes into the page at its first look at an element: a long
    // task of its own at six times slower, which would land in the table's opening.
    const game = await placeOf(page, 'PokerJOB');
    await page.waitForTimeout(1500);

    const {ready} = await watch(page, 'the menu', [], () => true);
    await enter(page, 'opening');
    await page.touchscreen.tap(...game);
    await page.waitForTimeout(2000);
    await watch(page, 'the table', [], (s) => s.screen === 'GameRoom');
    const deal = await placeOf(page, 'DealSpin');

    await enter(page, 'hands');
    let state;
    let hands = 0;
    let interlude = null;
    // The hands, and more until an interlude has come: the first can come on the tenth.
    while (hands < HANDS || (interlude === null && hands < 2 * HANDS)) {
      state = await playHandAt(page, deal);
      ++hands;
      if (state.objects.includes('AdContinue')) {
        const onward = await placeOf(page, 'AdContinue');
        await enter(page, 'interlude');
        await page.touchscreen.tap(...onward);
        await watch(page, 'the advert', [], (s) => s.advert);
        interlude = await gapsOf(page, 'interlude');
        await enter(page, 'advert');
        const advertBusy = await busyFor(page, cdp, 3000);
        const advert = await gapsOf(page, 'advert');
        await enter(page, 'back');
        await page.keyboard.press('Backspace');
        await watch(page, 'the advert closed', [], (s) => !s.advert);
        await page.waitForTimeout(1000);
        interlude = {gaps: interlude, advert, advertBusy, back: await gapsOf(page, 'back')};
        await enter(page, 'hands');
        continue;
      }
      // A hand counts towards the next advert a second after it settles, unless the next
      // deal comes first.
      if (state.fields.adisready === 0) {
        await watch(page, 'the hand counted', ['wonahand', 'adisready'],
                    (s, counted) => s.fields.wonahand !== counted || s.fields.adisready === 1,
                    state.fields.wonahand);
      }
    }
    return {first, downloaded, ready, menu: await gapsOf(page, 'menu'), opening: await gapsOf(page, 'opening'),
            hands: await gapsOf(page, 'hands'), handCount: hands, interlude};
  } finally {
    await context.close();
    link.close();
  }
}

const {browser, server, url, stop} = await startBrowser();
try {
  for (const [rate, target] of [[1, 60], [4, 250]]) {
    const first = await firstFrames(browser, server.address().port, rate);
    console.log(`browser first frame of a first visit at ${rate}x CPU: ${first.game.toFixed(0)} ms after ` +
                `navigation (target <= ${target}), its script ${first.script.toFixed(1)} ms (target <= 15); ` +
                `the floor, a blank page's first frame: ${first.blank.toFixed(0)} ms; median of ${FIRST_FRAME_RUNS}`);
  }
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
    const ofFloor = ({whole}) => `${((100 * whole) / floor.whole).toFixed(0)} % of the floor`;
    console.log(`browser main thread busy, menu idle:              ${shown(menu)}, ${ofFloor(menu)}  (target <= 50 %)`);
    console.log(`browser main thread busy, table waiting for DEAL: ${shown(table)}, ${ofFloor(table)}  (target <= 50 %)`);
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
    const deal = await placeOf(page, 'DealSpin');
    const gaps = frameGaps(page, 4000);
    await page.touchscreen.tap(...deal);
    const all = await gaps;
    const worst = Math.max(...all);
    const over25 = all.filter((g) => g > 25).length;
    const over50 = all.filter((g) => g > 50).length;
    console.log(`browser at 6x CPU throttling, first 4 s on a table with a deal: worst animation-frame ` +
                `gap ${worst.toFixed(1)} ms (target <= 34), ${over25} gaps > 25 ms, ${over50} > 50 ms ` +
                `(target none), ${(all.length / 4).toFixed(1)} frames a second`);
    await context.close();
  }
  for (const rate of [1, 6]) {
    const port = server.address().port;
    const floor = await floors(browser, port, rate);
    const run = await session(browser, port, rate);
    const kb = (n) => `${Math.round(n / 1000)} KB`;
    const linkTime = (2 * LINK.latencyMs + (run.downloaded * 8 * 1000) / LINK.bitsPerSecond);
    console.log(`== a whole session at ${rate}x CPU, through a link of ${LINK.bitsPerSecond / 1e6} Mbit/s ` +
                `and ${LINK.latencyMs} ms latency`);
    console.log(`first visit, first frame: ${run.first.toFixed(0)} ms (target <= 1.15x the bytes' own time); ` +
                `floors: the empty page ${floor.empty.toFixed(0)} ms, the game's script and ` +
                `WebAssembly alone from it ${floor.bytes.toFixed(0)} ms ` +
                `(${(run.first / floor.bytes).toFixed(2)}x), the ${kb(run.downloaded)} that came ` +
                `before the first frame ${linkTime.toFixed(0)} ms on the link (${(run.first / linkTime).toFixed(2)}x)`);
    console.log(`the menu, its first 1.5 s, while the pictures are readied: ${gapFigures(run.menu)}`);
    console.log(`the table opening, its first 2 s: ${gapFigures(run.opening)} (target none > 50 ms), ` +
                `every picture ${run.ready ? '' : 'not yet '}readied before the tap`);
    console.log(`${run.handCount} hands: ${gapFigures(run.hands)}`);
    if (run.interlude === null) {
      console.log('the interlude: none came');
    } else {
      console.log(`the interlude, from its continue button to the advert: ${gapFigures(run.interlude.gaps)}`);
      console.log(`the advert standing: ${gapFigures(run.interlude.advert)}, main thread busy ` +
                  `${run.interlude.advertBusy.toFixed(2)} %`);
      console.log(`back from the advert to the table, its first second: ${gapFigures(run.interlude.back)}`);
    }
    const whole = [run.menu, run.opening, run.hands, ...(run.interlude === null ? [] :
        [run.interlude.gaps, run.interlude.advert, run.interlude.back])].flat();
    console.log(`the whole session, the menu's first 1.5 s with it: ${gapFigures(whole)} ` +
                `(target <= 50 ms, no more than 5 > 25 ms)`);
    console.log(`  the floor, an empty animation-frame loop at ${rate}x: ${gapFigures(floor.gaps)}, ` +
                `main thread busy ${floor.busy.toFixed(2)} %; a canvas of the game's size painted ` +
                `whole twice a second: ${gapFigures(floor.whole)}`);
  }
} finally {
  await stop();
}
