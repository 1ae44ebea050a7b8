// SPDX-License-Identifier: MIT
// The page's projector mode: the band of large text, the view and the docked chart in the
// places the core gives, the panel's and menus' keys working, a press in the chart setting the
// angle, and Esc bringing back the page as it was.
import { after, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, PAGE_URL } from './browser.mjs';

const WIDTH = 1600;
const HEIGHT = 900;
// Read from the back of a classroom: capitals a twenty-fifth of the screen's height.
const SCREEN_HEIGHTS_PER_CAPITAL = 25;

let browser;
let page;
let errors;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });
beforeEach(async () => {
  if (page) await page.close();
  ({ page, errors } = await open(browser.context, PAGE_URL + '?stop&angle=100', WIDTH, HEIGHT));
});

const box = (selector) => page.evaluate((s) => {
  const r = document.querySelector(s).getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height };
}, selector);
const state = () => page.evaluate(() => window.kurbelschau.app.program.state());

async function present() {
  await page.keyboard.press('Alt+A');
  await page.keyboard.press('p');
  assert.equal(await page.isVisible('#band'), true);
}

test('the places are the core\'s, the band\'s capitals large enough', async () => {
  await present();
  const places = await page.evaluate(([w, h]) => window.kurbelschau.app.core.presentationPlaces(
    w, h, document.getElementById('panel').offsetWidth), [WIDTH, HEIGHT]);
  for (const [selector, place] of [['#band', places.band], ['#view', places.view],
    ['#chart', places.chart], ['#panel', places.panel]]) {
    const b = await box(selector);
    assert.deepEqual([b.x, b.y, b.width, b.height], [place.x, place.y, place.width, place.height], selector);
  }
  assert.equal(await page.isVisible('#menubar'), false);
  assert.equal(await page.isVisible('#chart-window .title'), false);
  const capital = await page.evaluate(() => {
    const band = document.getElementById('band');
    const context = document.createElement('canvas').getContext('2d');
    context.font = getComputedStyle(band).font;
    return context.measureText('H').actualBoundingBoxAscent;
  });
  assert.ok(capital >= HEIGHT / SCREEN_HEIGHTS_PER_CAPITAL, `capital ${capital}`);
  assert.match(await page.textContent('#band'), /^100°/);
  // The view's frames are drawn at the place's size.
  const view = await page.evaluate(() => window.kurbelschau.app.view);
  assert.deepEqual([view.cssWidth, view.cssHeight], [places.view.width, places.view.height]);
  assert.deepEqual(errors, []);
});

test('keys work, the band follows, a press in the chart sets the angle', async () => {
  await present();
  await page.keyboard.press('Control+ArrowRight');
  assert.equal((await state()).crankAngle, 101);
  assert.match(await page.textContent('#band'), /^101°/);
  await page.keyboard.press('Alt+8');
  assert.equal((await state()).cylinders, 8);
  const chart = await box('#chart');
  const angle = await page.evaluate(([x, y]) => window.kurbelschau.app.chart.page.angleAt(x, y),
    [chart.width / 2, chart.height / 2]);
  assert.ok(angle >= 0, 'the middle of the chart lies over its angles');
  await page.mouse.click(chart.x + chart.width / 2, chart.y + chart.height / 2);
  assert.equal((await state()).crankAngle, angle);
  assert.deepEqual(errors, []);
});

test('Esc brings back the page as it was, the chart window closed again', async () => {
  const view = await box('#view');
  await present();
  await page.keyboard.press('Escape');
  assert.equal(await page.isVisible('#band'), false);
  assert.equal(await page.isVisible('#menubar'), true);
  assert.equal(await page.isVisible('#chart-window'), false);
  assert.deepEqual(await box('#view'), view);
  const checked = await page.evaluate(() => window.kurbelschau.app.menu.items.get('Praesentation1').checked);
  assert.equal(checked, false);
  assert.deepEqual(errors, []);
});
