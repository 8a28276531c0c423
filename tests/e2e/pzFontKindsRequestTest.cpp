// Faces of every kind fontconfig hands over are drawn with their own glyphs on both plug-ins, not
// only those of sfnt fonts: Type 1 (a .t1 file, a .pfb file beside DejaVu Sans, and the stock
// configuration's "Nimbus Sans Narrow"), Type 42 (DejaVu Sans made into one) and a PCF bitmap font
// ("Fixed", which a configuration that accepts bitmap fonts answers with 9x15, DejaVu Sans beside
// it). Each text is drawn in the PNG stream, the PNG file and the default plug-in's PDF file as
// FreeType draws it itself at the same size (Pillow's rendering): about as many dark pixels, over
// the same columns and rows. A face's glyph 0 in each character's place (Type 1's draws nothing,
// the others' a box) misses both. A Type 42 file cut among its glyph names, which FreeType still
// opens, answers the error of a face that does not open, between two hosts and under a kept
// plug-in.
#include "pzE2eSupport.h"
#include "pzPlugIns.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 400;
constexpr int kHeight = 60;
constexpr int kBaseline = 40;
const char* const kText = "Hamburgefonstiv";

using pze2e::kPlugIns;

// DejaVu Sans as a Type 42 font, written by fontTools: the TrueType file's bytes in the sfnts
// strings (each of an even number of bytes and one byte of padding) and its glyphs by name.
fs::path type42DejaVuSans(const fs::path& folder) {
    const fs::path written = folder / "DejaVuSans.t42";
    const pztest::RunResult made =
        pztest::runPython("source, written = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', '" +
                          written.string() + "'\n" + R"(
from fontTools.ttLib import TTFont
font = TTFont(source)
data = open(source, 'rb').read()
head = font['head']
em = head.unitsPerEm
lines = ['%!PS-TrueTypeFont-1.0-1.0', '11 dict begin', '/FontName /DejaVuSans def', '/FontType 42 def',
         '/PaintType 0 def', '/FontMatrix [1 0 0 1 0 0] def',
         '/FontBBox [%g %g %g %g] def' % (head.xMin / em, head.yMin / em, head.xMax / em, head.yMax / em),
         '/FontInfo 2 dict dup begin /FamilyName (DejaVu Sans) def',
         '/FullName (DejaVu Sans) def end readonly def',
         '/Encoding StandardEncoding def', '/sfnts [']
for start in range(0, len(data), 32766):
    hexed = data[start:start + 32766].hex() + '00'
    lines.append('<' + '\n'.join(hexed[i:i + 72] for i in range(0, len(hexed), 72)) + '>')
lines.append('] def')
order = font.getGlyphOrder()
lines.append('/CharStrings %d dict dup begin' % len(order))
lines += ['/%s %d def' % (name, glyph) for glyph, name in enumerate(order)]
lines += ['end readonly def', 'FontName currentdict end definefont pop', '']
open(written, 'w').write('\n'.join(lines))
)");
    EXPECT_TRUE(made.ok()) << made.output;
    return written;
}

// The file the stock configuration (the machine's own) hands over for the family.
std::string stockFile(const std::string& family) {
    return pze2e::tool("fc-match -f '%{file}' " + pztest::shellQuote(family));
}

struct FontKind {
    const char* kind;
    std::string file; // drawn alone in a font folder of its own, but for the stock configuration's
    const char* family;
    int size; // a bitmap font's is its strike's, the one size FreeType draws it at
    bool besideDejaVu = false;
    bool stock = false; // the machine's own configuration, not a font folder
};

std::string script(const FontKind& font) {
    return "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) +
           ")\rBackground(white;;0)\r" + "AddText(10;" + std::to_string(kBaseline) + ";\"" + kText + "\";\"" +
           font.family + "\";" + std::to_string(font.size) +
           ";plain;black)\rSaveAsPNGFile(\"text.png\";replace)\r" + "SaveAsPDFFile(\"text.pdf\";replace)\r";
}

// FreeType's own rendering of the text in the file's face at the size, on the baseline, as a
// picture of the drawing's size.
pze2e::Pixels freeTypeDrawn(const FontKind& font, const fs::path& folder) {
    const fs::path picture = folder / "freetype.png";
    const pztest::RunResult drawn = pztest::runPython(
        "from PIL import Image, ImageDraw, ImageFont\n"
        "font = ImageFont.truetype('" +
        font.file + "', " + std::to_string(font.size) + ")\n" + "picture = Image.new('RGB', (" +
        std::to_string(kWidth) + ", " + std::to_string(kHeight) + "), 'white')\n" +
        "ImageDraw.Draw(picture).text((10, " + std::to_string(kBaseline) + "), '" + kText +
        "', font=font, fill='black', anchor='ls')\n" + "picture.save('" + picture.string() + "')\n");
    EXPECT_TRUE(drawn.ok()) << drawn.output;
    return pze2e::decode(picture, kWidth, kHeight);
}

// Kinds of pixel, by their channels.
bool isDark(int red, int, int) { return red < 128; }
bool isBlue(int red, int green, int blueness) { return blueness > 160 && red < 100 && green < 100; }
bool isYellow(int red, int green, int blueness) { return red > 200 && green > 200 && blueness < 100; }

template <typename Kind> bool pixelIs(Kind kind, const pze2e::Pixels& picture, int x, int y) {
    return kind(picture.channel(x, y, 0), picture.channel(x, y, 1), picture.channel(x, y, 2));
}

// The columns and rows the pixels of a kind span.
struct PixelBox {
    int left = std::numeric_limits<int>::max();
    int right = -1;
    int top = std::numeric_limits<int>::max();
    int bottom = -1;
};

template <typename Kind> PixelBox boxOf(const pze2e::Pixels& picture, Kind kind) {
    PixelBox box;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (pixelIs(kind, picture, x, y))
                box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y),
                       std::max(box.bottom, y)};
    return box;
}

// The drawn text is FreeType's: its dark pixels within a tenth of FreeType's count (our text is
// drawn unhinted, FreeType's hinted), their box within two pixels of FreeType's on every side.
void expectFreeTypesText(const pze2e::Pixels& drawn, const pze2e::Pixels& freeType) {
    ASSERT_FALSE(drawn.empty());
    const int dark = pze2e::darkPixels(drawn);
    const int expected = pze2e::darkPixels(freeType);
    EXPECT_NEAR(dark, expected, expected / 10);
    const PixelBox box = boxOf(drawn, isDark);
    const PixelBox wanted = boxOf(freeType, isDark);
    EXPECT_NEAR(box.left, wanted.left, 2);
    EXPECT_NEAR(box.right, wanted.right, 2);
    EXPECT_NEAR(box.top, wanted.top, 2);
    EXPECT_NEAR(box.bottom, wanted.bottom, 2);
}

std::vector<FontKind> fontKinds(const fs::path& folder) {
    return {
        {"Type 1", "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1", "Nimbus Sans", 24},
        {"Type 1 in segments, DejaVu Sans beside it", "/usr/share/fonts/X11/Type1/NimbusSans-Regular.pfb",
         "Nimbus Sans", 24, true},
        {"Type 42", type42DejaVuSans(folder).string(), "DejaVu Sans", 24},
        {"PCF bitmaps, DejaVu Sans beside them", "/usr/share/fonts/X11/misc/9x15.pcf.gz", "Fixed", 15, true},
        {"the stock configuration's Type 1 face", stockFile("Nimbus Sans Narrow"), "Nimbus Sans Narrow", 24,
         false, true},
    };
}

// The host's options that load the plug-in library.
std::string hostOptions(const std::string& plugin) { return plugin == PZ_PLUGIN_LIBRARY ? "" : "--windows"; }

// What each plug-in answers for a face that does not open whole or cannot draw its text.
const struct {
    const char* plugin;
    const char* error;
} kRefusals[] = {{PZ_PLUGIN_LIBRARY, "ATSU error. (-8796)"},
                 {PZ_WINDOWS_PLUGIN_LIBRARY, "Runtime error. (1)"}};

// The environment of a host that draws from a font folder holding the file (and DejaVu Sans where
// asked), or from the machine's own configuration with caches of its own.
std::string fontEnvironment(const FontKind& font, const std::string& name) {
    const pze2e::FontFolder fonts = pze2e::fontFolder(name);
    if (font.stock)
        return "XDG_CACHE_HOME=" + pztest::shellQuote((fonts.folder / "cache").string());
    fs::copy_file(font.file, fonts.fonts / fs::path(font.file).filename());
    if (font.besideDejaVu)
        fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fonts.fonts / "DejaVuSans.ttf");
    return fonts.environment;
}

} // namespace

TEST(FontKindsRequest, FacesThatAreNoSfntFontDrawTheirOwnGlyphsAsFreeTypeDoes) {
    const fs::path folder = pztest::scratchDir("font_kinds");
    int n = 0;
    for (const FontKind& font : fontKinds(folder)) {
        SCOPED_TRACE(font.kind);
        if (font.stock) {
            const std::string format =
                pze2e::tool("fc-match -f '%{fontformat}' " + pztest::shellQuote(font.family));
            EXPECT_EQ(format, "Type 1") << "the stock configuration hands over " << font.file;
        }
        const pze2e::Pixels freeType = freeTypeDrawn(font, folder);
        ASSERT_GT(pze2e::darkPixels(freeType), 200);
        for (const auto& p : kPlugIns) {
            SCOPED_TRACE(p.name);
            const std::string name = "font_kinds_" + std::to_string(++n);
            const std::string options = hostOptions(p.plugin);
            const pze2e::HostRun run =
                pze2e::runHost(name, script(font), options, {}, fontEnvironment(font, name + "_fonts"));
            ASSERT_EQ(run.exitCode, 0) << run.err;
            {
                SCOPED_TRACE("PNG stream");
                expectFreeTypesText(pze2e::decode(pze2e::entryFile(run, "PNGf"), kWidth, kHeight), freeType);
            }
            {
                SCOPED_TRACE("PNG file");
                expectFreeTypesText(pze2e::decode(run.database / "text.png", kWidth, kHeight), freeType);
            }
            // The --windows plug-in's own PDF writer embeds no font: a reader draws its text in a font
            // of the reader's.
            if (!options.empty())
                continue;
            SCOPED_TRACE("PDF file");
            const fs::path pdf = run.database / "text.pdf";
            pze2e::tool("qpdf --check " + pztest::shellQuote(pdf.string()));
            expectFreeTypesText(pze2e::decode(pze2e::rasterisePdf(pdf), kWidth, kHeight), freeType);
        }
    }
}

// X's cursor font, a bitmap font of a character set FreeType maps to no Unicode: each plug-in
// answers the error of a face that does not open, and saves none of its files, rather than draw each
// character as its glyph 0 (as the --windows plug-in did, with success).
TEST(FontKindsRequest, AFaceWhoseCharacterMapFindsNoGlyphForUnicodeTextAnswersAnError) {
    const FontKind font{"PCF of no Unicode map", "/usr/share/fonts/X11/misc/cursor.pcf.gz", "cursor", 24};
    int n = 0;
    for (const auto& p : kRefusals) {
        SCOPED_TRACE(p.plugin);
        const std::string name = "font_kinds_no_map_" + std::to_string(++n);
        const pze2e::HostRun run = pze2e::runHost(name, script(font), hostOptions(p.plugin), {},
                                                  fontEnvironment(font, name + "_fonts"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(p.error), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(run.database / "text.png"));
        EXPECT_FALSE(fs::exists(run.database / "text.pdf"));
    }
}

namespace {

// 9x15's strike: 15 px from the top of its line to the bottom, 12 above the baseline and 3 below (its
// accelerators', X's FONT_ASCENT and FONT_DESCENT).
constexpr int kStrikeLine = 15;
constexpr int kTextTop = 20;

// The ink of a request drawn in "Fixed", which a configuration that accepts bitmap fonts answers with
// 9x15, DejaVu Sans beside it.
pze2e::Pixels fixedDrawn(const std::string& name, const std::string& request, const pze2e::PlugIn& p,
                         int width, int height) {
    const FontKind font{"PCF bitmaps", "/usr/share/fonts/X11/misc/9x15.pcf.gz", "Fixed", kStrikeLine, true};
    const pze2e::HostRun run =
        pze2e::runHost(name, request, hostOptions(p.plugin), {}, fontEnvironment(font, name + "_fonts"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return pze2e::decode(pze2e::entryFile(run, "PNGf"), width, height);
}

// The rows of the picture that hold dark pixels.
std::vector<int> darkRows(const pze2e::Pixels& picture) {
    std::vector<int> rows;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (pixelIs(isDark, picture, x, y)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

} // namespace

// A bitmap font's lines are its strike's on both plug-ins, as the layout measures and each drawing
// places them: a text of two lines set from its top has each line's ink within that line's 15 px,
// the second line's the first's a line lower, and both plug-ins draw them on the same rows. The face
// had a line of no height: both lines on one baseline at the text's top, their ink above it.
TEST(FontKindsRequest, ABitmapFontsLinesStandOneBelowTheOther) {
    const std::string request = "OpenDrawing(200;80)\rBackground(white;;0)\rAddText(10;" +
                                std::to_string(kTextTop) +
                                ";\"Hamburg\\nHamburg\";\"Fixed\";15;plain;black;left;top)\r";
    std::vector<std::vector<int>> drawn;
    int n = 0;
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        const pze2e::Pixels text = fixedDrawn("font_kinds_lines_" + std::to_string(++n), request, p, 200, 80);
        ASSERT_FALSE(text.empty());
        const std::vector<int> rows = darkRows(text);
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(rows.front(), kTextTop);
        EXPECT_LT(rows.back(), kTextTop + 2 * kStrikeLine);
        const auto second =
            std::find_if(rows.begin(), rows.end(), [](int row) { return row >= kTextTop + kStrikeLine; });
        std::vector<int> firstLowered(rows.begin(), second);
        for (int& row : firstLowered)
            row += kStrikeLine;
        EXPECT_FALSE(firstLowered.empty());
        EXPECT_EQ(firstLowered, std::vector<int>(second, rows.end()));
        drawn.push_back(rows);
    }
    EXPECT_NEAR(drawn[0].front(), drawn[1].front(), 1);
    EXPECT_NEAR(drawn[0].back(), drawn[1].back(), 1);
}

// A chart's title of two lines in the bitmap font lies within the background sized to it, on both
// plug-ins alike; it was a line under the title.
TEST(FontKindsRequest, ABitmapFontsTitleLiesWithinItsBackground) {
    const std::string request = "OpenDrawing(300;200)\rBackground(white;;0)\rBarChart()\rChartData(3 5 4)\r"
                                "TitleStyle(\"Fixed\";15;plain;blue)\rTitleText(\"Hamburg\\nHamburg\")\r"
                                "TitleBackground(yellow;;1;red)\r";
    std::vector<PixelBox> drawn;
    int n = 0;
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        const pze2e::Pixels chart =
            fixedDrawn("font_kinds_title_" + std::to_string(++n), request, p, 300, 200);
        ASSERT_FALSE(chart.empty());
        const PixelBox ink = boxOf(chart, isBlue);
        const PixelBox background = boxOf(chart, isYellow);
        ASSERT_GE(ink.bottom, 0);
        EXPECT_GT(ink.bottom - ink.top + 1, kStrikeLine) << "two lines of ink";
        EXPECT_GE(ink.top, background.top);
        EXPECT_LE(ink.bottom, background.bottom);
        EXPECT_GE(ink.left, background.left);
        EXPECT_LE(ink.right, background.right);
        drawn.push_back(ink);
    }
    EXPECT_NEAR(drawn[0].top, drawn[1].top, 2);
    EXPECT_NEAR(drawn[0].bottom, drawn[1].bottom, 2);
}

// The Type 42 font cut among its glyph names (FreeType opens it, its later characters without a
// glyph), between two hosts and between a kept plug-in's requests: the request answers the error
// of a face that does not open and saves nothing.
TEST(FontKindsRequest, ATypeFortyTwoFontCutAmongItsGlyphNamesAnswersAnError) {
    const fs::path folder = pztest::scratchDir("font_kinds_cut");
    const fs::path whole = type42DejaVuSans(folder);
    const FontKind font{"Type 42", whole.string(), "DejaVu Sans", 24};
    // At the start of a glyph's name some way before the file's end: FreeType reads the names
    // before it as the font's whole list.
    const std::string bytes = pztest::readText(whole);
    const std::size_t cut = bytes.rfind('\n', bytes.size() - 20000) + 1;
    int n = 0;
    for (const auto& p : kRefusals) {
        SCOPED_TRACE(p.plugin);
        const pze2e::FontFolder fonts = pze2e::fontFolder("font_kinds_cut_" + std::to_string(++n));
        const fs::path copy = fonts.fonts / whole.filename();
        fs::copy_file(whole, copy);
        const fs::path scriptFile = fonts.folder / "text.txt";
        std::ofstream(scriptFile, std::ios::binary) << script(font);
        const std::string draw = "draw=" + scriptFile.string();
        const std::string cutCopy =
            "run=truncate -s " + std::to_string(cut) + " " + pztest::shellQuote(copy.string());

        const fs::path kept = fonts.folder / "kept";
        const pze2e::StepsRun run = pze2e::runLoadedSteps(
            p.plugin, kept,
            {draw, "run=rm -f " + pztest::shellQuote((kept / "text.png").string()), cutCopy, draw},
            fonts.environment);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(pze2e::errorOf(kept, 1), "");
        EXPECT_EQ(pze2e::errorOf(kept, 2), p.error);
        EXPECT_FALSE(fs::exists(kept / "text.png"));

        const fs::path fresh = fonts.folder / "fresh";
        ASSERT_EQ(pze2e::runLoadedSteps(p.plugin, fresh, {draw}, fonts.environment).exitCode, 0);
        EXPECT_EQ(pze2e::errorOf(fresh, 1), p.error);
        EXPECT_FALSE(fs::exists(fresh / "text.png"));
    }
}
