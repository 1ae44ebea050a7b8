// SPDX-License-Identifier: MIT
#include "cycle_chart_model.h"

#include <algorithm>

#include "pose.h"

namespace chart {

namespace {

constexpr int Cycle = engine::WorkingCycle;
// Top dead centre at the end of compression: the ignition.
constexpr int IgnitionPhase = Cycle / 2;

int Wrap(int angle) {
    return ((angle % Cycle) + Cycle) % Cycle;
}

std::int16_t Number(int cylinder) {
    return static_cast<std::int16_t>(cylinder);
}

// Splits 0 to 719 into runs of equal values of `valueAt`, each made into a run by `makeRun`.
template <typename ValueAt, typename MakeRun> auto SplitCycle(ValueAt valueAt, MakeRun makeRun) {
    using Run = decltype(makeRun(AngleRun{}, valueAt(0)));
    std::vector<Run> runs;
    int first = 0;
    auto value = valueAt(0);
    for (int angle = 1; angle <= Cycle; ++angle) {
        if (angle == Cycle || !(valueAt(angle) == value)) {
            runs.push_back(makeRun(AngleRun{first, angle - 1}, value));
            if (angle < Cycle) {
                first = angle;
                value = valueAt(angle);
            }
        }
    }
    return runs;
}

} // namespace

engine::EngineState EngineFor(int cylinders, int stepWidth, int variant) {
    engine::EngineState state;
    state.SetLayout(cylinders);
    if (variant != 0) {
        state.SetDesign(variant);
    }
    state.StepWidth = stepWidth;
    return state;
}

engine::EngineState EngineFor(const ChartInput& input) {
    return EngineFor(input.cylinders, input.stepWidth, input.variant);
}

std::vector<int> RowOrder(const engine::EngineState& engine, bool byNumber) {
    std::vector<int> order;
    for (int column = 1; column <= engine.CylinderCount; ++column) {
        order.push_back(byNumber ? column : engine.FiringRow()[column]);
    }
    return order;
}

int CrankPinOf(const engine::EngineState& engine, int cylinder) {
    return cylinder > engine.Throws() ? cylinder - engine.Throws() : cylinder;
}

std::vector<ColourRun> ColourRuns(const engine::EngineState& engine, int cylinder, bool clockwise,
                                  engine::Palette palette) {
    return SplitCycle(
        [&](int angle) {
            return engine::PhaseColourBytes(engine::CylinderPhase(engine, angle, Number(cylinder)),
                                            clockwise, palette);
        },
        [](AngleRun run, engine::ChannelBytes colour) {
            return ColourRun{run, colour};
        });
}

std::vector<StrokeBand> StrokeBands(const engine::EngineState& engine, int cylinder,
                                    bool clockwise) {
    return SplitCycle(
        [&](int angle) {
            return StrokeAt(engine::CylinderPhase(engine, angle, Number(cylinder)), clockwise);
        },
        [](AngleRun run, Stroke stroke) {
            return StrokeBand{run, stroke};
        });
}

IgnitionMark IgnitionMarkOf(const engine::EngineState& engine, int cylinder) {
    IgnitionMark mark;
    for (int angle = 0; angle < Cycle; ++angle) {
        const int phase = engine::CylinderPhase(engine, angle, Number(cylinder));
        if (phase == IgnitionPhase) {
            mark.centre = angle;
        }
        if (engine::InIgnitionWindow(phase, engine.StepWidth)) {
            ++mark.width;
        }
    }
    return mark;
}

std::vector<DeadCentreMark> DeadCentreMarks(const engine::EngineState& engine, int cylinder) {
    std::vector<DeadCentreMark> marks;
    for (int angle = 0; angle < Cycle; ++angle) {
        const int phase = engine::CylinderPhase(engine, angle, Number(cylinder));
        if (const engine::DeadCentre centre = engine::DeadCentreAt(phase);
            centre != engine::DeadCentre::None) {
            marks.push_back({angle, centre});
        }
    }
    return marks;
}

bool InMark(const IgnitionMark& mark, int angle) {
    const int offset = Wrap(angle - mark.centre + (mark.width - 1) / 2);
    return offset < mark.width;
}

ChartData BuildChart(const ChartInput& input) {
    const engine::EngineState engine = EngineFor(input);
    ChartData chart;
    chart.input = input;
    chart.bankAngle = engine.BankAngle;
    chart.firingInterval = engine.FiringInterval;
    const auto sequence = engine::FiringSequence(engine, input.clockwise);
    chart.firingOrder.assign(sequence.begin(), sequence.begin() + engine.CylinderCount);
    for (int cylinder : RowOrder(engine, input.byNumber)) {
        chart.rows.push_back({cylinder, CrankPinOf(engine, cylinder),
                              ColourRuns(engine, cylinder, input.clockwise, input.palette),
                              StrokeBands(engine, cylinder, input.clockwise),
                              IgnitionMarkOf(engine, cylinder), DeadCentreMarks(engine, cylinder)});
    }
    return chart;
}

int RowOf(const ChartData& chart, int cylinder) {
    const auto it = std::find_if(chart.rows.begin(), chart.rows.end(),
                                 [cylinder](const ChartRow& r) { return r.cylinder == cylinder; });
    return it == chart.rows.end() ? -1 : static_cast<int>(it - chart.rows.begin());
}

std::string FiringOrderText(const ChartData& chart) {
    std::string text;
    for (int cylinder : chart.firingOrder) {
        text += (text.empty() ? "" : "-") + std::to_string(cylinder);
    }
    return text;
}

} // namespace chart
