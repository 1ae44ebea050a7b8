// SPDX-License-Identifier: MIT
// "Ansicht → Zündungen hören" in the page: the clicks the page hands to Web Audio, rendered in
// an offline context, measured as an ear tells them apart (where each begins, its pitch by its
// zero crossings) and held against the firing facts of the engines; and the item itself, off
// at the start, switched on while the engine turns without an error, device or none.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, PAGE_URL } from './browser.mjs';

const RATE = 48000;
const CYCLE_SECONDS = 6;
const AUDIBLE = 1e-4;
const GAP_SAMPLES = RATE / 200;
const PITCH_WINDOW_SECONDS = 0.03;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// One working cycle of the design from where the link puts it, rendered through the page's own
// scheduling into an offline context: the core's onsets and the samples.
async function renderCycle(design, angle) {
  const { page, errors } = await open(browser.context, `${PAGE_URL}?design=${design}&angle=${angle}&stop`);
  const result = await page.evaluate(async ([rate, seconds]) => {
    const app = window.kurbelschau.app;
    const onsets = app.core.cycleOnsets(app.program, seconds);
    const context = new OfflineAudioContext(1, Math.round(rate * (seconds + 0.1)), rate);
    window.KS.Sound.schedule(context, app.core, onsets);
    const samples = (await context.startRendering()).getChannelData(0);
    const pitches = [1, 2].map((bank) => app.core.ignitionPitch(bank));
    return { onsets, samples: Array.from(samples), pitches };
  }, [RATE, CYCLE_SECONDS]);
  await page.close();
  assert.deepEqual(errors, []);
  return result;
}

function detectOnsets(samples) {
  const onsets = [];
  let silent = GAP_SAMPLES;
  samples.forEach((x, i) => {
    if (Math.abs(x) > AUDIBLE) {
      if (silent >= GAP_SAMPLES) onsets.push(i);
      silent = 0;
    } else {
      ++silent;
    }
  });
  return onsets;
}

function pitchAt(samples, start) {
  const length = Math.round(PITCH_WINDOW_SECONDS * RATE);
  let crossings = 0;
  for (let i = start + 1; i < start + length; ++i) {
    if ((samples[i - 1] < 0) !== (samples[i] < 0)) ++crossings;
  }
  return crossings / (2 * PITCH_WINDOW_SECONDS);
}

// Whether `got` is `pattern` begun somewhere in it.
function sameCycle(got, pattern) {
  if (got.length !== pattern.length) return false;
  return pattern.some((_, shift) => got.every((x, i) => x === pattern[(i + shift) % pattern.length]));
}

const degrees = (samples) => Math.round((samples / RATE / CYCLE_SECONDS) * 720);

// Intervals in crank degrees between `starts` (samples) within one cycle, the last one
// closing the cycle to the first.
function intervals(starts) {
  const cycle = RATE * CYCLE_SECONDS;
  return starts.map((s, i) => degrees(i + 1 < starts.length ? starts[i + 1] - s : starts[0] + cycle - s));
}

// The firing facts as the textbooks give them, the cylinders numbered bank by bank (1 to n/2
// the first bank): the cross-plane V8 fires 1-5-4-8-6-3-7-2 every 90°, each bank after 180°,
// 270°, 180° and 90°; the 90° V6 on shared crank pins alternately after 90° and 150°.
const CASES = [
  { design: 'v8-crossplane', angle: 0, banks: [1, 2, 1, 2, 2, 1, 2, 1], intervals: [90], bankRhythm: [180, 270, 180, 90] },
  { design: 'v8-crossplane', angle: 500, banks: [1, 2, 1, 2, 2, 1, 2, 1], intervals: [90], bankRhythm: [180, 270, 180, 90] },
  { design: 'v6-90', angle: 0, banks: [1, 2, 1, 2, 1, 2], intervals: [90, 150] },
];

test('one onset per ignition at its time, at its bank\'s pitch, with the engine\'s rhythm', async () => {
  for (const c of CASES) {
    const { onsets, samples, pitches } = await renderCycle(c.design, c.angle);
    const label = `${c.design} from ${c.angle}°`;
    assert.equal(onsets.length, c.banks.length, label);
    assert.ok(Math.abs(pitches[0] - pitches[1]) > 0.2 * pitches[1], 'the banks sound apart');
    const heard = detectOnsets(samples);
    assert.equal(heard.length, onsets.length, label);
    const banksHeard = [];
    heard.forEach((at, i) => {
      // At the ignition's time, within one sample frame.
      assert.ok(Math.abs(at - onsets[i].seconds * RATE) <= 1, `${label}: onset ${i} at ${at}, due ${onsets[i].seconds * RATE}`);
      const pitch = pitchAt(samples, at);
      const bank = Math.abs(pitch - pitches[0]) < Math.abs(pitch - pitches[1]) ? 1 : 2;
      assert.ok(Math.abs(pitch - pitches[bank - 1]) < 0.03 * pitches[bank - 1], `${label}: pitch ${pitch}`);
      const cylinder = onsets[i].cylinder;
      assert.equal(bank, cylinder <= c.banks.length / 2 ? 1 : 2, `${label}: cylinder ${cylinder}`);
      banksHeard.push(bank);
    });
    assert.ok(sameCycle(banksHeard, c.banks), `${label}: banks ${banksHeard}`);
    const pattern = Array.from({ length: heard.length }, (_, i) => c.intervals[i % c.intervals.length]);
    assert.ok(sameCycle(intervals(heard), pattern), `${label}: intervals ${intervals(heard)}`);
    for (const bank of c.bankRhythm ? [1, 2] : []) {
      const own = heard.filter((_, i) => banksHeard[i] === bank);
      assert.ok(sameCycle(intervals(own), c.bankRhythm), `${label}: bank ${bank} ${intervals(own)}`);
    }
  }
});

test('off at the start, last in "Ansicht"; on while turning, nothing fails', async () => {
  const { page, errors } = await open(browser.context, PAGE_URL);
  const item = '#ZuendungenHoeren1';
  assert.equal(await page.getAttribute(item, 'aria-checked'), 'false');
  assert.equal(await page.evaluate(() => window.kurbelschau.app.sound.context), null, 'no audio before it is asked for');
  const last = await page.evaluate(() => [...document.querySelectorAll('#Ansicht1 [role^="menuitem"]')].pop().id);
  assert.equal(last, 'ZuendungenHoeren1');
  await page.click('#Ansicht1 .head');
  await page.click(item);
  assert.equal(await page.getAttribute(item, 'aria-checked'), 'true');
  // Every ignition the core registers reaches the sound while it is on.
  const heard = await page.evaluate(() => new Promise((resolve) => {
    const app = window.kurbelschau.app;
    const sound = app.sound;
    const ignited = sound.ignited.bind(sound);
    const banks = [];
    sound.ignited = (bank) => { banks.push(bank); ignited(bank); };
    setTimeout(() => resolve({ banks, state: sound.context ? sound.context.state : 'none', played: sound.played }), 1500);
  }));
  assert.ok(heard.banks.length >= 3, `ignitions ${heard.banks.length}`);
  assert.ok(heard.banks.every((b) => b === 1 || b === 2));
  // Where the browser has a device the clicks are played, where it has none the page is silent.
  if (heard.state === 'running') assert.ok(heard.played >= heard.banks.length - 1, `played ${heard.played}`);
  await page.click('#Ansicht1 .head');
  await page.click(item);
  assert.equal(await page.getAttribute(item, 'aria-checked'), 'false');
  assert.equal(await page.evaluate(() => window.kurbelschau.app.program.state().running), true);
  assert.deepEqual(errors, []);
  console.log(`audio context in this browser: ${heard.state}, ${heard.played} clicks played`);
  await page.close();
});
