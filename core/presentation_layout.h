// SPDX-License-Identifier: MIT
#pragma once
// Projector mode: a band of large text across the top that names the crank angle, the cylinder
// fired last and its stroke; below it the view, the working-cycle chart under the view, and the
// panel on the right edge. The window and the page arrange it alike.

namespace core {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PresentationPlaces {
    Box band;
    Box view;
    Box chart;
    Box panel;
    // The least height of the band's capital letters in pixels: read from the back of a
    // classroom, text needs a twenty-fifth of the screen's height.
    int capHeight = 0;
};

// The places in a client area of width x height with a panel `panelWidth` wide.
PresentationPlaces ArrangePresentation(int width, int height, int panelWidth);

} // namespace core
