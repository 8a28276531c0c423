#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The declarations inside the style attributes of the SVG writer, built from plain values
// so that the device only reads its stroke, paint and font objects and hands the values
// over. Every declaration ends with "; "; an absent declaration is the empty text.
namespace pzSVGStyle {

// The miter limit that SVG assumes when none is declared.
inline constexpr float kDefaultMiterLimit = 4.0f;

// Line settings as the strokes number them (flat 1, square 2, round 3; miter 1, round 2,
// bevel 3) and the winding rules of the shapes (even-odd 1, non-zero 2).
std::wstring strokeWidth(float width);                       // absent for width 1
std::wstring dashArray(const std::vector<float>& segments);  // absent without segments
std::wstring lineCap(std::int16_t cap);                      // absent for flat caps
std::wstring lineJoin(std::int16_t join, float miterLimit);  // miter: only a limit other than 4
std::wstring windingRule(std::int16_t winding);

// A solid colour for a property ("stroke", "fill"), with its opacity when not opaque.
// A fill with a pattern is written as its colour at half opacity.
struct SolidColor {
    std::wstring hexCode;      // "#rrggbb"
    bool isOpaque = true;
    double alphaFactor = 1.0;
    bool hasPattern = false;
};
std::wstring solidColor(const wchar_t* property, const SolidColor& color, bool halfOpacityForPattern);
// A reference to the gradient definition with the given id ("lg1", "rg2").
std::wstring gradientReference(const wchar_t* property, const std::wstring& id);

// The three style attributes; each is complete ("style=\"...\" ", ending in a blank).
// `clip` is the clip declaration in force (or empty), `paint` the colour declarations.
std::wstring fillStyle(const std::wstring& clip, const std::wstring& paint, std::int16_t winding);
struct StrokeDeclarations {
    std::wstring width, dash, cap, join;
};
std::wstring borderStyle(const std::wstring& clip, const std::wstring& paint, const StrokeDeclarations& stroke);
struct FontDeclarations {
    std::wstring family;
    float size = 0.0f;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderline = false;
};
// Horizontal alignment as the texts number it (left 1, centre 2, right 3).
std::wstring textStyle(const std::wstring& clip, const FontDeclarations& font, std::int16_t hAlign,
                       const std::wstring& paint);

} // namespace pzSVGStyle
