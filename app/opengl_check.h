// SPDX-License-Identifier: MIT
#pragma once
// Whether the program can show its OpenGL view, decided once the application object exists and
// before the main window is made, and how it says so when it cannot.

// True when the platform puts windows on a screen and an OpenGL context of the program's
// pixel format can be made current.
bool OpenGlWindowsPossible();

// Says on stderr, and in a message box where one can be seen, that no OpenGL window can be
// opened; returns the program's exit code for that case.
int ReportNoOpenGl();
