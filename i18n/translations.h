// SPDX-License-Identifier: MIT
#pragma once
// The program's language at run time: Qt's translators for the English catalogue, one for the
// window's texts and one for the command line's, each installed or not as its language asks.

#include <QString>

#include "language.h"

namespace i18n {

// What the locale asks for (see core::LanguageForLocale). The translators are installed when
// an application object exists; the languages are chosen in any case, for Translate.
void InstallFromEnvironment();

// A text of the given kind in its chosen language, for code that runs while no application
// object exists (its translators are then not installed).
QString Translate(core::TextKind kind, const char* context, const char* source);

// The window's texts in `language`, for instance from the language menu; the command line's
// texts follow too, so the running program speaks one language.
void SetLanguage(core::Language language);

core::Language WindowLanguage();

// From now on Qt's own texts (key names such as "Strg+Rechts", the standard dialogs and their
// buttons) follow the window's language, from Debian's Qt translations: for the window program.
// The exporter leaves them alone, so that Qt's words in its messages stay as they are.
void FollowWithLibraryTexts();

} // namespace i18n

#include "phase.h"

namespace i18n {

// A stroke's name as the window shows it, in the running language.
QString StrokeText(engine::Stroke stroke);

} // namespace i18n
