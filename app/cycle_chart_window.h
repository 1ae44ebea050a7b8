#pragma once
// The working-cycle chart as a window of its own beside the main window. It shows, it does not
// control: the main window hands it its state after every change, and the chart repaints only
// what changed, from a picture of the still parts kept between steps.

#include <QPixmap>
#include <QWidget>

#include "cycle_chart_model.h"
#include "cycle_chart_painter.h"

class QCheckBox;

// The drawing surface; mouse clicks on it do nothing.
class CycleChartCanvas final : public QWidget {
    Q_OBJECT
public:
    explicit CycleChartCanvas(QWidget* parent);

    void Show(const chart::ChartInput& input, const chart::ChartMoment& moment);
    const chart::ChartData& Data() const { return data_; }
    const chart::ChartMoment& Moment() const { return moment_; }
    const chart::ChartGeometry& Geometry() const { return geometry_; }
    // Times the still parts were painted afresh; they should not be at every step.
    long BackgroundPaints() const { return backgroundPaints_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateDescription();

    chart::ChartData data_;
    chart::ChartMoment moment_;
    chart::ChartGeometry geometry_;
    bool hasData_ = false;
    QPixmap background_;
    bool backgroundValid_ = false;
    long backgroundPaints_ = 0;
};

class CycleChartWindow final : public QWidget {
    Q_OBJECT
public:
    CycleChartWindow();

    // The main window's state; `input.byNumber` is the chart's own and ignored.
    void Follow(chart::ChartInput input, const chart::ChartMoment& moment);

    CycleChartCanvas* Canvas = nullptr;
    QCheckBox* SortByNumber = nullptr;

signals:
    // Closed by the user with the window's own close button (or by close()).
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    chart::ChartInput input_;
    chart::ChartMoment moment_;
};
