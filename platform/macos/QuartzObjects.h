#pragma once

// Inside of the Quartz 2D stand-in, shared by its source files only (callers include the
// CG*.h headers). Every object is reference counted; cairo draws.
#include "macos/CGBitmapContext.h"
#include "macos/CGDataConsumer.h"
#include "macos/CGPDFContext.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

// The largest bitmap the stand-in makes: 32767 pixels a side and 2^28 pixels (1 GiB) in all,
// so that sizes stay far from overflow and allocation failures stay reportable.
inline constexpr std::size_t kQuartzMaxSide = 32767;
inline constexpr std::size_t kQuartzMaxPixels = std::size_t{1} << 28;
inline bool quartzSizeFits(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= kQuartzMaxSide && height <= kQuartzMaxSide &&
           width * height <= kQuartzMaxPixels;
}

// A new image surface, cleared, or null when cairo cannot make it.
cairo_surface_t* quartzNewSurface(cairo_format_t format, std::size_t width, std::size_t height);
// The same with whatever bytes its memory held, for a caller that writes every one of them.
cairo_surface_t* quartzNewSurfaceToOverwrite(cairo_format_t format, std::size_t width, std::size_t height);
// A string of the stand-in's own, for constants such as dictionary keys and space names.
CFStringObject quartzConstantString(const char16_t* text);

// One reference count per object: Retain adds one, Release deletes at zero.
struct QuartzCounted {
    int references = 1;
    virtual ~QuartzCounted() = default;
};

template <class T>
T* quartzRetain(T* object) {
    if (object != nullptr)
        ++object->references;
    return object;
}

template <class T>
void quartzRelease(T* object) {
    if (object != nullptr && --object->references == 0)
        delete object;
}

struct CGColorSpace : QuartzCounted {
    enum Kind { kGray, kRGB, kCMYK, kPattern };
    Kind kind = kRGB;
    CGColorSpace* base = nullptr;   // pattern spaces only; owned reference
    ~CGColorSpace() override;
};

// Ops with their points in one flat list, in order (a move or line takes one point, a quad
// two, a curve three, a close none): a long polyline costs 17 bytes a point.
struct CGPath : QuartzCounted {
    enum Op : unsigned char { kMove, kLine, kQuad, kCurve, kClose };
    static constexpr std::size_t pointsOf(Op op) {
        return op == kCurve ? 3 : op == kQuad ? 2 : op == kClose ? 0 : 1;
    }
    std::vector<Op> ops;
    std::vector<CGPoint> points;
    bool hasCurrentPoint = false;
    CGPoint start{0, 0};   // of the open subpath, where a close returns
};

struct CGDataProvider : QuartzCounted {
    const UInt8* data = nullptr;
    std::size_t size = 0;
    std::vector<UInt8> owned;   // when the provider holds its own copy
    void* info = nullptr;
    CGDataProviderReleaseDataCallback releaseData = nullptr;
    ~CGDataProvider() override;
};

struct CGDataConsumer : QuartzCounted {
    void* info = nullptr;
    CGDataConsumerCallbacks callbacks{};
    ~CGDataConsumer() override;
};

// Pixels as a cairo surface: ARGB32 (premultiplied) for images, A8 coverage for masks
// (255 where the mask paints).
struct CGImage : QuartzCounted {
    cairo_surface_t* surface = nullptr;
    // The bitmap context whose surface this image still shares (see CGBitmapContextCreateImage).
    CGContext* sharedWith = nullptr;
    std::size_t width = 0;
    std::size_t height = 0;
    bool isMask = false;
    bool interpolate = true;
    ~CGImage() override;
};

struct CGPattern : QuartzCounted {
    void* info = nullptr;
    CGRect bounds{};
    CGAffineTransform matrix{};
    CGFloat xStep = 0;
    CGFloat yStep = 0;
    bool isColored = true;
    CGPatternCallbacks callbacks{};
    ~CGPattern() override;
};

struct CGFunction : QuartzCounted {
    void* info = nullptr;
    CGFloat domain[2] = {0, 1};
    std::vector<CGFloat> range;
    std::size_t rangeDimension = 0;
    CGFunctionCallbacks callbacks{};
    ~CGFunction() override;
    // The outputs at t (clamped to the domain, then to the range).
    std::vector<CGFloat> evaluate(CGFloat t) const;
};

struct CGShading : QuartzCounted {
    bool radial = false;
    CGPoint start{0, 0};
    CGPoint end{0, 0};
    CGFloat startRadius = 0;
    CGFloat endRadius = 0;
    CGFunction* function = nullptr;   // owned reference
    bool extendStart = false;
    bool extendEnd = false;
    ~CGShading() override;
};

// The paint of fills or strokes: a colour, or a pattern with its colour (uncoloured) or
// alpha (coloured).
struct QuartzPaint {
    double rgba[4] = {0, 0, 0, 1};
    CGPattern* pattern = nullptr;   // owned reference
    bool patternSpace = false;      // the colour space set last is a pattern space
    QuartzPaint() = default;
    QuartzPaint(const QuartzPaint& other);
    QuartzPaint& operator=(const QuartzPaint& other);
    ~QuartzPaint();
};

// One clip of a context's state as it was applied: its path in device space (cairo's path data,
// exact: cairo keeps a clip's path in device space), how that path fills and the settings it was
// clipped with, after the clips before it. A process that draws for the context (the PDF helper)
// clips the same pixels by applying them again in order.
struct QuartzClip {
    std::shared_ptr<const QuartzClip> before;   // the clips applied before it; null for none
    std::vector<cairo_path_data_t> path;
    cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    double tolerance = 0.1;
    bool kept = true;   // false where there was no memory to keep the path: the clip is unknown
};

// Clips the context by its current path (which the clip consumes, as cairo_clip does) with the
// fill rule, and keeps the clip in its state.
void quartzClip(CGContext* context, cairo_fill_rule_t rule);

struct QuartzState {
    CGAffineTransform ctm{1, 0, 0, 1, 0, 0};
    QuartzPaint fill;
    QuartzPaint stroke;
    CGTextDrawingMode textMode = kCGTextFill;
    bool antialias = true;
    bool interpolate = true;   // images may be interpolated
    // A transform that flattens the plane: nothing is added to paths or painted, and clips
    // leave nothing, until a restore brings an invertible transform back.
    bool singular = false;
    // The last clip applied (null: none), with those before it.
    std::shared_ptr<const QuartzClip> clips;
};

struct CGContext : QuartzCounted {
    enum Kind { kBitmap, kPDF, kPatternCell };
    Kind kind = kBitmap;
    cairo_surface_t* surface = nullptr;
    cairo_t* cairo = nullptr;
    double pageHeight = 0;              // default space y = pageHeight - cairo device y
    QuartzState state;
    std::vector<QuartzState> saved;
    // Bitmap contexts: the caller's RGBA buffer, synchronised from the surface on demand.
    // A context made without one keeps its pixels in its surface and makes `ownedData`
    // only when its buffer is asked for.
    UInt8* callerData = nullptr;
    std::vector<UInt8> ownedData;
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t bytesPerRow = 0;
    bool dirty = false;
    // PDF contexts.
    CGDataConsumer* consumer = nullptr;   // owned reference
    CGRect mediaBox{};
    bool pageOpen = false;
    bool anyPage = false;
    // Uncoloured pattern cells paint every mark in one colour, whatever the cell draws with.
    bool colorsLocked = false;
    bool flipped = true;   // false for pattern cells, drawn in pattern space as it is
    // The image made of this bitmap context's pixels that still shares its surface.
    CGImage* sharedImage = nullptr;
    ~CGContext() override;

    // cairo's matrix = the user space (ctm, then the flip into cairo's y-down device space).
    void applyUserSpace();
    cairo_matrix_t userToDevice() const;
    // Sets cairo's source to the fill or stroke paint (in the context's default space).
    void setSource(const QuartzPaint& paint);
    void markDrawn();
    // Called before anything is drawn: an image still sharing the surface gets its own copy.
    // False when there is no memory for it: nothing may be drawn then.
    bool prepareToDraw();
};

// The caller's buffer of the live bitmap context over it is brought up to date (a data
// provider or image made over that memory then sees the pixels drawn so far).
void quartzSynchroniseBitmapMemory(const void* data, std::size_t size);
void quartzSynchroniseBitmap(CGContext* context);
// Quartz's initial line settings and the user space on a new context.
void quartzStartContext(CGContext* context);
// Bitmap contexts register while they live (their destructor takes them off).
void quartzRegisterBitmapContext(CGContext* context);
// Converts between cairo's native premultiplied ARGB and premultiplied RGBA bytes.
void quartzCopyARGBToRGBA(const unsigned char* from, int fromStride, UInt8* to, std::size_t toStride,
                          std::size_t width, std::size_t height);
// Paints the image through cairo's current matrix onto the unit-less rectangle
// (0, 0) .. (width, height) of image space, row 0 at y = 0.
void quartzPaintImage(CGContext* context, CGImage* image);
// A new image of cairo ARGB32 pixels (the surface is adopted).
CGImage* quartzImageFromSurface(cairo_surface_t* surface, bool interpolate);
// Gives an image that shares its bitmap context's surface a copy of its own; false (the image
// still shared) when there is no memory for one.
bool quartzUnshareImage(CGImage* image);

// UTF-8 of UTF-16 text (unpaired surrogates become U+FFFD).
std::string quartzUtf8(const std::u16string& text);
// Keeps the path being built while a call draws or clips something of its own.
class QuartzPathKeeper {
public:
    explicit QuartzPathKeeper(cairo_t* cairo);
    ~QuartzPathKeeper();
    QuartzPathKeeper(const QuartzPathKeeper&) = delete;
    QuartzPathKeeper& operator=(const QuartzPathKeeper&) = delete;

private:
    cairo_t* mCairo;
    cairo_path_t* mPath;
};

struct PictureRGBA;
// Straight RGBA pixels of an image (a mask gives black where it paints, transparent elsewhere).
void quartzImagePixels(CGImage* image, PictureRGBA& picture);
// One row of an image (its surface flushed), as straight RGBA or composed over white as
// RGBX (width * 4 bytes either way): the encoders that take rows read an image this way.
void quartzImageRow(const CGImage* image, std::size_t y, UInt8* rgba);
void quartzImageRowOverWhite(const CGImage* image, std::size_t y, UInt8* rgbx);
// An image decoded from a picture file's bytes straight into its surface, with no other copy
// of its pixels; null when the bytes do not decode or no surface can hold the picture, which
// `outOfMemory`, when given, tells apart.
CGImage* quartzDecodedImage(const UInt8* bytes, std::size_t size, bool* outOfMemory = nullptr);
