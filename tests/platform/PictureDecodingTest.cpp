// The picture decoders writing into memory lent to them: every format in both layouts, GIF frames
// as another reader places them, and the files whose data cannot make the picture they declare
// (a TIFF strip cut short, a progressive JPEG whose coefficients would not fit) refused.
#include "DecodedPictures.h"
#include "QuartzTestSupport.h"

#include "macos/PictureCodecs.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace decodedpictures;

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

// A GIF may hold no colour table at all, leaving the colours to the reader: its indexes draw as
// the greys Pillow shows for them (index i as level i), its transparent index clear.
TEST(PictureDecoding, AGifWithoutAnyColourTableDrawsTheGreysPillowShows) {
    const auto folder = pztest::scratchDir("picture_decoding_gif_no_table");
    const std::filesystem::path withTable = folder / "table.gif";
    const std::filesystem::path gif = folder / "none.gif";
    const std::filesystem::path raw = folder / "none.rgba";
    ASSERT_TRUE(pztest::run("convert -size 16x6 gradient:black-white -colors 12 -fill red -draw 'point 3,3' "
                            "-transparent red " +
                            pztest::shellQuote(withTable.string()))
                    .ok());
    std::vector<UInt8> file = readBytes(withTable);
    ASSERT_GT(file.size(), 13u);
    ASSERT_NE(file[10] & 0x80, 0) << "no global colour table to take out";
    const auto tableBytes = static_cast<std::ptrdiff_t>(3u << ((file[10] & 7) + 1));
    file.erase(file.begin() + 13, file.begin() + 13 + tableBytes);
    file[10] = static_cast<UInt8>(file[10] & 0x7F);
    save(gif, file);
    ASSERT_TRUE(pztest::runPython("from PIL import Image\n"
                                  "open('" + raw.string() + "', 'wb').write(Image.open('" + gif.string() +
                                  "').convert('RGBA').tobytes())\n")
                    .ok());
    const std::vector<UInt8> expected = readBytes(raw);
    std::size_t width = 0, height = 0;
    const std::vector<UInt8> decoded = decodedInto(file, PixelLayout::kStraightRGBA, width, height);
    ASSERT_EQ(decoded.size(), 16u * 6u * 4u);
    ASSERT_EQ(expected.size(), decoded.size());
    std::size_t transparent = 0;
    for (std::size_t i = 0; i < decoded.size(); i += 4) {
        SCOPED_TRACE(testing::Message() << "pixel " << i / 4 % width << ", " << i / 4 / width);
        EXPECT_EQ(decoded[i + 3], expected[i + 3]);
        if (expected[i + 3] == 0) {
            ++transparent;
            continue;
        }
        EXPECT_TRUE(std::equal(&decoded[i], &decoded[i + 3], &expected[i]));
    }
    EXPECT_EQ(transparent, 1u);
    EXPECT_EQ(decodedInto(file, PixelLayout::kPremultipliedARGB, width, height), premultipliedBGRA(decoded));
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
    EXPECT_FALSE(asksForRoom(file));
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

namespace {

std::string big32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string little16(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return big32(static_cast<std::uint32_t>(data.size())) + typed + big32(crc);
}

// A JPEG segment: its marker and its length, which counts itself.
std::string jpegSegment(unsigned char marker, const std::string& data) {
    const auto length = static_cast<std::uint32_t>(data.size() + 2);
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
           data;
}

// A small real JPEG made by ImageMagick, with two comments of 64 KiB put before its frame header
// and that header's size changed to width x height.
std::string jpegDeclaringBehindComments(std::uint32_t width, std::uint32_t height) {
    const auto folder = pztest::scratchDir("picture_decoding_comments");
    const std::filesystem::path small = folder / "small.jpg";
    if (!pztest::run("convert -size 16x16 gradient:red-blue " + pztest::shellQuote(small.string())).ok())
        return {};
    const std::vector<UInt8> read = readBytes(small);
    std::string file(read.begin(), read.end());
    for (std::size_t at = 2; at + 9 < file.size();
         at += 2 + (std::size_t{static_cast<UInt8>(file[at + 2])} << 8 | static_cast<UInt8>(file[at + 3]))) {
        if (static_cast<UInt8>(file[at + 1]) != 0xC0)
            continue;
        file.replace(at + 5, 4, big32(height << 16 | width).substr(0, 4));
        break;
    }
    const std::string comment(65533, 'c');   // the longest a segment holds
    return file.substr(0, 2) + jpegSegment(0xFE, comment) + jpegSegment(0xFE, comment) + file.substr(2);
}

// A GIF of a 16 x 16 screen whose first frame is width x height, with a few codes of data.
std::string gifWithFrame(std::uint32_t width, std::uint32_t height) {
    std::string file = "GIF89a" + little16(16) + little16(16) + std::string("\x80\x00\x00", 3) +
                       std::string("\x00\x00\x00\xff\xff\xff", 6);
    file += "," + little16(0) + little16(0) + little16(width) + little16(height) + std::string(1, '\0');
    file += std::string("\x02\x02\x44\x01\x00;", 6);   // minimum code size, one block, end, trailer
    return file;
}

} // namespace

// Each decoder holds the budget against the size it parses, before any room is lent, however far
// into the file its header lies: a caller's quick look at the file's first bytes may have found
// nothing, and the decoder is then the only guard.
TEST(PictureDecoding, EveryDecoderRefusesAPictureOverThePixelBudgetBeforeTakingRoom) {
    const std::string declared = pztest::pngDeclaring(16384, 16400);
    struct Case {
        const char* name;
        std::string file;
        std::size_t width, height;   // what the header says; 0: not measured
    };
    const Case cases[] = {
        {"PNG with a 70 kB text chunk after its header",
         declared.substr(0, 33) + pngChunk("tEXt", "Comment" + std::string(1, '\0') + std::string(70000, 't')) +
             declared.substr(33),
         16384, 16400},
        {"JPEG whose frame header follows two 64 KiB comments", jpegDeclaringBehindComments(16400, 16400), 16400,
         16400},
        {"GIF frame over the budget on a small screen", gifWithFrame(20000, 20000), 16, 16},
        {"GIF frame of the widest sides", gifWithFrame(65535, 65535), 16, 16},
        {"TIFF", pztest::tiffDeclaring(16385, 16384), 16385, 16384},
        {"BMP", std::string(reinterpret_cast<const char*>(bmp32(16385, 16384, {}).data()), 54), 16385, 16384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.empty());
        const std::vector<UInt8> file = bytesOf(c.file);
        std::size_t width = 0, height = 0;
        ASSERT_TRUE(measurePicture(file.data(), file.size(), width, height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_FALSE(asksForRoom(file));
    }
}

// Sixteen-bit samples are reduced to eight as they are, with no gamma that the file does not
// state: the same pixels as the eight-bit twin, within a level.
TEST(PictureDecoding, ASixteenBitPngDrawsAsItsEightBitTwin) {
    struct Case {
        const char* name;
        std::uint8_t colourType;
        std::string sixteen, eight;   // one pixel's samples
    };
    const Case cases[] = {
        {"RGB", 2, std::string("\x40\x40\x80\x80\xC0\xC0", 6), std::string("\x40\x80\xC0", 3)},
        {"RGBA, opaque", 6, std::string("\x40\x40\x80\x80\xC0\xC0\xFF\xFF", 8), std::string("\x40\x80\xC0\xFF", 4)},
        {"grey", 0, std::string("\x66\x66", 2), std::string("\x66", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = [&](std::uint8_t depth, const std::string& samples) {
            const std::vector<UInt8> file =
                bytesOf(pztest::pngFile(1, 1, depth, c.colourType, pztest::zlibOf(std::string(1, '\0') + samples)));
            std::size_t width = 0, height = 0;
            return decodedInto(file, PixelLayout::kStraightRGBA, width, height);
        };
        const std::vector<UInt8> sixteen = decoded(16, c.sixteen);
        const std::vector<UInt8> eight = decoded(8, c.eight);
        ASSERT_EQ(sixteen.size(), 4u);
        ASSERT_EQ(eight.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(sixteen[i], eight[i], 1) << "sample " << i;
    }
    const std::vector<UInt8> rgb = bytesOf(pztest::pngFile(1, 1, 8, 2, pztest::zlibOf(std::string("\0\x40\x80\xC0", 4))));
    std::size_t width = 0, height = 0;
    EXPECT_EQ(decodedInto(rgb, PixelLayout::kStraightRGBA, width, height), (std::vector<UInt8>{64, 128, 192, 255}));
}

namespace {

// The JPEG without its segments of that marker (APPn 0xE0 + n, say) before its first scan.
std::vector<UInt8> withoutSegments(const std::vector<UInt8>& file, UInt8 marker) {
    std::vector<UInt8> kept(file.begin(), file.begin() + 2);
    std::size_t at = 2;
    while (at + 4 <= file.size() && file[at + 1] != 0xDA) {
        const std::size_t end = at + 2 + (std::size_t{file[at + 2]} << 8 | file[at + 3]);
        if (file[at + 1] != marker)
            kept.insert(kept.end(), file.begin() + static_cast<std::ptrdiff_t>(at),
                        file.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    kept.insert(kept.end(), file.begin() + static_cast<std::ptrdiff_t>(at), file.end());
    return kept;
}

} // namespace

// Print work saves JPEGs in ink: CMYK (ImageMagick writes it as YCCK, Pillow as plain CMYK),
// its samples stored inverted, under an Adobe marker or not. Such a picture draws in the colours
// ImageMagick gives it, within a few levels.
TEST(PictureDecoding, ACmykJpegDrawsInTheColoursOfItsInks) {
    const auto folder = pztest::scratchDir("picture_decoding_cmyk");
    const std::filesystem::path ycck = folder / "ycck.jpg";
    const std::filesystem::path cmyk = folder / "cmyk.jpg";
    ASSERT_TRUE(pztest::run("convert -size 24x8 xc:'cmyk(0,0,0,0)' -fill 'cmyk(255,0,0,0)' -draw 'rectangle 0,0 7,7' "
                            "-fill 'cmyk(0,128,255,0)' -draw 'rectangle 8,0 15,7' "
                            "-fill 'cmyk(40,40,40,160)' -draw 'rectangle 16,0 23,7' -colorspace CMYK -quality 100 " +
                            pztest::shellQuote(ycck.string()))
                    .ok());
    ASSERT_TRUE(pztest::runPython("from PIL import Image\n"
                                  "im = Image.new('CMYK', (24, 8))\n"
                                  "for x0, ink in ((0, (255, 0, 0, 0)), (8, (0, 128, 255, 0)), (16, (40, 40, 40, 160))):\n"
                                  "    im.paste(ink, (x0, 0, x0 + 8, 8))\n"
                                  "im.save('" + cmyk.string() + "', quality=100)\n")
                    .ok());
    const std::vector<UInt8> plain = readBytes(cmyk);
    const std::filesystem::path unmarked = save(folder / "unmarked.jpg", withoutSegments(plain, 0xEE));
    ASSERT_LT(std::filesystem::file_size(unmarked), plain.size()) << "no Adobe segment";
    for (const std::filesystem::path& path : {ycck, cmyk, unmarked}) {
        SCOPED_TRACE(path.filename().string());
        const std::filesystem::path raw = folder / "ink.rgb";
        ASSERT_TRUE(pztest::run("identify -format %[colorspace] " + pztest::shellQuote(path.string())).output ==
                    "CMYK");
        ASSERT_TRUE(pztest::run("convert " + pztest::shellQuote(path.string()) + " -colorspace sRGB -depth 8 rgb:" +
                                pztest::shellQuote(raw.string()))
                        .ok());
        const std::vector<UInt8> expected = readBytes(raw);
        ASSERT_EQ(expected.size(), 24u * 8u * 3u);
        std::size_t width = 0, height = 0;
        const std::vector<UInt8> decoded = decodedInto(readBytes(path), PixelLayout::kStraightRGBA, width, height);
        ASSERT_EQ(decoded.size(), 24u * 8u * 4u);
        for (const std::size_t x : {3u, 11u, 19u}) {
            SCOPED_TRACE(testing::Message() << "x " << x);
            const std::size_t pixel = 4 * 24 + x;
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(decoded[pixel * 4 + c], expected[pixel * 3 + c], 4) << "channel " << c;
            EXPECT_EQ(decoded[pixel * 4 + 3], 255);
        }
        const std::vector<UInt8> surface =
            decodedInto(readBytes(path), PixelLayout::kPremultipliedARGB, width, height);
        EXPECT_EQ(surface, premultipliedBGRA(decoded));
    }
}
