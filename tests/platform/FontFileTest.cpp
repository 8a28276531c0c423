// A face reads its file through the process's pool of open font files, which holds no more than
// its bound of descriptors however many faces are open: one descriptor for all the faces of the
// file as it stands, and a face whose descriptor was closed reads its file again by its name. A
// file written under an open face is told changed, and what the face reads past the file's new
// end is FreeType's error, never a signal; a face opened after it reads the file as it then is.
#include "macos/FontFile.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kOtherFont = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";
// The file cut to its first bytes: its tables' directory, none of its glyphs.
constexpr std::size_t kCutBytes = 20000;

// A copy of the font whose modification time lies an hour back, so that a write now changes it
// whatever the clock's tick.
fs::path agedCopy(const std::string& name) {
    const fs::path copy = pztest::scratchDir(name) / "copy.ttf";
    fs::copy_file(kFont, copy, fs::copy_options::overwrite_existing);
    fs::last_write_time(copy, fs::last_write_time(copy) - std::chrono::hours(1));
    return fs::canonical(copy);
}

// Each glyph of the face as FreeType loads it, outline and all: '+' loaded with an outline, '0'
// loaded without one (a space), '-' not loaded.
std::string loadedGlyphs(const FontFileFace& face) {
    std::string loaded;
    for (FT_Long glyph = 0; glyph < face.face()->num_glyphs; ++glyph) {
        if (FT_Load_Glyph(face.face(), static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE) != 0)
            loaded += '-';
        else
            loaded += face.face()->glyph->outline.n_points > 0 ? '+' : '0';
    }
    return loaded;
}

bool changed(const FontFileFace& face) { return FileVersionAt(face.path()) != face.version(); }

// The same file written again, as a shell's ">" or cp writes over it: cut to nothing, then filled.
void writeOver(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

TEST(FontFile, FacesOfMoreFilesThanTheBoundHoldAtMostItsDescriptorsAndStillReadTheirFiles) {
    const fs::path folder = pztest::scratchDir("font-file-descriptors");
    std::vector<std::shared_ptr<FontFileFace>> faces;
    for (std::size_t i = 0; i < kMostFontFilesOpen + 8; ++i) {
        const fs::path copy = folder / ("copy-" + std::to_string(i) + ".ttf");
        fs::copy_file(kFont, copy, fs::copy_options::overwrite_existing);
        faces.push_back(FontFileFace::open(copy.string(), 0));
        ASSERT_NE(faces.back(), nullptr);
    }
    const std::shared_ptr<FontFileFace> again = FontFileFace::open(faces.back()->path(), 0);
    EXPECT_EQ(again, faces.back()) << "a face asked for again while it is held is shared";
    EXPECT_LE(pztest::descriptorsUnder(folder), static_cast<int>(kMostFontFilesOpen));
    // The first faces' descriptors have closed: their glyphs are read through the file's name.
    const std::string first = loadedGlyphs(*faces.front());
    EXPECT_EQ(first.find('-'), std::string::npos);
    EXPECT_EQ(first, loadedGlyphs(*faces.back()));
    EXPECT_LE(pztest::descriptorsUnder(folder), static_cast<int>(kMostFontFilesOpen));
}

TEST(FontFile, AFileWrittenUnderAnOpenFaceIsToldChangedAndNothingIsReadPastItsNewEnd) {
    const std::string font = pztest::readText(kFont);
    // A glyph read before may still come from the blocks the pool keeps of the file as it was.
    enum class Glyphs { kAsBefore, kAsBeforeOrWithoutOutlines, kAnything };
    const struct {
        const char* rewrite;
        std::function<void(const fs::path&)> write;
        bool changed;
        Glyphs glyphs;            // what the face opened before loads afterwards
        const char* reopensAs;    // the family of a face opened afterwards; null: none opens
    } cases[] = {
        {"left alone", [](const fs::path&) {}, false, Glyphs::kAsBefore, "DejaVu Sans"},
        {"its bytes written again", [&](const fs::path& copy) { writeOver(copy, font); }, true,
         Glyphs::kAsBefore, "DejaVu Sans"},
        {"cut to its first 20,000 bytes",
         [&](const fs::path& copy) { writeOver(copy, font.substr(0, kCutBytes)); }, true,
         Glyphs::kAsBeforeOrWithoutOutlines, nullptr},
        {"emptied", [](const fs::path& copy) { writeOver(copy, ""); }, true,
         Glyphs::kAsBeforeOrWithoutOutlines, nullptr},
        {"another font's bytes", [](const fs::path& copy) { writeOver(copy, pztest::readText(kOtherFont)); },
         true, Glyphs::kAnything, "Liberation Serif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewrite);
        const fs::path copy = agedCopy("font-file-rewritten");
        const std::shared_ptr<FontFileFace> face = FontFileFace::open(copy.string(), 0);
        ASSERT_NE(face, nullptr);
        const std::string before = loadedGlyphs(*face);
        ASSERT_EQ(before.find('-'), std::string::npos);
        ASSERT_NE(before.find('0'), std::string::npos);
        EXPECT_FALSE(changed(*face));

        c.write(copy);
        EXPECT_EQ(changed(*face), c.changed);
        std::string withoutOutlines = before;
        std::replace(withoutOutlines.begin(), withoutOutlines.end(), '+', '-');
        const std::string after = loadedGlyphs(*face);   // a signal here ends the test
        if (c.glyphs == Glyphs::kAsBefore) {
            EXPECT_EQ(after, before);
        } else if (c.glyphs == Glyphs::kAsBeforeOrWithoutOutlines) {
            for (std::size_t glyph = 0; glyph < after.size(); ++glyph)
                ASSERT_TRUE(after[glyph] == before[glyph] || after[glyph] == withoutOutlines[glyph]) << glyph;
        }
        EXPECT_STREQ(face->face()->family_name, "DejaVu Sans");

        const std::shared_ptr<FontFileFace> now = FontFileFace::open(copy.string(), 0);
        ASSERT_EQ(now != nullptr, c.reopensAs != nullptr);
        if (now == nullptr)
            continue;
        EXPECT_STREQ(now->face()->family_name, c.reopensAs);
        EXPECT_FALSE(changed(*now));
    }
}

// A bitmap font compressed with gzip, as X11's font packages install it: FreeType's reader of the
// compressed file asks for whole blocks of it, the last past its end, which is no change of the
// file: the face reads whole and its glyphs load.
TEST(FontFile, ACompressedFontReadInWholeBlocksPastItsEndIsNotToldChanged) {
    const fs::path copy = pztest::scratchDir("font-file-compressed") / "9x15.pcf.gz";
    fs::copy_file("/usr/share/fonts/X11/misc/9x15.pcf.gz", copy, fs::copy_options::overwrite_existing);
    const FontFileUse reads;
    const std::shared_ptr<FontFileFace> face = FontFileFace::open(copy.string(), 0);
    ASSERT_NE(face, nullptr);
    ASSERT_GT(face->face()->num_fixed_sizes, 0);
    ASSERT_EQ(FT_Select_Size(face->face(), 0), 0);
    for (const char c : std::string("Az09"))
        EXPECT_EQ(FT_Load_Char(face->face(), static_cast<FT_ULong>(c), FT_LOAD_RENDER), 0) << c;
    EXPECT_FALSE(face->refused());
    EXPECT_FALSE(reads.refused());
}

namespace {

// The read system calls this process has made so far.
long readCalls() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long count = 0;
    while (io >> name >> count)
        if (name == "syscr:")
            return count;
    return -1;
}

// The glyphs of a short text loaded with their outlines, as a text's ink box loads them.
void loadText(const FontFileFace& face) {
    for (const char c : std::string("Quartz jumps 0123")) {
        const FT_UInt glyph = FT_Get_Char_Index(face.face(), static_cast<FT_ULong>(c));
        ASSERT_EQ(FT_Load_Glyph(face.face(), glyph, FT_LOAD_NO_SCALE), 0) << c;
    }
}

} // namespace

// FreeType reads a face a few bytes at a time (a table's header, a glyph's advance and outline):
// those reads come from blocks of the file, so that a face opened again, as a stand-in that
// keeps fewer faces than a drawing's families opens them, costs a few reads of the file.
TEST(FontFile, AFaceOpenedAgainCostsAFewReadsOfItsFile) {
    const fs::path copy = agedCopy("font-file-reads");
    ASSERT_GE(readCalls(), 0);
    long first = readCalls();
    {
        const std::shared_ptr<FontFileFace> face = FontFileFace::open(copy.string(), 0);
        ASSERT_NE(face, nullptr);
        loadText(*face);
    }
    first = readCalls() - first;
    long again = readCalls();
    {
        const std::shared_ptr<FontFileFace> face = FontFileFace::open(copy.string(), 0);
        ASSERT_NE(face, nullptr);
        loadText(*face);
    }
    again = readCalls() - again;
    RecordProperty("readsFirst", std::to_string(first));
    RecordProperty("readsAgain", std::to_string(again));
    EXPECT_LE(first, 24);
    EXPECT_LE(again, 8);
}

namespace {

const char* const kCffFont = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";

// Each glyph's advance as FreeType loads it, unscaled.
std::vector<FT_Pos> advances(const FontFileFace& face) {
    std::vector<FT_Pos> loaded;
    for (FT_Long glyph = 0; glyph < face.face()->num_glyphs; ++glyph)
        loaded.push_back(FT_Load_Glyph(face.face(), static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE) == 0
                             ? face.face()->glyph->metrics.horiAdvance
                             : -1);
    return loaded;
}

// The font's bytes with these listings added to its directory, its tables as they lie.
std::string alsoListing(const std::string& font, const std::vector<pztest::SfntListing>& listings) {
    return pztest::sfntFile(font, pztest::sfntTables(font), listings);
}

// The font with a table of that tag that nothing draws with laid out last, cut halfway into it.
std::string withUndrawnTableCut(const std::string& font, const std::string& tag) {
    std::vector<pztest::SfntTable> tables = pztest::sfntTables(font);
    tables.push_back({tag, std::string(4000, '\0')});
    return pztest::sfntCutHalfwayInto(pztest::sfntFile(font, tables), tag);
}

} // namespace

// A face whose file lacks part of a table its drawing reads (its glyphs, their locations or
// advances, its character map, its layout tables) is told so as it opens, whether FreeType leaves
// the table out or clips it (the metrics); one whose file lacks only what nothing draws with, or
// whose directory lists a table twice, draws as the whole font does.
TEST(FontFile, AFaceLacksTablesWhereATableItDrawsWithDoesNotLieWhollyInItsFile) {
    const struct {
        const char* name;
        const char* font;
        std::function<std::string(const std::string&)> variant;
        bool lacksTables;
    } cases[] = {
        {"as it lies", kFont, [](const std::string& f) { return alsoListing(f, {}); }, false},
        {"name listed twice", kFont, [](const std::string& f) { return alsoListing(f, {{"name", "name"}}); },
         false},
        {"kern listed again, past the file's end", kFont,
         [](const std::string& f) { return alsoListing(f, {{"kern", "", 4000}}); }, false},
        {"a signature listed past the file's end", kFont,
         [](const std::string& f) { return alsoListing(f, {{"DSIG", "", 6000}}); }, false},
        {"a signature laid out last, cut inside it", kFont,
         [](const std::string& f) { return withUndrawnTableCut(f, "DSIG"); }, false},
        {"hmtx laid out last, cut inside it", kFont,
         [](const std::string& f) { return pztest::sfntCutHalfwayInto(f, "hmtx"); }, true},
        {"glyf laid out last, cut inside it", kFont,
         [](const std::string& f) { return pztest::sfntCutHalfwayInto(f, "glyf"); }, true},
        {"loca laid out last, cut inside it", kFont,
         [](const std::string& f) { return pztest::sfntCutHalfwayInto(f, "loca"); }, true},
        {"cmap laid out last, cut inside it", kFont,
         [](const std::string& f) { return pztest::sfntCutHalfwayInto(f, "cmap"); }, true},
        {"GPOS laid out last, cut inside it", kFont,
         [](const std::string& f) { return pztest::sfntCutHalfwayInto(f, "GPOS"); }, true},
        {"CFF, as it lies", kCffFont, [](const std::string& f) { return alsoListing(f, {}); }, false},
        {"CFF, hmtx laid out last, cut inside it", kCffFont,
         [](const std::string& f) { return pztest::sfntCutHalfwayInto(f, "hmtx"); }, true},
        {"CFF, its glyphs laid out last, cut inside them", kCffFont,
         [](const std::string& f) { return pztest::sfntCutHalfwayInto(f, "CFF "); }, true},
        {"CFF, PCLT laid out last, cut inside it", kCffFont,
         [](const std::string& f) { return pztest::sfntCutHalfwayInto(f, "PCLT"); }, false},
    };
    const fs::path folder = pztest::scratchDir("font-file-tables");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<FontFileFace> whole = FontFileFace::open(c.font, 0);
        ASSERT_NE(whole, nullptr);
        const fs::path variant = folder / ("variant-" + std::to_string(++n) + ".ttf");
        std::ofstream(variant, std::ios::binary) << c.variant(pztest::readText(c.font));
        const std::shared_ptr<FontFileFace> face = FontFileFace::open(variant.string(), 0);
        if (c.lacksTables) {
            EXPECT_TRUE(face == nullptr || face->lacksTables());
            continue;
        }
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->lacksTables());
        EXPECT_EQ(loadedGlyphs(*face), loadedGlyphs(*whole));
        EXPECT_EQ(advances(*face), advances(*whole));
    }
}

// A face of bitmaps only (Noto Color Emoji), of which FreeType reads no line, reads its line from its
// tables as FreeType reads a face with outlines: each case gives the emoji face and DejaVu Sans (both
// of 2,048 units an em) the same line tables, and the emoji face's line is the one FreeType reads of
// DejaVu's.
TEST(FontFile, AFaceOfBitmapsOnlyReadsItsLineAsFreeTypeReadsAFaceWithOutlines) {
    const struct {
        const char* what;
        const char* edit;
    } cases[] = {
        {"the horizontal header's", ""},
        {"the typographic line the face asks for", "os2.fsSelection |= 128"},
        {"the typographic line where the header has none", "hhea.ascent = hhea.descent = 0"},
        {"the Windows line where neither has one",
         "hhea.ascent = hhea.descent = 0; os2.sTypoAscender = os2.sTypoDescender = 0"},
    };
    const fs::path folder = pztest::scratchDir("font-file-bitmap-line");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const pztest::RunResult written = pztest::runPython(
            std::string("from fontTools.ttLib import TTFont\n"
                        "for source, target in (('/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf', 'bitmaps.ttf'),"
                        " ('") + kFont + "', 'outlines.ttf')):\n"
                        "    font = TTFont(source, lazy=True)\n"
                        "    hhea, os2 = font['hhea'], font['OS/2']\n"
                        "    hhea.ascent, hhea.descent, hhea.lineGap = 1900, -500, 100\n"
                        "    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = 1600, -400, 200\n"
                        "    os2.usWinAscent, os2.usWinDescent, os2.fsSelection = 2100, 600, os2.fsSelection & ~128\n"
                        "    " + c.edit + "\n"
                        "    font.save('" + folder.string() + "/' + target)\n");
        ASSERT_TRUE(written.ok()) << written.output;
        const std::shared_ptr<FontFileFace> bitmaps = FontFileFace::open((folder / "bitmaps.ttf").string(), 0);
        const std::shared_ptr<FontFileFace> outlines = FontFileFace::open((folder / "outlines.ttf").string(), 0);
        ASSERT_TRUE(bitmaps && outlines);
        ASSERT_EQ(bitmaps->face()->units_per_EM, 0);
        const FT_Face read = outlines->face();
        const FaceLineMetrics& line = bitmaps->lineMetrics();
        EXPECT_EQ(line.unitsPerEm, read->units_per_EM);
        EXPECT_EQ(line.ascent, read->ascender);
        EXPECT_EQ(line.descent, -read->descender);
        EXPECT_EQ(line.height, read->height);
    }
}

// A bitmap font that is no sfnt font has its strike's line, in 64ths of a pixel as its glyphs' units
// are, its em the strike's height: 9x15 (PCF), whose ascent and descent its accelerators hold, and a
// BDF font whose FONT_ASCENT and FONT_DESCENT make a line taller than its pixel size.
TEST(FontFile, ABitmapFontsLineIsItsStrikes) {
    const fs::path bdf = pztest::scratchDir("font-file-strike-line") / "strike.bdf";
    std::ofstream(bdf) << "STARTFONT 2.1\nFONT -test-strike-medium-r-normal--14-140-75-75-c-80-iso10646-1\n"
                          "SIZE 14 75 75\nFONTBOUNDINGBOX 8 15 0 -4\nSTARTPROPERTIES 4\nPIXEL_SIZE 14\n"
                          "FONT_ASCENT 11\nFONT_DESCENT 4\nCHARSET_REGISTRY \"ISO10646\"\nENDPROPERTIES\n"
                          "CHARS 1\nSTARTCHAR H\nENCODING 72\nSWIDTH 571 0\nDWIDTH 8 0\nBBX 8 2 0 0\nBITMAP\n"
                          "81\nFF\nENDCHAR\nENDFONT\n";
    const struct {
        const char* what;
        std::string file;
        double em, ascent, descent;   // in pixels
    } cases[] = {
        {"PCF", "/usr/share/fonts/X11/misc/9x15.pcf.gz", 15, 12, 3},
        {"BDF", bdf.string(), 14, 11, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<FontFileFace> face = FontFileFace::open(c.file, 0);
        ASSERT_NE(face, nullptr);
        const FaceLineMetrics& line = face->lineMetrics();
        EXPECT_EQ(line.unitsPerEm, c.em * 64);
        EXPECT_EQ(line.ascent, c.ascent * 64);
        EXPECT_EQ(line.descent, c.descent * 64);
        EXPECT_EQ(line.height, (c.ascent + c.descent) * 64);
    }
}
