// SPDX-License-Identifier: MIT
// The window's languages: German from a C or German locale, English from any other, and the
// switch in the help menu that changes every visible text at run time and nothing else.

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBrowser>

#include <cstdlib>
#include <map>
#include <memory>

#include "controls.h"
#include "cycle_chart_window.h"
#include "gui_support.h"
#include "help_window.h"
#include "main_window.h"
#include "translations.h"

using namespace gui_support;

namespace {

using Texts = std::map<QString, QString>;

// Every text a user can read in a window, keyed by where it is.
void Collect(QWidget& root, Texts& texts) {
    const QString window = root.objectName() + "/";
    texts[window + "title"] = root.windowTitle();
    for (QAction* a : root.findChildren<QAction*>()) {
        if (!a->isSeparator() && !a->objectName().isEmpty()) {
            texts[window + a->objectName()] = a->text();
        }
    }
    for (QMenu* m : root.findChildren<QMenu*>()) {
        texts[window + m->objectName()] = m->title();
    }
    for (QGroupBox* b : root.findChildren<QGroupBox*>()) {
        texts[window + b->objectName()] = b->title();
        texts[window + b->objectName() + "/tip"] = b->toolTip();
    }
    for (QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
        const QString key = window + b->parent()->objectName() + "/" + b->objectName() + "/" +
                            QString::number(reinterpret_cast<quintptr>(b));
        texts[key] = b->text();
        texts[key + "/tip"] = b->toolTip();
    }
}

Texts AllTexts(TOpenGL_box& w) {
    Texts texts;
    Collect(w, texts);
    Collect(*w.ChartWindow(), texts);
    texts["help"] = static_cast<HelpWindow*>(w.Help())->Text->toPlainText();
    texts["chart/description"] = w.ChartWindow()->Canvas->accessibleDescription();
    return texts;
}

// Texts that read the same in both languages.
bool SameInBoth(const QString& text) {
    static const QStringList same = {"Kurbelschau", "Information", "Sprache / Language",
                                     "Deutsch",     "English",     "Phase %1°"};
    bool number = false;
    text.toInt(&number);
    return text.isEmpty() || number || same.contains(text) ||
           !text.contains(QRegularExpression("[a-zA-Z]{3}"));
}

void SetLocale(const char* value) {
    ::setenv("LC_ALL", value, 1);
    i18n::InstallFromEnvironment();
}

// The captions of the buttons of the dialog "Bild speichern …" opens, read while it is up.
QStringList SaveDialogButtons(TOpenGL_box& w) {
    QStringList captions;
    const OnModal<QFileDialog> read([&captions](QFileDialog* dialog) {
        if (!captions.isEmpty()) {
            return;
        }
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            captions << b->text();
        }
        dialog->reject();
    });
    w.BildSpeichern1->trigger();
    return captions;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

    void Open() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
        w->Taktdiagramm1->trigger();
        w->Anleitung1->trigger();
        QVERIFY(w->ChartWindow() != nullptr && w->Help() != nullptr);
    }

private slots:
    // As the program starts: Qt's own texts follow the window's language.
    void initTestCase() { i18n::FollowWithLibraryTexts(); }

    void cleanup() {
        w.reset();
        SetLocale("C");
    }

    void localeChoosesTheLanguage_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<QString>("chartTitle");
        QTest::newRow("C") << QByteArray("C") << "&Datei"
                           << "&Zylinderanordnung"
                           << QString::fromUtf8("Taktdiagramm – Kurbelschau");
        QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << "&Datei"
                                 << "&Zylinderanordnung"
                                 << QString::fromUtf8("Taktdiagramm – Kurbelschau");
        QTest::newRow("de_AT") << QByteArray("de_AT.UTF-8") << "&Datei"
                               << "&Zylinderanordnung"
                               << QString::fromUtf8("Taktdiagramm – Kurbelschau");
        QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << "&File"
                               << "Cylinder &layout"
                               << QString::fromUtf8("Working-cycle chart – Kurbelschau");
        QTest::newRow("fr_FR") << QByteArray("fr_FR.UTF-8") << "&File"
                               << "Cylinder &layout"
                               << QString::fromUtf8("Working-cycle chart – Kurbelschau");
    }
    void localeChoosesTheLanguage() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, file);
        QFETCH(QString, layouts);
        QFETCH(QString, chartTitle);
        SetLocale(locale.constData());
        Open();
        QCOMPARE(w->Datei1->title(), file);
        QCOMPARE(w->Zylinderanordnung1->title(), layouts);
        QCOMPARE(w->ChartWindow()->windowTitle(), chartTitle);
        QCOMPARE(w->SpracheEnglisch1->isChecked(), file == "&File");
        QCOMPARE(w->SpracheDeutsch1->isChecked(), file == "&Datei");
    }

    // Every text changes to English and back to exactly what it was; the engine does not
    // notice.
    void switchChangesEveryTextAndKeepsTheState() {
        Open();
        w->V890Spreizwinkel1->trigger();
        w->Darstellung1->SetItemIndex(TOpenGL_box::ItemLines);
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        w->Core.SetCrankAngle(136);
        w->Statuszeile1->trigger();
        const QImage before = GrabView(*w);
        const Texts german = AllTexts(*w);

        w->SpracheEnglisch1->trigger();
        RunLoop(50);
        const Texts english = AllTexts(*w);
        QCOMPARE(english.size(), german.size());
        for (const auto& [where, text] : german) {
            if (!SameInBoth(text)) {
                QVERIFY2(english.at(where) != text, qPrintable(where + ": " + text));
            }
        }
        QVERIFY(english.at("help").contains("Control panel"));
        QVERIFY(english.at("help").contains("Exhaust"));
        QVERIFY(german.at("help").contains("MIT-Lizenz"));
        QVERIFY(english.at("help").contains("MIT licence"));
        QCOMPARE(w->StatusText1->text().left(16), QString::fromUtf8("Crank angle 136°"));
        QVERIFY(w->SpracheEnglisch1->isChecked());

        QCOMPARE(w->View.CrankAngle, 136);
        QCOMPARE(w->Core.Engine.CylinderCount, 8);
        QCOMPARE(GrabView(*w), before);

        w->SpracheDeutsch1->trigger();
        RunLoop(50);
        const Texts back = AllTexts(*w);
        for (const auto& [where, text] : german) {
            QVERIFY2(back.at(where) == text, qPrintable(where + ": " + back.at(where)));
        }
    }

    // Qt's own words follow the window's language too: the key names in the menus and the help,
    // and the standard dialogs; the keys written the same in both stay as they are.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QStringList>("keys"); // degree on, next ignition, V4, presentation
        QTest::addColumn<QStringList>("buttons");
        const QStringList german = {"Strg+Rechts", "Strg+Umschalt+Rechts", "Alt+4", "F11"};
        const QStringList english = {"Ctrl+Right", "Ctrl+Shift+Right", "Alt+4", "F11"};
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << german
                               << QStringList{"S&peichern", "Abbrechen"};
        QTest::newRow("C") << QByteArray("C") << german << QStringList{"S&peichern", "Abbrechen"};
        QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << english
                               << QStringList{"&Save", "Cancel"};
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(QByteArray, locale);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, buttons);
        SetLocale(locale.constData());
        Open();
        const QAction* items[] = {w->GradVor1, w->ZuendungVor1, w->V490Spreizwinkel1,
                                  w->Praesentation1};
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(items[i]->shortcut().toString(QKeySequence::NativeText), keys[i]);
        }
        const QString help = static_cast<HelpWindow*>(w->Help())->Text->toPlainText();
        QVERIFY2(help.contains(keys[1]), qPrintable(keys[1]));
        const QStringList shown = SaveDialogButtons(*w);
        for (const QString& button : buttons) {
            QVERIFY2(shown.contains(button), qPrintable(shown.join(", ")));
        }
    }

    // The language menu switches Qt's words with the program's own.
    void switchTakesQtsTextsAlong() {
        SetLocale("de_DE.UTF-8");
        Open();
        w->SpracheEnglisch1->trigger();
        QCOMPARE(w->GradVor1->shortcut().toString(QKeySequence::NativeText), QString("Ctrl+Right"));
        QVERIFY(SaveDialogButtons(*w).contains("Cancel"));
        w->SpracheDeutsch1->trigger();
        QCOMPARE(w->GradVor1->shortcut().toString(QKeySequence::NativeText),
                 QString("Strg+Rechts"));
        QVERIFY(SaveDialogButtons(*w).contains("Abbrechen"));
    }

    // The English menu bar and panel keep every accelerator unique, as the German ones do.
    void englishAcceleratorsDoNotCollide() {
        SetLocale("en_US.UTF-8");
        Open();
        QMap<QString, QString> taken{{"B", "Exit (Alt+B)"}, {"R", "About (Alt+R)"}};
        for (const char* digit : {"4", "6", "8", "0", "2"}) {
            taken[digit] = "layout";
        }
        QStringList captions;
        for (QAction* a : w->MainMenu1->actions()) {
            captions << a->text();
        }
        for (QGroupBox* b : w->Panel1->findChildren<QGroupBox*>()) {
            captions << b->title();
        }
        for (QAbstractButton* b : w->Panel1->findChildren<QAbstractButton*>()) {
            captions << b->text();
        }
        for (const QString& caption : captions) {
            const QString key = QKeySequence::mnemonic(caption).toString().section('+', -1);
            if (key.isEmpty()) {
                continue;
            }
            QVERIFY2(!taken.contains(key),
                     qPrintable(caption + " takes " + key + " of " + taken[key]));
            taken[key] = caption;
        }
    }
};

KURBELSCHAU_TEST_MAIN(LanguageTest)
#include "language_test.moc"
