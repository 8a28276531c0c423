#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontHandle.h"
#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFFontTrueType.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "pdf/pzPDFConstants.h"
#include "pzPDFFontTestSupport.h"

#include "linux/FontConfiguration.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include <sys/stat.h>

using Trelvin::pzPDFConstants;
using Trelvin::pzPDFFontEncoding;
using Trelvin::pzPDFFontHandle;
using Trelvin::pzPDFFontName;
using Trelvin::pzPDFFontTrueType;
using Trelvin::pzPDFTrueTypeFile;
using Trelvin::pzString;

namespace {

using pdffonttest::bytesOf;
using pdffonttest::kDejaVuSans;
using pdffonttest::kDejaVuSansBold;
using pdffonttest::tableOffset;

pzPDFFontHandle dejaVu(bool bold, std::int32_t policy) {
    return {pzPDFFontName(pzString(L"DejaVu Sans"), bold, false), pzPDFFontEncoding(), policy};
}

std::string descriptorOf(pzPDFFontHandle handle, std::int32_t id) {
    handle.setFontDescriptorObjectID(id);
    std::string out;
    handle.getFontDescriptorData(out);
    return out;
}

} // namespace

TEST(PDFTrueTypeFile, ScalingRoundsHalfAwayFromZero) {
    EXPECT_EQ(pzPDFTrueTypeFile::scale(-200, 2048), -98);
    EXPECT_EQ(pzPDFTrueTypeFile::scale(-200, 1000), -200);
    EXPECT_EQ(pzPDFTrueTypeFile::scale(1, 2000), 1);   // +0.5
    EXPECT_EQ(pzPDFTrueTypeFile::scale(-1, 2000), -1); // -0.5
}

// Monospaced fonts list few metrics for many glyphs: the later glyphs share the last advance.
TEST(PDFTrueTypeFile, GlyphsPastTheLastMetricShareItsAdvance) {
    auto builder = pdffonttest::SfntBuilder::minimal("Short", {500, 600});
    builder.mTables["maxp"][5] = 4;
    builder.mTables["post"] = pdffonttest::SfntBuilder::postTable({0, 3, 1, 36}, {}); // glyph 1 space, 3 "A"
    const auto file = std::make_shared<const pzPDFTrueTypeFile>(builder.build());
    ASSERT_TRUE(file->isValid()) << file->getError();
    EXPECT_EQ(file->mGlyphWidths, (std::vector<std::int32_t>{500, 600, 600, 600}));
    const pzPDFFontTrueType font(pzPDFFontName(pzString(L"Short"), false, false), pzPDFFontEncoding(), false, file, 0);
    EXPECT_EQ(font.getCharacterWidth(' '), 600);
    EXPECT_EQ(font.getCharacterWidth('A'), 600);
    EXPECT_EQ(font.getCharacterWidth('B'), 500); // no such glyph: the missing width

    auto none = pdffonttest::SfntBuilder::minimal("None", {});
    none.mTables["maxp"][5] = 3;
    EXPECT_TRUE(pzPDFTrueTypeFile(none.build()).mGlyphWidths.empty());
}

// A name record whose text lies outside the table is passed over: the names after it, the
// PostScript name among them, are read as before it.
TEST(PDFTrueTypeFile, ANameRecordOutsideItsTableLeavesTheNamesAfterIt) {
    auto builder = pdffonttest::SfntBuilder::minimal("", {500});
    std::vector<std::uint8_t> names;
    const std::string name = "After";
    // Two Windows English records: the family (ID 1) far past the table, then the PostScript name.
    for (const std::uint32_t v : {0u, 2u, 30u, 3u, 1u, 1033u, 1u, 8u, 60000u, 3u, 1u, 1033u, 6u,
                                  static_cast<std::uint32_t>(2 * name.size()), 0u})
        pdffonttest::SfntBuilder::put16(names, v);
    for (const char c : name)
        pdffonttest::SfntBuilder::put16(names, static_cast<unsigned char>(c));
    builder.mTables["name"] = names;
    const pzPDFTrueTypeFile file(builder.build());
    EXPECT_TRUE(file.isValid()) << file.getError();
    EXPECT_EQ(file.mPostScriptName, "After");
}

// Damaged files never crash, hang or allocate wildly: they are simply not usable fonts.
TEST(PDFTrueTypeFile, DamagedFilesAreInvalid) {
    const std::vector<std::uint8_t> original = bytesOf(kDejaVuSans);
    ASSERT_GT(original.size(), 1000u);
    const pzPDFTrueTypeFile good(original);
    EXPECT_TRUE(good.isValid()) << good.getError();
    EXPECT_EQ(good.mPostScriptName, "DejaVuSans");
    EXPECT_TRUE(good.isEmbeddingAllowed());
    EXPECT_TRUE(good.hasAllTablesForEmbedding());

    std::vector<std::vector<std::uint8_t>> damaged;
    damaged.emplace_back(original.begin(), original.begin() + 100);
    damaged.emplace_back(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(original.size() / 2));
    damaged.emplace_back(std::vector<std::uint8_t>(5000, 0xFF));
    damaged.emplace_back();
    auto noUnits = original;
    const std::size_t head = tableOffset(original, "head");
    noUnits[head + 18] = noUnits[head + 19] = 0;
    damaged.push_back(noUnits);
    auto noCmap = original;
    const std::size_t count = std::size_t{original[4]} * 256 + original[5];
    for (std::size_t i = 0; i < count; ++i)
        if (std::equal(noCmap.begin() + static_cast<std::ptrdiff_t>(12 + 16 * i),
                       noCmap.begin() + static_cast<std::ptrdiff_t>(16 + 16 * i), "cmap"))
            noCmap[12 + 16 * i] = 'x';
    damaged.push_back(noCmap);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(pzPDFTrueTypeFile(damaged[i]).isValid());
    }
}

TEST(PDFTrueTypeFile, EmbeddingPermissionFollowsFsType) {
    auto font = bytesOf(kDejaVuSans);
    const std::size_t os2 = tableOffset(font, "OS/2");
    for (const auto& [fsType, allowed] : std::vector<std::pair<int, bool>>{{2, false}, {6, true}, {10, true}, {0, true}}) {
        SCOPED_TRACE(fsType);
        font[os2 + 8] = 0;
        font[os2 + 9] = static_cast<std::uint8_t>(fsType);
        EXPECT_EQ(pzPDFTrueTypeFile(font).isEmbeddingAllowed(), allowed);
    }
}

// DejaVu Sans advances (2048 units): space 651, "A" 1401, U+0410 the same as "A".
TEST(PDFFontTrueType, WidthsByCodeFromTheFontFile) {
    const pzPDFFontTrueType font(pzPDFFontName(pzString(L"DejaVu Sans"), false, false), pzPDFFontEncoding(), false);
    ASSERT_TRUE(font.hasFontDescriptorData());
    EXPECT_EQ(font.getCharacterWidth(32), 318);
    EXPECT_EQ(font.getCharacterWidth('A'), 684);
    EXPECT_EQ(font.getCharacterWidth(300), 0);
    EXPECT_EQ(font.getWidths().size(), 256u);
    // Code page 1251 puts U+0410 at 0xC0; the font names that glyph "uni0410", which the
    // code page calls "afii10017", so the width comes through the cmap.
    const pzPDFFontTrueType cyrillic(pzPDFFontName(pzString(L"DejaVu Sans"), false, false),
                                     pzPDFFontEncoding(pzPDFFontEncoding::kImplicitBaseEncoding, 1251), false);
    EXPECT_EQ(cyrillic.getCharacterWidth(0xC0), 684);
    EXPECT_EQ(font, pzPDFFontTrueType(pzPDFFontName(pzString(L"DejaVu Sans"), false, false), pzPDFFontEncoding(), false));
}

TEST(PDFFontTrueType, EmbeddedDocumentReadByRealTools) {
    const std::vector<pzPDFFontHandle> fonts = {dejaVu(false, pzPDFConstants::kFontEmbedAllButStandard),
                                                dejaVu(true, pzPDFConstants::kFontEmbedNone)};
    const std::string descriptor = descriptorOf(fonts[0], 5);
    EXPECT_NE(descriptor.find(" /FontFile2 6 0 R"), std::string::npos) << descriptor;
    EXPECT_NE(descriptorOf(fonts[1], 7).find(" /StemV 120"), std::string::npos);
    EXPECT_EQ(descriptorOf(fonts[1], 7).find("/FontFile2"), std::string::npos);
    EXPECT_NE(descriptor.find(" /StemV 70"), std::string::npos);

    const auto path = pdffonttest::writeChecked(
        "truetype", pdffonttest::documentWith(fonts, {{0, L"Ab\u20AC \u00AB\u00C4\u00DF\u00BB \u2013 12,5 %"},
                                                      {1, L"Bold"}}));
    const std::string listing = pdffonttest::pdffontsOf(path);
    EXPECT_TRUE(std::regex_search(listing, std::regex("DejaVuSans +TrueType +WinAnsi +yes +no"))) << listing;
    EXPECT_TRUE(std::regex_search(listing, std::regex("DejaVuSans-Bold +TrueType +WinAnsi +no +no"))) << listing;
    EXPECT_NE(pdffonttest::pdftotextOf(path).find("Ab\u20AC \u00AB\u00C4\u00DF\u00BB \u2013 12,5 %"),
              std::string::npos);

    // The inflated program is the font file byte for byte.
    const auto program = path.parent_path() / "program.ttf";
    const auto shown = pztest::run("qpdf --show-object=6 --filtered-stream-data " +
                                   pztest::shellQuote(path.string()) + " > " + pztest::shellQuote(program.string()));
    ASSERT_TRUE(shown.ok()) << shown.output;
    EXPECT_EQ(bytesOf(program.c_str()), bytesOf(kDejaVuSans));
    std::string dictionary;
    fonts[0].getFontFileData(dictionary);
    EXPECT_EQ(dictionary.rfind("<< /Length1 " + std::to_string(bytesOf(kDejaVuSans).size()) + " /Filter", 0), 0u);
}

TEST(PDFFontTrueType, MissingStyleAddsSuffix) {
    // The math family comes in one regular face only: bold is asked of the viewer by name.
    const pzPDFFontTrueType font(pzPDFFontName(pzString(L"DejaVu Math TeX Gyre"), true, false), pzPDFFontEncoding(),
                                 false);
    ASSERT_TRUE(font.hasFontDescriptorData());
    const std::string name = font.getFontName();
    EXPECT_EQ(name.substr(name.size() - 5), ",Bold") << name;
    const pzPDFFontTrueType italic(pzPDFFontName(pzString(L"DejaVu Sans"), false, true), pzPDFFontEncoding(), false);
    EXPECT_EQ(italic.getFontName(), "DejaVuSans-Oblique");
}

TEST(PDFFontTrueType, NamesAreEscapedAndHandlesCompareByValue) {
    const std::pair<const char*, const char*> names[] = {
        {"DejaVuSans", "DejaVuSans"},
        {"My Font/Bold", "My#20Font#2FBold"},
        {"a#b(c)", "a#23b#28c#29"},
        {"\xE9t\xE9", "#E9t#E9"},
    };
    for (const auto& [raw, escaped] : names)
        EXPECT_EQ(pzPDFFontTrueType::escapeName(raw), escaped) << raw;

    const pzPDFFontHandle a = dejaVu(false, pzPDFConstants::kFontEmbedAllButStandard);
    pzPDFFontHandle b(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, dejaVu(false, pzPDFConstants::kFontEmbedAll)); // both embed
    EXPECT_NE(a, dejaVu(false, pzPDFConstants::kFontEmbedNone));
    EXPECT_NE(a, dejaVu(true, pzPDFConstants::kFontEmbedAllButStandard));
    b = dejaVu(true, pzPDFConstants::kFontEmbedNone);
    EXPECT_EQ(b.getCharacterWidth(L'A'), dejaVu(true, pzPDFConstants::kFontEmbedNone).getCharacterWidth(L'A'));
    EXPECT_EQ(a.getFontName().getFontFamily(), pzString(L"DejaVu Sans"));
    EXPECT_LT(a.getUnderlinePosition(), 0.0);
    EXPECT_GT(a.getUnderlineThickness(), 0.0);
}

// Fixtures made from DejaVu Sans by changing one field: the widths by code survive a post
// table without names, and a file that forbids embedding or lacks "fpgm" is not embedded.
TEST(PDFFontTrueType, FixturesOfOneChangedField) {
    const auto original = bytesOf(kDejaVuSans);
    const pzPDFFontName name(pzString(L"DejaVu Sans"), false, false);
    auto fontOf = [&](const std::vector<std::uint8_t>& bytes) {
        return pzPDFFontTrueType(name, pzPDFFontEncoding(), true, std::make_shared<const pzPDFTrueTypeFile>(bytes), 0);
    };
    const pzPDFFontTrueType reference = fontOf(original);
    ASSERT_TRUE(reference.hasFontFileData());

    auto noNames = original;
    const std::size_t post = tableOffset(original, "post");
    noNames[post] = 0;
    noNames[post + 1] = 3; // version 3.0
    const pzPDFFontTrueType unnamed = fontOf(noNames);
    ASSERT_TRUE(unnamed.hasFontDescriptorData());
    for (std::uint32_t code = 32; code < 256; ++code) {
        if (code == 0x7F || code == 0xAD)
            continue; // no character behind the first; the soft hyphen has a glyph of its own
        EXPECT_EQ(unnamed.getCharacterWidth(code), reference.getCharacterWidth(code)) << "code " << code;
    }

    auto restricted = original;
    const std::size_t os2 = tableOffset(original, "OS/2");
    restricted[os2 + 8] = 0;
    restricted[os2 + 9] = 2;
    auto noProgram = original;
    const std::size_t count = std::size_t{original[4]} * 256 + original[5];
    for (std::size_t i = 0; i < count; ++i)
        if (std::equal(noProgram.begin() + static_cast<std::ptrdiff_t>(12 + 16 * i),
                       noProgram.begin() + static_cast<std::ptrdiff_t>(16 + 16 * i), "fpgm"))
            noProgram[12 + 16 * i] = 'x';
    for (const auto* bytes : {&restricted, &noProgram}) {
        const pzPDFFontTrueType font = fontOf(*bytes);
        EXPECT_TRUE(font.hasFontDescriptorData());
        EXPECT_FALSE(font.hasFontFileData());
        std::string descriptor;
        font.getFontDescriptorData(descriptor);
        EXPECT_EQ(descriptor.find("/FontFile2"), std::string::npos);
    }
}

// Under the sanitizers: truncations at many lengths and bytes scrambled in the table
// directory and the tables never read outside the file, and still give a usable answer.
TEST(PDFTrueTypeFile, TruncatedAndScrambledFilesAreReadSafely) {
    const auto original = bytesOf(kDejaVuSans);
    for (std::size_t length = 0; length < original.size(); length += original.size() / 97 + 1) {
        const pzPDFTrueTypeFile file(std::vector<std::uint8_t>(original.begin(),
                                                               original.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_FALSE(file.isValid() && file.mGlyphWidths.empty()) << length;
    }
    std::uint32_t seed = 12345;
    for (int round = 0; round < 200; ++round) {
        auto bytes = original;
        for (int k = 0; k < 8; ++k) {
            seed = seed * 1103515245u + 12345u;
            const std::size_t at = (seed >> 8) % (k < 4 ? 400 : bytes.size());
            bytes[at] = static_cast<std::uint8_t>(seed >> 24);
        }
        const pzPDFTrueTypeFile file(bytes);
        if (file.isValid()) {
            EXPECT_FALSE(file.mPostScriptName.empty());
        }
    }
}

namespace {

std::vector<std::uint8_t> inflated(const std::string& packed, std::size_t size) {
    std::vector<std::uint8_t> out(size + 1);
    uLongf length = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK)
        return {};
    out.resize(length);
    return out;
}

void copyFile(const char* from, const std::filesystem::path& to) {
    const std::vector<std::uint8_t> bytes = bytesOf(from);
    std::ofstream(to, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// The compressed program is made once per parsed file and shared by every document; a file
// changed on disk is parsed again and its own program compressed, never the old one served.
TEST(PDFTrueTypeFile, CompressedProgramIsKeptWithTheFileAndFollowsAChangedFile) {
    const auto path = pztest::scratchDir("pdf-compressed-program") / "font.ttf";
    copyFile(kDejaVuSans, path);
    const auto first = pzPDFTrueTypeFile::read(path.string());
    ASSERT_TRUE(first && first->isValid());
    const std::string& packed = first->getCompressedBytes();
    ASSERT_FALSE(packed.empty());
    EXPECT_LT(packed.size(), first->getBytes().size());
    EXPECT_EQ(inflated(packed, first->getBytes().size()), bytesOf(kDejaVuSans));
    // Asked again, through the file cache or not: the same bytes, not made anew.
    EXPECT_EQ(&pzPDFTrueTypeFile::read(path.string())->getCompressedBytes(), &packed);
    EXPECT_EQ(&first->getCompressedBytes(), &packed);

    copyFile(kDejaVuSansBold, path);
    const auto changed = pzPDFTrueTypeFile::read(path.string());
    ASSERT_TRUE(changed && changed->isValid());
    EXPECT_NE(changed.get(), first.get());
    EXPECT_EQ(inflated(changed->getCompressedBytes(), changed->getBytes().size()), bytesOf(kDejaVuSansBold));
    // The first file's program is still whole for whoever holds it.
    EXPECT_EQ(inflated(first->getCompressedBytes(), first->getBytes().size()), bytesOf(kDejaVuSans));
}

// A font file is read only when it is a regular file within the font's ceiling: a folder, a
// FIFO (which would block) and a sparse file past the ceiling answer no font, at once.
TEST(PDFTrueTypeFile, OnlyRegularFilesWithinTheCeilingAreRead) {
    const auto dir = pztest::scratchDir("pdf-font-kinds");
    std::filesystem::create_directory(dir / "folder.ttf");
    ASSERT_EQ(mkfifo((dir / "fifo.ttf").c_str(), 0600), 0);
    std::ofstream(dir / "large.ttf").close();
    std::filesystem::resize_file(dir / "large.ttf", pzPDFTrueTypeFile::kMaxFileSize + 1);
    for (const char* name : {"folder.ttf", "fifo.ttf", "large.ttf", "missing.ttf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pzPDFTrueTypeFile::read((dir / name).string()), nullptr);
    }
}

// The writer's fontconfig answers follow the font list of a loaded plug-in: a family asked for
// before it was installed is found once it is, as a fresh process finds it.
TEST(PDFTrueTypeFile, AFamilyInstalledAfterItWasAskedForIsLocated) {
    EXPECT_TRUE(pzPDFTrueTypeFile::locate(L"Qzxloc Sans", false, false).mPath.empty());
    const auto file = pztest::renamedDejaVuSans(pztest::scratchDir("pdf-located-family"), "Qzxloc");
    ASSERT_TRUE(AddFontFileToConfiguration(file.string()));
    EXPECT_EQ(pzPDFTrueTypeFile::locate(L"Qzxloc Sans", false, false).mPath, file.string());
}
