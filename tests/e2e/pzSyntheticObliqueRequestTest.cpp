// A family of one upright face asked for in italic is drawn as fontconfig's match makes it up: its
// matrix slants the glyphs (and, for bold italic, its emboldening thickens them), on both plug-ins,
// in the picture and in the saved PDF alike. The family's "I" is one vertical stem: drawn italic,
// the stem's middle moves right by the matrix's lean for every row it rises; drawn plain, not at
// all. The Windows plug-in's own PDF writer wrote the italic upright: as Helvetica-Oblique where
// it missed the family spelt in lower case, then named ",Italic", which a reader does not slant for
// a font it finds. It slants the glyphs by the text matrix and describes the upright face it
// names, so that a reader without the family slants the upright face it takes instead once, not
// an oblique one twice.
#include "pzE2eSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kFamily = "Qzxobl Sans";
// The lean of the test's own configuration, not fontconfig's stock 0.2: a writer that slants by
// a figure of its own is caught too.
constexpr double kLean = 0.25;

// fontconfig's rules for a face that lacks the style asked of it, as its stock configuration
// words them, with the test's lean: a roman face asked for in a slant is slanted by the match's
// matrix, a face lighter than the bold asked for is emboldened.
std::string syntheticRules() {
    return "  <match target=\"font\">\n"
           "    <test name=\"slant\"><const>roman</const></test>\n"
           "    <test target=\"pattern\" name=\"slant\" compare=\"not_eq\"><const>roman</const></test>\n"
           "    <edit name=\"matrix\" mode=\"assign\"><times><name>matrix</name><matrix><double>1</double>"
           "<double>" +
           std::to_string(kLean) +
           "</double><double>0</double><double>1</double></matrix></times></edit>\n"
           "    <edit name=\"slant\" mode=\"assign\"><const>oblique</const></edit>\n"
           "  </match>\n"
           "  <match target=\"font\">\n"
           "    <test name=\"weight\" compare=\"less_eq\"><const>medium</const></test>\n"
           "    <test target=\"pattern\" name=\"weight\" compare=\"more_eq\"><const>bold</const></test>\n"
           "    <edit name=\"embolden\" mode=\"assign\"><bool>true</bool></edit>\n"
           "    <edit name=\"weight\" mode=\"assign\"><const>bold</const></edit>\n"
           "  </match>\n";
}

constexpr int kWidth = 420;
constexpr int kHeight = 160;
constexpr int kBaseline = 130;
constexpr int kSize = 100;

struct Case {
    const char* style;
    int left; // where its text starts; its band of columns runs kBand from there
    double lean;
};
const Case kCases[] = {{"plain", 20, 0.0}, {"italic", 160, kLean}, {"bold+italic", 300, kLean}};
constexpr int kBand = 116;
// The picture's frame, left out of every band.
constexpr int kFrame = 2;

std::string script() {
    std::string text =
        "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\rBackground(white)\r";
    for (const Case& c : kCases)
        text += "AddText(" + std::to_string(c.left) + ";" + std::to_string(kBaseline) + ";\"I\";\"" +
                kFamily + "\";" + std::to_string(kSize) + ";" + c.style + ";black)\r";
    return text + "SaveAsPDFFile(\"oblique.pdf\";replace)\r";
}

double darkness(const pze2e::Pixels& picture, int x, int y) {
    return 255.0 - picture.channel(x, y, 0);
}

// The middle of the ink along a row of the band, to a fraction of a pixel (its darkness's
// centroid); negative where the row has none.
double inkMiddle(const pze2e::Pixels& picture, int left, int y) {
    double sum = 0, moment = 0;
    for (int x = left; x < left + kBand && x < picture.width - kFrame; ++x) {
        sum += darkness(picture, x, y);
        moment += darkness(picture, x, y) * x;
    }
    return sum > 0 ? moment / sum : -1;
}

// Whether the row of the band holds ink darker than half.
bool hasInk(const pze2e::Pixels& picture, int left, int y) {
    for (int x = left; x < left + kBand && x < picture.width - kFrame; ++x)
        if (darkness(picture, x, y) > 128)
            return true;
    return false;
}

// The stem of each case leans by the case's lean: from a row near its foot to one near its head,
// its middle moves right by the lean times the rows between (to within a pixel, the rows' ends of
// the stem left out where the ink thins).
void expectStemsLean(const pze2e::Pixels& picture) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.style);
        int top = -1, bottom = -1;
        for (int y = kFrame; y < picture.height - kFrame; ++y)
            if (hasInk(picture, c.left, y)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        ASSERT_GE(top, 0) << "no ink";
        EXPECT_GT(bottom - top, 60) << "a stem of 73 rows at 100 points";
        const int foot = bottom - 6, head = top + 6;
        const double shift = inkMiddle(picture, c.left, head) - inkMiddle(picture, c.left, foot);
        EXPECT_NEAR(shift, c.lean * (foot - head), 1.0) << "over " << foot - head << " rows";
    }
}

// The PDF's page as poppler draws it, finding the fonts the writer did not embed by their names in
// the fonts of the environment.
pze2e::Pixels pageOf(const fs::path& pdf, const std::string& environment, const std::string& name) {
    const fs::path page = pdf.parent_path() / name;
    pze2e::tool(environment + " pdftoppm -r 72 -png -singlefile " + pztest::shellQuote(pdf.string()) + " " +
                pztest::shellQuote(page.string()));
    return pze2e::decode(page.string() + ".png", kWidth, kHeight);
}

// A reader's fonts without the family: DejaVu Sans and its oblique face.
pze2e::FontFolder readerWithoutTheFamily() {
    const pze2e::FontFolder fonts = pze2e::fontFolder("synthetic_oblique_reader_fonts");
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf"})
        fs::copy_file(fs::path("/usr/share/fonts/truetype/dejavu") / file, fonts.fonts / file);
    return fonts;
}

} // namespace

TEST(SyntheticObliqueRequest, ItalicOfAFamilyWithoutAnItalicFaceLeansAsTheMatchSays) {
    const pze2e::FontFolder fonts = pze2e::fontFolder("synthetic_oblique_fonts", 0, syntheticRules());
    pztest::renamedDejaVuSans(fonts.fonts, "Qzxobl");
    for (const char* options : {"", "--windows"}) {
        const bool windows = *options != '\0';
        const std::string plugIn = windows ? options : "default";
        SCOPED_TRACE(plugIn);
        const pze2e::HostRun run =
            pze2e::runHost("synthetic_oblique" + plugIn, script(), options, {}, fonts.environment);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        {
            SCOPED_TRACE("PNG");
            const pze2e::Pixels picture = pze2e::decode(pze2e::entryFile(run, "PNGf"), kWidth, kHeight);
            ASSERT_FALSE(picture.empty());
            expectStemsLean(picture);
        }
        SCOPED_TRACE("PDF");
        const fs::path pdf = run.database / "oblique.pdf";
        const std::string quoted = pztest::shellQuote(pdf.string());
        // The slant is the text matrix's: a style stated as well would be slanted again by a
        // reader that slants a stated italic.
        const std::string listing = pze2e::tool(fonts.environment + " pdffonts " + quoted);
        EXPECT_EQ(listing.find("Italic"), std::string::npos) << listing;
        // The Windows plug-in's writer refers to the upright face by its name (a reader finds it in
        // the test's fonts), the made-up bold stated as its style; the default plug-in's PDF holds
        // the page as a picture.
        if (windows) {
            EXPECT_TRUE(std::regex_search(listing, std::regex("\\nQzxoblSans +TrueType"))) << listing;
            EXPECT_TRUE(std::regex_search(listing, std::regex("\\nQzxoblSans,Bold +TrueType"))) << listing;
        }
        const pze2e::Pixels picture = pageOf(pdf, fonts.environment, "page");
        ASSERT_FALSE(picture.empty());
        expectStemsLean(picture);
        // A reader without the family draws a face of its own in its stead, chosen by the
        // descriptor: an upright one, which the text matrix slants once. A descriptor stating the
        // slant as the font's italic angle would have it take an oblique face, slanted again.
        if (windows) {
            SCOPED_TRACE("a reader without the family");
            const pze2e::Pixels substituted =
                pageOf(pdf, readerWithoutTheFamily().environment, "substituted");
            ASSERT_FALSE(substituted.empty());
            expectStemsLean(substituted);
        }
    }
}
