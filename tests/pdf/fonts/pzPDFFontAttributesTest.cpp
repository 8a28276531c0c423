#include "pdf/fonts/pzPDFFontAttributes.h"
#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontABC.h"
#include "pdf/fonts/pzPDFFontDescriptor.h"
#include "pdf/fonts/pzPDFFontFile.h"
#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "pzPDFFontTestSupport.h"
#include "support/pzHeapInUse.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

using Trelvin::pzPDFFontABC;
using Trelvin::pzPDFFontAttributes;
using Trelvin::pzPDFFontDescriptor;
using Trelvin::pzPDFFontEncoding;
using Trelvin::pzPDFFontFile;
using Trelvin::pzPDFFontName;
using Trelvin::pzPDFTrueTypeFile;
using Trelvin::pzString;
using pdffonttest::bytesOf;
using pdffonttest::kDejaVuSans;
using pdffonttest::setU16;
using pdffonttest::tableOffset;
using pdffonttest::u16At;

namespace {

const char* const kLiberationMonoBold = "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf";

const pzPDFFontName kDejaVuName(pzString(L"DejaVu Sans"), false, false);

std::shared_ptr<const pzPDFTrueTypeFile> parsed(const std::vector<std::uint8_t>& bytes) {
    return std::make_shared<const pzPDFTrueTypeFile>(bytes);
}

pzPDFFontDescriptor descriptorOf(const std::vector<std::uint8_t>& bytes, bool embed = false) {
    return {pzPDFFontABC::kTrueType, kDejaVuName, pzPDFFontEncoding(), embed, parsed(bytes), 0};
}

std::string dictionaryOf(const pzPDFFontDescriptor& descriptor) {
    std::string out;
    descriptor.getData(out);
    return out;
}

std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> packed(size);
    EXPECT_EQ(compress(packed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size())), Z_OK);
    packed.resize(size);
    return packed;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(PDFFontAttributes, DefaultsAndSubstitutedMetrics) {
    const pzPDFFontAttributes fresh;
    EXPECT_EQ(fresh.getAscent(), 1000.0);
    EXPECT_EQ(fresh.getCapHeight(), 0.0); // the stored ascent, not the substituted 1000
    EXPECT_EQ(fresh.getStemV(), 70.0);
    EXPECT_EQ(fresh.getFontFlags(), 32u);
    EXPECT_EQ(fresh.getUnderlinePosition(), -1);
    EXPECT_EQ(fresh.getUnderlineThickness(), -1);
    EXPECT_EQ(fresh.getFirstCharIndex(), 0u);
    EXPECT_EQ(fresh.getLastCharIndex(), 255u);
    EXPECT_FALSE(fresh.hasLeading() || fresh.hasXHeight() || fresh.hasStemH() || fresh.hasAvgCharWidth() ||
                 fresh.hasMaxCharWidth() || fresh.hasMissingCharWidth() || fresh.hasCharSet() ||
                 fresh.hasStyle() || fresh.hasLanguage() || fresh.hasFD() || fresh.hasCIDSet());

    const struct {
        double ascent, capHeight, stemV;
        std::uint32_t weight;
        double wantAscent, wantCapHeight, wantStemV;
    } cases[] = {
        {0.4, 0.0, 0.0, 650, 1000.0, 0.4, 70.0}, // below one half counts as missing
        {0.6, 0.0, 0.0, 651, 0.6, 0.6, 120.0},
        {900.0, 700.0, 88.0, 900, 900.0, 700.0, 88.0}, // a stored stem wins whatever the weight
        {900.0, 0.4, 0.4, 100, 900.0, 900.0, 70.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ascent);
        pzPDFFontAttributes a;
        a.setAscent(c.ascent);
        a.setCapHeight(c.capHeight);
        a.setStemV(c.stemV);
        a.setWeightClass(c.weight);
        EXPECT_EQ(a.getAscent(), c.wantAscent);
        EXPECT_EQ(a.getCapHeight(), c.wantCapHeight);
        EXPECT_EQ(a.getStemV(), c.wantStemV);
    }
}

TEST(PDFFontAttributes, FlagsAreWorkedOutUntilSetAndAgainAfterAChange) {
    const struct {
        bool fixed, symbolic;
        double angle;
        std::uint32_t flags;
    } cases[] = {
        {true, false, -12.0, 97}, {false, true, 0.0, 4}, {false, false, 0.0005, 32}, {true, true, 3.0, 69},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        pzPDFFontAttributes a;
        a.setIsFixedPitch(c.fixed);
        a.setIsSymbolic(c.symbolic);
        a.setItalicAngle(c.angle);
        EXPECT_EQ(a.getFontFlags(), c.flags);
    }
    pzPDFFontAttributes a;
    a.setFontFlags(0);
    EXPECT_EQ(a.getFontFlags(), 0u); // not even Nonsymbolic: the set value stands
    a.setItalicAngle(-12.0);
    EXPECT_EQ(a.getFontFlags(), 96u);
    a.setFontFlags(5);
    a.calculateFontFlags();
    EXPECT_EQ(a.getFontFlags(), 96u);
}

TEST(PDFFontAttributes, WidthsByGlyphAreReorderedByCode) {
    // Ten glyphs; code page 1252 names "A" at 65, "B" at 66, "Euro" at 128.
    pzPDFFontAttributes a;
    a.setMissingCharWidth(500);
    a.setCharWidths(std::vector<std::int32_t>{500, 10, 11, 12, 13, 14, 15, 16, 17, 19});
    a.setGlyphNames({{"A", 1}, {"B", 10}, {"Euro", 9}, {"comma", 3}});
    EXPECT_FALSE(a.hasCharWidthsByCode());
    a.reorderCharWidths();
    EXPECT_TRUE(a.hasCharWidthsByCode());
    EXPECT_EQ(a.getCharWidths().size(), 256u);
    const std::pair<std::uint32_t, std::int32_t> widths[] = {
        {65, 10}, {66, 500} /* glyph 10 lies beyond the widths */, {128, 19}, {44, 3 + 9}, {67, 500}, {0, 500},
    };
    for (const auto& [code, width] : widths)
        EXPECT_EQ(a.getCharWidth(code), width) << code;
    EXPECT_EQ(a.getCharWidth(256), 0);

    pzPDFFontAttributes nameless;
    nameless.setMissingCharWidth(7);
    nameless.setCharWidths(std::vector<std::int32_t>{1, 2, 3});
    for (const std::int32_t width : nameless.getCharWidths())
        EXPECT_EQ(width, 7);

    // A name the font lacks goes through the character map by the code page's character.
    pzPDFFontAttributes unnamed(pzPDFFontEncoding(pzPDFFontEncoding::kImplicitBaseEncoding, 1251));
    unnamed.setCharWidths(std::vector<std::int32_t>{0, 0, 0, 601});
    unnamed.setCharacterGlyphs(std::make_shared<const pzPDFFontAttributes::CharacterGlyphs>(
        pzPDFFontAttributes::CharacterGlyphs{{U'\u0410', 3}}));
    EXPECT_EQ(unnamed.getCharWidth(0xC0), 601);

    // Widths given by code are answered as they are.
    std::int32_t table[256];
    for (std::int32_t i = 0; i < 256; ++i)
        table[i] = 1000 + i;
    pzPDFFontAttributes byCode;
    byCode.setCharWidths(256, table);
    EXPECT_TRUE(byCode.hasCharWidthsByCode());
    EXPECT_EQ(byCode.getCharWidth(65), 1065);
    EXPECT_EQ(byCode.getCharWidth(255), 1255);
}

// DejaVu Sans has an OS/2 table of version 1: no x or cap height of its own. Liberation Mono
// Bold has version 3. Expected values are read from the files' bytes here.
TEST(PDFFontFile, CharacterRangeAndVersionTwoFieldsOfOS2) {
    const auto mono = bytesOf(kLiberationMonoBold);
    ASSERT_FALSE(mono.empty());
    const std::size_t os2 = tableOffset(mono, "OS/2");
    ASSERT_GE(u16At(mono, os2), 2u);
    pzPDFFontAttributes attributes;
    pzPDFFontFile file(pzPDFFontABC::kTrueType, kDejaVuName, false);
    file.setUp(attributes, parsed(mono), 0);
    EXPECT_EQ(file.getMinCharIndex(), u16At(mono, os2 + 64));
    EXPECT_EQ(file.getMaxCharIndex(), u16At(mono, os2 + 66));
    EXPECT_EQ(attributes.getDefaultChar(), u16At(mono, os2 + 90));
    EXPECT_EQ(attributes.getBreakChar(), u16At(mono, os2 + 92));
    EXPECT_EQ(attributes.getBreakChar(), 32u);
    // 1082 and 1349 of 2048 units.
    EXPECT_EQ(attributes.getXHeight(), 528.0);
    EXPECT_EQ(attributes.getCapHeight(), 659.0);
    EXPECT_EQ(attributes.getFontFlags(), 33u); // fixed pitch, upright
    EXPECT_EQ(attributes.getFontName(), "LiberationMono-Bold");

    auto versionOne = bytesOf(kDejaVuSans);
    const std::size_t dejaVuOS2 = tableOffset(versionOne, "OS/2");
    ASSERT_EQ(u16At(versionOne, dejaVuOS2), 1u);
    setU16(versionOne, dejaVuOS2 + 90, 77); // beyond the fields of version 1: never read
    pzPDFFontAttributes old;
    pzPDFFontFile oldFile(pzPDFFontABC::kTrueType, kDejaVuName, false);
    oldFile.setUp(old, parsed(versionOne), pzPDFFontFile::kAddStyleFlagItalic);
    EXPECT_EQ(oldFile.getMinCharIndex(), u16At(versionOne, dejaVuOS2 + 64));
    EXPECT_EQ(old.getDefaultChar(), 0u);
    EXPECT_FALSE(old.hasXHeight());
    EXPECT_EQ(old.getCapHeight(), 928.0); // the ascent, 1901 of 2048 units
    EXPECT_EQ(old.getFontName(), "DejaVuSans,Italic");
    EXPECT_EQ(oldFile.getFontScalingFactor(), 1000.0 / 2048);
}

TEST(PDFFontDescriptor, DictionaryEntriesAndProgramReference) {
    const auto original = bytesOf(kDejaVuSans);
    const pzPDFFontDescriptor plain = descriptorOf(original);
    pzPDFFontDescriptor embedded = descriptorOf(original, true);
    embedded.setObjectID(11);
    const std::string text = dictionaryOf(embedded);
    EXPECT_TRUE(std::regex_match(text, std::regex("<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 "
                                                  "/FontBBox \\[-1021 -463 1793 1232\\] /ItalicAngle 0 /Ascent 928 "
                                                  "/Descent -236 /CapHeight 928 /StemV 70 /AvgWidth [0-9]+ "
                                                  "/MissingWidth 600 /FontFile2 12 0 R >>")))
        << text;
    EXPECT_TRUE(embedded.hasFontFileData());
    EXPECT_FALSE(plain.hasFontFileData());
    EXPECT_EQ(dictionaryOf(plain).find("/FontFile2"), std::string::npos);
    EXPECT_EQ(plain, descriptorOf(original)); // object numbers take no part
    EXPECT_NE(plain, embedded);

    // Ascent 0 and no cap height of its own: 1000 for the ascent, the stored 0 for the cap height.
    auto flat = original;
    setU16(flat, tableOffset(flat, "hhea") + 4, 0);
    const std::string flatText = dictionaryOf(descriptorOf(flat));
    EXPECT_NE(flatText.find(" /Ascent 1000 /Descent -236 /CapHeight 0 "), std::string::npos) << flatText;

    const pzPDFFontDescriptor missing(pzPDFFontABC::kTrueType, pzPDFFontName(pzString(L"No Such Family"), false, false),
                                      pzPDFFontEncoding(), true);
    EXPECT_FALSE(missing.hasData());
    EXPECT_FALSE(missing.hasFontFileData());
    EXPECT_TRUE(dictionaryOf(missing).empty());
    // Other font types never look for a file.
    const pzPDFFontDescriptor type1(pzPDFFontABC::kType1, kDejaVuName, pzPDFFontEncoding(), true);
    EXPECT_FALSE(type1.hasData());
    EXPECT_TRUE(type1.getFontFile().getFilePath().empty());
}

TEST(PDFFontFile, ProgramLengthsAndKeys) {
    const auto original = bytesOf(kDejaVuSans);
    pzPDFFontAttributes attributes;
    pzPDFFontFile embedded(pzPDFFontABC::kTrueType, kDejaVuName, true);
    embedded.setUp(attributes, parsed(original), 0);
    EXPECT_TRUE(embedded.doEmbedFont());
    EXPECT_EQ(embedded.getFontFileKey(), "/FontFile2");
    EXPECT_EQ(embedded.getFontDataLengths(),
              (std::map<std::string, std::uint32_t>{{"/Length", static_cast<std::uint32_t>(original.size())},
                                                    {"/Length1", static_cast<std::uint32_t>(original.size())}}));
    EXPECT_TRUE(embedded.hasAllRequiredTables());

    pzPDFFontAttributes untouched;
    pzPDFFontFile plain(pzPDFFontABC::kTrueType, kDejaVuName, false);
    plain.setUp(untouched, parsed(original), 0);
    EXPECT_TRUE(plain.getFontDataLengths().empty());
    EXPECT_TRUE(plain.getFontFileKey().empty());
    std::string nothing;
    plain.getData(nothing);
    EXPECT_TRUE(nothing.empty());
}

// A ".z" file holds the font Flate-compressed: its metrics come from the inflated bytes and its
// program is the inflated font. Only the suffix counts; damaged or oversized data is an error.
TEST(PDFFontFile, CompressedFontFiles) {
    const auto original = bytesOf(kDejaVuSans);
    const auto dir = pztest::scratchDir("pdffonts-compressed");
    std::filesystem::create_directories(dir / "in.z.folder");
    writeFile(dir / "DejaVuSans.ttf.z", deflated(original));
    writeFile(dir / "in.z.folder" / "DejaVuSans.ttf", original);
    auto truncated = deflated(original);
    truncated.resize(truncated.size() / 2);
    writeFile(dir / "truncated.ttf.z", truncated);
    writeFile(dir / "plain-bytes.ttf.z", original);
    writeFile(dir / "huge.ttf.z", deflated(std::vector<std::uint8_t>(pzPDFTrueTypeFile::kMaxInflatedSize + 1, 0)));

    const struct {
        const char* file;
        bool compressed, usable;
        const char* error;
    } cases[] = {
        {"DejaVuSans.ttf.z", true, true, ""},
        {"in.z.folder/DejaVuSans.ttf", false, true, ""},
        {"truncated.ttf.z", true, false, "Unable to decode font file: "},
        {"plain-bytes.ttf.z", true, false, "Unable to decode font file: "},
        {"huge.ttf.z", true, false, "Unable to decode font file: "},
        {"absent.ttf", false, false, "Unable to open font file: "},
    };
    pzPDFFontAttributes reference;
    pzPDFFontFile referenceFile(pzPDFFontABC::kTrueType, kDejaVuName, true);
    referenceFile.setUp(reference, parsed(original), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = (dir / c.file).string();
        pzPDFFontAttributes attributes;
        pzPDFFontFile file(pzPDFFontABC::kTrueType, kDejaVuName, true);
        file.setUpFromPath(attributes, path, 0);
        EXPECT_EQ(file.getIsFileCompressed(), c.compressed);
        EXPECT_EQ(file.getErrorMsg(), c.usable ? std::string() : c.error + path);
        EXPECT_EQ(!attributes.getFontName().empty(), c.usable);
        if (!c.usable)
            continue;
        EXPECT_EQ(attributes, reference);
        EXPECT_EQ(file.getFontDataLengths().at("/Length1"), original.size());
    }
}

// Small files made for the purpose: glyph names of a format 2 post table (a "uni20AC" glyph is
// also the Euro, a reserved name index names nothing, a repeated name keeps the later glyph),
// a Windows-only PostScript name, a file without head (units unscaled) and one without metrics.
TEST(PDFTrueTypeFile, GlyphNamesNamesAndMetricsOfMadeFiles) {
    using pdffonttest::SfntBuilder;
    SfntBuilder builder = SfntBuilder::minimal("Synth-Bold", {500, 610, 620, 630, 640});
    builder.mTables["post"] = SfntBuilder::postTable({0, 258, 40000, 36, 259}, {"uni20AC", "A"});
    const pzPDFTrueTypeFile named(builder.build());
    ASSERT_TRUE(named.isValid()) << named.getError();
    EXPECT_EQ(named.mPostScriptName, "Synth-Bold");
    const std::map<std::string, std::uint32_t> names = {{".notdef", 0}, {"uni20AC", 1}, {"Euro", 1}, {"A", 4}};
    EXPECT_EQ(named.mGlyphNames, names);
    EXPECT_EQ(named.mGlyphWidths, (std::vector<std::int32_t>{500, 610, 620, 630, 640}));
    EXPECT_EQ(named.mAscent, 800);
    EXPECT_FALSE(named.mHasBBox);

    // Through the attributes: code 128 is the Euro's glyph, "A" the later glyph.
    pzPDFFontAttributes attributes;
    pzPDFFontFile file(pzPDFFontABC::kTrueType, kDejaVuName, false);
    file.setUp(attributes, std::make_shared<const pzPDFTrueTypeFile>(builder.build()), 0);
    EXPECT_EQ(attributes.getCharWidth(128), 610);
    EXPECT_EQ(attributes.getCharWidth(65), 640);
    EXPECT_EQ(attributes.getCharWidth(66), 500);
    EXPECT_EQ(attributes.getFontBBox(), "");
    EXPECT_EQ(file.getFontScalingFactor(), 1.0);

    SfntBuilder noMetrics = SfntBuilder::minimal("Empty", {});
    const pzPDFTrueTypeFile empty(noMetrics.build());
    ASSERT_TRUE(empty.isValid());
    EXPECT_TRUE(empty.mGlyphWidths.empty());
    pzPDFFontAttributes none;
    pzPDFFontFile noneFile(pzPDFFontABC::kTrueType, kDejaVuName, false);
    noneFile.setUp(none, std::make_shared<const pzPDFTrueTypeFile>(noMetrics.build()), 0);
    EXPECT_EQ(none.getMissingCharWidth(), 0.0);

    SfntBuilder unnamed = SfntBuilder::minimal("", {500});
    EXPECT_FALSE(pzPDFTrueTypeFile(unnamed.build()).isValid());
}

// Every text call builds its own handle: the file is read from the disk once and every font
// made from it shares the parsed file and its program.
TEST(PDFFontFile, HandlesShareOneReadingOfTheFile) {
    const pzPDFFontDescriptor first(pzPDFFontABC::kTrueType, kDejaVuName, pzPDFFontEncoding(), true);
    ASSERT_TRUE(first.hasData());
    const std::uint64_t reads = pzPDFTrueTypeFile::getFileReadCount();
    for (int i = 0; i < 20; ++i) {
        const pzPDFFontDescriptor again(pzPDFFontABC::kTrueType, kDejaVuName, pzPDFFontEncoding(), i % 2 == 0);
        const pzPDFFontDescriptor copy(again);
        EXPECT_EQ(copy.getFontFile().getFile(), first.getFontFile().getFile());
    }
    EXPECT_EQ(pzPDFTrueTypeFile::getFileReadCount(), reads);
}

// The files read are kept for later reads, at most kMostFilesKept of them and kMostBytesKept of
// their bytes together, the one used longest ago leaving first: every file a kept plug-in ever
// wrote a document with was kept whole. A file is read anew once another file stands at its
// path, though of the same size and modification time.
TEST(PDFTrueTypeFile, FilesKeptForLaterReadsAreBoundedAndFollowTheFileAtTheirPath) {
    namespace fs = std::filesystem;
    const fs::path dir = pztest::scratchDir("pdffonts-kept");
    const auto copies = [&](const std::string& stem, std::size_t count,
                            const std::function<void(const fs::path&)>& make) {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < count; ++i) {
            paths.push_back((dir / (stem + std::to_string(i) + ".ttf")).string());
            make(paths.back());
        }
        return paths;
    };
    const auto readAll = [](const std::vector<std::string>& paths) {
        for (const std::string& path : paths)
            ASSERT_NE(pzPDFTrueTypeFile::read(path), nullptr) << path;
    };
    const auto readsOf = [](const std::string& path) {
        const std::uint64_t before = pzPDFTrueTypeFile::getFileReadCount();
        EXPECT_NE(pzPDFTrueTypeFile::read(path), nullptr);
        return pzPDFTrueTypeFile::getFileReadCount() - before;
    };

    // More fonts than are kept: the heap holds what the bound's number of them take.
    const auto fonts = copies("font-", pzPDFTrueTypeFile::kMostFilesKept * 3 / 2,
                              [](const fs::path& path) { fs::copy_file(kDejaVuSans, path); });
    std::size_t heap = pztest::heapInUse();
    readAll({fonts.front()});
    const std::size_t oneFont = pztest::heapInUse() - heap;
    readAll(fonts);
    EXPECT_LT(pztest::heapInUse() - heap, (pzPDFTrueTypeFile::kMostFilesKept + 4) * oneFont);
    EXPECT_EQ(readsOf(fonts.back()), 0u) << "the file read last is kept";
    EXPECT_EQ(readsOf(fonts.front()), 1u) << "the file read first has left";

    // Three files of 30 MB: the first leaves for the third.
    const auto large = copies(
        "large-", 3, [](const fs::path& path) { fs::resize_file((std::ofstream(path), path), 30 << 20); });
    readAll(large);
    EXPECT_EQ(readsOf(large.back()), 0u);
    EXPECT_EQ(readsOf(large.front()), 1u);

    // Another font of the same size, given the same modification time, renamed over the last.
    const fs::path other = pztest::renamedDejaVuSans(dir);
    ASSERT_EQ(fs::file_size(other), fs::file_size(fonts.back()));
    readAll({fonts.back()});
    fs::last_write_time(other, fs::last_write_time(fonts.back()));
    fs::rename(other, fonts.back());
    const auto reread = pzPDFTrueTypeFile::read(fonts.back());
    ASSERT_NE(reread, nullptr);
    EXPECT_TRUE(reread->getBytes() == bytesOf(fonts.back().c_str())) << "the file renamed over is read anew";
    fs::remove_all(dir);
}
