// SPDX-License-Identifier: MIT
#pragma once
// The view state that every front end draws from, and the pure computations of the view
// (the camera's matrices, mouse rotation, projection bounds, size limits). No OpenGL: the
// matrices are composed here in OpenGL's own arithmetic, and whoever draws only loads them.

#include <cstdint>

#include "gl_arithmetic.h"
#include "parameters.h"

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

struct TAxis {
    float x = 0;
    float y = 0;
    float z = 0;
};

using engine::DisplayFaces;
using engine::DisplayLines;
using engine::DisplayPoints;

struct ViewState {
    TRect ViewRect;
    double Aspect = 0;
    std::int32_t CrankAngle = 0;
    std::int32_t DisplayMode = 0; // DisplayFaces, DisplayLines or DisplayPoints
    float Zoom = 0;
    float ViewAngle = 0; // one-shot pending rotation, degrees; 0 means none
    TAxis ViewAxis;      // its axis in eye coordinates
    TMatrix ViewMatrix{};

    // The view takes width x height from the top left corner; the aspect is left alone, as
    // the window's start-up leaves it until its first resize.
    void SetArea(std::int32_t width, std::int32_t height);
    // Aspect from the view's extent.
    void UpdateAspect();
    // A view with no pixels or no aspect yet cannot be drawn.
    bool IsEmpty() const;

    // The view rotation every view starts from: the tilt about the screen's x axis, then the
    // turn about -y.
    static TMatrix StartMatrix();
    // The pending turn joins the view matrix, as the next frame shows it: pre-multiplied, so
    // the model turns about an axis fixed to the screen. Nothing is pending afterwards.
    void ComposeTurn();
    // What the scene is drawn under: the view matrix, the model shifted beside the centre.
    TMatrix ModelView() const;
};

// A one-shot rotation about a screen-fixed axis.
struct PendingRotation {
    float angle;
    TAxis axis;
};

// The rotation that mouse tracking asks for at pixel (x, y) of a view of the given size: 0 on
// the centre lines, growing to 90 degrees in the corners.
PendingRotation MouseRotation(std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height);

struct OrthoBounds {
    double left, right, bottom, top, nearPlane, farPlane;
};
// Orthographic volume for a zoom (half width in model units) and aspect ratio.
OrthoBounds ProjectionBounds(float zoom, double aspect);

// The client area is never smaller than this in either direction.
inline constexpr int MinClientExtent = 100;
struct ClientSize {
    int width;
    int height;
    bool operator==(const ClientSize&) const = default;
};
ClientSize ClampClientSize(ClientSize size);

// Sets Width and Height from the corners.
void UpdateExtent(TRect& rect);
