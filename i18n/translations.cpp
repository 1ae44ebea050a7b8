// SPDX-License-Identifier: MIT
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

#include <cstdlib>
#include <memory>

namespace i18n {

namespace {

constexpr char Catalogue[] = ":/i18n/kurbelschau_en.qm";
// Qt's German for its widgets, dialogs and key names; Qt writes English on its own.
constexpr char LibraryCatalogue[] = "qtbase_de";

Q_LOGGING_CATEGORY(lcLanguage, "kurbelschau.i18n", QtInfoMsg)

// Contexts of the texts a terminal shows: the help, the version and the error lines.
constexpr char CommandLinePrefix[] = "CommandLine";

// The English catalogue, answering only for the texts of one kind.
class KindTranslator final : public QTranslator {
public:
    explicit KindTranslator(core::TextKind kind) : kind_(kind) {
        if (!load(QString::fromLatin1(Catalogue))) {
            qFatal("The embedded English catalogue is missing");
        }
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        const bool commandLine =
            context != nullptr && QByteArray(context).startsWith(CommandLinePrefix);
        if (commandLine != (kind_ == core::TextKind::CommandLine)) {
            return {};
        }
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }

private:
    core::TextKind kind_;
};

struct Installed {
    std::unique_ptr<KindTranslator> translator;
    core::Language language = core::Language::German;
};

Installed& ForKind(core::TextKind kind) {
    static Installed window;
    static Installed commandLine;
    return kind == core::TextKind::Window ? window : commandLine;
}

KindTranslator& TranslatorOf(Installed& installed, core::TextKind kind) {
    if (!installed.translator) {
        installed.translator = std::make_unique<KindTranslator>(kind);
    }
    return *installed.translator;
}

// Qt's own German, once it is wanted; loaded when first needed, and only with an application
// object to install it in.
struct LibraryTexts {
    bool wanted = false;
    bool tried = false;
    std::unique_ptr<QTranslator> translator; // none where Debian's translations are missing
};

LibraryTexts& Library() {
    static LibraryTexts library;
    return library;
}

void FollowLibrary(core::Language windowLanguage) {
    LibraryTexts& library = Library();
    if (!library.wanted || QCoreApplication::instance() == nullptr) {
        return;
    }
    if (!library.tried) {
        library.tried = true;
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QString::fromLatin1(LibraryCatalogue), folder)) {
            library.translator = std::move(translator);
        } else {
            // Without it the window is German all the same; only Qt's own words stay English.
            qCDebug(lcLanguage) << "No" << LibraryCatalogue << "in" << folder;
        }
    }
    if (!library.translator) {
        return;
    }
    QCoreApplication::removeTranslator(library.translator.get());
    if (windowLanguage == core::Language::German) {
        QCoreApplication::installTranslator(library.translator.get());
    }
}

void Install(core::TextKind kind, core::Language language) {
    if (kind == core::TextKind::Window) {
        FollowLibrary(language);
    }
    Installed& installed = ForKind(kind);
    installed.language = language;
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    KindTranslator& translator = TranslatorOf(installed, kind);
    // Removing and installing both send every widget a LanguageChange.
    QCoreApplication::removeTranslator(&translator);
    if (language == core::Language::English) {
        QCoreApplication::installTranslator(&translator);
    }
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

void InstallFromEnvironment() {
    const std::string locale = core::MessagesLocale(Environment);
    Install(core::TextKind::Window, core::LanguageForLocale(locale, core::TextKind::Window));
    Install(core::TextKind::CommandLine,
            core::LanguageForLocale(locale, core::TextKind::CommandLine));
}

void SetLanguage(core::Language language) {
    Install(core::TextKind::Window, language);
    Install(core::TextKind::CommandLine, language);
}

QString Translate(core::TextKind kind, const char* context, const char* source) {
    Installed& installed = ForKind(kind);
    if (installed.language == core::Language::English) {
        const QString text = TranslatorOf(installed, kind).translate(context, source, nullptr, -1);
        if (!text.isEmpty()) {
            return text;
        }
    }
    return QString::fromUtf8(source);
}

core::Language WindowLanguage() {
    return ForKind(core::TextKind::Window).language;
}

void FollowWithLibraryTexts() {
    Library().wanted = true;
    FollowLibrary(WindowLanguage());
}

} // namespace i18n

namespace i18n {

QString StrokeText(engine::Stroke stroke) {
    return QCoreApplication::translate(engine::StrokeContext, engine::StrokeName(stroke));
}

} // namespace i18n
