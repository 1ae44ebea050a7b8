// SPDX-License-Identifier: MIT
#pragma once
// What the program sets up around its application object; shared with the tests that drive
// the real window, so they see the program as a user does.

class QApplication;

// Before the application object exists: the pixel format of every context.
void PrepareProgram();
// Once it exists: the program's identity and icon, and the look the panel is laid out for.
void StyleProgram(QApplication& application);
