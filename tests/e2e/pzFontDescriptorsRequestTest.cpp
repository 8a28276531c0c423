// The descriptors that fonts hold are few, whatever cairo's cache of recently drawn sizes keeps of
// their faces: at most kMostFontDescriptors font files stand open in the process, so that the
// plug-in leaves its host descriptors to spare. Under a limit of kDescriptorLimit descriptors, a
// request of kFamilies families, each of its own file, draws the picture it draws without the
// limit; so does a plug-in kept loaded that draws them one a request and the first again, after
// which it holds no more than kMostFontDescriptors font files open. On both plug-ins. (A sanitized
// host left without descriptors may end at a virtual call: the checker needs one to read the
// object's type.)
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFamilies = 320;
// The families the kept plug-in draws again after the last: faces that left its keeping long ago.
constexpr int kFamiliesAgain = 16;
constexpr int kMostFontDescriptors = 64;
// Half what a plug-in that held a file for each face it and cairo keep would need.
constexpr int kDescriptorLimit = 128;

// The request of all the families: one text each, in a grid.
constexpr int kColumns = 16;
constexpr int kCellWidth = 50;
constexpr int kCellHeight = 20;
constexpr int kWidth = kColumns * kCellWidth + 10;
constexpr int kHeight = kFamilies / kColumns * kCellHeight + 10;

const struct {
    const char* name;
    const char* options;
    const char* plugin;
} kPlugIns[] = {{"default", "", PZ_PLUGIN_LIBRARY}, {"windows", "--windows", PZ_WINDOWS_PLUGIN_LIBRARY}};

std::string numberOf(int family) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", family);
    return digits;
}

std::string familyOf(int family) {
    return "Descriptor Sans " + numberOf(family);
}

// The families' fonts in the folder: DejaVu Sans cut down to its digits once (a few kilobytes),
// saved under each family's name; a copy read lazily saves its other tables as they were read.
void writeFonts(const fs::path& folder) {
    const pztest::RunResult written = pztest::runPython("folder, families = '" + folder.string() + "', " +
                                                        std::to_string(kFamilies) + "\n" + R"(
import io, os
from fontTools import subset
from fontTools.ttLib import TTFont
font = TTFont('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf')
subsetter = subset.Subsetter(subset.Options())
subsetter.populate(text='0123456789')
subsetter.subset(font)
digits = io.BytesIO()
font.save(digits)
for number in range(families):
    family = 'Descriptor Sans %03d' % number
    copy = TTFont(io.BytesIO(digits.getvalue()))
    for record in copy['name'].names:
        if record.nameID in (1, 3, 4):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(' ', '')
    copy.save(os.path.join(folder, family.replace(' ', '') + '.ttf'))
)");
    ASSERT_TRUE(written.ok()) << written.output;
}

std::string textOf(int family, int x, int y) {
    return "AddText(" + std::to_string(x) + ";" + std::to_string(y) + ";\"" + numberOf(family) + "\";\"" +
           familyOf(family) + "\";12;plain;black)\r";
}

std::string allFamilies() {
    std::string script =
        "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\rBackground(white)\r";
    for (int family = 0; family < kFamilies; ++family)
        script += textOf(family, 5 + family % kColumns * kCellWidth, 20 + family / kColumns * kCellHeight);
    return script;
}

std::string oneFamily(int family) {
    return "OpenDrawing(60;24)\rBackground(white)\r" + textOf(family, 5, 18);
}

std::string limited() {
    return "prlimit --nofile=" + std::to_string(kDescriptorLimit);
}

// The requests of the kept plug-in: each family drawn in a request of its own (the scripts written
// to the folder), and the first families again.
std::vector<std::string> oneARequest(const fs::path& folder) {
    std::vector<std::string> steps;
    for (int i = 0; i < kFamilies + kFamiliesAgain; ++i) {
        const int family = i % kFamilies;
        const fs::path script = folder / ("family-" + numberOf(family) + ".txt");
        if (i < kFamilies)
            std::ofstream(script, std::ios::binary) << oneFamily(family);
        steps.push_back("draw=" + script.string());
    }
    return steps;
}

// The steps, and after them the open descriptors listed in the answers' folder.
std::vector<std::string> listingDescriptors(std::vector<std::string> steps, const fs::path& answers) {
    steps.push_back("descriptors=" + (answers / "descriptors.txt").string());
    return steps;
}

// How many of the listed descriptors name a file in the fonts folder.
int fontFilesOpen(const fs::path& list, const fs::path& fonts) {
    std::istringstream lines(pztest::readText(list));
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.rfind(fonts.string() + "/", 0) == 0 ? 1 : 0;
    return count;
}

// The request's answer as the steps host wrote it: the PNG stream's bytes, or the error's text.
std::string answerOf(const fs::path& folder, int request) {
    const fs::path answer = folder / ("answer-" + std::to_string(request));
    const fs::path error = answer.string() + ".error";
    return fs::exists(error) ? "error: " + pztest::readText(error)
                             : pztest::readText(answer.string() + ".pngf");
}

} // namespace

TEST(FontDescriptorsRequest, ARequestOfManyFamiliesDrawsUnderALimitOfDescriptorsAsWithoutIt) {
    const pze2e::FontFolder fonts = pze2e::fontFolder("font_descriptors_one_request");
    writeFonts(fonts.fonts);
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        const std::string name = std::string("font_descriptors_one_request_") + p.name;
        // The run without the limit fills the folder's caches, as a host's earlier runs have.
        const pze2e::HostRun unlimited =
            pze2e::runHost(name, allFamilies(), p.options, {}, fonts.environment);
        ASSERT_EQ(unlimited.exitCode, 0) << unlimited.err;
        const pze2e::Pixels expected = pze2e::decode(pze2e::entryFile(unlimited, "PNGf"), kWidth, kHeight);
        ASSERT_FALSE(expected.empty());
        for (int family = 0; family < kFamilies; ++family) {
            const int left = 5 + family % kColumns * kCellWidth;
            const int top = 20 + family / kColumns * kCellHeight;
            ASSERT_GT(
                pze2e::darkPixels(pze2e::crop(expected, left, top - 12, left + kCellWidth - 5, top + 2)), 20)
                << familyOf(family);
        }
        const pze2e::HostRun run = pze2e::runHost(name + "_limited", allFamilies(), p.options, {},
                                                  fonts.environment + " " + limited());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (run.exitCode != 0)
            continue; // the other plug-in shows its own outcome
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(
            pze2e::differingShare(pze2e::decode(pze2e::entryFile(run, "PNGf"), kWidth, kHeight), expected, 0),
            0.0);
    }
}

// The same build drawing the same request from the same fonts writes the same bytes: each answer
// under the limit is compared with the one without it byte for byte.
TEST(FontDescriptorsRequest,
     AKeptPlugInDrawsManyFamiliesUnderALimitOfDescriptorsAsWithoutItAndHoldsFewFiles) {
    const pze2e::FontFolder fonts = pze2e::fontFolder("font_descriptors_kept");
    writeFonts(fonts.fonts);
    const std::vector<std::string> requests = oneARequest(fonts.folder);
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        const fs::path unlimited = fonts.folder / (std::string("unlimited-") + p.name);
        const pze2e::StepsRun unlimitedRun = pze2e::runLoadedSteps(
            p.plugin, unlimited, listingDescriptors(requests, unlimited), fonts.environment);
        ASSERT_EQ(unlimitedRun.exitCode, 0) << unlimitedRun.err;
        const fs::path bounded = fonts.folder / (std::string("limited-") + p.name);
        const pze2e::StepsRun run = pze2e::runLoadedSteps(
            p.plugin, bounded, listingDescriptors(requests, bounded), fonts.environment, limited());
        EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 1000);

        int differing = 0;
        int firstDiffering = 0;
        for (int request = 1; request <= kFamilies + kFamiliesAgain; ++request) {
            const std::string expected = answerOf(unlimited, request);
            ASSERT_FALSE(expected.empty() || expected.rfind("error: ", 0) == 0)
                << request << ": " << expected;
            if (answerOf(bounded, request) != expected && differing++ == 0)
                firstDiffering = request;
        }
        EXPECT_EQ(differing, 0) << "the first: request " << firstDiffering << ", which answered "
                                << (answerOf(bounded, firstDiffering).empty() ? "nothing" : "otherwise");
        const int withoutLimit = fontFilesOpen(unlimited / "descriptors.txt", fonts.fonts);
        const int underLimit = fontFilesOpen(bounded / "descriptors.txt", fonts.fonts);
        RecordProperty(std::string("fontFilesOpen_") + p.name, std::to_string(withoutLimit));
        EXPECT_LE(withoutLimit, kMostFontDescriptors);
        EXPECT_LE(underLimit, kMostFontDescriptors);
    }
}
