// SPDX-License-Identifier: MIT
// The page's texts in German or English. German is the source; the program's own catalogue,
// embedded when the page is bundled, gives the English, so a text the window shows too is
// translated once, under the window's context. What is on screen follows a switch at once.
'use strict';
(function (KS) {
  const CATALOGUE = window.KS_CATALOGUE || {};
  const LANGUAGES = ['de', 'en'];
  // The window's main window: the panel's and the menus' texts live in its context.
  const WINDOW = 'TOpenGL_box';
  let language = 'de';
  const followers = [];
  const reported = new Set();

  // A text missing from the catalogue would stay German in English: said once, loudly.
  function report(context, source) {
    const key = context + '\u0004' + source;
    if (reported.has(key)) return;
    reported.add(key);
    console.error(`Text not in the catalogue: ${context} "${source}"`);
  }

  function tr(context, source) {
    const english = (CATALOGUE[context] || {})[source];
    if (english === undefined) report(context, source);
    return language === 'en' && english !== undefined ? english : source;
  }

  // "%1", "%2" … replaced by `values` in one pass, as QString::arg fills them.
  function arg(text, ...values) {
    return text.replace(/%(\d)/g, (whole, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : whole));
  }

  // Runs `render` now and again after every switch of the language.
  function follow(render) {
    followers.push(render);
    render();
  }

  function setLanguage(next) {
    if (!LANGUAGES.includes(next)) return;
    language = next;
    document.documentElement.lang = next;
    for (const render of followers) render();
  }

  // A tooltip that follows the language.
  function title(element, context, source) {
    follow(() => { element.title = tr(context, source); });
  }

  // The page template's texts: data-tr="CONTEXT|source", into the text, or into the attribute
  // data-tr-attr names, or as a caption with its accelerator underlined (data-tr-caption).
  function translateTemplate(root) {
    for (const element of root.querySelectorAll('[data-tr]')) {
      const bar = element.dataset.tr.indexOf('|');
      const context = element.dataset.tr.slice(0, bar);
      const source = element.dataset.tr.slice(bar + 1);
      const attribute = element.dataset.trAttr;
      follow(() => {
        const text = tr(context, source);
        if (attribute) element.setAttribute(attribute, text);
        else if ('trCaption' in element.dataset) element.replaceChildren(...KS.Controls.caption(text).childNodes);
        else element.textContent = text;
      });
    }
  }

  KS.I18n = {
    tr, arg, follow, setLanguage, title, translateTemplate, LANGUAGES, WINDOW,
    get language() { return language; },
  };
  KS.tr = tr;
  KS.arg = arg;
})(window.KS = window.KS || {});
