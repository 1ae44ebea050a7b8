// SPDX-License-Identifier: MIT
// The one file alone: copied into an empty folder, opened from disk with the network off, it
// runs, asks for nothing and stays under 3 MB.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, open, PAGE } from './browser.mjs';

const LIMIT_BYTES = 3 * 1024 * 1024;
let browser;
let folder;
before(async () => {
  browser = await launch();
  folder = mkdtempSync(join(tmpdir(), 'kurbelschau-alone-'));
});
after(async () => {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
});

test('the file is under 3 MB', () => {
  assert.ok(statSync(PAGE).size < LIMIT_BYTES, String(statSync(PAGE).size));
});

test('opened alone from disk and offline, it turns the engine and requests nothing', async () => {
  const copy = join(folder, 'kurbelschau.html');
  copyFileSync(PAGE, copy);
  await browser.context.setOffline(true);
  try {
    const { page, requests, errors } = await open(browser.context, pathToFileURL(copy).href + '?layout=8');
    const angles = await page.evaluate(() => new Promise((done) => {
      const program = window.kurbelschau.app.program;
      const first = program.state().crankAngle;
      setTimeout(() => done([first, program.state().crankAngle]), 300);
    }));
    assert.notEqual(angles[1], angles[0]);
    assert.deepEqual(requests, [pathToFileURL(copy).href + '?layout=8']);
    assert.deepEqual(errors, []);
    const storage = await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]);
    assert.deepEqual(storage, ['', 0, 0]);
    await page.close();
  } finally {
    await browser.context.setOffline(false);
  }
});

test('served by a web server, it runs the same and asks for nothing more', async () => {
  const html = readFileSync(PAGE);
  const asked = [];
  const server = createServer((request, response) => {
    asked.push(request.url);
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(html);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  try {
    const url = `http://127.0.0.1:${server.address().port}/kurbelschau.html?layout=10&stop`;
    const { page, requests, errors } = await open(browser.context, url);
    assert.equal(await page.evaluate(() => window.kurbelschau.app.program.state().cylinders), 10);
    assert.deepEqual(errors, []);
    // Chromium may ask for a favicon by itself; the page asks for nothing.
    assert.deepEqual(requests, [url]);
    assert.deepEqual(asked.filter((u) => u !== '/favicon.ico'), ['/kurbelschau.html?layout=10&stop']);
    await page.close();
  } finally {
    server.close();
  }
});
