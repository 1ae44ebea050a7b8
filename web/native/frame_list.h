// SPDX-License-Identifier: MIT
#pragma once
// One frame of the view as the window draws it (frame_drawing.cpp), as a list of draws for the
// page's WebGL renderer: the background in the faces style, then the scene list's calls, each
// with the matrices OpenGL would have for it. The pending view turn is consumed here, and the
// state OpenGL keeps from frame to frame (current colour and material, polygon mode) is kept.

#include <vector>

#include "list_geometry.h"
#include "view_state.h"

namespace web {

// Floats a draw: source, first index, index count, style, blend, source factor, destination
// factor, then the model-view-projection (16), model-view (16) and normal (9) matrices.
inline constexpr int DrawStride = 7 + 16 + 16 + 9;
// The source of a draw that is not a part list.
inline constexpr int BackgroundSource = -2;
inline constexpr int SceneSource = -1;
// The background's four corners as two triangles, 0 1 3 and 1 2 3, as the driver splits a quad.
inline constexpr int BackgroundIndices = 6;

class FrameList {
public:
    // The view matrix the window starts with: Rx(45) * R(30 about -y).
    static Matrix InitialViewMatrix();

    // Consumes the view's pending turn and lists the draws of one frame of `scene`.
    void Build(ViewState& view, const ListGeometry* scene,
               const std::map<GLuint, ListGeometry>& parts);

    const std::vector<float>& Draws() const { return draws_; }
    const std::vector<float>& Background() const { return background_; }

private:
    void AddDraw(int source, int first, int count, Style style, const Call& call,
                 const Matrix& projection, const Matrix& modelView);
    void BuildBackground(const ViewState& view);

    std::vector<float> draws_;
    std::vector<float> background_;
    Attributes current_;
    Style polygonMode_ = FacesStyle;
};

} // namespace web
