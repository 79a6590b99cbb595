// The first frame of the game in each of the three browser engines, side by side, beside a
// blank page's first animation frame in the same engine and the same run (the floor of what
// the engine itself takes to show anything), at the test's viewport (844 x 390 CSS pixels).
// Cold is a first visit (an engine started afresh, an origin of its own: nothing cached, no
// service worker), reload the same tab reloaded. Median of RUNS each. And where the game's
// cold start goes in each: the script's and the WebAssembly's arrival, the runtime ready,
// the game started, the first animation frame called and its script's time, the first
// frame shown. Figures only: nothing here passes or fails. Run by scripts/bench.sh, which
// builds the page first.
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {ENGINES, launch, waitFor} from '../../tests/web/engines.mjs';
import {PAGE} from '../../tests/web/harness.mjs';
import {serveStatic} from '../../tests/web/static_host.mjs';

const RUNS = 7;
// Within this many times Chromium's first frame, cold.
const TARGETS = {firefox: 1.3, webkit: 1.5};

const folder = mkdtempSync(join(tmpdir(), 'velmora-bench-'));
cpSync(PAGE, folder, {recursive: true});
// The page's animation frames timed from inside: when each of the first few was called and
// how long its script ran, to tell a frame waited for from a frame worked at.
const index = join(folder, 'index.html');
writeFileSync(index, readFileSync(index, 'utf8').replace('<head>', `<head>
<script>
  window.velmoraFrames = [];
  (function (request) {
    window.requestAnimationFrame = function (callback) {
      return request.call(window, function (time) {
        var start = performance.now();
        callback(time);
        if (velmoraFrames.length < 4) velmoraFrames.push([start, performance.now() - start]);
      });
    };
  })(window.requestAnimationFrame);
</script>`));
writeFileSync(join(folder, 'blank.html'), '<!doctype html><html><body><canvas></canvas><script>' +
              'requestAnimationFrame(() => { window.firstFrameMs = performance.now(); });</script></body></html>');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2;
};

// Milliseconds after navigation of each step of the game's start.
const steps = () => {
  const at = (name) => performance.getEntriesByName(name)[0];
  const arrived = (file) => {
    const entry = performance.getEntriesByType('resource').find((e) => e.name.endsWith(file));
    return entry ? entry.responseEnd : null;
  };
  return {
    'page': performance.getEntriesByType('navigation')[0]?.responseEnd ?? null,
    'script': arrived('velmora.js'),
    'wasm': arrived('velmora.wasm'),
    'ready': at('velmora-ready')?.startTime ?? null,
    'started': at('velmora-start')?.startTime ?? null,
    'first animation frame called': window.velmoraFrames[0]?.[0] ?? null,
    '  its script took': window.velmoraFrames[0]?.[1] ?? null,
    'first frame': window.velmora.firstFrameMs(),
    'second animation frame called': window.velmoraFrames[1]?.[0] ?? null,
    '  the second one\'s script took': window.velmoraFrames[1]?.[1] ?? null,
  };
};

const gameFrame = () => window.velmora && window.velmora.firstFrameMs();

// Each run in an engine started afresh, on an origin of its own: nothing of the last run's
// cached, kept or still in memory. (WebKit keeps something of each origin a tab has played
// on: one first visit after another in one tab, each on a new origin, starts slower each
// time, 120 ms to 360 ms over eight.)
async function measure(name) {
  const out = {cold: [], reload: [], blank: [], blankReload: [], steps: []};
  for (let run = 0; run < RUNS; ++run) {
    const engine = await launch(name);
    const server = await serveStatic(folder);
    const url = `http://127.0.0.1:${server.address().port}/`;
    try {
      const tab = await engine.open();
      await tab.goto(url + 'blank.html');
      out.blank.push(await waitFor(tab, 'a blank frame', () => window.firstFrameMs));
      await tab.reload();
      out.blankReload.push(await waitFor(tab, 'a blank frame', () => window.firstFrameMs));
      await tab.goto(url);
      out.cold.push(await waitFor(tab, 'the first frame', gameFrame));
      out.steps.push(await tab.evaluate(steps));
      // The service worker in charge, so that the reload is a returning player's.
      await waitFor(tab, 'the service worker', () => navigator.serviceWorker.controller !== null);
      await tab.reload();
      out.reload.push(await waitFor(tab, 'the first frame', gameFrame));
    } finally {
      server.close();
      server.closeAllConnections();
      await engine.close();
    }
  }
  return out;
}

const results = {};
try {
  for (const name of ENGINES) results[name] = await measure(name);
} finally {
  rmSync(folder, {recursive: true, force: true});
}

const cell = (text) => String(text).padStart(16);
const row = (label, fn) => console.log(label.padEnd(40) + ENGINES.map((n) => cell(fn(results[n], n))).join(''));
console.log(`first frame in each engine, ms after navigation, median of ${RUNS} (cold / reload):`);
row('', (_, n) => n);
row('  the game', (r) => `${median(r.cold).toFixed(0)} / ${median(r.reload).toFixed(0)}`);
row('  a blank page (the floor)', (r) => `${median(r.blank).toFixed(0)} / ${median(r.blankReload).toFixed(0)}`);
row('  the game over the floor', (r) => `${(median(r.cold) - median(r.blank)).toFixed(0)} / ` +
    `${(median(r.reload) - median(r.blankReload)).toFixed(0)}`);
row('  cold, against Chromium\'s', (r, n) =>
  `${(median(r.cold) / median(results.chromium.cold)).toFixed(2)}${TARGETS[n] ? ` (<= ${TARGETS[n]})` : ''}`);
console.log('where the cold start goes, ms after navigation (median of each step):');
for (const step of Object.keys(results.chromium.steps[0])) {
  row(`  ${step}`, (r) => {
    const values = r.steps.map((s) => s[step]).filter((v) => v !== null);
    return values.length ? median(values).toFixed(0) : '-';
  });
}
