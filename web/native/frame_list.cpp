// SPDX-License-Identifier: MIT
#include "frame_list.h"

#include <algorithm>
#include <limits>

#include "frame_constants.h"
#include "screen_cover.h"

namespace web {

namespace {

namespace fc = frame_constants;

void Append(std::vector<float>& out, const float* values, int n) {
    out.insert(out.end(), values, values + n);
}

// How far a cover reaches past the corners it covers, in the view's pixels: past any pixel
// whose centre the rasteriser's edge rules might still give to the shape.
constexpr double CoverMargin = 2.0;

// All of a part's vertices as one piece; none if the part calls others, which lie elsewhere.
std::vector<VertexRange> WholePart(const ListGeometry& part) {
    for (const Call& call : part.calls) {
        if (call.list != 0) {
            return {};
        }
    }
    return {{0, static_cast<std::uint32_t>(part.streams[FacesStyle].size() / FaceStride)}};
}

} // namespace

Style FrameList::NextStyle(const ViewState& view) const {
    const auto style = fc::StyleOf(view.DisplayMode);
    return style ? static_cast<Style>(*style) : polygonMode_;
}

void FrameList::Build(ViewState& view, const ListGeometry* scene,
                      const std::map<GLuint, ListGeometry>& parts) {
    draws_.clear();
    cover_.clear();
    reach_.reset();
    const OrthoBounds b = ProjectionBounds(view.Zoom, view.Aspect);
    const Matrix projection = Ortho(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane);
    Call plain;
    plain.matrix = Identity();
    // Any other display mode keeps the style of the frame before, and no background.
    const auto style = fc::StyleOf(view.DisplayMode);
    polygonMode_ = NextStyle(view);
    if (style == fc::Style::Faces) {
        BuildBackground(view);
        AddDraw(BackgroundSource, 0, static_cast<int>(BackgroundIndices.size()), FacesStyle, plain,
                projection, Identity());
        std::copy(fc::BackgroundTop.begin(), fc::BackgroundTop.end(), current_.colour);
    }
    view.ComposeTurn();
    const Matrix modelView = view.ModelView();
    if (scene == nullptr) {
        return;
    }
    const bool covered = style == fc::Style::Faces;
    // Painted at the background's depth, a cover hides only what lies behind the background.
    const float coverDepth = TransformPoint(projection, {0.0F, 0.0F, fc::BackgroundDepth}).z;
    // Only where the backdrop may show the background around the canvas is the reach asked
    // for. The scene's own vertices are all drawn under the view alone.
    if (covered) {
        AddReach(scene->streams[FacesStyle], Multiply(projection, modelView));
    }
    for (const Call& call : scene->calls) {
        const Matrix callView = Multiply(modelView, call.matrix);
        if (call.list == 0) {
            AddDraw(SceneSource, call.first[polygonMode_], call.count[polygonMode_], polygonMode_,
                    call, projection, callView);
            if (covered && call.blend) {
                AddCover(scene->streams[FacesStyle], call.pieces, Multiply(projection, callView),
                         view, coverDepth);
            }
            continue;
        }
        const auto part = parts.find(call.list);
        if (part != parts.end()) {
            AddDraw(static_cast<int>(call.list), 0, part->second.IndexCount(polygonMode_),
                    polygonMode_, call, projection, callView);
            if (covered) {
                AddReach(part->second.streams[FacesStyle], Multiply(projection, callView));
            }
            if (covered && call.blend) {
                AddCover(part->second.streams[FacesStyle], WholePart(part->second),
                         Multiply(projection, callView), view, coverDepth);
            }
        }
    }
    scene->ApplyExit(current_);
}

// Appends one record of 7 + 16 + 16 + 9 = 48 floats, which is DrawStride, so draw k starts at
// float 48 * k. The order of the appends must match draw_field.
void FrameList::AddDraw(int source, int first, int count, Style style, const Call& call,
                        const Matrix& projection, const Matrix& modelView) {
    const float head[draw_field::ModelViewProjection] = {
        static_cast<float>(source),
        static_cast<float>(first),
        static_cast<float>(count),
        static_cast<float>(style),
        call.blend ? 1.0F : 0.0F,
        static_cast<float>(call.sourceFactor),
        static_cast<float>(call.destinationFactor)};
    Append(draws_, head, draw_field::ModelViewProjection);
    const Matrix mvp = Multiply(projection, modelView);
    Append(draws_, mvp.data(), 16);
    Append(draws_, modelView.data(), 16);
    const Matrix3 normals = NormalMatrix(modelView);
    Append(draws_, normals.data(), 9);
}

void FrameList::AddReach(const std::vector<float>& faces, const Matrix& modelViewProjection) {
    // Every vertex, since the boxes around the parts reach a good deal further once turned;
    // across and up only, and w is 1 under the parallel projection.
    const Matrix& m = modelViewProjection;
    constexpr float inf = std::numeric_limits<float>::infinity();
    float left = inf, bottom = inf, right = -inf, top = -inf;
    for (std::size_t v = PositionField.offset; v + 2 < faces.size(); v += FaceStride) {
        const float px = faces[v], py = faces[v + 1], pz = faces[v + 2];
        const float x = m[0] * px + m[4] * py + m[8] * pz + m[12];
        const float y = m[1] * px + m[5] * py + m[9] * pz + m[13];
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    if (left > right) {
        return;
    }
    if (!reach_) {
        reach_ = canvas_window::Reach{left, bottom, right, top};
        return;
    }
    reach_->left = std::min<double>(reach_->left, left);
    reach_->bottom = std::min<double>(reach_->bottom, bottom);
    reach_->right = std::max<double>(reach_->right, right);
    reach_->top = std::max<double>(reach_->top, top);
}

void FrameList::AddCover(const std::vector<float>& faces, const std::vector<VertexRange>& pieces,
                         const Matrix& modelViewProjection, const ViewState& view, float depth) {
    namespace sc = screen_cover;
    // In pixels from the view's centre, so that the rectangle is the smallest on the screen.
    const double halfWidth = view.ViewRect.Width / 2.0;
    const double halfHeight = view.ViewRect.Height / 2.0;
    if (halfWidth <= 0 || halfHeight <= 0) {
        return;
    }
    std::vector<sc::Rectangle> rectangles;
    if (pieces.empty()) {
        // Nothing known of where it lies: the whole view.
        const double x = halfWidth + CoverMargin;
        const double y = halfHeight + CoverMargin;
        rectangles.push_back({{{-x, -y}, {x, -y}, {x, y}, {-x, y}}});
    }
    std::vector<sc::Point> points;
    for (const VertexRange& piece : pieces) {
        points.clear();
        for (std::uint32_t v = piece.first; v < piece.first + piece.count; ++v) {
            const float* p =
                &faces[static_cast<std::size_t>(v) * FaceStride + PositionField.offset];
            const Vec3 clip = TransformPoint(modelViewProjection, {p[0], p[1], p[2]});
            points.push_back({clip.x * halfWidth, clip.y * halfHeight});
        }
        if (const auto r = sc::CoverRectangle(points, CoverMargin)) {
            rectangles.push_back(*r);
        }
    }
    for (const sc::Rectangle& r : rectangles) {
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            cover_.push_back(static_cast<float>(r[corner].x / halfWidth));
            cover_.push_back(static_cast<float>(r[corner].y / halfHeight));
            cover_.push_back(depth);
        }
    }
}

void FrameList::BuildBackground(const ViewState& view) {
    // Counter-clockwise as the viewer sees it; the page splits it as the driver splits a quad.
    background_.clear();
    for (const fc::Corner& corner : fc::BackgroundCorners(view.Zoom, view.Aspect)) {
        // The order follows the VertexField offsets: position at 0, normal at 3, colour at 6,
        // specular at 10, shininess at 13.
        const float vertex[FaceStride] = {corner.x,
                                          corner.y,
                                          fc::BackgroundDepth,
                                          fc::BackgroundNormal[0],
                                          fc::BackgroundNormal[1],
                                          fc::BackgroundNormal[2],
                                          corner.colour[0],
                                          corner.colour[1],
                                          corner.colour[2],
                                          corner.colour[3],
                                          current_.specular[0],
                                          current_.specular[1],
                                          current_.specular[2],
                                          current_.shininess};
        Append(background_, vertex, FaceStride);
    }
}

} // namespace web
