// SPDX-License-Identifier: MIT
// The hosted edition, served from a local web server as a school's server would: its manifest
// valid and the page installable by Chromium's own check, and after one visit the page
// reloading and turning with the network off. The one file still registers nothing.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, resolve } from 'node:path';
import { launch, open, PAGE, PAGE_URL } from './browser.mjs';

const FOLDER = resolve(process.env.KURBELSCHAU_HOSTED ?? join(dirname(PAGE), 'kurbelschau-web'));
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml',
};

let browser;
let server;
let base;
const asked = [];
before(async () => {
  browser = await launch();
  server = createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    asked.push(path);
    const name = path === '/' ? 'index.html' : path.slice(1);
    try {
      const body = readFileSync(join(FOLDER, name));
      response.writeHead(200, { 'Content-Type': TYPES[extname(name)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  base = `http://127.0.0.1:${server.address().port}/`;
});
after(async () => {
  await browser.close();
  server.close();
});

const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });

test('served, the page is installable and its manifest names it in the page\'s language', async () => {
  const { page, errors } = await open(browser.context, base + '?lang=en&stop');
  await controlled(page);
  const cdp = await browser.context.newCDPSession(page);
  // The template names the German manifest; the page names its language's once it knows it,
  // and Chromium reads the new one in a moment of its own.
  let manifestRead;
  for (let tries = 0; tries < 100; ++tries) {
    manifestRead = await cdp.send('Page.getAppManifest');
    if (manifestRead.url.endsWith('/manifest-en.webmanifest')) break;
    await page.waitForTimeout(100);
  }
  const { url, errors: manifestErrors, data } = manifestRead;
  assert.deepEqual(manifestErrors, []);
  assert.ok(url.endsWith('/manifest-en.webmanifest'), url);
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'Kurbelschau');
  assert.equal(manifest.lang, 'en');
  assert.match(manifest.description, /V engines/);
  assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512', 'any']);
  // Switched to German, the page names the German manifest.
  await page.click('#Hilfe1 .head');
  await page.click('#SpracheDeutsch1');
  assert.match(await page.getAttribute('link[rel="manifest"]', 'href'), /manifest-de\.webmanifest$/);
  assert.deepEqual(errors, []);
  // Everything it asked for is its own.
  assert.deepEqual(asked.filter((p) => !['/', '/index.html', '/service-worker.js', '/icon.svg', '/icon-192.png',
    '/icon-512.png', '/manifest-de.webmanifest', '/manifest-en.webmanifest'].includes(p)), []);
  await page.close();
});

test('after one visit, it reloads and turns with the network off, a link\'s state included', async () => {
  const { page } = await open(browser.context, base + '?layout=8');
  await controlled(page);
  await browser.context.setOffline(true);
  try {
    await page.goto(base + '?layout=12&stop&angle=136');
    await page.waitForFunction(() => window.kurbelschau && window.kurbelschau.app, null, { timeout: 20000 });
    const s = await page.evaluate(() => window.kurbelschau.app.program.state());
    assert.deepEqual([s.cylinders, s.crankAngle], [12, 136]);
    await page.keyboard.press('Control+ArrowRight');
    assert.equal(await page.evaluate(() => window.kurbelschau.app.program.state().crankAngle), 137);
  } finally {
    await browser.context.setOffline(false);
    await page.close();
  }
});

test('the one file names no manifest and registers no service worker, from disk or a server', async () => {
  const fromDisk = await open(browser.context, PAGE_URL);
  assert.equal(await fromDisk.page.$('link[rel="manifest"]'), null);
  await fromDisk.page.close();
  // A server of its own: another origin than the hosted edition's, whose worker is registered.
  const html = readFileSync(PAGE);
  const alone = createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': TYPES['.html'] });
    response.end(html);
  });
  await new Promise((done) => alone.listen(0, '127.0.0.1', done));
  try {
    const { page, errors } = await open(browser.context, `http://127.0.0.1:${alone.address().port}/kurbelschau.html`);
    assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0);
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    alone.close();
  }
});
