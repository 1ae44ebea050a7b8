// SPDX-License-Identifier: MIT
// The working-cycle chart on a canvas, as the window's chart paints it (chart/ painter): its
// rows come from the program's own chart computation, compiled into the page.
'use strict';
(function (KS) {
  const CYCLE = 720;
  const PAPER = '#fbfbf8';
  const INK = '#1e1e1e';
  const SOFT_INK = '#555555';
  const GRID = 'rgba(0,0,0,0.15)';
  const ROW_OUTLINE = '#4a4a4a';
  const SEPARATOR = 'rgba(255,255,255,0.75)';
  const IGNITION_INK = '#1b1b1b';
  const STOP_INK = '#c0141c';
  const ACCENT = '#1f5fbf';
  const HALO = 'rgba(255,255,255,0.86)';
  const LIGHT = '#ffffff';
  const DARK = '#141414';
  const FACE = '"DejaVu Sans", "Liberation Sans", sans-serif';

  const MIN_FONT = 9;
  const MAX_FONT = 22;
  const HEADER_LINES = 3.3;
  const SCALE_LINES = 2.0;
  const LEGEND_LINES = 2.0;
  const LABEL_COLUMN = 4.4;
  const RIGHT_ROOM = 1.4;
  const ROW_FILL = 0.84;
  const PIN_LABEL_ROWS = 2.6;
  const STROKE_DEGREES = 180;
  const MINOR_TICK = 30;
  const MAJOR_TICK = 90;
  const DARK_BAND = 125;
  const CURSOR_WIDTH = 2;
  const HALO_WIDTH = 5;
  const HIGHLIGHT_WIDTH = 2.5;
  const MIN_MARK_WIDTH = 2;

  const { tr, arg } = KS.I18n;
  const chartText = (source) => tr('CycleChart', source);
  const clamp = (v, lo, hi) => Math.min(hi, Math.max(lo, v));
  const font = (px, bold) => `${bold ? 'bold ' : ''}${Math.max(1, Math.round(px))}px ${FACE}`;
  const rgb = (c) => `rgb(${c[0]},${c[1]},${c[2]})`;
  const luminance = (c) => 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];

  function layout(width, height, rows) {
    const f = clamp(Math.min(width / 55, height / 30), MIN_FONT, MAX_FONT);
    const margin = clamp(Math.min(width, height) * 0.025, 6, 22);
    const g = { width, height, f, rows: Math.max(rows, 1) };
    g.header = { x: margin, y: margin, w: width - 2 * margin, h: f * HEADER_LINES };
    const plotLeft = margin + f * LABEL_COLUMN;
    const plotRight = width - margin - f * RIGHT_ROOM;
    g.scale = { x: plotLeft, y: g.header.y + g.header.h, w: plotRight - plotLeft, h: f * SCALE_LINES };
    g.legend = { x: margin, y: height - margin - f * LEGEND_LINES, w: width - 2 * margin, h: f * LEGEND_LINES };
    g.plot = { x: plotLeft, y: g.scale.y + g.scale.h, w: plotRight - plotLeft };
    g.plot.h = g.legend.y - g.plot.y;
    g.labels = { x: margin, w: plotLeft - margin };
    g.rowPitch = g.plot.h / g.rows;
    g.rowHeight = g.rowPitch * ROW_FILL;
    g.X = (angle) => g.plot.x + (g.plot.w * angle) / CYCLE;
    g.row = (i) => ({ x: g.plot.x, y: g.plot.y + i * g.rowPitch + (g.rowPitch - g.rowHeight) / 2, w: g.plot.w, h: g.rowHeight });
    g.label = (i) => { const r = g.row(i); return { x: g.labels.x, y: r.y, w: g.labels.w - f * 0.5, h: r.h }; };
    return g;
  }

  function text(ctx, s, x, y, align, baseline) {
    ctx.textAlign = align || 'left';
    ctx.textBaseline = baseline || 'middle';
    ctx.fillText(s, x, y);
  }

  function elide(ctx, s, width) {
    if (ctx.measureText(s).width <= width) return s;
    while (s.length > 1 && ctx.measureText(s + '…').width > width) s = s.slice(0, -1);
    return s + '…';
  }

  function header(ctx, g, data, stop) {
    const f = g.f;
    ctx.fillStyle = INK;
    ctx.font = font(f * 1.3, true);
    const titleH = f * 1.3 * 1.2;
    text(ctx, arg(chartText('Taktdiagramm V%1 · %2° Spreizwinkel'), data.cylinders, data.bankAngle), g.header.x, g.header.y + titleH / 2);
    if (stop) {
      ctx.font = font(f, true);
      ctx.fillStyle = STOP_INK;
      text(ctx, chartText('Zündstopp'), g.header.x + g.header.w, g.header.y + titleH / 2, 'right');
    }
    ctx.font = font(f * 0.95);
    ctx.fillStyle = SOFT_INK;
    const details = arg(chartText('Zündfolge %1   ·   Zündabstand %2   ·   Schrittweite %3   ·   Drehung: %4'),
      data.firingOrder, data.firingInterval + '°', data.stepWidth + '°',
      chartText(data.clockwise ? 'Uhrzeigersinn' : 'mathematisch'));
    text(ctx, elide(ctx, details, g.header.w), g.header.x, g.header.y + titleH * 1.1 + f * 0.6);
  }

  function scale(ctx, g) {
    const f = g.f;
    ctx.font = font(f);
    const labelStep = g.X(MAJOR_TICK) - g.X(0) > ctx.measureText('720°').width * 1.4 ? MAJOR_TICK : STROKE_DEGREES;
    const base = g.scale.y + g.scale.h - f * 0.25;
    ctx.strokeStyle = INK;
    ctx.fillStyle = INK;
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.moveTo(g.X(0), base);
    ctx.lineTo(g.X(CYCLE), base);
    for (let a = 0; a <= CYCLE; a += MINOR_TICK) {
      const tick = f * (a % MAJOR_TICK === 0 ? 0.5 : 0.28);
      ctx.moveTo(g.X(a), base);
      ctx.lineTo(g.X(a), base - tick);
      if (a % labelStep === 0) text(ctx, a + '°', g.X(a), base - f * 0.55, 'center', 'bottom');
    }
    ctx.stroke();
    ctx.fillStyle = SOFT_INK;
    text(ctx, chartText('Zyl.'), g.labels.x, g.scale.y + g.scale.h, 'left', 'bottom');
  }

  function grid(ctx, g) {
    ctx.save();
    ctx.strokeStyle = GRID;
    ctx.setLineDash([4, 2]);
    ctx.beginPath();
    for (let a = STROKE_DEGREES; a < CYCLE; a += STROKE_DEGREES) {
      ctx.moveTo(g.X(a), g.plot.y);
      ctx.lineTo(g.X(a), g.plot.y + g.plot.h);
    }
    ctx.stroke();
    ctx.restore();
  }

  const colourAt = (row, angle) => {
    const run = row.colours.find((r) => angle >= r.first && angle <= r.last);
    return run ? run.rgb : [251, 251, 248];
  };

  function label(ctx, g, box, row, ink) {
    ctx.fillStyle = ink;
    ctx.font = font(Math.min(g.f * 1.15, g.rowHeight * 0.6), true);
    if (g.rowHeight < g.f * PIN_LABEL_ROWS) {
      text(ctx, String(row.cylinder), box.x + box.w / 2, box.y + box.h / 2, 'center');
      return;
    }
    const split = box.y + box.h * 0.58;
    text(ctx, String(row.cylinder), box.x + box.w / 2, split, 'center', 'bottom');
    ctx.font = font(g.f * 0.78);
    text(ctx, arg(chartText('Zapfen %1'), row.crankPin), box.x + box.w / 2, split, 'center', 'top');
  }

  function ignition(ctx, g, mark, bar, stop) {
    const ink = stop ? STOP_INK : IGNITION_INK;
    const first = mark.centre - Math.trunc((mark.width - 1) / 2);
    const size = Math.min(bar.h * 0.34, g.f * 0.8);
    for (const shift of [-CYCLE, 0, CYCLE]) {
      const from = Math.max(first + shift, 0);
      const to = Math.min(first + shift + mark.width - 1, CYCLE - 1);
      if (from > to) continue;
      let x0 = g.X(from);
      let x1 = g.X(to + 1);
      if (x1 - x0 < MIN_MARK_WIDTH) { const c = (x0 + x1) / 2; x0 = c - 1; x1 = c + 1; }
      ctx.fillStyle = ink;
      ctx.fillRect(x0, bar.y, x1 - x0, bar.h);
      if (mark.centre + shift < 0 || mark.centre + shift >= CYCLE) continue;
      const xc = g.X(mark.centre + shift + 0.5);
      ctx.beginPath();
      ctx.moveTo(xc - size * 0.65, bar.y);
      ctx.lineTo(xc + size * 0.65, bar.y);
      ctx.lineTo(xc, bar.y + size);
      ctx.closePath();
      ctx.fill();
      ctx.strokeStyle = LIGHT;
      ctx.lineWidth = 0.8;
      ctx.stroke();
    }
  }

  function row(ctx, g, r, i, stop) {
    const bar = g.row(i);
    r.colours.forEach((run, k) => {
      const end = k + 1 < r.colours.length ? r.colours[k + 1].last : run.last;
      ctx.fillStyle = rgb(run.rgb);
      ctx.fillRect(g.X(run.first), bar.y, g.X(end + 1) - g.X(run.first), bar.h);
    });
    ctx.font = font(Math.min(g.f, g.rowHeight * 0.45));
    for (const band of r.strokes) {
      const x0 = g.X(band.first);
      const x1 = g.X(band.last + 1);
      if (band.first > 0) {
        ctx.strokeStyle = SEPARATOR;
        ctx.lineWidth = 1;
        ctx.beginPath();
        ctx.moveTo(x0, bar.y);
        ctx.lineTo(x0, bar.y + bar.h);
        ctx.stroke();
      }
      const name = tr('Stroke', band.name);
      if (ctx.measureText(name).width + g.f * 0.8 > x1 - x0) continue;
      const under = colourAt(r, Math.trunc((band.first + band.last) / 2));
      ctx.fillStyle = luminance(under) < DARK_BAND ? LIGHT : DARK;
      text(ctx, name, (x0 + x1) / 2, bar.y + bar.h / 2, 'center');
    }
    ignition(ctx, g, r.ignition, bar, stop);
    ctx.strokeStyle = ROW_OUTLINE;
    ctx.lineWidth = 1;
    ctx.strokeRect(bar.x, bar.y, bar.w, bar.h);
    label(ctx, g, g.label(i), r, INK);
  }

  function legend(ctx, g, stop) {
    ctx.font = font(g.f * 0.95);
    const h = g.f * 0.95 * 1.2;
    const top = g.legend.y + g.legend.h - h * 1.2;
    const ink = stop ? STOP_INK : IGNITION_INK;
    let x = g.legend.x;
    const item = (label, sample) => {
      const width = h * 0.95 + ctx.measureText(label).width;
      if (x + width > g.legend.x + g.legend.w) return;
      ctx.save();
      sample(x, top + h * 0.15, h * 0.7, h * 0.7);
      ctx.restore();
      ctx.fillStyle = SOFT_INK;
      text(ctx, label, x + h * 0.95, top + h / 2);
      x += width + h * 1.2;
    };
    item(chartText(stop ? 'Zündung: hier hält der Zündstopp' : 'Zündung'), (sx, sy, w, sh) => {
      const cx = sx + w / 2;
      ctx.fillStyle = ink;
      ctx.fillRect(cx - 1, sy, 2, sh);
      ctx.beginPath();
      ctx.moveTo(cx - w * 0.4, sy);
      ctx.lineTo(cx + w * 0.4, sy);
      ctx.lineTo(cx, sy + sh * 0.45);
      ctx.closePath();
      ctx.fill();
    });
    item(chartText('Kurbelwinkel'), (sx, sy, w, sh) => {
      ctx.fillStyle = INK;
      ctx.fillRect(sx + w / 2 - CURSOR_WIDTH / 2, sy, CURSOR_WIDTH, sh);
    });
    item(chartText('zuletzt gezündet'), (sx, sy, w, sh) => {
      ctx.strokeStyle = ACCENT;
      ctx.lineWidth = HIGHLIGHT_WIDTH;
      ctx.strokeRect(sx, sy + sh * 0.2, w, sh * 0.6);
    });
  }

  function highlight(ctx, g, data, i) {
    const box = g.label(i);
    ctx.fillStyle = ACCENT;
    ctx.beginPath();
    ctx.roundRect(box.x + 1, box.y, box.w - 2, box.h, g.f * 0.3);
    ctx.fill();
    label(ctx, g, box, data.rows[i], LIGHT);
    const r = g.row(i);
    ctx.strokeStyle = ACCENT;
    ctx.lineWidth = HIGHLIGHT_WIDTH;
    ctx.strokeRect(r.x - 0.5 - HIGHLIGHT_WIDTH / 2, r.y - 0.5 - HIGHLIGHT_WIDTH / 2,
      r.w + 1 + HIGHLIGHT_WIDTH, r.h + 1 + HIGHLIGHT_WIDTH);
  }

  function cursor(ctx, g, angle) {
    const x = g.X(angle + 0.5);
    const top = g.scale.y + g.scale.h - g.f * 0.25;
    const bottom = g.plot.y + g.plot.h;
    ctx.fillStyle = HALO;
    ctx.fillRect(x - HALO_WIDTH / 2, top, HALO_WIDTH, bottom - top);
    ctx.fillStyle = INK;
    ctx.fillRect(x - CURSOR_WIDTH / 2, top, CURSOR_WIDTH, bottom - top);
    ctx.font = font(g.f, true);
    const label = angle + '°';
    const w = ctx.measureText(label).width + g.f * 0.7;
    const h = g.f * 1.2 * 1.1;
    ctx.beginPath();
    ctx.roundRect(x - w / 2, g.scale.y, w, h, g.f * 0.25);
    ctx.fill();
    ctx.fillStyle = LIGHT;
    text(ctx, label, x, g.scale.y + h / 2, 'center');
  }

  // The chart without cursor and highlight, kept while the rows, the stop and the size stay:
  // a step then only copies it and paints the moment over it, as the window's chart does.
  function background(cache, data, stop, width, height, ratio) {
    const language = KS.I18n.language;
    if (cache.data === data && cache.stop === stop && cache.width === width &&
        cache.height === height && cache.ratio === ratio && cache.language === language) {
      return cache.canvas;
    }
    const canvas = cache.canvas || document.createElement('canvas');
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    const ctx = canvas.getContext('2d');
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    const g = layout(width, height, data.rows.length);
    ctx.fillStyle = PAPER;
    ctx.fillRect(0, 0, width, height);
    header(ctx, g, data, stop);
    scale(ctx, g);
    grid(ctx, g);
    data.rows.forEach((r, i) => row(ctx, g, r, i, stop));
    legend(ctx, g, stop);
    Object.assign(cache, { canvas, data, stop, width, height, ratio, language });
    return canvas;
  }

  // The whole chart for `data` (from the program's chart()) with the cursor at `moment`.
  function paint(canvas, data, moment, cache = {}) {
    const ratio = window.devicePixelRatio || 1;
    const width = canvas.clientWidth || canvas.width;
    const height = canvas.clientHeight || canvas.height;
    if (canvas.width !== Math.round(width * ratio)) canvas.width = Math.round(width * ratio);
    if (canvas.height !== Math.round(height * ratio)) canvas.height = Math.round(height * ratio);
    const ctx = canvas.getContext('2d');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(background(cache, data, moment.ignitionStop, width, height, ratio), 0, 0);
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    const g = layout(width, height, data.rows.length);
    const i = data.rows.findIndex((r) => r.cylinder === moment.lastFired);
    if (i >= 0) highlight(ctx, g, data, i);
    cursor(ctx, g, moment.crankAngle);
  }

  KS.Chart = { paint, layout };
})(window.KS = window.KS || {});
