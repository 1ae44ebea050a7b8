// SPDX-License-Identifier: MIT
// "Ansicht → Zündungen hören": at each ignition the core's click of its bank, played through
// Web Audio. The samples, the bank and the moment are the core's; this only hands them on.
// Where the browser has no Web Audio or no sound device, the page stays silent and runs on.
'use strict';
(function (KS) {
  class Sound {
    constructor(core) {
      this.core = core;
      this.context = null;
      this.on = false;
      this.clicks = new Map();
      this.played = 0;
    }

    // From the menu item, a user's gesture, as browsers require before a page may sound.
    setOn(on) {
      this.on = on;
      if (!on) {
        if (this.context) this.context.suspend().catch(() => {});
        return;
      }
      if (!this.context) {
        try {
          this.context = new window.AudioContext();
        } catch (e) {
          return;
        }
      }
      this.context.resume().catch(() => {});
    }

    // The core has registered an ignition of a cylinder on `bank`: its click, now.
    ignited(bank) {
      if (!this.on || !this.context || this.context.state !== 'running') return;
      Sound.schedule(this.context, this.core, [{ seconds: 0, bank }], this.context.currentTime, this.clicks);
      ++this.played;
    }

    // Every onset's click into `context`, at `origin` seconds of its clock plus the onset's own.
    static schedule(context, core, onsets, origin = 0, clicks = new Map()) {
      for (const onset of onsets) {
        const source = context.createBufferSource();
        source.buffer = Sound.click(context, core, onset.bank, clicks);
        source.connect(context.destination);
        source.start(origin + onset.seconds);
      }
    }

    // A bank's click at the context's rate, made once.
    static click(context, core, bank, clicks) {
      const key = bank + '@' + context.sampleRate;
      if (!clicks.has(key)) {
        const samples = core.ignitionClick(bank, context.sampleRate);
        const buffer = context.createBuffer(1, samples.length, context.sampleRate);
        buffer.copyToChannel(samples, 0);
        clicks.set(key, buffer);
      }
      return clicks.get(key);
    }
  }

  KS.Sound = Sound;
})(window.KS = window.KS || {});
