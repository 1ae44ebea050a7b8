// SPDX-License-Identifier: MIT
#include "signal_exit.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

#include "exit_codes.h"

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Read end and write end of the pipe from the handler to the event loop.
int signalPipe[2] = {-1, -1};

extern "C" void NoteSignal(int signal) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a wake-up; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// Signals this process took over; one ignored from the start (nohup, a background job of a
// script) stays ignored, as whoever started the program asked.
bool handled[std::size(EndingSignals)] = {};

void TakeOver() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: a second signal, if the orderly end hangs, ends the process at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
        struct sigaction previous {};
        sigaction(EndingSignals[i], nullptr, &previous);
        handled[i] = previous.sa_handler != SIG_IGN;
        if (handled[i]) {
            sigaction(EndingSignals[i], &action, nullptr);
        }
    }
}

void GiveBack() {
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
        if (handled[i]) {
            std::signal(EndingSignals[i], SIG_DFL);
            handled[i] = false;
        }
    }
}

} // namespace

SignalExit::SignalExit() {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // the signals keep their default effect
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalExit::EndProgram);
    TakeOver();
}

SignalExit::~SignalExit() {
    if (notifier_ == nullptr) {
        return;
    }
    GiveBack();
    delete notifier_;
    close(signalPipe[0]);
    close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SignalExit::EndProgram() {
    unsigned char drained[16];
    while (read(signalPipe[0], drained, sizeof drained) > 0) {
    }
    // An open menu or a modal box (the about box) runs a loop of its own: they close first,
    // then the main window, as the exit command closes it. The exit ends every running loop,
    // also when no window was shown yet.
    for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;) {
        popup->close();
        QWidget* next = QApplication::activePopupWidget();
        popup = next == popup ? nullptr : next;
    }
    QApplication::closeAllWindows();
    QCoreApplication::exit(core::ExitOk);
}
