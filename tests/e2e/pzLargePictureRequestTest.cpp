// Pictures at the edge of the pixel budget, through whole requests on both plug-ins. A valid PNG
// of 16384 x 16383 pixels (under a megabyte of file, a gigabyte of pixels) draws holding one
// decoded copy of itself; TIFF files of a couple of hundred bytes that declare vast pictures
// answer at once. Every host runs under a memory limit a quarter above one copy of its picture,
// so that a picture decoded twice fails the test instead of the machine; the release run bounds
// each request's peak memory and processor time as well.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Plugin {
    const char* label;
    const char* options;
};
const Plugin kPlugins[] = {{"default", ""}, {"windows", "--windows"}};

std::uint64_t rgbaBytes(std::uint32_t width, std::uint32_t height) {
    return std::uint64_t{width} * height * 4;
}

// What a host takes besides its pictures: its libraries, heaps and stacks (a sanitized host's
// runtime keeps much more resident).
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kHostBytes = 600'000'000;
#else
constexpr std::uint64_t kHostBytes = 100'000'000;
#endif

// Runs the prepared host under a limit of its own needs and a quarter more than the picture's
// bytes: its address space, or, for a sanitized host (whose runtime reserves vast shadow
// mappings), its resident memory.
pze2e::Usage runMeasured(pze2e::HostRun& run, const Plugin& plugin, std::uint64_t pictureBytes) {
    const std::uint64_t limit = kHostBytes + pictureBytes + pictureBytes / 4;
#if defined(__SANITIZE_ADDRESS__)
    const std::string limiter = std::string(pztest::sanitizedProgramEnvironment()) +
                                ":hard_rss_limit_mb=" + std::to_string(limit >> 20);
#else
    const std::string limiter = "prlimit --as=" + std::to_string(limit);
#endif
    return pze2e::runTimed(run, plugin.options, limiter);
}

// An 8-bit RGB PNG whose top half is red and bottom half blue. Every row after the first is
// filtered against the row above it, so all rows but the first and the middle one are zeros,
// which deflate to almost nothing.
std::string twoBandPng(std::uint32_t width, std::uint32_t height) {
    const std::size_t rowBytes = 1 + std::size_t{width} * 3;
    std::vector<std::uint8_t> first(rowBytes, 0), middle(rowBytes, 0), same(rowBytes, 0);
    middle[0] = same[0] = 2; // "up"
    for (std::size_t x = 0; x < width; ++x) {
        first[1 + x * 3] = 255;                                 // red
        middle[1 + x * 3] = static_cast<std::uint8_t>(0 - 255); // blue less red, modulo 256
        middle[1 + x * 3 + 2] = 255;
    }
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string deflated;
    std::vector<std::uint8_t> out(1 << 16);
    for (std::uint32_t y = 0; y < height; ++y) {
        std::vector<std::uint8_t>& row = y == 0 ? first : y == height / 2 ? middle : same;
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
            deflated.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return pztest::pngFile(width, height, 8, 2, deflated); // 8-bit RGB
}

} // namespace

TEST(LargePictureRequest, APngAtThePixelBudgetDrawsHoldingOneDecodedCopy) {
    constexpr std::uint32_t kWidth = 16384;
    constexpr std::uint32_t kHeight = 16383;
    const std::string big = twoBandPng(kWidth, kHeight);
    ASSERT_LT(big.size(), 1'000'000u);
    const std::string script = "OpenDrawing(300;200)\rAddPicture(0;0;200;100;file;\"p.png\")";
    for (const Plugin& plugin : kPlugins) {
        SCOPED_TRACE(plugin.label);
        pze2e::HostRun small = pze2e::prepareHost(std::string("large-png-base-") + plugin.label, script,
                                                  {{twoBandPng(64, 63), "p.png"}});
        const pze2e::Usage base = runMeasured(small, plugin, rgbaBytes(64, 63));
        ASSERT_EQ(small.exitCode, 0) << small.err;
        pze2e::HostRun run =
            pze2e::prepareHost(std::string("large-png-") + plugin.label, script, {{big, "p.png"}});
        const pze2e::Usage measured = runMeasured(run, plugin, rgbaBytes(kWidth, kHeight));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_GT(base.peakBytes, 0u);
        if (pze2e::kReleaseHosts) {
            EXPECT_LE(measured.peakBytes, base.peakBytes + rgbaBytes(kWidth, kHeight) * 5 / 4)
                << "peak " << measured.peakBytes << " over a base of " << base.peakBytes;
        }
        const pze2e::Pixels page = pze2e::decode(pze2e::entryFile(run, "PNGf"), 300, 200);
        ASSERT_FALSE(page.empty());
        EXPECT_TRUE(pze2e::near(page, 100, 20, 255, 0, 0, 8));   // the top band
        EXPECT_TRUE(pze2e::near(page, 100, 80, 0, 0, 255, 8));   // the bottom band
        EXPECT_FALSE(pze2e::near(page, 250, 20, 255, 0, 0, 8));  // beside the picture's box
        EXPECT_FALSE(pze2e::near(page, 100, 150, 0, 0, 255, 8)); // below it
    }
}

// libtiff pads what a file leaves out with nothing and reads on: 16000 x 16000 took 45 to 55 s
// and 2 GB. The readers stop at the first strip that does not read, so the picture is refused
// at once, in well under the memory of the picture it declares.
TEST(LargePictureRequest, ATiffOfAFewHundredBytesDeclaringAVastPictureAnswersAtOnce) {
    constexpr double kMostSeconds = 2.0;
    constexpr std::uint64_t kMostBytes = 100'000'000;
    const std::string script = "OpenDrawing(300;200)\rAddPicture(0;0;200;100;file;\"p.tif\")";
    struct Case {
        std::uint32_t width, height;
    };
    for (const Case c : {Case{16000, 16000}, Case{8198, 1373}}) {
        for (const Plugin& plugin : kPlugins) {
            const std::string name =
                std::to_string(c.width) + "x" + std::to_string(c.height) + "-" + plugin.label;
            SCOPED_TRACE(name);
            const std::string file = pztest::tiffDeclaring(c.width, c.height);
            ASSERT_LT(file.size(), 300u);
            pze2e::HostRun small = pze2e::prepareHost("vast-tiff-base-" + name, script,
                                                      {{pztest::tiffDeclaring(6, 4), "p.tif"}});
            const pze2e::Usage base = runMeasured(small, plugin, rgbaBytes(6, 4));
            pze2e::HostRun run = pze2e::prepareHost("vast-tiff-" + name, script, {{file, "p.tif"}});
            const pze2e::Usage measured = runMeasured(run, plugin, rgbaBytes(c.width, c.height));
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
            if (pze2e::kReleaseHosts) {
                EXPECT_LT(measured.processor, base.processor + kMostSeconds);
                EXPECT_LT(measured.peakBytes, base.peakBytes + kMostBytes);
            }
        }
    }
}

// A header past the first 64 KiB of the file (after a PNG's long text chunk, a JPEG's two full
// comment segments) is still read before anything decodes the picture, so a picture over the
// budget answers at once. Through the --windows plug-in such a PNG used to be decoded whole:
// 5 to 12 s and a gigabyte.
TEST(LargePictureRequest, APictureOverTheBudgetWithItsHeaderFurtherOnAnswersAtOnce) {
    constexpr double kMostSeconds = 2.0;
    constexpr std::uint64_t kMostBytes = 100'000'000;
    constexpr std::size_t kTextBytes = 70'000;
    const Plugin& windows = kPlugins[1];
    struct Case {
        const char* name;
        std::string small;
        std::string vast;
    };
    const Case cases[] = {
        {"p.png", pztest::pngWithTextAfterHeader(twoBandPng(64, 63), kTextBytes),
         pztest::pngWithTextAfterHeader(twoBandPng(16384, 16400), kTextBytes)},
        {"p.jpg", pztest::jpegDeclaringAfterComments(64, 64, 2), pztest::jpegDeclaringAfterComments(16384, 16400, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = std::string("OpenDrawing(300;200)\rAddPicture(0;0;200;100;file;\"") + c.name + "\")";
        pze2e::HostRun small = pze2e::prepareHost(std::string("late-header-base-") + c.name, script, {{c.small, c.name}});
        const pze2e::Usage base = runMeasured(small, windows, rgbaBytes(64, 64));
        ASSERT_EQ(small.exitCode, 0) << small.err;
        pze2e::HostRun run = pze2e::prepareHost(std::string("late-header-") + c.name, script, {{c.vast, c.name}});
        const pze2e::Usage measured = runMeasured(run, windows, rgbaBytes(16384, 16400));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
        if (pze2e::kReleaseHosts) {
            EXPECT_LT(measured.processor, base.processor + kMostSeconds);
            EXPECT_LT(measured.peakBytes, base.peakBytes + kMostBytes);
        }
    }
}

// libpng takes room for a chunk's declared length before it finds the file short: a 1 x 1 PNG
// whose text chunk declared a gigabyte took that gigabyte and 9 to 13 s. Such a file answers at
// once; the host runs with room enough for the gigabyte, so that only the reader's restraint
// keeps it small.
TEST(LargePictureRequest, APngOfAFewBytesDeclaringAVastChunkAnswersAtOnce) {
    constexpr double kMostSeconds = 1.0;
    constexpr std::uint64_t kMostBytes = 50'000'000;
    constexpr std::uint64_t kRoomForTheChunk = std::uint64_t{3} << 30;
    const std::string script = "OpenDrawing(300;200)\rAddPicture(0;0;200;100;file;\"p.png\")";
    const std::string onePixel = twoBandPng(1, 1);
    constexpr std::size_t kAfterHeader = 8 + 25;
    struct Case {
        const char* type;
        std::uint32_t declared;
    };
    for (const Case c : {Case{"tEXt", 1'073'741'823u}, Case{"sPLT", 2'147'483'646u}}) {
        const std::string declaring = std::string{static_cast<char>(c.declared >> 24), static_cast<char>(c.declared >> 16),
                                                  static_cast<char>(c.declared >> 8), static_cast<char>(c.declared)} +
                                      c.type;
        const std::string file = onePixel.substr(0, kAfterHeader) + declaring + onePixel.substr(kAfterHeader);
        for (const Plugin& plugin : kPlugins) {
            SCOPED_TRACE(std::string(c.type) + " " + plugin.label);
            pze2e::HostRun small =
                pze2e::prepareHost(std::string("vast-chunk-base-") + plugin.label, script, {{onePixel, "p.png"}});
            const pze2e::Usage base = runMeasured(small, plugin, kRoomForTheChunk);
            ASSERT_EQ(small.exitCode, 0) << small.err;
            pze2e::HostRun run = pze2e::prepareHost(std::string("vast-chunk-") + c.type + plugin.label, script,
                                                    {{file, "p.png"}});
            const pze2e::Usage measured = runMeasured(run, plugin, kRoomForTheChunk);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
            if (pze2e::kReleaseHosts) {
                EXPECT_LT(measured.processor, base.processor + kMostSeconds);
                EXPECT_LT(measured.peakBytes, base.peakBytes + kMostBytes);
            }
        }
    }
}
