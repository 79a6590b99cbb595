// The game at the shapes of real phones and tablets, in headless Chromium with touch: every
// control a finger can hit and clear of its neighbour, every text large enough to read on a
// phone, the balance inside its panel at any figure, and the whole viewport the game's. Run
// by scripts/web-test.sh; a screenshot of each shape is left in build/web-test/.
import assert from 'node:assert/strict';
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, describe, test} from 'node:test';

import {OUT, SAVE_KEY, cssBox, firstFrame, inspect, tap, until, useBrowser} from './harness.mjs';

// The shapes, each with the least size a control may have there: phones held sideways (one
// with the browser's bars showing, 844 x 340), phones held upright, the smallest phones still
// common held sideways, and tablets either way up. `cards` is the least width a card may show at, where a shape has room to spare.
const SHAPES = [
  {width: 844, height: 390, dpr: 3, least: 44, phone: true},
  {width: 740, height: 360, dpr: 3, least: 44, phone: true},
  {width: 844, height: 340, dpr: 3, least: 40, phone: true},
  {width: 1180, height: 820, dpr: 2, least: 44, cards: 146},
  {width: 1024, height: 768, dpr: 2, least: 44, cards: 126},
  // Tablets held upright stack the lines as a phone does, with the cards as large as the
  // height allows under two compact rows of controls.
  {width: 820, height: 1180, dpr: 2, least: 44, cards: 130},
  {width: 768, height: 1024, dpr: 2, least: 44, cards: 120},
  {width: 1024, height: 1366, dpr: 2, least: 44, cards: 133},
  // Phones held upright: the table's controls, and the page books' buttons in their column,
  // are as finger-sized as anywhere, the narrowest phones' drawn a size larger than the cards.
  {width: 390, height: 844, dpr: 3, least: 44, upright: true, cards: 64},
  {width: 375, height: 667, dpr: 2, least: 44, upright: true, cards: 60},
  {width: 360, height: 800, dpr: 3, least: 44, upright: true, cards: 60},
  {width: 430, height: 932, dpr: 3, least: 44, upright: true, cards: 70},
  // The smallest phones still common, held sideways: the controls in columns beside the
  // screen, which shows a little smaller for them.
  {width: 667, height: 375, dpr: 2, least: 44, phone: true, cards: 66},
  {width: 640, height: 360, dpr: 3, least: 42, phone: true, cards: 64},
];
const LEAST_GAP = 8;
const LEAST_TEXT = 11;
// A balance of more than a million dollars, at the fastest dealing.
const RICH_SAVE = '[prefs]\nspeedpick = 4\nfirstlaunch = 1\n[fakemoney]\ncredit = 1234567.89\n';

const shared = useBrowser();
const measured = {};

after(() => {
  writeFileSync(join(OUT, 'viewports.json'), JSON.stringify(measured, null, 2) + '\n');
});

// The tap-taking objects on show, in CSS pixels.
function controls(state) {
  return state.objects.filter((o) => o.taps && !o.suspended)
      .map((o) => ({name: o.name, ...cssBox(state.view, o.box)}));
}

function gap(a, b) {
  return Math.max(a.left - b.right, b.left - a.right, a.top - b.bottom, b.top - a.bottom, 0);
}

// Every control at least `least` both ways, inside the viewport, and `LEAST_GAP` from the next.
function checkControls(shape, boxes, scene) {
  const sizes = [];
  for (let i = 0; i < boxes.length; ++i) {
    const a = boxes[i];
    const w = a.right - a.left, h = a.bottom - a.top;
    sizes.push({name: a.name, width: +w.toFixed(1), height: +h.toFixed(1)});
    assert.ok(w >= shape.least && h >= shape.least, `${scene}: ${a.name} is ${w.toFixed(1)} x ${h.toFixed(1)}`);
    assert.ok(a.left >= -1e-6 && a.top >= -1e-6 && a.right <= shape.width + 1e-6 && a.bottom <= shape.height + 1e-6,
              `${scene}: ${a.name} leaves the viewport`);
    for (let j = i + 1; j < boxes.length; ++j)
      assert.ok(gap(a, boxes[j]) >= (shape.leastGap ?? LEAST_GAP), `${scene}: ${a.name} and ${boxes[j].name} are ${gap(a, boxes[j]).toFixed(1)} apart`);
  }
  return sizes;
}

// The share of the canvas left black: sampled on a grid over the whole viewport.
function blackShare(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let black = 0, all = 0;
    for (let y = 0; y < 80; ++y)
      for (let x = 0; x < 120; ++x) {
        const at = (Math.floor(((y + 0.5) * c.height) / 80) * c.width + Math.floor(((x + 0.5) * c.width) / 120)) * 4;
        ++all;
        if (data[at] < 4 && data[at + 1] < 4 && data[at + 2] < 4) ++black;
      }
    return black / all;
  });
}

// The tallest run of the canvas's rows with nothing drawn across them (each row one colour, to
// a hair), in CSS pixels: the menu's night sky is even across.
function widestBareBand(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const cssRow = c.height / c.getBoundingClientRect().height;
    let widest = 0, run = 0;
    for (let y = 0; y < c.height; y += cssRow) {
      const row = Math.floor(y) * c.width * 4;
      let even = true;
      for (let x = 0; x < c.width && even; x += 2) {
        const at = row + x * 4;
        for (let k = 0; k < 3; ++k) even = even && Math.abs(data[at + k] - data[row + k]) <= 3;
      }
      run = even ? run + 1 : 0;
      widest = Math.max(widest, run);
    }
    return widest;
  });
}

// The texts drawn when the whole picture is painted again, as a new view would.
async function textsDrawn(page) {
  await page.evaluate(() => {
    window.velmora.recordTexts(true);
    window.dispatchEvent(new Event('resize'));
  });
  await page.waitForTimeout(100);
  const texts = await page.evaluate(() => window.velmora.textsRecorded());
  await page.evaluate(() => window.velmora.recordTexts(false));
  return texts;
}

describe('the game at every shape of phone and tablet', () => {
  for (const shape of SHAPES) {
    const name = `${shape.width}x${shape.height}`;
    test(`${name}: fills the viewport, with finger-sized controls and legible text`, async () => {
      const context = await shared.browser.newContext({viewport: {width: shape.width, height: shape.height},
                                                deviceScaleFactor: shape.dpr, isMobile: true, hasTouch: true});
      await context.addInitScript(([key, text]) => {
        if (localStorage.getItem(key) === null) localStorage.setItem(key, text);
      }, [SAVE_KEY, RICH_SAVE]);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      await page.goto(shared.url);
      await firstFrame(page);
      let state = await until(page, 'the menu', (s) => s.screen === 'MainMenu' && s.frames > 2);
      const record = {view: state.view};

      // The canvas is the whole viewport, and the game paints all of it.
      const canvas = await page.evaluate(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return {width: r.width, height: r.height};
      });
      assert.equal(canvas.width, shape.width);
      assert.equal(canvas.height, shape.height);
      record.menu = checkControls(shape, controls(state), 'menu');
      record.blackOnMenu = await blackShare(page);
      assert.ok(record.blackOnMenu < 0.02, `${(100 * record.blackOnMenu).toFixed(1)}% of the menu is black`);
      await page.screenshot({path: join(OUT, `view-${name}-menu.png`)});
      // Held upright the menu is a column down the whole height, its fan over the title.
      const tall = shape.upright || shape.height > shape.width;
      if (tall) {
        assert.ok(state.view.cut, 'the menu stands in its column');
        record.menuBareBand = await widestBareBand(page);
        assert.ok(record.menuBareBand <= shape.height / 10, `${record.menuBareBand} CSS pixels of the menu bare`);
      }

      // Every font reads at least 11 CSS pixels on a phone held sideways or upright.
      const fonts = await page.evaluate(() => window.velmora.fontPixels());
      record.fonts = fonts.map((pixels) => +(pixels * state.view.scale).toFixed(2));
      if ((shape.phone && shape.height >= 360) || shape.upright)
        for (const [font, height] of record.fonts.entries())
          assert.ok(height >= LEAST_TEXT, `font ${font} is ${height} CSS pixels high`);

      // Held upright, MY RECORD stands in a column of its own, its lettering as legible, its
      // buttons at the foot.
      if (tall) {
        await tap(page, 'MenuRecord');
        state = await until(page, 'my record', (s) => s.screen === 'PlayerRecord' && s.frames > 2);
        record.record = checkControls(shape, controls(state), 'my record');
        const foot = Math.max(...controls(state).map((c) => c.bottom));
        assert.ok(shape.height - foot <= shape.height / 10, `${(shape.height - foot).toFixed(1)} CSS pixels bare under the buttons`);
        const pageFonts = await page.evaluate(() => window.velmora.fontPixels());
        for (const [font, pixels] of pageFonts.entries())
          assert.ok(pixels * state.view.scale >= LEAST_TEXT, `my record: font ${font} is ${(pixels * state.view.scale).toFixed(2)} CSS pixels high`);
        await page.screenshot({path: join(OUT, `view-${name}-record.png`)});
        // The advice page's picker: all four suits where they stand a finger wide, else one.
        await tap(page, 'AdviceOpen');
        state = await until(page, 'the advice page', (s) => s.screen === 'HoldAdvice' && s.frames > 2);
        record.advice = checkControls(shape, controls(state), 'advice');
        const picks = record.advice.filter((c) => c.name.startsWith('AdvicePick')).length;
        assert.ok(picks === 52 || picks === 13, `${picks} cards to pick`);
        await page.screenshot({path: join(OUT, `view-${name}-advice.png`)});
        await tap(page, 'AdviceBack');
        state = await until(page, 'the menu again', (s) => s.screen === 'MainMenu' && s.frames > 2);
      }

      await tap(page, 'PokerJOB');
      state = await until(page, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 2);
      record.table = checkControls(shape, controls(state), 'table');
      record.blackOnTable = await blackShare(page);
      assert.ok(record.blackOnTable < 0.02, `${(100 * record.blackOnTable).toFixed(1)}% of the table is black`);

      // The balance in dollars, over a million: shrunk inside its panel, never cut.
      await tap(page, 'BlankCredit');
      await until(page, 'the balance in dollars', (s) => s.fields.showcredits === 0);
      const texts = await textsDrawn(page);
      const balance = texts.find((t) => t.text === '$1234567.89');
      assert.ok(balance, 'the balance is drawn in dollars');
      const panel = state.objects.find((o) => o.name === 'BlankCredit').box;
      assert.ok(balance.x - balance.drawn / 2 >= panel[0] && balance.x + balance.drawn / 2 <= panel[2],
                `the balance runs ${balance.drawn.toFixed(1)} wide over a panel ${panel[2] - panel[0]} wide`);
      record.balance = {drawn: +balance.drawn.toFixed(1), shrink: +balance.shrink.toFixed(3)};
      // The table's own lettering, which a view cut for a phone held upright draws larger.
      const tableFonts = await page.evaluate(() => window.velmora.fontPixels());
      if ((shape.phone || shape.upright) && shape.height >= 390)
        for (const t of texts.filter((t) => t.onScreen)) {
          const height = tableFonts[t.font] * t.shrink * state.view.scale;
          // Held upright, a read-out of a million dollars shrinks a little more in its panel.
          const least = shape.upright && t.shrink < 1 ? LEAST_TEXT - 1 : LEAST_TEXT;
          assert.ok(height >= least, `"${t.text}" is ${height.toFixed(1)} CSS pixels high`);
        }

      // Holding: the cards are controls too.
      await tap(page, 'DealSpin');
      state = await until(page, 'the cards wait for holds', (s) => s.fields.stopped === 6);
      await tap(page, 'AllCards7');
      state = await until(page, 'a card held', (s) => s.objects.some((o) => o.name === 'HeldButton2'));
      record.holding = checkControls(shape, controls(state), 'holding');
      const card = controls(state).find((c) => c.name === 'AllCards6');
      record.cardWidth = +(card.right - card.left).toFixed(1);
      if (shape.cards) assert.ok(record.cardWidth >= shape.cards, `cards ${record.cardWidth} CSS pixels wide`);
      await page.screenshot({path: join(OUT, `view-${name}.png`)});
      await tap(page, 'DealSpin');
      await until(page, 'the hand ends', (s) => s.fields.gameover === 1 && s.fields.ispicking === 0);

      // The pay table, risen to the top: it takes every tap.
      await tap(page, 'Paytable');
      state = await until(page, 'the pay table shown', (s) => s.objects.some((o) => o.name === 'JOBPayouts' && o.box[1] === 0));
      record.payTable = checkControls(shape, controls(state), 'pay table');
      await page.screenshot({path: join(OUT, `view-${name}-paytable.png`)});

      // The house advert's close button, in its corner of the viewport.
      const close = cssBox(state.view, state.advertClose);
      record.advertClose = {width: +(close.right - close.left).toFixed(1), height: +(close.bottom - close.top).toFixed(1)};
      checkControls(shape, [{name: 'advert close', ...close}], 'house advert');

      assert.deepEqual(errors, []);
      measured[name] = record;
      await context.close();
    });
  }

  test('held upright a phone or a tablet plays its table cut into lines, sideways it shows whole', async () => {
    for (const [width, height, cut] of [[390, 844, true], [820, 1180, true], [1180, 820, false]]) {
      const context = await shared.browser.newContext({viewport: {width, height}, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
      const page = await context.newPage();
      await page.goto(shared.url);
      await firstFrame(page);
      await until(page, 'the menu', (s) => s.screen === 'MainMenu');
      assert.equal(await page.locator('#turn').count(), 0, 'no page asks to turn the device');
      await tap(page, 'PokerJOB');
      const state = await until(page, 'the table', (s) => s.screen === 'GameRoom' && s.frames > 2);
      assert.equal(state.view.cut, cut, `${width}x${height}`);
      // The page hands the game the safe area it measures: none in a desktop browser.
      const insets = await page.evaluate(() => window.velmora.insets());
      assert.deepEqual(state.view.insets, [insets.top, insets.right, insets.bottom, insets.left]);
      await context.close();
    }
  });
});
