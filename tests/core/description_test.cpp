// SPDX-License-Identifier: MIT
#include "description.h"
#include "quiet_shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace core {
namespace {

using testing::QuietShell;

// A core standing at `angle` on the given design, as after a chosen angle.
struct Standing {
    QuietShell shell;
    Program program{shell};
    Prediction prediction;

    Standing(int cylinders, int variant, int angle) {
        program.StartUp(
            632, 434, 515, 434, [] {}, [] {});
        Settings settings;
        settings.cylinders = cylinders;
        settings.variant = variant;
        settings.crankAngle = angle;
        program.Apply(settings);
        program.SetTurning(Turning::Stopped);
        program.SetCrankAngle(angle);
    }
};

std::string German(const char*, const char* source) {
    return source;
}

// The catalogue's English for the texts these tests meet; a text missing here shows up as
// "??" in the result, so that a text asked under the wrong context is seen.
std::string English(const char* context, const char* source) {
    static const std::map<std::pair<std::string, std::string>, std::string> texts = {
        {{"Description", "Kurbelwinkel %1°, %2"}, "Crank angle %1°, %2"},
        {{"Description", "Zylinder %1 im %2"}, "cylinder %1 at %2"},
        {{"Description", "Zylinder %1 beim %2"}, "cylinder %1 in the %2 stroke"},
        {{"Stroke", "Zünd-OT"}, "ignition TDC"},
        {{"Stroke", "Arbeiten"}, "Power"},
    };
    const auto found = texts.find({context, source});
    return found != texts.end() ? found->second : "??";
}

TEST(Announcement, NamesTheAngleAndWhereTheCylinderFiredLastStands) {
    struct Case {
        int from;
        int degrees; // stepped after the jump to the next ignition, back when negative
        const char* said;
    };
    // The V6 fires cylinder 3 at 600 (1-4-2-5-3-6); a degree on it works, and a degree short
    // of it the one before (5) is named, in its power stroke.
    const Case cases[] = {
        {590, 0, "Kurbelwinkel 600°, Zylinder 3 im Zünd-OT"},
        {590, 1, "Kurbelwinkel 601°, Zylinder 3 beim Arbeiten"},
        {590, -1, "Kurbelwinkel 599°, Zylinder 5 beim Arbeiten"},
    };
    for (const Case& c : cases) {
        Standing s(6, 0, c.from);
        s.program.JumpToIgnition(true);
        for (int k = 0; k < std::abs(c.degrees); ++k) {
            s.program.StepDegree(c.degrees > 0);
        }
        EXPECT_EQ(Announcement(s.program, s.prediction, German), c.said) << c.degrees;
    }
    Standing v6(6, 0, 590);
    v6.program.JumpToIgnition(true);
    EXPECT_EQ(Announcement(v6.program, v6.prediction, English),
              "Crank angle 600°, cylinder 3 at ignition TDC");
    v6.program.StepDegree(true);
    EXPECT_EQ(Announcement(v6.program, v6.prediction, English),
              "Crank angle 601°, cylinder 3 in the Power stroke");
}

// The whole state names the design, the angle, the cylinder fired last and every cylinder in
// its number's order, each where the status line would put it.
TEST(StateDescription, NamesEveryCylinder) {
    Standing v8(8, 0, 136);
    const std::string said = StateDescription(v8.program, v8.prediction, German);
    EXPECT_EQ(said, "V8 mit 90° Spreizwinkel, Kurbelwinkel 136°, zuletzt gezündet: Zylinder 1; "
                    "Zylinder 1 beim Arbeiten, Zylinder 2 beim Verdichten, Zylinder 3 beim "
                    "Ausstoßen, Zylinder 4 beim Ansaugen, Zylinder 5 beim Ausstoßen, Zylinder 6 "
                    "beim Arbeiten, Zylinder 7 beim Ansaugen, Zylinder 8 beim Verdichten.");
    v8.program.JumpToIgnition(true);
    const std::string fired = StateDescription(v8.program, v8.prediction, German);
    const std::string last = std::to_string(v8.program.LastFired());
    EXPECT_NE(fired.find("zuletzt gezündet: Zylinder " + last + ";"), std::string::npos);
    EXPECT_NE(fired.find("Zylinder " + last + " im Zünd-OT"), std::string::npos) << fired;

    Standing crossPlane(8, 1, 0);
    EXPECT_EQ(StateDescription(crossPlane.program, crossPlane.prediction, German)
                  .rfind("V8 90° mit Kreuzebenen-Kurbelwelle, Kurbelwinkel 0°", 0),
              0u);
}

// The exercise asks which cylinder fires: nothing said may give the answer away while the
// question is open, and what it says to do is said instead.
TEST(Description, ThePredictionsQuestionKeepsTheCylinderHidden) {
    Standing v6(6, 0, 590);
    v6.prediction.Begin(false, false);
    v6.program.JumpToIgnition(true);
    v6.prediction.Ask(v6.program.LastFired(), 600);
    const std::string announced = Announcement(v6.program, v6.prediction, German);
    EXPECT_EQ(announced, "Kurbelwinkel 600°. Welcher Zylinder zündet jetzt? Nummer tippen "
                         "(1 bis 6).");
    const std::string state = StateDescription(v6.program, v6.prediction, German);
    EXPECT_EQ(state.find("Zylinder 3"), std::string::npos) << state;
    EXPECT_EQ(DigitName(v6.program, v6.prediction, German), "Zuletzt gezündet: verdeckt");

    v6.prediction.Answer(3, 6);
    EXPECT_EQ(DigitName(v6.program, v6.prediction, German), "Zuletzt gezündet: Zylinder 3");
    EXPECT_EQ(Announcement(v6.program, v6.prediction, German),
              "Kurbelwinkel 600°, Zylinder 3 im Zünd-OT. Richtig: Zylinder 3 zündet. 1 von 1 "
              "richtig. Weiter mit einer Drehrichtung, oder gleich die nächste Nummer tippen.");
}

} // namespace
} // namespace core
