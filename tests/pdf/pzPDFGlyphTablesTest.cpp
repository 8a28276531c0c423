/*
 * Checks the contents of the glyph tables against independent sources: fixed samples, Python's
 * codecs and Unicode names, the installed glyph list and the script that generates the tables.
 * Names are mostly read through a freshly built encoding, while the character column is read
 * straight from the table rows. The external checks run Python or read the glyph list from disk,
 * and they assert that the source was available before comparing anything.
 */
#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/encodings/pzPDFGlyphTables.h"

#include "pzPDFTestTables.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

using Trelvin::pzPDFFontEncoding;
using Trelvin::pzPDFGlyphRowFor;
using pztest::fresh;
using pztest::glyphAt;

namespace {

TEST(PDFGlyphTablesTest, SharedHalfAndControlRanges) {
    for (const auto& page : pztest::codePages()) {
        SCOPED_TRACE(page.codec);
        pzPDFFontEncoding encoding = fresh(page.id);
        EXPECT_EQ(glyphAt(encoding, 0x00), ".notdef");
        EXPECT_EQ(glyphAt(encoding, 0x1F), ".notdef");
        EXPECT_EQ(glyphAt(encoding, 0x7F), ".notdef");
        EXPECT_EQ(glyphAt(encoding, 0x20), "space");
        EXPECT_EQ(glyphAt(encoding, 0x27), "quotesingle");
        EXPECT_EQ(glyphAt(encoding, 0x2D), "hyphen");
        EXPECT_EQ(glyphAt(encoding, 0x41), "A");
        EXPECT_EQ(glyphAt(encoding, 0x60), "grave");
        EXPECT_EQ(glyphAt(encoding, 0x7A), "z");
        EXPECT_EQ(glyphAt(encoding, 0x7E), "asciitilde");
        for (std::int32_t code = 0x80; code <= 0xFF; ++code) {
            const std::string name = glyphAt(encoding, code);
            // ISO pages reserve 0x80-0x9F for controls and fill them with ".notdef". The other
            // pages have either a name or no entry there, and glyphAt returns an empty string for
            // the latter, which also passes the check below.
            if (page.iso && code < 0xA0) {
                EXPECT_EQ(name, ".notdef") << code;
            } else {
                EXPECT_NE(name, ".notdef") << code;
            }
        }
        // Only the two spaces and the two hyphens (and ".notdef") share a name, but for
        // "mu" in code page 1253 and the bullet operator of KOI8-R.
        std::multiset<std::string> seen;
        // The multiset counts how often each name occurs within one table, and the set in the next
        // loop visits each distinct name once.
        for (const auto& [code, name] : encoding.getEncodingMap()) {
            seen.insert(name.getString());
        }
        for (const auto& name : std::set<std::string>(seen.begin(), seen.end())) {
            // Skipped because their counts vary by table: 1255, for example, names 0xAD
            // "sfthyphen" and so does not use "hyphen" for it.
            if (name == ".notdef" || name == "space" || name == "hyphen") {
                continue;
            }
            const bool twice = (page.id == 1253 && name == "mu") ||
                               (page.id == 81 && name == "periodcentered");
            // In 1253 "mu" stands at both 0xB5 and 0xEC, so 2 is expected. Elsewhere a second
            // occurrence would mean that a name was put at a wrong code.
            EXPECT_EQ(seen.count(name), twice ? 2u : 1u) << name;
        }
    }
}

TEST(PDFGlyphTablesTest, Samples) {
    // The rows favour codes where related pages part: 0xA4 is "currency" in 88592 but "Euro" in
    // 885916, and 0x85 is "ellipsis" in 874 but ".notdef" in 885911. An empty name and ".notdef"
    // are different outcomes here, the first being no entry and the second an entry.
    const struct {
        std::int32_t id;
        std::int32_t code;
        const char* name;   // "" where the table writes nothing
    } cases[] = {
        {1252, 0x80, "Euro"},         {1252, 0x9F, "Ydieresis"},    {1252, 0xA0, "space"},
        {1252, 0xAD, "hyphen"},       {1252, 0xB5, "mu"},           {1252, 0xB7, "periodcentered"},
        {1252, 0xFF, "ydieresis"},    {88591, 0x80, ".notdef"},     {88591, 0xFF, "ydieresis"},
        {1254, 0xDD, "Idotaccent"},   {1254, 0xFD, "dotlessi"},     {1254, 0x8E, ""},
        {88599, 0xD0, "Gbreve"},      {885915, 0xA4, "Euro"},       {885915, 0xBE, "Ydieresis"},
        {1250, 0x8D, "Tcaron"},       {1250, 0xFF, "dotaccent"},    {1250, 0xAA, "Scedilla"},
        {1250, 0xDE, "Tcommaaccent"}, {88592, 0xB7, "caron"},       {88592, 0xA4, "currency"},
        {885916, 0xAA, "Scommaaccent"}, {885916, 0xDE, "Tcommaaccent"}, {885916, 0xA4, "Euro"},
        {1251, 0xA8, "afii10023"},    {1251, 0xB9, "afii61352"},    {1251, 0x98, ""},
        {1251, 0x88, "Euro"},         {1251, 0xC5, "afii10022"},    {1251, 0xC6, "afii10024"},
        {88595, 0xF0, "afii61352"},   {88595, 0xFD, "section"},     {88595, 0xFF, "afii10193"},
        {1255, 0xAD, "sfthyphen"},    {1255, 0xB7, "middot"},       {1255, 0xCA, ""},
        {1255, 0xC0, "afii57799"},    {1255, 0xC4, "afii57793"},    {1255, 0xD7, "gereshhebrew"},
        {1255, 0xFD, "afii299"},      {1255, 0xFE, "afii300"},      {1255, 0xFF, ""},
        {81, 0x80, "SF100000"},       {81, 0x95, "periodcentered"}, {82, 0x95, "bullet"},
        {81, 0xA4, "SF520000"},       {82, 0xA4, "afii10101"},      {82, 0xBD, "afii10050"},
        {82, 0xAE, "SF260000"},       {81, 0xFF, "afii10044"},      {81, 0x9A, "space"},
        {88597, 0xA4, ""},            {88597, 0xA5, ""},            {88597, 0xAA, ""},
        {88597, 0xAE, ""},            {88597, 0xD2, ""},            {88597, 0xFF, ""},
        {88597, 0xA1, "quoteleft"},   {88597, 0xB6, "Alphatonos"},  {1253, 0xA2, "Alphatonos"},
        {1253, 0xB5, "mu"},           {1253, 0xEC, "mu"},           {1253, 0xF2, "sigma1"},
        {1253, 0xE0, "upsilondieresistonos"}, {1253, 0xC4, "Delta"}, {1253, 0xD9, "Omega"},
        {1257, 0xCC, "Gcommaaccent"}, {1257, 0xA1, ""},             {1257, 0x8E, "caron"},
        {1257, 0xA8, "Oslash"},       {88594, 0xA2, "kgreenlandic"}, {88594, 0xBD, "Eng"},
        {88594, 0xD0, "Dcroat"},      {874, 0xFB, "khomutthai"},    {874, 0xDB, ""},
        {874, 0xDE, ""},              {874, 0xDF, "bahtthai"},      {874, 0xD1, "maihanakatthai"},
        {874, 0x85, "ellipsis"},      {885911, 0x85, ".notdef"},    {885911, 0xFC, ""},
        {1258, 0xD0, "Dcroat"},       {1258, 0xDE, "tildecomb"},    {1258, 0xFE, "dong"},
        {1258, 0x8A, ""},             {1258, 0xC3, "Abreve"},       {1258, 0xCC, "gravecomb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " code " + std::to_string(c.code));
        // Each row builds its own encoding, since setting ids in turn on one object would let
        // names of an earlier page fill the gaps that some rows test.
        EXPECT_EQ(glyphAt(fresh(c.id), c.code), c.name);
    }
}

TEST(PDFGlyphTablesTest, Koi8TablesDifferAtTheUkrainianCodesAndTheBullet) {
    pzPDFFontEncoding russian = fresh(81);
    pzPDFFontEncoding ukrainian = fresh(82);
    std::vector<std::int32_t> differ;
    // Goes through the whole byte range, so a difference outside the nine expected codes is found
    // as well.
    for (std::int32_t code = 0; code <= 0xFF; ++code) {
        if (glyphAt(russian, code) != glyphAt(ukrainian, code)) {
            differ.push_back(code);
        }
    }
    EXPECT_EQ(differ, (std::vector<std::int32_t>{0x95, 0xA4, 0xA6, 0xA7, 0xAD, 0xB4, 0xB6, 0xB7, 0xBD}));
    // Each capital's afii number is its small letter's less 48.
    for (std::int32_t code = 0xC0; code <= 0xDF; ++code) {
        // Drops the four letters of "afii" and reads the number. For 0xDF it is 10092, and 10092 -
        // 48 = 10044 is the name expected at 0xFF.
        const int small = std::stoi(glyphAt(russian, code).substr(4));
        EXPECT_EQ(glyphAt(russian, code + 0x20), "afii" + std::to_string(small - 48)) << code;
    }
}

// Every name is one of the glyph list's, none is built from a code point, none is longer
// than "upsilondieresistonos".
TEST(PDFGlyphTablesTest, NamesComeFromTheGlyphList) {
    std::ifstream list("/usr/share/aglfn/glyphlist.txt");
    ASSERT_TRUE(list) << "the aglfn package provides the glyph list (scripts/setup)";
    std::set<std::string> known;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line[0] != '#') {
            // The whole first field is kept, including names that stand for several characters,
            // because only the existence of the name matters here.
            known.insert(line.substr(0, line.find(';')));
        }
    }
    std::size_t longest = 0;
    for (const auto& page : pztest::codePages()) {
        const pzPDFFontEncoding encoding = fresh(page.id);
        for (const auto& [code, name] : encoding.getEncodingMap()) {
            const std::string text = name.getString();
            longest = std::max(longest, text.size());
            // ".notdef" is a font convention with no entry in the glyph list, so it is exempt from
            // the lookup.
            if (text != ".notdef") {
                EXPECT_TRUE(known.count(text)) << page.codec << " " << code << " " << text;
            }
            // Searching backwards from position 0 can match only at the start, so this tests the
            // prefix: "uni20AC" would give 0 and fail, while a name with "uni" further in passes.
            EXPECT_NE(text.rfind("uni", 0), 0u) << text;
        }
    }
    // Equality and not an upper bound: 7 + 8 + 5 letters of "upsilondieresistonos", found in 1253,
    // make 20, so losing or shortening that name also fails.
    EXPECT_EQ(longest, 20u);
}

// The character column agrees with Python's decoding of every named code (the width fallback
// looks it up in the font's cmap).
TEST(PDFGlyphTablesTest, CharactersFollowTheCodePages) {
    for (const auto& page : pztest::codePages()) {
        SCOPED_TRACE(page.codec);
        std::ostringstream expected;
        std::ostringstream code;
        // Prints exactly one number for each code, -1 for undefined ones, so that the lines can be
        // matched to codes by position alone.
        code << "import codecs\nfor c in range(0xA0, 0x100):\n"
             << "    try: print(ord(bytes([c]).decode('" << page.codec << "')))\n"
             << "    except UnicodeDecodeError: print(-1)\n";
        auto result = pztest::runPython(code.str());
        ASSERT_TRUE(result.ok()) << result.output;
        std::istringstream lines(result.output);
        for (std::int32_t c = 0xA0; c <= 0xFF; ++c) {
            long decoded = -1;
            // Has to be read before the check for an absent row; skipping it would pair each later
            // code with the number of an earlier one.
            lines >> decoded;
            const auto row = pzPDFGlyphRowFor(page.id, c);
            if (row.mName == nullptr) {
                continue;   // absent, where Python may know a later edition
            }
            // A code that Python leaves undefined arrives as -1, so a table that names such a code
            // fails.
            EXPECT_EQ(static_cast<long>(row.mChar), decoded) << c;
        }
    }
    EXPECT_EQ(pzPDFGlyphRowFor(1251, 0xC0).mChar, U'\u0410');
    EXPECT_STREQ(pzPDFGlyphRowFor(1251, 0xC0).mName, "afii10017");
    // A code beyond the byte range yields a row with a null name instead of reading outside the
    // table.
    EXPECT_EQ(pzPDFGlyphRowFor(1251, 300).mName, nullptr);
}

// The Thai names follow the characters' Unicode names.
TEST(PDFGlyphTablesTest, ThaiNamesFollowTheUnicodeNames) {
    // Adding 0x0D60 maps the byte to the Thai block: 0xA1 becomes U+0E01. For 0xD1 the name "MAI
    // HAN-AKAT" loses its space and hyphen and ends up as "maihanakatthai". The two ranges leave
    // out the unassigned codes 0xDB-0xDE.
    auto result = pztest::runPython(
        "import unicodedata\n"
        "for c in list(range(0xA1, 0xDB)) + list(range(0xDF, 0xFC)):\n"
        "    n = unicodedata.name(chr(c + 0x0D60))\n"
        "    for p in ('THAI CHARACTER ', 'THAI DIGIT ', 'THAI CURRENCY SYMBOL '):\n"
        "        n = n.replace(p, '')\n"
        "    print(c, n.replace(' ', '').replace('-', '').lower() + 'thai')\n");
    ASSERT_TRUE(result.ok()) << result.output;
    std::istringstream lines(result.output);
    int count = 0;
    for (std::int32_t code; lines >> code;) {
        std::string name;
        lines >> name;
        EXPECT_EQ(glyphAt(fresh(874), code), name) << code;
        EXPECT_EQ(glyphAt(fresh(885911), code), name) << code;
        ++count;
    }
    // The ranges hold 58 and 29 codes. The count guards against a loop that ends early on
    // unreadable output and would then have compared too little.
    EXPECT_EQ(count, 87);
}

} // namespace

namespace {

// The checked-in tables are the generator's output (the generator also checks itself against
// the names and counts the tables must have).
TEST(PDFGlyphTablesTest, CheckedInTablesMatchTheGenerator) {
    const std::string root = PZ_SOURCE_DIR;
    const auto out = pztest::scratchDir("pdf_glyph_generator") / "tables.cpp";
    // The script's standard output goes to the scratch file, which leaves the checked-in table
    // untouched.
    auto result = pztest::run(std::string(pztest::python3()) + " " +
                              pztest::shellQuote(root + "/scripts/pdf/make_glyph_tables.py") +
                              " /usr/share/aglfn > " + pztest::shellQuote(out.string()));
    // Stops before the comparison, as a generator that failed may have written just part of the
    // file.
    ASSERT_TRUE(result.ok()) << result.output;
    // The comparison is byte for byte, so an edit to the checked-in file must be made in the
    // generator too, even if it changes nothing but spacing.
    auto same = pztest::run("cmp " + pztest::shellQuote(out.string()) + " " +
                            pztest::shellQuote(root + "/src/pdf/encodings/pzPDFGlyphTables.cpp"));
    EXPECT_TRUE(same.ok()) << same.output;
}

} // namespace
