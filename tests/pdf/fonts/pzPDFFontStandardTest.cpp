/*
 * Checks the widths, names and PDF dictionaries of the standard Type 1 fonts, first through
 * pzPDFFontStandard and then through pzPDFFontHandle, which turns to a Helvetica face when a
 * family can't be found. Two helpers build a handle from a family and style and give its
 * dictionary as a string, so cases can compare whole dictionaries exactly. The last test puts
 * fourteen handles into one PDF with the pdffonttest functions and searches what the command-line
 * tools print, so it needs those tools installed.
 */
#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontHandle.h"
#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFFontStandard.h"
#include "pdf/pzPDFConstants.h"
#include "pzPDFFontTestSupport.h"

#include <gtest/gtest.h>

using Trelvin::pzPDFConstants;
using Trelvin::pzPDFFontEncoding;
using Trelvin::pzPDFFontHandle;
using Trelvin::pzPDFFontName;
using Trelvin::pzPDFFontStandard;
using Trelvin::pzString;

namespace {

pzPDFFontHandle handleFor(const wchar_t* family, bool bold, bool italic,
                          std::int32_t policy = pzPDFConstants::kFontEmbedNone) {
    return {pzPDFFontName(pzString(family), bold, italic), pzPDFFontEncoding(), policy};
}

// Starts from a fresh string, so the result holds this handle's output alone; an empty handle
// leaves it empty.
std::string dictionaryOf(const pzPDFFontHandle& handle) {
    std::string out;
    handle.getData(out);
    return out;
}

} // namespace

// Published metrics of the standard faces at codes that tell the tables apart.
TEST(PDFFontStandard, TellingWidthEntries) {
    // Code 65 parts Helvetica (667) from its bold (722), but Times also has 722 there, so 97 is
    // needed to tell those two apart (556 against 444). Code 0 sets ZapfDingbats apart, with 0
    // where the other columns have a width.
    const std::uint32_t codes[] = {0, 32, 65, 97, 127, 128, 160, 255};
    struct Column {
        const wchar_t* mFamily;
        bool mBold, mItalic;
        std::int32_t mWidths[8];
    };
    // Each mWidths[i] belongs to codes[i], so the two arrays must change together: in the first
    // row 667 is at index 2, the width of code 65.
    const Column columns[] = {
        {L"Helvetica", false, false, {278, 278, 667, 556, 350, 558, 278, 500}},
        {L"Helvetica", true, false, {278, 278, 722, 556, 350, 558, 278, 556}},
        {L"Times", false, false, {250, 250, 722, 444, 350, 500, 250, 500}},
        {L"Times", false, true, {250, 250, 611, 500, 350, 500, 250, 444}},
        {L"Symbol", false, false, {250, 250, 722, 631, 0, 0, 0, 0}},
        {L"ZapfDingbats", false, false, {0, 278, 692, 789, 0, 0, 0, 0}},
        {L"Courier", true, true, {600, 600, 600, 600, 600, 600, 600, 600}},
    };
    for (const Column& column : columns) {
        SCOPED_TRACE(pzString(column.mFamily).getString() + (column.mBold ? " bold" : "") +
                     (column.mItalic ? " italic" : ""));
        const pzPDFFontStandard font(pzPDFFontName(pzString(column.mFamily), column.mBold, column.mItalic),
                                     pzPDFFontEncoding(), false);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(font.getCharacterWidth(codes[i]), column.mWidths[i]) << "code " << codes[i];
        // One past the last single-byte code: the answer must be 0, not a read beyond the widths.
        EXPECT_EQ(font.getCharacterWidth(256), 0);
    }
    const pzPDFFontStandard times(pzPDFFontName(pzString(L"Times"), false, false), pzPDFFontEncoding(), false);
    EXPECT_EQ(times.getCharacterWidth(39), 333);
}

TEST(PDFFontStandard, KeysAndBaseNames) {
    const std::pair<const wchar_t*, const char*> keys[] = {
        {L"courier", "Courier"},           {L"courierBI", "Courier-BoldOblique"},
        {L"helveticaI", "Helvetica-Oblique"}, {L"timesBI", "Times-BoldItalic"},
        {L"symbol", "Symbol"},             {L"zapfdingbats", "ZapfDingbats"},
    };
    for (const auto& [key, base] : keys) {
        EXPECT_TRUE(pzPDFFontStandard::isStandardFont(pzString(key)));
        EXPECT_EQ(pzPDFFontStandard::getBaseFontName(pzString(key)), base);
    }
    // Keys are case-sensitive, so the display name of a standard family is not itself a key.
    EXPECT_FALSE(pzPDFFontStandard::isStandardFont(pzString(L"Helvetica")));
    EXPECT_FALSE(pzPDFFontStandard::isStandardFont(pzString(L"symbolB")));
    // An unknown key also gives Helvetica, so the base name alone can't show whether a key was
    // found; isStandardFont has to be asked.
    EXPECT_EQ(pzPDFFontStandard::getBaseFontName(pzString(L"verdana")), "Helvetica");
}

TEST(PDFFontHandle, DictionariesOfStandardAndFallbackFonts) {
    EXPECT_EQ(dictionaryOf(handleFor(L"Arial", true, false)),
              "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    // The dictionary names Helvetica-Bold, yet the handle keeps the family it was asked for. A
    // family that is not found, as below, takes the name Helvetica instead.
    EXPECT_EQ(handleFor(L"Arial", true, false).getFontName().getFontFamily(), pzString(L"Arial"));
    // The device's form of construction gives the same handle.
    EXPECT_EQ(pzPDFFontHandle(L"Arial", true, false, pzPDFConstants::kFontEmbedNone), handleFor(L"Arial", true, false));
    EXPECT_EQ(pzPDFFontHandle(L"Arial", true, false, pzPDFConstants::kFontEmbedNone).getFamily(), L"Arial");
    // There is no /Encoding entry here, which leaves the viewer to use the font's built-in
    // encoding.
    EXPECT_EQ(dictionaryOf(handleFor(L"Symbol", false, false)), "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>");
    // Helvetica embeds nothing, whatever the policy.
    EXPECT_EQ(dictionaryOf(handleFor(L"Helvetica", false, false, pzPDFConstants::kFontEmbedAll)),
              dictionaryOf(handleFor(L"Helvetica", false, false, pzPDFConstants::kFontEmbedNone)));
    EXPECT_FALSE(handleFor(L"Helvetica", false, false, pzPDFConstants::kFontEmbedAll).doAttachFontDescriptor());

    // Two different unknown names with one style: they must end as equal handles, so the requested
    // name leaves no trace in the comparison while bold and italic survive.
    const pzPDFFontHandle missingA = handleFor(L"NoSuchFamilyAnywhere", true, true);
    const pzPDFFontHandle missingB = handleFor(L"AnotherMissingFamily", true, true);
    EXPECT_EQ(dictionaryOf(missingA),
              "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-BoldOblique /Encoding /WinAnsiEncoding >>");
    EXPECT_EQ(missingA.getFontName().getFontFamily(), pzString(L"Helvetica"));
    EXPECT_EQ(missingA, missingB);
    EXPECT_EQ(missingA, handleFor(L"Helvetica", true, true));
    // Symbol has no bold face: the key is not standard and the font falls back.
    EXPECT_EQ(dictionaryOf(handleFor(L"Symbol", true, false)),
              "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    EXPECT_NE(handleFor(L"Helvetica", false, false), handleFor(L"Helvetica", true, false));
}

TEST(PDFFontHandle, WidthsByCharacterAndEmptyHandle) {
    // The handle takes a Unicode character, not a code: U+20AC becomes code 128, whose width in
    // the table above is 558.
    EXPECT_EQ(handleFor(L"Helvetica", false, false).getCharacterWidth(0x20AC), 558.0);
    EXPECT_EQ(handleFor(L"Times", false, false).getCharacterWidth(0x20AC), 500.0);
    EXPECT_EQ(handleFor(L"Courier", false, false).getCharacterWidth(0x20AC), 600.0);
    // U+0100 has no code in the single-byte encoding, so its width is 0.
    EXPECT_EQ(handleFor(L"Helvetica", false, false).getCharacterWidth(0x0100), 0.0);
    EXPECT_EQ(handleFor(L"Helvetica", false, false).getCharacterWidth(L'A'), 667.0);
    EXPECT_EQ(pzPDFFontHandle::charToIndex(0x0178), 159u);
    // A character without a mapping of its own passes through unchanged, unlike U+0178, which
    // moves to 159.
    EXPECT_EQ(pzPDFFontHandle::charToIndex(0x0090), 0x90u);

    const pzPDFFontHandle none;
    EXPECT_FALSE(none.hasCharacterWidths());
    EXPECT_EQ(none.getCharacterWidth(L'A'), 0.0);
    EXPECT_EQ(none.getUnderlinePosition(), -100.0);
    EXPECT_EQ(none.getUnderlineThickness(), 50.0);
    EXPECT_TRUE(dictionaryOf(none).empty());

    // Assigning a handle to itself must not lose its font, so both equality and the dictionary are
    // checked afterwards.
    pzPDFFontHandle copy = handleFor(L"Courier", false, true);
    const pzPDFFontHandle& self = copy;
    copy = self;
    EXPECT_EQ(copy, handleFor(L"Courier", false, true));
    EXPECT_EQ(dictionaryOf(copy), "<< /Type /Font /Subtype /Type1 /BaseFont /Courier-Oblique /Encoding /WinAnsiEncoding >>");
}

// All 14 fonts in one document: qpdf accepts it, pdffonts lists each as a Type 1 font with
// the right encoding, and the Latin text comes back from pdftotext.
TEST(PDFFontHandle, StandardFontsReadByRealTools) {
    std::vector<pzPDFFontHandle> fonts;
    // Bit 0 of style is bold and bit 1 italic, so 3 is both. The three families fill indices 0 to
    // 11, on which the choice of text below depends; Symbol and ZapfDingbats follow at 12 and 13.
    for (const wchar_t* family : {L"Courier", L"Helvetica", L"Times"})
        for (const int style : {0, 1, 2, 3})
            fonts.push_back(handleFor(family, (style & 1) != 0, (style & 2) != 0));
    fonts.push_back(handleFor(L"Symbol", false, false));
    fonts.push_back(handleFor(L"ZapfDingbats", false, false));
    std::vector<pdffonttest::Line> lines;
    for (std::size_t i = 0; i < fonts.size(); ++i)
        lines.push_back({i, i < 12 ? L"Ab\u20AC \u00AB\u00C4\u00DF\u00BB \u2013 12,5 %" : L"abc"});
    lines.push_back({1, L"\u041F\u0440\u0438\u0432\u0435\u0442"});
    const auto path = pdffonttest::writeChecked("standard", pdffonttest::documentWith(fonts, lines));

    const std::string listing = pdffonttest::pdffontsOf(path);
    // The trailing space in "Courier " and "Helvetica-Bold " keeps them from matching longer names
    // such as Courier-Bold.
    for (const char* base : {"Courier ", "Courier-BoldOblique", "Helvetica-Bold ", "Times-Italic", "Times-BoldItalic"}) {
        EXPECT_NE(listing.find(base), std::string::npos) << base << "\n" << listing;
    }
    // The run of spaces follows the column layout of pdffonts, so this match depends on that
    // layout as well as on the font.
    EXPECT_NE(listing.find("Symbol                               Type 1            Symbol "), std::string::npos)
        << listing;
    EXPECT_NE(listing.find("Helvetica                            Type 1            WinAnsi"), std::string::npos)
        << listing;

    const std::string text = pdffonttest::pdftotextOf(path);
    EXPECT_NE(text.find("Ab\u20AC \u00AB\u00C4\u00DF\u00BB \u2013 12,5 %"), std::string::npos) << text;
    EXPECT_NE(text.find("??????"), std::string::npos) << text;
}
