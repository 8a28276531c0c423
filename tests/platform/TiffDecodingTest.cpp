// TIFF pictures drawn as another reader shows them: every orientation (striped, tiled, measured
// as decoded) and BigTIFF read, and the memory a turned picture takes held against the ceiling.
#include "DecodedPictures.h"

#include "macos/PictureCodecs.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// An uncompressed little-endian TIFF of one strip holding `samples`, with these fields (a field
// of more values than its entry holds stored after the directory).
struct Field {
    std::uint16_t tag;
    std::uint16_t type;   // 3 short, 4 long
    std::vector<std::uint32_t> values;
};

void appendLittle(std::string& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        file += static_cast<char>(value >> (8 * i));
}

std::string tiffFile(const std::string& samples, std::vector<Field> fields) {
    std::sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.tag < b.tag; });
    const auto directory = static_cast<std::uint32_t>(8 + samples.size() + samples.size() % 2);
    std::uint32_t outOfLine = directory + 2 + 12 * static_cast<std::uint32_t>(fields.size()) + 4;
    std::string file("II*\0", 4);
    appendLittle(file, directory, 4);
    file += samples;
    file.resize(directory, '\0');
    std::string after;
    appendLittle(file, static_cast<std::uint32_t>(fields.size()), 2);
    for (const Field& f : fields) {
        const int size = f.type == 3 ? 2 : 4;
        std::string values;
        for (std::uint32_t v : f.values)
            appendLittle(values, v, size);
        appendLittle(file, f.tag, 2);
        appendLittle(file, f.type, 2);
        appendLittle(file, static_cast<std::uint32_t>(f.values.size()), 4);
        if (values.size() <= 4) {
            values.resize(4, '\0');
            file += values;
        } else {
            appendLittle(file, outOfLine + static_cast<std::uint32_t>(after.size()), 4);
            after += values;
        }
    }
    appendLittle(file, 0, 4);
    return file + after;
}

// One strip of width x height pixels of that many samples, all in the file.
std::vector<Field> stripFields(std::uint32_t width, std::uint32_t height, std::uint16_t bits, std::uint16_t samples,
                               std::uint16_t photometric, std::size_t bytes) {
    return {{256, 4, {width}},
            {257, 4, {height}},
            {258, 3, std::vector<std::uint32_t>(samples, bits)},
            {259, 3, {1}},
            {262, 3, {photometric}},
            {273, 4, {8}},
            {277, 3, {samples}},
            {278, 4, {height}},
            {279, 4, {static_cast<std::uint32_t>(bytes)}},
            {284, 3, {1}}};
}

} // namespace

// ImageMagick sets the orientation without turning the stored pixels, and shows the file turned
// by its -auto-orient: each of the eight orientations, in strips (the last one short) and in
// tiles (clipped at the right and bottom edges), decodes to that picture at the size measured.
TEST(TiffDecoding, EveryOrientationDrawsAsAnotherReaderShowsIt) {
    const auto folder = pztest::scratchDir("tiff_decoding_orientation");
    const std::filesystem::path source = folder / "source.png";
    std::vector<UInt8> png;
    ASSERT_TRUE(encodePNG(distinctPixels(37, 23), png));
    save(source, png);
    const char* const orientations[] = {"TopLeft", "TopRight", "BottomRight", "BottomLeft",
                                        "LeftTop", "RightTop", "RightBottom", "LeftBottom"};
    struct Storage {
        const char* name;
        const char* define;
        const char* tiffinfoSays;
    };
    const Storage storages[] = {{"strips of 4 rows", "-define tiff:rows-per-strip=4", "Rows/Strip: 4"},
                                {"tiles of 16 x 16", "-define tiff:tile-geometry=16x16", "Tile Length: 16"}};
    for (std::size_t o = 0; o < 8; ++o) {
        const bool turned = o >= 4;
        const std::filesystem::path shown = folder / "shown.rgba";
        const std::filesystem::path tiff = folder / "turned.tif";
        for (const Storage& storage : storages) {
            SCOPED_TRACE(testing::Message() << "orientation " << o + 1 << " (" << orientations[o] << "), "
                                            << storage.name);
            ASSERT_TRUE(pztest::run("convert " + pztest::shellQuote(source.string()) + " -depth 8 " + storage.define +
                                    " -orient " + orientations[o] + " " + pztest::shellQuote(tiff.string()))
                            .ok());
            ASSERT_NE(pztest::run("tiffinfo " + pztest::shellQuote(tiff.string())).output.find(storage.tiffinfoSays),
                      std::string::npos);
            ASSERT_TRUE(pztest::run("convert " + pztest::shellQuote(tiff.string()) + " -auto-orient -depth 8 rgba:" +
                                    pztest::shellQuote(shown.string()))
                            .ok());
            const std::vector<UInt8> expected = readBytes(shown);
            const std::vector<UInt8> file = readBytes(tiff);
            std::size_t measuredWidth = 0, measuredHeight = 0;
            ASSERT_TRUE(measurePicture(file.data(), file.size(), measuredWidth, measuredHeight));
            EXPECT_EQ(measuredWidth, turned ? 23u : 37u);
            EXPECT_EQ(measuredHeight, turned ? 37u : 23u);
            std::size_t width = 0, height = 0;
            const std::vector<UInt8> straight = decodedInto(file, PixelLayout::kStraightRGBA, width, height);
            EXPECT_EQ(width, measuredWidth);
            EXPECT_EQ(height, measuredHeight);
            EXPECT_TRUE(straight == expected);
            EXPECT_TRUE(decodedInto(file, PixelLayout::kPremultipliedARGB, width, height) == premultipliedBGRA(expected));
        }
    }
}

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

// A turned picture is read a strip at a time through a buffer of the strip's pixels, which counts
// toward the working memory: 16384 x 16384 pixels in strips of 2,000 rows fit upright (the
// picture, and one strip for libtiff), and not turned (a strip's pixels besides).
// And reading stops at the first strip that does not read, upright or turned.
TEST(TiffDecoding, ATurnedPictureHoldsTheCeilingAndStopsAtAStripThatDoesNotRead) {
    const auto declaring = [](std::uint32_t side, std::uint32_t rowsPerStrip, std::uint32_t orientation,
                              std::uint32_t stripsInFile) {
        const std::uint32_t strips = (side + rowsPerStrip - 1) / rowsPerStrip;
        const std::uint32_t stripBytes = side * rowsPerStrip * 4;
        std::vector<Field> fields = stripFields(side, side, 8, 4, 2, 0);
        std::vector<std::uint32_t> offsets, counts;
        for (std::uint32_t s = 0; s < strips; ++s) {
            offsets.push_back(8 + s * stripBytes);
            counts.push_back(stripBytes);
        }
        for (Field& f : fields) {
            if (f.tag == 273)
                f.values = offsets;
            else if (f.tag == 278)
                f.values = {rowsPerStrip};
            else if (f.tag == 279)
                f.values = counts;
        }
        fields.push_back({274, 3, {orientation}});
        fields.push_back({338, 3, {2}});
        return bytesOf(tiffFile(std::string(std::size_t{stripsInFile} * stripBytes, '\x7f'), fields));
    };
    EXPECT_TRUE(asksForRoom(declaring(16384, 2000, 1, 0)));
    EXPECT_FALSE(asksForRoom(declaring(16384, 2000, 6, 0)));
    for (std::uint32_t orientation : {1u, 6u, 8u}) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        std::size_t width = 0, height = 0;
        EXPECT_FALSE(decodedInto(declaring(12, 4, orientation, 3), PixelLayout::kStraightRGBA, width, height).empty());
        EXPECT_TRUE(decodedInto(declaring(12, 4, orientation, 2), PixelLayout::kStraightRGBA, width, height).empty());
    }
}
