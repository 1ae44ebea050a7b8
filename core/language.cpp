// SPDX-License-Identifier: MIT
#include "language.h"

#include <cctype>

namespace core {

namespace {

// The language part of a locale or tag: up to the first of "_", "-", ".", "@".
std::string LanguagePart(const std::string& name) {
    std::string part = name.substr(0, name.find_first_of("_-.@"));
    for (char& c : part) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return part;
}

bool IsGerman(const std::string& name) {
    return LanguagePart(name) == "de";
}

} // namespace

std::string MessagesLocale(const std::function<std::string(const char*)>& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = environment(variable);
        if (!value.empty()) {
            return value;
        }
    }
    return {};
}

Language LanguageForLocale(const std::string& locale, TextKind kind) {
    const std::string part = LanguagePart(locale);
    if (part.empty() || part == "c" || part == "posix") {
        return kind == TextKind::Window ? Language::German : Language::English;
    }
    return IsGerman(locale) ? Language::German : Language::English;
}

Language LanguageForTag(const std::string& tag) {
    return IsGerman(tag) ? Language::German : Language::English;
}

} // namespace core
