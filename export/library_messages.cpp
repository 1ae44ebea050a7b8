// SPDX-License-Identifier: MIT
#include "library_messages.h"

#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#ifdef KURBELSCHAU_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace exporter {

namespace {

QtMessageHandler passOn = nullptr;
std::FILE* messages = nullptr;
bool outputClosed = false;

void PassOnlyAskedFor(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Debug output is off unless someone turned it on; a fatal message ends the process.
    if (type == QtDebugMsg || type == QtFatalMsg) {
        std::fprintf(Messages(), "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        if (type == QtFatalMsg) {
            passOn(type, context, message);
        }
    }
}

int OpenNowhere() {
    return open("/dev/null", O_RDWR | O_CLOEXEC);
}

bool IsOpen(int fd) {
    return fcntl(fd, F_GETFD) != -1;
}

} // namespace

void KeepLibraryMessagesOff() {
    // A closed standard output gets a stand-in, or the first file opened would be written to
    // by the help.
    outputClosed = !IsOpen(STDOUT_FILENO);
    const bool errorOpen = IsOpen(STDERR_FILENO);
    if (outputClosed) {
        const int nowhere = OpenNowhere();
        if (nowhere >= 0 && nowhere != STDOUT_FILENO) {
            dup2(nowhere, STDOUT_FILENO);
            close(nowhere);
        }
    }
    // Mesa writes to standard error itself, whatever its switches say (the shader cache
    // complains about an unusable cache folder unasked): the descriptor it writes to leads
    // nowhere, and the program keeps its own copy of the real one.
    const int own = errorOpen ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1) : -1;
    messages = own >= 0 ? fdopen(own, "w") : nullptr;
    const int nowhere = OpenNowhere();
    if (messages != nullptr && nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
#ifdef KURBELSCHAU_SANITIZED
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(own)));
#endif
    }
    if (nowhere >= 0) {
        close(nowhere);
    }
    if (messages == nullptr) {
        messages = stderr;
    }
    std::setvbuf(messages, nullptr, _IOLBF, 0);
    passOn = qInstallMessageHandler(PassOnlyAskedFor);
}

std::FILE* Messages() {
    return messages != nullptr ? messages : stderr;
}

bool OutputWasClosed() {
    return outputClosed;
}

} // namespace exporter
