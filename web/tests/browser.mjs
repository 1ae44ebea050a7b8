// SPDX-License-Identifier: MIT
// Debian's Chromium, headless, as the tests and the benchmark start it: no network of its own,
// WebGL 2 from its software renderer.
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { chmodSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const HERE = fileURLToPath(new URL('.', import.meta.url));

export const PAGE = resolve(process.env.KURBELSCHAU_PAGE ?? join(HERE, '../../build-web/kurbelschau.html'));
export const PAGE_URL = pathToFileURL(PAGE).href;

const FLAGS = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--enable-unsafe-swiftshader',
];

// A script in `dir` (the profile's, removed with it) that starts Chromium as on a machine of `count` processors: it runs on the
// first `count` and sees only those online, as the software renderer sizes its pool of threads
// by them. A private mount namespace shows the online list; that takes root (or a user
// namespace), as the benchmark has.
function onProcessors(dir, count) {
  if (process.getuid && process.getuid() !== 0) {
    throw new Error(`running the browser as on ${count} processors takes root (a private mount namespace)`);
  }
  const online = join(dir, 'online');
  writeFileSync(online, `0-${count - 1}\n`);
  const script = join(dir, 'chromium-on-processors');
  writeFileSync(script, `#!/bin/sh
exec unshare -m sh -c 'mount --bind "$0" /sys/devices/system/cpu/online && exec taskset -c 0-${count - 1} "$@"' \\
  '${online}' '${process.env.CHROMIUM ?? '/usr/bin/chromium'}' "$@"
`);
  chmodSync(script, 0o755);
  return script;
}

// `locale` is the browser's language (navigator.language); German unless a test asks for
// another, so that the page speaks as the tests expect whatever the machine's locale.
// `processors`, for the benchmark, makes the browser run as on a machine with that many.
export async function launch({ locale = 'de-DE', processors = 0 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'kurbelschau-chromium-'));
  const executable = processors > 0 ? onProcessors(profile, processors) : process.env.CHROMIUM ?? '/usr/bin/chromium';
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: executable,
    headless: true,
    args: [...FLAGS, `--lang=${locale}`],
    locale,
    viewport: null,
  });
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}

// A browser for emulated devices: each page gets a context of its own with the device's
// viewport, pixel ratio and touch screen (which makes the pointer coarse).
export async function launchDevices({ locale = 'de-DE' } = {}) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [...FLAGS, `--lang=${locale}`],
  });
  const openDevice = async (url, { width, height, scale = 1, touch = false, reducedMotion = 'no-preference' }) => {
    const context = await browser.newContext({
      viewport: { width, height }, deviceScaleFactor: scale, isMobile: touch, hasTouch: touch, locale, reducedMotion,
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(url);
    await page.waitForFunction(() => window.kurbelschau && window.kurbelschau.app, null, { timeout: 20000 });
    return { page, errors, close: () => context.close() };
  };
  return { openDevice, close: () => browser.close() };
}

// A page of `width` x `height` CSS pixels opened at `url`, its app started; the page's
// requests and console errors are collected.
export async function open(context, url, width = 632, height = 480) {
  const page = await context.newPage();
  await page.setViewportSize({ width, height });
  const requests = [];
  const errors = [];
  page.on('request', (r) => { if (!r.url().startsWith('data:')) requests.push(r.url()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => window.kurbelschau && window.kurbelschau.app, null, { timeout: 20000 });
  return { page, requests, errors };
}

// Waits until `check`, run in the page, gives a truthy value, and returns that value.
// Playwright's waitForFunction takes the promise an async check returns for its answer and so
// never waits on one; the clipboard can only be read asynchronously.
const POLL_INTERVAL_MS = 50;
const POLL_TIMEOUT_MS = 20000;
export async function poll(page, check) {
  const end = Date.now() + POLL_TIMEOUT_MS;
  for (;;) {
    const value = await page.evaluate(check);
    if (value) return value;
    if (Date.now() > end) throw new Error(`no answer within ${POLL_TIMEOUT_MS} ms from ${check}`);
    await new Promise((done) => setTimeout(done, POLL_INTERVAL_MS));
  }
}

// The page's and the window's shapes come from the same C++ in IEEE doubles; the tolerance only
// absorbs a last bit. Compares numbers within it, and everything else exactly.
const SHAPE_TOLERANCE = 1e-9;

export function near(a, b, path = '') {
  if (typeof a === 'number' && typeof b === 'number') {
    assert.ok(Math.abs(a - b) <= SHAPE_TOLERANCE, `${path}: ${a} against ${b}`);
  } else if (Array.isArray(a) && Array.isArray(b)) {
    assert.equal(a.length, b.length, `${path}: length`);
    a.forEach((v, i) => near(v, b[i], `${path}[${i}]`));
  } else if (a && typeof a === 'object' && b && typeof b === 'object') {
    assert.deepEqual(Object.keys(a).sort(), Object.keys(b).sort(), path);
    for (const k of Object.keys(a)) near(a[k], b[k], `${path}.${k}`);
  } else {
    assert.equal(a, b, path);
  }
}
