// SPDX-License-Identifier: MIT
#include "frame_drawing.h"

#include <cstdio>
#include <cstring>

#include "frame_constants.h"

namespace frame {

namespace {

namespace fc = frame_constants;

// The first version of OpenGL with clip control in its core.
constexpr int ClipControlMajor = 4;
constexpr int ClipControlMinor = 5;
constexpr char ClipControlExtension[] = "GL_ARB_clip_control";

// OpenGL's polygon mode for each drawing style, in the order of frame_constants::Style.
constexpr GLenum PolygonModes[fc::StyleCount] = {GL_FILL, GL_LINE, GL_POINT};

void SetLighting() {
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, fc::SceneAmbient.data());
    glEnable(GL_LIGHT0);
    // Given under the identity, the position stays fixed to the viewer while the model turns.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, fc::LightPosition.data());
    glLightfv(GL_LIGHT0, GL_AMBIENT, fc::LightAmbient.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, fc::LightDiffuse.data());
    glLightfv(GL_LIGHT0, GL_SPECULAR, fc::LightSpecular.data());
}

// Everything a frame relies on. Blending is no part of it: the scene list switches it on for
// the gas columns and restores it.
void SetFrameState(const ViewState& view, int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const OrthoBounds b = ProjectionBounds(view.Zoom, view.Aspect);
    glOrtho(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    SetLighting();
    glClearColor(fc::ClearColour[0], fc::ClearColour[1], fc::ClearColour[2], fc::ClearColour[3]);
}

// Drawn under the identity model-view matrix, across the whole view, in the faces style's
// polygon mode.
void DrawBackground(const ViewState& view) {
    glBegin(GL_QUADS);
    glNormal3fv(fc::BackgroundNormal.data());
    const fc::Rgba* colour = nullptr;
    for (const fc::Corner& corner : fc::BackgroundCorners(view.Zoom, view.Aspect)) {
        // Smooth shading grades the colour from corner to corner.
        if (colour == nullptr || *colour != corner.colour) {
            colour = &corner.colour;
            glColor4fv(colour->data());
        }
        glVertex3f(corner.x, corner.y, fc::BackgroundDepth);
    }
    glEnd();
}

bool HasClipControl() {
    int major = 0;
    int minor = 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version != nullptr && std::sscanf(version, "%d.%d", &major, &minor) == 2 &&
        (major > ClipControlMajor || (major == ClipControlMajor && minor >= ClipControlMinor))) {
        return true;
    }
    // A compatibility context still lists its extensions in one string.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::strstr(extensions, ClipControlExtension) != nullptr;
}

} // namespace

bool DrawTopRowFirst(PFNGLCLIPCONTROLPROC clipControl) {
    if (clipControl == nullptr || !HasClipControl()) {
        return false;
    }
    clipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    return true;
}

void DrawBottomRowFirst(PFNGLCLIPCONTROLPROC clipControl) {
    clipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
}

void DrawFrame(const ViewState& view, GLuint sceneList, int width, int height) {
    SetFrameState(view, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Any other display mode keeps the polygon mode of the frame before, and no background.
    const auto style = fc::StyleOf(view.DisplayMode);
    if (style) {
        glPolygonMode(GL_FRONT, PolygonModes[static_cast<int>(*style)]);
    }
    if (style == fc::Style::Faces) {
        DrawBackground(view);
    }
    const TMatrix modelView = view.ModelView();
    glLoadMatrixf(modelView.data());
    glCallList(sceneList);
}

} // namespace frame
