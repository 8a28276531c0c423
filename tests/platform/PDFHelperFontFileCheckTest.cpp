// The PDF helper's look at a font file its libraries open: a file cut short in place (which the
// font configuration still lists) does not hold its font whole, whatever kind of font it is; a
// table nothing draws with past the cut, or a file of a kind the look does not read, is left to
// FreeType.
#include "pdfhelper/PDFHelperFontFileCheck.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kTrueType = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr const char* kCollection = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
constexpr const char* kType1 = "/usr/share/fonts/X11/Type1/NimbusSans-Regular.pfb";

// Where the segments of the Type 1 font end: its ASCII part (896 bytes), its binary part
// (102,573) and its closing ASCII part (532), each after a header of 6 bytes, then the last
// segment's marker.
constexpr std::uint64_t kType1BinaryStart = 6 + 896;
constexpr std::uint64_t kType1LastMarker = kType1BinaryStart + 6 + 102573 + 6 + 532;

bool opensWhole(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(descriptor, 0) << file;
    const bool whole = FontFileOpensWhole(descriptor, fs::file_size(file));
    ::close(descriptor);
    return whole;
}

} // namespace

TEST(PDFHelperFontFileCheck, AFontFileCutShortInPlaceDoesNotOpenWhole) {
    const fs::path folder = pztest::scratchDir("pdf_helper_font_file_check");
    const auto size = [](const char* file) { return fs::file_size(file); };
    const struct {
        const char* name;
        const char* font;
        std::uint64_t cut;   // the bytes kept of it
        bool whole;
    } cases[] = {
        {"TrueType whole", kTrueType, size(kTrueType), true},
        {"TrueType cut into its glyphs", kTrueType, size(kTrueType) / 2, false},
        // Its last table, a font tool's stamp, is drawn with by nothing.
        {"TrueType cut in a table nothing draws with", kTrueType, size(kTrueType) - 10, true},
        {"TrueType cut in its table directory", kTrueType, 100, false},
        {"TrueType cut to its first bytes", kTrueType, 11, false},
        {"TrueType cut to nothing", kTrueType, 0, false},
        {"collection whole", kCollection, size(kCollection), true},
        {"collection cut into its glyphs", kCollection, size(kCollection) / 2, false},
        {"collection cut in its list of faces", kCollection, 20, false},
        {"Type 1 whole", kType1, size(kType1), true},
        {"Type 1 cut into its binary segment", kType1, size(kType1) / 2, false},
        {"Type 1 cut in a segment's header", kType1, kType1BinaryStart + 3, false},
        {"Type 1 cut before its last segment's marker", kType1, kType1LastMarker, true},
        {"Type 1 cut to nothing", kType1, 0, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path copy = folder / ("font-" + std::to_string(++n));
        fs::copy_file(c.font, copy);
        fs::resize_file(copy, c.cut);
        EXPECT_EQ(opensWhole(copy), c.whole);
    }
    // A file of another kind is FreeType's to read or refuse.
    const fs::path text = folder / "fonts.dir";
    std::ofstream(text) << "1\nLiberationSans-Regular.ttf -misc-liberation sans-medium-r-normal--0-0-0-0-p-0-iso10646-1\n";
    EXPECT_TRUE(opensWhole(text));
}
