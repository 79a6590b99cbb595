// Asking a page that is being timed only what it would be asked in play. A look at the game's
// whole state through the test tool is a long task of its own with the CPU slowed six times
// (18 ms), which would count as the game's: waits run inside the page on a few fields, and the
// places to touch are looked up beforehand, under a part of the session of their own.
import {inspect} from '../../tests/web/harness.mjs';

const POLL_MS = 50;

// The part of the session the frames from now on count under (see browser_bench.mjs).
export const enter = (page, part) => page.evaluate((part) => { window.benchPart = part; }, part);

// Waits inside the page until `check` holds of what window.velmora.peek gives for `fields`.
export function watch(page, what, fields, check, arg = null, timeout = 60000) {
  // An expression of its own rather than a function called in the page, so that the check
  // (given the state and `arg`) runs as the page's script without an eval, which the page's
  // content policy refuses.
  return page.evaluate(`new Promise((done, fail) => {
    const check = ${check.toString()};
    const arg = ${JSON.stringify(arg)};
    const start = performance.now();
    const poll = () => {
      const s = window.velmora.peek(${JSON.stringify(fields)});
      if (s && check(s, arg)) done(s);
      else if (performance.now() - start > ${timeout}) fail(new Error('timed out waiting for ${what}'));
      else setTimeout(poll, ${POLL_MS});
    };
    poll();
  })`);
}

// Where to touch the middle of the first object of that name, in the page's CSS pixels. The
// frames until the look is over count as the test tool's, under no part of the session.
export async function placeOf(page, name) {
  const part = await page.evaluate(() => [window.benchPart, window.benchPart = 'looking'][0]);
  const {view, objects} = await inspect(page);
  const {box: [left, top, right, bottom]} = objects.find((o) => o.name === name);
  const canvas = await page.locator('#screen').boundingBox();
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  await enter(page, part);
  return [canvas.x + ((left + right) / 2) * view.scale + view.left,
          canvas.y + ((top + bottom) / 2) * view.scale + view.top];
}

// One hand with DEAL at `deal`: DEAL, the holds, DRAW, its end (or the interlude's opening).
export async function playHandAt(page, deal) {
  const fields = ['ispicking', 'stopped', 'gameover', 'spin', 'wonahand', 'adisready'];
  await watch(page, 'a hand may start', fields, (s) => s.fields.ispicking === 0);
  await page.touchscreen.tap(...deal);
  await watch(page, 'the cards wait for holds', fields, (s) => s.fields.stopped === 6);
  await page.touchscreen.tap(...deal);
  return watch(page, 'the hand ends or the interlude opens', fields,
               (s) => (s.fields.gameover === 1 && s.fields.ispicking === 0 && s.fields.spin === 0) ||
                      s.objects.includes('AdContinue'));
}

// The seconds the page's main thread has spent on tasks so far.
export async function taskSeconds(cdp) {
  const {metrics} = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}
