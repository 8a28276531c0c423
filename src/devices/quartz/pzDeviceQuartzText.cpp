// Text on the Quartz device: lines split at U+000D, placed in the text box by the
// alignment and the font's metrics, turned about the box's centre, and drawn with the
// platform's text layout; a gradient paints through the glyph outlines.
#include "devices/quartz/pzDeviceQuartz_OLD.h"

#include "devices/quartz/pzQuartzSupport.h"

#include "errors/pzError.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzGradientPaint.h"
#include "graphics/pzPaintOLD.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"

#include "macos/ATSUnicode.h"

#include <memory>

namespace {

using Trelvin::pzRect2D;
using pzQuartzSupport::cg;

// A line feed, U+000A, does not end a line; it stays in the text that is measured and drawn.
constexpr wchar_t kLineBreak = 0x000D;

// UTF-16 code units of a line; characters above U+FFFF become surrogate pairs and a
// character that is no code point becomes U+FFFD.
std::u16string toUTF16(const std::wstring& line) {
    std::u16string units;
    units.reserve(line.size());
    for (const wchar_t c : line) {
        // The unsigned cast turns a negative wchar_t into a value above 0x10FFFF, so the same test
        // replaces it.
        auto code = static_cast<std::uint32_t>(c);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        if (code >= 0x10000) {
            // U+1F600 becomes 0xF600 here; its upper bits 0x3D give the unit 0xD83D and its lower
            // ten bits 0x200 give 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

// The box holds left, top, right and bottom, not a size: {10, 20, 110, 50} is 100 wide and 30
// high. A null box becomes an empty rectangle at the origin.
pzRect2D textRect(const float* box) {
    if (!box)
        return pzRect2D(0.0, 0.0, 0.0, 0.0);
    return pzRect2D(box[0], box[1], static_cast<float>(box[2] - box[0]), static_cast<float>(box[3] - box[1]));
}

bool isGradient(const pzPaintOLD* paint) {
    return paint->getID() == pzPaintOLD::kLinearGradient || paint->getID() == pzPaintOLD::kRadialGradient;
}

// Text drawing mode that adds the glyph outlines to the clip.
constexpr CGTextDrawingMode kClipToGlyphs = kCGTextClip;

} // namespace

// True means that a style exists and the caller owns it, even when setting the rendering option
// failed; that failure shows up in the device's error alone. Callers therefore have to check both
// the result and isError().
bool pzDeviceQuartz_OLD::createATSUStyle(pzFontOLD* font, const pzPaintOLD* paint, OpaqueATSUStyle** style) {
    if (font->getATSUFontID() == 0) {
        setError(pzError::kATSUError, 0, at(L"/createATSUStyle/1"));
        return false;
    }
    OSStatus status = 0;
    if (paint->getID() == pzPaintOLD::kBasic) {
        const auto& basic = static_cast<const pzBasicPaint&>(*paint);
        const ATSURGBAlphaColor color{basic.getRedFactor(), basic.getGreenFactor(), basic.getBlueFactor(),
                                      basic.getAlphaFactor()};
        status = font->setUpATSUStyle(&color, style);
    } else {
        // Other paints bring no single colour. For gradients the glyphs serve as a clip, and the
        // colour comes from the pattern filled through it.
        status = font->setUpATSUStyle(nullptr, style);
    }
    if (status != 0) {
        setError(pzError::kATSUError, static_cast<std::int16_t>(status), at(L"/createATSUStyle/2"));
        return false;
    }
    ATSStyleRenderingOptions options = mTextAntialiasing ? kATSStyleApplyAntiAliasing : kATSStyleNoAntiAliasing;
    const ATSUAttributeTag tags[] = {kATSUStyleRenderingOptionsTag};
    const ByteCount sizes[] = {sizeof options};
    const ATSUAttributeValuePtr values[] = {&options};
    status = ATSUSetAttributes(*style, 1, tags, sizes, values);
    if (status != 0)
        setError(pzError::kATSUError, static_cast<std::int16_t>(status), at(L"/createATSUStyle/3"));
    return true;   // the style exists and is disposed by the caller
}

// Draws one line with its origin at (x, y) in the text space that drawText2D has put on the
// context. Empty text counts as an error here, which is why drawText2D skips empty lines.
void pzDeviceQuartz_OLD::drawATSUText(const std::u16string& chars, OpaqueATSUStyle* style, double x, double y) {
    if (chars.empty() || !style) {
        setError(pzError::kATSUError, static_cast<std::int16_t>(paramErr), at(L"/drawATSUText/1"));
        return;
    }
    // Text has its own antialiasing setting; the shape setting is put back below whether or not
    // the drawing worked.
    CGContextSetShouldAntialias(mContext, mTextAntialiasing);
    const auto length = static_cast<UniCharCount>(chars.size());
    ATSUTextLayout layout = nullptr;
    ATSUStyle styles[] = {style};
    const UniCharCount runs[] = {length};
    // The layout refers to the characters in place instead of copying them, so chars must stay
    // unchanged until the layout is disposed.
    OSStatus status = ATSUCreateTextLayoutWithTextPtr(reinterpret_cast<const UniChar*>(chars.data()), 0, length,
                                                      length, 1, runs, styles, &layout);
    if (layout) {
        // Line spacing is worked out by drawText2D, so the font's leading is left out here. The
        // context attribute directs the drawing to this device's context.
        ATSLineLayoutOptions lineOptions = kATSLineIgnoreFontLeading;
        CGContextRef context = mContext;
        const ATSUAttributeTag tags[] = {kATSULineLayoutOptionsTag, kATSUCGContextTag};
        const ByteCount sizes[] = {sizeof lineOptions, sizeof context};
        const ATSUAttributeValuePtr values[] = {&lineOptions, &context};
        status = ATSUSetLayoutControls(layout, 2, tags, sizes, values);
        if (status == 0)
            status = ATSUDrawText(layout, 0, length, X2Fix(x), X2Fix(y));
        ATSUDisposeTextLayout(layout);
    }
    CGContextSetShouldAntialias(mContext, mShapeAntialiasing);
    if (status != 0)
        setError(pzError::kATSUError, static_cast<std::int16_t>(status), at(L"/drawATSUText/2"));
}

void pzDeviceQuartz_OLD::drawText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint,
                                    const float* box, std::int16_t hAlign, std::int16_t vAlign, float angle) {
    if (!mContext || !font || !paint)
        return;
    const bool rotated = doRotate(angle);
    // Rotated gradients take a separate route, which calls back into this method with angle 0 on a
    // temporary page.
    if (isGradient(paint) && rotated) {
        drawRotatedGradientText(text, font, paint, box, hAlign, vAlign, angle);
        return;
    }
    const pzRect2D r = textRect(box);
    const float w = static_cast<float>(r.getWidth());
    const float h = static_cast<float>(r.getHeight());
    const float d = font->getDescent();
    const float lineHeight = font->getLineHeight();
    // With descent 3, leading 2 and a box 20 high, boxH is 25 and extra is 5, the part that
    // reaches above the box.
    const float boxH = d + (font->getLeading() + h);
    const float extra = boxH - h;
    const float mx = static_cast<float>(r.getMidX());
    const float my = static_cast<float>(r.getMidY());
    // b0 is the page y of the first baseline: top 100, line height 15 and descent 3 give 112. c is
    // how far the box's centre lies below that baseline.
    const float b0 = static_cast<float>(r.getTop()) + lineHeight - d;
    const float c = my - b0;

    CGContextSaveGState(mContext);
    // Text space has y upwards at the line origin: (x, y) lands at (x, b0 - y), turned
    // about the box's centre when rotated.
    CGAffineTransform t = CGAffineTransformMakeTranslation(0.0, b0);
    if (rotated) {
        t = CGAffineTransformTranslate(t, mx, c);
        t = CGAffineTransformRotate(t, angle);
        t = CGAffineTransformTranslate(t, -mx, -c);
    }
    // The step added last acts first on a point: y is flipped, then the turn about the centre
    // applies, then the move down to b0. Unrotated with b0 = 112, the text point (40, -15) lands
    // at (40, 127).
    t = CGAffineTransformScale(t, 1.0, -1.0);
    // The inverse lets the gradient area be filled in page coordinates while t is on the context.
    const CGAffineTransform tInverse = CGAffineTransformInvert(t);

    CGPattern* pattern = nullptr;
    const CGPoint quad[] = {{cg(r.getLeft()), cg(r.getTop() - extra)}, {cg(r.getLeft()), cg(r.getBottom())},
                            {cg(r.getRight()), cg(r.getBottom())}, {cg(r.getRight()), cg(r.getTop() - extra)}};
    // A pattern's matrix refers to the context's base space, not to the flipped coordinates set up
    // in open(), so p measures the centre from the bottom edge as getHeight() - my.
    if (isGradient(paint)) {
        // The ramp covers the box extended upwards by the first line's extra height.
        CGAffineTransform p = CGAffineTransformMakeTranslation(mx, getHeight() - my);
        p = CGAffineTransformRotate(p, -angle);
        p = CGAffineTransformTranslate(p, cg(-0.5 * w - 1.0), cg(-0.5 * h - 1.0));
        p = CGAffineTransformScale(p, 1.0, -1.0);
        std::unique_ptr<pzPaintOLD> copy = pzPaintOLD::createCopy(paint);
        auto& gradient = static_cast<pzGradientPaint&>(*copy);
        // For h = 20 and boxH = 25 the ratio is 0.8: offset 0 moves to 0.2 and offset 1 stays at
        // 1. The ramp thus keeps to the box itself although the pattern is taller. A zero boxH
        // would divide by zero, hence the fallback.
        const double ratio = boxH > 0.0f ? h / boxH : 1.0;
        gradient.scaleOffsets(ratio);
        gradient.shiftOffsets(1.0 - ratio);
        pattern = setUpGradientPattern(copy.get(), w + 1.0, boxH + 1.0, true, p);
        if (isError() || !pattern) {
            if (pattern)
                CGPatternRelease(pattern);
            CGContextRestoreGState(mContext);
            return;
        }
        const CGFloat one[] = {1.0};
        CGContextSetFillPattern(mContext, pattern, one);
        // From here glyphs are added to the clip instead of being painted; the fill in the line
        // loop makes them visible.
        CGContextSetTextDrawingMode(mContext, kClipToGlyphs);
    }
    // Starts as null because createATSUStyle can fail before it writes a style, and the cleanup
    // below tests it.
    OpaqueATSUStyle* style = nullptr;
    const bool haveStyle = createATSUStyle(font, paint, &style);
    if (!haveStyle || isError()) {
        if (style)
            ATSUDisposeStyle(style);
        if (pattern)
            CGPatternRelease(pattern);
        CGContextRestoreGState(mContext);
        return;
    }
    CGContextConcatCTM(mContext, t);
    double y = 0.0;
    std::size_t start = 0;
    // Running i up to text.size() lets the end of the text close the last line: for "A", U+000D,
    // "B" the lines end at i = 1 and i = 3.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != kLineBreak)
            continue;
        const std::wstring line = text.substr(start, i - start);
        double x = r.getMidX();
        if (hAlign == pzTextOLD::kHLeft)
            x = r.getLeft();
        else if (hAlign == pzTextOLD::kHRight)
            x = r.getRight() - font->getWidth(line);
        else
            x = r.getMidX() - 0.5 * font->getWidth(line);
        if (!line.empty()) {
            // Clips can only shrink within one graphics state. Without this save and its restore,
            // the second line would be cut to the glyphs of the first.
            CGContextSaveGState(mContext);
            drawATSUText(toUTF16(line), style, x, y);
            if (pattern) {
                // Cancels t, since quad is given in page coordinates.
                CGContextConcatCTM(mContext, tInverse);
                CGContextBeginPath(mContext);
                CGContextAddLines(mContext, quad, 4);
                CGContextClosePath(mContext);
                CGContextFillPath(mContext);
                CGContextConcatCTM(mContext, t);
            }
            CGContextRestoreGState(mContext);
        }
        // Text y points upwards, so going down the page means subtracting. Empty lines take this
        // step too and keep their height.
        y -= lineHeight;
        start = i + 1;
    }
    ATSUDisposeStyle(style);
    if (pattern)
        CGPatternRelease(pattern);
    CGContextRestoreGState(mContext);
}

// A rotated gradient text is drawn upright on a page of its own, which is then drawn
// turned. The text failing on that page (a font without a face, say) is this device's error,
// as it is for text drawn directly, and so is a failure to read the page back.
void pzDeviceQuartz_OLD::drawRotatedGradientText(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint,
                                                 const float* box, std::int16_t hAlign, std::int16_t vAlign,
                                                 float angle) {
    const pzRect2D r = textRect(box);
    const float w = static_cast<float>(r.getWidth());
    const float h = static_cast<float>(r.getHeight());
    const float boxH = font->getDescent() + (font->getLeading() + h);
    const float extra = boxH - h;
    // The size has to be set before open(), which builds the media box and the flip of the y axis
    // from it.
    pzDeviceQuartz_OLD page(mUserSettings);
    page.setWidth(w);
    page.setHeight(boxH);
    page.open();
    if (!page.isError()) {
        // With h = 20 and extra = 5 the box runs from 5 to 25, which leaves the first line's extra
        // height on the page instead of cutting it off.
        const float upright[4] = {0.0f, extra, w, boxH};
        page.drawText2D(text, font, paint, upright, hAlign, vAlign, 0.0f);
        // The page is ended by hand because close() would go on to write streams and targets.
        // Releasing the context completes the PDF data, so this must come before the data is read;
        // the null keeps the destructor from releasing it twice.
        CGContextEndPage(page.mContext);
        CGContextRelease(page.mContext);
        page.mContext = nullptr;
        if (page.isError()) {
            setError(page.getError());
            return;
        }
    }
    // The provider reads the bytes in place, without a copy or a release callback. The page must
    // therefore outlive the document, which is released before this method returns.
    CGDataProviderRef provider =
        page.mPDFData ? CGDataProviderCreateWithData(nullptr, page.mPDFData->bytes.data(),
                                                     page.mPDFData->bytes.size(), nullptr)
                      : nullptr;
    CGPDFDocumentRef document = provider ? CGPDFDocumentCreateWithProvider(provider) : nullptr;
    if (provider)
        CGDataProviderRelease(provider);
    if (!document || CGPDFDocumentGetNumberOfPages(document) == 0) {
        if (document)
            CGPDFDocumentRelease(document);
        setError(pzError::kATSUError, 0, at(L"/drawText2D/1"));
        return;
    }
    CGContextSaveGState(mContext);
    CGAffineTransform m = CGAffineTransformMakeTranslation(static_cast<float>(r.getMidX()),
                                                           static_cast<float>(r.getMidY()));
    m = CGAffineTransformRotate(m, angle);
    // The flip acts first, then this shift, then the turn. With h = 20 the PDF page's bottom edge
    // goes to 10 below the centre, the box's own bottom, and its top at 25 goes to 15 above, so
    // the extra 5 stick out over the box while the turn stays about its centre.
    m = CGAffineTransformTranslate(m, cg(-0.5 * w), cg(0.5 * h));
    m = CGAffineTransformScale(m, 1.0, -1.0);
    CGContextConcatCTM(mContext, m);
    CGContextDrawPDFPage(mContext, CGPDFDocumentGetPage(document, 1));
    CGPDFDocumentRelease(document);
    CGContextRestoreGState(mContext);
}
