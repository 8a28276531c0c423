/*
 * Builds the markup of an SVG 1.1 document piece by piece: head and tail, coordinate attributes,
 * path data, clip and gradient definitions, and text and image elements. The functions return
 * strings and keep nothing between calls; the caller joins them and supplies the numbers that tie
 * a definition to its references. Coordinates go through toString(), which never writes an
 * exponent, while page size, text positions and rotations use the general number form. Many pieces
 * end in a blank so that the next attribute can follow directly.
 */
#include "devices/svg/pzSVGMarkup.h"

#include "devices/svg/pzSVGFormat.h"

#include "base/pzMath.h"

#include <algorithm>
#include <cmath>

namespace pzSVGMarkup {

namespace {

using pzSVGFormat::toString;

// The system identifier of the SVG 1.1 document type.
constexpr const wchar_t* kDTDUri = L"\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"";
// The xlink prefix has to be declared here because imageElement() writes its link as xlink:href.
constexpr const wchar_t* kNamespaces =
    L" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
// Both the definition's id and the reference to it are built from this name; if they differed, the
// clip would not be found.
constexpr const wchar_t* kClipPathTag = L"clipPath";
// The paint's radius is a fraction of half the shape's diagonal; the definition's r is a
// fraction of the box's normalised diagonal, about 1/sqrt(2) of it.
constexpr double kRadiusFactor = 0.707;

// The value goes in as it is, so it must not contain a double quote.
std::wstring attribute(const wchar_t* name, const std::wstring& value) {
    return std::wstring(name) + L"=\"" + value + L'"';
}

std::wstring number(const wchar_t* name, double value) { return attribute(name, toString(value)); }

// The closing blank lets points and commands be strung together without separators.
std::wstring point(float x, float y) { return toString(x) + L' ' + toString(y) + L' '; }

// The number of points that the point lists hold as pairs.
std::size_t pointCount(const std::vector<float>& xs, const std::vector<float>& ys) {
    return std::min(xs.size(), ys.size());
}

// The number of points a verb consumes. Verbs that take none give 0, so the check in write() lets
// them pass even when all points are used up.
std::size_t pointsOfVerb(std::int16_t verb) {
    switch (verb) {
    case kVerbMoveTo:
    case kVerbLineTo: return 1;
    case kVerbQuadraticTo: return 2;
    case kVerbCubicTo: return 3;
    default: return 0;
    }
}

// Writes path data while tracking the reference point for the H and V commands.
class PathWriter {
public:
    // The writer keeps references to the point lists, which must therefore outlive it.
    PathWriter(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy)
        : mXs(xs), mYs(ys), mDx(dx), mDy(dy) {}

    // False when the verb's points are not all there: the path ends before it.
    bool write(std::int16_t verb) {
        // Tested before anything is written, so no half command gets into the path. With 6 points,
        // 4 of them used, a cubic needs 4 + 3 = 7 and is refused.
        if (mNext + pointsOfVerb(verb) > pointCount(mXs, mYs))
            return false;
        switch (verb) {
        case kVerbMoveTo: moveTo(); break;
        case kVerbLineTo: lineTo(); break;
        case kVerbQuadraticTo: curve(L"Q ", 2); break;
        case kVerbCubicTo: curve(L"C ", 3); break;
        case kVerbClose: close(); break;
        default: break;   // done, arc and unknown verbs draw nothing and take no point
        }
        return true;
    }
    const std::wstring& text() const { return mText; }

private:
    std::wstring coords(std::size_t k) const { return point(mDx + mXs[k], mDy + mYs[k]); }
    // The reference point is stored without the offset, to match what lineTo() compares.
    void reference(std::size_t k) {
        mRefX = mXs[k];
        mRefY = mYs[k];
    }
    void moveTo() {
        mText += L"M " + coords(mNext);
        reference(mNext);
        // The start of the subpath is remembered for close().
        mStartX = mRefX;
        mStartY = mRefY;
        ++mNext;
    }
    void lineTo() {
        // A line along an axis is shortened to one coordinate. From (10, 20) to (10, 50) with an
        // offset of 5 in both directions, x is unchanged and V 55 is written. The vertical test
        // comes first, so a line to the same point also becomes a V.
        const float x = mXs[mNext];
        const float y = mYs[mNext];
        // The axis tests compare the unmoved points: the offset is the same for all.
        if (std::fabs(static_cast<double>(x - mRefX)) < kAxisTolerance)
            mText += L"V " + toString(mDy + y) + L' ';
        else if (std::fabs(static_cast<double>(y - mRefY)) < kAxisTolerance)
            mText += L"H " + toString(mDx + x) + L' ';
        else
            mText += L"L " + coords(mNext);
        reference(mNext);
        ++mNext;
    }
    void curve(const wchar_t* command, std::size_t count) {
        mText += command;
        for (std::size_t i = 0; i < count; ++i)
            mText += coords(mNext + i);
        // Only the curve's last point is its end; those before it are control points. A cubic
        // starting at index 4 reads points 4 to 6, takes 6 as the reference and goes on at 7.
        reference(mNext + count - 1);
        mNext += count;
    }
    void close() {
        mText += L'Z';
        // After Z the SVG current point is back at the start of the subpath. Without this reset a
        // following line could be shortened to H or V against the wrong point.
        mRefX = mStartX;
        mRefY = mStartY;
    }

    static constexpr double kAxisTolerance = 1e-10;
    const std::vector<float>& mXs;
    const std::vector<float>& mYs;
    float mDx;
    float mDy;
    // Index of the next unused point; it moves on by exactly the number that pointsOfVerb() gives
    // for the verb.
    std::size_t mNext = 0;
    float mRefX = 0.0f;
    float mRefY = 0.0f;
    float mStartX = 0.0f;
    float mStartY = 0.0f;
    std::wstring mText;
};

std::wstring clipDefinition(std::int32_t number, const std::wstring& inner) {
    return L"<defs>\n<clipPath id=" + quotedID(kClipPathTag, number) + L">\n" + inner + L"</clipPath>\n</defs>\n\n";
}

// The stops are written in the order given; nothing is sorted here.
std::wstring stopLines(const std::vector<GradientStop>& stops) {
    std::wstring text;
    for (const GradientStop& stop : stops)
        text += L'\t' + gradientStop(stop) + L'\n';
    return text;
}

// The id arrives with its quotes. The units line brings its own tab and line end, so an empty one
// leaves no gap in the element.
std::wstring gradientDefinition(const wchar_t* element, const std::wstring& quotedID, const std::wstring& units,
                                const std::wstring& geometry, std::int16_t spread,
                                const std::vector<GradientStop>& stops) {
    return L"<defs>\n<" + std::wstring(element) + L" id=" + quotedID + L'\n' + units + L'\t' + geometry + L'\n' +
           L'\t' + spreadMethod(spread) + L">\n" + stopLines(stops) + L"</" + element + L">\n</defs>\n\n";
}

} // namespace

std::wstring head(float width, float height, const std::wstring& title, const std::wstring& description,
                  const std::wstring& comment) {
    std::wstring text = L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        L"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n\t";
    // The identifier constant already includes its quotes.
    text += kDTDUri;
    text += L">\n\n<svg width=\"" + pzSVGFormat::generalNumber(width) + L"\" height=\"" +
            pzSVGFormat::generalNumber(height) + L'"' + kNamespaces + L">\n";
    // Empty texts leave out their element altogether. The comment needs a different treatment from
    // title and description, since entities are not resolved inside an XML comment.
    if (!title.empty())
        text += L"<title>" + pzSVGFormat::escapeMarkup(title) + L"</title>\n";
    if (!description.empty())
        text += L"<desc>" + pzSVGFormat::escapeMarkup(description) + L"</desc>\n";
    if (!comment.empty())
        text += L"<!-- " + pzSVGFormat::commentText(comment) + L" -->\n";
    return text;
}

std::wstring tail() { return L"</svg>\n\n"; }

// The quotes are part of the result, so it serves directly as an attribute value: lg and 3 give
// lg3 in double quotes. A reference inside url() needs the bare name, which is why clipReference()
// builds its own.
std::wstring quotedID(const wchar_t* tagName, std::int32_t number) {
    return L'"' + std::wstring(tagName) + std::to_wstring(number) + L'"';
}

std::wstring lineCoords(float x1, float y1, float x2, float y2) {
    return number(L"x1", x1) + L' ' + number(L"y1", y1) + L' ' + number(L"x2", x2) + L' ' + number(L"y2", y2) +
           L' ';
}

std::wstring rectCoords(float x, float y, float width, float height) { return rect(x, y, width, height) + L' '; }

// Without the closing blank of rectCoords(), for use where the element ends right after it.
std::wstring rect(float x, float y, float width, float height) {
    return number(L"x", x) + L' ' + number(L"y", y) + L' ' + number(L"width", width) + L' ' +
           number(L"height", height);
}

std::wstring circleCoords(float cx, float cy, float r) {
    return number(L"cx", cx) + L' ' + number(L"cy", cy) + L' ' + number(L"r", r) + L' ';
}

// An incomplete verb ends the path, but the commands written before it stay. Verbs and points are
// walked separately, as a verb may take from none to three points.
std::wstring pathCoords(const std::vector<std::int16_t>& verbs, const std::vector<float>& xs,
                        const std::vector<float>& ys, float dx, float dy) {
    PathWriter writer(xs, ys, dx, dy);
    for (const std::int16_t verb : verbs) {
        if (!writer.write(verb))
            break;
    }
    return L"d=\"" + writer.text() + L"\" ";
}

std::wstring polygonCoords(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
                           bool closed) {
    const std::size_t n = pointCount(xs, ys);
    // Fewer than two points make no line; returning early also protects the access to the first
    // point below.
    if (n < 2)
        return {};
    std::wstring text = L"d=\"M " + point(dx + xs[0], dy + ys[0]);
    // Each point is written in full, without the H and V forms of pathCoords(). The closed
    // triangle (0, 0), (10, 0), (10, 5) gives M 0 0 L 10 0 L 10 5 Z.
    for (std::size_t i = 1; i < n; ++i)
        text += L"L " + point(dx + xs[i], dy + ys[i]);
    if (closed)
        text += L'Z';
    return text + L"\" ";
}

// The inner shape's id carries the clip's number too, so it is as distinct as the clip's own id.
std::wstring clipRectDefinition(std::int32_t number, float x, float y, float width, float height) {
    return clipDefinition(number, L"\t<rect id=\"rect" + std::to_wstring(number) + L"\"\n\t\t" +
                                      rect(x, y, width, height) + L"/>\n");
}

std::wstring clipPathDefinition(std::int32_t number, const std::vector<std::int16_t>& verbs,
                                const std::vector<float>& xs, const std::vector<float>& ys) {
    return clipDefinition(number, L"\t<path id=\"path" + std::to_wstring(number) + L"\"\n\t\t" +
                                      pathCoords(verbs, xs, ys, 0.0f, 0.0f) + L"/>\n");
}

// A style declaration, not an attribute: it belongs inside a style text, and the number must be
// that of a definition.
std::wstring clipReference(std::int32_t number) {
    return L"clip-path: url(#" + std::wstring(kClipPathTag) + std::to_wstring(number) + L"); ";
}

std::wstring gradientStop(const GradientStop& stop) {
    std::wstring text = L"<stop " + number(L"offset", stop.offset) + L' ' + attribute(L"stop-color", stop.hexCode) +
                        L' ';
    // An opaque stop needs no opacity, because SVG takes 1 when it is absent.
    if (!stop.isOpaque)
        text += number(L"stop-opacity", stop.alphaFactor) + L' ';
    return text + L"/>";
}

std::wstring spreadMethod(std::int16_t spread) {
    switch (spread) {
    case 1: return L"spreadMethod=\"pad\"";
    case 2: return L"spreadMethod=\"repeat\"";
    case 3: return L"spreadMethod=\"reflect\"";
    // For any other value the attribute is left out, and SVG then uses pad.
    default: return {};
    }
}

// With user space units the end points are coordinates of the document, not fractions of the
// painted shape.
std::wstring linearGradientDefinition(const std::wstring& quotedID, double x1, double y1, double x2, double y2,
                                      std::int16_t spread, const std::vector<GradientStop>& stops) {
    const std::wstring geometry = number(L"x1", x1) + L' ' + number(L"y1", y1) + L' ' + number(L"x2", x2) + L' ' +
                                  number(L"y2", y2) + L' ';
    return gradientDefinition(L"linearGradient", quotedID, L"\tgradientUnits=\"userSpaceOnUse\"\n", geometry, spread,
                              stops);
}

std::wstring radialGradientDefinition(const std::wstring& quotedID, double cx, double cy, double radius,
                                      double fx, double fy, std::int16_t spread,
                                      const std::vector<GradientStop>& stops) {
    // No units are passed below, so SVG's default applies and these values are fractions of the
    // shape's bounding box. A radius of 0.5 is written as 0.5 * 0.707 = 0.3535.
    const std::wstring geometry = number(L"cx", cx) + L' ' + number(L"cy", cy) + L' ' +
                                  number(L"r", radius * kRadiusFactor) + L' ' + number(L"fx", fx) + L' ' +
                                  number(L"fy", fy) + L' ';
    return gradientDefinition(L"radialGradient", quotedID, {}, geometry, spread, stops);
}

// The angle comes in radians and SVG expects degrees: a quarter turn about (100, 50) becomes
// rotate(90,100,50).
std::wstring rotation(float angle, float cx, float cy) {
    return L"transform=\"rotate(" + pzSVGFormat::generalNumber(Trelvin::pzMath::radToDeg(angle)) + L',' + pzSVGFormat::generalNumber(cx) +
           L',' + pzSVGFormat::generalNumber(cy) + L")\" ";
}

// The line is written wholly as character references, so it needs no escaping. The line breaks
// around it are not drawn, as SVG 1.1 drops them under its default white space handling.
std::wstring textElement(float x, float y, const std::wstring& rotationText, const std::wstring& style,
                         const std::wstring& line) {
    return L"<text x=\"" + pzSVGFormat::generalNumber(x) + L"\" y=\"" + pzSVGFormat::generalNumber(y) + L"\" " +
           rotationText + L'\n' + style + L">\n" + pzSVGFormat::characterReferences(line) + L"\n</text>\n";
}

std::wstring imageElement(const std::wstring& link, float x, float y, float width, float height) {
    return L"<image xlink:href=\"" + pzSVGFormat::escapeMarkup(link) + L"\"\n\t" + rectCoords(x, y, width, height) +
           L"/>\n\n";
}

std::wstring imageLink(const std::wstring& sourcePath) {
    std::wstring link = sourcePath;
    std::replace(link.begin(), link.end(), L':', L'/');
    std::replace(link.begin(), link.end(), L'\\', L'/');
    return link;
}

} // namespace pzSVGMarkup
