// SPDX-License-Identifier: MIT
// The exporter's worksheets open in other programs' readers (poppler's pdftoppm and pdfinfo,
// librsvg's rsvg-convert): the PDF has two A4 pages in landscape, the SVG both sheets; the
// first sheet is ink on white, and the second holds the chart file of the same state, pixel
// for pixel as far as the readers' rasterisers allow. Runs without a display.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

const std::string State = "--layout 8 --angle 136";
// Where the worksheet sets the chart file on its answer sheet (chart/worksheet_scene.h), and
// where the SVG's second sheet begins (chart/worksheet_svg.cpp).
constexpr int AnswerX = 81;
constexpr int AnswerY = 120;
constexpr int SecondSheetTop = 818;
constexpr int ChartWidth = 960; // 640 x 410 window pixels at the answer's scale
constexpr int ChartHeight = 615;
// A4 in landscape at 96 pixels per inch, as the readers round it.
constexpr int SheetWidth = 1123;
constexpr int SheetHeight = 794;

// A level differs visibly beyond this; the share of such pixels the readers may differ in
// along edges and in their glyphs' hinting (measured: see the tests).
constexpr int VisibleStep = 48;

int Shell(const std::string& command) {
    return std::system(("env -u DISPLAY " + command + " >/dev/null").c_str());
}

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The share of pixels in which some channel differs by more than VisibleStep.
double VisiblyDifferent(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    long different = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > VisibleStep ||
                std::abs(qGreen(p) - qGreen(q)) > VisibleStep ||
                std::abs(qBlue(p) - qBlue(q)) > VisibleStep) {
                ++different;
            }
        }
    }
    return static_cast<double>(different) / (static_cast<double>(a.width()) * a.height());
}

// Transparent pixels of an SVG's raster read as the white paper they print on.
QImage OnWhite(const QImage& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter(&out).drawImage(0, 0, image);
    return out;
}

class WorksheetFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        ASSERT_TRUE(folder->isValid());
        const std::string dir = folder->path().toStdString() + "/";
        ASSERT_EQ(Shell(EXPORTER " " + State + " --chart " + dir + "chart.svg --worksheet " + dir +
                        "sheet.svg"),
                  0);
        ASSERT_EQ(Shell(EXPORTER " " + State + " --scale 1.5 --chart " + dir +
                        "chart.png --worksheet " + dir + "sheet.pdf --worksheet-blanks"),
                  0);
        ASSERT_EQ(Shell("pdftoppm -r 96 -png " + dir + "sheet.pdf " + dir + "page"), 0);
        ASSERT_EQ(Shell("rsvg-convert -o " + dir + "sheet.png " + dir + "sheet.svg"), 0);
        ASSERT_EQ(Shell("rsvg-convert -z 1.5 -o " + dir + "chart-svg.png " + dir + "chart.svg"), 0);
    }
    static void TearDownTestSuite() { delete folder; }

    static QImage Read(const QString& name) {
        return QImage(folder->filePath(name)).convertToFormat(QImage::Format_RGB32);
    }

    static inline QTemporaryDir* folder = nullptr;
};

TEST_F(WorksheetFiles, ThePdfHasTwoA4PagesInLandscape) {
    const QString info = Output("pdfinfo", {folder->filePath("sheet.pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts \\(A4\\)")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Arbeitsblatt V8")))
        << info.toStdString();
    for (const char* page : {"page-1.png", "page-2.png"}) {
        EXPECT_EQ(Read(page).size(), QSize(SheetWidth, SheetHeight)) << page;
    }
}

TEST_F(WorksheetFiles, TheSvgHoldsBothSheets) {
    EXPECT_EQ(Read("sheet.png").size(), QSize(SheetWidth, SecondSheetTop + SheetHeight));
}

TEST_F(WorksheetFiles, TheExerciseIsGreyOnly) {
    const QImage page = Read("page-1.png");
    long dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
            dark += qRed(p) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 1000); // something is drawn
}

// Poppler and Qt's raster draw the same shapes and glyphs a little differently along their
// edges: the glyphs' hinting and the outlines' half pixels (measured 3.7 % of the pixels for
// this chart, 7.8 % with the chart one pixel aside); the shapes themselves are compared
// exactly in the SVG and in the scene's own test.
TEST_F(WorksheetFiles, ThePdfsAnswerIsTheChartFile) {
    const QImage chart = Read("chart.png");
    ASSERT_EQ(chart.size(), QSize(ChartWidth, ChartHeight));
    const QImage answer = Read("page-2.png").copy(AnswerX, AnswerY, ChartWidth, ChartHeight);
    EXPECT_LT(VisiblyDifferent(answer, chart), 0.05);
}

// The same reader draws the SVG's answer and the chart file's SVG at the same scale.
TEST_F(WorksheetFiles, TheSvgsAnswerIsTheChartFile) {
    const QImage chart = OnWhite(QImage(folder->filePath("chart-svg.png")));
    ASSERT_EQ(chart.size(), QSize(ChartWidth, ChartHeight));
    const QImage answer = OnWhite(QImage(folder->filePath("sheet.png")))
                              .copy(AnswerX, SecondSheetTop + AnswerY, ChartWidth, ChartHeight);
    // Measured: identical, pixel for pixel.
    EXPECT_LT(VisiblyDifferent(answer, chart), 0.001);
}

} // namespace
