// SPDX-License-Identifier: MIT
// The window's take-away commands in the page, through real keys and clicks: the exporter's
// command line that draws the view again, the picture to the clipboard and as a download, and
// the notice when the browser refuses the clipboard; with the cylinder numbers shown, the
// saved picture and the command carry them.
import { after, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, open, PAGE_URL, poll } from './browser.mjs';
import { compareFrame, comparePngs, EXPORTER, LEVELS, TOLERANCE } from './pictures.mjs';

let browser;
let page;
let errors;
before(async () => {
  browser = await launch();
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
});
after(async () => { await browser.close(); });
beforeEach(async () => {
  if (page) await page.close();
  ({ page, errors } = await open(browser.context, PAGE_URL + '?stop&angle=136&layout=8'));
});

// Width and height of a PNG, from its header.
const pngSize = (bytes) => {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
};
const viewSize = () => page.evaluate(() => {
  const { width, height } = window.kurbelschau.app.view;
  return [width, height];
});

// Runs the copied command line through the real exporter as it was copied, in a fresh folder:
// it names its own file, after the engine and the angle.
function runCommand(command) {
  const [name, ...args] = command.split(' ');
  assert.equal(name, 'kurbelschau-export');
  const out = command.match(/ --out (kurbelschau-v\d+-\d+\.png)$/);
  assert.ok(out, command);
  const dir = mkdtempSync(join(tmpdir(), 'kurbelschau-command-'));
  try {
    execFileSync(EXPORTER, [...args, '--quiet'], { cwd: dir });
    return readFileSync(join(dir, out[1]));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test('the copied command draws the view as the page shows it', { skip: !existsSync(EXPORTER) && `no exporter at ${EXPORTER}` }, async (t) => {
  const cases = [
    ['faces, turned by the arrows', ['#Num8', '#Num3'], [], 'faces'],
    ['lines, by its accelerator, and the menu', ['#Num6'], ['Alt+L'], 'lines'],
  ];
  for (const [name, clicks, keys, style] of cases) {
    await t.test(name, async () => {
      for (const selector of clicks) await page.click(selector);
      for (const key of keys) await page.keyboard.press(key);
      await page.evaluate(() => navigator.clipboard.writeText(''));
      // The first by its key, the second from the menu "Bearbeiten".
      if (style === 'faces') {
        await page.keyboard.press('Control+Shift+C');
      } else {
        await page.click('#Bearbeiten1 .head');
        await page.click('#BefehlKopieren1');
      }
      // The clipboard is written after the key's task: waited for.
      const command = await poll(page, () => navigator.clipboard.readText());
      assert.match(command, / --view (-?[\d.]+,){15}-?[\d.]+ /);
      assert.match(command, new RegExp(` --style ${style} `));
      const result = await compareFrame(page, runCommand(command));
      assert.equal(result.sizeMismatch, undefined, `sizes: ${result.sizeMismatch}`);
      t.diagnostic(`${style}: ${(result.offShare * 100).toFixed(3)} % of pixels off by more than ${LEVELS}, mean ${result.meanDifference.toFixed(3)} levels`);
      assert.ok(result.offShare <= TOLERANCE[style].offShare, `share off ${result.offShare}`);
      assert.ok(result.meanDifference <= TOLERANCE[style].meanDifference, `mean ${result.meanDifference}`);
      assert.deepEqual(errors, []);
    });
  }
});

test('Ctrl+C puts the view\'s picture on the clipboard as PNG', async () => {
  await page.keyboard.press('Control+C');
  // The picture reaches the clipboard after the key's task; the earlier test's text is there
  // until then.
  const picture = await poll(page, async () => {
    for (const item of await navigator.clipboard.read()) {
      if (item.types.includes('image/png')) {
        return Array.from(new Uint8Array(await (await item.getType('image/png')).arrayBuffer()));
      }
    }
    return null;
  });
  assert.deepEqual(pngSize(Buffer.from(picture)), await viewSize());
  assert.equal(await page.isVisible('#notice'), false);
  assert.deepEqual(errors, []);
});

test('"Bild speichern …" downloads the view as PNG, by its key and from the menu', async () => {
  for (const give of [() => page.keyboard.press('Control+S'),
    async () => { await page.click('#Datei1 .head'); await page.click('#BildSpeichern1'); }]) {
    const [download] = await Promise.all([page.waitForEvent('download'), give()]);
    assert.equal(download.suggestedFilename(), 'kurbelschau.png');
    assert.deepEqual(pngSize(readFileSync(await download.path())), await viewSize());
  }
  assert.deepEqual(errors, []);
});

test('with "Zylindernummern" the saved picture and the copied command carry the numbers', { skip: !existsSync(EXPORTER) && `no exporter at ${EXPORTER}` }, async (t) => {
  await page.click('#Ansicht1 .head');
  await page.click('#Zylindernummern1');
  await page.evaluate(() => navigator.clipboard.writeText(''));
  await page.keyboard.press('Control+Shift+C');
  const command = await poll(page, () => navigator.clipboard.readText());
  assert.match(command, / --labels --out /);
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+S')]);
  const saved = readFileSync(await download.path());
  const numbered = await comparePngs(page, saved, runCommand(command));
  assert.equal(numbered.sizeMismatch, undefined, `sizes: ${numbered.sizeMismatch}`);
  t.diagnostic(`numbered: ${(numbered.offShare * 100).toFixed(3)} % of pixels off by more than ${LEVELS}, mean ${numbered.meanDifference.toFixed(3)} levels`);
  assert.ok(numbered.offShare <= TOLERANCE.faces.offShare, `share off ${numbered.offShare}`);
  assert.ok(numbered.meanDifference <= TOLERANCE.faces.meanDifference, `mean ${numbered.meanDifference}`);
  // Without them the exporter's picture is another one: the numbers are in the saved one.
  const plain = await comparePngs(page, saved, runCommand(command.replace(' --labels', '')));
  assert.ok(plain.offShare > TOLERANCE.faces.offShare * 4, `share off without numbers ${plain.offShare}`);
  assert.deepEqual(errors, []);
});

test('a refused clipboard says so in one line, with the command to mark by hand', async () => {
  await page.evaluate(() => {
    const refuse = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
    navigator.clipboard.write = refuse;
    navigator.clipboard.writeText = refuse;
  });
  await page.keyboard.press('Control+C');
  await page.waitForSelector('#notice:not([hidden])');
  assert.match(await page.textContent('#notice'), /kein Bild in die Zwischenablage/);
  await page.keyboard.press('Control+Shift+C');
  await page.waitForFunction(() => document.getElementById('notice').textContent.includes('der Befehl: kurbelschau-export --layout 8 '));
  const height = await page.evaluate(() => document.getElementById('notice').getBoundingClientRect().height);
  assert.ok(height > 0 && height < 24, `one line: ${height}`);
  assert.deepEqual(errors, []);
});
