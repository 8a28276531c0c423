/*
 * Builds the text of SVG style attributes from plain numbers, flags and strings. The small
 * functions each give one declaration or an empty text, and the caller passes their results on to
 * fillStyle, borderStyle or textStyle, which join them inside the quotes of the attribute. Joining
 * needs no separator logic because a present declaration brings its own "; " and an absent one
 * adds nothing. No state is kept between calls.
 */
#include "devices/svg/pzSVGStyle.h"

#include "devices/svg/pzSVGFormat.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzStrokeOLD.h"
#include "text/pzTextOLD.h"

#include <cmath>

namespace pzSVGStyle {

namespace {

// Neighbouring floats around 1 and 4 lie much further apart than this, so a width or miter limit
// counts as the default only when it is exactly equal to it.
constexpr double kTolerance = 1e-10;   // the general near-zero tolerance
constexpr float kDefaultWidth = 1.0f;

constexpr std::int16_t kCapSquare = pzStrokeOLD::kCapSquare;
constexpr std::int16_t kCapRound = pzStrokeOLD::kCapRound;
constexpr std::int16_t kJoinMiter = pzStrokeOLD::kJoinMiter;
constexpr std::int16_t kJoinRound = pzStrokeOLD::kJoinRound;
constexpr std::int16_t kJoinBevel = pzStrokeOLD::kJoinBevel;
constexpr std::int16_t kWindingEvenOdd = pzDevice_OLD::kWindingEvenOdd;
constexpr std::int16_t kHCenter = pzTextOLD::kHCenter;
constexpr std::int16_t kHRight = pzTextOLD::kHRight;

// Differences of single-precision settings are formed in single precision.
bool differs(float a, float b) { return std::fabs(static_cast<double>(a - b)) > kTolerance; }

} // namespace

std::wstring strokeWidth(float width) {
    if (!differs(width, kDefaultWidth))
        return {};
    return L"stroke-width: " + pzSVGFormat::toString(width) + L"; ";
}

std::wstring dashArray(const std::vector<float>& segments) {
    if (segments.empty())
        return {};   // an empty list is not a dash array: the line stays solid
    std::wstring text = L"stroke-dasharray: ";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0)
            text += L' ';
        text += pzSVGFormat::toString(segments[i]);
    }
    return text + L"; ";
}

// Flat caps and unknown numbers give the empty text, which leaves SVG's own default, butt, in
// force.
std::wstring lineCap(std::int16_t cap) {
    if (cap == kCapRound)
        return L"stroke-linecap: round; ";
    if (cap == kCapSquare)
        return L"stroke-linecap: square; ";
    return {};
}

// Miter is the SVG default join, so its name is not written; the limit matters for this join alone
// and is ignored for round and bevel.
std::wstring lineJoin(std::int16_t join, float miterLimit) {
    switch (join) {
    case kJoinMiter:
        if (!differs(miterLimit, kDefaultMiterLimit))
            return {};
        return L"stroke-miterlimit: " + pzSVGFormat::generalNumber(miterLimit) + L"; ";
    case kJoinRound: return L"stroke-linejoin: round; ";
    case kJoinBevel: return L"stroke-linejoin: bevel; ";
    default: return {};
    }
}

// Written even for non-zero, the SVG default; any number other than even-odd ends up as nonzero.
std::wstring windingRule(std::int16_t winding) {
    return winding == kWindingEvenOdd ? L"fill-rule: evenodd; " : L"fill-rule: nonzero; ";
}

// The property name also forms the opacity property, so "fill" gives "fill-opacity". A colour's
// own alpha takes precedence over the pattern's half opacity: an opaque "#ff0000" with a pattern
// and the flag set gives "fill: #ff0000; fill-opacity: 0.5; ".
std::wstring solidColor(const wchar_t* property, const SolidColor& color, bool halfOpacityForPattern) {
    const std::wstring name(property);
    std::wstring text = name + L": " + color.hexCode + L"; ";
    if (!color.isOpaque)
        text += name + L"-opacity: " + pzSVGFormat::generalNumber(color.alphaFactor) + L"; ";
    else if (color.hasPattern && halfOpacityForPattern)
        text += name + L"-opacity: 0.5; ";
    return text;
}

// The id goes in bare, without the quotes that pzSVGMarkup::quotedID puts around it.
std::wstring gradientReference(const wchar_t* property, const std::wstring& id) {
    return std::wstring(property) + L": url(#" + id + L"); ";
}

std::wstring fillStyle(const std::wstring& clip, const std::wstring& paint, std::int16_t winding) {
    return L"style=\"" + clip + paint + windingRule(winding) + L"\" ";
}

// Without "fill: none" SVG would fill the outlined shape with black.
std::wstring borderStyle(const std::wstring& clip, const std::wstring& paint, const StrokeDeclarations& stroke) {
    return L"style=\"" + clip + paint + stroke.width + stroke.dash + stroke.cap + stroke.join + L"fill: none;\" ";
}

// The family name stands in single quotes because the attribute itself uses double ones, and it is
// escaped as it is free text. Left alignment adds no declaration, since SVG anchors text at its
// start by default.
std::wstring textStyle(const std::wstring& clip, const FontDeclarations& font, std::int16_t hAlign,
                       const std::wstring& paint) {
    // Font sizes are unitless: user units are points here, and "pt" would scale by 4/3.
    std::wstring text = L"style=\"" + clip + L"font-family: '" + pzSVGFormat::escapeMarkup(font.family) + L"'; " +
                        L"font-size: " + pzSVGFormat::toString(font.size) + L"; ";
    if (font.isBold)
        text += L"font-weight: bold; ";
    if (font.isItalic)
        text += L"font-style: italic; ";
    if (font.isUnderline)
        text += L"text-decoration: underline; ";
    if (hAlign == kHCenter)
        text += L"text-anchor: middle; ";
    else if (hAlign == kHRight)
        text += L"text-anchor: end; ";
    return text + paint + L"stroke: none;\" ";
}

} // namespace pzSVGStyle
