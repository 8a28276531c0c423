// A font costs a request the parts of its file read to draw with it, not the whole file. One
// request drawing a text in each of 24 families whose files are padded to 8 MiB, with a table of
// random bytes that no reader reads, peaks as the same request over the families unpadded does,
// on both plug-ins (the release run measures it): faces held after the request (cairo keeps the
// faces of the fonts it drew last) hold no file. A font file of 70 MiB draws its text.
#include "pzE2eSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFamilies = 24;
constexpr std::uint64_t kPaddedBytes = std::uint64_t{8} << 20;
constexpr std::uint64_t kLargeBytes = std::uint64_t{70} << 20;
// What the padded request may peak above the unpadded one: room for the measurement's noise,
// where holding the files would take 192 MiB.
constexpr std::uint64_t kMostExtraBytes = 16'000'000;

constexpr int kWidth = 400;
constexpr int kRowHeight = 20;
constexpr int kHeight = kFamilies * kRowHeight + 20;

const struct {
    const char* name;
    const char* options;
} kPlugIns[] = {{"default", ""}, {"windows", "--windows"}};

std::string familyOf(int family) { return "Padded Sans " + std::string(1, static_cast<char>('A' + family)); }

// Copies of DejaVu Sans in the folder, one for each family, renamed to it and, when fileBytes is
// not 0, padded with a table of random bytes (which no reader reads, and nothing compresses)
// to about that size.
void writeFonts(const fs::path& folder, const std::vector<std::string>& families, std::uint64_t fileBytes) {
    std::string arguments = "folder, file_bytes = '" + folder.string() + "', " + std::to_string(fileBytes) +
                            "\nfamilies = [";
    for (const std::string& family : families)
        arguments += "'" + family + "', ";
    const pztest::RunResult written = pztest::runPython(arguments + "]\n" + R"(
import io, os
from fontTools.ttLib import TTFont, newTable
for family in families:
    font = TTFont('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf')
    for record in font['name'].names:
        if record.nameID in (1, 3, 4):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(' ', '')
    if file_bytes:
        unpadded = io.BytesIO()
        font.save(unpadded)
        padding = newTable('zPad')
        padding.data = os.urandom((file_bytes - len(unpadded.getvalue()) - 16) // 4 * 4)
        font['zPad'] = padding
    font.save(os.path.join(folder, family.replace(' ', '') + '.ttf'))
)");
    ASSERT_TRUE(written.ok()) << written.output;
}

std::string twentyFourFamilies() {
    std::string script =
        "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\rBackground(white)\r";
    for (int family = 0; family < kFamilies; ++family)
        script += "AddText(5;" + std::to_string((family + 1) * kRowHeight) + ";\"Quartz jumps over the " +
                  familyOf(family) + "\";\"" + familyOf(family) + "\";14;plain;black)\r";
    return script;
}

// Dark pixels in the rectangle (the page has a dark frame one pixel wide).
int inked(const pze2e::Pixels& page, int left, int top, int right, int bottom) {
    return pze2e::darkPixels(pze2e::crop(page, left, top, right, bottom));
}

// The request run twice in the font folder, the first to fill the folder's caches, and the
// second measured.
pze2e::Usage runWarm(pze2e::HostRun& run, const pze2e::FontFolder& fonts, const std::string& options) {
    pze2e::runPrepared(run, options, fonts.environment);
    return pze2e::runTimed(run, options, fonts.environment);
}

} // namespace

TEST(LargeFontFilesRequest, TwentyFourFamiliesOfLargeFilesPeakAsTheSameFamiliesUnpadded) {
    std::vector<std::string> families;
    for (int family = 0; family < kFamilies; ++family)
        families.push_back(familyOf(family));
    const pze2e::FontFolder padded = pze2e::fontFolder("large_fonts_padded");
    const pze2e::FontFolder unpadded = pze2e::fontFolder("large_fonts_unpadded");
    writeFonts(padded.fonts, families, kPaddedBytes);
    writeFonts(unpadded.fonts, families, 0);
    ASSERT_GE(fs::file_size(padded.fonts / "PaddedSansA.ttf"), kPaddedBytes - 4096);
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        pze2e::HostRun base =
            pze2e::prepareHost(std::string("large_fonts_unpadded_") + p.name, twentyFourFamilies(), {});
        const pze2e::Usage baseUsage = runWarm(base, unpadded, p.options);
        ASSERT_EQ(base.exitCode, 0) << base.err;
        pze2e::HostRun run =
            pze2e::prepareHost(std::string("large_fonts_padded_") + p.name, twentyFourFamilies(), {});
        const pze2e::Usage usage = runWarm(run, padded, p.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        RecordProperty(std::string("peakBytes_") + p.name, std::to_string(usage.peakBytes));
        RecordProperty(std::string("unpaddedPeakBytes_") + p.name, std::to_string(baseUsage.peakBytes));
        if (pze2e::kReleaseHosts) {
            ASSERT_GT(baseUsage.peakBytes, 0u);
            EXPECT_LT(usage.peakBytes, baseUsage.peakBytes + kMostExtraBytes)
                << "peak " << usage.peakBytes << " against " << baseUsage.peakBytes << " unpadded";
        }
        const pze2e::Pixels page = pze2e::decode(pze2e::entryFile(run, "PNGf"), kWidth, kHeight);
        ASSERT_FALSE(page.empty());
        for (int family = 0; family < kFamilies; ++family) {
            SCOPED_TRACE(familyOf(family));
            EXPECT_GT(inked(page, 3, family * kRowHeight + 4, kWidth - 3, (family + 1) * kRowHeight + 4),
                      300);
        }
    }
}

TEST(LargeFontFilesRequest, AFontFileOf70MiBDrawsItsText) {
    const pze2e::FontFolder fonts = pze2e::fontFolder("large_font_70");
    writeFonts(fonts.fonts, {"Padded Sans Large"}, kLargeBytes);
    ASSERT_GE(fs::file_size(fonts.fonts / "PaddedSansLarge.ttf"), kLargeBytes - 4096);
    const std::string script = "OpenDrawing(300;100)\rBackground(white)\r"
                               "AddText(10;60;\"Hello\";\"Padded Sans Large\";36;plain;black)\r";
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        const pze2e::HostRun run =
            pze2e::runHost(std::string("large_font_70_") + p.name, script, p.options, {}, fonts.environment);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (run.exitCode != 0)
            continue;   // the other plug-in shows its own outcome
        EXPECT_EQ(run.err, "");
        const pze2e::Pixels page = pze2e::decode(pze2e::entryFile(run, "PNGf"), 300, 100);
        ASSERT_FALSE(page.empty());
        EXPECT_GT(inked(page, 10, 20, 120, 70), 300) << "the text";
        EXPECT_EQ(inked(page, 150, 3, 297, 97), 0) << "beside it, within the page's frame";
    }
}
