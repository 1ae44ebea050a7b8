// SPDX-License-Identifier: MIT
#pragma once
// The constants of the view's frame, for every front end that draws one: the window and the
// exporter through OpenGL's fixed pipeline, the page through its shader (handed over by its
// bindings). Plain numbers, no OpenGL.

#include <array>
#include <cstdint>
#include <optional>

#include "parameters.h"

namespace frame_constants {

using Rgba = std::array<float, 4>;

struct AxisTurn {
    float angle; // degrees
    float x, y, z;
};
// The view every view starts from: tilted about the screen's x axis, then turned about -y.
inline constexpr AxisTurn StartTilt{45.0f, 1.0f, 0.0f, 0.0f};
inline constexpr AxisTurn StartTurn{30.0f, 0.0f, -1.0f, 0.0f};
// The turned model sits half a unit right of the view's centre.
inline constexpr float ModelShiftX = 0.5f;

// Light 0, in eye coordinates so that it stays fixed to the viewer while the model turns:
// w = 1, a point light above the view, on the viewer's side.
inline constexpr Rgba LightPosition = {0.0f, 1000.0f, 1000.0f, 1.0f};
inline constexpr Rgba LightAmbient = {0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Rgba LightDiffuse = {0.3f, 0.3f, 0.3f, 1.0f};
inline constexpr Rgba LightSpecular = {0.2f, 0.2f, 0.2f, 1.0f};
// The light model's own ambient, which every material takes beside the light's: OpenGL's
// default, as the program has always been seen with it.
inline constexpr Rgba SceneAmbient = {0.2f, 0.2f, 0.2f, 1.0f};

inline constexpr Rgba ClearColour = {0.0f, 0.0f, 0.0f, 1.0f};
// The background of the faces style, far behind the model: graded from light blue at the
// bottom to dark grey at the top.
inline constexpr float BackgroundDepth = -200.0f;
inline constexpr std::array<float, 3> BackgroundNormal = {0.0f, 0.0f, 1.0f};
inline constexpr Rgba BackgroundBottom = {0.5f, 0.5f, 1.0f, 0.5f};
inline constexpr Rgba BackgroundTop = {0.2f, 0.2f, 0.2f, 1.0f};

struct Corner {
    float x, y;
    Rgba colour;
};
// The background's corners over the whole view of this zoom and aspect, counter-clockwise as
// the viewer sees it (so culling keeps it), from the bottom left.
inline std::array<Corner, 4> BackgroundCorners(float zoom, double aspect) {
    const float x = zoom;
    const auto y = static_cast<float>(zoom / aspect);
    return {{{-x, -y, BackgroundBottom},
             {x, -y, BackgroundBottom},
             {x, y, BackgroundTop},
             {-x, y, BackgroundTop}}};
}

// The drawing styles as the frame fills the model's front faces: whole, as outlines, as
// corners (OpenGL's polygon modes fill, line and point).
enum class Style { Faces = 0, Lines = 1, Points = 2 };
inline constexpr int StyleCount = 3;
// The style of a display mode; none for any other value, which keeps the style as it was.
inline constexpr std::optional<Style> StyleOf(std::int32_t displayMode) {
    switch (displayMode) {
    case engine::DisplayFaces:
        return Style::Faces;
    case engine::DisplayLines:
        return Style::Lines;
    case engine::DisplayPoints:
        return Style::Points;
    default:
        return std::nullopt;
    }
}

} // namespace frame_constants
