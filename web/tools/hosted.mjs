// SPDX-License-Identifier: MIT
// Makes the hosted edition from the one-file page: a folder for a web server with the page
// (naming its manifest, and allowing its own service worker and nothing else from outside),
// a web app manifest in each language, the service worker and the program's icon.
//   node hosted.mjs PAGE_HTML CATALOGUE_TS ICON_SVG ICON_192 ICON_512 SERVICE_WORKER OUT_DIR
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { readCatalogue } from './catalogue.mjs';

const [pageHtml, catalogueTs, iconSvg, icon192, icon512, serviceWorker, out] = process.argv.slice(2);
const NAME = 'Kurbelschau';
// The about box's line, which says what the program is.
const DESCRIPTION = ['TOpenGL_box', 'Mit OpenGL visualisierte Takte verschiedener V-Motoren.'];
const PANEL_GREY = '#d4d0c8';
const TITLE_BLUE = '#0a246a';
// The one file loads nothing; the hosted page loads its own manifest, icons and worker.
const ONE_FILE_POLICY = "img-src data: blob:; connect-src data:\">";
const HOSTED_POLICY = "img-src data: blob: 'self'; connect-src data:; worker-src 'self'; manifest-src 'self'\">";

function write(name, content) {
  const path = join(out, name);
  writeFileSync(path + '.tmp', content);
  renameSync(path + '.tmp', path);
}

function replaceOnce(text, what, by) {
  if (text.split(what).length !== 2) throw new Error(`hosted.mjs: "${what}" is not in the page once`);
  return text.replace(what, () => by);
}

mkdirSync(out, { recursive: true });
let page = readFileSync(pageHtml, 'utf8');
page = replaceOnce(page, ONE_FILE_POLICY, HOSTED_POLICY);
page = replaceOnce(page, '<title>', '<link rel="manifest" href="manifest-de.webmanifest">\n<link rel="icon" href="icon.svg">\n<title>');
write('index.html', page);

const english = readCatalogue(catalogueTs)[DESCRIPTION[0]][DESCRIPTION[1]];
for (const [lang, description] of [['de', DESCRIPTION[1]], ['en', english]]) {
  write(`manifest-${lang}.webmanifest`, JSON.stringify({
    id: './', name: NAME, short_name: NAME, description, lang, start_url: './', scope: './',
    display: 'standalone', background_color: PANEL_GREY, theme_color: TITLE_BLUE,
    icons: [
      { src: 'icon-192.png', sizes: '192x192', type: 'image/png' },
      { src: 'icon-512.png', sizes: '512x512', type: 'image/png' },
      { src: 'icon.svg', sizes: 'any', type: 'image/svg+xml' },
    ],
  }, null, 2) + '\n');
}

const version = createHash('sha256').update(page).update(readFileSync(iconSvg)).digest('hex').slice(0, 16);
write('service-worker.js', replaceOnce(readFileSync(serviceWorker, 'utf8'), '/*VERSION*/', version));
copyFileSync(iconSvg, join(out, 'icon.svg'));
copyFileSync(icon192, join(out, 'icon-192.png'));
copyFileSync(icon512, join(out, 'icon-512.png'));
