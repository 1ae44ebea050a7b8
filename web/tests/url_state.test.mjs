// SPDX-License-Identifier: MIT
// The state a link names: the parsing alone, and the page it opens, bad links included.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, PAGE_URL } from './browser.mjs';

let browser;
let parser;
before(async () => {
  browser = await launch();
  parser = (await open(browser.context, PAGE_URL + '?stop')).page;
});
after(async () => { await browser.close(); });

// The page's reading of a link, with the core it is compiled with.
const parse = (search) => parser.evaluate((s) => KS.UrlState.parse(s, window.kurbelschau.app.core), search);

test('parsing takes the exporter\'s names and values and rejects the rest one by one', async () => {
  const cases = [
    ['?layout=8&angle=136&zoom=52', { cylinders: 8, crankAngle: 136, zoom: 52 }, 0],
    ['?style=points&direction=ccw&step=27', { displayMode: 3, clockwise: false, stepWidth: 27 }, 0],
    ['?angle=0', { crankAngle: 0 }, 0],
    ['?angle=719', { crankAngle: 719 }, 0],
    ['?angle=720', {}, 1],
    ['?angle=-1', {}, 1],
    ['?angle=1.5', {}, 1],
    ['?layout=7', {}, 1],
    ['?zoom=0&zoom=101', {}, 2],
    ['?step=5&style=wire&direction=left', {}, 3],
    ['?layout=12&wat=1', { cylinders: 12 }, 1],
    // The exporter's rules exactly: its German style names, and numbers only plainly written.
    ['?style=Linien&layout=010', { displayMode: 2, cylinders: 10 }, 0],
    ['?angle=%2B5&zoom=1e1&style=Lines', {}, 3],
    // A further design brings its own cylinders; the layouts are named by layout=.
    ['?design=v6-90&angle=10', { variant: 2, crankAngle: 10 }, 0],
    ['?design=v8', {}, 1],
    ['?palette=colour-blind&palette=standard', { colourBlind: false }, 0],
    ['?palette=color-blind', {}, 1],
  ];
  for (const [search, settings, notices] of cases) {
    const state = await parse(search);
    assert.deepEqual(state.settings, settings, search);
    assert.equal(state.notices.length, notices, search);
  }
});

test('turns, size and stop', async () => {
  const state = await parse('?turn=up&turn=down-left&turn=30,1,0.5,0&size=360x300&stop');
  assert.deepEqual(state.turns, [
    { angle: 15, axis: [-1, 0, 0] },
    { angle: 15, axis: [1, -1, 0] },
    { angle: 30, axis: [1, 0.5, 0] },
  ]);
  assert.deepEqual(state.size, { width: 360, height: 300 });
  assert.equal(state.stop, true);
  for (const bad of ['turn=sideways', 'turn=10,0,0,0', 'turn=10,1,2', 'turn=a,1,0,0', 'turn=1e1,1,0,0', 'size=0x10', 'size=10', 'size=99999x10']) {
    const s = await parse('?' + bad);
    assert.equal(s.notices.length, 1, bad);
    assert.deepEqual([s.turns, s.size], [[], null], bad);
  }
});

test('a wrong value\'s notice says what the exporter allows, in either language', async () => {
  const texts = await parser.evaluate((search) => {
    const state = KS.UrlState.parse(search, window.kurbelschau.app.core);
    const shown = [];
    for (const language of ['de', 'en']) {
      KS.I18n.setLanguage(language);
      shown.push(state.notices.map((notice) => notice()));
    }
    KS.I18n.setLanguage('de');
    return shown;
  }, '?zoom=0&size=9000x10');
  assert.deepEqual(texts, [
    ['„zoom=0“ gilt nicht; erlaubt ist eine ganze Zahl von 1 bis 100; es gilt der Standardwert.',
      '„size=9000x10“ gilt nicht; erlaubt ist BREITExHÖHE in Pixeln, jede Seite von 1 bis 8192 (die Ansicht des Fensters misst 515x434); es gilt der Standardwert.'],
    ['"zoom=0" is not valid; a whole number from 1 to 100; the default applies.',
      '"size=9000x10" is not valid; WIDTHxHEIGHT in pixels, each from 1 to 8192 (the window\'s view is 515x434); the default applies.'],
  ]);
});

async function pageState(query) {
  const { page, errors } = await open(browser.context, PAGE_URL + query);
  const result = await page.evaluate(() => {
    const app = window.kurbelschau.app;
    const shot = app.snapshot();
    let lit = 0;
    for (let i = 0; i < shot.data.length; i += 4) lit += shot.data[i] + shot.data[i + 1] + shot.data[i + 2] > 60 ? 1 : 0;
    const notice = document.getElementById('notice');
    return {
      state: app.program.state(),
      digit: document.getElementById('digit').textContent,
      notice: notice.hidden ? '' : notice.textContent,
      noticeHeight: notice.getBoundingClientRect().height,
      litShare: lit / (shot.data.length / 4),
      view: [shot.width, shot.height],
      style: document.querySelector('#Darstellung1 input:checked')?.parentElement.textContent,
      turning: document.querySelector('#Drehung1 input:checked')?.parentElement.textContent,
      readout: app.program.readout(),
      paletteChecked: document.getElementById('Farbsehschwaeche1').getAttribute('aria-checked'),
    };
  });
  await page.close();
  return { ...result, errors };
}

test('the page opens in the state its link names', async () => {
  const r = await pageState('?layout=8&angle=136&turn=up&zoom=52&style=lines&direction=ccw&step=18&palette=colour-blind&size=360x300&stop');
  assert.deepEqual(r.errors, []);
  assert.equal(r.notice, '');
  assert.deepEqual(r.view, [360, 300]);
  const s = r.state;
  assert.deepEqual([s.cylinders, s.crankAngle, s.zoom, s.displayMode, s.clockwise, s.stepWidth, s.colourBlind, s.running],
    [8, 136, 52, 2, false, 18, true, false]);
  assert.equal(r.paletteChecked, 'true');
  assert.equal(r.style, 'Linien');
  assert.equal(r.turning, 'keine');
  assert.equal(r.digit, String(s.lastFired));
});

// A link's angle is set, not stepped to: a cylinder has fired there once its phase has reached
// 360 in time, never a degree before; the status line's reading names the dead centre there.
test('a link\'s angle names who has fired exactly, and the dead centre', async () => {
  for (const [query, digit, place, phase] of [
    ['?layout=8&angle=404&stop', '2', 'Arbeiten', 449], // a degree before 7's ignition
    ['?layout=8&angle=405&stop', '7', 'Zünd-OT', 360],
    ['?layout=6&angle=599&stop', '5', 'Arbeiten', 479],
    ['?layout=6&angle=600&stop', '3', 'Zünd-OT', 360],
    ['?layout=6&angle=601&direction=ccw&stop', '6', 'Arbeiten', 479], // backwards: before 600
    ['?layout=6&angle=600&direction=ccw&stop', '3', 'Zünd-OT', 360],
  ]) {
    const r = await pageState(query);
    assert.deepEqual(r.errors, [], query);
    assert.deepEqual([r.digit, r.readout.place, r.readout.phase], [digit, place, phase], query);
  }
});

// A link's turns are composed into the view before its first frame, not drawn one by one: a
// link of thousands of turns opens as fast as one of a single turn.
test('a link\'s turns cost no frame each', async () => {
  for (const turns of [1, 2000]) {
    const query = '?stop&' + Array(turns).fill('turn=up').join('&');
    const { page, errors } = await open(browser.context, PAGE_URL + query);
    const frames = await page.evaluate(() => window.kurbelschau.app.stats.frames);
    await page.close();
    assert.deepEqual(errors, [], String(turns));
    assert.ok(frames <= 3, `${turns} turns: ${frames} frames drawn at the start`);
  }
});

test('a wide layout raises the zoom as the window does, unless the link sets it', async () => {
  assert.equal((await pageState('?layout=12&stop')).state.zoom, 60);
  assert.equal((await pageState('?layout=12&zoom=20&stop')).state.zoom, 20);
});

test('bad links give a one-line notice and a working page with the defaults', async () => {
  for (const query of ['?layout=7&zoom=500', '?angle=abc&turn=nowhere&size=1x', '?%zz=1&style=']) {
    const r = await pageState(query);
    assert.deepEqual(r.errors, [], query);
    assert.notEqual(r.notice, '', query);
    assert.ok(r.noticeHeight > 0 && r.noticeHeight < 24, `one line: ${r.noticeHeight}`);
    assert.equal(r.state.cylinders, 6, query);
    assert.ok(r.litShare > 0.5, `the view is drawn: ${r.litShare}`);
  }
});
