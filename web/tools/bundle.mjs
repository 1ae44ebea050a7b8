// SPDX-License-Identifier: MIT
// Makes the one self-contained page: the template with the styles and every script inlined,
// the compiled core (its WebAssembly embedded) first, then the program's English catalogue.
//   node bundle.mjs PAGE_DIR CORE_JS CATALOGUE_TS OUT_HTML
import { readFileSync, writeFileSync, renameSync } from 'node:fs';
import { join } from 'node:path';
import { readCatalogue } from './catalogue.mjs';

// Each script leaves its part in window.KS for the ones after it.
const SCRIPTS = [
  'i18n.js', 'url_state.js', 'controls.js', 'backdrop.js', 'renderer.js', 'labels.js', 'panel.js', 'menu.js', 'chart.js',
  'chart_window.js', 'presentation.js', 'help.js', 'takeaway.js', 'prediction.js', 'transport.js',
  'compact.js', 'sound.js', 'announce.js', 'app.js', 'offline.js',
];
const LIMIT_BYTES = 3 * 1024 * 1024;

const [pageDir, coreJs, catalogueTs, out] = process.argv.slice(2);
const read = (path) => readFileSync(path, 'utf8');
// Inside an inline script, "</script" would end it early.
const inline = (code) => code.replace(/<\/script/gi, '<\\/script');

const catalogue = `window.KS_CATALOGUE = ${JSON.stringify(readCatalogue(catalogueTs))};`;
const scripts = [read(coreJs), catalogue, ...SCRIPTS.map((name) => read(join(pageDir, name)))]
  .map(inline)
  .join('\n;\n');
const html = read(join(pageDir, 'index.html'))
  .replace('/*STYLE*/', () => read(join(pageDir, 'style.css')))
  .replace('/*SCRIPTS*/', () => scripts);
if (Buffer.byteLength(html) > LIMIT_BYTES) {
  console.error(`kurbelschau.html is ${Buffer.byteLength(html)} bytes, over ${LIMIT_BYTES}`);
  process.exit(1);
}
writeFileSync(out + '.tmp', html);
renameSync(out + '.tmp', out);
