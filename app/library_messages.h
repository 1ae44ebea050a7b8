// SPDX-License-Identifier: MIT
#pragma once
// The program speaks for itself: one line of its own for every failure it can see. What Qt and
// the graphics libraries would print on their own is kept off the terminal (Mesa's through its
// own switches). The program's own logging categories, debug output that a developer turns on
// with QT_LOGGING_RULES, and what Qt says when it cannot load a platform at all (it then ends
// the process with a fatal message that refers to it) still come through.
//
// A lost connection to the X server (the server ended, the network gone) ends the program at
// once with one line and exit code 1; nothing is left to show, and nothing more to say.

// Before the application object exists, so that nothing it says comes first.
void KeepLibraryMessagesOff();
