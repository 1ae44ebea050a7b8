// SPDX-License-Identifier: MIT
#pragma once
// SIGINT, SIGTERM and SIGHUP (Ctrl+C, a termination request, a closed terminal) end a run at
// the next point where it can stop cleanly: what was staged goes, and nothing the user had is
// touched. A signal ignored from the start (nohup, a background job of a script) stays ignored,
// as whoever started the exporter asked.

namespace exporter {

// Takes the signals over; before the first file or folder is made.
void NoteEndingSignals();
// Whether one of them has come.
bool Interrupted();

} // namespace exporter
