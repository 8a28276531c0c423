#pragma once

#include "graphics/pzPathOutline.h"

#include <cstdint>
#include <string>
#include <vector>

// The element and attribute texts of the SVG writer that depend on numbers alone: the
// document head and tail, definition ids, coordinate attributes, path data, clip
// definitions, gradient definitions and text elements. Every line ends with a line feed,
// indentation is made of tabs, every coordinate goes through pzSVGFormat::toString.
namespace pzSVGMarkup {

// Head of the document, from the XML declaration to the optional title, description and
// comment (each written only when not empty, escaped here).
std::wstring head(float width, float height, const std::wstring& title, const std::wstring& description,
                  const std::wstring& comment);
std::wstring tail();   // "</svg>" and one empty line

// A definition id with its quotes, for writing directly after "id=": "\"lg1\"".
std::wstring quotedID(const wchar_t* tagName, std::int32_t number);

// Coordinate attributes. Line, rectangle and circle attributes each end with a blank;
// rect() has blanks only between its attributes.
std::wstring lineCoords(float x1, float y1, float x2, float y2);
std::wstring rectCoords(float x, float y, float width, float height);
std::wstring rect(float x, float y, float width, float height);
std::wstring circleCoords(float cx, float cy, float r);

// Path verbs, as the path shapes number them.
inline constexpr std::int16_t kVerbClose = pzPathOutline::kVerbClose;
inline constexpr std::int16_t kVerbMoveTo = pzPathOutline::kVerbMoveTo;
inline constexpr std::int16_t kVerbLineTo = pzPathOutline::kVerbLineTo;
inline constexpr std::int16_t kVerbQuadraticTo = pzPathOutline::kVerbQuadraticTo;
inline constexpr std::int16_t kVerbCubicTo = pzPathOutline::kVerbCubicTo;

// The d attribute of a path, every point moved by (dx, dy). Line-tos along an axis become
// H and V commands. Writing stops at the first verb whose points are not all there.
std::wstring pathCoords(const std::vector<std::int16_t>& verbs, const std::vector<float>& xs,
                        const std::vector<float>& ys, float dx, float dy);
// The d attribute of a polygon through the points (M, then L commands, "Z" when closed);
// the empty text below two points.
std::wstring polygonCoords(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
                           bool closed);

// A clip definition block of the given clip number; the inner element's id carries the
// same number, so every id in the document is unique.
std::wstring clipRectDefinition(std::int32_t number, float x, float y, float width, float height);
std::wstring clipPathDefinition(std::int32_t number, const std::vector<std::int16_t>& verbs,
                                const std::vector<float>& xs, const std::vector<float>& ys);
// The clip declaration of a style while clip `number` is in force.
std::wstring clipReference(std::int32_t number);

// One colour stop of a gradient definition.
struct GradientStop {
    double offset = 0.0;
    std::wstring hexCode;      // "#rrggbb"
    bool isOpaque = true;
    double alphaFactor = 1.0;  // written as stop-opacity when not opaque
};
std::wstring gradientStop(const GradientStop& stop);
// A gradient spread of the paints (pad 1, repeat 2, reflect 3) as the spreadMethod
// attribute; the empty text for any other value.
std::wstring spreadMethod(std::int16_t spread);
// A linear gradient definition block with its axis in drawing coordinates.
std::wstring linearGradientDefinition(const std::wstring& quotedID, double x1, double y1, double x2, double y2,
                                      std::int16_t spread, const std::vector<GradientStop>& stops);
// A radial gradient definition block; centre, radius and focal point are fractions of
// the bounding box of the element that uses it.
std::wstring radialGradientDefinition(const std::wstring& quotedID, double cx, double cy, double radius,
                                      double fx, double fy, std::int16_t spread,
                                      const std::vector<GradientStop>& stops);

// The rotation attribute of a text element, with its trailing blank.
std::wstring rotation(float angle, float cx, float cy);
// One text element (four lines) for one line of text at (x, y).
std::wstring textElement(float x, float y, const std::wstring& rotationText, const std::wstring& style,
                         const std::wstring& line);
// One image element (three lines) linking to a picture file.
std::wstring imageElement(const std::wstring& link, float x, float y, float width, float height);
// The link of a picture file from its source's path: colons and backslashes become slashes;
// an absolute path stays absolute.
std::wstring imageLink(const std::wstring& sourcePath);

} // namespace pzSVGMarkup
