// SPDX-License-Identifier: MIT
// The page's JavaScript API to the crank star and to the help's lesson and its sections on the
// gas colours and the engines: the shapes and the HTML as the window's C++ makes them.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "engine_facts.h"
#include "lesson.h"
#include "star_page.h"
#include "stroke_colours.h"
#include "web_program.h"

namespace web {

namespace {

using emscripten::val;

chart::Translate TranslateBy(val translate) {
    return [translate](const char* context, const char* source) {
        return translate(std::string(context), std::string(source)).as<std::string>();
    };
}

// `translate` is the page's tr(context, source).
StarPage* MakeStarPage(val translate) {
    return new StarPage(TranslateBy(translate));
}

bool Follow(StarPage& star, WebProgram& program, double width, double height) {
    const int lastFired = program.Prediction().ShownCylinder(program.Core().LastFired());
    return star.Follow(program.Core(), lastFired, width, height);
}

std::string EngineHelpHtml(val translate) {
    return chart::EngineHelpHtml(chart::TranslateEngineTexts(TranslateBy(translate)));
}

std::string LessonHtml(val translate) {
    return chart::LessonHtml(TranslateBy(translate));
}

std::string StrokeColoursHtml(val translate) {
    return chart::StrokeColoursHtml(TranslateBy(translate));
}

} // namespace

EMSCRIPTEN_BINDINGS(star) {
    using emscripten::class_;
    using emscripten::function;
    class_<StarPage>("StarPage")
        .constructor(&MakeStarPage, emscripten::allow_raw_pointers())
        .function("follow", &Follow)
        .function("retranslate", &StarPage::Retranslate)
        .function("shapesJson", &StarPage::ShapesJson);
    function("engineHelpHtml", &EngineHelpHtml);
    function("lessonHtml", &LessonHtml);
    function("strokeColoursHtml", &StrokeColoursHtml);
}

} // namespace web
