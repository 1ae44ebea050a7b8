// SPDX-License-Identifier: MIT
#pragma once
// A save dialog asks before it replaces the file it was given; the window may still add the
// format's ending after it. The file that will actually be written is then asked about here.

#include <QString>

class QWidget;

// Whether `written` may be written: yes without a question when it is the name the dialog
// returned (`chosen`, which the dialog asked about) or when nothing stands there; otherwise the
// user is asked under `title`.
bool MayWrite(QWidget* parent, const QString& title, const QString& chosen, const QString& written);
