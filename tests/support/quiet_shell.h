// SPDX-License-Identifier: MIT
// A front end that asks nothing of the core: for tests of the core's rules and words alone.
#pragma once

#include "core_program.h"

namespace core::testing {

class QuietShell final : public Shell {
public:
    void CompileScene(const engine::EnginePose&, bool) override {}
    void RequestRepaint() override {}
    void ShowLastFired(int) override {}
    void IgnitionStopped() override {}
    void ZoomRaised(int) override {}
    void StopTurning() override {}
};

} // namespace core::testing
