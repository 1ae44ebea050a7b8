// SPDX-License-Identifier: MIT
// The page's JavaScript API to the option table and to the ranges of the controls: a link's
// parameters are read by the exporter's rows, and the panel and menus take their ranges,
// paces and the direction control's order from the core instead of restating them.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <variant>

#include "core_program.h"
#include "option_values.h"
#include "parameters.h"
#include "window_view.h"

namespace web {

namespace {

using emscripten::val;
namespace o = core::options;

struct ToVal {
    val operator()(int v) const { return val(v); }
    val operator()(bool v) const { return val(v); }
    val operator()(double v) const { return val(v); }
    val operator()(const PendingRotation& turn) const {
        val out = val::object();
        out.set("angle", turn.angle);
        out.set("axis", val::array(std::vector<float>{turn.axis.x, turn.axis.y, turn.axis.z}));
        return out;
    }
    val operator()(const TMatrix& m) const {
        return val::array(std::vector<float>(m.begin(), m.end()));
    }
    val operator()(const o::Size& size) const {
        val out = val::object();
        out.set("width", size.width);
        out.set("height", size.height);
        return out;
    }
};

// A link's parameter read by the option of that name: {ok: true, part, field, repeatable,
// value} with the field of the state it sets ("settings" for the core's, "picture" for the
// view's), or {ok: false, allowed: {text, arguments}} with the exporter's German template of
// what the option allows; undefined when a link has no such option.
val ReadLinkOption(const std::string& name, const std::string& text) {
    const o::Option* option = o::Find(name, o::Reader::Link);
    if (option == nullptr) {
        return val::undefined();
    }
    const o::Read<o::Value> read = option->read(text, o::Reader::Link);
    val out = val::object();
    out.set("ok", read.value.has_value());
    if (!read) {
        val allowed = val::object();
        allowed.set("text", std::string(read.allowed.text));
        allowed.set("arguments", val::array(read.allowed.arguments));
        out.set("allowed", allowed);
        return out;
    }
    out.set("part", std::string(option->part == o::Part::Settings ? "settings" : "picture"));
    out.set("field", std::string(option->field));
    out.set("repeatable", option->values == o::Values::Each);
    out.set("value", std::visit(ToVal{}, *read.value));
    return out;
}

// The ranges and choices of the panel and the menus, as the window has them.
val Controls() {
    val zoom = val::object();
    zoom.set("min", window_view::ZoomMin);
    zoom.set("max", window_view::ZoomMax);
    zoom.set("start", window_view::ZoomStart);
    val paces = val::object();
    paces.set("slow", core::SlowCycleSeconds);
    paces.set("slower", core::SlowerCycleSeconds);
    val turning = val::object();
    turning.set("anticlockwise", static_cast<int>(core::Turning::Anticlockwise));
    turning.set("stopped", static_cast<int>(core::Turning::Stopped));
    turning.set("clockwise", static_cast<int>(core::Turning::Clockwise));
    val out = val::object();
    out.set("zoom", zoom);
    out.set("stepPositions", static_cast<int>(engine::StepTable.size()));
    out.set("paces", paces);
    out.set("turning", turning);
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(kurbelschau_options) {
    emscripten::function("readLinkOption", &ReadLinkOption);
    emscripten::function("controls", &Controls);
}

} // namespace web
