// SPDX-License-Identifier: MIT
// What a screen reader hears of the engine, in the core's words as the window says them: a
// polite live region told after a step, a jump, a stop or an angle chosen in the chart, and the
// whole state on "Ansicht → Zustand ansagen"; the digit, the status line and the chart named,
// and described by the moment last told (a hidden text they point to). Never per frame: only
// those moments write here.
'use strict';
(function (KS) {
  const { tr, WINDOW } = KS.I18n;
  const $ = (id) => document.getElementById(id);
  // Read by a screen reader, out of sight: the usual way to hide text from the eye alone.
  const OUT_OF_SIGHT = {
    position: 'absolute', width: '1px', height: '1px', margin: '-1px', padding: '0', border: '0',
    overflow: 'hidden', clipPath: 'inset(50%)', whiteSpace: 'nowrap',
  };

  class Announcer {
    constructor(app) {
      this.app = app;
      this.region = document.createElement('div');
      this.region.id = 'announcement';
      this.region.setAttribute('role', 'status');
      this.region.setAttribute('aria-live', 'polite');
      Object.assign(this.region.style, OUT_OF_SIGHT);
      this.moment = document.createElement('div');
      this.moment.id = 'moment';
      this.moment.hidden = true;
      document.body.append(this.region, this.moment);
      this.due = null;
      this.told = '';
      KS.I18n.follow(() => this.name());
    }

    // The moment, once the commands now under way are done (a stop, then the step).
    request() {
      if (this.due !== null) return;
      this.due = setTimeout(() => {
        this.due = null;
        const text = this.app.core.announcement(this.app.program, tr);
        this.moment.textContent = text;
        this.say(text);
      }, 0);
    }

    describeState() {
      this.say(this.app.core.stateDescription(this.app.program, tr));
    }

    say(text) {
      // The same words again are a new message: a region that keeps its text says nothing.
      this.told = text === this.told.trim() ? text + '\u00a0' : text;
      this.region.textContent = this.told;
    }

    // The names follow the language and the digit; the descriptions the moment last told.
    name() {
      const { app } = this;
      const digit = $('digit');
      if (digit && app.program) {
        digit.setAttribute('role', 'img');
        digit.setAttribute('aria-label', app.core.digitName(app.program, tr));
      }
      const described = [
        [digit, null],
        [$('statusline'), [WINDOW, 'Statuszeile']],
        [$('chart'), ['CycleChartWindow', 'Taktdiagramm']],
      ];
      for (const [element, label] of described) {
        if (!element) continue;
        if (label) {
          element.setAttribute('role', element.id === 'chart' ? 'img' : 'group');
          element.setAttribute('aria-label', tr(...label));
        }
        element.setAttribute('aria-describedby', 'moment');
      }
    }
  }

  KS.Announcer = Announcer;
})(window.KS = window.KS || {});
