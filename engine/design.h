// SPDX-License-Identifier: MIT
#pragma once
// An engine design as one value: its cylinders, the angle between its banks, the turns of its
// crank throws, the cylinders that share each throw and its firing order. The five layouts the
// program starts with are designs too; further ones are offered beside them. Where each cylinder
// fires follows from the geometry: at its own top dead centre at the end of compression, met in
// the firing order, so the intervals may differ. Pure computation, no OpenGL.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "parameters.h"
#include "throw_angles.h"

namespace engine {

struct EngineDesign {
    const char* key;  // names it in a link and on the exporter's command line
    const char* name; // as the menu writes it (UTF-8, German; translated under DesignContext)
    int cylinders;
    int bankAngle;
    // Indices 1 to cylinders / 2: throw i's turn against throw i - 1, as the pose turns it.
    ThrowAngleArray throwTurns;
    FiringOrderRow firingOrder; // columns 1 to cylinders
    // What the crank is called where its throws alone do not say it (UTF-8, German; translated
    // under DesignContext), or null.
    const char* crankName;
};

inline constexpr char DesignContext[] = "Design";

// The designs beside the five layouts, in the order the menus offer them; a state names one by
// its place here counted from 1 (EngineState::Variant), 0 being the layout itself.
std::span<const EngineDesign> MoreDesigns();

// The design a state is built from.
const EngineDesign& DesignOf(int cylinders, int variant);
const EngineDesign& DesignOf(const EngineState& engine);

// The variant of the design with this key (the layouts' keys "v4" to "v12" give 0), or -1.
int VariantOf(std::string_view key, int& cylinders);

// Every design shares each crank pin between two cylinders, one per bank, and numbers the
// cylinders bank by bank from the free end (as DIN 73021 counts): throw i carries cylinder i of
// the first bank and cylinder cylinders / 2 + i of the second.
int ThrowOf(const EngineDesign& design, int cylinder);
std::array<int, 2> CylindersOnThrow(const EngineDesign& design, int throwIndex);
// 1 for the first bank, 2 for the second.
int BankOf(const EngineDesign& design, int cylinder);

// Crank angles 0 to 719 at which each cylinder (index 1 to cylinders) fires: the first in the
// firing order at its first top dead centre from crank angle 0 on, every later one at the next
// top dead centre of its own after the one before it. Empty (all -1) when the order does not
// fit the crank: the cylinders would not all fire once within one working cycle.
std::array<int, MaxCylinders + 1> IgnitionAngles(const EngineDesign& design);

// IgnitionAngles of the state's design for one cylinder, worked out once per design.
int IgnitionAngleOf(const EngineState& engine, int cylinder);

// The crank degrees from each ignition to the next in firing order, from the first cylinder in
// the order on; with `bank` 1 or 2, those between the ignitions of that bank alone.
std::vector<int> FiringIntervals(const EngineDesign& design, int bank = 0);

} // namespace engine
