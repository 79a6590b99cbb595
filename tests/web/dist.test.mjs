// The folder that scripts/web.sh --dist makes, served as a plain static host serves it (the
// files as they lie, its _headers applied) and played in Chromium as on a phone: every file
// there with its brotli and gzip copies, the compressed copies sent, the content security
// policy letting the game run with no complaint, and a reload with no network. Run by
// scripts/web-test.sh beside the other browser tests.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync, readdirSync} from 'node:fs';
import {join} from 'node:path';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {test} from 'node:test';

import {OUT, PAGE, PHONE, ROOT, firstFrame, inspect, tap, until, useBrowser} from './harness.mjs';
import {cutOff, parseHeaders, serveStatic} from './static_host.mjs';

const DIST = join(OUT, 'dist');
const shared = useBrowser();

test('the published folder holds the page, each file compressed both ways, and its headers', () => {
  execFileSync(process.execPath, [join(ROOT, 'web/make_dist.mjs'), PAGE, DIST], {stdio: 'ignore'});
  const page = readdirSync(PAGE).sort();
  const published = readdirSync(DIST).sort();
  assert.deepEqual(published, [
    '_headers', ...page.flatMap((name) => [name, name + '.br', name + '.gz'])].sort());
  for (const name of page) {
    const body = readFileSync(join(DIST, name));
    assert.deepEqual(body, readFileSync(join(PAGE, name)));
    assert.deepEqual(brotliDecompressSync(readFileSync(join(DIST, name + '.br'))), body, `${name}.br`);
    assert.deepEqual(gunzipSync(readFileSync(join(DIST, name + '.gz'))), body, `${name}.gz`);
  }
  // The service worker knows its version.
  assert.match(readFileSync(join(DIST, 'sw.js'), 'utf8'), /const VERSION = '[0-9a-f]{16}';/);

  const rules = parseHeaders(readFileSync(join(DIST, '_headers'), 'utf8'));
  const sent = (path) => Object.fromEntries(rules.filter((r) => r.pattern.test(path)).flatMap((r) => r.headers));
  assert.equal(sent('/velmora.wasm')['Content-Type'], 'application/wasm');
  assert.equal(sent('/index.html')['Cache-Control'], 'no-cache');
  const csp = sent('/index.html')['Content-Security-Policy'];
  assert.match(csp, /default-src 'self'/);
  assert.match(csp, /script-src 'self' [^;]*'wasm-unsafe-eval'/);
  assert.doesNotMatch(csp, /'unsafe-inline'|'unsafe-eval'|\*|https?:/, 'nothing from elsewhere, no inline code but the page\'s own');
  // Made again over itself, and never over a folder of something else.
  execFileSync(process.execPath, [join(ROOT, 'web/make_dist.mjs'), PAGE, DIST], {stdio: 'ignore'});
  assert.throws(() => execFileSync(process.execPath, [join(ROOT, 'web/make_dist.mjs'), PAGE, ROOT], {stdio: 'ignore'}));
});

test('served as it is by a plain static host, the game plays and then starts offline', async () => {
  const server = await serveStatic(DIST);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const context = await shared.browser.newContext(PHONE);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  try {
    await page.goto(url);
    await firstFrame(page);
    await tap(page, 'PokerJOB');
    await until(page, 'the table', (s) => s.screen === 'GameRoom');
    await tap(page, 'DealSpin');
    await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
    await tap(page, 'DealSpin');
    await until(page, 'the end of the hand', (s) => s.fields.gameover === 1 && s.fields.ispicking === 0);
    const sent = new Map(server.requests);
    assert.equal(sent.get('/velmora.wasm'), 'br');
    assert.equal(sent.get('/index.html'), 'br');

    const version = readFileSync(join(DIST, 'sw.js'), 'utf8').match(/const VERSION = '(\w+)'/)[1];
    await page.waitForFunction(async (cache) =>
      navigator.serviceWorker.controller !== null && (await caches.keys()).includes(cache) &&
      (await caches.match('velmora.wasm')) !== undefined, `velmora-${version}`);
    cutOff(server);
    await page.reload();
    await firstFrame(page);
    const state = await until(page, 'the menu offline', (s) => s.screen === 'MainMenu' && s.frames > 0);
    assert.equal(state.fields.spins, 1);
    assert.equal((await inspect(page)).screen, 'MainMenu');
    assert.deepEqual(errors, []);
  } finally {
    cutOff(server);
    await context.close();
  }
});
