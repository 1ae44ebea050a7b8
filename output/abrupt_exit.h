// SPDX-License-Identifier: MIT
#pragma once
// Staged files and folders that go when the process ends through exit() before their owners
// could remove them: the window's X connection lost, whereupon Qt ends the program at once
// while a save runs on its own thread. Signals and a normal end are handled by the owners.

#include <QByteArray>

namespace output {

// A new file of the program's own: removed at such an end.
void RemoveAtExit(const QByteArray& file);
// An empty folder of the program's own: removed at such an end, after the files (a folder
// that still holds something stays).
void RemoveFolderAtExit(const QByteArray& folder);
// No longer to be removed: put in place, or removed by its owner.
void KeepAtExit(const QByteArray& path);

// Removes them now, for a program about to end with _exit(2), which runs no exit handlers.
void RemoveStagedNow();

} // namespace output
