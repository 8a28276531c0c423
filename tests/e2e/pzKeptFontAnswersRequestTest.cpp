// The font answers kept between processes are only a cache: an answer damaged in the file (by
// a user's edit, or by a font file replaced in place by one with fewer faces) is asked of
// fontconfig again within the request, which draws on both plug-ins as with sound answers, and
// without waiting on a kept face file that is no regular file; the next process finds the
// corrected answer and draws without loading fontconfig.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 300;
constexpr int kHeight = 80;

// A text in each of two installed families and one in a family the machine lacks, whose answer
// is kept as missing; the page is saved as PDF too.
const char* const kScript = "OpenDrawing(300;80)\r"
                            "AddText(5;30;\"Hello\";\"DejaVu Sans\";12;plain;black)\r"
                            "AddText(5;60;\"Hello\";\"Liberation Serif\";20;plain;black)\r"
                            "AddText(150;60;\"Hello\";\"Qzx Missing Sans\";12;plain;black)\r"
                            "SaveAsPDFFile(\"page.pdf\";replace)";

fs::path answersIn(const fs::path& cache) { return cache / "kestrum" / "font-answers"; }

// The script run with the answers kept in the cache folder; `environment` is set for the host.
pze2e::HostRun drawWith(const std::string& name, const fs::path& cache, const std::string& options,
                        const std::string& environment = "") {
    return pze2e::runHost(name, kScript, options, {},
                          "XDG_CACHE_HOME=" + pztest::shellQuote(cache.string()) + " " + environment);
}

// The page as the container's JPEG stream (opaque, unlike the PNG) and as the PDF file draws it.
struct Pages {
    pze2e::Pixels picture;
    pze2e::Pixels pdf;
};

Pages pagesOf(const pze2e::HostRun& run) {
    const fs::path pdf = run.database / "page.pdf";
    pze2e::tool("qpdf --check " + pztest::shellQuote(pdf.string()));
    return {pze2e::decode(pze2e::entryFile(run, "JPEG"), kWidth, kHeight),
            pze2e::decode(pze2e::rasterisePdf(pdf), kWidth, kHeight)};
}

void expectSamePages(const Pages& pages, const Pages& expected) {
    ASSERT_FALSE(pages.picture.empty());
    ASSERT_FALSE(pages.pdf.empty());
    EXPECT_LT(pze2e::differingShare(pages.picture, expected.picture, 24), 0.001) << "the picture";
    EXPECT_LT(pze2e::differingShare(pages.pdf, expected.pdf, 24), 0.001) << "the PDF page";
}

bool loadedFontconfig(const pze2e::HostRun& run) {
    // What fontconfig prints, at this debug level, for each configuration file it loads.
    return pze2e::readText(run.database.parent_path() / "stdout.txt").find("Loading config file") !=
           std::string::npos;
}
const char* const kShowConfigurationLoads = "FC_DEBUG=1024";

// The kept answers with one line's text replaced; empty when no line starts so or holds it.
std::string damaged(const std::string& answers, const std::string& lineStart, const std::string& from,
                    const std::string& to) {
    const std::size_t line = answers.find("\n" + lineStart);
    const std::size_t end = answers.find('\n', line + 1);
    const std::size_t at = answers.find(from, line + 1);
    if (line == std::string::npos || at == std::string::npos || at >= end)
        return {};
    return answers.substr(0, at) + to + answers.substr(at + from.size());
}

// The text of the value `key` holds in the line that starts so, as the file spells it (up to
// the next unescaped colon); empty when there is none.
std::string valueIn(const std::string& answers, const std::string& lineStart, const std::string& key) {
    const std::size_t line = answers.find("\n" + lineStart);
    const std::size_t at = answers.find(":" + key + "=", line + 1);
    if (line == std::string::npos || at == std::string::npos || at > answers.find('\n', line + 1))
        return {};
    std::string value;
    for (std::size_t i = at + key.size() + 2; i < answers.size() && answers[i] != ':' && answers[i] != '\n'; ++i) {
        if (answers[i] == '\\')
            value += answers[i++];
        value += answers[i];
    }
    return value;
}

// A path as fontconfig's names spell a file's: its own separators escaped.
std::string fontconfigValue(const std::string& path) {
    std::string value;
    for (const char c : path) {
        if (std::string_view("\\=_:,").find(c) != std::string_view::npos)
            value += '\\';
        value += c;
    }
    return value;
}

// No request waits on a kept answer: a face file that cannot be read answers at once. A request
// that waited on a FIFO would wait for ever, so the bound need not be tight: it holds for a
// sanitized host on a machine loaded many times over (2 to 3 s a request at a load of 25 on 8
// cores).
constexpr int kMostSeconds = 60;
const std::string kBounded = "timeout -s KILL " + std::to_string(kMostSeconds);

} // namespace

TEST(KeptFontAnswersRequest, ADamagedAnswerIsAskedAgainAndTheRequestDrawsOnBothPlugIns) {
    const fs::path folder = pztest::scratchDir("kept_font_answers");
    // Only the default plug-in keeps answers; the other reads them.
    const fs::path soundCache = folder / "sound";
    const pze2e::HostRun first = drawWith("kept-answers-first", soundCache, "");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string sound = pze2e::readText(answersIn(soundCache));
    ASSERT_NE(sound.find("\nanswer family:qzx missing sans\t\n"), std::string::npos) << sound;
    Pages expected[2];
    const char* const plugIns[] = {"", "--windows"};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(*plugIns[p] == '\0' ? "default plug-in" : plugIns[p]);
        const pze2e::HostRun again =
            drawWith("kept-answers-sound-" + std::to_string(p), soundCache, plugIns[p], kShowConfigurationLoads);
        ASSERT_EQ(again.exitCode, 0) << again.err;
        expected[p] = pagesOf(again);
        if (p == 0) {
            EXPECT_FALSE(loadedFontconfig(again)) << "sound answers, the missing family's among them";
            expectSamePages(pagesOf(first), expected[0]);
        }
    }

    const std::string match = "answer match:0000:DejaVu Sans\t";
    const std::string file = valueIn(sound, match, "file");
    ASSERT_NE(file, "") << sound;
    const fs::path fifo = folder / "fifo_font.ttf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* damage;
        std::string answers;
        std::string gone;   // the damaged line's text, which the next process no longer finds
    } cases[] = {
        {"a face index past the faces of its file", damaged(sound, match, ":index=0:", ":index=7:"), ":index=7:"},
        {"a face index that only counts the faces of its file", damaged(sound, match, ":index=0:", ":index=-1:"),
         ":index=-1:"},
        {"a face file that is gone", damaged(sound, match, ".ttf:", "-gone.ttf:"), "-gone.ttf:"},
        {"a face file that is a FIFO",
         damaged(sound, match, ":file=" + file + ":", ":file=" + fontconfigValue(fifo.string()) + ":"),
         fontconfigValue(fifo.string())},
        {"a family answer naming a family no longer installed",
         damaged(sound, "answer family:liberation serif\t", "Liberation Serif\n", "Qzx Gone Serif\n"),
         "Qzx Gone Serif"},
        {"an installed family the script names answered as missing",
         damaged(sound, "answer family:dejavu sans\t", "DejaVu Sans\n", "\n"), "answer family:dejavu sans\t\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        ASSERT_FALSE(c.answers.empty());
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(*plugIns[p] == '\0' ? "default plug-in" : plugIns[p]);
            const fs::path cache = folder / ("cache" + std::to_string(++n));
            fs::create_directories(answersIn(cache).parent_path());
            std::ofstream(answersIn(cache), std::ios::binary) << c.answers;
            const auto start = std::chrono::steady_clock::now();
            const pze2e::HostRun run = drawWith("kept-answers-" + std::to_string(n), cache, plugIns[p], kBounded);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            EXPECT_LT(took.count(), kMostSeconds);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.err, "");
            expectSamePages(pagesOf(run), expected[p]);
            if (p != 0)
                continue;
            EXPECT_EQ(pze2e::readText(answersIn(cache)).find(c.gone), std::string::npos);
            const pze2e::HostRun next =
                drawWith("kept-answers-next-" + std::to_string(n), cache, "", kShowConfigurationLoads);
            ASSERT_EQ(next.exitCode, 0) << next.err;
            EXPECT_FALSE(loadedFontconfig(next));
            expectSamePages(pagesOf(next), expected[0]);
        }
    }
}
