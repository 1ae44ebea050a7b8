// SPDX-License-Identifier: MIT
#pragma once
// Runs a callback at most once per refresh of the display a widget is on: the first request
// after a quiet spell at once, the requests that follow within the same refresh together at
// its end. A window that follows a faster animation shows every state the screen can show and
// pays for no picture it could not.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

class RefreshPacer final : public QObject {
    Q_OBJECT
public:
    RefreshPacer(QWidget* widget, std::function<void()> run);

    // Asks for the callback; several requests within one refresh give one run.
    void Request();
    // The length of one refresh of the widget's screen, in nanoseconds.
    qint64 RefreshNs() const;

private:
    void Run();

    QWidget* widget_;
    std::function<void()> run_;
    QTimer timer_;
    QElapsedTimer sinceRun_;
};
