// SPDX-License-Identifier: MIT
// The help: every control and key of the page, read from the panel and the menus themselves,
// the gas colours, the engines of the model, the keys a browser keeps for itself, and the licence; the window's help
// sentences where the window has them, in the page's language.
'use strict';
(function (KS) {
  const { tr, arg } = KS.I18n;
  const help = (source) => tr('HelpWindow', source);
  const page = (source) => tr('Page', source);
  const LICENCE = 'MIT';
  const escape = (s) => s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
  const plain = (caption) => caption.replace(/&/g, '');
  const row = (what, key, note) => `<tr><td>${what}</td><td><b>${escape(key || '')}</b></td><td>${escape(note || '')}</td></tr>`;
  const altKey = (caption) => {
    const m = KS.Controls.mnemonic(caption);
    return m ? 'Alt+' + m.toUpperCase() : '';
  };

  function panelSection(panelElement) {
    let html = help('<h3>Bedienfeld</h3>') + '<table>';
    for (const box of panelElement.querySelectorAll('.group')) {
      const legend = box.querySelector('.legend');
      const title = legend.textContent;
      const u = legend.querySelector('u');
      html += row(escape(title), u ? 'Alt+' + u.textContent.toUpperCase() : '', box.title || (box.querySelector('.scrollbar') || {}).title);
    }
    for (const label of panelElement.querySelectorAll('label')) {
      const u = label.querySelector('u');
      if (u) html += row(escape(label.textContent), 'Alt+' + u.textContent.toUpperCase(), label.title);
    }
    html += row(escape(help('Pfeiltasten im Feld „Maus“')), '', help('drehen die Ansicht um 15° in Pfeilrichtung'));
    html += row(escape(page('Finger auf dem Bild (Tablet)')), '', page('dreht die Ansicht wie die Maus mit „Maus“ angekreuzt'));
    html += row(escape(page('Zwei Finger auf dem Bild')), '', page('auseinander und zusammen: zoomen, der Zoom-Balken folgt'));
    return html + '</table>';
  }

  function menuSection(menus) {
    let html = help('<h3>Menüs</h3>') + '<table>';
    for (const menu of menus) {
      const title = KS.menuTitle(menu);
      html += row(`<b>${escape(plain(title))}</b>`, altKey(title), help('öffnet das Menü'));
      for (const item of menu.items) {
        if (item.heading) html += row('&nbsp;&nbsp;' + escape(tr(item.context, item.heading)));
        else if (item !== '-') html += row('&nbsp;&nbsp;' + escape(plain(KS.menuText(item))), item.key ? KS.shownKey(item.key) : '');
      }
    }
    for (const key of ['Ctrl+D', 'Ctrl+Z', 'Ctrl+H']) html += row('—', KS.shownKey(key), help('belegt, ohne Wirkung'));
    html += row('—', KS.shownKey('Esc'), tr(KS.I18n.WINDOW, 'beendet die Präsentation'));
    return html + '</table>';
  }

  const firedSection = () => help('<h3>Wann ein Zylinder gezündet hat</h3><p>Von Hand bewegt (einen Grad vor oder zurück, zur ' +
    'nächsten oder vorigen Zündung, im langsamen Tempo, auf einen Winkel im Taktdiagramm) hat ' +
    'ein Zylinder gezündet, sobald seine Phase 360° erreicht hat: einen Grad davor nennt die ' +
    'Ziffer noch den Zylinder davor, und der Zündstopp hält genau bei 360°. Im Lauf mit der ' +
    'Schrittweite reagieren Ziffer und Zündstopp in einem Fenster um 360°, so breit wie ein ' +
    'Schritt; das Taktdiagramm zeigt es als Balken unter dem Zündkeil.</p>');

  // The page's own sections, each one text of the catalogue, found by its heading among the
  // page's texts the core holds (web/native/page_texts.cpp writes them out once).
  const BROWSER_SECTIONS = [
    '<h3>Tasten, die der Browser behält</h3>', '<h3>Bild und Befehl mitnehmen</h3>',
    '<h3>Ziffer und Zündstopp</h3>', '<h3>Am Beamer</h3>', '<h3>Auf Telefon und Tablet</h3>',
    '<h3>Ein Zustand als Link</h3>',
  ];
  const pageSection = (pageTexts, heading) => page(pageTexts.find((t) => t.startsWith(heading)));

  // `pageTexts` as the core's pageTexts() gives them; `lesson`, `colours` and `engines` the
  // lesson and the sections on the gas colours and the engines as the core's lessonHtml(),
  // strokeColoursHtml() and engineHelpHtml() write them.
  function html(panelElement, menus, pageTexts, { lesson, colours, engines }) {
    return help('<h2>Kurbelschau</h2><p>Der Viertaktzyklus von V-Motoren, V4 bis V12, als drehendes ' +
      'Modell.</p>') + lesson + panelSection(panelElement) + menuSection(menus) + colours +
      firedSection() + engines +
      BROWSER_SECTIONS.map((heading) => pageSection(pageTexts, heading)).join('') +
      arg(help('<h3>Lizenz</h3><p>Kurbelschau ist freie Software unter der %1-Lizenz: Es darf ' +
        'kopiert, weitergegeben und verändert werden, auch auf Lernplattformen und USB-Sticks.</p>'), LICENCE);
  }

  KS.helpHtml = html;
})(window.KS = window.KS || {});
