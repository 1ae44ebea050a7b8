// SPDX-License-Identifier: MIT
#include "view_state.h"

#include <algorithm>
#include <cmath>

#include "frame_constants.h"

namespace {
// Depth of the view volume on either side of the eye-space origin.
constexpr double ViewDepth = 400.0;
// Largest mouse-tracking turn, reached in the corners of the view.
constexpr float MaxMouseAngle = 90.0f;
} // namespace

PendingRotation MouseRotation(std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height) {
    // Offsets from the centre in -1 .. 1, rounded to single before they are used.
    const auto p = static_cast<float>(static_cast<double>(x) / width * 2.0 - 1.0);
    const auto q = static_cast<float>(static_cast<double>(y) / height * 2.0 - 1.0);
    return {std::fabs(p) * std::fabs(q) * MaxMouseAngle, {q, p, 0.0f}};
}

OrthoBounds ProjectionBounds(float zoom, double aspect) {
    const double z = zoom;
    return {-z, z, -z / aspect, z / aspect, -ViewDepth, ViewDepth};
}

ClientSize ClampClientSize(ClientSize size) {
    return {std::max(size.width, MinClientExtent), std::max(size.height, MinClientExtent)};
}

void UpdateExtent(TRect& rect) {
    rect.Width = rect.Right - rect.Left;
    rect.Height = rect.Bottom - rect.Top;
}

void ViewState::SetArea(std::int32_t width, std::int32_t height) {
    ViewRect = {0, 0, width, height, 0, 0};
    UpdateExtent(ViewRect);
}

void ViewState::UpdateAspect() {
    Aspect = static_cast<double>(ViewRect.Width) / ViewRect.Height;
}

bool ViewState::IsEmpty() const {
    return ViewRect.Width <= 0 || ViewRect.Height <= 0 || !(Aspect > 0);
}

TMatrix ViewState::StartMatrix() {
    namespace f = frame_constants;
    const TMatrix tilted = gl_arithmetic::Rotated(gl_arithmetic::Identity(), f::StartTilt.angle,
                                                  f::StartTilt.x, f::StartTilt.y, f::StartTilt.z);
    return gl_arithmetic::Rotated(tilted, f::StartTurn.angle, f::StartTurn.x, f::StartTurn.y,
                                  f::StartTurn.z);
}

void ViewState::ComposeTurn() {
    // OpenGL turned the identity and multiplied the old matrix in; the same steps give the
    // same rounding, turn after turn.
    const TMatrix turn = gl_arithmetic::Rotated(gl_arithmetic::Identity(), ViewAngle, ViewAxis.x,
                                                ViewAxis.y, ViewAxis.z);
    ViewMatrix = gl_arithmetic::Multiply(turn, ViewMatrix);
    ViewAngle = 0;
}

TMatrix ViewState::ModelView() const {
    return gl_arithmetic::Multiply(gl_arithmetic::Translation(frame_constants::ModelShiftX, 0, 0),
                                   ViewMatrix);
}
