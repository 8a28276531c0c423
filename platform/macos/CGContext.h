#pragma once

#include "macos/CGAffineTransform.h"
#include "macos/CGColorSpace.h"
#include "macos/CGImage.h"
#include "macos/CGPDFDocument.h"
#include "macos/CGPath.h"
#include "macos/CGPattern.h"
#include "macos/CGShading.h"

#include <cstddef>

// Stand-in for the Quartz drawing contexts (bitmap and PDF contexts are made by
// CGBitmapContext.h and CGPDFContext.h), drawn with cairo. The default user space is not
// flipped: origin at the bottom-left corner, y upwards, one unit a point (PDF) or a pixel
// (bitmap). The graphics state (transform, clip, fill and stroke colours or patterns with
// their colour spaces, line settings, antialiasing, text drawing mode) is saved and
// restored as a whole. The path being built belongs to the context, not to the state, and
// its points are taken through the transform current when each is added. Painting and
// clipping calls consume the path.
struct CGContext;
using CGContextRef = CGContext*;

enum CGLineCap : SInt32 { kCGLineCapButt = 0, kCGLineCapRound = 1, kCGLineCapSquare = 2 };
enum CGLineJoin : SInt32 { kCGLineJoinMiter = 0, kCGLineJoinRound = 1, kCGLineJoinBevel = 2 };

enum CGInterpolationQuality : SInt32 {
    kCGInterpolationDefault = 0,
    kCGInterpolationNone = 1,
    kCGInterpolationLow = 2,
    kCGInterpolationHigh = 3,
    kCGInterpolationMedium = 4,
};

// The text drawing modes of the ATSUI stand-in's drawing (see CGContextSetTextDrawingMode).
enum CGTextDrawingMode : SInt32 {
    kCGTextFill = 0,
    kCGTextStroke = 1,
    kCGTextFillStroke = 2,
    kCGTextInvisible = 3,
    kCGTextFillClip = 4,
    kCGTextStrokeClip = 5,
    kCGTextFillStrokeClip = 6,
    kCGTextClip = 7,
};

CGContextRef CGContextRetain(CGContextRef context);
// The last release of a PDF context ends an open page and completes the document in its
// consumer; of a bitmap context, it leaves the pixels in the caller's buffer.
void CGContextRelease(CGContextRef context);

// Pages (PDF contexts; on a bitmap context they only reset the graphics state and the path).
// A null media box takes the context's own.
void CGContextBeginPage(CGContextRef context, const CGRect* mediaBox);
void CGContextEndPage(CGContextRef context);

// Graphics state.
void CGContextSaveGState(CGContextRef context);
// Without a saved state nothing happens.
void CGContextRestoreGState(CGContextRef context);
void CGContextSetShouldAntialias(CGContextRef context, bool shouldAntialias);
// None draws every image with its pixels as they are, whatever the image asks; every other
// quality leaves it to the image.
void CGContextSetInterpolationQuality(CGContextRef context, CGInterpolationQuality quality);

// Transform: each call puts its step before the current transform (it acts first on points).
void CGContextTranslateCTM(CGContextRef context, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(CGContextRef context, CGFloat sx, CGFloat sy);
void CGContextRotateCTM(CGContextRef context, CGFloat angle);
void CGContextConcatCTM(CGContextRef context, CGAffineTransform transform);
CGAffineTransform CGContextGetCTM(CGContextRef context);

// Line settings, in user-space units at the time of the stroke.
void CGContextSetLineWidth(CGContextRef context, CGFloat width);
void CGContextSetLineCap(CGContextRef context, CGLineCap cap);
void CGContextSetLineJoin(CGContextRef context, CGLineJoin join);
void CGContextSetMiterLimit(CGContextRef context, CGFloat limit);
// A count of 0 (or no lengths) makes lines solid again.
void CGContextSetLineDash(CGContextRef context, CGFloat phase, const CGFloat* lengths, std::size_t count);

// Colours: fill and stroke are separate. Components are clamped to 0 .. 1.
void CGContextSetRGBFillColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
void CGContextSetRGBStrokeColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
// The space of the fill (stroke) colour; a pattern space selects patterns.
void CGContextSetFillColorSpace(CGContextRef context, CGColorSpaceRef space);
void CGContextSetStrokeColorSpace(CGContextRef context, CGColorSpaceRef space);
// A pattern as fill (stroke) colour; the context keeps its own reference. Components: for a
// coloured pattern one (its alpha); for an uncoloured one the colour's components in the
// pattern space's base (red, green, blue and alpha here) that the cell's marks are painted
// in.
void CGContextSetFillPattern(CGContextRef context, CGPatternRef pattern, const CGFloat* components);
void CGContextSetStrokePattern(CGContextRef context, CGPatternRef pattern, const CGFloat* components);

// Path construction.
void CGContextBeginPath(CGContextRef context);
void CGContextMoveToPoint(CGContextRef context, CGFloat x, CGFloat y);
void CGContextAddLineToPoint(CGContextRef context, CGFloat x, CGFloat y);
void CGContextAddCurveToPoint(CGContextRef context, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x, CGFloat cp2y,
                              CGFloat x, CGFloat y);
void CGContextAddQuadCurveToPoint(CGContextRef context, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y);
// Move to the first point, lines to the others.
void CGContextAddLines(CGContextRef context, const CGPoint* points, std::size_t count);
void CGContextAddRect(CGContextRef context, CGRect rect);
void CGContextAddPath(CGContextRef context, CGPathRef path);
void CGContextClosePath(CGContextRef context);

// Painting (non-zero rule, or even-odd for the EO forms).
void CGContextFillPath(CGContextRef context);
void CGContextEOFillPath(CGContextRef context);
void CGContextStrokePath(CGContextRef context);
void CGContextFillRect(CGContextRef context, CGRect rect);
void CGContextStrokeRect(CGContextRef context, CGRect rect);
// Makes the rectangle fully transparent (on a PDF page: paints nothing).
void CGContextClearRect(CGContextRef context, CGRect rect);

// Clipping: the clip becomes the intersection of the current clip and the path.
void CGContextClip(CGContextRef context);
void CGContextEOClip(CGContextRef context);
void CGContextClipToRect(CGContextRef context, CGRect rect);

// The image scaled into the rectangle, its first row at the rectangle's top (greatest y).
// An image mask paints the fill colour or pattern through its stencil.
void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image);
// The shading in the current user space, limited by the clip.
void CGContextDrawShading(CGContextRef context, CGShadingRef shading);
// The page (from 1) scaled into the rectangle, its media box's bottom-left corner on the
// rectangle's.
void CGContextDrawPDFDocument(CGContextRef context, CGRect rect, CGPDFDocumentRef document, int page);
// The page at its own size, the bottom-left corner of its media box at the origin.
void CGContextDrawPDFPage(CGContextRef context, CGPDFPageRef page);
// Not a Quartz call: CGContextDrawPDFPage, answering whether the page was drawn. A page the
// renderer could not draw, for want of memory or otherwise, leaves the context (or its surface)
// in error, drawing nothing more.
enum class CGPDFPageDrawing { kDrawn = 0, kUndrawable = 1, kOutOfMemory = 2 };
CGPDFPageDrawing CGContextDrawPDFPageChecked(CGContextRef context, CGPDFPageRef page);

// Text drawn by the ATSUI stand-in paints the fill colour (kCGTextFill), or, with
// kCGTextClip, intersects the clip with the glyph outlines once the text call ends (the
// clip lasts until the state is restored); the other modes paint like kCGTextFill.
void CGContextSetTextDrawingMode(CGContextRef context, CGTextDrawingMode mode);
