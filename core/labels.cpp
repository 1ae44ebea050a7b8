// SPDX-License-Identifier: MIT
#include "labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "frame_constants.h"

namespace core {

namespace {

// The label stands this far beyond the cylinder head along the cylinder's axis, model units.
constexpr double LabelLift = 5.0;
// Pixels per view height for one cell of a digit: big enough to read across a classroom.
constexpr double ViewHeightPerCell = 150.0;
constexpr int MinCell = 2;
constexpr int LabelPadding = 2; // cells around the digits
constexpr int FrameWidth = 1;   // pixels of ink around the paper

// Five columns a row, most significant bit on the left.
constexpr std::array<std::array<std::uint8_t, DigitRows>, 10> DigitFont = {{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}, // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}, // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}, // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}, // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}, // 9
}};

} // namespace

// Throws step along z from the far end; the first bank's axis is +y turned by -bank/2, the
// second's by +bank/2.
ScenePoint CylinderHead(const engine::EnginePose& pose, int k, double beyond) {
    const int m = pose.Throws();
    const bool firstBank = k <= m;
    const int throwIndex = firstBank ? k : k - m;
    const double pitch = engine::JournalLength + engine::PinLength + 2.0 * engine::RodHalfThickness;
    const double start = -engine::ThrowPitch * m / 2.0 - 2.0 * engine::JournalLength;
    const double z = start + (throwIndex - 1) * pitch + engine::JournalLength + engine::PinLength +
                     (firstBank ? 0.0 : 2.0 * engine::RodHalfThickness);
    const double half = pose.Engine.BankAngle / 2.0 * std::numbers::pi / 180.0;
    const double reach = engine::CylinderHeadHeight + beyond;
    return {(firstBank ? 1.0 : -1.0) * std::sin(half) * reach,
            -engine::RodLength / 2.0 + std::cos(half) * reach, z};
}

std::vector<CylinderLabel> CylinderLabels(const engine::EnginePose& pose, const ViewState& view,
                                          int lastFired, double width, double height) {
    std::vector<CylinderLabel> labels;
    if (!(view.Zoom > 0) || !(view.Aspect > 0)) {
        return labels;
    }
    const TMatrix& m = view.ViewMatrix; // column by column
    const double halfHeight = view.Zoom / view.Aspect;
    for (int k = 1; k <= pose.Engine.CylinderCount; ++k) {
        const ScenePoint p = CylinderHead(pose, k, LabelLift);
        const double ex =
            m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12] + frame_constants::ModelShiftX;
        const double ey = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        labels.push_back({k, (ex / view.Zoom + 1.0) / 2.0 * width,
                          (1.0 - ey / halfHeight) / 2.0 * height, k == lastFired});
    }
    return labels;
}

std::vector<Cell> DigitCells(const std::string& text) {
    std::vector<Cell> cells;
    int left = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            continue;
        }
        const auto& rows = DigitFont[static_cast<std::size_t>(c - '0')];
        for (int row = 0; row < DigitRows; ++row) {
            for (int column = 0; column < DigitColumns; ++column) {
                if ((rows[row] >> (DigitColumns - 1 - column)) & 1) {
                    cells.push_back({left + column, row});
                }
            }
        }
        left += DigitColumns + 1;
    }
    return cells;
}

int TextColumns(const std::string& text) {
    const int n = static_cast<int>(text.size());
    return n == 0 ? 0 : n * (DigitColumns + 1) - 1;
}

namespace {

void AddLabelBox(std::vector<LabelRect>& out, const CylinderLabel& label, int cell) {
    const std::string text = std::to_string(label.cylinder);
    const double w = (TextColumns(text) + 2 * LabelPadding) * cell;
    const double h = (DigitRows + 2 * LabelPadding) * cell;
    const double left = std::round(label.x - w / 2);
    const double top = std::round(label.y - h / 2);
    out.push_back(
        {left - FrameWidth, top - FrameWidth, w + 2 * FrameWidth, h + 2 * FrameWidth, LabelInk});
    out.push_back({left, top, w, h, label.lastFired ? LabelFired : LabelPaper});
    for (const Cell& c : DigitCells(text)) {
        out.push_back({left + (LabelPadding + c.x) * cell, top + (LabelPadding + c.y) * cell,
                       static_cast<double>(cell), static_cast<double>(cell), LabelInk});
    }
}

} // namespace

std::vector<LabelRect> LabelBoxes(const std::vector<CylinderLabel>& labels, int viewHeight) {
    const int cell =
        std::max(MinCell, static_cast<int>(std::lround(viewHeight / ViewHeightPerCell)));
    std::vector<LabelRect> boxes;
    for (bool fired : {false, true}) {
        for (const CylinderLabel& label : labels) {
            if (label.lastFired == fired) {
                AddLabelBox(boxes, label, cell);
            }
        }
    }
    return boxes;
}

} // namespace core
