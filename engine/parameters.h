// SPDX-License-Identifier: MIT
#pragma once
// Everything the engine model knows about an engine: dimensions, segment counts, tables, list
// names and materials (all constant), plus the few values that change at run time, grouped in
// EngineState. Lengths are model units, angles degrees.

#include <array>
#include <cstdint>

namespace engine {

// --- Dimensions -------------------------------------------------------------------------------
inline constexpr double WebRadius = 8.0;
inline constexpr double WebEndRadius = 4.0;
inline constexpr double WebThickness = 2.0;
inline constexpr double CrankRadius = 5.0;
inline constexpr double PinRadius = 2.0;
inline constexpr double PinLength = 8.0;
inline constexpr double JournalRadius = 2.5;
inline constexpr double JournalLength = 6.0;
inline constexpr double FlangeThickness = 2.0;
inline constexpr double FlangeRadius = 6.0;
inline constexpr double PistonRadius = 5.0;
inline constexpr double PistonInnerRadius = 4.0;
inline constexpr double PistonHeight = 8.0;
inline constexpr double PistonTop = 5.0;
inline constexpr double HeadClearance = 2.0;
inline constexpr double RodLength = 20.0;
inline constexpr double RodEyeRadius = 3.0;
inline constexpr double RodShankHalfDepth = 1.5;
inline constexpr double RodHalfThickness = 2.0;
inline constexpr double GearTipRadius = 16.0;
inline constexpr double GearThickness = 3.0;
inline constexpr double GearRootRadius = 14.5;

// Length of one throw with its main journal: the step from one throw to the next along the
// crank axis.
inline constexpr double ThrowPitch = JournalLength + PinLength + 2.0 * WebThickness;

// Height of every cylinder head above the crank axis, summed in this order.
inline constexpr double CylinderHeadHeight = RodLength + PinRadius + PistonHeight + HeadClearance;

// --- Segment counts: a full circle is divided into this many equal segments -------------------
inline constexpr std::int16_t PartSegments = 40;
inline constexpr std::int16_t ShaftSegments = 40;
inline constexpr std::int16_t GearSegments = 96;

// --- Layouts ----------------------------------------------------------------------------------
inline constexpr int MaxCylinders = 12;
inline constexpr int MaxThrows = MaxCylinders / 2;
// Cycle of a four-stroke cylinder in crank degrees.
inline constexpr int WorkingCycle = 720;

// Row = CylinderCount div 2 (2 to 6), column p (1 to 12) = cylinder that fires p-th.
// Index 0 of rows and columns is unused so the indices read as in the tables.
using FiringOrderRow = std::array<std::uint8_t, MaxCylinders + 1>;
inline constexpr std::array<FiringOrderRow, MaxThrows + 1> FiringOrder = {{
    {},
    {},
    {0, 1, 3, 4, 2},
    {0, 1, 4, 2, 5, 3, 6},
    {0, 1, 8, 2, 7, 4, 5, 3, 6},
    {0, 1, 6, 2, 7, 4, 9, 5, 10, 3, 8},
    {0, 1, 7, 5, 11, 3, 9, 6, 12, 2, 8, 4, 10},
}};

// Step widths offered by the step-width bar, indexed by its position 0 to 3.
inline constexpr std::array<std::uint8_t, 4> StepTable = {4, 12, 18, 27};

// --- Display-list names of the three parts (fixed, not generated) -----------------------------
inline constexpr std::int32_t PistonList = 10;
inline constexpr std::int32_t RodList = 20;
inline constexpr std::int32_t CrankshaftList = 30;

// --- Materials --------------------------------------------------------------------------------
using Vector4f = std::array<float, 4>;
inline constexpr Vector4f PistonMaterial = {0.0f, 0.0f, 0.6f, 0.8f};
inline constexpr Vector4f PartAmbientDiffuse = {0.5f, 0.8f, 0.1f, 0.0f};
inline constexpr Vector4f PartSpecular = {1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr float PartShininess = 40.0f;

// The layouts offered, by cylinder count; CylinderCount always holds one of them.
inline constexpr std::array<int, 5> Layouts = {4, 6, 8, 10, 12};

// --- Drawing styles, as the view's DisplayMode holds them; some part shapes depend on them ---
// Any other value draws no background and leaves the polygon mode as it was.
inline constexpr std::int32_t DisplayFaces = 1;
inline constexpr std::int32_t DisplayLines = 2;
inline constexpr std::int32_t DisplayPoints = 3;

// --- Run-time state ---------------------------------------------------------------------------
// The layout and step values that the controls overwrite. Everything that follows from them at
// a crank angle is worked out as an EnginePose (pose.h), never stored here.
struct EngineState {
    std::int32_t CylinderCount = 6;
    std::int32_t BankAngle = 120;
    std::int32_t FiringInterval = 120;
    std::int32_t StepWidth = 4;
    // 0 for the layout of CylinderCount; from 1 on, one of the further designs (design.h).
    std::int32_t Variant = 0;

    // Sets CylinderCount and, from it, BankAngle and FiringInterval together.
    void SetLayout(int cylinders) {
        Variant = 0;
        CylinderCount = cylinders;
        BankAngle = WorkingCycle / CylinderCount;
        FiringInterval = BankAngle;
    }
    int Throws() const { return CylinderCount / 2; }
    // Sets the design's cylinders and bank angle; FiringInterval is then the mean interval.
    void SetDesign(int variant);
    const FiringOrderRow& FiringRow() const;
};

} // namespace engine
