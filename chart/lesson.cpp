// SPDX-License-Identifier: MIT
#include "lesson.h"

#include "translatable.h"

namespace chart {

namespace {

constexpr char Context[] = "Lesson";

// One text per section, so that a translator sees a section whole.
const char* const Sections[] = {
    QT_TRANSLATE_NOOP(
        "Lesson",
        "<h3>Was das Modell zeigt</h3><p>Ein Viertakt-V-Motor in Bewegung: Kurbelwelle, Pleuel "
        "und Kolben laufen, wie die Kurbel sie führt, und über jedem Kolben zeigt eine Gassäule "
        "in Farbe, in welchem Takt sein Zylinder steht: Ansaugen, Verdichten, Arbeiten, "
        "Ausstoßen. Ein Arbeitsspiel dauert zwei Umdrehungen, 720° Kurbelwinkel. Die Ziffer im "
        "Bedienfeld nennt den Zylinder, der zuletzt gezündet hat.</p><p><b>Was es "
        "vereinfacht:</b> Jeder Takt dauert genau 180°, von Totpunkt zu Totpunkt. Gezündet wird "
        "genau im Zünd-OT; ein Ottomotor zündet je nach Drehzahl und Last etwa 10° bis 40° "
        "davor. Ventile und Steuerzeiten fehlen: Im wirklichen Motor öffnet das Einlassventil "
        "schon vor dem oberen Totpunkt und schließt erst nach dem unteren, das Auslassventil "
        "öffnet vor dem unteren Totpunkt und schließt nach dem oberen, so dass um den "
        "Ladungswechsel-OT beide kurz zugleich offen sind (Ventilüberschneidung). Druck, "
        "Temperatur und Kräfte zeigt das Modell nicht.</p>"),
    QT_TRANSLATE_NOOP(
        "Lesson",
        "<h3>Das Taktdiagramm lesen</h3><p>„Ansicht → Taktdiagramm“ zeigt eine Zeile je "
        "Zylinder über 720° Kurbelwinkel, in der Zündfolge von oben nach unten; der Kopf nennt "
        "Zündfolge, Zündabstand und Bauart. Jede Zeile ist in die vier Takte geteilt, in den "
        "Farben der Gassäulen. Der gefüllte Keil ist die Zündung im Zünd-OT, die offenen Keile "
        "sind der Ladungswechsel-OT (oben) und die unteren Totpunkte (unten). Der senkrechte "
        "Strich mit der Gradzahl ist der Kurbelwinkel jetzt, die hervorgehobene Zeile der "
        "zuletzt gezündete Zylinder. Von Zeile zu Zeile rückt die Zündung um den Zündabstand "
        "720°/z weiter. Ein Klick oder Ziehen im Diagramm stellt den Kurbelwinkel ein. Wie der "
        "Kurbelstern unter dem Diagramm zu lesen ist, steht weiter unten.</p>"),
    QT_TRANSLATE_NOOP(
        "Lesson",
        "<h3>Eine Stunde zur Zündfolge</h3><ol><li>Vorbereiten: Drehung „keine“, V6 wählen "
        "(Alt+6), das Taktdiagramm öffnen, darin „Kurbelstern zeigen“ ankreuzen und „Ansicht → "
        "Statuszeile“ einschalten. Am Beamer: „Ansicht → Präsentation“.</li><li>Zur nächsten "
        "Zündung springen (Strg+Umschalt+Rechts): Die Ziffer nennt den Zylinder, die Statuszeile "
        "sagt „Zünd-OT“.</li><li>Die Zündung finden: im Taktdiagramm den gefüllten Keil am Strich "
        "des Kurbelwinkels in der hervorgehobenen Zeile, im Kurbelstern den blauen Hubzapfen, "
        "der auf das Dreieck seiner Bank zeigt.</li><li>Vorhersagen lassen: Welcher Zylinder "
        "zündet als nächster, und wie viele Grad später? Zündfolge und Zündabstand stehen im "
        "Kopf des Diagramms; wer ihn abdeckt, rechnet 720°/z.</li><li>Prüfen: wieder "
        "Strg+Umschalt+Rechts. Mit Strg+Rechts und Strg+Links Grad für Grad um die Zündung "
        "herum: Einen Grad vor dem Zünd-OT nennt die Ziffer noch den Zylinder davor.</li><li>Mit "
        "V8 und V12 wiederholen und fragen: Warum 90° und 60° Spreizwinkel? Teilen sich zwei "
        "Zylinder einen Hubzapfen, zünden sie gleichmäßig, wenn der Spreizwinkel gleich dem "
        "Zündabstand 720°/z ist.</li></ol><p>Für ein Arbeitsblatt schreibt „Arbeitsblatt …“ im "
        "Taktdiagramm das leere Diagramm zum Ausfüllen mit der Lösung dazu, „Speichern …“ "
        "speichert das Diagramm als Bild; „Bearbeiten → Bild kopieren“ legt die Ansicht in die "
        "Zwischenablage.</p>"),
};

} // namespace

std::string LessonHtml(const Translate& translate) {
    std::string html;
    for (const char* section : Sections) {
        html += translate(Context, section);
    }
    return html;
}

} // namespace chart
