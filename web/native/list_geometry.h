// SPDX-License-Identifier: MIT
#pragma once
// A recorded display list evaluated as OpenGL's fixed pipeline would evaluate it, into indexed
// vertex streams the page uploads as buffers: triangles for the faces style (each corner of a
// primitive once, so the vertex shader lights it once), and the outlines and corners of every
// triangle, each with its whole triangle, so that the lines and points styles can keep those of
// front faces only (WebGL has no polygon mode).

#include <cstdint>
#include <map>
#include <vector>

#include "gl_matrix.h"
#include "list_recorder.h"

namespace web {

// Where a vertex's values lie among its floats: position 3, normal 3, colour 4, specular 3 and
// shininess 1 (read together as one of 4).
struct VertexField {
    int offset, size;
};
inline constexpr VertexField PositionField{0, 3};
inline constexpr VertexField NormalField{3, 3};
inline constexpr VertexField ColourField{6, 4};
inline constexpr VertexField SpecularField{10, 4};
inline constexpr int FaceStride = 14;
// The same, then the three corners of the triangle the outline or corner belongs to.
inline constexpr VertexField CornerFields[3] = {{14, 3}, {17, 3}, {20, 3}};
inline constexpr int EdgeStride = FaceStride + 9;

enum Style { FacesStyle = 0, LinesStyle = 1, PointsStyle = 2, StyleCount = 3 };

// What the lighting reads beside the vertex itself. Colour tracking replaces the front face's
// ambient and diffuse by the colour; back faces are always culled, so only the front counts.
struct Attributes {
    float colour[4] = {1, 1, 1, 1};
    Vec3 normal{0, 0, 1};
    float specular[4] = {0, 0, 0, 1};
    float shininess = 0;
};

// Vertices of the faces stream, from `first` on.
struct VertexRange {
    std::uint32_t first = 0, count = 0;
};

// A part list called by the scene, or a run of the scene's own indices.
struct Call {
    GLuint list = 0; // 0: the list's own vertices
    Matrix matrix{};
    bool blend = false;
    GLenum sourceFactor = GL_SRC_ALPHA;
    GLenum destinationFactor = GL_ONE_MINUS_SRC_ALPHA;
    int first[StyleCount] = {0, 0, 0}; // in indices
    int count[StyleCount] = {0, 0, 0};
    // A run's pieces: its primitives in groups drawn under one matrix, one solid each in the
    // engine's scene (a gas column's cap and tube).
    std::vector<VertexRange> pieces;
};

struct ListGeometry {
    std::vector<float> streams[StyleCount];
    std::vector<std::uint32_t> indices[StyleCount];
    std::vector<Call> calls;
    // What the list leaves behind for whatever is drawn after it.
    Attributes exit;
    bool setsColour = false;
    bool setsSpecular = false;
    bool setsShininess = false;
    // A vertex read an attribute the list had not set itself, or a command the page cannot
    // replay came up: its buffers would not show what OpenGL shows.
    bool faithful = true;
    // Whether the lines' and points' streams were built beside the faces'.
    bool outlines = true;

    int IndexCount(Style style) const;
    // Applies what the list leaves behind to `state`, as a call of it would.
    void ApplyExit(Attributes& state) const;
};

// Evaluates `commands`; the lists it calls must be in `parts` already. Without `outlines`, only
// the faces' stream: the scene is evaluated anew every step, in the style it is drawn in.
ListGeometry EvaluateList(const CommandList& commands, const std::map<GLuint, ListGeometry>& parts,
                          bool outlines = true);

} // namespace web
