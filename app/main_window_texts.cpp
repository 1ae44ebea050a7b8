// SPDX-License-Identifier: MIT
// Every text of the main window, set at construction and again whenever the language changes.

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include "controls.h"
#include "help_window.h"
#include "main_window.h"
#include "presentation.h"
#include "translations.h"

namespace {

// The same in both languages, so that it is found whichever language the window speaks.
constexpr char LanguageMenuTitle[] = "Sprache / Language";

struct LanguageItem {
    QAction* TOpenGL_box::*field;
    const char* name;
    const char* caption; // in its own language
    core::Language language;
};
const LanguageItem LanguageItems[] = {
    {&TOpenGL_box::SpracheDeutsch1, "SpracheDeutsch1", "Deutsch", core::Language::German},
    {&TOpenGL_box::SpracheEnglisch1, "SpracheEnglisch1", "English", core::Language::English},
};

// What a screen reader says for each arrow button, whose caption is only its arrow.
struct ArrowName {
    QPushButton* TOpenGL_box::*button;
    const char* spoken;
};
const ArrowName ArrowNames[] = {
    {&TOpenGL_box::Num1, QT_TRANSLATE_NOOP("TOpenGL_box", "Ansicht nach links unten drehen")},
    {&TOpenGL_box::Num2, QT_TRANSLATE_NOOP("TOpenGL_box", "Ansicht nach unten drehen")},
    {&TOpenGL_box::Num3, QT_TRANSLATE_NOOP("TOpenGL_box", "Ansicht nach rechts unten drehen")},
    {&TOpenGL_box::Num4, QT_TRANSLATE_NOOP("TOpenGL_box", "Ansicht nach links drehen")},
    {&TOpenGL_box::Num6, QT_TRANSLATE_NOOP("TOpenGL_box", "Ansicht nach rechts drehen")},
    {&TOpenGL_box::Num7, QT_TRANSLATE_NOOP("TOpenGL_box", "Ansicht nach links oben drehen")},
    {&TOpenGL_box::Num8, QT_TRANSLATE_NOOP("TOpenGL_box", "Ansicht nach oben drehen")},
    {&TOpenGL_box::Num9, QT_TRANSLATE_NOOP("TOpenGL_box", "Ansicht nach rechts oben drehen")},
};

} // namespace

void TOpenGL_box::CreateLanguageMenu() {
    Sprache1 = Hilfe1->addMenu(QString::fromUtf8(LanguageMenuTitle));
    Sprache1->setObjectName("Sprache1");
    auto* group = new QActionGroup(this);
    for (const LanguageItem& item : LanguageItems) {
        QAction* action = Sprache1->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        action->setCheckable(true);
        group->addAction(action);
        const core::Language language = item.language;
        connect(action, &QAction::triggered, this, [language] { i18n::SetLanguage(language); });
        this->*item.field = action;
    }
}

void TOpenGL_box::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // The help is collected from the window's texts, so it follows them.
        if (help_ != nullptr) {
            help_->Rebuild();
        }
    }
    TOpenGL::changeEvent(event);
}

void TOpenGL_box::RetranslateUi() {
    RetranslatePanel();
    RetranslateMenus();
    SetToolTips();
    if (StatusText1 != nullptr) {
        StatusText1->setAccessibleName(tr("Statuszeile"));
    }
    if (presentation_ != nullptr) {
        presentation_->Band()->setAccessibleName(tr("Präsentation"));
    }
    FollowStatus();
    FollowPresentation();
    for (const LanguageItem& item : LanguageItems) {
        (this->*item.field)->setChecked(item.language == i18n::WindowLanguage());
    }
}

void TOpenGL_box::RetranslatePanel() {
    Darstellung1->SetTexts(tr("Darstellung"), {tr("&Flächen"), tr("&Linien"), tr("&Punkte")});
    Groesse1->setTitle(tr("Z&oom"));
    Drehung1->SetTexts(tr("Drehung"), {tr("&mathematisch"), tr("&keine"), tr("&Uhrzeigersinn")});
    MausKursor1->setTitle(tr("Maus"));
    Maus1->setText(tr("Mau&s"));
    GroupBox1->setTitle(tr("Schritt&weite"));
    CheckBox1->setText(tr("Zünds&topp"));
    // A screen reader reads a bar by the box it stands in, a symbol by what it does.
    Maszstab1->setAccessibleName(QString(Groesse1->title()).remove(QLatin1Char('&')));
    ScrollBar1->setAccessibleName(QString(GroupBox1->title()).remove(QLatin1Char('&')));
    Panel1->setAccessibleName(tr("Bedienfeld"));
    for (const ArrowName& arrow : ArrowNames) {
        (this->*arrow.button)->setAccessibleName(tr(arrow.spoken));
    }
}

void TOpenGL_box::RetranslateMenus() {
    Datei1->setTitle(tr("&Datei"));
    Beenden1->setText(tr("&Beenden"));
    BildSpeichern1->setText(tr("Bild &speichern …"));
    AnimationSpeichern1->setText(tr("&Animation speichern …"));
    Bearbeiten1->setTitle(tr("B&earbeiten"));
    BildKopieren1->setText(tr("Bild &kopieren"));
    BefehlKopieren1->setText(tr("&Befehl für kurbelschau-export kopieren"));
    Zylinderanordnung1->setTitle(tr("&Zylinderanordnung"));
    RetranslateDesigns();
    Ansicht1->setTitle(tr("&Ansicht"));
    Taktdiagramm1->setText(tr("&Taktdiagramm"));
    Zylindernummern1->setText(tr("&Zylindernummern"));
    Statuszeile1->setText(tr("&Statuszeile"));
    Farbsehschwaeche1->setText(tr("&Farben für Farbsehschwäche"));
    AnsichtZurueck1->setText(tr("Ansicht zu&rücksetzen"));
    Einpassen1->setText(tr("&Einpassen"));
    Praesentation1->setText(tr("&Präsentation"));
    ZuendungenHoeren1->setText(tr("Zündungen &hören"));
    ZustandAnsagen1->setText(tr("Zustand &ansagen"));
    leavePresentation_->setProperty(HelpWindow::NoteProperty, tr("beendet die Präsentation"));
    Bewegung1->setTitle(tr("Bewe&gung"));
    TempoBild1->setText(tr("&Ein Schritt je Bild"));
    TempoLangsam1->setText(tr("&Langsam (%1 s je Arbeitsspiel)").arg(core::SlowCycleSeconds));
    TempoSehrLangsam1->setText(
        tr("&Sehr langsam (%1 s je Arbeitsspiel)").arg(core::SlowerCycleSeconds));
    Vorhersage1->setText(tr("Vo&rhersage"));
    Hilfe1->setTitle(tr("&Hilfe"));
    Anleitung1->setText(tr("&Anleitung"));
    ber1->setText(tr("übe&r"));
    // Items made from tables (layouts, steps) carry their source text.
    for (QAction* action : findChildren<QAction*>()) {
        const QByteArray source = action->property(SourceTextProperty).toByteArray();
        if (!source.isEmpty()) {
            action->setText(tr(source.constData()));
        }
    }
}

QWidget* TOpenGL_box::Help() const {
    return help_;
}
