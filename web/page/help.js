// SPDX-License-Identifier: MIT
// The help: every control and key of the page, read from the panel and the menus themselves,
// the gas colours, and the keys a browser keeps for itself.
'use strict';
(function (KS) {
  const escape = (s) => s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
  const plain = (caption) => caption.replace(/&/g, '');
  const row = (what, key, note) => `<tr><td>${what}</td><td><b>${escape(key || '')}</b></td><td>${escape(note || '')}</td></tr>`;
  const altKey = (caption) => {
    const m = KS.Controls.mnemonic(caption);
    return m ? 'Alt+' + m.toUpperCase() : '';
  };

  function panelSection(panelElement) {
    let html = '<h3>Bedienfeld</h3><table>';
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
    html += row('Pfeiltasten im Feld „Maus“', '', 'drehen die Ansicht um 15° in Pfeilrichtung');
    html += row('Finger auf dem Bild (Tablet)', '', 'dreht die Ansicht wie die Maus mit „Maus“ angekreuzt');
    return html + '</table>';
  }

  function menuSection(menus) {
    let html = '<h3>Menüs</h3><table>';
    for (const menu of menus) {
      html += row(`<b>${escape(plain(menu.title))}</b>`, altKey(menu.title), 'öffnet das Menü');
      for (const item of menu.items) {
        if (item !== '-') html += row('&nbsp;&nbsp;' + escape(plain(item.text)), item.key ? KS.shownKey(item.key) : '');
      }
    }
    for (const key of ['Strg+D', 'Strg+Z', 'Strg+H']) html += row('—', key, 'belegt, ohne Wirkung');
    return html + '</table>';
  }

  function colourSection(colours) {
    let html = '<h3>Farben der Gassäulen</h3><p>Jede Säule über einem Kolben zeigt den Takt ihres ' +
      'Zylinders; die Phase zählt 720° Kurbelwinkel je Arbeitsspiel, 360° ist der obere ' +
      'Totpunkt am Ende des Verdichtens, die Zündung.</p><table>';
    for (const c of colours) {
      html += `<tr><td style="background:rgb(${c.rgb.join(',')})">&nbsp;&nbsp;&nbsp;&nbsp;</td>` +
        `<td>Phase ${c.angle}°</td><td>${escape(c.stroke)}</td></tr>`;
    }
    return html + '</table>';
  }

  const BROWSER_SECTION =
    '<h3>Tasten, die der Browser behält</h3><p>Ein Browser gibt manche Tasten nicht an die Seite ' +
    'weiter. <b>Strg+T</b> öffnet immer einen neuen Tab: das Taktdiagramm über das Menü ' +
    '„Ansicht“ öffnen (Alt+A, dann T). Unter Linux und Windows nehmen manche Browser ' +
    '<b>Alt+Ziffer</b> (Tab wechseln), <b>Alt+D</b> (Adresszeile), <b>Alt+F</b> und <b>Alt+E</b> ' +
    '(Browser-Menü) und <b>F1</b> (Browser-Hilfe) für sich; dann helfen die Menüs mit der Maus ' +
    'oder Alt und der unterstrichene Buchstabe eines anderen Menüs, dann die Pfeiltasten. ' +
    'Unter macOS steht die Wahltaste (⌥) für Alt. <b>Strg+Umschalt+C</b> öffnen manche Browser ' +
    'als Entwicklerwerkzeuge: dann den Befehl über das Menü „Bearbeiten“ kopieren. ' +
    '<b>Strg+S</b> und <b>Strg+C</b> nimmt die Seite dem Browser ab (ist Text markiert, kopiert ' +
    'Strg+C ihn wie gewohnt).</p>' +
    '<h3>Bild und Befehl mitnehmen</h3><p>„Bild kopieren“ legt das Bild der Ansicht als PNG in ' +
    'die Zwischenablage, wo der Browser es zulässt; sonst sagt eine Zeile über der Ansicht, ' +
    'dass es nicht ging. „Bild speichern …“ lädt es als <tt>kurbelschau.png</tt> herunter. ' +
    '„Befehl für kurbelschau-export kopieren“ kopiert die Befehlszeile, mit der das Programm ' +
    '<tt>kurbelschau-export</tt> dasselbe Bild zeichnet (mit <tt>--out BILD.png</tt> ergänzt), ' +
    'die Drehung der Ansicht genau in <tt>--view</tt>.</p>' +
    '<h3>Ziffer und Zündstopp</h3><p>Die große Ziffer im Bedienfeld nennt den Zylinder, der ' +
    'zuletzt gezündet hat. Ist „Zündstopp“ angekreuzt, hält der Motor bei jeder Zündung an; ' +
    'eine Drehrichtung lässt ihn weiterlaufen.</p>' +
    '<h3>Am Beamer</h3><p>Alles größer: <b>Strg und +</b> vergrößert die Seite, <b>F11</b> ' +
    'zeigt sie bildschirmfüllend. Die Zylindernummern und die Statuszeile im Menü „Ansicht“ ' +
    'helfen beim Erklären.</p>' +
    '<h3>Ein Zustand als Link</h3><p>Die Adresse kann den Zustand nennen, mit den Namen des ' +
    'Bildexports: <tt>?layout=8&amp;angle=136&amp;turn=up&amp;stop</tt> zeigt den V8 bei 136° ' +
    'von oben, stehend. Dazu <tt>style</tt> (faces, lines, points), <tt>direction</tt> (cw, ' +
    'ccw), <tt>step</tt> (4, 12, 18, 27), <tt>zoom</tt> (1–100), <tt>turn</tt> (mehrfach) und ' +
    '<tt>size</tt> (BREITExHÖHE der Ansicht).</p>';

  function html(panelElement, menus, colours) {
    return '<h2>Kurbelschau</h2><p>Der Viertaktzyklus von V-Motoren, V4 bis V12, als drehendes ' +
      'Modell.</p>' + panelSection(panelElement) + menuSection(menus) + colourSection(colours) +
      BROWSER_SECTION;
  }

  KS.helpHtml = html;
})(window.KS = window.KS || {});
