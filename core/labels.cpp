// SPDX-License-Identifier: MIT
#include "labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <utility>

#include "coverage.h"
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

namespace {

constexpr double ByteMax = 255.0;

int CellOf(int viewHeight) {
    return std::max(MinCell, static_cast<int>(std::lround(viewHeight / ViewHeightPerCell)));
}

// The label's paper: the number's box and its padding, centred on the label and rounded to
// whole pixels.
LabelRect PaperOf(const CylinderLabel& label, int cell) {
    const std::string text = std::to_string(label.cylinder);
    const double w = (TextColumns(text) + 2 * LabelPadding) * cell;
    const double h = (DigitRows + 2 * LabelPadding) * cell;
    return {std::round(label.x - w / 2), std::round(label.y - h / 2), w, h,
            label.lastFired ? LabelFired : LabelPaper};
}

LabelRect FrameOf(const LabelRect& paper) {
    return {paper.x - FrameWidth, paper.y - FrameWidth, paper.width + 2 * FrameWidth,
            paper.height + 2 * FrameWidth, LabelInk};
}

std::array<double, 3> Bytes(const Rgb& colour) {
    return {std::round(colour[0] * ByteMax), std::round(colour[1] * ByteMax),
            std::round(colour[2] * ByteMax)};
}

// The labels in drawing order.
std::vector<const CylinderLabel*> InOrder(const std::vector<CylinderLabel>& labels) {
    std::vector<const CylinderLabel*> out;
    for (bool fired : {false, true}) {
        for (const CylinderLabel& label : labels) {
            if (label.lastFired == fired) {
                out.push_back(&label);
            }
        }
    }
    return out;
}

// The ink's share of each pixel of a number's paper. The paper stands on whole pixels, so it
// depends on the number and the cell alone: kept once worked out, as every frame asks again.
const std::vector<float>& PaperCoverage(int cylinder, int cell) {
    thread_local std::map<std::pair<int, int>, std::vector<float>> known;
    const auto key = std::pair{cylinder, cell};
    auto it = known.find(key);
    if (it == known.end()) {
        const LabelRect paper = PaperOf({cylinder, 0, 0, false}, cell);
        it = known
                 .emplace(key, Coverage(TextOutline(std::to_string(cylinder), LabelPadding * cell,
                                                    LabelPadding * cell, cell),
                                        0, 0, static_cast<int>(paper.width),
                                        static_cast<int>(paper.height)))
                 .first;
    }
    return it->second;
}

LabelPicture Picture(const CylinderLabel& label, int cell, int viewWidth, int viewHeight) {
    const LabelRect paper = PaperOf(label, cell);
    const LabelRect frame = FrameOf(paper);
    LabelPicture p;
    p.x = std::max(0, static_cast<int>(frame.x));
    p.y = std::max(0, static_cast<int>(frame.y));
    p.width = std::min(viewWidth, static_cast<int>(frame.x + frame.width)) - p.x;
    p.height = std::min(viewHeight, static_cast<int>(frame.y + frame.height)) - p.y;
    if (p.width <= 0 || p.height <= 0) {
        return {};
    }
    const std::vector<float>& cover = PaperCoverage(label.cylinder, cell);
    const int paperWidth = static_cast<int>(paper.width);
    const std::array<double, 3> ink = Bytes(LabelInk);
    const std::array<double, 3> under = Bytes(paper.colour);
    p.rgba.reserve(static_cast<std::size_t>(p.width * p.height * 4));
    for (int j = 0; j < p.height; ++j) {
        const int y = p.y + j;
        const bool paperRow = y >= paper.y && y < paper.y + paper.height;
        for (int i = 0; i < p.width; ++i) {
            const int x = p.x + i;
            const bool onPaper = paperRow && x >= paper.x && x < paper.x + paper.width;
            const auto at = static_cast<std::size_t>((y - static_cast<int>(paper.y)) * paperWidth +
                                                     x - static_cast<int>(paper.x));
            const float c = onPaper ? cover[at] : 1.0f;
            for (std::size_t k = 0; k < 3; ++k) {
                p.rgba.push_back(
                    static_cast<std::uint8_t>(std::lround(under[k] + (ink[k] - under[k]) * c)));
            }
            p.rgba.push_back(static_cast<std::uint8_t>(ByteMax));
        }
    }
    return p;
}

} // namespace

std::vector<LabelRect> LabelBoxes(const std::vector<CylinderLabel>& labels, int viewHeight) {
    const int cell = CellOf(viewHeight);
    std::vector<LabelRect> boxes;
    for (const CylinderLabel* label : InOrder(labels)) {
        const LabelRect paper = PaperOf(*label, cell);
        boxes.push_back(FrameOf(paper));
        boxes.push_back(paper);
    }
    return boxes;
}

std::vector<LabelPicture> LabelPictures(const std::vector<CylinderLabel>& labels, int width,
                                        int height) {
    const int cell = CellOf(height);
    std::vector<LabelPicture> out;
    for (const CylinderLabel* label : InOrder(labels)) {
        LabelPicture p = Picture(*label, cell, width, height);
        if (!p.rgba.empty()) {
            out.push_back(std::move(p));
        }
    }
    return out;
}

} // namespace core
