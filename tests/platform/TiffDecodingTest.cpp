// TIFF pictures drawn as another reader shows them: BigTIFF read.
#include "DecodedPictures.h"

#include "macos/PictureCodecs.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace decodedpictures;

namespace {

// Opaque, and no two pixels alike: a pixel put in the wrong place shows.
PictureRGBA distinctPixels(std::size_t width, std::size_t height) {
    PictureRGBA picture;
    picture.width = width;
    picture.height = height;
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            picture.pixels.insert(picture.pixels.end(),
                                  {static_cast<UInt8>(x * 6), static_cast<UInt8>(y * 11), static_cast<UInt8>(x + y), 255});
        }
    }
    return picture;
}

} // namespace

// BigTIFF files (64-bit offsets) of both byte orders decode to the picture they were made from.
TEST(TiffDecoding, BigTiffIsRead) {
    const auto folder = pztest::scratchDir("tiff_decoding_bigtiff");
    const PictureRGBA picture = distinctPixels(19, 7);
    std::vector<UInt8> png;
    ASSERT_TRUE(encodePNG(picture, png));
    save(folder / "source.png", png);
    struct Case {
        const char* endian;
        const char* magic;
    };
    for (const Case c : {Case{"lsb", "II+\0"}, Case{"msb", "MM\0+"}}) {
        SCOPED_TRACE(c.endian);
        const std::filesystem::path big = folder / "big.tif";
        ASSERT_TRUE(pztest::run("convert " + pztest::shellQuote((folder / "source.png").string()) +
                                " -depth 8 -define tiff:endian=" + c.endian + " TIFF64:" + pztest::shellQuote(big.string()))
                        .ok());
        const std::vector<UInt8> file = readBytes(big);
        ASSERT_GE(file.size(), 4u);
        ASSERT_TRUE(std::equal(file.begin(), file.begin() + 4, c.magic));
        std::size_t width = 0, height = 0;
        ASSERT_TRUE(measurePicture(file.data(), file.size(), width, height));
        EXPECT_EQ(width, 19u);
        EXPECT_EQ(height, 7u);
        EXPECT_TRUE(decodedInto(file, PixelLayout::kStraightRGBA, width, height) == picture.pixels);
    }
}

