#include "QuartzTestSupport.h"

#include "linux/FontConfiguration.h"
#include "macos/ATSUnicode.h"
#include "macos/FontFile.h"
#include "macos/StringCompare.h"
#include "support/pzFontFileChanges.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const kFamily = "DejaVu Sans";
// QuickDraw's style bits.
constexpr Style kBold = 1;
constexpr Style kItalic = 2;

std::vector<unsigned char> pascal(const std::string& text) {
    std::vector<unsigned char> bytes{static_cast<unsigned char>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

ATSUFontID fontNamed(const std::string& name, Style style = 0) {
    SInt16 family = 0;
    GetFNum(pascal(name).data(), &family);
    ATSUFontID font = kATSUInvalidFontID;
    ATSUFONDtoFontID(family, style, &font);
    return font;
}

ATSUStyle makeStyle(ATSUFontID font, double size, bool underline = false, ATSURGBAlphaColor colour = {0, 0, 0, 1}) {
    ATSUStyle style = nullptr;
    ATSUCreateStyle(&style);
    Fixed points = X2Fix(size);
    Boolean under = underline ? 1 : 0;
    const ATSUAttributeTag tags[] = {kATSUFontTag, kATSUSizeTag, kATSUQDUnderlineTag, kATSURGBAlphaColorTag};
    const ByteCount sizes[] = {sizeof font, sizeof points, sizeof under, sizeof colour};
    const ATSUAttributeValuePtr values[] = {&font, &points, &under, &colour};
    EXPECT_EQ(ATSUSetAttributes(style, 4, tags, sizes, values), noErr);
    return style;
}

struct Line {
    std::u16string text;
    ATSUTextLayout layout = nullptr;
    Line(const std::u16string& characters, ATSUStyle style, CGContextRef context = nullptr) : text(characters) {
        UniCharCount run = text.size();
        EXPECT_EQ(ATSUCreateTextLayoutWithTextPtr(reinterpret_cast<const UniChar*>(text.data()), 0, text.size(),
                                                  text.size(), 1, &run, &style, &layout),
                  noErr);
        ATSLineLayoutOptions options = kATSLineIgnoreFontLeading;
        const ATSUAttributeTag tags[] = {kATSULineLayoutOptionsTag, kATSUCGContextTag};
        const ByteCount sizes[] = {sizeof options, sizeof context};
        const ATSUAttributeValuePtr values[] = {&options, &context};
        EXPECT_EQ(ATSUSetLayoutControls(layout, context == nullptr ? 1 : 2, tags, sizes, values), noErr);
    }
    ~Line() { ATSUDisposeTextLayout(layout); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    double width() const {
        ATSUTextMeasurement before = 1, after = 0, ascent = 0, descent = 0;
        EXPECT_EQ(ATSUGetUnjustifiedBounds(layout, 0, text.size(), &before, &after, &ascent, &descent), noErr);
        EXPECT_EQ(before, 0);
        return Fix2X(after);
    }
};

double attribute(ATSUStyle style, ATSUAttributeTag tag) {
    Fixed value = 0;
    ByteCount size = 0;
    EXPECT_EQ(ATSUGetAttribute(style, tag, sizeof value, &value, &size), noErr);
    return Fix2X(value);
}

// Pixels of the bitmap's rows first .. last (inclusive) whose alpha exceeds half.
int inkedPixels(const QuartzTestBitmap& bitmap, std::size_t width, std::size_t first, std::size_t last) {
    int count = 0;
    for (std::size_t y = first; y <= last; ++y)
        for (std::size_t x = 0; x < width; ++x)
            count += bitmap.pixel(x, y)[3] > 128 ? 1 : 0;
    return count;
}

}  // namespace

TEST(FontManager, FamiliesAreFoundByNameWithoutRegardToCaseAndTheSystemNamesFallBack) {
    SInt16 exact = 0;
    SInt16 lower = 0;
    SInt16 missing = 7;
    GetFNum(pascal(kFamily).data(), &exact);
    GetFNum(pascal("dejavu sans").data(), &lower);
    GetFNum(pascal("No Such Family Qz").data(), &missing);
    EXPECT_NE(exact, 0);
    EXPECT_EQ(exact, lower);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(FMGetFontFamilyFromName(pascal("No Such Family Qz").data()), kInvalidFontFamily);
    SInt16 application = 0;
    GetFNum(pascal("applfont").data(), &application);
    EXPECT_EQ(application, applFont);
    EXPECT_EQ(FMGetFontFamilyFromName(pascal("systemfont").data()), systemFont);
    Str255 name{};
    GetFontName(systemFont, name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), kFamily);
    GetFontName(exact, name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), kFamily);
    // The drawing code's default family resolves even where the machine lacks it.
    SInt16 geneva = 0;
    GetFNum(pascal("Geneva").data(), &geneva);
    EXPECT_NE(geneva, 0);
    ATSUFontID byName = kATSUInvalidFontID;
    EXPECT_EQ(ATSUFindFontFromName(kFamily, 11, kFontFamilyName, kFontMacintoshPlatform, kFontNoScriptCode,
                                   kFontNoLanguageCode, &byName),
              noErr);
    EXPECT_EQ(byName, fontNamed(kFamily));
    EXPECT_FALSE(GetFontStandInFontFolders().empty());
}

// A name no family answers is remembered, so that a missing default font does not list every
// installed font for each text; a font file added later still brings its family.
TEST(FontManager, AFamilyMissingAtFirstIsFoundOnceItsFontFileIsAdded) {
    EXPECT_EQ(FMGetFontFamilyFromName(pascal("Qzxjvu Sans").data()), kInvalidFontFamily);
    EXPECT_EQ(FMGetFontFamilyFromName(pascal("qzxjvu sans").data()), kInvalidFontFamily);
    const auto file = pztest::renamedDejaVuSans(pztest::scratchDir("fonts-added-family"));
    ASSERT_TRUE(AddFontStandInFontFile(file.string()));
    const FMFontFamily added = FMGetFontFamilyFromName(pascal("QZXJVU SANS").data());
    ASSERT_NE(added, kInvalidFontFamily);
    Str255 name{};
    GetFontName(added, name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), "Qzxjvu Sans");
    EXPECT_NE(FMGetFontFamilyFromName(pascal(kFamily).data()), added);
}

// The line's metrics are the horizontal header's, whatever the face's Windows ascent (Amiri's is more
// than twice its line's), and a face of colour bitmaps only, for which FreeType reads none, has them
// from the same tables.
TEST(ATSUI, VerticalMetricsComeFromTheFontsTablesAtTheSize) {
    for (const char* family : {kFamily, "Liberation Sans", "Amiri", "Noto Color Emoji"}) {
        SCOPED_TRACE(family);
        // The oracle reads the horizontal header and the em size from the file fontconfig matches.
        const pztest::FaceLine line = pztest::faceLineOf(family);
        ASSERT_GT(line.em, 0);
        ATSUStyle style = makeStyle(fontNamed(family), 12);
        EXPECT_NEAR(attribute(style, kATSUAscentTag), 12 * line.ascent / line.em, 1e-4);
        EXPECT_NEAR(attribute(style, kATSUDescentTag), 12 * line.descent / line.em, 1e-4);
        EXPECT_NEAR(attribute(style, kATSULeadingTag), 12 * line.gap / line.em, 1e-4);
        ATSUDisposeStyle(style);
    }
}

TEST(ATSUI, LineWidthsAddUpAndScaleWithTheSize) {
    ATSUStyle small = makeStyle(fontNamed(kFamily), 12);
    ATSUStyle large = makeStyle(fontNamed(kFamily), 24);
    const double two = Line(u"ll", small).width();
    EXPECT_GT(two, 1.0);
    EXPECT_NEAR(Line(u"llll", small).width(), 2 * two, 1e-3);
    EXPECT_NEAR(Line(u"ll", large).width(), 2 * two, 1e-3);
    EXPECT_EQ(Line(u"", small).width(), 0);
    EXPECT_GT(Line(u"abc", small).width(), Line(u"ab", small).width());
    ATSUDisposeStyle(small);
    ATSUDisposeStyle(large);
}

TEST(ATSUI, TextIsDrawnAboveItsBaselineInTheStyleColourWithUnderlineBelow) {
    for (const bool underline : {false, true}) {
        SCOPED_TRACE(underline ? "underlined" : "plain");
        QuartzTestBitmap bitmap(100, 60);
        ATSUStyle style = makeStyle(fontNamed(kFamily), 40, underline, {1, 0, 0, 1});
        {
            Line line(u"HH", style, bitmap.context());
            // Baseline at y = 20 of the unflipped space: row 39 from the top.
            EXPECT_EQ(ATSUDrawText(line.layout, 0, 2, X2Fix(10), X2Fix(20)), noErr);
        }
        ATSUDisposeStyle(style);
        EXPECT_GT(inkedPixels(bitmap, 100, 12, 38), 200);
        EXPECT_EQ(inkedPixels(bitmap, 100, 0, 8), 0);
        const int below = inkedPixels(bitmap, 100, 41, 59);
        if (underline)
            EXPECT_GT(below, 40);
        else
            EXPECT_EQ(below, 0);
        bool red = false;
        for (std::size_t x = 0; x < 100 && !red; ++x)
            red = isColour(bitmap.pixel(x, 25), 255, 0, 0, 255);
        EXPECT_TRUE(red);
    }
}

TEST(ATSUI, TextDrawnAfterAnImageOfThePageWasMadeLeavesTheImageAsItWas) {
    QuartzTestBitmap bitmap(100, 60);
    CGImageRef before = CGBitmapContextCreateImage(bitmap.context());
    ASSERT_NE(before, nullptr);
    ATSUStyle style = makeStyle(fontNamed(kFamily), 40);
    {
        Line line(u"HH", style, bitmap.context());
        EXPECT_EQ(ATSUDrawText(line.layout, 0, 2, X2Fix(10), X2Fix(20)), noErr);
    }
    ATSUDisposeStyle(style);
    EXPECT_GT(inkedPixels(bitmap, 100, 12, 38), 200);
    QuartzTestBitmap shown(100, 60);
    CGContextDrawImage(shown.context(), CGRectMake(0, 0, 100, 60), before);
    EXPECT_EQ(inkedPixels(shown, 100, 0, 59), 0);
    CGImageRelease(before);
}

TEST(ATSUI, ClipModeTurnsTheGlyphsIntoTheClipForWhatIsPaintedNext) {
    QuartzTestBitmap bitmap(100, 60);
    CGContextRef context = bitmap.context();
    ATSUStyle style = makeStyle(fontNamed(kFamily), 40);
    CGContextSaveGState(context);
    CGContextSetTextDrawingMode(context, kCGTextClip);
    {
        Line line(u"HH", style, context);
        EXPECT_EQ(ATSUDrawText(line.layout, 0, 2, X2Fix(10), X2Fix(20)), noErr);
    }
    EXPECT_EQ(inkedPixels(bitmap, 100, 0, 59), 0);   // nothing painted by the text itself
    CGContextSetRGBFillColor(context, 0, 0, 1, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 100, 60));
    const int inside = inkedPixels(bitmap, 100, 0, 59);
    EXPECT_GT(inside, 200);
    EXPECT_LT(inside, 100 * 60 / 2);
    CGContextRestoreGState(context);
    CGContextFillRect(context, CGRectMake(0, 0, 100, 60));
    EXPECT_EQ(inkedPixels(bitmap, 100, 0, 59), 100 * 60);
    ATSUDisposeStyle(style);
}

TEST(ATSUI, BadFontsRunsAndMissingContextsAreRefused) {
    ATSUStyle style = nullptr;
    ASSERT_EQ(ATSUCreateStyle(&style), noErr);
    ATSUFontID unknown = 0x7FFFFFF0;
    const ATSUAttributeTag tag = kATSUFontTag;
    const ByteCount size = sizeof unknown;
    const ATSUAttributeValuePtr value = &unknown;
    EXPECT_EQ(ATSUSetAttributes(style, 1, &tag, &size, &value), kATSUInvalidFontErr);
    Fixed ascent = 0;
    EXPECT_EQ(ATSUGetAttribute(style, kATSUAscentTag, sizeof ascent, &ascent, nullptr), kATSUNotSetErr);
    const UniChar text[] = {'a', 'b'};
    const UniCharCount runs[] = {1, 1};
    ATSUStyle styles[] = {style, style};
    ATSUTextLayout layout = nullptr;
    EXPECT_EQ(ATSUCreateTextLayoutWithTextPtr(text, 0, 2, 2, 2, runs, styles, &layout), paramErr);
    ATSUStyle good = makeStyle(fontNamed(kFamily), 10);
    Line line(u"ab", good);
    EXPECT_EQ(ATSUDrawText(line.layout, 0, 2, 0, 0), paramErr);   // no context set
    Rect image{};
    EXPECT_EQ(ATSUMeasureTextImage(line.layout, 0, 2, 0, 0, &image), noErr);
    EXPECT_LT(image.top, 0);
    EXPECT_GT(image.right, image.left);
    ATSUDisposeStyle(good);
    ATSUDisposeStyle(style);
}

// A face keeps the ink boxes of the glyphs it measured, each glyph number in the slot of its
// remainder: "A" and the characters after it are DejaVu Sans glyphs 36, 1060, 2084 and 3108, all
// in one slot, and each text measures as it does the first time, in whatever order.
TEST(ATSUI, EachGlyphMeasuresItsOwnInkBoxWhateverWasMeasuredBefore) {
    ATSUStyle style = makeStyle(fontNamed(kFamily), 100);
    const std::u16string texts[] = {u"A", u"\u048F", u"\u158D", u"\u2199"};
    auto measured = [&](const std::u16string& text) {
        Line line(text, style);
        Rect image{};
        EXPECT_EQ(ATSUMeasureTextImage(line.layout, 0, text.size(), 0, 0, &image), noErr);
        return std::vector<SInt16>{image.left, image.top, image.right, image.bottom};
    };
    std::vector<std::vector<SInt16>> first;
    for (const std::u16string& text : texts)
        first.push_back(measured(text));
    for (std::size_t i = 1; i < first.size(); ++i)
        ASSERT_NE(first[i], first[0]) << "glyphs of boxes of their own";
    const std::size_t order[] = {0, 3, 1, 0, 2, 2, 0};
    for (const std::size_t i : order) {
        SCOPED_TRACE(i);
        EXPECT_EQ(measured(texts[i]), first[i]);
    }
    ATSUDisposeStyle(style);
}

// A family of one upright face asked for in italic and in bold italic is drawn as fontconfig's
// match makes it up (the machine's configuration slants and emboldens such a face, as
// fontconfig's stock rules do), and measured as drawn: the ink box holds the slanted, emboldened
// ink to within a pixel on each side, while the advance stays the upright face's.
TEST(ATSUI, AStyleTheMatchMakesUpIsMeasuredAsItIsDrawn) {
    // A family of its own: another test finds "Qzxjvu Sans" missing until it adds it.
    const char* const family = "Qzxslt Sans";
    const auto file = pztest::renamedDejaVuSans(pztest::scratchDir("fonts-made-up-styles"), "Qzxslt");
    ASSERT_TRUE(AddFontStandInFontFile(file.string()));
    const std::size_t width = 200, height = 160;
    const double x = 40, baseline = 130;   // from the top; ATSUDrawText takes y upwards
    const ATSUStyle upright = makeStyle(fontNamed(family), 100);
    const double advance = Line(u"I", upright).width();
    ATSUDisposeStyle(upright);
    const struct {
        const char* name;
        Style style;
        bool leans;
    } cases[] = {{"plain", 0, false}, {"italic", kItalic, true}, {"bold italic", kBold | kItalic, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuartzTestBitmap bitmap(width, height);
        ATSUStyle style = makeStyle(fontNamed(family, c.style), 100);
        Rect measured{};
        {
            Line line(u"I", style, bitmap.context());
            EXPECT_EQ(ATSUDrawText(line.layout, 0, 1, X2Fix(x), X2Fix(static_cast<double>(height) - baseline)), noErr);
            EXPECT_EQ(ATSUMeasureTextImage(line.layout, 0, 1, X2Fix(x), X2Fix(baseline), &measured), noErr);
            EXPECT_DOUBLE_EQ(line.width(), advance);
        }
        ATSUDisposeStyle(style);
        // The ink's bounds, and the left edge of its lowest and highest rows.
        int left = static_cast<int>(width), right = -1, top = -1, bottom = -1, footLeft = 0, headLeft = 0;
        for (std::size_t row = 0; row < height; ++row)
            for (std::size_t column = 0; column < width; ++column) {
                if (bitmap.pixel(column, row)[3] == 0)
                    continue;
                const int px = static_cast<int>(column), py = static_cast<int>(row);
                if (top < 0)
                    headLeft = px;
                if (py != bottom)
                    footLeft = px;
                top = top < 0 ? py : top;
                bottom = py;
                left = std::min(left, px);
                right = std::max(right, px);
            }
        ASSERT_GE(right, 0) << "no ink";
        EXPECT_NEAR(measured.left, left, 1);
        EXPECT_NEAR(measured.right, right + 1, 1);
        EXPECT_NEAR(measured.top, top, 1);
        EXPECT_NEAR(measured.bottom, bottom + 1, 1);
        if (c.leans)
            EXPECT_GT(headLeft - footLeft, 10) << "a stem of 73 pixels leaning";
        else
            EXPECT_NEAR(headLeft, footLeft, 1);
    }
}

TEST(ToolboxNumbers, FixedPointAndStringComparison) {
    EXPECT_EQ(X2Fix(1.5), 98304);
    EXPECT_EQ(FixRound(X2Fix(2.5)), 3);
    EXPECT_EQ(FixRound(X2Fix(-2.5)), -3);
    EXPECT_DOUBLE_EQ(Fix2X(X2Fix(-0.25)), -0.25);
    EXPECT_EQ(X2Fix(1e9), 0x7FFFFFFF);
    const auto geneva = pascal("Geneva");
    const auto lower = pascal("geneva");
    EXPECT_TRUE(EqualString(geneva.data(), lower.data(), false, false));
    EXPECT_FALSE(EqualString(geneva.data(), lower.data(), true, false));
    EXPECT_FALSE(EqualString(geneva.data(), pascal("Genev").data(), false, false));
}

TEST(ATSUI, TextThroughTheDrawingCodesFlipStandsUpright) {
    // The device's text transform on its flipped page: baseline 40 down, y upwards again.
    QuartzTestBitmap bitmap(100, 60);
    bitmap.flip();
    CGContextRef context = bitmap.context();
    CGContextTranslateCTM(context, 0, 40);
    CGContextScaleCTM(context, 1, -1);
    ATSUStyle style = makeStyle(fontNamed(kFamily), 40);
    {
        Line line(u"T", style, context);
        EXPECT_EQ(ATSUDrawText(line.layout, 0, 1, X2Fix(10), 0), noErr);
    }
    ATSUDisposeStyle(style);
    // An upright T: its bar (below the cap height, about 29 units above the baseline, row 11)
    // is wide, its stem near the baseline narrow.
    const int bar = inkedPixels(bitmap, 100, 12, 12);
    const int stem = inkedPixels(bitmap, 100, 37, 37);
    EXPECT_GT(bar, 15);
    EXPECT_GT(stem, 2);
    EXPECT_LT(stem, bar / 2);
    EXPECT_EQ(inkedPixels(bitmap, 100, 42, 59), 0);
}

TEST(ATSUI, TextOnAPDFPageEmbedsItsFontAndComesBackWhenThePageIsDrawnTurned) {
    CFMutableDataRef data = CFDataCreateMutable(kCFAllocatorDefault, 0);
    CGDataConsumerRef consumer = CGDataConsumerCreateWithCFData(data);
    const CGRect box = CGRectMake(0, 0, 100, 60);
    CGContextRef pdf = CGPDFContextCreate(consumer, &box, nullptr);
    CGDataConsumerRelease(consumer);
    CGContextBeginPage(pdf, &box);
    ATSUStyle style = makeStyle(fontNamed(kFamily), 40, false, {1, 0, 0, 1});
    {
        Line line(u"HH", style, pdf);
        EXPECT_EQ(ATSUDrawText(line.layout, 0, 2, X2Fix(10), X2Fix(20)), noErr);
    }
    ATSUDisposeStyle(style);
    CGContextEndPage(pdf);
    CGContextRelease(pdf);
    const auto folder = pztest::scratchDir("atsui_pdf_text");
    const std::string path = (folder / "text.pdf").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(CFDataGetBytePtr(data)), CFDataGetLength(data));
    const pztest::RunResult fonts = pztest::run("pdffonts " + pztest::shellQuote(path));
    EXPECT_NE(fonts.output.find("DejaVuSans"), std::string::npos) << fonts.output;
    // The page turned a quarter: its 100 x 60 points become 60 x 100 pixels.
    CGDataProviderRef provider = CGDataProviderCreateWithCFData(data);
    CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
    CGDataProviderRelease(provider);
    CFRelease(data);
    ASSERT_NE(document, nullptr);
    QuartzTestBitmap bitmap(60, 100);
    CGContextTranslateCTM(bitmap.context(), 60, 0);
    CGContextRotateCTM(bitmap.context(), 1.5707963f);
    CGContextDrawPDFPage(bitmap.context(), CGPDFDocumentGetPage(document, 1));
    CGPDFDocumentRelease(document);
    EXPECT_GT(inkedPixels(bitmap, 60, 0, 99), 200);
    // Text at x 10 .. 60 of the page now lies in rows 90 .. 40 from the top.
    EXPECT_EQ(inkedPixels(bitmap, 60, 0, 30), 0);
}

namespace {

// The long text drawn in the family into a bitmap of its own.
pztest::FontDrawing drawnText(const std::string& family) {
    const std::u16string text = pztest::charactersAcrossAFont();
    QuartzTestBitmap bitmap(1800, 30);
    ATSUStyle style = makeStyle(fontNamed(family), 10);
    pztest::FontDrawing drawn;
    {
        Line line(text, style, bitmap.context());
        drawn.status = ATSUDrawText(line.layout, 0, text.size(), X2Fix(2), X2Fix(8));
    }
    ATSUDisposeStyle(style);
    drawn.pixels = bitmap.bytes();
    return drawn;
}

} // namespace

// An installed font file renamed over by a copy of itself (as a package upgrade does), removed,
// touched, given another mode or another link while a long text reads its glyphs from it, early
// and late in the text: the text is drawn whole, as from the file untouched. The descriptor the
// face reads keeps reading the file's own bytes; a file whose modification time moved is taken
// as written, and the text is read again, before it is drawn, from the face opened anew.
TEST(ATSUI, AFontFileChangedWithoutItsBytesAsATextDrawsLeavesTheTextWhole) {
    SetFontFileReadHookForTesting(pztest::FontFileReads::read);
    pztest::expectDrawingsWholeWhateverTheFileUndergoes("Midtx",
                                                        pztest::scratchDir("atsui-font-changed-midtext"),
                                                        AddFontFileToConfiguration, drawnText, noErr);
    SetFontFileReadHookForTesting(nullptr);
}
