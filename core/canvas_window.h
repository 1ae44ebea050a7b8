// SPDX-License-Identifier: MIT
#pragma once
// The part of the view that the page's WebGL canvas covers where the compositor shows the
// background around the model: only as far as the model reaches, so that software WebGL clears,
// reads back and composites fewer pixels every frame. The canvas keeps the view's bottom left
// corner, where OpenGL's window coordinates start: a rasteriser rounds where a vertex falls from
// there, and a canvas of another origin would give an edge pixel to the other side now and then.
// It follows the model with room to spare and changes only when the model leaves it or shrinks
// well inside it: a canvas of a new size costs new buffers.

#include <optional>

namespace canvas_window {

// The canvas's width and height in device pixels, from the view's bottom left corner.
struct Box {
    int width = 0;
    int height = 0;

    bool operator==(const Box&) const = default;
};

// Where a frame draws, in normalised device coordinates: x to the right and y up, -1 to 1
// across the view.
struct Reach {
    double left, bottom, right, top;
};

// The box of the frame to come in a view of width x height device pixels, after `current`:
// it holds every pixel of the view the frame can draw in `reach` (none: nothing is drawn), and
// its width and height are multiples of `step` pixels (whole CSS pixels at that many device
// pixels to the CSS pixel) or the view's own.
Box Follow(const Box& current, const std::optional<Reach>& reach, int width, int height, int step);

} // namespace canvas_window
