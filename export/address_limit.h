// SPDX-License-Identifier: MIT
#pragma once
// Mesa's software renderer gives every drawing thread buffers of the whole picture's tiles and
// does not survive when one of them finds no memory. Under a limit of the address space
// (ulimit -v) the exporter draws with few threads, so that the limit meets an allocation the
// program checks, not one inside Mesa.

namespace exporter {

// Before the first OpenGL context; a thread count the user set is kept.
void FewerDrawingThreadsUnderALimit();

} // namespace exporter
