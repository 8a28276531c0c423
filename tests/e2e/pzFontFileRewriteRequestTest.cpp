// A font file rewritten in place under a plug-in that stays loaded (what `cp` or a shell's `>`
// onto an installed font does: the same file cut and written again) ends no request on either
// plug-in. A face reads its file through a descriptor as it needs its parts, never through a
// mapping: a read past the file's new end comes back short, and what it was for is left out. A
// face whose file has been written is opened again when it is next asked for, so a request after
// a newer font was copied over the old draws the new font, as a host loaded afresh draws it;
// while the file as it stands does not open (cut short), the face opened before goes on drawing
// what it can still read of it, and the text it cannot read is left out: as a fresh host's
// --windows plug-in leaves it out, where a fresh host's default plug-in has no face at all and
// answers "ATSU error.". A request that the rewrite lands in answers success.
#include "pzE2eSupport.h"

#include "fmx/FMXHost.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kOtherFont = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";
// The file cut to its first bytes: its tables' directory, none of its glyphs.
constexpr int kCutBytes = 20000;

constexpr int kWidth = 600;
constexpr int kHeight = 400;
// As many texts as the request a rewrite lands in draws, long enough for the rewrite to end
// within it on any machine.
constexpr int kManyTexts = 3000;

std::string opening() { return "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\r"; }

std::string textLine(int x, int y, const std::string& text) {
    return "AddText(" + std::to_string(x) + ";" + std::to_string(y) + ";\"" + text + "\";\"DejaVu Sans\";18;plain;black)\r";
}

std::string utf8(char16_t c) { return fmx::host::ToUtf8(std::u16string(1, c)); }

// Characters the font draws from across its file: Latin letters with marks, Greek and Cyrillic.
std::vector<char16_t> spreadCharacters() {
    std::vector<char16_t> characters;
    for (char16_t c = 0xC0; c < 0x180; ++c)
        characters.push_back(c);
    for (char16_t c = 0x391; c < 0x3CA; ++c)
        if (c != 0x3A2)
            characters.push_back(c);
    for (char16_t c = 0x410; c < 0x450; ++c)
        characters.push_back(c);
    return characters;
}

// kManyTexts texts of three characters each, every one of the spread drawn several times over.
std::string manyTexts() {
    const std::vector<char16_t> characters = spreadCharacters();
    std::string script = opening();
    for (int i = 0; i < kManyTexts; ++i) {
        std::string text;
        for (int k = 0; k < 3; ++k)
            text += utf8(characters[static_cast<std::size_t>(i * 3 + k) % characters.size()]);
        script += textLine(5 + (i % 12) * 48, 20 + (i / 12) % 19 * 20, text);
    }
    return script;
}

// Each request draws characters none before it drew, so that its glyphs are read from the face
// after the rewrite.
const std::string kFirst = opening() + textLine(5, 40, "Hello");
const std::string kSecond = opening() + textLine(5, 40, "Quartz jumps: 0123456789");
const std::string kThird = opening() + textLine(5, 40, utf8(0x3A9) + utf8(0x416) + utf8(0x15A) + " WYVERN & bfgkmw");

// A folder whose font configuration holds one font, a copy of DejaVu Sans, so that both
// plug-ins draw "DejaVu Sans" from the copy.
struct FontCopy : pze2e::FontFolder {
    fs::path copy;
};

FontCopy fontCopy(const std::string& name) {
    FontCopy made{pze2e::fontFolder(name), {}};
    made.copy = made.fonts / "DejaVuSans.ttf";
    fs::copy_file(kFont, made.copy, fs::copy_options::overwrite_existing);
    return made;
}

// The script in a file of the folder, as a step that draws it.
std::string drawStep(const fs::path& folder, const std::string& name, const std::string& script) {
    std::ofstream(folder / name, std::ios::binary) << script;
    return "draw=" + (folder / name).string();
}

// Commands that rewrite the copy in place: the shell's ">" and cp both write into the file that
// is there, cut to nothing first.
std::string cutShort(const fs::path& copy) {
    return "head -c " + std::to_string(kCutBytes) + " " + pztest::shellQuote(kFont) + " > " +
           pztest::shellQuote(copy.string());
}
std::string otherFontOver(const fs::path& copy) {
    return "cp " + pztest::shellQuote(kOtherFont) + " " + pztest::shellQuote(copy.string());
}

// The steps host's run, and the folder of its answers.
struct StepsRun : pze2e::StepsRun {
    fs::path answers;
};

// The steps host over the plug-in, its database and answers in a folder beside the fonts.
StepsRun runSteps(const FontCopy& fonts, const char* plugin, const std::string& name,
                  const std::vector<std::string>& steps) {
    StepsRun run;
    run.answers = fonts.folder / name;
    static_cast<pze2e::StepsRun&>(run) = pze2e::runLoadedSteps(plugin, run.answers, steps, fonts.environment);
    return run;
}

pze2e::Pixels answerOf(const StepsRun& run, int request) {
    return pze2e::decode(run.answers / ("answer-" + std::to_string(request) + ".jpeg"), kWidth, kHeight);
}

// What a host loaded afresh answered its one request: a picture, or an error.
struct Expected {
    bool answered = false;
    pze2e::Pixels picture;
};

Expected expectedOf(const StepsRun& fresh) {
    Expected expected;
    expected.answered = fs::exists(fresh.answers / "answer-1.jpeg");
    EXPECT_EQ(expected.answered, fresh.exitCode == 0) << fresh.err;
    if (expected.answered)
        expected.picture = answerOf(fresh, 1);
    return expected;
}

// Dark pixels: some text was drawn.
int inked(const pze2e::Pixels& pixels) {
    int count = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            count += pixels.channel(x, y, 0) < 128 ? 1 : 0;
    return count;
}

} // namespace

TEST(FontFileRewriteRequest, AFontFileRewrittenInPlaceEndsNoRequestAndLaterRequestsDrawItAsItStands) {
    const struct {
        const char* name;
        const char* plugin;
    } plugIns[] = {{"default", PZ_PLUGIN_LIBRARY}, {"windows", PZ_WINDOWS_PLUGIN_LIBRARY}};
    for (const auto& p : plugIns) {
        SCOPED_TRACE(p.name);
        const FontCopy fonts = fontCopy(std::string("font_rewrite_") + p.name);
        const fs::path& f = fonts.folder;
        const std::string first = drawStep(f, "first.txt", kFirst);
        const std::string second = drawStep(f, "second.txt", kSecond);
        const std::string third = drawStep(f, "third.txt", kThird);
        const std::string many = drawStep(f, "many.txt", manyTexts());

        // What hosts loaded afresh draw: the first request under the font file left alone, the
        // second under the file cut short, the third under another font's bytes.
        const StepsRun intact = runSteps(fonts, p.plugin, "intact", {first});
        ASSERT_EQ(intact.exitCode, 0) << intact.err;
        const Expected afterIntact = expectedOf(intact);
        ASSERT_GT(inked(afterIntact.picture), 100);
        ASSERT_TRUE(pztest::run(cutShort(fonts.copy)).ok());
        const Expected afterCut = expectedOf(runSteps(fonts, p.plugin, "fresh-cut", {second}));
        ASSERT_TRUE(pztest::run(otherFontOver(fonts.copy)).ok());
        const Expected afterOther = expectedOf(runSteps(fonts, p.plugin, "fresh-other", {third}));
        ASSERT_TRUE(afterOther.answered);
        ASSERT_GT(inked(afterOther.picture), 100);

        const struct {
            const char* rewrite;
            std::vector<std::string> steps;
            std::vector<const Expected*> expected;   // each request's; null: any picture
            std::uintmax_t bytesLeft;                // the copy's size at the end
        } cases[] = {
            {"cut short between requests, then another font's bytes over it",
             {first, "run=" + cutShort(fonts.copy), second,
              "run=" + otherFontOver(fonts.copy), third},
             {&afterIntact, &afterCut, &afterOther},
             fs::file_size(kOtherFont)},
            {"cut short while a request of many texts draws",
             {first, "beside=" + cutShort(fonts.copy), many, third},
             {&afterIntact, nullptr, nullptr},
             kCutBytes},
        };
        int n = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.rewrite);
            fs::copy_file(kFont, fonts.copy, fs::copy_options::overwrite_existing);
            const StepsRun run = runSteps(fonts, p.plugin, "rewritten-" + std::to_string(++n), c.steps);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            if (run.exitCode != 0)
                continue;   // the other rewrite and plug-in show their own outcome
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(fs::file_size(fonts.copy), c.bytesLeft);
            for (std::size_t request = 0; request < c.expected.size(); ++request) {
                SCOPED_TRACE("request " + std::to_string(request + 1));
                const Expected* expected = c.expected[request];
                if (expected == nullptr)
                    continue;
                const pze2e::Pixels answer = answerOf(run, static_cast<int>(request) + 1);
                if (expected->answered) {
                    EXPECT_LT(pze2e::differingShare(answer, expected->picture, 24), 0.001);
                } else {
                    EXPECT_EQ(inked(answer), 0) << "the text it cannot read is left out";
                }
            }
        }
    }
}
