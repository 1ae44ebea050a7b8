// SPDX-License-Identifier: MIT
#include "page_texts.h"

#include <iterator>

#include "translatable.h"

namespace web {

namespace {

// Written as the page writes them; the page's translation looks each one up by this text.
constexpr const char* Texts[] = {
    // Key names as the menus and the help show them.
    QT_TRANSLATE_NOOP("Page", "Strg+"),
    QT_TRANSLATE_NOOP("Page", "Umschalt+"),
    QT_TRANSLATE_NOOP("Page", "Rechts"),
    QT_TRANSLATE_NOOP("Page", "Links"),
    QT_TRANSLATE_NOOP("Page", "Pos1"),
    // The language menu: the same in both languages, so that either reader finds it.
    QT_TRANSLATE_NOOP("Page", "Sprache / Language"),
    QT_TRANSLATE_NOOP("Page", "&Deutsch"),
    QT_TRANSLATE_NOOP("Page", "&English"),
    // Dialogs and the end of the program.
    QT_TRANSLATE_NOOP("Page", "Schließen"),
    QT_TRANSLATE_NOOP("Page", "OK"),
    QT_TRANSLATE_NOOP("Page", "Kurbelschau ist beendet. Neu laden startet es wieder."),
    QT_TRANSLATE_NOOP("Page", "Kurbelschau kann hier nicht laufen: %1"),
    // Taking the picture and the command home.
    QT_TRANSLATE_NOOP("Page",
                      "Der Browser lässt kein Bild in die Zwischenablage; „Bild speichern …“ "
                      "(Strg+S) speichert es als Datei."),
    QT_TRANSLATE_NOOP("Page",
                      "Der Browser lässt keinen Text in die Zwischenablage; der Befehl: %1"),
    QT_TRANSLATE_NOOP("Page", "Das Bild konnte nicht gespeichert werden."),
    // Notices about a link's parameters; an option's with what the exporter says it allows.
    QT_TRANSLATE_NOOP("Page", "„%1=%2“ gilt nicht; %3; es gilt der Standardwert."),
    QT_TRANSLATE_NOOP("Page", "„%1=%2“ gilt nicht (erlaubt: %3); es gilt der Standardwert."),
    QT_TRANSLATE_NOOP("Page", "„%1“ ist keine Angabe der Kurbelschau; übergangen."),
    // The buttons that answer the exercise of predicting the firing order.
    QT_TRANSLATE_NOOP("Page", "Welcher Zylinder zündet?"),
    QT_TRANSLATE_NOOP("Page", "Antwort: Zylinder %1"),
    // The help's lines for what only the page has.
    QT_TRANSLATE_NOOP("Page", "Finger auf dem Bild (Tablet)"),
    QT_TRANSLATE_NOOP("Page", "dreht die Ansicht wie die Maus mit „Maus“ angekreuzt"),
    QT_TRANSLATE_NOOP("Page", "Zwei Finger auf dem Bild"),
    QT_TRANSLATE_NOOP("Page", "auseinander und zusammen: zoomen, der Zoom-Balken folgt"),
    // The compact layout's transport bar: what its own buttons are called.
    QT_TRANSLATE_NOOP("Page", "Bedienfeld"),
    QT_TRANSLATE_NOOP("Page", "Tempo"),
    // The compact layout at any size, and the start without motion where the system asks so.
    QT_TRANSLATE_NOOP("Page", "&Große Bedienelemente"),
    QT_TRANSLATE_NOOP("Page",
                      "Das System wünscht weniger Bewegung: Kurbelschau startet stehend. Eine "
                      "Drehrichtung unter „Drehung“ startet den Motor."),
    QT_TRANSLATE_NOOP(
        "Page",
        "<h3>Tasten, die der Browser behält</h3><p>Ein Browser gibt manche Tasten nicht an die "
        "Seite weiter. <b>Strg+T</b> öffnet immer einen neuen Tab: das Taktdiagramm über das "
        "Menü „Ansicht“ öffnen (Alt+A, dann T). Unter Linux und Windows nehmen manche Browser "
        "<b>Alt+Ziffer</b> (Tab wechseln), <b>Alt+D</b> (Adresszeile), <b>Alt+F</b> und "
        "<b>Alt+E</b> (Browser-Menü) und <b>F1</b> (Browser-Hilfe) für sich; dann helfen die "
        "Menüs mit der Maus oder Alt und der unterstrichene Buchstabe eines anderen Menüs, dann "
        "die Pfeiltasten. Unter macOS steht die Wahltaste (⌥) für Alt. <b>Strg+Umschalt+C</b> "
        "öffnen manche Browser als Entwicklerwerkzeuge: dann den Befehl über das Menü "
        "„Bearbeiten“ kopieren. <b>Strg+S</b> und <b>Strg+C</b> nimmt die Seite dem Browser ab "
        "(ist Text markiert, kopiert Strg+C ihn wie gewohnt).</p>"),
    QT_TRANSLATE_NOOP(
        "Page",
        "<h3>Bild und Befehl mitnehmen</h3><p>„Bild kopieren“ legt das Bild der Ansicht als PNG "
        "in die Zwischenablage, wo der Browser es zulässt; sonst sagt eine Zeile über der "
        "Ansicht, dass es nicht ging. „Bild speichern …“ lädt es als <tt>kurbelschau.png</tt> "
        "herunter. „Befehl für kurbelschau-export kopieren“ kopiert die Befehlszeile, mit der "
        "das Programm <tt>kurbelschau-export</tt> dasselbe Bild zeichnet (mit <tt>--out "
        "BILD.png</tt> ergänzt), die Drehung der Ansicht genau in <tt>--view</tt>.</p>"),
    QT_TRANSLATE_NOOP(
        "Page",
        "<h3>Ziffer und Zündstopp</h3><p>Die große Ziffer im Bedienfeld nennt den Zylinder, der "
        "zuletzt gezündet hat. Ist „Zündstopp“ angekreuzt, hält der Motor bei jeder Zündung an; "
        "eine Drehrichtung lässt ihn weiterlaufen.</p>"),
    QT_TRANSLATE_NOOP(
        "Page",
        "<h3>Am Beamer</h3><p>„Ansicht → Präsentation“ zeigt die Seite bildschirmfüllend: oben "
        "groß Kurbelwinkel, zuletzt gezündeter Zylinder und sein Takt, darunter das Bild und das "
        "Taktdiagramm, rechts das Bedienfeld; Esc beendet sie. Sonst vergrößert <b>Strg und "
        "+</b> die Seite. Die Zylindernummern im Menü „Ansicht“ helfen beim Erklären.</p>"),
    QT_TRANSLATE_NOOP(
        "Page",
        "<h3>Auf Telefon und Tablet</h3><p>Wo die Seite nicht den Platz des Fensters hat oder "
        "mit dem Finger bedient wird, ordnet sie sich neu: das Bild so groß wie möglich, "
        "darunter eine Leiste mit der Ziffer, den Drehrichtungen (↺ mathematisch, ■ keine, "
        "↻ Uhrzeigersinn), einem Grad zurück und vor (gehalten wiederholt es sich), der vorigen "
        "und der nächsten Zündung (⇤, ⇥) und dem Tempo. ☰ öffnet das Bedienfeld über der Leiste "
        "und schließt es wieder (auch Esc). Das Taktdiagramm steht unter dem Bild, quer "
        "gehalten daneben; Tippen oder Ziehen darin wählt den Kurbelwinkel. Ein Finger dreht "
        "die Ansicht, zwei Finger zoomen.</p><p>Liegt die Seite auf einem Webserver (der Ordner "
        "<tt>kurbelschau-web</tt>), lässt sie sich als App auf den Startbildschirm legen und "
        "läuft nach dem ersten Besuch auch ohne Netz.</p>"),
    QT_TRANSLATE_NOOP(
        "Page",
        "<h3>Ein Zustand als Link</h3><p>Die Adresse kann den Zustand nennen, mit den Namen des "
        "Bildexports: <tt>?layout=8&amp;angle=136&amp;turn=up&amp;stop</tt> zeigt den V8 bei "
        "136° von oben, stehend. Dazu <tt>style</tt> (faces, lines, points), <tt>direction</tt> "
        "(cw, ccw), <tt>step</tt> (4, 12, 18, 27), <tt>zoom</tt> (1–100), <tt>turn</tt> "
        "(mehrfach), <tt>size</tt> (BREITExHÖHE der Ansicht) und <tt>lang</tt> (de, en: die "
        "Sprache der Seite).</p>"),
};

} // namespace

std::vector<std::string> PageTexts() {
    return {std::begin(Texts), std::end(Texts)};
}

} // namespace web
