// SPDX-License-Identifier: MIT
// Reads the program's English catalogue (Qt Linguist XML, German sources) into the page's
// dictionary: { context: { German source: English } }, finished translations only.
import { readFileSync } from 'node:fs';

const ENTITIES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

function unescape(text) {
  return text.replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (whole, name) => {
    if (name[0] === '#') {
      const hex = name[1] === 'x' || name[1] === 'X';
      return String.fromCodePoint(parseInt(name.slice(hex ? 2 : 1), hex ? 16 : 10));
    }
    return ENTITIES[name] ?? whole;
  });
}

export function readCatalogue(path) {
  const xml = readFileSync(path, 'utf8');
  const dictionary = {};
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescape(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
    const messages = (dictionary[name] = dictionary[name] || {});
    for (const [, message] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
      const source = message.match(/<source>([\s\S]*?)<\/source>/);
      const translation = message.match(/<translation>([\s\S]*?)<\/translation>/);
      // An unfinished translation carries a type and is left out: the page shows the German.
      if (source && translation) messages[unescape(source[1])] = unescape(translation[1]);
    }
  }
  return dictionary;
}
