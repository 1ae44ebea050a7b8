// SPDX-License-Identifier: MIT
// "Ansicht → Zündungen hören": a click at each ignition, higher for the first bank, so that even
// and uneven firing can be heard. Off as the program starts; nothing of the sound device is
// touched before it is switched on.

#include <QAction>
#include <QMenu>

#include "ignition_sound.h"
#include "main_window.h"
#include "sound_output.h"

void TOpenGL_box::CreateSoundItem() {
    ZuendungenHoeren1 = Ansicht1->addAction(QString());
    ZuendungenHoeren1->setObjectName("ZuendungenHoeren1");
    ZuendungenHoeren1->setCheckable(true);
    sound_ = new SoundOutput(this);
}

void TOpenGL_box::ConnectSound() {
    connect(ZuendungenHoeren1, &QAction::toggled, sound_, &SoundOutput::SetOn);
}

void TOpenGL_box::Ignited(int cylinder) {
    if (sound_ != nullptr) {
        sound_->Click(core::ignition_sound::BankOf(Core.Engine, cylinder));
    }
}
