// SPDX-License-Identifier: MIT
// The faces style's background as the compositor shows it, behind a view canvas that is clear
// wherever the model is not. The background is graded from bottom to top, the same along every
// row, so one column of it holds all of it: the renderer draws it once, the column is read back,
// and a canvas one pixel wide, stretched over the view, shows it from then on, so that software
// WebGL no longer fills the whole view with it every frame.
'use strict';
(function (KS) {
  class Backdrop {
    // `canvas` is the 2D canvas under the view's WebGL canvas.
    constructor(gl, canvas) {
      this.gl = gl;
      this.canvas = canvas;
      // What the column was read for: the background's corners and the view's height.
      this.corners = null;
      this.height = 0;
      this.captures = 0;
    }

    // Whether the column shows the background of these corners in a view this high.
    holds(corners, height) {
      return this.corners === corners && this.height === height;
    }

    // Reads the column out of a drawing buffer that holds the background and nothing else yet.
    capture(corners, height) {
      const gl = this.gl;
      const column = new Uint8Array(height * 4);
      gl.readPixels(0, 0, 1, height, gl.RGBA, gl.UNSIGNED_BYTE, column);
      // The canvas counts rows from the top, the drawing buffer from the bottom.
      this.canvas.width = 1;
      this.canvas.height = height;
      // Opaque: the compositor need not paint what lies under it.
      const ctx = this.canvas.getContext('2d', { alpha: false });
      const image = ctx.createImageData(1, height);
      for (let y = 0; y < height; ++y) {
        const from = (height - 1 - y) * 4;
        image.data.set(column.subarray(from, from + 3), y * 4);
        image.data[y * 4 + 3] = 255;
      }
      ctx.putImageData(image, 0, 0);
      this.corners = corners;
      this.height = height;
      ++this.captures;
    }

    // Shown only in frames that have the background.
    show(on) {
      if (this.canvas.hidden === on) this.canvas.hidden = !on;
    }
  }

  KS.Backdrop = Backdrop;
})(window.KS = window.KS || {});
