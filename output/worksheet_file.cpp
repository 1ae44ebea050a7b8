// SPDX-License-Identifier: MIT
#include "worksheet_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "chart_file.h"
#include "cycle_chart_painter.h"
#include "worksheet_svg.h"

namespace output {

namespace {

// The sheet's pixels are 1/96 inch, as the chart's.
constexpr int SheetDpi = 96;

QString Title(const chart::Worksheet& sheet) {
    const chart::WorksheetTexts texts =
        chart::TranslateWorksheetTexts([](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        });
    return QString::fromStdString(chart::Arg(texts.fileTitle, sheet.cylinders));
}

bool PaintPdf(const chart::Worksheet& sheet, QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setResolution(SheetDpi);
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(Title(sheet));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    PaintSheet(painter, sheet, 0);
    if (!pdf.newPage()) {
        return false;
    }
    PaintSheet(painter, sheet, 1);
    return painter.end();
}

} // namespace

chart::Worksheet WorksheetOf(const PictureState& state, bool blanks) {
    return chart::BuildWorksheet(
        ChartFileInput(state), chart::QtChartTexts(),
        chart::TranslateWorksheetTexts([](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        }),
        blanks);
}

void PaintSheet(QPainter& painter, const chart::Worksheet& sheet, int index) {
    if (index == 0) {
        chart::PaintShapes(painter, sheet.exercise);
        return;
    }
    chart::PaintShapes(painter, sheet.answer);
    painter.save();
    painter.translate(chart::AnswerX, chart::AnswerY);
    painter.scale(chart::AnswerScale, chart::AnswerScale);
    chart::PaintScene(painter, sheet.answerChart);
    painter.restore();
}

std::unique_ptr<StagedFile> StageWorksheet(const PictureState& state, bool blanks,
                                           const QString& path, QString& error) {
    const chart::Worksheet sheet = WorksheetOf(state, blanks);
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        const std::string svg = chart::WorksheetSvg(sheet, Title(sheet).toStdString());
        return StagedFile::Write(path, QByteArray::fromStdString(svg), error);
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!PaintPdf(sheet, buffer)) {
        error = QCoreApplication::translate("ChartFiles", "Das Diagramm ließ sich nicht zeichnen.");
        return nullptr;
    }
    buffer.close();
    return StagedFile::Write(path, pdf, error);
}

} // namespace output
