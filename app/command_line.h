// SPDX-License-Identifier: MIT
#pragma once
// The program's own command-line options, answered before any window or display exists.

#include <optional>

// Answers --help and --version, and rejects options neither the program nor Qt knows. Returns
// the exit code when the command line has been answered and the program is to end; nothing
// when it is to start. Qt's standard options (-platform, -style, -geometry, ...) pass through
// for QApplication to take.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
