// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "language.h"

namespace {

using core::Language;
using core::TextKind;

// The two kinds of text part only where the locale states no language: empty, "C" or "POSIX", with
// or without a codeset, give a German window but English command-line output. Otherwise both
// agree, and German needs the whole language part to be "de" in either case, so "DE_de" matches
// while "dea" does not.
TEST(LanguageTest, LocaleDecidesPerKindOfText) {
    struct Case {
        const char* locale;
        Language window;
        Language commandLine;
    };
    const Case cases[] = {
        {"", Language::German, Language::English},
        {"C", Language::German, Language::English},
        {"C.UTF-8", Language::German, Language::English},
        {"C.utf8", Language::German, Language::English},
        {"POSIX", Language::German, Language::English},
        {"de", Language::German, Language::German},
        {"de_DE.UTF-8", Language::German, Language::German},
        {"de_AT", Language::German, Language::German},
        {"de_CH@euro", Language::German, Language::German},
        {"DE_de", Language::German, Language::German},
        {"en_US.UTF-8", Language::English, Language::English},
        {"fr_FR.UTF-8", Language::English, Language::English},
        {"dea", Language::English, Language::English},          // a different language, not German
        {"nds_DE.UTF-8", Language::English, Language::English}, // Low German has no catalogue
    };
    for (const Case& c : cases) {
        // Adds the locale to a failure report, as the expectations below would otherwise not tell
        // which row failed.
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(core::LanguageForLocale(c.locale, TextKind::Window), c.window);
        EXPECT_EQ(core::LanguageForLocale(c.locale, TextKind::CommandLine), c.commandLine);
    }
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG, and the winner comes back unaltered, codeset
// included. With all three set, the third row yields "C" although LANG asks for German.
TEST(LanguageTest, MessagesLocaleFollowsPosixPrecedence) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        Environment environment;
        const char* expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "en_GB.UTF-8"},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "en_GB"}, {"LC_ALL", "C"}}, "C"},
        {{{"LANG", "fr_FR"}, {"LC_ALL", ""}}, "fr_FR"}, // an empty variable counts as unset
    };
    for (const Case& c : cases) {
        // The lookup is passed in, so the rows never touch the process environment. An absent name
        // reads as an empty string, just like a variable set to nothing.
        const std::string locale = core::MessagesLocale([&](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::string() : found->second;
        });
        EXPECT_EQ(locale, c.expected);
    }
}

// Tags separate the region with a hyphen and take no kind of text; an empty one means English,
// unlike an empty locale for the window.
TEST(LanguageTest, BrowserTags) {
    EXPECT_EQ(core::LanguageForTag("de"), Language::German);
    EXPECT_EQ(core::LanguageForTag("de-CH"), Language::German);
    EXPECT_EQ(core::LanguageForTag("en-GB"), Language::English);
    EXPECT_EQ(core::LanguageForTag("pt-BR"), Language::English);
    EXPECT_EQ(core::LanguageForTag(""), Language::English);
}

} // namespace
