// SPDX-License-Identifier: MIT
#include "web_program.h"

#include <cmath>
#include <string>

#include "ignition_sound.h"
#include "scene.h"
#include "window_view.h"

namespace web {

namespace {

// A pixel ratio this close to a whole number is one: browsers report ratios as doubles.
constexpr double RatioTolerance = 1e-6;

} // namespace

void WebProgram::StartUp(int viewWidth, int viewHeight) {
    // No context to make: the page's WebGL context is the renderer's.
    core_.StartUp(
        window_view::ClientWidth, window_view::ClientHeight, viewWidth, viewHeight, [] {},
        [this] { BuildFrame(); });
}

void WebProgram::Resize(int viewWidth, int viewHeight) {
    core_.View.SetArea(viewWidth, viewHeight);
    // A view with no pixels keeps its aspect: no division by zero.
    if (viewWidth > 0 && viewHeight > 0) {
        core_.View.UpdateAspect();
    }
    RequestRepaint();
}

void WebProgram::TurnView(float angle, float x, float y, float z) {
    core_.TurnView({angle, {x, y, z}});
    RequestRepaint();
}

void WebProgram::ComposeTurn(float angle, float x, float y, float z) {
    core_.ComposeTurn({angle, {x, y, z}});
    RequestRepaint();
}

void WebProgram::BuildFrame() {
    // A style with outlines asked of a scene evaluated without them.
    if (!scene_.outlines && frame_.NextStyle(core_.View) != FacesStyle) {
        if (const CommandList* commands = recorder_.List(sceneList_)) {
            scene_ = EvaluateList(*commands, parts_);
            ++sceneVersion_;
        }
    }
    const auto scene = sceneList_ != 0 ? &scene_ : nullptr;
    frame_.Build(core_.View, scene, parts_);
}

canvas_window::Box WebProgram::CanvasWindow(int width, int height, double ratio) {
    const long step = std::lround(ratio);
    if (step < 1 || std::abs(ratio - static_cast<double>(step)) > RatioTolerance) {
        window_ = {width, height};
    } else {
        window_ =
            canvas_window::Follow(window_, frame_.Reach(), width, height, static_cast<int>(step));
    }
    return window_;
}

const std::vector<float>& WebProgram::Stream(int list, int style) const {
    static const std::vector<float> none;
    if (style < 0 || style >= StyleCount) {
        return none;
    }
    if (list == 0) {
        return scene_.streams[style];
    }
    const auto it = parts_.find(static_cast<GLuint>(list));
    return it == parts_.end() ? none : it->second.streams[style];
}

const std::vector<std::uint32_t>& WebProgram::Indices(int list, int style) const {
    static const std::vector<std::uint32_t> none;
    if (style < 0 || style >= StyleCount) {
        return none;
    }
    if (list == 0) {
        return scene_.indices[style];
    }
    const auto it = parts_.find(static_cast<GLuint>(list));
    return it == parts_.end() ? none : it->second.indices[style];
}

bool WebProgram::Faithful() const {
    return faithful_ && recorder_.StrayCommands() == 0;
}

std::vector<int> WebProgram::PartLists() const {
    std::vector<int> lists;
    for (const auto& [name, geometry] : parts_) {
        lists.push_back(static_cast<int>(name));
    }
    return lists;
}

void WebProgram::CompileScene(const engine::EnginePose& pose, bool newLayout) {
    // As the window's renderer: a new layout drops the scene list, so the build compiles the
    // part lists first.
    if (newLayout && recorder_.IsList(sceneList_)) {
        recorder_.DeleteLists(sceneList_, 1);
    }
    engine::BuildScene(recorder_, pose, core_.View.DisplayMode, sceneList_);
    // Only what was compiled is evaluated again: the parts on a new layout, else the scene.
    for (const GLuint list : recorder_.TakeCompiled()) {
        const CommandList* commands = recorder_.List(list);
        if (commands == nullptr) {
            continue;
        }
        // The scene in the style the next frame draws; the parts once, in every style.
        const bool outlines = list != sceneList_ || frame_.NextStyle(core_.View) != FacesStyle;
        ListGeometry geometry = EvaluateList(*commands, parts_, outlines);
        faithful_ = faithful_ && geometry.faithful;
        if (list == sceneList_) {
            scene_ = std::move(geometry);
            ++sceneVersion_;
        } else {
            parts_[list] = std::move(geometry);
            ++partsVersion_;
        }
    }
}

void WebProgram::RequestRepaint() {
    listener_.call<void>("requestRepaint");
}

void WebProgram::ShowLastFired(int cylinder) {
    listener_.call<void>("showLastFired", cylinder);
}

void WebProgram::IgnitionStopped() {
    // Asked before the page hears of the halt, so that it shows the question at once.
    prediction_.Ask(core_.LastFired(), core_.View.CrankAngle);
    listener_.call<void>("ignitionStopped");
}

void WebProgram::Ignited(int cylinder) {
    listener_.call<void>("ignited", cylinder, core::ignition_sound::BankOf(core_.Engine, cylinder));
}

void WebProgram::ZoomRaised(int zoom) {
    listener_.call<void>("zoomRaised", zoom);
}

void WebProgram::StopTurning() {
    listener_.call<void>("stopTurning");
}

namespace {

// The page's names of the changes.
const char* ChangeName(core::Change what) {
    switch (what) {
    case core::Change::Angle:
        return "angle";
    case core::Change::LastFired:
        return "lastFired";
    case core::Change::Layout:
        return "layout";
    case core::Change::Direction:
        return "direction";
    case core::Change::StepWidth:
        return "stepWidth";
    case core::Change::IgnitionStop:
        return "ignitionStop";
    case core::Change::Style:
        return "style";
    case core::Change::Zoom:
        return "zoom";
    case core::Change::View:
        return "view";
    case core::Change::Pace:
        return "pace";
    case core::Change::Labels:
        return "labels";
    case core::Change::StatusLine:
        return "statusLine";
    case core::Change::Palette:
        return "palette";
    }
    return "";
}

} // namespace

void WebProgram::StateChanged(core::Change what) {
    if (what == core::Change::Layout) {
        prediction_.Withdraw();
    }
    listener_.call<void>("stateChanged", std::string(ChangeName(what)), core::ShownInCycle(what));
}

} // namespace web
