#pragma once
// The view state shared by the view window, the control handlers and the scene build, and the
// pure computations of the view (mouse rotation, projection bounds, size limits).

#include <array>
#include <cstdint>

#include <GL/gl.h>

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

using TMatrix = std::array<GLfloat, 16>; // column by column, as OpenGL stores it

// Drawing styles held in DisplayMode.
inline constexpr std::int32_t DisplayFaces = 1;
inline constexpr std::int32_t DisplayLines = 2;
inline constexpr std::int32_t DisplayPoints = 3;

struct ViewState {
    TRect ViewRect;
    double Aspect = 0;
    std::int32_t CrankAngle = 0;
    GLuint SceneList = 0;
    std::int32_t DisplayMode = 0;
    float Zoom = 0;
    float ViewAngle = 0; // one-shot pending rotation, degrees; 0 means none
    TAxis ViewAxis;      // its axis in eye coordinates
    TMatrix ViewMatrix{};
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
