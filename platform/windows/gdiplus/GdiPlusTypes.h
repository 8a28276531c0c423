/*
 * Gives the drawing code and its callers a shared vocabulary of plain values: status codes, packed
 * colours, geometry, enumerations and descriptions of bitmaps and encoders. Calls report through
 * Status, and a colour travels as one 32-bit ARGB word that Color packs and unpacks. The structs
 * have no destructors, so a raw pointer inside one is borrowed and its target must outlive the
 * use. The GDI handles at the end are pointers to structs declared here without a body, so code
 * that sees just this header can pass them on but not look inside.
 */
#pragma once

// Value types of the 2-D drawing interface stand-in: status codes, colours, points and
// rectangles, the enumerations the GDI+ device sets, encoder descriptions, and the few GDI
// handles that pictures leave the drawing interface as. Straight (not premultiplied) ARGB
// outside; the surfaces behind it hold premultiplied pixels.
#include <cstdint>

namespace Gdiplus {

using BYTE = std::uint8_t;
using INT = int;
using UINT = unsigned int;
using ULONG = std::uint32_t;
using REAL = float;
using BOOL = int;
using ARGB = std::uint32_t;
using WCHAR = wchar_t;
using PixelFormat = INT;

// Success is zero, so a Status tested as a condition is true on failure. The enumeration is
// unscoped: names as short as Ok become names of the whole namespace.
enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
};

// 32 bits per pixel, straight alpha, bytes B, G, R, A in memory.
constexpr PixelFormat PixelFormat32bppARGB = 2498570;
// Here the colour channels are already multiplied by alpha: red 255 at alpha 128 is stored as red
// 128. Pixels must be converted when they move between this format and the straight one.
constexpr PixelFormat PixelFormat32bppPARGB = 925707;

class Color {
public:
    // Each byte is widened to 32 unsigned bits before its shift; as a promoted int, an alpha of
    // 128 or more shifted by 24 would reach the sign bit. Example: (255, 18, 52, 86) packs to
    // 0xFF123456.
    static constexpr ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
        return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
    }
    constexpr Color() = default;
    constexpr Color(BYTE r, BYTE g, BYTE b) : mValue(MakeARGB(255, r, g, b)) {}
    // Alpha comes first, so adding it to a three-value call shifts the other arguments: Color(128,
    // 255, 0, 0) is half-transparent red, 0x80FF0000.
    constexpr Color(BYTE a, BYTE r, BYTE g, BYTE b) : mValue(MakeARGB(a, r, g, b)) {}
    // Explicit, so that a plain integer does not turn into a colour unnoticed. The word must carry
    // its alpha: 0x00FF0000 is fully transparent, not red.
    constexpr explicit Color(ARGB argb) : mValue(argb) {}
    // The getters need no mask, as the cast to BYTE drops the higher bits: for 0x80FF4020, GetR
    // shifts to 0x80FF and keeps 0xFF.
    constexpr BYTE GetA() const { return BYTE(mValue >> 24); }
    constexpr BYTE GetR() const { return BYTE(mValue >> 16); }
    constexpr BYTE GetG() const { return BYTE(mValue >> 8); }
    constexpr BYTE GetB() const { return BYTE(mValue); }
    constexpr ARGB GetValue() const { return mValue; }
    void SetValue(ARGB argb) { mValue = argb; }
    // Compares the packed words, so two fully transparent colours with different red, green or
    // blue are unequal.
    constexpr bool operator==(const Color&) const = default;

private:
    // A default colour is opaque black, 0xFF000000, which differs from Color(ARGB(0)), transparent
    // black.
    ARGB mValue = MakeARGB(255, 0, 0, 0);
};

struct Point {
    INT X = 0;
    INT Y = 0;
};
struct PointF {
    REAL X = 0;
    REAL Y = 0;
};
// A corner and a size, not two corners: {10, 20, 30, 40} ends at x = 40 and y = 60. Nothing here
// normalises a negative size.
struct Rect {
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
};
struct RectF {
    REAL X = 0;
    REAL Y = 0;
    REAL Width = 0;
    REAL Height = 0;
};

// Font::pixelSize turns these into pixels at 96 per inch: 12 points give 16 pixels and 300
// document units give 96. World and display units fall to its default case and count as pixels.
enum Unit { UnitWorld = 0, UnitDisplay = 1, UnitPixel = 2, UnitPoint = 3, UnitInch = 4, UnitDocument = 5, UnitMillimeter = 6 };
enum SmoothingMode { SmoothingModeDefault = 0, SmoothingModeHighSpeed = 1, SmoothingModeHighQuality = 2,
                     SmoothingModeNone = 3, SmoothingModeAntiAlias = 4 };
enum TextRenderingHint { TextRenderingHintSystemDefault = 0, TextRenderingHintSingleBitPerPixelGridFit = 1,
                         TextRenderingHintSingleBitPerPixel = 2, TextRenderingHintAntiAliasGridFit = 3,
                         TextRenderingHintAntiAlias = 4, TextRenderingHintClearTypeGridFit = 5 };
enum InterpolationMode { InterpolationModeDefault = 0, InterpolationModeLowQuality = 1,
                         InterpolationModeHighQuality = 2, InterpolationModeBilinear = 3,
                         InterpolationModeBicubic = 4, InterpolationModeNearestNeighbor = 5,
                         InterpolationModeHighQualityBilinear = 6, InterpolationModeHighQualityBicubic = 7 };
// Alternate is the even-odd rule, winding the non-zero one: of two nested rectangles drawn in the
// same direction, the first leaves a hole and the second fills it.
enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };
// Exclude keeps the existing region minus the new one; complement keeps the new one minus the
// existing.
enum CombineMode { CombineModeReplace = 0, CombineModeIntersect = 1, CombineModeUnion = 2, CombineModeXor = 3,
                   CombineModeExclude = 4, CombineModeComplement = 5 };
enum LineCap { LineCapFlat = 0, LineCapSquare = 1, LineCapRound = 2, LineCapTriangle = 3 };
// The value 1 is skipped, so a LineCap cannot simply be cast to a DashCap: LineCapSquare has no
// counterpart.
enum DashCap { DashCapFlat = 0, DashCapRound = 2, DashCapTriangle = 3 };
enum LineJoin { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2, LineJoinMiterClipped = 3 };
enum DashStyle { DashStyleSolid = 0, DashStyleDash = 1, DashStyleDot = 2, DashStyleDashDot = 3,
                 DashStyleDashDotDot = 4, DashStyleCustom = 5 };
enum WrapMode { WrapModeTile = 0, WrapModeTileFlipX = 1, WrapModeTileFlipY = 2, WrapModeTileFlipXY = 3,
                WrapModeClamp = 4 };
// Prepend applies the new transform before those already there: with a scale of 2 in place, a
// prepended move by 10 shifts by 20, an appended one by 10.
enum MatrixOrder { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };
// Bit flags, tested one by one: bold with underline is 5, which has no name here, hence styles are
// passed as INT. Just the bold and italic bits choose a face; showText draws the underline itself.
enum FontStyle { FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2, FontStyleBoldItalic = 3,
                 FontStyleUnderline = 4, FontStyleStrikeout = 8 };
enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };
// Values 2 to 6 match those of Unit; 7 has no counterpart there.
enum MetafileFrameUnit { MetafileFrameUnitPixel = 2, MetafileFrameUnitPoint = 3, MetafileFrameUnitInch = 4,
                         MetafileFrameUnitDocument = 5, MetafileFrameUnitMillimeter = 6,
                         MetafileFrameUnitGdi = 7 };
enum EmfType { EmfTypeEmfOnly = 3, EmfTypeEmfPlusOnly = 4, EmfTypeEmfPlusDual = 5 };
enum ImageLockMode { ImageLockModeRead = 1, ImageLockModeWrite = 2, ImageLockModeUserInputBuf = 4 };

// The patterns run without gaps from 0 to 52, so HatchStyleTotal is their count and the bound for
// a range check, not a pattern.
enum HatchStyle {
    HatchStyleHorizontal = 0, HatchStyleVertical = 1, HatchStyleForwardDiagonal = 2,
    HatchStyleBackwardDiagonal = 3, HatchStyleCross = 4, HatchStyleDiagonalCross = 5,
    HatchStyle05Percent = 6, HatchStyle10Percent = 7, HatchStyle20Percent = 8, HatchStyle25Percent = 9,
    HatchStyle30Percent = 10, HatchStyle40Percent = 11, HatchStyle50Percent = 12, HatchStyle60Percent = 13,
    HatchStyle70Percent = 14, HatchStyle75Percent = 15, HatchStyle80Percent = 16, HatchStyle90Percent = 17,
    HatchStyleLightDownwardDiagonal = 18, HatchStyleLightUpwardDiagonal = 19,
    HatchStyleDarkDownwardDiagonal = 20, HatchStyleDarkUpwardDiagonal = 21,
    HatchStyleWideDownwardDiagonal = 22, HatchStyleWideUpwardDiagonal = 23, HatchStyleLightVertical = 24,
    HatchStyleLightHorizontal = 25, HatchStyleNarrowVertical = 26, HatchStyleNarrowHorizontal = 27,
    HatchStyleDarkVertical = 28, HatchStyleDarkHorizontal = 29, HatchStyleDashedDownwardDiagonal = 30,
    HatchStyleDashedUpwardDiagonal = 31, HatchStyleDashedHorizontal = 32, HatchStyleDashedVertical = 33,
    HatchStyleSmallConfetti = 34, HatchStyleLargeConfetti = 35, HatchStyleZigZag = 36, HatchStyleWave = 37,
    HatchStyleDiagonalBrick = 38, HatchStyleHorizontalBrick = 39, HatchStyleWeave = 40, HatchStylePlaid = 41,
    HatchStyleDivot = 42, HatchStyleDottedGrid = 43, HatchStyleDottedDiamond = 44, HatchStyleShingle = 45,
    HatchStyleTrellis = 46, HatchStyleSphere = 47, HatchStyleSmallGrid = 48, HatchStyleSmallCheckerBoard = 49,
    HatchStyleLargeCheckerBoard = 50, HatchStyleOutlinedDiamond = 51, HatchStyleSolidDiamond = 52,
    HatchStyleTotal = 53,
};

// What LockBits hands out: Width x Height pixels, Stride bytes per row, rows from the top.
struct BitmapData {
    UINT Width = 0;
    UINT Height = 0;
    // Row y starts y * Stride bytes after Scan0. Step by this and not by Width * 4, since rows may
    // be padded.
    INT Stride = 0;
    // Declared as INT because the member takes the name of the PixelFormat alias inside this
    // struct.
    INT PixelFormat = PixelFormat32bppARGB;
    void* Scan0 = nullptr;
    std::uintptr_t Reserved = 0;
};

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    BYTE Data4[8] = {};
    bool operator==(const GUID&) const = default;
};
using CLSID = GUID;

// One installed image encoder; the texts live as long as the process.
struct ImageCodecInfo {
    CLSID Clsid;
    GUID FormatID;
    const WCHAR* CodecName = nullptr;
    const WCHAR* DllName = nullptr;
    const WCHAR* FormatDescription = nullptr;
    const WCHAR* FilenameExtension = nullptr;
    const WCHAR* MimeType = nullptr;
    std::uint32_t Flags = 0;
    std::uint32_t Version = 0;
    std::uint32_t SigCount = 0;
    std::uint32_t SigSize = 0;
    const BYTE* SigPattern = nullptr;
    const BYTE* SigMask = nullptr;
};

enum EncoderParameterValueType { EncoderParameterValueTypeByte = 1, EncoderParameterValueTypeLong = 4 };

// The quality of a JPEG encoding, 0 to 100, as one value of type long.
inline constexpr GUID EncoderQuality{0x1d5be4b5, 0xfa4a, 0x452d, {0x9c, 0xdd, 0x5d, 0xb3, 0x51, 0x05, 0xe7, 0xeb}};

// Value points to NumberOfValues items of the kind Type names, and the caller keeps them alive.
// For JPEG quality 75: Guid is EncoderQuality, NumberOfValues 1, Type 4, and Value the address of
// a ULONG holding 75, which is 32 bits wide here.
struct EncoderParameter {
    GUID Guid;
    ULONG NumberOfValues = 0;
    ULONG Type = 0;
    void* Value = nullptr;
};
// Count starts at 0 and must be set to the number of entries filled in. The struct itself has room
// for one; more need a larger allocation with the extra entries following the first.
struct EncoderParameters {
    UINT Count = 0;
    EncoderParameter Parameter[1];
};

// The resolution a metafile was recorded at.
struct MetafileHeader {
    REAL DpiX = 96;
    REAL DpiY = 96;
    RectF Bounds;
};

} // namespace Gdiplus

// GDI handles: a memory device context, a device-independent bitmap and an enhanced
// metafile, each owned by whoever holds the handle until it deletes it.
struct GdiDC;
// Each handle points to its own struct type, so a bitmap handle passed as a device context does
// not compile; HWND, a void pointer, gives no such check.
struct GdiBitmap;
struct GdiEnhMetaFile;
using HDC = GdiDC*;
using HBITMAP = GdiBitmap*;
using HENHMETAFILE = GdiEnhMetaFile*;
using HWND = void*;
