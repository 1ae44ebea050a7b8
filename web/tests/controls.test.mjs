// SPDX-License-Identifier: MIT
// Every control of the page through real input events: clicks, keys and pointer moves, as a
// user gives them, each checked by its effect on the program's state or the picture.
import { after, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, PAGE_URL } from './browser.mjs';

let browser;
let page;
let errors;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });
// A standing engine at a known angle, so that only the control under test changes anything.
beforeEach(async () => {
  if (page) await page.close();
  ({ page, errors } = await open(browser.context, PAGE_URL + '?stop&angle=100'));
});

const state = () => page.evaluate(() => window.kurbelschau.app.program.state());
// A fingerprint of the view's picture, once the frames have followed the layout: a control
// that shows a line below the view resizes it only when the page's resize observer runs.
const picture = async () => {
  await page.waitForFunction(() => {
    const view = document.getElementById('view');
    const drawn = window.kurbelschau.app.view;
    return drawn.height === Math.max(1, Math.round(view.clientHeight * (window.devicePixelRatio || 1)));
  });
  return fingerprint();
};
const fingerprint = () => page.evaluate(() => {
  const d = window.kurbelschau.app.snapshot().data;
  let h = 0;
  for (let i = 0; i < d.length; i += 7) h = (h * 31 + d[i]) >>> 0;
  return h;
});
const visible = (selector) => page.isVisible(selector);

test('the drawing style by click and by accelerator', async () => {
  await page.click('#Darstellung1 label:nth-of-type(2)');
  assert.equal((await state()).displayMode, 2);
  await page.keyboard.press('Alt+P');
  assert.equal((await state()).displayMode, 3);
  await page.keyboard.press('Alt+F');
  assert.equal((await state()).displayMode, 1);
  assert.deepEqual(errors, []);
});

test('the zoom bar: its arrows, the trough, its keys and the ends', async () => {
  await page.click('#Maszstab1 .end.right');
  assert.equal((await state()).zoom, 45);
  await page.click('#Maszstab1 .end.left');
  await page.click('#Maszstab1 .end.left');
  assert.equal((await state()).zoom, 43);
  const bar = await page.$('#Maszstab1');
  const box = await bar.boundingBox();
  await page.mouse.click(box.x + box.width - 16, box.y + box.height / 2);
  assert.equal((await state()).zoom, 44);
  await page.focus('#Maszstab1');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowRight');
  assert.equal((await state()).zoom, 46);
  await page.keyboard.press('ArrowUp');
  assert.equal((await state()).zoom, 45);
  await page.keyboard.press('End');
  assert.equal((await state()).zoom, 100);
  await page.keyboard.press('Home');
  assert.equal((await state()).zoom, 1);
});

test('the direction group runs, stops and reverses the engine', async () => {
  const before = (await state()).crankAngle;
  await page.click('#Drehung1 label:nth-of-type(1)');
  await page.waitForFunction((a) => window.kurbelschau.app.program.state().crankAngle !== a, before);
  const s = await state();
  assert.equal(s.running, true);
  assert.equal(s.clockwise, false);
  await page.keyboard.press('Alt+K');
  assert.equal((await state()).running, false);
  await page.keyboard.press('Alt+U');
  const s2 = await state();
  assert.deepEqual([s2.running, s2.clockwise], [true, true]);
});

test('one step per displayed frame', async () => {
  await page.keyboard.press('Alt+U');
  const counts = await page.evaluate(() => new Promise((done) => {
    const app = window.kurbelschau.app;
    const start = { ...app.stats };
    let n = 0;
    requestAnimationFrame(function f() {
      if (++n < 30) { requestAnimationFrame(f); return; }
      done({ steps: app.stats.steps - start.steps, frames: app.stats.frames - start.frames });
    });
  }));
  assert.ok(counts.steps >= 25, JSON.stringify(counts));
  assert.ok(Math.abs(counts.steps - counts.frames) <= 1, JSON.stringify(counts));
});

test('the arrow buttons and the arrow keys in the "Maus" group turn the view', async () => {
  let last = await picture();
  for (const selector of ['#Num8', '#Num3']) {
    await page.click(selector);
    const now = await picture();
    assert.notEqual(now, last, selector);
    last = now;
  }
  await page.focus('#Num1');
  await page.keyboard.press('ArrowLeft');
  assert.notEqual(await picture(), last);
});

test('mouse tracking turns the view only while "Maus" is ticked', async () => {
  const start = await picture();
  await page.mouse.move(60, 80);
  await page.mouse.move(70, 90);
  assert.equal(await picture(), start);
  await page.keyboard.press('Alt+S');
  assert.equal((await state()).mouseTracking, true);
  await page.mouse.move(60, 80);
  assert.notEqual(await picture(), start);
});

test('a finger on the view turns it as the mouse does with tracking on', async () => {
  const start = await picture();
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }],
  });
  await touch('touchStart', 60, 80);
  await touch('touchMove', 80, 100);
  await touch('touchEnd');
  assert.equal((await state()).mouseTracking, false);
  assert.notEqual(await picture(), start);
});

test('the step width bar rounds the angle down to its grid', async () => {
  await page.focus('#ScrollBar1');
  await page.keyboard.press('End');
  const s = await state();
  assert.equal(s.stepWidth, 27);
  assert.equal(s.crankAngle, 81);
});

test('the ignition stop halts the engine at the next ignition and shows it standing', async () => {
  await page.keyboard.press('Alt+T');
  assert.equal((await state()).ignitionStop, true);
  const fired = (await state()).lastFired;
  await page.keyboard.press('Alt+U');
  await page.waitForFunction(() => !window.kurbelschau.app.program.state().running);
  const s = await state();
  assert.notEqual(s.lastFired, fired);
  assert.equal(await page.textContent('#digit'), String(s.lastFired));
  assert.equal(await page.isChecked('#Drehung1 label:nth-of-type(2) input'), true);
});

test('the layouts from the menu and by their keys', async () => {
  await page.click('#Zylinderanordnung1 .head');
  await page.click('#V890Spreizwinkel1');
  assert.equal((await state()).cylinders, 8);
  await page.keyboard.press('Alt+2');
  const s = await state();
  assert.deepEqual([s.cylinders, s.bankAngle, s.zoom], [12, 60, 60]);
  assert.equal(await page.$eval('#Maszstab1', (e) => e.getAttribute('aria-valuenow')), '60');
  await page.keyboard.press('Alt+Z');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.equal((await state()).cylinders, 4);
});

test('a further design from the menu, and the layout again after it', async () => {
  await page.click('#Zylinderanordnung1 .head');
  assert.equal(await page.isVisible('#Zylinderanordnung1 .heading'), true);
  await page.click('#Bauart_v8-crossplane');
  const s = await state();
  assert.deepEqual([s.cylinders, s.variant, s.bankAngle], [8, 1, 90]);
  const command = await page.evaluate(() => KS.TakeAway.exportCommand(window.kurbelschau.app));
  assert.match(command, / --layout 8 --design v8-crossplane /);
  await page.keyboard.press('Alt+4');
  assert.deepEqual([(await state()).cylinders, (await state()).variant], [4, 0]);
});

test('stepping a degree and jumping to the ignitions', async () => {
  await page.keyboard.press('Control+ArrowRight');
  assert.equal((await state()).crankAngle, 101);
  await page.keyboard.press('Control+ArrowLeft');
  await page.keyboard.press('Control+ArrowLeft');
  assert.equal((await state()).crankAngle, 99);
  await page.keyboard.press('Control+Shift+ArrowRight');
  const s = await state();
  assert.equal(await page.textContent('#digit'), String(s.lastFired));
  assert.ok(s.crankAngle > 99 && s.crankAngle <= 99 + 120, String(s.crankAngle));
});

test('the view items: chart, cylinder numbers, status line, reset', async () => {
  await page.click('#Ansicht1 .head');
  await page.click('#Taktdiagramm1');
  assert.equal(await visible('#chart-window'), true);
  await page.click('#chart-window .close');
  assert.equal(await visible('#chart-window'), false);

  await page.click('#Ansicht1 .head');
  await page.click('#Zylindernummern1');
  const inked = await page.evaluate(() => {
    window.kurbelschau.app.drawFrame();
    const c = document.getElementById('labels');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 3; i < d.length; i += 4) n += d[i] ? 1 : 0;
    return n;
  });
  assert.ok(inked > 500, String(inked));

  await page.click('#Ansicht1 .head');
  await page.click('#Statuszeile1');
  assert.match(await page.textContent('#statusline'), /^Kurbelwinkel 100°   ·   zuletzt gezündet: Zylinder \d+, \w+ \(Phase \d+°\)$/);

  const start = await picture();
  await page.click('#Num8');
  await page.keyboard.press('Control+Home');
  assert.equal(await picture(), start);
});

test('the slow paces take a degree at a time of real time', async () => {
  await page.click('#Bewegung1 .head');
  await page.click('#TempoLangsam1');
  assert.equal((await state()).pace, 6);
  await page.keyboard.press('Alt+U');
  // Degrees against the page's own clock, whatever the machine's load delays.
  const run = await page.evaluate(() => new Promise((done) => {
    const program = window.kurbelschau.app.program;
    const from = { angle: program.state().crankAngle, time: performance.now() };
    setTimeout(() => done({ degrees: program.state().crankAngle - from.angle, ms: performance.now() - from.time }), 500);
  }));
  const expected = (run.ms / 1000) * (720 / 6);
  assert.ok(Math.abs(run.degrees - expected) <= 12, JSON.stringify(run));
});

test('help, about, the swallowed keys and the end', async () => {
  await page.keyboard.press('F1');
  assert.equal(await visible('#help'), true);
  assert.match(await page.textContent('#help'), /Zündstopp.*Strg\+T/s);
  await page.keyboard.press('Escape');
  await page.keyboard.press('Alt+R');
  assert.match(await page.textContent('#about'), /Mit OpenGL visualisierte Takte verschiedener V-Motoren\./);
  await page.keyboard.press('Escape');
  await page.keyboard.press('Control+D');
  assert.deepEqual(errors, []);
  await page.keyboard.press('Alt+B');
  assert.equal(await visible('#ended'), true);
  assert.equal(await visible('#app'), false);
});

test('part buffers are made again only for a new layout, the scene\'s at every step', async () => {
  const counts = () => page.evaluate(() => {
    const app = window.kurbelschau.app;
    return { ...app.renderer.stats, faithful: app.program.faithful() };
  });
  const start = await counts();
  await page.keyboard.press('Control+ArrowRight');
  await page.keyboard.press('Alt+L');
  await page.click('#Num8');
  await page.evaluate(() => window.kurbelschau.app.drawFrame());
  const stepped = await counts();
  assert.equal(stepped.partUploads, start.partUploads);
  assert.ok(stepped.uploads > start.uploads);
  for (const key of ['Alt+4', 'Alt+0', 'Alt+2']) {
    await page.keyboard.press(key);
    await page.evaluate(() => window.kurbelschau.app.drawFrame());
  }
  const changed = await counts();
  assert.equal(changed.partUploads, start.partUploads + 3);
  // Every list, in every layout and both compile styles, replayed as OpenGL runs it.
  assert.equal(changed.faithful, true);
});

test('the chart follows the crank, the layout and its own sorting', async () => {
  const chart = () => page.evaluate(() => {
    const c = document.getElementById('chart');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 5) h = (h * 31 + d[i]) >>> 0;
    return h;
  });
  await page.keyboard.press('Alt+A');
  await page.keyboard.press('t');
  assert.equal(await visible('#chart-window'), true);
  const seen = [await chart()];
  await page.keyboard.press('Control+ArrowRight');
  seen.push(await chart());
  await page.keyboard.press('Alt+2');
  seen.push(await chart());
  await page.keyboard.press('Alt+N');
  assert.equal(await page.isChecked('#sort-by-number'), true);
  seen.push(await chart());
  await page.keyboard.press('Alt+T');
  seen.push(await chart());
  assert.equal(new Set(seen).size, seen.length, 'every change shows');
});

// "Ansicht → Einpassen" in a page wider than the window: the core's fit, the turn kept, and the
// view's edges showing only the background, as with the engine drawn tiny (the background's
// shade shifts by a few levels with the zoom, a part of the engine by far more).
test('Einpassen shows the whole engine at a wide page', async () => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.waitForFunction(() => window.kurbelschau.app.program.state().viewWidth > 1000);
  await page.click('#Num8');
  await page.evaluate(() => window.kurbelschau.app.panel.zoom.setValue(100));
  const edges = () => page.evaluate(() => {
    const { width, height, data } = window.kurbelschau.app.snapshot();
    const out = [];
    const at = (x, y) => out.push(...data.slice((y * width + x) * 4, (y * width + x) * 4 + 3));
    for (let x = 0; x < width; x++) { at(x, 0); at(x, height - 1); }
    for (let y = 0; y < height; y++) { at(0, y); at(width - 1, y); }
    return out;
  });
  const empty = await edges();
  await page.keyboard.press('Control+E');
  const s = await state();
  assert.ok(s.zoom > 1 && s.zoom < 100, String(s.zoom));
  const fitted = await edges();
  const EDGE_TOLERANCE = 30;
  let differing = 0;
  for (let i = 0; i < fitted.length; i += 3) {
    const d = Math.abs(fitted[i] - empty[i]) + Math.abs(fitted[i + 1] - empty[i + 1]) +
      Math.abs(fitted[i + 2] - empty[i + 2]);
    if (d > EDGE_TOLERANCE) differing++;
  }
  assert.equal(differing, 0);
  await page.click('#Ansicht1 .head');
  assert.equal(await page.textContent('#Einpassen1 .key'), 'Strg+E');
  assert.deepEqual(errors, []);
});
