// PNG files of every colour type and depth, interlaced or not, as libpng writes them: an
// interlaced picture draws as its non-interlaced twin, and both as libpng's simplified reader
// shows the twin (gamma, transparency, 16-bit samples), premultiplied as the formula rounds it.
// Chunks up to the image data whose declared length runs past the file are refused before any
// room is taken; what follows the image data is not read.
#include "DecodedPictures.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace decodedpictures;

namespace {

struct PngShape {
    const char* name;
    int colourType;
    int depth;
    bool transparentEntry; // a tRNS chunk: a colour or, for a palette, some entries' alpha
    double gamma;          // a gAMA chunk when not zero
};

// A sample of every pixel and channel that changes from pixel to pixel in a way interlacing
// passes cannot hide, within the depth's range.
unsigned sampleAt(std::uint32_t x, std::uint32_t y, std::size_t channel, int depth) {
    std::uint32_t value = (x * 2654435761u) ^ (y * 40503u) ^ (static_cast<std::uint32_t>(channel) * 97u);
    value ^= value >> 13;
    return value & ((1u << depth) - 1u);
}

std::size_t channelsOf(int colourType) {
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1; // palette indexes
    }
}

void appendToVector(png_structp png, png_bytep bytes, png_size_t count) {
    auto* file = static_cast<std::vector<UInt8>*>(png_get_io_ptr(png));
    file->insert(file->end(), bytes, bytes + count);
}

void flushNothing(png_structp) {}

// The rows as libpng takes them: one byte a sample below eight bits (packed by libpng), two
// bytes from the most significant at sixteen.
std::vector<std::vector<png_byte>> rowsOf(const PngShape& shape, std::uint32_t width, std::uint32_t height) {
    const std::size_t channels = channelsOf(shape.colourType);
    const std::size_t bytesPerSample = shape.depth == 16 ? 2 : 1;
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(width * channels * bytesPerSample));
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            for (std::size_t c = 0; c < channels; ++c) {
                // Every fifth pixel takes the transparent colour of the tRNS chunk (all zeros).
                const unsigned value = (x + y) % 5 == 0 ? 0 : sampleAt(x, y, c, shape.depth);
                png_byte* sample = &rows[y][(x * channels + c) * bytesPerSample];
                if (bytesPerSample == 2) {
                    sample[0] = static_cast<png_byte>(value >> 8);
                    sample[1] = static_cast<png_byte>(value);
                } else {
                    sample[0] = static_cast<png_byte>(value);
                }
            }
        }
    }
    return rows;
}

void describe(png_structp png, png_infop info, const PngShape& shape, std::uint32_t width, std::uint32_t height,
              bool interlaced) {
    png_set_IHDR(png, info, width, height, shape.depth, shape.colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (shape.colourType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(std::size_t{1} << shape.depth);
        for (std::size_t i = 0; i < palette.size(); ++i)
            palette[i] = {static_cast<png_byte>(i * 73 + 5), static_cast<png_byte>(255 - i * 31),
                          static_cast<png_byte>(i * 151)};
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (shape.transparentEntry) {
            const png_byte alpha[3] = {0, 128, 200};
            png_set_tRNS(png, info, alpha, std::min(3, static_cast<int>(palette.size())), nullptr);
        }
    } else if (shape.transparentEntry) {
        png_color_16 colour{}; // the all-zero colour
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    if (shape.gamma != 0)
        png_set_gAMA(png, info, shape.gamma);
}

// Only plain data lives in the frame that libpng may jump back to.
bool writeInto(png_structp png, png_infop info, const PngShape& shape, std::uint32_t width, std::uint32_t height,
               bool interlaced, std::vector<png_bytep>& rowPointers, std::vector<UInt8>& file) {
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_set_write_fn(png, &file, appendToVector, flushNothing);
    describe(png, info, shape, width, height, interlaced);
    png_write_info(png, info);
    if (shape.depth < 8)
        png_set_packing(png);
    png_write_image(png, rowPointers.data());
    png_write_end(png, info);
    return true;
}

// The rows (as rowsOf lays them out) written as a file of the shape.
std::vector<UInt8> writePng(const PngShape& shape, std::uint32_t width, std::vector<std::vector<png_byte>>& rows,
                            bool interlaced) {
    std::vector<png_bytep> rowPointers;
    for (auto& row : rows)
        rowPointers.push_back(row.data());
    std::vector<UInt8> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool written = writeInto(png, info, shape, width, static_cast<std::uint32_t>(rows.size()), interlaced,
                                   rowPointers, file);
    png_destroy_write_struct(&png, &info);
    if (!written)
        file.clear();
    return file;
}

std::vector<UInt8> writePng(const PngShape& shape, std::uint32_t width, std::uint32_t height, bool interlaced) {
    std::vector<std::vector<png_byte>> rows = rowsOf(shape, width, height);
    return writePng(shape, width, rows, interlaced);
}

// libpng's simplified reader, as the codecs used it: 8-bit RGBA, 16-bit samples taken as sRGB.
std::vector<UInt8> simplifiedRead(const std::vector<UInt8>& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0)
        return {};
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    std::vector<UInt8> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0)
        return {};
    return pixels;
}

int mostApart(const std::vector<UInt8>& a, const std::vector<UInt8>& b) {
    int most = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        most = std::max(most, std::abs(a[i] - b[i]));
    return most;
}

std::string big32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A chunk whose length field says `declared`, followed by `data` and its check sum.
std::string chunk(const std::string& type, const std::string& data, std::uint32_t declared) {
    const std::string typed = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return big32(declared) + typed + big32(crc);
}

std::string chunk(const std::string& type, const std::string& data) {
    return chunk(type, data, static_cast<std::uint32_t>(data.size()));
}

// A whole PNG file as bytes: its signature and header, then `beforeData`, then the 1 x 1 RGB
// picture's data in `dataChunks` chunks, then `tail`.
std::vector<UInt8> onePixelPng(const std::string& beforeData, const std::string& tail = chunk("IEND", ""),
                               std::size_t dataChunks = 1) {
    const std::string header = big32(1) + big32(1) + std::string("\x08\x02\x00\x00\x00", 5);
    const std::string deflated = pztest::zlibOf(std::string("\x00\x40\x80\xC0", 4));
    std::string file = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + beforeData;
    const std::size_t part = (deflated.size() + dataChunks - 1) / dataChunks;
    for (std::size_t at = 0; at < deflated.size(); at += part)
        file += chunk("IDAT", deflated.substr(at, part));
    file += tail;
    return {file.begin(), file.end()};
}

// An animation's control chunk of one frame: its number and the 1 x 1 picture's place and delay.
std::string frameControl(std::uint32_t sequence) {
    return chunk("fcTL", big32(sequence) + big32(1) + big32(1) + big32(0) + big32(0) + std::string("\0\1\0\x0A\0\0", 6));
}

} // namespace

TEST(PngDecoding, AnInterlacedPngDrawsAsItsTwinAndAsLibpngShowsIt) {
    constexpr std::uint32_t kWidth = 37;
    constexpr std::uint32_t kHeight = 19;
    const PngShape shapes[] = {
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, false, 0},
        {"grey 2 with tRNS", PNG_COLOR_TYPE_GRAY, 2, true, 0},
        {"grey 4", PNG_COLOR_TYPE_GRAY, 4, false, 0},
        {"grey 8 with tRNS", PNG_COLOR_TYPE_GRAY, 8, true, 0},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false, 0},
        {"grey 16 with tRNS", PNG_COLOR_TYPE_GRAY, 16, true, 0},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, 0},
        {"grey and alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, 0},
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, 0},
        {"RGB 8 with tRNS, gamma 1.0", PNG_COLOR_TYPE_RGB, 8, true, 1.0},
        {"RGB 16", PNG_COLOR_TYPE_RGB, 16, false, 0},
        {"RGB 16 with tRNS", PNG_COLOR_TYPE_RGB, 16, true, 0},
        {"RGB 16, gamma 0.8", PNG_COLOR_TYPE_RGB, 16, false, 0.8},
        {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, 0},
        {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, 0},
        {"RGBA 16, gamma 1.0", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, 1.0},
        {"palette 1", PNG_COLOR_TYPE_PALETTE, 1, false, 0},
        {"palette 2 with tRNS", PNG_COLOR_TYPE_PALETTE, 2, true, 0},
        {"palette 4", PNG_COLOR_TYPE_PALETTE, 4, false, 0},
        {"palette 8 with tRNS", PNG_COLOR_TYPE_PALETTE, 8, true, 0},
    };
    for (const PngShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::vector<UInt8> plain = writePng(shape, kWidth, kHeight, false);
        const std::vector<UInt8> interlaced = writePng(shape, kWidth, kHeight, true);
        ASSERT_FALSE(plain.empty());
        ASSERT_FALSE(interlaced.empty());
        const std::vector<UInt8> expected = simplifiedRead(plain);
        ASSERT_EQ(expected.size(), kWidth * kHeight * 4);
        for (const auto* file : {&plain, &interlaced}) {
            SCOPED_TRACE(file == &plain ? "not interlaced" : "interlaced");
            const std::vector<UInt8> straight = decodedInto(*file, PixelLayout::kStraightRGBA);
            ASSERT_EQ(straight.size(), expected.size());
            EXPECT_LE(mostApart(straight, expected), 1);
            EXPECT_EQ(decodedInto(*file, PixelLayout::kPremultipliedARGB), premultipliedBGRA(straight));
        }
    }
}

// Rows are premultiplied as libpng hands them over (an interlaced picture's once its last pass
// has been over them), in whatever groups of pixels the compiler takes them: every colour sample
// beside every alpha, in each colour's place, comes out as the formula rounds it.
TEST(PngDecoding, EveryColourBesideEveryAlphaPremultipliesAsTheFormulaRoundsIt) {
    // Row y's alpha is y; red runs through every value, green down, blue in another order. A
    // prime width leaves pixels over after any group of them.
    constexpr std::uint32_t kWidth = 263;
    constexpr std::uint32_t kHeight = 256;
    std::vector<std::vector<png_byte>> rows(kHeight, std::vector<png_byte>(kWidth * 4));
    std::vector<UInt8> straight;
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            const auto value = static_cast<png_byte>(x);
            const png_byte pixel[4] = {value, static_cast<png_byte>(255 - value), static_cast<png_byte>(value * 7),
                                       static_cast<png_byte>(y)};
            std::copy(pixel, pixel + 4, &rows[y][x * 4]);
            straight.insert(straight.end(), pixel, pixel + 4);
        }
    }
    const std::vector<UInt8> expected = premultipliedBGRA(straight);
    const PngShape rgba{"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, 0};
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "not interlaced");
        const std::vector<UInt8> file = writePng(rgba, kWidth, rows, interlaced);
        ASSERT_EQ(decodedInto(file, PixelLayout::kStraightRGBA), straight);
        const std::vector<UInt8> premultiplied = decodedInto(file, PixelLayout::kPremultipliedARGB);
        ASSERT_EQ(premultiplied.size(), expected.size());
        const auto apart = static_cast<std::size_t>(
            std::mismatch(premultiplied.begin(), premultiplied.end(), expected.begin()).first - premultiplied.begin());
        EXPECT_EQ(apart, expected.size()) << "first apart at pixel " << apart / 4 % kWidth << ", " << apart / 4 / kWidth;
    }
}

// libpng takes room for a chunk's declared length before it finds the file short: 57 bytes
// took a gigabyte and seconds. Such a file is refused before anything is decoded.
TEST(PngDecoding, AChunkDeclaredLongerThanTheFileIsRefusedBeforeAnyRoomIsTaken) {
    for (const char* type : {"tEXt", "zTXt", "iTXt", "pCAL", "sCAL", "sPLT", "iCCP", "prVt", "IDAT"}) {
        for (const std::uint32_t declared : {1'073'741'823u, 2'147'483'646u, 40u}) {
            SCOPED_TRACE(testing::Message() << type << " declaring " << declared << " bytes");
            const std::vector<UInt8> file = onePixelPng(chunk(type, "", declared).substr(0, 8));
            bool asked = false;
            const PictureRoom room = [&asked](std::size_t, std::size_t) -> UInt8* {
                asked = true;
                return nullptr;
            };
            EXPECT_FALSE(decodePictureInto(file.data(), file.size(), PixelLayout::kStraightRGBA, room));
            EXPECT_FALSE(asked);
        }
    }
}

// Chunks that nothing drawn here uses are passed over, however long, and a chunk libpng keeps
// (a colour profile) past its cap is dropped: the picture draws all the same.
TEST(PngDecoding, LongAncillaryChunksLeaveThePictureAsItIs) {
    const std::string megabytes(9'000'000, 'x');
    const std::vector<UInt8> bare = onePixelPng("");
    const std::vector<UInt8> expected = decodedInto(bare, PixelLayout::kStraightRGBA);
    ASSERT_EQ(expected, (std::vector<UInt8>{0x40, 0x80, 0xC0, 0xFF}));
    const std::string text = std::string("Comment") + '\0' + megabytes;
    const std::string chunks[] = {
        chunk("tEXt", text), chunk("zTXt", text), chunk("prVt", megabytes),
        chunk("iCCP", std::string("profile") + '\0' + '\0' + megabytes),
        chunk("tEXt", "a") + chunk("tIME", std::string(7, '\0')) + chunk("pHYs", std::string(9, '\0')),
    };
    for (const std::string& extra : chunks) {
        SCOPED_TRACE(extra.substr(4, 4));
        EXPECT_EQ(decodedInto(onePixelPng(extra), PixelLayout::kStraightRGBA), expected);
    }
}

// The reader stops at the last row, as libpng lets it (its png_read_end, which goes on to the
// end of the file, fails on each of these tails): what lies after the image data, cut or
// damaged, leaves the picture as it is.
TEST(PngDecoding, APictureWhoseRowsAreAllPresentDrawsWhateverFollowsThem) {
    const std::vector<UInt8> expected{0x40, 0x80, 0xC0, 0xFF};
    const std::string text = chunk("tEXt", std::string("Comment") + '\0' + std::string(100, 'x'));
    const std::string animation = chunk("acTL", big32(2) + big32(0)) + frameControl(0);
    struct Case {
        const char* name;
        std::string beforeData;
        std::string tail;
        std::size_t dataChunks;
    };
    const Case cases[] = {
        {"cut inside a text chunk", "", text.substr(0, 40), 1},
        {"cut inside a text chunk after data in two chunks", "", text.substr(0, 40), 2},
        {"an animation cut inside its second frame", animation,
         frameControl(1) + chunk("fdAT", big32(2) + std::string(20, 'z')).substr(0, 20), 1},
        {"a chunk declaring 1000 bytes", "", chunk("tEXt", "a", 1000) + chunk("IEND", ""), 1},
        {"a chunk declaring 0x90000000 bytes", "", chunk("tEXt", "a", 0x90000000) + chunk("IEND", ""), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<UInt8> file = onePixelPng(c.beforeData, c.tail, c.dataChunks);
        EXPECT_EQ(decodedInto(file, PixelLayout::kStraightRGBA), expected);
        EXPECT_EQ(decodedInto(file, PixelLayout::kPremultipliedARGB), premultipliedBGRA(expected));
    }
}
