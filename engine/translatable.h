// SPDX-License-Identifier: MIT
#pragma once
// Marks a text of the engine model for the program's catalogue without Qt: the translation
// tools find the mark, and a front end translates the text, under the same context, where it
// shows it.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
