#include "macos/PictureCodecs.h"
#include "linux/KeptMemory.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <malloc.h>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace {

enum class Scene { kNoise, kDrawing };

// Straight RGBA. Noise leaves deflate few matches, so every band boundary carries bytes; the
// drawing is runs of one colour with shapes, a diagonal line and a half-covered band, as the
// devices' pages are.
PictureRGBA makePicture(std::size_t width, std::size_t height, Scene scene) {
    PictureRGBA picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(width * height * 4);
    std::uint32_t state = 12345;
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            UInt8* pixel = &picture.pixels[(y * width + x) * 4];
            if (scene == Scene::kNoise) {
                for (std::size_t c = 0; c < 4; ++c) {
                    state = state * 1103515245u + 12345u;
                    pixel[c] = static_cast<UInt8>(state >> 16);
                }
                continue;
            }
            const bool shape = (x / 40 + y / 30) % 5 == 0;
            const bool line = (x + 2 * y) % 97 < 2;
            const bool halfCovered = y % 64 < 8;
            pixel[0] = line ? 0 : shape ? static_cast<UInt8>(x * 7 / 40) : 255;
            pixel[1] = line ? 0 : shape ? static_cast<UInt8>(y * 13 / 30) : 255;
            pixel[2] = line ? 0 : shape ? 128 : 255;
            pixel[3] = halfCovered ? 128 : 255;
        }
    }
    return picture;
}

// Rows handed over either as pointers into the picture or copied into the encoder's scratch
// buffers (the two kinds of source the encoders see).
PictureRows rowsOf(const PictureRGBA& picture, bool copied) {
    const UInt8* pixels = picture.pixels.data();
    const std::size_t stride = picture.width * 4;
    if (!copied)
        return {picture.width, picture.height, [=](std::size_t y, UInt8*) { return pixels + y * stride; }};
    return {picture.width, picture.height, [=](std::size_t y, UInt8* scratch) {
                std::memcpy(scratch, pixels + y * stride, stride);
                return static_cast<const UInt8*>(scratch);
            }};
}

// The image data the file should hold: each row as filter byte 2 ("up"), then every byte
// less the byte above it, the row above the top row being zeros.
std::vector<UInt8> upFiltered(const PictureRGBA& picture) {
    const std::size_t stride = picture.width * 4;
    std::vector<UInt8> filtered;
    for (std::size_t y = 0; y < picture.height; ++y) {
        filtered.push_back(2);
        for (std::size_t b = 0; b < stride; ++b) {
            const UInt8 above = y == 0 ? 0 : picture.pixels[(y - 1) * stride + b];
            filtered.push_back(static_cast<UInt8>(picture.pixels[y * stride + b] - above));
        }
    }
    return filtered;
}

std::uint32_t big32(const UInt8* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// The IDAT chunks' data joined, walking the chunks by their lengths, and their count.
std::vector<UInt8> joinedImageData(const std::vector<UInt8>& file, std::size_t& chunks) {
    std::vector<UInt8> data;
    chunks = 0;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::size_t length = big32(&file[at]);
        if (std::memcmp(&file[at + 4], "IDAT", 4) == 0) {
            data.insert(data.end(), file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                        file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
            ++chunks;
        }
        at += 12 + length;
    }
    return data;
}

std::vector<UInt8> decodedByLibpng(const std::vector<UInt8>& file, std::size_t& width, std::size_t& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0)
        return {};
    image.format = PNG_FORMAT_RGBA;
    width = image.width;
    height = image.height;
    std::vector<UInt8> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    return pixels;
}

std::string save(const std::filesystem::path& path, const std::vector<UInt8>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// A picture to encode as PNG.
struct PngCase {
    const char* name;
    std::size_t width;
    std::size_t height;
    Scene scene;
};

}  // namespace

TEST(PictureCodecsPNG, EveryPictureGivesAValidFileOfTheGivenPixelsAndTheUpFilteredRows) {
    // A page's rows (1.9 MB filtered) are deflated whole onto large pages; the smaller
    // pictures' from the heap.
    const PngCase cases[] = {
        {"one pixel", 1, 1, Scene::kNoise},
        {"odd width", 7, 3, Scene::kNoise},
        {"long rows", 9001, 9, Scene::kNoise},
        {"a page, partly covered", 800, 600, Scene::kDrawing},
    };
    const auto folder = pztest::scratchDir("picture_codecs_png");
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureRGBA picture = makePicture(c.width, c.height, c.scene);
        for (const bool copied : {false, true}) {
            SCOPED_TRACE(copied ? "rows copied into scratch buffers" : "rows pointing into the picture");
            std::vector<UInt8> file;
            ASSERT_TRUE(encodePNGRows(rowsOf(picture, copied), file));
            const std::string path = save(folder / "picture.png", file);
            const pztest::RunResult check = pztest::run("pngcheck " + pztest::shellQuote(path));
            EXPECT_TRUE(check.ok()) << check.output;

            std::size_t width = 0;
            std::size_t height = 0;
            const std::vector<UInt8> decoded = decodedByLibpng(file, width, height);
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
            EXPECT_TRUE(decoded == picture.pixels);

            const std::vector<UInt8> expected = upFiltered(picture);
            std::size_t chunks = 0;
            const std::vector<UInt8> data = joinedImageData(file, chunks);
            EXPECT_EQ(chunks, 1u);
            std::vector<UInt8> inflated(expected.size() + 1);
            uLongf size = inflated.size();
            ASSERT_EQ(uncompress(inflated.data(), &size, data.data(), data.size()), Z_OK);
            inflated.resize(size);
            EXPECT_TRUE(inflated == expected);
        }
    }
}

// The image data deflated by zlib at level 6 with its strategy for filtered data, the
// settings the files were made with before the whole-picture deflater.
std::size_t zlibLevelSixBytes(const std::vector<UInt8>& filtered) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, 15, 8, Z_FILTERED), Z_OK);
    std::vector<UInt8> out(deflateBound(&stream, filtered.size()));
    stream.next_in = const_cast<Bytef*>(filtered.data());
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    const std::size_t size = stream.total_out;
    deflateEnd(&stream);
    return size;
}

TEST(PictureCodecsPNG, ImageDataIsNoLargerThanZlibsLevelSixMakesOfTheSameRows) {
    // Noise does not compress: the deflater must fall back to stored blocks, not grow it.
    const PngCase cases[] = {
        {"a page, partly covered", 800, 600, Scene::kDrawing},
        {"a wide strip", 4000, 60, Scene::kDrawing},
        {"noise", 300, 200, Scene::kNoise},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureRGBA picture = makePicture(c.width, c.height, c.scene);
        std::vector<UInt8> file;
        ASSERT_TRUE(encodePNGRows(rowsOf(picture, false), file));
        std::size_t chunks = 0;
        const std::size_t ours = joinedImageData(file, chunks).size();
        const std::size_t zlibs = zlibLevelSixBytes(upFiltered(picture));
        EXPECT_LE(ours, zlibs + zlibs / 100) << ours << " against zlib's " << zlibs;
    }
}

// Past 64 MB of filtered rows the rows are deflated a few at a time instead of whole. The
// rows here come from four rows of the source, so the picture itself takes no memory.
TEST(PictureCodecsPNG, APictureTooLargeToFilterWholeGivesAValidFileOfItsPixels) {
    constexpr std::size_t width = kPictureMaxSide;
    constexpr std::size_t height = 520;   // 520 rows of 131,069 filtered bytes: 68.2 MB
    constexpr std::size_t stride = width * 4;
    const PictureRGBA band = makePicture(width, 4, Scene::kNoise);
    const auto sourceRow = [&band](std::size_t y) { return band.pixels.data() + (y / 130 % 4) * stride; };
    const PictureRows rows{width, height, [&sourceRow](std::size_t y, UInt8*) { return sourceRow(y); }};
    std::vector<UInt8> file;
    ASSERT_TRUE(encodePNGRows(rows, file));
    const std::string path = save(pztest::scratchDir("picture_codecs_png_large") / "large.png", file);
    const pztest::RunResult check = pztest::run("pngcheck " + pztest::shellQuote(path));
    EXPECT_TRUE(check.ok()) << check.output;
    std::size_t decodedWidth = 0;
    std::size_t decodedHeight = 0;
    const std::vector<UInt8> decoded = decodedByLibpng(file, decodedWidth, decodedHeight);
    ASSERT_EQ(decodedWidth, width);
    ASSERT_EQ(decodedHeight, height);
    for (std::size_t y = 0; y < height; ++y) {
        if (std::memcmp(decoded.data() + y * stride, sourceRow(y), stride) != 0)
            ADD_FAILURE() << "row " << y << " differs";
    }
}

TEST(PictureCodecsPNG, PicturesOfNoSizeOrBeyondTheLargestSideGiveNoFile) {
    const PictureRGBA pixel = makePicture(1, 1, Scene::kNoise);
    const PictureRows source = rowsOf(pixel, false);
    const std::size_t sizes[][2] = {{0, 1}, {1, 0}, {kPictureMaxSide + 1, 1}, {1, kPictureMaxSide + 1}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
        std::vector<UInt8> file = {1, 2, 3};
        EXPECT_FALSE(encodePNGRows({size[0], size[1], source.row}, file));
        EXPECT_TRUE(file.empty());
    }
    std::vector<UInt8> file;
    EXPECT_FALSE(encodePNGRows({1, 1, nullptr}, file));
}

// An encoder that runs out of memory says so, where its caller asks, so that the exporter can
// answer that memory ran out rather than a fault of the codec; a size it does not take is its
// own failure. The rows stand for the memory: their source throws as an allocation does.
TEST(PictureCodecsRows, AWantOfMemoryIsToldApartFromTheEncodersOwnFailures) {
    const PictureRGBA pixel = makePicture(1, 1, Scene::kNoise);
    const PictureRows whole = rowsOf(pixel, true);
    const PictureRows noMemory{1, 1, [](std::size_t, UInt8*) -> const UInt8* { throw std::bad_alloc(); }};
    const PictureRows noSize{0, 1, whole.row};
    using Encoder = bool (*)(const PictureRows&, PictureBytes&, bool*);
    const struct {
        const char* name;
        Encoder encode;
    } encoders[] = {
        {"PNG", [](const PictureRows& rows, PictureBytes& file,
                   bool* out) { return encodePNGRows(rows, file, out); }},
        {"BMP", [](const PictureRows& rows, PictureBytes& file,
                   bool* out) { return encodeBMPRows(rows, file, out); }},
        // giflib's writer is open while the rows are read: it is closed, and no exception leaves.
        {"GIF", [](const PictureRows& rows, PictureBytes& file, bool* out) {
             std::vector<UInt8> bytes;
             const bool encoded = encodeGIFRows(rows, bytes, out);
             file.append(bytes.data(), bytes.size());
             return encoded;
         }},
    };
    const struct {
        const char* name;
        const PictureRows& rows;
        bool encoded;
        bool outOfMemory;
    } cases[] = {
        {"a pixel", whole, true, false},
        {"rows that find no memory", noMemory, false, true},
        {"no width", noSize, false, false},
    };
    for (const auto& encoder : encoders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(encoder.name) + ", " + c.name);
            PictureBytes file;
            bool outOfMemory = !c.outOfMemory;
            EXPECT_EQ(encoder.encode(c.rows, file, &outOfMemory), c.encoded);
            EXPECT_EQ(outOfMemory, c.outOfMemory);
            EXPECT_EQ(file.size() > 0, c.encoded);
        }
    }
}

// Bytes grown a few at a time stay in the heap below a kept buffer's least, and their block is cut
// to them as it is taken over; past it they move into a kept mapping.
TEST(PictureCodecs, BytesGrownAFewAtATimeMoveFromTheHeapToKeptMemoryPastAKeptBuffersLeast) {
    PictureBytes bytes;
    const std::vector<UInt8> chunk(1000, 7);
    while (bytes.size() < 10'000)
        bytes.append(chunk.data(), chunk.size());
    PictureBytes::Block small = bytes.release();
    ASSERT_NE(small.bytes, nullptr);
    EXPECT_NE(small.release, &GiveKeptBlock);
    EXPECT_LT(malloc_usable_size(small.bytes), small.size + 64);   // the room grown after them went back
    small.giveBack();   // a block of malloc's: the sanitizer checks the pairing
    while (bytes.size() < kKeptBufferFrom + 1000)
        bytes.append(chunk.data(), chunk.size());
    EXPECT_EQ(bytes.data()[kKeptBufferFrom], 7);
    PictureBytes::Block large = bytes.release();
    EXPECT_EQ(large.release, &GiveKeptBlock);
    large.giveBack();
}

TEST(PictureCodecsJPEG, FilesOfEverySizeReplaceWhatTheBufferHeldAndDecodeToTheirPicture) {
    struct Case {
        const char* name;
        std::size_t width;
        std::size_t height;
        Scene scene;
        int quality;
    };
    // Noise at the highest quality outgrows the room reserved from the picture's size.
    const Case cases[] = {
        {"one pixel", 1, 1, Scene::kNoise, 75},
        {"a page", 800, 600, Scene::kDrawing, 90},
        {"noise at the highest quality", 800, 600, Scene::kNoise, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureRGBA picture = makePicture(c.width, c.height, c.scene);
        std::vector<UInt8> file(100000, 0xAB);
        ASSERT_TRUE(encodeJPEG(picture, c.quality, file));
        ASSERT_GE(file.size(), 4u);
        EXPECT_EQ(file[0], 0xFF);
        EXPECT_EQ(file[1], 0xD8);
        EXPECT_EQ(file[file.size() - 2], 0xFF);
        EXPECT_EQ(file[file.size() - 1], 0xD9);
        if (c.scene == Scene::kNoise && c.quality == 100) {
            EXPECT_GT(file.size(), c.width * c.height * 3 / 2 + 65536);
        }
        PictureRGBA decoded;
        ASSERT_TRUE(decodeJPEG(file.data(), file.size(), decoded));
        EXPECT_EQ(decoded.width, c.width);
        EXPECT_EQ(decoded.height, c.height);
        if (c.scene != Scene::kDrawing)
            continue;
        // Away from edges, each channel lands near the colour composed over white.
        const std::size_t x = 20;
        const std::size_t y = 15;   // inside a shape, in a fully covered row
        const UInt8* source = &picture.pixels[(y * c.width + x) * 4];
        const UInt8* back = &decoded.pixels[(y * c.width + x) * 4];
        for (std::size_t channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(back[channel], source[channel], 6) << channel;
    }
}

TEST(PictureCodecs, BytesInABlockToTakeOverAreTheBytesOfTheVectorEncoders) {
    const PictureRGBA drawing = makePicture(800, 600, Scene::kDrawing);
    const PictureRGBA noise = makePicture(800, 600, Scene::kNoise);
    struct Case {
        const char* name;
        const PictureRGBA& picture;
        bool png;
    };
    // Noise at the highest JPEG quality outgrows the room reserved at the start.
    const Case cases[] = {{"PNG of a page", drawing, true},
                          {"JPEG of a page", drawing, false},
                          {"JPEG of noise", noise, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // JPEG reads RGBX: the alpha byte is left out.
        const PictureRows rows{c.picture.width, c.picture.height, [&c](std::size_t y, UInt8*) {
                                   return static_cast<const UInt8*>(&c.picture.pixels[y * c.picture.width * 4]);
                               }};
        std::vector<UInt8> vector;
        PictureBytes block;
        block.append(reinterpret_cast<const UInt8*>("stale"), 5);
        ASSERT_TRUE(c.png ? encodePNGRows(rows, vector) : encodeJPEGRows(rows, 100, vector));
        ASSERT_TRUE(c.png ? encodePNGRows(rows, block) : encodeJPEGRows(rows, 100, block));
        ASSERT_EQ(block.size(), vector.size());
        EXPECT_EQ(std::memcmp(block.data(), vector.data(), vector.size()), 0);
        const std::size_t size = block.size();
        const PictureBytes::Block taken = block.release();
        EXPECT_EQ(block.size(), 0u);
        EXPECT_EQ(block.data(), nullptr);
        ASSERT_NE(taken.bytes, nullptr);
        EXPECT_EQ(taken.size, size);
        EXPECT_EQ(taken.bytes[size - 1], c.png ? 0x82 : 0xD9);   // the last byte of IEND's checksum / the end marker
        // Room for the whole file reserved from a page up: a kept mapping, given back whole.
        EXPECT_EQ(taken.release, &GiveKeptBlock);
        EXPECT_GE(taken.capacity, size);
        taken.giveBack();   // the sanitizer checks a heap block's pairing
    }
}
