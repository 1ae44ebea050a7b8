// SPDX-License-Identifier: MIT
#include "chart_scene_json.h"

#include <cstdio>

namespace chart {

namespace {

// As many digits as a double holds, so that both sides of a comparison read the same numbers.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

std::string Field(const char* name, const std::string& value) {
    return std::string(",\"") + name + "\":" + value;
}

std::string ColourJson(const Colour& c) {
    return "[" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue) + "," + std::to_string(c.alpha) + "]";
}

std::string PointJson(const Point& p) {
    return "[" + Number(p.x) + "," + Number(p.y) + "]";
}

std::string PointsJson(const std::vector<Point>& points) {
    std::string out;
    for (const Point& p : points) {
        out += (out.empty() ? "" : ",") + PointJson(p);
    }
    return "[" + out + "]";
}

std::string NumbersJson(const std::vector<double>& numbers) {
    std::string out;
    for (double n : numbers) {
        out += (out.empty() ? "" : ",") + Number(n);
    }
    return "[" + out + "]";
}

const char* Name(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Box:
        return "box";
    case ShapeKind::Line:
        return "line";
    case ShapeKind::Polygon:
        return "polygon";
    case ShapeKind::Text:
        return "text";
    }
    return "";
}

const char* Name(HAlign a) {
    return a == HAlign::Left ? "left" : a == HAlign::Right ? "right" : "center";
}

const char* Name(VAlign a) {
    return a == VAlign::Top ? "top" : a == VAlign::Bottom ? "bottom" : "middle";
}

std::string Outline(const Shape& s) {
    return Field("stroke", ColourJson(s.stroke)) + Field("lineWidth", Number(s.lineWidth));
}

std::string ShapeJson(const Shape& s) {
    std::string out = std::string("{\"kind\":\"") + Name(s.kind) + "\"";
    switch (s.kind) {
    case ShapeKind::Box:
        out += Field("box", RectJson(s.box)) + Field("fill", ColourJson(s.fill)) + Outline(s) +
               Field("corner", Number(s.corner)) + Field("crisp", s.crisp ? "true" : "false");
        break;
    case ShapeKind::Line:
        out +=
            Field("points", PointsJson(s.points)) + Outline(s) + Field("dash", NumbersJson(s.dash));
        break;
    case ShapeKind::Polygon:
        out +=
            Field("points", PointsJson(s.points)) + Field("fill", ColourJson(s.fill)) + Outline(s);
        break;
    case ShapeKind::Text:
        out += Field("box", RectJson(s.box)) + Field("text", Quoted(s.text)) +
               Field("fill", ColourJson(s.fill)) + Field("px", std::to_string(s.font.pixels)) +
               Field("bold", s.font.bold ? "true" : "false") +
               Field("align", Quoted(Name(s.hAlign))) + Field("vAlign", Quoted(Name(s.vAlign))) +
               Field("anchor", PointJson(s.anchor));
        break;
    }
    return out + "}";
}

} // namespace

std::string RectJson(const Rect& r) {
    return "[" + Number(r.x) + "," + Number(r.y) + "," + Number(r.w) + "," + Number(r.h) + "]";
}

std::string ShapesJson(const std::vector<Shape>& shapes) {
    std::string out;
    for (const Shape& s : shapes) {
        out += (out.empty() ? "" : ",\n") + ShapeJson(s);
    }
    return "[" + out + "]";
}

std::string SceneJson(const ChartScene& scene) {
    return "{\"width\":" + Number(scene.width) + Field("height", Number(scene.height)) +
           Field("background", ShapesJson(scene.background)) +
           // Only where a student predicts, so that every other scene reads as before.
           (scene.cover.empty() ? std::string()
                                : Field("cover", ShapesJson(scene.cover)) +
                                      Field("coverArea", RectJson(scene.coverArea))) +
           Field("highlight", ShapesJson(scene.highlight)) +
           Field("highlightArea", RectJson(scene.highlightArea)) +
           Field("cursor", ShapesJson(scene.cursor)) +
           Field("cursorArea", RectJson(scene.cursorArea)) + "}";
}

} // namespace chart
