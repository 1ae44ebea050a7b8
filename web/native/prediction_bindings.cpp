// SPDX-License-Identifier: MIT
// The page's JavaScript API to the exercise of predicting the firing order: the page forwards
// the menu item, the number keys and the taps on its cylinder buttons, and shows what the
// core's rule says (the prompt's texts are translated by the page, under their context).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "web_program.h"

namespace web {

namespace {

using emscripten::val;
using Reply = core::Prediction::Reply;

std::string ReplyName(Reply reply) {
    switch (reply) {
    case Reply::Nothing:
        return "nothing";
    case Reply::Typing:
        return "typing";
    case Reply::Judged:
        return "judged";
    case Reply::Ahead:
        return "ahead";
    }
    return "";
}

// Switches the exercise on or off, the ignition stop with it; true when the page is to set
// the engine turning again, as it turned before the exercise halted it.
bool SetPrediction(WebProgram& p, bool on) {
    core::Program& c = p.Core();
    core::Prediction& prediction = p.Prediction();
    if (on == prediction.On()) {
        return false;
    }
    if (on) {
        prediction.Begin(c.IgnitionStop(), c.Running);
        c.SetIgnitionStop(true);
        return false;
    }
    const core::Prediction::Restore restore = prediction.End(c.View.CrankAngle, c.Running);
    c.SetIgnitionStop(restore.ignitionStop);
    return restore.resume;
}

// A key as the page's key names write it: a digit, "Enter" or "Backspace".
std::string Key(WebProgram& p, const std::string& key) {
    core::Prediction& prediction = p.Prediction();
    const int cylinders = p.Core().Engine.CylinderCount;
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        return ReplyName(prediction.Digit(key[0] - '0', cylinders));
    }
    if (key == "Enter") {
        return ReplyName(prediction.Confirm(cylinders));
    }
    if (key == "Backspace" && prediction.Typed()) {
        prediction.Erase();
        return "typing";
    }
    return "nothing";
}

std::string Answer(WebProgram& p, int cylinder) {
    return ReplyName(p.Prediction().Answer(cylinder, p.Core().Engine.CylinderCount));
}

val State(WebProgram& p) {
    const core::Program& c = p.Core();
    const core::Prediction& prediction = p.Prediction();
    val s = val::object();
    s.set("on", prediction.On());
    s.set("pending", prediction.Pending());
    s.set("shownCylinder", prediction.ShownCylinder(c.LastFired()));
    s.set("right", prediction.RightAnswers());
    s.set("questions", prediction.Questions());
    s.set("context", std::string(core::Prediction::Context));
    val prompt = val::array();
    for (const core::Prediction::Phrase& phrase :
         prediction.Prompt(c.Engine.CylinderCount, c.Running)) {
        val entry = val::object();
        entry.set("text", std::string(phrase.text));
        entry.set("numbers", val::array(phrase.numbers));
        prompt.call<void>("push", entry);
    }
    s.set("prompt", prompt);
    return s;
}

} // namespace

EMSCRIPTEN_BINDINGS(prediction) {
    using emscripten::function;
    function("setPrediction", &SetPrediction);
    function("predictKey", &Key);
    function("predictAnswer", &Answer);
    function("prediction", &State);
}

} // namespace web
