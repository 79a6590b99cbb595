// The game added to a phone's home screen: Chromium finds nothing in the way of installing it,
// its manifest opens it full screen either way up with icons of the sizes it names, and the
// tags that iOS reads instead give it a title, a status bar and an icon of its own. Run by
// scripts/web-test.sh beside the other browser tests.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {PAGE, PHONE, chromium, chromiumOptions, firstFrame} from './harness.mjs';

const {serve} = await import('../../web/serve.mjs');

let server;
let context;
let profile;
before(async () => {
  server = await serve(PAGE, 0);
  // A profile of its own: Chromium installs nothing from a private window.
  profile = mkdtempSync(join(tmpdir(), 'velmora-install-'));
  context = await chromium.launchPersistentContext(profile, {...chromiumOptions(), ...PHONE});
});
after(async () => {
  await context?.close();
  server?.close();
  if (profile) rmSync(profile, {recursive: true, force: true});
});

// The natural size of a picture of the page, as "WxH".
const pictureSize = (page, src) => page.evaluate(async (src) => {
  const image = new Image();
  image.src = src;
  await image.decode();
  return `${image.naturalWidth}x${image.naturalHeight}`;
}, src);

test('Chromium may install the page, and its manifest opens it full screen either way up', async () => {
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await firstFrame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await context.newCDPSession(page);
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const {data, errors} = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);

  const manifest = JSON.parse(data);
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'any');
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.scope, './');
  assert.ok(manifest.short_name.length <= 13, `"${manifest.short_name}" fits under an icon`);
  const purposes = {};
  for (const icon of manifest.icons) {
    assert.equal(await pictureSize(page, icon.src), icon.sizes, `${icon.src} is ${icon.sizes}`);
    (purposes[icon.purpose] ??= []).push(icon.sizes);
  }
  assert.deepEqual(purposes, {any: ['192x192', '512x512'], maskable: ['512x512']});

  // What iOS reads instead of the manifest.
  const tags = await page.evaluate(() => {
    const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.content;
    return {
      capable: meta('apple-mobile-web-app-capable'),
      statusBar: meta('apple-mobile-web-app-status-bar-style'),
      title: meta('apple-mobile-web-app-title'),
      theme: meta('theme-color'),
      viewport: meta('viewport'),
      icon: document.querySelector('link[rel="apple-touch-icon"]')?.getAttribute('href'),
    };
  });
  assert.equal(tags.capable, 'yes');
  assert.equal(tags.statusBar, 'black');
  assert.equal(tags.title, manifest.short_name);
  assert.equal(tags.theme, manifest.theme_color);
  assert.match(tags.viewport, /width=device-width/);
  assert.equal(await pictureSize(page, tags.icon), '180x180');
  await page.close();
});
