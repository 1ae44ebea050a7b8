// SPDX-License-Identifier: MIT
#include "design.h"

#include <cmath>

#include "translatable.h"

namespace engine {

namespace {

constexpr int FullTurn = 360;
// The crank angle a bank's angle is counted from puts its piston at the bottom; half a turn on,
// at the top.
constexpr int TopOfBank = FullTurn / 2;
constexpr int Banks = 2;

// Cross-plane: the outer throws opposite each other, the inner two opposite each other and a
// quarter turn from the outer ones (throws at 0°, 90°, 270°, 180° from the free end).
constexpr ThrowAngleArray CrossPlaneTurns = {0, 0, 90, 180, 270};

// The designs a teacher contrasts with the layouts: the V8 most road engines have, and the V6
// and V10 built on a 90° block with the layout's own crank, which makes them fire unevenly.
// The V6 and V10 keep the crank and the firing order of the layout with that many cylinders.
constexpr std::size_t ExtraCount = 3;

const std::array<EngineDesign, ExtraCount>& Extras() {
    static const std::array<EngineDesign, ExtraCount> designs = [] {
        ThrowAngleArray six{};
        ComputeThrowAngles(6, six);
        ThrowAngleArray ten{};
        ComputeThrowAngles(10, ten);
        return std::array<EngineDesign, ExtraCount>{{
            {"v8-crossplane",
             QT_TRANSLATE_NOOP("Design", "V8 90° mit Kreuzebenen-Kurbelwelle"),
             8,
             90,
             CrossPlaneTurns,
             {0, 1, 5, 4, 8, 6, 3, 7, 2},
             QT_TRANSLATE_NOOP("Design", "Kreuzebenen-Kurbelwelle, Hubzapfen 90° versetzt")},
            {"v6-90", QT_TRANSLATE_NOOP("Design", "V6 90° mit gemeinsamen Hubzapfen"), 6, 90, six,
             FiringOrder[3], nullptr},
            {"v10-90", QT_TRANSLATE_NOOP("Design", "V10 90° mit gemeinsamen Hubzapfen"), 10, 90,
             ten, FiringOrder[5], nullptr},
        }};
    }();
    return designs;
}

// The five layouts, indexed by their number of throws.
const std::array<EngineDesign, MaxThrows + 1>& LayoutDesigns() {
    static const std::array<EngineDesign, MaxThrows + 1> designs = [] {
        constexpr std::array<const char*, MaxThrows + 1> keys = {"",   "",    "v4", "v6",
                                                                 "v8", "v10", "v12"};
        std::array<EngineDesign, MaxThrows + 1> all{};
        for (int cylinders : engine::Layouts) {
            const int throws = cylinders / 2;
            EngineDesign& d = all[throws];
            d.key = keys[throws];
            d.name = nullptr;
            d.cylinders = cylinders;
            d.bankAngle = WorkingCycle / cylinders;
            ComputeThrowAngles(cylinders, d.throwTurns);
            d.firingOrder = FiringOrder[throws];
            d.crankName = nullptr;
        }
        return all;
    }();
    return designs;
}

int Wrapped(int angle, int period) {
    return ((angle % period) + period) % period;
}

// The crank angle, 0 to 359, at which the cylinder's piston is at the top: where its bank's
// crank angle (its throw's running turn plus or minus half the bank angle) is half a turn.
int TopDeadCentre(const EngineDesign& design, int cylinder) {
    int throwTurn = 0;
    for (int i = 1; i <= ThrowOf(design, cylinder); ++i) {
        throwTurn += static_cast<int>(std::lrint(design.throwTurns[i]));
    }
    const int halfBank = design.bankAngle / 2;
    const int bankTurn = BankOf(design, cylinder) == 1 ? halfBank : -halfBank;
    return Wrapped(TopOfBank - throwTurn - bankTurn, FullTurn);
}

} // namespace

std::array<int, MaxCylinders + 1> IgnitionAngles(const EngineDesign& design) {
    std::array<int, MaxCylinders + 1> angles{};
    angles.fill(-1);
    const int n = design.cylinders;
    const int first = TopDeadCentre(design, design.firingOrder[1]);
    int at = first;
    std::array<int, MaxCylinders + 1> unwrapped{};
    unwrapped[design.firingOrder[1]] = first;
    for (int column = 2; column <= n; ++column) {
        const int cylinder = design.firingOrder[column];
        const int gap = Wrapped(TopDeadCentre(design, cylinder) - at, FullTurn);
        at += gap == 0 ? FullTurn : gap;
        unwrapped[cylinder] = at;
    }
    // The last cylinder must fire before the first fires again, a working cycle on.
    if (at >= first + WorkingCycle) {
        return angles;
    }
    for (int k = 1; k <= n; ++k) {
        angles[k] = Wrapped(unwrapped[k], WorkingCycle);
    }
    return angles;
}

std::span<const EngineDesign> MoreDesigns() {
    return Extras();
}

const EngineDesign& DesignOf(int cylinders, int variant) {
    if (variant >= 1 && variant <= static_cast<int>(Extras().size())) {
        return Extras()[variant - 1];
    }
    return LayoutDesigns()[cylinders / 2];
}

const EngineDesign& DesignOf(const EngineState& engine) {
    return DesignOf(engine.CylinderCount, engine.Variant);
}

int VariantOf(std::string_view key, int& cylinders) {
    for (int c : engine::Layouts) {
        if (key == LayoutDesigns()[c / 2].key) {
            cylinders = c;
            return 0;
        }
    }
    for (std::size_t i = 0; i < Extras().size(); ++i) {
        if (key == Extras()[i].key) {
            cylinders = Extras()[i].cylinders;
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

int ThrowOf(const EngineDesign& design, int cylinder) {
    const int throws = design.cylinders / Banks;
    return cylinder > throws ? cylinder - throws : cylinder;
}

std::array<int, 2> CylindersOnThrow(const EngineDesign& design, int throwIndex) {
    return {throwIndex, throwIndex + design.cylinders / Banks};
}

int BankOf(const EngineDesign& design, int cylinder) {
    return cylinder > design.cylinders / Banks ? 2 : 1;
}

int IgnitionAngleOf(const EngineState& engine, int cylinder) {
    // The layouts by their throws, then the further designs.
    static const auto tables = [] {
        std::array<std::array<int, MaxCylinders + 1>, MaxThrows + 1 + ExtraCount> t{};
        for (int cylinders : engine::Layouts) {
            t[cylinders / 2] = IgnitionAngles(LayoutDesigns()[cylinders / 2]);
        }
        for (std::size_t i = 0; i < Extras().size(); ++i) {
            t[MaxThrows + 1 + i] = IgnitionAngles(Extras()[i]);
        }
        return t;
    }();
    const std::size_t row =
        engine.Variant > 0 ? MaxThrows + engine.Variant : static_cast<std::size_t>(engine.Throws());
    return tables[row][cylinder];
}

std::vector<int> FiringIntervals(const EngineDesign& design, int bank) {
    const std::array<int, MaxCylinders + 1> angles = IgnitionAngles(design);
    std::vector<int> fired;
    for (int column = 1; column <= design.cylinders; ++column) {
        const int cylinder = design.firingOrder[column];
        if (bank == 0 || BankOf(design, cylinder) == bank) {
            fired.push_back(angles[cylinder]);
        }
    }
    std::vector<int> intervals;
    for (std::size_t p = 0; p < fired.size(); ++p) {
        const int next = fired[(p + 1) % fired.size()];
        const int gap = Wrapped(next - fired[p], WorkingCycle);
        intervals.push_back(gap == 0 ? WorkingCycle : gap);
    }
    return intervals;
}

const FiringOrderRow& EngineState::FiringRow() const {
    // The layouts read their own row of the table.
    return Variant == 0 ? FiringOrder[Throws()] : DesignOf(*this).firingOrder;
}

void EngineState::SetDesign(int variant) {
    const EngineDesign& design = DesignOf(CylinderCount, variant);
    CylinderCount = design.cylinders;
    BankAngle = design.bankAngle;
    FiringInterval = WorkingCycle / CylinderCount;
    Variant = design.name == nullptr ? 0 : variant;
}

} // namespace engine
