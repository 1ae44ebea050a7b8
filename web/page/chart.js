// SPDX-License-Identifier: MIT
// Draws the working-cycle chart's shapes on a canvas, as the program's chart scene hands them
// over (chart/chart_scene.h, compiled into the page): boxes, lines, wedges and texts with
// their places, sizes and colours. Nothing about the chart is decided here.
'use strict';
(function (KS) {
  const css = (c) => `rgba(${c[0]},${c[1]},${c[2]},${c[3] / 255})`;
  const visible = (c) => c[3] > 0;

  // Edges on whole device pixels, as the window draws its bars without smoothing.
  function snapped(box, ratio) {
    const x0 = Math.round(box[0] * ratio) / ratio;
    const y0 = Math.round(box[1] * ratio) / ratio;
    const x1 = Math.round((box[0] + box[2]) * ratio) / ratio;
    const y1 = Math.round((box[1] + box[3]) * ratio) / ratio;
    return [x0, y0, x1 - x0, y1 - y0];
  }

  function outline(ctx, s) {
    if (!visible(s.stroke) || s.lineWidth <= 0) return;
    ctx.strokeStyle = css(s.stroke);
    ctx.lineWidth = s.lineWidth;
    ctx.setLineDash((s.dash || []).map((d) => d * s.lineWidth));
    ctx.stroke();
  }

  function box(ctx, s, ratio) {
    const [x, y, w, h] = s.crisp ? snapped(s.box, ratio) : s.box;
    ctx.beginPath();
    if (s.corner > 0) ctx.roundRect(x, y, w, h, s.corner);
    else ctx.rect(x, y, w, h);
    if (visible(s.fill)) {
      ctx.fillStyle = css(s.fill);
      ctx.fill();
    }
    outline(ctx, s);
  }

  function path(ctx, s, closed) {
    ctx.beginPath();
    s.points.forEach(([x, y], i) => (i === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y)));
    if (closed) ctx.closePath();
    if (closed && visible(s.fill)) {
      ctx.fillStyle = css(s.fill);
      ctx.fill();
    }
    outline(ctx, s);
  }

  function text(ctx, s, family) {
    ctx.font = `${s.bold ? 'bold ' : ''}${s.px}px ${family}`;
    ctx.fillStyle = css(s.fill);
    ctx.textAlign = s.align;
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(s.text, s.anchor[0], s.anchor[1]);
  }

  // `shapes` in CSS pixels on a context scaled by `ratio` device pixels to one.
  function draw(ctx, shapes, ratio, family) {
    ctx.save();
    for (const s of shapes) {
      if (s.kind === 'box') box(ctx, s, ratio);
      else if (s.kind === 'line') path(ctx, s, false);
      else if (s.kind === 'polygon') path(ctx, s, true);
      else if (s.kind === 'text') text(ctx, s, family);
    }
    ctx.restore();
  }

  // A canvas of `width` x `height` CSS pixels at `ratio`, with the shape lists drawn in order.
  function picture(width, height, ratio, family, ...lists) {
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    const ctx = canvas.getContext('2d');
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    for (const shapes of lists) draw(ctx, shapes, ratio, family);
    return canvas;
  }

  KS.Chart = { draw, picture };
})(window.KS = window.KS || {});
