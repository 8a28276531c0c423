#pragma once

#include "graphics/pzDevice_OLD.h"
#include "pdf/pzPDFCatalog.h"
#include "pdf/pzPDFColorSpace.h"
#include "pdf/pzPDFDocumentInfo.h"
#include "pdf/pzPDFPage.h"
#include "pdf/pzPDFResources.h"
#include "pdf/pzPDFStream.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Trelvin {
class pzRect2D;
}
struct FontSynthesis;
class pzBasicPaint;
class pzBasicStroke;
class pzLinearGradient;
class pzRadialGradient;
class pzUserSettings;
class pzWriteStreamMAC;

// The system's own PDF 1.3 writer in the shape of an output device. Every drawing call
// appends self-contained "q " ... "Q" groups to the one page's content (coordinates as they
// come: open() flips the page so that y grows downwards) and adds what its operators name
// to the page's resources; nothing is left in the graphics state for the next call. close()
// assembles the whole file in memory in one pass and hands it to the targets: files, the
// clipboard, and an in-memory stream for the host (getNthStream(0)).
//
// The clip is kept as path text and re-applied inside each path group; text and symbols are
// not clipped. Failures are reported on the device's error with a location made of the class
// name, the operation and a number; drawing goes on and close() still delivers the document.
// The device never changes the strokes and paints it is lent: gradients it re-fits are copies.
// Text is written in Windows-1252 codes: a character outside that code page shows as '?'.
class pzDevicePDF_OLD : public pzDevice_OLD {
public:
    static constexpr const wchar_t* kClassName = L"pzDevicePDF_OLD";
    static constexpr std::int16_t kTypeBorder = 1;
    static constexpr std::int16_t kTypeFill = 2;
    static constexpr std::int16_t kTypeText = 3;

    explicit pzDevicePDF_OLD(const pzUserSettings* settings);
    ~pzDevicePDF_OLD() override;
    pzDevicePDF_OLD(const pzDevicePDF_OLD&) = delete;
    pzDevicePDF_OLD& operator=(const pzDevicePDF_OLD&) = delete;

    std::int16_t getID() const override { return kPDF; }
    void addTarget(std::int16_t kind) override; // clipboard, file or stream
    std::int32_t getNumOfTargets() const override;
    pzWriteExternal* getLastTarget() const override;
    // A second open() or close() is refused with an error: the page and the document are
    // written once.
    void open() override;
    void close() override;

    void resetClipRegion() override { mClipPath.clear(); }
    void setClipRect(const float* rect) override;
    void setClipRect(const float* rect, std::int16_t operation) override;
    // A new clip always replaces the previous one; the region operation is not combined.
    void setClipRect(float x, float y, float width, float height, std::int16_t operation) override;
    void setClipRegion(const Verbs& verbs, const Coords& xs, const Coords& ys, std::int16_t winding,
                       std::int16_t operation) override;

    void drawLine2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, float x1, float y1, float x2,
                    float y2, const float* bounds) override;
    void drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1, float x2,
                    float y2, const float* bounds) override;
    void drawLineArray2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                         const Coords& ys, const float* bounds) override;
    void drawLineArray2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                         const Coords& ys, const float* bounds) override;
    void drawPolygon2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                       const float* bounds, bool closed) override;
    void drawPolygon2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                       const Coords& ys, const float* bounds, bool closed) override;
    void fillPolygon2D(const pzPaintOLD* paint, const Coords& xs, const Coords& ys, const float* bounds,
                       std::int16_t winding) override;
    void fillPolygon2D(const pzShadowOLD* shadow, const Coords& xs, const Coords& ys, const float* bounds,
                       std::int16_t winding) override;
    void drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs,
                    const Coords& ys, const float* bounds) override;
    void drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs,
                    const Coords& xs, const Coords& ys, const float* bounds) override;
    void fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys,
                    const float* bounds, std::int16_t winding) override;
    void fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs, const Coords& ys,
                    const float* bounds, std::int16_t winding) override;
    void drawText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint, const float* box,
                    std::int16_t hAlign, std::int16_t vAlign, float orientation) override;
    // Text has no shadow in PDF output.
    void drawText2D(const std::wstring&, pzFontOLD*, const pzShadowOLD*, const float*, std::int16_t,
                    std::int16_t, float) override {}
    void drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint, const pzPaintOLD* fillPaint,
                    std::int16_t type, float size, float x, float y) override;
    void drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type, float size,
                    float x, float y) override;
    void drawImage(pzImageOLD*) override {}
    void drawSelectionKnobs(const pzSelectionKnobs*) override {}
    std::int32_t getNumOfStreams() const override { return 1; }
    pzWriteStream* getNthStream(std::int32_t) const override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    // Document information; an empty text keeps what was set before.
    virtual void setTitle(const std::wstring& text);
    virtual void setSubject(const std::wstring& text);
    virtual void setAuthor(const std::wstring& text);
    virtual void setCreator(const std::wstring& text);
    virtual void setKeywords(const std::wstring& text);

    // The document after close(), the page content and the resources while drawing.
    const std::string& getDocument() const { return mPDFStream.getBuffer(); }
    const std::string& getPageContent() const { return mPage.getContent(); }
    Trelvin::pzPDFResources& getResources() { return mResources; }
    const std::string& getClipPath() const { return mClipPath; }

    // The path text of verbs and points (moved by dx, dy): m, l, c and h operators.
    std::string toPDFPath(const Verbs& verbs, const Coords& xs, const Coords& ys, float dx, float dy) const;
    void writePath(const Verbs& verbs, const Coords& xs, const Coords& ys, float dx, float dy);
    void writeClippingPath() { mPage.write(mClipPath); }
    void resetClippingPath() { mClipPath.clear(); }
    bool doDrawWhiteBackground(const pzPaintOLD* paint) const;
    std::string addColorSpace(std::int32_t type);

    // Colours, transparency and strokes.
    std::string getStrokeColor(const pzBasicPaint* paint) const;
    std::string getFillColor(const pzBasicPaint* paint) const;
    std::string addStrokeAlpha(double alpha);
    std::string addFillAlpha(double alpha);
    void setUpBasicStroke(const pzBasicStroke* stroke, bool flatCap = false);
    void setUpStroke(const pzStrokeOLD* stroke, bool flatCap = false);
    bool doOutlineStroke(const pzPaintOLD* paint) const;

    // Paints: the fill or stroke set-up of the path just written, and the shading or pattern
    // behind gradients, patterns and pictures.
    void setUpFillPaint(const pzPaintOLD* paint, const Trelvin::pzRect2D& rect);
    void setUpBorderPaint(const pzPaintOLD* paint, const Trelvin::pzRect2D& rect);
    std::string setUpTextGradient(const pzPaintOLD* paint, const Trelvin::pzRect2D& rect);
    std::string setUpPattern(const pzPaintOLD* paint, const Trelvin::pzRect2D& rect);
    std::string setUpLinearGradient(const pzLinearGradient* gradient, const Trelvin::pzRect2D& rect);
    std::string setUpRadialGradient(const pzRadialGradient* gradient, const Trelvin::pzRect2D& rect);
    std::string addBWPattern(std::uint32_t index);
    std::string addColorPattern(std::uint32_t index);
    // W x H straight (not premultiplied) RGBA pixels of the paint over the rect, rows from
    // the top; empty when there is no picture.
    void setUpGradientImageData(const pzPaintOLD* paint, std::vector<std::uint8_t>& data,
                                const Trelvin::pzRect2D& rect);
    void setUpTextureImageData(const pzPaintOLD* paint, std::vector<std::uint8_t>& data,
                               const Trelvin::pzRect2D& rect);
    void setUpResourceImageData(const pzPaintOLD* paint, std::vector<std::uint8_t>& data,
                                const Trelvin::pzRect2D& rect);

    // Text.
    std::string setUpFont(pzFontOLD* font);
    void drawGradientText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint,
                            const float* box, std::int16_t hAlign, float orientation);
    std::string underlineText(const std::wstring& line, pzFontOLD* font, float x, float y,
                              const std::string& fontName, const std::string& matrix) const;
    float getPDFStringWidth(const std::wstring& text, const std::string& fontName, float size) const;
    double shownWidth(const std::wstring& line, pzFontOLD* font, const std::string& fontName) const;
    // What fontconfig's match makes up of the face of the resource font of that name.
    FontSynthesis madeUpOf(const std::string& fontName) const;
    // The underline bar of one line as a closed path on the page (for gradient text).
    std::string underlineBarPath(const std::wstring& line, pzFontOLD* font, double x, double y,
                                 const std::string& fontName, const std::array<double, 6>& matrix) const;

private:
    struct Shape;
    void writeToTargets();
    void writeToFile(std::size_t index);
    void writeToClipboard(std::size_t index);
    void writeToStream();
    void deleteTargets();
    void deleteStream();

    void setUpBasicPaint(const pzBasicPaint* basic, bool stroke);
    void strokeShape(const Shape& shape);
    void fillShape(const Shape& shape);
    void strokeOrFill(const Shape& shape, bool stroke);
    void fitGradient(Shape& shape, const Coords& xs, const Coords& ys) const;
    void strokeLineArray(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                         const Coords& ys, const float* bounds, float dx, float dy);
    void strokePolygon(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                       const float* bounds, bool closed, float dx, float dy);
    void strokePath(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs,
                    const Coords& ys, const float* bounds, float dx, float dy);
    void writeSymbolBlocks(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                           const pzPaintOLD* fillPaint, std::int16_t type, float size, float x, float y);
    std::string addBuiltInPattern(const std::vector<std::uint8_t>& data, std::uint32_t width,
                                  std::uint32_t height, std::uint32_t bitsPerComponent,
                                  std::uint32_t bytesPerPixel, std::int32_t colorType, std::int32_t filter,
                                  std::int32_t paintType);
    std::string addImagePattern(const Trelvin::pzPDFXObjectImage& image, std::int32_t paintType,
                                std::int32_t tilingType, const std::vector<double>& matrix);

    std::wstring mClassName;
    const pzUserSettings* mUserSettings; // not owned: the request's settings outlive the device
    std::vector<std::unique_ptr<pzWriteExternal>> mTargets;
    std::string mClipPath;
    std::unique_ptr<pzWriteStreamMAC> mStream;
    Trelvin::pzPDFStream mPDFStream;
    Trelvin::pzPDFCatalog mCatalog;
    Trelvin::pzPDFDocumentInfo mDocumentInfo;
    Trelvin::pzPDFResources mResources;
    Trelvin::pzPDFPage mPage;
    Trelvin::pzPDFColorSpace mDocumentColorSpace;
    // The resource name of the font each text font turned into, by family, bold, italic and
    // embedding flag: the same font makes the same handle, so a page of labels in one font
    // builds it (and reads its widths and encoding) once.
    std::map<std::tuple<std::wstring, bool, bool, std::int16_t>, std::string> mFontNames;
    bool mIsOpen = false;
    bool mIsClosed = false;
};
