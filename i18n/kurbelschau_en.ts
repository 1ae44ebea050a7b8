<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ChartFiles</name>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Taktdiagramm V%1</source>
        <translation>Working-cycle chart V%1</translation>
    </message>
    <message>
        <source>Das Diagramm ließ sich nicht zeichnen.</source>
        <translation>The chart could not be drawn.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
„%1 --help“ zeigt mehr dazu.
</source>
        <translation>%1: %2
Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Zeigt die Version und endet.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Lizenz MIT: die MIT-Lizenz &lt;https://spdx.org/licenses/MIT.html&gt;.</source>
        <translation>License MIT: the MIT License &lt;https://spdx.org/licenses/MIT.html&gt;.</translation>
    </message>
    <message>
        <source>%1: diese Option gibt es nicht; ist --%2 gemeint?</source>
        <translation>%1: no such option; did you mean --%2?</translation>
    </message>
    <message>
        <source>der Ordner %1 existiert nicht</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>der Ordner %1 ist nicht beschreibbar</source>
        <translation>the folder %1 is not writable</translation>
    </message>
    <message>
        <source>erlaubt ist ein Dateiname mit der Endung .%1</source>
        <translation>a file name ending in .%1</translation>
    </message>
    <message>
        <source>erlaubt ist ein Dateiname mit der Endung .%1 oder .%2</source>
        <translation>a file name ending in .%1 or .%2</translation>
    </message>
    <message>
        <source>erwartet wird ein Dateiname, kein Ordner</source>
        <translation>a file name, not a folder</translation>
    </message>
    <message>
        <source>das ist %1; geschrieben werden nur reguläre Dateien</source>
        <translation>it is %1; only regular files are written</translation>
    </message>
    <message>
        <source>%1; ersetzt werden nur reguläre Bilddateien</source>
        <translation>%1; only regular frame files are replaced</translation>
    </message>
    <message>
        <source>Zylinderanordnung: 4, 6, 8, 10 oder 12 Zylinder (Standard 6).</source>
        <translation>Engine layout: 4, 6, 8, 10 or 12 cylinders (default 6).</translation>
    </message>
    <message>
        <source>Zeichenart: faces, lines oder points oder, wie das Fenster sie nennt, Flächen, Linien, Punkte (Standard faces).</source>
        <translation>Drawing style: faces, lines or points, or as the window names them Flächen, Linien, Punkte (default faces).</translation>
    </message>
    <message>
        <source>ART</source>
        <translation>STYLE</translation>
    </message>
    <message>
        <source>Drehrichtung, der die Gasfarben folgen: cw (im Uhrzeigersinn, Standard) oder ccw (gegen ihn).</source>
        <translation>Direction of rotation, which the gas colours follow: cw (clockwise, default) or ccw.</translation>
    </message>
    <message>
        <source>RICHTUNG</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Kurbelwinkel in Grad, 0 bis 719 (Standard 0); der Anfang eines Arbeitsspiels.</source>
        <translation>Crank angle in degrees, 0 to 719 (default 0); the start of a cycle.</translation>
    </message>
    <message>
        <source>GRAD</source>
        <translation>DEG</translation>
    </message>
    <message>
        <source>Schrittweite eines Arbeitsspiels in Grad Kurbelwinkel je Bild: 4, 12, 18 oder 27 (Standard 4).</source>
        <translation>Step width of a cycle in crank degrees per frame: 4, 12, 18 or 27 (default 4).</translation>
    </message>
    <message>
        <source>Stellung des Zoom-Schiebers, 1 bis 100; kleiner zeigt den Motor größer (Standard 44, 60 bei 10 und 12 Zylindern).</source>
        <translation>Zoom bar position, 1 to 100; smaller shows the engine larger (default 44, 60 for 10 and 12 cylinders).</translation>
    </message>
    <message>
        <source>Dreht die Ansicht wie ein Pfeilknopf um 15 Grad: up, down, left, right, up-left, up-right, down-left oder down-right; oder GRAD,X,Y,Z um eine Achse in Bildschirmkoordinaten (x nach rechts, y nach oben, z zum Betrachter). Wiederholbar; die Drehungen folgen aufeinander.</source>
        <translation>Turn the view as an arrow button does, by 15 degrees: up, down, left, right, up-left, up-right, down-left or down-right; or DEGREES,X,Y,Z about an axis in screen coordinates (x right, y up, z towards the viewer). Repeatable; the turns follow one another.</translation>
    </message>
    <message>
        <source>DREHUNG</source>
        <translation>TURN</translation>
    </message>
    <message>
        <source>Die Drehung der Ansicht genau, als 16 Zahlen Spalte für Spalte (Ctrl+Shift+C im Fenster schreibt sie); Drehungen mit --turn folgen ihr.</source>
        <translation>The view&apos;s turn exactly, as 16 numbers column by column (the window&apos;s Ctrl+Shift+C writes them); --turn turns follow it.</translation>
    </message>
    <message>
        <source>Zeichenart, in der die Teile aufgebaut wurden, wenn die Zeichenart des Fensters vor seiner Zylinderanordnung geändert wurde: faces (Standard), lines oder points.</source>
        <translation>Drawing style in which the parts were built, when the window&apos;s style was changed before its layout: faces (default), lines or points.</translation>
    </message>
    <message>
        <source>Größe der Ansicht in Pixeln des Fensters (Standard 515x434, die des Fensters beim Start).</source>
        <translation>Size of the view in the window&apos;s pixels (default 515x434, the window&apos;s at start).</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Gerätepixel je Fensterpixel, 0.1 bis 16, für scharfe Bilder auf Folien (Standard 1); das Bild misst --size mal --scale Pixel.</source>
        <translation>Device pixels per window pixel, 0.1 to 16, for sharp pictures on slides (default 1); the picture has SIZE times SCALE pixels.</translation>
    </message>
    <message>
        <source>Schreibt ein Bild des Zustands als PNG.</source>
        <translation>Write one picture of the state as PNG.</translation>
    </message>
    <message>
        <source>DATEI.png</source>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>Schreibt ein Arbeitsspiel als animiertes Bild, GIF oder WebP nach der Endung des Dateinamens.</source>
        <translation>Write one working cycle as an animated image, GIF or WebP by the file name&apos;s ending.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Schreibt ein Arbeitsspiel als PNG-Dateien frame-0000.png, frame-0001.png ... in einen vorhandenen Ordner. Dessen Bilddateien werden zusammen ersetzt, auch übrig gebliebene; seine anderen Dateien bleiben.</source>
        <translation>Write one working cycle as PNG files frame-0000.png, frame-0001.png ... into an existing folder. Its frame files are replaced together, stale ones too; its other files stay.</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Schreibt das Taktdiagramm des Zustands, SVG oder PNG nach der Endung des Dateinamens.</source>
        <translation>Write the working-cycle chart of the state, SVG or PNG by the file name&apos;s ending.</translation>
    </message>
    <message>
        <source>Dauer eines Bildes der Animation in Millisekunden, 10 bis 60000 (Standard 40; GIF rechnet in Hundertstelsekunden).</source>
        <translation>Time per frame of the animated image in milliseconds, 10 to 60000 (default 40; GIF keeps hundredths of a second).</translation>
    </message>
    <message>
        <source>Macht den WebP-Zyklus verlustbehaftet, mit einer Qualität von 0 bis 100: kleiner, aber nicht mehr genau die gezeichneten Bilder (Standard verlustfrei).</source>
        <translation>Make the WebP cycle lossy, at a quality of 0 to 100: smaller, but no longer the exact pictures (default lossless).</translation>
    </message>
    <message>
        <source>Kein Fortschritt und keine Zusammenfassung auf der Standardfehlerausgabe.</source>
        <translation>No progress and no summary on standard error.</translation>
    </message>
    <message>
        <source>nur mit --cycle DATEI.webp</source>
        <translation>only with --cycle FILE.webp</translation>
    </message>
    <message>
        <source>Zeigt die Hilfe zu den Optionen.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsangaben.</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>%1%2: diese Option gibt es nicht (--help nennt die Optionen)</source>
        <translation>%1%2: no such option (see --help for the options)</translation>
    </message>
    <message>
        <source>%1 (--help nennt die Optionen)</source>
        <translation>%1 (see --help for the options)</translation>
    </message>
    <message>
        <source>%1: Bild %2 von %3</source>
        <translation>%1: frame %2 of %3</translation>
    </message>
    <message>
        <source>%1: %2 Bilder, %3, %4 s</source>
        <translation>%1: %2 frames, %3, %4 s</translation>
    </message>
    <message>
        <source>%1: %2 Bilder %3 ... %4, %5 s</source>
        <translation>%1: %2 frames %3 ... %4, %5 s</translation>
    </message>
    <message>
        <source>kein OpenGL zum Zeichnen: %1</source>
        <translation>no OpenGL to draw with: %1</translation>
    </message>
    <message>
        <source>--size/--scale: %1x%2 bei Skalierung %3 ergibt %4 x %5 Pixel; dieses OpenGL zeichnet höchstens %6 x %7</source>
        <translation>--size/--scale: %1x%2 at scale %3 is %4 x %5 pixels; this OpenGL draws at most %6 x %7</translation>
    </message>
    <message>
        <source>Zeichnen nicht möglich: %1</source>
        <translation>cannot draw: %1</translation>
    </message>
    <message>
        <source>unterbrochen; nichts geschrieben</source>
        <translation>interrupted; nothing written</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Gerät (der Datenträger ist voll)</source>
        <translation>no space left on device (the disk is full)</translation>
    </message>
    <message>
        <source>Plattenkontingent überschritten (der Datenträger ist für diesen Benutzer voll)</source>
        <translation>disk quota exceeded (the disk is full for this user)</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2, erst seit Beginn des Laufs, und das wird nicht ersetzt</source>
        <translation>cannot write %1: %2 now, which is not replaced</translation>
    </message>
    <message>
        <source>; die alten Bilder liegen in %1</source>
        <translation>; the old frames are in %1</translation>
    </message>
    <message>
        <source>%1 darin ist %2</source>
        <translation>%1 in it is %2</translation>
    </message>
    <message>
        <source>%1 ist gescheitert (EGL-Fehler 0x%2)</source>
        <translation>%1 failed (EGL error 0x%2)</translation>
    </message>
    <message>
        <source>EGL bietet keine Plattformanzeigen</source>
        <translation>EGL offers no platform displays</translation>
    </message>
    <message>
        <source>das Öffnen der EGL-Anzeige ohne Oberfläche</source>
        <translation>opening the surfaceless EGL display</translation>
    </message>
    <message>
        <source>das Initialisieren von EGL</source>
        <translation>initialising EGL</translation>
    </message>
    <message>
        <source>die Wahl von Desktop-OpenGL</source>
        <translation>choosing desktop OpenGL</translation>
    </message>
    <message>
        <source>die Suche nach einer OpenGL-Konfiguration</source>
        <translation>finding an OpenGL configuration</translation>
    </message>
    <message>
        <source>das Anlegen eines OpenGL-Kontexts</source>
        <translation>creating an OpenGL context</translation>
    </message>
    <message>
        <source>das Aktivieren des OpenGL-Kontexts</source>
        <translation>making the OpenGL context current</translation>
    </message>
    <message>
        <source>der OpenGL-Kontext hat keine Framebuffer-Objekte</source>
        <translation>the OpenGL context has no framebuffer objects</translation>
    </message>
    <message>
        <source>ein Framebuffer von %1 x %2 ist unvollständig (Status 0x%3, Fehler 0x%4)</source>
        <translation>a %1 x %2 framebuffer is not complete (status 0x%3, error 0x%4)</translation>
    </message>
    <message>
        <source>unbekannter GIF-Fehler</source>
        <translation>unknown GIF error</translation>
    </message>
    <message>
        <source>die WebP-Bibliothek passt nicht zu ihren Headern</source>
        <translation>the WebP library does not match its headers</translation>
    </message>
    <message>
        <source>die WebP-Bibliothek lehnt verlustfreie Einstellungen ab</source>
        <translation>the WebP library refuses lossless settings</translation>
    </message>
    <message>
        <source>eine WebP-Animation von %1 x %2 lässt sich nicht anlegen</source>
        <translation>cannot start a %1 x %2 WebP animation</translation>
    </message>
    <message>
        <source>ein WebP-Bild lässt sich nicht kodieren: %1</source>
        <translation>cannot encode a WebP frame: %1</translation>
    </message>
    <message>
        <source>die WebP-Animation lässt sich nicht zusammensetzen: %1</source>
        <translation>cannot assemble the WebP animation: %1</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: das Bild ließ sich nicht als PNG kodieren</source>
        <translation>cannot write %1: the picture could not be encoded as PNG</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>ein Link auf einen Ordner</source>
        <translation>a link to a folder</translation>
    </message>
    <message>
        <source>ein zeichenorientiertes Gerät</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>ein Link auf ein zeichenorientiertes Gerät</source>
        <translation>a link to a character device</translation>
    </message>
    <message>
        <source>ein blockorientiertes Gerät</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>ein Link auf ein blockorientiertes Gerät</source>
        <translation>a link to a block device</translation>
    </message>
    <message>
        <source>eine FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>ein Link auf eine FIFO</source>
        <translation>a link to a FIFO</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>ein Link auf einen Socket</source>
        <translation>a link to a socket</translation>
    </message>
    <message>
        <source>keine reguläre Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>ein Link auf etwas anderes als eine reguläre Datei</source>
        <translation>a link to not a regular file</translation>
    </message>
    <message>
        <source>eine Schleife aus Links</source>
        <translation>a loop of links</translation>
    </message>
    <message>
        <source>ein Link</source>
        <translation>a link</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: dort ist jetzt %2, und das wird nicht ersetzt</source>
        <translation>cannot write %1: it is now %2, which is not replaced</translation>
    </message>
    <message>
        <source>erlaubt ist einer der Werte %1</source>
        <translation>one of %1</translation>
    </message>
    <message>
        <source>erlaubt ist eine ganze Zahl von %1 bis %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>erlaubt ist faces, lines oder points (oder Flächen, Linien, Punkte)</source>
        <translation>one of faces, lines, points (or Flächen, Linien, Punkte)</translation>
    </message>
    <message>
        <source>erlaubt ist cw oder ccw</source>
        <translation>cw or ccw</translation>
    </message>
    <message>
        <source>erlaubt ist %1 oder GRAD,X,Y,Z aus schlichten endlichen Zahlen mit einer Achse, die nicht null ist</source>
        <translation>%1, or DEGREES,X,Y,Z of plain finite numbers with an axis that is not zero</translation>
    </message>
    <message>
        <source>erlaubt sind 16 endliche Zahlen, durch Kommas getrennt</source>
        <translation>16 finite numbers separated by commas</translation>
    </message>
    <message>
        <source>erlaubt ist BREITExHÖHE in Pixeln, jede Seite von 1 bis %1 (die Ansicht des Fensters misst %2x%3)</source>
        <translation>WIDTHxHEIGHT in pixels, each from 1 to %1 (the window&apos;s view is %2x%3)</translation>
    </message>
    <message>
        <source>erlaubt ist eine Zahl von %1 bis %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>--%1: „%2“ ist ungültig; %3</source>
        <translation>--%1: &apos;%2&apos; is not allowed; %3</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“; jeder Wert gehört zu einer Option (siehe --help)</source>
        <translation>unexpected argument &apos;%1&apos;; every value belongs to an option (see --help)</translation>
    </message>
    <message>
        <source>das Bild muss je Seite mindestens ein Pixel behalten</source>
        <translation>the picture must keep at least one pixel per side</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>Schreibt ein Arbeitsblatt zum Taktdiagramm des Zustands mit der Lösung, PDF oder SVG nach der Endung des Dateinamens.</source>
        <translation>Writes a worksheet on the state&apos;s working-cycle chart with its answer, PDF or SVG by the file name&apos;s ending.</translation>
    </message>
    <message>
        <source>Lässt auf dem Arbeitsblatt Zündfolge und Zündabstand zum Ausfüllen frei (sonst sind sie angegeben).</source>
        <translation>Leaves the firing order and interval blank on the worksheet, to fill in (else they are given).</translation>
    </message>
    <message>
        <source>--worksheet-blanks: nur mit --worksheet DATEI</source>
        <translation>--worksheet-blanks: only with --worksheet FILE</translation>
    </message>
    <message>
        <source>nichts zu schreiben; --out, --cycle, --frames, --chart oder --worksheet angeben (siehe --help)</source>
        <translation>nothing to write; give --out, --cycle, --frames, --chart or --worksheet (see --help)</translation>
    </message>
    <message>
        <source>erlaubt ist einer der Namen %1</source>
        <translation>allowed are the names %1</translation>
    </message>
    <message>
        <source>Eine weitere Bauart statt der Zylinderanordnung: v8-crossplane (V8 90° mit Kreuzebenen-Kurbelwelle), v6-90 oder v10-90 (V6 oder V10 90° mit gemeinsamen Hubzapfen, ungleichmäßige Zündabstände).</source>
        <translation>A further design instead of the layout: v8-crossplane (V8 90° with a cross-plane crankshaft), v6-90 or v10-90 (V6 or V10 90° on shared crank pins, uneven firing intervals).</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Kurbelschau zeigt den Viertaktzyklus von V-Motoren, V4 bis V12, als drehendes 3-D-Modell:
Eine durchscheinende Gassäule über jedem Kolben ist nach der Phase seines Arbeitsspiels
gefärbt, und eine große Ziffer nennt den Zylinder, der zuletzt gezündet hat. Die Ansicht
dreht sich mit acht Pfeilknöpfen oder der Maus; die Kurbelwelle geht mit Strg+Rechts,
Strg+Links und Strg+Umschalt+Rechts/Links einen Grad oder eine Zündung weiter; F1 nennt
alle Tasten. Die Texte des Fensters sind deutsch, englisch in einer anderssprachigen
Umgebung oder nach „Hilfe → Sprache / Language“.

Qts Standardoptionen gelten ebenfalls, zum Beispiel -platform NAME, -style NAME,
-geometry BREITExHÖHE+X+Y, -display DISPLAY und -reverse.</source>
        <translation>Kurbelschau shows the four-stroke cycle of V engines, from V4 to V12, as a turning 3-D
model: a translucent gas column above every piston is coloured by the phase of its
working cycle, and a large digit names the cylinder that fired last. The view turns
with eight arrow buttons or the mouse; the crank steps a degree or an ignition at a
time with Ctrl+Right, Ctrl+Left and Ctrl+Shift+Right/Left; F1 lists every key. The
window&apos;s texts are German, English under a locale of another language or after
&quot;Hilfe → Sprache / Language&quot;.

Qt&apos;s standard options are accepted as well, for instance -platform NAME, -style NAME,
-geometry WIDTHxHEIGHT+X+Y, -display DISPLAY and -reverse.</translation>
    </message>
    <message>
        <source>Zeichnet die Zylindernummern in das Bild wie „Ansicht → Zylindernummern“ im Fenster, bei einem Zyklus in jedes Bild.</source>
        <translation>Draws the cylinder numbers into the picture as “View → Cylinder numbers” does in the window, for a cycle into every frame.</translation>
    </message>
    <message>
        <source>erlaubt ist standard oder colour-blind</source>
        <translation>standard or colour-blind</translation>
    </message>
    <message>
        <source>Gasfarben des Bildes und des Taktdiagramms: standard (Standard) oder colour-blind, deren vier Takte auch bei Farbsehschwäche unterscheidbar bleiben.</source>
        <translation>Gas colours of the picture and the chart: standard (the default) or colour-blind, whose four strokes stay apart under colour-vision deficiencies too.</translation>
    </message>
    <message>
        <source>FARBEN</source>
        <translation>COLOURS</translation>
    </message>
    <message>
        <source>die Datei ist schreibgeschützt; --force ersetzt sie trotzdem</source>
        <translation>the file is write-protected; --force replaces it all the same</translation>
    </message>
    <message>
        <source>Ersetzt auch schreibgeschützte Dateien (sonst wird ein Lauf, der eine ersetzen müsste, abgelehnt).</source>
        <translation>Replaces write-protected files as well (otherwise a run that would have to replace one is refused).</translation>
    </message>
    <message>
        <source>--%1 und --%2 nennen dieselbe Datei „%3“; jede Ausgabe braucht ihre eigene</source>
        <translation>--%1 and --%2 name the same file &apos;%3&apos;; each output needs its own</translation>
    </message>
    <message>
        <source>die Ausgabe lässt sich nicht schreiben: %1</source>
        <translation>cannot write the output: %1</translation>
    </message>
    <message>
        <source>nicht genug Speicher für ein Bild von %1×%2</source>
        <translation>not enough memory for a %1×%2 picture</translation>
    </message>
    <message>
        <source>%1 ist schreibgeschützt und wird nur mit --force ersetzt</source>
        <translation>%1 is write-protected and is replaced only with --force</translation>
    </message>
    <message>
        <source>; die alte Datei liegt in %1</source>
        <translation>; the old file is in %1</translation>
    </message>
    <message>
        <source>Wie viel Arbeit verlustfreies WebP in eine kleine Datei steckt, 0 bis 9 (Standard 1): 0 ist am schnellsten, 9 schreibt die kleinste Datei, um jeden Preis an Zeit.</source>
        <translation>How much work lossless WebP puts into a small file, 0 to 9 (default 1): 0 is fastest, 9 writes the smallest file, at any cost in time.</translation>
    </message>
    <message>
        <source>nur mit --cycle DATEI.webp, verlustfrei</source>
        <translation>only with --cycle FILE.webp, lossless</translation>
    </message>
    <message>
        <source>Zeichnet die Ansicht des Kurbelschau-Fensters, den drehenden V-Motor mit seinen Gassäulen, ohne Fenster und ohne Bildschirm: ein Bild, ein Arbeitsspiel als animiertes GIF oder WebP oder eine nummerierte PNG-Folge für ein Videoprogramm.

Ein Bild enthält die Ansicht genau so, wie das Fenster sie in diesem Zustand zeigt, mit denselben Pixeln bei gleicher Größe und Skalierung: den Hintergrund (in der Zeichenart Flächen), den Motor und die Gassäulen. Das Bedienfeld des Fensters und seine Ziffer des zuletzt gezündeten Zylinders gehören nicht dazu. Der Zustand ist der, den das Fenster von seinem Start aus erreicht, wenn zuerst die Zylinderanordnung gewählt wird (ihre Teile in der Zeichenart Flächen aufgebaut), dann die Zeichenart, die Drehrichtung, der Zoom, der Kurbelwinkel und die Drehungen mit den Pfeilknöpfen, in dieser Reihenfolge.

Eine Zyklusdatei läuft vom Startwinkel aus je Bild um eine Schrittweite in der gewählten Drehrichtung weiter, bis der nächste Schritt die Kurbelwelle wieder auf den Startwinkel brächte (720 / ggT(720, Schrittweite) Bilder: 180 bei 4, 60 bei 12, 40 bei 18, 80 bei 27), und wiederholt sich so ohne Sprung. GIF-Bilder erhalten je eine eigene Palette aus 256 Farben; nach dem ersten enthält jedes nur, was sich geändert hat, so dass nichts Stillstehendes flimmert. WebP ist verlustfrei (--effort wählt, wie klein).

Erst wenn der ganze Lauf gelungen ist, kommt etwas an seinen Platz: Jede Datei wird unter einem versteckten vorläufigen Namen neben ihrem Ziel geschrieben und am Ende auf das Ziel umbenannt, und die Bilder für einen Ordner werden in einen versteckten Ordner darin geschrieben und zusammen hineingeschoben. Ein Lauf, der scheitert oder unterbrochen wird (SIGINT, SIGTERM, SIGHUP), lässt jedes Ziel, wie es war. Geschrieben werden nur reguläre Dateien: Ein Gerät, eine FIFO oder ein Socket, auch über einen Link, wird abgelehnt; bei einem Link auf eine reguläre Datei wird diese Datei geschrieben.

Alle Ziele eines Laufs ändern sich zusammen oder keines: Lässt sich ein Ziel nicht ersetzen, kommen die schon ersetzten zurück; ihre alten Fassungen liegen bis zum letzten Umbenennen unter Namen des Laufs beiseite. Eine ersetzte Datei behält Eigentümer, Gruppe und Rechte; eine schreibgeschützte wird nur mit --force ersetzt. Dateinamen gelten Byte für Byte, wie angegeben; zwei Ausgaben in dieselbe Datei werden abgelehnt. Zwei Läufe mit einem gemeinsamen Zielordner warten aufeinander: Jeder sperrt die Ordner seiner Ziele (flock) bis zu seinem Ende. Was ein hart beendeter Lauf (SIGKILL) an vorläufigen Dateien und Ordnern zurückließ, räumt der nächste Lauf im selben Ordner weg, sobald er dessen Sperre hält.

Zahlen werden schlicht geschrieben, in jeder Option gleich: Ziffern, ein führendes Minus und, wo Bruchteile erlaubt sind, ein Dezimalpunkt (kein Komma); keine Leerzeichen, kein Pluszeichen, kein Exponent.

Das Taktdiagramm (--chart) ist dasjenige, das das Menü „Ansicht“ des Fensters öffnet: eine Zeile je Zylinder über 720 Grad Kurbelwinkel in den Gasfarben der Drehrichtung, mit den Takten, den Zündungen bei der Schrittweite, einer Marke beim Kurbelwinkel und dem zuletzt gezündeten Zylinder hervorgehoben; 640 x 410 Fensterpixel, als PNG mal --scale.

Das Arbeitsblatt (--worksheet) hat zwei Seiten A4 quer, schwarz auf weiß druckbar: auf der ersten das leere Taktdiagramm zum Ausfüllen, eine Zeile je Zylinder mit seiner Nummer und seinem Hubzapfen, die Skala über 720 Grad, die Totpunkte als Raster, Zündfolge und Zündabstand angegeben oder mit --worksheet-blanks zum Ausfüllen frei gelassen; auf der zweiten als Lösung das Taktdiagramm, das --chart für denselben Zustand schreibt. Als PDF zwei Seiten, als SVG beide Blätter untereinander.

Rückgabewert: 0 erledigt; 1 kein OpenGL verfügbar, nicht genug Speicher, eine Datei, die Hilfe oder die Versionsangaben ließen sich nicht schreiben oder der Lauf wurde unterbrochen; 2 fehlerhafte Eingabe.</source>
        <translation>Draws the view of the Kurbelschau window, the turning V engine with its gas columns, without a window or a display: one picture, one working cycle as an animated GIF or WebP, or a numbered PNG sequence for a video tool.

A picture holds the view exactly as the window shows it in that state, the same pixels at the same size and scale: the background (in the faces style), the engine and the gas columns. The window&apos;s control panel and its digit of the cylinder that fired last are not part of it. The state is the one the window reaches from its start when the layout is chosen first (its part lists compiled in the faces style), then the drawing style, the direction, the zoom, the crank angle and the arrow-button turns, in that order.

A cycle file runs from the start angle one step width per frame in the chosen direction until the next step would bring the crank back to the start angle (720 / gcd(720, step) frames: 180 at 4, 60 at 12, 40 at 18, 80 at 27), so it loops without a jump. GIF frames get a 256-colour palette each; after the first, each holds only what changed, so nothing that stands still flickers. WebP is lossless (--effort chooses how small).

Nothing is put in place before the whole run has succeeded: every file is written under a hidden temporary name beside its target and renamed over it at the end, and the frames of a folder are written into a hidden folder inside it and moved in together. A run that fails or is interrupted (SIGINT, SIGTERM, SIGHUP) leaves every target as it was. Only regular files are written: a device, a FIFO or a socket, or a link to one, is refused; a link to a regular file is written through.

All targets of a run change together or none does: when a target cannot be replaced, those already replaced come back; their old versions are kept aside under names of the run&apos;s own until the last rename. A replaced file keeps its owner, group and permissions; a write-protected one is replaced only with --force. File names count byte for byte, as given; two outputs into the same file are refused. Two runs with a target folder in common wait for each other: each locks the folders of its targets (flock) until it ends. What a run that was killed (SIGKILL) left of staged files and folders is cleared by the next run in the same folder, once it holds that folder&apos;s lock.

Numbers are written plainly, the same in every option: digits, a leading minus, and a decimal point where fractions are allowed; no spaces, no plus sign, no exponent.

The working-cycle chart (--chart) is the one the window&apos;s &quot;Ansicht&quot; menu opens: a row per cylinder across 720 crank degrees in the gas colours of the direction, with the strokes, the ignitions at the step width, a cursor at the crank angle and the cylinder that fired last marked; 640 x 410 window pixels, a PNG times --scale.

The worksheet (--worksheet) has two A4 pages in landscape, printable in black on white: on the first the blank working-cycle chart to fill in, a row per cylinder with its number and its crank pin, the scale across 720 degrees, the dead centres as a grid, the firing order and interval given or, with --worksheet-blanks, left blank to fill in; on the second, as the answer, the chart --chart writes for the same state. As PDF two pages, as SVG both sheets one below the other.

Exit status: 0 done, 1 no OpenGL to be had, not enough memory, a file, the help or the version could not be written, or the run was interrupted, 2 bad input.</translation>
    </message>
</context>
<context>
    <name>CrankStar</name>
    <message>
        <source>Kurbelstern V%1 · Blick vom freien Ende</source>
        <translation>Crank star V%1 · seen from the free end</translation>
    </message>
    <message>
        <source>Zündungen über 720° Kurbelwinkel</source>
        <translation>Ignitions over 720° of crank angle</translation>
    </message>
    <message>
        <source>Zyl. %1</source>
        <translation>Cyl. %1</translation>
    </message>
    <message>
        <source>OT: Hubzapfen zeigt zur Bank</source>
        <translation>TDC: crank pin points at the bank</translation>
    </message>
    <message>
        <source>Zündfolge %1</source>
        <translation>Firing order %1</translation>
    </message>
    <message>
        <source>Zündabstand %1</source>
        <translation>Firing interval %1</translation>
    </message>
    <message>
        <source>Kurbelwinkel %1</source>
        <translation>Crank angle %1</translation>
    </message>
</context>
<context>
    <name>CrankStarCanvas</name>
    <message>
        <source>Kurbelstern</source>
        <translation>Crank star</translation>
    </message>
    <message>
        <source>Kurbelwelle des V%1 vom freien Ende gesehen, mit den Zündungen über 720 Grad. Zuletzt gezündet: Zylinder %2.</source>
        <translation>Crankshaft of the V%1 seen from the free end, with the ignitions over 720 degrees. Fired last: cylinder %2.</translation>
    </message>
</context>
<context>
    <name>CycleChart</name>
    <message>
        <source>Taktdiagramm V%1 · %2° Spreizwinkel</source>
        <translation>Working-cycle chart V%1 · %2° bank angle</translation>
    </message>
    <message>
        <source>Zündfolge %1   ·   Zündabstand %2   ·   Schrittweite %3   ·   Drehung: %4</source>
        <translation>Firing order %1   ·   firing interval %2   ·   step %3   ·   rotation: %4</translation>
    </message>
    <message>
        <source>Uhrzeigersinn</source>
        <translation>clockwise</translation>
    </message>
    <message>
        <source>mathematisch</source>
        <translation>anticlockwise</translation>
    </message>
    <message>
        <source>Zündstopp</source>
        <translation>Ignition stop</translation>
    </message>
    <message>
        <source>Zyl.</source>
        <translation>Cyl.</translation>
    </message>
    <message>
        <source>Zapfen %1</source>
        <translation>Throw %1</translation>
    </message>
    <message>
        <source>Zündung: hier hält der Zündstopp</source>
        <translation>Ignition: the ignition stop halts here</translation>
    </message>
    <message>
        <source>Kurbelwinkel</source>
        <translation>Crank angle</translation>
    </message>
    <message>
        <source>zuletzt gezündet</source>
        <translation>last fired</translation>
    </message>
    <message>
        <source>Zündung (Zünd-OT)</source>
        <translation>Ignition (ignition TDC)</translation>
    </message>
</context>
<context>
    <name>CycleChartCanvas</name>
    <message>
        <source>Taktdiagramm</source>
        <translation>Working-cycle chart</translation>
    </message>
    <message>
        <source> Zuletzt gezündet: Zylinder %1.</source>
        <translation> Last fired: cylinder %1.</translation>
    </message>
    <message>
        <source>Arbeitstakte des V%1 über 720 Grad Kurbelwinkel, Zündfolge %2.%3</source>
        <translation>Strokes of the V%1 over 720 degrees of crank angle, firing order %2.%3</translation>
    </message>
</context>
<context>
    <name>CycleChartWindow</name>
    <message>
        <source>Taktdiagramm – Kurbelschau</source>
        <translation>Working-cycle chart – Kurbelschau</translation>
    </message>
    <message>
        <source>Taktdiagramm</source>
        <translation>Working-cycle chart</translation>
    </message>
    <message>
        <source>Zeilen nach &amp;Nummer sortieren</source>
        <translation>Sort rows by &amp;number</translation>
    </message>
    <message>
        <source>Zeilen nach Zylindernummer statt in Zündfolge ordnen</source>
        <translation>Order the rows by cylinder number instead of firing order</translation>
    </message>
    <message>
        <source>&amp;Speichern …</source>
        <translation>&amp;Save …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>The chart could not be written to %1: %2</translation>
    </message>
    <message>
        <source>Diagramm drucken</source>
        <translation>Print chart</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden.</source>
        <translation>The chart could not be printed.</translation>
    </message>
    <message>
        <source>Kurbelstern ze&amp;igen</source>
        <translation>Displa&amp;y crank star</translation>
    </message>
    <message>
        <source>Unter dem Diagramm die Kurbelwelle vom freien Ende gesehen und die Zündungen über 720° zeigen</source>
        <translation>Show the crankshaft seen from the free end and the ignitions over 720° below the chart</translation>
    </message>
    <message>
        <source>Arbeitsblatt …</source>
        <translation>Worksheet …</translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt als PDF oder SVG speichern: das leere Taktdiagramm zum Ausfüllen und das ausgefüllte als Lösung</source>
        <translation>Save a worksheet as PDF or SVG: the blank chart to fill in and the filled one as the answer</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>The worksheet could not be written to %1: %2</translation>
    </message>
    <message>
        <source>Zündfolge und Zündabstand auf dem Arbeitsblatt angeben oder zum Ausfüllen frei lassen?</source>
        <translation>Give the firing order and interval on the worksheet, or leave them blank to fill in?</translation>
    </message>
    <message>
        <source>Angeben</source>
        <translation>Give them</translation>
    </message>
    <message>
        <source>Frei lassen</source>
        <translation>Leave blank</translation>
    </message>
    <message>
        <source>Das Diagramm als SVG-, PNG- oder PDF-Datei speichern (Strg+S)</source>
        <translation>Save the chart as an SVG, PNG or PDF file (Ctrl+S)</translation>
    </message>
    <message>
        <source>Das Diagramm drucken, auch in eine PDF-Datei (Strg+P)</source>
        <translation>Print the chart, to a PDF file too (Ctrl+P)</translation>
    </message>
</context>
<context>
    <name>CycleSaving</name>
    <message>
        <source>GIF-Animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>WebP-Animation, verlustfrei (*.webp)</source>
        <translation>WebP animation, lossless (*.webp)</translation>
    </message>
    <message>
        <source>PNG-Einzelbilder in einen Ordner (*)</source>
        <translation>PNG frames into a folder (*)</translation>
    </message>
    <message>
        <source>Animation speichern</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Die Animation konnte nicht nach %1 geschrieben werden.

%2</source>
        <translation>The animation could not be written to %1.

%2</translation>
    </message>
    <message>
        <source>Die Animation wird gezeichnet und gespeichert …</source>
        <translation>Drawing and saving the animation …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht angelegt werden.</source>
        <translation>The folder cannot be created.</translation>
    </message>
</context>
<context>
    <name>CycleWriter</name>
    <message>
        <source>Die Bilder wären %1 x %2 Pixel groß; dieses OpenGL zeichnet höchstens %3 x %4 Pixel.</source>
        <translation>The frames would be %1 x %2 pixels; this OpenGL draws at most %3 x %4 pixels.</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Zylinder %1 im %2</source>
        <translation>cylinder %1 at %2</translation>
    </message>
    <message>
        <source>Zylinder %1 beim %2</source>
        <translation>cylinder %1 in the %2 stroke</translation>
    </message>
    <message>
        <source>V%1 mit %2° Spreizwinkel</source>
        <translation>V%1 with %2° bank angle</translation>
    </message>
    <message>
        <source>Kurbelwinkel %1°, %2</source>
        <translation>Crank angle %1°, %2</translation>
    </message>
    <message>
        <source>Kurbelwinkel %1°</source>
        <translation>Crank angle %1°</translation>
    </message>
    <message>
        <source>%1, Kurbelwinkel %2°.</source>
        <translation>%1, crank angle %2°.</translation>
    </message>
    <message>
        <source>%1, Kurbelwinkel %2°, zuletzt gezündet: Zylinder %3; %4.</source>
        <translation>%1, crank angle %2°, fired last: cylinder %3; %4.</translation>
    </message>
    <message>
        <source>Zuletzt gezündet: verdeckt</source>
        <translation>Fired last: hidden</translation>
    </message>
    <message>
        <source>Zuletzt gezündet: Zylinder %1</source>
        <translation>Fired last: cylinder %1</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>V8 90° mit Kreuzebenen-Kurbelwelle</source>
        <translation>V8 90° with cross-plane crankshaft</translation>
    </message>
    <message>
        <source>Kreuzebenen-Kurbelwelle, Hubzapfen 90° versetzt</source>
        <translation>cross-plane crankshaft, crank pins 90° apart</translation>
    </message>
    <message>
        <source>V6 90° mit gemeinsamen Hubzapfen</source>
        <translation>V6 90° on shared crank pins</translation>
    </message>
    <message>
        <source>V10 90° mit gemeinsamen Hubzapfen</source>
        <translation>V10 90° on shared crank pins</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>es ist keiner gesetzt (DISPLAY und WAYLAND_DISPLAY sind leer)</source>
        <translation>none is set (DISPLAY and WAYLAND_DISPLAY are empty)</translation>
    </message>
    <message>
        <source>der X-Server &quot;%1&quot; antwortet nicht</source>
        <translation>the X server &quot;%1&quot; does not answer</translation>
    </message>
    <message>
        <source>kurbelschau: Kein Bildschirm zu öffnen: %1. Ohne Desktop startet es so: xvfb-run -a -s &apos;-screen 0 1280x1024x24&apos; %2
</source>
        <translation>kurbelschau: No display to open: %1. Without a desktop, start it like this: xvfb-run -a -s &apos;-screen 0 1280x1024x24&apos; %2
</translation>
    </message>
</context>
<context>
    <name>EngineFacts</name>
    <message>
        <source>flache Kurbelwelle, Hubzapfen %1 versetzt</source>
        <translation>flat-plane crank, throws at %1</translation>
    </message>
    <message>
        <source>Hubzapfen je %1 versetzt</source>
        <translation>throws %1 apart</translation>
    </message>
    <message>
        <source>Hubzapfen paarweise, je %1 versetzt</source>
        <translation>throws in pairs, %1 apart</translation>
    </message>
    <message>
        <source>Hubzapfen in %1 Richtungen</source>
        <translation>throws in %1 directions</translation>
    </message>
    <message>
        <source>Zylinder %1 linke Bank, %2 rechte Bank, vom freien Ende aus gezählt und gesehen</source>
        <translation>Cylinders %1 left bank, %2 right bank, counted from and seen from the free end</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Die Motoren des Modells&lt;/h3&gt;&lt;p&gt;Alle fünf sind Viertakt-V-Motoren mit zwei Zylinderbänken. Auf jedem Hubzapfen der Kurbelwelle sitzen zwei Pleuel nebeneinander, eines aus jeder Bank: Zylinder i und Zylinder z/2 + i teilen sich Hubzapfen i. Spreizwinkel und Zündabstand sind beide 720°/z, so zündet jeder Motor in gleichen Abständen.&lt;/p&gt;&lt;p&gt;Gezählt wird vom &lt;i&gt;freien Ende&lt;/i&gt; aus, dem Ende der Kurbelwelle ohne Zahnrad, und von dort aus gesehen: Zylinder 1 bis z/2 in der linken Bank vom freien Ende zum Zahnrad hin, dann z/2 + 1 bis z ebenso in der rechten Bank; Hubzapfen 1 liegt am freien Ende. Vom Zahnrad aus gesehen liegt die erste Bank rechts. Sitzt das Zahnrad an der Kraftabgabeseite, ist das die Zählung der DIN 73021. Der Kurbelwinkel 0° ist keine Zündung von Zylinder 1: wann er zündet, steht in der Tabelle. Der Kurbelstern im Taktdiagramm zeigt die Kurbelwelle aus diesem Blick.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The engines of the model&lt;/h3&gt;&lt;p&gt;All five are four-stroke V engines with two cylinder banks. Each crank pin carries two connecting rods side by side, one from each bank: cylinder i and cylinder z/2 + i share crank pin i. Bank angle and firing interval are both 720°/z, so every engine fires at even intervals.&lt;/p&gt;&lt;p&gt;The cylinders are counted from the &lt;i&gt;free end&lt;/i&gt;, the end of the crankshaft without the gear, and seen from there: cylinders 1 to z/2 in the left bank from the free end towards the gear, then z/2 + 1 to z the same way in the right bank; crank pin 1 lies at the free end. Seen from the gear, the first bank lies on the right. With the gear on the power take-off side, this is the numbering of DIN 73021. Crank angle 0° is not an ignition of cylinder 1: the table says when it fires. The crank star in the working-cycle chart shows the crankshaft from this side.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Motor|Spreizwinkel|Zündabstand|Kurbelwelle|Zündfolge|Zylinder 1|Zylinder links · rechts</source>
        <translation>Engine|Bank angle|Firing interval|Crankshaft|Firing order|Cylinder 1|Cylinders left · right</translation>
    </message>
    <message>
        <source>zündet bei %1</source>
        <translation>fires at %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;Neben Serienmotoren: Der V8 des Modells hat eine flache Kurbelwelle wie die V8 von Ferrari, McLaren oder Rennmotoren; jede Bank zündet alle 180°, und zwei Zylinder derselben Bank stehen zugleich im oberen Totpunkt, einer zum Zünden, einer am Ende des Ausstoßens. Die meisten Serien-V8 haben dagegen eine Kurbelwelle mit Hubzapfen 90° versetzt (Kreuzebene), bei der jede Bank ungleichmäßig zündet. Der V4 mit 180° Spreizwinkel sieht aus wie ein Boxermotor, ist aber keiner: Beim Boxer hat jeder Kolben seinen eigenen Hubzapfen, hier teilen sich zwei einen (ein 180°-V-Motor). Serien-V6 haben meist 60° oder 90° Spreizwinkel und für gleichmäßiges Zünden versetzte Hubzapfen; der 120°-V6 zündet mit gemeinsamen Hubzapfen gleichmäßig. Ebenso der V10 mit 72° und fünf Hubzapfen; viele Serien-V10 haben 90° und versetzte oder ungleichmäßig zündende Hubzapfen. Der V12 mit 60° und Hubzapfen paarweise 120° versetzt, je Bank wie ein Reihensechszylinder, ist die übliche Bauart.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beside production engines: the model&apos;s V8 has a flat-plane crank like the V8s of Ferrari, McLaren or racing engines; each bank fires every 180°, and two cylinders of the same bank stand at top dead centre together, one to fire, one at the end of its exhaust stroke. Most production V8s have a crank with throws at 90° instead (cross-plane), with which each bank fires unevenly. The V4 with its 180° bank angle looks like a boxer engine but is none: in a boxer each piston has its own crank pin, here two share one (a 180° V engine). Production V6s mostly have 60° or 90° between the banks and split crank pins for even firing; the 120° V6 fires evenly with shared pins. So does the V10 with 72° and five throws; many production V10s have 90° and split pins or fire unevenly. The V12 with 60° and throws in pairs 120° apart, each bank a straight six, is the usual design.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Kurbelstern&lt;/h3&gt;&lt;p&gt;„Kurbelstern zeigen“ im Taktdiagramm blendet darunter die Kurbelwelle ein, vom freien Ende aus gesehen: jeder Hubzapfen mit den beiden Zylindern, deren Pleuel er trägt (1/4 heißt Zylinder 1 und 4), die Achsen der beiden Bänke und an jeder Bank ein Dreieck für ihren oberen Totpunkt: Zeigt ein Hubzapfen auf das Dreieck, steht der Kolben dieser Bank oben. Der Stern dreht sich mit dem Kurbelwinkel; der Hubzapfen des zuletzt gezündeten Zylinders ist blau. Rechts daneben stehen die Zündungen auf einem Kreis von 720° Kurbelwinkel, 0° oben, mit dem Zeiger des Kurbelwinkels; das blaue Band reicht von der letzten Zündung bis zur nächsten, ein Zündabstand.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Crank star&lt;/h3&gt;&lt;p&gt;“Display crank star” in the working-cycle chart shows the crankshaft below it, seen from the free end: every crank pin with the two cylinders whose rods it carries (1/4 means cylinders 1 and 4), the axes of the two banks and at each bank a triangle for its top dead centre: when a crank pin points at the triangle, that bank&apos;s piston stands at the top. The star turns with the crank angle; the crank pin of the cylinder that fired last is blue. Beside it the ignitions stand on a circle of 720° of crank angle, 0° at the top, with the crank angle&apos;s hand; the blue band reaches from the last ignition to the next, one firing interval.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 Pleuel je Hubzapfen</source>
        <translation>%1 rods per crank pin</translation>
    </message>
    <message>
        <source>Zündung alle %1</source>
        <translation>an ignition every %1</translation>
    </message>
    <message>
        <source>Zündabstand %1</source>
        <translation>firing interval %1</translation>
    </message>
    <message>
        <source>je Bank %1 links, %2 rechts</source>
        <translation>per bank %1 left, %2 right</translation>
    </message>
    <message>
        <source>je Bank %1</source>
        <translation>per bank %1</translation>
    </message>
    <message>
        <source>Bauart|Spreizwinkel|Zündabstand|je Bank links · rechts|Kurbelwelle|Zündfolge|Zylinder 1</source>
        <translation>Design|Bank angle|Firing interval|Per bank left · right|Crankshaft|Firing order|Cylinder 1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Weitere Bauarten&lt;/h3&gt;&lt;p&gt;„Zylinderanordnung → Weitere Bauarten“ baut Motoren, wie sie in Werkstatt und Lehrbuch vorkommen. Jeder Zylinder zündet in seinem eigenen oberen Totpunkt am Ende des Verdichtens; wann das ist, folgt aus dem Spreizwinkel und der Stellung seines Hubzapfens, und so können die Abstände ungleich werden. Der V8 mit Kreuzebenen-Kurbelwelle (Hubzapfen 0°, 90°, 270°, 180° vom freien Ende aus) zündet alle 90°, jede Bank für sich aber ungleichmäßig: das Blubbern der Serien-V8. Der V6 und der V10 mit 90° Spreizwinkel haben die Kurbelwelle des V6 mit 120° und des V10 mit 72°: Der Spreizwinkel passt nicht mehr zum Abstand der Hubzapfen, und sie zünden abwechselnd nach 90° und 150° (V6) oder nach 90° und 54° (V10), wie die V6 von Buick und die V10 der Dodge Viper. Versetzte Hubzapfen (Split-Pin) machen solche Motoren gleichmäßig; das zeigt das Modell nicht.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;More designs&lt;/h3&gt;&lt;p&gt;“Layout → More designs” builds engines as they are met in the workshop and the textbook. Every cylinder fires at its own top dead centre at the end of compression; when that is follows from the bank angle and the position of its crank pin, and so the intervals can become unequal. The V8 with a cross-plane crankshaft (crank pins at 0°, 90°, 270°, 180° from the free end) fires every 90°, but each bank on its own fires unevenly: the burble of road V8s. The V6 and the V10 with a 90° bank angle have the crankshaft of the 120° V6 and of the 72° V10: the bank angle no longer matches the spacing of the crank pins, and they fire alternately after 90° and 150° (V6) or after 90° and 54° (V10), like Buick&apos;s V6 and the Dodge Viper&apos;s V10. Split crank pins make such engines even; the model does not show them.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h3&gt;Menüs&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Menus&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>öffnet das Menü</source>
        <translation>opens the menu</translation>
    </message>
    <message>
        <source>belegt, ohne Wirkung</source>
        <translation>taken, does nothing</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bedienfeld&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Control panel&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Pfeiltasten im Feld „Maus“</source>
        <translation>Arrow keys in the &quot;Mouse&quot; box</translation>
    </message>
    <message>
        <source>drehen die Ansicht um 15° in Pfeilrichtung</source>
        <translation>turn the view by 15° in the arrow&apos;s direction</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Kurbelschau&lt;/h2&gt;&lt;p&gt;Der Viertaktzyklus von V-Motoren, V4 bis V12, als drehendes Modell.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Kurbelschau&lt;/h2&gt;&lt;p&gt;The four-stroke cycle of V engines, V4 to V12, as a turning model.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Kurbelschau – Anleitung</source>
        <translation>Kurbelschau – Guide</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Lizenz&lt;/h3&gt;&lt;p&gt;Kurbelschau ist freie Software unter der %1-Lizenz: Es darf kopiert, weitergegeben und verändert werden, auch auf Lernplattformen und USB-Sticks.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Licence&lt;/h3&gt;&lt;p&gt;Kurbelschau is free software under the %1 licence: it may be copied, passed on and changed, on learning platforms and USB sticks too.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Am Beamer&lt;/h3&gt;&lt;p&gt;„Ansicht → Präsentation“ (F11) zeigt das Fenster bildschirmfüllend: oben groß Kurbelwinkel, zuletzt gezündeter Zylinder und sein Takt, darunter das Bild und das Taktdiagramm, rechts das Bedienfeld mit allen Tasten; Esc beendet sie. Sonst alles größer: das Programm mit &lt;tt&gt;QT_SCALE_FACTOR=2 kurbelschau&lt;/tt&gt; starten (oder 1.5, 3 …). Die Zylindernummern im Menü „Ansicht“ helfen beim Erklären.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;On a projector&lt;/h3&gt;&lt;p&gt;&quot;View → Presentation&quot; (F11) shows the window full screen: at the top, large, the crank angle, the cylinder fired last and its stroke; below them the view and the working-cycle chart, the panel on the right with all its keys; Esc ends it. Otherwise, everything larger: start the program with &lt;tt&gt;QT_SCALE_FACTOR=2 kurbelschau&lt;/tt&gt; (or 1.5, 3 …). The cylinder numbers in the &quot;View&quot; menu help with explaining.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Farben der Gassäulen&lt;/h3&gt;&lt;p&gt;Jede Säule über einem Kolben zeigt den Takt ihres Zylinders. Die Phase zählt die 720° Kurbelwinkel eines Arbeitsspiels in der Reihenfolge, in der es abläuft, in beiden Drehrichtungen gleich (dreht der Motor mathematisch, zählt sie mit fallendem Kurbelwinkel weiter): 180° und 540° sind untere Totpunkte (UT), 360° ist der obere Totpunkt am Ende des Verdichtens, die Zündung (Zünd-OT), 720° der obere Totpunkt zwischen Ausstoßen und Ansaugen (Ladungswechsel-OT, nach der Ventilüberschneidung dort auch Überschneidungs-OT). So nennt die Statuszeile die Phase; das Taktdiagramm markiert die Totpunkte in jeder Zeile.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Colours of the gas columns&lt;/h3&gt;&lt;p&gt;Each column above a piston shows the stroke of its cylinder. The phase counts the 720° of crank angle of a working cycle in the order the cycle runs, the same in both directions of turn (turning anticlockwise, it counts on as the crank angle falls): 180° and 540° are bottom dead centres (BDC), 360° is top dead centre at the end of compression, the ignition (ignition TDC), 720° top dead centre between exhaust and intake (gas-exchange TDC, also called overlap TDC after the valve overlap there). The status line gives the phase this way; the chart marks the dead centres on every row.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Wann ein Zylinder gezündet hat&lt;/h3&gt;&lt;p&gt;Von Hand bewegt (einen Grad vor oder zurück, zur nächsten oder vorigen Zündung, im langsamen Tempo, auf einen Winkel im Taktdiagramm) hat ein Zylinder gezündet, sobald seine Phase 360° erreicht hat: einen Grad davor nennt die Ziffer noch den Zylinder davor, und der Zündstopp hält genau bei 360°. Im Lauf mit der Schrittweite reagieren Ziffer und Zündstopp in einem Fenster um 360°, so breit wie ein Schritt; das Taktdiagramm zeigt es als Balken unter dem Zündkeil.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;When a cylinder has fired&lt;/h3&gt;&lt;p&gt;Moved by hand (a degree forward or back, to the next or previous ignition, at a slow pace, to an angle in the chart), a cylinder has fired once its phase has reached 360°: one degree before, the digit still names the cylinder before it, and the ignition stop halts at 360° exactly. Running at the step width, the digit and the ignition stop react in a window around 360° as wide as a step; the chart shows it as the bar under the ignition wedge.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Ziffer und Zündstopp&lt;/h3&gt;&lt;p&gt;Die große Ziffer im Bedienfeld nennt den Zylinder, der zuletzt gezündet hat. Ist „Zündstopp“ angekreuzt, hält der Motor bei jeder Zündung an; eine Drehrichtung lässt ihn weiterlaufen.&lt;/p&gt;&lt;h3&gt;Taktdiagramm&lt;/h3&gt;&lt;p&gt;Ein Klick in die Zeilen oder die Winkelskala des Taktdiagramms (Strg+T) stellt die Kurbelwelle auf diesen Winkel; mit gedrückter Maustaste lässt sie sich hin und her ziehen.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Digit and ignition stop&lt;/h3&gt;&lt;p&gt;The large digit in the control panel names the cylinder that fired last. With &quot;Ignition stop&quot; ticked, the engine halts at every ignition; choosing a direction of rotation sets it going again.&lt;/p&gt;&lt;h3&gt;Working-cycle chart&lt;/h3&gt;&lt;p&gt;A click into the rows or the angle scale of the working-cycle chart (Ctrl+T) sets the crankshaft to that angle; with the mouse button held, it can be dragged back and forth.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Im Taktdiagramm speichert „Speichern …“ (Strg+S) das Diagramm als SVG-, PNG- oder PDF-Datei, „Drucken …“ (Strg+P) druckt es, auch ohne Drucker in eine PDF-Datei. „Arbeitsblatt …“ speichert ein Arbeitsblatt als PDF oder SVG, A4 quer und schwarz-weiß druckbar: das leere Taktdiagramm zum Ausfüllen, Zündfolge und Zündabstand angegeben oder frei gelassen, und als zweite Seite das ausgefüllte als Lösung.</source>
        <translation>In the working-cycle chart, &quot;Save …&quot; (Ctrl+S) saves the chart as an SVG, PNG or PDF file, and &quot;Print …&quot; (Ctrl+P) prints it, to a PDF file when there is no printer. &quot;Worksheet …&quot; saves a worksheet as PDF or SVG, A4 in landscape and printable in black and white: the blank working-cycle chart to fill in, the firing order and interval given or left blank, and as the second page the filled chart as the answer.</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Senkrecht blättern</source>
        <translation>Scroll vertically</translation>
    </message>
    <message>
        <source>Waagrecht blättern</source>
        <translation>Scroll horizontally</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>&lt;h3&gt;Was das Modell zeigt&lt;/h3&gt;&lt;p&gt;Ein Viertakt-V-Motor in Bewegung: Kurbelwelle, Pleuel und Kolben laufen, wie die Kurbel sie führt, und über jedem Kolben zeigt eine Gassäule in Farbe, in welchem Takt sein Zylinder steht: Ansaugen, Verdichten, Arbeiten, Ausstoßen. Ein Arbeitsspiel dauert zwei Umdrehungen, 720° Kurbelwinkel. Die Ziffer im Bedienfeld nennt den Zylinder, der zuletzt gezündet hat.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Was es vereinfacht:&lt;/b&gt; Jeder Takt dauert genau 180°, von Totpunkt zu Totpunkt. Gezündet wird genau im Zünd-OT; ein Ottomotor zündet je nach Drehzahl und Last etwa 10° bis 40° davor. Ventile und Steuerzeiten fehlen: Im wirklichen Motor öffnet das Einlassventil schon vor dem oberen Totpunkt und schließt erst nach dem unteren, das Auslassventil öffnet vor dem unteren Totpunkt und schließt nach dem oberen, so dass um den Ladungswechsel-OT beide kurz zugleich offen sind (Ventilüberschneidung). Druck, Temperatur und Kräfte zeigt das Modell nicht.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What the model shows&lt;/h3&gt;&lt;p&gt;A four-stroke V engine in motion: crankshaft, connecting rods and pistons run as the crank guides them, and above every piston a gas column shows in colour which stroke its cylinder is in: intake, compression, power, exhaust. A working cycle takes two turns, 720° of crank angle. The digit in the panel names the cylinder that fired last.&lt;/p&gt;&lt;p&gt;&lt;b&gt;What it simplifies:&lt;/b&gt; every stroke lasts exactly 180°, from dead centre to dead centre. Ignition comes exactly at ignition TDC; a petrol engine ignites some 10° to 40° before it, depending on speed and load. Valves and valve timing are left out: in a real engine the intake valve opens before top dead centre and closes only after bottom dead centre, the exhaust valve opens before bottom dead centre and closes after top dead centre, so that around gas-exchange TDC both are open for a moment (valve overlap). The model shows no pressure, temperature or forces.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Das Taktdiagramm lesen&lt;/h3&gt;&lt;p&gt;„Ansicht → Taktdiagramm“ zeigt eine Zeile je Zylinder über 720° Kurbelwinkel, in der Zündfolge von oben nach unten; der Kopf nennt Zündfolge, Zündabstand und Bauart. Jede Zeile ist in die vier Takte geteilt, in den Farben der Gassäulen. Der gefüllte Keil ist die Zündung im Zünd-OT, die offenen Keile sind der Ladungswechsel-OT (oben) und die unteren Totpunkte (unten). Der senkrechte Strich mit der Gradzahl ist der Kurbelwinkel jetzt, die hervorgehobene Zeile der zuletzt gezündete Zylinder. Von Zeile zu Zeile rückt die Zündung um den Zündabstand 720°/z weiter. Ein Klick oder Ziehen im Diagramm stellt den Kurbelwinkel ein. Wie der Kurbelstern unter dem Diagramm zu lesen ist, steht weiter unten.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Reading the working-cycle chart&lt;/h3&gt;&lt;p&gt;&quot;View → Working-cycle chart&quot; shows one row per cylinder across 720° of crank angle, in firing order from top to bottom; its header names the firing order, the firing interval and the design. Each row is divided into the four strokes, in the colours of the gas columns. The filled wedge is the ignition at ignition TDC, the open wedges are gas-exchange TDC (at the top) and the bottom dead centres (at the bottom). The vertical line with its degrees is the crank angle now, the highlighted row the cylinder that fired last. From row to row the ignition moves on by the firing interval 720°/z. A click or drag in the chart sets the crank angle. How to read the crank star below the chart is told further down.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Eine Stunde zur Zündfolge&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Vorbereiten: Drehung „keine“, V6 wählen (Alt+6), das Taktdiagramm öffnen, darin „Kurbelstern zeigen“ ankreuzen und „Ansicht → Statuszeile“ einschalten. Am Beamer: „Ansicht → Präsentation“.&lt;/li&gt;&lt;li&gt;Zur nächsten Zündung springen (Strg+Umschalt+Rechts): Die Ziffer nennt den Zylinder, die Statuszeile sagt „Zünd-OT“.&lt;/li&gt;&lt;li&gt;Die Zündung finden: im Taktdiagramm den gefüllten Keil am Strich des Kurbelwinkels in der hervorgehobenen Zeile, im Kurbelstern den blauen Hubzapfen, der auf das Dreieck seiner Bank zeigt.&lt;/li&gt;&lt;li&gt;Vorhersagen lassen: Welcher Zylinder zündet als nächster, und wie viele Grad später? Zündfolge und Zündabstand stehen im Kopf des Diagramms; wer ihn abdeckt, rechnet 720°/z.&lt;/li&gt;&lt;li&gt;Prüfen: wieder Strg+Umschalt+Rechts. Mit Strg+Rechts und Strg+Links Grad für Grad um die Zündung herum: Einen Grad vor dem Zünd-OT nennt die Ziffer noch den Zylinder davor.&lt;/li&gt;&lt;li&gt;Mit V8 und V12 wiederholen und fragen: Warum 90° und 60° Spreizwinkel? Teilen sich zwei Zylinder einen Hubzapfen, zünden sie gleichmäßig, wenn der Spreizwinkel gleich dem Zündabstand 720°/z ist.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Für ein Arbeitsblatt schreibt „Arbeitsblatt …“ im Taktdiagramm das leere Diagramm zum Ausfüllen mit der Lösung dazu, „Speichern …“ speichert das Diagramm als Bild; „Bearbeiten → Bild kopieren“ legt die Ansicht in die Zwischenablage.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;A lesson on the firing order&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Prepare: rotation &quot;None&quot;, choose the V6 (Alt+6), open the working-cycle chart, tick &quot;Display crank star&quot; in it and switch on &quot;View → Status line&quot;. On a projector: &quot;View → Presentation&quot;.&lt;/li&gt;&lt;li&gt;Jump to the next ignition (Ctrl+Shift+Right): the digit names the cylinder, the status line says &quot;ignition TDC&quot;.&lt;/li&gt;&lt;li&gt;Find the ignition: in the chart the filled wedge at the crank angle&apos;s line in the highlighted row, in the crank star the blue crank pin pointing at its bank&apos;s triangle.&lt;/li&gt;&lt;li&gt;Let the class predict: which cylinder fires next, and how many degrees later? Firing order and firing interval stand in the chart&apos;s header; whoever covers it works out 720°/z.&lt;/li&gt;&lt;li&gt;Check: Ctrl+Shift+Right again. With Ctrl+Right and Ctrl+Left go degree by degree around the ignition: one degree before ignition TDC the digit still names the cylinder before.&lt;/li&gt;&lt;li&gt;Repeat with the V8 and the V12 and ask: why 90° and 60° between the banks? When two cylinders share a crank pin, they fire evenly if the bank angle equals the firing interval 720°/z.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;For a worksheet, &quot;Worksheet …&quot; in the working-cycle chart writes the blank chart to fill in with its answer beside, &quot;Save …&quot; saves the chart as a picture; &quot;Edit → Copy picture&quot; puts the view on the clipboard.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LibraryMessages</name>
    <message>
        <source>kurbelschau: Die Verbindung zum X-Server ist abgebrochen; das Programm endet.
</source>
        <translation>kurbelschau: The connection to the X server broke; the program ends.
</translation>
    </message>
</context>
<context>
    <name>OpenGlCheck</name>
    <message>
        <source>Kurbelschau kann kein OpenGL-Fenster öffnen: der Grafikserver bietet keinen OpenGL-Kontext an.</source>
        <translation>Kurbelschau cannot open an OpenGL window: the display server offers no OpenGL context.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Strg+</source>
        <translation>Ctrl+</translation>
    </message>
    <message>
        <source>Umschalt+</source>
        <translation>Shift+</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Sprache / Language</source>
        <translation>Sprache / Language</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kurbelschau ist beendet. Neu laden startet es wieder.</source>
        <translation>Kurbelschau has ended. Reloading starts it again.</translation>
    </message>
    <message>
        <source>Kurbelschau kann hier nicht laufen: %1</source>
        <translation>Kurbelschau cannot run here: %1</translation>
    </message>
    <message>
        <source>Der Browser lässt kein Bild in die Zwischenablage; „Bild speichern …“ (Strg+S) speichert es als Datei.</source>
        <translation>The browser lets no picture into the clipboard; &quot;Save picture …&quot; (Ctrl+S) saves it as a file.</translation>
    </message>
    <message>
        <source>Der Browser lässt keinen Text in die Zwischenablage; der Befehl: %1</source>
        <translation>The browser lets no text into the clipboard; the command: %1</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.</source>
        <translation>The picture could not be saved.</translation>
    </message>
    <message>
        <source>„%1=%2“ gilt nicht (erlaubt: %3); es gilt der Standardwert.</source>
        <translation>&quot;%1=%2&quot; is not valid (allowed: %3); the default applies.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Angabe der Kurbelschau; übergangen.</source>
        <translation>&quot;%1&quot; is not a Kurbelschau parameter; ignored.</translation>
    </message>
    <message>
        <source>Finger auf dem Bild (Tablet)</source>
        <translation>Finger on the picture (tablet)</translation>
    </message>
    <message>
        <source>dreht die Ansicht wie die Maus mit „Maus“ angekreuzt</source>
        <translation>turns the view as the mouse does with &quot;Turn&quot; ticked</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tasten, die der Browser behält&lt;/h3&gt;&lt;p&gt;Ein Browser gibt manche Tasten nicht an die Seite weiter. &lt;b&gt;Strg+T&lt;/b&gt; öffnet immer einen neuen Tab: das Taktdiagramm über das Menü „Ansicht“ öffnen (Alt+A, dann T). Unter Linux und Windows nehmen manche Browser &lt;b&gt;Alt+Ziffer&lt;/b&gt; (Tab wechseln), &lt;b&gt;Alt+D&lt;/b&gt; (Adresszeile), &lt;b&gt;Alt+F&lt;/b&gt; und &lt;b&gt;Alt+E&lt;/b&gt; (Browser-Menü) und &lt;b&gt;F1&lt;/b&gt; (Browser-Hilfe) für sich; dann helfen die Menüs mit der Maus oder Alt und der unterstrichene Buchstabe eines anderen Menüs, dann die Pfeiltasten. Unter macOS steht die Wahltaste (⌥) für Alt. &lt;b&gt;Strg+Umschalt+C&lt;/b&gt; öffnen manche Browser als Entwicklerwerkzeuge: dann den Befehl über das Menü „Bearbeiten“ kopieren. &lt;b&gt;Strg+S&lt;/b&gt; und &lt;b&gt;Strg+C&lt;/b&gt; nimmt die Seite dem Browser ab (ist Text markiert, kopiert Strg+C ihn wie gewohnt).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Keys the browser keeps&lt;/h3&gt;&lt;p&gt;A browser does not pass some keys on to the page. &lt;b&gt;Ctrl+T&lt;/b&gt; always opens a new tab: open the working-cycle chart through the menu &quot;View&quot; (Alt+V, then C). On Linux and Windows some browsers take &lt;b&gt;Alt+digit&lt;/b&gt; (switch tab), &lt;b&gt;Alt+D&lt;/b&gt; (address bar), &lt;b&gt;Alt+F&lt;/b&gt; and &lt;b&gt;Alt+E&lt;/b&gt; (browser menu) and &lt;b&gt;F1&lt;/b&gt; (browser help) for themselves; then the menus help, with the mouse or with Alt and the underlined letter of another menu, then the arrow keys. On macOS the Option key (⌥) stands for Alt. &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; opens the developer tools in some browsers: then copy the command through the menu &quot;Edit&quot;. &lt;b&gt;Ctrl+S&lt;/b&gt; and &lt;b&gt;Ctrl+C&lt;/b&gt; the page takes from the browser (when text is selected, Ctrl+C copies it as usual).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bild und Befehl mitnehmen&lt;/h3&gt;&lt;p&gt;„Bild kopieren“ legt das Bild der Ansicht als PNG in die Zwischenablage, wo der Browser es zulässt; sonst sagt eine Zeile über der Ansicht, dass es nicht ging. „Bild speichern …“ lädt es als &lt;tt&gt;kurbelschau.png&lt;/tt&gt; herunter. „Befehl für kurbelschau-export kopieren“ kopiert die Befehlszeile, mit der das Programm &lt;tt&gt;kurbelschau-export&lt;/tt&gt; dasselbe Bild zeichnet (mit &lt;tt&gt;--out BILD.png&lt;/tt&gt; ergänzt), die Drehung der Ansicht genau in &lt;tt&gt;--view&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Taking the picture and the command home&lt;/h3&gt;&lt;p&gt;&quot;Copy picture&quot; puts the view&apos;s picture into the clipboard as PNG where the browser allows it; otherwise a line above the view says that it failed. &quot;Save picture …&quot; downloads it as &lt;tt&gt;kurbelschau.png&lt;/tt&gt;. &quot;Copy kurbelschau-export command&quot; copies the command line with which the program &lt;tt&gt;kurbelschau-export&lt;/tt&gt; draws the same picture (completed with &lt;tt&gt;--out PICTURE.png&lt;/tt&gt;), the view&apos;s rotation exactly in &lt;tt&gt;--view&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Ziffer und Zündstopp&lt;/h3&gt;&lt;p&gt;Die große Ziffer im Bedienfeld nennt den Zylinder, der zuletzt gezündet hat. Ist „Zündstopp“ angekreuzt, hält der Motor bei jeder Zündung an; eine Drehrichtung lässt ihn weiterlaufen.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Digit and ignition stop&lt;/h3&gt;&lt;p&gt;The large digit in the control panel names the cylinder that fired last. With &quot;Ignition stop&quot; ticked, the engine halts at every ignition; a direction of rotation lets it run on.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Ein Zustand als Link&lt;/h3&gt;&lt;p&gt;Die Adresse kann den Zustand nennen, mit den Namen des Bildexports: &lt;tt&gt;?layout=8&amp;amp;angle=136&amp;amp;turn=up&amp;amp;stop&lt;/tt&gt; zeigt den V8 bei 136° von oben, stehend. Dazu &lt;tt&gt;style&lt;/tt&gt; (faces, lines, points), &lt;tt&gt;direction&lt;/tt&gt; (cw, ccw), &lt;tt&gt;step&lt;/tt&gt; (4, 12, 18, 27), &lt;tt&gt;zoom&lt;/tt&gt; (1–100), &lt;tt&gt;turn&lt;/tt&gt; (mehrfach), &lt;tt&gt;size&lt;/tt&gt; (BREITExHÖHE der Ansicht) und &lt;tt&gt;lang&lt;/tt&gt; (de, en: die Sprache der Seite).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;A state as a link&lt;/h3&gt;&lt;p&gt;The address can name the state, with the names of the picture export: &lt;tt&gt;?layout=8&amp;amp;angle=136&amp;amp;turn=up&amp;amp;stop&lt;/tt&gt; shows the V8 at 136° from above, standing. Also &lt;tt&gt;style&lt;/tt&gt; (faces, lines, points), &lt;tt&gt;direction&lt;/tt&gt; (cw, ccw), &lt;tt&gt;step&lt;/tt&gt; (4, 12, 18, 27), &lt;tt&gt;zoom&lt;/tt&gt; (1–100), &lt;tt&gt;turn&lt;/tt&gt; (repeatable), &lt;tt&gt;size&lt;/tt&gt; (WIDTHxHEIGHT of the view) and &lt;tt&gt;lang&lt;/tt&gt; (de, en: the page&apos;s language).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>„%1=%2“ gilt nicht; %3; es gilt der Standardwert.</source>
        <translation>&quot;%1=%2&quot; is not valid; %3; the default applies.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Am Beamer&lt;/h3&gt;&lt;p&gt;„Ansicht → Präsentation“ zeigt die Seite bildschirmfüllend: oben groß Kurbelwinkel, zuletzt gezündeter Zylinder und sein Takt, darunter das Bild und das Taktdiagramm, rechts das Bedienfeld; Esc beendet sie. Sonst vergrößert &lt;b&gt;Strg und +&lt;/b&gt; die Seite. Die Zylindernummern im Menü „Ansicht“ helfen beim Erklären.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;On a projector&lt;/h3&gt;&lt;p&gt;&quot;View → Presentation&quot; shows the page full screen: at the top, large, the crank angle, the cylinder fired last and its stroke; below them the view and the working-cycle chart, the panel on the right; Esc ends it. Otherwise &lt;b&gt;Ctrl and +&lt;/b&gt; enlarges the page. The cylinder numbers in the menu &quot;View&quot; help with explaining.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcher Zylinder zündet?</source>
        <translation>Which cylinder fires?</translation>
    </message>
    <message>
        <source>Antwort: Zylinder %1</source>
        <translation>Answer: cylinder %1</translation>
    </message>
    <message>
        <source>Zwei Finger auf dem Bild</source>
        <translation>Two fingers on the picture</translation>
    </message>
    <message>
        <source>auseinander und zusammen: zoomen, der Zoom-Balken folgt</source>
        <translation>apart and together: zoom, the zoom bar follows</translation>
    </message>
    <message>
        <source>Bedienfeld</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Auf Telefon und Tablet&lt;/h3&gt;&lt;p&gt;Wo die Seite nicht den Platz des Fensters hat oder mit dem Finger bedient wird, ordnet sie sich neu: das Bild so groß wie möglich, darunter eine Leiste mit der Ziffer, den Drehrichtungen (↺ mathematisch, ■ keine, ↻ Uhrzeigersinn), einem Grad zurück und vor (gehalten wiederholt es sich), der vorigen und der nächsten Zündung (⇤, ⇥) und dem Tempo. ☰ öffnet das Bedienfeld über der Leiste und schließt es wieder (auch Esc). Das Taktdiagramm steht unter dem Bild, quer gehalten daneben; Tippen oder Ziehen darin wählt den Kurbelwinkel. Ein Finger dreht die Ansicht, zwei Finger zoomen.&lt;/p&gt;&lt;p&gt;Liegt die Seite auf einem Webserver (der Ordner &lt;tt&gt;kurbelschau-web&lt;/tt&gt;), lässt sie sich als App auf den Startbildschirm legen und läuft nach dem ersten Besuch auch ohne Netz.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;On phones and tablets&lt;/h3&gt;&lt;p&gt;Where the page lacks the window&apos;s room or is worked with a finger, it rearranges itself: the picture as large as possible, below it a bar with the digit, the directions of rotation (↺ anticlockwise, ■ none, ↻ clockwise), one degree back and forward (held, it repeats), the previous and the next ignition (⇤, ⇥) and the pace. ☰ opens the control panel above the bar and closes it again (so does Esc). The working-cycle chart stands below the picture, beside it when the device is held across; a tap or a drag in it chooses the crank angle. One finger turns the view, two fingers zoom.&lt;/p&gt;&lt;p&gt;Put on a web server (the folder &lt;tt&gt;kurbelschau-web&lt;/tt&gt;), the page can be added to the home screen as an app, and after the first visit it runs without a network too.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Große Bedienelemente</source>
        <translation>&amp;Large controls</translation>
    </message>
    <message>
        <source>Das System wünscht weniger Bewegung: Kurbelschau startet stehend. Eine Drehrichtung unter „Drehung“ startet den Motor.</source>
        <translation>The system asks for reduced motion: Kurbelschau starts standing. A direction under “Rotation” starts the engine.</translation>
    </message>
</context>
<context>
    <name>Prediction</name>
    <message>
        <source>Welcher Zylinder zündet jetzt? Nummer tippen (1 bis %1).</source>
        <translation>Which cylinder fires now? Type or tap its number (1 to %1).</translation>
    </message>
    <message>
        <source>Zylinder 1: erst 1, dann Enter.</source>
        <translation>Cylinder 1: 1, then Enter.</translation>
    </message>
    <message>
        <source>Richtig: Zylinder %1 zündet.</source>
        <translation>Right: cylinder %1 fires.</translation>
    </message>
    <message>
        <source>Falsch (%1): Zylinder %2 zündet.</source>
        <translation>Wrong (%1): cylinder %2 fires.</translation>
    </message>
    <message>
        <source>%1 von %2 richtig</source>
        <translation>%1 of %2 right</translation>
    </message>
    <message>
        <source>Vorhergesagt: Zylinder %1.</source>
        <translation>Predicted: cylinder %1.</translation>
    </message>
    <message>
        <source>Der Motor hält bei der nächsten Zündung.</source>
        <translation>The engine halts at the next ignition.</translation>
    </message>
    <message>
        <source>Weiter mit einer Drehrichtung, oder gleich die nächste Nummer tippen.</source>
        <translation>Go on with a direction of turn, or type the next number straight away.</translation>
    </message>
    <message>
        <source>Eingabe: %1 …</source>
        <translation>Typed: %1 …</translation>
    </message>
</context>
<context>
    <name>PrintedChart</name>
    <message>
        <source>%1   ·   Zündfolge %2</source>
        <translation>%1   ·   firing order %2</translation>
    </message>
    <message>
        <source>gedruckt am %1.%2.%3</source>
        <translation>printed %3-%2-%1</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>%1 existiert bereits.
Soll es ersetzt werden?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>Stroke</name>
    <message>
        <source>Ansaugen</source>
        <translation>Intake</translation>
    </message>
    <message>
        <source>Verdichten</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Arbeiten</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Ausstoßen</source>
        <translation>Exhaust</translation>
    </message>
    <message>
        <source>Zünd-OT</source>
        <translation>ignition TDC</translation>
    </message>
    <message>
        <source>Ladungswechsel-OT</source>
        <translation>gas-exchange TDC</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>BDC</translation>
    </message>
</context>
<context>
    <name>StrokeColours</name>
    <message>
        <source>frische Ladung: Grau, langsam heller</source>
        <translation>fresh charge: grey, slowly lighter</translation>
    </message>
    <message>
        <source>die Ladung wird verdichtet: helleres Grau, am Ende der Zündblitz</source>
        <translation>the charge is compressed: a lighter grey, at its end the ignition flash</translation>
    </message>
    <message>
        <source>die verbrennende Ladung treibt den Kolben: vom Gelb der Zündung bis Dunkelrot, dann zum Grau des Abgases</source>
        <translation>the burning charge drives the piston: from the yellow of the ignition to dark red, then to the grey of the exhaust gas</translation>
    </message>
    <message>
        <source>Zündblitz</source>
        <translation>Ignition flash</translation>
    </message>
    <message>
        <source>Gelb, am hellsten im Zünd-OT; er beginnt kurz vor dem Ende des Verdichtens</source>
        <translation>yellow, brightest at ignition TDC; it begins shortly before compression ends</translation>
    </message>
    <message>
        <source>Verbrennung</source>
        <translation>Combustion</translation>
    </message>
    <message>
        <source>Orange über Rot bis Dunkelrot</source>
        <translation>orange, then red, then dark red</translation>
    </message>
    <message>
        <source>das Abgas wird ausgeschoben: dunkles Grau, zum Ladungswechsel-OT heller</source>
        <translation>the exhaust gas is pushed out: a dark grey, lighter towards gas-exchange TDC</translation>
    </message>
</context>
<context>
    <name>StrokeLetter</name>
    <message>
        <source>An</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Ve</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ar</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>TOpenGL_box</name>
    <message>
        <source>V&amp;4  (180° Spreizwinkel)</source>
        <translation>V&amp;4  (180° bank angle)</translation>
    </message>
    <message>
        <source>V&amp;6 (120° Spreizwinkel)</source>
        <translation>V&amp;6 (120° bank angle)</translation>
    </message>
    <message>
        <source>V&amp;8 (90° Spreizwinkel)</source>
        <translation>V&amp;8 (90° bank angle)</translation>
    </message>
    <message>
        <source>V&amp;1&amp;0 (72° Spreizwinkel)</source>
        <translation>V&amp;1&amp;0 (72° bank angle)</translation>
    </message>
    <message>
        <source>V1&amp;2 (60° Spreizwinkel)</source>
        <translation>V1&amp;2 (60° bank angle)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Mit OpenGL visualisierte Takte verschiedener V-Motoren.</source>
        <translation>The strokes of various V engines, visualised with OpenGL.</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Pixel je Bildschirmpixel (1 = so groß wie im Fenster):</source>
        <translation>Pixels per screen pixel (1 = as large as in the window):</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>The picture could not be written to %1: %2</translation>
    </message>
    <message>
        <source>kein Bild</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>Einen Grad &amp;vor</source>
        <translation>One degree &amp;forward</translation>
    </message>
    <message>
        <source>Einen Grad &amp;zurück</source>
        <translation>One degree &amp;back</translation>
    </message>
    <message>
        <source>&amp;Nächste Zündung</source>
        <translation>&amp;Next ignition</translation>
    </message>
    <message>
        <source>V&amp;orige Zündung</source>
        <translation>&amp;Previous ignition</translation>
    </message>
    <message>
        <source>Zeichenart des Modells: Flächen, Kanten oder Eckpunkte</source>
        <translation>How the model is drawn: faces, edges or vertices</translation>
    </message>
    <message>
        <source>Größe des Modells: nach links größer, nach rechts kleiner</source>
        <translation>Size of the model: larger to the left, smaller to the right</translation>
    </message>
    <message>
        <source>Drehrichtung der Kurbelwelle, oder anhalten</source>
        <translation>Direction of rotation of the crankshaft, or stop</translation>
    </message>
    <message>
        <source>Mit der Maus über dem Bild die Ansicht drehen</source>
        <translation>Turn the view with the mouse over the picture</translation>
    </message>
    <message>
        <source>Ansicht um 15° in Pfeilrichtung drehen</source>
        <translation>Turn the view by 15° in the arrow&apos;s direction</translation>
    </message>
    <message>
        <source>Kurbelwinkel je Bild: 4°, 12°, 18° oder 27°</source>
        <translation>Crank angle per frame: 4°, 12°, 18° or 27°</translation>
    </message>
    <message>
        <source>Die Ansicht drehen: mit den Pfeilen um 15°, oder mit der Maus</source>
        <translation>Turn the view: by 15° with the arrows, or with the mouse</translation>
    </message>
    <message>
        <source>Bei jeder Zündung anhalten</source>
        <translation>Halt at every ignition</translation>
    </message>
    <message>
        <source>Der Zylinder, der zuletzt gezündet hat</source>
        <translation>The cylinder that fired last</translation>
    </message>
    <message>
        <source>Kurbelwinkel %1°   ·   zuletzt gezündet: Zylinder %2, %3 (Phase %4°)</source>
        <translation>Crank angle %1°   ·   last fired: cylinder %2, %3 (phase %4°)</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>&amp;Flächen</source>
        <translation>F&amp;aces</translation>
    </message>
    <message>
        <source>&amp;Linien</source>
        <translation>Li&amp;nes</translation>
    </message>
    <message>
        <source>&amp;Punkte</source>
        <translation>&amp;Points</translation>
    </message>
    <message>
        <source>Z&amp;oom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>&amp;mathematisch</source>
        <translation>Anti&amp;clockwise</translation>
    </message>
    <message>
        <source>&amp;keine</source>
        <translation>N&amp;one</translation>
    </message>
    <message>
        <source>&amp;Uhrzeigersinn</source>
        <translation>Cloc&amp;kwise</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Mau&amp;s</source>
        <translation>&amp;Turn</translation>
    </message>
    <message>
        <source>Schritt&amp;weite</source>
        <translation>Step &amp;width</translation>
    </message>
    <message>
        <source>Zünds&amp;topp</source>
        <translation>&amp;Ignition stop</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Bild &amp;speichern …</source>
        <translation>&amp;Save picture …</translation>
    </message>
    <message>
        <source>B&amp;earbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>&amp;Befehl für kurbelschau-export kopieren</source>
        <translation>Copy kurbelschau-export co&amp;mmand</translation>
    </message>
    <message>
        <source>&amp;Zylinderanordnung</source>
        <translation>Cylinder &amp;layout</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Taktdiagramm</source>
        <translation>Working-cycle &amp;chart</translation>
    </message>
    <message>
        <source>&amp;Zylindernummern</source>
        <translation>Cylinder &amp;numbers</translation>
    </message>
    <message>
        <source>&amp;Statuszeile</source>
        <translation>&amp;Status line</translation>
    </message>
    <message>
        <source>Ansicht zu&amp;rücksetzen</source>
        <translation>&amp;Reset view</translation>
    </message>
    <message>
        <source>Bewe&amp;gung</source>
        <translation>&amp;Motion</translation>
    </message>
    <message>
        <source>&amp;Ein Schritt je Bild</source>
        <translation>&amp;One step per frame</translation>
    </message>
    <message>
        <source>&amp;Langsam (%1 s je Arbeitsspiel)</source>
        <translation>&amp;Slow (%1 s per working cycle)</translation>
    </message>
    <message>
        <source>&amp;Sehr langsam (%1 s je Arbeitsspiel)</source>
        <translation>&amp;Very slow (%1 s per working cycle)</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>übe&amp;r</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Animation speichern</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>&amp;Animation speichern …</source>
        <translation>Save &amp;animation …</translation>
    </message>
    <message>
        <source>%1°   ·   Zündung: Zylinder %2   ·   %3</source>
        <translation>%1°   ·   ignition: cylinder %2   ·   %3</translation>
    </message>
    <message>
        <source>&amp;Präsentation</source>
        <translation>&amp;Presentation</translation>
    </message>
    <message>
        <source>beendet die Präsentation</source>
        <translation>ends the presentation</translation>
    </message>
    <message>
        <source>&amp;Weitere Bauarten</source>
        <translation>&amp;More designs</translation>
    </message>
    <message>
        <source>beantwortet die Vorhersage</source>
        <translation>answers the prediction</translation>
    </message>
    <message>
        <source>Vo&amp;rhersage</source>
        <translation>P&amp;redict</translation>
    </message>
    <message>
        <source>&amp;Einpassen</source>
        <translation>&amp;Fit to view</translation>
    </message>
    <message>
        <source>Zündungen &amp;hören</source>
        <translation>&amp;Hear ignitions</translation>
    </message>
    <message>
        <source>&amp;Farben für Farbsehschwäche</source>
        <translation>Colour-&amp;blind palette</translation>
    </message>
    <message>
        <source>Bild des Motors</source>
        <translation>Picture of the engine</translation>
    </message>
    <message>
        <source>Präsentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Ansicht nach links unten drehen</source>
        <translation>Turn the view down and left</translation>
    </message>
    <message>
        <source>Ansicht nach unten drehen</source>
        <translation>Turn the view down</translation>
    </message>
    <message>
        <source>Ansicht nach rechts unten drehen</source>
        <translation>Turn the view down and right</translation>
    </message>
    <message>
        <source>Ansicht nach links drehen</source>
        <translation>Turn the view left</translation>
    </message>
    <message>
        <source>Ansicht nach rechts drehen</source>
        <translation>Turn the view right</translation>
    </message>
    <message>
        <source>Ansicht nach links oben drehen</source>
        <translation>Turn the view up and left</translation>
    </message>
    <message>
        <source>Ansicht nach oben drehen</source>
        <translation>Turn the view up</translation>
    </message>
    <message>
        <source>Ansicht nach rechts oben drehen</source>
        <translation>Turn the view up and right</translation>
    </message>
    <message>
        <source>Bedienfeld</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>Zustand &amp;ansagen</source>
        <translation>&amp;Describe state</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Arbeitsblatt: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Lösung: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>Das Taktdiagramm, wie Kurbelschau es speichert: die Zeilen in Zündfolge, die Marke bei %1 Kurbelwinkel.</source>
        <translation>The working-cycle chart as Kurbelschau saves it: the rows in firing order, the cursor at a crank angle of %1.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Zündfolge:</source>
        <translation>Firing order:</translation>
    </message>
    <message>
        <source>Zündabstand:</source>
        <translation>Firing interval:</translation>
    </message>
    <message>
        <source>Drehung:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Trage in jede Zeile die Takte des Zylinders ein (%1) und markiere seine Zündung und seine Totpunkte.</source>
        <translation>Fill in each row with the cylinder&apos;s strokes (%1) and mark its ignition and its dead centres.</translation>
    </message>
    <message>
        <source>Zylinder %1 zündet bei %2 Kurbelwinkel; seine Zündung ist eingezeichnet.</source>
        <translation>Cylinder %1 fires at a crank angle of %2; its ignition is drawn in.</translation>
    </message>
    <message>
        <source>Arbeitsblatt V%1</source>
        <translation>Worksheet V%1</translation>
    </message>
</context>
</TS>
