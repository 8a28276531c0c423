// The picture decoders writing into memory lent to them: every format in both layouts, GIF frames
// as another reader places them, and the files whose data cannot make the picture they declare
// (a TIFF strip cut short, a progressive JPEG whose coefficients would not fit) refused.
#include "QuartzTestSupport.h"

#include "macos/PictureCodecs.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Straight RGBA of every coverage, colours that differ in every channel from pixel to pixel.
PictureRGBA gradientPicture(std::size_t width, std::size_t height) {
    PictureRGBA picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(width * height * 4);
    for (std::size_t i = 0; i < width * height; ++i) {
        UInt8* pixel = &picture.pixels[i * 4];
        pixel[0] = static_cast<UInt8>(i * 37);
        pixel[1] = static_cast<UInt8>(255 - i * 11);
        pixel[2] = static_cast<UInt8>(i * 5 + 90);
        pixel[3] = static_cast<UInt8>(i * 7);
    }
    return picture;
}

std::vector<UInt8> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<UInt8> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A BMP of 32-bit pixels, bottom row first: blue, green, red and a fourth byte each.
std::vector<UInt8> bmp32(std::size_t width, std::size_t height, const std::vector<UInt8>& bgrx) {
    std::string file = "BM";
    const auto le = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += static_cast<char>(value >> (8 * i));
    };
    le(static_cast<std::uint32_t>(54 + bgrx.size()), 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(static_cast<std::uint32_t>(width), 4);
    le(static_cast<std::uint32_t>(height), 4);
    le(1, 2);
    le(32, 2);
    for (int field = 0; field < 6; ++field)
        le(0, 4);
    file.append(bgrx.begin(), bgrx.end());
    return bytesOf(file);
}

// Decoded into memory lent as a vector, in the layout asked for; empty when it does not decode.
std::vector<UInt8> decodedInto(const std::vector<UInt8>& file, PixelLayout layout, std::size_t& width,
                               std::size_t& height) {
    std::vector<UInt8> pixels;
    const PictureRoom room = [&](std::size_t w, std::size_t h) {
        width = w;
        height = h;
        pixels.assign(w * h * 4, 0);
        return pixels.data();
    };
    if (!decodePictureInto(file.data(), file.size(), layout, room))
        pixels.clear();
    return pixels;
}

// Straight RGBA pixels as an image surface holds them: premultiplied, bytes B, G, R, A.
std::vector<UInt8> premultipliedBGRA(const std::vector<UInt8>& rgba) {
    std::vector<UInt8> out(rgba.size());
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            out[i + 2 - c] = static_cast<UInt8>((rgba[i + c] * alpha + 127) / 255);
        out[i + 3] = rgba[i + 3];
    }
    return out;
}

std::filesystem::path save(const std::filesystem::path& path, const std::vector<UInt8>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace

TEST(PictureDecoding, EveryFormatFillsLentMemoryStraightOrPremultiplied) {
    const PictureRGBA picture = gradientPicture(37, 23);
    std::vector<UInt8> png, tiff, gif, bmp, jpeg;
    ASSERT_TRUE(encodePNG(picture, png));
    ASSERT_TRUE(encodeTIFF(picture, tiff));
    ASSERT_TRUE(encodeGIF(picture, gif));
    ASSERT_TRUE(encodeBMP(picture, bmp));
    ASSERT_TRUE(encodeJPEG(picture, 90, jpeg));
    std::vector<UInt8> bgrx(5 * 3 * 4);
    for (std::size_t i = 0; i < bgrx.size(); ++i)
        bgrx[i] = static_cast<UInt8>(i * 29 + 3);
    std::vector<UInt8> padded = bgrx;
    for (std::size_t i = 3; i < padded.size(); i += 4)
        padded[i] = 0;
    struct Case {
        const char* name;
        std::vector<UInt8> file;
        std::size_t width, height;
        bool keepsCoverage; // the straight pixels are the picture's own
    };
    const Case cases[] = {
        {"PNG", png, 37, 23, true},
        {"TIFF", tiff, 37, 23, false}, // premultiplied by libtiff, so faint colours round
        {"GIF", gif, 37, 23, false},
        {"24-bit BMP", bmp, 37, 23, false},
        {"JPEG", jpeg, 37, 23, false},
        {"32-bit BMP with transparency", bmp32(5, 3, bgrx), 5, 3, false},
        {"32-bit BMP padded with zeros", bmp32(5, 3, padded), 5, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureRGBA straight;
        ASSERT_TRUE(decodePicture(c.file.data(), c.file.size(), straight));
        std::size_t width = 0, height = 0;
        const std::vector<UInt8> premultiplied =
            decodedInto(c.file, PixelLayout::kPremultipliedARGB, width, height);
        ASSERT_EQ(width, c.width);
        ASSERT_EQ(height, c.height);
        EXPECT_EQ(straight.width, c.width);
        EXPECT_EQ(straight.height, c.height);
        EXPECT_EQ(premultiplied, premultipliedBGRA(straight.pixels));
        if (c.keepsCoverage) {
            EXPECT_EQ(straight.pixels, picture.pixels);
        }
    }
    // A fourth byte of zero everywhere is padding; anywhere else, coverage.
    PictureRGBA straight;
    ASSERT_TRUE(decodePicture(cases[5].file.data(), cases[5].file.size(), straight));
    EXPECT_EQ(straight.pixels[3], bgrx[(2 * 5) * 4 + 3]); // the top row is the file's last
    ASSERT_TRUE(decodePicture(cases[6].file.data(), cases[6].file.size(), straight));
    EXPECT_EQ(straight.pixels[3], 255);
}

// The frame placed on the logical screen, interlaced rows in their places and its transparent
// index left clear, as ImageMagick flattens it onto a clear screen.
TEST(PictureDecoding, GifFramesLandWhereAnotherReaderPutsThem) {
    const auto folder = pztest::scratchDir("picture_decoding_gif");
    struct Case {
        const char* name;
        const char* make;
    };
    const Case cases[] = {
        {"interlaced", "-size 7x19 gradient:red-blue -interlace GIF"},
        {"offset, with a transparent colour",
         "-size 4x3 xc:red -fill blue -draw 'point 1,1' -transparent blue "
         "-fill lime -draw 'point 3,2' -repage 10x8+3+2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path gif = folder / "picture.gif";
        const std::filesystem::path raw = folder / "picture.rgba";
        ASSERT_TRUE(
            pztest::run(std::string("convert ") + c.make + " " + pztest::shellQuote(gif.string())).ok());
        ASSERT_TRUE(
            pztest::run("convert " + pztest::shellQuote(gif.string()) +
                        " -background none -flatten -depth 8 rgba:" + pztest::shellQuote(raw.string()))
                .ok());
        const std::vector<UInt8> file = readBytes(gif);
        std::size_t width = 0, height = 0;
        const std::vector<UInt8> decoded = decodedInto(file, PixelLayout::kStraightRGBA, width, height);
        const std::vector<UInt8> expected = readBytes(raw);
        ASSERT_EQ(decoded.size(), expected.size());
        for (std::size_t i = 0; i < decoded.size(); i += 4) {
            SCOPED_TRACE(testing::Message() << "pixel " << i / 4 % width << ", " << i / 4 / width);
            EXPECT_EQ(decoded[i + 3], expected[i + 3]);
            if (expected[i + 3] != 0) {
                EXPECT_TRUE(std::equal(&decoded[i], &decoded[i + 3], &expected[i]));
            }
        }
    }
}

// A TIFF reader that padded what a strip leaves out read on through every strip of the declared
// picture; one that stops at the first strip that does not read refuses it.
TEST(PictureDecoding, ATiffWhoseStripsHoldTooLittleIsRefused) {
    struct Case {
        std::uint32_t width, height;
        bool decodes;
    };
    for (const Case c : {Case{6, 4, true}, Case{7, 4, false}, Case{64, 64, false}, Case{400, 700, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const std::vector<UInt8> file = bytesOf(pztest::tiffDeclaring(c.width, c.height));
        std::size_t width = 0, height = 0;
        EXPECT_EQ(!decodedInto(file, PixelLayout::kPremultipliedARGB, width, height).empty(), c.decodes);
        PictureRGBA straight;
        EXPECT_EQ(decodeTIFF(file.data(), file.size(), straight), c.decodes);
    }
}

// A progressive JPEG decodes to the pixels of its one-scan twin. Declared at 16384 x 16384, its
// coefficients and its pixels would take 1.9 GB: it is refused from its header, before any
// memory is taken.
TEST(PictureDecoding, AProgressiveJpegDecodesUnlessItsCoefficientsWouldNotFit) {
    const auto folder = pztest::scratchDir("picture_decoding_jpeg");
    const std::filesystem::path source = save(folder / "source.png", [] {
        std::vector<UInt8> png;
        encodePNG(gradientPicture(40, 24), png);
        return png;
    }());
    const std::filesystem::path baseline = folder / "baseline.jpg";
    const std::filesystem::path progressive = folder / "progressive.jpg";
    const std::string from = "convert " + pztest::shellQuote(source.string()) + " -quality 90 ";
    ASSERT_TRUE(pztest::run(from + pztest::shellQuote(baseline.string())).ok());
    ASSERT_TRUE(pztest::run(from + "-interlace JPEG " + pztest::shellQuote(progressive.string())).ok());
    std::vector<UInt8> file = readBytes(progressive);
    PictureRGBA once, inScans;
    const std::vector<UInt8> oneScan = readBytes(baseline);
    ASSERT_TRUE(decodeJPEG(oneScan.data(), oneScan.size(), once));
    ASSERT_TRUE(decodeJPEG(file.data(), file.size(), inScans));
    EXPECT_EQ(inScans.pixels, once.pixels);

    std::size_t frame = 2;
    while (frame + 9 < file.size() && !(file[frame] == 0xFF && file[frame + 1] == 0xC2))
        frame += 2 + (std::size_t{file[frame + 2]} << 8 | file[frame + 3]);
    ASSERT_LT(frame + 9, file.size()) << "no progressive frame header";
    for (std::size_t at : {frame + 5, frame + 7}) { // height, then width, 16384 each
        file[at] = 0x40;
        file[at + 1] = 0x00;
    }
    bool lent = false;
    const PictureRoom room = [&lent](std::size_t, std::size_t) -> UInt8* {
        lent = true;
        return nullptr;
    };
    EXPECT_FALSE(decodePictureInto(file.data(), file.size(), PixelLayout::kPremultipliedARGB, room));
    EXPECT_FALSE(lent);
}

// An image made from a file's bytes is that file's picture, premultiplied; drawn at its own size
// into a bitmap, it gives back exactly those pixels.
TEST(PictureDecoding, AnImageOfAFileHoldsItsPicturePremultiplied) {
    const PictureRGBA picture = gradientPicture(9, 7);
    std::vector<UInt8> png;
    ASSERT_TRUE(encodePNG(picture, png));
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, png.data(), png.size(), nullptr);
    CGImageRef image = CGImageCreateWithPNGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(CGImageGetWidth(image), 9u);
    ASSERT_EQ(CGImageGetHeight(image), 7u);
    QuartzTestBitmap bitmap(9, 7);
    CGContextDrawImage(bitmap.context(), CGRectMake(0, 0, 9, 7), image);
    CGImageRelease(image);
    std::vector<UInt8> expected = premultipliedBGRA(picture.pixels);
    for (std::size_t i = 0; i < expected.size(); i += 4)
        std::swap(expected[i], expected[i + 2]); // the bitmap's bytes are R, G, B, A
    EXPECT_EQ(bitmap.bytes(), expected);
}
