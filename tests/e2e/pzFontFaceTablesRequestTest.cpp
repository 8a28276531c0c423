// A font file whose directory says more than its glyphs need, on both plug-ins: a face whose file
// lacks part of a table it draws with (its advances, laid out last and cut inside them, as a copy
// written over the font that has not reached its end leaves it) answers an error and saves no file,
// never a success with its glyphs misplaced; a face whose directory lists a table twice, or lists
// a table nothing draws with past the file's end, draws the same picture as the whole font.
#include "pzE2eSupport.h"
#include "pzPlugIns.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kSaved = "texts.png";
constexpr int kWidth = 400;
constexpr int kHeight = 200;

using pze2e::kPlugIns;

// Latin, Greek and Cyrillic letters, whose glyphs lie across the font's tables.
const char* const kTexts[] = {"Quartz jumps 0123", "ΑΒΓΔ λμξ", "БЖЩЯ бжщя"};

std::string script() {
    std::string drawn = "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\r";
    int y = 40;
    for (const char* text : kTexts) {
        drawn += "AddText(10;" + std::to_string(y) + ";\"" + text + "\";\"DejaVu Sans\";24;plain;black)\r";
        y += 50;
    }
    return drawn + "SaveAsPNGFile(\"" + kSaved + "\";replace)\r";
}

// What a request answered: its error's text, or its picture.
struct Outcome {
    std::string error;
    pze2e::Pixels picture;
    bool saved = false;
};

// A host loaded afresh draws the script with the font's variant alone in its font folder.
Outcome drawnWith(const char* plugin, const std::string& name, const std::string& font) {
    const pze2e::FontFolder fonts = pze2e::fontFolder("font_face_tables_" + name);
    std::ofstream(fonts.fonts / "DejaVuSans.ttf", std::ios::binary) << font;
    std::ofstream(fonts.folder / "texts.txt", std::ios::binary) << script();
    const fs::path run = fonts.folder / "run";
    const pze2e::StepsRun steps =
        pze2e::runLoadedSteps(plugin, run, {"draw=" + (fonts.folder / "texts.txt").string()}, fonts.environment);
    EXPECT_EQ(steps.exitCode, 0) << steps.err;
    Outcome outcome;
    outcome.error = pze2e::errorOf(run, 1);
    if (outcome.error.empty())
        outcome.picture = pze2e::decode(run / "answer-1.jpeg", kWidth, kHeight);
    outcome.saved = fs::exists(run / kSaved);
    return outcome;
}

} // namespace

TEST(FontFaceTablesRequest, AFaceDrawsAsTheWholeFontUnlessATableItDrawsWithIsCut) {
    const std::string font = pztest::readText(kFont);
    const struct {
        const char* name;
        std::function<std::string()> variant;
        bool drawn;   // as the whole font is; else an error, and no file saved
    } cases[] = {
        {"name listed twice",
         [&] { return pztest::sfntFile(font, pztest::sfntTables(font), {{"name", "name"}}); }, true},
        {"a signature listed past the file's end",
         [&] { return pztest::sfntFile(font, pztest::sfntTables(font), {{"DSIG", "", 6000}}); }, true},
        {"hmtx laid out last, cut inside it", [&] { return pztest::sfntCutHalfwayInto(font, "hmtx"); }, false},
    };
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        const Outcome whole = drawnWith(p.plugin, std::string(p.name) + "_whole", font);
        ASSERT_TRUE(whole.error.empty()) << whole.error;
        ASSERT_GT(pze2e::darkPixels(whole.picture), 500);
        EXPECT_TRUE(whole.saved);
        int n = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const Outcome answered = drawnWith(p.plugin, std::string(p.name) + "_" + std::to_string(++n), c.variant());
            if (c.drawn) {
                EXPECT_TRUE(answered.error.empty()) << answered.error;
                EXPECT_LT(pze2e::differingShare(answered.picture, whole.picture, 24), 0.001)
                    << pze2e::darkPixels(answered.picture) << " dark pixels, the whole font's "
                    << pze2e::darkPixels(whole.picture);
                EXPECT_TRUE(answered.saved);
            } else {
                EXPECT_FALSE(answered.error.empty()) << "a picture of " << pze2e::darkPixels(answered.picture)
                                                     << " dark pixels, the whole font's "
                                                     << pze2e::darkPixels(whole.picture);
                EXPECT_FALSE(answered.saved);
            }
        }
    }
}
