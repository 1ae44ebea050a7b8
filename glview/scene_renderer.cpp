// SPDX-License-Identifier: MIT
#include "scene_renderer.h"

#include "frame_drawing.h"
#include "opengl_sink.h"
#include "scene.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Pixels per view height for one cell of a digit: big enough to read across a classroom.
constexpr double ViewHeightPerCell = 150.0;
constexpr int MinCell = 2;
constexpr int LabelPadding = 2; // cells around the digits
constexpr GLfloat LabelPaper[] = {0.93f, 0.93f, 0.93f};
// The last-fired cylinder's label in the yellow of the ignition flash.
constexpr GLfloat LabelFired[] = {1.0f, 0.85f, 0.1f};
constexpr GLfloat LabelInk[] = {0.1f, 0.1f, 0.1f};

void Rect(double x, double y, double w, double h) {
    glVertex2d(x, y);
    glVertex2d(x, y + h);
    glVertex2d(x + w, y + h);
    glVertex2d(x + w, y);
}

void DrawLabel(const core::CylinderLabel& label, int cell) {
    const std::string text = std::to_string(label.cylinder);
    const double w = (core::TextColumns(text) + 2 * LabelPadding) * cell;
    const double h = (core::DigitRows + 2 * LabelPadding) * cell;
    const double left = std::round(label.x - w / 2);
    const double top = std::round(label.y - h / 2);
    glColor3fv(LabelInk);
    Rect(left - 1, top - 1, w + 2, h + 2);
    glColor3fv(label.lastFired ? LabelFired : LabelPaper);
    Rect(left, top, w, h);
    glColor3fv(LabelInk);
    for (const core::Cell& c : core::DigitCells(text)) {
        Rect(left + (LabelPadding + c.x) * cell, top + (LabelPadding + c.y) * cell, cell, cell);
    }
}

} // namespace

void SceneRenderer::InitContext(ViewState& view) {
    frame::SetFixedState();
    view.ViewMatrix = frame::InitialViewMatrix();
}

void SceneRenderer::Compile(const engine::EnginePose& pose, std::int32_t displayMode,
                            bool newLayout) {
    // A new layout needs new part lists: without a scene list the build compiles them.
    if (newLayout && glIsList(sceneList_)) {
        glDeleteLists(sceneList_, 1);
    }
    engine::OpenGlSink gl;
    engine::BuildScene(gl, pose, displayMode, sceneList_);
}

void SceneRenderer::Draw(ViewState& view) const {
    frame::DrawFrame(view, sceneList_);
}

void SceneRenderer::DrawLabels(const std::vector<core::CylinderLabel>& labels, int width,
                               int height) {
    if (labels.empty() || width <= 0 || height <= 0) {
        return;
    }
    // Flat quads in pixels, over everything: no depth, light, culling or blending.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const int cell = std::max(MinCell, static_cast<int>(std::lround(height / ViewHeightPerCell)));
    glBegin(GL_QUADS);
    // The last-fired label last, so that it stays on top where labels overlap.
    for (bool fired : {false, true}) {
        for (const core::CylinderLabel& label : labels) {
            if (label.lastFired == fired) {
                DrawLabel(label, cell);
            }
        }
    }
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}

void SceneRenderer::Release() {
    glDeleteLists(sceneList_, 1);
}
