// The three browser engines driven alike, each from Debian's packages: Chromium through
// playwright-core, Firefox through puppeteer-core over WebDriver BiDi, and WebKit (WebKitGTK's
// MiniBrowser) through its WebKitWebDriver, spoken to as plain WebDriver over HTTP, in a
// virtual display of its own. Each opens tabs (windows, in WebKit) of one profile at the same
// viewport (844 x 390 CSS pixels, one device pixel to each), so that their screenshots
// compare pixel for pixel.
// Chromium and Firefox tap with a finger; WebKitGTK's driver turns a touch into a mouse
// pointer, so WebKit is clicked.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {existsSync, readdirSync} from 'node:fs';
import {createRequire} from 'node:module';
import {createServer} from 'node:net';
import {join} from 'node:path';

import {OUT, startBrowser} from './harness.mjs';

const require = createRequire(join(OUT, 'npm/package.json'));

export const VIEWPORT = {width: 844, height: 390};
export const ENGINES = ['chromium', 'firefox', 'webkit'];

// What a page may report before the game's own script runs: errors thrown, promises
// rejected and console.error, kept in window.velmoraErrors. WebKit's driver reports nothing
// of the console, so this is all there is of it there; the others report their own too.
export const ERROR_RECORDER = `<script>
  window.velmoraErrors = [];
  addEventListener('error', function (e) { velmoraErrors.push('error: ' + e.message); });
  addEventListener('unhandledrejection', function (e) { velmoraErrors.push('rejection: ' + e.reason); });
  (function (error) {
    console.error = function () {
      velmoraErrors.push('console: ' + [].join.call(arguments, ' '));
      return error.apply(console, arguments);
    };
  })(console.error);
</script>`;

const freePort = () => new Promise((done) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const {port} = probe.address();
    probe.close(() => done(port));
  });
});

// A program started for the engine, ended with it.
function start(program, args, env = process.env) {
  const child = spawn(program, args, {env, stdio: ['ignore', 'pipe', 'ignore']});
  child.on('error', () => {});
  return child;
}

// The tab's own errors, with what the page recorded itself.
async function pageErrors(tab) {
  const recorded = await tab.evaluate(() => window.velmoraErrors || []).catch(() => []);
  return [...tab.reported, ...recorded];
}

// A tab of playwright's or puppeteer's, whose pages answer alike, with its errors kept.
function driverTab(page) {
  const tab = {
    reported: [],
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    tap: (x, y) => page.touchscreen.tap(x, y),
    key: (name) => page.keyboard.press(name),
    screenshot: async () => Buffer.from(await page.screenshot()),
    close: () => page.close(),
    errors: () => pageErrors(tab),
  };
  page.on('pageerror', (e) => tab.reported.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') tab.reported.push(m.text()); });
  return tab;
}

async function chromiumEngine() {
  const shared = await startBrowser();
  const context = await shared.browser.newContext({viewport: VIEWPORT, deviceScaleFactor: 1, hasTouch: true});
  return {
    name: 'chromium', pointer: 'touch', browser: shared.browser,
    open: async () => driverTab(await context.newPage()),
    close: () => shared.stop(),
  };
}

async function firefoxEngine() {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    // This machine reaches no network: the browser's own background traffic stays off.
    extraPrefsFirefox: {'network.captive-portal-service.enabled': false, 'app.update.enabled': false},
  });
  // The page it starts with is the first tab.
  let unused = (await browser.pages())[0];
  return {
    name: 'firefox', pointer: 'touch',
    async open() {
      const page = unused || (await browser.newPage());
      unused = null;
      await page.setViewport({...VIEWPORT, deviceScaleFactor: 1, hasTouch: true});
      return driverTab(page);
    },
    close: () => browser.close(),
  };
}

// WebKitGTK's own browser, where Debian's webkit2gtk-driver puts it for this machine's kind.
function miniBrowser() {
  if (process.env.WEBKIT_BROWSER) return process.env.WEBKIT_BROWSER;
  for (const dir of readdirSync('/usr/lib')) {
    const path = join('/usr/lib', dir, 'webkit2gtk-4.1/MiniBrowser');
    if (existsSync(path)) return path;
  }
  throw new Error('no MiniBrowser: install Debian\'s webkit2gtk-driver or set WEBKIT_BROWSER');
}

// WebDriver's key values for the keys the walk presses.
const KEYS = {Backspace: '\uE003'};

async function webkitEngine() {
  // A display of its own, on the first free number, for as long as the engine runs.
  const display = start('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x800x24', '-nolisten', 'tcp']);
  const number = await new Promise((done, fail) => {
    display.stdout.once('data', (d) => done(String(d).trim()));
    display.once('exit', () => fail(new Error('Xvfb did not start')));
  });
  const port = await freePort();
  const driver = start(process.env.WEBKIT_WEBDRIVER || 'WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
                       {...process.env, DISPLAY: `:${number}`});
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method, headers: {'Content-Type': 'application/json'}, body: body && JSON.stringify(body),
      signal: AbortSignal.timeout(45000)}).catch((e) => {
      throw new Error(`WebDriver ${method} ${path.replace(/^\/session\/[^/]+/, '')}: ${e.message}`);
    });
    const {value} = await response.json();
    if (value && value.error) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  };
  let session;
  for (let tries = 0; !session; ++tries) {
    try {
      session = await call('POST', '/session', {capabilities: {alwaysMatch: {
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
          binary: miniBrowser(),
          args: ['--automation'],
        },
      }}});
    } catch (e) {
      if (tries > 50) throw e;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  const at = `/session/${session.sessionId}`;
  let current = await call('GET', `${at}/window`);
  // Every command goes to the tab it is for.
  const to = async (handle) => {
    if (current !== handle) await call('POST', `${at}/window`, {handle});
    current = handle;
  };
  // A new window takes its size a while after it is asked, longer on a busy machine: asked
  // again until its viewport is VIEWPORT.
  const fitWindow = async () => {
    const inner = () => call('POST', `${at}/execute/sync`, {script: 'return [innerWidth, innerHeight]', args: []});
    let outer = {...VIEWPORT};
    for (let tries = 0; tries < 100; ++tries) {
      await call('POST', `${at}/window/rect`, outer);
      await new Promise((r) => setTimeout(r, 50));
      const [width, height] = await inner();
      if (width === VIEWPORT.width && height === VIEWPORT.height) return;
      if (width > 100 && height > 100)
        outer = {width: outer.width + VIEWPORT.width - width, height: outer.height + VIEWPORT.height - height};
    }
    assert.fail(`WebKit's window never took a viewport of ${VIEWPORT.width} x ${VIEWPORT.height}`);
  };
  const wrap = async (handle) => {
    await to(handle);
    await fitWindow();
    const tab = {
      reported: [],
      async goto(url) {
        await to(handle);
        await call('POST', `${at}/url`, {url});
      },
      async reload() {
        await to(handle);
        await call('POST', `${at}/refresh`, {});
      },
      async evaluate(fn, arg) {
        await to(handle);
        const script = 'const done = arguments[1];' +
            `Promise.resolve((${fn})(arguments[0])).then((v) => done({v}), (e) => done({e: String(e)}));`;
        const out = await call('POST', `${at}/execute/async`, {script, args: [arg ?? null]});
        if (out && 'e' in out) throw new Error(out.e);
        return out ? out.v : undefined;
      },
      async tap(x, y) {
        await to(handle);
        await call('POST', `${at}/actions`, {actions: [{type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions: [
          {type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0},
          {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}]}]});
      },
      async key(name) {
        await to(handle);
        const value = KEYS[name];
        await call('POST', `${at}/actions`, {actions: [{type: 'key', id: 'keys', actions: [
          {type: 'keyDown', value}, {type: 'keyUp', value}]}]});
      },
      async screenshot() {
        await to(handle);
        return Buffer.from(await call('GET', `${at}/screenshot`), 'base64');
      },
      async close() {
        await to(handle);
        await call('DELETE', `${at}/window`);
        current = null;
      },
      errors: () => pageErrors(tab),
    };
    return tab;
  };
  let unused = current;
  return {
    name: 'webkit', pointer: 'mouse',
    async open() {
      let handle = unused;
      unused = null;
      // A window rather than a tab: WebKitGTK leaves a tab behind the first hidden, where it
      // shows nothing and its screenshot never comes.
      if (!handle) handle = (await call('POST', `${at}/window/new`, {type: 'window'})).handle;
      return wrap(handle);
    },
    async close() {
      await call('DELETE', at).catch(() => {});
      driver.kill();
      display.kill();
    },
  };
}

export function launch(name) {
  return {chromium: chromiumEngine, firefox: firefoxEngine, webkit: webkitEngine}[name]();
}

// Waits until `check` holds of what fn returns in the tab.
export async function waitFor(tab, what, fn, check = (v) => v, timeout = 30000) {
  const start = Date.now();
  for (;;) {
    const value = await tab.evaluate(fn).catch(() => undefined);
    if (check(value)) return value;
    if (Date.now() - start > timeout) {
      const shown = value && value.objects ? {screen: value.screen, objects: value.objects.map((o) => o.name)} : value;
      assert.fail(`timed out waiting for ${what}: ${JSON.stringify(shown)}`);
    }
    await new Promise((r) => setTimeout(r, 25));
  }
}
