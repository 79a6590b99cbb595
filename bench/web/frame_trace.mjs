// Where a screen change's frames go with the CPU slowed six times: a trace of the renderer (its
// main thread, compositor and raster threads) from the tap on the menu to two seconds after
// the table opens ("opening"), or over a hand on it ("hand"), and for the longest gaps between
// animation frames in it, the time each thread spent on each kind of work. Figures only.
// `node bench/web/frame_trace.mjs [opening|hand] [trace.json]` also keeps the trace, to open
// in a trace viewer.
import {writeFileSync} from 'node:fs';
import {openMeasured as open, startBrowser, until} from '../../tests/web/harness.mjs';
import {placeOf, playHandAt, watch} from './quiet_page.mjs';

const [part = 'opening', keep] = process.argv.slice(2);

const CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'cc', 'viz',
                    'gpu', 'toplevel', 'disabled-by-default-devtools.timeline.frame', 'v8.execute'];

async function trace(cdp, during) {
  const events = [];
  cdp.on('Tracing.dataCollected', ({value}) => events.push(...value));
  const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', {categories: CATEGORIES.join(','), transferMode: 'ReportEvents'});
  await during();
  await cdp.send('Tracing.end');
  await done;
  return events;
}

// Complete events (and begin/end pairs) as [start, end] on each thread, in microseconds.
function spans(events) {
  const open = new Map();
  const out = [];
  for (const e of events) {
    const key = `${e.pid}:${e.tid}`;
    if (e.ph === 'X') out.push({...e, end: e.ts + (e.dur || 0), key});
    else if (e.ph === 'B') (open.get(key) || open.set(key, []).get(key)).push(e);
    else if (e.ph === 'E') {
      const b = open.get(key)?.pop();
      if (b) out.push({...b, end: e.ts, key});
    }
  }
  return out;
}

// A thread's time in one window by event name, counting each event's own time (less its
// children's).
function selfTimes(threadSpans, from, to) {
  const inside = threadSpans.filter((s) => s.end > from && s.ts < to)
                     .sort((a, b) => a.ts - b.ts || b.end - a.end);
  const totals = new Map();
  const stack = [];
  const clip = (s) => Math.max(0, Math.min(s.end, to) - Math.max(s.ts, from));
  for (const s of inside) {
    while (stack.length > 0 && stack[stack.length - 1].end <= s.ts) stack.pop();
    const parent = stack[stack.length - 1];
    totals.set(s.name, (totals.get(s.name) || 0) + clip(s));
    if (parent) totals.set(parent.name, (totals.get(parent.name) || 0) - clip(s));
    stack.push(s);
  }
  return [...totals].filter(([, us]) => us > 500).sort((a, b) => b[1] - a[1]);
}

const {browser, url, stop} = await startBrowser();
try {
  const {context, page, cdp} = await open(browser);
  await page.goto(url);
  await until(page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2, 60000);
  const game = await placeOf(page, 'PokerJOB');
  // An animation frame asked for all along, as a measuring page does: the game itself asks
  // for none while it is still, which would read as gaps.
  await page.evaluate(() => {
    const step = () => requestAnimationFrame(step);
    step();
  });
  // Everything readied first, as a player who looks at the menu a while finds it.
  await watch(page, 'everything ready', [], (s) => s.ready);
  let deal = null;
  if (part === 'hand') {
    await page.touchscreen.tap(...game);
    await page.waitForTimeout(3000);
    deal = await placeOf(page, 'DealSpin');
  }
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 6});
  await page.waitForTimeout(500);
  const events = await trace(cdp, async () => {
    if (part === 'hand') {
      await playHandAt(page, deal);
    } else {
      await page.touchscreen.tap(...game);
      await page.waitForTimeout(2000);
      await watch(page, 'the table', [], (s) => s.screen === 'GameRoom');
    }
    await page.waitForTimeout(1000);
  });
  await context.close();
  if (keep) writeFileSync(keep, JSON.stringify({traceEvents: events}));

  const names = new Map();
  for (const e of events)
    if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  const all = spans(events);
  const frames = all.filter((s) => s.name === 'FireAnimationFrame').sort((a, b) => a.ts - b.ts);
  const main = frames[0]?.key;
  const gaps = frames.slice(1).map((f, i) => ({from: frames[i].ts, to: f.ts, ms: (f.ts - frames[i].ts) / 1000}));
  const worst = [...gaps].sort((a, b) => b.ms - a.ms).slice(0, 3);
  console.log(`${frames.length} animation frames traced; gaps over 25 ms: ` +
              `${gaps.filter((g) => g.ms > 25).length}, over 50 ms: ${gaps.filter((g) => g.ms > 50).length}`);
  const renderer = main?.split(':')[0];
  const threads = [...new Set(all.map((s) => s.key))].filter((k) => k.split(':')[0] === renderer ||
      /Compositor|Viz|VizCompositor|CrGpuMain/.test(names.get(k) || ''));
  for (const gap of worst) {
    console.log(`gap of ${gap.ms.toFixed(1)} ms at ${((gap.from - frames[0].ts) / 1000).toFixed(0)} ms:`);
    for (const key of threads) {
      const times = selfTimes(all.filter((s) => s.key === key), gap.from, gap.to);
      if (times.length === 0) continue;
      const text = times.slice(0, 8).map(([n, us]) => `${n} ${(us / 1000).toFixed(1)}`).join(', ');
      console.log(`  ${names.get(key) || key}${key === main ? ' (main)' : ''}: ${text}`);
    }
  }
} finally {
  await stop();
}
