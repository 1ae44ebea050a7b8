// SPDX-License-Identifier: MIT
// The page's JavaScript API to the frame: the layout of the draws and vertex streams the native
// side hands over, the light the shader lights with, the cylinder numbers' boxes and the places
// of projector mode. The page takes these numbers from here and keeps none of its own.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <vector>

#include "frame_constants.h"
#include "frame_list.h"
#include "labels.h"
#include "list_geometry.h"
#include "presentation_layout.h"
#include "web_program.h"

namespace web {

namespace {

using emscripten::val;

template <typename T, std::size_t N> val Array(const std::array<T, N>& values) {
    return val::array(std::vector<T>(values.begin(), values.end()));
}

val Field(VertexField f) {
    val out = val::object();
    out.set("offset", f.offset);
    out.set("size", f.size);
    return out;
}

val DrawFields() {
    namespace d = draw_field;
    val out = val::object();
    out.set("source", d::Source);
    out.set("first", d::First);
    out.set("count", d::Count);
    out.set("style", d::Style);
    out.set("blend", d::Blend);
    out.set("sourceFactor", d::SourceFactor);
    out.set("destinationFactor", d::DestinationFactor);
    out.set("modelViewProjection", d::ModelViewProjection);
    out.set("modelView", d::ModelView);
    out.set("normals", d::Normals);
    return out;
}

val VertexFields() {
    val out = val::object();
    out.set("position", Field(PositionField));
    out.set("normal", Field(NormalField));
    out.set("colour", Field(ColourField));
    out.set("specular", Field(SpecularField));
    val corners = val::array();
    for (const VertexField& f : CornerFields) {
        corners.call<void>("push", Field(f));
    }
    out.set("corners", corners);
    return out;
}

val Light() {
    namespace fc = frame_constants;
    val out = val::object();
    out.set("position", Array(fc::LightPosition));
    out.set("ambient", Array(fc::LightAmbient));
    out.set("diffuse", Array(fc::LightDiffuse));
    out.set("specular", Array(fc::LightSpecular));
    out.set("sceneAmbient", Array(fc::SceneAmbient));
    return out;
}

// Everything the page's renderer lays its buffers and shader out by.
val FrameLayout() {
    val out = val::object();
    out.set("drawStride", DrawStride);
    out.set("draw", DrawFields());
    out.set("backgroundSource", BackgroundSource);
    out.set("sceneSource", SceneSource);
    out.set("backgroundIndices", Array(BackgroundIndices));
    out.set("faceStride", FaceStride);
    out.set("edgeStride", EdgeStride);
    out.set("vertex", VertexFields());
    out.set("styles", static_cast<int>(StyleCount));
    // The primitives each style's streams hold: the faces' triangles, the outlines' lines and
    // the corners' points, which polygon mode would draw.
    out.set("primitives", val::array(std::vector<int>{GL_TRIANGLES, GL_LINES, GL_POINTS}));
    out.set("clearColour", Array(frame_constants::ClearColour));
    out.set("light", Light());
    return out;
}

// The cylinder numbers over a view of width x height pixels as the window draws them: their
// pictures {x, y, width, height, rgba} in drawing order, rgba a Uint8ClampedArray of their
// own, row by row from the top.
val LabelBoxes(WebProgram& p, int width, int height) {
    core::Program& c = p.Core();
    val out = val::array();
    for (const core::LabelPicture& picture : core::LabelPictures(
             core::CylinderLabels(c.Pose(), c.View, p.Prediction().ShownCylinder(c.LastFired()),
                                  width, height),
             width, height)) {
        val entry = val::object();
        entry.set("x", picture.x);
        entry.set("y", picture.y);
        entry.set("width", picture.width);
        entry.set("height", picture.height);
        entry.set("rgba", val::global("Uint8ClampedArray")
                              .new_(emscripten::typed_memory_view(picture.rgba.size(),
                                                                  picture.rgba.data())));
        out.call<void>("push", entry);
    }
    return out;
}

val BoxOf(const core::Box& b) {
    val out = val::object();
    out.set("x", b.x);
    out.set("y", b.y);
    out.set("width", b.width);
    out.set("height", b.height);
    return out;
}

// Projector mode's places in a page of width x height CSS pixels, as the window arranges it.
val PresentationPlaces(int width, int height, int panelWidth) {
    const core::PresentationPlaces p = core::ArrangePresentation(width, height, panelWidth);
    val out = val::object();
    out.set("band", BoxOf(p.band));
    out.set("view", BoxOf(p.view));
    out.set("chart", BoxOf(p.chart));
    out.set("panel", BoxOf(p.panel));
    out.set("capHeight", p.capHeight);
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(kurbelschau_frame) {
    emscripten::function("presentationPlaces", &PresentationPlaces);
    emscripten::function("frameLayout", &FrameLayout);
    emscripten::function("labelBoxes", &LabelBoxes);
}

} // namespace web
