// SPDX-License-Identifier: MIT
// The commands of the control panel and the menu.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QScrollBar>

#include "controls.h"
#include "main_window.h"

void TOpenGL_box::Darstellung1Click(QObject* sender) {
    Core.SetDisplayMode(static_cast<RadioGroup*>(sender)->ItemIndex() + 1);
}

void TOpenGL_box::Drehung1Click(QObject* sender) {
    Core.SetTurning(static_cast<core::Turning>(static_cast<RadioGroup*>(sender)->ItemIndex()));
}

void TOpenGL_box::Maszstab1Change(QObject* sender) {
    Core.SetZoom(static_cast<float>(static_cast<QScrollBar*>(sender)->value()));
}

void TOpenGL_box::Maus1Click(QObject* /*sender*/) {
    Core.SetMouseTracking(Maus1->isChecked());
}

void TOpenGL_box::NumClick(QObject* sender) {
    Core.ViewButton(sender->property("Tag").toInt());
}

void TOpenGL_box::ScrollBar1Change(QObject* sender) {
    Core.SetStepPosition(static_cast<QScrollBar*>(sender)->value());
}

void TOpenGL_box::Spreizwinkel1Click(QObject* sender) {
    Core.ChooseLayout(static_cast<QAction*>(sender)->data().toInt());
}

void TOpenGL_box::Beenden1Click(QObject* /*sender*/) {
    // Closing the last window ends the loop with code 0; the window is then destroyed, which
    // releases the view's resources before the process exits.
    close();
}

void TOpenGL_box::ber1Click(QObject* /*sender*/) {
    QMessageBox::information(this, tr("Information"),
                             tr("Mit OpenGL visualisierte Takte verschiedener V-Motoren."));
}
