// SPDX-License-Identifier: MIT
// The page's picture of a state beside the exporter's picture of the same state.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { open, PAGE_URL } from './browser.mjs';

const HERE = fileURLToPath(new URL('.', import.meta.url));

export const EXPORTER = resolve(process.env.KURBELSCHAU_EXPORT ??
  join(HERE, '../../build/export/kurbelschau-export'));

// A pixel differs when one of its channels is off by more than this many levels.
export const LEVELS = 8;

// The exporter's options for a state given as [name, value] pairs.
function exporterArguments(options) {
  return options.flatMap(([name, value]) => ['--' + name, String(value)]);
}

export function exportPicture(options) {
  const dir = mkdtempSync(join(tmpdir(), 'kurbelschau-export-'));
  try {
    const out = join(dir, 'picture.png');
    execFileSync(EXPORTER, [...exporterArguments(options), '--quiet', '--out', out]);
    return readFileSync(out);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export function stateQuery(options) {
  const params = new URLSearchParams(options.map(([n, v]) => [n, String(v)]));
  params.append('stop', '');
  return '?' + params.toString();
}

// Measured on Debian 12 (Mesa llvmpipe for the exporter, Chromium's SwiftShader for the page),
// with room for the other's rounding: faces and points differ in a few edge pixels, lines in
// the pixels the two rasterisers pick along a slanting line.
export const TOLERANCE = {
  faces: { offShare: 0.002, meanDifference: 0.25 },
  points: { offShare: 0.005, meanDifference: 0.4 },
  lines: { offShare: 0.015, meanDifference: 0.8 },
};

// Opens the page in the state and compares its frame with `png` (the exporter's picture).
export async function comparePage(context, options, png, { diffImage = false } = {}) {
  const { page, errors } = await open(context, PAGE_URL + stateQuery(options));
  try {
    return { ...(await compareFrame(page, png, { diffImage })), errors };
  } finally {
    await page.close();
  }
}

// The page's frame drawn again beside `png`: the share of pixels off by more than LEVELS in
// any channel, and the mean difference of all channels in levels.
export async function compareFrame(page, png, { diffImage = false } = {}) {
  return page.evaluate(async ({ base64, levels, diffImage }) => {
    const shot = window.kurbelschau.app.snapshot();
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
      { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext('2d');
    ctx.drawImage(bitmap, 0, 0);
    const want = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
    if (bitmap.width !== shot.width || bitmap.height !== shot.height) {
      return { sizeMismatch: [shot.width, shot.height, bitmap.width, bitmap.height] };
    }
    let off = 0;
    let sum = 0;
    const marks = ctx.createImageData(bitmap.width, bitmap.height);
    for (let i = 0; i < want.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(want[i + c] - shot.data[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > levels) ++off;
      // The exporter's picture, darkened, with the differing pixels in red.
      marks.data[i] = worst > levels ? 255 : want[i] / 3;
      marks.data[i + 1] = worst > levels ? 0 : want[i + 1] / 3;
      marks.data[i + 2] = worst > levels ? 0 : want[i + 2] / 3;
      marks.data[i + 3] = 255;
    }
    const pixels = want.length / 4;
    const result = { offShare: off / pixels, meanDifference: sum / (pixels * 3) };
    if (diffImage) {
      ctx.putImageData(marks, 0, 0);
      const blob = await canvas.convertToBlob({ type: 'image/png' });
      const buffer = new Uint8Array(await blob.arrayBuffer());
      let text = '';
      for (const b of buffer) text += String.fromCharCode(b);
      result.diffPng = btoa(text);
    }
    return result;
  }, { base64: png.toString('base64'), levels: LEVELS, diffImage });
}

// Two PNG pictures side by side, as compareFrame measures a frame against one.
export async function comparePngs(page, a, b) {
  return page.evaluate(async ({ first, second, levels }) => {
    const decode = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const ctx = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      ctx.drawImage(bitmap, 0, 0);
      return ctx.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [p, q] = [await decode(first), await decode(second)];
    if (p.width !== q.width || p.height !== q.height) {
      return { sizeMismatch: [p.width, p.height, q.width, q.height] };
    }
    let off = 0;
    let sum = 0;
    for (let i = 0; i < p.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(p.data[i + c] - q.data[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > levels) ++off;
    }
    const pixels = p.data.length / 4;
    return { offShare: off / pixels, meanDifference: sum / (pixels * 3) };
  }, { first: a.toString('base64'), second: b.toString('base64'), levels: LEVELS });
}
