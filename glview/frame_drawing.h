// SPDX-License-Identifier: MIT
#pragma once
// Drawing one frame of the view from its state, and the fixed OpenGL state it relies on. No Qt
// and no window here: the view window and a headless program draw the same frames by these.

#include <GL/gl.h>
#include <GL/glext.h>

#include "view_state.h"

namespace frame {

// The state every context of the view gets once, right after it is made: depth test, culling,
// lighting with colour tracking and the light fixed to the viewer. Leaves the model-view
// matrix at identity.
void SetFixedState();
// Light 0, set under the identity model-view matrix so it stays fixed to the viewer.
void SetupLighting();
// The view rotation at start, composed by OpenGL: Rx(45) * R(30 about -y).
TMatrix InitialViewMatrix();
// Orthographic projection for the view's zoom and aspect; leaves the matrix mode at projection.
void ApplyProjection(const ViewState& view);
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
// Clears and draws one frame into the current framebuffer under the current viewport: the
// background in the faces style, the pending rotation (consumed here) and the scene list.
void DrawFrame(ViewState& view, GLuint sceneList);

} // namespace frame
