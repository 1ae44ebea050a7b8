// SPDX-License-Identifier: MIT
#include "chart_svg.h"

#include <cstdio>

namespace chart {

namespace {

// Enough digits for a hundredth of a pixel at any chart size.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') {
        out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

std::string Hex(const Colour& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

// fill="…" or stroke="…", with its opacity where not opaque, or none.
std::string Paint(const char* name, const Colour& c) {
    if (c.alpha == 0) {
        return Attribute(name, "none");
    }
    std::string out = Attribute(name, Hex(c));
    if (c.alpha < 255) {
        out += Attribute((std::string(name) + "-opacity").c_str(), Number(c.alpha / 255.0));
    }
    return out;
}

std::string Stroke(const Shape& s) {
    if (s.stroke.alpha == 0 || s.lineWidth <= 0) {
        return "";
    }
    std::string out = Paint("stroke", s.stroke) + Attribute("stroke-width", Number(s.lineWidth));
    if (!s.dash.empty()) {
        std::string dashes;
        for (double d : s.dash) {
            dashes += (dashes.empty() ? "" : " ") + Number(d * s.lineWidth);
        }
        out += Attribute("stroke-dasharray", dashes);
    }
    return out;
}

std::string Points(const Shape& s) {
    std::string out;
    for (const Point& p : s.points) {
        out += (out.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
    }
    return out;
}

const char* Anchor(HAlign align) {
    return align == HAlign::Left ? "start" : align == HAlign::Right ? "end" : "middle";
}

std::string Element(const Shape& s) {
    switch (s.kind) {
    case ShapeKind::Box: {
        std::string out = "<rect" + Attribute("x", Number(s.box.x)) +
                          Attribute("y", Number(s.box.y)) + Attribute("width", Number(s.box.w)) +
                          Attribute("height", Number(s.box.h));
        if (s.corner > 0) {
            out += Attribute("rx", Number(s.corner));
        }
        out += Paint("fill", s.fill) + Stroke(s);
        if (s.crisp) {
            out += Attribute("shape-rendering", "crispEdges");
        }
        return out + "/>";
    }
    case ShapeKind::Line:
        return "<line" + Attribute("x1", Number(s.points.at(0).x)) +
               Attribute("y1", Number(s.points.at(0).y)) +
               Attribute("x2", Number(s.points.at(1).x)) +
               Attribute("y2", Number(s.points.at(1).y)) + Stroke(s) + "/>";
    case ShapeKind::Polygon:
        return "<polygon" + Attribute("points", Points(s)) + Paint("fill", s.fill) + Stroke(s) +
               "/>";
    case ShapeKind::Text:
        // Each text keeps its runs of spaces (the header's separators): some viewers take
        // xml:space only where the text stands.
        return "<text xml:space=\"preserve\"" + Attribute("x", Number(s.anchor.x)) +
               Attribute("y", Number(s.anchor.y)) +
               Attribute("font-size", std::to_string(s.font.pixels)) +
               (s.font.bold ? Attribute("font-weight", "bold") : "") +
               Attribute("text-anchor", Anchor(s.hAlign)) + Paint("fill", s.fill) + ">" +
               Escaped(s.text) + "</text>";
    }
    return "";
}

} // namespace

std::string SvgFontFamily() {
    std::string out;
    for (const char* family : look::FontFamilies) {
        out += (out.empty() ? "" : ", ") + std::string(family);
    }
    return out;
}

std::string SvgNumber(double value) {
    return Number(value);
}

std::string SvgEscaped(const std::string& text) {
    return Escaped(text);
}

std::string ShapesSvg(const std::vector<Shape>& shapes) {
    std::string out;
    for (const Shape& s : shapes) {
        out += Element(s) + "\n";
    }
    return out;
}

std::string SceneSvg(const ChartScene& scene) {
    return ShapesSvg(scene.background) + ShapesSvg(scene.cover) + ShapesSvg(scene.highlight) +
           ShapesSvg(scene.cursor);
}

std::string ChartSvg(const ChartScene& scene, const std::string& title) {
    const std::string width = Number(scene.width);
    const std::string height = Number(scene.height);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\"" +
                      Attribute("width", width) + Attribute("height", height) +
                      Attribute("viewBox", "0 0 " + width + " " + height) +
                      Attribute("font-family", SvgFontFamily()) + ">\n<title>" + Escaped(title) +
                      "</title>\n";
    return out + SceneSvg(scene) + "</svg>\n";
}

} // namespace chart
