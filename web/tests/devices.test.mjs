// SPDX-License-Identifier: MIT
// The page on phones and tablets, emulated (viewport, pixel ratio, touch screen): laid out by
// the room it has, nothing cut off, every control within reach and a finger wide, and real
// touch events doing what the same commands do on the desktop.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launchDevices, PAGE_URL } from './browser.mjs';

// A fingertip's target, as the platforms' guidelines give it.
const FINGER_PX = 44;
const DEVICES = [
  { name: 'phone 360x640', width: 360, height: 640, scale: 2, touch: true },
  { name: 'phone 390x844', width: 390, height: 844, scale: 3, touch: true },
  { name: 'phone landscape 844x390', width: 844, height: 390, scale: 3, touch: true },
  { name: 'tablet 768x1024', width: 768, height: 1024, scale: 2, touch: true },
  { name: 'tablet landscape 1024x768', width: 1024, height: 768, scale: 2, touch: true },
  { name: 'desktop 632x480', width: 632, height: 480, scale: 1, touch: false },
];
const PHONE = DEVICES[1];
const DESKTOP = DEVICES[5];
const START = PAGE_URL + '?stop&angle=100';
// Screenshots of every device for looking at, where the run names a folder for them.
const SHOTS = process.env.KURBELSCHAU_SHOTS;

let browser;
before(async () => {
  browser = await launchDevices();
  if (SHOTS) mkdirSync(SHOTS, { recursive: true });
});
after(async () => { await browser.close(); });

const state = (page) => page.evaluate(() => {
  const s = window.kurbelschau.app.program.state();
  return { crankAngle: s.crankAngle, lastFired: s.lastFired, cylinders: s.cylinders, running: s.running, clockwise: s.clockwise };
});
// Two displayed frames: what follows a change of layout (resize observers) has run.
const frames = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
const shoot = async (page, device, what) => {
  if (SHOTS) await page.screenshot({ path: join(SHOTS, `${device.name.replace(/ /g, '-')}${what}.png`) });
};

// The controls of the panel and the transport bar that a click or tap works, each scrolled into
// its sheet's view; those that are then outside the viewport or covered, by name.
const PANEL_CONTROLS = '#panel input, #panel .scrollbar .end, #panel .scrollbar .thumb, #panel .arrow';
const TRANSPORT_CONTROLS = '#transport button, #transport select';
const unreachable = (page, selector) => page.evaluate((selector) => {
  const controls = document.querySelectorAll(selector);
  const missed = [];
  for (const el of controls) {
    el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = el.getBoundingClientRect();
    const inside = r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight && r.width > 0;
    const hit = inside && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    const own = hit && (el.contains(hit) || (el.closest('label') || el).contains(hit));
    if (!own) missed.push(el.id || el.className || el.textContent);
  }
  return missed;
}, selector);

// Every target smaller than a finger, with its size: what a tap hits (a box's label, not the
// box drawn in it), the menus' titles and, menu by menu, their items.
async function smallTargets(page) {
  const measure = (selector) => page.evaluate(({ selector, least }) => [...document.querySelectorAll(selector)]
    .map((el) => ({ el, r: el.getBoundingClientRect() }))
    .filter(({ r }) => r.width > 0 && (r.width < least || r.height < least))
    .map(({ el, r }) => `${el.id || el.className || el.textContent.trim()} ${Math.round(r.width)}x${Math.round(r.height)}`),
  { selector, least: FINGER_PX });
  const small = await measure('.menu > .head, #transport button, #transport select, #panel label, #panel .arrow, ' +
    '#panel .scrollbar .end, #panel .scrollbar .thumb');
  const menus = await page.$$eval('.menu', (list) => list.map((m) => m.id));
  for (const id of menus) {
    await page.tap(`#${id} > .head`);
    small.push(...await measure(`#${id} .item`));
    await page.tap(`#${id} > .head`);
  }
  return small;
}

for (const device of DEVICES) {
  test(`${device.name}: nothing cut off, every control within reach, every target a finger wide`, async () => {
    const { page, errors, close } = await browser.openDevice(START, device);
    try {
      const layout = await page.evaluate(() => ({
        compact: document.getElementById('app').classList.contains('compact'),
        documentWidth: document.documentElement.scrollWidth,
        bottom: Math.max(...['menubar', 'client', 'transport'].map((id) => document.getElementById(id).getBoundingClientRect().bottom)),
      }));
      assert.equal(layout.compact, device.touch);
      assert.ok(layout.documentWidth <= device.width, `${layout.documentWidth} wide`);
      assert.ok(layout.bottom <= device.height, `reaches ${layout.bottom}`);
      await shoot(page, device, '');
      if (!device.touch) {
        // The window's layout: the panel beside the view with the digit, no bar, no dock.
        const desk = await page.evaluate(() => [document.getElementById('panel').offsetWidth,
          document.getElementById('digit').parentNode.id, document.getElementById('transport').offsetHeight]);
        assert.deepEqual(desk, [117, 'panel', 0]);
        assert.deepEqual(errors, []);
        return;
      }
      assert.deepEqual(await unreachable(page, TRANSPORT_CONTROLS), [], 'the bar, with the sheet closed');
      await page.tap('#transport-panel');
      await frames(page);
      assert.equal(await page.getAttribute('#transport-panel', 'aria-expanded'), 'true');
      assert.deepEqual(await unreachable(page, PANEL_CONTROLS + ', ' + TRANSPORT_CONTROLS), []);
      await shoot(page, device, '-sheet');
      assert.deepEqual(await smallTargets(page), []);
      await page.tap('#transport-panel');
      // The chart, opened from the menu, docks below the view or beside it.
      await page.tap('#Ansicht1 > .head');
      await page.tap('#Taktdiagramm1');
      const places = await page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        return { view: box('view'), chart: box('chart-window'), width: document.documentElement.scrollWidth };
      });
      const portrait = device.height > device.width;
      if (portrait) assert.ok(places.chart.top >= places.view.bottom - 1, JSON.stringify(places));
      else assert.ok(places.chart.left >= places.view.right - 1, JSON.stringify(places));
      assert.ok(places.chart.right <= device.width && places.chart.bottom <= device.height, JSON.stringify(places));
      assert.ok(places.width <= device.width);
      // Its bar joins the panel in the sheet, within reach and a finger wide too.
      await page.tap('#transport-panel');
      await frames(page);
      const bar = '#panel .chart-bar button:not([hidden] *), #sort-by-number';
      assert.deepEqual(await unreachable(page, bar), []);
      const small = await page.evaluate((least) => [...document.querySelectorAll('#panel .chart-bar button, #panel .chart-bar label')]
        .map((el) => el.getBoundingClientRect()).filter((r) => r.width > 0 && (r.width < least || r.height < least))
        .map((r) => `${Math.round(r.width)}x${Math.round(r.height)}`), FINGER_PX);
      assert.deepEqual(small, []);
      await shoot(page, device, '-chart-sheet');
      await page.tap('#transport-panel');
      await shoot(page, device, '-chart');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
}

// Touch events as a finger gives them, through the browser's own input.
async function touch(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id })),
  });
  return {
    start: (...points) => send('touchStart', points),
    move: (...points) => send('touchMove', points),
    end: () => send('touchEnd', []),
  };
}
const centre = async (page, selector) => {
  const r = await page.locator(selector).boundingBox();
  return [r.x + r.width / 2, r.y + r.height / 2];
};

test('the transport bar and the menus step, jump and choose the layout as on the desktop; held, a step repeats', async () => {
  const desktop = await browser.openDevice(START, DESKTOP);
  const keys = ['Control+ArrowRight', 'Control+ArrowRight', 'Control+ArrowRight', 'Control+Shift+ArrowRight', 'Control+ArrowLeft'];
  for (const key of keys) await desktop.page.keyboard.press(key);
  const expected = await state(desktop.page);
  await desktop.page.keyboard.press('Alt+8');
  for (const key of keys) await desktop.page.keyboard.press(key);
  const expectedV8 = await state(desktop.page);
  await desktop.close();

  const { page, errors, close } = await browser.openDevice(START, PHONE);
  try {
    for (const id of ['transport-forward', 'transport-forward', 'transport-forward', 'transport-next', 'transport-back']) {
      await page.tap('#' + id);
    }
    assert.deepEqual(await state(page), expected);
    await page.tap('#Zylinderanordnung1 > .head');
    await page.tap('#V890Spreizwinkel1');
    for (const id of ['transport-forward', 'transport-forward', 'transport-forward', 'transport-next', 'transport-back']) {
      await page.tap('#' + id);
    }
    assert.deepEqual(await state(page), expectedV8);

    const finger = await touch(page);
    const before = (await state(page)).crankAngle;
    await finger.start(await centre(page, '#transport-forward'));
    await page.waitForTimeout(1000);
    await finger.end();
    const held = (await state(page)).crankAngle - before;
    assert.ok(held >= 4 && held <= 20, `${held} degrees for a second's hold`);
    assert.equal((await state(page)).running, false);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('the transport bar turns either way, stops and sets the pace, and shows what is on', async () => {
  const { page, errors, close } = await browser.openDevice(START, PHONE);
  try {
    const pressed = () => page.$$eval('#transport [aria-pressed="true"]', (list) => list.map((b) => b.id));
    await page.tap('#transport-cw');
    assert.deepEqual([(await state(page)).running, (await state(page)).clockwise], [true, true]);
    assert.deepEqual(await pressed(), ['transport-cw']);
    await page.tap('#transport-stop');
    assert.equal((await state(page)).running, false);
    await page.tap('#transport-ccw');
    assert.deepEqual([(await state(page)).running, (await state(page)).clockwise], [true, false]);
    assert.deepEqual(await pressed(), ['transport-ccw']);
    await page.tap('#transport-stop');
    assert.deepEqual(await pressed(), ['transport-stop']);

    await page.selectOption('#transport-pace', { index: 2 });
    const pace = await page.evaluate(() => [window.kurbelschau.app.program.state().pace,
      window.kurbelschau.app.menu.isChecked('TempoSehrLangsam1')]);
    assert.deepEqual(pace, [24, true]);
    // Chosen in the menu, the bar follows.
    await page.tap('#Bewegung1 > .head');
    await page.tap('#TempoBild1');
    assert.equal(await page.$eval('#transport-pace', (s) => s.selectedIndex), 0);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('two fingers zoom within the zoom bar\'s range, one turns the view', async () => {
  const { page, errors, close } = await browser.openDevice(START, PHONE);
  try {
    const zoom = () => page.evaluate(() => [window.kurbelschau.app.program.state().zoom, window.kurbelschau.app.panel.zoom.value]);
    const [x, y] = await centre(page, '#view');
    const finger = await touch(page);
    const start = (await zoom())[0];
    // Fingers twice as far apart: the model twice as large, the bar's value halved.
    await finger.start([x - 40, y], [x + 40, y]);
    await finger.move([x - 80, y], [x + 80, y]);
    await finger.end();
    assert.deepEqual(await zoom(), [Math.round(start / 2), Math.round(start / 2)]);
    await finger.start([x - 100, y], [x + 100, y]);
    await finger.move([x - 2, y], [x + 2, y]);
    await finger.end();
    assert.deepEqual(await zoom(), [100, 100]);
    await finger.start([x - 2, y], [x + 2, y]);
    await finger.move([x - 150, y], [x + 150, y]);
    await finger.end();
    assert.deepEqual(await zoom(), [1, 1]);

    const picture = () => page.evaluate(() => {
      const d = window.kurbelschau.app.snapshot().data;
      let h = 0;
      for (let i = 0; i < d.length; i += 7) h = (h * 31 + d[i]) >>> 0;
      return h;
    });
    await page.evaluate(() => window.kurbelschau.app.panel.zoom.setValue(44));
    const still = await picture();
    await finger.start([x + 60, y - 60]);
    await finger.move([x + 70, y - 70]);
    await finger.end();
    assert.notEqual(await picture(), still);
    assert.equal((await zoom())[0], 44);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('a tap and a drag in the docked chart choose the angle; turning the phone keeps the state', async () => {
  const { page, errors, close } = await browser.openDevice(START, PHONE);
  try {
    await page.tap('#Ansicht1 > .head');
    await page.tap('#Taktdiagramm1');
    const chart = await page.locator('#chart').boundingBox();
    const at = [chart.x + chart.width * 0.6, chart.y + chart.height * 0.6];
    const to = [chart.x + chart.width * 0.3, at[1]];
    const angles = await page.evaluate(({ at, to, chart }) => {
      const p = window.kurbelschau.app.chart.page;
      return [p.angleAt(at[0] - chart.x, at[1] - chart.y), p.angleAlong(to[0] - chart.x)];
    }, { at, to, chart });
    assert.ok(angles[0] >= 0, 'the point lies over the angles');
    const finger = await touch(page);
    await finger.start(at);
    await finger.end();
    assert.equal((await state(page)).crankAngle, angles[0]);
    await finger.start(at);
    await finger.move([(at[0] + to[0]) / 2, at[1]]);
    await finger.move(to);
    await finger.end();
    const chosen = await state(page);
    assert.equal(chosen.crankAngle, angles[1]);

    await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    await page.waitForFunction(() => {
      const view = document.getElementById('view').getBoundingClientRect();
      return document.getElementById('chart-window').getBoundingClientRect().left >= view.right - 1;
    });
    assert.deepEqual(await state(page), chosen);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth));
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('a desktop window made narrow goes compact and back, the panel whole again', async () => {
  const { page, errors, close } = await browser.openDevice(START, DESKTOP);
  try {
    await page.keyboard.press('Control+ArrowRight');
    const before = await state(page);
    await page.setViewportSize({ width: 480, height: 480 });
    await page.waitForFunction(() => document.getElementById('app').classList.contains('compact'));
    assert.equal(await page.evaluate(() => document.getElementById('digit').parentNode.id), 'transport');
    await page.setViewportSize({ width: DESKTOP.width, height: DESKTOP.height });
    await page.waitForFunction(() => !document.getElementById('app').classList.contains('compact'));
    const back = await page.evaluate(() => [document.getElementById('digit').parentNode.id,
      document.getElementById('panel').offsetWidth, document.getElementById('Maszstab1').offsetWidth]);
    assert.deepEqual(back, ['panel', 117, 84]);
    assert.deepEqual(await state(page), before);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('on a phone the help, the about box and a notice fit the screen, and the help scrolls', async () => {
  const { page, errors, close } = await browser.openDevice(START + '&layout=7', DEVICES[0]);
  try {
    const fits = (selector) => page.$eval(selector, (el) => {
      const r = el.getBoundingClientRect();
      return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight && r.width > 0;
    });
    // The bad value's notice wraps instead of running off the screen.
    assert.equal(await fits('#notice'), true);
    assert.ok(await page.$eval('#notice', (n) => n.scrollWidth <= n.clientWidth));
    await page.tap('#Hilfe1 > .head');
    await page.tap('#Anleitung1');
    assert.equal(await fits('#help'), true);
    const text = await page.$eval('#help .help-text', (t) => [t.scrollHeight > t.clientHeight, getComputedStyle(t).overflowY]);
    assert.deepEqual(text, [true, 'auto']);
    await shoot(page, DEVICES[0], '-help');
    const button = await page.locator('#help button').boundingBox();
    assert.ok(button.width >= FINGER_PX && button.height >= FINGER_PX, JSON.stringify(button));
    await page.tap('#help button');
    await page.tap('#Hilfe1 > .head');
    await page.tap('#ber1');
    assert.equal(await fits('#about'), true);
    await page.tap('#about button');
    assert.equal(await page.evaluate(() => document.getElementById('about').open), false);
    // The notice is the page's own complaint about the link; nothing else went wrong.
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
