// SPDX-License-Identifier: MIT
// The working-cycle chart's window beside the view, as "Ansicht → Taktdiagramm" opens it:
// movable by its title, closed by its button, its rows sortable by number, a click or drag
// (mouse, pen or finger) over its angles choosing the crank angle, its chart saved as SVG or
// PNG and printed, a worksheet on it downloaded, and under it, while its box is ticked, the
// crank star. Its shapes come from the program's chart (ChartPage) and star (StarPage); it
// draws them only when they have changed.
'use strict';
(function (KS) {
  const WIDTH = 640;
  const HEIGHT = 410;
  const STAR_HEIGHT = 270;
  const PLACE_MARGIN = 8;
  const MENU_ROOM = 28;
  const FILE_NAME = 'kurbelschau-taktdiagramm';
  const WORKSHEET_NAME = 'kurbelschau-arbeitsblatt.svg';
  // The printed chart's size in CSS pixels: A4 in landscape within the margins browsers print
  // with by default (Chromium's 0.4 inch, Firefox's 0.5 inch), a little lower than either
  // leaves, so that printed full width it never spills onto a second page.
  const PRINT_WIDTH = 1045;
  const PRINT_HEIGHT = 705;
  // A download keeps reading its blob for a moment after the click.
  const REVOKE_DELAY_MS = 60000;
  // The window's captions (CycleChartWindow) and what their accelerators do: the sort's
  // anywhere, as before; saving and printing while the chart's window has the focus, so that
  // they take no letter from the panel.
  const CAPTIONS = [
    ['Zeilen nach &Nummer sortieren', 'toggleSort', true],
    ['Kurbelstern ze&igen', 'toggleStar', false],
    ['&Speichern …', 'openFormats', false],
    ['&Drucken …', 'print', false],
  ];

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), REVOKE_DELAY_MS);
  }

  class ChartWindow {
    // `onClose` unticks the menu item; `onAngle(angle)` sets the crank angle chosen in it.
    constructor(element, core, program, onClose, onAngle) {
      this.element = element;
      this.program = program;
      this.onAngle = onAngle;
      this.page = new core.ChartPage((context, source) => KS.tr(context, source));
      this.starPage = new core.StarPage((context, source) => KS.tr(context, source));
      this.starCanvas = element.querySelector('#crank-star');
      this.showStar = element.querySelector('#show-star');
      this.starCanvas.style.width = WIDTH + 'px';
      this.starCanvas.style.height = STAR_HEIGHT + 'px';
      this.family = core.chartFontFamily();
      this.canvas = element.querySelector('canvas');
      this.sort = element.querySelector('input[type=checkbox]');
      this.formats = element.querySelector('.chart-formats');
      this.dirty = true;
      this.setSize(WIDTH, HEIGHT);
      element.querySelector('.close').addEventListener('click', () => {
        onClose();
        this.show(false);
      });
      this.sort.addEventListener('change', () => { this.dirty = true; this.follow(); });
      this.showStar.addEventListener('change', () => {
        this.starCanvas.hidden = !this.showStar.checked;
        this.starRatio = undefined;
        this.follow();
      });
      element.querySelector('.save').addEventListener('click', () => { this.formats.hidden = !this.formats.hidden; });
      element.querySelector('.print').addEventListener('click', () => this.print());
      for (const button of this.formats.querySelectorAll('button')) {
        button.addEventListener('click', () => {
          this.formats.hidden = true;
          this.save(button.dataset.format);
        });
      }
      // The worksheet: the firing order and interval given or left blank, as the window asks.
      const choice = element.querySelector('.worksheet-choice');
      element.querySelector('.worksheet').addEventListener('click', () => { choice.hidden = !choice.hidden; });
      for (const button of choice.querySelectorAll('button')) {
        button.addEventListener('click', () => {
          choice.hidden = true;
          this.saveWorksheet(button.dataset.blanks === 'true');
        });
      }
      this.bindMove(element.querySelector('.title'));
      this.bindScrub();
      KS.I18n.follow(() => {
        this.page.retranslate();
        this.starPage.retranslate();
        this.dirty = true;
        this.follow();
      });
    }

    bindMove(title) {
      const w = this.element;
      title.addEventListener('pointerdown', (e) => {
        if (e.target.tagName === 'BUTTON') return;
        const start = { x: e.clientX, y: e.clientY, left: w.offsetLeft, top: w.offsetTop };
        title.setPointerCapture(e.pointerId);
        const move = (m) => Object.assign(w.style, {
          left: start.left + m.clientX - start.x + 'px', top: start.top + m.clientY - start.y + 'px', right: 'auto',
        });
        title.addEventListener('pointermove', move);
        title.addEventListener('pointerup', () => title.removeEventListener('pointermove', move), { once: true });
      });
    }

    // A press over the angles chooses that crank angle; dragged on from there, the one under
    // the pointer, as the window's chart does.
    bindScrub() {
      const c = this.canvas;
      const at = (e) => { const r = c.getBoundingClientRect(); return [e.clientX - r.left, e.clientY - r.top]; };
      c.addEventListener('pointerdown', (e) => {
        if (e.button !== 0) return;
        const angle = this.page.angleAt(...at(e));
        if (angle < 0) return;
        e.preventDefault();
        c.setPointerCapture(e.pointerId);
        this.scrubbing = e.pointerId;
        this.chosen = -1; // a press asks even for the angle shown, as it stops a running engine
        this.choose(angle);
      });
      c.addEventListener('pointermove', (e) => {
        if (this.scrubbing === e.pointerId) {
          this.choose(this.page.angleAlong(at(e)[0]));
          return;
        }
        c.style.cursor = this.page.angleAt(...at(e)) >= 0 ? 'ew-resize' : '';
      });
      const end = (e) => { if (this.scrubbing === e.pointerId) this.scrubbing = undefined; };
      c.addEventListener('pointerup', end);
      c.addEventListener('pointercancel', end);
    }

    choose(angle) {
      if (angle === this.chosen) return;
      this.chosen = angle;
      this.onAngle(angle);
    }

    show(on) {
      this.element.hidden = !on;
      if (on && !this.placed) this.place();
      this.dirty = true;
      if (on) this.follow();
    }

    // Beside the program where the browser's window has room for it, else over the view's
    // left side, so that the panel stays free.
    place() {
      this.placed = true;
      const app = document.getElementById('app').getBoundingClientRect();
      const width = this.element.offsetWidth;
      const beside = app.right + PLACE_MARGIN + width <= window.innerWidth;
      Object.assign(this.element.style, {
        left: (beside ? app.right + PLACE_MARGIN : PLACE_MARGIN) + 'px',
        top: app.top + (beside ? 0 : MENU_ROOM) + 'px',
        right: 'auto',
      });
    }

    get visible() {
      return !this.element.hidden;
    }

    setSize(width, height) {
      this.width = Math.max(1, Math.round(width));
      this.height = Math.max(1, Math.round(height));
      this.canvas.style.width = this.width + 'px';
      this.canvas.style.height = this.height + 'px';
      this.dirty = true;
    }

    // In projector mode and in the compact layout the chart fills `box`, without its title and
    // bar; undocked it comes back as it was, shown or not, unless `shown` says otherwise.
    dock(box) {
      if (!this.docked) this.docked = { shown: this.visible };
      this.element.classList.add('docked');
      Object.assign(this.element.style, {
        left: box.x + 'px', top: box.y + 'px', right: 'auto',
      });
      this.setSize(box.width, box.height);
      this.element.hidden = false;
      this.follow();
    }

    undock(shown = this.docked && this.docked.shown) {
      if (!this.docked) return;
      this.docked = undefined;
      this.element.classList.remove('docked');
      this.setSize(WIDTH, HEIGHT);
      this.placed = false;
      this.show(shown);
    }

    toggleSort() {
      this.sort.click();
    }

    toggleStar() {
      this.showStar.click();
    }

    // What Alt with `letter` does in the chart's window, by the accelerators of its captions.
    accelerator(letter) {
      const focused = this.element.contains(document.activeElement);
      const hit = CAPTIONS.find(([source, , anywhere]) => (anywhere || focused) &&
        KS.Controls.mnemonic(KS.tr('CycleChartWindow', source)).toLowerCase() === letter);
      return hit ? () => this[hit[1]]() : undefined;
    }

    openFormats() {
      this.formats.hidden = false;
      this.formats.querySelector('button').focus();
    }

    // The program's state now, drawn where it changed.
    follow() {
      if (!this.visible) return;
      const ratio = window.devicePixelRatio || 1;
      this.followStar(ratio);
      if (this.page.follow(this.program, this.sort.checked, this.width, this.height) || ratio !== this.ratio) {
        this.background = JSON.parse(this.page.backgroundJson());
        this.backgroundPicture = KS.Chart.picture(this.width, this.height, ratio, this.family, this.background);
        this.ratio = ratio;
        this.dirty = true;
      }
      const moment = this.page.momentJson();
      if (!this.dirty && moment === this.momentText) return;
      this.dirty = false;
      this.momentText = moment;
      this.moment = JSON.parse(moment);
      this.paint(ratio);
    }

    // The crank star, drawn again whenever the program's C++ says it changed.
    followStar(ratio) {
      if (this.starCanvas.hidden) return;
      if (!this.starPage.follow(this.program, WIDTH, STAR_HEIGHT) && ratio === this.starRatio) return;
      this.starRatio = ratio;
      const c = this.starCanvas;
      if (c.width !== Math.round(WIDTH * ratio)) c.width = Math.round(WIDTH * ratio);
      if (c.height !== Math.round(STAR_HEIGHT * ratio)) c.height = Math.round(STAR_HEIGHT * ratio);
      const ctx = c.getContext('2d');
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      KS.Chart.draw(ctx, JSON.parse(this.starPage.shapesJson()), ratio, this.family);
    }

    paint(ratio) {
      const c = this.canvas;
      if (c.width !== Math.round(this.width * ratio)) c.width = Math.round(this.width * ratio);
      if (c.height !== Math.round(this.height * ratio)) c.height = Math.round(this.height * ratio);
      const ctx = c.getContext('2d');
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.drawImage(this.backgroundPicture, 0, 0);
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      KS.Chart.draw(ctx, this.moment.cover, ratio, this.family);
      KS.Chart.draw(ctx, this.moment.highlight, ratio, this.family);
      KS.Chart.draw(ctx, this.moment.cursor, ratio, this.family);
    }

    // The chart as shown, as an SVG or PNG download.
    save(format) {
      if (format === 'svg') {
        download(new Blob([this.page.svg()], { type: 'image/svg+xml' }), FILE_NAME + '.svg');
        return Promise.resolve();
      }
      const ratio = window.devicePixelRatio || 1;
      const picture = KS.Chart.picture(this.width, this.height, ratio, this.family, this.background,
        this.moment.cover, this.moment.highlight, this.moment.cursor);
      return new Promise((resolve) => picture.toBlob((blob) => {
        if (blob) download(blob, FILE_NAME + '.png');
        resolve();
      }, 'image/png'));
    }

    // Both sheets of the worksheet in one SVG, as the exporter's --worksheet writes it.
    saveWorksheet(blanks) {
      download(new Blob([this.page.worksheetSvg(blanks)], { type: 'image/svg+xml' }), WORKSHEET_NAME);
    }

    // The browser's printing, of the chart alone in its print style, dated today (the page's
    // print style shows only it while the body is marked so); the browser's own printing of
    // the page stays as it was.
    print() {
      const image = document.querySelector('#chart-print img');
      const today = new Date();
      const svg = this.page.printSvg(PRINT_WIDTH, PRINT_HEIGHT, today.getFullYear(), today.getMonth() + 1, today.getDate());
      image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
      document.body.classList.add('print-chart');
      window.addEventListener('afterprint', () => document.body.classList.remove('print-chart'), { once: true });
      return image.decode().catch(() => {}).then(() => window.print());
    }
  }

  KS.ChartWindow = ChartWindow;
})(window.KS = window.KS || {});
