// SPDX-License-Identifier: MIT
// Frames per second of the page in headless Chromium (Debian's, WebGL 2 from SwiftShader),
// V6 and V12 in faces and lines, at the window's start size and a large size: the animation's
// own rate (one step per displayed frame), and the milliseconds per frame of the step and of
// the draw apart. The draw is timed twice: as the page issues it, and waiting for the GPU
// process to finish it (a pixel read back), which is what bounds the rate. The CPU time the
// GPU process spends per frame (SwiftShader draws there, and the compositor runs there) is
// read from /proc: unlike the rate, it hardly depends on what else the machine is doing.
// With --before, an earlier build of the page is measured beside this one, case by case, in
// --rounds pairs (default 1), each pair back to back, and the median of their ratios printed: the
// machine's speed drifts by more than a change makes within a minute. With --touch, as a touch
// screen shows it (a coarse pointer: the compact layout of phones and tablets). With
// --processors N, as on a machine of N processors (root only: the browser runs on the first N
// and sees only those, so that its software renderer starts that many threads); on a larger
// machine both pages reach the display's rate at most sizes and no difference shows.
// --case 12:faces measures that case alone, at the large size alone with --large.
//   node web/bench/frame_rate.mjs [FRAMES] [WIDTHxHEIGHT] [--before OLD.html] [--rounds K]
//                                 [--touch] [--processors N] [--case LAYOUT:STYLE] [--large]
import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, open, PAGE_URL } from '../tests/browser.mjs';

const args = process.argv.slice(2);
// Options are taken out of the arguments, leaving FRAMES and the size.
const flag = (name) => {
  const at = args.indexOf(name);
  return at >= 0 && args.splice(at, 1).length > 0;
};
const text = (name) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : null;
};
const before = text('--before');
const touch = flag('--touch');
const rounds = Number(text('--rounds') ?? 1);
const processors = Number(text('--processors') ?? 0);
const onlyCase = text('--case');
const largeOnly = flag('--large');
const frames = Number(args[0] ?? 600);
const [largeWidth, largeHeight] = (args[1] ?? '1920x1080').split('x').map(Number);
const MENU_HEIGHT = 19;
const SIZES = [
  ['start', 632, 434 + MENU_HEIGHT],
  ['large', largeWidth, largeHeight],
];
const CASES = [[6, 'faces'], [12, 'faces'], [6, 'lines'], [12, 'lines']];
const selected = (cases) => (onlyCase ? cases.filter(([l, s]) => `${l}:${s}` === onlyCase) : cases);
const PAGES = before ? [['before', pathToFileURL(resolve(before)).href], ['after', PAGE_URL]] : [['', PAGE_URL]];
const WARM_UP = 60;
const CLOCK_TICKS = 100; // per second, as /proc counts CPU time

// CPU milliseconds the browser's GPU processes have used so far (none where /proc is not).
function gpuProcessMs() {
  let ms = 0;
  let pids = [];
  try { pids = readdirSync('/proc').filter((p) => /^\d+$/.test(p)); } catch { return NaN; }
  for (const pid of pids) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=gpu-process')) continue;
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      ms += ((Number(fields[11]) + Number(fields[12])) * 1000) / CLOCK_TICKS;
    } catch { /* ended meanwhile */ }
  }
  return ms;
}

async function measure(context, url, size, layout, style) {
  const { page } = await open(context, `${url}?layout=${layout}&style=${style}`, size[1], size[2]);
  if (touch) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 2 });
    await page.waitForFunction(() => document.getElementById('app').classList.contains('compact'));
  }
  const frame = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  for (let i = 0; i < WARM_UP; ++i) await frame();
  const gpuStart = gpuProcessMs();
  const result = await page.evaluate(({ frames }) => new Promise((done) => {
    const app = window.kurbelschau.app;
    const start = { ...app.stats, time: performance.now() };
    let n = 0;
    requestAnimationFrame(function tick() {
      if (++n < frames) { requestAnimationFrame(tick); return; }
      const s = app.stats;
      const drawn = s.frames - start.frames;
      const elapsed = performance.now() - start.time;
      done({
        view: [app.program.state().viewWidth, app.program.state().viewHeight],
        drawn,
        fps: (drawn * 1000) / elapsed,
        msPerFrame: elapsed / drawn,
        stepMs: (s.stepMs - start.stepMs) / drawn,
        drawIssueMs: (s.drawMs - start.drawMs) / drawn,
      });
    });
  }), { frames });
  result.gpuMs = (gpuProcessMs() - gpuStart) / result.drawn;
  // The draw once more, waiting for the GPU process to finish it: reading a pixel back waits
  // for the frame (gl.finish does not, in Chromium).
  result.drawFinishedMs = await page.evaluate(() => {
    const app = window.kurbelschau.app;
    const gl = app.renderer.gl;
    const pixel = new Uint8Array(4);
    const t0 = performance.now();
    const repeats = 30;
    for (let i = 0; i < repeats; ++i) { app.drawFrame(); gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel); }
    return (performance.now() - t0) / repeats;
  });
  await page.close();
  return result;
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const FIELDS = ['fps', 'msPerFrame', 'stepMs', 'drawIssueMs', 'drawFinishedMs', 'gpuMs'];

const { context, close } = await launch({ processors });
console.log(`${processors > 0 ? `as on ${processors} processors, ` : ''}medians of ${rounds} round(s)`);
console.log('size   view       case       page       fps  ms/frame  step ms  draw ms (issued)  draw ms (finished)  GPU process CPU ms/frame  fps against before');
for (const size of largeOnly ? SIZES.slice(1) : SIZES) {
  for (const [layout, style] of selected(CASES)) {
    const runs = PAGES.map(() => []);
    for (let round = 0; round < rounds; ++round) {
      for (let p = 0; p < PAGES.length; ++p) runs[p].push(await measure(context, PAGES[p][1], size, layout, style));
    }
    PAGES.forEach(([name], p) => {
      const r = Object.fromEntries(FIELDS.map((f) => [f, median(runs[p].map((run) => run[f]))]));
      const ratio = p > 0 ? median(runs[p].map((run, k) => run.fps / runs[0][k].fps)).toFixed(3) : '';
      console.log(`${size[0].padEnd(6)} ${runs[p][0].view.join('x').padEnd(10)} V${String(layout).padEnd(2)} ${style.padEnd(6)} ${name.padEnd(6)} ` +
        `${r.fps.toFixed(1).padStart(6)} ${r.msPerFrame.toFixed(2).padStart(9)} ${r.stepMs.toFixed(3).padStart(8)} ` +
        `${r.drawIssueMs.toFixed(3).padStart(17)} ${r.drawFinishedMs.toFixed(2).padStart(19)} ${r.gpuMs.toFixed(2).padStart(25)} ${ratio.padStart(19)}` +
        (rounds > 1 ? `   fps of each round: ${runs[p].map((run) => run.fps.toFixed(1)).join(' ')}` : ''));
    });
  }
}
await close();
