// SPDX-License-Identifier: MIT
#pragma once
// Ends the program on SIGTERM, SIGINT and SIGHUP (a session logging out, Ctrl+C in a terminal)
// the way the exit command does: the windows close, the main loop returns 0 and the main
// window is destroyed after it, releasing the view's OpenGL resources. The signal handler only
// writes to a pipe; the closing happens in the event loop, where Qt may be called.

#include <QObject>

class QSocketNotifier;

class SignalExit final : public QObject {
    Q_OBJECT
public:
    // Needs the application object; one instance per process.
    SignalExit();
    ~SignalExit() override;

    SignalExit(const SignalExit&) = delete;
    SignalExit& operator=(const SignalExit&) = delete;

private:
    void EndProgram();

    QSocketNotifier* notifier_ = nullptr;
};
