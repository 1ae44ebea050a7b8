// SPDX-License-Identifier: MIT
#include "frame_list.h"

#include "frame_constants.h"

namespace web {

namespace {

namespace fc = frame_constants;

void Append(std::vector<float>& out, const float* values, int n) {
    out.insert(out.end(), values, values + n);
}

} // namespace

// The background takes the specular colour and shininess the frame before left in current_, so it
// is built before the scene's exit state is applied at the end.
void FrameList::Build(ViewState& view, const ListGeometry* scene,
                      const std::map<GLuint, ListGeometry>& parts) {
    draws_.clear();
    const OrthoBounds b = ProjectionBounds(view.Zoom, view.Aspect);
    const Matrix projection = Ortho(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane);
    Call plain;
    plain.matrix = Identity();
    // Any other display mode keeps the style of the frame before, and no background.
    const auto style = fc::StyleOf(view.DisplayMode);
    if (style) {
        // The mode indexes call.first and call.count below, so both Style enums must number their
        // styles alike.
        polygonMode_ = static_cast<Style>(*style);
    }
    if (style == fc::Style::Faces) {
        BuildBackground(view);
        AddDraw(BackgroundSource, 0, static_cast<int>(BackgroundIndices.size()), FacesStyle, plain,
                projection, Identity());
        std::copy(fc::BackgroundTop.begin(), fc::BackgroundTop.end(), current_.colour);
    }
    // The turn joins before the matrix is read, so this frame shows it, and before the scene
    // check, so it is consumed even when there is no scene.
    view.ComposeTurn();
    const Matrix modelView = view.ModelView();
    if (scene == nullptr) {
        return;
    }
    for (const Call& call : scene->calls) {
        if (call.list == 0) {
            // A run's own matrix is the identity, because evaluating the list has already
            // transformed its vertices; a part's is the transform in force where the scene called
            // it.
            AddDraw(SceneSource, call.first[polygonMode_], call.count[polygonMode_], polygonMode_,
                    call, projection, Multiply(modelView, call.matrix));
            continue;
        }
        // A part missing from the map is skipped and the other calls are still drawn.
        const auto part = parts.find(call.list);
        if (part != parts.end()) {
            AddDraw(static_cast<int>(call.list), 0, part->second.IndexCount(polygonMode_),
                    polygonMode_, call, projection, Multiply(modelView, call.matrix));
        }
    }
    // Attributes the scene does not set keep their values for the next frame. Those set by its
    // parts are already folded into its exit state, so the loop need not apply them.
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
