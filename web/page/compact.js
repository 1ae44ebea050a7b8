// SPDX-License-Identifier: MIT
// The compact layout, for screens without room for the window's 632 × 453 pixels and for
// fingers: the view as large as the screen allows, the transport bar with the digit below it,
// the panel in a sheet that opens over the foot of the view, the chart docked below the view in portrait
// and beside it in landscape. It follows the room the page has, not the device: turning a
// tablet or narrowing a window switches it, and the program's state stays as it is. A picture
// of a set size (a link's "size") and projector mode keep their own layouts.
'use strict';
(function (KS) {
  const $ = (id) => document.getElementById(id);
  // The desktop layout needs the window's width and its height with the menu bar; a coarse
  // pointer needs targets larger than the window's controls at any size.
  const COMPACT_QUERY = '(max-width: 631px), (max-height: 452px), (pointer: coarse)';

  class Compact {
    constructor(app, transport) {
      this.app = app;
      this.transport = transport;
      this.on = false;
      this.suspended = false;
      this.forced = false;
      this.query = window.matchMedia(COMPACT_QUERY);
      this.chartBar = app.chart.element.querySelector('.chart-bar');
      const digit = app.panel.digit;
      this.digitHome = { parent: digit.parentNode, next: digit.nextSibling };
      transport.sheet.addEventListener('click', () => this.openSheet(!this.sheetOpen));
      this.query.addEventListener('change', () => this.follow());
      // The chart follows its dock as the device turns.
      new ResizeObserver(() => this.followChart()).observe($('dock'));
    }

    get wanted() {
      return (this.query.matches || this.forced) && !this.app.url.size && !this.suspended;
    }

    // "Große Bedienelemente": the compact layout whatever the room.
    force(on) {
      this.forced = on;
      this.follow();
    }

    get sheetOpen() {
      return $('app').classList.contains('sheet-open');
    }

    // Projector mode lays the page out by its own rule while it is on.
    suspend(on) {
      this.suspended = on;
      this.follow();
    }

    follow() {
      const on = this.wanted;
      if (on !== this.on) {
        this.on = on;
        if (on) this.enter();
        else this.leave();
      }
      this.followChart();
    }

    enter() {
      $('app').classList.add('compact');
      this.transport.element.prepend(this.app.panel.digit);
    }

    leave() {
      this.openSheet(false);
      $('app').classList.remove('compact', 'charted');
      const { parent, next } = this.digitHome;
      parent.insertBefore(this.app.panel.digit, next);
      const chart = this.app.chart;
      this.returnChartBar();
      if (chart.docked) chart.undock(chart.visible);
    }

    openSheet(open) {
      if (open && !this.on) return;
      $('app').classList.toggle('sheet-open', open);
      this.transport.sheet.setAttribute('aria-expanded', String(open));
      if (open) $('panel').querySelector('input, [tabindex]').focus({ preventScroll: true });
    }

    // Where the chart is shown in the compact layout, it fills the dock, and its bar (sorting,
    // saving, printing, the worksheet) joins the panel's controls in the sheet.
    followChart() {
      if (!this.on) return;
      const chart = this.app.chart;
      $('app').classList.toggle('charted', chart.visible);
      if (chart.visible) {
        const r = $('dock').getBoundingClientRect();
        chart.dock({ x: r.left, y: r.top, width: r.width, height: r.height });
        if (this.chartBar.parentNode !== $('panel')) $('panel').append(this.chartBar);
      } else {
        if (chart.docked) chart.undock(false);
        this.returnChartBar();
      }
    }

    returnChartBar() {
      if (this.chartBar.parentNode !== this.app.chart.element) this.app.chart.element.append(this.chartBar);
    }

    // Esc closes an open sheet; true when it did.
    key(event) {
      if (event.key !== 'Escape' || !this.sheetOpen) return false;
      this.openSheet(false);
      this.transport.sheet.focus();
      return true;
    }
  }

  KS.Compact = Compact;
})(window.KS = window.KS || {});
