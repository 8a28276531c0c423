// The drawing-interface stand-in on its own: pixel formats, clip modes, pens, brushes,
// text placement, encoders and metafiles, checked by pixel probes and by real readers.
#include "linux/FontConfiguration.h"
#include "macos/FontFile.h"
#include "windows/gdiplus/GdiPlusGdi.h"
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/gdiplus/GdiPlusStartup.h"
#include "windows/ole/ObjIdl.h"
#include "windows/user/WinBase.h"

#include "support/pzFontFileChanges.h"
#include "support/pzTestTools.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Gdiplus;

const Color kWhite(255, 255, 255, 255);
const Color kBlack(255, 0, 0, 0);
const Color kRed(255, 255, 0, 0);
const Color kBlue(255, 0, 0, 255);

Color pixel(const Bitmap& bitmap, int x, int y) {
    Color c;
    EXPECT_EQ(bitmap.GetPixel(x, y, &c), Ok) << x << "," << y;
    return c;
}

std::wstring wide(const std::filesystem::path& path) {
    const std::string narrow = path.string();
    return std::wstring(narrow.begin(), narrow.end());
}

struct StreamRelease {
    void operator()(IStream* stream) const { stream->Release(); }
};
using OwnedStream = std::unique_ptr<IStream, StreamRelease>;

// A stream over a global block holding the bytes, as a picture file is read.
OwnedStream streamOver(const std::string& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    EXPECT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    IStream* stream = nullptr;
    EXPECT_EQ(CreateStreamOnHGlobal(block, 1, &stream), S_OK);
    return OwnedStream(stream);
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CLSID encoderOf(const wchar_t* mime) {
    UINT count = 0, size = 0;
    EXPECT_EQ(GetImageEncodersSize(&count, &size), Ok);
    std::vector<ImageCodecInfo> list(count);
    EXPECT_EQ(GetImageEncoders(count, size, list.data()), Ok);
    for (const ImageCodecInfo& info : list)
        if (std::wcscmp(info.MimeType, mime) == 0)
            return info.Clsid;
    ADD_FAILURE() << "no encoder";
    return CLSID{};
}

} // namespace

TEST(GdiPlusStandIn, PixelsAreStraightARGBOutsideAndLockBitsHandsOutBlueGreenRedAlpha) {
    Bitmap bitmap(2, 1, PixelFormat32bppARGB);
    ASSERT_EQ(bitmap.GetLastStatus(), Ok);
    ASSERT_EQ(bitmap.SetPixel(0, 0, Color(128, 255, 0, 0)), Ok);
    ASSERT_EQ(bitmap.SetPixel(1, 0, Color(255, 10, 20, 30)), Ok);
    // Half-transparent red keeps its full red although the surface holds it premultiplied.
    EXPECT_EQ(pixel(bitmap, 0, 0), Color(128, 255, 0, 0));
    BitmapData data;
    ASSERT_EQ(bitmap.LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
    const auto* bytes = static_cast<unsigned char*>(data.Scan0);
    const std::vector<unsigned char> seen(bytes, bytes + 8);
    EXPECT_EQ(seen, (std::vector<unsigned char>{0, 0, 255, 128, 30, 20, 10, 255}));
    static_cast<unsigned char*>(data.Scan0)[4] = 200;   // blue of the second pixel
    ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
    EXPECT_EQ(pixel(bitmap, 1, 0), Color(255, 10, 20, 200));
}

TEST(GdiPlusStandIn, BitmapsOfNoOrHugeSizeAreRefused) {
    for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, -1}, std::pair{40000, 2}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const Bitmap bitmap(w, h, PixelFormat32bppARGB);
        EXPECT_EQ(bitmap.GetLastStatus(), InvalidParameter);
        EXPECT_EQ(Graphics(const_cast<Bitmap*>(&bitmap)).GetLastStatus(), InvalidParameter);
    }
}

TEST(GdiPlusStandIn, ClipModesCombineTwoRectanglesExactly) {
    // First rectangle x 0..9, second x 5..14 (both y 0..9); probes at x 2 (first only),
    // 7 (both), 12 (second only) and 17 (neither).
    struct Case {
        CombineMode mode;
        bool first, both, second;
    };
    const Case cases[] = {
        {CombineModeReplace, false, true, true},  {CombineModeIntersect, false, true, false},
        {CombineModeUnion, true, true, true},     {CombineModeExclude, true, false, false},
        {CombineModeXor, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        Bitmap bitmap(20, 10, PixelFormat32bppARGB);
        Graphics graphics(&bitmap);
        graphics.Clear(kWhite);
        graphics.SetClip(Rect{0, 0, 10, 10}, CombineModeReplace);
        graphics.SetClip(RectF{5, 0, 10, 10}, c.mode);
        const SolidBrush black(kBlack);
        graphics.FillRectangle(&black, 0, 0, 20, 10);
        EXPECT_EQ(pixel(bitmap, 2, 5) == kBlack, c.first);
        EXPECT_EQ(pixel(bitmap, 7, 5) == kBlack, c.both);
        EXPECT_EQ(pixel(bitmap, 12, 5) == kBlack, c.second);
        EXPECT_EQ(pixel(bitmap, 17, 5), kWhite);
    }
}

TEST(GdiPlusStandIn, ASavedClipComesBackAfterAPathClip) {
    Bitmap bitmap(20, 20, PixelFormat32bppARGB);
    Graphics graphics(&bitmap);
    graphics.Clear(kWhite);
    graphics.SetClip(Rect{0, 0, 10, 20});
    Region saved;
    graphics.GetClip(&saved);
    GraphicsPath triangle;
    const PointF points[] = {{0, 0}, {20, 0}, {0, 20}};
    triangle.AddPolygon(points, 3);
    graphics.SetClip(&triangle, CombineModeIntersect);
    const SolidBrush red(kRed);
    graphics.FillRectangle(&red, 0, 0, 20, 20);
    EXPECT_EQ(pixel(bitmap, 2, 2), kRed);
    EXPECT_EQ(pixel(bitmap, 8, 18), kWhite);   // inside the rectangle, outside the triangle
    graphics.SetClip(&saved, CombineModeReplace);
    const SolidBrush blue(kBlue);
    graphics.FillRectangle(&blue, 0, 0, 20, 20);
    EXPECT_EQ(pixel(bitmap, 8, 18), kBlue);
    EXPECT_EQ(pixel(bitmap, 15, 5), kWhite);   // the saved rectangle still clips
}

TEST(GdiPlusStandIn, DashLengthsCountInPenWidthsAndIntegerAndFloatFormsAgree) {
    for (const bool integer : {true, false}) {
        SCOPED_TRACE(integer ? "integer form" : "float form");
        Bitmap bitmap(40, 10, PixelFormat32bppARGB);
        Graphics graphics(&bitmap);
        graphics.Clear(kWhite);
        Pen pen(kBlack, 2.0f);
        const REAL pattern[] = {3.0f, 2.0f};   // 6 pixels on, 4 off
        ASSERT_EQ(pen.SetDashPattern(pattern, 2), Ok);
        pen.SetLineCap(LineCapFlat, LineCapFlat, DashCapFlat);
        if (integer)
            graphics.DrawLine(&pen, 0, 5, 40, 5);
        else
            graphics.DrawLine(&pen, 0.0f, 5.0f, 40.0f, 5.0f);
        for (int x = 0; x < 40; ++x) {
            SCOPED_TRACE(x);
            EXPECT_EQ(pixel(bitmap, x, 5) == kBlack, x % 10 < 6);
        }
    }
}

TEST(GdiPlusStandIn, HatchAndTextureBrushesTileFromTheOrigin) {
    Bitmap bitmap(16, 16, PixelFormat32bppARGB);
    Graphics graphics(&bitmap);
    const HatchBrush hatch(HatchStyleHorizontal, kBlack, kWhite);
    graphics.FillRectangle(&hatch, 0, 0, 16, 16);
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(pixel(bitmap, 3, y), y % 8 == 0 ? kBlack : kWhite) << y;

    Bitmap tile(4, 4, PixelFormat32bppARGB);
    Graphics(&tile).Clear(kBlue);
    tile.SetPixel(0, 0, kRed);
    TextureBrush texture(&tile, WrapModeTile);
    texture.TranslateTransform(1, 2);
    graphics.FillRectangle(&texture, 0, 0, 16, 16);
    EXPECT_EQ(pixel(bitmap, 1, 2), kRed);
    EXPECT_EQ(pixel(bitmap, 5, 6), kRed);
    EXPECT_EQ(pixel(bitmap, 2, 2), kBlue);
}

TEST(GdiPlusStandIn, GradientBrushesFollowTheirInterpolationColours) {
    Bitmap bitmap(100, 100, PixelFormat32bppARGB);
    Graphics graphics(&bitmap);
    graphics.Clear(kWhite);
    LinearGradientBrush linear(PointF{0, 0}, PointF{100, 0}, kRed, kBlue);
    graphics.FillRectangle(&linear, 0, 0, 100, 10);
    const Color middle = pixel(bitmap, 50, 5);
    EXPECT_NEAR(middle.GetR(), 127, 3);
    EXPECT_NEAR(middle.GetB(), 128, 3);

    // A path gradient: boundary colour (position 0) at the ellipse, centre colour (1) at
    // its centre point, nothing outside the ellipse.
    GraphicsPath ellipse;
    ellipse.AddEllipse(20.0f, 20.0f, 60.0f, 60.0f);
    PathGradientBrush radial(&ellipse);
    const Color colors[] = {kBlue, kRed};
    const REAL positions[] = {0.0f, 1.0f};
    ASSERT_EQ(radial.SetInterpolationColors(colors, positions, 2), Ok);
    graphics.FillRectangle(&radial, 0, 0, 100, 100);
    EXPECT_NEAR(pixel(bitmap, 50, 50).GetR(), 255, 8);
    EXPECT_NEAR(pixel(bitmap, 21, 50).GetB(), 255, 20);
    EXPECT_EQ(pixel(bitmap, 22, 22), kWhite);   // a corner of the box, outside the ellipse
}

TEST(GdiPlusStandIn, DrawStringPutsTheLineTopAtTheOriginAndMeasuresWithTheSameMetrics) {
    const FontFamily* family = FontFamily::GenericSansSerif();
    const Font font(family, 40.0f, FontStyleRegular, UnitPixel);
    ASSERT_EQ(font.GetLastStatus(), Ok);
    Bitmap bitmap(120, 120, PixelFormat32bppARGB);
    Graphics graphics(&bitmap);
    graphics.Clear(kWhite);
    const SolidBrush black(kBlack);
    const PointF origin{10, 30};
    ASSERT_EQ(graphics.DrawString(L"H", -1, &font, origin, StringFormat::GenericTypographic(), &black), Ok);
    RectF box;
    ASSERT_EQ(graphics.MeasureString(L"H", -1, &font, origin, StringFormat::GenericTypographic(), &box), Ok);
    EXPECT_NEAR(box.Height, font.GetHeight(96), 1e-3);
    // The baseline (the H's lowest ink) lies the cell ascent below the line's top.
    const double ascent = 40.0 * family->GetCellAscent(0) / family->GetEmHeight(0);
    int lowest = -1, highest = 1000, rightmost = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (pixel(bitmap, x, y).GetR() < 128) {
                lowest = std::max(lowest, y);
                highest = std::min(highest, y);
                rightmost = std::max(rightmost, x);
            }
    EXPECT_NEAR(lowest + 1, origin.Y + ascent, 1.5);
    EXPECT_GT(highest, origin.Y);
    EXPECT_LE(rightmost, origin.X + box.Width);
}

// A family's cell holds its whole line as the text's layout measures it (the horizontal header's, or
// OS/2's typographic line where the face asks for it), not the Windows ascent of its OS/2 table: the
// cell ascent is the line's ascent and its leading, which the layout and the other devices put above
// the first baseline, so that a line drawn from its top has that baseline where they have it. Amiri's
// and Latin Modern Math's Windows ascents are two and four times their lines', and Latin Modern
// Math's line has a gap; Noto Color Emoji has colour bitmaps only, of which FreeType reads no metrics.
TEST(GdiPlusStandIn, TheCellHoldsTheLinesOwnAscentLeadingAndDescentWhateverTheWindowsAscent) {
    for (const wchar_t* name : {L"Amiri", L"Latin Modern Math", L"Noto Color Emoji"}) {
        const std::string narrow(name, name + std::wcslen(name));
        SCOPED_TRACE(narrow);
        const pztest::FaceLine line = pztest::faceLineOf(narrow);
        ASSERT_GT(line.em, 0);
        const FontFamily family(name);
        ASSERT_EQ(family.GetLastStatus(), Ok);
        EXPECT_EQ(family.GetEmHeight(0), line.em);
        EXPECT_EQ(family.GetCellAscent(0), line.ascent + std::max(0.0, line.gap));
        EXPECT_EQ(family.GetCellDescent(0), line.descent);
        EXPECT_EQ(family.GetLineSpacing(0), line.ascent + line.descent + std::max(0.0, line.gap));
    }
}

TEST(GdiPlusStandIn, AFamilyThatIsNotInstalledIsRefusedByNameAndReplacedByTheFontConstructor) {
    const FontFamily missing(L"No Such Family 123");
    EXPECT_EQ(missing.GetLastStatus(), FontFamilyNotFound);
    const Font font(L"No Such Family 123", 12.0f, FontStyleBold, UnitPixel);
    EXPECT_EQ(font.GetLastStatus(), Ok);
    const FontFamily dejavu(L"dejavu sans");
    ASSERT_EQ(dejavu.GetLastStatus(), Ok);
    WCHAR name[FontFamily::kFaceSize];
    ASSERT_EQ(dejavu.GetFamilyName(name), Ok);
    EXPECT_EQ(std::wstring(name), L"DejaVu Sans");
}


// A family fontconfig lists whose face does not open (its file cut to its first bytes since it was
// listed, or no descriptor left to open it with) is no family to stand in for: its font answers an
// error, and so do its line's drawing and measuring, rather than the line left out. A face that did
// not open for want of a descriptor opens once one is there.
TEST(GdiPlusStandIn, AListedFamilyWhoseFaceDoesNotOpenAnswersAnError) {
    const auto whole = pztest::renamedDejaVuSans(pztest::scratchDir("gdiplus-face-no-descriptor"), "Nodesc");
    ASSERT_TRUE(AddFontFileToConfiguration(whole.string()));
    Status withoutDescriptors = Ok;
    {
        // A limit of one: the pool of font files gives up every descriptor it holds, and none of
        // them can serve the face either.
        const pztest::DescriptorLimit none(1, true);
        withoutDescriptors = Font(L"Nodesc Sans", 12.0f, FontStyleRegular, UnitPixel).GetLastStatus();
    }
    EXPECT_EQ(withoutDescriptors, GenericError);
    EXPECT_EQ(Font(L"Nodesc Sans", 12.0f, FontStyleRegular, UnitPixel).GetLastStatus(), Ok);

    const auto file = pztest::renamedDejaVuSans(pztest::scratchDir("gdiplus-face-not-opening"), "Cutfce");
    ASSERT_TRUE(AddFontFileToConfiguration(file.string()));
    std::filesystem::resize_file(file, 2000);
    EXPECT_EQ(FontFamily(L"Cutfce Sans").GetLastStatus(), Ok);
    const Font font(L"Cutfce Sans", 12.0f, FontStyleRegular, UnitPixel);
    EXPECT_EQ(font.GetLastStatus(), GenericError);
    Bitmap bitmap(60, 20, PixelFormat32bppARGB);
    Graphics graphics(&bitmap);
    const SolidBrush black(kBlack);
    EXPECT_EQ(graphics.DrawString(L"Cut", -1, &font, PointF{2, 2}, StringFormat::GenericTypographic(), &black),
              GenericError);
    RectF box;
    EXPECT_EQ(graphics.MeasureString(L"Cut", -1, &font, PointF{2, 2}, StringFormat::GenericTypographic(), &box),
              GenericError);
}

// Families are looked up once per name and kept, so a label does not list every installed
// font; what is kept follows the font list, so a family added later is found.
TEST(GdiPlusStandIn, AFamilyAddedAfterItWasRefusedIsFoundAndNamedAsInstalled) {
    const FontFamily before(L"Qzxjvu Sans");
    ASSERT_EQ(before.GetLastStatus(), FontFamilyNotFound);
    EXPECT_EQ(FontFamily(L"qzxjvu sans").GetLastStatus(), FontFamilyNotFound);
    const auto file = pztest::renamedDejaVuSans(pztest::scratchDir("gdiplus-added-family"));
    ASSERT_TRUE(AddFontFileToConfiguration(file.string()));
    for (const wchar_t* asked : {L"qzxjvu sans", L"QZXJVU SANS", L"Qzxjvu Sans"}) {
        SCOPED_TRACE(std::string(asked, asked + std::wcslen(asked)));
        const FontFamily after(asked);
        ASSERT_EQ(after.GetLastStatus(), Ok);
        WCHAR name[FontFamily::kFaceSize];
        ASSERT_EQ(after.GetFamilyName(name), Ok);
        EXPECT_EQ(std::wstring(name), L"Qzxjvu Sans");
    }
    const Font font(L"Qzxjvu Sans", 12.0f, FontStyleRegular, UnitPixel);
    EXPECT_EQ(font.GetLastStatus(), Ok);
    // Names found before the change are still answered as they were.
    const FontFamily dejavu(L"dejavu sans");
    EXPECT_EQ(dejavu.GetLastStatus(), Ok);
}

// Pixel memory of a bitmap that is gone serves the next bitmap of its size: that bitmap must
// start fully transparent, and a brush made from the old one must keep its own picture.
TEST(GdiPlusStandIn, ANewBitmapStartsClearAndABrushKeepsItsPictureAfterItsBitmapIsGone) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<TextureBrush> brush;
        {
            Bitmap red(64, 48, PixelFormat32bppARGB);
            Graphics graphics(&red);
            const SolidBrush fill(kRed);
            ASSERT_EQ(graphics.FillRectangle(&fill, 0, 0, 64, 48), Ok);
            brush = std::make_unique<TextureBrush>(&red);
            ASSERT_EQ(brush->GetLastStatus(), Ok);
        }
        {
            Bitmap blue(64, 48, PixelFormat32bppARGB);
            Graphics graphics(&blue);
            const SolidBrush fill(kBlue);
            ASSERT_EQ(graphics.FillRectangle(&fill, 0, 0, 64, 48), Ok);
        }
        Bitmap fresh(64, 48, PixelFormat32bppARGB);
        int painted = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                painted += pixel(fresh, x, y).GetA() != 0;
        EXPECT_EQ(painted, 0);
        Graphics graphics(&fresh);
        ASSERT_EQ(graphics.FillRectangle(brush.get(), 0, 0, 64, 48), Ok);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{63, 47}, std::pair{31, 20}}) {
            const Color c = pixel(fresh, x, y);
            EXPECT_EQ(c.GetValue(), kRed.GetValue()) << x << "," << y;
        }
    }
}

TEST(GdiPlusStandIn, EncodersAreFoundByMimeTypeAndTheirFilesPassTheirReaders) {
    const auto dir = pztest::scratchDir("gdiplus-encoders");
    Bitmap bitmap(30, 20, PixelFormat32bppARGB);
    {
        Graphics graphics(&bitmap);
        graphics.Clear(Color(0, 255, 255, 255));
        const SolidBrush red(kRed);
        graphics.FillRectangle(&red, 5, 5, 10, 10);
    }
    struct Case {
        const wchar_t* mime;
        const char* file;
        std::string check;
    };
    const Case cases[] = {
        {L"image/png", "a.png", "pngcheck -q"},
        {L"image/jpeg", "a.jpg", "identify -format '%m %wx%h'"},
        {L"image/gif", "a.gif", "identify -format '%m %wx%h'"},
        {L"image/tiff", "a.tif", "tiffinfo"},
        {L"image/bmp", "a.bmp", "identify -format '%m %wx%h'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CLSID encoder = encoderOf(c.mime);
        const auto path = dir / c.file;
        ASSERT_EQ(bitmap.Save(wide(path).c_str(), &encoder), Ok);
        const pztest::RunResult result = pztest::run(c.check + " " + pztest::shellQuote(path.string()));
        EXPECT_TRUE(result.ok()) << result.output;
        if (c.check.rfind("identify", 0) == 0) {
            EXPECT_NE(result.output.find("30x20"), std::string::npos) << result.output;
        }
        // The stand-in reads its own files back, and their size from their header alone.
        const OwnedStream stream = streamOver(fileBytes(path));
        const Image header(stream.get());
        ASSERT_EQ(header.GetLastStatus(), Ok);
        EXPECT_EQ(header.GetWidth(), 30u);
        EXPECT_EQ(header.GetHeight(), 20u);
        const Bitmap back(stream.get());
        ASSERT_EQ(back.GetLastStatus(), Ok);
        EXPECT_EQ(back.GetWidth(), 30u);
        EXPECT_NEAR(pixel(back, 10, 10).GetR(), 255, 8);
    }
}

// An image of a picture file's bytes is its header: it tells the size a file declares without
// taking the memory of its pixels (a bitmap of that file would decode 600 million of them).
TEST(GdiPlusStandIn, AnImageOfAStreamTellsItsSizeFromItsHeaderAlone) {
    const std::size_t decoded = gdiplus::host::PicturesDecoded();
    const Image declared(streamOver(pztest::pngDeclaring(30000, 20000)).get());
    EXPECT_EQ(declared.GetLastStatus(), Ok);
    EXPECT_EQ(declared.GetWidth(), 30000u);
    EXPECT_EQ(declared.GetHeight(), 20000u);
    EXPECT_EQ(declared.surface(), nullptr);
    EXPECT_EQ(gdiplus::host::PicturesDecoded(), decoded);
    EXPECT_EQ(Image(streamOver("not a picture").get()).GetLastStatus(), UnknownImageFormat);
    EXPECT_EQ(Image(static_cast<IStream*>(nullptr)).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Bitmap(static_cast<IStream*>(nullptr)).GetLastStatus(), InvalidParameter);
}

// A stream over a caller's block holds the block's bytes, shrinks but never grows past it,
// lends the block to a reader and frees it with the last reference.
TEST(GdiPlusStandIn, AStreamOverAGlobalBlockHoldsItsBytesAndFreesItWhenReleased) {
    const std::size_t blocks = kernel::host::LiveGlobalBlocks();
    OwnedStream stream = streamOver("abcdef");
    HGLOBAL block = nullptr;
    ASSERT_EQ(GetHGlobalFromStream(stream.get(), &block), S_OK);
    EXPECT_EQ(GlobalSize(block), 6u);
    ASSERT_EQ(stream->SetSize(ULARGE_INTEGER{4}), S_OK);
    char read[8] = {};
    ULONG count = 0;
    EXPECT_EQ(stream->Read(read, sizeof read, &count), S_FALSE);
    EXPECT_EQ(std::string(read, count), "abcd");
    EXPECT_EQ(stream->SetSize(ULARGE_INTEGER{7}), STG_E_MEDIUMFULL);
    EXPECT_EQ(stream->Write("xyz", 3, &count), STG_E_MEDIUMFULL);   // at 4: past the block's 6 bytes
    stream.reset();
    EXPECT_EQ(kernel::host::LiveGlobalBlocks(), blocks);
    IStream* own = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, 1, &own), S_OK);
    EXPECT_EQ(GetHGlobalFromStream(own, &block), E_INVALIDARG);
    own->Release();
}

TEST(GdiPlusStandIn, JpegQualityComesFromTheEncoderParameter) {
    const auto dir = pztest::scratchDir("gdiplus-quality");
    Bitmap bitmap(16, 16, PixelFormat32bppARGB);
    Graphics(&bitmap).Clear(kRed);
    const CLSID jpeg = encoderOf(L"image/jpeg");
    for (const ULONG quality : {50u, 100u}) {
        SCOPED_TRACE(quality);
        ULONG value = quality;
        EncoderParameters parameters;
        parameters.Count = 1;
        parameters.Parameter[0] = EncoderParameter{EncoderQuality, 1, EncoderParameterValueTypeLong, &value};
        const auto path = dir / ("q" + std::to_string(quality) + ".jpg");
        ASSERT_EQ(bitmap.Save(wide(path).c_str(), &jpeg, &parameters), Ok);
        const auto result = pztest::run("identify -format '%Q' " + pztest::shellQuote(path.string()));
        ASSERT_TRUE(result.ok()) << result.output;
        EXPECT_EQ(result.output, std::to_string(quality));
    }
}

TEST(GdiPlusStandIn, AMetafileIsAnEnhancedMetafileOfOneBitmapRecord) {
    const auto dir = pztest::scratchDir("gdiplus-emf");
    const auto path = dir / "picture.emf";
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    {
        Metafile metafile(wide(path).c_str(), memory, RectF{0, 0, 40, 30}, MetafileFrameUnitPixel,
                          EmfTypeEmfPlusDual, L"test\0picture\0");
        {
            Graphics graphics(&metafile);
            const SolidBrush blue(kBlue);
            graphics.FillRectangle(&blue, 0, 0, 20, 30);
        }
        EXPECT_EQ(metafile.GetLastStatus(), Ok);
        HENHMETAFILE handle = metafile.GetHENHMETAFILE();
        ASSERT_NE(handle, nullptr);
        const UINT size = GetEnhMetaFileBits(handle, 0, nullptr);
        std::vector<BYTE> bytes(size);
        EXPECT_EQ(GetEnhMetaFileBits(handle, size, bytes.data()), size);
        DeleteEnhMetaFile(handle);
        // Header, one stretched-bitmap record, end record; the size field is the file's.
        ASSERT_GT(bytes.size(), 108u);
        std::uint32_t total = 0, records = 0, signature = 0;
        std::memcpy(&signature, bytes.data() + 40, 4);
        std::memcpy(&total, bytes.data() + 48, 4);
        std::memcpy(&records, bytes.data() + 52, 4);
        EXPECT_EQ(signature, 0x464D4520u);
        EXPECT_EQ(total, size);
        EXPECT_EQ(records, 3u);
    }
    DeleteDC(memory);
    const auto result = pztest::run("file " + pztest::shellQuote(path.string()));
    EXPECT_NE(result.output.find("Enhanced Metafile"), std::string::npos) << result.output;
}

TEST(GdiPlusStandIn, PicturesAreSavedIntoOleStreams) {
    Bitmap bitmap(8, 8, PixelFormat32bppARGB);
    Graphics(&bitmap).Clear(kRed);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, 1, &stream), S_OK);
    const CLSID png = encoderOf(L"image/png");
    EXPECT_EQ(bitmap.Save(stream, &png), Ok);
    ULARGE_INTEGER size{};
    LARGE_INTEGER zero{};
    ASSERT_EQ(stream->Seek(zero, STREAM_SEEK_END, &size), S_OK);
    ASSERT_EQ(stream->Seek(zero, STREAM_SEEK_SET, nullptr), S_OK);
    std::vector<BYTE> bytes(size.QuadPart);
    ULONG read = 0;
    ASSERT_EQ(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read), S_OK);
    ASSERT_GE(read, 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    // A stream of its own memory is read back from its position.
    ASSERT_EQ(stream->Seek(zero, STREAM_SEEK_SET, nullptr), S_OK);
    const Bitmap back(stream);
    stream->Release();
    EXPECT_EQ(pixel(back, 4, 4), kRed);
}

TEST(GdiPlusStandIn, OnlyVersionOneStarts) {
    std::uintptr_t token = 0;
    GdiplusStartupInput input;
    input.GdiplusVersion = 2;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
    input.GdiplusVersion = 1;
    ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
    EXPECT_TRUE(GdiplusIsStarted());
    GdiplusShutdown(token);
}

namespace {

// The long text drawn in the family into a bitmap of its own.
pztest::FontDrawing drawnText(const std::string& family) {
    const std::u16string characters = pztest::charactersAcrossAFont();
    const std::wstring text(characters.begin(), characters.end());
    const Font font(wide(family).c_str(), 13.0f, FontStyleRegular, UnitPixel);
    Bitmap bitmap(1800, 30, PixelFormat32bppARGB);
    Graphics graphics(&bitmap);
    graphics.Clear(kWhite);
    const SolidBrush black(kBlack);
    pztest::FontDrawing drawn;
    drawn.status = graphics.DrawString(text.c_str(), -1, &font, PointF{2, 4},
                                       StringFormat::GenericTypographic(), &black);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 1800; ++x)
            drawn.pixels.push_back(pixel(bitmap, x, y).GetR());
    return drawn;
}

// How many reads a drawing of the long text in the family makes of its file, counted by the faces'
// read hook, which stays FontFileReads::read.
int readsOfADrawing(const std::string& family, const std::filesystem::path& file) {
    SetFontFileReadHookForTesting(pztest::FontFileReads::read);
    pztest::FontFileReads::path = file.string();
    pztest::FontFileReads::count = 0;
    pztest::FontFileReads::at = 0;
    EXPECT_EQ(drawnText(family).status, Ok);
    return pztest::FontFileReads::count;
}

} // namespace

// An installed font file renamed over by a copy of itself (as a package upgrade does), removed,
// touched, given another mode or another link while a long line reads its glyphs from it, early
// and late in the line: the line is drawn whole, as from the file untouched.
TEST(GdiPlusStandIn, AFontFileChangedWithoutItsBytesAsALineDrawsLeavesTheLineWhole) {
    SetFontFileReadHookForTesting(pztest::FontFileReads::read);
    pztest::expectDrawingsWholeWhateverTheFileUndergoes("Midln",
                                                        pztest::scratchDir("gdiplus-font-changed-midline"),
                                                        AddFontFileToConfiguration, drawnText, Ok);
    SetFontFileReadHookForTesting(nullptr);
}

// A font file cut short in place as a line reads its glyphs (a copy written over it that has not
// reached its end): the face opened anew from the file as it stands does not open, and the line
// answers an error rather than drawing in another font with success.
TEST(GdiPlusStandIn, AFontFileCutAsALineDrawsAnswersAnError) {
    const std::filesystem::path folder = pztest::scratchDir("gdiplus-font-cut");
    // The reads a line makes of its file, counted on a family of its own.
    const std::filesystem::path counted = pztest::renamedDejaVuSans(folder, "Cutcnt");
    const std::filesystem::path file = pztest::renamedDejaVuSans(folder, "Cutlne");
    ASSERT_TRUE(AddFontFileToConfiguration(counted.string()) && AddFontFileToConfiguration(file.string()));
    const int reads = readsOfADrawing("Cutcnt Sans", counted);
    ASSERT_GT(reads, 100);
    pztest::FontFileReads::path = file.string();
    pztest::FontFileReads::count = 0;
    pztest::FontFileReads::at = reads / 4; // a glyph read, past the face's opening
    pztest::FontFileReads::change = [](const std::filesystem::path& cut) {
        std::filesystem::resize_file(cut, 2000);
    };
    const pztest::FontDrawing drawn = drawnText("Cutlne Sans");
    SetFontFileReadHookForTesting(nullptr);
    pztest::FontFileReads::change = nullptr;
    EXPECT_GE(pztest::FontFileReads::count, reads / 4);
    EXPECT_EQ(drawn.status, GenericError);
}

// A font file cut short in place among its glyphs, before a line is drawn (fontconfig listed it
// whole) or as the line reads its glyphs: the face opens from the tables ahead of the cut and the
// glyphs past it do not load, and the line answers an error rather than a success without them.
TEST(GdiPlusStandIn, AFontFileCutAmongItsGlyphsAnswersAnError) {
    const std::filesystem::path folder = pztest::scratchDir("gdiplus-font-cut-glyphs");
    const char* const font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const auto copy = [&](const std::string& family) {
        const std::filesystem::path file = folder / (family + ".ttf");
        pztest::renameFont(font, family, file);
        EXPECT_TRUE(AddFontFileToConfiguration(file.string()));
        return file;
    };
    // The reads a line makes of its file, counted on a family of its own.
    const int reads = readsOfADrawing("Cutglw Sans", copy("Cutglw Sans"));
    ASSERT_GT(reads, 100);
    // The glyphs start near 60,000 bytes into the copy and end near 617,000.
    static std::uintmax_t cutTo = 0;
    const struct {
        std::uintmax_t bytes;
        bool asTheLineReads;
    } cases[] = {{600000, false}, {100000, false}, {600000, true}, {100000, true}};
    char letter = 'a';
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bytes) + (c.asTheLineReads ? " bytes as the line reads" : " bytes before"));
        const std::string family = std::string("Cutgl") + letter++ + " Sans";
        const std::filesystem::path file = copy(family);
        cutTo = c.bytes;
        pztest::FontFileReads::path = file.string();
        pztest::FontFileReads::count = 0;
        pztest::FontFileReads::at = c.asTheLineReads ? reads / 4 : 0;
        pztest::FontFileReads::change = [](const std::filesystem::path& cut) {
            std::filesystem::resize_file(cut, cutTo);
        };
        if (!c.asTheLineReads)
            std::filesystem::resize_file(file, c.bytes);
        const pztest::FontDrawing drawn = drawnText(family);
        if (c.asTheLineReads) {
            EXPECT_GE(pztest::FontFileReads::count, reads / 4);
        }
        EXPECT_EQ(drawn.status, GenericError);
    }
    SetFontFileReadHookForTesting(nullptr);
    pztest::FontFileReads::change = nullptr;
}
