#pragma once

// The 2-D drawing interface stand-in over cairo: images (bitmaps and metafiles), drawing
// contexts with clip regions and world transforms, pens, the five brush kinds, paths,
// fonts and the image encoders. Coordinates are pixels of the surface, y downwards, with
// pixel corners on whole numbers; colours are straight ARGB; pictures are kept
// premultiplied inside. A metafile here records into a raster of its frame and is written
// as an enhanced metafile of one bitmap record (no EMF+ records).
#include "windows/gdiplus/GdiPlusTypes.h"

#include <memory>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct _cairo_pattern;
class IStream;

namespace Gdiplus {

namespace detail {
struct Surface;
struct ClipState;
struct PathOp;
struct FaceInfo;
} // namespace detail

class Graphics;

class Image {
public:
    // Reads only the header of a PNG, JPEG, GIF, TIFF or BMP file's bytes, from the stream's
    // position to its end: the image tells its size and has no pixels (a Bitmap of the stream
    // decodes them). The stream stays the caller's.
    explicit Image(IStream* stream, BOOL useEmbeddedColorManagement = 0);
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    UINT GetWidth() const;
    UINT GetHeight() const;
    PixelFormat GetPixelFormat() const { return PixelFormat32bppARGB; }
    REAL GetHorizontalResolution() const { return mDpiX; }
    REAL GetVerticalResolution() const { return mDpiY; }
    Status GetLastStatus() const { return mLastStatus; }
    // Encodes the picture with the encoder of the class id (see GetImageEncoders) into a
    // file (a "\" in the name is a "/") or a stream; JPEG reads the quality parameter.
    Status Save(const WCHAR* fileName, const CLSID* encoder, const EncoderParameters* parameters = nullptr);
    Status Save(IStream* stream, const CLSID* encoder, const EncoderParameters* parameters = nullptr);

    // Inside of the stand-in: the pixels (null when the image could not be made).
    detail::Surface* surface() const { return mSurface.get(); }
    // A drawing context on the image is ending (metafiles complete their recording).
    virtual void endRecording() {}

protected:
    Image();
    std::unique_ptr<detail::Surface> mSurface;
    UINT mHeaderWidth = 0;    // the size read from a file's header, without pixels
    UINT mHeaderHeight = 0;
    Status mLastStatus = Ok;
    REAL mDpiX = 96;
    REAL mDpiY = 96;
};

class Bitmap : public Image {
public:
    // The largest side accepted; larger or empty bitmaps fail with InvalidParameter.
    static constexpr INT kMaxSide = 32767;

    Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
    Bitmap(INT width, INT height, Graphics* target);
    // Decodes a PNG, JPEG, GIF, TIFF or BMP file's bytes, from the stream's position to its
    // end; GetLastStatus tells whether it worked. The stream stays the caller's.
    explicit Bitmap(IStream* stream, BOOL useEmbeddedColorManagement = 0);
    // Decodes the bytes of a picture file held in memory.
    Bitmap(const BYTE* bytes, std::size_t size);
    ~Bitmap() override;

    Status SetResolution(REAL dpiX, REAL dpiY);
    Status GetPixel(INT x, INT y, Color* color) const;
    Status SetPixel(INT x, INT y, const Color& color);
    // PixelFormat32bppARGB only: straight B, G, R, A bytes; a write lock stores them back
    // at UnlockBits.
    Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data);
    Status UnlockBits(BitmapData* data);
    // A device-independent bitmap of the picture composed over the background colour.
    Status GetHBITMAP(const Color& background, HBITMAP* bitmap) const;

private:
    void allocate(INT width, INT height);
    void decode(const BYTE* bytes, std::size_t size);
    struct Lock;
    std::unique_ptr<Lock> mLock;
};

class Metafile : public Image {
public:
    // Records in memory, into a file or into a stream; the frame is in the frame unit
    // (pixels here), the reference context gives the resolution.
    Metafile(HDC reference, const RectF& frame, MetafileFrameUnit unit = MetafileFrameUnitGdi,
             EmfType type = EmfTypeEmfPlusDual, const WCHAR* description = nullptr);
    Metafile(const WCHAR* fileName, HDC reference, const RectF& frame, MetafileFrameUnit unit = MetafileFrameUnitGdi,
             EmfType type = EmfTypeEmfPlusDual, const WCHAR* description = nullptr);
    Metafile(IStream* stream, HDC reference, const RectF& frame, MetafileFrameUnit unit = MetafileFrameUnitGdi,
             EmfType type = EmfTypeEmfPlusDual, const WCHAR* description = nullptr);
    ~Metafile() override;

    Status GetMetafileHeader(MetafileHeader* header) const;
    // The finished metafile as a handle the caller owns; null while it is being recorded.
    HENHMETAFILE GetHENHMETAFILE();
    void endRecording() override;
    // The enhanced-metafile bytes of what has been recorded.
    std::vector<BYTE> emfBytes() const;

private:
    void start(const RectF& frame, const WCHAR* description);
    std::wstring mFileName;
    IStream* mStream = nullptr;   // not owned: the caller's stream
    std::wstring mDescription;
    RectF mFrame;
    bool mRecorded = false;
};

// A clip region; a new region is infinite.
class Region {
public:
    Region();
    ~Region();
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    bool IsInfinite() const;
    detail::ClipState& state() { return *mState; }
    const detail::ClipState& state() const { return *mState; }

private:
    std::unique_ptr<detail::ClipState> mState;
};

class GraphicsPath {
public:
    explicit GraphicsPath(FillMode mode = FillModeAlternate);
    ~GraphicsPath();
    GraphicsPath(const GraphicsPath&) = delete;
    GraphicsPath& operator=(const GraphicsPath&) = delete;

    FillMode GetFillMode() const { return mFillMode; }
    Status SetFillMode(FillMode mode);
    Status StartFigure();
    Status CloseFigure();
    // A line continues the open figure (joined to its last point) or starts one.
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLine(INT x1, INT y1, INT x2, INT y2);
    Status AddLines(const PointF* points, INT count);
    Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
    Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
    Status AddRectangle(const RectF& rect);
    Status AddPolygon(const PointF* points, INT count);
    INT GetPointCount() const;
    Status GetBounds(RectF* bounds) const;

    const std::vector<detail::PathOp>& ops() const { return mOps; }
    // The ellipse when the path is one ellipse and nothing else.
    std::optional<RectF> onlyEllipse() const;

private:
    void lineTo(REAL x, REAL y);
    std::vector<detail::PathOp> mOps;
    FillMode mFillMode;
    bool mFigureOpen = false;
    PointF mLast;
    std::optional<RectF> mEllipse;
    bool mOtherFigures = false;
};

class Brush {
public:
    virtual ~Brush();
    virtual Brush* Clone() const = 0;
    Status GetLastStatus() const { return mLastStatus; }
    // Inside of the stand-in: a new cairo source painting the brush (caller destroys it).
    virtual _cairo_pattern* createPattern() const = 0;

protected:
    Brush() = default;
    Brush(const Brush&) = default;
    Status mLastStatus = Ok;
};

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : mColor(color) {}
    Brush* Clone() const override { return new SolidBrush(*this); }
    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);
    _cairo_pattern* createPattern() const override;

private:
    Color mColor;
};

// An 8 x 8 two-colour pattern, anchored at the surface's origin.
class HatchBrush : public Brush {
public:
    HatchBrush(HatchStyle style, const Color& foreground, const Color& background = Color());
    Brush* Clone() const override { return new HatchBrush(*this); }
    HatchStyle GetHatchStyle() const { return mStyle; }
    Status GetForegroundColor(Color* color) const;
    Status GetBackgroundColor(Color* color) const;
    _cairo_pattern* createPattern() const override;
    // The pattern's rows, bit 7 the leftmost pixel; a set bit is the foreground.
    static const BYTE* rowsOf(HatchStyle style);

private:
    HatchStyle mStyle;
    Color mForeground;
    Color mBackground;
};

// A picture repeated from the surface's origin.
class TextureBrush : public Brush {
public:
    explicit TextureBrush(Image* image, WrapMode mode = WrapModeTile);
    ~TextureBrush() override;
    TextureBrush(const TextureBrush& other);
    Brush* Clone() const override { return new TextureBrush(*this); }
    WrapMode GetWrapMode() const { return mWrapMode; }
    // Moves the tiles' origin (prepended to the brush's transform).
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    UINT GetImageWidth() const;
    UINT GetImageHeight() const;
    _cairo_pattern* createPattern() const override;

private:
    std::shared_ptr<detail::Surface> mCopy;   // the picture as it was when the brush was made
    WrapMode mWrapMode;
    PointF mOffset;
};

// Interpolation colours shared by the gradient brushes.
class GradientColors {
public:
    Status SetInterpolationColors(const Color* colors, const REAL* positions, INT count);
    INT GetInterpolationColorCount() const { return static_cast<INT>(mColors.size()); }
    Status GetInterpolationColors(Color* colors, REAL* positions, INT count) const;
    Status SetGammaCorrection(BOOL on) { mGamma = on != 0; return Ok; }
    BOOL GetGammaCorrection() const { return mGamma ? 1 : 0; }

protected:
    std::vector<Color> mColors;
    std::vector<REAL> mPositions;
    bool mGamma = false;
};

class LinearGradientBrush : public Brush, public GradientColors {
public:
    LinearGradientBrush(const PointF& from, const PointF& to, const Color& first, const Color& last);
    Brush* Clone() const override { return new LinearGradientBrush(*this); }
    Status SetWrapMode(WrapMode mode);
    WrapMode GetWrapMode() const { return mWrapMode; }
    PointF getStart() const { return mFrom; }
    PointF getEnd() const { return mTo; }
    _cairo_pattern* createPattern() const override;

private:
    PointF mFrom;
    PointF mTo;
    WrapMode mWrapMode = WrapModeTile;
};

// Colours run from the path's boundary (position 0) to its centre point (position 1);
// nothing is painted outside the path. Paths other than one ellipse are taken as the
// ellipse of their bounds.
class PathGradientBrush : public Brush, public GradientColors {
public:
    explicit PathGradientBrush(const GraphicsPath* path);
    Brush* Clone() const override { return new PathGradientBrush(*this); }
    Status SetCenterPoint(const PointF& point);
    Status GetCenterPoint(PointF* point) const;
    RectF getEllipse() const { return mEllipse; }
    _cairo_pattern* createPattern() const override;

private:
    RectF mEllipse;
    PointF mCenter;
};

class Pen {
public:
    explicit Pen(const Color& color, REAL width = 1);
    explicit Pen(const Brush* brush, REAL width = 1);
    ~Pen();
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    Status GetLastStatus() const { return Ok; }
    Status SetColor(const Color& color);
    Status GetColor(Color* color) const;
    Status SetBrush(const Brush* brush);   // copies the brush
    const Brush* GetBrush() const { return mBrush.get(); }
    Status SetWidth(REAL width);
    REAL GetWidth() const { return mWidth; }
    Status SetLineCap(LineCap start, LineCap end, DashCap dash);
    Status SetStartCap(LineCap cap);
    Status SetEndCap(LineCap cap);
    LineCap GetStartCap() const { return mStartCap; }
    LineCap GetEndCap() const { return mEndCap; }
    Status SetDashCap(DashCap cap);
    DashCap GetDashCap() const { return mDashCap; }
    Status SetLineJoin(LineJoin join);
    LineJoin GetLineJoin() const { return mJoin; }
    Status SetMiterLimit(REAL limit);
    REAL GetMiterLimit() const { return mMiterLimit; }
    Status SetDashStyle(DashStyle style);
    DashStyle GetDashStyle() const { return mDashStyle; }
    // Lengths in multiples of the pen's width.
    Status SetDashPattern(const REAL* lengths, INT count);
    INT GetDashPatternCount() const { return static_cast<INT>(mDashes.size()); }
    Status GetDashPattern(REAL* lengths, INT count) const;
    Status SetDashOffset(REAL offset);
    REAL GetDashOffset() const { return mDashOffset; }
    // The dash lengths in pixels (empty: solid).
    std::vector<double> dashLengths() const;

private:
    std::unique_ptr<Brush> mBrush;
    REAL mWidth;
    LineCap mStartCap = LineCapFlat;
    LineCap mEndCap = LineCapFlat;
    DashCap mDashCap = DashCapFlat;
    LineJoin mJoin = LineJoinMiter;
    REAL mMiterLimit = 10;
    DashStyle mDashStyle = DashStyleSolid;
    std::vector<REAL> mDashes;
    REAL mDashOffset = 0;
};

class FontCollection {
public:
    virtual ~FontCollection();
};

class FontFamily {
public:
    static constexpr INT kFaceSize = 32;   // a family name's longest text with its terminator

    FontFamily();
    explicit FontFamily(const WCHAR* name, const FontCollection* collection = nullptr);
    ~FontFamily();
    FontFamily(const FontFamily& other);
    FontFamily& operator=(const FontFamily& other);

    static const FontFamily* GenericSansSerif();
    Status GetLastStatus() const { return mLastStatus; }
    BOOL IsAvailable() const { return mLastStatus == Ok ? 1 : 0; }
    Status GetFamilyName(WCHAR name[kFaceSize], std::uint16_t language = 0) const;
    // Design metrics in font units (regular style): the cell (ascent and descent) holds the whole
    // line, its line spacing.
    std::uint16_t GetEmHeight(INT style) const;
    std::uint16_t GetCellAscent(INT style) const;
    std::uint16_t GetCellDescent(INT style) const;
    std::uint16_t GetLineSpacing(INT style) const;
    const std::string& familyName() const { return mName; }   // as fontconfig knows it

private:
    std::string mName;
    Status mLastStatus = FontFamilyNotFound;
};

// The families the machine has installed, one per family name.
class InstalledFontCollection : public FontCollection {
public:
    INT GetFamilyCount() const;
    Status GetFamilies(INT wanted, FontFamily* families, INT* found) const;
};

// A font of a family whose face does not open answers GenericError.
class Font {
public:
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
    // A family that is not installed falls back to the generic sans-serif family.
    Font(const WCHAR* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint,
         const FontCollection* collection = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    Status GetLastStatus() const { return mLastStatus; }
    BOOL IsAvailable() const { return mLastStatus == Ok ? 1 : 0; }
    Status GetFamily(FontFamily* family) const;
    REAL GetSize() const { return mSize; }
    INT GetStyle() const { return mStyle; }
    Unit GetUnit() const { return mUnit; }
    // The line spacing in pixels.
    REAL GetHeight(REAL dpi) const;
    // The em size in pixels.
    double pixelSize() const;
    // Ascent and line spacing in pixels (inside of the stand-in).
    double ascentPixels() const;
    double lineSpacingPixels() const;

private:
    void make(const FontFamily& family, REAL emSize, INT style, Unit unit);
    FontFamily mFamily;
    REAL mSize = 0;
    INT mStyle = 0;
    Unit mUnit = UnitPoint;
    Status mLastStatus = Ok;
};

class StringFormat {
public:
    StringFormat() = default;
    static const StringFormat* GenericTypographic();
    static const StringFormat* GenericDefault();
    Status SetAlignment(StringAlignment align);
    StringAlignment GetAlignment() const { return mAlign; }
    bool isTypographic() const { return mTypographic; }

private:
    explicit StringFormat(bool typographic) : mTypographic(typographic) {}
    StringAlignment mAlign = StringAlignmentNear;
    bool mTypographic = false;
};

class Graphics {
public:
    explicit Graphics(Image* image);
    static Graphics* FromImage(Image* image);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Status GetLastStatus() const { return mLastStatus; }
    Status Clear(const Color& color);
    Status SetPageUnit(Unit unit);
    Unit GetPageUnit() const { return mPageUnit; }
    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return mSmoothing; }
    Status SetTextRenderingHint(TextRenderingHint hint);
    TextRenderingHint GetTextRenderingHint() const { return mTextHint; }
    Status SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const { return mInterpolation; }

    Status SetClip(const Rect& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const GraphicsPath* path, CombineMode mode = CombineModeReplace);
    Status SetClip(const Region* region, CombineMode mode = CombineModeReplace);
    Status GetClip(Region* region) const;
    Status ResetClip();

    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL degrees, MatrixOrder order = MatrixOrderPrepend);
    Status ResetTransform();

    Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLines(const Pen* pen, const PointF* points, INT count);
    Status DrawLines(const Pen* pen, const Point* points, INT count);
    Status DrawPolygon(const Pen* pen, const PointF* points, INT count);
    Status DrawPolygon(const Pen* pen, const Point* points, INT count);
    Status FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode mode = FillModeAlternate);
    Status FillPolygon(const Brush* brush, const Point* points, INT count, FillMode mode = FillModeAlternate);
    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status FillPath(const Brush* brush, const GraphicsPath* path);
    Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);
    Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
    Status DrawImage(Image* image, INT x, INT y);
    Status DrawImage(Image* image, const RectF& destination);
    // The source rectangle (in the image's pixels) stretched onto the destination.
    Status DrawImage(Image* image, const RectF& destination, REAL srcX, REAL srcY, REAL srcWidth, REAL srcHeight,
                     Unit srcUnit);
    // One line from its top: the baseline lies the font's cell ascent below the origin.
    Status DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                      const StringFormat* format, const Brush* brush);
    // The line's box: the advance width and the font's line spacing.
    Status MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                         const StringFormat* format, RectF* box) const;

private:
    template <class Paint>
    Status paint(Paint&& work);
    Status combineClip(const detail::ClipState& shape, CombineMode mode);
    Image* mImage;   // not owned
    struct State;
    std::unique_ptr<State> mState;
    Status mLastStatus = Ok;
    Unit mPageUnit = UnitDisplay;
    SmoothingMode mSmoothing = SmoothingModeNone;
    TextRenderingHint mTextHint = TextRenderingHintSystemDefault;
    InterpolationMode mInterpolation = InterpolationModeBilinear;
};

// The installed image encoders: BMP, JPEG, GIF, TIFF and PNG, by MIME type. The size is
// the byte count of the list the caller allocates for GetImageEncoders.
Status GetImageEncodersSize(UINT* count, UINT* size);
Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders);

} // namespace Gdiplus

namespace gdiplus::host {
// How many pictures bitmaps have decoded from a file's bytes, so that tests see a picture
// decoded once.
std::size_t PicturesDecoded();
// From now on a bitmap made empty at this size finds no memory (OutOfMemory), as under a limit
// that only it reaches; 0 x 0 for none.
void SetBitmapSizeWithoutMemory(int width, int height);
} // namespace gdiplus::host
