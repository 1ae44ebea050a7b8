// SPDX-License-Identifier: MIT
#pragma once
// One frame of the view as the window draws it (frame_drawing.cpp), as a list of draws for the
// page's WebGL renderer: the background in the faces style, then the scene list's calls, each
// with the matrices OpenGL would have for it. The pending view turn joins the view here, and
// the state OpenGL keeps from frame to frame (current colour and material, polygon mode) is
// kept.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas_window.h"
#include "list_geometry.h"
#include "view_state.h"

namespace web {

// Where a draw's values lie among its floats: source, first index, index count, style, blend,
// source factor, destination factor, then the model-view-projection (16), model-view (16) and
// normal (9) matrices.
namespace draw_field {
inline constexpr int Source = 0;
inline constexpr int First = 1;
inline constexpr int Count = 2;
inline constexpr int Style = 3;
inline constexpr int Blend = 4;
inline constexpr int SourceFactor = 5;
inline constexpr int DestinationFactor = 6;
inline constexpr int ModelViewProjection = 7;
inline constexpr int ModelView = ModelViewProjection + 16;
inline constexpr int Normals = ModelView + 16;
} // namespace draw_field
inline constexpr int DrawStride = draw_field::Normals + 9;
// The source of a draw that is not a part list.
inline constexpr int BackgroundSource = -2;
inline constexpr int SceneSource = -1;
// The background's four corners as two triangles, 0 1 3 and 1 2 3, as the driver splits a quad.
inline constexpr std::array<std::uint32_t, 6> BackgroundIndices = {0, 1, 3, 1, 2, 3};

class FrameList {
public:
    // Consumes the view's pending turn and lists the draws of one frame of `scene`.
    void Build(ViewState& view, const ListGeometry* scene,
               const std::map<GLuint, ListGeometry>& parts);

    // The style the next frame of `view` is drawn in.
    Style NextStyle(const ViewState& view) const;

    const std::vector<float>& Draws() const { return draws_; }
    const std::vector<float>& Background() const { return background_; }
    // In the faces style: triangles (x, y, z in normalised device coordinates, z the
    // background's depth) over everything that blends, under which the page paints the
    // background back in.
    const std::vector<float>& Cover() const { return cover_; }
    // In the faces style: where the frame's draws can reach besides the background, on the
    // screen; none if they draw nothing.
    const std::optional<canvas_window::Reach>& Reach() const { return reach_; }

private:
    void AddDraw(int source, int first, int count, Style style, const Call& call,
                 const Matrix& projection, const Matrix& modelView);
    void BuildBackground(const ViewState& view);
    void AddReach(const std::vector<float>& faces, const Matrix& modelViewProjection);
    void AddCover(const std::vector<float>& faces, const std::vector<VertexRange>& pieces,
                  const Matrix& modelViewProjection, const ViewState& view, float depth);

    std::vector<float> draws_;
    std::vector<float> background_;
    std::vector<float> cover_;
    std::optional<canvas_window::Reach> reach_;
    Attributes current_;
    Style polygonMode_ = FacesStyle;
};

} // namespace web
