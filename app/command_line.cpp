#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "exit_codes.h"
#include "program_identity.h"

namespace {

constexpr char Description[] =
    "Kurbelschau shows the four-stroke cycle of V engines, from V4 to V12, as a turning 3-D\n"
    "model: a translucent gas column above every piston is coloured by the phase of its\n"
    "working cycle, and a large digit names the cylinder that fired last. The view turns\n"
    "with eight arrow buttons or the mouse; the crank steps a degree or an ignition at a\n"
    "time with Ctrl+Right, Ctrl+Left and Ctrl+Shift+Right/Left; F1 lists every key. The\n"
    "window's texts are German.\n"
    "\n"
    "Qt's standard options are accepted as well, for instance -platform NAME, -style NAME,\n"
    "-geometry WIDTHxHEIGHT+X+Y, -display DISPLAY and -reverse.";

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
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int UsageError(const QString& what) {
    Print(stderr,
          QString("%1: %2\nTry '%1 --help' for more information.\n").arg(ProgramName, what));
    return core::ExitUsage;
}

QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

void PrintHelp(const QCommandLineParser& parser) {
    // The help text names the program after the application's first argument; a core
    // application (which needs no display) named plainly keeps the caller's path out of it.
    int count = 1;
    QByteArray name(ProgramName);
    char* names[] = {name.data(), nullptr};
    const QCoreApplication application(count, names);
    Print(stdout, parser.helpText());
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Description);
    // Qt's options are single-dash words (-platform), so the program's are read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
    parser.addOptions({help, version});
    AddQtOptions(parser);

    if (!parser.parse(ArgumentList(argc, argv))) {
        return UsageError(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(
            QString("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(version)) {
        Print(stdout, QString("%1 %2\n").arg(ProgramName, ProgramVersion));
        return core::ExitOk;
    }
    if (parser.isSet(help)) {
        PrintHelp(parser);
        return core::ExitOk;
    }
    return std::nullopt;
}
