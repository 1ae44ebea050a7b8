// SPDX-License-Identifier: MIT
// Predicting the firing order in the page: the menu item, the cylinder buttons tapped as
// answers, right and wrong judged by the program's rule, and the page as it was once left.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, PAGE_URL } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const TOUCH_TARGET_PX = 44;

test('answers tapped on the cylinder buttons are judged, and leaving restores the page', async () => {
  const { page, errors } = await open(browser.context, PAGE_URL + '?stop&angle=100');
  const state = () => page.evaluate(() => window.kurbelschau.app.program.state());
  const digit = () => page.textContent('#digit');
  const prompt = () => page.textContent('#prediction .prompt');
  const choose = async () => {
    await page.click('#Bewegung1 .head');
    await page.click('#Vorhersage1');
  };
  const nextIgnition = () => page.keyboard.press('Control+Shift+ArrowRight');
  // A finger's pointer, as a tablet reports it.
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'pointer', value: 'coarse' }] });

  await choose();
  assert.equal((await state()).ignitionStop, true);
  assert.equal(await page.isDisabled('#CheckBox1'), true);
  assert.equal(await page.isVisible('#prediction'), true);
  assert.equal(await page.isVisible('#prediction .answers'), false);

  // V6 clockwise: 1 fires at 120, 4 at 240.
  await nextIgnition();
  assert.equal((await state()).crankAngle, 120);
  assert.equal(await digit(), '?');
  const buttons = page.getByRole('button', { name: /^Antwort: Zylinder \d+$/ });
  assert.equal(await buttons.count(), 6);
  for (let i = 0; i < 6; ++i) {
    const box = await buttons.nth(i).boundingBox();
    assert.ok(box.width >= TOUCH_TARGET_PX && box.height >= TOUCH_TARGET_PX, JSON.stringify(box));
  }
  await page.getByRole('button', { name: 'Antwort: Zylinder 1' }).click();
  assert.equal(await digit(), '1');
  assert.equal(await page.isVisible('#prediction .answers'), false);
  assert.match(await prompt(), /Richtig: Zylinder 1 zündet\..*1 von 1 richtig/);

  await nextIgnition();
  await page.getByRole('button', { name: 'Antwort: Zylinder 5' }).click();
  assert.equal(await digit(), '4');
  assert.match(await prompt(), /Falsch \(5\): Zylinder 4 zündet\..*1 von 2 richtig/);

  await choose();
  assert.equal(await page.isVisible('#prediction'), false);
  const s = await state();
  assert.equal(s.ignitionStop, false);
  assert.equal(await page.isDisabled('#CheckBox1'), false);
  assert.equal(await digit(), String(s.lastFired));
  assert.deepEqual(errors, []);
});
