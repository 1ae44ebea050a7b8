// SPDX-License-Identifier: MIT
#pragma once
// Which language the program speaks, chosen from the locale as POSIX orders its variables.
// German is the program's own language; English is its one translation.

#include <functional>
#include <string>

namespace core {

enum class Language { German, English };

// What a text is: the window and everything it shows were German from the start, whereas the
// command-line help and the exporter's messages were English; a plain C or POSIX locale (what
// scripts and services run under) keeps each as it always was.
enum class TextKind { Window, CommandLine };

// The locale that decides messages: LC_ALL, else LC_MESSAGES, else LANG; empty when none is set.
std::string MessagesLocale(const std::function<std::string(const char*)>& environment);

// German for a German locale ("de", "de_AT.UTF-8", "de_CH@euro"); English for any other named
// language; for the C or POSIX locale (or none), what the kind of text has always been.
Language LanguageForLocale(const std::string& locale, TextKind kind);

// A browser's or a user's language tag ("de", "de-CH", "en-GB").
Language LanguageForTag(const std::string& tag);

} // namespace core
