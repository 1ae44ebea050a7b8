// SPDX-License-Identifier: MIT
#pragma once
// The working-cycle chart as a window of its own beside the main window. The main window hands
// it its state after every change, and the chart repaints only what changed, from a picture of
// the still parts kept between steps. Its one control besides the row order: a click or drag
// over the angles asks for that crank angle, which the main window then sets and hands back.

#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include "cycle_chart_model.h"
#include "cycle_chart_painter.h"

class CrankStarCanvas;
class QCheckBox;
class QPrinter;
class QPushButton;
class RefreshPacer;

// The drawing surface; the left button over its angle band chooses a crank angle.
class CycleChartCanvas final : public QWidget {
    Q_OBJECT
public:
    explicit CycleChartCanvas(QWidget* parent);

    void Show(const chart::ChartInput& input, const chart::ChartMoment& moment);
    const chart::ChartData& Data() const { return data_; }
    const chart::ChartMoment& Moment() const { return moment_; }
    const chart::ChartGeometry& Geometry() const { return geometry_; }
    // The chart as this canvas draws it now, every shape of it.
    chart::ChartScene Scene() const;
    // Times the still parts were painted afresh; they should not be at every step.
    long BackgroundPaints() const { return backgroundPaints_; }

signals:
    // The crank angle under the mouse, pressed in the angle band or dragged on from there.
    void AngleChosen(int angle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Layout();
    void UpdateDescription();
    void Choose(double x);
    // Marks an area to repaint at the display's next refresh.
    void Invalidate(const QRect& area);
    void InvalidateCover(const chart::ChartMoment& moment);
    void RepaintInvalid();

    chart::ChartData data_;
    chart::ChartMoment moment_;
    chart::ChartGeometry geometry_;
    chart::ChartTexts texts_ = chart::QtChartTexts();
    bool hasData_ = false;
    QPixmap background_;
    bool backgroundValid_ = false;
    long backgroundPaints_ = 0;
    RefreshPacer* pacer_ = nullptr;
    QRegion invalid_;        // changed since the last repaint was asked for
    bool scrubbing_ = false; // the left button went down in the angle band and is held
    int chosen_ = -1;        // the angle last asked for while scrubbing
};

class CycleChartWindow final : public QWidget {
    Q_OBJECT
public:
    CycleChartWindow();

    // The main window's state; `input.byNumber` is the chart's own and ignored.
    void Follow(chart::ChartInput input, const chart::ChartMoment& moment);

    CycleChartCanvas* Canvas = nullptr;
    // The crank star under the chart, shown while its box is ticked; off at first, so that the
    // chart keeps its place and size.
    CrankStarCanvas* Star = nullptr;
    QCheckBox* SortByNumber = nullptr;
    QCheckBox* ShowStar = nullptr;
    QPushButton* Speichern = nullptr;
    QPushButton* Drucken = nullptr;
    QPushButton* Arbeitsblatt = nullptr;

    // The chart as shown into an SVG, PNG or PDF file, chosen by the path's suffix; what the
    // file dialog of "Speichern" leads to. Returns whether it was written; a failure is told
    // in a message box.
    bool SaveTo(const QString& path);
    // The chart on the printer's page; what the print dialog of "Drucken" leads to.
    bool PrintTo(QPrinter& printer);
    // The worksheet of the state shown, PDF or SVG by the path's suffix, its firing order and
    // interval given or left blank; what the dialogs of "Arbeitsblatt" lead to.
    bool SaveWorksheetTo(const QString& path, bool blanks);

signals:
    // Closed by the user with the window's own close button (or by close()).
    void Closed();
    // The user asks for this crank angle (0 to 719) by a click or drag in the chart.
    void AngleChosen(int angle);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void StarToggled(bool on);
    void SaveClicked();
    void PrintClicked();
    void WorksheetClicked();
    bool WriteWorksheet(const chart::ChartInput& shown, const QString& path, bool blanks);

    chart::ChartInput input_;
    chart::ChartMoment moment_;
};
