// SPDX-License-Identifier: MIT
// The page against WCAG 2.2 AA, by axe-core in every state a user meets (menus open, the chart,
// the help, the about box, a notice, the exercise, the compact layout with its sheet), in both
// languages; the keyboard alone reaching and working every control with its focus in sight;
// and a system's wish for reduced motion honoured.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { launchDevices, PAGE_URL } from './browser.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const WCAG_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];
// The desktop page is the window, control for control at the window's pixel places: its eight
// view arrows are 13 pixels at a 13-pixel pitch, below 2.5.8's 24. "Ansicht → Große
// Bedienelemente" gives the conforming version of the same page (44-pixel targets), checked
// below without any exception.
const WINDOW_ARROWS = ['#Num1', '#Num2', '#Num3', '#Num4', '#Num6', '#Num7', '#Num8', '#Num9'];
const DESKTOP = { width: 1200, height: 800 };
const PHONE = { width: 390, height: 844, scale: 3, touch: true };

let browser;
before(async () => { browser = await launchDevices(); });
after(async () => { await browser.close(); });

// What axe finds, rule by rule with the elements, less the window's arrows where they are.
async function violations(page, arrowsAllowed) {
  await page.evaluate(AXE);
  const found = await page.evaluate((tags) => axe.run(document, { runOnly: { type: 'tag', values: tags } })
    .then((r) => r.violations.map((v) => ({ id: v.id, targets: v.nodes.map((n) => n.target.join(' ')) }))), WCAG_AA);
  return found.map((v) => ({
    id: v.id,
    targets: v.targets.filter((t) => !(arrowsAllowed && v.id === 'target-size' && WINDOW_ARROWS.includes(t))),
  })).filter((v) => v.targets.length > 0);
}

// The states to check, each reached by the user's own means and left again.
const STATES = [
  ['as it starts', async () => {}],
  ...['Datei1', 'Bearbeiten1', 'Zylinderanordnung1', 'Ansicht1', 'Bewegung1', 'Hilfe1'].map((menu) => [
    `menu ${menu} open`, async (page) => { await page.click(`#${menu} > .head`); },
  ]),
  ['the chart', async (page) => { await page.click('#Ansicht1 > .head'); await page.click('#Taktdiagramm1'); }],
  ['the help', async (page) => { await page.click('#Hilfe1 > .head'); await page.click('#Anleitung1'); }],
  ['the about box', async (page) => { await page.click('#Hilfe1 > .head'); await page.click('#ber1'); }],
  ['predicting', async (page) => {
    await page.click('#Bewegung1 > .head');
    await page.click('#Vorhersage1');
    await page.evaluate(() => window.kurbelschau.app.startTurning());
    await page.waitForFunction(() => !document.querySelector('#prediction .answers').hidden);
  }],
];

for (const language of ['de', 'en']) {
  for (const [where, device, arrowsAllowed] of [['desktop', DESKTOP, true], ['phone', PHONE, false]]) {
    test(`${where}, ${language}: no WCAG 2.2 AA violation in any state`, async () => {
      const found = [];
      for (const [name, reach] of STATES) {
        // A bad link value, so that every state shows a notice too.
        const { page, close } = await browser.openDevice(`${PAGE_URL}?stop&angle=100&layout=7&lang=${language}`, device);
        try {
          await reach(page);
          for (const v of await violations(page, arrowsAllowed)) found.push(`${name}: ${v.id} ${v.targets.join(', ')}`);
          if (where === 'phone') {
            await page.evaluate(() => document.querySelector('dialog[open]') && document.querySelector('dialog[open]').close());
            await page.tap('#transport-panel');
            for (const v of await violations(page, false)) found.push(`${name}, sheet open: ${v.id} ${v.targets.join(', ')}`);
          }
        } finally {
          await close();
        }
      }
      assert.deepEqual(found, []);
    });
  }
}

test('"Große Bedienelemente" gives the desktop the conforming controls, and back', async () => {
  const { page, errors, close } = await browser.openDevice(`${PAGE_URL}?stop&angle=100`, DESKTOP);
  try {
    await page.click('#Ansicht1 > .head');
    await page.click('#GrosseBedienelemente1');
    assert.equal(await page.evaluate(() => document.getElementById('app').classList.contains('compact')), true);
    await page.click('#transport-panel');
    assert.deepEqual(await violations(page, false), []);
    await page.click('#transport-panel');
    await page.click('#Ansicht1 > .head');
    await page.click('#GrosseBedienelemente1');
    assert.equal(await page.evaluate(() => document.getElementById('panel').offsetWidth), 117);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

// Where the focus is, and whether it shows: its own outline, or for a scroll bar its thumb's.
const focused = (page) => page.evaluate(() => {
  const el = document.activeElement;
  const outlined = (e) => e && getComputedStyle(e).outlineStyle !== 'none' && getComputedStyle(e).outlineWidth !== '0px';
  const r = el.getBoundingClientRect();
  const inView = r.width > 0 && r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
  return { id: el.id || el.name || el.className, shown: inView && (outlined(el) || outlined(el.querySelector('.thumb'))) };
});

test('the keyboard alone reaches every control of the panel in order, each with its focus shown, and works it', async () => {
  const { page, errors, close } = await browser.openDevice(`${PAGE_URL}?stop&angle=100`, DESKTOP);
  try {
    const state = () => page.evaluate(() => window.kurbelschau.app.program.state());
    const reached = [];
    for (let i = 0; i < 14; ++i) {
      await page.keyboard.press('Tab');
      const f = await focused(page);
      assert.ok(f.shown, `the focus on ${f.id} is not shown`);
      reached.push(f.id);
    }
    assert.deepEqual(reached, ['Darstellung1', 'Maszstab1', 'Drehung1', 'Maus1', 'Num1', 'Num2', 'Num3',
      'Num4', 'Num6', 'Num7', 'Num8', 'Num9', 'ScrollBar1', 'CheckBox1']);
    // Each worked by its keys: the radio groups by arrows, the bars by arrows, boxes by Space.
    const works = [
      ['Darstellung1', 'ArrowDown', 'displayMode'],
      ['Maszstab1', 'ArrowRight', 'zoom'],
      ['Drehung1', 'ArrowDown', 'running'],
      ['Maus1', 'Space', 'mouseTracking'],
      ['ScrollBar1', 'ArrowRight', 'stepPosition'],
      ['CheckBox1', 'Space', 'ignitionStop'],
    ];
    for (const [id, key, field] of works) {
      const was = (await state())[field];
      await page.focus(id === 'Darstellung1' || id === 'Drehung1' ? `#${id} input:checked` : `#${id}`);
      await page.keyboard.press(key);
      const now = (await state())[field];
      assert.ok(was !== undefined && now !== was, `${key} on ${id}: ${field} ${was} → ${now}`);
    }
    const before = await page.evaluate(() => window.kurbelschau.app.snapshot().data.join());
    await page.focus('#Num8');
    await page.keyboard.press('Enter');
    assert.notEqual(await page.evaluate(() => window.kurbelschau.app.snapshot().data.join()), before);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('on a phone, the keyboard reaches the transport bar and, opened, the sheet', async () => {
  const { page, close } = await browser.openDevice(`${PAGE_URL}?stop&angle=100`, PHONE);
  try {
    const reached = new Set();
    for (let i = 0; i < 9; ++i) {
      await page.keyboard.press('Tab');
      const f = await focused(page);
      assert.ok(f.shown, `the focus on ${f.id} is not shown`);
      reached.add(f.id);
    }
    for (const id of ['transport-ccw', 'transport-stop', 'transport-cw', 'transport-previous', 'transport-back',
      'transport-forward', 'transport-next', 'transport-pace', 'transport-panel']) assert.ok(reached.has(id), id);
    await page.focus('#transport-panel');
    await page.keyboard.press('Enter');
    assert.equal((await focused(page)).shown, true, 'the sheet takes the focus');
    await page.keyboard.press('Escape');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('app').classList.contains('sheet-open'),
      document.activeElement.id]), [false, 'transport-panel']);
  } finally {
    await close();
  }
});

test('a system that asks for reduced motion gets a standing engine and a line on how to start it', async () => {
  for (const [link, running] of [['', false], ['?direction=cw', true]]) {
    const { page, close } = await browser.openDevice(PAGE_URL + link, { ...DESKTOP, reducedMotion: 'reduce' });
    try {
      assert.equal(await page.evaluate(() => window.kurbelschau.app.program.state().running), running, link);
      const notice = await page.evaluate(() => !document.getElementById('notice').hidden && document.getElementById('notice').textContent);
      if (running) assert.equal(notice, false);
      else assert.match(notice, /weniger Bewegung.*„Drehung“/);
    } finally {
      await close();
    }
  }
});
