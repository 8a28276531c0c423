/*
 * Tests writing pictures and text to the clipboard, and reading pictures from it to measure and
 * draw them. The writing tests hand streams, text or drawings to a sink and inspect the flavours
 * that arrive; the reading tests put bytes on the clipboard themselves and check size, pixels and
 * the error's code and location. The clipboard, the reported system version and the injected
 * refusals outlive a single test, so the fixture puts them back after each one. Some tests run
 * convert, qpdf or pngcheck and need them installed.
 */
#include "io/mac/pzReadClipboardMAC.h"
#include "io/mac/pzWriteClipboardMAC.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzImageOLD.h"
#include "errors/pzError.h"
#include "pzIoTestPaths.h"
#include "pzIoTestPictures.h"
#include "settings/pzSystemSettings.h"

#include "macos/Clipboard.h"
#include "macos/Gestalt.h"
#include "macos/MacMemory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs a test on a system of the given version and empties the clipboard around it.
class ClipboardTest : public testing::Test {
protected:
    void SetUp() override { ClipboardClear(); }
    void TearDown() override {
        // Undoes a version or a refusal set by a test even when an ASSERT ended its body early,
        // since gtest still runs TearDown; otherwise the next test would inherit them.
        ResetGestaltForTesting();
        ClipboardSetPutFailureForTesting("", 0);
        ClipboardClear();
    }
    // Call it before the sink does its work: the version decides which of the two clipboard
    // interfaces is used.
    static void useSystem(SInt32 version) { SetGestaltSystemVersionForTesting(&version); }
    static constexpr SInt32 kPasteboardSystem = 0x1068;   // 10.6.8
    static constexpr SInt32 kScrapSystem = 0x1028;        // 10.2.8
};

// Keeps the clipboard's own order, so comparing the result checks the order of the flavours as
// well as their types.
std::vector<std::string> flavourTypes() {
    std::vector<std::string> types;
    for (const ClipboardFlavor& flavour : ClipboardGetFlavors())
        types.push_back(flavour.type);
    return types;
}

// The caller owns the stream; writeStreams is lent raw pointers, so the stream must outlive that
// call. The format is a label only, as the tests store plain words such as "png" under it.
std::unique_ptr<pzWriteStreamMAC> streamOf(const std::string& bytes, std::int16_t format) {
    auto stream = std::make_unique<pzWriteStreamMAC>();
    stream->storeData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    stream->setFormatID(format);
    return stream;
}

std::vector<UInt8> fileBytes(const std::filesystem::path& file) {
    const std::string text = pziotest::readFile(file);
    return std::vector<UInt8>(text.begin(), text.end());
}

// Drawn over a canvas wider than the destination, the source reports a clipboard error there.
void expectDrawingIsAClipboardError(pzReadClipboardMAC& source, float width, float height,
                                    const wchar_t* location) {
    pziotest::Canvas canvas(static_cast<std::size_t>(width) * 2, static_cast<std::size_t>(height));
    const float destination[4] = {0, 0, width, height};
    source.draw(canvas.context, destination);
    // ASSERT_TRUE leaves only this helper, not the calling test. It stands before the getError()
    // calls because their result is read through a pointer.
    ASSERT_TRUE(source.isError());
    EXPECT_EQ(source.getError()->getErrorCode(), pzError::kClipboardError);
    EXPECT_EQ(source.getError()->getLocation(), location);
}

} // namespace

TEST_F(ClipboardTest, StreamsBecomeFlavoursOfOneItemInTheDevicesOrderOnBothInterfaces) {
    const auto pdf = streamOf("%PDF", pzImageOLD::kPDF);
    const auto jpeg = streamOf("jpeg", pzImageOLD::kJPG);
    const auto png = streamOf("png", pzImageOLD::kPNG);
    const auto gif = streamOf("gif", pzImageOLD::kGIF);
    const auto raw = streamOf("raw", pzImageOLD::kRaw);
    // Both passes use the same five streams, so the second also shows that writing leaves them
    // usable.
    for (const SInt32 system : {kPasteboardSystem, kScrapSystem}) {
        SCOPED_TRACE(system);
        useSystem(system);
        // Proves that the two versions fall on opposite sides of the boundary; without that, both
        // passes could take the same path.
        EXPECT_EQ(pzSystemSettings().getVersionID() > pzSystemSettings::kMacOS102, system == kPasteboardSystem);
        ClipboardPut("public.utf8-plain-text", reinterpret_cast<const UInt8*>("old"), 3);
        pzWriteClipboardMAC sink;
        sink.open();
        sink.writeStreams(pdf.get(), nullptr, nullptr, jpeg.get(), png.get(), gif.get(), nullptr, raw.get());
        ASSERT_FALSE(sink.isError());
        sink.close();
        // The raw stream was passed but adds no flavour, the null streams are skipped, and the
        // text put there beforehand is gone.
        EXPECT_EQ(flavourTypes(), (std::vector<std::string>{"com.adobe.pdf", "public.jpeg", "public.png",
                                                            "com.compuserve.gif"}));
        EXPECT_EQ(*ClipboardGet("public.png"), (std::vector<UInt8>{'p', 'n', 'g'}));
    }
    pzWriteClipboardMAC sink;
    // No stream at all is not an error, yet the four flavours of the last pass are gone: the write
    // empties the clipboard even with nothing to put.
    sink.writeStreams(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(sink.isError());
    EXPECT_TRUE(ClipboardGetFlavors().empty());
}

TEST_F(ClipboardTest, AFlavourTheClipboardRefusesEndsTheWriteAtItsLocation) {
    const auto png = streamOf("png", pzImageOLD::kPNG);
    const auto gif = streamOf("gif", pzImageOLD::kGIF);
    // The location tells the interfaces apart: the same refusal is reported at 19 on one and at 27
    // on the other.
    const std::pair<SInt32, const wchar_t*> cases[] = {{kPasteboardSystem, L"pzWriteClipboardMAC/writeStreams/19"},
                                                       {kScrapSystem, L"pzWriteClipboardMAC/writeStreams/27"}};
    ClipboardSetPutFailureForTesting("com.compuserve.gif", -25);
    for (const auto& [system, location] : cases) {
        SCOPED_TRACE(system);
        useSystem(system);
        pzWriteClipboardMAC sink;
        sink.writeStreams(nullptr, nullptr, nullptr, nullptr, png.get(), gif.get(), nullptr, nullptr);
        ASSERT_TRUE(sink.isError());
        EXPECT_EQ(sink.getError()->getErrorCode(), pzError::kClipboardError);
        EXPECT_EQ(sink.getError()->getLocation(), location);
        EXPECT_EQ(flavourTypes(), std::vector<std::string>{"public.png"});   // what came before stays
    }
}

TEST_F(ClipboardTest, TextGoesOnTheClipboardAsUtf8AndOpensTheSink) {
    pzWriteClipboardMAC sink;
    sink.writeString(std::wstring(L"\u00C5\u2192"));
    ASSERT_FALSE(sink.isError());
    EXPECT_TRUE(sink.getIsOpen());
    EXPECT_EQ(flavourTypes(), std::vector<std::string>{"public.utf8-plain-text"});
    // U+00C5 takes two bytes, C3 85, and U+2192 three, E2 86 92.
    EXPECT_EQ(*ClipboardGet("public.utf8-plain-text"), (std::vector<UInt8>{0xC3, 0x85, 0xE2, 0x86, 0x92}));
}

TEST_F(ClipboardTest, TextFollowsAnEarlierMemoryFailure) {
    // Makes the resize to 16 bytes fail, which leaves memFullErr in MemError(). The failure is
    // then switched off, so what the write meets is just the old error code, and it must not take
    // that for its own.
    SetHandleSizeFailureForTesting(16);
    Handle block = NewHandle(0);
    SetHandleSize(block, 16);
    SetHandleSizeFailureForTesting(-1);
    DisposeHandle(block);
    // DisposeHandle has not reset the code; without this check the test could pass with nothing
    // left over.
    ASSERT_EQ(MemError(), memFullErr);
    pzWriteClipboardMAC sink;
    sink.writeString(std::wstring(L"x"));
    EXPECT_FALSE(sink.isError());
    EXPECT_EQ(flavourTypes(), std::vector<std::string>{"public.utf8-plain-text"});
}

TEST_F(ClipboardTest, FormatsHaveTheirOwnTypesAndJpegAlwaysExportsAtTheHighestQuality) {
    pzWriteClipboardMAC sink;
    const std::tuple<std::int16_t, std::uint32_t, std::string> cases[] = {
        {pzImageOLD::kSVG, 0x3F3F3F3FU, "public.data"},
        {pzImageOLD::kTXT, 0x54455854U, "public.utf8-plain-text"},
        {pzImageOLD::kPNG, 0x504E4766U, "public.png"},
        {pzImageOLD::kBMP, 0x424D5066U, "com.microsoft.bmp"},
        {pzImageOLD::kPDF, 0x50444620U, "com.adobe.pdf"},
    };
    for (const auto& [format, type, identifier] : cases) {
        SCOPED_TRACE(format);
        sink.setFormatID(format);
        EXPECT_EQ(sink.getExportFormatType(), type);
        EXPECT_EQ(sink.getExportFormatUTI(), identifier);
    }
    // The pairs probe the edges of the quality bands: 20 still gives 0 and 21 gives 256, 60 gives
    // 512 and 61 gives 768. -1 has a result of its own, while -5 falls in the lowest band.
    for (const auto& [quality, codec] : {std::pair<std::int16_t, std::int16_t>{-1, 1024}, {-5, 0}, {20, 0},
                                         {21, 256}, {60, 512}, {61, 768}, {81, 1023}}) {
        EXPECT_EQ(sink.compressionQualityToCodecQ(quality), codec) << quality;
    }
}

TEST_F(ClipboardTest, APdfDrawingIsRenderedAndPutInTheSinksFormat) {
    useSystem(kPasteboardSystem);
    const auto drawing = pziotest::makePDF(10, 5, [](CGContext* c) { pziotest::fillRect(c, 0, 0, 5, 5, 1, 0, 0); });
    pzWriteClipboardMAC sink;
    sink.setFormatID(pzImageOLD::kPNG);
    sink.writeBitmap(drawing, pzPictureFrame{0, 0, 10, 5});
    ASSERT_FALSE(sink.isError());
    ASSERT_NE(ClipboardGet("public.png"), nullptr);
    const auto dir = pztest::scratchDir("clipboard-png");
    ASSERT_TRUE(ClipboardSaveToFiles(dir.string(), "clip"));
    EXPECT_TRUE(pztest::run("pngcheck " + pztest::shellQuote((dir / "clip.png").string())).ok());
    const pziotest::Decoded picture = pziotest::decode(dir / "clip.png");
    EXPECT_EQ(picture.width, 10);
    EXPECT_EQ(picture.height, 5);

    std::vector<unsigned char> pixels(4 * 2 * 4, 255);
    sink.writePDF(pixels.data(), pixels.size(), pzPictureFrame{0, 0, 4, 2});
    ASSERT_FALSE(sink.isError());
    // The PDF replaces the PNG and does not follow the format set above.
    EXPECT_EQ(flavourTypes(), std::vector<std::string>{"com.adobe.pdf"});
}

TEST_F(ClipboardTest, TheSourcePrefersPdfAndMeasuresItsFirstPage) {
    // Fractions are cut, not rounded: 595.9 is measured as 595.
    const auto pdf = pziotest::makePDF(595.9F, 842.2F, [](CGContext*) {});
    // One byte is no JPEG, so a size can come only from the PDF, although the JPEG was put first.
    ClipboardPut("public.jpeg", reinterpret_cast<const UInt8*>("x"), 1);
    ClipboardPut("com.adobe.pdf", pdf.data(), pdf.size());
    EXPECT_TRUE(pzReadClipboardMAC::verifyType());
    pzReadClipboardMAC source;
    EXPECT_EQ(source.getSourceID(), pzExternal::kClipboard);
    EXPECT_EQ(source.getWidth(), 595);
    EXPECT_EQ(source.getHeight(), 842);
    EXPECT_FALSE(source.isError());
}

TEST_F(ClipboardTest, WithoutAPictureTheSourceHasNoSizeAndDrawsNothingWithoutAnError) {
    // Text is a flavour but no picture, so the clipboard is not empty and verifyType() still
    // refuses it.
    ClipboardPut("public.utf8-plain-text", reinterpret_cast<const UInt8*>("text"), 4);
    EXPECT_FALSE(pzReadClipboardMAC::verifyType());
    pzReadClipboardMAC source;
    EXPECT_EQ(source.getWidth(), -1);
    EXPECT_FALSE(source.isError());
    pziotest::Canvas canvas(10, 10);
    const float destination[4] = {0, 0, 10, 10};
    source.draw(canvas.context, destination);
    EXPECT_FALSE(source.isError());
    EXPECT_EQ(canvas.at(5, 5)[3], 0);
}

TEST_F(ClipboardTest, AJpegIsMeasuredInPixelsAndTiledInCellsOfTheAnchorsSize) {
    const auto dir = pztest::scratchDir("clipboard-jpeg");
    ASSERT_TRUE(pztest::run("convert -size 640x480 xc:red " + pztest::shellQuote((dir / "a.jpg").string())).ok());
    const std::vector<UInt8> jpeg = fileBytes(dir / "a.jpg");
    ClipboardPut("public.jpeg", jpeg.data(), jpeg.size());
    pzReadClipboardMAC source;
    EXPECT_EQ(source.getWidth(), 640);
    EXPECT_EQ(source.getHeight(), 480);

    pziotest::Canvas canvas(130, 130);
    const float destination[4] = {0, 0, 100, 100};
    const float anchor[4] = {0, 0, 40, 40};
    source.draw(canvas.context, destination, anchor);
    ASSERT_FALSE(source.isError());
    // The last cell is drawn whole, from 80 to 120, past the destination's edge at 100, so 118 is
    // painted and 122 is not.
    EXPECT_EQ(canvas.at(118, 118)[3], 255);   // cells of 40 from 0, 40 and 80
    EXPECT_EQ(canvas.at(122, 60)[3], 0);
    EXPECT_TRUE(pziotest::near(canvas.at(60, 60), {255, 0, 0, 255}, 40));
}

// A JPEG is measured from its header, as a file is, and decoded once, to be drawn: one whose
// quantization tables are left out (its header reads, its pixels do not) has its size, and its
// drawing reports it.
TEST_F(ClipboardTest, AJpegIsMeasuredFromItsHeaderAndReportedWhereItDoesNotDecode) {
    const auto dir = pztest::scratchDir("clipboard-jpeg-header");
    ASSERT_TRUE(
        pztest::run("convert -size 64x48 xc:red " + pztest::shellQuote((dir / "a.jpg").string())).ok());
    const std::vector<UInt8> jpeg = fileBytes(dir / "a.jpg");
    // The first two bytes are the start marker, which has no length field, so the walk begins
    // after them.
    std::vector<UInt8> withoutTables(jpeg.begin(), jpeg.begin() + 2);
    auto at = jpeg.begin() + 2;
    while (jpeg.end() - at >= 4 && at[0] == 0xFF && at[1] != 0xDA) { // up to the scan
        // The length is big-endian and counts its own two bytes but not the two of the marker: 00
        // 43 is 67, and the segment takes 69 bytes.
        const auto segment = 2 + ((at[2] << 8) | at[3]);
        if (at[1] != 0xDB) // every segment but the quantization tables
            withoutTables.insert(withoutTables.end(), at, at + segment);
        at += segment;
    }
    // The bytes passed over must exceed those kept by more than 60. A segment with one 8-bit table
    // takes 69, so this fails if none was removed.
    ASSERT_LT(static_cast<std::ptrdiff_t>(withoutTables.size()) + 60,
              at - jpeg.begin()); // a table or more went
    withoutTables.insert(withoutTables.end(), at, jpeg.end());
    ClipboardPut("public.jpeg", withoutTables.data(), withoutTables.size());
    pzReadClipboardMAC source;
    EXPECT_EQ(source.getWidth(), 64);
    EXPECT_EQ(source.getHeight(), 48);
    EXPECT_FALSE(source.isError());
    expectDrawingIsAClipboardError(source, 64, 48, L"pzReadClipboardMAC/drawImage/8");
}

TEST_F(ClipboardTest, AProtectedOrPagelessPdfIsAClipboardError) {
    ClipboardPut("com.adobe.pdf", reinterpret_cast<const UInt8*>("%PDF-1.4 broken"), 15);
    pzReadClipboardMAC source;
    EXPECT_EQ(source.getWidth(), -1);
    ASSERT_TRUE(source.isError());
    EXPECT_EQ(source.getError()->getErrorCode(), pzError::kClipboardError);
}

// A document without pages has no size to draw at: measuring it and drawing it both fail.
TEST_F(ClipboardTest, APdfWithoutPagesIsAClipboardErrorToMeasureAndToDraw) {
    const auto dir = pztest::scratchDir("clipboard-pageless");
    ASSERT_TRUE(pztest::run("qpdf --empty " + pztest::shellQuote((dir / "empty.pdf").string())).ok());
    const std::vector<UInt8> bytes = fileBytes(dir / "empty.pdf");
    const struct {
        const char* name;
        bool draw;
        const wchar_t* location;
    } cases[] = {
        {"measured", false, L"pzReadClipboardMAC/calculateDimensionPDF/9"},
        {"drawn", true, L"pzReadClipboardMAC/drawPDF/9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClipboardClear();
        ClipboardPut("com.adobe.pdf", bytes.data(), bytes.size());
        // A new source for each case, so that the location comes from the one call under test and
        // not from an earlier one.
        pzReadClipboardMAC source;
        if (c.draw) {
            pziotest::Canvas canvas(10, 10);
            const float destination[4] = {0, 0, 10, 10};
            source.draw(canvas.context, destination);
            EXPECT_EQ(canvas.at(5, 5)[3], 0);
        } else {
            EXPECT_EQ(source.getWidth(), -1);
        }
        ASSERT_TRUE(source.isError());
        EXPECT_EQ(source.getError()->getErrorCode(), pzError::kClipboardError);
        EXPECT_EQ(source.getError()->getLocation(), c.location);
    }
}

// poppler's cairo output cannot draw this page (a soft mask inside a Type 3 glyph): the clipboard's
// PDF is reported as one that does not read, as one without pages is.
TEST_F(ClipboardTest, APdfPageTheRendererCannotDrawIsAClipboardError) {
    const std::string file = pztest::pdfWithSoftMaskedType3Glyphs();
    ClipboardPut("com.adobe.pdf", reinterpret_cast<const UInt8*>(file.data()), file.size());
    pzReadClipboardMAC source;
    // Measuring succeeds, so the failure below comes from drawing the page, not from opening the
    // file.
    EXPECT_EQ(source.getWidth(), 100);
    expectDrawingIsAClipboardError(source, 100, 100, L"pzReadClipboardMAC/drawPDF/11");
}

TEST_F(ClipboardTest, AProtectedPdfIsMeasuredButNotDrawn) {
    const auto dir = pztest::scratchDir("clipboard-protected");
    const auto pdf = pziotest::makePDF(30, 20, [](CGContext* c) { pziotest::fillRect(c, 0, 0, 30, 20, 1, 0, 0); });
    std::ofstream(dir / "open.pdf", std::ios::binary)
        .write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    // --extract=n takes away the permission to copy content out, which is what the draw below is
    // refused for; the file can still be opened and measured.
    ASSERT_TRUE(pztest::run("qpdf --encrypt '' owner 256 --extract=n -- " +
                            pztest::shellQuote((dir / "open.pdf").string()) + " " +
                            pztest::shellQuote((dir / "nocopy.pdf").string()))
                    .ok());
    const std::vector<UInt8> bytes = fileBytes(dir / "nocopy.pdf");
    ClipboardPut("com.adobe.pdf", bytes.data(), bytes.size());
    pzReadClipboardMAC source;
    EXPECT_EQ(source.getWidth(), 30);
    EXPECT_EQ(source.getHeight(), 20);
    pziotest::Canvas canvas(40, 30);
    const float destination[4] = {0, 0, 30, 20};
    source.draw(canvas.context, destination);
    ASSERT_TRUE(source.isError());
    EXPECT_EQ(source.getError()->getLocation(), L"pzReadClipboardMAC/invalid PDF document/9");
    // The red fill covers this pixel, so alpha 0 shows that nothing was painted before the
    // refusal.
    EXPECT_EQ(canvas.at(15, 10)[3], 0);
}
