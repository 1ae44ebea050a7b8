// SPDX-License-Identifier: MIT
// The page's working-cycle chart: the same scene as the window's chart for the same state, in
// both languages and at two sizes; the crank angle chosen in it by mouse and by finger; its
// cursor's label clear of the scale's labels at every angle; saving as SVG and PNG; printing;
// the worksheet downloaded as the exporter writes it.
import { after, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { launch, near, open, PAGE_URL, poll } from './browser.mjs';
import { EXPORTER } from './pictures.mjs';

// The window's chart canvas, printing its scene for a state (tests/chart_dump).
const DUMP = resolve(process.env.KURBELSCHAU_CHART_DUMP ?? join(dirname(EXPORTER), '../tests/chart_scene_dump'));
const ROW_OUTLINE = [0x4a, 0x4a, 0x4a, 255];

let browser;
let page;
let errors;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });
beforeEach(async () => {
  if (page) await page.close();
  ({ page, errors } = await open(browser.context, PAGE_URL + '?stop&angle=100', 1400, 900));
  await page.keyboard.press('Alt+A');
  await page.keyboard.press('t');
  assert.equal(await page.isVisible('#chart-window'), true);
});

const state = () => page.evaluate(() => window.kurbelschau.app.program.state());
const scene = () => page.evaluate(() => JSON.parse(window.kurbelschau.app.chart.page.sceneJson()));

// Where the chart lies on the page: x of an angle's middle and y of a row's, in page pixels,
// read off the scene's scale labels and row outlines.
async function where() {
  const s = await scene();
  const canvas = await (await page.$('#chart')).boundingBox();
  const anchor = (text) => s.background.find((t) => t.kind === 'text' && t.text === text).anchor[0];
  const left = anchor('0°');
  const right = anchor('720°');
  const rows = s.background.filter((b) => b.kind === 'box' && b.stroke.join() === ROW_OUTLINE.join());
  const header = s.background.find((t) => t.kind === 'text').box;
  return {
    x: (angle) => canvas.x + left + ((right - left) * (angle + 0.5)) / 720,
    row: (i) => canvas.y + rows[i].box[1] + rows[i].box[3] / 2,
    header: canvas.y + header[1] + header[3] / 2,
    left: canvas.x + left,
    right: canvas.x + right,
  };
}

// The angle a press at page point (x, y) chooses, by the chart's own hit-test.
const chosenAt = async (x, y) => {
  const canvas = await (await page.$('#chart')).boundingBox();
  return page.evaluate(([cx, cy]) => window.kurbelschau.app.chart.page.angleAt(cx, cy), [x - canvas.x, y - canvas.y]);
};

async function expectStandingAt(angle, what) {
  const s = await state();
  assert.equal(s.crankAngle, angle, what);
  assert.equal(s.running, false, what);
}

test('the page draws the window\'s scene, in German and English, at two sizes', async () => {
  // A state off every default: V8, backwards, step 18, the stop on, rows by number.
  await page.keyboard.press('Alt+3');
  await page.click('#sort-by-number');
  await page.click('#CheckBox1');
  const sizes = [null, [460, 330]]; // the chart's window as shown, and the window's smallest chart
  for (const language of ['de', 'en']) {
    await page.evaluate((l) => window.KS.I18n.setLanguage(l), language);
    for (const size of sizes) {
      const { pageScene, s } = await page.evaluate((size) => {
        const app = window.kurbelschau.app;
        let chart = app.chart.page;
        if (size) {
          chart = new app.core.ChartPage((c, t) => window.KS.tr(c, t));
          chart.follow(app.program, true, size[0], size[1]);
        }
        return { pageScene: JSON.parse(chart.sceneJson()), s: app.program.state() };
      }, size);
      const [width, height] = size ?? [640, 410];
      const args = [s.cylinders, s.stepWidth, s.clockwise ? 1 : 0, s.crankAngle, s.lastFired,
        s.ignitionStop ? 1 : 0, 1, language, width, height].map(String);
      const windowScene = JSON.parse(execFileSync(DUMP, args, { encoding: 'utf8' }));
      const what = `${language} at ${width}x${height}`;
      assert.equal(pageScene.background.length, windowScene.background.length, what);
      near(pageScene, windowScene, what);
      if (language === 'en') {
        assert.ok(pageScene.background.some((t) => t.text === 'Ignition: the ignition stop halts here'), what);
      }
    }
  }
  assert.deepEqual(errors, []);
});

test('a click over the angles sets the crank angle and stops a running engine', async () => {
  const at = await where();
  const clicks = [[100, at.row(2)], [500, at.row(0)], [650, at.row(5)]];
  for (const [angle, y] of clicks) {
    await page.mouse.click(at.x(angle), y);
    await expectStandingAt(await chosenAt(at.x(angle), y), `click at ${angle}°`);
    assert.ok(Math.abs((await state()).crankAngle - angle) <= 1);
  }
  await page.click('#Drehung1 label:nth-of-type(1)');
  assert.equal((await state()).running, true);
  await page.mouse.click(at.x(400), at.row(1));
  await expectStandingAt(await chosenAt(at.x(400), at.row(1)), 'a click while running');
  // Outside the angles (the header, the cylinder numbers) a click does nothing.
  for (const [x, y] of [[at.x(360), at.header], [at.left - 20, at.row(1)]]) {
    await page.mouse.click(x, y);
    await expectStandingAt(await chosenAt(at.x(400), at.row(1)), 'a click outside');
  }
  assert.deepEqual(errors, []);
});

test('a drag follows the pointer to the ends and stops with the button', async () => {
  const at = await where();
  const y = at.row(3);
  await page.mouse.move(at.x(200), y);
  await page.mouse.down();
  await expectStandingAt(await chosenAt(at.x(200), y), 'pressed');
  for (const [x, py, angle] of [[at.x(260), y, null], [at.x(140), at.header, null], [at.right + 60, y, 719], [at.left - 60, y, 0]]) {
    await page.mouse.move(x, py);
    const s = await state();
    if (angle !== null) assert.equal(s.crankAngle, angle);
    else assert.ok(Math.abs(s.crankAngle - (x === at.x(260) ? 260 : 140)) <= 1, `dragged to ${s.crankAngle}`);
  }
  await page.mouse.move(at.x(430), y);
  await page.mouse.up();
  const chosen = (await state()).crankAngle;
  assert.ok(Math.abs(chosen - 430) <= 1);
  await page.mouse.move(at.x(600), y);
  assert.equal((await state()).crankAngle, chosen, 'released, the pointer only hovers');
});

test('a finger taps and drags the crank angle', async () => {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  // A touch screen makes the pointer coarse: the page goes compact and docks the chart.
  await page.waitForFunction(() => document.getElementById('app').classList.contains('compact'));
  const at = await where();
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }],
  });
  const y = at.row(1);
  await touch('touchStart', at.x(500), y);
  await touch('touchEnd');
  await expectStandingAt(await chosenAt(at.x(500), y), 'a tap');
  await touch('touchStart', at.x(300), y);
  for (const angle of [320, 360, 410]) await touch('touchMove', at.x(angle), y);
  await touch('touchEnd');
  await expectStandingAt(await chosenAt(at.x(410), y), 'a drag of a finger');
  assert.ok(Math.abs((await state()).crankAngle - 410) <= 1);
  await cdp.detach();
});

test('the cursor\'s label covers no scale label at any angle', async () => {
  const covered = await page.evaluate(() => {
    const app = window.kurbelschau.app;
    const labels = JSON.parse(app.chart.page.backgroundJson())
      .filter((t) => t.kind === 'text' && /^\d+°$/.test(t.text)).map((t) => t.box);
    const overlap = (a, b) => Math.max(a[0], b[0]) < Math.min(a[0] + a[2], b[0] + b[2]) &&
      Math.max(a[1], b[1]) < Math.min(a[1] + a[3], b[1] + b[3]);
    const out = [];
    for (let angle = 0; angle < 720; ++angle) {
      app.program.setCrankAngle(angle);
      app.chart.follow();
      const tag = app.chart.moment.cursor.find((s) => s.kind === 'box' && s.corner > 0).box;
      if (labels.some((l) => overlap(tag, l))) out.push(angle);
    }
    return { out, labels: labels.length };
  });
  assert.equal(covered.labels, 9);
  assert.deepEqual(covered.out, []);
});

test('"Speichern …" downloads the chart as SVG and as PNG', async () => {
  for (const [format, check] of [
    ['svg', (bytes) => {
      const svg = bytes.toString('utf8');
      assert.match(svg, /^<\?xml/);
      assert.match(svg, /<title>Taktdiagramm V6<\/title>/);
      assert.match(svg, /<text[^>]*>100°<\/text>/);
    }],
    ['png', (bytes) => {
      assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
      assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], [640, 410]);
    }],
  ]) {
    await page.click('#chart-window .save');
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.click(`#chart-window .chart-formats [data-format=${format}]`),
    ]);
    assert.equal(download.suggestedFilename(), `kurbelschau-taktdiagramm.${format}`);
    check(readFileSync(await download.path()));
    assert.equal(await page.isVisible('#chart-window .chart-formats'), false);
  }
  assert.deepEqual(errors, []);
});

test('"Arbeitsblatt …" downloads the worksheet the exporter writes for the state', async () => {
  await page.click('#chart-window .worksheet');
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.click('#chart-window .worksheet-choice [data-blanks=true]'),
  ]);
  assert.equal(download.suggestedFilename(), 'kurbelschau-arbeitsblatt.svg');
  assert.equal(await page.isVisible('#chart-window .worksheet-choice'), false);
  const svg = readFileSync(await download.path(), 'utf8');
  assert.match(svg, /<title>Arbeitsblatt V6<\/title>/);
  const folder = mkdtempSync(join(tmpdir(), 'kurbelschau-worksheet-'));
  const file = join(folder, 'exported.svg');
  execFileSync(EXPORTER, ['--layout', '6', '--angle', '100', '--worksheet', file, '--worksheet-blanks'],
    { env: { ...process.env, LC_ALL: 'C.UTF-8' } });
  const exported = readFileSync(file, 'utf8');
  rmSync(folder, { recursive: true });
  assert.equal(svg, exported);
  assert.deepEqual(errors, []);
});

test('"Drucken …" prints the chart alone', async () => {
  await page.evaluate(() => { window.printed = 0; window.print = () => { window.printed += 1; }; });
  await page.click('#chart-window .print');
  await poll(page, () => window.printed === 1);
  const display = (selector) => page.$eval(selector, (e) => getComputedStyle(e).display);
  assert.equal(await display('#chart-print'), 'none', 'on screen the print is hidden');
  await page.emulateMedia({ media: 'print' });
  assert.equal(await display('#app'), 'none');
  assert.equal(await display('#chart-window'), 'none');
  assert.equal(await display('#chart-print'), 'block');
  const image = await page.$eval('#chart-print img', (i) => ({ src: i.src.slice(0, 26), width: i.naturalWidth, shown: i.getBoundingClientRect().width }));
  assert.deepEqual([image.src, image.width], ['data:image/svg+xml;charset', 1045]);
  assert.ok(image.shown > 600, `printed ${image.shown} wide`);
  // On A4 in landscape with the browser's margins: one page, its title line with the firing
  // order and today's date, the strokes named on their bands.
  const folder = mkdtempSync(join(tmpdir(), 'ks-print-'));
  const pdf = join(folder, 'chart.pdf');
  const margin = '0.4in';
  await page.pdf({ path: pdf, format: 'A4', landscape: true, margin: { top: margin, right: margin, bottom: margin, left: margin } });
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  assert.match(info, /Pages:\s+1\n/);
  assert.match(info, /Page size:\s+84\d\.\d+ x 59\d\.\d+ pts \(A4\)/);
  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  const today = new Date();
  const two = (n) => String(n).padStart(2, '0');
  for (const expected of ['Zündfolge 1-4-2-5-3-6', `${two(today.getDate())}.${two(today.getMonth() + 1)}.${today.getFullYear()}`,
    'Ansaugen', 'Verdichten', 'Arbeiten', 'Ausstoßen']) {
    assert.ok(text.includes(expected), `${expected} in ${text}`);
  }
  rmSync(folder, { recursive: true });
  // Once the browser has printed, printing the page prints the page again.
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  assert.equal(await display('#app'), 'flex');
  assert.equal(await display('#chart-print'), 'none');
  await page.emulateMedia({ media: 'screen' });
  assert.deepEqual(errors, []);
});
