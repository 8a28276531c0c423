// A PDF picture holds its request for a bounded time whatever its page or its helper does: a page
// poppler runs away on ends at its processor time or its memory, a helper that is stopped or waits
// is ended once it has taken no processor time for five seconds (while opening the document or
// drawing its page), and the request answers a page that cannot be drawn ("Unknown file format.")
// or "Out of memory.", never success with part of the page; the kept plug-in's next request starts
// a helper and draws as a fresh host. The plug-in holds the bounds, which grow with the pixels a
// drawing covers: a helper that escapes the kernel's limits is ended all the same, and a page past
// its time answers so whichever limit ends it. The runaway pages are drawn under a processor time
// lowered through the plug-in's knob, so that each takes seconds, not the default's half-minute.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Longer than any of these runs takes with its bounds, far shorter than without them (minutes, or
// for ever): a run that reaches it fails (exit 124) instead of holding the suite.
const std::string kLauncher = "timeout -k 5 150";
constexpr auto kMostSeconds = std::chrono::seconds(100);

// A function-based shading whose domain spans a million points through its matrix, of which the
// page shows a hundred: poppler's cairo output divides all of it, growing as it goes (a tenth of
// this domain takes pdftocairo 30 s and 1.7 GB).
std::string vastShadingPage() {
    return pztest::pdfOfOnePage(
        "/Shading << /S 5 0 R >>", pztest::pdfStream("", "0 0 100 100 re W n /S sh"),
        {"<< /ShadingType 1 /ColorSpace /DeviceGray /Domain [0 10000 0 10000] /Matrix [100 0 0 100 0 0] "
         "/Function 6 0 R >>",
         pztest::pdfStream("/FunctionType 4 /Domain [0 10000 0 10000] /Range [0 1]", "{ pop 10000 div }")});
}

// Two Type 3 fonts whose glyphs draw each other, one of them through a tiling pattern that shows
// the first font's glyphs: poppler draws the cycle for minutes, growing as it goes, and ends with
// a sliver of the page drawn and no error.
std::string type3CyclePage() {
    const auto type3 = [](const std::string& procs, const std::string& names, int first, const std::string& widths,
                          const std::string& scale, const std::string& resources) {
        return "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 750 750] /FontMatrix [" + scale + " 0 0 " + scale +
               " 0 0] /CharProcs << " + procs + " >> /Encoding << /Type /Encoding /Differences [" +
               std::to_string(first) + " " + names + "] >> /FirstChar " + std::to_string(first) +
               " /LastChar " + std::to_string(first + (widths.find(' ') == std::string::npos ? 0 : 1)) +
               " /Widths [" + widths + "] /Resources << " + resources + " >> >>";
    };
    return pztest::pdfOfOnePage(
        "/Font << /A 5 0 R >>", pztest::pdfStream("", "BT 1 0 0 1 10 30 Tm 2 Tr /A 20 Tf 50 Tw (ab) Tj ET"),
        {type3("/a 6 0 R /b 7 0 R", "/a /b", 97, "1000 1000", "0.01", "/Font << /B 8 0 R >>"),
         pztest::pdfStream("", "1000 0 d0 20 w 1 0 0 RG 0 0 750 750 re s BT /B 50 Tf (c) Tj ET"),
         pztest::pdfStream("", "1000 0 d0 20 w 0 1 0 RG 0 0 m 375 750 l 750 0 l s"),
         type3("/c 9 0 R", "/c", 99, "900", "0.004", "/Font << /F 10 0 R >> /Pattern << /P 11 0 R >>"),
         pztest::pdfStream("", "900 0 d0 2 Tr 10 w 0 0 1 RG /Pattern cs /P scn "
                               "BT /F 60 Tf 30 0 0 30 15 15 Tm -3 Tc (ab) Tj ET"),
         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
         pztest::pdfStream("/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 2 /BBox [0 0 60 60] "
                           "/Matrix [0.9 0 0 0.9 0 0] /XStep 55 /YStep 32 /Resources << /Font << /A 5 0 R >> >>",
                           "BT /A 4 Tf 10 0 0 10 1 1 Tm 1 0 1 rg (ba) Tj ET")});
}

// Forms that each draw the next a hundred times, six deep, the last a square: 10^12 squares in
// memory that stays flat, so that the page runs into its processor time alone on any machine.
std::string nestedFormsPage() {
    constexpr int kDepth = 6;
    std::string hundredDraws;
    for (int i = 0; i < 100; ++i)
        hundredDraws += "/F Do ";
    std::vector<std::string> forms;
    for (int level = 0; level < kDepth; ++level) {
        const int next = 6 + level; // the form this one draws: forms are objects 5 on
        forms.push_back(level + 1 < kDepth
                            ? pztest::pdfStream("/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Resources "
                                                "<< /XObject << /F " + std::to_string(next) + " 0 R >> >>",
                                                hundredDraws)
                            : pztest::pdfStream("/Type /XObject /Subtype /Form /BBox [0 0 100 100]",
                                                "0.5 g 10 10 80 80 re f"));
    }
    return pztest::pdfOfOnePage("/XObject << /F 5 0 R >>", pztest::pdfStream("", hundredDraws), forms);
}

// A content stream of a 100,000 x 100,000 JBIG2 bitmap, all white, of 13 KB (a row a bit):
// poppler makes the page's bitmap and the region's, 1.16 GiB each, and reads their bytes as the
// page's operators.
std::string jbig2BombPage() {
    const auto bigEndian = [](std::string& to, std::uint32_t value, int bytes) {
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
            to += static_cast<char>((value >> shift) & 0xFF);
    };
    constexpr std::uint32_t kSide = 100'000;
    const auto segment = [&](std::uint32_t number, int type, const std::string& data) {
        std::string bytes;
        bigEndian(bytes, number, 4);
        bytes += static_cast<char>(type);
        bytes += '\0'; // no segment referred to
        bytes += '\1'; // the page
        bigEndian(bytes, static_cast<std::uint32_t>(data.size()), 4);
        return bytes + data;
    };
    std::string page; // width, height, resolutions, flags, striping
    for (const std::uint32_t value : {kSide, kSide, 0u, 0u})
        bigEndian(page, value, 4);
    page += std::string(3, '\0');
    std::string region; // width, height, place, combination; then MMR, each row coded as its reference
    for (const std::uint32_t value : {kSide, kSide, 0u, 0u})
        bigEndian(region, value, 4);
    region += '\0';
    region += '\1';
    region += std::string(kSide / 8, '\xFF');
    const std::string stream = segment(0, 48, page) + segment(1, 38, region) + segment(2, 49, "");
    return pztest::pdfOfOnePage("", pztest::pdfStream("/Filter /JBIG2Decode", stream), {});
}

// A draw step of the picture in the folder over a drawing of that size, its script written there.
std::string drawStep(const fs::path& folder, const std::string& picture, int width, int height) {
    const fs::path script = folder / (picture + "-" + std::to_string(width) + "x" + std::to_string(height) + ".txt");
    std::ofstream(script, std::ios::binary) << "OpenDrawing(" << width << ";" << height << ")\rAddPicture(0;0;"
                                            << width << ";" << height << ";file;\"" << picture << "\")";
    return "draw=" + script.string();
}

struct Folder {
    fs::path path;
    std::string drawn; // a draw step of the picture in the folder's page.pdf over 200 x 200
    std::string shown; // a draw step of a small page that draws at once, shown.pdf
};

Folder folderOf(const std::string& name, const std::string& page) {
    Folder made{pztest::scratchDir(name), {}, {}};
    std::ofstream(made.path / "page.pdf", std::ios::binary) << page;
    std::ofstream(made.path / "shown.pdf", std::ios::binary) << pztest::pdfShowingText("Drawn");
    made.drawn = drawStep(made.path, "page.pdf", 200, 200);
    made.shown = drawStep(made.path, "shown.pdf", 200, 200);
    return made;
}

// A folder of the case's for one steps host, with the pages the requests draw.
fs::path runFolder(const Folder& f, const std::string& name) {
    const fs::path folder = f.path / name;
    fs::create_directories(folder);
    for (const char* page : {"page.pdf", "shown.pdf"})
        fs::copy_file(f.path / page, folder / page);
    return folder;
}

using pze2e::errorOf;

struct TimedRun {
    pze2e::StepsRun run;
    std::chrono::steady_clock::duration took{};
};

TimedRun timedSteps(const std::string& plugin, const fs::path& folder, const std::vector<std::string>& steps,
                    const std::string& environment = "") {
    const auto start = std::chrono::steady_clock::now();
    TimedRun timed{pze2e::runLoadedSteps(plugin, folder, steps, environment, kLauncher), {}};
    timed.took = std::chrono::steady_clock::now() - start;
    return timed;
}

// A steps run and the processor time it took, its host and the helpers it reaped together
// (/usr/bin/time), seconds; negative where it left no figures.
struct MeasuredRun {
    TimedRun timed;
    double processor = -1;
};

MeasuredRun measuredSteps(const std::string& plugin, const fs::path& folder, const std::vector<std::string>& steps,
                          const std::string& environment) {
    fs::create_directories(folder);
    const fs::path usage = folder / "usage.txt";
    MeasuredRun measured;
    const auto start = std::chrono::steady_clock::now();
    measured.timed.run = pze2e::runLoadedSteps(
        plugin, folder, steps, environment,
        kLauncher + " /usr/bin/time -f '%U %S' -o " + pztest::shellQuote(usage.string()));
    measured.timed.took = std::chrono::steady_clock::now() - start;
    // The figures stand on the last line, after a line on a failing command's status.
    std::istringstream lines(pztest::readText(usage));
    std::string last;
    for (std::string line; std::getline(lines, line);)
        last = line;
    double user = 0;
    double system = 0;
    if (std::istringstream(last) >> user >> system)
        measured.processor = user + system;
    return measured;
}

// The first request answers one of the errors, with no picture; the second draws the small page as a
// fresh host does.
void expectErrorThenFresh(const fs::path& folder, const TimedRun& timed, const std::vector<std::string>& errors,
                          const std::string& fresh) {
    EXPECT_EQ(timed.run.exitCode, 0) << timed.run.err;
    EXPECT_LT(timed.took, kMostSeconds);
    const std::string error = errorOf(folder, 1);
    EXPECT_NE(std::find(errors.begin(), errors.end(), error), errors.end()) << error;
    EXPECT_FALSE(fs::exists(folder / "answer-1.pngf"));
    EXPECT_EQ(pztest::readText(folder / "answer-2.pngf"), fresh);
}

std::string freshShown(const Folder& f) {
    const fs::path fresh = runFolder(f, "fresh");
    const pze2e::StepsRun run = pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, fresh, {f.shown});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string picture = pztest::readText(fresh / "answer-1.pngf");
    EXPECT_FALSE(picture.empty());
    return picture;
}

// The steps host's command that finds its helper (its child of that name): its process id.
const char* const kHelperOfHost = "$(pgrep -P $PPID -x kestrum-pdf)";

} // namespace

TEST(PdfHelperBoundsRequest, ARunawayPageEndsAtItsBoundAndTheNextRequestDrawsAsAFreshHost) {
    const std::vector<std::string> eitherBound = {"Unknown file format.", "Out of memory."};
    const struct {
        const char* name;
        std::string page;
        std::vector<std::string> errors; // what the request may answer
    } pages[] = {
        {"nested_forms", nestedFormsPage(), {"Unknown file format."}}, // its processor time
        {"jbig2_bomb", jbig2BombPage(), {"Out of memory."}},           // its memory
        // These grow as they spin: which bound they reach first depends on how fast the
        // machine draws them.
        {"vast_shading", vastShadingPage(), eitherBound},
        {"type3_cycle", type3CyclePage(), eitherBound},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        const Folder f = folderOf(std::string("pdf_bounds_") + page.name, page.page);
        const fs::path kept = runFolder(f, "kept");
        const TimedRun timed =
            timedSteps(PZ_PLUGIN_LIBRARY, kept, {f.drawn, f.shown}, "KESTRUM_PDF_PAGE_SECONDS=2");
        expectErrorThenFresh(kept, timed, page.errors, freshShown(f));
    }
}

// A step beside the requests that waits for the steps host's helper, lets it start drawing, and
// then runs the commands, which name it $helper.
std::string besideTheHelper(const std::string& commands) {
    return std::string("beside=for i in $(seq 200); do helper=") + kHelperOfHost +
           " && break; sleep 0.05; done; sleep 0.5 && " + commands;
}

// The helper stopped (SIGSTOP) while it draws a page that takes long: the request gives it up.
TEST(PdfHelperBoundsRequest, AHelperStoppedWhileItDrawsIsEndedAndTheNextRequestDrawsAsAFreshHost) {
    const Folder f = folderOf("pdf_bounds_stopped", nestedFormsPage());
    const fs::path kept = runFolder(f, "kept");
    const std::string stop = besideTheHelper("kill -STOP $helper");
    const TimedRun timed = timedSteps(PZ_PLUGIN_LIBRARY, kept, {stop, f.drawn, f.shown});
    expectErrorThenFresh(kept, timed, {"Unknown file format."}, freshShown(f));
}

// The helper starved of the processor from outside while it draws a page that only takes time:
// stopped but for 20 ms every 2 s, it is never still for long, and would take minutes to reach
// its processor time; the request ends it at the wall time that follows its bound.
TEST(PdfHelperBoundsRequest, AHelperStarvedOfTheProcessorIsEndedAndTheNextRequestDrawsAsAFreshHost) {
    const Folder f = folderOf("pdf_bounds_starved", nestedFormsPage());
    const fs::path kept = runFolder(f, "kept");
    // In the background, so that the step has ended with the request; it ends with the helper.
    const std::string starve = besideTheHelper(
        "(while kill -STOP $helper; do sleep 2; kill -CONT $helper; sleep 0.02; done) > /dev/null 2>&1 &");
    const TimedRun timed =
        timedSteps(PZ_PLUGIN_LIBRARY, kept, {starve, f.drawn, f.shown}, "KESTRUM_PDF_PAGE_SECONDS=1");
    expectErrorThenFresh(kept, timed, {"Unknown file format."}, freshShown(f));
}

// A helper that never reads its channel, and one that answers the opening and never the drawing:
// each is ended, and the next request, its helper replaced by the plug-in's own, draws.
TEST(PdfHelperBoundsRequest, AHelperSilentAtTheOpeningOrTheDrawingIsEndedAndTheNextRequestDraws) {
    const Folder f = folderOf("pdf_bounds_silent", pztest::pdfShowingText("Drawn"));
    const std::string fresh = freshShown(f);
    const fs::path ownHelper = fs::path(PZ_PLUGIN_LIBRARY).parent_path() / "kestrum-pdf";
    for (const char* silentAt : {"open", "draw"}) {
        SCOPED_TRACE(silentAt);
        const fs::path installed = f.path / (std::string("installed-") + silentAt);
        const std::string library = pze2e::pluginWithHelper(installed, PZ_FAKE_PDF_HELPER);
        const fs::path kept = runFolder(f, std::string("kept-") + silentAt);
        const std::string replace = "run=cp --remove-destination " + pztest::shellQuote(ownHelper.string()) + " " +
                                    pztest::shellQuote((installed / "kestrum-pdf").string());
        const TimedRun timed = timedSteps(library, kept, {f.shown, replace, f.shown},
                                          std::string("PZ_FAKE_PDF_HELPER=") + silentAt);
        expectErrorThenFresh(kept, timed, {"Unknown file format."}, fresh);
    }
}

// A helper that escapes the kernel's limit on its time, or holds the request while taking too
// little of it to reach it, is ended at its bound all the same, and the request answers as a page
// past its time: one that raises its own limit, one whose second thread takes the time while the
// first never answers, one that takes 5 ms each second (ended at the wall time that follows its
// bound). One that shuts its sending side and goes on is ended by the host, a page that cannot be
// drawn, not a want of memory.
TEST(PdfHelperBoundsRequest, AHelperPastItsBoundWhateverItDoesIsEndedAsAPagePastItsTime) {
    const fs::path folder = pztest::scratchDir("pdf_bounds_overrun");
    const std::string library = pze2e::pluginWithHelper(folder / "installed", PZ_LYING_PDF_HELPER);
    std::ofstream(folder / "small.pdf", std::ios::binary) << pztest::pdfShowingText("Drawn");
    const std::string drawn = drawStep(folder, "small.pdf", 200, 200);
    for (const char* way : {"raise", "thread", "trickle", "shut"}) {
        SCOPED_TRACE(way);
        const fs::path run = folder / way;
        fs::create_directories(run);
        fs::copy_file(folder / "small.pdf", run / "small.pdf");
        const TimedRun timed = timedSteps(library, run, {drawn},
                                          std::string("KESTRUM_PDF_PAGE_SECONDS=1 PZ_LYING_HELPER=") + way);
        EXPECT_EQ(timed.run.exitCode, 0) << timed.run.err;
        EXPECT_LT(timed.took, kMostSeconds);
        EXPECT_EQ(errorOf(run, 1), "Unknown file format.");
    }
}

// A drawing's bounds grow with the pixels it covers from a small one's: under the time the tests
// lower them to (a second, the share of each pixel lowered with it), a page that takes its time for
// each pixel draws small, and large taking more than the small drawing's bound; a page that runs
// away ends at both sizes, the large one past the small one's bound, within its own.
TEST(PdfHelperBoundsRequest, ADrawingsBoundsGrowWithThePixelsItCovers) {
    const std::string lowered = "KESTRUM_PDF_PAGE_SECONDS=1";
    constexpr int kLargeSide = 6000;
    // The small drawing's second ends by 2.5 s of the helper's time: the kernel counts whole
    // seconds of it, and the host ends a helper the kernel has not half a second past them.
    constexpr double kSmallEndsBy = 2.5;
    // The large drawing's bound: its second and 2 s a megapixel, lowered as 1 s lowers 30.
    constexpr double kLargeBound = 1 + 36.0 * 2 / 30;
    // 3 s at the large size, 3 ms at the small.
    const std::string costly = "PZ_LYING_HELPER=cost=83";
    const Folder f = folderOf("pdf_bounds_grow", nestedFormsPage());
    const std::string large = drawStep(f.path, "page.pdf", kLargeSide, kLargeSide);
    const std::string library = pze2e::pluginWithHelper(f.path / "installed", PZ_LYING_PDF_HELPER);
    const std::string largeShown = drawStep(f.path, "shown.pdf", kLargeSide, kLargeSide);

    const fs::path costlyRun = runFolder(f, "costly");
    const MeasuredRun drawnBoth = measuredSteps(library, costlyRun, {f.shown, largeShown}, lowered + " " + costly);
    EXPECT_EQ(drawnBoth.timed.run.exitCode, 0) << drawnBoth.timed.run.err;
    for (const int request : {1, 2}) {
        EXPECT_EQ(errorOf(costlyRun, request), "") << request;
        EXPECT_TRUE(fs::exists(costlyRun / ("answer-" + std::to_string(request) + ".pngf"))) << request;
    }
    EXPECT_GT(drawnBoth.processor, kSmallEndsBy);

    // The limits the helper drew each under: its memory grows by 16 bytes a pixel, its processor
    // time (whole seconds) by the megapixels' share.
    const auto limitsAt = [&](const char* name, const std::string& step) {
        const fs::path run = runFolder(f, std::string("limits-") + name);
        const pze2e::StepsRun steps =
            pze2e::runLoadedSteps(library, run, {step},
                                  lowered + " PZ_LYING_HELPER=limits PZ_LYING_HELPER_NOTES=" +
                                      pztest::shellQuote((run / "notes.txt").string()));
        EXPECT_EQ(steps.exitCode, 0) << steps.err;
        std::istringstream notes(pztest::readText(run / "notes.txt"));
        std::string data;
        std::string cpu;
        std::pair<std::uint64_t, std::uint64_t> limits;
        EXPECT_TRUE(notes >> data >> limits.first >> cpu >> limits.second) << name;
        return limits;
    };
    const auto small = limitsAt("small", f.shown);
    const auto big = limitsAt("large", largeShown);
    EXPECT_EQ(big.first - small.first, std::uint64_t{16} * (36'000'000 - 40'000));
    EXPECT_GE(big.second - small.second, 2u);

    const struct {
        const char* name;
        const std::string& step;
        double atLeast;
        double below;
    } runaways[] = {
        {"small", f.drawn, 0, kLargeBound},
        {"large", large, kLargeBound, 1e9},
    };
    for (const auto& runaway : runaways) {
        SCOPED_TRACE(runaway.name);
        const fs::path run = runFolder(f, std::string("runaway-") + runaway.name);
        const MeasuredRun measured = measuredSteps(PZ_PLUGIN_LIBRARY, run, {runaway.step}, lowered);
        EXPECT_EQ(measured.timed.run.exitCode, 0) << measured.timed.run.err;
        EXPECT_LT(measured.timed.took, kMostSeconds);
        EXPECT_EQ(errorOf(run, 1), "Unknown file format.");
        EXPECT_GE(measured.processor, runaway.atLeast);
        EXPECT_LT(measured.processor, runaway.below);
    }
}

// A page past its time answers as one whichever limit ends it: a lower limit of the host's
// (prlimit --cpu, bash's ulimit -t: soft and hard alike, the helper's soft one then set a second
// below), or a hard limit of the helper's own it has all but reached (the kernel's SIGKILL there,
// with no record); the next request starts a helper and draws as a fresh host.
TEST(PdfHelperBoundsRequest, APagePastItsTimeAnswersSoWhicheverLimitEndsIt) {
    const Folder f = folderOf("pdf_bounds_limits", nestedFormsPage());
    const std::string fresh = freshShown(f);
    const std::string hardLimit = std::string("run=prlimit --cpu=1 --pid ") + kHelperOfHost;
    const struct {
        const char* name;
        std::string launcher;
        std::vector<std::string> steps; // the page's request is the last but one
    } limits[] = {
        {"prlimit", "prlimit --cpu=4", {f.drawn, f.shown}},
        {"ulimit", "bash -c 'ulimit -t 4 && exec \"$@\"' bash", {f.drawn, f.shown}},
        {"hard", "", {f.shown, hardLimit, f.drawn, f.shown}},
    };
    for (const auto& limit : limits) {
        SCOPED_TRACE(limit.name);
        const fs::path run = runFolder(f, limit.name);
        const auto start = std::chrono::steady_clock::now();
        const pze2e::StepsRun steps =
            pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, run, limit.steps, "", kLauncher + " " + limit.launcher);
        EXPECT_EQ(steps.exitCode, 0) << steps.err;
        EXPECT_LT(std::chrono::steady_clock::now() - start, kMostSeconds);
        const auto requests = std::count_if(limit.steps.begin(), limit.steps.end(),
                                            [](const std::string& step) { return step.starts_with("draw="); });
        const int page = static_cast<int>(requests) - 1;
        EXPECT_EQ(errorOf(run, page), "Unknown file format.");
        EXPECT_FALSE(fs::exists(run / ("answer-" + std::to_string(page) + ".pngf")));
        EXPECT_EQ(pztest::readText(run / ("answer-" + std::to_string(page + 1) + ".pngf")), fresh);
    }
}
