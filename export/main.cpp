// kurbelschau-export: the window's pictures without a window, for teaching material.

#include <QCoreApplication>

#include <cstdio>

#include "export_options.h"
#include "export_run.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kurbelschau-export"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KURBELSCHAU_VERSION));
    const exporter::ParsedCommandLine command =
        exporter::ParseCommandLine(QCoreApplication::arguments());
    switch (command.outcome) {
    case exporter::ParsedCommandLine::Outcome::Shown:
        std::fputs(qPrintable(command.text), stdout);
        return exporter::ExitDone;
    case exporter::ParsedCommandLine::Outcome::BadInput:
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(command.error));
        return exporter::ExitBadInput;
    case exporter::ParsedCommandLine::Outcome::Run:
        break;
    }
    return exporter::RunExport(command.request);
}
