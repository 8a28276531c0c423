#pragma once

#include "graphics/pzDevice_OLD.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Trelvin {
class pzRect2D;
}
class pzBasicStroke;
class pzGradientPaint;
class pzLinearGradient;
class pzQuartzStamps;
class pzRadialGradient;
class pzTexturePaintOLD;
class pzUserSettings;
class pzWriteStreamMAC;
struct CGColorSpace;
struct CGContext;
struct CGImage;
struct CGPath;
struct CGPattern;
struct CGPDFDocument;
struct CGAffineTransform;
struct CFDataObject;
struct OpaqueATSUStyle;

// The device on the platform's 2-D graphics: every picture but SVG and SWF. It draws the
// page into an in-memory PDF document (a vector page) or into a pixel buffer that it then
// wraps into a one-page PDF (a bitmap page), and makes every output from that PDF: the
// JPEG and PNG streams for the host, PDF and bitmap files, the clipboard.
class pzDeviceQuartz_OLD : public pzDevice_OLD {
public:
    static constexpr const wchar_t* kClassName = L"pzDeviceQuartz_OLD";

    // Keys of the document texts.
    static constexpr std::int32_t kPDFTitle = 1;
    static constexpr std::int32_t kPDFSubject = 2;
    static constexpr std::int32_t kPDFAuthor = 3;
    static constexpr std::int32_t kPDFCreator = 4;
    static constexpr std::int32_t kPDFKeywords = 5;

    // Stream slots: PDF, TIFF, PICT, JPEG, PNG, GIF, BMP, raw; the host gets JPEG and PNG.
    static constexpr std::int32_t kNumOfOutputStreams = 8;
    static constexpr bool kDoCreateOutputStreamPDF = false;
    static constexpr bool kDoCreateOutputStreamTIF = false;
    static constexpr bool kDoCreateOutputStreamPCT = false;
    static constexpr bool kDoCreateOutputStreamJPG = true;
    static constexpr bool kDoCreateOutputStreamPNG = true;
    static constexpr bool kDoCreateOutputStreamGIF = false;
    static constexpr bool kDoCreateOutputStreamBMP = false;
    static constexpr bool kDoCreateOutputStreamRaw = false;
    static constexpr std::array<bool, kNumOfOutputStreams> kOutputStreams = {
        kDoCreateOutputStreamPDF, kDoCreateOutputStreamTIF, kDoCreateOutputStreamPCT, kDoCreateOutputStreamJPG,
        kDoCreateOutputStreamPNG, kDoCreateOutputStreamGIF, kDoCreateOutputStreamBMP, kDoCreateOutputStreamRaw};

    // The largest page side in pixels that a bitmap is made for.
    static constexpr float kMaxPixelSide = 32767.0f;

    explicit pzDeviceQuartz_OLD(const pzUserSettings* settings);
    ~pzDeviceQuartz_OLD() override;
    pzDeviceQuartz_OLD(const pzDeviceQuartz_OLD&) = delete;
    pzDeviceQuartz_OLD& operator=(const pzDeviceQuartz_OLD&) = delete;

    std::int16_t getID() const override { return kQuartz; }
    void addTarget(std::int16_t kind) override;
    std::int32_t getNumOfTargets() const override { return static_cast<std::int32_t>(mTargets.size()); }
    pzWriteExternal* getLastTarget() const override;
    void open() override;
    void close() override;

    void resetClipRegion() override;
    void setClipRect(const float* rect) override;
    void setClipRect(const float* rect, std::int16_t operation) override;
    void setClipRect(float x, float y, float width, float height, std::int16_t operation) override;
    void setClipRegion(const Verbs& verbs, const Coords& xs, const Coords& ys, std::int16_t winding,
                       std::int16_t operation) override;
    void drawLine2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, float x1, float y1, float x2, float y2,
                    const float* bounds) override;
    void drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1, float x2, float y2,
                    const float* bounds) override;
    void drawLineArray2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                         const float* bounds) override;
    void drawLineArray2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs, const Coords& ys,
                         const float* bounds) override;
    void drawPolygon2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                       const float* bounds, bool closed) override;
    void drawPolygon2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs, const Coords& ys,
                       const float* bounds, bool closed) override;
    void fillPolygon2D(const pzPaintOLD* paint, const Coords& xs, const Coords& ys, const float* bounds,
                       std::int16_t winding) override;
    void fillPolygon2D(const pzShadowOLD* shadow, const Coords& xs, const Coords& ys, const float* bounds,
                       std::int16_t winding) override;
    void drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs,
                    const Coords& ys, const float* bounds) override;
    void drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs,
                    const Coords& ys, const float* bounds) override;
    void fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys,
                    const float* bounds, std::int16_t winding) override;
    void fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs, const Coords& ys,
                    const float* bounds, std::int16_t winding) override;
    void drawText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint, const float* box,
                    std::int16_t hAlign, std::int16_t vAlign, float orientation) override;
    void drawText2D(const std::wstring&, pzFontOLD*, const pzShadowOLD*, const float*, std::int16_t, std::int16_t,
                    float) override {}   // text casts no shadow on this device
    void drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint, const pzPaintOLD* fillPaint,
                    std::int16_t type, float size, float x, float y) override;
    void drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type, float size, float x,
                    float y) override;
    void drawImage(pzImageOLD* image) override;
    void drawSelectionKnobs(const pzSelectionKnobs* knobs) override;
    std::int32_t getNumOfStreams() const override;
    pzWriteStream* getNthStream(std::int32_t n) const override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void setTitle(const std::wstring& text) { setInfo(kPDFTitle, text); }
    virtual void setSubject(const std::wstring& text) { setInfo(kPDFSubject, text); }
    virtual void setAuthor(const std::wstring& text) { setInfo(kPDFAuthor, text); }
    virtual void setCreator(const std::wstring& text) { setInfo(kPDFCreator, text); }
    virtual void setKeywords(const std::wstring& text) { setInfo(kPDFKeywords, text); }

    // 0 when a PDF document may be used, else the sum of its refusals (see the readers).
    static std::int16_t verifyPDFDocument(CGPDFDocument* document);

    // The finished document (after close); none before. A bitmap page wraps its pixels
    // into a document only when something reads it (a PDF file, the clipboard, this call).
    const std::vector<unsigned char>* getPDFData();
    // The pixels of a bitmap page (premultiplied RGBA, rows from the top), up to date with
    // what has been drawn so far; none for other pages. They are the page context's own, valid
    // until the page draws again or is let go: no copy of a page that may take gigabytes.
    std::span<const unsigned char> getBitmapData() const;

    // A clip known as a union of rectangles (left, top, right, bottom), so that a union
    // with a rectangle can be clipped exactly; none when the clip has another shape.
    struct ClipBox {
        float left, top, right, bottom;
    };
    using ClipBoxes = std::optional<std::vector<ClipBox>>;

private:
    // Set-up and life (pzDeviceQuartz_OLD.cpp).
    void setInfo(std::int32_t key, const std::wstring& text);
    void setUpRendering();
    void createPDFContext();
    void createBitmapContext();
    void writeToTargets();
    void writeToClipboard(std::size_t index);
    void writeToFile(std::size_t index);
    std::string locate(const wchar_t* suffix) const;
    std::wstring at(const wchar_t* suffix) const;

    // Streams and conversions (pzDeviceQuartzStreams.cpp).
    void writeToStreams();
    void setUpPDFStream();
    void setUpBitmapStream(std::int16_t format);
    bool streamPixelSize(std::size_t& w, std::size_t& h) const;
    bool reportExportFailure(const wchar_t* location, std::int16_t code, std::optional<std::int16_t> systemCode);
    bool convertPDFToImageData(std::int16_t format, pzWriteStreamMAC& stream);
    bool makeStreamImage(std::int16_t format, std::size_t w, std::size_t h, CGImage*& image, std::vector<unsigned char>& out);
    bool exportImage(std::int16_t format, CGImage* image, pzWriteStreamMAC& stream);
    std::span<const unsigned char> pagePixels(std::size_t width, std::size_t height, bool opaque,
                                              std::vector<unsigned char>& composed) const;
    void convertBitmapToPDF();
    bool makePageDocument();
    bool needsPageDocument() const;
    bool hasWholePixelPage() const;
    CGContext* pageContext() const;
    CGImage* createPageImage(std::size_t width, std::size_t height) const;
    void deleteStreams();

    // Shapes, strokes, clips (pzDeviceQuartzShapes.cpp).
    void createPath();
    void deletePath();
    void setUpPath(const Verbs& verbs, const Coords& xs, const Coords& ys, float dx, float dy);
    void setUpStroke(const pzStrokeOLD* stroke);
    void setUpBasicStroke(const pzBasicStroke* stroke);
    void resetStroke();
    // Clip levels, each a graphics state saved on the context: the lasting base level, the
    // replaceable level of setClipRect (a layer's clip rectangle) and the regions of clip
    // shapes above it.
    void clipRect(std::int16_t operation, const ClipBox& box);
    void clipRegion(std::int16_t operation, bool evenOdd);
    void pushClip(bool evenOdd, bool outside, const ClipBoxes& result);
    void popClipsTo(std::size_t depth);
    void pushPageClip();
    void uniteClip(const ClipBox& box);
    ClipBoxes currentClip() const;
    bool clipCoversPage() const;
    // Whether the clip in force covers each pixel from (left, top) up to (right, bottom) wholly
    // or not at all.
    bool clipKeepsWholePixels(int left, int top, int right, int bottom) const;
    // The shared frame of an outline or fill: save, path, paint dispatch, restore.
    template <class Build>
    void paintShape(const pzPaintOLD* paint, const float* bounds, double growth, bool isFill, std::int16_t winding,
                    const Coords* gradientXs, const Coords* gradientYs, Build build);

    // A path drawn by draw(), from a stamp where a bitmap page repeats it in the same plain
    // look (see pzQuartzStamps); stroke is null for a fill.
    template <class Draw>
    void drawRepeatable(const pzPaintOLD* paint, const pzStrokeOLD* stroke, std::int16_t winding, const Verbs& verbs,
                        const Coords& xs, const Coords& ys, float dx, float dy, Draw draw);

    // Paints (pzDeviceQuartzPaints.cpp).
    void fillPath(const pzPaintOLD* paint, const Trelvin::pzRect2D& bounds, std::int32_t winding);
    void drawPath(const pzPaintOLD* paint, const Trelvin::pzRect2D& bounds);
    void paintPath(const pzPaintOLD* paint, const Trelvin::pzRect2D& bounds, bool isFill, std::int32_t winding);
    CGPattern* setUpGradientPattern(const pzPaintOLD* paint, double width, double height, bool isFill,
                                    const CGAffineTransform& matrix);
    CGPattern* setUpBWPattern(std::int32_t index, bool isFill);
    CGPattern* setUpColorPattern(std::int32_t number, bool isFill);
    void setUpLinearGradient(CGContext* context, const pzLinearGradient* gradient, const Trelvin::pzRect2D& rect);
    void setUpRadialGradient(CGContext* context, const pzRadialGradient* gradient, const Trelvin::pzRect2D& rect);
    void setUpTextureMapping(const pzTexturePaintOLD* texture, const Trelvin::pzRect2D& bounds);

    // Text (pzDeviceQuartzText.cpp).
    bool createATSUStyle(pzFontOLD* font, const pzPaintOLD* paint, OpaqueATSUStyle** style);
    void drawATSUText(const std::u16string& chars, OpaqueATSUStyle* style, double x, double y);
    void drawRotatedGradientText(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint,
                                 const float* box, std::int16_t hAlign, std::int16_t vAlign, float angle);

    const pzUserSettings* mUserSettings;   // not owned: the request's settings
    std::vector<std::unique_ptr<pzWriteExternal>> mTargets;
    std::array<std::unique_ptr<pzWriteStreamMAC>, kNumOfOutputStreams> mStreams;
    std::map<std::int32_t, std::wstring> mPDFInfo;
    CFDataObject* mPDFData = nullptr;   // owned: the document the page becomes
    // A bitmap page's pixels live in its context; this copy is made when someone reads them.
    std::size_t mBitmapSize = 0;        // bytes of a bitmap page, rows of 4 * columns bytes
    CGContext* mContext = nullptr;      // owned between open and close
    CGContext* mFinishedPage = nullptr; // owned: a bitmap page's context after close, for its pixels
    CGImage* mStreamImage = nullptr;    // owned while the streams are written: the finished page's image
    CGColorSpace* mColorSpace = nullptr;   // owned
    CGPath* mPath = nullptr;            // owned during one drawing operation
    std::unique_ptr<pzQuartzStamps> mStamps;   // a bitmap page's, while it is open
    bool mShapeAntialiasing = true;
    bool mTextAntialiasing = true;
    // The clip in force at every saved level, as rectangles when it is known to be such;
    // its size is the number of levels (the clip state depth).
    std::vector<ClipBoxes> mClipLevels;
    // The levels up to the replaceable one of setClipRect (the layer's clip).
    std::size_t mLayerClipDepth = 0;
};
