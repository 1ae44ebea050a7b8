// SPDX-License-Identifier: MIT
// kurbelschau-export: the window's pictures without a window, for teaching material.

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "exit_codes.h"
#include "export_options.h"
#include "export_run.h"
#include "interruption.h"
#include "library_messages.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    // First of all: even the check of an output folder makes a file there for a moment.
    exporter::NoteEndingSignals();
    // The chart's text needs Qt's fonts, which come with a GUI application; the offscreen
    // platform gives them without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    exporter::KeepLibraryMessagesOff();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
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
        std::fputs(qPrintable(command.text), stdout);
        return core::ExitOk;
    case exporter::ParsedCommandLine::Outcome::BadInput:
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(command.error));
        return core::ExitUsage;
    case exporter::ParsedCommandLine::Outcome::Run:
        break;
    }
    if (exporter::Interrupted()) {
        return exporter::ReportInterrupted();
    }
    return exporter::RunExport(command.request);
}
