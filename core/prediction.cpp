// SPDX-License-Identifier: MIT
#include "prediction.h"

#include "translatable.h"

namespace core {

namespace {

// From this many cylinders on, numbers have two digits, all of them beginning with 1.
constexpr int Base = 10;

} // namespace

void Prediction::Begin(bool ignitionStop, bool running) {
    *this = Prediction();
    on_ = true;
    ignitionStopBefore_ = ignitionStop;
    runningBefore_ = running;
}

Prediction::Restore Prediction::End(int crankAngle, bool running) {
    const Restore restore{ignitionStopBefore_,
                          runningBefore_ && !running && haltedAt_ == crankAngle};
    *this = Prediction();
    return restore;
}

Prediction::Reply Prediction::Ask(int cylinder, int crankAngle) {
    if (!on_) {
        return Reply::Nothing;
    }
    haltedAt_ = crankAngle;
    asked_ = cylinder;
    if (ahead_) {
        const int answer = *ahead_;
        ahead_.reset();
        return Take(answer);
    }
    return Reply::Nothing;
}

void Prediction::Withdraw() {
    asked_.reset();
    typed_.reset();
    ahead_.reset();
}

Prediction::Reply Prediction::Digit(int digit, int cylinders) {
    if (!on_ || digit < 0 || digit >= Base) {
        return Reply::Nothing;
    }
    if (typed_) {
        const int number = *typed_ * Base + digit;
        // A second digit that makes no cylinder's number is not taken: the first still waits.
        return number <= cylinders ? Answer(number, cylinders) : Reply::Nothing;
    }
    if (digit == 0 || digit > cylinders) {
        return Reply::Nothing;
    }
    if (digit * Base <= cylinders) {
        typed_ = digit;
        return Reply::Typing;
    }
    return Answer(digit, cylinders);
}

Prediction::Reply Prediction::Confirm(int cylinders) {
    return typed_ ? Answer(*typed_, cylinders) : Reply::Nothing;
}

Prediction::Reply Prediction::Answer(int cylinder, int cylinders) {
    if (!on_ || cylinder < 1 || cylinder > cylinders) {
        return Reply::Nothing;
    }
    typed_.reset();
    if (Pending()) {
        return Take(cylinder);
    }
    ahead_ = cylinder;
    return Reply::Ahead;
}

Prediction::Reply Prediction::Take(int answer) {
    last_ = Verdict{answer, *asked_};
    asked_.reset();
    ++questions_;
    if (last_->Right()) {
        ++right_;
    }
    return Reply::Judged;
}

std::vector<Prediction::Phrase> Prediction::Prompt(int cylinders, bool running) const {
    std::vector<Phrase> out;
    if (!on_) {
        return out;
    }
    if (Pending()) {
        out.push_back(
            {QT_TRANSLATE_NOOP("Prediction",
                               "Welcher Zylinder zündet jetzt? Nummer tippen (1 bis %1)."),
             {cylinders}});
        if (cylinders >= Base) {
            out.push_back({QT_TRANSLATE_NOOP("Prediction", "Zylinder 1: erst 1, dann Enter."), {}});
        }
    } else if (last_) {
        out.push_back(
            last_->Right()
                ? Phrase{QT_TRANSLATE_NOOP("Prediction", "Richtig: Zylinder %1 zündet."),
                         {last_->cylinder}}
                : Phrase{QT_TRANSLATE_NOOP("Prediction", "Falsch (%1): Zylinder %2 zündet."),
                         {last_->answer, last_->cylinder}});
    }
    if (questions_ > 0) {
        out.push_back({QT_TRANSLATE_NOOP("Prediction", "%1 von %2 richtig"), {right_, questions_}});
    }
    if (!Pending()) {
        if (ahead_) {
            out.push_back(
                {QT_TRANSLATE_NOOP("Prediction", "Vorhergesagt: Zylinder %1."), {*ahead_}});
        }
        out.push_back(
            running
                ? Phrase{QT_TRANSLATE_NOOP("Prediction",
                                           "Der Motor hält bei der nächsten Zündung."),
                         {}}
                : Phrase{QT_TRANSLATE_NOOP("Prediction",
                                           "Weiter mit einer Drehrichtung, oder gleich die nächste "
                                           "Nummer tippen."),
                         {}});
    }
    if (typed_) {
        out.push_back({QT_TRANSLATE_NOOP("Prediction", "Eingabe: %1 …"), {*typed_}});
    }
    return out;
}

} // namespace core
