// SPDX-License-Identifier: MIT
// The page's JavaScript API to what a screen reader is told of the engine: the core's words,
// translated by the page's catalogue (`translate` is the page's tr(context, source)).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "description.h"
#include "web_program.h"

namespace web {

namespace {

using emscripten::val;

core::Translate TranslateBy(val translate) {
    return [translate](const char* context, const char* source) {
        return translate(std::string(context), std::string(source)).as<std::string>();
    };
}

std::string Announcement(WebProgram& p, val translate) {
    return core::Announcement(p.Core(), p.Prediction(), TranslateBy(translate));
}

std::string StateDescription(WebProgram& p, val translate) {
    return core::StateDescription(p.Core(), p.Prediction(), TranslateBy(translate));
}

std::string DigitName(WebProgram& p, val translate) {
    return core::DigitName(p.Core(), p.Prediction(), TranslateBy(translate));
}

} // namespace

EMSCRIPTEN_BINDINGS(description) {
    using emscripten::function;
    function("announcement", &Announcement);
    function("stateDescription", &StateDescription);
    function("digitName", &DigitName);
}

} // namespace web
