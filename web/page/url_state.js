// The state a link names, with the exporter's option names and values: layout, style,
// direction, angle, step, zoom, turn (repeatable), size, and stop. A bad value leaves that
// value at its default and adds a line to the notices; the page never stays blank.
'use strict';
(function (KS) {
  const LAYOUTS = [4, 6, 8, 10, 12];
  const STEPS = [4, 12, 18, 27];
  const STYLES = { faces: 1, lines: 2, points: 3 };
  // The arrow buttons' tags on a numeric keypad, by the exporter's turn names.
  const TURNS = {
    up: 8, down: 2, left: 4, right: 6,
    'up-left': 7, 'up-right': 9, 'down-left': 1, 'down-right': 3,
  };
  const TURN_DEGREES = 15;
  const MAX_VIEW = 8192;
  const MIN_ZOOM = 1;
  const MAX_ZOOM = 100;
  const CYCLE = 720;

  // The turn an arrow button of `tag` gives, as the window computes it.
  function buttonTurn(tag) {
    const axis = [0, 0, 0];
    if (tag >= 1 && tag <= 3) axis[0] = 1;
    if (tag >= 7 && tag <= 9) axis[0] = -1;
    if (tag === 1 || tag === 4 || tag === 7) axis[1] = -1;
    if (tag === 3 || tag === 6 || tag === 9) axis[1] = 1;
    return { angle: TURN_DEGREES, axis };
  }

  function wholeNumber(text) {
    return /^[+-]?\d{1,9}$/.test(text) ? Number(text) : NaN;
  }

  function parseTurn(text) {
    if (Object.prototype.hasOwnProperty.call(TURNS, text)) {
      return buttonTurn(TURNS[text]);
    }
    const parts = text.split(',');
    if (parts.length !== 4 || parts.some((p) => p.trim() === '')) return null;
    const n = parts.map(Number);
    if (n.some((v) => !Number.isFinite(v))) return null;
    if (n[1] === 0 && n[2] === 0 && n[3] === 0) return null;
    return { angle: n[0], axis: [n[1], n[2], n[3]] };
  }

  function parseSize(text) {
    const m = /^(\d{1,5})x(\d{1,5})$/.exec(text);
    if (!m) return null;
    const width = Number(m[1]);
    const height = Number(m[2]);
    if (width < 1 || height < 1 || width > MAX_VIEW || height > MAX_VIEW) return null;
    return { width, height };
  }

  // `search` as location.search gives it. Returns the settings (only what the link names; the
  // rest stays as the program starts), the turns, the view size, whether to start standing,
  // and the notices.
  function parse(search) {
    const params = new URLSearchParams(search);
    const state = { settings: {}, turns: [], size: null, stop: false, notices: [] };
    const s = state.settings;
    const bad = (name, value, allowed) => {
      state.notices.push(`„${name}=${value}“ gilt nicht (erlaubt: ${allowed}); es gilt der Standardwert.`);
    };
    for (const [name, value] of params) {
      switch (name) {
        case 'layout': {
          const n = wholeNumber(value);
          if (LAYOUTS.includes(n)) s.cylinders = n; else bad(name, value, LAYOUTS.join(', '));
          break;
        }
        case 'style':
          if (Object.prototype.hasOwnProperty.call(STYLES, value)) s.displayMode = STYLES[value];
          else bad(name, value, 'faces, lines, points');
          break;
        case 'direction':
          if (value === 'cw' || value === 'ccw') s.clockwise = value === 'cw';
          else bad(name, value, 'cw, ccw');
          break;
        case 'angle': {
          const n = wholeNumber(value);
          if (n >= 0 && n < CYCLE) s.crankAngle = n; else bad(name, value, '0 bis 719');
          break;
        }
        case 'step': {
          const n = wholeNumber(value);
          if (STEPS.includes(n)) s.stepWidth = n; else bad(name, value, STEPS.join(', '));
          break;
        }
        case 'zoom': {
          const n = wholeNumber(value);
          if (n >= MIN_ZOOM && n <= MAX_ZOOM) s.zoom = n; else bad(name, value, '1 bis 100');
          break;
        }
        case 'turn': {
          const turn = parseTurn(value);
          if (turn) state.turns.push(turn);
          else bad(name, value, Object.keys(TURNS).join(', ') + ' oder GRAD,X,Y,Z');
          break;
        }
        case 'size': {
          const size = parseSize(value);
          if (size) state.size = size; else bad(name, value, `BREITExHÖHE, 1 bis ${MAX_VIEW}`);
          break;
        }
        case 'stop':
          state.stop = true;
          break;
        default:
          state.notices.push(`„${name}“ ist keine Angabe der Kurbelschau; übergangen.`);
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

  KS.UrlState = { parse, coreSettings, buttonTurn, LAYOUTS, STEPS };
})(typeof window !== 'undefined' ? (window.KS = window.KS || {}) : module.exports);
