// Start-up, shut-down, size and mouse handling, the animation step and the scene build.

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "controls.h"
#include "crank_step.h"
#include "main_window.h"
#include "opengl_sink.h"
#include "window_view.h"

void TOpenGL_box::FormCreate() {
    Busy = true;
    Clockwise = true;
    View.ViewAngle = window_view::StartTurn.angle;
    View.ViewAxis = window_view::StartTurn.axis;
    InitGL();
    View.Zoom = static_cast<float>(Maszstab1->value());
    const ClientSize client = ClientAreaSize();
    View.ViewRect = {0, 0, client.width - Panel1->width(), client.height, 0, 0};
    UpdateExtent(View.ViewRect);
    View.ViewAngle = window_view::FirstFrameTilt.angle;
    View.ViewAxis = window_view::FirstFrameTilt.axis;
    RequestRepaint();
    Darstellung1->SetItemIndex(ItemFaces);
    Drehung1->SetItemIndex(ItemClockwise);
    ScrollBar1->setValue(0);
    CheckBox1->setChecked(false);
    Maus1->setChecked(false);
    MouseTracking = Maus1->isChecked();
    Busy = false;
    Running = true;
}

void TOpenGL_box::FormDestroy() {
    Busy = true;
    DoneGL();
}

void TOpenGL_box::FormResize() {
    const ClientSize wanted = ClampClientSize(ClientAreaSize());
    if (!(wanted == ClientAreaSize())) {
        SetClientSize(wanted);
    }
    const ClientSize client = ClientAreaSize();
    // The panel keeps to the right edge over the full height, as aligned.
    Panel1->setGeometry(client.width - Panel1->width(), 0, Panel1->width(), client.height);
    View.ViewRect.Right = client.width - Panel1->width();
    View.ViewRect.Bottom = client.height;
    UpdateExtent(View.ViewRect);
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

void TOpenGL_box::OnMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
    if (MouseTracking) {
        TrackMouse(sender, shift, x, y);
    }
}

void TOpenGL_box::ApplicationEvents1Idle() {
    if (Busy || !Running) {
        return;
    }
    Busy = true;
    View.CrankAngle = AdvanceCrankAngle(View.CrankAngle, Engine.StepWidth, Clockwise);
    BuildScene();
    RequestRepaint();
    Busy = false;
}

void TOpenGL_box::BuildScene() {
    if (!MakeCurrent()) {
        return;
    }
    engine::OpenGlSink gl;
    const engine::SceneContext context{View.CrankAngle, View.DisplayMode, Clockwise};
    engine::BuildScene(gl, Engine, context, View.SceneList, *this);
    ++sceneBuilds_;
    emit StateChanged();
}

void TOpenGL_box::OnIgnition(int cylinder) {
    StaticText1->setText(QString::number(cylinder));
    if (CheckBox1->isChecked()) {
        Running = false;
        Drehung1->SetItemIndex(ItemNoTurn);
        Drehung1->setFocus();
    }
}
