// SPDX-License-Identifier: MIT
// The page's JavaScript API to the program's core and the scene's vertex streams (the chart's
// is in chart_bindings.cpp). Arrays of numbers are handed over as views into the module's
// memory: valid until the next call that changes them, so the page copies them at once (into
// its GL buffers).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "design.h"
#include "export_command.h"
#include "language.h"
#include "page_texts.h"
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

val CanvasWindow(WebProgram& p, int width, int height, double ratio) {
    const canvas_window::Box b = p.CanvasWindow(width, height, ratio);
    val out = val::object();
    out.set("width", b.width);
    out.set("height", b.height);
    return out;
}

val Cover(WebProgram& p) {
    return FloatView(p.Cover());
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
    s.set("variant", c.Engine.Variant);
    s.set("bankAngle", c.Engine.BankAngle);
    s.set("stepWidth", c.Engine.StepWidth);
    s.set("stepPosition", c.StepPosition());
    s.set("clockwise", c.Clockwise);
    s.set("running", c.Running);
    s.set("lastFired", c.LastFired());
    s.set("mouseTracking", c.MouseTracking);
    s.set("ignitionStop", c.IgnitionStop());
    s.set("cylinderNumbers", c.CylinderNumbers());
    s.set("statusLine", c.StatusLine());
    s.set("colourBlind", c.Palette() == engine::Palette::ColourBlind);
    s.set("viewWidth", c.View.ViewRect.Width);
    s.set("viewHeight", c.View.ViewRect.Height);
    const auto pace = c.Pace();
    s.set("pace", pace ? *pace : 0.0);
    return s;
}

bool Given(const val& v) {
    return !v.isUndefined() && !v.isNull();
}

// `settings[key]` into `to` when it is given.
template <typename T> void Take(const val& settings, const char* key, T& to) {
    if (Given(settings[key])) {
        to = settings[key].as<T>();
    }
}
template <typename T> void Take(const val& settings, const char* key, std::optional<T>& to) {
    if (Given(settings[key])) {
        to = settings[key].as<T>();
    }
}

// The settings a page names (a link's, say); what it leaves out is as the program starts.
void Apply(WebProgram& p, val settings) {
    core::Settings s;
    Take(settings, "cylinders", s.cylinders);
    Take(settings, "variant", s.variant);
    Take(settings, "stepWidth", s.stepWidth);
    Take(settings, "displayMode", s.displayMode);
    Take(settings, "clockwise", s.clockwise);
    Take(settings, "zoom", s.zoom);
    Take(settings, "crankAngle", s.crankAngle);
    Take(settings, "colourBlind", s.colourBlind);
    p.Core().Apply(s);
}

// The designs beside the layouts, in the menu's order: {key, name} with the name in the
// program's source language, translated by the page under the context "Design".
val MoreDesigns() {
    val list = val::array();
    for (const engine::EngineDesign& d : engine::MoreDesigns()) {
        val entry = val::object();
        entry.set("key", std::string(d.key));
        entry.set("name", std::string(d.name));
        list.call<void>("push", entry);
    }
    return list;
}

val Readout(WebProgram& p) {
    const core::Program::Readout r = p.Core().ReadoutNow();
    val out = val::object();
    out.set("crankAngle", r.crankAngle);
    out.set("cylinder", r.cylinder);
    out.set("phase", r.phase);
    out.set("place", std::string(r.place));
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
        .function("composeTurn", &WebProgram::ComposeTurn)
        .function("buildFrame", &WebProgram::BuildFrame)
        .function("partsVersion", &WebProgram::PartsVersion)
        .function("sceneVersion", &WebProgram::SceneVersion)
        .function("faithful", &WebProgram::Faithful)
        .function("draws", &Draws)
        .function("background", &Background)
        .function("cover", &Cover)
        .function("canvasWindow", &CanvasWindow)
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
            "chooseDesign", +[](WebProgram& p, int variant) { p.Core().ChooseDesign(variant); })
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
            "fitView", +[](WebProgram& p) { p.Core().FitView(); })
        .function(
            "setIgnitionStop", +[](WebProgram& p, bool on) { p.Core().SetIgnitionStop(on); })
        .function(
            "setCylinderNumbers", +[](WebProgram& p, bool on) { p.Core().SetCylinderNumbers(on); })
        .function(
            "setStatusLine", +[](WebProgram& p, bool on) { p.Core().SetStatusLine(on); })
        .function(
            "setColourBlind",
            +[](WebProgram& p, bool on) { p.Core().SetPalette(core::PaletteOf(on)); })
        .function(
            "cylinderNumbers", +[](WebProgram& p) { return p.Core().CylinderNumbers(); });
    function("moreDesigns", &MoreDesigns);
    function("languageForTag", &LanguageOfTag);
    function("pageTexts", &PageTextList);
}

} // namespace web
