// SPDX-License-Identifier: MIT
#include "frame_drawing.h"

#include <cstdio>
#include <cstring>

namespace frame {

namespace {

// The first version of OpenGL with clip control in its core.
constexpr int ClipControlMajor = 4;
constexpr int ClipControlMinor = 5;
constexpr char ClipControlExtension[] = "GL_ARB_clip_control";

constexpr float InitialTiltDeg = 45.0f; // about the screen's x axis
constexpr float InitialTurnDeg = 30.0f; // about -y
// The rotated model sits half a unit right of the view's centre.
constexpr float ModelShiftX = 0.5f;
constexpr float BackgroundDepth = -200.0f;

constexpr GLfloat LightAmbient[] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat LightDiffuse[] = {0.3f, 0.3f, 0.3f, 1.0f};
constexpr GLfloat LightSpecular[] = {0.2f, 0.2f, 0.2f, 1.0f};
// w = 1: a point light above the view, on the viewer's side, fixed to the eye.
constexpr GLfloat LightPosition[] = {0.0f, 1000.0f, 1000.0f, 1.0f};

void DrawBackground(const ViewState& view) {
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The previous frame may have left the lines or points mode; the background is always
    // filled. The model's own mode is set after it, as before.
    glPolygonMode(GL_FRONT, GL_FILL);
    const float x = view.Zoom;
    const auto y = static_cast<float>(view.Zoom / view.Aspect);
    // Counter-clockwise as the viewer sees it, so culling keeps it; smooth shading grades it
    // from light blue at the bottom to dark grey at the top.
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glColor4f(0.5f, 0.5f, 1.0f, 0.5f);
    glVertex3f(-x, -y, BackgroundDepth);
    glVertex3f(x, -y, BackgroundDepth);
    glColor4f(0.2f, 0.2f, 0.2f, 1.0f);
    glVertex3f(x, y, BackgroundDepth);
    glVertex3f(-x, y, BackgroundDepth);
    glEnd();
}

void SetPolygonMode(std::int32_t displayMode) {
    switch (displayMode) {
    case DisplayFaces:
        glPolygonMode(GL_FRONT, GL_FILL);
        break;
    case DisplayLines:
        glPolygonMode(GL_FRONT, GL_LINE);
        break;
    case DisplayPoints:
        glPolygonMode(GL_FRONT, GL_POINT);
        break;
    default: // any other value keeps the mode as it was
        break;
    }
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

void SetFixedState() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    // The program has always been seen with the local viewer on and OpenGL's default
    // light-model ambient colour; both are set here by their own calls.
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    SetupLighting();
}

void SetupLighting() {
    glMatrixMode(GL_MODELVIEW);
    // Given under the identity, the position stays fixed to the viewer while the model turns.
    glLoadIdentity();
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, LightPosition);
    glLightfv(GL_LIGHT0, GL_AMBIENT, LightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, LightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, LightSpecular);
}

TMatrix InitialViewMatrix() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(InitialTiltDeg, 1, 0, 0);
    glRotatef(InitialTurnDeg, 0, -1, 0);
    TMatrix m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

void ApplyProjection(const ViewState& view) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const OrthoBounds b = ProjectionBounds(view.Zoom, view.Aspect);
    glOrtho(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane);
}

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

void DrawFrame(ViewState& view, GLuint sceneList) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ApplyProjection(view);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (view.DisplayMode == DisplayFaces) {
        DrawBackground(view);
    }
    // Pre-multiplying turns the model about an axis fixed to the screen.
    glRotatef(view.ViewAngle, view.ViewAxis.x, view.ViewAxis.y, view.ViewAxis.z);
    view.ViewAngle = 0;
    glMultMatrixf(view.ViewMatrix.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, view.ViewMatrix.data());
    glLoadIdentity();
    glTranslatef(ModelShiftX, 0, 0);
    glMultMatrixf(view.ViewMatrix.data());
    SetPolygonMode(view.DisplayMode);
    glCallList(sceneList);
}

} // namespace frame
