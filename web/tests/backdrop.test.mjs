// SPDX-License-Identifier: MIT
// The view as the compositor shows it, the faces style's background behind a canvas that is
// clear around the model and covers only what the model reaches, against the same frame drawn
// whole into the canvas (the picture the exporter's pictures are compared with); and the
// background read back only when it changes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchDevices, PAGE_URL } from './browser.mjs';

const STATES = [
  'layout=12',
  'layout=8&angle=136&zoom=52&turn=up&turn=up',
  'layout=4&direction=ccw&angle=300&zoom=20',
  'layout=10&angle=50&zoom=30&turn=left',
  'layout=6&angle=250&palette=colour-blind',
  'layout=6&style=lines&angle=90',
  'layout=8&style=points&zoom=70',
];
const SCREENS = [
  { name: 'desktop', width: 900, height: 620, scale: 1 },
  { name: 'phone', width: 390, height: 844, scale: 3, touch: true },
];
// Where a gas column lies over the background, what it blends with is painted back in by the
// rectangles over it, from the background's corner colours: a level off where the rounding of
// the two interpolations falls apart. Everywhere else the pixels are the same.
const LEVELS = 1;

let browser;
before(async () => { browser = await launchDevices(); });
after(async () => { await browser.close(); });

// The view's pixels as shown, and as the frame drawn whole gives them: the largest difference
// of any channel, and how many pixels differ by more than LEVELS.
async function shownAgainstWhole(page) {
  const box = await page.locator('#view').boundingBox();
  const png = await page.screenshot({ clip: box });
  return page.evaluate(async ({ base64, levels }) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
      { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const ctx = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    ctx.drawImage(bitmap, 0, 0);
    const shown = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const whole = window.kurbelschau.app.snapshot();
    if (whole.width !== bitmap.width || whole.height !== bitmap.height) {
      return { sizes: [bitmap.width, bitmap.height, whole.width, whole.height] };
    }
    let worst = 0;
    let off = 0;
    for (let i = 0; i < shown.length; i += 4) {
      let d = 0;
      for (let c = 0; c < 3; ++c) d = Math.max(d, Math.abs(shown[i + c] - whole.data[i + c]));
      worst = Math.max(worst, d);
      if (d > levels) ++off;
    }
    return { worst, off, pixels: shown.length / 4 };
  }, { base64: png.toString('base64'), levels: LEVELS });
}

// Where the view's canvas lies: at the view's bottom left corner, on whole CSS pixels, a device
// pixel of its own to each of the view's. Returns the canvas's width and the view's, in device
// pixels.
async function expectCanvasPlaced(page) {
  const p = await page.evaluate(() => {
    const canvas = document.getElementById('gl');
    const box = canvas.getBoundingClientRect();
    const view = document.getElementById('view').getBoundingClientRect();
    return {
      css: [box.left - view.left, box.top - view.top, box.width, box.height],
      pixels: [canvas.width, canvas.height], view: window.kurbelschau.app.view,
    };
  });
  const [left, top, width, height] = p.css;
  const { ratio } = p.view;
  for (const v of p.css) assert.ok(Number.isInteger(v * ratio), `CSS ${p.css} at ${ratio}`);
  assert.deepEqual(p.pixels, [width * ratio, height * ratio]);
  assert.equal(left, 0);
  assert.equal(top + height, p.view.cssHeight);
  assert.ok(top >= 0 && width <= p.view.cssWidth, `canvas ${p.css} in a view of ${p.view.cssWidth} x ${p.view.cssHeight}`);
  return { canvas: p.pixels[0], view: p.view.width };
}

test('the view shows the frame as drawn whole, background and blended columns included', async (t) => {
  for (const screen of SCREENS) {
    for (const state of STATES) {
      await t.test(`${screen.name} ${state}`, async () => {
        const { page, errors, close } = await browser.openDevice(`${PAGE_URL}?stop&${state}`, screen);
        try {
          await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
          await expectCanvasPlaced(page);
          const r = await shownAgainstWhole(page);
          assert.equal(r.sizes, undefined, `sizes ${r.sizes}`);
          assert.ok(r.worst <= LEVELS, `a pixel differs by ${r.worst} levels (${r.off} of ${r.pixels} by more than ${LEVELS})`);
          assert.deepEqual(errors, []);
        } finally {
          await close();
        }
      });
    }
  }
});

test('the canvas keeps every pixel of the engine as it turns, and no more than that', async () => {
  const { page, errors, close } = await browser.openDevice(`${PAGE_URL}?stop&layout=12`, SCREENS[0]);
  try {
    const frames = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    for (const angle of [0, 50, 100, 170, 260, 330, 400, 500, 620, 700]) {
      await page.evaluate((a) => window.kurbelschau.app.chooseAngle(a), angle);
      await frames();
      const { canvas, view } = await expectCanvasPlaced(page);
      assert.ok(canvas < view, `at ${angle}°, a canvas of ${canvas} in a view of ${view}`);
      const r = await shownAgainstWhole(page);
      assert.ok(r.worst <= LEVELS, `at ${angle}°, a pixel differs by ${r.worst} levels (${r.off} by more than ${LEVELS})`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('the background is read back when it changes, not every frame', async () => {
  const { page, close } = await browser.openDevice(`${PAGE_URL}?layout=12`, SCREENS[0]);
  try {
    const captures = () => page.evaluate(() => window.kurbelschau.app.renderer.backdrop.captures);
    const frames = (n) => page.evaluate((count) => new Promise((done) => {
      let left = count;
      requestAnimationFrame(function next() { if (--left > 0) requestAnimationFrame(next); else done(); });
    }), n);
    await frames(30);
    assert.equal(await captures(), 1, 'turning');
    await page.evaluate(() => window.kurbelschau.app.panel.zoom.setValue(40));
    await frames(5);
    assert.equal(await captures(), 2, 'after a new zoom');
    await page.evaluate(() => window.kurbelschau.app.panel.style.setIndex(1));
    await frames(5);
    assert.equal(await page.locator('#backdrop').isHidden(), true, 'hidden in the lines style');
    await page.evaluate(() => window.kurbelschau.app.panel.style.setIndex(0));
    await frames(5);
    assert.equal(await captures(), 2, 'the same background again');
    await page.setViewportSize({ width: 800, height: 500 });
    await frames(5);
    assert.equal(await captures(), 3, 'after a new height');
  } finally {
    await close();
  }
});
