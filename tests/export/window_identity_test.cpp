// SPDX-License-Identifier: MIT
// The exporter's picture of a state is the window's view at that state, pixel for pixel: the
// window is driven through its controls, the exporter runs as its own process without a
// display, and the two pictures are compared. With QT_SCALE_FACTOR set the window draws more
// device pixels per window pixel and the exporter is asked for the same scale.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

#include "controls.h"
#include "gui_support.h"
#include "main_window.h"

using namespace gui_support;

namespace {

struct Turn {
    QPushButton* TOpenGL_box::*button; // an arrow button, or
    PendingRotation free;              // a turn set on the view directly
    const char* argument;
};

struct StateCase {
    const char* name;
    QAction* TOpenGL_box::*layout;
    const char* layoutArgument;
    int style; // item of Darstellung1
    const char* styleArgument;
    bool clockwise;
    int angle;
    std::optional<int> zoom;
    std::vector<Turn> turns;
};

const PendingRotation NoTurn{0, {0, 0, 0}};

const std::vector<StateCase>& Cases() {
    static const std::vector<StateCase> cases = {
        {"start", &TOpenGL_box::V6120Spreizwinkel1, "6", 0, "faces", true, 0, {}, {}},
        {"v4_lines_ccw",
         &TOpenGL_box::V490Spreizwinkel1,
         "4",
         1,
         "lines",
         false,
         356,
         {},
         {{&TOpenGL_box::Num8, NoTurn, "up"}}},
        {"v8_faces_turns",
         &TOpenGL_box::V890Spreizwinkel1,
         "8",
         0,
         "faces",
         true,
         90,
         30,
         {{&TOpenGL_box::Num4, NoTurn, "left"},
          {&TOpenGL_box::Num3, NoTurn, "down-right"},
          {&TOpenGL_box::Num9, NoTurn, "up-right"}}},
        {"v10_points",
         &TOpenGL_box::V1072Spreizwinkel1,
         "10",
         2,
         "points",
         true,
         502,
         {},
         {{&TOpenGL_box::Num2, NoTurn, "down"}}},
        {"v12_faces_ccw_free_turn",
         &TOpenGL_box::V1260Spreizwinkel1,
         "12",
         0,
         "faces",
         false,
         719,
         75,
         {{nullptr, {37.5f, {0.25f, -1.0f, 0.5f}}, "37.5,0.25,-1,0.5"},
          {&TOpenGL_box::Num7, NoTurn, "up-left"}}},
        {"v12_lines_zoomed_in",
         &TOpenGL_box::V1260Spreizwinkel1,
         "12",
         1,
         "lines",
         true,
         4,
         20,
         {{&TOpenGL_box::Num1, NoTurn, "down-left"}, {&TOpenGL_box::Num6, NoTurn, "right"}}},
    };
    return cases;
}

// The window brought into the state as a user would: stopped, layout, style, direction, zoom,
// then the crank angle and one drawn frame per turn.
QImage WindowPicture(TOpenGL_box& w, const StateCase& c) {
    w.Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
    (w.*c.layout)->trigger();
    w.Darstellung1->SetItemIndex(c.style);
    w.Drehung1->SetItemIndex(c.clockwise ? TOpenGL_box::ItemClockwise
                                         : TOpenGL_box::ItemAnticlockwise);
    w.Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
    if (c.zoom) {
        w.Maszstab1->setValue(*c.zoom);
    }
    w.View.CrankAngle = c.angle;
    w.BuildScene();
    for (const Turn& t : c.turns) {
        if (t.button != nullptr) {
            (w.*t.button)->click();
        } else {
            w.View.ViewAngle = t.free.angle;
            w.View.ViewAxis = t.free.axis;
            w.RequestRepaint();
        }
        GrabView(w);
    }
    return GrabView(w).convertToFormat(QImage::Format_RGB32);
}

QStringList ExporterArguments(const StateCase& c, double scale) {
    QStringList args{"--layout",    c.layoutArgument,           "--style", c.styleArgument,
                     "--direction", c.clockwise ? "cw" : "ccw", "--angle", QString::number(c.angle),
                     "--scale",     QString::number(scale)};
    if (c.zoom) {
        args << "--zoom" << QString::number(*c.zoom);
    }
    for (const Turn& t : c.turns) {
        args << "--turn" << t.argument;
    }
    return args;
}

// Runs the exporter without a display; its picture, or a null image.
QImage ExporterPicture(const QStringList& arguments, const QString& file) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_SCALE_FACTOR");
    process.setProcessEnvironment(env);
    process.start(EXPORTER, arguments + QStringList{"--out", file});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning() << "exporter failed:" << process.exitCode() << process.readAllStandardError();
        return {};
    }
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// How far two pictures differ: the count of differing pixels and the largest channel step.
struct Difference {
    long pixels = 0;
    int largest = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // Only colour counts: the window's surface may keep any alpha behind its picture.
            if (qRgb(qRed(p[x]), qGreen(p[x]), qBlue(p[x])) !=
                qRgb(qRed(q[x]), qGreen(q[x]), qBlue(q[x]))) {
                ++d.pixels;
                d.largest = std::max({d.largest, std::abs(qRed(p[x]) - qRed(q[x])),
                                      std::abs(qGreen(p[x]) - qGreen(q[x])),
                                      std::abs(qBlue(p[x]) - qBlue(q[x]))});
            }
        }
    }
    return d;
}

} // namespace

class WindowIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void exporterDrawsTheWindowsPicture_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(Cases().size()); ++i) {
            QTest::newRow(Cases()[static_cast<std::size_t>(i)].name) << i;
        }
    }

    void exporterDrawsTheWindowsPicture() {
        QFETCH(int, index);
        const StateCase& c = Cases()[static_cast<std::size_t>(index)];
        auto w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
        const QImage window = WindowPicture(*w, c);
        const double scale = w->devicePixelRatioF();
        w.reset();

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QImage exported =
            ExporterPicture(ExporterArguments(c, scale), folder.filePath("picture.png"));
        QVERIFY(!exported.isNull());
        QCOMPARE(exported.size(), window.size());
        const Difference d = Compare(window, exported);
        if (d.pixels > 0) {
            const QString name = QString("identity_%1_x%2").arg(c.name).arg(scale);
            SaveArtifact(window, name + "_window");
            SaveArtifact(exported, name + "_exported");
        }
        QVERIFY2(d.pixels == 0,
                 qPrintable(QString("%1 pixels differ, by up to %2").arg(d.pixels).arg(d.largest)));
    }

    // Stepping and jumping by the teaching shortcuts reach a state the exporter draws alike.
    void steppedWindowMatchesTheExporter() {
        auto w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
        w->V890Spreizwinkel1->trigger();
        w->Darstellung1->SetItemIndex(1);
        for (const char* key : {"Ctrl+Shift+Right", "Ctrl+Shift+Right", "Ctrl+Right", "Ctrl+Right",
                                "Ctrl+Left", "Ctrl+Right"}) {
            QTest::keySequence(w.get(), QKeySequence(key));
        }
        const int angle = w->View.CrankAngle;
        QVERIFY(!w->Running);
        const QImage window = GrabView(*w).convertToFormat(QImage::Format_RGB32);
        const double scale = w->devicePixelRatioF();
        w.reset();

        QTemporaryDir folder;
        const QImage exported =
            ExporterPicture({"--layout", "8", "--style", "lines", "--angle", QString::number(angle),
                             "--scale", QString::number(scale)},
                            folder.filePath("stepped.png"));
        QVERIFY(!exported.isNull());
        const Difference d = Compare(window, exported);
        QVERIFY2(d.pixels == 0,
                 qPrintable(QString("%1 pixels differ, by up to %2").arg(d.pixels).arg(d.largest)));
    }

    // What Ctrl+Shift+C copies, run headless with an output added, draws what Ctrl+C copies,
    // which is the view; at the window's scale and at three times it for a saved picture. With
    // the cylinder numbers shown the command asks for them, and they come out alike.
    void copiedCommandDrawsTheCopiedPicture_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("styleBeforeLayout");
        QTest::addColumn<bool>("labels");
        QTest::newRow("faces, zoom 30") << 0 << 30 << false << false;
        QTest::newRow("lines, zoom 70") << 1 << 70 << false << false;
        QTest::newRow("lines chosen before the layout") << 1 << 44 << true << false;
        QTest::newRow("faces, zoom 52, numbered") << 0 << 52 << false << true;
    }
    void copiedCommandDrawsTheCopiedPicture() {
        QFETCH(int, style);
        QFETCH(int, zoom);
        QFETCH(bool, styleBeforeLayout);
        QFETCH(bool, labels);
        auto w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        if (styleBeforeLayout) {
            w->Darstellung1->SetItemIndex(style);
        }
        w->V1072Spreizwinkel1->trigger();
        w->Darstellung1->SetItemIndex(style);
        w->Maszstab1->setValue(zoom);
        if (labels) {
            w->Zylindernummern1->trigger();
        }
        QTest::keySequence(w.get(), QKeySequence("Ctrl+Shift+Right"));
        for (QPushButton* b : {w->Num9, w->Num4}) {
            b->click();
            GrabView(*w);
        }
        w->Maus1->click();
        w->OnMouseMove(nullptr, {}, 130, 300);
        GrabView(*w);
        const QImage view = GrabView(*w).convertToFormat(QImage::Format_RGB32);
        w->BildKopieren1->trigger();
        const QImage copied =
            QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Compare(copied, view).pixels, 0L);
        w->BefehlKopieren1->trigger();
        const QString command = QGuiApplication::clipboard()->text();
        QVERIFY(command.startsWith("kurbelschau-export --layout 10"));
        QCOMPARE(command.contains("--parts-style lines"), styleBeforeLayout);
        QCOMPARE(command.contains(" --labels"), labels);
        const double largeScale = 3 * w->devicePixelRatioF();
        const QImage large = w->RenderPicture(largeScale);
        w.reset();

        QStringList arguments = command.split(' ', Qt::SkipEmptyParts);
        arguments.removeFirst();
        QTemporaryDir folder;
        const QImage exported = ExporterPicture(arguments, folder.filePath("copied.png"));
        QVERIFY(!exported.isNull());
        QCOMPARE(Compare(view, exported).pixels, 0L);
        const int at = arguments.indexOf("--scale");
        if (at >= 0) {
            arguments.remove(at, 2);
        }
        arguments << "--scale" << QString::number(largeScale);
        const QImage largeExported = ExporterPicture(arguments, folder.filePath("large.png"));
        QCOMPARE(largeExported.size(), large.size());
        if (labels) {
            SaveArtifact(largeExported, "identity_numbered_exported_x3");
        }
        QCOMPARE(Compare(large, largeExported).pixels, 0L);
    }
};

KURBELSCHAU_TEST_MAIN(WindowIdentityTest)
#include "window_identity_test.moc"
