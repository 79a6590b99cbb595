// The first visit: the game downloaded once, by the page, with the service worker that keeps
// it for offline play taking its copy from the browser's cache afterwards; and offline
// reloads still starting the game. Counted at a link between the browser and the server.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {PHONE, firstFrame, until, useBrowser} from './harness.mjs';
import {openLink} from './slow_link.mjs';

const shared = useBrowser();

test('the first visit downloads each of the game\'s files once and then plays offline', async () => {
  // The game's WebAssembly is held back at first: the page has loaded, and the game is not
  // yet running.
  let release;
  const held = new Promise((resolve) => (release = resolve));
  const link = await openLink(shared.server.address().port,
                              {hold: (path) => (path === '/velmora.wasm' ? held : null)});
  const context = await shared.browser.newContext(PHONE);
  try {
    const page = await context.newPage();
    await page.goto(link.url, {waitUntil: 'load'});
    await page.waitForTimeout(300);
    // Nothing of the worker's competes with the game's own download on a slow link.
    const asked = () => link.responses.map((r) => r.path);
    assert.ok(!asked().includes('/sw.js'), `the worker waits for the game: ${asked()}`);
    release();
    await firstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    // Whole downloads (200), against the revalidations (304) that cost no bytes of the file.
    const downloads = (path) =>
      link.responses.filter((r) => r.path === path && r.status === 200).length;
    for (const path of ['/', '/velmora.js', '/velmora.wasm'])
      assert.equal(downloads(path), 1, `${path}: ${JSON.stringify(link.responses)}`);
    // The worker kept every file for offline play, the ones the page never fetched too.
    const kept = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('velmora-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname).sort();
    });
    for (const path of ['/', '/velmora.js', '/velmora.wasm', '/icon-512.png'])
      assert.ok(kept.includes(path), `${path} kept: ${kept}`);

    await context.setOffline(true);
    await page.reload();
    await firstFrame(page);
    await until(page, 'the menu offline', (s) => s.screen === 'MainMenu' && s.frames > 0);
    assert.equal(downloads('/velmora.wasm'), 1);
  } finally {
    await context.close();
    link.close();
  }
});
