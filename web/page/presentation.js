// SPDX-License-Identifier: MIT
// Projector mode ("Ansicht → Präsentation"): the page full screen, a band of large text above
// the view naming the crank angle, the cylinder fired last and its stroke, the chart docked
// below the view, the panel at its place with all its keys; Esc leaves. The places and the
// least height of the band's capitals come from the core, as the window's do.
'use strict';
(function (KS) {
  const { tr, arg } = KS.I18n;
  const $ = (id) => document.getElementById(id);
  const BAND_FAMILY = '"DejaVu Sans", sans-serif';
  const MEASURE_PX = 100;

  // The height of a capital per pixel of font size, measured in the face the browser has.
  function capitalsPerPixel() {
    const context = document.createElement('canvas').getContext('2d');
    context.font = `${MEASURE_PX}px ${BAND_FAMILY}`;
    return context.measureText('H').actualBoundingBoxAscent / MEASURE_PX;
  }

  function place(element, box) {
    Object.assign(element.style, {
      left: box.x + 'px', top: box.y + 'px', width: box.width + 'px', height: box.height + 'px',
    });
  }

  class Presentation {
    // `onLeft` runs when the page leaves projector mode by itself (Esc, the browser's own
    // end of full screen).
    constructor(app, onLeft) {
      this.app = app;
      this.onLeft = onLeft;
      this.band = $('band');
      this.shown = false;
      window.addEventListener('resize', () => { if (this.shown) this.arrange(); });
      document.addEventListener('fullscreenchange', () => {
        if (this.shown && this.fullScreen && !document.fullscreenElement) this.leave();
      });
    }

    show(on) {
      if (on === this.shown) return;
      this.shown = on;
      if (on) this.app.compact.suspend(true);
      $('app').classList.toggle('presenting', on);
      this.band.hidden = !on;
      const view = $('view');
      if (on) {
        this.viewStyle = view.style.cssText;
        this.fullScreen = false;
        // Without a user's gesture or where the browser declines, the page fills its window.
        const root = document.documentElement;
        if (root.requestFullscreen) {
          root.requestFullscreen().then(() => { this.fullScreen = true; }, () => {});
        }
        this.arrange();
      } else {
        view.style.cssText = this.viewStyle;
        $('panel').style.cssText = '';
        this.app.chart.undock();
        this.app.compact.suspend(false);
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      }
    }

    leave() {
      this.show(false);
      this.onLeft();
    }

    arrange() {
      const places = this.app.core.presentationPlaces(window.innerWidth, window.innerHeight,
        $('panel').offsetWidth);
      place(this.band, places.band);
      place($('view'), places.view);
      place($('panel'), places.panel);
      this.fontPx = Math.ceil(places.capHeight / capitalsPerPixel());
      this.band.style.lineHeight = places.band.height + 'px';
      this.app.chart.dock(places.chart);
      this.follow(true);
    }

    follow(force) {
      if (!this.shown) return;
      const r = this.app.program.readout();
      // While predicting, the band asks and judges, as the prediction's bar does outside this mode.
      const asking = this.app.prediction && this.app.prediction.state().on;
      const text = asking ? `${r.crankAngle}°   ·   ${this.app.prediction.promptText()}`
        : arg(tr(KS.I18n.WINDOW, '%1°   ·   Zündung: Zylinder %2   ·   %3'), r.crankAngle, r.cylinder, tr('Stroke', r.place));
      if (text === this.band.textContent && !force) return;
      this.band.textContent = text;
      // A text wider than the screen would be cut off: it gets smaller rather than lost.
      this.band.style.fontSize = this.fontPx + 'px';
      const room = this.band.clientWidth;
      if (this.band.scrollWidth > room && room > 0) {
        this.band.style.fontSize = Math.floor(this.fontPx * room / this.band.scrollWidth) + 'px';
      }
    }
  }

  KS.Presentation = Presentation;
})(window.KS = window.KS || {});
