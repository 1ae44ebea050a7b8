// SPDX-License-Identifier: MIT
// Taking a cycle and the chart home from the real window: "Animation speichern" writes exactly
// the finished file (or frame folder) with one frame per step from the view as shown, and a
// cancelled or failing run leaves nothing behind; the chart window writes SVG, PNG and PDF,
// prints to a PDF file and writes a worksheet through its dialogs.

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <sys/stat.h>

#include <functional>
#include <memory>

#include "controls.h"
#include "cycle_chart_window.h"
#include "gui_support.h"
#include "main_window.h"

using namespace gui_support;

namespace {

// Position of the step-width bar for 18 degrees a frame: a short cycle of 40 frames.
constexpr int ShortStepItem = 2;
constexpr int ShortCycleFrames = 40;
// 4 degrees a frame, the longest cycle: 180 frames, long enough to be cancelled.
constexpr int LongStepItem = 0;
constexpr int CancelAfterFrames = 3;

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The frames of an animated WebP: its ANMF chunks.
int WebpFrames(const QByteArray& file) {
    constexpr int RiffHeader = 12;
    constexpr int ChunkHeader = 8;
    int frames = 0;
    for (qsizetype at = RiffHeader; at + ChunkHeader <= file.size();) {
        const QByteArray name = file.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        frames += name == "ANMF" ? 1 : 0;
        at += ChunkHeader + size + (size & 1);
    }
    return frames;
}

} // namespace

class SavingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

    // The engine standing in a state of its own, the step width at `stepItem`.
    void Prepare(int stepItem) {
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        w->V890Spreizwinkel1->trigger();
        w->ScrollBar1->setValue(stepItem);
        w->View.CrankAngle = 100;
        w->BuildScene();
        w->Num9->click();
        GrabView(*w);
    }

private slots:
    void init() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
    }
    void cleanup() { w.reset(); }

    void itemSitsBesideSavingThePicture() {
        const QList<QAction*> items = w->Datei1->actions();
        QCOMPARE(items.indexOf(w->AnimationSpeichern1), items.indexOf(w->BildSpeichern1) + 1);
        QCOMPARE(w->AnimationSpeichern1->text(), QString("&Animation speichern …"));
        QCOMPARE(w->AnimationSpeichern1->shortcut(), QKeySequence("Ctrl+Shift+S"));
    }

    void savedCycleIsExactlyTheFinishedFile_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("labels");
        QTest::newRow("gif") << int(CycleFormat::Gif) << "cycle.gif" << false;
        QTest::newRow("webp") << int(CycleFormat::Webp) << "cycle.webp" << false;
        QTest::newRow("frames") << int(CycleFormat::FrameFolder) << "frames" << false;
        // With "Zylindernummern" on, every frame carries them, as the view does.
        QTest::newRow("numbered frames") << int(CycleFormat::FrameFolder) << "frames" << true;
    }
    void savedCycleIsExactlyTheFinishedFile() {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(bool, labels);
        Prepare(ShortStepItem);
        if (labels) {
            w->Zylindernummern1->trigger();
        }
        const QImage view = GrabView(*w).convertToFormat(QImage::Format_RGB32);
        const ViewState before = w->View;
        const long builds = w->SceneBuilds();
        QTemporaryDir folder;
        const QString path = folder.filePath(name);

        QVERIFY(w->SaveAnimation(path, static_cast<CycleFormat>(format)));

        QCOMPARE(Entries(folder.path()), QStringList{name});
        switch (static_cast<CycleFormat>(format)) {
        case CycleFormat::Gif: {
            QImageReader reader(path);
            QCOMPARE(reader.imageCount(), ShortCycleFrames);
            QCOMPARE(reader.size(), view.size());
            break;
        }
        case CycleFormat::Webp: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(WebpFrames(file.readAll()), ShortCycleFrames);
            break;
        }
        case CycleFormat::FrameFolder: {
            QCOMPARE(Entries(path).size(), ShortCycleFrames);
            // The first frame is the view as it was shown, pixel for pixel.
            const QImage first =
                QImage(QDir(path).filePath("frame-0000.png")).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(first.size(), view.size());
            QVERIFY(first == view);
            break;
        }
        }
        // Saving changed nothing of the window's engine or view.
        QCOMPARE(w->View.CrankAngle, before.CrankAngle);
        QVERIFY(w->View.ViewMatrix == before.ViewMatrix);
        QCOMPARE(w->Core.Engine.CylinderCount, 8);
        QCOMPARE(w->SceneBuilds(), builds);
        QVERIFY(!w->Running);
    }

    void cancelledCycleLeavesNothing_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("gif") << int(CycleFormat::Gif) << "long.gif";
        QTest::newRow("new frame folder") << int(CycleFormat::FrameFolder) << "frames";
    }
    void cancelledCycleLeavesNothing() {
        QFETCH(int, format);
        QFETCH(QString, name);
        Prepare(LongStepItem);
        QTemporaryDir folder;
        int seenAt = -1;
        const OnModal<QProgressDialog> cancel([&](QProgressDialog* dialog) {
            if (seenAt < 0 && dialog->value() >= CancelAfterFrames) {
                seenAt = dialog->value();
                QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });

        QVERIFY(!w->SaveAnimation(folder.filePath(name), static_cast<CycleFormat>(format)));

        QVERIFY2(seenAt >= CancelAfterFrames && seenAt < 180, "the dialog showed no progress");
        QCOMPARE(Entries(folder.path()), QStringList());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Where nothing can be written the user is told so, before a frame is drawn where the
    // target is seen to be wrong, and nothing is left or replaced.
    void failingTargetReportsAndLeavesNothing_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("standing"); // what is made at the path first
        QTest::addColumn<QString>("reason");   // part of the message
        // Not even root may make files in /proc.
        QTest::newRow("unwritable folder") << int(CycleFormat::Gif) << "/proc/kurbelschau.gif"
                                           << ""
                                           << "";
        QTest::newRow("frames under a missing folder")
            << int(CycleFormat::FrameFolder) << "missing/frames"
            << ""
            << "";
        QTest::newRow("FIFO at the file") << int(CycleFormat::Webp) << "pipe.webp"
                                          << "fifo"
                                          << "FIFO";
        QTest::newRow("FIFO among the frames") << int(CycleFormat::FrameFolder) << "frames"
                                               << "fifo frame"
                                               << "frame-0000.png";
    }
    void failingTargetReportsAndLeavesNothing() {
        QFETCH(int, format);
        QFETCH(QString, path);
        QFETCH(QString, standing);
        QFETCH(QString, reason);
        Prepare(ShortStepItem);
        QTemporaryDir folder;
        const QString target = path.startsWith('/') ? path : folder.filePath(path);
        QString fifo;
        if (standing == "fifo") {
            fifo = target;
        } else if (standing == "fifo frame") {
            QVERIFY(QDir().mkdir(target));
            fifo = QDir(target).filePath("frame-0000.png");
        }
        if (!fifo.isEmpty()) {
            QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        }
        const QStringList before = Entries(folder.path());
        QString message;
        bool progressShown = false;
        const OnModal<QWidget> close([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                box->accept();
            } else if (qobject_cast<QProgressDialog*>(modal) != nullptr) {
                progressShown = true;
            }
        });

        QVERIFY(!w->SaveAnimation(target, static_cast<CycleFormat>(format)));

        QVERIFY2(message.startsWith("Die Animation konnte nicht nach"), qPrintable(message));
        QVERIFY(message.contains(target));
        QVERIFY2(message.contains(reason), qPrintable(message));
        if (fifo.isEmpty()) {
            QVERIFY(!QFileInfo::exists(target));
        } else {
            QVERIFY2(!progressShown, "frames were drawn for a target that is refused");
            QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        }
        QCOMPARE(Entries(folder.path()), before);
    }

    void chartFilesAreWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("svg") << "chart.svg" << QByteArray("<?xml");
        QTest::newRow("png") << "chart.png" << QByteArray("\x89PNG");
        QTest::newRow("pdf") << "chart.pdf" << QByteArray("%PDF");
    }
    void chartFilesAreWritten() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        w->Taktdiagramm1->trigger();
        CycleChartWindow* chart = w->ChartWindow();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QTemporaryDir folder;
        const QString path = folder.filePath(name);

        QVERIFY(chart->SaveTo(path));

        QCOMPARE(Entries(folder.path()), QStringList{name});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(start));
        if (name.endsWith(".png")) {
            // The chart as the window shows it, in its device pixels.
            const QImage picture(path);
            const QImage shown = chart->Canvas->grab().toImage();
            QCOMPARE(picture.size(), shown.size());
            QVERIFY(picture.convertToFormat(QImage::Format_RGB32) ==
                    shown.convertToFormat(QImage::Format_RGB32));
        }
        if (name.endsWith(".svg")) {
            QVERIFY(bytes.contains("<svg"));
            QVERIFY(bytes.contains("Taktdiagramm V6"));
        }
    }

    // On A4 in landscape the chart fills the printable area under its title line, on white
    // with light bands that carry their strokes' names.
    void chartPrintsToPdf() {
        w->Taktdiagramm1->trigger();
        CycleChartWindow* chart = w->ChartWindow();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QTemporaryDir folder;
        const QString pdf = folder.filePath("printed.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);

        QVERIFY(chart->PrintTo(printer));

        const auto run = [](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.start(program, arguments);
            process.waitForFinished();
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        QVERIFY2(run("pdfinfo", {pdf}).contains("842 x 595 pts (A4)"), "not A4 in landscape");
        const QString text = run("pdftotext", {"-layout", pdf, "-"}).simplified();
        const QString order = QString::fromStdString(chart::FiringOrderText(chart->Canvas->Data()));
        QVERIFY2(text.contains("Zündfolge " + order), qPrintable(text));
        QVERIFY2(text.contains(QDate::currentDate().toString("dd.MM.yyyy")), qPrintable(text));
        for (const char* stroke : {"Ansaugen", "Verdichten", "Arbeiten", "Ausstoßen"}) {
            QVERIFY2(text.contains(QString::fromUtf8(stroke)), stroke);
        }

        constexpr int Dpi = 48;
        run("pdftoppm",
            {"-r", QString::number(Dpi), "-png", "-singlefile", pdf, folder.filePath("printed")});
        const QImage page =
            QImage(folder.filePath("printed.png")).convertToFormat(QImage::Format_RGB32);
        SaveArtifact(page, "chart_printed_a4");
        QCOMPARE(page.size(), QSize(562, 397)); // 842 x 595 points
        // Not white: what is printed; dark: ink rather than a band's tint.
        QRect printed;
        int dark = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const int grey = qGray(page.pixel(x, y));
                if (grey < 250) {
                    printed |= QRect(x, y, 1, 1);
                }
                dark += grey < 128 ? 1 : 0;
            }
        }
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Inch);
        const QRectF expected(area.topLeft() * Dpi, area.size() * Dpi);
        // The glyphs keep a little of their lines' room free.
        constexpr int Slack = 6;
        QVERIFY2(printed.left() <= expected.left() + Slack &&
                     printed.top() <= expected.top() + Slack,
                 "the print does not begin at the printable area's corner");
        QVERIFY2(printed.right() >= expected.right() - Slack &&
                     printed.bottom() >= expected.bottom() - Slack,
                 "the print does not fill the printable area");
        QVERIFY2(expected.adjusted(-1, -1, 1, 1).contains(QRectF(printed)),
                 qPrintable(QString("the print reaches beyond the printable area: %1,%2 %3x%4")
                                .arg(printed.x())
                                .arg(printed.y())
                                .arg(printed.width())
                                .arg(printed.height())));
        QVERIFY2(dark < page.width() * page.height() / 10,
                 qPrintable(QString("%1 dark pixels").arg(dark)));
    }

    // The ending the window adds after the file dialog: the file actually written is asked
    // about before it is replaced; an ending typed is kept, and the format follows it.
    void dialogsAskBeforeReplacingTheFileWritten_data() {
        QTest::addColumn<QString>("dialog");   // animation or chart
        QTest::addColumn<int>("filter");       // index of the dialog's filter chosen
        QTest::addColumn<QString>("typed");    // the name typed into the dialog
        QTest::addColumn<QString>("standing"); // a file there before, or empty
        QTest::addColumn<QString>("answer");   // the button of the question, empty: none asked
        QTest::addColumn<QString>("written");  // the name that must hold the new file
        QTest::addColumn<QByteArray>("start"); // its first bytes; "old" when kept
        QTest::newRow("animation, GIF there, kept") << "animation" << 0 << "x"
                                                    << "x.gif"
                                                    << "Abbrechen"
                                                    << "x.gif" << QByteArray("old");
        QTest::newRow("animation, GIF there, replaced") << "animation" << 0 << "x"
                                                        << "x.gif"
                                                        << "Ersetzen"
                                                        << "x.gif" << QByteArray("GIF8");
        QTest::newRow("animation, .webp typed under the GIF filter")
            << "animation" << 0 << "x.webp"
            << ""
            << ""
            << "x.webp" << QByteArray("RIFF");
        QTest::newRow("chart, SVG there, kept") << "chart" << 0 << "c"
                                                << "c.svg"
                                                << "Abbrechen"
                                                << "c.svg" << QByteArray("old");
        QTest::newRow("chart, SVG there, replaced") << "chart" << 0 << "c"
                                                    << "c.svg"
                                                    << "Ersetzen"
                                                    << "c.svg" << QByteArray("<?xml");
    }
    void dialogsAskBeforeReplacingTheFileWritten() {
        QFETCH(QString, dialog);
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, standing);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        Prepare(ShortStepItem);
        QTemporaryDir folder;
        if (!standing.isEmpty()) {
            QFile old(folder.filePath(standing));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        QString asked;
        QString other;
        const OnModal<QMessageBox> question([&](QMessageBox* box) {
            if (box->objectName() != "ErsetzenFrage") {
                other = box->text();
                box->accept();
                return;
            }
            asked = box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) {
                    button->click();
                }
            }
        });
        const OnModal<QFileDialog> save([&](QFileDialog* fileDialog) {
            fileDialog->selectNameFilter(fileDialog->nameFilters().at(filter));
            fileDialog->selectFile(folder.filePath(typed));
            QMetaObject::invokeMethod(fileDialog, "accept");
        });

        if (dialog == "chart") {
            w->Taktdiagramm1->trigger();
            CycleChartWindow* chart = w->ChartWindow();
            QVERIFY(QTest::qWaitForWindowExposed(chart));
            chart->Speichern->click();
        } else {
            w->AnimationSpeichern1->trigger();
        }

        QVERIFY2(other.isEmpty(), qPrintable(other));
        QCOMPARE(!asked.isEmpty(), !answer.isEmpty());
        if (!asked.isEmpty()) {
            QVERIFY2(asked.contains(folder.filePath(written)), qPrintable(asked));
        }
        QCOMPARE(Entries(folder.path()), QStringList{written});
        QFile file(folder.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().startsWith(start), qPrintable(written));
    }

    void worksheetIsWrittenThroughItsDialogs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("blanks");
        QTest::newRow("pdf, blank") << "blatt.pdf" << true;
        QTest::newRow("svg, given") << "blatt.svg" << false;
    }
    void worksheetIsWrittenThroughItsDialogs() {
        QFETCH(QString, name);
        QFETCH(bool, blanks);
        w->Taktdiagramm1->trigger();
        CycleChartWindow* chart = w->ChartWindow();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const OnModal<QMessageBox> choose([blanks](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == (blanks ? "Frei lassen" : "Angeben")) {
                    button->click();
                }
            }
        });
        const OnModal<QFileDialog> save([&path](QFileDialog* dialog) {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });

        chart->Arbeitsblatt->click();

        QCOMPARE(Entries(folder.path()), QStringList{name});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (name.endsWith(".pdf")) {
            QProcess info;
            info.start("pdfinfo", {path});
            QVERIFY(info.waitForFinished());
            QVERIFY(info.readAllStandardOutput().contains("Pages:           2"));
            return;
        }
        // The exercise names the firing order only when it is given; the answer always does.
        const QByteArray exercise = bytes.left(bytes.indexOf("<g id=\"answer\""));
        QCOMPARE(exercise.contains(">1-4-2-5-3-6<"), !blanks);
        QVERIFY(bytes.contains("Zündfolge 1-4-2-5-3-6"));
    }
};

KURBELSCHAU_TEST_MAIN(SavingTest)
#include "saving_test.moc"
