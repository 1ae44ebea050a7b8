// SPDX-License-Identifier: MIT
// Taking what the view shows home, as the window's "Bearbeiten" and "Datei" items do: the
// picture to the clipboard or into a PNG file, and the exporter's command line that draws it
// again. Where the browser refuses the clipboard, one line says so, in the language of the
// moment.
'use strict';
(function (KS) {
  const FILE_NAME = 'kurbelschau.png';
  const PNG = 'image/png';
  // A download keeps reading its blob for a moment after the click.
  const REVOKE_DELAY_MS = 60000;

  // The view's picture as PNG, taken in the task that draws it: the drawing buffer is not kept
  // once the frame is shown. With "Zylindernummern" on, the numbers over it, as the window's
  // pictures have them.
  function picture(app) {
    app.drawFrame({ whole: true });
    let canvas = app.renderer.canvas;
    if (app.program.cylinderNumbers()) {
      const view = canvas;
      canvas = document.createElement('canvas');
      canvas.width = view.width;
      canvas.height = view.height;
      canvas.getContext('2d').drawImage(view, 0, 0);
      KS.drawLabels(canvas, app.core.labelBoxes(app.program, canvas.width, canvas.height));
    }
    return new Promise((resolve, reject) => {
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('kein Bild'))), PNG);
    });
  }

  function copyPicture(app) {
    const refused = () => app.showNotices([() => KS.tr('Page', 'Der Browser lässt kein Bild in die Zwischenablage; ' +
      '„Bild speichern …“ (Strg+S) speichert es als Datei.')]);
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined') {
      refused();
      return Promise.resolve(false);
    }
    // The item takes the picture still to come, so the key's permission is not lost waiting.
    const item = new ClipboardItem({ [PNG]: picture(app) });
    return navigator.clipboard.write([item]).then(() => true, () => { refused(); return false; });
  }

  // The exporter's command for the view as it is drawn now, its size in CSS pixels and the
  // device pixels per CSS pixel as --scale.
  function exportCommand(app) {
    const s = app.program.state();
    return app.program.exportCommand(s.viewWidth, s.viewHeight, window.devicePixelRatio || 1);
  }

  function copyCommand(app) {
    const command = exportCommand(app);
    const refused = () => app.showNotices([() => KS.arg(KS.tr('Page', 'Der Browser lässt keinen Text in die Zwischenablage; ' +
      'der Befehl: %1'), command)]);
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      refused();
      return Promise.resolve(false);
    }
    return navigator.clipboard.writeText(command).then(() => true, () => { refused(); return false; });
  }

  function savePicture(app) {
    return picture(app).then((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = FILE_NAME;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), REVOKE_DELAY_MS);
    }, () => app.showNotices([() => KS.tr('Page', 'Das Bild konnte nicht gespeichert werden.')]));
  }

  KS.TakeAway = { copyPicture, copyCommand, savePicture, exportCommand };
})(window.KS = window.KS || {});
