// What a plug-in draws follows the font configuration as fontconfig's own programs see it, whether
// the plug-in recalled its answers from the last process or loaded the configuration: a kept
// plug-in whose answers all came from the last process looks at the fonts as often as the
// configuration's <rescan> asks.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 300;
constexpr int kHeight = 80;
constexpr int kRescanSeconds = 1;
const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

std::string textIn(const std::string& family) {
    return "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\r"
           "AddText(5;55;\"Hamburgefonts\";\"" + family + "\";30;plain;black)\r";
}

std::string drawStep(const fs::path& folder, const std::string& name, const std::string& script) {
    std::ofstream(folder / name, std::ios::binary) << script;
    return "draw=" + (folder / name).string();
}

pze2e::Pixels pictureOf(const fs::path& folder, int request) {
    const fs::path answer = folder / ("answer-" + std::to_string(request));
    EXPECT_FALSE(fs::exists(answer.string() + ".error")) << pztest::readText(answer.string() + ".error");
    return pze2e::decode(answer.string() + ".jpeg", kWidth, kHeight);
}

// The picture drawn by a host loaded afresh.
pze2e::Pixels freshPicture(const pze2e::FontFolder& fonts, const char* plugin, const fs::path& folder,
                           const std::string& draw) {
    EXPECT_EQ(pze2e::runLoadedSteps(plugin, folder, {draw}, fonts.environment).exitCode, 0);
    return pictureOf(folder, 1);
}

void expectSame(const pze2e::Pixels& picture, const pze2e::Pixels& expected, const std::string& what) {
    EXPECT_LT(pze2e::differingShare(picture, expected, 24), 0.001) << what;
}

void expectOther(const pze2e::Pixels& picture, const pze2e::Pixels& expected, const std::string& what) {
    EXPECT_GT(pze2e::differingShare(picture, expected, 24), 0.01) << what;
}

} // namespace

// A configuration whose <rescan> is 1 second; a host writes its answers' file, and a kept default
// plug-in draws from those answers without loading the configuration. DejaVu Serif, missing until
// then, is installed: 2 seconds later the kept plug-in draws it as a host loaded afresh does.
TEST(FontListFollowRequest, AKeptPlugInOfRecalledAnswersLooksAtTheFontsAsOftenAsTheConfigurationSays) {
    const pze2e::FontFolder fonts = pze2e::fontFolder("font_rescan_recalled", kRescanSeconds);
    fs::copy_file(kSans, fonts.fonts / "DejaVuSans.ttf");
    const std::string serif = drawStep(fonts.folder, "serif.txt", textIn("DejaVu Serif"));
    freshPicture(fonts, PZ_PLUGIN_LIBRARY, fonts.folder / "first", serif);

    const fs::path kept = fonts.folder / "kept";
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        PZ_PLUGIN_LIBRARY, kept,
        {serif, "run=cp " + pztest::shellQuote(kSerif) + " " + pztest::shellQuote((fonts.fonts / "DejaVuSerif.ttf").string()) +
                    " && sleep 2",
         serif},
        fonts.environment);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels expected = freshPicture(fonts, PZ_PLUGIN_LIBRARY, fonts.folder / "after", serif);
    expectOther(pictureOf(kept, 1), expected, "the kept plug-in before the font was installed");
    expectSame(pictureOf(kept, 2), expected, "the kept plug-in 2 seconds after the font was installed");
}
