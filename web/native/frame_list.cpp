// SPDX-License-Identifier: MIT
#include "frame_list.h"

namespace web {

namespace {

constexpr float InitialTiltDeg = 45.0F;
constexpr float InitialTurnDeg = 30.0F;
constexpr float ModelShiftX = 0.5F;
constexpr float BackgroundDepth = -200.0F;
constexpr float BackgroundBottom[4] = {0.5F, 0.5F, 1.0F, 0.5F};
constexpr float BackgroundTop[4] = {0.2F, 0.2F, 0.2F, 1.0F};

void Append(std::vector<float>& out, const float* values, int n) {
    out.insert(out.end(), values, values + n);
}

} // namespace

Matrix FrameList::InitialViewMatrix() {
    return Multiply(Rotation(InitialTiltDeg, 1, 0, 0), Rotation(InitialTurnDeg, 0, -1, 0));
}

void FrameList::Build(ViewState& view, const ListGeometry* scene,
                      const std::map<GLuint, ListGeometry>& parts) {
    draws_.clear();
    const OrthoBounds b = ProjectionBounds(view.Zoom, view.Aspect);
    const Matrix projection = Ortho(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane);
    Call plain;
    plain.matrix = Identity();
    if (view.DisplayMode == DisplayFaces) {
        BuildBackground(view);
        AddDraw(BackgroundSource, 0, BackgroundIndices, FacesStyle, plain, projection, Identity());
        std::copy(BackgroundTop, BackgroundTop + 4, current_.colour);
        polygonMode_ = FacesStyle;
    }
    // Pre-multiplying turns the model about an axis fixed to the screen.
    view.ViewMatrix =
        Multiply(Rotation(view.ViewAngle, view.ViewAxis.x, view.ViewAxis.y, view.ViewAxis.z),
                 view.ViewMatrix);
    view.ViewAngle = 0;
    const Matrix modelView = Multiply(Translation(ModelShiftX, 0, 0), view.ViewMatrix);
    switch (view.DisplayMode) {
    case DisplayFaces:
        polygonMode_ = FacesStyle;
        break;
    case DisplayLines:
        polygonMode_ = LinesStyle;
        break;
    case DisplayPoints:
        polygonMode_ = PointsStyle;
        break;
    default: // any other value keeps the mode as it was
        break;
    }
    if (scene == nullptr) {
        return;
    }
    for (const Call& call : scene->calls) {
        if (call.list == 0) {
            AddDraw(SceneSource, call.first[polygonMode_], call.count[polygonMode_], polygonMode_,
                    call, projection, Multiply(modelView, call.matrix));
            continue;
        }
        const auto part = parts.find(call.list);
        if (part != parts.end()) {
            AddDraw(static_cast<int>(call.list), 0, part->second.IndexCount(polygonMode_),
                    polygonMode_, call, projection, Multiply(modelView, call.matrix));
        }
    }
    scene->ApplyExit(current_);
}

void FrameList::AddDraw(int source, int first, int count, Style style, const Call& call,
                        const Matrix& projection, const Matrix& modelView) {
    const float head[7] = {static_cast<float>(source),
                           static_cast<float>(first),
                           static_cast<float>(count),
                           static_cast<float>(style),
                           call.blend ? 1.0F : 0.0F,
                           static_cast<float>(call.sourceFactor),
                           static_cast<float>(call.destinationFactor)};
    Append(draws_, head, 7);
    const Matrix mvp = Multiply(projection, modelView);
    Append(draws_, mvp.data(), 16);
    Append(draws_, modelView.data(), 16);
    const Matrix3 normals = NormalMatrix(modelView);
    Append(draws_, normals.data(), 9);
}

void FrameList::BuildBackground(const ViewState& view) {
    const float x = view.Zoom;
    const auto y = static_cast<float>(view.Zoom / view.Aspect);
    // Counter-clockwise as the viewer sees it; the page splits it as the driver splits a quad.
    const float corners[4][2] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    background_.clear();
    for (int i = 0; i < 4; ++i) {
        const float* colour = i < 2 ? BackgroundBottom : BackgroundTop;
        const float vertex[FaceStride] = {corners[i][0],
                                          corners[i][1],
                                          BackgroundDepth,
                                          0,
                                          0,
                                          1,
                                          colour[0],
                                          colour[1],
                                          colour[2],
                                          colour[3],
                                          current_.specular[0],
                                          current_.specular[1],
                                          current_.specular[2],
                                          current_.shininess};
        Append(background_, vertex, FaceStride);
    }
}

} // namespace web
