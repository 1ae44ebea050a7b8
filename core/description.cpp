// SPDX-License-Identifier: MIT
#include "description.h"

#include <vector>

#include "cycle_place.h"
#include "design.h"
#include "phase.h"
#include "translatable.h"
#include "value_texts.h"

namespace core {

namespace {

using options::Filled;

std::string Say(const Translate& translate, const char* source,
                const std::vector<std::string>& arguments) {
    return Filled(translate(DescriptionContext, source), arguments);
}

// "Zylinder 1 im Zünd-OT" at a dead centre, "Zylinder 2 beim Ansaugen" between them.
std::string CylinderPlace(const Program& program, int cylinder, const Translate& translate) {
    const int phase =
        engine::CyclePhase(engine::CylinderPhase(program.Engine, program.View.CrankAngle,
                                                 static_cast<std::int16_t>(cylinder)),
                           program.Clockwise);
    const std::string place = translate(engine::StrokeContext, engine::CyclePlaceName(phase));
    const char* sentence = engine::DeadCentreAt(phase) != engine::DeadCentre::None
                               ? QT_TRANSLATE_NOOP("Description", "Zylinder %1 im %2")
                               : QT_TRANSLATE_NOOP("Description", "Zylinder %1 beim %2");
    return Say(translate, sentence, {std::to_string(cylinder), place});
}

bool Known(const Program& program, int cylinder) {
    return cylinder >= 1 && cylinder <= program.Engine.CylinderCount;
}

// The prompt's phrases are written for a line that sets them apart; read out, each is a sentence.
bool EndsSentence(const std::string& text) {
    static const std::string ends[] = {".", "?", "!", "…"};
    for (const std::string& end : ends) {
        if (text.size() >= end.size() &&
            text.compare(text.size() - end.size(), end.size(), end) == 0) {
            return true;
        }
    }
    return false;
}

// The exercise's prompt, its sentences one after the other.
std::string PromptText(const Program& program, const Prediction& prediction,
                       const Translate& translate) {
    std::string said;
    for (const Prediction::Phrase& phrase :
         prediction.Prompt(program.Engine.CylinderCount, program.Running)) {
        std::vector<std::string> numbers;
        for (int n : phrase.numbers) {
            numbers.push_back(std::to_string(n));
        }
        if (!said.empty()) {
            said += EndsSentence(said) ? " " : ". ";
        }
        said += Filled(translate(Prediction::Context, phrase.text), numbers);
    }
    return said;
}

} // namespace

std::string EngineName(const engine::EngineState& engine, const Translate& translate) {
    const engine::EngineDesign& design = engine::DesignOf(engine);
    if (engine.Variant != 0) {
        return translate(engine::DesignContext, design.name);
    }
    return Say(translate, QT_TRANSLATE_NOOP("Description", "V%1 mit %2° Spreizwinkel"),
               {std::to_string(design.cylinders), std::to_string(design.bankAngle)});
}

std::string Announcement(const Program& program, const Prediction& prediction,
                         const Translate& translate) {
    const std::string angle = std::to_string(program.View.CrankAngle);
    const int shown =
        prediction.On() ? prediction.ShownCylinder(program.LastFired()) : program.LastFired();
    std::string said =
        Known(program, shown)
            ? Say(translate, QT_TRANSLATE_NOOP("Description", "Kurbelwinkel %1°, %2"),
                  {angle, CylinderPlace(program, shown, translate)})
            : Say(translate, QT_TRANSLATE_NOOP("Description", "Kurbelwinkel %1°"), {angle});
    if (prediction.On()) {
        said += ". " + PromptText(program, prediction, translate);
    }
    return said;
}

std::string StateDescription(const Program& program, const Prediction& prediction,
                             const Translate& translate) {
    const std::string engine = EngineName(program.Engine, translate);
    const std::string angle = std::to_string(program.View.CrankAngle);
    if (prediction.On()) {
        return Say(translate, QT_TRANSLATE_NOOP("Description", "%1, Kurbelwinkel %2°."),
                   {engine, angle}) +
               " " + PromptText(program, prediction, translate);
    }
    std::string cylinders;
    for (int k = 1; k <= program.Engine.CylinderCount; ++k) {
        cylinders += (k == 1 ? "" : ", ") + CylinderPlace(program, k, translate);
    }
    return Say(translate,
               QT_TRANSLATE_NOOP("Description",
                                 "%1, Kurbelwinkel %2°, zuletzt gezündet: Zylinder %3; %4."),
               {engine, angle, std::to_string(program.LastFired()), cylinders});
}

std::string DigitName(const Program& program, const Prediction& prediction,
                      const Translate& translate) {
    const int shown =
        prediction.On() ? prediction.ShownCylinder(program.LastFired()) : program.LastFired();
    if (!Known(program, shown)) {
        return translate(DescriptionContext,
                         QT_TRANSLATE_NOOP("Description", "Zuletzt gezündet: verdeckt"));
    }
    return Say(translate, QT_TRANSLATE_NOOP("Description", "Zuletzt gezündet: Zylinder %1"),
               {std::to_string(shown)});
}

} // namespace core
