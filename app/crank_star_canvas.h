// SPDX-License-Identifier: MIT
#pragma once
// The crank star under the working-cycle chart: the crankshaft seen along its axis and the
// ignitions around a working cycle, drawn from the chart's state at every step.

#include <QWidget>

#include "crank_star_scene.h"
#include "cycle_chart_model.h"

class CrankStarCanvas final : public QWidget {
    Q_OBJECT
public:
    explicit CrankStarCanvas(QWidget* parent);

    void Show(const chart::ChartInput& input, const chart::ChartMoment& moment);
    // Its room under the chart.
    QSize sizeHint() const override;
    const chart::CrankStar& Star() const { return star_; }
    // The star as this canvas draws it now.
    std::vector<chart::Shape> Shapes() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateDescription();

    chart::CrankStar star_;
    chart::StarTexts texts_;
    bool hasStar_ = false;
};
