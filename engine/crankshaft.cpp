// SPDX-License-Identifier: MIT
#include "crankshaft.h"

#include "design.h"

#include <cmath>

#include "circle.h"
#include "emit.h"
#include "round_faces.h"

namespace engine {

namespace {

constexpr std::array<GLfloat, 3> GearColour = {0.0f, 0.0f, 0.9f};
constexpr std::array<GLfloat, 3> ShaftColour = {0.9f, 0.9f, 0.9f};

void FlatNormal(GlSink& gl, Facing facing) {
    gl.Normal(0.0f, 0.0f, facing == Facing::PlusZ ? 1.0f : -1.0f);
}

// A side-surface pair at a corner of an outline: upper vertex first, as in every strip here.
void CornerPair(GlSink& gl, double x, double y, double zUpper, double zLower) {
    Vertex(gl, x, y, zUpper);
    Vertex(gl, x, y, zLower);
}

void SectionPair(GlSink& gl, const RoundSection& c, int k, double zUpper, double zLower) {
    SectionVertex(gl, c, k, zUpper);
    SectionVertex(gl, c, k, zLower);
}

// Annulus in the plane z, inner vertex before outer: growing angle faces +z, falling angle -z.
void FlatRing(GlSink& gl, int segments, double inner, double outer, double z, Facing facing) {
    const RoundSection in{segments, inner};
    const RoundSection out{segments, outer};
    gl.Begin(GL_QUAD_STRIP);
    FlatNormal(gl, facing);
    for (int i = 0; i <= segments; ++i) {
        const int k = facing == Facing::PlusZ ? i : segments - i;
        SectionVertex(gl, in, k, z);
        SectionVertex(gl, out, k, z);
    }
    gl.End();
}

// --- Gear ------------------------------------------------------------------------------------

// Tooth ends on the even segments; towards -z each quad and the sequence of teeth reverse.
void ToothFaces(GlSink& gl, double z, Facing facing) {
    const int n = GearSegments;
    const RoundSection root{n, GearRootRadius};
    const RoundSection tip{n, GearTipRadius};
    const bool front = facing == Facing::PlusZ;
    gl.Begin(GL_QUADS);
    FlatNormal(gl, facing);
    for (int i = 0; i < n; i += 2) {
        const int k = front ? i : n - 2 - i;
        const int first = front ? k : k + 1;
        const int second = front ? k + 1 : k;
        SectionVertex(gl, root, first, z);
        SectionVertex(gl, tip, first, z);
        SectionVertex(gl, tip, second, z);
        SectionVertex(gl, root, second, z);
    }
    gl.End();
}

void ContourNormal(GlSink& gl, double x, double y) {
    gl.Normal(static_cast<GLfloat>(x), static_cast<GLfloat>(y), 0.0f);
}

// Top land, trailing flank, gap bottom, leading flank of the next tooth. The flank normals are
// the tangents, so the flanks light as the flat walls they are.
void ToothContour(GlSink& gl, double zUpper, double zLower) {
    const int n = GearSegments;
    const RoundSection root{n, GearRootRadius};
    const RoundSection tip{n, GearTipRadius};
    gl.Begin(GL_QUAD_STRIP);
    for (int k = 0; k < n; k += 2) {
        const double a0 = SegmentAngle(k, n);
        const double a1 = SegmentAngle(k + 1, n);
        const double a2 = SegmentAngle(k + 2, n);
        ContourNormal(gl, std::cos(a0), std::sin(a0));
        SectionPair(gl, tip, k, zUpper, zLower);
        ContourNormal(gl, std::cos(a1), std::sin(a1));
        SectionPair(gl, tip, k + 1, zUpper, zLower);
        ContourNormal(gl, -std::sin(a1), std::cos(a1));
        SectionPair(gl, root, k + 1, zUpper, zLower);
        ContourNormal(gl, std::cos(a2), std::sin(a2));
        SectionPair(gl, root, k + 2, zUpper, zLower);
        ContourNormal(gl, std::sin(a2), -std::cos(a2));
        SectionPair(gl, tip, k + 2, zUpper, zLower);
    }
    gl.End();
}

// --- Crank web -------------------------------------------------------------------------------

constexpr RoundSection WebDisc{PartSegments, WebRadius};
constexpr RoundSection WebTongueEnd{PartSegments, WebEndRadius, -CrankRadius};

// The outline is not convex. OpenGL splits a polygon into a fan from its first vertex, and only
// from an inner corner of the shoulder does that fan cover the outline exactly: keep the order.
void WebFace(GlSink& gl, double z, Facing facing) {
    const int n = PartSegments;
    const int h = n / 2;
    const bool front = facing == Facing::PlusZ;
    const double firstCorner = front ? -WebEndRadius : WebEndRadius;
    gl.Begin(GL_POLYGON);
    FlatNormal(gl, facing);
    Vertex(gl, firstCorner, 0.0, z);
    SectionSweep(gl, WebTongueEnd, front ? h : n, front ? n : h, z);
    Vertex(gl, -firstCorner, 0.0, z);
    SectionSweep(gl, WebDisc, front ? 0 : h, front ? h : 0, z);
    gl.End();
}

// One strip round the whole outline. It begins by running in along the underside of the right
// shoulder and back out, so that quad of the way in faces +y; the way back covers it.
void WebContour(GlSink& gl, double zUpper, double zLower) {
    const int n = PartSegments;
    const int h = n / 2;
    gl.Begin(GL_QUAD_STRIP);
    ContourNormal(gl, 0.0, -1.0);
    CornerPair(gl, WebRadius, 0.0, zUpper, zLower);
    CornerPair(gl, WebEndRadius, 0.0, zUpper, zLower);
    CornerPair(gl, WebRadius, 0.0, zUpper, zLower);
    for (int k = 0; k <= h; ++k) {
        RadialNormal(gl, k, n);
        SectionPair(gl, WebDisc, k, zUpper, zLower);
    }
    ContourNormal(gl, 0.0, -1.0);
    CornerPair(gl, -WebRadius, 0.0, zUpper, zLower);
    CornerPair(gl, -WebEndRadius, 0.0, zUpper, zLower);
    ContourNormal(gl, -1.0, 0.0);
    CornerPair(gl, -WebEndRadius, 0.0, zUpper, zLower);
    CornerPair(gl, -WebEndRadius, -CrankRadius, zUpper, zLower);
    for (int k = h; k < n; ++k) {
        RadialNormal(gl, k, n);
        SectionPair(gl, WebTongueEnd, k, zUpper, zLower);
    }
    ContourNormal(gl, 1.0, 0.0);
    CornerPair(gl, WebEndRadius, -CrankRadius, zUpper, zLower);
    CornerPair(gl, WebEndRadius, 0.0, zUpper, zLower);
    gl.End();
}

} // namespace

void DrawGear(GlSink& gl, int displayMode) {
    Move(gl, 0.0, 0.0, GearThickness);
    if (displayMode != DisplayLines) {
        FlatRing(gl, GearSegments, JournalRadius, GearRootRadius, 0.0, Facing::PlusZ);
    }
    ToothFaces(gl, 0.0, Facing::PlusZ);
    FlatRing(gl, GearSegments, JournalRadius, GearRootRadius, -GearThickness, Facing::MinusZ);
    ToothFaces(gl, -GearThickness, Facing::MinusZ);
    ToothContour(gl, 0.0, -GearThickness);
}

void DrawCrankWeb(GlSink& gl) {
    Move(gl, 0.0, 0.0, WebThickness);
    WebFace(gl, 0.0, Facing::PlusZ);
    WebFace(gl, -WebThickness, Facing::MinusZ);
    WebContour(gl, 0.0, -WebThickness);
}

void DrawCrankPin(GlSink& gl, int displayMode) {
    Move(gl, 0.0, 0.0, PinLength);
    if (displayMode == DisplayFaces) {
        return;
    }
    const RoundSection pin{ShaftSegments, PinRadius, -CrankRadius};
    Mantle(gl, pin, 0.0, -PinLength);
    EndDisc(gl, pin, 0.0, Facing::PlusZ);
    EndDisc(gl, pin, -PinLength, Facing::MinusZ);
}

void DrawThrow(GlSink& gl, int displayMode) {
    DrawCrankWeb(gl);
    DrawCrankPin(gl, displayMode);
    DrawCrankWeb(gl);
}

void DrawJournal(GlSink& gl, int displayMode) {
    Move(gl, 0.0, 0.0, JournalLength);
    const RoundSection journal{ShaftSegments, JournalRadius};
    Mantle(gl, journal, 0.0, -JournalLength);
    if (displayMode == DisplayFaces) {
        return;
    }
    EndDisc(gl, journal, 0.0, Facing::PlusZ);
    EndDisc(gl, journal, -JournalLength, Facing::MinusZ);
}

void DrawEndJournal(GlSink& gl) {
    Move(gl, 0.0, 0.0, -JournalLength);
    const RoundSection journal{ShaftSegments, JournalRadius};
    EndDisc(gl, journal, -JournalLength, Facing::MinusZ);
    Mantle(gl, journal, 0.0, -JournalLength);
}

void DrawFlangedJournal(GlSink& gl) {
    const double length = JournalLength + FlangeThickness + GearThickness;
    const double flangeOuter = -GearThickness;
    const double flangeInner = -GearThickness - FlangeThickness;
    Move(gl, 0.0, 0.0, length);
    const RoundSection journal{ShaftSegments, JournalRadius};
    EndDisc(gl, journal, 0.0, Facing::PlusZ);
    Mantle(gl, journal, 0.0, -length);
    FlatRing(gl, ShaftSegments, JournalRadius, FlangeRadius, flangeOuter, Facing::PlusZ);
    FlatRing(gl, ShaftSegments, JournalRadius, FlangeRadius, flangeInner, Facing::MinusZ);
    Mantle(gl, RoundSection{ShaftSegments, FlangeRadius}, flangeOuter, flangeInner);
}

void CompileCrankshaftList(GlSink& gl, const EngineState& engine, int displayMode) {
    const int throws = engine.Throws();
    const ThrowAngleArray& throwAngles = DesignOf(engine).throwTurns;

    gl.NewList(CrankshaftList, GL_COMPILE);
    gl.PushMatrix();
    SetPartMaterial(gl);
    gl.Color3(GearColour[0], GearColour[1], GearColour[2]);
    DrawGear(gl, displayMode);
    // From the gear's outer face back to where the end journal's inner end must stand so that
    // the flanged journal, drawn last, ends flush with that face.
    Move(gl, 0.0, 0.0, (GearThickness - FlangeThickness) - ThrowPitch * throws);
    gl.Color3(ShaftColour[0], ShaftColour[1], ShaftColour[2]);

    DrawEndJournal(gl);
    for (int i = 1; i <= throws; ++i) {
        // Turns accumulate: each is taken against the throw before.
        const double turn = throwAngles[i];
        if (turn != 0.0) {
            Turn(gl, turn);
        }
        DrawThrow(gl, displayMode);
        if (i < throws) {
            DrawJournal(gl, displayMode);
        }
    }
    DrawFlangedJournal(gl);
    gl.PopMatrix();
    gl.EndList();
}

} // namespace engine
