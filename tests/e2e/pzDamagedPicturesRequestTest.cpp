// Damaged picture files as they come from the wild: where every pixel is in the file the
// picture draws through a whole request on both plug-ins, its red and blue halves where common
// decoders show them; where none is, the request answers the format error, not an empty success.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlugins[] = {"", "--windows"};

std::string big32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string le16(std::uint32_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

std::string le32(std::uint32_t value) { return le16(value) + le16(value >> 16); }

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return big32(static_cast<std::uint32_t>(data.size())) + typed + big32(crc);
}

// An animation's control chunk of a frame of 40 x 20 at the corner, shown a tenth of a second.
std::string frameControl(std::uint32_t sequence) {
    return pngChunk("fcTL", big32(sequence) + big32(40) + big32(20) + big32(0) + big32(0) +
                                std::string("\0\1\0\x0A\0\0", 6));
}

// Where the chunk of that type starts (its length field), after `from`.
std::size_t chunkAt(const std::string& png, const char* type, std::size_t from = 0) {
    return png.find(type, from) - 4;
}

std::string withLength(std::string png, std::size_t at, std::uint32_t length) {
    return png.replace(at, 4, big32(length));
}

// A request that draws the file into the left two thirds of the page's top half.
pze2e::HostRun drawn(const std::string& caseName, const std::string& name, const std::string& bytes,
                     const char* options) {
    const std::string script = "OpenDrawing(300;200)\rAddPicture(0;0;200;100;file;\"" + name + "\")";
    pze2e::HostRun run = pze2e::prepareHost(caseName + (*options ? "-windows" : ""), script, {{bytes, name}});
    pze2e::runPrepared(run, options);
    return run;
}

// The file drawn on both plug-ins as its red left half and blue right half.
void expectHalvesOnBothPlugins(const std::string& caseName, const std::string& name, const std::string& bytes) {
    for (const char* options : kPlugins) {
        SCOPED_TRACE(*options == '\0' ? "default plug-in" : options);
        pze2e::expectRedAndBlueHalves(drawn(caseName, name, bytes, options));
    }
}

} // namespace

// libpng reads every row of these; only what follows the rows is cut or damaged (ImageMagick
// writes its text chunks after the pixels).
TEST(DamagedPicturesRequest, APngWhoseRowsAreAllPresentDrawsWhateverFollowsThem) {
    const fs::path folder = pztest::scratchDir("damaged_png");
    const fs::path source = folder / "source.png";
    ASSERT_TRUE(pztest::run("convert -size 20x20 xc:red -size 20x20 xc:blue +append " +
                            pztest::shellQuote(source.string()))
                    .ok());
    const std::string png = pze2e::readText(source);
    const std::size_t dataAt = chunkAt(png, "IDAT");
    const std::size_t textAt = chunkAt(png, "tEXt", dataAt);
    ASSERT_LT(textAt, png.size());
    const std::string secondFrame = frameControl(1) + pngChunk("fdAT", big32(2) + png.substr(dataAt + 8, 20));
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"cut inside a text chunk after the pixels", png.substr(0, textAt + 20)},
        {"an animation cut inside its second frame",
         png.substr(0, dataAt) + pngChunk("acTL", big32(2) + big32(0)) + frameControl(0) +
             png.substr(dataAt, textAt - dataAt) + secondFrame.substr(0, secondFrame.size() - 10)},
        {"a chunk after the pixels declaring 1000 bytes", withLength(png, textAt, 1000)},
        {"a chunk after the pixels declaring 0x90000000 bytes", withLength(png, textAt, 0x90000000)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        expectHalvesOnBothPlugins("damaged-png-" + std::to_string(i), "p.png", cases[i].file);
    }
}

// A writer that left the palette out of the pixels' offset: the offset is the palette's own
// start, and the file is exactly the headers, the 252 entries the header declares and the rows.
// Pillow reads the rows after the declared palette; ImageMagick takes the palette's bytes for
// indexes (warning of some past its colour map) and draws its colours where no row puts them.
TEST(DamagedPicturesRequest, ABmpWhosePixelOffsetLiesInItsPaletteDrawsItsOwnColours) {
    constexpr std::uint32_t kWidth = 40, kHeight = 20, kEntries = 252;
    const std::string red("\0\0\xFF\0", 4), blue("\xFF\0\0\0", 4), grey("\x40\x40\x40\0", 4);
    std::string palette = red;
    for (std::uint32_t i = 1; i + 1 < kEntries; ++i)
        palette += grey;
    palette += blue;
    const std::string row = std::string(kWidth / 2, '\0') + std::string(kWidth / 2, static_cast<char>(kEntries - 1));
    std::string rows;
    for (std::uint32_t y = 0; y < kHeight; ++y)
        rows += row;
    const std::string info = le32(40) + le32(kWidth) + le32(kHeight) + le16(1) + le16(8) + le32(0) +
                             le32(static_cast<std::uint32_t>(rows.size())) + le32(2835) + le32(2835) +
                             le32(kEntries) + le32(0);
    const auto size = static_cast<std::uint32_t>(14 + info.size() + palette.size() + rows.size());
    const std::string file = "BM" + le32(size) + le32(0) + le32(54) + info + palette + rows;
    const struct {
        const char* name;
        std::string file;
    } cases[] = {{"8 bits, 252 entries, the pixels said to start at 54", file}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectHalvesOnBothPlugins("damaged-bmp", "p.bmp", c.file);
    }
}

// A PDF whose page tree does not read has a first page of 0 x 0 pt: the default plug-in reports
// it as a picture that does not decode instead of drawing nothing and answering success; the
// --windows plug-in, whose pictures are read as GDI+ reads them, reads no PDF picture at all.
TEST(DamagedPicturesRequest, APdfWithoutAPageThatHasAreaAnswersTheFormatError) {
    const std::string file = pztest::pdfWithUnreadablePageTree();
    const fs::path pdf = pztest::scratchDir("damaged_pdf") / "p.pdf";
    std::ofstream(pdf, std::ios::binary) << file;
    ASSERT_NE(pze2e::tool("pdfinfo " + pztest::shellQuote(pdf.string()) + " 2>/dev/null").find("0 x 0 pts"),
              std::string::npos);
    for (const char* options : kPlugins) {
        SCOPED_TRACE(*options == '\0' ? "default plug-in" : options);
        const pze2e::HostRun run = drawn("damaged-pdf", "p.pdf", file, options);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
    }
}
