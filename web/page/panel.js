// SPDX-License-Identifier: MIT
// The control panel, laid out as the window lays it out (pixel places of app/main_window.cpp),
// with its captions, accelerators and tooltips: the window's texts, in the page's language.
'use strict';
(function (KS) {
  const { RadioGroup, ScrollBar, box, windowCaption, mnemonic } = KS.Controls;
  const { WINDOW, title } = KS.I18n;
  const STEP_BAR_LAID_OUT = 1;

  // Placed like the digits of a numeric keypad, each arrow pointing from the empty middle.
  const ARROWS = [
    [1, [5, 52, 13, 13], '↙'], [2, [18, 52, 13, 13], '↓'], [3, [31, 52, 13, 13], '↘'],
    [4, [5, 36, 13, 13], '←'], [6, [31, 36, 13, 13], '→'],
    [7, [5, 20, 12, 13], '↖'], [8, [18, 20, 13, 13], '↑'], [9, [31, 20, 13, 13], '↗'],
  ];
  // The arrow keys in the "Maus" group turn the view as the button of that arrow.
  const ARROW_KEYS = { ArrowUp: 8, ArrowDown: 2, ArrowLeft: 4, ArrowRight: 6 };

  function place(el, [left, top, width, height]) {
    Object.assign(el.style, {
      left: left + 'px', top: top + 'px', width: width + 'px', height: height + 'px',
    });
  }

  function checkBox(parent, id, text, rect, tip) {
    const label = document.createElement('label');
    label.className = 'check';
    const input = document.createElement('input');
    input.type = 'checkbox';
    input.id = id;
    label.append(input, windowCaption(text));
    title(label, WINDOW, tip);
    place(label, rect);
    parent.append(label);
    return input;
  }

  // `app` carries out the commands; the panel only shows and forwards.
  function createPanel(parent, app) {
    const p = {};
    const { zoom, stepPositions } = app.controls;
    p.style = new RadioGroup(parent, 'Darstellung1', 'Darstellung',
      ['&Flächen', '&Linien', '&Punkte'], [13, 1, 98, 85], (i) => app.setDisplayMode(i + 1));
    title(p.style.element, WINDOW, 'Zeichenart des Modells: Flächen, Kanten oder Eckpunkte');

    const zoomBox = box(parent, 'Groesse1', 'Z&oom', [13, 85, 98, 32]);
    p.zoom = new ScrollBar(zoomBox, 'Maszstab1', zoom.min, zoom.max, zoom.start,
      (v) => app.setZoom(v));
    title(p.zoom.element, WINDOW, 'Größe des Modells: nach links größer, nach rechts kleiner');

    p.turning = new RadioGroup(parent, 'Drehung1', 'Drehung',
      ['&mathematisch', '&keine', '&Uhrzeigersinn'], [13, 116, 98, 85],
      (i) => app.setTurning(i));
    title(p.turning.element, WINDOW, 'Drehrichtung der Kurbelwelle, oder anhalten');

    const mouseBox = box(parent, 'MausKursor1', 'Maus', [13, 200, 97, 81]);
    title(mouseBox, WINDOW, 'Die Ansicht drehen: mit den Pfeilen um 15°, oder mit der Maus');
    p.mouse = checkBox(mouseBox, 'Maus1', 'Mau&s', [48, 35, 46, 14],
      'Mit der Maus über dem Bild die Ansicht drehen');
    p.mouse.addEventListener('click', () => app.setMouseTracking(p.mouse.checked));
    p.arrows = ARROWS.map(([tag, rect, arrow]) => {
      const b = document.createElement('button');
      b.className = 'arrow';
      b.id = 'Num' + tag;
      b.textContent = arrow;
      b.dataset.tag = tag;
      title(b, WINDOW, 'Ansicht um 15° in Pfeilrichtung drehen');
      place(b, rect);
      b.addEventListener('click', () => app.viewButton(tag));
      mouseBox.append(b);
      return b;
    });
    mouseBox.addEventListener('keydown', (e) => {
      if (e.key in ARROW_KEYS && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        app.viewButton(ARROW_KEYS[e.key]);
      }
    });

    const stepBox = box(parent, 'GroupBox1', 'Schritt&weite', [13, 280, 98, 32]);
    p.step = new ScrollBar(stepBox, 'ScrollBar1', 0, stepPositions - 1,
      STEP_BAR_LAID_OUT, (v) => app.setStepPosition(v));
    title(p.step.element, WINDOW, 'Kurbelwinkel je Bild: 4°, 12°, 18° oder 27°');

    p.stop = checkBox(parent, 'CheckBox1', 'Zünds&topp', [16, 320, 97, 17],
      'Bei jeder Zündung anhalten');
    p.stop.addEventListener('change', () => app.setIgnitionStop(p.stop.checked));

    p.digit = document.createElement('div');
    p.digit.id = 'digit';
    p.digit.textContent = '1';
    title(p.digit, WINDOW, 'Der Zylinder, der zuletzt gezündet hat');
    parent.append(p.digit);

    // Alt with the underlined letter of a caption as it reads now: radio items choose, check
    // boxes toggle, bars take focus.
    const accelerators = [
      ['&Flächen', () => p.style.setIndex(0)], ['&Linien', () => p.style.setIndex(1)],
      ['&Punkte', () => p.style.setIndex(2)], ['Z&oom', () => p.zoom.element.focus()],
      ['&mathematisch', () => p.turning.setIndex(0)], ['&keine', () => p.turning.setIndex(1)],
      ['&Uhrzeigersinn', () => p.turning.setIndex(2)],
      ['Mau&s', () => { p.mouse.click(); p.mouse.focus(); }],
      ['Schritt&weite', () => p.step.element.focus()],
      ['Zünds&topp', () => { p.stop.click(); p.stop.focus(); }],
    ];
    p.accelerator = (letter) => {
      const hit = accelerators.find(([source]) => mnemonic(KS.tr(WINDOW, source)) === letter);
      return hit && hit[1];
    };
    return p;
  }

  KS.createPanel = createPanel;
})(window.KS = window.KS || {});
