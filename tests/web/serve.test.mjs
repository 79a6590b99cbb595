// The page's server (web/serve.mjs) on loopback: a malformed address is the asker's fault,
// every answer carries the headers that keep the page to its own files, idle connections
// are closed, and the page still plays under its policy in Chromium.
import assert from 'node:assert/strict';
import {connect} from 'node:net';
import {join} from 'node:path';
import {describe, test} from 'node:test';

import {PAGE, PHONE, ROOT, firstFrame, tap, until, useBrowser} from './harness.mjs';

const {serve} = await import(join(ROOT, 'web/serve.mjs'));

const shared = useBrowser();

// Resolves once the server closes a connection on which nothing is said; rejects after
// `withinMs`.
function closedWhenIdle(port, withinMs, send = '') {
  return new Promise((done, fail) => {
    const socket = connect(port, '127.0.0.1', () => { if (send) socket.write(send); });
    const late = setTimeout(() => {
      socket.destroy();
      fail(new Error(`still open after ${withinMs} ms`));
    }, withinMs);
    socket.on('data', () => {});
    socket.on('error', () => {});
    socket.on('close', () => {
      clearTimeout(late);
      done();
    });
  });
}

describe('the page server', () => {
  test('answers each address with its status and the safety headers', async () => {
    const server = await serve(PAGE, 0);
    const base = `http://127.0.0.1:${server.address().port}`;
    try {
      for (const {path, status} of [
        {path: '/', status: 200},
        {path: '/velmora.wasm', status: 200},
        {path: '/%ZZ', status: 400},
        {path: '/%E0%A4%A', status: 400},
        {path: '/no-such-file', status: 404},
      ]) {
        const response = await fetch(base + path);
        assert.equal(response.status, status, path);
        assert.equal(response.headers.get('x-content-type-options'), 'nosniff', path);
        assert.equal(response.headers.get('referrer-policy'), 'no-referrer', path);
        const policy = response.headers.get('content-security-policy') || '';
        assert.match(policy, /(^|; )default-src 'self'(;|$)/, path);
        assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'/, path);
        assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*/, path);
        await response.arrayBuffer();
      }
    } finally {
      server.close();
    }
  });

  test('closes a connection left idle, before or after a request', async () => {
    const server = await serve(PAGE, 0, '127.0.0.1', {idleMs: 300});
    try {
      const port = server.address().port;
      await closedWhenIdle(port, 3000);
      await closedWhenIdle(port, 3000, 'GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n');
      await closedWhenIdle(port, 3000, 'GET / HTTP/1.1\r\nHost: 127.0');
    } finally {
      server.close();
    }
  });

  test('the page plays under its policy, which refuses what is not its own', async () => {
    const context = await shared.browser.newContext(PHONE);
    await context.addInitScript(() => {
      window.velmoraRefused = [];
      document.addEventListener('securitypolicyviolation',
                                (e) => window.velmoraRefused.push(`${e.violatedDirective} ${e.blockedURI}`));
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(shared.url);
    await firstFrame(page);
    await until(page, 'the menu', (s) => s.screen === 'MainMenu');
    await tap(page, 'PokerJOB');
    await until(page, 'the table', (s) => s.screen === 'GameRoom');
    await tap(page, 'DealSpin');
    await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
    assert.deepEqual(await page.evaluate(() => window.velmoraRefused), []);
    assert.deepEqual(errors, []);
    // A script the page did not come with is not run.
    const ran = await page.evaluate(() => new Promise((done) => {
      const script = document.createElement('script');
      script.textContent = 'window.velmoraPlanted = true;';
      document.head.append(script);
      setTimeout(() => done(window.velmoraPlanted === true), 100);
    }));
    assert.equal(ran, false);
    assert.equal((await page.evaluate(() => window.velmoraRefused)).length, 1);
    await context.close();
  });
});
