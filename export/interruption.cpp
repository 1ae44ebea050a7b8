// SPDX-License-Identifier: MIT
#include "interruption.h"

#include <csignal>

namespace exporter {

namespace {

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t interrupted = 0;

extern "C" void NoteInterrupt(int /*signal*/) {
    interrupted = 1;
}

} // namespace

void NoteEndingSignals() {
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    // Writes in progress go on; the run looks at the flag between its steps.
    action.sa_flags = SA_RESTART;
    for (const int signal : EndingSignals) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}

bool Interrupted() {
    return interrupted != 0;
}

} // namespace exporter
