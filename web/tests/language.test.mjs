// SPDX-License-Identifier: MIT
// The page's two languages: German for a German browser, English for any other, a link's
// "lang" over both, and "Hilfe → Sprache / Language" switching every visible text at run time
// while the engine keeps its state. Texts come from the program's catalogue; none may stay
// German in English.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, PAGE_URL } from './browser.mjs';

let english;
let german;
before(async () => {
  english = await launch({ locale: 'en-US' });
  german = await launch({ locale: 'de-DE' });
});
after(async () => {
  await english.close();
  await german.close();
});

const heads = (page) => page.$$eval('#menubar .head', (els) => els.map((e) => e.textContent));
const legends = (page) => page.$$eval('#panel .legend', (els) => els.map((e) => e.textContent));
const GERMAN_HEADS = ['Datei', 'Bearbeiten', 'Zylinderanordnung', 'Ansicht', 'Bewegung', 'Hilfe'];
const ENGLISH_HEADS = ['File', 'Edit', 'Cylinder layout', 'View', 'Motion', 'Help'];

// Every text the chart paints, recorded as it is painted.
const recordCanvasTexts = () => {
  window.paintedTexts = new Set();
  const fillText = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
    window.paintedTexts.add(String(text));
    return fillText.call(this, text, ...rest);
  };
};

test('the browser\'s language and the link choose the language; a bad value says so', async () => {
  const cases = [
    [german, '', 'de'], [english, '', 'en'], [german, '?lang=en', 'en'], [english, '?lang=de', 'de'],
    [english, '?lang=fr', 'en'], [german, '?lang=fr', 'de'],
  ];
  for (const [browser, search, language] of cases) {
    const { page, errors } = await open(browser.context, PAGE_URL + search);
    const where = `${search} in ${browser === german ? 'de-DE' : 'en-US'}`;
    assert.deepEqual(await heads(page), language === 'de' ? GERMAN_HEADS : ENGLISH_HEADS, where);
    assert.equal(await page.getAttribute('html', 'lang'), language, where);
    const notice = await page.isVisible('#notice') ? await page.textContent('#notice') : '';
    if (search === '?lang=fr') {
      assert.match(notice, language === 'de' ? /^„lang=fr“ gilt nicht \(erlaubt: de, en\)/ : /^"lang=fr" is not valid \(allowed: de, en\)/, where);
    } else {
      assert.equal(notice, '', where);
    }
    assert.deepEqual(errors, [], where);
    await page.close();
  }
});

test('in English the menus, the panel, the status line, the chart and the help are English', async () => {
  const { page, errors } = await open(english.context, PAGE_URL + '?stop&angle=100');
  assert.deepEqual(await legends(page), ['Drawing', 'Zoom', 'Rotation', 'Mouse', 'Step width']);
  assert.equal(await page.textContent('#CheckBox1 + span'), 'Ignition stop');
  assert.equal(await page.getAttribute('#Drehung1', 'title'), 'Direction of rotation of the crankshaft, or stop');
  assert.equal(await page.getAttribute('#Num8', 'title'), 'Turn the view by 15° in the arrow\'s direction');
  // The accelerators follow the English captions: Anti&clockwise, Li&nes.
  await page.keyboard.press('Alt+N');
  assert.equal((await page.evaluate(() => window.kurbelschau.app.program.state())).displayMode, 2);
  await page.click('#Bewegung1 .head');
  assert.match(await page.textContent('#GradVor1'), /^One degree forwardCtrl\+Right$/);
  assert.match(await page.textContent('#TempoLangsam1'), /^Slow \(6 s per working cycle\)$/);
  await page.keyboard.press('Escape');
  await page.click('#Ansicht1 .head');
  await page.click('#Statuszeile1');
  assert.match(await page.textContent('#statusline'), /^Crank angle 100°   ·   last fired: cylinder \d+, (Intake|Compression|Power|Exhaust) \(phase \d+°\)$/);
  await page.keyboard.press('F1');
  const help = await page.textContent('#help');
  for (const part of ['Control panel', 'Menus', 'Colours of the gas columns', 'Keys the browser keeps', 'Kurbelschau is free software under the MIT licence']) {
    assert.ok(help.includes(part), part);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('the language menu switches every visible text and back, and the engine keeps its state', async () => {
  const { page, errors } = await open(german.context, PAGE_URL + '?stop&angle=100&layout=8');
  const state = () => page.evaluate(() => {
    const s = window.kurbelschau.app.program.state();
    return [s.crankAngle, s.cylinders, s.running];
  });
  const kept = await state();
  await page.click('#Ansicht1 .head');
  await page.click('#Statuszeile1');
  await page.click('#Hilfe1 .head');
  assert.equal(await page.textContent('#Hilfe1 .heading'), 'Sprache / Language');
  await page.click('#SpracheEnglisch1');
  assert.deepEqual(await heads(page), ENGLISH_HEADS);
  assert.equal(await legends(page).then((l) => l[0]), 'Drawing');
  assert.match(await page.textContent('#statusline'), /^Crank angle 100°/);
  assert.match(await page.getAttribute('#SpracheEnglisch1', 'aria-checked'), /true/);
  assert.deepEqual(await state(), kept);
  // Back by the keyboard: Alt and the English menu's letter, then the item's.
  await page.keyboard.press('Alt+H');
  await page.keyboard.press('d');
  assert.deepEqual(await heads(page), GERMAN_HEADS);
  assert.deepEqual(await legends(page), ['Darstellung', 'Zoom', 'Drehung', 'Maus', 'Schrittweite']);
  assert.match(await page.textContent('#statusline'), /^Kurbelwinkel 100°/);
  assert.deepEqual(await state(), kept);
  assert.deepEqual(errors, []);
  await page.close();
});

test('in English no German text of the catalogue is left anywhere on the page', async () => {
  const page = await english.context.newPage();
  await page.addInitScript(recordCanvasTexts);
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.goto(PAGE_URL + '?stop&angle=100&zoom=abc');
  await page.waitForFunction(() => window.kurbelschau && window.kurbelschau.app, null, { timeout: 20000 });
  const seen = new Set();
  const collect = async () => {
    for (const text of await page.evaluate(() => {
      const out = [...window.paintedTexts];
      for (const el of document.body.querySelectorAll(':not(script)')) {
        out.push(el.textContent.trim());
        for (const name of ['title', 'aria-label']) if (el.hasAttribute(name)) out.push(el.getAttribute(name));
      }
      return out;
    })) seen.add(text);
  };
  // Everything the page can show at once: each menu open, the chart with the ignition stop,
  // the numbers, the status line, the help.
  await page.click('#Ansicht1 .head');
  await page.click('#Statuszeile1');
  await page.click('#CheckBox1');
  await page.click('#Ansicht1 .head');
  await page.click('#Taktdiagramm1');
  for (const id of ['Datei1', 'Bearbeiten1', 'Zylinderanordnung1', 'Ansicht1', 'Bewegung1', 'Hilfe1']) {
    await page.click(`#${id} .head`);
    await collect();
    await page.keyboard.press('Escape');
  }
  await page.keyboard.press('F1');
  await collect();
  await page.keyboard.press('Escape');
  await page.keyboard.press('Alt+R');
  await collect();

  const german = await page.evaluate(() => {
    // As a source reads on the page: no markup, no accelerator marks, "%1" standing for anything.
    const shown = (s) => s.replace(/<[^>]*>/g, '').replace(/&amp;/g, '\u0001').replace(/&/g, '')
      .replace(/\u0001/g, '&').trim();
    const out = [];
    for (const messages of Object.values(window.KS_CATALOGUE)) {
      for (const [source, english] of Object.entries(messages)) {
        if (shown(source) !== shown(english) && shown(source)) out.push(shown(source));
      }
    }
    return out;
  });
  const patterns = german.map((s) => new RegExp('^' + s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replace(/%\d/g, '.*') + '$', 's'));
  const left = [...seen].filter((text) => patterns.some((p) => p.test(text)));
  assert.deepEqual(left, []);
  assert.ok(seen.has('Working-cycle chart V6 · 120° bank angle'), 'the chart was painted');
  assert.ok([...seen].some((t) => t.startsWith('"zoom=abc" is not valid')), 'the notice was seen');
  await page.close();
});
