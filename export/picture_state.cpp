#include "picture_state.h"

#include <cmath>

#include "crank_step.h"

namespace exporter {

int PictureState::PixelWidth() const {
    return static_cast<int>(std::lround(width * scale));
}

int PictureState::PixelHeight() const {
    return static_cast<int>(std::lround(height * scale));
}

core::Settings PictureState::Settings() const {
    core::Settings settings;
    settings.cylinders = cylinders;
    settings.stepWidth = stepWidth;
    settings.displayMode = displayMode;
    settings.clockwise = clockwise;
    if (zoom) {
        settings.zoom = static_cast<float>(*zoom);
    }
    settings.crankAngle = crankAngle;
    return settings;
}

std::vector<int> PictureState::CycleAngles() const {
    std::vector<int> angles;
    int angle = crankAngle;
    for (int covered = 0; covered < engine::WorkingCycle; covered += stepWidth) {
        angles.push_back(angle);
        angle = AdvanceCrankAngle(angle, stepWidth, clockwise);
    }
    return angles;
}

} // namespace exporter
