// Where lines of text are drawn, for faces of the machine's stock font configuration: Amiri and
// Latin Modern Math, whose Windows ascents (OS/2) lie far above their lines' own (2,546 and 3,560
// units against 1,124 and 806), the latter with a line gap, and Noto Color Emoji, a face of colour
// bitmaps without outlines. The Windows plug-in draws the first line's baseline where the default
// plug-in draws it: it drew the baseline the Windows ascent below the text's top (Amiri's "H" 34 px
// too low and clipped to its frame, Latin Modern Math's out of the picture), then the line's ascent
// alone below it, leaving out the line gap the default plug-in puts above the first baseline (Latin
// Modern Math's 4.8 px too high), and an emoji, whose face FreeType reads no line of, hung below its
// baseline. A colour emoji face was drawn at a ninth of its size on both plug-ins: the stock
// configuration's scale from its strike to a question's pixel size was taken for a matrix of the
// face's own.
#include "pzE2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;
constexpr int kBaseline = 70;
constexpr int kSize = 24;
// The picture's frame, left out of the ink.
constexpr int kFrame = 2;

// The rows and columns of the ink: every pixel that is not near white, coloured or grey.
struct Ink {
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
    bool empty() const { return top < 0; }
};

Ink inkOf(const pze2e::Pixels& picture) {
    Ink ink;
    for (int y = kFrame; y < picture.height - kFrame; ++y)
        for (int x = kFrame; x < picture.width - kFrame; ++x) {
            const int lightest =
                std::min({picture.channel(x, y, 0), picture.channel(x, y, 1), picture.channel(x, y, 2)});
            if (lightest >= 192)
                continue;
            ink.top = ink.top < 0 ? y : ink.top;
            ink.bottom = y;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

std::string script(const std::string& family, const std::string& text) {
    return "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\rBackground(white)\r" +
           "AddText(20;" + std::to_string(kBaseline) + ";\"" + text + "\";\"" + family + "\";" +
           std::to_string(kSize) + ";plain;black)\r";
}

// The ink of the text drawn in the family by one plug-in, its font answers kept in the folder
// `answers` (fresh for the first request that names it, recalled by the next).
Ink drawn(const std::string& caseName, const std::string& family, const std::string& text, const char* options,
          const std::filesystem::path& answers) {
    const pze2e::HostRun run = pze2e::runHost(caseName, script(family, text), options, {},
                                              "XDG_CACHE_HOME=" + pztest::shellQuote(answers.string()));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels picture = pze2e::decode(pze2e::entryFile(run, "PNGf"), kWidth, kHeight);
    EXPECT_FALSE(picture.empty());
    return picture.empty() ? Ink{} : inkOf(picture);
}

// A face's line in pixels at the test's size, as its own tables give it.
pztest::FaceLine lineOf(const std::string& family) {
    pztest::FaceLine line = pztest::faceLineOf(family);
    EXPECT_GT(line.em, 0) << "no face's line read for " << family;
    const double scale = line.em > 0 ? kSize / line.em : 0;
    return {kSize, line.ascent * scale, line.descent * scale, line.gap * scale};
}

struct Face {
    const char* family;
    const char* text;
};
// "H" stands on the baseline; the emoji face has no Latin letters.
const Face kFaces[] = {{"Amiri", "H"}, {"Latin Modern Math", "H"}, {"Noto Color Emoji", "\xF0\x9F\x98\x80"}};

} // namespace

// A colour emoji face is drawn at the size asked for on both plug-ins, whether fontconfig answered
// the face in the request or the answer was recalled from the answers kept by the one before.
TEST(TextBaselineRequest, AColourEmojiFaceIsDrawnAtItsSize) {
    for (const char* options : {"", "--windows"}) {
        const std::filesystem::path answers = pztest::scratchDir(std::string("text_baseline_emoji_answers") + options);
        for (const char* request : {"answered", "recalled"}) {
            SCOPED_TRACE(std::string(*options == '\0' ? "default" : options) + ", " + request);
            const Ink ink = drawn(std::string("text_baseline_emoji") + options + request, "Noto Color Emoji",
                                  kFaces[2].text, options, answers);
            ASSERT_FALSE(ink.empty());
            // The face's emoji are about an em wide and an em tall.
            EXPECT_GT(ink.bottom - ink.top + 1, 0.8 * kSize);
            EXPECT_GT(ink.right - ink.left + 1, 0.8 * kSize);
        }
    }
}

// Both plug-ins draw the first line's baseline the face's ascent and its leading below the text's
// top, which the layout puts the ascent above the anchor: an "H" stands the face's line gap below
// the anchor (Latin Modern Math's 4.8 px; Amiri and the emoji face have none) and an emoji lies
// within the line the face's ascent and descent make about that baseline, on either plug-in, and
// the Windows plug-in's ink lies where the default plug-in's does.
TEST(TextBaselineRequest, TheWindowsPlugInDrawsTheInkWhereTheDefaultPlugInDrawsIt) {
    const std::filesystem::path answers = pztest::scratchDir("text_baseline_answers");
    for (const Face& face : kFaces) {
        SCOPED_TRACE(face.family);
        const pztest::FaceLine line = lineOf(face.family);
        const double baseline = kBaseline + std::max(0.0, line.gap);
        const Ink windows = drawn("text_baseline_windows", face.family, face.text, "--windows", answers);
        const Ink mac = drawn("text_baseline_default", face.family, face.text, "", answers);
        ASSERT_FALSE(windows.empty());
        ASSERT_FALSE(mac.empty());
        for (const auto& [plugIn, ink] : {std::pair{"windows", windows}, std::pair{"default", mac}}) {
            SCOPED_TRACE(plugIn);
            if (std::string(face.text) == "H") {
                EXPECT_NEAR(ink.bottom + 1, baseline, 1.0);
            } else {
                EXPECT_GE(ink.top, baseline - line.ascent - 1.0);
                EXPECT_LE(ink.bottom + 1, baseline + line.descent + 1.0);
            }
        }
        EXPECT_NEAR(windows.top, mac.top, 1.0);
        EXPECT_NEAR(windows.bottom, mac.bottom, 1.0);
        EXPECT_NEAR(windows.left, mac.left, 1.0);
        EXPECT_NEAR(windows.right, mac.right, 1.0);
    }
}
