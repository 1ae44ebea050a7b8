// SPDX-License-Identifier: MIT
#include "help_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "accessibility.h"
#include "engine_facts.h"
#include "lesson.h"
#include "licence.h"
#include "stroke_colours.h"
#include "translations.h"

namespace {

constexpr QSize StartSize(560, 620);

QString Key(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText).toHtmlEscaped();
}

// A caption as the user reads it: without the accelerator's marks.
QString Plain(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption.toHtmlEscaped();
}

QString Row(const QString& what, const QString& key, const QString& note = QString()) {
    return QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td>%3</td></tr>")
        .arg(what, key, note.toHtmlEscaped());
}

QString MenuSection(QMainWindow& main) {
    QString html = HelpWindow::tr("<h3>Menüs</h3>") + QStringLiteral("<table cellspacing=4>");
    for (QAction* item : main.menuBar()->actions()) {
        html += Row(QStringLiteral("<b>%1</b>").arg(Plain(item->text())),
                    Key(QKeySequence::mnemonic(item->text())), HelpWindow::tr("öffnet das Menü"));
        if (item->menu() == nullptr) {
            continue;
        }
        for (QAction* a : item->menu()->actions()) {
            if (!a->isSeparator()) {
                html +=
                    Row(QStringLiteral("&nbsp;&nbsp;%1").arg(Plain(a->text())), Key(a->shortcut()));
            }
        }
    }
    // A key of its own says what it does; the menus' own keys are taken and do nothing.
    for (QShortcut* s : main.findChildren<QShortcut*>()) {
        const QString note = s->property(HelpWindow::NoteProperty).toString();
        html += Row(QStringLiteral("—"), Key(s->key()),
                    note.isEmpty() ? HelpWindow::tr("belegt, ohne Wirkung") : note);
    }
    return html + QStringLiteral("</table>");
}

QString PanelSection(QMainWindow& main) {
    QString html = HelpWindow::tr("<h3>Bedienfeld</h3>") + QStringLiteral("<table cellspacing=4>");
    for (QGroupBox* box : main.findChildren<QGroupBox*>()) {
        if (!box->title().isEmpty()) {
            html +=
                Row(Plain(box->title()), Key(QKeySequence::mnemonic(box->title())), box->toolTip());
        }
    }
    for (QAbstractButton* b : main.findChildren<QAbstractButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        if (!key.isEmpty()) {
            html += Row(Plain(b->text()), Key(key), b->toolTip());
        }
    }
    html += Row(HelpWindow::tr("Pfeiltasten im Feld „Maus“"), QString(),
                HelpWindow::tr("drehen die Ansicht um 15° in Pfeilrichtung"));
    return html + QStringLiteral("</table>");
}

// The four strokes and the colours they run through, as the page shows them too.
QString ColourSection() {
    return QString::fromStdString(
        chart::StrokeColoursHtml([](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        }));
}

QString FiredSection() {
    return HelpWindow::tr(
        "<h3>Wann ein Zylinder gezündet hat</h3><p>Von Hand bewegt (einen Grad vor oder "
        "zurück, zur nächsten oder vorigen Zündung, im langsamen Tempo, auf einen Winkel im "
        "Taktdiagramm) hat ein Zylinder gezündet, sobald seine Phase 360° erreicht hat: einen "
        "Grad davor nennt die Ziffer noch den Zylinder davor, und der Zündstopp hält genau "
        "bei 360°. Im Lauf mit der Schrittweite reagieren Ziffer und Zündstopp in einem "
        "Fenster um 360°, so breit wie ein Schritt; das Taktdiagramm zeigt es als Balken "
        "unter dem Zündkeil.</p>");
}

QString Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// The lesson comes first: what the model shows, reading the chart, a lesson to follow.
QString LessonSection() {
    return QString::fromStdString(chart::LessonHtml([](const char* context, const char* source) {
        return Translated(context, source).toStdString();
    }));
}

// The engines of the model, in the sentences the chart's header and the page use as well.
QString EngineSection() {
    return QString::fromStdString(chart::EngineHelpHtml(
        chart::TranslateEngineTexts([](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        })));
}

QString MeaningSection() {
    return HelpWindow::tr(
               "<h3>Ziffer und Zündstopp</h3><p>Die große Ziffer im Bedienfeld nennt den Zylinder, "
               "der zuletzt gezündet hat. Ist „Zündstopp“ angekreuzt, hält der Motor bei jeder "
               "Zündung an; eine Drehrichtung lässt ihn weiterlaufen.</p>"
               "<h3>Taktdiagramm</h3><p>Ein Klick in die Zeilen oder die Winkelskala des "
               "Taktdiagramms (Strg+T) stellt die Kurbelwelle auf diesen Winkel; mit gedrückter "
               "Maustaste lässt sie sich hin und her ziehen.</p>") +
           QStringLiteral("<p>%1</p>")
               .arg(HelpWindow::tr(
                   "Im Taktdiagramm speichert „Speichern …“ (Strg+S) das Diagramm als SVG-, "
                   "PNG- oder PDF-Datei, „Drucken …“ (Strg+P) druckt es, auch ohne Drucker in "
                   "eine PDF-Datei. „Arbeitsblatt …“ speichert ein Arbeitsblatt als PDF oder "
                   "SVG, A4 quer und schwarz-weiß druckbar: das leere Taktdiagramm zum "
                   "Ausfüllen, Zündfolge und Zündabstand angegeben oder frei gelassen, und als "
                   "zweite Seite das ausgefüllte als Lösung.")) +
           HelpWindow::tr(
               "<h3>Am Beamer</h3><p>„Ansicht → Präsentation“ (F11) zeigt das Fenster "
               "bildschirmfüllend: oben groß Kurbelwinkel, zuletzt gezündeter Zylinder und sein "
               "Takt, darunter das Bild und das Taktdiagramm, rechts das Bedienfeld mit allen "
               "Tasten; Esc beendet sie. Sonst alles größer: das Programm mit "
               "<tt>QT_SCALE_FACTOR=2 kurbelschau</tt> starten (oder 1.5, 3 …). Die "
               "Zylindernummern im Menü „Ansicht“ helfen beim Erklären.</p>");
}

QString LicenceSection() {
    return HelpWindow::tr("<h3>Lizenz</h3><p>Kurbelschau ist freie Software unter der %1-Lizenz: "
                          "Es darf kopiert, weitergegeben und verändert werden, auch auf "
                          "Lernplattformen und USB-Sticks.</p>")
        .arg(QString::fromLatin1(core::LicenceName));
}

} // namespace

HelpWindow::HelpWindow(QMainWindow& main) : main_(main) {
    setObjectName(QStringLiteral("HelpWindow"));
    accessibility::Describe(this, QAccessible::Window, nullptr, nullptr);
    Text = new QTextBrowser(this);
    Rebuild();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    resize(StartSize);
    // A window that is read and put away: Esc closes it, as a dialog would, whichever of its
    // parts has the keyboard.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QString HelpWindow::HelpHtml(QMainWindow& main) {
    return tr("<h2>Kurbelschau</h2><p>Der Viertaktzyklus von V-Motoren, V4 bis V12, als "
              "drehendes Modell.</p>") +
           LessonSection() + PanelSection(main) + MenuSection(main) + ColourSection() +
           FiredSection() + EngineSection() + MeaningSection() + LicenceSection();
}

void HelpWindow::Rebuild() {
    setWindowTitle(tr("Kurbelschau – Anleitung"));
    Text->setHtml(HelpHtml(main_));
    Text->setAccessibleName(tr("Anleitung"));
    Text->verticalScrollBar()->setAccessibleName(tr("Senkrecht blättern"));
    Text->horizontalScrollBar()->setAccessibleName(tr("Waagrecht blättern"));
}
