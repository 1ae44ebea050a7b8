// SPDX-License-Identifier: MIT
#include "scene_renderer.h"

#include "frame_drawing.h"
#include "opengl_sink.h"
#include "scene.h"

namespace {

// A label's picture on a quad of its size in pixels, each texel on its pixel: the same pixels
// whichever way up the framebuffer is drawn.
void DrawPicture(const core::LabelPicture& p) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 p.rgba.data());
    glBegin(GL_QUADS);
    glTexCoord2i(0, 0);
    glVertex2i(p.x, p.y);
    glTexCoord2i(0, 1);
    glVertex2i(p.x, p.y + p.height);
    glTexCoord2i(1, 1);
    glVertex2i(p.x + p.width, p.y + p.height);
    glTexCoord2i(1, 0);
    glVertex2i(p.x + p.width, p.y);
    glEnd();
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
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT | GL_TRANSFORM_BIT |
                 GL_TEXTURE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    for (const core::LabelPicture& p : core::LabelPictures(labels, width, height)) {
        DrawPicture(p);
    }
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glDeleteTextures(1, &texture);
    glPopClientAttrib();
    glPopAttrib();
}

void SceneRenderer::Release() {
    glDeleteLists(sceneList_, 1);
}
