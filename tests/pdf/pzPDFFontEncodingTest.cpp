/*
 * Checks how an encoding object builds and keeps its map from character codes to glyph names.
 * Setting a map id writes that code page's table into the map already present, so the outcome
 * depends on the calls made before it; the tests start from an encoding holding a single table and
 * compare the map afterwards. Passing a map together with the id installs that map and leaves the
 * table out.
 */
#include "pdf/encodings/pzPDFFontEncoding.h"

#include "pzPDFTestTables.h"

#include <gtest/gtest.h>

#include <string>

using Trelvin::pzPDFFontEncoding;
using Trelvin::pzString;
using pztest::fresh;
using pztest::glyphAt;

namespace {

TEST(PDFFontEncodingTest, FreshEncodingHoldsExactlyItsTableCount) {
    const struct {
        std::int32_t id;
        // A count of 256 means the table writes something for each byte value, with ".notdef"
        // counted as an entry. A lower count reflects gaps: 1252 leaves five codes out, so 256 - 5
        // = 251.
        std::size_t entries;
    } cases[] = {
        {874, 225},    {1250, 251},   {1251, 255},   {1253, 239},   {1254, 249},
        {1255, 233},   {1257, 244},   {1258, 247},   {88597, 250},  {885911, 248},
        {88591, 256},  {88592, 256},  {88594, 256},  {88595, 256},  {88599, 256},
        {885915, 256}, {885916, 256}, {81, 256},     {82, 256},     {1252, 251},
        // Ids without a table of their own fall back on code page 1252.
        {0, 251},      {-1, 251},     {1256, 251},   {88593, 251},  {885913, 251},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        pzPDFFontEncoding encoding = fresh(c.id);
        EXPECT_EQ(encoding.getEncodingMap().size(), c.entries);
        EXPECT_EQ(encoding.getEncodingMapID(), c.id);
        // The map is ordered by code, so its last key is the largest and bounds the others from
        // above.
        EXPECT_EQ(encoding.getEncodingMap().rbegin()->first <= 0xFF, true);
    }
}

TEST(PDFFontEncodingTest, FallbackIdsGiveTheCodePage1252Map) {
    const auto expected = fresh(1252).getEncodingMap();
    for (std::int32_t id : {0, -1, 1256, 88593, 885910, 885914, 2147483647}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(fresh(id).getEncodingMap(), expected);
    }
    // The gaps have to be missing keys. A ".notdef" entry here would raise the count and would
    // overwrite names when this table is written over another one.
    for (std::int32_t code : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(expected.count(code), 0u) << code;
    }
}

TEST(PDFFontEncodingTest, ConstructorsUseCodePage1252) {
    pzPDFFontEncoding byDefault;
    // The lone argument is the base encoding and not a map id, so 3 must leave the map id at 1252.
    pzPDFFontEncoding withBase(3);
    EXPECT_EQ(byDefault.getEncodingMapID(), 1252);
    EXPECT_EQ(withBase.getEncodingMapID(), 1252);
    EXPECT_EQ(withBase.getBaseEncoding(), 3);
    EXPECT_EQ(byDefault.getEncodingMap(), fresh(1252).getEncodingMap());
    EXPECT_EQ(withBase.getEncodingMap(), fresh(1252).getEncodingMap());
}

TEST(PDFFontEncodingTest, SameIdTwiceLeavesTheMapUnchanged) {
    for (const auto& page : pztest::codePages()) {
        SCOPED_TRACE(page.id);
        pzPDFFontEncoding encoding = fresh(page.id);
        const auto before = encoding.getEncodingMap();
        encoding.setEncodingMap(page.id);
        EXPECT_EQ(encoding.getEncodingMap(), before);
    }
}

TEST(PDFFontEncodingTest, RepointingWritesOverWithoutClearing) {
    pzPDFFontEncoding encoding = fresh(1252);
    encoding.setEncodingMap(1250);
    EXPECT_EQ(encoding.getEncodingMapID(), 1250);
    // Each page alone has 251 entries, but their gaps differ: only 0x81 and 0x90 are undefined in
    // both, which gives 256 - 2 = 254.
    EXPECT_EQ(encoding.getEncodingMap().size(), 254u);
    // Positions code page 1250 leaves undefined keep what code page 1252 put there.
    EXPECT_EQ(glyphAt(encoding, 0x83), "florin");
    EXPECT_EQ(glyphAt(encoding, 0x88), "circumflex");
    EXPECT_EQ(glyphAt(encoding, 0x98), "tilde");
    EXPECT_EQ(glyphAt(encoding, 0x81), "");
    EXPECT_EQ(glyphAt(encoding, 0x90), "");
    EXPECT_EQ(glyphAt(encoding, 0x8D), "Tcaron");
    EXPECT_EQ(glyphAt(fresh(1250), 0x83), "");

    pzPDFFontEncoding latin1 = fresh(88591);
    latin1.setEncodingMap(1252);
    EXPECT_EQ(latin1.getEncodingMap().size(), 256u);
    // The five codes that 1252 lacks keep the ".notdef" that 88591 wrote, while 0x80, which 1252
    // does define, changes to the Euro.
    for (std::int32_t code : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(glyphAt(latin1, code), ".notdef") << code;
    }
    EXPECT_EQ(glyphAt(latin1, 0x80), "Euro");
}

TEST(PDFFontEncodingTest, FullTablesReplaceEveryCodeOfAnEarlierTable) {
    // These three tables have 256 entries each, so no code of the earlier page can show through,
    // whatever its gaps were.
    for (std::int32_t full : {88591, 81, 82}) {
        for (const auto& page : pztest::codePages()) {
            SCOPED_TRACE(std::to_string(page.id) + " then " + std::to_string(full));
            pzPDFFontEncoding encoding = fresh(page.id);
            encoding.setEncodingMap(full);
            EXPECT_EQ(encoding.getEncodingMap(), fresh(full).getEncodingMap());
        }
    }
}

TEST(PDFFontEncodingTest, EntriesOutsideTheByteRangeSurviveARun) {
    pzPDFFontEncoding encoding = fresh(1252);
    pzPDFFontEncoding::EncodingMap given = {{300, pzString("florin")}, {-5, pzString("x")},
                                            {0x41, pzString("Alpha")}};
    encoding.setEncodingMap(1251, given);
    EXPECT_EQ(encoding.getEncodingMapID(), 1251);
    EXPECT_EQ(encoding.getEncodingMap(), given);   // the table is not written
    encoding.setEncodingMap(1251);
    EXPECT_EQ(glyphAt(encoding, 300), "florin");
    EXPECT_EQ(glyphAt(encoding, -5), "x");
    EXPECT_EQ(glyphAt(encoding, 0x41), "A");
    // Code page 1251 writes 255 codes, one of them replacing "Alpha" at 0x41, and the keys 300 and
    // -5 stay beside them: 255 + 2 = 257.
    EXPECT_EQ(encoding.getEncodingMap().size(), 257u);
}

TEST(PDFFontEncodingTest, CopiesCarryTheMapWithoutRebuilding) {
    pzPDFFontEncoding encoding = fresh(1252);
    encoding.setEncodingMap(1250, {{7, pzString("seven")}});
    pzPDFFontEncoding copy(encoding);
    // Building the map again from id 1250 would give 251 entries; a single entry shows that the
    // copy took over the map as it stood.
    EXPECT_EQ(copy.getEncodingMap().size(), 1u);
    EXPECT_EQ(copy.getEncodingMapID(), 1250);
    pzPDFFontEncoding assigned;
    // The target starts out with the 1252 map, so equality afterwards also shows that assignment
    // replaces the entries and does not merge them.
    assigned = encoding;
    EXPECT_EQ(assigned.getEncodingMap(), encoding.getEncodingMap());
}

TEST(PDFFontEncodingTest, NamesAreWideStringsOfTheNarrowText) {
    pzPDFFontEncoding encoding = fresh(1253);
    const pzString& name = encoding.getEncodingMap().at(0xE0);
    EXPECT_EQ(name.getWString(), L"upsilondieresistonos");
    EXPECT_EQ(name.getEncoding(), pzString::kUnicodeEncoding);
}

} // namespace
