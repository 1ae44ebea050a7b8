// SPDX-License-Identifier: MIT
// The page's JavaScript API to the program's core and the scene's vertex streams (the chart's
// is in chart_bindings.cpp). Arrays of numbers are handed over as views into the module's
// memory: valid until the next call that changes them, so the page copies them at once (into
// its GL buffers).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "export_command.h"
#include "language.h"
#include "option_values.h"
#include "page_texts.h"
#include "phase.h"
#include "web_program.h"

namespace web {

namespace {

using emscripten::val;

val FloatView(const std::vector<float>& values) {
    return val(emscripten::typed_memory_view(values.size(), values.data()));
}

val Draws(WebProgram& p) {
    return FloatView(p.Draws());
}
val Background(WebProgram& p) {
    return FloatView(p.Background());
}
val Stream(WebProgram& p, int list, int style) {
    return FloatView(p.Stream(list, style));
}
val Indices(WebProgram& p, int list, int style) {
    const std::vector<std::uint32_t>& values = p.Indices(list, style);
    return val(emscripten::typed_memory_view(values.size(), values.data()));
}

val PartLists(WebProgram& p) {
    val out = val::array();
    for (int list : p.PartLists()) {
        out.call<void>("push", list);
    }
    return out;
}

val State(WebProgram& p) {
    core::Program& c = p.Core();
    val s = val::object();
    s.set("crankAngle", c.View.CrankAngle);
    s.set("displayMode", c.View.DisplayMode);
    s.set("zoom", c.View.Zoom);
    s.set("cylinders", c.Engine.CylinderCount);
    s.set("bankAngle", c.Engine.BankAngle);
    s.set("stepWidth", c.Engine.StepWidth);
    s.set("clockwise", c.Clockwise);
    s.set("running", c.Running);
    s.set("lastFired", c.LastFired());
    s.set("mouseTracking", c.MouseTracking);
    s.set("ignitionStop", c.IgnitionStop());
    s.set("cylinderNumbers", c.CylinderNumbers());
    s.set("statusLine", c.StatusLine());
    s.set("viewWidth", c.View.ViewRect.Width);
    s.set("viewHeight", c.View.ViewRect.Height);
    const auto pace = c.Pace();
    s.set("pace", pace ? *pace : 0.0);
    return s;
}

void Apply(WebProgram& p, val settings) {
    core::Settings s;
    s.cylinders = settings["cylinders"].as<int>();
    s.stepWidth = settings["stepWidth"].as<int>();
    s.displayMode = settings["displayMode"].as<int>();
    s.clockwise = settings["clockwise"].as<bool>();
    const val zoom = settings["zoom"];
    if (!zoom.isUndefined() && !zoom.isNull()) {
        s.zoom = zoom.as<float>();
    }
    s.crankAngle = settings["crankAngle"].as<int>();
    p.Core().Apply(s);
}

val Readout(WebProgram& p) {
    const core::Program::Readout r = p.Core().ReadoutNow();
    val out = val::object();
    out.set("crankAngle", r.crankAngle);
    out.set("cylinder", r.cylinder);
    out.set("phase", r.phase);
    out.set("stroke", std::string(engine::StrokeName(r.stroke)));
    return out;
}

// The gas colours by phase, with the stroke each begins, for the help's table.
val PhaseColours() {
    val out = val::array();
    for (const engine::PhaseColourEntry& e : engine::PhaseColours) {
        const int phase = e.Angle == 0 ? engine::WorkingCycle : e.Angle;
        val entry = val::object();
        entry.set("angle", e.Angle);
        entry.set("rgb", val::array(std::vector<int>{static_cast<int>(e.Colour & 0xff),
                                                     static_cast<int>((e.Colour >> 8) & 0xff),
                                                     static_cast<int>((e.Colour >> 16) & 0xff)}));
        entry.set("stroke", std::string(engine::StrokeName(engine::StrokeAt(phase, true))));
        out.call<void>("push", entry);
    }
    return out;
}

// A read option as {ok: true, value} or {ok: false, allowed}.
template <typename T, typename ToVal>
val OptionResult(const core::options::Read<T>& read, ToVal toVal) {
    val out = val::object();
    out.set("ok", read.value.has_value());
    if (read) {
        out.set("value", toVal(*read.value));
    } else {
        // The page words its own notices; this is the core's German line for anyone who asks.
        out.set("allowed", core::options::Filled(read.allowed.text, read.allowed.arguments));
    }
    return out;
}

val TurnValue(const PendingRotation& turn) {
    val out = val::object();
    out.set("angle", turn.angle);
    out.set("axis", val::array(std::vector<float>{turn.axis.x, turn.axis.y, turn.axis.z}));
    return out;
}

// A link's parameter read by the exporter's rule for the option of that name.
val ReadOption(const std::string& name, const std::string& text) {
    namespace o = core::options;
    const auto same = [](auto v) { return val(v); };
    if (name == "layout")
        return OptionResult(o::Layout(text), same);
    if (name == "style")
        return OptionResult(o::Style(text), same);
    if (name == "direction")
        return OptionResult(o::Clockwise(text), same);
    if (name == "angle")
        return OptionResult(o::CrankAngle(text), same);
    if (name == "step")
        return OptionResult(o::StepWidth(text), same);
    if (name == "zoom")
        return OptionResult(o::Zoom(text), same);
    if (name == "turn")
        return OptionResult(o::Turn(text), TurnValue);
    return val::undefined();
}

val ReadViewSize(const std::string& text, int largest) {
    return OptionResult(core::options::ViewSize(text, largest), [](core::options::Size s) {
        val out = val::object();
        out.set("width", s.width);
        out.set("height", s.height);
        return out;
    });
}

// The values the options offer by name, for the page's notices.
val OptionLists() {
    val out = val::object();
    out.set("layouts",
            val::array(std::vector<int>(engine::Layouts.begin(), engine::Layouts.end())));
    out.set("stepWidths",
            val::array(std::vector<int>(engine::StepTable.begin(), engine::StepTable.end())));
    out.set("turnNames", val::array(core::options::TurnNames()));
    return out;
}

// The exporter's command line for what the view shows now (width x height CSS pixels, `scale`
// device pixels to one).
std::string ExportCommandLine(WebProgram& p, int width, int height, double scale) {
    return core::ExportCommand(p.Core(), "kurbelschau-export", width, height, scale);
}

// "de" when the program speaks German to a browser with language tag `tag`, else "en".
std::string LanguageOfTag(const std::string& tag) {
    return core::LanguageForTag(tag) == core::Language::German ? "de" : "en";
}

val PageTextList() {
    return val::array(web::PageTexts());
}

} // namespace

EMSCRIPTEN_BINDINGS(kurbelschau) {
    using emscripten::class_;
    using emscripten::function;
    class_<WebProgram>("Program")
        .constructor<val>()
        .function("startUp", &WebProgram::StartUp)
        .function("resize", &WebProgram::Resize)
        .function("turnView", &WebProgram::TurnView)
        .function("buildFrame", &WebProgram::BuildFrame)
        .function("partsVersion", &WebProgram::PartsVersion)
        .function("sceneVersion", &WebProgram::SceneVersion)
        .function("faithful", &WebProgram::Faithful)
        .function("draws", &Draws)
        .function("background", &Background)
        .function("stream", &Stream)
        .function("indices", &Indices)
        .function("partLists", &PartLists)
        .function("state", &State)
        .function("apply", &Apply)
        .function("readout", &Readout)
        .function("exportCommand", &ExportCommandLine)
        .function(
            "setDisplayMode", +[](WebProgram& p, int mode) { p.Core().SetDisplayMode(mode); })
        .function(
            "setTurning",
            +[](WebProgram& p, int turning) {
                p.Core().SetTurning(static_cast<core::Turning>(turning));
            })
        .function(
            "setZoom", +[](WebProgram& p, float zoom) { p.Core().SetZoom(zoom); })
        .function(
            "setMouseTracking", +[](WebProgram& p, bool on) { p.Core().SetMouseTracking(on); })
        .function(
            "viewButton", +[](WebProgram& p, int tag) { p.Core().ViewButton(tag); })
        .function(
            "mouseMoved", +[](WebProgram& p, int x, int y) { p.Core().MouseMoved(x, y); })
        .function(
            "trackMouse", +[](WebProgram& p, int x, int y) { p.Core().TrackMouse(x, y); })
        .function(
            "setStepPosition",
            +[](WebProgram& p, int position) { p.Core().SetStepPosition(position); })
        .function(
            "chooseLayout", +[](WebProgram& p, int n) { p.Core().ChooseLayout(n); })
        .function(
            "setCrankAngle", +[](WebProgram& p, int a) { p.Core().SetCrankAngle(a); })
        .function(
            "step", +[](WebProgram& p, double now) { return p.Core().Step(now); })
        .function(
            "stepDegree", +[](WebProgram& p, bool forward) { p.Core().StepDegree(forward); })
        .function(
            "jumpToIgnition",
            +[](WebProgram& p, bool forward) { p.Core().JumpToIgnition(forward); })
        .function(
            "setPace",
            +[](WebProgram& p, double seconds) {
                p.Core().SetPace(seconds > 0 ? std::optional(seconds) : std::nullopt);
            })
        .function(
            "secondsToNextStep",
            +[](WebProgram& p, double now) { return p.Core().SecondsToNextStep(now); })
        .function(
            "resetView", +[](WebProgram& p) { p.Core().ResetView(); })
        .function(
            "setIgnitionStop", +[](WebProgram& p, bool on) { p.Core().SetIgnitionStop(on); })
        .function(
            "setCylinderNumbers", +[](WebProgram& p, bool on) { p.Core().SetCylinderNumbers(on); })
        .function(
            "setStatusLine", +[](WebProgram& p, bool on) { p.Core().SetStatusLine(on); })
        .function(
            "cylinderNumbers", +[](WebProgram& p) { return p.Core().CylinderNumbers(); });
    function("phaseColours", &PhaseColours);
    function("readOption", &ReadOption);
    function("readViewSize", &ReadViewSize);
    function("optionLists", &OptionLists);
    function("languageForTag", &LanguageOfTag);
    function("pageTexts", &PageTextList);
}

} // namespace web
