import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { launchDevices, PAGE_URL } from './browser.mjs';
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const b = await launchDevices();
for (const dev of [{ width: 632, height: 480 }, { width: 390, height: 844, scale: 3, touch: true }]) {
  const { page, close } = await b.openDevice(PAGE_URL + '?stop&angle=100', dev);
  await page.evaluate(axeSource);
  const r = await page.evaluate(() => axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] } }));
  console.log('==', JSON.stringify(dev));
  for (const v of r.violations) console.log(v.id, v.impact, v.nodes.length, v.nodes.slice(0, 4).map((n) => n.target.join(' ')).join(' | '), '::', v.nodes[0].failureSummary.split('\n').slice(0, 2).join(' '));
  await close();
}
await b.close();
