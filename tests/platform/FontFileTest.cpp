// A face reads its file through a descriptor that stays open as long as the face, one descriptor
// for all the faces of the file as it stands. A file written under an open face is told changed,
// and what the face reads past the file's new end is FreeType's error, never a signal; a face
// opened after it reads the file as it then is.
#include "macos/FontFile.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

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

// How many of this process's descriptors are open on the file.
int descriptorsOn(const fs::path& file) {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        count += fs::read_symlink(entry.path(), unreadable) == file ? 1 : 0;
    }
    return count;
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

bool changed(const FontFileFace& face) { return face.currentVersion() != face.version(); }

// The same file written again, as a shell's ">" or cp writes over it: cut to nothing, then filled.
void writeOver(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

TEST(FontFile, TheFacesOfAFileShareOneDescriptorOpenAsLongAsAnyOfThem) {
    const fs::path copy = agedCopy("font-file-descriptor");
    std::shared_ptr<FontFileFace> first = FontFileFace::open(copy.string(), 0);
    std::shared_ptr<FontFileFace> again = FontFileFace::open(copy.string(), 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(first->face(), again->face()) << "each face its own position in the file";
    EXPECT_EQ(descriptorsOn(copy), 1);
    first.reset();
    EXPECT_EQ(descriptorsOn(copy), 1);
    again.reset();
    EXPECT_EQ(descriptorsOn(copy), 0);
}

TEST(FontFile, AFileWrittenUnderAnOpenFaceIsToldChangedAndNothingIsReadPastItsNewEnd) {
    const std::string font = pztest::readText(kFont);
    enum class Glyphs { kAsBefore, kOnlyThoseWithoutOutlines, kAnything };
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
         Glyphs::kOnlyThoseWithoutOutlines, nullptr},
        {"emptied", [](const fs::path& copy) { writeOver(copy, ""); }, true,
         Glyphs::kOnlyThoseWithoutOutlines, nullptr},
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
        } else if (c.glyphs == Glyphs::kOnlyThoseWithoutOutlines) {
            EXPECT_EQ(after, withoutOutlines);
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
