/*
 * Checks how a font name turns into lookup keys and how an encoding turns into PDF text. A name
 * derives its keys from family and style, both on construction and after each setter used here,
 * while the family itself stays as given. An encoding writes a plain name or, when it has
 * differences, a dictionary, and its equality covers the base encoding but not the object number.
 */
#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontName.h"

#include <gtest/gtest.h>

using Trelvin::pzPDFFontEncoding;
using Trelvin::pzPDFFontName;
using Trelvin::pzString;

TEST(PDFFontName, KeysFollowFamilyAliasesAndStyle) {
    struct Case {
        const wchar_t* mFamily;
        bool mBold, mItalic;
        const wchar_t* mBase;
        const wchar_t* mKey;
        const wchar_t* mKey2;
        bool mHasKey2;
    };
    // Aliases match whole names: TimesNewRomanPSMT becomes times, but Times New Roman is just
    // lowercased. The second key differs only for bold faces, where B turns into BD and BI into Z;
    // otherwise it repeats the first. An empty family leaves the suffix alone.
    const Case cases[] = {
        {L"Arial", true, false, L"helvetica", L"helveticaB", L"helveticaBD", true},
        {L"Verdana", true, true, L"verdana", L"verdanaBI", L"verdanaZ", true},
        {L"TimesNewRomanPSMT", false, false, L"times", L"times", L"times", false},
        {L"Times New Roman", false, true, L"times new roman", L"times new romanI", L"times new romanI", false},
        {L"Courier New", false, false, L"courier new", L"courier new", L"courier new", false},
        {L"CourierNewPSMT", true, false, L"courier", L"courierB", L"courierBD", true},
        {L"Arial Black", false, false, L"arial black", L"arial black", L"arial black", false},
        {L"", true, false, L"", L"B", L"BD", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pzString(c.mFamily).getString());
        const pzPDFFontName name(pzString(c.mFamily), c.mBold, c.mItalic);
        EXPECT_EQ(name.getFontFamily(), pzString(c.mFamily));
        EXPECT_EQ(name.getFontKeyBase(), pzString(c.mBase));
        EXPECT_EQ(name.getFontKey(), pzString(c.mKey));
        EXPECT_EQ(name.getFontKey2(), pzString(c.mKey2));
        EXPECT_EQ(name.hasFontKey2(), c.mHasKey2);
        // The family never fills the base font name, which stays empty here.
        EXPECT_TRUE(name.getBaseFontName().isEmpty());
    }
}

TEST(PDFFontName, DefaultAndSettersRederiveKeys) {
    pzPDFFontName name;
    EXPECT_EQ(name.getFontFamily(), pzString(L"Helvetica"));
    EXPECT_EQ(name.getFontKey(), pzString(L"helvetica"));
    EXPECT_TRUE(name.isRegular());
    name.setIsBold(true);
    EXPECT_EQ(name.getFontKey(), pzString(L"helveticaB"));
    EXPECT_EQ(name.getFontKey2(), pzString(L"helveticaBD"));
    // Deriving the lowercase key must not write back into the family.
    EXPECT_EQ(name.getFontFamily(), pzString(L"Helvetica"));
    name.setFontFamily(pzString(L"Verdana"));
    name.setIsItalic(true);
    // Bold was set before the family changed and must survive it, so the setters together equal
    // one constructor call.
    EXPECT_EQ(name, pzPDFFontName(pzString(L"Verdana"), true, true));
    // Both names have the key verdanaBI, so comparing keys alone would wrongly call them equal.
    EXPECT_NE(name, pzPDFFontName(pzString(L"verdana"), true, true)); // the family keeps its case
}

TEST(PDFFontEncoding, BaseEncodingDifferencesAndEquality) {
    pzPDFFontEncoding encoding;
    EXPECT_TRUE(encoding.isEmpty());
    EXPECT_FALSE(encoding.hasBaseEncoding());
    // An empty encoding still writes a valid name.
    EXPECT_EQ(encoding.getData(), "/StandardEncoding");
    EXPECT_EQ(encoding.getEncodingMap().size(), 251u);
    EXPECT_EQ(encoding.getEncodingMap().at(128), pzString("Euro"));
    EXPECT_EQ(encoding, pzPDFFontEncoding(pzPDFFontEncoding::kImplicitBaseEncoding, 1252));

    encoding.setBaseEncoding(pzPDFFontEncoding::kWinAnsiEncoding);
    EXPECT_FALSE(encoding.isEmpty());
    EXPECT_EQ(encoding.getData(), "/WinAnsiEncoding");
    EXPECT_NE(encoding, pzPDFFontEncoding());

    // The glyph name carries its own slash and is written as it stands, after its code.
    const pzPDFFontEncoding::Differences euro = {{128, pzString("/Euro")}};
    EXPECT_EQ(pzPDFFontEncoding(pzPDFFontEncoding::kMacRomanEncoding, 1252, euro).getData(),
              "<< /Type /Encoding /BaseEncoding /MacRomanEncoding /Differences [128 /Euro] >>");
    // Without a base encoding the /BaseEncoding entry is left out.
    EXPECT_EQ(pzPDFFontEncoding(pzPDFFontEncoding::kImplicitBaseEncoding, 1252, euro).getData(),
              "<< /Type /Encoding /Differences [128 /Euro] >>");

    // An unknown base number counts as set, so the encoding is not empty, yet it is written like
    // the default.
    const pzPDFFontEncoding unknown(7);
    EXPECT_FALSE(unknown.isEmpty());
    EXPECT_EQ(unknown.getData(), "/StandardEncoding");

    pzPDFFontEncoding numbered;
    numbered.setObjectID(12);
    EXPECT_EQ(numbered, pzPDFFontEncoding()); // the object number takes no part
    // Code page 1256 yields the same map as the default, 1252.
    EXPECT_EQ(pzPDFFontEncoding(-1, 1256).getEncodingMap(), pzPDFFontEncoding().getEncodingMap());
}
