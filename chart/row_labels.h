// SPDX-License-Identifier: MIT
#pragma once
// How each row's cylinder number and the crank throw it sits on share the column left of the
// bars: the throw under the number where the rows are tall enough for two lines, else beside it
// on one line, the column made as wide as that line needs. Every row shows both at any size the
// window allows, in either language.

#include "chart_geometry.h"
#include "chart_text_metrics.h"
#include "chart_texts.h"
#include "cycle_chart_model.h"

namespace chart {

enum class PinPlace { Below, Beside };

struct RowLabelLook {
    PinPlace place = PinPlace::Below;
    TextFont number;
    TextFont pin;
    // Beside: the widest number, which the numbers are right-aligned in, and the room after it.
    double numberWidth = 0;
    double gap = 0;
    // The column's width its labels need, the gap to the bars included.
    double column = 0;
};

RowLabelLook RowLabelsFor(const ChartGeometry& geometry, const ChartData& chart,
                          const ChartTexts& texts);

// The chart's layout with the label column as wide as its labels need; `margin` as in
// ChartFrame.
ChartGeometry LayoutChart(double width, double height, const ChartData& chart,
                          const ChartTexts& texts, double margin = -1);

} // namespace chart
