// SPDX-License-Identifier: MIT
#pragma once
// Drawing one frame of the view from its state. No Qt and no window here: the view window and a
// headless program draw the same frames by these.

#include <GL/gl.h>
#include <GL/glext.h>

#include "view_state.h"

namespace frame {

// Mesa fills a window's buffer top row first and a framebuffer object bottom row first, and
// which pixel a line, a point or an edge on a pixel centre takes follows the rows, not the
// picture. A framebuffer object drawn with the clip origin at the upper left is filled as the
// window's buffer is, pixel for pixel, and holds its rows top row first.
//
// Sets that origin where the context has clip control (OpenGL 4.5 or ARB_clip_control) and
// says so; where it has none, nothing changes and the picture is drawn bottom row first as
// usual. `clipControl` is glClipControl as the caller's window system finds it.
bool DrawTopRowFirst(PFNGLCLIPCONTROLPROC clipControl);
// OpenGL's own origin at the lower left again, after DrawTopRowFirst set the other.
void DrawBottomRowFirst(PFNGLCLIPCONTROLPROC clipControl);
// One frame of the view as it stands into width x height pixels of the current framebuffer:
// the viewport, the projection and the fixed state set first, in one place, so that a frame
// depends on nothing a frame or a context before it left; then the background in the faces
// style and the scene list under the view's matrix. The pending turn stays pending.
void DrawFrame(const ViewState& view, GLuint sceneList, int width, int height);

} // namespace frame
