// SPDX-License-Identifier: MIT
// Writes the chart's font table (chart/chart_font_table.inc) from the DejaVu Sans installed:
// the advance of every character the chart's texts use, the kerning between any two of them
// and the pairs drawn as one glyph with its advance, in font units, as Qt's text shaping
// applies them. Run by hand after a change of the
// character set: build target chart_font_table.

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QString>
#include <QTextLayout>
#include <cmath>
#include <cstdio>

namespace {

// At this pixel size one pixel is one font unit (DejaVu Sans has 2048 units to the em), so
// Qt's measures come out in whole units.
constexpr int UnitsPerEm = 2048;

const QString Characters = QString::fromUtf8(
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"
    "{|}~°·…–äöüÄÖÜß„“");

QFont Font(bool bold) {
    QFont font;
    font.setFamilies({"DejaVu Sans"});
    font.setPixelSize(UnitsPerEm);
    font.setBold(bold);
    return font;
}

long Units(double pixels) {
    return std::lround(pixels);
}

// Whether Qt draws the two characters as one glyph (DejaVu's "fi" and "fl").
bool Ligature(const QString& pair, const QFont& font) {
    QTextLayout layout(pair, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 && runs[0].glyphIndexes().size() == 1;
}

// The face's tables as arrays named after it (Book, Bold), and its ascent and descent.
void WriteFace(bool bold) {
    const char* name = bold ? "Bold" : "Book";
    const QFontMetricsF m(Font(bold));
    std::printf("constexpr int %sAscent = %ld;\nconstexpr int %sDescent = %ld;\n", name,
                Units(m.ascent()), name, Units(m.descent()));
    std::printf("constexpr Advance %sAdvances[] = {\n", name);
    for (QChar c : Characters) {
        std::printf("    {0x%04x, %ld},\n", c.unicode(), Units(m.horizontalAdvance(c)));
    }
    std::printf("};\nconstexpr Kern %sKerning[] = {\n", name);
    QString ligatures;
    for (QChar a : Characters) {
        for (QChar b : Characters) {
            const QString pair = QString(a) + b;
            if (Ligature(pair, Font(bold))) {
                ligatures += QString::asprintf("    {0x%04x, 0x%04x, %ld},\n", a.unicode(),
                                               b.unicode(), Units(m.horizontalAdvance(pair)));
                continue;
            }
            const long kern =
                Units(m.horizontalAdvance(pair) - m.horizontalAdvance(a) - m.horizontalAdvance(b));
            if (kern != 0) {
                std::printf("    {0x%04x, 0x%04x, %ld},\n", a.unicode(), b.unicode(), kern);
            }
        }
    }
    std::printf("};\nconstexpr Kern %sLigatures[] = {\n%s};\n", name, qPrintable(ligatures));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::printf("// SPDX-License-Identifier: MIT\n// Made by chart/tools/measure_font.cpp from "
                "DejaVu Sans; do not edit.\n");
    WriteFace(false);
    WriteFace(true);
    return 0;
}
