// SPDX-License-Identifier: MIT
// The cylinder numbers over the view, as the window draws them over its frame: dot-matrix
// digits from the program's font, on paper (the last-fired one in the yellow of the flash),
// sized by the view's height.
'use strict';
(function (KS) {
  // Pixels per view height for one cell of a digit: big enough to read across a classroom.
  const VIEW_HEIGHT_PER_CELL = 150;
  const MIN_CELL = 2;
  const LABEL_PADDING = 2; // cells around the digits
  const DIGIT_ROWS = 7;
  const DIGIT_COLUMNS = 5;
  const PAPER = 'rgb(237,237,237)';
  const FIRED = 'rgb(255,217,26)';
  const INK = 'rgb(26,26,26)';

  // `labels` from the program's labels(); `digitCells(text)` gives the lit cells x, y, x, y …
  function drawLabels(canvas, labels, digitCells) {
    const ctx = canvas.getContext('2d');
    const cell = Math.max(MIN_CELL, Math.round(canvas.height / VIEW_HEIGHT_PER_CELL));
    // The last-fired label last, so that it stays on top where labels overlap.
    labels.sort((a, b) => a.lastFired - b.lastFired);
    for (const label of labels) {
      const text = String(label.cylinder);
      const columns = text.length * (DIGIT_COLUMNS + 1) - 1;
      const w = (columns + 2 * LABEL_PADDING) * cell;
      const h = (DIGIT_ROWS + 2 * LABEL_PADDING) * cell;
      const left = Math.round(label.x - w / 2);
      const top = Math.round(label.y - h / 2);
      ctx.fillStyle = INK;
      ctx.fillRect(left - 1, top - 1, w + 2, h + 2);
      ctx.fillStyle = label.lastFired ? FIRED : PAPER;
      ctx.fillRect(left, top, w, h);
      ctx.fillStyle = INK;
      const cells = digitCells(text);
      for (let i = 0; i < cells.length; i += 2) {
        ctx.fillRect(left + (LABEL_PADDING + cells[i]) * cell, top + (LABEL_PADDING + cells[i + 1]) * cell, cell, cell);
      }
    }
  }

  KS.drawLabels = drawLabels;
})(window.KS = window.KS || {});
