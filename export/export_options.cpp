// SPDX-License-Identifier: MIT
#include "export_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <optional>
#include <string>
#include <stdexcept>

#include "frame_folder.h"
#include "option_values.h"
#include "regular_target.h"

namespace exporter {

namespace {

constexpr int DefaultDelayMs = 40;
constexpr int MinDelayMs = 10;
constexpr int MaxDelayMs = 60000;
constexpr int MaxQuality = 100;
// Six digits per side; the product with the scale stays far inside an int.
constexpr int MaxSide = 999999;

const char Description[] =
    "Draws the view of the Kurbelschau window, the turning V engine with its gas columns, "
    "without a window or a display: one picture, one working cycle as an animated GIF or WebP, "
    "or a numbered PNG sequence for a video tool.\n"
    "\n"
    "A picture holds the view exactly as the window shows it in that state, the same pixels at "
    "the same size and scale: the background (in the faces style), the engine and the gas "
    "columns. The window's control panel and its digit of the cylinder that fired last are not "
    "part of it. The state is the one the window reaches from its start when the layout is "
    "chosen first (its part lists compiled in the faces style), then the drawing style, the "
    "direction, the zoom, the crank angle and the arrow-button turns, in that order.\n"
    "\n"
    "A cycle file runs from the start angle one step width per frame in the chosen direction "
    "until the next step would bring the crank back to the start angle (720 / gcd(720, step) "
    "frames: 180 at 4, 60 at 12, 40 at 18, 80 at 27), so it loops without a jump. GIF frames "
    "get a 256-colour palette each, with the same entries for the colours that stand still, so "
    "that the background does not flicker; WebP is lossless.\n"
    "\n"
    "Nothing is put in place before the whole run has succeeded: every file is written under a "
    "hidden temporary name beside its target and renamed over it at the end, and the frames of "
    "a folder are written into a hidden folder inside it and moved in together. A run that "
    "fails or is interrupted (SIGINT, SIGTERM, SIGHUP) leaves every target as it was. Only "
    "regular files are written: a device, a FIFO or a socket, or a link to one, is refused; a "
    "link to a regular file is written through.\n"
    "\n"
    "Numbers are written plainly, the same in every option: digits, a leading minus, and a "
    "decimal point where fractions are allowed; no spaces, no plus sign, no exponent.\n"
    "\n"
    "The working-cycle chart (--chart) is the one the window's \"Ansicht\" menu opens: a row "
    "per cylinder across 720 crank degrees in the gas colours of the direction, with the "
    "strokes, the ignitions at the step width, a cursor at the crank angle and the cylinder "
    "that fired last marked; 640 x 410 window pixels, a PNG times --scale.\n"
    "\n"
    "Exit status: 0 done, 1 no OpenGL to be had, a file could not be written or the run was "
    "interrupted, 2 bad input.";

// A long option written with one dash ("-layout") reads as a row of one-letter options; the
// option meant is named instead. Empty when `argument` is no such near miss.
QString NearMiss(const QString& argument, const QList<QCommandLineOption>& options) {
    if (!argument.startsWith(QLatin1Char('-')) || argument.startsWith(QStringLiteral("--")) ||
        argument.size() < 3) {
        return {};
    }
    const QString name = argument.mid(1).section(QLatin1Char('='), 0, 0);
    for (const QCommandLineOption& option : options) {
        if (option.names().contains(name)) {
            return QStringLiteral("%1: no such option; did you mean --%2?").arg(argument, name);
        }
    }
    return {};
}

// Bad input: the message names the option and what it allows.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Reject(const QString& option, const QString& value, const QString& allowed) {
    throw BadInput(
        QStringLiteral("--%1: '%2' is not allowed; %3").arg(option, value, allowed).toStdString());
}

// The value `read` found in `value`, or the message naming the option and what it allows.
template <typename T>
T Accept(const QString& option, const QString& value, const core::options::Read<T>& read) {
    if (!read) {
        Reject(option, value, QString::fromStdString(read.allowed));
    }
    return *read.value;
}

// Readers of core::options take the text as the command line gave it.
std::string Text(const QString& value) {
    return value.toStdString();
}

int ParseInt(const QString& option, const QString& value, int low, int high) {
    return Accept(option, value, core::options::NumberIn(Text(value), low, high));
}

// The folder a new file goes into must exist and take files.
void RequireWritableFolder(const QString& option, const QString& value, const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir()) {
        Reject(option, value, QStringLiteral("the folder %1 does not exist").arg(folder));
    }
    // Permissions alone do not tell (root passes them, a read-only mount does not): try.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kurbelschau-export-XXXXXX")));
    if (!probe.open()) {
        Reject(option, value, QStringLiteral("the folder %1 is not writable").arg(folder));
    }
}

QString ParseOutputFile(const QString& option, const QString& value,
                        const QStringList& extensions) {
    const QFileInfo info(value);
    if (!extensions.contains(info.suffix().toLower())) {
        Reject(option, value,
               QStringLiteral("a file name ending in .%1")
                   .arg(extensions.join(QStringLiteral(" or ."))));
    }
    if (info.isDir()) {
        Reject(option, value, QStringLiteral("a file name, not a folder"));
    }
    if (const std::optional<QString> forbidden = ForbiddenTarget(value)) {
        Reject(option, value,
               QStringLiteral("it is %1; only regular files are written").arg(*forbidden));
    }
    RequireWritableFolder(option, value, info.absolutePath());
    return value;
}

QString ParseFrameFolder(const QString& value) {
    const QString option = QStringLiteral("frames");
    RequireWritableFolder(option, value, value);
    if (const std::optional<QString> forbidden = ForbiddenFrameFile(value)) {
        Reject(option, value,
               QStringLiteral("%1; only regular frame files are replaced").arg(*forbidden));
    }
    return value;
}

struct Options {
    QCommandLineOption layout{QStringLiteral("layout"),
                              QStringLiteral("Engine layout: 4, 6, 8, 10 or 12 cylinders "
                                             "(default 6)."),
                              QStringLiteral("N")};
    QCommandLineOption style{QStringLiteral("style"),
                             QString::fromUtf8("Drawing style: faces, lines or points, or as "
                                               "the window names them Flächen, Linien, Punkte "
                                               "(default faces)."),
                             QStringLiteral("STYLE")};
    QCommandLineOption direction{QStringLiteral("direction"),
                                 QStringLiteral("Direction of rotation, which the gas colours "
                                                "follow: cw (clockwise, default) or ccw."),
                                 QStringLiteral("DIR")};
    QCommandLineOption angle{QStringLiteral("angle"),
                             QStringLiteral("Crank angle in degrees, 0 to 719 (default 0); the "
                                            "start of a cycle."),
                             QStringLiteral("DEG")};
    QCommandLineOption step{QStringLiteral("step"),
                            QStringLiteral("Step width of a cycle in crank degrees per frame: "
                                           "4, 12, 18 or 27 (default 4)."),
                            QStringLiteral("DEG")};
    QCommandLineOption zoom{QStringLiteral("zoom"),
                            QStringLiteral("Zoom bar position, 1 to 100; smaller shows the "
                                           "engine larger (default 44, 60 for 10 and 12 "
                                           "cylinders)."),
                            QStringLiteral("N")};
    QCommandLineOption turn{
        QStringLiteral("turn"),
        QStringLiteral("Turn the view as an arrow button does, by 15 degrees: up, down, left, "
                       "right, up-left, up-right, down-left or down-right; or DEGREES,X,Y,Z "
                       "about an axis in screen coordinates (x right, y up, z towards the "
                       "viewer). Repeatable; the turns follow one another."),
        QStringLiteral("TURN")};
    QCommandLineOption view{
        QStringLiteral("view"),
        QStringLiteral("The view's turn exactly, as 16 numbers column by column (the window's "
                       "Ctrl+Shift+C writes them); --turn turns follow it."),
        QStringLiteral("M")};
    QCommandLineOption partsStyle{
        QStringLiteral("parts-style"),
        QStringLiteral("Drawing style in which the parts were built, when the window's style "
                       "was changed before its layout: faces (default), lines or points."),
        QStringLiteral("STYLE")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("Size of the view in the window's pixels (default "
                                           "515x434, the window's at start)."),
                            QStringLiteral("WxH")};
    QCommandLineOption scale{QStringLiteral("scale"),
                             QStringLiteral("Device pixels per window pixel, 0.1 to 16, for "
                                            "sharp pictures on slides (default 1); the "
                                            "picture has SIZE times SCALE pixels."),
                             QStringLiteral("F")};
    QCommandLineOption out{QStringLiteral("out"),
                           QStringLiteral("Write one picture of the state as PNG."),
                           QStringLiteral("FILE.png")};
    QCommandLineOption cycle{QStringLiteral("cycle"),
                             QStringLiteral("Write one working cycle as an animated image, "
                                            "GIF or WebP by the file name's ending."),
                             QStringLiteral("FILE")};
    QCommandLineOption frames{QStringLiteral("frames"),
                              QStringLiteral("Write one working cycle as PNG files "
                                             "frame-0000.png, frame-0001.png ... into an "
                                             "existing folder. Its frame files are replaced "
                                             "together, stale ones too; its other files stay."),
                              QStringLiteral("DIR")};
    QCommandLineOption chart{QStringLiteral("chart"),
                             QStringLiteral("Write the working-cycle chart of the state, SVG or "
                                            "PNG by the file name's ending."),
                             QStringLiteral("FILE")};
    QCommandLineOption delay{QStringLiteral("delay"),
                             QStringLiteral("Time per frame of the animated image in "
                                            "milliseconds, 10 to 60000 (default 40; GIF keeps "
                                            "hundredths of a second)."),
                             QStringLiteral("MS")};
    QCommandLineOption webpQuality{QStringLiteral("webp-quality"),
                                   QStringLiteral("Make the WebP cycle lossy, at a quality of 0 "
                                                  "to 100: smaller, but no longer the exact "
                                                  "pictures (default lossless)."),
                                   QStringLiteral("Q")};
    QCommandLineOption quiet{QStringLiteral("quiet"),
                             QStringLiteral("No progress and no summary on standard error.")};
};

std::int32_t ParseStyle(const QString& option, const QString& value) {
    return Accept(option, value, core::options::Style(Text(value)));
}

void ReadValues(const QCommandLineParser& parser, const Options& o, ExportRequest& request) {
    PictureState& s = request.state;
    if (!parser.positionalArguments().isEmpty()) {
        throw BadInput(QStringLiteral("unexpected argument '%1'; every value belongs to an "
                                      "option (see --help)")
                           .arg(parser.positionalArguments().first())
                           .toStdString());
    }
    if (parser.isSet(o.layout)) {
        const QString value = parser.value(o.layout);
        s.cylinders = Accept(QStringLiteral("layout"), value, core::options::Layout(Text(value)));
    }
    if (parser.isSet(o.style)) {
        s.displayMode = ParseStyle(QStringLiteral("style"), parser.value(o.style));
    }
    if (parser.isSet(o.partsStyle)) {
        s.partsDisplayMode = ParseStyle(QStringLiteral("parts-style"), parser.value(o.partsStyle));
    }
    if (parser.isSet(o.view)) {
        const QString value = parser.value(o.view);
        s.viewMatrix =
            Accept(QStringLiteral("view"), value, core::options::ViewMatrix(Text(value)));
    }
    if (parser.isSet(o.direction)) {
        const QString value = parser.value(o.direction);
        s.clockwise =
            Accept(QStringLiteral("direction"), value, core::options::Clockwise(Text(value)));
    }
    if (parser.isSet(o.angle)) {
        const QString value = parser.value(o.angle);
        s.crankAngle =
            Accept(QStringLiteral("angle"), value, core::options::CrankAngle(Text(value)));
    }
    if (parser.isSet(o.step)) {
        const QString value = parser.value(o.step);
        s.stepWidth = Accept(QStringLiteral("step"), value, core::options::StepWidth(Text(value)));
    }
    if (parser.isSet(o.zoom)) {
        const QString value = parser.value(o.zoom);
        s.zoom = Accept(QStringLiteral("zoom"), value, core::options::Zoom(Text(value)));
    }
    for (const QString& value : parser.values(o.turn)) {
        s.turns.push_back(Accept(QStringLiteral("turn"), value, core::options::Turn(Text(value))));
    }
    if (parser.isSet(o.size)) {
        const QString value = parser.value(o.size);
        const core::options::Size size =
            Accept(QStringLiteral("size"), value, core::options::ViewSize(Text(value), MaxSide));
        s.width = size.width;
        s.height = size.height;
    }
    if (parser.isSet(o.scale)) {
        const QString value = parser.value(o.scale);
        s.scale = Accept(QStringLiteral("scale"), value, core::options::Scale(Text(value)));
    }
    if (s.PixelWidth() < 1 || s.PixelHeight() < 1) {
        Reject(QStringLiteral("scale"), parser.value(o.scale),
               QStringLiteral("the picture must keep at least one pixel per side"));
    }
    request.delayMs =
        parser.isSet(o.delay)
            ? ParseInt(QStringLiteral("delay"), parser.value(o.delay), MinDelayMs, MaxDelayMs)
            : DefaultDelayMs;
    if (parser.isSet(o.out)) {
        request.picturePath =
            ParseOutputFile(QStringLiteral("out"), parser.value(o.out), {QStringLiteral("png")});
    }
    if (parser.isSet(o.cycle)) {
        request.cyclePath = ParseOutputFile(QStringLiteral("cycle"), parser.value(o.cycle),
                                            {QStringLiteral("gif"), QStringLiteral("webp")});
    }
    if (parser.isSet(o.frames)) {
        request.framesFolder = ParseFrameFolder(parser.value(o.frames));
    }
    if (parser.isSet(o.chart)) {
        request.chartPath = ParseOutputFile(QStringLiteral("chart"), parser.value(o.chart),
                                            {QStringLiteral("svg"), QStringLiteral("png")});
    }
    if (request.picturePath.isEmpty() && request.cyclePath.isEmpty() &&
        request.framesFolder.isEmpty() && request.chartPath.isEmpty()) {
        throw BadInput("nothing to write; give --out, --cycle, --frames or --chart (see --help)");
    }
    if (parser.isSet(o.webpQuality)) {
        const QString value = parser.value(o.webpQuality);
        if (QFileInfo(request.cyclePath).suffix().toLower() != QLatin1String("webp")) {
            Reject(QStringLiteral("webp-quality"), value,
                   QStringLiteral("only with --cycle FILE.webp"));
        }
        request.webpQuality = ParseInt(QStringLiteral("webp-quality"), value, 0, MaxQuality);
    }
    request.quiet = parser.isSet(o.quiet);
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(Description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options o;
    parser.addOptions({o.layout, o.style, o.partsStyle, o.direction, o.angle, o.step, o.zoom,
                       o.view, o.turn, o.size, o.scale, o.out, o.cycle, o.frames, o.chart, o.delay,
                       o.webpQuality, o.quiet});

    ParsedCommandLine result;
    for (const QString& argument : arguments.mid(1)) {
        const QString miss = NearMiss(
            argument, {o.layout, o.style, o.partsStyle,  o.direction, o.angle, o.step,  o.zoom,
                       o.view,   o.turn,  o.size,        o.scale,     o.out,   o.cycle, o.frames,
                       o.chart,  o.delay, o.webpQuality, o.quiet,     help,    version});
        if (!miss.isEmpty()) {
            result.outcome = ParsedCommandLine::Outcome::BadInput;
            result.error = miss;
            return result;
        }
    }
    if (!parser.parse(arguments)) {
        result.outcome = ParsedCommandLine::Outcome::BadInput;
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString dashes =
                unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            result.error = QStringLiteral("%1%2: no such option (see --help for the options)")
                               .arg(dashes, unknown.first());
        } else {
            result.error = parser.errorText() + QStringLiteral(" (see --help for the options)");
        }
        return result;
    }
    if (parser.isSet(help)) {
        result.outcome = ParsedCommandLine::Outcome::Shown;
        // The usage line names the program, not the path it was started by (manual pages
        // are made from this text).
        result.text = parser.helpText();
        result.text.replace(QStringLiteral("Usage: ") + arguments.constFirst(),
                            QStringLiteral("Usage: ") + QCoreApplication::applicationName());
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = ParsedCommandLine::Outcome::Shown;
        result.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    try {
        ReadValues(parser, o, result.request);
    } catch (const BadInput& e) {
        result.outcome = ParsedCommandLine::Outcome::BadInput;
        result.error = QString::fromStdString(e.what());
    }
    return result;
}

} // namespace exporter
