// SPDX-License-Identifier: MIT
#include "prediction.h"

#include <gtest/gtest.h>

#include "design.h"

#include <ostream>
#include <string>

#include "core_program.h"
#include "pose.h"

namespace core {
namespace {

using Reply = Prediction::Reply;

// Keys as a student types them: digits, 'E' for Enter, 'X' for Backspace.
struct KeysCase {
    const char* name;
    int cylinders;
    int fires;
    const char* keys;
    Reply lastReply;
    int judgedAnswer; // 0: no answer judged
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.name;
}

Reply Type(Prediction& p, const std::string& keys, int cylinders) {
    Reply reply = Reply::Nothing;
    for (char key : keys) {
        if (key == 'E') {
            reply = p.Confirm(cylinders);
        } else if (key == 'X') {
            p.Erase();
            reply = Reply::Nothing;
        } else {
            reply = p.Digit(key - '0', cylinders);
        }
    }
    return reply;
}

class PredictionKeys : public testing::TestWithParam<KeysCase> {};

TEST_P(PredictionKeys, TakeTheNumberTheStudentMeant) {
    const KeysCase& c = GetParam();
    Prediction p;
    p.Begin(false, true);
    p.Ask(c.fires, 120);
    EXPECT_EQ(Type(p, c.keys, c.cylinders), c.lastReply);
    if (c.judgedAnswer == 0) {
        EXPECT_TRUE(p.Pending());
        EXPECT_EQ(p.Questions(), 0);
        return;
    }
    EXPECT_FALSE(p.Pending());
    ASSERT_TRUE(p.Last());
    EXPECT_EQ(p.Last()->answer, c.judgedAnswer);
    EXPECT_EQ(p.Last()->cylinder, c.fires);
    EXPECT_EQ(p.Questions(), 1);
    EXPECT_EQ(p.RightAnswers(), c.judgedAnswer == c.fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Entry, PredictionKeys,
    testing::Values(KeysCase{"right", 6, 4, "4", Reply::Judged, 4},
                    KeysCase{"wrong", 6, 4, "5", Reply::Judged, 5},
                    KeysCase{"one_at_once_below_ten", 8, 1, "1", Reply::Judged, 1},
                    KeysCase{"no_such_cylinder", 6, 4, "7", Reply::Nothing, 0},
                    KeysCase{"zero", 12, 4, "0", Reply::Nothing, 0},
                    KeysCase{"one_waits_from_ten", 12, 1, "1", Reply::Typing, 0},
                    KeysCase{"one_then_enter", 12, 1, "1E", Reply::Judged, 1},
                    KeysCase{"ten", 10, 10, "10", Reply::Judged, 10},
                    KeysCase{"twelve", 12, 12, "12", Reply::Judged, 12},
                    KeysCase{"eleven_wrong", 12, 12, "11", Reply::Judged, 11},
                    KeysCase{"no_eleven_in_a_v10", 10, 10, "11", Reply::Nothing, 0},
                    KeysCase{"second_digit_after_a_miss", 10, 10, "110", Reply::Judged, 10},
                    KeysCase{"two_at_once_in_a_v12", 12, 2, "2", Reply::Judged, 2},
                    KeysCase{"erased", 12, 1, "1X", Reply::Nothing, 0},
                    KeysCase{"erased_then_other", 12, 3, "1X3", Reply::Judged, 3},
                    KeysCase{"enter_alone", 6, 4, "E", Reply::Nothing, 0}),
    [](const testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

TEST(Prediction, CountsUntilLeftAndHidesOnlyWhatIsAsked) {
    Prediction p;
    EXPECT_FALSE(p.HidesAhead());
    p.Begin(true, true);
    EXPECT_TRUE(p.HidesAhead());
    EXPECT_FALSE(p.HidesCursorAngle());
    EXPECT_EQ(p.ShownCylinder(6), 6);
    const int fires[] = {1, 4, 2, 5};
    const int answers[] = {1, 4, 3, 5};
    for (int i = 0; i < 4; ++i) {
        p.Ask(fires[i], 120 * (i + 1));
        EXPECT_EQ(p.ShownCylinder(fires[i]), 0);
        EXPECT_TRUE(p.HidesCursorAngle());
        EXPECT_EQ(p.Answer(answers[i], 6), Reply::Judged);
        EXPECT_EQ(p.ShownCylinder(fires[i]), fires[i]);
        EXPECT_FALSE(p.HidesCursorAngle());
    }
    EXPECT_EQ(p.RightAnswers(), 3);
    EXPECT_EQ(p.Questions(), 4);
    const Prediction::Restore r = p.End(480, false);
    EXPECT_TRUE(r.ignitionStop);
    EXPECT_FALSE(p.On());
    EXPECT_EQ(p.Questions(), 0);
    EXPECT_FALSE(p.HidesAhead());
    EXPECT_TRUE(p.Prompt(6, false).empty());
}

TEST(Prediction, AnAnswerAheadIsJudgedAtTheHalt) {
    Prediction p;
    p.Begin(false, false);
    EXPECT_EQ(p.Answer(4, 6), Reply::Ahead);
    EXPECT_FALSE(p.Last());
    EXPECT_EQ(p.Ask(4, 240), Reply::Judged);
    EXPECT_TRUE(p.Last()->Right());
    EXPECT_FALSE(p.Pending());
}

TEST(Prediction, ALayoutChangeWithdrawsTheQuestion) {
    Prediction p;
    p.Begin(false, true);
    p.Ask(12, 0);
    p.Digit(1, 12);
    p.Withdraw();
    EXPECT_FALSE(p.Pending());
    EXPECT_FALSE(p.Typed());
    EXPECT_EQ(p.Questions(), 0);
    EXPECT_EQ(p.Answer(3, 6), Reply::Ahead);
}

// Leaving gives back the ignition stop as it was, and the engine runs on only where the
// exercise halted it.
TEST(Prediction, LeavingRestoresTheStopAndTheRun) {
    struct Case {
        bool stopBefore;
        bool runningBefore;
        int leaveAt;
        bool runningAtLeave;
        Prediction::Restore expected;
    };
    const Case cases[] = {
        {false, true, 120, false, {false, true}}, // halted by the exercise
        {true, true, 121, false, {true, false}},  // moved by hand since
        {false, true, 120, true, {false, false}}, // running anyway
        {false, false, 120, false, {false, false}},
    };
    for (const Case& c : cases) {
        Prediction p;
        p.Begin(c.stopBefore, c.runningBefore);
        p.Ask(1, 120);
        const Prediction::Restore r = p.End(c.leaveAt, c.runningAtLeave);
        EXPECT_EQ(r.ignitionStop, c.expected.ignitionStop);
        EXPECT_EQ(r.resume, c.expected.resume);
    }
}

TEST(Prediction, PromptSaysWhatToDoAndTheCount) {
    Prediction p;
    p.Begin(false, true);
    const auto texts = [&](int cylinders, bool running) {
        std::string out;
        for (const Prediction::Phrase& phrase : p.Prompt(cylinders, running)) {
            out += std::string(phrase.text) + "|";
        }
        return out;
    };
    EXPECT_EQ(texts(6, true), "Der Motor hält bei der nächsten Zündung.|");
    p.Ask(1, 120);
    EXPECT_EQ(texts(6, false), "Welcher Zylinder zündet jetzt? Nummer tippen (1 bis %1).|");
    EXPECT_EQ(texts(12, false), "Welcher Zylinder zündet jetzt? Nummer tippen (1 bis %1).|"
                                "Zylinder 1: erst 1, dann Enter.|");
    p.Digit(1, 12);
    EXPECT_NE(texts(12, false).find("Eingabe: %1 …"), std::string::npos);
    p.Digit(2, 12);
    const std::vector<Prediction::Phrase> said = p.Prompt(12, false);
    ASSERT_GE(said.size(), 2U);
    EXPECT_EQ(std::string(said[0].text), "Falsch (%1): Zylinder %2 zündet.");
    EXPECT_EQ(said[0].numbers, (std::vector<int>{12, 1}));
    EXPECT_EQ(said[1].numbers, (std::vector<int>{0, 1}));
}

// The glue each front end has: the program's ignition stop halts the engine where a cylinder's
// phase reaches 360, and that cylinder is the one asked for, in firing order.
class Halts final : public Shell {
public:
    Program program{*this};
    Prediction prediction;

    void CompileScene(const engine::EnginePose&, bool) override {}
    void RequestRepaint() override {}
    void ShowLastFired(int) override {}
    void IgnitionStopped() override {
        prediction.Ask(program.LastFired(), program.View.CrankAngle);
    }
    void ZoomRaised(int) override {}
    void StopTurning() override {}
};

// The layouts, then the further designs, whose intervals are uneven (variant from 1 on).
std::vector<std::pair<int, int>> Designs() {
    std::vector<std::pair<int, int>> designs;
    for (int cylinders : engine::Layouts) {
        designs.emplace_back(cylinders, 0);
    }
    for (std::size_t i = 0; i < engine::MoreDesigns().size(); ++i) {
        designs.emplace_back(engine::MoreDesigns()[i].cylinders, static_cast<int>(i) + 1);
    }
    return designs;
}

TEST(Prediction, AsksForTheCylindersInFiringOrder) {
    for (const auto& [cylinders, variant] : Designs()) {
        Halts h;
        h.program.ChooseLayout(cylinders);
        if (variant != 0) {
            h.program.ChooseDesign(variant);
        }
        h.program.SetCrankAngle(1);
        h.prediction.Begin(h.program.IgnitionStop(), false);
        h.program.SetIgnitionStop(true);
        const auto order = engine::FiringSequence(h.program.Engine, true);
        const int first = engine::LastIgnition(h.program.Engine, 1, true).cylinder;
        int index = 0;
        while (order[index] != first) {
            ++index;
        }
        h.program.SetPace(SlowCycleSeconds);
        for (int ignition = 1; ignition <= cylinders; ++ignition) {
            h.program.SetTurning(Turning::Clockwise);
            for (double now = 0; h.program.Running; now += 0.05) {
                h.program.Step(now);
            }
            const int expected = order[(index + ignition) % cylinders];
            ASSERT_TRUE(h.prediction.Pending()) << "V" << cylinders;
            EXPECT_EQ(h.program.View.CrankAngle, engine::IgnitionAngle(h.program.Engine, expected));
            EXPECT_EQ(h.prediction.Answer(expected, cylinders), Reply::Judged);
        }
        EXPECT_EQ(h.prediction.RightAnswers(), cylinders);
        h.program.SetIgnitionStop(h.prediction.End(h.program.View.CrankAngle, false).ignitionStop);
        EXPECT_FALSE(h.program.IgnitionStop());
    }
}

} // namespace
} // namespace core
