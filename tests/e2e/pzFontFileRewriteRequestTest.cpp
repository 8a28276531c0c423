// A font file changed under a plug-in that stays loaded: every request after the change draws what
// a plug-in loaded afresh draws for the file as it stands then, on both plug-ins. The change may be
// the file cut or half written in place (what `cp` or a shell's `>` onto an installed font does on
// its way), another font's bytes of the same size with its modification time put back, a cut that
// lands in a request, or another file renamed over it; and after it, the file deleted and copied
// back whole (as an installer that deletes before it copies does). A kept face whose file is no
// longer the one it opened goes, and where the file as it stands does not open the request answers
// what a fresh plug-in answers ("ATSU error." on the default plug-in; --windows leaves the text
// out), never a success with the text missing for good. A cut that lands in a request ends it with
// no signal.
#include "pzE2eSupport.h"

#include "fmx/FMXHost.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The file cut to its first bytes while a request draws: its tables' directory, none of its glyphs.
constexpr int kCutBytes = 20000;

constexpr int kWidth = 600;
constexpr int kHeight = 400;
// The texts of a request, in a grid of kColumns.
constexpr int kTexts = 60;
constexpr int kColumns = 6;
// As many texts as the request a cut lands in draws, long enough for the cut to end within it on
// any machine, in rows that start again at the top after kMostRows.
constexpr int kManyTexts = 3000;
constexpr int kMostRows = 19;

std::string opening() {
    return "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\r";
}

std::string textLine(int x, int y, const std::string& text) {
    return "AddText(" + std::to_string(x) + ";" + std::to_string(y) + ";\"" + text +
           "\";\"DejaVu Sans\";18;plain;black)\r";
}

std::string utf8(char16_t c) {
    return fmx::host::ToUtf8(std::u16string(1, c));
}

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

// A request of `count` texts of three characters each, the i-th from characters[first + 3 i],
// laid out in `columns` columns of rows.
std::string texts(const std::vector<char16_t>& characters, std::size_t first, int count, int columns) {
    const int columnWidth = kWidth / columns;
    const int rows = std::min((count + columns - 1) / columns, kMostRows);
    const int rowHeight = (kHeight - 20) / rows;
    std::string script = opening();
    for (int i = 0; i < count; ++i) {
        std::string text;
        for (std::size_t k = 0; k < 3; ++k)
            text += utf8(characters[(first + static_cast<std::size_t>(i) * 3 + k) % characters.size()]);
        script += textLine(5 + i % columns * columnWidth, 20 + i / columns % rows * rowHeight, text);
    }
    return script;
}

std::vector<char16_t> asciiLetters() {
    const std::u16string letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    return {letters.begin(), letters.end()};
}

// The requests around a change: the one before draws plain letters; the one after the change
// draws characters none before it drew, so that its glyphs are read from the file as it stands;
// the one after the file is whole again draws other texts, half of their characters those of the
// request before it, whose glyphs a kept face may have drawn wrong from the changed file.
const std::string kBefore = texts(asciiLetters(), 0, kTexts, kColumns);
const std::string kAfterChange = texts(spreadCharacters(), 0, kTexts, kColumns);
const std::string kWholeAgain = texts(spreadCharacters(), kTexts * 3 / 2 + 1, kTexts, kColumns);

// Liberation Serif under DejaVu Sans's names, as a newer version of the family would come: the
// font that replaces the copy, whose glyphs tell it from the copy's.
fs::path otherFont() {
    const fs::path other = pztest::scratchDir("font_rewrite_other") / "other.ttf";
    const pztest::RunResult written = pztest::runPython("other = '" + other.string() + "'\n" + R"(
from fontTools.ttLib import TTFont
font = TTFont('/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf', lazy=True)
names = {1: 'DejaVu Sans', 4: 'DejaVu Sans', 6: 'DejaVuSans', 16: 'DejaVu Sans'}
for record in font['name'].names:
    if record.nameID in names:
        record.string = names[record.nameID]
font.save(other)
)");
    EXPECT_TRUE(written.ok()) << written.output;
    return other;
}

// A folder whose font configuration holds one font, a copy of DejaVu Sans, so that both plug-ins
// draw "DejaVu Sans" from the copy; and the other font, beside the fonts.
struct FontCopy : pze2e::FontFolder {
    fs::path copy;
    fs::path other;
};

FontCopy fontCopy(const std::string& name, const fs::path& other) {
    FontCopy made{pze2e::fontFolder(name), {}, other};
    made.copy = made.fonts / "DejaVuSans.ttf";
    fs::copy_file(kFont, made.copy);
    return made;
}

std::string quoted(const fs::path& path) {
    return pztest::shellQuote(path.string());
}

// The script in a file of the folder, as a step that draws it.
std::string drawStep(const fs::path& folder, const std::string& name, const std::string& script) {
    std::ofstream(folder / name, std::ios::binary) << script;
    return "draw=" + (folder / name).string();
}

// The copy cut to its first bytes, written in place (the shell's ">" cuts the file that is there
// to nothing first and writes into it).
std::string cutTo(std::uintmax_t bytes, const fs::path& copy) {
    return "head -c " + std::to_string(bytes) + " " + pztest::shellQuote(kFont) + " > " + quoted(copy);
}

// The other font padded with zeros to DejaVu Sans's size, beside the fonts: only its bytes tell it
// from the copy.
fs::path otherFontOfTheSameSize(const FontCopy& fonts) {
    const fs::path other = fonts.folder / "other-same-size.ttf";
    fs::copy_file(fonts.other, other, fs::copy_options::overwrite_existing);
    EXPECT_LT(fs::file_size(other), fs::file_size(kFont));
    fs::resize_file(other, fs::file_size(kFont));
    return other;
}

// What changes the copy under the kept plug-in: commands run between requests, and for a cut that
// lands in a request, the command started beside it and that request.
struct Change {
    const char* name;
    std::vector<std::string> (*steps)(const FontCopy& fonts);
    int requests = 0; // among the steps
};

const Change kChanges[] = {
    {"cut to 0 bytes", [](const FontCopy& f) { return std::vector<std::string>{"run=" + cutTo(0, f.copy)}; }},
    {"cut to 4 bytes", [](const FontCopy& f) { return std::vector<std::string>{"run=" + cutTo(4, f.copy)}; }},
    {"half written",
     [](const FontCopy& f) {
         return std::vector<std::string>{"run=" + cutTo(fs::file_size(kFont) / 2, f.copy)};
     }},
    // The file the same by its device, inode, size and modification time: only its bytes and the
    // time of its last change tell.
    {"another font of the same size written over it, its modification time put back",
     [](const FontCopy& f) {
         const std::string reference = quoted(f.folder / "reference");
         return std::vector<std::string>{"run=touch -r " + quoted(f.copy) + " " + reference + " && cp " +
                                         quoted(otherFontOfTheSameSize(f)) + " " + quoted(f.copy) +
                                         " && touch -r " + reference + " " + quoted(f.copy)};
     }},
    {"another font copied over it",
     [](const FontCopy& f) {
         return std::vector<std::string>{"run=cp " + quoted(f.other) + " " + quoted(f.copy)};
     }},
    {"cut while a request of many texts draws",
     [](const FontCopy& f) {
         return std::vector<std::string>{
             "beside=" + cutTo(kCutBytes, f.copy),
             drawStep(f.folder, "many.txt", texts(spreadCharacters(), 0, kManyTexts, 12))};
     },
     1},
    {"another font renamed over it",
     [](const FontCopy& f) {
         const std::string aside = quoted(f.folder / "renamed.ttf");
         return std::vector<std::string>{"run=cp " + quoted(f.other) + " " + aside + " && mv " + aside + " " +
                                         quoted(f.copy)};
     }},
};

// What a request answered: its error's text, or its picture.
struct Outcome {
    std::string error;
    pze2e::Pixels picture;
};

Outcome outcomeOf(const fs::path& folder, int request) {
    const std::string answer = folder / ("answer-" + std::to_string(request));
    Outcome outcome;
    if (fs::exists(answer + ".error"))
        outcome.error = pztest::readText(answer + ".error");
    else
        outcome.picture = pze2e::decode(answer + ".jpeg", kWidth, kHeight);
    return outcome;
}

// A step that runs a host loaded afresh on the script, as the files stand at that step, its
// answer in the folder; the test reads its answer, where a failing exit says nothing more.
std::string freshStep(const FontCopy& fonts, const char* plugin, const fs::path& folder,
                      const std::string& draw) {
    fs::create_directories(folder);
    return "run=" + pze2e::loadedStepsCommand(plugin, folder, {draw}, fonts.environment) +
           " > /dev/null 2> " + quoted(folder / "stderr.txt") + " || true";
}

// The kept plug-in's outcome is the fresh one's; answers the fresh one's.
Outcome expectAsFresh(const Outcome& kept, const fs::path& fresh) {
    const Outcome expected = outcomeOf(fresh, 1);
    EXPECT_TRUE(!expected.error.empty() || !expected.picture.empty())
        << "the fresh host answered nothing: " << pztest::readText(fresh / "stderr.txt");
    if (!expected.error.empty()) {
        EXPECT_EQ(kept.error, expected.error) << "a fresh plug-in answered an error";
    } else if (!expected.picture.empty()) {
        EXPECT_LT(pze2e::differingShare(kept.picture, expected.picture, 24), 0.001)
            << kept.error << "\nthe fresh plug-in's picture has " << pze2e::darkPixels(expected.picture)
            << " dark pixels, the kept one's " << pze2e::darkPixels(kept.picture);
    }
    return expected;
}

// The kept plug-in's steps around the change: a request before it, the change, a request after
// it, the file deleted and copied back whole, and a request after that; after each of the last
// two, a fresh host draws the same script.
std::vector<std::string> stepsAround(const FontCopy& fonts, const char* plugin, const Change& change) {
    const fs::path& f = fonts.folder;
    std::vector<std::string> steps{drawStep(f, "before.txt", kBefore)};
    const std::vector<std::string> changing = change.steps(fonts);
    steps.insert(steps.end(), changing.begin(), changing.end());
    const std::string afterChange = drawStep(f, "after-change.txt", kAfterChange);
    const std::string wholeAgain = drawStep(f, "whole-again.txt", kWholeAgain);
    steps.insert(
        steps.end(),
        {afterChange, freshStep(fonts, plugin, fonts.folder / "fresh-after-change", afterChange),
         "run=rm " + quoted(fonts.copy) + " && cp " + pztest::shellQuote(kFont) + " " + quoted(fonts.copy),
         wholeAgain, freshStep(fonts, plugin, fonts.folder / "fresh-whole-again", wholeAgain)});
    return steps;
}

} // namespace

TEST(FontFileRewriteRequest, AKeptPlugInDrawsAFontFileAsAFreshOneDrawsItAfterEachChange) {
    const struct {
        const char* name;
        const char* plugin;
    } plugIns[] = {{"default", PZ_PLUGIN_LIBRARY}, {"windows", PZ_WINDOWS_PLUGIN_LIBRARY}};
    const fs::path other = otherFont();
    for (const auto& p : plugIns) {
        SCOPED_TRACE(p.name);
        int n = 0;
        for (const Change& change : kChanges) {
            SCOPED_TRACE(change.name);
            const FontCopy fonts =
                fontCopy(std::string("font_rewrite_") + p.name + "_" + std::to_string(++n), other);
            const fs::path kept = fonts.folder / "kept";
            const pze2e::StepsRun run = pze2e::runLoadedSteps(
                p.plugin, kept, stepsAround(fonts, p.plugin, change), fonts.environment);
            EXPECT_EQ(run.exitCode, 0) << "a command failed, or the kept host ended: " << run.err;
            if (run.exitCode != 0)
                continue; // the other changes show their own outcome

            const Outcome before = outcomeOf(kept, 1);
            EXPECT_GT(pze2e::darkPixels(before.picture), 1000) << before.error;
            for (int request = 2; request < 2 + change.requests; ++request) {
                const Outcome landedIn = outcomeOf(kept, request);
                EXPECT_TRUE(!landedIn.error.empty() || !landedIn.picture.empty())
                    << "the request the change landed in";
            }
            {
                SCOPED_TRACE("the request after the change");
                expectAsFresh(outcomeOf(kept, 2 + change.requests), fonts.folder / "fresh-after-change");
            }
            SCOPED_TRACE("the request after the file is whole again");
            const Outcome fresh =
                expectAsFresh(outcomeOf(kept, 3 + change.requests), fonts.folder / "fresh-whole-again");
            EXPECT_GT(pze2e::darkPixels(fresh.picture), 1000) << "a fresh plug-in draws the whole file";
        }
    }
}
