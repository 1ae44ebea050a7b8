// SPDX-License-Identifier: MIT
// The cylinder numbers over the view, as the window draws them over its frame: the program
// lays them out (labelBoxes()) as filled rectangles, and this only fills them.
'use strict';
(function (KS) {
  const FIELDS = 7; // x, y, width, height, red, green, blue

  // `boxes` from the program's labelBoxes(): the rectangles one after another, in drawing order.
  function drawLabels(canvas, boxes) {
    const ctx = canvas.getContext('2d');
    for (let i = 0; i < boxes.length; i += FIELDS) {
      ctx.fillStyle = `rgb(${boxes[i + 4]},${boxes[i + 5]},${boxes[i + 6]})`;
      ctx.fillRect(boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]);
    }
  }

  KS.drawLabels = drawLabels;
})(window.KS = window.KS || {});
