// SPDX-License-Identifier: MIT
// The working-cycle chart's window beside the view, as "Ansicht → Taktdiagramm" opens it:
// movable by its title, closed by its button, its rows sortable by number. It paints only
// when what it shows has changed.
'use strict';
(function (KS) {
  const WIDTH = 640;
  const HEIGHT = 410;
  const PLACE_MARGIN = 8;
  const MENU_ROOM = 28;

  class ChartWindow {
    // `onClose` unticks the menu item.
    constructor(element, core, onClose) {
      this.element = element;
      this.core = core;
      this.canvas = element.querySelector('canvas');
      this.sort = element.querySelector('input[type=checkbox]');
      this.cache = {};
      this.dirty = true;
      this.canvas.style.width = WIDTH + 'px';
      this.canvas.style.height = HEIGHT + 'px';
      element.querySelector('.close').addEventListener('click', () => {
        onClose();
        this.show(false);
      });
      this.sort.addEventListener('change', () => { this.dirty = true; this.follow(this.state); });
      this.bindMove(element.querySelector('.title'));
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

    show(on) {
      this.element.hidden = !on;
      if (on && !this.placed) this.place();
      this.dirty = true;
      if (on && this.state) this.follow(this.state);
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

    toggleSort() {
      this.sort.click();
    }

    // `state` as the program's state() gives it.
    follow(state) {
      this.state = state;
      if (!this.visible || !state) return;
      const byNumber = this.sort.checked;
      const key = [state.cylinders, state.stepWidth, state.clockwise, byNumber].join();
      if (key !== this.key) {
        this.key = key;
        this.data = this.core.chart(state.cylinders, state.stepWidth, state.clockwise, state.crankAngle, byNumber);
        this.dirty = true;
      }
      const moment = { crankAngle: state.crankAngle, lastFired: state.lastFired, ignitionStop: state.ignitionStop };
      const last = this.moment;
      if (!this.dirty && last && last.crankAngle === moment.crankAngle &&
          last.lastFired === moment.lastFired && last.ignitionStop === moment.ignitionStop) {
        return;
      }
      this.dirty = false;
      this.moment = moment;
      KS.Chart.paint(this.canvas, this.data, moment, this.cache);
    }
  }

  KS.ChartWindow = ChartWindow;
})(window.KS = window.KS || {});
