// SPDX-License-Identifier: MIT
// The hosted edition (a folder on a web server) names a web app manifest and has a service
// worker that keeps the page for use without a network; the one file on its own names none
// and registers nothing, so that it works from a disk exactly as it always has.
'use strict';
(function (KS) {
  const manifest = document.querySelector('link[rel="manifest"]');
  if (!manifest) return;
  // The name and description the device shows for the installed page, in the page's language.
  KS.I18n.follow(() => { manifest.href = `manifest-${KS.I18n.language}.webmanifest`; });
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }
})(window.KS = window.KS || {});
