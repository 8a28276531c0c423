// Text and symbols.
#include "pdf/pzDevicePDF_OLD.h"

#include "base/pzMath.h"
#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "geometry/pzTransform2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "pdf/pzPDFConstants.h"
#include "pdf/pzPDFFont.h"
#include "pdf/pzPDFFormat.h"
#include "text/pzFontOLD.h"

#include "macos/FontSynthesis.h"

#include <algorithm>
#include <array>

using Trelvin::pzMath;
using Trelvin::pzPDFFormat;
using Trelvin::pzPoint2D;
using Trelvin::pzRect2D;

namespace {

// Text is split at carriage returns alone; a line feed stays in its line as an ordinary character.
constexpr wchar_t kLineBreak = 0x000D;
constexpr double kWidthScale = 0.001; // font units are thousandths of the em
// Half, with its sign turned: it moves a start back by half a width for centred text, and from a
// symbol's middle to its left or top edge.
constexpr double kCentring = -0.5;
// Left and right are tested for by name in lineStart; any other alignment value centres the line.
constexpr std::int16_t kHLeft = 1;
constexpr std::int16_t kHRight = 3;
// Symbol kinds.
enum : std::int16_t {
    // The order carries meaning: isFilledKind and hasFlatCap test ranges, and drawSymbol accepts
    // kCross to kBottomBar. A kind put in the wrong place would change its fill, its caps or
    // whether it is drawn at all.
    kNone = 0,
    kCross,
    kBullet,
    kSquare,
    kDiamond,
    kDownTriangle,
    kUpTriangle,
    kPlus,
    kCircle,
    kHollowSquare,
    kHollowDiamond,
    kHollowDownTriangle,
    kHollowUpTriangle,
    kHBar,
    kVBar,
    kLeftBar,
    kRightBar,
    kTopBar,
    kBottomBar
};

pzRect2D boxRect(const float* box) {
    pzRect2D rect;
    if (box != nullptr)
        rect.set(box[0], box[1], box[2] - box[0], box[3] - box[1]);
    return rect;
}

// Starts with one line, so n breaks give n + 1 lines: text of A, two breaks and B gives "A", ""
// and "B". Empty lines are kept because the callers still step down by a line height for them.
std::vector<std::wstring> splitLines(const std::wstring& text) {
    std::vector<std::wstring> lines(1);
    for (const wchar_t c : text) {
        if (c == kLineBreak)
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// The text matrix: upright with the first baseline, or turned by the orientation about the
// box's middle.
std::array<double, 6> textMatrix(const pzDevice_OLD& device, const pzRect2D& rect, double firstBaseline,
                                 float orientation) {
    // Text space runs upwards and the device downwards, hence the -1. With a first baseline of 30,
    // a line at y = -14 in text space lands at 14 + 30 = 44, below the first.
    if (!device.doRotate(orientation))
        return {1.0, 0.0, 0.0, -1.0, 0.0, firstBaseline};
    const double s = pzMath::sin(orientation);
    const double c = pzMath::cos(orientation);
    const double midX = rect.getMidX();
    const double midY = rect.getMidY();
    // Distance from the first baseline to the box's middle; in text space the middle is therefore
    // the point (midX, -d).
    const double d = midY - firstBaseline;
    // The upright matrix followed by a turn about the middle. Putting in (midX, -d) gives x = c *
    // midX - s * d + midX * (1 - c) + s * d = midX, and y comes out as midY in the same way, so
    // the middle stays where it is.
    return {c, s, s, -c, midX * (1.0 - c) + s * d, midY - midX * s - c * d};
}

// Each number followed by a blank.
std::string matrixText(const std::array<double, 6>& m) {
    std::string text;
    for (const double value : m)
        text += pzPDFFormat::toString(value) + " ";
    return text;
}

// The matrix that takes a point through `first`, then through `then`.
std::array<double, 6> followedBy(const std::array<double, 6>& first, const std::array<double, 6>& then) {
    // These two apply the linear part of `then` alone. The shift is added separately below,
    // because just the last pair of a matrix is a position; the first two pairs are directions and
    // must not be moved.
    const auto x = [&then](double u, double v) { return u * then[0] + v * then[2]; };
    const auto y = [&then](double u, double v) { return u * then[1] + v * then[3]; };
    return {x(first[0], first[1]), y(first[0], first[1]),           x(first[2], first[3]),
            y(first[2], first[3]), x(first[4], first[5]) + then[4], y(first[4], first[5]) + then[5]};
}

// How a line's glyphs are set: the text matrix, the text state (`state`: the font, a rendering
// mode) and the line's start (x, y) in text space. A face that fontconfig's match draws through a
// matrix of its own (a slant, for a family without an italic face) has its glyphs taken through
// that matrix about the line's start, where the start itself is not moved by it. The matrix's
// y runs upwards, as text space's does; under a slant the advances along the baseline stay the
// upright face's.
std::string lineSetting(const std::array<double, 6>& m, const std::string& state, double x, double y,
                        const FontSynthesis& made) {
    // Tm places the text space and Td then moves to the line's start within it.
    if (!made.transforms())
        return matrixText(m) + "Tm " + state + pzPDFFormat::toString(x, y) + " Td ";
    // The start (x, y) is the matrix's own shift, so Tm alone places the line and no Td follows.
    // With xx = 1, xy = 0.2 and yy = 1, a point 10 above the baseline moves 2 to the right, while
    // points on the baseline stay put.
    const std::array<double, 6> glyphs{made.xx, made.yx, made.xy, made.yy, x, y};
    return matrixText(followedBy(glyphs, m)) + "Tm " + state;
}

double lineStart(double width, const pzRect2D& rect, std::int16_t hAlign) {
    if (hAlign == kHLeft)
        return rect.getLeft();
    if (hAlign == kHRight)
        return rect.getRight() - width;
    return rect.getMidX() + kCentring * width;
}

// Null means the paint needs no fitting and the caller's object is used as it is; otherwise the
// caller of this function owns the copy.
std::unique_ptr<pzPaintOLD> fittableCopy(const pzPaintOLD* paint) {
    if (paint == nullptr || paint->getID() != pzPaintOLD::kLinearGradient)
        return nullptr;
    return pzPaintOLD::createCopy(paint);
}

bool isUsable(const pzPaintOLD* paint) {
    return paint != nullptr && !paint->isTransparent();
}

bool isFilledKind(std::int16_t kind) {
    return kind >= kBullet && kind <= kUpTriangle;
}

// True for marks made of open lines, and for the round ones, which have no corners. The last test
// relies on the bar kinds standing at the end of the enum.
bool hasFlatCap(std::int16_t kind) {
    return kind == kCross || kind == kBullet || kind == kPlus || kind == kCircle || kind >= kHBar;
}

std::string pointText(double x, double y) {
    return pzPDFFormat::toString(x, y);
}

std::string ovalPath(const pzRect2D& square) {
    Trelvin::pzBezierCubic2D oval;
    oval.convertOval(square);
    const std::uint32_t points = oval.getNumOfPoints();
    if (points == 0)
        return "";
    std::string text = pzPDFFormat::toString(oval.getPoint(0)) + " m ";
    // After the first point, the points come in threes: two control points and an end point. With
    // 13 points i takes 1, 4, 7 and 10, giving four curves; the condition keeps an incomplete
    // group from being read.
    for (std::uint32_t i = 1; i + 2 < points; i += 3)
        text += pzPDFFormat::toString(oval.getPoint(i)) + " " + pzPDFFormat::toString(oval.getPoint(i + 1)) +
                " " + pzPDFFormat::toString(oval.getPoint(i + 2)) + " c ";
    return text;
}

} // namespace

// Returns the resource name to write before Tf, registering the font on first use. The name is
// what madeUpOf, shownWidth and the underline methods look the font up by, so this must run before
// them.
std::string pzDevicePDF_OLD::setUpFont(pzFontOLD* font) {
    // The size is not part of the key: text in 10 and 12 points shares one font resource, as the
    // size is given with each Tf.
    auto key = std::make_tuple(font->getFontFamily(), font->isBold(), font->isItalic(), font->getEmbedPDFFontFlag());
    const auto known = mFontNames.find(key);
    if (known != mFontNames.end())
        return known->second;
    const Trelvin::pzPDFFont handle(std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key));
    std::string name = mResources.add(handle);
    // The key is moved from here, so this has to stay after the handle has been built out of its
    // parts.
    mFontNames.emplace(std::move(key), name);
    return name;
}

FontSynthesis pzDevicePDF_OLD::madeUpOf(const std::string& fontName) const {
    const Trelvin::pzPDFFont* font = mResources.getFont(fontName);
    return font != nullptr ? font->getMadeUp() : FontSynthesis{};
}

// Adds up the widths in thousandths of the em and scales them once at the end. Empty text and a
// font name that is not registered both measure 0.
float pzDevicePDF_OLD::getPDFStringWidth(const std::wstring& text, const std::string& fontName,
                                         float size) const {
    if (text.empty())
        return 0.0f;
    const Trelvin::pzPDFFont* font = mResources.getFont(fontName);
    if (font == nullptr)
        return 0.0f;
    // The text is written in Windows-1252, where a character without a code shows as '?':
    // it is measured as that '?' too, so the width matches what the page shows.
    long sum = 0;
    for (const wchar_t c : text) {
        const wchar_t shown = pzPDFFormat::hasWinAnsiCode(c) ? c : L'?';
        // The total is cut to a whole number after each character: 500 plus 250.6 goes on as 750,
        // so fractions do not build up.
        sum = static_cast<long>(static_cast<double>(sum) + font->getCharacterWidth(shown));
    }
    // A sum of 1500 at size 12 gives 1500 * 0.012 = 18 units.
    return static_cast<float>(static_cast<double>(sum) * (size * kWidthScale));
}

// The width the page shows: the PDF font's own widths where it has them (a standard font is
// drawn by the viewer's metrics, not by the layout font that stands in for it), else the
// layout font's.
double pzDevicePDF_OLD::shownWidth(const std::wstring& line, pzFontOLD* font, const std::string& fontName) const {
    const Trelvin::pzPDFFont* handle = mResources.getFont(fontName);
    if (handle != nullptr && handle->hasCharacterWidths())
        return getPDFStringWidth(line, fontName, font->getSize());
    return font->getWidth(line);
}

// Returns a closed q ... Q group that enters the line's text space through cm, so the bar turns
// with the text. It sets no colour: it is filled in the one drawText2D has already written, and
// must be used inside that group.
std::string pzDevicePDF_OLD::underlineText(const std::wstring& line, pzFontOLD* font, float x, float y,
                                           const std::string& fontName, const std::string& matrix) const {
    const Trelvin::pzPDFFont* handle = mResources.getFont(fontName);
    const Trelvin::pzPDFFont none;
    const Trelvin::pzPDFFont& pdfFont = handle != nullptr ? *handle : none;
    const float size = font->getSize();
    // Turns font units into text space units: at size 20, k is 0.02 and a thickness of 50 becomes
    // 1 unit.
    const double k = size * kWidthScale;
    const auto thickness = static_cast<float>(k * pdfFont.getUnderlineThickness());
    // Text space runs upwards, so a negative underline position puts the bar below the baseline y.
    const auto top = static_cast<float>(k * pdfFont.getUnderlinePosition() + y);
    const double width = shownWidth(line, font, fontName);
    // The negative height makes the rectangle run down from its top edge.
    return "q " + matrix + "cm " + pzPDFFormat::toString(x, top) + " " + pzPDFFormat::toString(width) + " " +
           pzPDFFormat::toString(-thickness) + " re f Q ";
}

// Gives a bare path, not a group, for filling with a gradient. The corners are carried to the page
// here and not by cm, so the coordinate system stays as it is and the gradient text made for the
// glyphs can be reused for the bar.
std::string pzDevicePDF_OLD::underlineBarPath(const std::wstring& line, pzFontOLD* font, double x, double y,
                                              const std::string& fontName,
                                              const std::array<double, 6>& m) const {
    const Trelvin::pzPDFFont* handle = mResources.getFont(fontName);
    const float size = font->getSize();
    const double k = size * kWidthScale;
    const double thickness = k * (handle != nullptr ? handle->getUnderlineThickness()
                                                    : Trelvin::pzPDFConstants::kDefaultUnderlineThickness);
    const double top = k * (handle != nullptr ? handle->getUnderlinePosition()
                                              : Trelvin::pzPDFConstants::kDefaultUnderlinePosition) +
                       y;
    const double width = shownWidth(line, font, fontName);
    // The bar's corners in text space, carried to the page by the line's text matrix.
    const auto corner = [&m](double u, double v) {
        // The usual PDF product: x' = m0 * u + m2 * v + m4 and y' = m1 * u + m3 * v + m5.
        return pzPDFFormat::toString(m[0] * u + m[2] * v + m[4], m[1] * u + m[3] * v + m[5]);
    };
    return corner(x, top) + " m " + corner(x + width, top) + " l " + corner(x + width, top - thickness) +
           " l " + corner(x, top - thickness) + " l h ";
}

// Solid and textured text is collected line by line and written in one group, after its colours.
// Gradient text goes another way, since there the glyphs act as a clip.
void pzDevicePDF_OLD::drawText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint,
                                 const float* box, std::int16_t hAlign, std::int16_t, float orientation) {
    if (font == nullptr || paint == nullptr)
        return;
    if (paint->getID() == pzPaintOLD::kLinearGradient || paint->getID() == pzPaintOLD::kRadialGradient) {
        drawGradientText2D(text, font, paint, box, hAlign, orientation);
        return;
    }
    const pzRect2D rect = boxRect(box);
    const double lineHeight = font->getLineHeight();
    // For a box top of 100, a line height of 14 and a descent of 3, the first baseline is at 111.
    const double firstBaseline = (lineHeight + rect.getTop()) - font->getDescent();
    const float size = font->getSize();
    mPage.writeSaveGraphicsState();
    // One matrix serves all lines; they differ just in their start (x, y) in text space.
    const std::array<double, 6> m = textMatrix(*this, rect, firstBaseline, orientation);
    const std::string matrix = matrixText(m);
    const std::string fontName = setUpFont(font);
    const FontSynthesis made = madeUpOf(fontName);
    if (paint->getID() == pzPaintOLD::kBasic) {
        const auto* basic = static_cast<const pzBasicPaint*>(paint);
        mPage.write(getFillColor(basic));
        if (!basic->isOpaque())
            mPage.write(addFillAlpha(basic->getAlphaFactor()) + " gs ");
        mPage.write(getStrokeColor(basic));
        if (!basic->isOpaque())
            mPage.write(addStrokeAlpha(basic->getAlphaFactor()) + " gs ");
    } else
        mPage.write("0 g 0 G "); // a texture has no colour to read: its text is black
    std::string lines;
    // Counted from the first baseline and going down: with a line height of 14 the lines lie at 0,
    // -14 and -28.
    double y = 0.0;
    for (const std::wstring& line : splitLines(text)) {
        if (!line.empty()) {
            const double x = lineStart(shownWidth(line, font, fontName), rect, hAlign);
            // BT resets the text matrix, so a line's position does not depend on the one before
            // it.
            lines += "BT " +
                     lineSetting(m, fontName + " " + pzPDFFormat::toString(size) + " Tf ", x, y, made) +
                     pzPDFFormat::toHexCode(line) + " Tj ET ";
            // Added after ET because the bar's q, cm and re are not allowed inside a text object.
            if (font->isUnderline())
                lines +=
                    underlineText(line, font, static_cast<float>(x), static_cast<float>(y), fontName, matrix);
        }
        // Outside the test above, so that an empty line still takes up its height.
        y -= lineHeight;
    }
    mPage.write(lines);
    mPage.writeRestoreGraphicsState();
}

// Sets the glyphs as a clip and fills the text's box with the gradient through it. It expects a
// linear or radial gradient and a font that is not null, as drawText2D has checked.
void pzDevicePDF_OLD::drawGradientText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint,
                                         const float* box, std::int16_t hAlign, float orientation) {
    const pzRect2D rect = boxRect(box);
    const double leading = font->getLeading();
    const double descent = font->getDescent();
    const double lineHeight = font->getLineHeight();
    const float size = font->getSize();
    // The box height is added and taken away again, leaving descent + leading: 3 and 1 give a rise
    // of 4, by which the filled box starts above the text box.
    const double rise = (descent + (leading + rect.getHeight())) - rect.getHeight();
    const double firstBaseline = (lineHeight + rect.getTop()) - descent;
    const std::array<double, 6> m = textMatrix(*this, rect, firstBaseline, orientation);
    const std::string fontName = setUpFont(font);
    const FontSynthesis made = madeUpOf(fontName);
    std::vector<pzPoint2D> corners = {{rect.getLeft(), rect.getBottom()},
                                      {rect.getLeft(), rect.getTop() - rise},
                                      {rect.getRight(), rect.getTop() - rise},
                                      {rect.getRight(), rect.getBottom()}};
    std::string gradientText;
    if (!doRotate(orientation))
        gradientText = setUpTextGradient(paint, rect);
    else {
        // The turn is made on a copy, because boxPath below is written from the corners as they
        // are here.
        std::vector<pzPoint2D> turned = corners;
        Trelvin::pzTransform2D transform;
        transform.rotate(orientation, rect.getMidX(), rect.getMidY());
        transform.transform(turned, 0, static_cast<std::uint32_t>(turned.size()));
        // The smallest upright rectangle round the turned corners, started from the first of them,
        // so that it needs no made-up limits.
        double minX = turned[0].getX();
        double maxX = minX;
        double minY = turned[0].getY();
        double maxY = minY;
        for (const pzPoint2D& p : turned) {
            minX = std::min(minX, p.getX());
            maxX = std::max(maxX, p.getX());
            minY = std::min(minY, p.getY());
            maxY = std::max(maxY, p.getY());
        }
        const pzRect2D bounds(minX, minY, maxX - minX, maxY - minY);
        if (paint->getID() == pzPaintOLD::kLinearGradient) {
            // Turning and refitting change the gradient, so they are done on a local copy; the
            // caller's paint is const. An orientation of 30 and a gradient angle of 45 give 75, so
            // the colours turn with the text.
            pzLinearGradient copy(static_cast<const pzLinearGradient*>(paint));
            copy.setAngle(orientation + copy.getAngle());
            copy.adjustOffsets(turned, bounds);
            gradientText = setUpTextGradient(&copy, bounds);
        } else
            gradientText = setUpTextGradient(paint, rect);
    }
    const std::string boxPath =
        pzPDFFormat::toString(corners[0]) + " m " + pzPDFFormat::toString(corners[1]) + " l " +
        pzPDFFormat::toString(corners[2]) + " l " + pzPDFFormat::toString(corners[3]) + " l h ";
    double y = 0.0;
    for (const std::wstring& line : splitLines(text)) {
        if (!line.empty()) {
            const double x = lineStart(shownWidth(line, font, fontName), rect, hAlign);
            // Rendering mode 7 adds the glyphs to the clip without painting them. The clip takes
            // effect at ET, so the box and its fill have to follow the text object.
            std::string block =
                "BT " +
                lineSetting(m, "7 Tr " + fontName + " " + pzPDFFormat::toString(size) + " Tf ", x, y, made);
            // Tj moves the text position on by the glyph it shows, so characters written one at a
            // time still follow each other.
            for (const wchar_t c : line)
                block += pzPDFFormat::toHexCode(std::wstring(1, c)) + " Tj ";
            block += "ET ";
            // Clips can only shrink within a group. Without a save and restore round each line,
            // the second line would be cut by the first line's glyphs and vanish.
            mPage.writeSaveGraphicsState();
            mPage.write(block + boxPath + gradientText + "f* ");
            mPage.writeRestoreGraphicsState();
            // The bar gets a group of its own: inside the glyphs' clip it would not show.
            if (font->isUnderline() && !gradientText.empty()) {
                mPage.writeSaveGraphicsState();
                mPage.write(underlineBarPath(line, font, x, y, fontName, m) + gradientText + "f* ");
                mPage.writeRestoreGraphicsState();
            }
        }
        y -= lineHeight;
    }
}

// Leaves without output for kNone and kinds outside the enum, and when the stroke is not visible,
// even if the kind has a fill.
void pzDevicePDF_OLD::drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                 const pzPaintOLD* fillPaint, std::int16_t type, float size, float x,
                                 float y) {
    if (stroke == nullptr || !stroke->isVisible() || type < kCross || type > kBottomBar)
        return;
    writeSymbolBlocks(stroke, borderPaint, fillPaint, type, size, x, y);
}

// The shadow's one paint serves as border and fill alike, and the position moves by its offset;
// the kind is checked by the form it calls.
void pzDevicePDF_OLD::drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type,
                                 float size, float x, float y) {
    if (stroke == nullptr || !stroke->isVisible() || shadow == nullptr || !shadow->hasShadow())
        return;
    drawSymbol(stroke, shadow->getPaint(), shadow->getPaint(), type, size, x + shadow->getXOffset(),
               y + shadow->getYOffset());
}

// The switch works out a path, the rectangle its border covers and, for some kinds, the points to
// fit a gradient to. The fill group is written first and the border group second, so the border
// lies on top. The stroke must not be null.
void pzDevicePDF_OLD::writeSymbolBlocks(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                        const pzPaintOLD* fillPaint, std::int16_t type, float size, float x,
                                        float y) {
    const double w = stroke->getLineWidth();
    // Negative: a size of 8 gives -4, so x + half is the left edge and x - half the right one.
    const double half = size * kCentring;
    const pzRect2D square(x + half, y + half, size, size);
    const double L = square.getLeft();
    const double T = square.getTop();
    const double R = square.getRight();
    const double B = square.getBottom();
    // One unit more to the right and bottom: a bullet of size 8 at (0, 0) runs from -4 to 5, a
    // circle from -4 to 4.
    const pzRect2D bulletSquare(x + half, y + half, size + 1.0, size + 1.0);
    const auto move = [](double px, double py) { return pointText(px, py) + " m "; };
    const auto line = [](double px, double py) { return pointText(px, py) + " l "; };

    std::string path;
    pzRect2D border = square;
    // Left empty for the cross, the squares and the bars; fit then returns at once and a linear
    // gradient keeps its stops.
    std::vector<double> xs;
    std::vector<double> ys;
    bool oval = false;
    const pzRect2D* ovalSquare = &square;
    switch (type) {
    case kCross:
        path = move(L, T) + line(R, B) + move(R, T) + line(L, B);
        border.indent(-w * 0.5);
        break;
    case kBullet:
    case kCircle:
        ovalSquare = type == kBullet ? &bulletSquare : &square;
        path = ovalPath(*ovalSquare);
        border = *ovalSquare;
        border.indent(type == kBullet ? -w * 0.5 : -w * 0.55);
        xs = {ovalSquare->getLeft(), ovalSquare->getRight(), ovalSquare->getRight(), ovalSquare->getLeft()};
        ys = {ovalSquare->getTop(), ovalSquare->getTop(), ovalSquare->getBottom(), ovalSquare->getBottom()};
        oval = true;
        break;
    case kSquare:
    case kHollowSquare:
        path = pzPDFFormat::toString(L) + " " + pzPDFFormat::toString(T) + " " + pzPDFFormat::toString(size) +
               " " + pzPDFFormat::toString(size) + " re ";
        // A stroke reaches half its width to either side of the path, so a width of 2 adds 1 on
        // each side.
        border.indent(-w * 0.5);
        break;
    case kDiamond:
    case kHollowDiamond:
        path = move(x, T) + line(R, y) + line(x, B) + line(L, y) + "h ";
        // At a right-angled tip the miter reaches (w / 2) / sin 45 degrees = 0.707 * w beyond the
        // point.
        border.indent(-w * 0.707);
        xs = {x, R, x, L};
        ys = {T, y, B, y};
        break;
    case kDownTriangle:
    case kHollowDownTriangle:
        path = move(L, T) + line(R, T) + line(x, B) + "h ";
        // The triangle is as high as it is wide, so half its tip angle has a tangent of 1/2 and a
        // sine of 1 / sqrt(5). The miter there reaches w / 2 * sqrt(5) = 1.118 * w, hence the
        // larger vertical amount.
        border.indent(-w, -w * 1.118);
        xs = {L, R, x};
        ys = {T, T, B};
        break;
    case kUpTriangle:
    case kHollowUpTriangle:
        path = move(x, T) + line(R, B) + line(L, B) + "h ";
        border.indent(-w, -w * 1.118);
        xs = {x, R, L};
        ys = {T, B, B};
        break;
    case kPlus:
        path = move(x, T) + line(x, B) + move(L, y) + line(R, y);
        xs = {x, R, x, L};
        ys = {T, y, B, y};
        break;
    case kHBar:
        path = move(x + half, y) + line(x - half, y);
        // The rectangle is the stroked bar itself: flat ends add no length, and the path alone has
        // no height for a gradient or picture to cover.
        border = pzRect2D(x + half, y - w * 0.5, size, w);
        break;
    case kVBar:
        path = move(x, y + half) + line(x, y - half);
        border = pzRect2D(x - w * 0.5, y + half, w, size);
        break;
    case kLeftBar:
        // The four side bars run the full size away from (x, y) to one side, unlike the two bars
        // above, which are centred on it.
        path = move(x - size, y) + line(x, y);
        border = pzRect2D(x - size, y - w * 0.5, size, w);
        break;
    case kRightBar:
        path = move(x, y) + line(x + size, y);
        border = pzRect2D(x, y - w * 0.5, size, w);
        break;
    case kTopBar:
        path = move(x, y - size) + line(x, y);
        border = pzRect2D(x - w * 0.5, y - size, w, size);
        break;
    case kBottomBar:
        path = move(x, y) + line(x, y + size);
        border = pzRect2D(x - w * 0.5, y, w, size);
        break;
    default:
        return;
    }
    // Called with the device's own copy, which is null unless the paint is a linear gradient.
    const auto fit = [&](pzPaintOLD* paint) {
        if (paint == nullptr || xs.empty())
            return;
        if (oval) {
            setUpOvalGradientBounds(paint, xs, ys, *ovalSquare);
            setUpGradientOffsets(paint, xs, ys, *ovalSquare);
        } else
            setUpGradientOffsets(paint, xs, ys, square);
    };
    // Hollow kinds share the path of their filled partners but are skipped here, so what lies
    // beneath shows through them.
    if (isFilledKind(type) && isUsable(fillPaint)) {
        const std::unique_ptr<pzPaintOLD> copy = fittableCopy(fillPaint);
        fit(copy.get());
        mPage.writeSaveGraphicsState();
        mPage.write(path);
        // The rectangle has to match the path, which for a bullet was built from the larger
        // square.
        setUpFillPaint(copy != nullptr ? copy.get() : fillPaint, type == kBullet ? bulletSquare : square);
        mPage.write("f ");
        mPage.writeRestoreGraphicsState();
    }
    // A filled symbol without a usable border paint ends here with just its fill.
    if (!isUsable(borderPaint))
        return;
    const std::unique_ptr<pzPaintOLD> copy = fittableCopy(borderPaint);
    fit(copy.get());
    mPage.writeSaveGraphicsState();
    mPage.write(path);
    // Marks drawn as open lines end flat, so that they keep the size asked for.
    if (stroke->getID() == pzStrokeOLD::kBasic)
        setUpBasicStroke(static_cast<const pzBasicStroke*>(stroke), hasFlatCap(type));
    // Uses the grown rectangle and not the symbol's square, so that the gradient or picture also
    // covers the outer half of the stroke.
    setUpBorderPaint(copy != nullptr ? copy.get() : borderPaint, border);
    mPage.write("S ");
    mPage.writeRestoreGraphicsState();
}
