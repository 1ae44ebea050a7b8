// SPDX-License-Identifier: MIT
// The panel's controls with the window's event rules: a radio group raises its click once for
// every change of its index (by the user or the program, never for the same index) and starts
// with none selected; a scroll bar moves by one for its arrows, the arrow keys (→ and ↓ to the
// right), the trough and the Page keys, and to its ends with Home and End.
'use strict';
(function (KS) {
  const LARGE_CHANGE = 1;
  const REPEAT_DELAY_MS = 350;
  const REPEAT_MS = 60;
  const END_WIDTH = 13;
  // Room for the title above a radio group's items, and the items' pitch.
  const ITEM_TOP = 14;
  const ITEM_PITCH = 22;

  // A caption with its accelerator underlined, from the window's "&" notation.
  function caption(text) {
    const span = document.createElement('span');
    const i = text.indexOf('&');
    if (i < 0) {
      span.textContent = text;
      return span;
    }
    span.append(text.slice(0, i));
    const u = document.createElement('u');
    u.textContent = text[i + 1];
    span.append(u, text.slice(i + 2).replace(/&/g, ''));
    return span;
  }

  // The caption of one of the window's texts (German `source`), following the language.
  function windowCaption(source) {
    const span = document.createElement('span');
    KS.I18n.follow(() => span.replaceChildren(...caption(KS.tr(KS.I18n.WINDOW, source)).childNodes));
    return span;
  }

  function mnemonic(text) {
    const i = text.indexOf('&');
    return i < 0 ? null : text[i + 1].toLowerCase();
  }

  class RadioGroup {
    constructor(parent, id, title, items, rect, onClick) {
      this.index = -1;
      this.onClick = onClick;
      this.element = box(parent, id, title, rect, 'radios');
      this.element.setAttribute('role', 'radiogroup');
      this.inputs = items.map((text, i) => {
        const label = document.createElement('label');
        label.style.top = ITEM_TOP + i * ITEM_PITCH + 'px';
        const input = document.createElement('input');
        input.type = 'radio';
        input.name = id;
        input.addEventListener('change', () => { if (input.checked) this.select(i); });
        label.append(input, windowCaption(text));
        this.element.append(label);
        return input;
      });
    }
    setIndex(i) {
      if (i === this.index || i < 0 || i >= this.inputs.length) return;
      this.inputs[i].checked = true;
      this.select(i);
    }
    // Shows `i` without raising the click: the state it stands for is already set.
    showIndex(i) {
      this.index = i;
      this.inputs.forEach((input, k) => { input.checked = k === i; });
    }
    select(i) {
      if (i === this.index) return;
      this.index = i;
      this.onClick(i);
    }
    focus() {
      (this.inputs[this.index] || this.inputs[0]).focus();
    }
  }

  // A titled group as the window draws one: its frame runs through the middle of the title,
  // and its children are placed from its top left corner.
  function box(parent, id, title, [left, top, width, height], kind) {
    const group = document.createElement('div');
    group.className = 'group ' + (kind || '');
    group.id = id;
    group.setAttribute('role', 'group');
    Object.assign(group.style, {
      left: left + 'px', top: top + 'px', width: width + 'px', height: height + 'px',
    });
    const frame = document.createElement('div');
    frame.className = 'frame';
    const legend = document.createElement('span');
    legend.className = 'legend';
    legend.append(windowCaption(title));
    KS.I18n.follow(() => group.setAttribute('aria-label', KS.tr(KS.I18n.WINDOW, title).replace(/&/g, '')));
    group.append(frame, legend);
    parent.append(group);
    return group;
  }

  class ScrollBar {
    constructor(parent, id, min, max, value, onChange) {
      this.min = min;
      this.max = max;
      this.value = value;
      this.onChange = onChange;
      const bar = document.createElement('div');
      bar.className = 'scrollbar';
      bar.id = id;
      bar.tabIndex = 0;
      bar.setAttribute('role', 'scrollbar');
      bar.setAttribute('aria-orientation', 'horizontal');
      bar.setAttribute('aria-valuemin', min);
      bar.setAttribute('aria-valuemax', max);
      const left = this.part(bar, 'end left', '◀');
      const right = this.part(bar, 'end right', '▶');
      this.thumb = this.part(bar, 'thumb', '');
      this.element = bar;
      parent.append(bar);
      this.repeatOn(left, () => this.move(-1));
      this.repeatOn(right, () => this.move(1));
      this.repeatOn(bar, (event) => this.page(event));
      this.thumb.addEventListener('pointerdown', (e) => this.drag(e));
      bar.addEventListener('keydown', (e) => this.key(e));
      // The compact layout gives the bar and its ends a finger's size.
      new ResizeObserver(() => this.show()).observe(bar);
      this.show();
    }
    part(bar, className, text) {
      const el = document.createElement('div');
      el.className = className;
      el.textContent = text;
      bar.append(el);
      return el;
    }
    // Acts at once and again while the button is held, as the classic control does.
    repeatOn(el, act) {
      el.addEventListener('pointerdown', (event) => {
        if (event.target !== el || event.button !== 0) return;
        event.preventDefault();
        this.element.focus();
        act(event);
        let timer = setTimeout(function again() {
          act(event);
          timer = setTimeout(again, REPEAT_MS);
        }, REPEAT_DELAY_MS);
        const stop = () => {
          clearTimeout(timer);
          window.removeEventListener('pointerup', stop);
          window.removeEventListener('pointercancel', stop);
        };
        window.addEventListener('pointerup', stop);
        window.addEventListener('pointercancel', stop);
      });
    }
    page(event) {
      const rect = this.thumb.getBoundingClientRect();
      if (event.clientX < rect.left) this.move(-LARGE_CHANGE);
      else if (event.clientX > rect.right) this.move(LARGE_CHANGE);
    }
    drag(event) {
      event.preventDefault();
      this.element.focus();
      const track = this.element.clientWidth - 3 * this.endWidth();
      const startX = event.clientX;
      const startValue = this.value;
      const moveTo = (e) => {
        const span = this.max - this.min;
        const delta = Math.round(((e.clientX - startX) / Math.max(track, 1)) * span);
        this.setValue(startValue + delta);
      };
      const stop = () => {
        window.removeEventListener('pointermove', moveTo);
        window.removeEventListener('pointerup', stop);
      };
      window.addEventListener('pointermove', moveTo);
      window.addEventListener('pointerup', stop);
    }
    key(event) {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      const moves = {
        ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1,
        PageDown: LARGE_CHANGE, PageUp: -LARGE_CHANGE,
      };
      if (event.key in moves) this.move(moves[event.key]);
      else if (event.key === 'Home') this.setValue(this.min);
      else if (event.key === 'End') this.setValue(this.max);
      else return;
      event.preventDefault();
    }
    move(delta) {
      this.setValue(this.value + delta);
    }
    // Raises the change only when the value changes, as setValue does.
    setValue(value) {
      const v = Math.min(this.max, Math.max(this.min, value));
      if (v === this.value) return;
      this.value = v;
      this.show();
      this.onChange(v);
    }
    showValue(value) {
      this.value = value;
      this.show();
    }
    endWidth() {
      return this.thumb.offsetWidth || END_WIDTH;
    }
    show() {
      const track = this.element.clientWidth || 84;
      const end = this.endWidth();
      const room = track - 3 * end;
      const share = this.max > this.min ? (this.value - this.min) / (this.max - this.min) : 0;
      this.thumb.style.left = end + Math.round(share * room) + 'px';
      this.element.setAttribute('aria-valuenow', this.value);
    }
  }

  KS.Controls = { RadioGroup, ScrollBar, box, caption, windowCaption, mnemonic };
})(window.KS = window.KS || {});
