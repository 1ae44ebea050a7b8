// SPDX-License-Identifier: MIT
// The transport bar of the compact layout: turning either way and standing, one degree back
// and forward (held, it repeats), the previous and the next ignition, and the pace. Every
// button does what a control of the panel or an item of the menu does, through that control
// or item, and is named by that control's or item's own text.
'use strict';
(function (KS) {
  const { tr, follow, WINDOW } = KS.I18n;
  // A held step repeats after this, as a scroll bar's arrow does, then at this pace.
  const REPEAT_DELAY_MS = 400;
  const REPEAT_MS = 80;
  const PACE_ITEMS = ['TempoBild1', 'TempoLangsam1', 'TempoSehrLangsam1'];

  const plain = (text) => text.replace(/&/g, '');

  // A menu item's text as the menu shows it now, without its accelerator's mark.
  const itemText = (item) => plain(KS.menuText(item));

  function button(parent, id, glyph, name) {
    const b = document.createElement('button');
    b.type = 'button';
    b.id = id;
    // Drawn by the style sheet: the button's text for a screen reader is its name alone.
    b.dataset.glyph = glyph;
    follow(() => {
      const text = name();
      b.setAttribute('aria-label', text);
      b.title = text;
    });
    parent.append(b);
    return b;
  }

  // `act` at once and again while the button is held; a click from the keyboard acts once.
  function repeating(b, act) {
    let pressed = false;
    b.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      pressed = true;
      act();
      let timer = setTimeout(function again() {
        act();
        timer = setTimeout(again, REPEAT_MS);
      }, REPEAT_DELAY_MS);
      const stop = () => {
        clearTimeout(timer);
        for (const type of ['pointerup', 'pointercancel']) window.removeEventListener(type, stop);
        b.removeEventListener('pointerleave', stop);
      };
      for (const type of ['pointerup', 'pointercancel']) window.addEventListener(type, stop);
      b.addEventListener('pointerleave', stop);
    });
    b.addEventListener('click', () => {
      if (!pressed) act();
      pressed = false;
    });
    // A long press would otherwise open the browser's menu for the button.
    b.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  class Transport {
    constructor(element, app) {
      this.element = element;
      this.app = app;
      const menu = app.menu;
      const turning = app.controls.turning;
      const group = () => plain(tr(WINDOW, 'Drehung'));
      const direction = (caption) => () => `${group()}: ${plain(tr(WINDOW, caption))}`;
      const menuName = (id) => () => {
        const item = menu.items.get(id);
        return item.key ? `${itemText(item)} (${KS.shownKey(item.key)})` : itemText(item);
      };
      this.turning = [
        [turning.anticlockwise, button(element, 'transport-ccw', '↺', direction('&mathematisch'))],
        [turning.stopped, button(element, 'transport-stop', '■', direction('&keine'))],
        [turning.clockwise, button(element, 'transport-cw', '↻', direction('&Uhrzeigersinn'))],
      ];
      for (const [index, b] of this.turning) {
        b.addEventListener('click', () => app.panel.turning.setIndex(index));
      }
      const run = (id) => () => menu.trigger(menu.items.get(id));
      button(element, 'transport-previous', '⇤', menuName('ZuendungZurueck1'))
        .addEventListener('click', run('ZuendungZurueck1'));
      repeating(button(element, 'transport-back', '‹1°', menuName('GradZurueck1')), run('GradZurueck1'));
      repeating(button(element, 'transport-forward', '1°›', menuName('GradVor1')), run('GradVor1'));
      button(element, 'transport-next', '⇥', menuName('ZuendungVor1'))
        .addEventListener('click', run('ZuendungVor1'));
      this.pace = this.paceChoice(element, menu);
      this.sheet = button(element, 'transport-panel', '☰', () => tr('Page', 'Bedienfeld'));
      this.sheet.setAttribute('aria-controls', 'panel');
      this.sheet.setAttribute('aria-expanded', 'false');
      this.follow();
    }

    // The pace as the menu's three items choose it.
    paceChoice(element, menu) {
      const select = document.createElement('select');
      select.id = 'transport-pace';
      const items = PACE_ITEMS.map((id) => menu.items.get(id));
      for (const item of items) select.append(document.createElement('option'));
      follow(() => {
        items.forEach((item, i) => { select.options[i].textContent = itemText(item); });
        select.setAttribute('aria-label', tr('Page', 'Tempo'));
        select.title = tr('Page', 'Tempo');
      });
      select.addEventListener('change', () => menu.trigger(items[select.selectedIndex]));
      element.append(select);
      return { select, items };
    }

    // Shows the core's state: the direction pressed, the pace chosen.
    follow() {
      const s = this.app.program.state();
      const t = this.app.controls.turning;
      const shown = s.running ? (s.clockwise ? t.clockwise : t.anticlockwise) : t.stopped;
      for (const [index, b] of this.turning) b.setAttribute('aria-pressed', String(index === shown));
      const chosen = this.pace.items.findIndex((item) => item.checked);
      if (chosen >= 0) this.pace.select.selectedIndex = chosen;
    }
  }

  KS.Transport = Transport;
})(window.KS = window.KS || {});
