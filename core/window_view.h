// SPDX-License-Identifier: MIT
#pragma once
// How the main window sets up its view and how its controls change it: the view at start-up,
// the turns of the arrow buttons and the zoom for wide layouts. No Qt: a program that draws the
// window's pictures without the window follows the same values.

#include "view_state.h"

namespace window_view {

// The client area at start, and the control panel on its right; the view takes the rest.
inline constexpr int ClientWidth = 632;
inline constexpr int ClientHeight = 434;
inline constexpr int PanelWidth = 117;
inline constexpr int ViewWidth = ClientWidth - PanelWidth;
inline constexpr int ViewHeight = ClientHeight;

// The zoom InitGL sets, then the zoom bar's start position that replaces it.
inline constexpr float InitGlZoom = 40.0f;
inline constexpr int ZoomStart = 44;
inline constexpr int ZoomMin = 1;
inline constexpr int ZoomMax = 100;

// Pending before InitGL, consumed by the unseen first frame.
inline constexpr PendingRotation StartTurn{-180.0f, {0.0f, 1.0f, 0.0f}};
// Pending after InitGL, consumed by the first visible frame.
inline constexpr PendingRotation FirstFrameTilt{75.0f, {1.0f, 0.0f, 0.0f}};

// The turn an arrow button asks for, by its tag (the digit of its place on a numeric keypad):
// rows turn about the screen's x axis, columns about its y axis, by 15 degrees.
PendingRotation ViewButtonTurn(int tag);

// Layouts with more cylinders than this need the model drawn smaller to fit the view: choosing
// one raises a zoom below WideLayoutZoom to it.
inline constexpr int LargestCompactLayout = 8;
inline constexpr int WideLayoutZoom = 60;
inline bool LayoutRaisesZoom(int cylinders, float zoom) {
    return cylinders > LargestCompactLayout && zoom < static_cast<float>(WideLayoutZoom);
}

} // namespace window_view
