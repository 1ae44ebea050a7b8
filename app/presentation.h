// SPDX-License-Identifier: MIT
#pragma once
// Projector mode of the main window: a band of large text above the view naming the crank
// angle, the cylinder fired last and its stroke, and the working-cycle chart below the view,
// placed as core::ArrangePresentation says. The window goes full screen and keeps its panel.

#include <QFont>
#include <QObject>
#include <QString>

#include "chart_scene.h"
#include "cycle_chart_model.h"
#include "presentation_layout.h"

class QLabel;
class QWidget;
class CycleChartCanvas;

class Presentation final : public QObject {
    Q_OBJECT
public:
    // The band and the chart as hidden children of `client`, the window's client area.
    explicit Presentation(QWidget* client);

    void SetShown(bool shown);
    bool Shown() const { return shown_; }
    // Puts the band and the chart at their places; the band's letters at least as tall as the
    // places ask.
    void Place(const core::PresentationPlaces& places);
    void Follow(const QString& text, const chart::ChartInput& input,
                const chart::ChartMoment& moment);

    QLabel* Band() const { return band_; }
    CycleChartCanvas* Chart() const { return chart_; }

signals:
    // A crank angle chosen in the chart, as in the chart window.
    void AngleChosen(int angle);

private:
    void FitBandText();

    QLabel* band_;
    CycleChartCanvas* chart_;
    bool shown_ = false;
    QFont capFont_; // the band's face with capitals as tall as the arrangement asks
};
