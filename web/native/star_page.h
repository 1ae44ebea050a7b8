// SPDX-License-Identifier: MIT
#pragma once
// The page's crank star: what the window's star canvas keeps for the page's canvas, which only
// draws the shapes it is handed.

#include <string>

#include "core_program.h"
#include "crank_star_scene.h"

namespace web {

class StarPage {
public:
    explicit StarPage(chart::Translate translate);

    // The core's state at `width` x `height` CSS pixels; true when the star must be drawn again.
    // `lastFired` is the cylinder shown as fired last, 0 while it is to be predicted.
    bool Follow(const core::Program& program, int lastFired, double width, double height);
    void Retranslate();
    std::string ShapesJson() const;

private:
    chart::Translate translate_;
    chart::StarTexts texts_;
    chart::CrankStar star_;
    chart::StarGeometry geometry_;
    bool stale_ = true;
};

} // namespace web
