// SPDX-License-Identifier: MIT
#include "scene_renderer.h"

#include "frame_drawing.h"
#include "opengl_sink.h"
#include "scene.h"

namespace {

void Rect(const core::LabelRect& r) {
    glVertex2d(r.x, r.y);
    glVertex2d(r.x, r.y + r.height);
    glVertex2d(r.x + r.width, r.y + r.height);
    glVertex2d(r.x + r.width, r.y);
}

} // namespace

void SceneRenderer::Compile(const engine::EnginePose& pose, std::int32_t displayMode,
                            bool newLayout) {
    // A new layout needs new part lists: without a scene list the build compiles them.
    if (newLayout && glIsList(sceneList_)) {
        glDeleteLists(sceneList_, 1);
    }
    engine::OpenGlSink gl;
    engine::BuildScene(gl, pose, displayMode, sceneList_);
}

void SceneRenderer::Draw(ViewState& view, int width, int height) const {
    view.ComposeTurn();
    Redraw(view, width, height);
}

void SceneRenderer::Redraw(const ViewState& view, int width, int height) const {
    frame::DrawFrame(view, sceneList_, width, height);
}

void SceneRenderer::DrawLabels(const std::vector<core::CylinderLabel>& labels, int width,
                               int height) {
    if (labels.empty() || width <= 0 || height <= 0) {
        return;
    }
    // Flat quads in pixels, over everything: no depth, light or culling (blending is off outside
    // the scene list).
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glBegin(GL_QUADS);
    const core::Rgb* colour = nullptr;
    for (const core::LabelRect& r : core::LabelBoxes(labels, height)) {
        if (colour == nullptr || *colour != r.colour) {
            colour = &r.colour;
            glColor3fv(colour->data());
        }
        Rect(r);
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
