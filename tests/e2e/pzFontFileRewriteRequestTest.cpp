// A font file changed under a plug-in that stays loaded: every request after the change draws what
// a plug-in loaded afresh draws for the file as it stands then, on both plug-ins. The change may be
// the file cut or half written in place (what `cp` or a shell's `>` onto an installed font does on
// its way), another font's bytes of the same size with its modification time put back, a cut that
// lands in a request, another file renamed over it, or the file deleted (at once, and after
// fontconfig's rescan interval has passed and a request has drawn); and after it, the file deleted
// and copied back whole (as an installer that deletes before it copies does: a font installed, which
// a kept plug-in finds once the rescan interval has passed), its texts drawn in bold, a style not
// asked for before. A kept face whose file is no longer the one it opened goes;
// where the file as it stands does not open the request answers what a fresh plug-in answers
// ("ATSU error." on the default plug-in, "Runtime error. (1)" on --windows), never a success with
// the text missing for good; and a family whose file is gone is drawn in the family fontconfig then
// matches, as a fresh plug-in draws it. A cut that lands in a request, and a font list that
// changes under the kept plug-in, end no request with a signal. A file cut short in place among its
// glyphs while fontconfig still lists it (its face opens from the tables ahead of the cut, its
// glyphs past the cut do not load) answers an error and saves no file on both plug-ins, whether it
// was cut before the request or as a kept plug-in's request drew; never a success with glyphs left
// out. So does a font file as the machine installs it (TrueType, a collection, CFF, Type 1, a
// compressed bitmap font) cut in place before a table its face opens with, which leaves its face
// unable to open, or a Type 1 file cut where FreeType opens it with the glyphs read before the
// cut, while fontconfig still lists it: none of the request's files is saved, its SVG file among
// them.
#include "pzE2eSupport.h"
#include "pzPlugIns.h"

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

// The family the requests draw, of a font file of its own: DejaVu Sans under another name, so that
// the family is not the one the system font bears.
const char* const kFamily = "Rewrite Sans";
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Beside the copy in the font folder: what fontconfig matches for the family once the copy is gone.
const char* const kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
// How often the kept plug-in's font configuration would be brought up to date by fontconfig's own
// rule, in seconds: short, so that a row can wait it out.
constexpr int kRescanSeconds = 1;
// The file cut to its first bytes while a request draws: its tables' directory, none of its glyphs.
constexpr int kCutBytes = 20000;

using pze2e::kPlugIns;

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

std::string textLine(int x, int y, const std::string& text, const std::string& style, const std::string& family) {
    return "AddText(" + std::to_string(x) + ";" + std::to_string(y) + ";\"" + text + "\";\"" + family + "\";18;" +
           style + ";black)\r";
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
// laid out in `columns` columns of rows, in the style and the family.
std::string texts(const std::vector<char16_t>& characters, std::size_t first, int count, int columns,
                  const std::string& style = "plain", const std::string& family = kFamily) {
    const int columnWidth = kWidth / columns;
    const int rows = std::min((count + columns - 1) / columns, kMostRows);
    const int rowHeight = (kHeight - 20) / rows;
    std::string script = opening();
    for (int i = 0; i < count; ++i) {
        std::string text;
        for (std::size_t k = 0; k < 3; ++k)
            text += utf8(characters[(first + static_cast<std::size_t>(i) * 3 + k) % characters.size()]);
        script += textLine(5 + i % columns * columnWidth, 20 + i / columns % rows * rowHeight, text, style,
                           family);
    }
    return script;
}

std::vector<char16_t> asciiLetters() {
    const std::u16string letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    return {letters.begin(), letters.end()};
}

// The requests around a change: the one before draws plain letters; the one after the change
// draws characters none before it drew, so that its glyphs are read from the file as it stands;
// the one after the file is whole again draws other texts in bold, half of their characters those
// of the request before it, whose glyphs a kept face may have drawn wrong from the changed file.
const std::string kBefore = texts(asciiLetters(), 0, kTexts, kColumns);
const std::string kAfterChange = texts(spreadCharacters(), 0, kTexts, kColumns);
const std::string kWholeAgain = texts(spreadCharacters(), kTexts * 3 / 2 + 1, kTexts, kColumns, "bold");

// The font file saved under the family's names.
fs::path renamedFont(const std::string& file, const std::string& name) {
    const fs::path renamed = pztest::scratchDir("font_rewrite_" + name) / (name + ".ttf");
    pztest::renameFont(file, kFamily, renamed);
    return renamed;
}

// The family's font as it comes, and another font under its names, as a newer version of the
// family would come (Liberation Serif), whose glyphs tell it from the family's own.
struct FamilyFonts {
    fs::path own = renamedFont(kFont, "own");
    fs::path other = renamedFont("/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf", "other");
};

// A folder whose font configuration holds a copy of the family's font, so that both plug-ins draw
// the family from the copy, and DejaVu Serif; and the family's fonts as they come, beside the fonts.
struct FontCopy : pze2e::FontFolder {
    fs::path copy;
    FamilyFonts sources;
};

FontCopy fontCopy(const std::string& name, const FamilyFonts& sources) {
    FontCopy made{pze2e::fontFolder(name, kRescanSeconds), {}, sources};
    made.copy = made.fonts / "RewriteSans.ttf";
    fs::copy_file(sources.own, made.copy);
    fs::copy_file(kFallbackFont, made.fonts / "DejaVuSerif.ttf");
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

// The copy cut to the first bytes of the family's font, written in place (the shell's ">" cuts the
// file that is there to nothing first and writes into it).
std::string cutTo(std::uintmax_t bytes, const FontCopy& fonts) {
    return "head -c " + std::to_string(bytes) + " " + quoted(fonts.sources.own) + " > " + quoted(fonts.copy);
}

// The other font padded with zeros to the size of the family's own, beside the fonts: only its
// bytes tell it from the copy.
fs::path otherFontOfTheSameSize(const FontCopy& fonts) {
    const fs::path other = fonts.folder / "other-same-size.ttf";
    fs::copy_file(fonts.sources.other, other, fs::copy_options::overwrite_existing);
    EXPECT_LT(fs::file_size(other), fs::file_size(fonts.sources.own));
    fs::resize_file(other, fs::file_size(fonts.sources.own));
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
    {"cut to 0 bytes", [](const FontCopy& f) { return std::vector<std::string>{"run=" + cutTo(0, f)}; }},
    {"cut to 4 bytes", [](const FontCopy& f) { return std::vector<std::string>{"run=" + cutTo(4, f)}; }},
    {"half written",
     [](const FontCopy& f) {
         return std::vector<std::string>{"run=" + cutTo(fs::file_size(f.sources.own) / 2, f)};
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
         return std::vector<std::string>{"run=cp " + quoted(f.sources.other) + " " + quoted(f.copy)};
     }},
    {"cut while a request of many texts draws",
     [](const FontCopy& f) {
         return std::vector<std::string>{
             "beside=" + cutTo(kCutBytes, f),
             drawStep(f.folder, "many.txt", texts(spreadCharacters(), 0, kManyTexts, 12))};
     },
     1},
    {"another font renamed over it",
     [](const FontCopy& f) {
         const std::string aside = quoted(f.folder / "renamed.ttf");
         return std::vector<std::string>{"run=cp " + quoted(f.sources.other) + " " + aside + " && mv " + aside + " " +
                                         quoted(f.copy)};
     }},
    {"deleted", [](const FontCopy& f) { return std::vector<std::string>{"run=rm " + quoted(f.copy)}; }},
    // fontconfig sees a folder change by the second: the request after the deletion comes later than
    // that and than the rescan interval, and the one after it later again.
    {"deleted, after a rescan",
     [](const FontCopy& f) {
         return std::vector<std::string>{"run=sleep 1.5 && rm " + quoted(f.copy),
                                         drawStep(f.folder, "after-deletion.txt", kAfterChange), "run=sleep 2"};
     },
     1},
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
    steps.insert(steps.end(),
                 {afterChange, freshStep(fonts, plugin, fonts.folder / "fresh-after-change", afterChange),
                  // Copied back, the family is a font installed anew: the kept plug-in finds it once the font
                  // configuration's rescan interval has passed, as fontconfig's own programs do.
                  "run=rm -f " + quoted(fonts.copy) + " && cp " + quoted(fonts.sources.own) + " " +
                      quoted(fonts.copy) + " && sleep " + std::to_string(kRescanSeconds) + ".1",
                  wholeAgain, freshStep(fonts, plugin, fonts.folder / "fresh-whole-again", wholeAgain)});
    return steps;
}

} // namespace

TEST(FontFileRewriteRequest, AKeptPlugInDrawsAFontFileAsAFreshOneDrawsItAfterEachChange) {
    const FamilyFonts sources;
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        int n = 0;
        for (const Change& change : kChanges) {
            SCOPED_TRACE(change.name);
            const FontCopy fonts =
                fontCopy(std::string("font_rewrite_") + p.name + "_" + std::to_string(++n), sources);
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

namespace {

const char* const kSaved = "cut.png";

// The script, the page saved as PNG.
std::string saving(const std::string& script) {
    return script + "SaveAsPNGFile(\"" + kSaved + "\";replace)\r";
}

// Where the copy is cut: among its glyphs, its tables' directory and the tables a face opens with
// kept (the glyphs start near 60,000 bytes into the copy, and end near 617,000).
constexpr std::uintmax_t kCutsAmongGlyphs[] = {600000, 100000};

// A kept plug-in's request of many texts (`many`, a draw step) with the copy cut in place to `cut`
// bytes beside it, after a request of a few texts (`before`), in the folder's kept/; and the
// picture a host of its own draws of the request from the whole file first.
struct CutBeside {
    Outcome whole;
    fs::path kept;
    Outcome answered;   // the request of many texts
};

CutBeside cutBeside(const char* plugin, const pze2e::FontFolder& fonts, const fs::path& copy, std::uintmax_t cut,
                    const std::string& before, const std::string& many) {
    CutBeside made;
    const fs::path whole = fonts.folder / "whole";
    EXPECT_EQ(pze2e::runLoadedSteps(plugin, whole, {many}, fonts.environment).exitCode, 0);
    made.whole = outcomeOf(whole, 1);
    EXPECT_GT(pze2e::darkPixels(made.whole.picture), 1000) << made.whole.error;
    made.kept = fonts.folder / "kept";
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        plugin, made.kept, {before, "beside=truncate -s " + std::to_string(cut) + " " + quoted(copy), many},
        fonts.environment);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GT(pze2e::darkPixels(outcomeOf(made.kept, 1).picture), 1000);
    made.answered = outcomeOf(made.kept, 2);
    return made;
}

// A success of the request of many texts draws the whole file's picture.
void expectWhole(const CutBeside& run) {
    EXPECT_LT(pze2e::differingShare(run.answered.picture, run.whole.picture, 24), 0.001)
        << "a success of " << pze2e::darkPixels(run.answered.picture) << " dark pixels, where the whole file's has "
        << pze2e::darkPixels(run.whole.picture);
}

} // namespace

// The copy cut in place between two hosts: fontconfig's cache of the folder still lists it, and the
// default plug-in's kept answers still name it. The first host draws the texts and saves the page;
// the second answers an error and saves nothing.
TEST(FontFileRewriteRequest, AFontFileCutAmongItsGlyphsBeforeTheRequestAnswersAnErrorAndSavesNothing) {
    const FamilyFonts sources;
    for (const auto& p : kPlugIns) {
        for (const std::uintmax_t cut : kCutsAmongGlyphs) {
            SCOPED_TRACE(std::string(p.name) + ", cut to " + std::to_string(cut) + " bytes");
            const FontCopy fonts = fontCopy(std::string("font_cut_") + p.name + "_" + std::to_string(cut), sources);
            const std::string draw = drawStep(fonts.folder, "texts.txt", saving(kAfterChange));
            const fs::path whole = fonts.folder / "whole";
            ASSERT_EQ(pze2e::runLoadedSteps(p.plugin, whole, {draw}, fonts.environment).exitCode, 0);
            const Outcome drawn = outcomeOf(whole, 1);
            EXPECT_GT(pze2e::darkPixels(drawn.picture), 1000) << drawn.error;
            EXPECT_TRUE(fs::exists(whole / kSaved));

            fs::resize_file(fonts.copy, cut);
            const fs::path cutShort = fonts.folder / "cut";
            const pze2e::StepsRun run = pze2e::runLoadedSteps(p.plugin, cutShort, {draw}, fonts.environment);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const Outcome answered = outcomeOf(cutShort, 1);
            EXPECT_FALSE(answered.error.empty()) << "a picture of " << pze2e::darkPixels(answered.picture)
                                                 << " dark pixels, where the whole file's has "
                                                 << pze2e::darkPixels(drawn.picture);
            EXPECT_FALSE(fs::exists(cutShort / kSaved));
        }
    }
}

// The copy cut in place among its glyphs as a kept plug-in's request of many texts starts: the
// request answers an error and saves nothing, or, where the cut came after every glyph it drew was
// read, draws the whole file's picture and saves it.
TEST(FontFileRewriteRequest, AFontFileCutAmongItsGlyphsAsAKeptPlugInDrawsAnswersAnErrorOrTheWholePicture) {
    const FamilyFonts sources;
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        const FontCopy fonts = fontCopy(std::string("font_cut_kept_") + p.name, sources);
        const CutBeside run =
            cutBeside(p.plugin, fonts, fonts.copy, kCutsAmongGlyphs[1], drawStep(fonts.folder, "before.txt", kBefore),
                      drawStep(fonts.folder, "many.txt", saving(texts(spreadCharacters(), 0, kManyTexts, 12))));
        if (run.answered.error.empty()) {
            expectWhole(run);
            EXPECT_TRUE(fs::exists(run.kept / kSaved));
        } else {
            EXPECT_FALSE(fs::exists(run.kept / kSaved));
        }
    }
}

namespace {

// Font files as the machine installs them, each copied into a font folder of its own and cut in
// place there, where a table its face opens with lies past the cut: DejaVu Sans keeps its head,
// hhea, maxp and loca after its glyphs; the collection keeps its faces' heads after the glyphs the
// three share, and its third face's after that face's own bitmaps, so that a cut among those
// leaves the two faces before it whole; the CFF font is cut in its glyphs' programs, the Type 1
// fonts in their encrypted part (the .t1 file also where FreeType still opens it, keeping the
// glyphs it read before the cut; the .pfb file, whose segments state their lengths, also among
// the zeros that close its program, where FreeType opens it whole), the compressed bitmap font in
// its bitmaps. fontconfig still lists each (its cache of the folder stands), and its face no
// longer opens, or opens without what lies past the cut.
struct InstalledFont {
    const char* kind;
    const char* file;
    const char* family;
    std::uintmax_t cut;
};

const InstalledFont kInstalledFonts[] = {
    {"TrueType", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", 600000},
    {"TrueType cut early among its glyphs", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans",
     100000},
    {"a collection's first face", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "WenQuanYi Zen Hei", 8000000},
    {"a collection's third face", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "WenQuanYi Zen Hei Sharp",
     16000000},
    {"CFF", "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf", "Nimbus Sans", 30000},
    {"Type 1", "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1", "Nimbus Sans", 50000},
    {"Type 1 cut where it still opens", "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1", "Nimbus Sans",
     30975},
    {"Type 1 cut where it still opens", "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1", "Nimbus Sans",
     31200},
    {"Type 1 in segments", "/usr/share/fonts/X11/Type1/NimbusSans-Regular.pfb", "Nimbus Sans", 50000},
    {"Type 1 in segments cut among its closing zeros", "/usr/share/fonts/X11/Type1/NimbusSans-Regular.pfb",
     "Nimbus Sans", 103600},
    {"PCF", "/usr/share/fonts/X11/misc/9x15.pcf.gz", "Fixed", 30000},
};

// The plug-ins, and what each answers for a text whose face does not open.
const struct {
    const char* name;
    const char* plugin;
    const char* error;
} kAnswers[] = {{"default", PZ_PLUGIN_LIBRARY, "ATSU error. (-8796)"},
                {"windows", PZ_WINDOWS_PLUGIN_LIBRARY, "Runtime error. (1)"}};

// The files the requests save, the SVG file first: its device of its own draws and writes before
// the bitmap's and the PDF's.
const char* const kSavedFiles[] = {"texts.svg", "texts.png", "texts.pdf"};

std::string savingEach(const std::string& script) {
    return script + "SaveAsSVGFile(\"" + kSavedFiles[0] + "\";replace)\rSaveAsPNGFile(\"" + kSavedFiles[1] +
           "\";replace)\rSaveAsPDFFile(\"" + kSavedFiles[2] + "\";replace)\r";
}

// A folder whose font configuration lists a copy of the installed file, and DejaVu Serif, which
// fontconfig matches for a family it lacks.
struct InstalledCopy : pze2e::FontFolder {
    fs::path copy;
};

InstalledCopy installedCopy(const std::string& name, const InstalledFont& font) {
    InstalledCopy made{pze2e::fontFolder(name, kRescanSeconds), {}};
    made.copy = made.fonts / fs::path(font.file).filename();
    fs::copy_file(font.file, made.copy);
    fs::copy_file(kFallbackFont, made.fonts / "DejaVuSerif.ttf");
    return made;
}

std::string rowName(const InstalledFont& font, const char* plugin) {
    return std::string(plugin) + ", " + font.kind + " (" + font.family + ") cut to " + std::to_string(font.cut) +
           " bytes";
}

// The request answered the plug-in's error for a face that does not open, and saved no file.
void expectRefused(const fs::path& folder, int request, const char* error) {
    EXPECT_EQ(pze2e::errorOf(folder, request), error)
        << "a picture of " << pze2e::darkPixels(outcomeOf(folder, request).picture) << " dark pixels";
    for (const char* saved : kSavedFiles)
        EXPECT_FALSE(fs::exists(folder / saved)) << saved;
}

// The request drew the texts with ink.
void expectInk(const fs::path& folder, int request) {
    const Outcome drawn = outcomeOf(folder, request);
    EXPECT_GT(pze2e::darkPixels(drawn.picture), 1000) << drawn.error;
}

std::string removingSaved(const fs::path& folder) {
    std::string command = "rm -f";
    for (const char* saved : kSavedFiles)
        command += " " + quoted(folder / saved);
    return command;
}

} // namespace

// Each installed font cut in place between two hosts, and between two requests of a kept plug-in
// whose face of it opened whole: the request after the cut answers an error and saves none of its
// files, on both plug-ins.
TEST(FontFileRewriteRequest, AnInstalledFontWhoseFaceNoLongerOpensAnswersAnErrorAndSavesNothing) {
    int n = 0;
    for (const InstalledFont& font : kInstalledFonts) {
        for (const auto& p : kAnswers) {
            SCOPED_TRACE(rowName(font, p.name));
            const InstalledCopy fonts = installedCopy("font_installed_cut_" + std::to_string(++n), font);
            const std::string draw = drawStep(fonts.folder, "texts.txt",
                                              savingEach(texts(asciiLetters(), 0, kTexts, kColumns, "plain", font.family)));
            const std::string cut = "truncate -s " + std::to_string(font.cut) + " " + quoted(fonts.copy);

            const fs::path whole = fonts.folder / "whole";
            ASSERT_EQ(pze2e::runLoadedSteps(p.plugin, whole, {draw}, fonts.environment).exitCode, 0);
            expectInk(whole, 1);
            for (const char* saved : kSavedFiles)
                EXPECT_TRUE(fs::exists(whole / saved)) << saved;

            const fs::path kept = fonts.folder / "kept";
            const pze2e::StepsRun run = pze2e::runLoadedSteps(
                p.plugin, kept, {draw, "run=" + removingSaved(kept) + " && " + cut, draw}, fonts.environment);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            {
                SCOPED_TRACE("a kept plug-in, cut between its requests");
                expectInk(kept, 1);
                expectRefused(kept, 2, p.error);
            }
            SCOPED_TRACE("a host loaded after the cut");
            const fs::path fresh = fonts.folder / "fresh";
            ASSERT_EQ(pze2e::runLoadedSteps(p.plugin, fresh, {draw}, fonts.environment).exitCode, 0);
            expectRefused(fresh, 1, p.error);
        }
    }
}

// An installed font cut in place as a kept plug-in's request of many texts in it starts, on both
// plug-ins: the request answers the error of a face that does not open and saves none of its files,
// or, where the cut came after every glyph it drew was read, draws the whole file's picture and
// saves them all.
TEST(FontFileRewriteRequest, AnInstalledFontCutAsAKeptPlugInDrawsAnswersAnErrorOrTheWholePicture) {
    const InstalledFont* const cutFonts[] = {&kInstalledFonts[1], &kInstalledFonts[2]};
    int n = 0;
    for (const InstalledFont* font : cutFonts) {
        for (const auto& p : kAnswers) {
            SCOPED_TRACE(rowName(*font, p.name));
            const InstalledCopy fonts = installedCopy("font_installed_cut_kept_" + std::to_string(++n), *font);
            const CutBeside run = cutBeside(
                p.plugin, fonts, fonts.copy, font->cut,
                drawStep(fonts.folder, "before.txt", texts(asciiLetters(), 0, kTexts, kColumns, "plain", font->family)),
                drawStep(fonts.folder, "many.txt",
                         savingEach(texts(spreadCharacters(), 0, kManyTexts, 12, "plain", font->family))));
            if (!run.answered.error.empty()) {
                expectRefused(run.kept, 2, p.error);
                continue;
            }
            expectWhole(run);
            for (const char* saved : kSavedFiles)
                EXPECT_TRUE(fs::exists(run.kept / saved)) << saved;
        }
    }
}
