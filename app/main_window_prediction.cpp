// SPDX-License-Identifier: MIT
// "Bewegung → Vorhersage": the exercise of predicting the firing order. The rule is the core's
// (core::Prediction); here its keys are taken and what it says is shown: the digit, the prompt
// in the status line, the chart's cover.

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QShortcut>

#include "controls.h"
#include "help_window.h"
#include "main_window.h"

namespace {

// What the digit shows while the answer is still to be given.
constexpr char HiddenDigit[] = "?";
constexpr char PhraseSeparator[] = "   ·   ";

// The number row and the keypad alike; Enter takes a lone 1, Backspace drops it.
std::vector<QKeySequence> AnswerSequences() {
    std::vector<QKeySequence> keys;
    for (int d = 0; d <= 9; ++d) {
        keys.emplace_back(Qt::Key_0 + d);
        keys.emplace_back(QKeyCombination(Qt::KeypadModifier, Qt::Key(Qt::Key_0 + d)));
    }
    keys.emplace_back(Qt::Key_Return);
    keys.emplace_back(QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter));
    keys.emplace_back(Qt::Key_Backspace);
    return keys;
}

} // namespace

void TOpenGL_box::CreatePredictionItem() {
    Bewegung1->addSeparator();
    Vorhersage1 = Bewegung1->addAction(QString());
    Vorhersage1->setObjectName("Vorhersage1");
    Vorhersage1->setCheckable(true);
    connect(Vorhersage1, &QAction::toggled, this, [this] { Vorhersage1Click(Vorhersage1); });
}

void TOpenGL_box::Vorhersage1Click(QObject* /*sender*/) {
    const bool on = Vorhersage1->isChecked();
    if (on == prediction_.On()) {
        return;
    }
    if (on) {
        prediction_.Begin(Core.IgnitionStop(), Running);
        // The exercise halts where the ignition stop does; the box shows it and stays so.
        Core.SetIgnitionStop(true);
        CheckBox1->setEnabled(false);
        for (const QKeySequence& key : AnswerSequences()) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setProperty(HelpWindow::NoteProperty, tr("beantwortet die Vorhersage"));
            connect(shortcut, &QShortcut::activated, this, [this, key] { AnswerKey(key); });
            answerKeys_.push_back(shortcut);
        }
    } else {
        const core::Prediction::Restore restore = prediction_.End(View.CrankAngle, Running);
        qDeleteAll(answerKeys_);
        answerKeys_.clear();
        CheckBox1->setEnabled(true);
        Core.SetIgnitionStop(restore.ignitionStop);
        if (restore.resume) {
            Drehung1->SetItemIndex(Clockwise ? ItemClockwise : ItemAnticlockwise);
        }
    }
    ShowStatusLine();
    FollowPrediction();
}

void TOpenGL_box::AnswerKey(const QKeySequence& key) {
    const QKeyCombination combination = key[0];
    const int cylinders = Core.Engine.CylinderCount;
    const Qt::Key k = combination.key();
    core::Prediction::Reply reply = core::Prediction::Reply::Nothing;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        reply = prediction_.Digit(k - Qt::Key_0, cylinders);
    } else if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        reply = prediction_.Confirm(cylinders);
    } else {
        prediction_.Erase();
    }
    Answered(reply);
}

void TOpenGL_box::Answered(core::Prediction::Reply reply) {
    // An answer for the ignition still to come sends the engine there.
    if (reply == core::Prediction::Reply::Ahead && !Running) {
        Drehung1->SetItemIndex(Clockwise ? ItemClockwise : ItemAnticlockwise);
    }
    FollowPrediction();
}

void TOpenGL_box::AskPrediction() {
    if (prediction_.On()) {
        prediction_.Ask(Core.LastFired(), View.CrankAngle);
        FollowPrediction();
    }
}

void TOpenGL_box::WithdrawPrediction() {
    if (prediction_.On()) {
        prediction_.Withdraw();
        FollowPrediction();
    }
}

QString TOpenGL_box::DigitText(int cylinder) const {
    return prediction_.On() && prediction_.ShownCylinder(cylinder) == 0
               ? QString::fromLatin1(HiddenDigit)
               : QString::number(cylinder);
}

QString TOpenGL_box::PredictionPrompt() const {
    QStringList said;
    for (const core::Prediction::Phrase& phrase :
         prediction_.Prompt(Core.Engine.CylinderCount, Running)) {
        QString text = QCoreApplication::translate(core::Prediction::Context, phrase.text);
        for (int number : phrase.numbers) {
            text = text.arg(number);
        }
        said << text;
    }
    return said.join(QString::fromUtf8(PhraseSeparator));
}

int TOpenGL_box::LabelledCylinder() const {
    return prediction_.ShownCylinder(Core.LastFired());
}

void TOpenGL_box::FollowPrediction() {
    StaticText1->setText(DigitText(Core.LastFired()));
    FollowStatus();
    FollowChart();
    FollowPresentation();
    RequestRepaint(); // the cylinder numbers beside the view
}
