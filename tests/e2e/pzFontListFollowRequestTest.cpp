// What a plug-in draws follows the font configuration as fontconfig's own programs see it, whether
// the plug-in recalled its answers from the last process or loaded the configuration: a
// configuration file fontconfig looked for and did not find (an include that may be missing, as the
// stock configuration includes local.conf) counts once it is made, for a host loaded afresh and for
// a kept plug-in of each kind once the rescan interval has passed; and a kept plug-in whose answers
// all came from the last process looks at the fonts as often as the configuration's <rescan> asks.
#include "pzE2eSupport.h"
#include "pzPlugIns.h"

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

using pze2e::kPlugIns;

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

// A step of the kept host that runs a host loaded afresh on the script, its answers in the folder.
std::string freshStep(const pze2e::FontFolder& fonts, const char* plugin, const fs::path& folder,
                      const std::string& draw) {
    fs::create_directories(folder);
    return "run=" + pze2e::loadedStepsCommand(plugin, folder, {draw}, fonts.environment) + " > /dev/null 2> " +
           pztest::shellQuote((folder / "stderr.txt").string());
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

// The family fc-match answers for the name under the folder's configuration.
std::string fcMatch(const pze2e::FontFolder& fonts, const std::string& name) {
    return pze2e::tool(fonts.environment + " fc-match -f '%{family[0]}' " + pztest::shellQuote(name) + " 2> /dev/null");
}

} // namespace

// fonts.conf includes a local.conf beside it that is not there; once it is made, aliasing DejaVu
// Sans to DejaVu Serif, a text in DejaVu Sans is drawn in DejaVu Serif, as fc-match answers: by a
// kept plug-in of each kind once the rescan interval has passed, and by a host of the default
// plug-in loaded afresh whose answers' file was written before the change.
TEST(FontListFollowRequest, AnIncludedFileMadeAfterTheConfigurationLoadedIsFollowed) {
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        const pze2e::FontFolder fonts = pze2e::fontFolder(std::string("font_include_") + p.name);
        fs::copy_file(kSans, fonts.fonts / "DejaVuSans.ttf");
        fs::copy_file(kSerif, fonts.fonts / "DejaVuSerif.ttf");
        const fs::path local = fonts.folder / "local.conf";
        std::ofstream(fonts.folder / "fonts.conf", std::ios::trunc)
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
            << "  <dir>" << fonts.fonts.string() << "</dir>\n"
            << "  <cachedir>" << (fonts.folder / "fontconfig").string() << "</cachedir>\n"
            << "  <config><rescan><int>" << kRescanSeconds << "</int></rescan></config>\n"
            << "  <include ignore_missing=\"yes\">" << local.string() << "</include>\n</fontconfig>\n";
        std::ofstream(fonts.folder / "alias.conf")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <alias binding=\"strong\"><family>DejaVu Sans</family>"
               "<prefer><family>DejaVu Serif</family></prefer></alias>\n</fontconfig>\n";
        const std::string sans = drawStep(fonts.folder, "sans.txt", textIn("DejaVu Sans"));
        const std::string serif = drawStep(fonts.folder, "serif.txt", textIn("DejaVu Serif"));
        EXPECT_EQ(fcMatch(fonts, "DejaVu Sans"), "DejaVu Sans");
        // A host before the change writes the default plug-in's answers' file.
        const pze2e::Pixels before = freshPicture(fonts, PZ_PLUGIN_LIBRARY, fonts.folder / "first", sans);

        const fs::path kept = fonts.folder / "kept";
        const pze2e::StepsRun run = pze2e::runLoadedSteps(
            p.plugin, kept,
            {sans, "run=cp " + pztest::shellQuote((fonts.folder / "alias.conf").string()) + " " +
                       pztest::shellQuote(local.string()) + " && sleep " + std::to_string(kRescanSeconds) + ".5",
             sans, freshStep(fonts, PZ_PLUGIN_LIBRARY, fonts.folder / "fresh-after", sans)},
            fonts.environment);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(fcMatch(fonts, "DejaVu Sans"), "DejaVu Serif");

        const pze2e::Pixels expected = freshPicture(fonts, p.plugin, fonts.folder / "serif", serif);
        const pze2e::Pixels expectedDefault =
            freshPicture(fonts, PZ_PLUGIN_LIBRARY, fonts.folder / "serif-default", serif);
        expectOther(before, expectedDefault, "DejaVu Sans drawn in DejaVu Serif before the change");
        expectOther(pictureOf(kept, 1), expected, "the kept plug-in's DejaVu Sans before the change");
        expectSame(pictureOf(kept, 2), expected, "the kept plug-in's DejaVu Sans after the change");
        expectSame(pictureOf(fonts.folder / "fresh-after", 1), expectedDefault,
                   "a fresh default host's DejaVu Sans after the change");
    }
}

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
