// SPDX-License-Identifier: MIT
// The cylinder numbers over the view, as the window draws them over its frame: the program
// draws each label (frame, paper and its number from the digits' outlines) into pixels of its
// own (labelBoxes()), and this only puts them in place, so the page shows the window's pixels.
'use strict';
(function (KS) {
  // `pictures` from the program's labelBoxes() for the canvas's size in device pixels, in
  // drawing order.
  function drawLabels(canvas, pictures) {
    const ctx = canvas.getContext('2d');
    for (const p of pictures) {
      ctx.putImageData(new ImageData(p.rgba, p.width, p.height), p.x, p.y);
    }
  }

  KS.drawLabels = drawLabels;
})(window.KS = window.KS || {});
