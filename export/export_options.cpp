#include "export_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "frame_folder.h"
#include "licence.h"
#include "number_text.h"
#include "regular_target.h"
#include "window_view.h"

namespace exporter {

namespace {

constexpr int DefaultDelayMs = 40;
constexpr int MinDelayMs = 10;
constexpr int MaxDelayMs = 60000;
constexpr int MaxQuality = 100;
constexpr double MinScale = 0.1;
constexpr double MaxScale = 16.0;
// Six digits per side; the product with the scale stays far inside an int.
constexpr int MaxSide = 999999;
// DEGREES,X,Y,Z
constexpr int TurnNumbers = 4;

// German is the source; the English catalogue gives the text a terminal in a C locale shows.
constexpr char Description[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Zeichnet die Ansicht des Kurbelschau-Fensters, den drehenden V-Motor mit seinen Gassäulen, "
    "ohne Fenster und ohne Bildschirm: ein Bild, ein Arbeitsspiel als animiertes GIF oder WebP "
    "oder eine nummerierte PNG-Folge für ein Videoprogramm.\n"
    "\n"
    "Ein Bild enthält die Ansicht genau so, wie das Fenster sie in diesem Zustand zeigt, mit "
    "denselben Pixeln bei gleicher Größe und Skalierung: den Hintergrund (in der Zeichenart "
    "Flächen), den Motor und die Gassäulen. Das Bedienfeld des Fensters und seine Ziffer des "
    "zuletzt gezündeten Zylinders gehören nicht dazu. Der Zustand ist der, den das Fenster von "
    "seinem Start aus erreicht, wenn zuerst die Zylinderanordnung gewählt wird (ihre Teile in "
    "der Zeichenart Flächen aufgebaut), dann die Zeichenart, die Drehrichtung, der Zoom, der "
    "Kurbelwinkel und die Drehungen mit den Pfeilknöpfen, in dieser Reihenfolge.\n"
    "\n"
    "Eine Zyklusdatei läuft vom Startwinkel aus je Bild um eine Schrittweite in der gewählten "
    "Drehrichtung weiter, bis der nächste Schritt die Kurbelwelle wieder auf den Startwinkel "
    "brächte (720 / ggT(720, Schrittweite) Bilder: 180 bei 4, 60 bei 12, 40 bei 18, 80 bei 27), "
    "und wiederholt sich so ohne Sprung. GIF-Bilder erhalten je eine eigene Palette aus 256 "
    "Farben; WebP ist verlustfrei.\n"
    "\n"
    "Erst wenn der ganze Lauf gelungen ist, kommt etwas an seinen Platz: Jede Datei wird unter "
    "einem versteckten vorläufigen Namen neben ihrem Ziel geschrieben und am Ende auf das Ziel "
    "umbenannt, und die Bilder für einen Ordner werden in einen versteckten Ordner darin "
    "geschrieben und zusammen hineingeschoben. Ein Lauf, der scheitert oder unterbrochen wird "
    "(SIGINT, SIGTERM, SIGHUP), lässt jedes Ziel, wie es war. Geschrieben werden nur reguläre "
    "Dateien: Ein Gerät, eine FIFO oder ein Socket, auch über einen Link, wird abgelehnt; bei "
    "einem Link auf eine reguläre Datei wird diese Datei geschrieben.\n"
    "\n"
    "Zahlen werden schlicht geschrieben, in jeder Option gleich: Ziffern, ein führendes Minus und, "
    "wo Bruchteile erlaubt sind, ein Dezimalpunkt (kein Komma); keine Leerzeichen, kein "
    "Pluszeichen, kein Exponent.\n"
    "\n"
    "Das Taktdiagramm (--chart) ist dasjenige, das das Menü „Ansicht“ des Fensters öffnet: eine "
    "Zeile je Zylinder über 720 Grad Kurbelwinkel in den Gasfarben der Drehrichtung, mit den "
    "Takten, den Zündungen bei der Schrittweite, einer Marke beim Kurbelwinkel und dem zuletzt "
    "gezündeten Zylinder hervorgehoben; 640 x 410 Fensterpixel, als PNG mal --scale.\n"
    "\n"
    "Rückgabewert: 0 erledigt; 1 kein OpenGL verfügbar, eine Datei ließ sich nicht schreiben "
    "oder der Lauf wurde unterbrochen; 2 fehlerhafte Eingabe.");

// A turn by name, as an arrow button gives it: the button's tag on the numeric keypad.
struct NamedTurn {
    const char* name;
    int tag;
};
constexpr std::array<NamedTurn, 8> NamedTurns = {{
    {"up", 8},
    {"down", 2},
    {"left", 4},
    {"right", 6},
    {"up-left", 7},
    {"up-right", 9},
    {"down-left", 1},
    {"down-right", 3},
}};

struct NamedStyle {
    const char* name;
    std::int32_t mode;
};
// The window's own German names too, as its panel writes them.
constexpr std::array<NamedStyle, 6> Styles = {{
    {"faces", DisplayFaces},
    {"lines", DisplayLines},
    {"points", DisplayPoints},
    {"Flächen", DisplayFaces},
    {"Linien", DisplayLines},
    {"Punkte", DisplayPoints},
}};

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
            return QCoreApplication::translate("CommandLine",
                                               "%1: diese Option gibt es nicht; ist --%2 gemeint?")
                .arg(argument, name);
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

template <typename Container> QString JoinNumbers(const Container& values) {
    QStringList parts;
    for (const auto v : values) {
        parts << QString::number(v);
    }
    return parts.join(QStringLiteral(", "));
}

int ParseInt(const QString& option, const QString& value, int low, int high) {
    const std::optional<int> n = ReadWholeNumber(value);
    if (!n || *n < low || *n > high) {
        Reject(option, value, QStringLiteral("a whole number from %1 to %2").arg(low).arg(high));
    }
    return *n;
}

template <typename Container>
int ParseOneOf(const QString& option, const QString& value, const Container& allowed) {
    const std::optional<int> n = ReadWholeNumber(value);
    if (!n || std::find(allowed.begin(), allowed.end(), *n) == allowed.end()) {
        Reject(option, value, QStringLiteral("one of %1").arg(JoinNumbers(allowed)));
    }
    return *n;
}

// A number of a turn, finite also as the float that the view turns by.
std::optional<float> ReadTurnNumber(const QString& text) {
    const std::optional<double> number = ReadDecimalNumber(text);
    if (!number || !std::isfinite(static_cast<float>(*number))) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

PendingRotation ParseTurn(const QString& value) {
    for (const NamedTurn& t : NamedTurns) {
        if (value == QLatin1String(t.name)) {
            return window_view::ViewButtonTurn(t.tag);
        }
    }
    const QStringList parts = value.split(QLatin1Char(','));
    std::array<float, TurnNumbers> numbers{};
    bool ok = parts.size() == TurnNumbers;
    for (int i = 0; ok && i < TurnNumbers; ++i) {
        const std::optional<float> number = ReadTurnNumber(parts[i]);
        ok = number.has_value();
        numbers[static_cast<std::size_t>(i)] = number.value_or(0.0f);
    }
    if (!ok || (numbers[1] == 0 && numbers[2] == 0 && numbers[3] == 0)) {
        QStringList names;
        for (const NamedTurn& t : NamedTurns) {
            names << QLatin1String(t.name);
        }
        Reject(QStringLiteral("turn"), value,
               QStringLiteral("%1, or DEGREES,X,Y,Z of plain finite numbers with an axis "
                              "that is not zero")
                   .arg(names.join(QStringLiteral(", "))));
    }
    return {numbers[0], {numbers[1], numbers[2], numbers[3]}};
}

void ParseSize(const QString& value, PictureState& state) {
    const QStringList sides = value.split(QLatin1Char('x'));
    const std::optional<int> width = sides.size() == 2 ? ReadWholeNumber(sides[0]) : std::nullopt;
    const std::optional<int> height = sides.size() == 2 ? ReadWholeNumber(sides[1]) : std::nullopt;
    const auto fits = [](std::optional<int> side) {
        return side && *side >= 1 && *side <= MaxSide;
    };
    if (!fits(width) || !fits(height)) {
        Reject(QStringLiteral("size"), value,
               QStringLiteral("WIDTHxHEIGHT in pixels, each from 1 to %1 (the window's view is "
                              "%2x%3)")
                   .arg(MaxSide)
                   .arg(window_view::ViewWidth)
                   .arg(window_view::ViewHeight));
    }
    state.width = *width;
    state.height = *height;
}

double ParseScale(const QString& value) {
    const std::optional<double> scale = ReadDecimalNumber(value);
    if (!scale || *scale < MinScale || *scale > MaxScale) {
        Reject(QStringLiteral("scale"), value,
               QStringLiteral("a number from %1 to %2").arg(MinScale).arg(MaxScale));
    }
    return *scale;
}

// The folder a new file goes into must exist and take files.
void RequireWritableFolder(const QString& option, const QString& value, const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir()) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine", "der Ordner %1 existiert nicht")
                   .arg(folder));
    }
    // Permissions alone do not tell (root passes them, a read-only mount does not): try.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kurbelschau-export-XXXXXX")));
    if (!probe.open()) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine", "der Ordner %1 ist nicht beschreibbar")
                   .arg(folder));
    }
}

// What a file name must end in: one ending or either of two.
QString FileNameEnding(const QStringList& extensions) {
    if (extensions.size() == 1) {
        return QCoreApplication::translate("CommandLine",
                                           "erlaubt ist ein Dateiname mit der Endung .%1")
            .arg(extensions[0]);
    }
    return QCoreApplication::translate("CommandLine",
                                       "erlaubt ist ein Dateiname mit der Endung .%1 oder .%2")
        .arg(extensions[0], extensions[1]);
}

QString ParseOutputFile(const QString& option, const QString& value,
                        const QStringList& extensions) {
    const QFileInfo info(value);
    if (!extensions.contains(info.suffix().toLower())) {
        Reject(option, value, FileNameEnding(extensions));
    }
    if (info.isDir()) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine", "erwartet wird ein Dateiname, kein "
                                                          "Ordner"));
    }
    if (const std::optional<QString> forbidden = ForbiddenTarget(value)) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine",
                                           "das ist %1; geschrieben werden nur reguläre Dateien")
                   .arg(*forbidden));
    }
    RequireWritableFolder(option, value, info.absolutePath());
    return value;
}

QString ParseFrameFolder(const QString& value) {
    const QString option = QStringLiteral("frames");
    RequireWritableFolder(option, value, value);
    if (const std::optional<QString> forbidden = ForbiddenFrameFile(value)) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine",
                                           "%1; ersetzt werden nur reguläre Bilddateien")
                   .arg(*forbidden));
    }
    return value;
}

struct Options {
    QCommandLineOption layout{QStringLiteral("layout"),
                              QCoreApplication::translate("CommandLine",
                                                          "Zylinderanordnung: 4, 6, 8, 10 oder 12 "
                                                          "Zylinder (Standard 6)."),
                              QStringLiteral("N")};
    QCommandLineOption style{
        QStringLiteral("style"),
        QCoreApplication::translate("CommandLine",
                                    "Zeichenart: faces, lines oder points oder, wie das Fenster "
                                    "sie nennt, Flächen, Linien, Punkte (Standard faces)."),
        QCoreApplication::translate("CommandLine", "ART")};
    QCommandLineOption direction{
        QStringLiteral("direction"),
        QCoreApplication::translate("CommandLine",
                                    "Drehrichtung, der die Gasfarben folgen: cw (im "
                                    "Uhrzeigersinn, Standard) oder ccw (gegen ihn)."),
        QCoreApplication::translate("CommandLine", "RICHTUNG")};
    QCommandLineOption angle{
        QStringLiteral("angle"),
        QCoreApplication::translate("CommandLine", "Kurbelwinkel in Grad, 0 bis 719 (Standard "
                                                   "0); der Anfang eines Arbeitsspiels."),
        QCoreApplication::translate("CommandLine", "GRAD")};
    QCommandLineOption step{
        QStringLiteral("step"),
        QCoreApplication::translate("CommandLine",
                                    "Schrittweite eines Arbeitsspiels in Grad Kurbelwinkel je "
                                    "Bild: 4, 12, 18 oder 27 (Standard 4)."),
        QCoreApplication::translate("CommandLine", "GRAD")};
    QCommandLineOption zoom{
        QStringLiteral("zoom"),
        QCoreApplication::translate("CommandLine",
                                    "Stellung des Zoom-Schiebers, 1 bis 100; kleiner zeigt den "
                                    "Motor größer (Standard 44, 60 bei 10 und 12 Zylindern)."),
        QStringLiteral("N")};
    QCommandLineOption turn{
        QStringLiteral("turn"),
        QCoreApplication::translate(
            "CommandLine",
            "Dreht die Ansicht wie ein Pfeilknopf um 15 Grad: up, down, left, right, up-left, "
            "up-right, down-left oder down-right; oder GRAD,X,Y,Z um eine Achse in "
            "Bildschirmkoordinaten (x nach rechts, y nach oben, z zum Betrachter). Wiederholbar; "
            "die Drehungen folgen aufeinander."),
        QCoreApplication::translate("CommandLine", "DREHUNG")};
    QCommandLineOption view{
        QStringLiteral("view"),
        QCoreApplication::translate("CommandLine",
                                    "Die Drehung der Ansicht genau, als 16 Zahlen Spalte für "
                                    "Spalte (Ctrl+Shift+C im Fenster schreibt sie); Drehungen "
                                    "mit --turn folgen ihr."),
        QStringLiteral("M")};
    QCommandLineOption partsStyle{
        QStringLiteral("parts-style"),
        QCoreApplication::translate("CommandLine",
                                    "Zeichenart, in der die Teile aufgebaut wurden, wenn die "
                                    "Zeichenart des Fensters vor seiner Zylinderanordnung "
                                    "geändert wurde: faces (Standard), lines oder points."),
        QCoreApplication::translate("CommandLine", "ART")};
    QCommandLineOption size{QStringLiteral("size"),
                            QCoreApplication::translate(
                                "CommandLine", "Größe der Ansicht in Pixeln des Fensters (Standard "
                                               "515x434, die des Fensters beim Start)."),
                            QCoreApplication::translate("CommandLine", "BxH")};
    QCommandLineOption scale{
        QStringLiteral("scale"),
        QCoreApplication::translate("CommandLine",
                                    "Gerätepixel je Fensterpixel, 0.1 bis 16, für scharfe "
                                    "Bilder auf Folien (Standard 1); das Bild misst --size mal "
                                    "--scale Pixel."),
        QStringLiteral("F")};
    QCommandLineOption out{
        QStringLiteral("out"),
        QCoreApplication::translate("CommandLine", "Schreibt ein Bild des Zustands als PNG."),
        QCoreApplication::translate("CommandLine", "DATEI.png")};
    QCommandLineOption cycle{
        QStringLiteral("cycle"),
        QCoreApplication::translate("CommandLine",
                                    "Schreibt ein Arbeitsspiel als animiertes Bild, GIF oder "
                                    "WebP nach der Endung des Dateinamens."),
        QCoreApplication::translate("CommandLine", "DATEI")};
    QCommandLineOption frames{
        QStringLiteral("frames"),
        QCoreApplication::translate(
            "CommandLine",
            "Schreibt ein Arbeitsspiel als PNG-Dateien frame-0000.png, frame-0001.png ... in einen "
            "vorhandenen Ordner. Dessen Bilddateien werden zusammen ersetzt, auch übrig "
            "gebliebene; seine anderen Dateien bleiben."),
        QCoreApplication::translate("CommandLine", "ORDNER")};
    QCommandLineOption chart{
        QStringLiteral("chart"),
        QCoreApplication::translate("CommandLine",
                                    "Schreibt das Taktdiagramm des Zustands, SVG oder PNG nach "
                                    "der Endung des Dateinamens."),
        QCoreApplication::translate("CommandLine", "DATEI")};
    QCommandLineOption delay{
        QStringLiteral("delay"),
        QCoreApplication::translate("CommandLine",
                                    "Dauer eines Bildes der Animation in Millisekunden, 10 bis "
                                    "60000 (Standard 40; GIF rechnet in Hundertstelsekunden)."),
        QStringLiteral("MS")};
    QCommandLineOption webpQuality{
        QStringLiteral("webp-quality"),
        QCoreApplication::translate("CommandLine",
                                    "Macht den WebP-Zyklus verlustbehaftet, mit einer Qualität "
                                    "von 0 bis 100: kleiner, aber nicht mehr genau die "
                                    "gezeichneten Bilder (Standard verlustfrei)."),
        QStringLiteral("Q")};
    QCommandLineOption quiet{
        QStringLiteral("quiet"),
        QCoreApplication::translate("CommandLine", "Kein Fortschritt und keine Zusammenfassung "
                                                   "auf der Standardfehlerausgabe.")};
};

std::int32_t ParseStyle(const QString& option, const QString& value) {
    const auto it = std::find_if(Styles.begin(), Styles.end(), [&](const NamedStyle& st) {
        return value == QString::fromUtf8(st.name);
    });
    if (it == Styles.end()) {
        Reject(option, value,
               QString::fromUtf8("one of faces, lines, points (or Flächen, Linien, Punkte)"));
    }
    return it->mode;
}

TMatrix ParseMatrix(const QString& value) {
    const QStringList parts = value.split(QLatin1Char(','));
    TMatrix m{};
    bool ok = parts.size() == static_cast<int>(m.size());
    for (int i = 0; ok && i < parts.size(); ++i) {
        const std::optional<double> number = ReadDecimalNumber(parts[i]);
        ok = number && std::isfinite(static_cast<float>(*number));
        m[static_cast<std::size_t>(i)] = ok ? static_cast<float>(*number) : 0.0f;
    }
    if (!ok) {
        Reject(QStringLiteral("view"), value,
               QStringLiteral("16 finite numbers separated by commas"));
    }
    return m;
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
        s.cylinders = ParseOneOf(QStringLiteral("layout"), parser.value(o.layout), engine::Layouts);
    }
    if (parser.isSet(o.style)) {
        s.displayMode = ParseStyle(QStringLiteral("style"), parser.value(o.style));
    }
    if (parser.isSet(o.partsStyle)) {
        s.partsDisplayMode = ParseStyle(QStringLiteral("parts-style"), parser.value(o.partsStyle));
    }
    if (parser.isSet(o.view)) {
        s.viewMatrix = ParseMatrix(parser.value(o.view));
    }
    if (parser.isSet(o.direction)) {
        const QString value = parser.value(o.direction);
        if (value != QLatin1String("cw") && value != QLatin1String("ccw")) {
            Reject(QStringLiteral("direction"), value, QStringLiteral("cw or ccw"));
        }
        s.clockwise = value == QLatin1String("cw");
    }
    if (parser.isSet(o.angle)) {
        s.crankAngle =
            ParseInt(QStringLiteral("angle"), parser.value(o.angle), 0, engine::WorkingCycle - 1);
    }
    if (parser.isSet(o.step)) {
        s.stepWidth = ParseOneOf(QStringLiteral("step"), parser.value(o.step), engine::StepTable);
    }
    if (parser.isSet(o.zoom)) {
        s.zoom = ParseInt(QStringLiteral("zoom"), parser.value(o.zoom), window_view::ZoomMin,
                          window_view::ZoomMax);
    }
    for (const QString& value : parser.values(o.turn)) {
        s.turns.push_back(ParseTurn(value));
    }
    if (parser.isSet(o.size)) {
        ParseSize(parser.value(o.size), s);
    }
    if (parser.isSet(o.scale)) {
        s.scale = ParseScale(parser.value(o.scale));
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
        throw BadInput(QCoreApplication::translate("CommandLine",
                                                   "nichts zu schreiben; --out, --cycle, --frames "
                                                   "oder --chart angeben (siehe --help)")
                           .toStdString());
    }
    if (parser.isSet(o.webpQuality)) {
        const QString value = parser.value(o.webpQuality);
        if (QFileInfo(request.cyclePath).suffix().toLower() != QLatin1String("webp")) {
            Reject(QStringLiteral("webp-quality"), value,
                   QCoreApplication::translate("CommandLine", "nur mit --cycle DATEI.webp"));
        }
        request.webpQuality = ParseInt(QStringLiteral("webp-quality"), value, 0, MaxQuality);
    }
    request.quiet = parser.isSet(o.quiet);
}

// Qt's help and version options under the same names and in the same order, with texts in the
// command line's language; English gives Qt's own words.
struct StandardOptions {
    QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Zeigt die Hilfe zu den Optionen.")};
    QCommandLineOption helpAll{
        QStringLiteral("help-all"),
        QCoreApplication::translate("CommandLine",
                                    "Zeigt die Hilfe einschließlich der Optionen von Qt.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Zeigt die Versionsangaben.")};
};

// The name and version, then the licence, as GNU tools write it.
QString VersionText() {
    return QStringLiteral("%1 %2\n%3\n")
        .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
             QCoreApplication::translate("CommandLine", core::LicenceLine));
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", Description));
    const StandardOptions standard;
    const QCommandLineOption& help = standard.help;
    const QCommandLineOption& version = standard.version;
    parser.addOptions({help, standard.helpAll, version});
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
            result.error = QCoreApplication::translate(
                               "CommandLine", "%1%2: diese Option gibt es nicht (--help nennt die "
                                              "Optionen)")
                               .arg(dashes, unknown.first());
        } else {
            // Qt's own words for what is wrong, as it gives them.
            result.error =
                QCoreApplication::translate("CommandLine", "%1 (--help nennt die Optionen)")
                    .arg(parser.errorText());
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
        result.text = VersionText();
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
