// A face's file is read once into the process's own memory: faces opened from the same file, as
// it stands, share its bytes; a file rewritten in place leaves the faces opened before reading
// what they read, every glyph of them, and a face opened after it reads the new bytes.
#include "macos/FontFile.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kOtherFont = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";

// How many of the face's glyphs FreeType loads, outlines and all.
long loadedGlyphs(const FontFileFace& face) {
    long loaded = 0;
    for (FT_Long glyph = 0; glyph < face.face()->num_glyphs; ++glyph)
        loaded += FT_Load_Glyph(face.face(), static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE) == 0 ? 1 : 0;
    return loaded;
}

} // namespace

TEST(FontFile, FacesShareTheirFilesBytesAndKeepThemWhenTheFileIsRewrittenInPlace) {
    const fs::path dir = pztest::scratchDir("font-file");
    const fs::path copy = dir / "copy.ttf";
    fs::copy_file(kFont, copy);
    const std::shared_ptr<FontFileFace> first = FontFileFace::open(copy.string(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), fs::file_size(kFont));
    const long glyphs = loadedGlyphs(*first);
    EXPECT_EQ(glyphs, first->face()->num_glyphs);
    const std::shared_ptr<FontFileFace> again = FontFileFace::open(copy.string(), 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->bytes(), first->bytes()) << "one copy of a file's bytes";

    const struct {
        const char* rewrite;
        std::string bytes;
        bool opens;   // whether a face opens from the file as it is now
    } cases[] = {
        {"cut to its first 20,000 bytes", pztest::readText(kFont).substr(0, 20000), false},
        {"another font's bytes", pztest::readText(kOtherFont), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewrite);
        std::ofstream(copy, std::ios::binary | std::ios::trunc) << c.bytes;   // the same file, written again
        EXPECT_EQ(loadedGlyphs(*first), glyphs);
        EXPECT_STREQ(first->face()->family_name, "DejaVu Sans");
        const std::shared_ptr<FontFileFace> now = FontFileFace::open(copy.string(), 0);
        ASSERT_EQ(now != nullptr, c.opens);
        if (now == nullptr)
            continue;
        EXPECT_NE(now->bytes(), first->bytes());
        EXPECT_EQ(now->size(), c.bytes.size());
        EXPECT_STREQ(now->face()->family_name, "Liberation Serif");
    }
}
