// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader is told of the engine: the moment after a step, a jump, a stop or an
// angle chosen in the chart, and the whole state when asked. Made here once, so that the window
// and the page say the same words; each front end translates them through the program's
// catalogue (German is the source, under DescriptionContext and the strokes' StrokeContext).

#include <functional>
#include <string>

#include "core_program.h"
#include "prediction.h"

namespace core {

// The text of `source` under the catalogue's `context`, in the front end's language, UTF-8.
using Translate = std::function<std::string(const char* context, const char* source)>;

inline constexpr char DescriptionContext[] = "Description";

// The engine as its design is called: "V8 mit 90° Spreizwinkel", or a further design's name.
std::string EngineName(const engine::EngineState& engine, const Translate& translate);

// "Kurbelwinkel 136°, Zylinder 1 im Zünd-OT": the crank angle and where the cylinder that fired
// last stands. While the exercise of predicting runs, its prompt follows, and while its
// question is open the cylinder is left out, as the digit hides it.
std::string Announcement(const Program& program, const Prediction& prediction,
                         const Translate& translate);

// The whole state: the engine, the crank angle, the cylinder that fired last and where every
// cylinder stands. The exercise hides what is to come, so while it runs the cylinders are left
// out (a stroke near the end of compression would give the answer away).
std::string StateDescription(const Program& program, const Prediction& prediction,
                             const Translate& translate);

// The digit's accessible name: "Zuletzt gezündet: Zylinder 4", or that it is hidden.
std::string DigitName(const Program& program, const Prediction& prediction,
                      const Translate& translate);

} // namespace core
