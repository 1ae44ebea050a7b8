// SPDX-License-Identifier: MIT
#include "export_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame_folder.h"
#include "licence.h"
#include "option_values.h"
#include "path_bytes.h"
#include "regular_target.h"

namespace exporter {

namespace {

using core::options::Id;

constexpr int MinDelayMs = 10;
constexpr int MaxDelayMs = 60000;
constexpr int MaxQuality = 100;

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
    "Farben; nach dem ersten enthält jedes nur, was sich geändert hat, so dass nichts "
    "Stillstehendes flimmert. WebP ist verlustfrei (--effort wählt, wie klein).\n"
    "\n"
    "Erst wenn der ganze Lauf gelungen ist, kommt etwas an seinen Platz: Jede Datei wird unter "
    "einem versteckten vorläufigen Namen neben ihrem Ziel geschrieben und am Ende auf das Ziel "
    "umbenannt, und die Bilder für einen Ordner werden in einen versteckten Ordner darin "
    "geschrieben und zusammen hineingeschoben. Ein Lauf, der scheitert oder unterbrochen wird "
    "(SIGINT, SIGTERM, SIGHUP), lässt jedes Ziel, wie es war. Geschrieben werden nur reguläre "
    "Dateien: Ein Gerät, eine FIFO oder ein Socket, auch über einen Link, wird abgelehnt; bei "
    "einem Link auf eine reguläre Datei wird diese Datei geschrieben.\n"
    "\n"
    "Alle Ziele eines Laufs ändern sich zusammen oder keines: Lässt sich ein Ziel nicht "
    "ersetzen, kommen die schon ersetzten zurück; ihre alten Fassungen liegen bis zum letzten "
    "Umbenennen unter Namen des Laufs beiseite. Eine ersetzte Datei behält Eigentümer, Gruppe "
    "und Rechte; eine schreibgeschützte wird nur mit --force ersetzt. Dateinamen gelten Byte "
    "für Byte, wie angegeben; zwei Ausgaben in dieselbe Datei werden abgelehnt. Zwei Läufe mit "
    "einem gemeinsamen Zielordner warten aufeinander: Jeder sperrt die Ordner seiner Ziele "
    "(flock) bis zu seinem Ende. Was ein hart beendeter Lauf (SIGKILL) an vorläufigen Dateien "
    "und Ordnern zurückließ, räumt der nächste Lauf im selben Ordner weg, sobald er dessen "
    "Sperre hält.\n"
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
    "Das Arbeitsblatt (--worksheet) hat zwei Seiten A4 quer, schwarz auf weiß druckbar: auf der "
    "ersten das leere Taktdiagramm zum Ausfüllen, eine Zeile je Zylinder mit seiner Nummer und "
    "seinem Hubzapfen, die Skala über 720 Grad, die Totpunkte als Raster, Zündfolge und "
    "Zündabstand angegeben oder mit --worksheet-blanks zum Ausfüllen frei gelassen; auf der "
    "zweiten als Lösung das Taktdiagramm, das --chart für denselben Zustand schreibt. Als PDF "
    "zwei Seiten, als SVG beide Blätter untereinander.\n"
    "\n"
    "Rückgabewert: 0 erledigt; 1 kein OpenGL verfügbar, nicht genug Speicher, eine Datei, die "
    "Hilfe oder die Versionsangaben ließen sich nicht schreiben oder der Lauf wurde "
    "unterbrochen; 2 fehlerhafte Eingabe.");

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
// The message as the bytes of its names (path_bytes.h): a name that is no UTF-8 is told as given.
struct BadInput : std::runtime_error {
    explicit BadInput(const QString& message)
        : std::runtime_error(output::PathBytes(message).toStdString()) {}
};

[[noreturn]] void Reject(const QString& option, const QString& value, const QString& allowed) {
    throw BadInput(QCoreApplication::translate("CommandLine", "--%1: „%2“ ist ungültig; %3")
                       .arg(option, value, allowed));
}

// What an option allows, in the command line's language: the core's template is translated
// before its values go in.
QString Translated(const core::options::Allowed& allowed) {
    const QString text = QCoreApplication::translate("CommandLine", allowed.text);
    return QString::fromStdString(core::options::Filled(text.toStdString(), allowed.arguments));
}

// The value `read` found in `value`, or the message naming the option and what it allows.
template <typename T>
T Accept(const QString& option, const QString& value, const core::options::Read<T>& read) {
    if (!read) {
        Reject(option, value, Translated(read.allowed));
    }
    return *read.value;
}

QString Name(const core::options::Option& option) {
    return QString::fromUtf8(option.name.data(), static_cast<qsizetype>(option.name.size()));
}

QString Name(Id id) {
    return Name(core::options::Row(id));
}

// Readers of core::options take the text as the command line gave it.
std::string Text(const QString& value) {
    return value.toStdString();
}

int ParseInt(const QString& option, const QString& value, int low, int high) {
    return Accept(option, value, core::options::NumberIn(Text(value), low, high));
}

bool IsFolder(const QString& path) {
    struct stat status {};
    return stat(output::PathBytes(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder a name stands in, as given ("." for a name without one).
QString FolderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// The folder a new file goes into must exist and take files.
void RequireWritableFolder(const QString& option, const QString& value, const QString& folder) {
    if (!IsFolder(folder)) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine", "der Ordner %1 existiert nicht")
                   .arg(folder));
    }
    // Permissions alone do not tell (root passes them, a read-only mount does not): try.
    QByteArray probe = output::PathBytes(folder) + "/.kurbelschau-export-XXXXXX";
    const int fd = mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine", "der Ordner %1 ist nicht beschreibbar")
                   .arg(folder));
    }
    close(fd);
    unlink(probe.constData());
}

// Whether two names lead to one file: the same written path, or the same existing file.
bool SameFile(const QString& first, const QString& second) {
    const QString a = QDir::cleanPath(output::WrittenPath(first));
    const QString b = QDir::cleanPath(output::WrittenPath(second));
    if (a == b) {
        return true;
    }
    struct stat one {};
    struct stat other {};
    return stat(output::PathBytes(a).constData(), &one) == 0 &&
           stat(output::PathBytes(b).constData(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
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

QString ParseOutputFile(const QString& option, const QString& value, const QStringList& extensions,
                        bool force) {
    const QFileInfo info(value);
    if (!extensions.contains(info.suffix().toLower())) {
        Reject(option, value, FileNameEnding(extensions));
    }
    if (IsFolder(value)) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine", "erwartet wird ein Dateiname, kein "
                                                          "Ordner"));
    }
    if (const std::optional<QString> forbidden = output::ForbiddenTarget(value)) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine",
                                           "das ist %1; geschrieben werden nur reguläre Dateien")
                   .arg(*forbidden));
    }
    if (!force) {
        if (const std::optional<QString> locked = output::WriteProtected(value)) {
            Reject(option, value,
                   QCoreApplication::translate("CommandLine",
                                               "die Datei ist schreibgeschützt; --force ersetzt "
                                               "sie trotzdem"));
        }
    }
    RequireWritableFolder(option, value, FolderOf(output::WrittenPath(value)));
    return value;
}

QString ParseFrameFolder(const QString& value) {
    const QString option = QStringLiteral("frames");
    RequireWritableFolder(option, value, value);
    if (const std::optional<QString> forbidden = output::ForbiddenFrameFile(value)) {
        Reject(option, value,
               QCoreApplication::translate("CommandLine",
                                           "%1; ersetzt werden nur reguläre Bilddateien")
                   .arg(*forbidden));
    }
    return value;
}

struct Options {
    QCommandLineOption layout{Name(Id::Layout),
                              QCoreApplication::translate("CommandLine",
                                                          "Zylinderanordnung: 4, 6, 8, 10 oder 12 "
                                                          "Zylinder (Standard 6)."),
                              QStringLiteral("N")};
    QCommandLineOption design{
        Name(Id::Design),
        QCoreApplication::translate(
            "CommandLine",
            "Eine weitere Bauart statt der Zylinderanordnung: v8-crossplane (V8 90° mit "
            "Kreuzebenen-Kurbelwelle), v6-90 oder v10-90 (V6 oder V10 90° mit gemeinsamen "
            "Hubzapfen, ungleichmäßige Zündabstände)."),
        QCoreApplication::translate("CommandLine", "NAME")};
    QCommandLineOption style{
        Name(Id::Style),
        QCoreApplication::translate("CommandLine",
                                    "Zeichenart: faces, lines oder points oder, wie das Fenster "
                                    "sie nennt, Flächen, Linien, Punkte (Standard faces)."),
        QCoreApplication::translate("CommandLine", "ART")};
    QCommandLineOption direction{
        Name(Id::Direction),
        QCoreApplication::translate("CommandLine",
                                    "Drehrichtung, der die Gasfarben folgen: cw (im "
                                    "Uhrzeigersinn, Standard) oder ccw (gegen ihn)."),
        QCoreApplication::translate("CommandLine", "RICHTUNG")};
    QCommandLineOption angle{
        Name(Id::Angle),
        QCoreApplication::translate("CommandLine", "Kurbelwinkel in Grad, 0 bis 719 (Standard "
                                                   "0); der Anfang eines Arbeitsspiels."),
        QCoreApplication::translate("CommandLine", "GRAD")};
    QCommandLineOption step{
        Name(Id::Step),
        QCoreApplication::translate("CommandLine",
                                    "Schrittweite eines Arbeitsspiels in Grad Kurbelwinkel je "
                                    "Bild: 4, 12, 18 oder 27 (Standard 4)."),
        QCoreApplication::translate("CommandLine", "GRAD")};
    QCommandLineOption zoom{
        Name(Id::Zoom),
        QCoreApplication::translate("CommandLine",
                                    "Stellung des Zoom-Schiebers, 1 bis 100; kleiner zeigt den "
                                    "Motor größer (Standard 44, 60 bei 10 und 12 Zylindern)."),
        QStringLiteral("N")};
    QCommandLineOption palette{
        Name(Id::Palette),
        QCoreApplication::translate("CommandLine",
                                    "Gasfarben des Bildes und des Taktdiagramms: standard "
                                    "(Standard) oder colour-blind, deren vier Takte auch bei "
                                    "Farbsehschwäche unterscheidbar bleiben."),
        QCoreApplication::translate("CommandLine", "FARBEN")};
    QCommandLineOption turn{
        Name(Id::Turn),
        QCoreApplication::translate(
            "CommandLine",
            "Dreht die Ansicht wie ein Pfeilknopf um 15 Grad: up, down, left, right, up-left, "
            "up-right, down-left oder down-right; oder GRAD,X,Y,Z um eine Achse in "
            "Bildschirmkoordinaten (x nach rechts, y nach oben, z zum Betrachter). Wiederholbar; "
            "die Drehungen folgen aufeinander."),
        QCoreApplication::translate("CommandLine", "DREHUNG")};
    QCommandLineOption view{
        Name(Id::View),
        QCoreApplication::translate("CommandLine",
                                    "Die Drehung der Ansicht genau, als 16 Zahlen Spalte für "
                                    "Spalte (Ctrl+Shift+C im Fenster schreibt sie); Drehungen "
                                    "mit --turn folgen ihr."),
        QStringLiteral("M")};
    QCommandLineOption partsStyle{
        Name(Id::PartsStyle),
        QCoreApplication::translate("CommandLine",
                                    "Zeichenart, in der die Teile aufgebaut wurden, wenn die "
                                    "Zeichenart des Fensters vor seiner Zylinderanordnung "
                                    "geändert wurde: faces (Standard), lines oder points."),
        QCoreApplication::translate("CommandLine", "ART")};
    QCommandLineOption size{Name(Id::Size),
                            QCoreApplication::translate(
                                "CommandLine", "Größe der Ansicht in Pixeln des Fensters (Standard "
                                               "515x434, die des Fensters beim Start)."),
                            QCoreApplication::translate("CommandLine", "BxH")};
    QCommandLineOption scale{
        Name(Id::Scale),
        QCoreApplication::translate("CommandLine",
                                    "Gerätepixel je Fensterpixel, 0.1 bis 16, für scharfe "
                                    "Bilder auf Folien (Standard 1); das Bild misst --size mal "
                                    "--scale Pixel."),
        QStringLiteral("F")};
    QCommandLineOption labels{
        QStringLiteral("labels"),
        QCoreApplication::translate("CommandLine",
                                    "Zeichnet die Zylindernummern in das Bild wie „Ansicht → "
                                    "Zylindernummern“ im Fenster, bei einem Zyklus in jedes "
                                    "Bild.")};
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
    QCommandLineOption worksheet{
        QStringLiteral("worksheet"),
        QCoreApplication::translate("CommandLine",
                                    "Schreibt ein Arbeitsblatt zum Taktdiagramm des Zustands "
                                    "mit der Lösung, PDF oder SVG nach der Endung des "
                                    "Dateinamens."),
        QCoreApplication::translate("CommandLine", "DATEI")};
    QCommandLineOption worksheetBlanks{
        QStringLiteral("worksheet-blanks"),
        QCoreApplication::translate("CommandLine",
                                    "Lässt auf dem Arbeitsblatt Zündfolge und Zündabstand zum "
                                    "Ausfüllen frei (sonst sind sie angegeben).")};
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
    QCommandLineOption force{
        QStringLiteral("force"),
        QCoreApplication::translate("CommandLine",
                                    "Ersetzt auch schreibgeschützte Dateien (sonst wird ein "
                                    "Lauf, der eine ersetzen müsste, abgelehnt).")};
    QCommandLineOption effort{
        QStringLiteral("effort"),
        QCoreApplication::translate("CommandLine",
                                    "Wie viel Arbeit verlustfreies WebP in eine kleine Datei "
                                    "steckt, 0 bis 9 (Standard 1): 0 ist am schnellsten, 9 "
                                    "schreibt die kleinste Datei, um jeden Preis an Zeit."),
        QStringLiteral("N")};
    QCommandLineOption quiet{
        QStringLiteral("quiet"),
        QCoreApplication::translate("CommandLine", "Kein Fortschritt und keine Zusammenfassung "
                                                   "auf der Standardfehlerausgabe.")};
};

// The order the options of the state are checked in: of two wrong values, the one first here
// is named.
constexpr Id ReadOrder[] = {Id::Layout,    Id::Design, Id::Style, Id::PartsStyle, Id::View,
                            Id::Direction, Id::Angle,  Id::Step,  Id::Zoom,       Id::Palette,
                            Id::Turn,      Id::Size,   Id::Scale};

// Every value of a repeatable option, in order; of any other option the last one given.
QStringList ValuesOf(const QCommandLineParser& parser, const core::options::Option& option) {
    const QString name = Name(option);
    if (option.values == core::options::Values::Each) {
        return parser.values(name);
    }
    return parser.isSet(name) ? QStringList{parser.value(name)} : QStringList{};
}

void ReadState(const QCommandLineParser& parser, output::PictureState& s) {
    for (const Id id : ReadOrder) {
        const core::options::Option& option = core::options::Row(id);
        for (const QString& value : ValuesOf(parser, option)) {
            if (const auto allowed = core::options::ReadInto(
                    option, Text(value), core::options::Reader::CommandLine, s)) {
                Reject(Name(option), value, Translated(*allowed));
            }
        }
    }
}

// Two outputs of one run written to one file would leave only the one committed last.
void RefuseSameTargets(const ExportRequest& request) {
    struct Target {
        const char* option;
        QString path;
    };
    std::vector<Target> targets;
    for (const Target& t :
         {Target{"out", request.picturePath}, Target{"cycle", request.cycle.file},
          Target{"chart", request.chartPath}, Target{"worksheet", request.worksheetPath}}) {
        if (!t.path.isEmpty()) {
            targets.push_back(t);
        }
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            if (SameFile(targets[k].path, targets[i].path)) {
                throw BadInput(QCoreApplication::translate("CommandLine",
                                                           "--%1 und --%2 nennen dieselbe "
                                                           "Datei „%3“; jede Ausgabe braucht "
                                                           "ihre eigene")
                                   .arg(QLatin1String(targets[k].option),
                                        QLatin1String(targets[i].option), targets[i].path));
            }
        }
    }
}

void ReadValues(const QCommandLineParser& parser, const Options& o, ExportRequest& request) {
    output::PictureState& s = request.state;
    if (!parser.positionalArguments().isEmpty()) {
        throw BadInput(QCoreApplication::translate("CommandLine",
                                                   "unerwartetes Argument „%1“; jeder Wert gehört "
                                                   "zu einer Option (siehe --help)")
                           .arg(parser.positionalArguments().first()));
    }
    ReadState(parser, s);
    s.labels = parser.isSet(o.labels);
    if (s.PixelWidth() < 1 || s.PixelHeight() < 1) {
        Reject(Name(Id::Scale), parser.value(o.scale),
               QCoreApplication::translate("CommandLine",
                                           "das Bild muss je Seite mindestens ein Pixel behalten"));
    }
    request.force = parser.isSet(o.force);
    request.cycle.delayMs =
        parser.isSet(o.delay)
            ? ParseInt(QStringLiteral("delay"), parser.value(o.delay), MinDelayMs, MaxDelayMs)
            : output::DefaultFrameDelayMs;
    if (parser.isSet(o.out)) {
        request.picturePath = ParseOutputFile(QStringLiteral("out"), parser.value(o.out),
                                              {QStringLiteral("png")}, request.force);
    }
    if (parser.isSet(o.cycle)) {
        request.cycle.file =
            ParseOutputFile(QStringLiteral("cycle"), parser.value(o.cycle),
                            {QStringLiteral("gif"), QStringLiteral("webp")}, request.force);
    }
    if (parser.isSet(o.frames)) {
        request.cycle.framesFolder = ParseFrameFolder(parser.value(o.frames));
    }
    if (parser.isSet(o.chart)) {
        request.chartPath =
            ParseOutputFile(QStringLiteral("chart"), parser.value(o.chart),
                            {QStringLiteral("svg"), QStringLiteral("png")}, request.force);
    }
    if (parser.isSet(o.worksheet)) {
        request.worksheetPath =
            ParseOutputFile(QStringLiteral("worksheet"), parser.value(o.worksheet),
                            {QStringLiteral("pdf"), QStringLiteral("svg")}, request.force);
    }
    request.worksheetBlanks = parser.isSet(o.worksheetBlanks);
    if (request.worksheetBlanks && request.worksheetPath.isEmpty()) {
        throw BadInput(QCoreApplication::translate("CommandLine",
                                                   "--worksheet-blanks: nur mit --worksheet "
                                                   "DATEI"));
    }
    if (request.picturePath.isEmpty() && request.cycle.file.isEmpty() &&
        request.cycle.framesFolder.isEmpty() && request.chartPath.isEmpty() &&
        request.worksheetPath.isEmpty()) {
        throw BadInput(QCoreApplication::translate("CommandLine",
                                                   "nichts zu schreiben; --out, --cycle, --frames, "
                                                   "--chart oder --worksheet angeben (siehe "
                                                   "--help)"));
    }
    if (parser.isSet(o.webpQuality)) {
        const QString value = parser.value(o.webpQuality);
        if (QFileInfo(request.cycle.file).suffix().toLower() != QLatin1String("webp")) {
            Reject(QStringLiteral("webp-quality"), value,
                   QCoreApplication::translate("CommandLine", "nur mit --cycle DATEI.webp"));
        }
        request.cycle.webpQuality = ParseInt(QStringLiteral("webp-quality"), value, 0, MaxQuality);
    }
    if (parser.isSet(o.effort)) {
        const QString value = parser.value(o.effort);
        if (QFileInfo(request.cycle.file).suffix().toLower() != QLatin1String("webp") ||
            request.cycle.webpQuality) {
            Reject(QStringLiteral("effort"), value,
                   QCoreApplication::translate("CommandLine",
                                               "nur mit --cycle DATEI.webp, verlustfrei"));
        }
        request.cycle.webpEffort =
            ParseInt(QStringLiteral("effort"), value, 0, output::MaxWebpEffort);
    }
    request.quiet = parser.isSet(o.quiet);
    RefuseSameTargets(request);
}

// Qt's help and version options under the same names and in the same order, with texts in the
// command line's language; English gives Qt's own words. Qt's --help-all is left out: Qt's own
// options are not the exporter's, so it would have nothing more to show.
struct StandardOptions {
    QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Zeigt die Hilfe zu den Optionen.")};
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
    parser.addOptions({help, version});
    const Options o;
    // Every option the exporter takes, once: the parser's and the near-miss check's list.
    const QList<QCommandLineOption> taken{
        o.layout,      o.design,  o.style,  o.partsStyle, o.direction, o.angle,           o.step,
        o.zoom,        o.palette, o.view,   o.turn,       o.size,      o.scale,           o.labels,
        o.out,         o.cycle,   o.frames, o.chart,      o.worksheet, o.worksheetBlanks, o.delay,
        o.webpQuality, o.effort,  o.force,  o.quiet};
    parser.addOptions(taken);
    const QList<QCommandLineOption> known = taken + QList<QCommandLineOption>{help, version};

    ParsedCommandLine result;
    for (const QString& argument : arguments.mid(1)) {
        const QString miss = NearMiss(argument, known);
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
        result.error = output::PathFromBytes(QByteArray(e.what()));
    }
    return result;
}

} // namespace exporter
