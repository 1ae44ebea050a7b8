// SPDX-License-Identifier: MIT
// The state a link names, with the exporter's option names and values: layout, style,
// direction, angle, step, zoom, turn (repeatable), size, and stop. The values are read by the
// program's own option rules (the compiled core), the ones the exporter reads its command line
// by. A bad value leaves that value at its default and adds a line to the notices; the page
// never stays blank.
'use strict';
(function (KS) {
  const STEPS = [4, 12, 18, 27];
  // The largest view a link may ask for, in CSS pixels: far beyond any screen, within what a
  // browser draws into.
  const MAX_VIEW = 8192;

  // What each parameter is read as (the core's readOption names them alike), where its value
  // goes, and what the notice calls allowed.
  const PARAMETERS = {
    layout: { setting: 'cylinders', allowed: (core) => core.optionLists().layouts.join(', ') },
    style: { setting: 'displayMode', allowed: () => 'faces, lines, points' },
    direction: { setting: 'clockwise', allowed: () => 'cw, ccw' },
    angle: { setting: 'crankAngle', allowed: () => range(0, 719) },
    step: { setting: 'stepWidth', allowed: (core) => core.optionLists().stepWidths.join(', ') },
    zoom: { setting: 'zoom', allowed: () => range(1, 100) },
  };
  const LANGUAGES = ['de', 'en'];
  const page = (source, ...values) => KS.arg(KS.tr('Page', source), ...values);
  const range = (low, high) => page('%1 bis %2', low, high);

  // `search` as location.search gives it, read with `core` (the compiled program). Returns the
  // settings (only what the link names; the rest stays as the program starts), the turns, the
  // view size, whether to start standing, the language, and the notices (functions giving
  // their text in the language of the moment).
  function parse(search, core) {
    const params = new URLSearchParams(search);
    const state = { settings: {}, turns: [], size: null, stop: false, language: null, notices: [] };
    const bad = (name, value, allowed) => {
      state.notices.push(() => page('„%1=%2“ gilt nicht (erlaubt: %3); es gilt der Standardwert.', name, value, allowed()));
    };
    for (const [name, value] of params) {
      if (Object.prototype.hasOwnProperty.call(PARAMETERS, name)) {
        const read = core.readOption(name, value);
        if (read.ok) state.settings[PARAMETERS[name].setting] = read.value;
        else bad(name, value, () => PARAMETERS[name].allowed(core));
        continue;
      }
      switch (name) {
        case 'turn': {
          const read = core.readOption(name, value);
          if (read.ok) state.turns.push(read.value);
          else bad(name, value, () => page('%1 oder GRAD,X,Y,Z', core.optionLists().turnNames.join(', ')));
          break;
        }
        case 'size': {
          const read = core.readViewSize(value, MAX_VIEW);
          if (read.ok) state.size = read.value; else bad(name, value, () => page('BREITExHÖHE, %1 bis %2', 1, MAX_VIEW));
          break;
        }
        case 'lang':
          if (LANGUAGES.includes(value)) state.language = value; else bad(name, value, () => LANGUAGES.join(', '));
          break;
        case 'stop':
          state.stop = true;
          break;
        default:
          state.notices.push(() => page('„%1“ ist keine Angabe der Kurbelschau; übergangen.', name));
      }
    }
    return state;
  }

  // The settings the core is given: what the link names over the values the window starts
  // with.
  function coreSettings(settings) {
    return {
      cylinders: 6, stepWidth: 4, displayMode: 1, clockwise: true, zoom: null, crankAngle: 0,
      ...settings,
    };
  }

  KS.UrlState = { parse, coreSettings, STEPS };
})(window.KS = window.KS || {});
