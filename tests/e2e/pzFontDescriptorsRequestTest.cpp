// The descriptors that fonts hold are few, whatever cairo's cache of recently drawn sizes keeps of
// their faces: at most kMostFontDescriptors font files stand open in the process, and no more than
// an eighth of the process's limit, so that the plug-in leaves its host the descriptors it needs.
// Under limits from 16 to 128 descriptors, a request of kFamilies families, each of its own file,
// with a picture read from a file beside the database and a PNG file saved, draws the picture and
// saves the file it does without the limit; under a limit of 64 so does a plug-in kept loaded that
// draws the families one a request and the first again, and its host writes every answer; after
// it no more than kMostFontDescriptors font files are open. On both plug-ins. (A sanitized host
// left without descriptors may end at a virtual call: the checker needs one to read the object's
// type.)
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
// The limits the request of all the families is drawn under: from a sixth of what a plug-in that
// held a file for each face it and cairo keep would need down to what a host may be left.
constexpr int kDescriptorLimits[] = {16, 32, 64, 128};
// The kept plug-in's: where a pool of 64 font files left its host nothing to write with.
constexpr int kKeptDescriptorLimit = 64;

// The request of all the families: one text each, in a grid, and below it the picture.
constexpr int kColumns = 16;
constexpr int kCellWidth = 50;
constexpr int kCellHeight = 20;
constexpr int kPictureHeight = 30;
constexpr int kWidth = kColumns * kCellWidth + 10;
constexpr int kHeight = kFamilies / kColumns * kCellHeight + 10 + kPictureHeight;
const char* const kPictureFile = "backdrop.png";
const char* const kSavedFile = "saved.png";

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

// Every family, the picture of the file beside the database below them, and the drawing saved.
std::string allFamilies() {
    std::string script =
        "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\rBackground(white)\r";
    for (int family = 0; family < kFamilies; ++family)
        script += textOf(family, 5 + family % kColumns * kCellWidth, 20 + family / kColumns * kCellHeight);
    return script + "AddPicture(0;" + std::to_string(kHeight - kPictureHeight) + ";" + std::to_string(kWidth) +
           ";" + std::to_string(kPictureHeight) + ";file;\"" + kPictureFile + "\")\rSaveAsPNGFile(\"" +
           kSavedFile + "\";replace)\r";
}

// The picture file: a green strip.
pze2e::DatabaseFile pictureFile() {
    std::string row(1, '\0');   // no filter
    for (int x = 0; x < kWidth; ++x)
        row += {'\0', static_cast<char>(200), '\0'};
    std::string rows;
    for (int y = 0; y < kPictureHeight; ++y)
        rows += row;
    return {pztest::pngFile(kWidth, kPictureHeight, 8, 2, pztest::zlibOf(rows)), kPictureFile};
}

std::string oneFamily(int family) {
    return "OpenDrawing(60;24)\rBackground(white)\r" + textOf(family, 5, 18);
}

std::string limitedTo(int descriptors) {
    return "prlimit --nofile=" + std::to_string(descriptors);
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
            pze2e::runHost(name, allFamilies(), p.options, {pictureFile()}, fonts.environment);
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
        ASSERT_TRUE(pze2e::near(expected, kWidth / 2, kHeight - kPictureHeight / 2, 0, 200, 0, 2)) << "the picture";
        const pze2e::Pixels expectedSaved = pze2e::decode(unlimited.database / kSavedFile, kWidth, kHeight);
        ASSERT_EQ(pze2e::differingShare(expectedSaved, expected, 0), 0.0) << "the saved file";
        for (const int limit : kDescriptorLimits) {
            SCOPED_TRACE("under a limit of " + std::to_string(limit) + " descriptors");
            const pze2e::HostRun run = pze2e::runHost(name + "_limited_" + std::to_string(limit), allFamilies(),
                                                      p.options, {pictureFile()},
                                                      fonts.environment + " " + limitedTo(limit));
            EXPECT_EQ(run.exitCode, 0) << run.err;
            if (run.exitCode != 0)
                continue; // the other limits show their own outcome
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(
                pze2e::differingShare(pze2e::decode(pze2e::entryFile(run, "PNGf"), kWidth, kHeight), expected, 0),
                0.0);
            EXPECT_EQ(pze2e::differingShare(pze2e::decode(run.database / kSavedFile, kWidth, kHeight), expected, 0),
                      0.0);
        }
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
            p.plugin, bounded, listingDescriptors(requests, bounded), fonts.environment,
            limitedTo(kKeptDescriptorLimit));
        EXPECT_EQ(run.exitCode, 0) << "an answer was not written: " << run.err.substr(0, 1000);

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
