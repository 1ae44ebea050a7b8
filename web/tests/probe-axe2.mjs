import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { launchDevices, PAGE_URL } from './browser.mjs';
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const b = await launchDevices();
const run = async (page, what) => {
  await page.evaluate(axeSource);
  const r = await page.evaluate(() => axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] } }));
  console.log('==', what);
  for (const v of r.violations) console.log(' ', v.id, v.impact, v.nodes.length, v.nodes.slice(0, 4).map((n) => n.target.join(' ')).join(' | '), '::', v.nodes[0].failureSummary.split('\n').slice(0, 2).join(' '));
};
for (const dev of [{ width: 1200, height: 800 }, { width: 390, height: 844, scale: 3, touch: true }]) {
  const { page, close } = await b.openDevice(PAGE_URL + '?stop&angle=100&layout=7', dev);
  await run(page, JSON.stringify(dev) + ' notice');
  for (const m of ['Datei1', 'Ansicht1', 'Hilfe1']) { await page.click(`#${m} > .head`); await run(page, m); await page.click(`#${m} > .head`); }
  await page.evaluate(() => { window.kurbelschau.app.menu.setChecked('Taktdiagramm1', true); window.kurbelschau.app.showChart(true); });
  await run(page, 'chart');
  await page.evaluate(() => window.kurbelschau.app.showHelp());
  await run(page, 'help');
  await page.evaluate(() => document.getElementById('help').close());
  await page.evaluate(() => document.getElementById('about').showModal());
  await run(page, 'about');
  await page.evaluate(() => document.getElementById('about').close());
  await page.evaluate(() => window.kurbelschau.app.prediction.setOn(true));
  await run(page, 'prediction');
  await close();
}
await b.close();
