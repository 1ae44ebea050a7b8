// SPDX-License-Identifier: MIT
#include "chart_files.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "chart_svg.h"
#include "cycle_chart_painter.h"
#include "print_sheet.h"

namespace {

// The window's pixels are 1/96 inch, as PDF viewers take them at 100 %.
constexpr int ScreenDpi = 96;
constexpr double PointsPerInch = 72.0;

const char* const Filters[] = {
    QT_TRANSLATE_NOOP("ChartFiles", "SVG-Grafik (*.svg)"),
    QT_TRANSLATE_NOOP("ChartFiles", "PNG-Bild (*.png)"),
    QT_TRANSLATE_NOOP("ChartFiles", "PDF-Dokument (*.pdf)"),
};
const char* const Suffixes[] = {"svg", "png", "pdf"};

QSizeF SizeOf(const ChartPicture& picture) {
    return {picture.scene.width, picture.scene.height};
}

bool PaintSvg(const ChartPicture& picture, QIODevice& file) {
    const std::string svg = chart::ChartSvg(picture.scene, picture.title.toStdString());
    return file.write(svg.data(), static_cast<qint64>(svg.size())) ==
           static_cast<qint64>(svg.size());
}

bool PaintPng(const ChartPicture& picture, QIODevice& file) {
    return chart::SceneImage(picture.scene, picture.pixelRatio).save(&file, "PNG");
}

bool PaintPdf(const ChartPicture& picture, QIODevice& file) {
    QPdfWriter pdf(&file);
    // One page of exactly the chart's size, without margins.
    pdf.setResolution(ScreenDpi);
    pdf.setPageSize(QPageSize(SizeOf(picture) * (PointsPerInch / ScreenDpi), QPageSize::Point,
                              QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(picture.title);
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    chart::PaintScene(painter, picture.scene);
    return painter.end();
}

} // namespace

QStringList ChartFilters() {
    QStringList filters;
    for (const char* filter : Filters) {
        filters << QCoreApplication::translate("ChartFiles", filter);
    }
    return filters;
}

ChartFileFormat ChartFormatOf(const QString& path, const QString& filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (int i = 0; i < static_cast<int>(std::size(Suffixes)); ++i) {
        if (suffix == QLatin1String(Suffixes[i])) {
            return static_cast<ChartFileFormat>(i);
        }
    }
    const qsizetype index = ChartFilters().indexOf(filter);
    return index < 0 ? ChartFileFormat::Svg : static_cast<ChartFileFormat>(index);
}

QString WithChartSuffix(const QString& path, ChartFileFormat format) {
    const QString suffix = QString::fromLatin1(Suffixes[static_cast<int>(format)]);
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0 ? path
                                                                              : path + '.' + suffix;
}

bool WriteChartFile(const ChartPicture& picture, const QString& path, ChartFileFormat format,
                    QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    bool painted = false;
    switch (format) {
    case ChartFileFormat::Svg:
        painted = PaintSvg(picture, file);
        break;
    case ChartFileFormat::Png:
        painted = PaintPng(picture, file);
        break;
    case ChartFileFormat::Pdf:
        painted = PaintPdf(picture, file);
        break;
    }
    if (!painted) {
        error = file.error() != QFileDevice::NoError
                    ? file.errorString()
                    : QCoreApplication::translate("ChartFiles",
                                                  "Das Diagramm ließ sich nicht zeichnen.");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

chart::ChartScene PrintedChart(const chart::ChartData& chart, const chart::ChartMoment& moment,
                               const QPrinter& printer) {
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Inch);
    const QDate today = QDate::currentDate();
    const chart::PrintTexts texts =
        chart::TranslatePrintTexts([](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        });
    return chart::PrintScene(area.width() * ScreenDpi, area.height() * ScreenDpi, chart,
                             chart::QtChartTexts(), texts, moment,
                             {today.year(), today.month(), today.day()});
}

bool PrintChart(const chart::ChartScene& sheet, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The painter starts at the printable area's corner, in the printer's dots.
    const double factor = printer.resolution() / double(ScreenDpi);
    painter.scale(factor, factor);
    chart::PaintScene(painter, sheet);
    return painter.end();
}
