// SPDX-License-Identifier: MIT
// What the window offers a lesson beyond the engine's own controls: stepping and slow paces,
// cylinder numbers, a status line, the start view again, the whole engine fitted in, help and
// tooltips.

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include <cmath>

#include "controls.h"
#include "help_window.h"
#include "main_window.h"
#include "translations.h"
#include "window_placement.h"

namespace {

struct MenuItem {
    QAction* TOpenGL_box::*field;
    const char* name;
    const char* caption;
    const char* shortcut;
};

// The keys are the interface a teacher learns; none of them is taken elsewhere in the window.
const MenuItem MotionItems[] = {
    {&TOpenGL_box::GradVor1, "GradVor1", QT_TRANSLATE_NOOP("TOpenGL_box", "Einen Grad &vor"),
     "Ctrl+Right"},
    {&TOpenGL_box::GradZurueck1, "GradZurueck1",
     QT_TRANSLATE_NOOP("TOpenGL_box", "Einen Grad &zurück"), "Ctrl+Left"},
    {&TOpenGL_box::ZuendungVor1, "ZuendungVor1",
     QT_TRANSLATE_NOOP("TOpenGL_box", "&Nächste Zündung"), "Ctrl+Shift+Right"},
    {&TOpenGL_box::ZuendungZurueck1, "ZuendungZurueck1",
     QT_TRANSLATE_NOOP("TOpenGL_box", "V&orige Zündung"), "Ctrl+Shift+Left"},
};

constexpr char ResetViewShortcut[] = "Ctrl+Home";
// E for "Einpassen": free in the window and its chart, and a key a page may take from the browser.
constexpr char FitViewShortcut[] = "Ctrl+E";
constexpr char HelpShortcut[] = "F1";
constexpr int MillisecondsPerSecond = 1000;

// Captions are set with every other text of the window (RetranslateUi).
QAction* AddItem(QMenu* menu, const char* name) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    return action;
}

QAction* AddToggle(QMenu* menu, const char* name) {
    QAction* action = AddItem(menu, name);
    action->setCheckable(true);
    return action;
}

} // namespace

void TOpenGL_box::CreateViewItems() {
    Zylindernummern1 = AddToggle(Ansicht1, "Zylindernummern1");
    Statuszeile1 = AddToggle(Ansicht1, "Statuszeile1");
    Farbsehschwaeche1 = AddToggle(Ansicht1, "Farbsehschwaeche1");
    Ansicht1->addSeparator();
    AnsichtZurueck1 = AddItem(Ansicht1, "AnsichtZurueck1");
    AnsichtZurueck1->setShortcut(QKeySequence(ResetViewShortcut));
    Einpassen1 = AddItem(Ansicht1, "Einpassen1");
    Einpassen1->setShortcut(QKeySequence(FitViewShortcut));
    CreatePresentationItem();
}

void TOpenGL_box::CreateMotionMenu() {
    Bewegung1 = MainMenu1->addMenu(QString());
    Bewegung1->setObjectName("Bewegung1");
    for (const MenuItem& item : MotionItems) {
        QAction* action = AddItem(Bewegung1, item.name);
        action->setProperty(SourceTextProperty, item.caption);
        action->setShortcut(QKeySequence(item.shortcut));
        this->*item.field = action;
    }
    Bewegung1->addSeparator();
    auto* pace = new QActionGroup(this);
    TempoBild1 = AddToggle(Bewegung1, "TempoBild1");
    TempoLangsam1 = AddToggle(Bewegung1, "TempoLangsam1");
    TempoSehrLangsam1 = AddToggle(Bewegung1, "TempoSehrLangsam1");
    for (QAction* a : {TempoBild1, TempoLangsam1, TempoSehrLangsam1}) {
        pace->addAction(a);
    }
    TempoBild1->setChecked(true);
    CreatePredictionItem();
}

void TOpenGL_box::CreateHelpItem() {
    Anleitung1 = new QAction(this);
    Anleitung1->setObjectName("Anleitung1");
    Anleitung1->setShortcut(QKeySequence(HelpShortcut));
    Hilfe1->insertAction(ber1, Anleitung1);
}

void TOpenGL_box::SetToolTips() {
    Darstellung1->setToolTip(tr("Zeichenart des Modells: Flächen, Kanten oder Eckpunkte"));
    Maszstab1->setToolTip(tr("Größe des Modells: nach links größer, nach rechts kleiner"));
    Groesse1->setToolTip(Maszstab1->toolTip());
    Drehung1->setToolTip(tr("Drehrichtung der Kurbelwelle, oder anhalten"));
    Maus1->setToolTip(tr("Mit der Maus über dem Bild die Ansicht drehen"));
    for (QPushButton* b : {Num1, Num2, Num3, Num4, Num6, Num7, Num8, Num9}) {
        b->setToolTip(tr("Ansicht um 15° in Pfeilrichtung drehen"));
    }
    ScrollBar1->setToolTip(tr("Kurbelwinkel je Bild: 4°, 12°, 18° oder 27°"));
    GroupBox1->setToolTip(ScrollBar1->toolTip());
    MausKursor1->setToolTip(tr("Die Ansicht drehen: mit den Pfeilen um 15°, oder mit der Maus"));
    CheckBox1->setToolTip(tr("Bei jeder Zündung anhalten"));
    StaticText1->setToolTip(tr("Der Zylinder, der zuletzt gezündet hat"));
}

void TOpenGL_box::ConnectTeaching() {
    connect(GradVor1, &QAction::triggered, this, [this] { Core.StepDegree(true); });
    connect(GradZurueck1, &QAction::triggered, this, [this] { Core.StepDegree(false); });
    connect(ZuendungVor1, &QAction::triggered, this, [this] { Core.JumpToIgnition(true); });
    connect(ZuendungZurueck1, &QAction::triggered, this, [this] { Core.JumpToIgnition(false); });
    for (QAction* a : {TempoBild1, TempoLangsam1, TempoSehrLangsam1}) {
        connect(a, &QAction::triggered, this, [this, a] { TempoClick(a); });
    }
    connect(Zylindernummern1, &QAction::toggled, this,
            [this](bool on) { Core.SetCylinderNumbers(on); });
    connect(Statuszeile1, &QAction::toggled, this, [this] { Statuszeile1Click(Statuszeile1); });
    connect(Farbsehschwaeche1, &QAction::toggled, this, [this](bool on) {
        Core.SetPalette(on ? engine::Palette::ColourBlind : engine::Palette::Standard);
    });
    connect(AnsichtZurueck1, &QAction::triggered, this, [this] { Core.ResetView(); });
    connect(Einpassen1, &QAction::triggered, this, [this] { Core.FitView(); });
    connect(Anleitung1, &QAction::triggered, this, [this] { Anleitung1Click(Anleitung1); });
    connect(this, &TOpenGL_box::CycleShownChanged, this, &TOpenGL_box::FollowStatus);
    paceTimer_ = new QTimer(this);
    paceTimer_->setSingleShot(true);
    paceTimer_->setTimerType(Qt::PreciseTimer);
    clock_.start();
}

void TOpenGL_box::TempoClick(QObject* sender) {
    if (sender == TempoLangsam1) {
        Core.SetPace(core::SlowCycleSeconds);
    } else if (sender == TempoSehrLangsam1) {
        Core.SetPace(core::SlowerCycleSeconds);
    } else {
        Core.SetPace(std::nullopt);
    }
}

void TOpenGL_box::WaitForPace(bool stepped) {
    // A slow pace with no degree due takes no step and asks for no frame: without a wake-up
    // the loop would sleep until the next input.
    if (stepped || !Running || !Core.Pace()) {
        return;
    }
    const double wait = Core.SecondsToNextStep(clock_.nsecsElapsed() / 1e9);
    paceTimer_->start(static_cast<int>(std::ceil(wait * MillisecondsPerSecond)));
}

void TOpenGL_box::Statuszeile1Click(QObject* /*sender*/) {
    Core.SetStatusLine(Statuszeile1->isChecked());
}

void TOpenGL_box::ShowStatusLine() {
    if (StatusText1 == nullptr) {
        StatusText1 = new QLabel(this);
        StatusText1->setObjectName("StatusText1");
        statusBar()->addWidget(StatusText1, 1);
        statusBar()->setSizeGripEnabled(false);
        // Read by its name, not by its text, which changes with every frame.
        StatusText1->setAccessibleName(tr("Statuszeile"));
        DescribeStatusLine();
    }
    // In projector mode the band above the view says more, larger; the line comes back after.
    if (Presenting()) {
        return;
    }
    // The status line takes its own room: the view keeps its size.
    const ClientSize client = ClientAreaSize();
    statusBar()->setVisible(Core.StatusLine() || prediction_.On());
    layout()->activate();
    SetClientSize(client);
    FollowStatus();
}

void TOpenGL_box::FollowStatus() {
    if (StatusText1 == nullptr) {
        return;
    }
    // While predicting, the line asks and judges (and names no cylinder before the answer).
    if (prediction_.On()) {
        StatusText1->setText(PredictionPrompt());
        return;
    }
    if (!Core.StatusLine()) {
        return;
    }
    const core::Program::Readout r = Core.ReadoutNow();
    StatusText1->setText(tr("Kurbelwinkel %1°   ·   zuletzt gezündet: Zylinder %2, %3 (Phase %4°)")
                             .arg(r.crankAngle)
                             .arg(r.cylinder)
                             .arg(QCoreApplication::translate(engine::StrokeContext, r.place))
                             .arg(r.phase));
}

void TOpenGL_box::Anleitung1Click(QObject* /*sender*/) {
    if (help_ == nullptr) {
        help_ = new HelpWindow(*this);
        PlaceBeside(*help_, *this);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}
