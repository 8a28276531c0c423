// A colour emoji face of the machine's stock font configuration (Noto Color Emoji, colour bitmaps
// without outlines) is drawn at the size asked for on both plug-ins. It was drawn at a ninth of its
// size: the stock configuration scales a face of bitmaps only from its strike to a question's pixel
// size by the match's matrix, which the text stand-ins took for a matrix of the face's own and drew
// with on top of cairo's own scaling of the strike.
#include "pzE2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;
constexpr int kBaseline = 70;
constexpr int kSize = 24;
// The picture's frame, left out of the ink.
constexpr int kFrame = 2;
const char* const kEmoji = "\xF0\x9F\x98\x80";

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

} // namespace

// A colour emoji face is drawn at the size asked for on both plug-ins, whether fontconfig answered
// the face in the request or the answer was recalled from the answers kept by the one before.
TEST(TextBaselineRequest, AColourEmojiFaceIsDrawnAtItsSize) {
    for (const char* options : {"", "--windows"}) {
        const std::filesystem::path answers = pztest::scratchDir(std::string("text_baseline_emoji_answers") + options);
        for (const char* request : {"answered", "recalled"}) {
            SCOPED_TRACE(std::string(*options == '\0' ? "default" : options) + ", " + request);
            const Ink ink = drawn(std::string("text_baseline_emoji") + options + request, "Noto Color Emoji", kEmoji,
                                  options, answers);
            ASSERT_FALSE(ink.empty());
            // The face's emoji are about an em wide and an em tall.
            EXPECT_GT(ink.bottom - ink.top + 1, 0.8 * kSize);
            EXPECT_GT(ink.right - ink.left + 1, 0.8 * kSize);
        }
    }
}
