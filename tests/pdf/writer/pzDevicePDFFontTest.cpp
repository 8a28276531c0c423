// The device's text in real fonts: a TrueType family is embedded with its descriptor and
// program, a standard family stays a built-in Type 1 font, and what is drawn reads back.
#include "pzPDFWriterTestSupport.h"

#include "graphics/pzBasicPaint.h"
#include "pdf/pzPDFColorSpace.h"
#include "pdf/pzPDFConstants.h"
#include "pdf/pzPDFExtGState.h"
#include "pdf/pzPDFFont.h"
#include "pdf/pzPDFXObjectImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

using namespace Trelvin;
using pdftest::documentOf;

namespace {

using S = std::int16_t;

// A text font of the given family with fixed line metrics, so the layout does not depend on
// the screen font machinery; the PDF widths come from the PDF font itself.
class FamilyFont : public pzFontOLD {
public:
    FamilyFont(const std::wstring& family, std::int16_t embedFlag) : pzFontOLD(family, 12, 0) {
        setEmbedPDFFontFlag(embedFlag);
    }
    float getLineHeight() override { return 14.0f; }
    float getDescent() override { return 3.0f; }
    float getLeading() override { return 0.0f; }
    // Six units for each character, whatever the glyph: "Right aligned" has 13 characters and
    // measures 78. The alignment test relies on this differing from the font's real widths.
    float getWidth(const std::wstring& text) override { return 6.0f * static_cast<float>(text.size()); }
};

// The trailing "-" makes pdftotext write to standard output, which is what comes back here.
// pdffonts takes no output argument, so the first test runs it directly. Only the path is quoted;
// the command is passed to the shell as it stands.
std::string runTool(const std::string& command, const std::filesystem::path& path) {
    return pztest::run(command + " " + pztest::shellQuote(path.string()) + " -").output;
}

TEST(DevicePDFFontTest, TextInTrueTypeAndStandardFontsReadsBack) {
    struct Case {
        const char* name;
        std::wstring family;
        S embed;
        const char* listing; // the font's pdffonts line: name, type, encoding, embedded, subset
    };
    // The first two cases differ only in the embed flag, so only the embedded column may change.
    // The third asks for embedding, yet Arial must be listed as Helvetica, Type 1, with no
    // program.
    const Case cases[] = {
        {"dejavu-embedded", L"DejaVu Sans", pzPDFConstants::kFontEmbedAllButStandard,
         "DejaVuSans +TrueType +WinAnsi +yes +no"},
        {"dejavu-not-embedded", L"DejaVu Sans", pzPDFConstants::kFontEmbedNone,
         "DejaVuSans +TrueType +WinAnsi +no +no"},
        {"arial-standard", L"Arial", pzPDFConstants::kFontEmbedAllButStandard,
         "Helvetica +Type 1 +WinAnsi +no +no"},
    };
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const float box[4] = {10, 10, 390, 80};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyFont font(c.family, c.embed);
        const std::string document = documentOf(400, 100, [&](pzDevicePDF_OLD& d) {
            // The \r splits the text into two lines. The first holds only characters that
            // Windows-1252 has, among them the euro sign and the en dash; the second is six
            // Cyrillic letters, hence six question marks below.
            d.drawText2D(L"Ab\u20AC \u00AB\u00C4\u00DF\u00BB \u2013 12,5 %\r\u041F\u0440\u0438\u0432\u0435\u0442",
                         &font, &black, box, 1, 1, 0.0f);
        });
        const auto path = pdftest::writeFile(c.name, document);
        pdftest::expectValidPDF(path);
        const std::string listing = pztest::run("pdffonts " + pztest::shellQuote(path.string())).output;
        // The listing is a regular expression in which " +" spans the padding between columns, so
        // column widths don't matter.
        EXPECT_TRUE(std::regex_search(listing, std::regex(c.listing))) << listing;
        const std::string text = runTool("pdftotext -raw -enc UTF-8", path);
        // The narrow literal is compared byte by byte, which works because pdftotext is told to
        // write UTF-8.
        EXPECT_NE(text.find("Ab\u20AC \u00AB\u00C4\u00DF\u00BB \u2013 12,5 %"), std::string::npos) << text;
        // Characters outside Windows-1252 are written as '?'.
        EXPECT_NE(text.find("??????"), std::string::npos) << text;
    }
}

TEST(DevicePDFFontTest, EmbeddedProgramIsTheFontFile) {
    FamilyFont font(L"DejaVu Sans", pzPDFConstants::kFontEmbedAllButStandard);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const float box[4] = {10, 10, 190, 40};
    const std::string document =
        documentOf(200, 50, [&](pzDevicePDF_OLD& d) { d.drawText2D(L"Hello", &font, &black, box, 1, 1, 0.0f); });
    // The descriptor comes first, its program right after it, then the font that names it.
    const auto numberAfter = [&document](const char* key) {
        // Returns the object number of the first reference that follows the key, or -1 if there is
        // none: "/FontFile2 9 0 R" gives 9. The key goes into the pattern unescaped, so it must
        // not contain regex metacharacters.
        std::smatch match;
        const std::regex pattern(std::string(key) + " ([0-9]+) 0 R");
        return std::regex_search(document, match, pattern) ? std::stoi(match[1].str()) : -1;
    };
    const int descriptor = numberAfter("/FontDescriptor");
    // Stops the test here, because the later checks and the qpdf command build on this number;
    // with -1 qpdf would be asked for object 0.
    ASSERT_GT(descriptor, 0);
    EXPECT_EQ(numberAfter("/FontFile2"), descriptor + 1);
    EXPECT_EQ(numberAfter("/Font << /F1"), descriptor + 2);
    const auto path = pdftest::writeFile("dejavu-program", document);
    pdftest::expectValidPDF(path);
    // The inflated program equals the installed font file byte for byte.
    const auto programPath = path.parent_path() / "program.ttf";
    // The filter option makes qpdf decode the stream before writing it. The redirect sits inside
    // the braces, so the font bytes go to program.ttf and not into the output shown on failure.
    const pztest::RunResult shown = pztest::run("{ qpdf --show-object=" + std::to_string(descriptor + 1) +
                                                " --filtered-stream-data " +
                                                pztest::shellQuote(path.string()) + " > " +
                                                pztest::shellQuote(programPath.string()) + "; }");
    ASSERT_TRUE(shown.ok()) << shown.output;
    // Reads in binary mode so that no byte is translated. A file that can't be opened gives an
    // empty string, not an error.
    const auto bytesOf = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string original = bytesOf("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // Without this check, a missing installed font and an empty extraction would compare as equal.
    ASSERT_FALSE(original.empty());
    const std::string program = bytesOf(programPath);
    // Compared inside EXPECT_TRUE so that a mismatch prints two sizes instead of two whole binary
    // files.
    EXPECT_TRUE(program == original) << "program of " << program.size() << " bytes, file of " << original.size();
    // Length1 must be the decoded size, not the compressed one. The closing space keeps a size
    // such as 1234 from matching 12345.
    EXPECT_NE(document.find("<< /Length1 " + std::to_string(original.size()) + " "), std::string::npos);
}

TEST(DevicePDFFontTest, ResourcesNumberDescriptorAndProgramBeforeTheFont) {
    pzPDFResources resources;
    // Names count up separately for each kind of resource: the second colour space is /Cs2, while
    // the first graphics state starts again at 1.
    EXPECT_EQ(resources.add(pzPDFColorSpace(pzPDFColorSpaceDeviceRGB(false))), "/Cs1");
    EXPECT_EQ(resources.add(pzPDFColorSpace(pzPDFColorSpacePattern())), "/Cs2");
    EXPECT_EQ(resources.add(pzPDFExtGState("/ca", "0.5")), "/Gs1");
    EXPECT_EQ(resources.add(pzPDFFont(L"DejaVu Sans", false, false, pzPDFConstants::kFontEmbedAllButStandard)),
              "/F1");
    EXPECT_EQ(resources.add(pzPDFXObjectImage(1, 1, 8, 3, 0, 0, 0, pzPDFXObjectImage::kPDFColorTypeRGB, 0,
                                              pzPDFStream::kFilterFlate, {1, 2, 3}, {})),
              "/Im1");
    pzPDFPage page;
    const std::string document = pdftest::assembleDocument(page, resources);
    // Object numbers, unlike names, run on across the kinds: colour spaces 5 and 6, graphics state
    // 7, then descriptor 8, program 9 and font 10, which leaves 11 for the image.
    const struct {
        const char* part;
    } parts[] = {
        {"/ColorSpace << /Cs1 5 0 R /Cs2 6 0 R >>\r\n"},
        {"/ExtGState << /Gs1 7 0 R >>\r\n"},
        {"8 0 obj\r\n<< /Type /FontDescriptor "},
        {"/FontFile2 9 0 R"},
        {"9 0 obj\r\n<< /Length1 "},
        {"10 0 obj\r\n<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans "},
        {"/FontDescriptor 8 0 R"},
        {"/Font << /F1 10 0 R >>\r\n"},
        {"/XObject << /Im1 11 0 R >>\r\n"},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.part);
        // Each part is searched for on its own, so the numbers are checked but not the order in
        // the file.
        EXPECT_NE(document.find(p.part), std::string::npos) << document.substr(0, 1200);
    }
    pdftest::expectValidPDF(pdftest::writeFile("dejavu-numbering", document));
}

// A standard font is drawn by the viewer's own widths, so right-aligned and centred lines
// must be placed by those widths, not by the layout font's (here deliberately far off).
TEST(DevicePDFFontTest, AlignedLinesOfAStandardFontMeetTheirAnchor) {
    FamilyFont font(L"Arial", pzPDFConstants::kFontEmbedAllButStandard);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const float box[4] = {20, 10, 380, 40};
    struct Case {
        const char* name;
        S hAlign;
        double expected; // the right edge of the line on the page
        // When set, the expected value is the middle of the line, not its right edge.
        bool centred;
    };
    // Both values follow from the box, which runs from 20 to 380: the right edge is 380 and the
    // middle (20 + 380) / 2 = 200.
    const Case cases[] = {{"right", 3, 380.0, false}, {"centre", 2, 200.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string document = documentOf(400, 50, [&](pzDevicePDF_OLD& d) {
            d.drawText2D(L"Right aligned", &font, &black, box, c.hAlign, 1, 0.0f);
        });
        const auto path = pdftest::writeFile(std::string("aligned-") + c.name, document);
        const std::string html = runTool("pdftotext -bbox", path);
        std::smatch m;
        // Takes xMin from the word "Right", the start of the line. The raw string needs its own
        // delimiter because the pattern itself contains )".
        ASSERT_TRUE(std::regex_search(html, m, std::regex(R"re(xMin="([0-9.]+)"[^>]*xMax="([0-9.]+)"[^>]*>Right)re")))
            << html;
        const double xMin = std::stod(m[1].str());
        std::string rest = html;
        double xMax = 0.0;
        // pdftotext reports each word separately, so the loop goes on to the last xMax, the end of
        // "aligned". The suffix is copied into a new string before rest is replaced, since w still
        // points into rest.
        for (std::smatch w; std::regex_search(rest, w, std::regex(R"re(xMax="([0-9.]+)")re")); rest = w.suffix())
            xMax = std::stod(w[1].str());
        const double edge = c.centred ? (xMin + xMax) / 2.0 : xMax;
        // Helvetica's own widths come to about 70 at 12 points. Placed by the layout width of 78,
        // the right-aligned line would end near 372, far outside the tolerance of 1.
        EXPECT_NEAR(edge, c.expected, 1.0) << html;
    }
}

TEST(DevicePDFFontTest, CharactersOutsideTheCodePageMeasureAsQuestionMarks) {
    pzDevicePDF_OLD device(nullptr);
    device.setWidth(100);
    device.setHeight(100);
    device.open();
    for (const std::wstring family : {L"DejaVu Sans", L"Arial"}) {
        FamilyFont font(family, pzPDFConstants::kFontEmbedAllButStandard);
        // The returned name is what the width calls below use to find the font, so this must come
        // first.
        const std::string name = device.setUpFont(&font);
        SCOPED_TRACE(name);
        const float questions = device.getPDFStringWidth(L"??????", name, 10);
        // Keeps the next comparison from passing merely because both widths are zero.
        EXPECT_GT(questions, 0.0f);
        EXPECT_FLOAT_EQ(device.getPDFStringWidth(L"\u041F\u0440\u0438\u0432\u0435\u0442", name, 10), questions);
        // The 27 characters Windows-1252 moves into 128-159 keep their own widths.
        EXPECT_NE(device.getPDFStringWidth(L"\u20AC", name, 10), device.getPDFStringWidth(L"?", name, 10));
    }
}

} // namespace
