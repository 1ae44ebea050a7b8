// The commands of the control panel and the menu.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QScrollBar>

#include "controls.h"
#include "main_window.h"
#include "window_view.h"

void TOpenGL_box::Darstellung1Click(QObject* sender) {
    View.DisplayMode = static_cast<RadioGroup*>(sender)->ItemIndex() + 1;
    RequestRepaint();
}

void TOpenGL_box::Drehung1Click(QObject* sender) {
    switch (static_cast<RadioGroup*>(sender)->ItemIndex()) {
    case ItemAnticlockwise:
        Clockwise = false;
        Running = true;
        break;
    case ItemClockwise:
        Clockwise = true;
        Running = true;
        break;
    default: // "keine": stands still, keeping its direction for later
        Running = false;
        break;
    }
    RequestRepaint();
    emit StateChanged();
}

void TOpenGL_box::Maszstab1Change(QObject* sender) {
    View.Zoom = static_cast<float>(static_cast<QScrollBar*>(sender)->value());
    RequestRepaint();
}

void TOpenGL_box::Maus1Click(QObject* /*sender*/) {
    MouseTracking = Maus1->isChecked();
}

void TOpenGL_box::NumClick(QObject* sender) {
    const PendingRotation turn = window_view::ViewButtonTurn(sender->property("Tag").toInt());
    View.ViewAngle = turn.angle;
    View.ViewAxis = turn.axis;
    RequestRepaint();
}

void TOpenGL_box::ScrollBar1Change(QObject* sender) {
    Engine.StepWidth = engine::StepTable.at(static_cast<QScrollBar*>(sender)->value());
    // Whole steps from 0 keep every phase on the same grid as the ignition windows.
    View.CrankAngle = (View.CrankAngle / Engine.StepWidth) * Engine.StepWidth;
    emit StateChanged();
}

void TOpenGL_box::Spreizwinkel1Click(QObject* sender) {
    Engine.SetLayout(static_cast<QAction*>(sender)->data().toInt());
    if (window_view::LayoutRaisesZoom(Engine.CylinderCount, View.Zoom)) {
        Maszstab1->setValue(window_view::WideLayoutZoom);
        View.Zoom = static_cast<float>(window_view::WideLayoutZoom);
    }
    if (MakeCurrent() && glIsList(View.SceneList)) {
        glDeleteLists(View.SceneList, 1);
    }
    BuildScene();
    RequestRepaint();
}

void TOpenGL_box::Beenden1Click(QObject* /*sender*/) {
    // Closing the last window ends the loop with code 0; the window is then destroyed, which
    // releases the view's resources before the process exits.
    close();
}

void TOpenGL_box::ber1Click(QObject* /*sender*/) {
    QMessageBox::information(this, "Information",
                             "Mit OpenGL visualisierte Takte verschiedener V-Motoren.");
}
