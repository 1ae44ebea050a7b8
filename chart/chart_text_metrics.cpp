// SPDX-License-Identifier: MIT
#include "chart_text_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace chart {

namespace {

struct Advance {
    char32_t character;
    int units;
};

struct Kern {
    char32_t first;
    char32_t second;
    int units;
};

// BookAdvances, BookKerning, BookLigatures (two characters drawn as one glyph of this
// advance), the same for Bold, and each face's ascent and descent.
#include "chart_font_table.inc"

struct FaceTable {
    int ascent;
    int descent;
    std::span<const Advance> advances;
    std::span<const Kern> kerning;
    std::span<const Kern> ligatures;
};

constexpr FaceTable Faces[] = {
    {BookAscent, BookDescent, BookAdvances, BookKerning, BookLigatures},
    {BoldAscent, BoldDescent, BoldAdvances, BoldKerning, BoldLigatures},
};

constexpr int UnitsPerEm = 2048;
// Qt's shaping places glyphs in 1/64 pixel.
constexpr double Subpixels = 64.0;
// A character the table lacks is as wide as a digit.
constexpr char32_t StandIn = U'0';
constexpr char32_t Ellipsis = U'\u2026';

struct Face {
    int ascent = 0;
    int descent = 0;
    std::unordered_map<char32_t, int> advances;
    std::unordered_map<std::uint64_t, int> kerning;
    std::unordered_map<std::uint64_t, int> ligatures;
};

std::uint64_t PairKey(char32_t a, char32_t b) {
    return (std::uint64_t(a) << 32) | b;
}

const Face& FaceOf(bool bold) {
    static const std::vector<Face> faces = [] {
        std::vector<Face> out;
        for (const FaceTable& table : Faces) {
            Face face;
            face.ascent = table.ascent;
            face.descent = table.descent;
            for (const Advance& a : table.advances) {
                face.advances[a.character] = a.units;
            }
            for (const Kern& k : table.kerning) {
                face.kerning[PairKey(k.first, k.second)] = k.units;
            }
            for (const Kern& l : table.ligatures) {
                face.ligatures[PairKey(l.first, l.second)] = l.units;
            }
            out.push_back(std::move(face));
        }
        return out;
    }();
    return faces[bold ? 1 : 0];
}

// Font units at `pixels` to the shaper's whole 1/64 pixel, as Qt does it: heights rounded,
// advances cut off, kerning rounded halves up.
long Scaled(int units, int pixels) {
    return std::lround(double(units) * pixels * Subpixels / UnitsPerEm);
}

// Halves up, the negative ones too.
long Kerned(int units, int pixels) {
    return static_cast<long>(std::floor(double(units) * pixels * Subpixels / UnitsPerEm + 0.5));
}

long Advanced(int units, int pixels) {
    return static_cast<long>(std::floor(double(units) * pixels * Subpixels / UnitsPerEm));
}

std::u32string Decoded(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0x7f >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

std::string Encoded(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += char(0xe0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        } else {
            out += char(0xf0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3f));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        }
    }
    return out;
}

int AdvanceOf(const Face& face, char32_t c) {
    const auto advance = face.advances.find(c);
    return advance != face.advances.end() ? advance->second : face.advances.at(StandIn);
}

template <typename Map> const int* Find(const Map& map, char32_t a, char32_t b) {
    const auto it = map.find(PairKey(a, b));
    return it == map.end() ? nullptr : &it->second;
}

double Width(const std::u32string& text, const TextFont& font) {
    const Face& face = FaceOf(font.bold);
    long subpixels = 0;
    char32_t previous = 0; // the last glyph's last character, 0 after a ligature
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int* ligature =
            i + 1 < text.size() ? Find(face.ligatures, text[i], text[i + 1]) : nullptr;
        if (const int* kern = previous != 0 ? Find(face.kerning, previous, text[i]) : nullptr) {
            subpixels += Kerned(*kern, font.pixels);
        }
        if (ligature != nullptr) {
            subpixels += Advanced(*ligature, font.pixels);
            previous = 0;
            ++i;
        } else {
            subpixels += Advanced(AdvanceOf(face, text[i]), font.pixels);
            previous = text[i];
        }
    }
    return subpixels / Subpixels;
}

} // namespace

TextFont FontOf(double pixels, bool bold) {
    return {std::max(1, static_cast<int>(std::lround(pixels))), bold};
}

double TextWidth(const std::string& utf8, const TextFont& font) {
    return Width(Decoded(utf8), font);
}

double Ascent(const TextFont& font) {
    return Scaled(FaceOf(font.bold).ascent, font.pixels) / Subpixels;
}

double Descent(const TextFont& font) {
    return Scaled(FaceOf(font.bold).descent, font.pixels) / Subpixels;
}

double LineHeight(const TextFont& font) {
    return Ascent(font) + Descent(font);
}

std::string Elided(const std::string& utf8, const TextFont& font, double width) {
    std::u32string text = Decoded(utf8);
    if (Width(text, font) <= width) {
        return utf8;
    }
    while (!text.empty() && Width(text + Ellipsis, font) > width) {
        text.pop_back();
    }
    // Not even the ellipsis fits: nothing, as Qt elides.
    return text.empty() && Width(std::u32string(1, Ellipsis), font) > width
               ? std::string()
               : Encoded(text + Ellipsis);
}

} // namespace chart
