// SPDX-License-Identifier: MIT
// The menu bar with the window's menus, captions and shortcuts, opened by a click or by Alt
// and the underlined letter, and walked with the arrow keys, Enter and Escape. Captions and key
// names are read in the page's language each time they are shown or matched.
'use strict';
(function (KS) {
  const { caption, mnemonic } = KS.Controls;
  const { tr, arg, follow } = KS.I18n;

  // A menu's title or an item's text as it reads now: the window's text unless the entry names
  // its own context, its "%1" … filled from `args`.
  function shownCaption(entry, text) {
    return arg(tr(entry.context || KS.I18n.WINDOW, text), ...(entry.args || []));
  }
  const titleOf = (menu) => shownCaption(menu, menu.title);
  const textOf = (item) => shownCaption(item, item.text);

  // "Ctrl+Shift+Right" and the like, as the window's key sequences are written.
  function keyName(event) {
    let key = event.key;
    if (/^Key[A-Z]$/.test(event.code)) key = event.code.slice(3);
    else if (/^Digit\d$/.test(event.code)) key = event.code.slice(5);
    else if (key.startsWith('Arrow')) key = key.slice(5);
    else if (key.length === 1) key = key.toUpperCase();
    return (event.ctrlKey ? 'Ctrl+' : '') + (event.shiftKey ? 'Shift+' : '') +
      (event.altKey ? 'Alt+' : '') + key;
  }

  function shown(key) {
    return key.replace('Ctrl+', tr('Page', 'Strg+')).replace('Shift+', tr('Page', 'Umschalt+'))
      .replace('Right', tr('Page', 'Rechts')).replace('Left', tr('Page', 'Links'))
      .replace('Home', tr('Page', 'Pos1'));
  }

  class MenuBar {
    constructor(element, menus) {
      this.element = element;
      this.menus = [];
      this.items = new Map();
      this.open = -1;
      this.active = -1;
      for (const menu of menus) this.addMenu(menu);
      document.addEventListener('pointerdown', (e) => {
        if (this.open >= 0 && !this.element.contains(e.target)) this.close();
      });
    }

    addMenu(menu) {
      const index = this.menus.length;
      const el = document.createElement('div');
      el.className = 'menu';
      el.id = menu.id;
      const head = document.createElement('div');
      head.className = 'head';
      head.setAttribute('role', 'menuitem');
      follow(() => head.replaceChildren(caption(titleOf(menu))));
      head.addEventListener('click', () => (this.open === index ? this.close() : this.show(index)));
      head.addEventListener('pointerenter', () => { if (this.open >= 0) this.show(index); });
      const list = document.createElement('div');
      list.className = 'items';
      list.setAttribute('role', 'menu');
      const entries = [];
      for (const item of menu.items) {
        if (item === '-') {
          const sep = document.createElement('div');
          sep.className = 'separator';
          list.append(sep);
          continue;
        }
        // A heading names the items below it; it is not an item itself.
        if (item.heading) {
          const heading = document.createElement('div');
          heading.className = 'heading';
          follow(() => { heading.textContent = tr(item.context, item.heading).replace(/&/g, ''); });
          list.append(heading);
          continue;
        }
        const row = document.createElement('div');
        row.className = 'item';
        row.id = item.id;
        row.setAttribute('role', item.checkable ? 'menuitemcheckbox' : 'menuitem');
        if (item.checkable) row.setAttribute('aria-checked', 'false');
        const key = document.createElement('span');
        key.className = 'key';
        const text = document.createElement('span');
        follow(() => {
          key.textContent = item.key ? shown(item.key) : '';
          text.replaceChildren(...caption(textOf(item)).childNodes);
        });
        row.append(text, key);
        row.addEventListener('click', () => { this.close(); this.trigger(item); });
        list.append(row);
        item.row = row;
        entries.push(item);
        this.items.set(item.id, item);
      }
      el.append(head, list);
      this.element.append(el);
      this.menus.push({ menu, el, entries });
    }

    trigger(item) {
      if (item.checkable) this.setChecked(item.id, item.group ? true : !item.checked);
      item.run(item.checked);
    }

    // Sets a check mark; a checked item of a group clears the others of its group.
    setChecked(id, on) {
      const item = this.items.get(id);
      if (item.group && on) {
        for (const other of this.items.values()) {
          if (other.group === item.group && other !== item) {
            other.checked = false;
            other.row.classList.remove('checked');
          }
        }
      }
      item.checked = on;
      item.row.classList.toggle('checked', on);
      item.row.setAttribute('aria-checked', String(on));
    }

    isChecked(id) {
      return !!this.items.get(id).checked;
    }

    show(index) {
      this.close();
      this.open = index;
      this.active = -1;
      this.menus[index].el.classList.add('open');
    }

    close() {
      if (this.open >= 0) this.menus[this.open].el.classList.remove('open');
      this.open = -1;
      this.highlight(-1);
    }

    highlight(i) {
      if (this.open < 0) return;
      const entries = this.menus[this.open].entries;
      entries.forEach((e, k) => e.row.classList.toggle('active', k === i));
      this.active = i;
    }

    // Keys for an open menu; true when the key was used.
    menuKey(event) {
      if (this.open < 0) return false;
      const entries = this.menus[this.open].entries;
      const n = entries.length;
      switch (event.key) {
        case 'Escape': this.close(); return true;
        case 'ArrowDown': this.highlight((this.active + 1) % n); return true;
        case 'ArrowUp': this.highlight((this.active - 1 + n) % n); return true;
        case 'ArrowRight': this.show((this.open + 1) % this.menus.length); return true;
        case 'ArrowLeft':
          this.show((this.open - 1 + this.menus.length) % this.menus.length); return true;
        case 'Enter':
          if (this.active >= 0) { const item = entries[this.active]; this.close(); this.trigger(item); }
          return true;
        default: {
          if (event.ctrlKey || event.altKey || event.key.length !== 1) return false;
          const item = entries.find((e) => mnemonic(textOf(e)) === event.key.toLowerCase());
          if (item) { this.close(); this.trigger(item); return true; }
          return false;
        }
      }
    }

    // A shortcut of an item, or Alt with a menu's letter; true when the key was used.
    shortcut(event) {
      const name = keyName(event);
      for (const item of this.items.values()) {
        if (item.key === name) {
          this.close();
          this.trigger(item);
          return true;
        }
      }
      if (event.altKey && !event.ctrlKey && name.length === 5) {
        const letter = name.slice(4).toLowerCase();
        const index = this.menus.findIndex((m) => mnemonic(titleOf(m.menu)) === letter);
        if (index >= 0) {
          this.show(index);
          return true;
        }
      }
      return false;
    }
  }

  KS.MenuBar = MenuBar;
  KS.keyName = keyName;
  KS.shownKey = shown;
  KS.menuTitle = titleOf;
  KS.menuText = textOf;
})(window.KS = window.KS || {});
