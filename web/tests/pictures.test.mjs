// SPDX-License-Identifier: MIT
// The page's pictures against the exporter's (the window's pixels) for the same state, across
// layouts, styles, directions, angles, zooms, turns and sizes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { launch } from './browser.mjs';
import { comparePage, EXPORTER, exportPicture, LEVELS, TOLERANCE } from './pictures.mjs';

const CASES = [
  [['size', '515x434']],
  [['layout', 8], ['angle', 136], ['turn', 'up'], ['turn', 'up'], ['turn', 'up'], ['zoom', 52], ['size', '360x300']],
  [['layout', 4], ['direction', 'ccw'], ['angle', 300], ['zoom', 20]],
  [['layout', 10], ['turn', 'left'], ['turn', '30,1,1,0'], ['zoom', 30]],
  [['layout', 12], ['angle', 719], ['size', '800x500']],
  [['layout', 12], ['style', 'lines']],
  [['layout', 6], ['style', 'lines'], ['direction', 'ccw'], ['turn', 'down-right'], ['angle', 90]],
  [['layout', 4], ['style', 'points'], ['direction', 'ccw'], ['angle', 300]],
  [['layout', 8], ['style', 'points'], ['zoom', 70], ['turn', 'up-left']],
  [['layout', 6], ['angle', 250], ['palette', 'colour-blind'], ['turn', 'up']],
];

const styleOf = (options) => (options.find(([n]) => n === 'style') || [, 'faces'])[1];
const withSize = (options) => (options.some(([n]) => n === 'size') ? options : [...options, ['size', '515x434']]);

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

test('pictures agree with the exporter within the measured tolerance', { skip: !existsSync(EXPORTER) && `no exporter at ${EXPORTER}` }, async (t) => {
  for (const base of CASES) {
    const options = withSize(base);
    await t.test(options.map(([n, v]) => `${n}=${v}`).join(' '), async (st) => {
      const result = await comparePage(browser.context, options, exportPicture(options));
      assert.equal(result.sizeMismatch, undefined, `sizes: ${result.sizeMismatch}`);
      assert.deepEqual(result.errors, []);
      const limit = TOLERANCE[styleOf(options)];
      st.diagnostic(`${styleOf(options)}: ${(result.offShare * 100).toFixed(3)} % of pixels off by more than ${LEVELS}, mean ${result.meanDifference.toFixed(3)} levels`);
      assert.ok(result.offShare <= limit.offShare, `share off ${result.offShare}`);
      assert.ok(result.meanDifference <= limit.meanDifference, `mean ${result.meanDifference}`);
    });
  }
});
