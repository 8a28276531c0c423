#pragma once

#include "graphics/pzDevice_OLD.h"

#include "windows/gdiplus/GdiPlusTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Trelvin {
class pzRect2D;
class pzPath2D;
}
namespace Gdiplus {
class Bitmap;
class Brush;
class Font;
class Graphics;
class GraphicsPath;
class HatchBrush;
class Image;
class LinearGradientBrush;
class Metafile;
class PathGradientBrush;
class Pen;
class SolidBrush;
class TextureBrush;
struct GUID;
} // namespace Gdiplus
struct GdiDC;
class IStream;
class pzLinearGradient;
class pzRadialGradient;
class pzBasicPaint;
class pzGradientPaint;
class pzTexturePaintOLD;
class pzUserSettings;
class pzWriteFileWIN;
class pzWriteStreamWIN;

// The output device of the Windows branch on the 2-D drawing interface: it draws a
// request onto a 32-bit ARGB bitmap (bitmap mode) or records it as a metafile (vector
// mode), and on close makes the picture streams for the host and writes its file and
// clipboard targets. One pen and five brushes are re-configured for every drawing call;
// the strokes and paints handed in are never changed (re-mapped gradients, flat symbol
// caps and unscaled radii work on copies).
class pzDeviceGDIPlus_OLD : public pzDevice_OLD {
public:
    static constexpr const wchar_t* kClassName = L"pzDeviceGDIPlus_OLD";
    static constexpr const wchar_t* kMetafileDescription = L"pzDeviceGDIPlus_OLD\0picture\0";

    // Stream slots: EMF, TIFF, PICT, JPEG, PNG, GIF, BMP, raw; the host gets JPEG and PNG.
    static constexpr std::size_t kNumOfOutputStreams = 8;
    static constexpr bool kDoCreateOutputStreamEMF = false;
    static constexpr bool kDoCreateOutputStreamTIF = false;
    static constexpr bool kDoCreateOutputStreamPCT = false;
    static constexpr bool kDoCreateOutputStreamJPG = true;
    static constexpr bool kDoCreateOutputStreamPNG = true;
    static constexpr bool kDoCreateOutputStreamGIF = false;
    static constexpr bool kDoCreateOutputStreamBMP = false;
    static constexpr bool kDoCreateOutputStreamRaw = false;
    using StreamFlags = std::array<bool, kNumOfOutputStreams>;
    static constexpr StreamFlags kOutputStreams = {kDoCreateOutputStreamEMF, kDoCreateOutputStreamTIF,
                                                   kDoCreateOutputStreamPCT, kDoCreateOutputStreamJPG,
                                                   kDoCreateOutputStreamPNG, kDoCreateOutputStreamGIF,
                                                   kDoCreateOutputStreamBMP, kDoCreateOutputStreamRaw};
    // The format id (pzImageOLD) of each slot.
    static constexpr std::array<std::int16_t, kNumOfOutputStreams> kSlotFormats = {8, 4, 7, 3, 5, 2, 6, 1};

    // Brush kinds.
    static constexpr std::int16_t kSolidBrush = 1;
    static constexpr std::int16_t kHatchBrush = 2;
    static constexpr std::int16_t kLinearGradientBrush = 3;
    static constexpr std::int16_t kPathGradientBrush = 4;
    static constexpr std::int16_t kTextureBrush = 5;

    // One-bit patterns become exact pattern bitmaps (true) or the nearest hatch style.
    static constexpr bool kUsePatternBitmaps = true;

    // The size of the tile a built-in gradient picture is rendered into.
    static constexpr int kGradientTileSize = 64;

    explicit pzDeviceGDIPlus_OLD(const pzUserSettings* settings);
    ~pzDeviceGDIPlus_OLD() override;
    pzDeviceGDIPlus_OLD(const pzDeviceGDIPlus_OLD&) = delete;
    pzDeviceGDIPlus_OLD& operator=(const pzDeviceGDIPlus_OLD&) = delete;

    std::int16_t getID() const override { return kGDIPlus; }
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

    // What the drawing calls leave behind, for callers that look closer (tests, export).
    std::int16_t getBrushKind() const { return mBrushKind; }
    const Gdiplus::Brush* getCurrentBrush();
    const Gdiplus::Pen* getPen() const { return mPen.get(); }
    const Gdiplus::Font* getFont() const { return mFont.get(); }
    Gdiplus::Bitmap* getBitmap() const { return mBitmap.get(); }
    Gdiplus::Graphics* getGraphics() const { return mGraphics.get(); }
    // The picture as red, green, blue and alpha bytes, rows from the top, composed on white.
    void copyPixels(std::vector<unsigned char>& bytes);

    // Pens and brushes from strokes and paints (bounds: where gradients and textures are
    // placed). The paint is the device's own copy whenever set-up may change it.
    void setUpPen(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Trelvin::pzRect2D& bounds);
    void setUpBrush(const pzPaintOLD* paint, const Trelvin::pzRect2D& bounds);
    void setUpDefaultPen();
    void setUpPenAttributes(float width, std::int16_t cap, std::int16_t join, float miterLimit);
    void resetSolidBrush();
    // Texture fills clip to the shape and draw the picture (no brush).
    void fillWithTexture(const pzPaintOLD* paint, const Gdiplus::GraphicsPath& path, const Trelvin::pzRect2D& bounds);
    // A retained path's verbs and points as a drawing-interface path, moved by (ox, oy).
    void setUpPath(Gdiplus::GraphicsPath& path, const Verbs& verbs, const Coords& xs, const Coords& ys, float ox,
                   float oy);
    void setUpFont(pzFontOLD* font);
    // Draws an image into a bitmap (texture brushes) instead of the page; the bitmap's
    // top-left corner lies at (left, top) of the page.
    void drawImageIntoBitmap(pzImageOLD* image, Gdiplus::Bitmap& bitmap, float left, float top);
    // A built-in gradient picture tiled over the destination with tiles of the anchor's size.
    void drawGradientPicture(pzImageOLD* image, const float* destination, const float* anchor);

private:
    // Life and targets (pzDeviceGDIPlus_OLD.cpp).
    std::wstring at(const wchar_t* site) const { return mClassName + site; }
    void createMemoryDC();
    void createSurface();
    void setUpRendering();
    void setUpDefaultFont();
    void setUpFontFromFont(pzFontOLD* font);
    void deleteTools();

    // Paints (pzDeviceGDIPlusPaints.cpp).
    void setUpOneBitPatternBrush(const pzBasicPaint& paint);
    void setUpColorPatternBrush(const pzBasicPaint& paint);
    void setUpTextureBrush(Gdiplus::Bitmap& bitmap);
    void setUpLinearGradientBrush(const pzLinearGradient& gradient, const Trelvin::pzRect2D& bounds);
    void setUpPathGradientBrush(const pzRadialGradient& gradient, const Trelvin::pzRect2D& bounds);
    void setUpTexturePaintBrush(const pzTexturePaintOLD& paint, const Trelvin::pzRect2D& bounds);

    // Shapes (pzDeviceGDIPlusShapes.cpp).
    void combineClip(const Gdiplus::GraphicsPath* path, float x, float y, float w, float h, std::int16_t operation);
    void fillShape(const pzPaintOLD* paint, Gdiplus::GraphicsPath& path, const Trelvin::pzRect2D& bounds);
    // The steps the paint and shadow forms share, after their own visibility tests.
    void strokeSegments(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                        const float* bounds);
    void strokePolygon(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                       const float* bounds, bool closed);
    void fillPolygon(const pzPaintOLD* paint, const Coords& xs, const Coords& ys, const float* bounds,
                     std::int16_t winding);
    void strokePath(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs,
                    const Coords& ys, float ox, float oy, const float* bounds);
    void fillPath(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys, float ox, float oy,
                  const Trelvin::pzRect2D& rect, std::int16_t winding);

    // Export (pzDeviceGDIPlusExport.cpp).
    void setUpStreams();
    void setUpMetafileStream();
    void setUpBitmapStream(std::int16_t format);
    void encodeBitmap(IStream* stream, std::int16_t format);
    void writeToTargets();
    void writeToClipboard(std::size_t index);
    void writeToFile(std::size_t index);
    void saveMetafile(pzWriteFileWIN& target);
    void saveBitmap(pzWriteFileWIN& target, std::int16_t format);
    void endSave(pzWriteFileWIN& target, Gdiplus::Status saved, const wchar_t* location);
    std::unique_ptr<Gdiplus::Bitmap> renderBitmap(bool transparent);
    void renderMetafile(Gdiplus::Metafile& metafile, bool pointUnits);
    void deleteStreams();

    // Images (pzDeviceGDIPlusImages.cpp).
    void drawGradientPicture(pzImageOLD* image, const float* destination, const float* anchor,
                             Gdiplus::Graphics& target, float left, float top);

    std::wstring mClassName;
    const pzUserSettings* mUserSettings;   // not owned: the request's settings
    std::vector<std::unique_ptr<pzWriteExternal>> mTargets;
    std::array<std::unique_ptr<pzWriteStreamWIN>, kNumOfOutputStreams> mStreams;
    GdiDC* mMemoryDC = nullptr;   // owned
    std::unique_ptr<Gdiplus::Bitmap> mBitmap;
    std::unique_ptr<Gdiplus::Metafile> mMetafile;
    std::unique_ptr<Gdiplus::Graphics> mGraphics;
    std::unique_ptr<Gdiplus::Pen> mPen;
    std::unique_ptr<Gdiplus::SolidBrush> mSolidBrush;
    std::unique_ptr<Gdiplus::HatchBrush> mHatchBrush;
    std::unique_ptr<Gdiplus::LinearGradientBrush> mLinearGradientBrush;
    std::unique_ptr<Gdiplus::PathGradientBrush> mPathGradientBrush;
    std::unique_ptr<Gdiplus::TextureBrush> mTextureBrush;
    std::unique_ptr<Gdiplus::Font> mFont;
    std::int16_t mBrushKind = kSolidBrush;
    bool mIsFlattened = false;   // the bitmap page has been composed onto white by this close
};

// Finds the installed encoder of a picture format (BMP, JPEG, GIF, TIFF, PNG): its index
// in the installed list and its class id; -1 when the format has none.
std::int32_t pzFindGDIPlusEncoder(std::int16_t formatID, Gdiplus::GUID* encoder);
