// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "exit_codes.h"
#include "licence.h"
#include "program_identity.h"
#include "translations.h"

namespace {

// German is the source; the English catalogue gives the text a terminal in a C locale shows.
constexpr char Description[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Kurbelschau zeigt den Viertaktzyklus von V-Motoren, V4 bis V12, als drehendes 3-D-Modell:\n"
    "Eine durchscheinende Gassäule über jedem Kolben ist nach der Phase seines Arbeitsspiels\n"
    "gefärbt, und eine große Ziffer nennt den Zylinder, der zuletzt gezündet hat. Die Ansicht\n"
    "dreht sich mit acht Pfeilknöpfen oder der Maus; die Kurbelwelle geht mit Strg+Rechts,\n"
    "Strg+Links und Strg+Umschalt+Rechts/Links einen Grad oder eine Zündung weiter; F1 nennt\n"
    "alle Tasten. Die Texte des Fensters sind deutsch, englisch in einer anderssprachigen\n"
    "Umgebung oder nach „Hilfe → Sprache / Language“.\n"
    "\n"
    "Qts Standardoptionen gelten ebenfalls, zum Beispiel -platform NAME, -style NAME,\n"
    "-geometry BREITExHÖHE+X+Y, -display DISPLAY und -reverse.");

// Options that QApplication takes out of the command line itself. They are known here only so
// that the check for unknown options lets them through, with their value where they take one.
constexpr const char* QtOptionsWithValue[] = {
    // Qt on every platform
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "qmljsdebugger",
    // X11's traditional names
    "display", "geometry", "icon", "title", "name", "visual",
    // widgets
    "style", "stylesheet"};
constexpr const char* QtSwitches[] = {"reverse", "testability", "nograb", "dograb", "widgetcount"};

void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(name, {}, "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtSwitches) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void Print(std::FILE* stream, const QString& text) {
    // UTF-8 whatever the locale says, as the program's German texts have always been written.
    std::fputs(text.toUtf8().constData(), stream);
}

int UsageError(const QString& what) {
    Print(stderr,
          QCoreApplication::translate("CommandLine", "%1: %2\n„%1 --help“ zeigt mehr dazu.\n")
              .arg(ProgramName, what));
    return core::ExitUsage;
}

QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    // The texts' language needs an application object. A core application (which needs no
    // display) named plainly also keeps the caller's path out of the help's program name.
    int count = 1;
    QByteArray name(ProgramName);
    char* names[] = {name.data(), nullptr};
    const QCoreApplication application(count, names);
    i18n::InstallFromEnvironment();
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", Description));
    // Qt's options are single-dash words (-platform), so the program's are read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {"h", "help"}, QCoreApplication::translate("CommandLine", "Zeigt diese Hilfe und endet."));
    const QCommandLineOption version(
        {"v", "version"},
        QCoreApplication::translate("CommandLine", "Zeigt die Version und endet."));
    parser.addOptions({help, version});
    AddQtOptions(parser);

    if (!parser.parse(ArgumentList(argc, argv))) {
        return UsageError(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(QCoreApplication::translate("CommandLine", "unerwartetes Argument „%1“.")
                              .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(version)) {
        Print(stdout, QString("%1 %2\n%3\n")
                          .arg(ProgramName, ProgramVersion,
                               QCoreApplication::translate("CommandLine", core::LicenceLine)));
        return core::ExitOk;
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return core::ExitOk;
    }
    return std::nullopt;
}
