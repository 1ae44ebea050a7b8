// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader reads of the window beyond what Qt gives each widget on its own: texts
// that follow the engine, asked of the window only when they are read, and polite
// announcements at the moments a user waits for one.

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace accessibility {

using Text = std::function<QString()>;

// `widget` is read as `role`, with the name and description these give when they are read (a
// null one leaves Qt's own). So a text that follows the animation costs nothing while nobody
// reads it, and no event goes out per frame. Call before the widget is first shown.
void Describe(QWidget* widget, QAccessible::Role role, Text name, Text description);

// Tells a screen reader, politely, that `widget` now says `text`: its description changes to
// it (and, where Qt has them, an announcement goes out). The described description must give
// the same text from now on.
void Announce(QWidget* widget, const QString& text);

} // namespace accessibility
