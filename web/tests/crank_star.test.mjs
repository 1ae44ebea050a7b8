// SPDX-License-Identifier: MIT
// The page's crank star: off at first, shown under the chart by its box, with the same shapes as
// the window's star for the same state in both languages, for every layout at two angles; and
// the help's section on the engines and its lesson as the core writes them.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { launch, near, open, PAGE_URL } from './browser.mjs';
import { EXPORTER } from './pictures.mjs';

// The window's canvases, printing their shapes for a state (tests/chart_dump).
const DUMP = resolve(process.env.KURBELSCHAU_CHART_DUMP ?? join(dirname(EXPORTER), '../tests/chart_scene_dump'));
const STAR_SIZE = [640, 270];
const CASES = [[4, 100], [4, 460], [6, 300], [6, 540], [8, 136], [8, 400], [10, 200], [10, 500],
  [12, 50], [12, 650]];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

test('the star is off at first and then draws the window\'s star for every layout', async () => {
  for (const [layout, angle] of CASES) {
    const { page, errors } = await open(browser.context, `${PAGE_URL}?stop&layout=${layout}&angle=${angle}`, 1400, 1000);
    await page.keyboard.press('Alt+A');
    await page.keyboard.press('t');
    assert.equal(await page.isVisible('#crank-star'), false);
    await page.click('#show-star');
    assert.equal(await page.isVisible('#crank-star'), true);
    for (const language of ['de', 'en']) {
      const what = `V${layout} at ${angle} in ${language}`;
      await page.evaluate((l) => window.KS.I18n.setLanguage(l), language);
      const { shapes, s } = await page.evaluate(() => {
        const app = window.kurbelschau.app;
        return { shapes: JSON.parse(app.chart.starPage.shapesJson()), s: app.program.state() };
      });
      assert.equal(s.crankAngle, angle, what);
      const args = [s.cylinders, s.stepWidth, s.clockwise ? 1 : 0, s.crankAngle, s.lastFired, 0, 0,
        language, ...STAR_SIZE, 'star'].map(String);
      near(shapes, JSON.parse(execFileSync(DUMP, args, { encoding: 'utf8' })), what);
    }
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('the star follows a click in the chart and the help names the engines', async () => {
  const { page, errors } = await open(browser.context, `${PAGE_URL}?stop&layout=8&angle=100&lang=en`, 1400, 1000);
  await page.keyboard.press('Alt+V');
  await page.keyboard.press('c');
  await page.click('#show-star');
  const texts = () => page.evaluate(() =>
    JSON.parse(window.kurbelschau.app.chart.starPage.shapesJson()).filter((s) => s.kind === 'text').map((s) => s.text));
  assert.ok((await texts()).includes('Crank angle 100°'));
  await page.evaluate(() => window.kurbelschau.app.chart.onAngle(400));
  assert.ok((await texts()).includes('Crank angle 400°'));
  const help = await page.evaluate(() => {
    window.kurbelschau.app.fillHelp();
    return document.querySelector('#help .help-text').innerHTML;
  });
  assert.match(help, /flat-plane crank, throws at 180°/);
  assert.match(help, /<td>V12<\/td><td>60°<\/td><td>720°\/12 = 60°<\/td>/);
  // The lesson comes first, the keys after it, as in the window.
  const lesson = help.indexOf('A lesson on the firing order');
  assert.ok(lesson > 0 && lesson < help.indexOf('<h3>Control panel</h3>'), 'the lesson before the list of keys');
  assert.match(help, /valve overlap/);
  assert.deepEqual(errors, []);
  await page.close();
});
