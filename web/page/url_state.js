// SPDX-License-Identifier: MIT
// The state a link names: the exporter's options that a link may name (the compiled core reads
// each by the exporter's own rule and says where its value goes), and the page's own lang and
// stop. A bad value leaves that value as the program starts and adds a line to the notices,
// with what the exporter says is allowed; the page never stays blank.
'use strict';
(function (KS) {
  const page = (source, ...values) => KS.arg(KS.tr('Page', source), ...values);
  // What an option allows, as the exporter says it in the language of the moment.
  const allowedText = (allowed) => KS.arg(KS.tr('CommandLine', allowed.text), ...allowed.arguments);

  // `read` (the core's answer for the parameter `name`=`value`) into `state`.
  function take(state, name, value, read) {
    if (!read.ok) {
      state.notices.push(() => page('„%1=%2“ gilt nicht; %3; es gilt der Standardwert.', name, value, allowedText(read.allowed)));
      return;
    }
    const into = read.part === 'settings' ? state.settings : state;
    if (read.repeatable) (into[read.field] = into[read.field] || []).push(read.value);
    else into[read.field] = read.value;
  }

  // `search` as location.search gives it, read with `core` (the compiled program). Returns the
  // settings (only what the link names), the turns, the view size, whether to start standing,
  // the language, and the notices (functions giving their text in the language of the moment).
  function parse(search, core) {
    const state = { settings: {}, turns: [], size: null, stop: false, language: null, notices: [] };
    for (const [name, value] of new URLSearchParams(search)) {
      const read = core.readLinkOption(name, value);
      if (read) {
        take(state, name, value, read);
      } else if (name === 'lang') {
        if (KS.I18n.LANGUAGES.includes(value)) state.language = value;
        else state.notices.push(() => page('„%1=%2“ gilt nicht (erlaubt: %3); es gilt der Standardwert.', name, value, KS.I18n.LANGUAGES.join(', ')));
      } else if (name === 'stop') {
        state.stop = true;
      } else {
        state.notices.push(() => page('„%1“ ist keine Angabe der Kurbelschau; übergangen.', name));
      }
    }
    return state;
  }

  KS.UrlState = { parse };
})(window.KS = window.KS || {});
