/*
 * Checks the PDF font classes by comparing the text they write with literal dictionaries, then
 * with what an outside tool reads from a finished document. Fonts are built from a name and an
 * encoding, asked directly for their dictionary and metrics, and then wrapped in handles, which
 * must hold a font of their own and pass its output through. The later tests turn to the tables
 * behind the fonts: built-in metrics copied into an attributes object by setUp, glyph name lists,
 * and the debug text that serialize returns. The expected strings are exact, so a changed space or
 * key order in a writer fails here.
 */
#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontAttributes.h"
#include "pdf/fonts/pzPDFFontCIDSystemInfo.h"
#include "pdf/fonts/pzPDFFontComposite.h"
#include "pdf/fonts/pzPDFFontData.h"
#include "pdf/fonts/pzPDFFontDescriptor.h"
#include "pdf/fonts/pzPDFFontFile.h"
#include "pdf/fonts/pzPDFFontHandle.h"
#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFFontStandard.h"
#include "pdf/fonts/pzPDFFontTrueType.h"
#include "pdf/fonts/pzPDFFontType0.h"
#include "pdf/fonts/pzPDFFontType1.h"
#include "pdf/fonts/pzPDFFontType3.h"
#include "pdf/pzPDFConstants.h"
#include "pzPDFFontTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Trelvin;

namespace {

// Bold but not italic. Handles compare by name as well as by font, so sharing this one name leaves
// the font as the only difference between two handles.
const pzPDFFontName kAnyName(pzString(L"Some Family"), true, false);

// Takes the base class, so getData is reached through the reference for whichever kind is passed.
// The string starts empty and thus holds this font's text alone.
std::string dictionaryOf(const pzPDFFontABC& font) {
    std::string out;
    font.getData(out);
    return out;
}

} // namespace

// The four further font kinds write their dictionaries from their constructed values; none of
// them measures text, and the CID font and the Type 1 font own a descriptor that finds nothing.
TEST(PDFFontKinds, DefaultDictionaries) {
    // With no base encoding set, Type 0 and Type 3 still write /StandardEncoding, while Type 1
    // leaves its /Encoding entry out.
    const pzPDFFontEncoding implicit;
    const pzPDFFontType0 type0(kAnyName, implicit);
    const pzPDFFontType1 type1(kAnyName, implicit, true);
    const pzPDFFontType3 type3(kAnyName, implicit);
    pzPDFFontComposite composite(kAnyName, implicit, true);
    // The number must be set before the dictionary is written, as it becomes the reference 9 0 R.
    // The Type 1 font below is given none and so writes the initial -1 0 R.
    composite.setFontDescriptorObjectID(9);
    // The rows point at the fonts above, which must outlive the table. /BaseFont stands before an
    // empty name although the fonts have a family, because a family does not fill the base font
    // name.
    const struct {
        const pzPDFFontABC* font;
        std::int32_t classID, subtype;
        bool attaches;
        const char* dictionary;
    } cases[] = {
        {&type0, pzPDFFontABC::kPDFFontType0, pzPDFFontABC::kType0, false,
         "<< /Type /Font /Subtype /Type0 /BaseFont / /Encoding /StandardEncoding /DescendantFonts  >>"},
        {&type1, pzPDFFontABC::kPDFFontType1, pzPDFFontABC::kType1, true,
         "<< /Type /Font /Subtype /Type1 /BaseFont / /FirstChar 32 /LastChar 255 /Widths [] /FontDescriptor -1 0 R >>"},
        {&type3, pzPDFFontABC::kPDFFontType3, pzPDFFontABC::kType3, false,
         "<< /Type /Font /Subtype /Type3 /FontBBox  /FontMatrix [] /CharProcs  /Encoding /StandardEncoding "
         "/FirstChar 0 /LastChar 255 /Widths [] >>"},
        {&composite, pzPDFFontABC::kPDFFontComposite, pzPDFFontABC::kCIDFontType0, true,
         "<< /Type /Font /Subtype /CIDFontType0 /BaseFont / /CIDSystemInfo << /Registry () /Ordering () "
         "/Supplement 0 >> /FontDescriptor 9 0 R >>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dictionary);
        EXPECT_EQ(dictionaryOf(*c.font), c.dictionary);
        EXPECT_EQ(c.font->getClassID(), c.classID);
        EXPECT_EQ(c.font->getSubtype(), c.subtype);
        EXPECT_EQ(c.font->doAttachFontDescriptor(), c.attaches);
        // Wanting a descriptor and having data for one are separate answers: Type 1 and the
        // composite font say yes to the first and no to the second, and their dictionaries still
        // carry the reference.
        EXPECT_FALSE(c.font->hasFontDescriptorData());
        EXPECT_FALSE(c.font->hasFontFileData());
        EXPECT_EQ(c.font->getUnderlinePosition(), -100.0);
        EXPECT_EQ(c.font->getUnderlineThickness(), 50.0);
        // Code 300 lies beyond the 0 to 255 range of a simple font and must give 0 like the
        // others, not read past a table.
        for (const std::uint32_t code : {0u, 65u, 255u, 300u})
            EXPECT_EQ(c.font->getCharacterWidth(code), 0);
        // Starts empty, so the check below proves that the call added no text, not even an empty
        // dictionary.
        std::string descriptor;
        c.font->getFontDescriptorData(descriptor);
        EXPECT_TRUE(descriptor.empty());
    }
    // An encoding with a base writes it; the Type 1 font names it only then.
    const pzPDFFontType1 winAnsi(kAnyName, pzPDFFontEncoding(pzPDFFontEncoding::kWinAnsiEncoding), false);
    // The closing >> in the pattern pins /Encoding as the last entry, directly after the
    // descriptor reference.
    EXPECT_NE(dictionaryOf(winAnsi).find(" /FontDescriptor -1 0 R /Encoding /WinAnsiEncoding >>"), std::string::npos);
    EXPECT_EQ(pzPDFFontCIDSystemInfo(pzString(L"Adobe"), pzString(L"Identity"), 2).getData(),
              "<< /Registry (Adobe) /Ordering (Identity) /Supplement 2 >>");
    // Compares against a default object, whose registry and ordering are empty strings, as the
    // composite dictionary above shows.
    EXPECT_NE(pzPDFFontCIDSystemInfo(pzString(L"A"), pzString(L"B"), 0), pzPDFFontCIDSystemInfo());
}

// Every kind travels in a handle: copies and assignments compare equal, other kinds and other
// names do not, and the handle writes what its font writes.
TEST(PDFFontKinds, HandlesCopyAndCompareEveryKind) {
    const pzPDFFontEncoding implicit;
    // Base class pointers let one loop run over all five kinds. The handle constructor receives
    // them as base references too, so a copy has to find the real kind by itself; the class ID
    // check catches a copy that lost it.
    const std::vector<std::shared_ptr<pzPDFFontABC>> fonts = {
        std::make_shared<pzPDFFontType0>(kAnyName, implicit),
        std::make_shared<pzPDFFontType1>(kAnyName, implicit, false),
        std::make_shared<pzPDFFontType3>(kAnyName, implicit),
        std::make_shared<pzPDFFontComposite>(kAnyName, implicit, false),
        std::make_shared<pzPDFFontStandard>(kAnyName, implicit, false),
    };
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        SCOPED_TRACE(i);
        const pzPDFFontHandle handle(kAnyName, *fonts[i]);
        const pzPDFFontHandle copy(handle);
        EXPECT_EQ(copy, handle);
        ASSERT_NE(copy.getFont(), nullptr);
        // Compares addresses, not contents. If two handles shared one font, changing or destroying
        // one would reach into the other.
        EXPECT_NE(copy.getFont(), handle.getFont()); // a copy of its own
        EXPECT_EQ(copy.getFont()->getClassID(), fonts[i]->getClassID());
        pzPDFFontHandle assigned;
        assigned = handle;
        EXPECT_EQ(assigned, handle);
        // The reference names the same object, so the next line is a true self-assignment. An
        // operator that frees its old font before copying would lose the source here.
        pzPDFFontHandle& same = assigned;
        assigned = same; // self-assignment keeps the font
        EXPECT_EQ(assigned, handle);
        std::string written, direct;
        handle.getData(written);
        fonts[i]->getData(direct);
        EXPECT_EQ(written, direct);
        // Runs over both orders of each pair, 5 times 4 or 20 comparisons, so an inequality that
        // holds from one side only is noticed.
        for (std::size_t j = 0; j < fonts.size(); ++j) {
            if (j != i) {
                EXPECT_NE(handle, pzPDFFontHandle(kAnyName, *fonts[j])) << j;
            }
        }
        // The font is the same and only the handle's name differs, which shows that the handle
        // compares its own name too.
        EXPECT_NE(handle, pzPDFFontHandle(pzPDFFontName(pzString(L"Other"), true, false), *fonts[i]));
    }
}

// The Type 1 and CID fonts are sound where they reach a file: a descriptor without data is
// not attached (it would be an empty object), so the document holds their dictionaries alone.
TEST(PDFFontKinds, Type1AndCIDFontsInADocument) {
    const pzPDFFontEncoding implicit;
    // The third font has the default name, Helvetica, and position 2 in this list, the number
    // given with the text below.
    const std::vector<pzPDFFontHandle> handles = {
        pzPDFFontHandle(kAnyName, pzPDFFontComposite(kAnyName, implicit, false)),
        pzPDFFontHandle(kAnyName, pzPDFFontType1(kAnyName, implicit, false)),
        pzPDFFontHandle(kAnyName, pzPDFFontStandard(pzPDFFontName(), implicit, false)),
    };
    for (const pzPDFFontHandle& handle : handles)
        EXPECT_FALSE(handle.doAttachFontDescriptor());
    const auto path = pdffonttest::writeChecked("kinds", pdffonttest::documentWith(handles, {{2, L"Text"}}));
    // pdftotext must find the text again, so the two other fonts may not spoil the document for a
    // separate reader.
    EXPECT_NE(pdffonttest::pdftotextOf(path).find("Text"), std::string::npos);
}

// Availability depends on font type and family: Verdana is found as TrueType in either letter
// case, but not as Type 1. Even where data is available, doUseHardcodedFontData stays false; setUp
// fills the attributes all the same when called directly.
TEST(PDFFontData, BuiltInDataIsCompleteButSwitchedOff) {
    const struct {
        std::int32_t type;
        const wchar_t* family;
        bool bold, italic, available;
    } availability[] = {
        {pzPDFFontABC::kTrueType, L"Verdana", true, true, true},
        {pzPDFFontABC::kTrueType, L"verdana", false, false, true},
        {pzPDFFontABC::kType1, L"Verdana", true, true, false},
        {pzPDFFontABC::kTrueType, L"Arial", false, false, false},
    };
    for (const auto& c : availability) {
        SCOPED_TRACE(c.family);
        const pzPDFFontData data(c.type, pzPDFFontName(pzString(c.family), c.bold, c.italic));
        EXPECT_EQ(data.isFontAvailable(), c.available);
        EXPECT_FALSE(data.doUseHardcodedFontData());
    }

    pzPDFFontAttributes italic;
    pzPDFFontData(pzPDFFontABC::kTrueType, pzPDFFontName(pzString(L"Verdana"), false, true)).setUp(italic);
    EXPECT_EQ(italic.getFontName(), "Verdana-Italic");
    EXPECT_EQ(italic.getFontBBox(), "[-131 -207 1461 1000]");
    EXPECT_EQ(italic.getItalicAngle(), -13.0);
    // 96 is 32 for a nonsymbolic font plus 64 for italic. The upright bold face below has 32
    // alone, so bold adds no bit.
    EXPECT_EQ(italic.getFontFlags(), 96u); // worked out again after the angle
    EXPECT_EQ(italic.getMissingCharWidth(), 1000.0);
    EXPECT_EQ(italic.getXHeight(), 545.0);
    EXPECT_EQ(italic.getStemV(), 70.0);
    // Codes 0 and 31 give 1000, the missing width, and 32 gives the first real one, 352, so an
    // index shifted by one would show at this border.
    const std::pair<std::uint32_t, std::int32_t> widths[] = {{0, 1000},  {31, 1000}, {32, 352}, {48, 636},
                                                             {65, 683},  {87, 990},  {97, 601}, {105, 274},
                                                             {128, 1000}, {137, 1519}, {255, 591}};
    for (const auto& [code, width] : widths)
        EXPECT_EQ(italic.getCharWidth(code), width) << code;

    pzPDFFontAttributes bold;
    pzPDFFontData(pzPDFFontABC::kTrueType, pzPDFFontName(pzString(L"Verdana"), true, false)).setUp(bold);
    EXPECT_EQ(bold.getFontFlags(), 32u);
    EXPECT_EQ(bold.getCharWidth(87), 1128);
    EXPECT_EQ(bold.getUnderlineThickness(), 103);

    pzPDFFontAttributes arial;
    pzPDFFontData(pzPDFFontABC::kTrueType, pzPDFFontName(pzString(L"Arial"), false, false)).setUp(arial);
    // For a family without built-in data setUp leaves the attributes equal to a fresh object, so a
    // caller sees defaults and not half-filled values.
    EXPECT_EQ(arial, pzPDFFontAttributes());
    EXPECT_EQ(pzPDFFontData(4, kAnyName), pzPDFFontData(4, kAnyName));
    // The names are equal here, so the type alone must make the difference.
    EXPECT_NE(pzPDFFontData(4, kAnyName), pzPDFFontData(1, kAnyName));
}

TEST(PDFFontEncoding, GlyphNameCorrectionsAndMacintoshNames) {
    const pzPDFFontEncoding encoding;
    const auto& corrections = encoding.getGlyphNameCorrections();
    EXPECT_EQ(corrections.size(), 33u);
    const std::pair<const char*, const char*> pairs[] = {
        {"Edot", "Edotaccent"}, {"Dmacron", "Dcroat"}, {"dslash", "dcroat"}, {"dongsign", "dong"},
        {"combiningdotbelow", "dotbelowcomb"}, {"tcedilla", "tcommaaccent"},
    };
    // The lookup uses at, which throws for an absent key, so a lost correction fails the test
    // instead of comparing an empty name.
    for (const auto& [old, name] : pairs)
        EXPECT_EQ(corrections.at(pzString(old)), pzString(name)) << old;
    // Another base encoding and code page must not change the corrections.
    EXPECT_EQ(pzPDFFontEncoding(2, 1250).getGlyphNameCorrections(), corrections);

    EXPECT_EQ(pzPDFFontEncoding::kNumOfMacGlyphNames, 258u);
    // Indexes run from 0 to 257, so the last row reads the final one of the 258 names.
    const std::pair<std::uint32_t, const char*> mac[] = {
        {0, ".notdef"}, {1, ".null"}, {2, "nonmarkingreturn"}, {3, "space"}, {36, "A"}, {257, "dcroat"},
    };
    for (const auto& [index, name] : mac)
        EXPECT_STREQ(pzPDFFontEncoding::kMacGlyphNames[index], name);
}

TEST(PDFFontSerialize, DebugTextOfEveryFontClass) {
    const pzPDFFontEncoding implicit;
    // Finding DejaVuSans.ttf in the text below requires that font to be installed where the test
    // runs.
    const pzPDFFontHandle trueType(pzPDFFontName(pzString(L"DejaVu Sans"), false, false), implicit,
                                   pzPDFConstants::kFontEmbedAll);
    // Bold Arial without embedding resolves to the standard font Helvetica-Bold, with the keys
    // helveticaB and helveticaBD.
    const pzPDFFontHandle standard(pzPDFFontName(pzString(L"Arial"), true, false), implicit,
                                   pzPDFConstants::kFontEmbedNone);
    const pzPDFFontComposite composite(kAnyName, implicit, false);
    const pzPDFFontType0 type0(kAnyName, implicit);
    const pzPDFFontType1 type1(kAnyName, implicit, false);
    const pzPDFFontType3 type3(kAnyName, implicit);
    pzPDFFontAttributes verdana;
    const pzPDFFontData data(pzPDFFontABC::kTrueType, pzPDFFontName(pzString(L"Verdana"), false, false));
    data.setUp(verdana);
    const struct {
        const char* name;
        // The lambdas hold references to the locals above. The row "base" names pzPDFFontABC
        // explicitly, which bypasses virtual dispatch and tests the base class text by itself.
        std::function<pzString(std::int32_t)> serialize;
        std::vector<std::string> parts;
    } cases[] = {
        {"TrueType handle",
         [&](std::int32_t d) { return trueType.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFFont", "pzPDFFontTrueType", "pzPDFFontDescriptor", "pzPDFFontFile", "DejaVuSans.ttf",
          "mFontDataLengths", "/Length1", "pzPDFFontAttributes", "mGlyphNames", "kMacGlyphNames",
          "mGlyphNameCorrections", "Dcroat", "kAddStyleFlagBoldItalic", "kVerdanaBoldItalicFontKey"}},
        {"standard handle",
         [&](std::int32_t d) { return standard.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFFontStandard", "Helvetica-Bold", "helveticaB", "mFontKey2", "helveticaBD", "kCharWidths"}},
        {"composite",
         [&](std::int32_t d) { return composite.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFFontCIDSystemInfo", "mSupplement", "mCIDToGIDMap", "pzPDFFontDescriptor"}},
        {"type 0", [&](std::int32_t d) { return type0.serialize(2, 3, d, 0, pzString("x")); }, {"mDescendantFonts"}},
        {"type 1", [&](std::int32_t d) { return type1.serialize(2, 3, d, 0, pzString("x")); }, {"mFirstChar", "32"}},
        {"type 3", [&](std::int32_t d) { return type3.serialize(2, 3, d, 0, pzString("x")); }, {"mFontMatrix"}},
        {"base", [&](std::int32_t d) { return type3.pzPDFFontABC::serialize(2, 3, d, 0, pzString("x")); },
         {"kCIDFontType2", "mUnderlineThickness"}},
        {"attributes", [&](std::int32_t d) { return verdana.serialize(2, 3, d, 0, pzString("x")); },
         {"Verdana", "kForceBold", "mDoReorderCharWidths"}},
        {"data", [&](std::int32_t d) { return data.serialize(2, 3, d, 0, pzString("x")); },
         {"mAvailableFonts", "verdanaBI | verdanaBI", "kDoFavorHardcodedFontData"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Passing 0 must give no text at all, while -1 gives the text including nested objects.
        // Only fragments are searched for, so layout and order may change freely.
        EXPECT_TRUE(c.serialize(0).getText().empty());
        const std::string text = c.serialize(-1).getString();
        for (const std::string& part : c.parts)
            EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}
