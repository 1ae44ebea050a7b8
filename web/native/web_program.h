// SPDX-License-Identifier: MIT
#pragma once
// The browser page as a front end of the program's core: a core::Shell whose scene is compiled
// into recorded lists and evaluated into vertex streams, and whose wishes for the panel go to a
// JavaScript listener. Everything here is what the window's TOpenGL_box does without Qt.

#include <emscripten/val.h>

#include <map>
#include <vector>

#include "core_program.h"
#include "frame_list.h"
#include "list_geometry.h"
#include "list_recorder.h"
#include "prediction.h"

namespace web {

class WebProgram final : private core::Shell {
public:
    // `listener` gets requestRepaint(), showLastFired(n), ignitionStopped(), zoomRaised(z),
    // and stopTurning(), as the window's panel would, ignited(cylinder, bank) at each ignition
    // that sounds, and
    // stateChanged(what, shownInCycle) after every change of the state (`what` names it:
    // "ignitionStop", "labels", "statusLine" and so on).
    explicit WebProgram(emscripten::val listener) : listener_(std::move(listener)) {}

    core::Program& Core() { return core_; }
    // The exercise of predicting the firing order: asked at every halt of the ignition stop,
    // withdrawn with a new layout, as the window does.
    core::Prediction& Prediction() { return prediction_; }
    const core::Prediction& Prediction() const { return prediction_; }

    // The window's start-up for a view of viewWidth x viewHeight, the unseen first frame
    // included.
    void StartUp(int viewWidth, int viewHeight);
    // The view's new size in CSS pixels, as the window's resize sets it.
    void Resize(int viewWidth, int viewHeight);
    void TurnView(float angle, float x, float y, float z);
    // A turn of a link's, joined to the view at once: a link's turns cost no frame each.
    void ComposeTurn(float angle, float x, float y, float z);
    // Lists the draws of the next frame, consuming the pending turn.
    void BuildFrame();

    const std::vector<float>& Draws() const { return frame_.Draws(); }
    const std::vector<float>& Background() const { return frame_.Background(); }
    const std::vector<float>& Cover() const { return frame_.Cover(); }
    // The part of a view of width x height device pixels, at `ratio` device pixels to the CSS
    // pixel, that the canvas covers from the view's bottom left corner in a frame whose
    // background the compositor shows: as far as the frame last built reaches
    // (canvas_window.h). The whole view where a CSS pixel is not a whole number of device
    // pixels, which the canvas could not end on exactly.
    canvas_window::Box CanvasWindow(int width, int height, double ratio);
    // The vertex stream of a list (a part's number, or 0 for the scene's own vertices), and
    // its indices.
    const std::vector<float>& Stream(int list, int style) const;
    const std::vector<std::uint32_t>& Indices(int list, int style) const;
    // Counts up whenever a part list is compiled again.
    int PartsVersion() const { return partsVersion_; }
    int SceneVersion() const { return sceneVersion_; }
    // Every list so far evaluated into what OpenGL would draw (see ListGeometry::faithful).
    bool Faithful() const;
    std::vector<int> PartLists() const;

private:
    void CompileScene(const engine::EnginePose& pose, bool newLayout) override;
    void RequestRepaint() override;
    void ShowLastFired(int cylinder) override;
    void IgnitionStopped() override;
    void ZoomRaised(int zoom) override;
    void StopTurning() override;
    void StateChanged(core::Change what) override;
    void Ignited(int cylinder) override;

    emscripten::val listener_;
    core::Program core_{*this};
    core::Prediction prediction_;
    ListRecorder recorder_;
    GLuint sceneList_ = 0;
    std::map<GLuint, ListGeometry> parts_;
    ListGeometry scene_;
    FrameList frame_;
    canvas_window::Box window_;
    int partsVersion_ = 0;
    int sceneVersion_ = 0;
    bool faithful_ = true;
};

} // namespace web
