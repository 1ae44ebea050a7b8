// SPDX-License-Identifier: MIT
// Start-up, shut-down, size and mouse handling, the animation step and the scene build.

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "controls.h"
#include "main_window.h"

void TOpenGL_box::FormCreate() {
    Core.BeginStart();
    InitGL();
    const ClientSize client = ClientAreaSize();
    Core.NarrowView(client.width - Panel1->width(), client.height,
                    static_cast<float>(Maszstab1->value()));
    RequestRepaint();
    Darstellung1->SetItemIndex(ItemFaces);
    Drehung1->SetItemIndex(ItemClockwise);
    ScrollBar1->setValue(0);
    CheckBox1->setChecked(false);
    Maus1->setChecked(false);
    Core.EndStart(Maus1->isChecked());
}

void TOpenGL_box::FormDestroy() {
    Core.ShutDown();
    DoneGL();
}

void TOpenGL_box::FormResize() {
    const ClientSize wanted = ClampClientSize(ClientAreaSize());
    if (!(wanted == ClientAreaSize())) {
        SetClientSize(wanted);
    }
    PlaceView(ClientAreaSize());
    ResizeGL();
    resizedSinceShow_ = true;
}

void TOpenGL_box::showEvent(QShowEvent* event) {
    TOpenGL::showEvent(event);
    // Qt may show the window without reporting a size; the view and projection must still
    // come into line with the panel once.
    if (!resizedSinceShow_) {
        FormResize();
    }
}

void TOpenGL_box::OnMouseMove(QObject* /*sender*/, Qt::KeyboardModifiers /*shift*/, int x, int y) {
    // The core turns the view while mouse tracking is on, for every front end alike.
    Core.MouseMoved(x, y);
}

void TOpenGL_box::ApplicationEvents1Idle() {
    WaitForPace(Core.Step(clock_.nsecsElapsed() / 1e9));
}

void TOpenGL_box::BuildScene() {
    Core.Build();
}

void TOpenGL_box::CompileScene(const engine::EnginePose& pose, bool newLayout) {
    TOpenGL::CompileScene(pose, newLayout);
    ++sceneBuilds_;
}

void TOpenGL_box::ShowLastFired(int cylinder) {
    StaticText1->setText(DigitText(cylinder));
}

void TOpenGL_box::StateChanged(core::Change what) {
    // The controls that show a switch of the core's follow it, whoever changed it; setting a
    // control to the value it has runs nothing.
    switch (what) {
    case core::Change::IgnitionStop:
        CheckBox1->setChecked(Core.IgnitionStop());
        break;
    case core::Change::Labels:
        Zylindernummern1->setChecked(Core.CylinderNumbers());
        break;
    case core::Change::StatusLine:
        Statuszeile1->setChecked(Core.StatusLine());
        ShowStatusLine();
        break;
    case core::Change::Palette:
        Farbsehschwaeche1->setChecked(Core.Palette() == engine::Palette::ColourBlind);
        break;
    case core::Change::Layout:
        WithdrawPrediction();
        break;
    case core::Change::Direction:
        // A stop is a moment to tell, whoever stopped the engine; a turn has nothing to tell.
        if (!Running && isVisible()) {
            RequestAnnouncement();
        }
        break;
    default:
        break;
    }
    if (core::ShownInCycle(what)) {
        emit CycleShownChanged();
    }
}

void TOpenGL_box::IgnitionStopped() {
    Drehung1->SetItemIndex(ItemNoTurn);
    Drehung1->setFocus();
    AskPrediction();
}

void TOpenGL_box::ZoomRaised(int zoom) {
    Maszstab1->setValue(zoom);
}

void TOpenGL_box::StopTurning() {
    Drehung1->SetItemIndex(ItemNoTurn);
}
