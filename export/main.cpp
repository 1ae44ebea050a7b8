// SPDX-License-Identifier: MIT
// kurbelschau-export: the window's pictures without a window, for teaching material.

#include <QGuiApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "address_limit.h"
#include "exit_codes.h"
#include "export_options.h"
#include "export_run.h"
#include "image_files.h"
#include "interruption.h"
#include "library_messages.h"
#include "path_bytes.h"
#include "translations.h"

namespace {

void Say(const QString& text) {
    // A name in the text comes out with the bytes it was given with.
    std::fprintf(exporter::Messages(), "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 output::PathBytes(text).constData());
}

// The help or the version on standard output; a text that did not arrive there is a failure.
int Show(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    bool written = !exporter::OutputWasClosed() &&
                   std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                               stdout) == static_cast<std::size_t>(bytes.size());
    written = std::fflush(stdout) == 0 && written;
    if (written) {
        return core::ExitOk;
    }
    const int reason = exporter::OutputWasClosed() ? EBADF : errno;
    Say(QCoreApplication::translate("CommandLine", "die Ausgabe lässt sich nicht schreiben: %1")
            .arg(QString::fromLocal8Bit(std::strerror(reason))));
    return core::ExitFailed;
}

} // namespace

int main(int argc, char* argv[]) {
    // First of all: even the check of an output folder makes a file there for a moment.
    exporter::NoteEndingSignals();
    // The chart's text needs Qt's fonts, which come with a GUI application; the offscreen
    // platform gives them without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    exporter::KeepLibraryMessagesOff();
    exporter::FewerDrawingThreadsUnderALimit();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // Names are bytes: taken as given, whatever the locale makes of them.
        arguments << output::PathFromBytes(QByteArray(argv[i]));
    }
    // Qt's own options (-style, -platform, ...) are not the exporter's: Qt is shown none.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kurbelschau-export"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KURBELSCHAU_VERSION));
    // Before anything is said: the help, the messages and the chart speak the locale's language.
    i18n::InstallFromEnvironment();
    const exporter::ParsedCommandLine command = exporter::ParseCommandLine(arguments);
    switch (command.outcome) {
    case exporter::ParsedCommandLine::Outcome::Shown:
        return Show(command.text);
    case exporter::ParsedCommandLine::Outcome::BadInput:
        Say(command.error);
        return core::ExitUsage;
    case exporter::ParsedCommandLine::Outcome::Run:
        break;
    }
    if (exporter::Interrupted()) {
        return exporter::ReportInterrupted();
    }
    try {
        return exporter::RunExport(command.request);
    } catch (const std::bad_alloc&) {
        // Whatever allocation failed, the picture's size is what the user can change.
        Say(output::NoMemoryFor(command.request.state.PixelWidth(),
                                command.request.state.PixelHeight()));
        return core::ExitFailed;
    }
}
