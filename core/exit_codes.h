// SPDX-License-Identifier: MIT
#pragma once
// The exit codes of every program of the project.

namespace core {

inline constexpr int ExitOk = 0;
// Nothing could be shown or written: no display, no OpenGL, a file that could not be written.
inline constexpr int ExitFailed = 1;
// A mistake on the command line, the usual code for one.
inline constexpr int ExitUsage = 2;

} // namespace core
