// SPDX-License-Identifier: MIT
// "Bewegung → Vorhersage" in the page: the number keys and a row of cylinder buttons forwarded
// to the program's rule (core/prediction.h, compiled into the page), and what it says shown:
// the prompt, the digit, the buttons while a question is open.
'use strict';
(function (KS) {
  const { tr, arg, follow } = KS.I18n;
  const HIDDEN_DIGIT = '?';
  const SEPARATOR = '   ·   ';
  const ANSWER_KEY = /^[0-9]$|^Enter$|^Backspace$/;

  class Prediction {
    constructor(app, bar) {
      this.app = app;
      this.bar = bar;
      this.prompt = bar.querySelector('.prompt');
      this.buttons = bar.querySelector('.answers');
      this.cylinders = 0;
      follow(() => this.follow());
    }

    state() {
      return this.app.core.prediction(this.app.program);
    }

    // The menu item: the ignition stop goes with it, and leaving gives back what it was.
    setOn(on) {
      if (this.app.core.setPrediction(this.app.program, on)) this.app.startTurning();
      this.follow();
    }

    // A key for the exercise; true when it was taken.
    key(event) {
      if (event.ctrlKey || event.altKey || event.metaKey || !ANSWER_KEY.test(event.key)) return false;
      if (!this.state().on) return false;
      const reply = this.app.core.predictKey(this.app.program, event.key);
      // Enter with no digit waiting is the focused button's, an answer's button among them.
      if (reply === 'nothing' && !/^[0-9]$/.test(event.key)) return false;
      this.replied(reply);
      return true;
    }

    answer(cylinder) {
      this.replied(this.app.core.predictAnswer(this.app.program, cylinder));
    }

    // An answer for the ignition still to come sends the engine there.
    replied(reply) {
      if (reply === 'ahead' && !this.app.program.state().running) this.app.startTurning();
      this.follow();
    }

    // What the rule says now, in the page's language.
    promptText(s = this.state()) {
      return s.prompt.map((p) => arg(tr(s.context, p.text), ...p.numbers)).join(SEPARATOR);
    }

    // The digit's text for the cylinder fired last: none while it is to be predicted.
    digitText(cylinder) {
      const s = this.state();
      return s.on && s.pending ? HIDDEN_DIGIT : String(cylinder);
    }

    follow() {
      if (!this.app.panel) return;
      const s = this.state();
      this.bar.hidden = !s.on;
      // The exercise halts where the ignition stop does: the box shows it and stays so.
      this.app.panel.stop.disabled = s.on;
      this.prompt.textContent = this.promptText(s);
      this.followButtons(s);
      this.app.panel.digit.textContent = this.digitText(this.app.program.state().lastFired);
      // The cylinder numbers beside the view mark the last fired only once it is answered.
      this.app.framePending = true;
      this.app.followCycle();
    }

    followButtons(s) {
      const cylinders = this.app.program.state().cylinders;
      if (cylinders !== this.cylinders || this.language !== KS.I18n.language) {
        this.cylinders = cylinders;
        this.language = KS.I18n.language;
        this.buttons.setAttribute('aria-label', tr('Page', 'Welcher Zylinder zündet?'));
        this.buttons.replaceChildren(...Array.from({ length: cylinders }, (_, i) => {
          const b = document.createElement('button');
          b.type = 'button';
          b.textContent = String(i + 1);
          b.setAttribute('aria-label', arg(tr('Page', 'Antwort: Zylinder %1'), i + 1));
          b.addEventListener('click', () => this.answer(i + 1));
          return b;
        }));
      }
      this.buttons.hidden = !s.pending;
    }
  }

  KS.Prediction = Prediction;
})(window.KS = window.KS || {});
