// SPDX-License-Identifier: MIT
#pragma once
// The help window: every control, menu command and shortcut the main window has (collected
// from the window itself, so it cannot fall behind), the gas colours with their strokes, what
// the digit and the ignition stop mean, and how to enlarge everything on a projector.

#include <QMainWindow>
#include <QString>
#include <QWidget>

class QTextBrowser;

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QMainWindow& main);

    // The help as HTML for the window as it is now.
    static QString HelpHtml(QMainWindow& main);

    // The dynamic property of a window's own key (a QShortcut) that says what it does.
    static constexpr char NoteProperty[] = "helpNote";

    // Collects the help again, for instance after the window's language has changed.
    void Rebuild();

    QTextBrowser* Text = nullptr;

private:
    QMainWindow& main_;
};
