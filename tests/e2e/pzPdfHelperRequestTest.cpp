// PDF pictures are drawn by the plug-in's PDF helper, a process of its own that is a good guest's
// child: it holds none of the host's descriptors, catches or blocks none of the signals the host
// does, asks the kernel to take it first when memory runs out, is reaped by its own id whatever the
// host does with SIGCHLD and leaves no zombie, and ends with the host, however the host ends. A
// helper killed while it draws (as the kernel's out-of-memory killer kills) answers "Out of
// memory.", and the kept plug-in's next request draws as a fresh host; a helper that is not there
// answers "Unknown file format.", and the next request starts it once it is; so does a helper the
// kernel gives no process descriptor of, which is ended at once. A kept helper follows the fonts
// as the plug-in does: a font the page names, installed later, is drawn as a fresh host draws it
// once the font list's rescan interval has passed. Kept idle, the helper gives back its surface and
// the plug-in, at the host's idle calls, its working memory.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A page of 100 x 100 pt of two halves, drawn at once.
std::string smallPage() {
    return pztest::pdfOfOnePage(
        "", pztest::pdfStream("", "1 0 0 rg 0 0 50 100 re f 0 0 1 rg 50 0 50 100 re f"), {}, "");
}

// A page of 400,000 small half-transparent squares, which poppler takes seconds to draw over
// 2,000 x 1,500: long enough for what happens meanwhile to land while the helper draws it.
std::string slowPage() {
    std::ostringstream content;
    content << "/Half gs\n";
    for (int i = 0; i < 400'000; ++i)
        content << i % 2 << " 0 1 rg " << i * 37 % 95 << ' ' << i * 53 % 95 << " 2 1.5 re f\n";
    return pztest::pdfOfOnePage("/ExtGState << /Half 5 0 R >>",
                                pztest::pdfStream("/Filter /FlateDecode", pztest::zlibOf(content.str())),
                                {"<< /Type /ExtGState /ca 0.5 >>"}, "");
}

struct Scripts {
    fs::path folder;
    std::string small; // a draw step of the small page over 200 x 100
    std::string slow;  // a draw step of the slow page over 2,000 x 1,500
};

// A picture file's name reaches no further than the database folder: each run's folder gets the
// pages, linked in.
fs::path runFolder(const Scripts& s, const std::string& name) {
    const fs::path folder = s.folder / name;
    fs::create_directories(folder);
    for (const char* page : {"small.pdf", "slow.pdf"})
        fs::create_hard_link(s.folder / page, folder / page);
    return folder;
}

Scripts scripts(const std::string& name) {
    Scripts made{pztest::scratchDir(name), {}, {}};
    std::ofstream(made.folder / "small.pdf", std::ios::binary) << smallPage();
    std::ofstream(made.folder / "slow.pdf", std::ios::binary) << slowPage();
    const auto script = [&](const char* file, const std::string& text) {
        std::ofstream(made.folder / file, std::ios::binary) << text;
        return "draw=" + (made.folder / file).string();
    };
    made.small = script("small.txt", "OpenDrawing(200;100)\rAddPicture(0;0;200;100;file;\"small.pdf\")");
    made.slow = script("slow.txt", "OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"slow.pdf\")");
    return made;
}

using pze2e::errorOf;

// The small page as a fresh host draws it.
std::string freshSmallPicture(const Scripts& s) {
    const fs::path fresh = runFolder(s, "fresh");
    const pze2e::StepsRun run = pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, fresh, {s.small});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return pztest::readText(fresh / "answer-1.pngf");
}

// A shell command's words that find the helper among the steps host's children (the command's
// parent): its process id.
const char* const kHelperOfHost = "$(pgrep -P $PPID -x kestrum-pdf)";

// A step that writes into the file how many of the steps host's children are zombies.
std::string countZombiesInto(const fs::path& file) {
    return "run=ps -o stat= --ppid $PPID | grep -c Z > " + pztest::shellQuote(file.string()) + " || true";
}

// Kills the helper of the steps host once the next request has started it and it has drawn a while.
const std::string kKillHelperBeside = std::string("beside=for i in $(seq 200); do helper=") + kHelperOfHost +
                                      " && break; sleep 0.05; done; sleep 0.2 && kill -KILL $helper";

} // namespace

TEST(PdfHelperRequest, TheHelperHoldsNoneOfTheHostsDescriptorsNorItsSignalsAndIsTakenFirst) {
    const Scripts s = scripts("pdf_helper_guest");
    const fs::path marker = s.folder / "host-only.txt";
    std::ofstream(marker) << "the host's own file\n";
    const fs::path seen = runFolder(s, "seen");
    const std::string look = "run=ls -l /proc/" + std::string(kHelperOfHost) + "/fd > " +
                             pztest::shellQuote((s.folder / "descriptors.txt").string()) +
                             " && grep -E '^Sig(Blk|Ign)' /proc/" + kHelperOfHost + "/status > " +
                             pztest::shellQuote((s.folder / "signals.txt").string()) + " && cat /proc/" +
                             kHelperOfHost + "/oom_score_adj > " +
                             pztest::shellQuote((s.folder / "oom.txt").string());
    // The host ignores SIGHUP, SIGINT and SIGPIPE; the steps host opens a file of its own, for its
    // children to inherit.
    const std::string command =
        "trap '' HUP INT PIPE; " +
        pze2e::loadedStepsCommand(PZ_PLUGIN_LIBRARY, seen, {"open=" + marker.string(), s.small, look});
    ASSERT_EQ(std::system(("bash -c " + pztest::shellQuote(command) + " 2> " +
                           pztest::shellQuote((seen / "stderr.txt").string()))
                              .c_str()),
              0)
        << pztest::readText(seen / "stderr.txt");
    EXPECT_EQ(pztest::readText(seen / "answer-1.pngf"), freshSmallPicture(s));
    const std::string descriptors = pztest::readText(s.folder / "descriptors.txt");
    EXPECT_EQ(descriptors.find(marker.filename().string()), std::string::npos) << descriptors;
    // Its standard error, once a page is drawn, is a pipe of its own, read for what poppler says.
    for (const char* standard : {" 0 -> /dev/null", " 1 -> /dev/null", " 2 -> pipe:", " 3 -> socket:"})
        EXPECT_NE(descriptors.find(standard), std::string::npos) << standard << "\n" << descriptors;
    // Signals 32 and 33 are the C library's own: its spawn leaves them ignored across the exec, and
    // no host can set them.
    std::istringstream signals(pztest::readText(s.folder / "signals.txt"));
    std::string blocked, ignored;
    signals >> blocked >> blocked >> ignored >> ignored;
    EXPECT_EQ(blocked, "0000000000000000");
    EXPECT_EQ(std::stoull(ignored, nullptr, 16) & ~(3ULL << 31), 0U) << ignored;
    EXPECT_EQ(pztest::readText(s.folder / "oom.txt"), "1000\n");
}

// Whatever the host does with SIGCHLD (nothing, ignore it, reap every child in a handler), the
// page draws, a helper killed as it draws answers "Out of memory." and the next request draws as
// a fresh host; no zombie of the host's is left.
TEST(PdfHelperRequest, UnderEverySigchldAKilledHelperAnswersOutOfMemoryAndTheNextRequestDraws) {
    const Scripts s = scripts("pdf_helper_sigchld");
    const std::string expected = freshSmallPicture(s);
    for (const char* choice : {"default", "ignore", "reap"}) {
        SCOPED_TRACE(choice);
        const fs::path kept = runFolder(s, choice);
        const fs::path zombies = s.folder / (std::string(choice) + "-zombies.txt");
        const pze2e::StepsRun run =
            pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, kept,
                                  {std::string("sigchld=") + choice, s.small, kKillHelperBeside, s.slow,
                                   s.small, countZombiesInto(zombies)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(pztest::readText(kept / "answer-1.pngf"), expected);
        EXPECT_EQ(errorOf(kept, 2), "Out of memory.");
        EXPECT_EQ(pztest::readText(kept / "answer-3.pngf"), expected);
        EXPECT_EQ(pztest::readText(zombies), "0\n");
    }
}

// A kept helper killed while it waits between requests (the kernel's out-of-memory killer takes it
// first): whatever the host does with SIGCHLD, the next request starts another and draws as a fresh
// host.
TEST(PdfHelperRequest, AHelperKilledBetweenRequestsIsStartedAnewForTheNext) {
    const Scripts s = scripts("pdf_helper_killed_idle");
    const std::string expected = freshSmallPicture(s);
    for (const char* choice : {"default", "ignore", "reap"}) {
        SCOPED_TRACE(choice);
        const fs::path kept = runFolder(s, choice);
        const pze2e::StepsRun run = pze2e::runLoadedSteps(
            PZ_PLUGIN_LIBRARY, kept,
            {std::string("sigchld=") + choice, s.small,
             std::string("run=kill -KILL ") + kHelperOfHost + " && sleep 0.2", s.small});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(pztest::readText(kept / "answer-2.pngf"), expected) << errorOf(kept, 2);
    }
}

// A kept helper that ends before it reads the next request, its end not yet seen as the request is
// sent (killed just before it, as the kernel's out-of-memory killer takes it for another
// process's memory): the request starts another, asks it again and draws as a fresh host. Held
// stopped until the request is sent and killed then, the helper ends with the request unread at
// every run; killed just before the request, it may still be exiting as the request goes.
TEST(PdfHelperRequest, AHelperEndedBeforeItReadsTheRequestIsStartedAnewAndAskedAgain) {
    const Scripts s = scripts("pdf_helper_killed_unread");
    const std::string expected = freshSmallPicture(s);
    const fs::path kept = runFolder(s, "kept");
    std::vector<std::string> steps = {s.small, std::string("run=kill -STOP ") + kHelperOfHost,
                                      std::string("beside=helper=") + kHelperOfHost +
                                          " && sleep 0.3 && kill -KILL $helper",
                                      s.small};
    constexpr int kKilledJustBefore = 5;
    for (int round = 0; round < kKilledJustBefore; ++round) {
        steps.push_back(std::string("run=kill -KILL ") + kHelperOfHost);
        steps.push_back(s.small);
    }
    const pze2e::StepsRun run = pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, kept, steps);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (int request = 2; request <= 2 + kKilledJustBefore; ++request) {
        SCOPED_TRACE(request);
        EXPECT_EQ(pztest::readText(kept / ("answer-" + std::to_string(request) + ".pngf")), expected)
            << errorOf(kept, request);
    }
}

// The same helper killed while it waits, in a host that leaves SIGCHLD at its default: the next
// request reaps it though it draws no PDF picture, where it stayed a zombie until one that did.
TEST(PdfHelperRequest, AHelperKilledBetweenRequestsLeavesNoZombieAfterTheNextRequest) {
    const Scripts s = scripts("pdf_helper_killed_reaped");
    const fs::path kept = runFolder(s, "kept");
    std::ofstream(kept / "plain.txt", std::ios::binary) << "OpenDrawing(200;100)\rAddRect(20;20;60;60)";
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        PZ_PLUGIN_LIBRARY, kept,
        {s.small, std::string("run=kill -KILL ") + kHelperOfHost + " && sleep 0.2",
         "draw=" + (kept / "plain.txt").string(), countZombiesInto(kept / "zombies.txt")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pztest::readText(kept / "zombies.txt"), "0\n");
}

TEST(PdfHelperRequest, AMissingHelperAnswersUnknownFormatAndTheNextRequestStartsItOnceItIsThere) {
    const Scripts s = scripts("pdf_helper_missing");
    // The plug-in's library alone in a folder: it looks for its helper beside itself only.
    const fs::path installed = s.folder / "installed";
    fs::create_directories(installed);
    const fs::path library = installed / fs::path(PZ_PLUGIN_LIBRARY).filename();
    fs::copy_file(PZ_PLUGIN_LIBRARY, library);
    const fs::path helper = fs::path(PZ_PLUGIN_LIBRARY).parent_path() / "kestrum-pdf";
    const fs::path kept = runFolder(s, "kept");
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        library.string(), kept,
        {s.small,
         "run=cp " + pztest::shellQuote(helper.string()) + " " + pztest::shellQuote(installed.string()),
         s.small});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(errorOf(kept, 1), "Unknown file format.");
    EXPECT_EQ(pztest::readText(kept / "answer-2.pngf"), freshSmallPicture(s));
}

// A kernel that gives the plug-in no descriptor of its helper's process (ENOSYS before Linux 5.3,
// EPERM from a container's filter) leaves it no way to reap the helper by its own id whatever the
// host does with SIGCHLD: the picture answers as where the helper cannot start, at every request,
// and the helper started for it is ended and reaped at once.
TEST(PdfHelperRequest,
     WhereTheKernelRefusesTheHelpersProcessDescriptorAPictureAnswersUnknownFormatAndNoHelperIsLeft) {
    const std::string refusing = std::string(PZ_REFUSED_SYSTEM_CALL) + " pidfd_open ";
    if (!pztest::run(refusing + std::to_string(ENOSYS) + " /bin/true").ok())
        GTEST_SKIP() << "this machine lets no process filter its own system calls";
    const Scripts s = scripts("pdf_helper_no_process_descriptor");
    for (const int error : {ENOSYS, EPERM}) {
        SCOPED_TRACE(error);
        const fs::path kept = runFolder(s, "refused-" + std::to_string(error));
        const std::string helpers = pztest::shellQuote((kept / "helpers.txt").string());
        const pze2e::StepsRun run = pze2e::runLoadedSteps(
            PZ_PLUGIN_LIBRARY, kept,
            {s.small, s.small, std::string("run=pgrep -c -P $PPID -x kestrum-pdf > ") + helpers + " || true"},
            "", refusing + std::to_string(error));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(errorOf(kept, 1), "Unknown file format.");
        EXPECT_EQ(errorOf(kept, 2), "Unknown file format.");
        EXPECT_EQ(pztest::readText(kept / "helpers.txt"), "0\n");
    }
}

// Past the limit of processes of the host's user (`ulimit -u`, a container's limit of tasks) the
// kernel refuses the helper's process (EAGAIN): a picture answers as where the helper cannot run,
// not as a want of memory, and a request without a PDF picture draws.
TEST(PdfHelperRequest, PastTheLimitOfProcessesAPictureAnswersUnknownFormatNotOutOfMemory) {
    const std::string refusing = std::string(PZ_REFUSED_SYSTEM_CALL) + " clone3 " + std::to_string(EAGAIN);
    if (!pztest::run(refusing + " /bin/true").ok())
        GTEST_SKIP() << "this machine lets no process filter its own system calls";
    const Scripts s = scripts("pdf_helper_no_process");
    const fs::path kept = runFolder(s, "kept");
    std::ofstream(kept / "plain.txt", std::ios::binary) << "OpenDrawing(200;100)\rAddRect(20;20;60;60)";
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        PZ_PLUGIN_LIBRARY, kept, {s.small, s.small, "draw=" + (kept / "plain.txt").string()}, "", refusing);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    if (fs::exists(kept / "answer-1.pngf"))
        GTEST_SKIP() << "the C library here starts a process without clone3";
    EXPECT_EQ(errorOf(kept, 1), "Unknown file format.");
    EXPECT_EQ(errorOf(kept, 2), "Unknown file format.");
    EXPECT_TRUE(fs::exists(kept / "answer-3.pngf"));
}

// A picture file's bytes go to the helper's block as the kernel copies them; where it cannot (a
// file system it cannot splice, EINVAL) or a filter of the host's refuses the call (ENOSYS), they
// pass through the plug-in, and the picture draws as it does elsewhere.
TEST(PdfHelperRequest, WhereTheKernelWillNotCopyAPictureFileThePictureDrawsAsElsewhere) {
    const std::string refusing = std::string(PZ_REFUSED_SYSTEM_CALL) + " sendfile ";
    if (!pztest::run(refusing + std::to_string(ENOSYS) + " /bin/true").ok())
        GTEST_SKIP() << "this machine lets no process filter its own system calls";
    const Scripts s = scripts("pdf_helper_no_sendfile");
    const std::string fresh = freshSmallPicture(s);
    for (const int error : {EINVAL, ENOSYS}) {
        SCOPED_TRACE(error);
        const fs::path kept = runFolder(s, "refused-" + std::to_string(error));
        const pze2e::StepsRun run =
            pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, kept, {s.small}, "", refusing + std::to_string(error));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(pztest::readText(kept / "answer-1.pngf"), fresh);
    }
}

// The helper takes descriptors of the host's (its channel, its process's, the blocks of shared
// memory that carry the document, the pixels and the clip), so a PDF picture needs more of them
// than a request without one. With too few left it answers as where the helper cannot run (or,
// with fewer still, as where its file cannot be opened), never as a want of memory, on each road
// a page is drawn by; with enough it draws as without a limit. The lowest limits may leave the
// host no room to load its libraries, which depends on the descriptors this test inherits.
TEST(PdfHelperRequest, WithFewDescriptorsLeftAPictureDrawsOrAnswersUnknownFormatNeverOutOfMemory) {
    if (!pze2e::kReleaseHosts)
        GTEST_SKIP()
            << "the sanitizers' runtime takes descriptors of its own and reports falsely without them";
    const std::string picture = "AddPicture(0;0;200;100;file;\"small.pdf\")";
    const struct {
        const char* name;
        std::string script;
    } roads[] = {
        {"pixels", "OpenDrawing(200;100)\r" + picture},
        {"operations", "OpenDrawing(200;100)\r" + picture + "\rSaveAsPDFFile(\"saved.pdf\")"},
        {"clipped", "OpenDrawing(200;100)\rAddClipOval(sect;20;10;160;80)\r" + picture},
    };
    const std::vector<pze2e::DatabaseFile> files = {{smallPage(), "small.pdf"}};
    // The host inherits this process's descriptors, which take places below the limit.
    const auto inherited = std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    const int most = static_cast<int>(inherited) + 16;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        const std::string name = std::string("pdf_helper_descriptors_") + road.name;
        const pze2e::HostRun unlimited = pze2e::runHost(name, road.script, "", files);
        ASSERT_EQ(unlimited.exitCode, 0) << unlimited.err;
        bool drew = false;
        for (int left = 4; left <= most && !drew; ++left) {
            SCOPED_TRACE(left);
            pze2e::HostRun run = pze2e::prepareHost(name + "_" + std::to_string(left), road.script, files);
            pze2e::runPrepared(run, "", "prlimit --nofile=" + std::to_string(left));
            drew = run.exitCode == 0;
            const bool answered = run.exitCode == 1; // the plug-in's error, not the loader's
            if (drew) {
                EXPECT_EQ(pztest::readText(pze2e::entryFile(run, "PNGf")),
                          pztest::readText(pze2e::entryFile(unlimited, "PNGf")));
            } else if (answered) {
                EXPECT_TRUE(run.err.find("Unknown file format.") != std::string::npos ||
                            run.err.find("File open error.") != std::string::npos)
                    << run.err;
            }
            EXPECT_EQ(run.err.find("Out of memory."), std::string::npos) << run.err;
        }
        EXPECT_TRUE(drew);
    }
}

namespace {

// A page of text in a standard font it names and does not embed, which the helper finds through
// the machine's font configuration.
std::string textPage(const char* font) {
    return pztest::pdfOfOnePage(
        "/Font << /F1 5 0 R >>", pztest::pdfStream("", "BT /F1 28 Tf 4 40 Td (Hamburg) Tj ET"),
        {std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + font + " >>"}, "");
}

} // namespace

// The helper loads its font configuration at its start, where too few descriptors free may leave
// it short of files (the aliases that name a face for a standard font): such a helper answers an
// error rather than drawing another face. Under each low limit the page naming Helvetica draws as
// without a limit, or answers an error; with enough descriptors it draws, and differs from the page
// naming Times (the font found, in the sandboxed helper too).
TEST(PdfHelperRequest, WithFewDescriptorsAPageNamingAFontDrawsThatFontOrAnswersAnError) {
    if (!pze2e::kReleaseHosts)
        GTEST_SKIP()
            << "the sanitizers' runtime takes descriptors of its own and reports falsely without them";
    const std::string script = "OpenDrawing(200;100)\rAddPicture(0;0;200;100;file;\"page.pdf\")";
    const auto drawn = [&](const std::string& name, const char* font, const std::string& launcher) {
        pze2e::HostRun run = pze2e::prepareHost(name, script, {{textPage(font), "page.pdf"}});
        pze2e::runPrepared(run, "", launcher);
        return run;
    };
    const pze2e::HostRun unlimited = drawn("pdf_helper_font_unlimited", "Helvetica", "");
    ASSERT_EQ(unlimited.exitCode, 0) << unlimited.err;
    const std::string helvetica = pztest::readText(pze2e::entryFile(unlimited, "PNGf"));
    const pze2e::HostRun times = drawn("pdf_helper_font_times", "Times-Roman", "");
    ASSERT_EQ(times.exitCode, 0) << times.err;
    EXPECT_NE(pztest::readText(pze2e::entryFile(times, "PNGf")), helvetica);
    for (const int left : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 64}) {
        SCOPED_TRACE(left);
        const pze2e::HostRun run = drawn("pdf_helper_font_" + std::to_string(left), "Helvetica",
                                         "prlimit --nofile=" + std::to_string(left));
        // Exit 2, the lowest limits: the host found no descriptor to load its libraries with.
        if (run.exitCode == 0) {
            EXPECT_TRUE(pztest::readText(pze2e::entryFile(run, "PNGf")) == helvetica)
                << "not the picture drawn without a limit";
        } else if (run.exitCode == 1) {
            EXPECT_TRUE(run.err.find("Unknown file format.") != std::string::npos ||
                        run.err.find("File open error.") != std::string::npos)
                << run.err;
        }
        if (left == 64) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
        }
    }
}

// The helper that draws a request's pages is sandboxed where the kernel filters system calls: it
// has given up gaining privileges and holds a filter of its calls (what the sandbox refuses is
// tried in the platform tests' sandboxed helper).
TEST(PdfHelperRequest, TheHelperDrawsInItsSandbox) {
    const std::string refusing = std::string(PZ_REFUSED_SYSTEM_CALL) + " sendfile ";
    if (!pztest::run(refusing + std::to_string(ENOSYS) + " /bin/true").ok())
        GTEST_SKIP() << "this machine lets no process filter its own system calls";
    const Scripts s = scripts("pdf_helper_sandboxed");
    const fs::path kept = runFolder(s, "kept");
    const fs::path status = kept / "status";
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        PZ_PLUGIN_LIBRARY, kept,
        {s.small, std::string("run=grep -E '^(NoNewPrivs|Seccomp):' /proc/") + kHelperOfHost + "/status > " +
                      pztest::shellQuote(status.string())});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pztest::readText(kept / "answer-1.pngf"), freshSmallPicture(s));
    const std::string lines = pztest::readText(status);
    EXPECT_NE(lines.find("NoNewPrivs:\t1"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Seccomp:\t2"), std::string::npos) << lines;
}

// A host may hold nearly all the descriptors it may have for a while. A request made meanwhile
// answers as it can, but a kept plug-in's next request, once they are back, draws its text as a
// fresh host does, on both plug-ins and whether the request short of descriptors drew text or a
// PDF picture: nothing it loaded short (the font configuration, the text's shaper) stays short.
TEST(PdfHelperRequest, AfterARequestShortOfDescriptorsTheNextDrawsItsTextAsAFreshHost) {
    if (!pze2e::kReleaseHosts)
        GTEST_SKIP()
            << "the sanitizers' runtime takes descriptors of its own and reports falsely without them";
    const Scripts s = scripts("pdf_helper_descriptors_then_text");
    std::ofstream(s.folder / "text.txt", std::ios::binary)
        << "OpenDrawing(300;100)\rBackground(white)\rAddText(10;40;\"Grüße, café\";\"DejaVu "
           "Sans\";18;plain;black)"
           "\rAddText(10;80;\"Helvetica text\";Helvetica;18;plain;navy)";
    const std::string text = "draw=" + (s.folder / "text.txt").string();
    // The host inherits some of this process's descriptors, which take places below the limit.
    const auto inherited = std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    int checked = 0;
    for (const char* plugin : {PZ_PLUGIN_LIBRARY, PZ_WINDOWS_PLUGIN_LIBRARY}) {
        SCOPED_TRACE(plugin);
        const fs::path freshFolder = runFolder(s, std::string("fresh-") + fs::path(plugin).stem().string());
        ASSERT_EQ(pze2e::runLoadedSteps(plugin, freshFolder, {text}).exitCode, 0);
        const std::string fresh = pztest::readText(freshFolder / "answer-1.pngf");
        const std::string firsts[] = {text, s.small};
        for (std::size_t which = 0; which < std::size(firsts); ++which) {
            const std::string& first = firsts[which];
            for (int left = 4; left <= static_cast<int>(inherited) + 12; ++left) {
                SCOPED_TRACE(first + " under " + std::to_string(left));
                const fs::path kept = runFolder(s, fs::path(plugin).stem().string() + "-" +
                                                       std::to_string(which) + "-" + std::to_string(left));
                const std::string raise = "run=prlimit --pid $PPID --nofile=4096 && touch " +
                                          pztest::shellQuote((kept / "raised").string());
                pze2e::runLoadedSteps(plugin, kept, {first, raise, text}, "",
                                      "prlimit --nofile=" + std::to_string(left) + ":4096");
                // The lowest limits leave the host no descriptor to load its libraries with.
                if (fs::exists(kept / "raised") &&
                    (fs::exists(kept / "answer-2.pngf") || fs::exists(kept / "answer-2.error"))) {
                    EXPECT_EQ(pztest::readText(kept / "answer-2.pngf"), fresh);
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0) << "no host had its limit raised between its requests";
}

// The blocks of shared memory that carry a document and the pixels it is drawn on are files to the
// kernel, which the host's file-size limit bounds: beyond it a picture answers as where the helper
// cannot run, and the host (the steps host leaves SIGXFSZ at its default, which ends a process
// that sizes a file past the limit) goes on; within it the page draws as without a limit.
TEST(PdfHelperRequest, UnderAFileSizeLimitAPictureDrawsOrAnswersUnknownFormatAndTheHostGoesOn) {
    const Scripts s = scripts("pdf_helper_file_size");
    const std::string fresh = freshSmallPicture(s);
    ASSERT_GT(fs::file_size(s.folder / "small.pdf"), 100u);
    // Below the document's size; above it but below the 200 x 100 pixels' 80,000 bytes; above both.
    const struct {
        int limit;
        bool draws;
    } cases[] = {{100, false}, {20'000, false}, {200'000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const fs::path kept = runFolder(s, "limit-" + std::to_string(c.limit));
        const pze2e::StepsRun run = pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, kept, {s.small}, "",
                                                          "prlimit --fsize=" + std::to_string(c.limit));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (c.draws)
            EXPECT_EQ(pztest::readText(kept / "answer-1.pngf"), fresh);
        else
            EXPECT_EQ(errorOf(kept, 1), "Unknown file format.");
    }
}

// The host killed while its helper draws (SIGKILL: nothing of the host's runs after it): the helper
// is gone a second later, as it is when the host ends otherwise.
TEST(PdfHelperRequest, AHostKilledWhileItsHelperDrawsLeavesNoHelper) {
    const Scripts s = scripts("pdf_helper_host_killed");
    const fs::path kept = runFolder(s, "kept");
    const std::vector<std::string> words = {PZ_LOADED_HOST_STEPS, PZ_PLUGIN_LIBRARY, kept.string(), s.slow};
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t host = -1;
    ASSERT_EQ(posix_spawn(&host, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    // The helper, once the host has started it.
    const auto helperOf = [](pid_t parent) {
        const pztest::RunResult found = pztest::run("pgrep -P " + std::to_string(parent) + " -x kestrum-pdf");
        return found.ok() ? static_cast<pid_t>(std::stol(found.output)) : -1;
    };
    pid_t helper = -1;
    for (int i = 0; i < 500 && helper < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        helper = helperOf(host);
    }
    ASSERT_GT(helper, 0) << "no helper started";
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // drawing the slow page
    ASSERT_EQ(kill(host, SIGKILL), 0);
    waitpid(host, nullptr, 0);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Gone, or ended and waiting only for whoever took it over to reap it.
    const std::string state = pztest::readText("/proc/" + std::to_string(helper) + "/stat");
    const std::size_t after = state.rfind(')');
    EXPECT_TRUE(state.empty() || (after != std::string::npos && state.compare(after + 2, 1, "Z") == 0))
        << state;
}

namespace {

// A page's text in a TrueType family it does not embed (DejaVu Sans under another name), which
// poppler takes from the machine's fonts, and a font folder of its own holding DejaVu Serif, which
// stands in where the family is missing.
struct FontPage {
    Scripts s;
    pze2e::FontFolder fonts;
    fs::path family;   // the family's font, beside the font folder
    std::string draw;  // the step that draws the page
    std::string font = "<< /Type /Font /Subtype /TrueType /BaseFont /QzxpdfSans >>"; // the page's font
    // A run's folder, the page in it.
    fs::path runFolder(const std::string& name) const {
        const fs::path folder = ::runFolder(s, name);
        std::ofstream(folder / "text.pdf", std::ios::binary) << pztest::pdfOfOnePage(
            "/Font << /F1 5 0 R >>", pztest::pdfStream("", "BT /F1 40 Tf 4 40 Td (Wig) Tj ET"), {font});
        return folder;
    }
    // A step of the kept host that draws the page in a host loaded afresh, its answer in the run.
    std::string freshStep(const fs::path& run) const {
        return "run=" + pze2e::loadedStepsCommand(PZ_PLUGIN_LIBRARY, run, {draw}, fonts.environment);
    }
};

// The ink of a request's page (its PNG file) of 200 x 200: where two pages differ, their bytes say
// nothing more.
int ink(const fs::path& folder, int request) {
    const fs::path page = folder / ("answer-" + std::to_string(request) + ".pngf");
    const fs::path flat = folder / ("flat-" + std::to_string(request) + ".png");
    pze2e::tool("convert " + pztest::shellQuote(page.string()) + " -background white -flatten " +
                pztest::shellQuote(flat.string()));
    return pze2e::darkPixels(pze2e::decode(flat, 200, 200));
}

FontPage fontPage(const std::string& name, int rescanSeconds) {
    FontPage made{scripts(name), pze2e::fontFolder(name + "_configuration", rescanSeconds), {}, {}};
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", made.fonts.fonts / "DejaVuSerif.ttf");
    fs::create_directories(made.s.folder / "staged");
    made.family = pztest::renamedDejaVuSans(made.s.folder / "staged", "Qzxpdf");
    std::ofstream(made.s.folder / "text.txt", std::ios::binary)
        << "OpenDrawing(200;200)\rAddPicture(0;0;200;200;file;\"text.pdf\")";
    made.draw = "draw=" + (made.s.folder / "text.txt").string();
    return made;
}

} // namespace

// A page's text in a TrueType family it does not embed, which poppler takes from the machine's fonts:
// first missing (another font of the folder stands in), then installed beside the kept plug-in.
TEST(PdfHelperRequest, AKeptHelperDrawsAFontInstalledLaterAsAFreshHostDoes) {
    const FontPage f = fontPage("pdf_helper_fonts", 1);
    const fs::path kept = f.runFolder("kept");
    const fs::path fresh = f.runFolder("fresh");
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        PZ_PLUGIN_LIBRARY, kept,
        {f.draw, "run=cp " + pztest::shellQuote(f.family.string()) + " " + pztest::shellQuote(f.fonts.fonts.string()) +
                     " && sleep 1.1",
         f.draw, f.freshStep(fresh)},
        f.fonts.environment);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string before = pztest::readText(kept / "answer-1.pngf");
    const std::string after = pztest::readText(kept / "answer-2.pngf");
    ASSERT_FALSE(before.empty());
    EXPECT_NE(after, before) << "the installed family is not drawn";
    EXPECT_EQ(after, pztest::readText(fresh / "answer-1.pngf"));
}

// A kept plug-in idle between requests, as the database host keeps it while its user works, gives
// back what it keeps: the helper the surface its pages were drawn on, 3 seconds after its last
// request, and the plug-in the working memory of its requests at the first idle call 10 seconds
// after its last use, never before an idle call (it starts no thread for it). The small page drawn
// over the whole of 2,000 x 1,500 touches all of both: the helper's surface and the drawing's
// pixels each take one image of the drawing.
TEST(PdfHelperRequest, AKeptPluginIdleGivesBackItsWorkingMemoryAndTheHelperItsSurface) {
    constexpr std::int64_t kImageKiB = std::int64_t{2000} * 1500 * 4 / 1024;
    const Scripts s = scripts("pdf_helper_idle");
    const fs::path kept = runFolder(s, "kept");
    std::ofstream(kept / "whole.txt", std::ios::binary)
        << "OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"small.pdf\")";
    const fs::path drawn = kept / "drawn.txt";
    const fs::path waited = kept / "waited.txt";
    const fs::path idled = kept / "idled.txt";
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        PZ_PLUGIN_LIBRARY, kept,
        {"draw=" + (kept / "whole.txt").string(), "memory=" + drawn.string(), "run=sleep 10.5",
         "memory=" + waited.string(), "idle", "memory=" + idled.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(errorOf(kept, 1), "");
    const auto helperShared = [](const fs::path& memory) {
        return pze2e::heldKiB(memory, "kestrum-pdf", "RssShmem");
    };
    EXPECT_GE(helperShared(drawn), kImageKiB) << "the helper kept no surface";
    EXPECT_GE(helperShared(waited), 0) << "the helper is gone";
    EXPECT_LT(helperShared(waited), kImageKiB / 4) << "the helper kept its surface";
    const auto hostResident = [](const fs::path& memory) { return pze2e::heldKiB(memory, "host", "VmRSS"); };
    EXPECT_GE(hostResident(waited) - hostResident(idled), kImageKiB)
        << "resident " << hostResident(drawn) << " KiB after the request, " << hostResident(waited)
        << " KiB 10.5 s later, " << hostResident(idled) << " KiB after an idle call";
}

// The family installed, drawn by a kept plug-in, then changed under it before the configuration's
// rescan interval (30 seconds) has passed: the helper's configuration still lists the file, which
// no longer opens or holds another font. The next page draws what a host loaded afresh draws then
// (the font standing in, or the font now there), never the text left out nor the font gone.
TEST(PdfHelperRequest, AKeptHelperDrawsAFontRemovedOrReplacedWithinTheRescanIntervalAsAFreshHostDoes) {
    const struct {
        const char* name;
        const char* change; // a command; $FONT names the family's file, $OTHER another font
    } cases[] = {
        {"removed", "rm \"$FONT\""},
        {"removed, another font copied in its place", "rm \"$FONT\" && cp \"$OTHER\" \"$FONT\""},
        {"another font renamed over it", "cp \"$OTHER\" \"$FONT.new\" && mv \"$FONT.new\" \"$FONT\""},
        {"another font copied over it", "cp \"$OTHER\" \"$FONT\""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FontPage f = fontPage("pdf_helper_font_changed_" + std::to_string(++n), 0);
        const fs::path installed = f.fonts.fonts / "QzxpdfSans.ttf";
        fs::copy_file(f.family, installed);
        const fs::path other = f.s.folder / "staged" / "other.ttf";
        pztest::renameFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "Qzxpdf Sans", other);
        const fs::path kept = f.runFolder("kept");
        const fs::path fresh = f.runFolder("fresh");
        const fs::path before = f.runFolder("before");
        const pze2e::StepsRun run = pze2e::runLoadedSteps(
            PZ_PLUGIN_LIBRARY, kept,
            {f.draw, f.freshStep(before),
             "run=FONT=" + pztest::shellQuote(installed.string()) + " OTHER=" + pztest::shellQuote(other.string()) +
                 " && " + c.change,
             f.draw, f.freshStep(fresh)},
            f.fonts.environment);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string drawn = pztest::readText(kept / "answer-1.pngf");
        ASSERT_FALSE(drawn.empty());
        EXPECT_TRUE(drawn == pztest::readText(before / "answer-1.pngf"));
        const std::string expected = pztest::readText(fresh / "answer-1.pngf");
        ASSERT_FALSE(expected.empty());
        EXPECT_FALSE(expected == drawn) << "the change draws the same page";
        EXPECT_TRUE(pztest::readText(kept / "answer-2.pngf") == expected)
            << "the kept plug-in's page after the change has " << ink(kept, 2) << " dark pixels, a fresh host's "
            << ink(fresh, 1) << ", the page before the change " << ink(kept, 1);
    }
}

// The family installed, then its file cut short in place (as a copy written over it that has not
// reached its end leaves it), so that fontconfig still lists it, in a host loaded afresh as well:
// cut into its glyphs, FreeType opens the face and poppler draws its text without ink; cut to
// nothing, or a Type 1 font's segment cut, neither opens it. The page answers that it cannot be
// drawn, as the plug-in's own text in that font answers an error, in a kept host that drew it
// whole before, again at its next request, and in a host loaded afresh; once the file is whole
// again the kept host draws the page as it did.
TEST(PdfHelperRequest, APageWhoseFontFileIsCutInPlaceAnswersAnErrorInAKeptAndAFreshHost) {
    const struct {
        const char* name;
        const char* font;   // the page's font dictionary; empty: the TrueType family
        const char* file;   // the installed file's name
        const char* cut;    // the size it is cut to, as a shell expression of $SIZE
    } cases[] = {
        {"TrueType, cut into its glyphs", "", "QzxpdfSans.ttf", "$((SIZE / 2))"},
        {"TrueType, cut to nothing", "", "QzxpdfSans.ttf", "0"},
        {"Type 1, cut into its binary segment", "<< /Type /Font /Subtype /Type1 /BaseFont /NimbusSans-Regular >>",
         "NimbusSans-Regular.pfb", "$((SIZE / 2))"},
        {"Type 1, cut to nothing", "<< /Type /Font /Subtype /Type1 /BaseFont /NimbusSans-Regular >>",
         "NimbusSans-Regular.pfb", "0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FontPage f = fontPage("pdf_helper_font_cut_" + std::to_string(++n), 0);
        if (*c.font != '\0')
            f.font = c.font;
        const fs::path installed = f.fonts.fonts / c.file;
        if (*c.font == '\0')
            pztest::renameFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "Qzxpdf Sans",
                               installed);
        else
            fs::copy_file("/usr/share/fonts/X11/Type1/NimbusSans-Regular.pfb", installed);
        const fs::path whole = f.s.folder / "staged" / "whole";
        fs::copy_file(installed, whole);
        const std::string names =
            "FONT=" + pztest::shellQuote(installed.string()) + " WHOLE=" + pztest::shellQuote(whole.string());
        const fs::path kept = f.runFolder("kept");
        const fs::path fresh = f.runFolder("fresh");
        const pze2e::StepsRun run = pze2e::runLoadedSteps(
            PZ_PLUGIN_LIBRARY, kept,
            {f.draw, "run=" + names + " && SIZE=$(stat -c %s \"$FONT\") && truncate -s " + c.cut + " \"$FONT\"",
             f.draw, f.draw, f.freshStep(fresh), "run=" + names + " && cat \"$WHOLE\" > \"$FONT\"", f.draw},
            f.fonts.environment);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string drawn = pztest::readText(kept / "answer-1.pngf");
        ASSERT_FALSE(drawn.empty());
        EXPECT_GT(ink(kept, 1), 0) << "no text drawn";
        EXPECT_EQ(errorOf(kept, 2), "Unknown file format.");
        EXPECT_EQ(errorOf(kept, 3), "Unknown file format.");
        EXPECT_EQ(errorOf(fresh, 1), "Unknown file format.");
        EXPECT_TRUE(pztest::readText(kept / "answer-4.pngf") == drawn) << "the whole file again draws another page";
    }
}
