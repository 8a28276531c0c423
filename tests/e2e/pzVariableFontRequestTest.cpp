// A variable font's named instances are spaced as they are drawn: a family of one variable font
// whose two masters differ in their advances and stems (built here with fontTools' varLib), drawn
// plain (its Regular instance) and bold (its Bold instance), left and right aligned. Each line's
// glyphs stand one advance of their own instance apart, and a right-aligned line ends at its
// anchor, on both plug-ins: the shaper is given the instance cairo draws, where it shaped every
// instance with the default one's advances (bold glyphs drawn into each other, and a right-aligned
// bold line placed as a plain one). The Windows plug-in's PDF of the same lines names and measures
// each instance as itself.
#include "pzE2eSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kFamily = "Stretch Var";
// The masters' glyph "I": a stem drawn from the left side bearing, in a font of 1,000 units an em.
constexpr double kUnitsPerEm = 1000;
constexpr double kLeftBearing = 50;
struct Instance {
    const char* style;
    double advance;   // in font units
    double stem;
};
constexpr Instance kRegular{"plain", 400, 100};
constexpr Instance kBold{"bold", 1000, 300};

constexpr int kSize = 36;
constexpr int kWidth = 400;
constexpr int kRightAnchor = 390;
constexpr int kLetters = 4;

// The variable font: a weight axis from the Regular master (400) to the Bold one (700), with a
// named instance at each; its file names itself `postScriptName` where one is given.
void writeFont(const fs::path& file, const std::string& postScriptName = "") {
    const pztest::RunResult written = pztest::runPython(
        "path, family, bearing = '" + file.string() + "', '" + kFamily + "', " + std::to_string(kLeftBearing) +
        "\nnames = {'familyName': family, 'styleName': 'Regular'" +
        (postScriptName.empty() ? "" : ", 'psName': '" + postScriptName + "'") + "}" +
        "\nmasters = [(400, " + std::to_string(kRegular.advance) + ", " + std::to_string(kRegular.stem) +
        "), (700, " + std::to_string(kBold.advance) + ", " + std::to_string(kBold.stem) + ")]\n" + R"(
import os
from fontTools import varLib
from fontTools.designspaceLib import AxisDescriptor, DesignSpaceDocument, InstanceDescriptor, SourceDescriptor
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

def stem(width):
    pen = TTGlyphPen(None)
    pen.moveTo((bearing, 0)); pen.lineTo((bearing, 700)); pen.lineTo((bearing + width, 700))
    pen.lineTo((bearing + width, 0)); pen.closePath()
    return pen.glyph()

document = DesignSpaceDocument()
axis = AxisDescriptor()
axis.tag, axis.name, axis.minimum, axis.default, axis.maximum = 'wght', 'Weight', 400, 400, 700
document.addAxis(axis)
for weight, advance, width in masters:
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(['.notdef', 'space', 'I'])
    builder.setupCharacterMap({0x20: 'space', 0x49: 'I'})
    builder.setupGlyf({'.notdef': stem(width), 'space': TTGlyphPen(None).glyph(), 'I': stem(width)})
    builder.setupHorizontalMetrics({name: (int(advance), int(bearing)) for name in ('.notdef', 'space', 'I')})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable(names)
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    builder.setupPost()
    master = path + '.%d.ttf' % weight
    builder.save(master)
    source = SourceDescriptor()
    source.path, source.location = master, {'Weight': weight}
    document.addSource(source)
    instance = InstanceDescriptor()
    instance.familyName, instance.styleName = family, 'Bold' if weight == 700 else 'Regular'
    instance.location = {'Weight': weight}
    document.addInstance(instance)
font, _, _ = varLib.build(document)
font.save(path)
for weight, _, _ in masters:
    os.remove(path + '.%d.ttf' % weight)
)");
    ASSERT_TRUE(written.ok()) << written.output;
}

struct Line {
    const Instance* instance;
    bool right;      // aligned right at kRightAnchor, else left at x 10
    int baseline;
};
const Line kLines[] = {{&kRegular, false, 40}, {&kBold, false, 100}, {&kBold, true, 160}, {&kRegular, true, 220}};
constexpr int kHeight = 240;

std::string script() {
    std::string text = "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\rBackground(white)\r";
    for (const Line& line : kLines)
        text += "AddText(" + std::to_string(line.right ? kRightAnchor : 10) + ";" + std::to_string(line.baseline) +
                ";\"" + std::string(kLetters, 'I') + "\";\"" + kFamily + "\";" + std::to_string(kSize) + ";" +
                line.instance->style + ";black" + (line.right ? ";right" : "") + ")\r";
    return text;
}

struct InkRun {
    int start;
    int width;
};

// The dark runs along the row, the picture's border columns left out.
std::vector<InkRun> darkRuns(const pze2e::Pixels& picture, int y) {
    std::vector<InkRun> runs;
    for (int x = 2; x < picture.width - 2; ++x) {
        if (picture.channel(x, y, 0) >= 128)
            continue;
        if (runs.empty() || runs.back().start + runs.back().width != x)
            runs.push_back({x, 0});
        ++runs.back().width;
    }
    return runs;
}

// Each line's glyphs stand one advance of their own instance apart, and a right-aligned line
// ends at its anchor; each stem is as wide as its instance's where `stems` says the picture's
// glyphs are drawn from the instance itself.
void expectEachLineSpacedByItsInstance(const pze2e::Pixels& picture, bool stems) {
    const double scale = kSize / kUnitsPerEm;
    for (const Line& line : kLines) {
        SCOPED_TRACE(std::string(line.instance->style) + (line.right ? ", right aligned" : ""));
        const std::vector<InkRun> runs = darkRuns(picture, line.baseline - 10);
        ASSERT_EQ(runs.size(), static_cast<std::size_t>(kLetters));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (stems) {
                EXPECT_NEAR(runs[i].width, line.instance->stem * scale, 1.5) << "letter " << i;
            }
            if (i > 0) {
                EXPECT_NEAR(runs[i].start - runs[i - 1].start, line.instance->advance * scale, 1.5)
                    << "letter " << i;
            }
        }
        if (line.right) {
            const double end = runs.back().start + (line.instance->advance - kLeftBearing) * scale;
            EXPECT_NEAR(end, kRightAnchor, 2.0) << "the line's end";
        }
    }
}

// The width a PDF's font of that name gives the character, in thousandths of the em, read from
// its font dictionary (the writer leaves them uncompressed); -1 without such a font.
int pdfWidth(const std::string& pdf, const std::string& font, char character) {
    const std::regex dictionary("/BaseFont /" + font + " /FirstChar ([0-9]+) /LastChar [0-9]+ /Widths \\[([^\\]]*)\\]");
    std::smatch found;
    if (!std::regex_search(pdf, found, dictionary))
        return -1;
    std::istringstream widths(found[2].str());
    int width = -1;
    for (int code = std::stoi(found[1].str()); code <= static_cast<unsigned char>(character) && widths >> width; ++code) {
    }
    return width;
}

} // namespace

TEST(VariableFontRequest, EachNamedInstanceIsSpacedByItsOwnAdvances) {
    const pze2e::FontFolder fonts = pze2e::fontFolder("variable_font_fonts");
    writeFont(fonts.fonts / "StretchVar.ttf");
    for (const char* options : {"", "--windows"}) {
        SCOPED_TRACE(*options == '\0' ? "default" : options);
        const pze2e::HostRun run = pze2e::runHost(std::string("variable_font") + options, script(), options, {},
                                                  fonts.environment);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const pze2e::Pixels picture = pze2e::decode(pze2e::entryFile(run, "PNGf"), kWidth, kHeight);
        ASSERT_FALSE(picture.empty());
        expectEachLineSpacedByItsInstance(picture, true);
    }
}

// The Windows plug-in's own PDF writer refers to each named instance by its own PostScript name
// (the family's followed by the instance's style, as the font gives none for its instances) with
// its own widths, and embeds none (a request's fonts are never embedded): a reader that finds
// the font by that name places each line as the picture does. The writer kept the file and left
// out which of its instances was meant, so every instance was written as the default one (named
// as the file names itself, with its widths), or as Helvetica where the file has no name.
TEST(VariableFontRequest, TheWindowsPDFWriterNamesAndMeasuresEachInstance) {
    const std::string fileNames[] = {"", "StretchVar"};
    for (const std::string& fileName : fileNames) {
        SCOPED_TRACE("the file named \"" + fileName + "\"");
        const pze2e::FontFolder fonts = pze2e::fontFolder("variable_font_pdf_fonts" + fileName);
        writeFont(fonts.fonts / "StretchVar.ttf", fileName);
        const pze2e::HostRun run =
            pze2e::runHost("variable_font_pdf" + fileName, script() + "SaveAsPDFFile(\"instances.pdf\";replace)\r",
                           "--windows", {}, fonts.environment);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const fs::path pdf = run.database / "instances.pdf";
        const std::string quoted = pztest::shellQuote(pdf.string());
        const std::string listing = pze2e::tool(fonts.environment + " pdffonts " + quoted);
        const std::string bytes = pze2e::readText(pdf);
        for (const auto& [name, instance] :
             {std::pair{"StretchVar-Regular", kRegular}, std::pair{"StretchVar-Bold", kBold}}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(std::regex_search(listing, std::regex(std::string("\\n") + name + " +TrueType +WinAnsi +no ")))
                << listing;
            EXPECT_EQ(pdfWidth(bytes, name, 'I'), static_cast<int>(instance.advance * 1000 / kUnitsPerEm));
        }
        // The page as poppler draws it, finding each font by its name in the test's fonts.
        // fontconfig answers it the instance's face, but poppler draws an installed font's
        // default instance whatever face it is given (the bold line's stems are the regular
        // ones): the glyphs' places are the writer's, their outlines the reader's.
        const fs::path page = pdf.string() + "-page";
        pze2e::tool(fonts.environment + " pdftoppm -r 72 -png -singlefile " + quoted + " " +
                    pztest::shellQuote(page.string()));
        const pze2e::Pixels picture = pze2e::decode(page.string() + ".png", kWidth, kHeight);
        ASSERT_FALSE(picture.empty());
        expectEachLineSpacedByItsInstance(picture, false);
    }
}
