// SPDX-License-Identifier: MIT
#pragma once
// Predicting the firing order, an exercise: the engine halts at every ignition and asks which
// cylinder fires; the student answers with its number and is told right or wrong. What of the
// engine is hidden until then (the digit, the chart ahead of the cursor) and what the prompt
// says follow from this state alone, so every front end shows the same; a front end forwards
// keys and taps, switches the ignition stop as told and draws what it reads here.

#include <optional>
#include <string>
#include <vector>

namespace core {

class Prediction {
public:
    // What leaving the exercise gives back.
    struct Restore {
        bool ignitionStop = false; // as it was set when the exercise began
        bool resume = false;       // the engine ran then and stands at the exercise's halt now
    };
    // An answer given, and the cylinder that fired.
    struct Verdict {
        int answer = 0;
        int cylinder = 0;
        bool Right() const { return answer == cylinder; }
    };
    // What a key, tap or halt did.
    enum class Reply {
        Nothing, // ignored: no cylinder of this engine, or nothing to take
        Typing,  // the first digit of a two-digit number, waiting for the second or Enter
        Judged,  // an answer to the pending question, judged
        Ahead,   // an answer for the next ignition, judged when the engine halts there
    };
    // One sentence of the prompt: a German source text (translated under `Context`) and the
    // numbers for its %1, %2 ….
    struct Phrase {
        const char* text = "";
        std::vector<int> numbers;
    };
    static constexpr char Context[] = "Prediction";

    bool On() const { return on_; }
    // Begins the exercise; the front end then switches the ignition stop on.
    void Begin(bool ignitionStop, bool running);
    // Ends it and forgets every answer; the crank angle and whether the engine runs now decide
    // whether it runs on as before.
    Restore End(int crankAngle, bool running);

    // The engine has halted at `crankAngle`, where `cylinder` fires: the question. An answer
    // typed ahead is judged at once.
    Reply Ask(int cylinder, int crankAngle);
    // The question no longer fits the engine (another layout): withdrawn, unanswered.
    void Withdraw();

    // A digit key for an engine of `cylinders`. A digit that no second digit can extend to a
    // cylinder's number is the answer at once; a 1 with ten or more cylinders waits for a
    // second digit (10 to 12) or Enter (1).
    Reply Digit(int digit, int cylinders);
    // Enter: the digit typed so far is the answer.
    Reply Confirm(int cylinders);
    // Backspace or Escape: the digit typed so far is dropped.
    void Erase() { typed_.reset(); }
    // A cylinder's number chosen whole (a tap); an answer to the question pending, or else to
    // the next one.
    Reply Answer(int cylinder, int cylinders);

    bool Pending() const { return asked_.has_value(); }
    // The digit typed so far, waiting for a second.
    std::optional<int> Typed() const { return typed_; }
    std::optional<Verdict> Last() const { return last_; }
    int RightAnswers() const { return right_; }
    int Questions() const { return questions_; }

    // The ignition indicator's cylinder while the exercise runs: hidden (0) while the question
    // is open, as the answer would be read off it.
    int ShownCylinder(int lastFired) const { return Pending() ? 0 : lastFired; }
    // The working-cycle chart hides what is still to come, and while a question is open the
    // ignition at the cursor too.
    bool HidesAhead() const { return on_; }
    bool HidesCursorAngle() const { return Pending(); }

    // What the prompt says now, for an engine of `cylinders`, running or not.
    std::vector<Phrase> Prompt(int cylinders, bool running) const;

private:
    Reply Take(int cylinder);

    bool on_ = false;
    bool ignitionStopBefore_ = false;
    bool runningBefore_ = false;
    std::optional<int> asked_;    // the cylinder that fires at the open question
    std::optional<int> haltedAt_; // the crank angle of the last halt
    std::optional<int> typed_;
    std::optional<int> ahead_; // an answer given before the engine reached its ignition
    std::optional<Verdict> last_;
    int right_ = 0;
    int questions_ = 0;
};

} // namespace core
