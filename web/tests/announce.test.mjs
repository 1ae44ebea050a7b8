// SPDX-License-Identifier: MIT
// What a screen reader hears of the page: the polite live region told after a step, a jump, a
// stop and a click in the chart, in the core's words and in both languages, and nothing while
// the engine runs; the whole state on "Zustand ansagen" (F2); the digit, the status line and
// the chart named and described by the moment last told.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, PAGE_URL } from './browser.mjs';

const RUNNING_MS = 1500;
const WAIT_MS = 5000;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const told = (page) => page.evaluate(() => document.getElementById('announcement').textContent.trim());
const state = (page) => page.evaluate(() => window.kurbelschau.app.program.state());

// Waits for the region to say something other than `before`, and returns it.
async function next(page, before) {
  const handle = await page.waitForFunction((old) => {
    const text = document.getElementById('announcement').textContent.trim();
    return text !== old && text;
  }, before, { timeout: WAIT_MS });
  return handle.jsonValue();
}

test('steps, jumps, stops and chart clicks are told politely, and the running engine is not', async () => {
  const { page, errors } = await open(browser.context, PAGE_URL, 1400, 900);
  const region = await page.$('#announcement');
  assert.equal(await region.getAttribute('role'), 'status');
  assert.equal(await region.getAttribute('aria-live'), 'polite');

  // Running, nothing is written to the region: no announcement per frame.
  const writes = await page.evaluate((ms) => new Promise((done) => {
    let count = 0;
    const watch = new MutationObserver((records) => { count += records.length; });
    watch.observe(document.getElementById('announcement'), { childList: true, characterData: true, subtree: true });
    setTimeout(() => { watch.disconnect(); done(count); }, ms);
  }), RUNNING_MS);
  assert.equal(writes, 0);

  // A stop by the direction control.
  await page.click('#Drehung1 label:nth-of-type(2)');
  let said = await next(page, '');
  let s = await state(page);
  assert.match(said, new RegExp(`^Kurbelwinkel ${s.crankAngle}°, Zylinder ${s.lastFired} (im|beim) \\S+$`));

  // One degree on: the stroke after the angle, as the core words it.
  await page.keyboard.press('Control+ArrowRight');
  said = await next(page, said);
  s = await state(page);
  assert.match(said, new RegExp(`^Kurbelwinkel ${s.crankAngle}°, Zylinder ${s.lastFired} `));

  // To the next ignition: that cylinder at its ignition TDC.
  await page.keyboard.press('Control+Shift+ArrowRight');
  said = await next(page, said);
  s = await state(page);
  assert.equal(said, `Kurbelwinkel ${s.crankAngle}°, Zylinder ${s.lastFired} im Zünd-OT`);
  // The digit, the status line and the chart say the same.
  assert.equal(await page.getAttribute('#digit', 'aria-label'), `Zuletzt gezündet: Zylinder ${s.lastFired}`);
  for (const id of ['digit', 'statusline', 'chart']) {
    const describedBy = await page.getAttribute(`#${id}`, 'aria-describedby');
    assert.equal(await page.evaluate((ref) => document.getElementById(ref).textContent, describedBy), said, id);
  }
  assert.equal(await page.getAttribute('#statusline', 'aria-label'), 'Statuszeile');

  // The whole state, once and again: both times a message.
  await page.keyboard.press('F2');
  said = await next(page, said);
  assert.match(said, new RegExp(`^V6 mit 120° Spreizwinkel, Kurbelwinkel ${s.crankAngle}°, zuletzt gezündet: ` +
    `Zylinder ${s.lastFired}; Zylinder 1 (im|beim) .*, Zylinder 6 (im|beim) [^,]+\\.$`));
  await page.keyboard.press('F2');
  assert.notEqual(await page.evaluate(() => document.getElementById('announcement').textContent), said);

  // A click in the chart chooses an angle, which is told.
  await page.keyboard.press('Control+t');
  assert.equal(await page.isVisible('#chart-window'), true);
  assert.equal(await page.getAttribute('#chart', 'aria-label'), 'Taktdiagramm');
  const box = await (await page.$('#chart')).boundingBox();
  const before = s.crankAngle;
  await page.mouse.click(box.x + box.width * 0.7, box.y + box.height * 0.5);
  said = await next(page, said);
  s = await state(page);
  assert.notEqual(s.crankAngle, before);
  assert.match(said, new RegExp(`^Kurbelwinkel ${s.crankAngle}°, Zylinder ${s.lastFired} `));
  assert.deepEqual(errors, []);
});

test('in English the page tells the catalogue\'s words', async () => {
  const { page, errors } = await open(browser.context, PAGE_URL + '?stop&angle=100&lang=en');
  await page.keyboard.press('Control+Shift+ArrowRight');
  const said = await next(page, '');
  const s = await state(page);
  assert.equal(said, `Crank angle ${s.crankAngle}°, cylinder ${s.lastFired} at ignition TDC`);
  assert.equal(await page.getAttribute('#digit', 'aria-label'), `Fired last: cylinder ${s.lastFired}`);
  assert.equal(await page.getAttribute('#statusline', 'aria-label'), 'Status line');
  await page.keyboard.press('F2');
  assert.match(await next(page, said), /^V6 with 120° bank angle, crank angle \d+°, fired last: cylinder \d+; cylinder 1 /);
  assert.deepEqual(errors, []);
});
