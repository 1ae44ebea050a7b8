// SPDX-License-Identifier: MIT
// The page's JavaScript API to the ignitions' sound: the samples of a bank's click and the
// ignitions of a working cycle, as the core computes them for the window too. The page only
// hands them to Web Audio.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <vector>

#include "ignition_sound.h"
#include "web_program.h"

namespace web {

namespace {

using emscripten::val;
namespace sound = core::ignition_sound;

// A copy the page keeps, not a view into the module's memory.
val Click(int bank, int sampleRate) {
    const std::vector<float> samples = sound::Click(bank, sampleRate);
    return val::global("Float32Array")
        .new_(val(emscripten::typed_memory_view(samples.size(), samples.data())));
}

// The ignitions of one working cycle from the state as it stands, at one cycle in
// `cycleSeconds`, as the engine turns: {seconds, cylinder, bank} each.
val CycleOnsets(WebProgram& p, double cycleSeconds) {
    const core::Program& c = p.Core();
    val out = val::array();
    for (const sound::Onset& onset :
         sound::CycleOnsets(c.Engine, c.View.CrankAngle, c.Clockwise, cycleSeconds)) {
        val o = val::object();
        o.set("seconds", onset.seconds);
        o.set("cylinder", onset.cylinder);
        o.set("bank", onset.bank);
        out.call<void>("push", o);
    }
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(sound) {
    using emscripten::function;
    function("ignitionClick", &Click);
    function("ignitionPitch", &sound::PitchOf);
    function("cycleOnsets", &CycleOnsets);
}

} // namespace web
