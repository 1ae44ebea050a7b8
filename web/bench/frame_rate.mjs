// Frames per second of the page in headless Chromium (Debian's, WebGL 2 from SwiftShader),
// V6 and V12 in faces and lines, at the window's start size and a large size: the animation's
// own rate (one step per displayed frame), and the milliseconds per frame of the step and of
// the draw apart. The draw is timed twice: as the page issues it, and waiting for the GPU
// process to finish it (a pixel read back), which is what bounds the rate.
//   node web/bench/frame_rate.mjs [FRAMES] [WIDTHxHEIGHT]
import { launch, open, PAGE_URL } from '../tests/browser.mjs';

const frames = Number(process.argv[2] ?? 600);
const [largeWidth, largeHeight] = (process.argv[3] ?? '1920x1080').split('x').map(Number);
const MENU_HEIGHT = 19;
const SIZES = [
  ['start', 632, 434 + MENU_HEIGHT],
  ['large', largeWidth, largeHeight],
];
const CASES = [[6, 'faces'], [12, 'faces'], [6, 'lines'], [12, 'lines']];
const WARM_UP = 60;

async function measure(context, size, layout, style) {
  const { page } = await open(context, `${PAGE_URL}?layout=${layout}&style=${style}`, size[1], size[2]);
  const result = await page.evaluate(({ frames, warmUp }) => new Promise((done) => {
    const app = window.kurbelschau.app;
    let n = 0;
    let start;
    requestAnimationFrame(function tick() {
      if (++n === warmUp) start = { ...app.stats, time: performance.now() };
      if (n < warmUp + frames) { requestAnimationFrame(tick); return; }
      const s = app.stats;
      const drawn = s.frames - start.frames;
      const elapsed = performance.now() - start.time;
      // The draw once more, waiting for the GPU process to finish it: reading a pixel back
      // waits for the frame (gl.finish does not, in Chromium).
      const gl = app.renderer.gl;
      const pixel = new Uint8Array(4);
      const t0 = performance.now();
      const repeats = 30;
      for (let i = 0; i < repeats; ++i) { app.drawFrame(); gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel); }
      done({
        view: [app.program.state().viewWidth, app.program.state().viewHeight],
        fps: (drawn * 1000) / elapsed,
        msPerFrame: elapsed / drawn,
        stepMs: (s.stepMs - start.stepMs) / drawn,
        drawIssueMs: (s.drawMs - start.drawMs) / drawn,
        drawFinishedMs: (performance.now() - t0) / repeats,
      });
    });
  }), { frames, warmUp: WARM_UP });
  await page.close();
  return result;
}

const { context, close } = await launch();
console.log('size   view       case        fps   ms/frame  step ms  draw ms (issued)  draw ms (finished)');
for (const size of SIZES) {
  for (const [layout, style] of CASES) {
    const r = await measure(context, size, layout, style);
    console.log(`${size[0].padEnd(6)} ${r.view.join('x').padEnd(10)} V${String(layout).padEnd(2)} ${style.padEnd(6)} ` +
      `${r.fps.toFixed(1).padStart(6)} ${r.msPerFrame.toFixed(2).padStart(9)} ${r.stepMs.toFixed(3).padStart(8)} ` +
      `${r.drawIssueMs.toFixed(3).padStart(17)} ${r.drawFinishedMs.toFixed(2).padStart(19)}`);
  }
}
await close();
