// Following the fonts costs the same on any machine: the font configuration's files and folders are
// looked at (a `stat` of each) at most once a request, and only once its rescan interval has passed,
// never once a text, however many font folders the configuration lists and however slow a look at
// them is. A machine with a thousand font folders (TeX trees added to fontconfig, a font manager that
// files each family in a folder of its own) draws a request of many texts with as many `stat` calls
// as loading the configuration takes, on both plug-ins, afresh and kept loaded.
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

constexpr int kFolders = 1000;
constexpr int kTexts = 200;
constexpr int kKeptRequests = 4;

using pze2e::kPlugIns;

// A font configuration of the family's folder and kFolders folders more, with caches of its own.
pze2e::FontFolder manyFolders() {
    pze2e::FontFolder fonts = pze2e::fontFolder("font_looks");
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fonts.fonts / "DejaVuSans.ttf",
                  fs::copy_options::overwrite_existing);
    std::ofstream configuration(fonts.folder / "fonts.conf", std::ios::trunc);
    configuration << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                  << "  <dir>" << fonts.fonts.string() << "</dir>\n";
    for (int i = 0; i < kFolders; ++i) {
        const fs::path folder = fonts.folder / "more" / std::to_string(i);
        fs::create_directories(folder);
        configuration << "  <dir>" << folder.string() << "</dir>\n";
    }
    configuration << "  <cachedir>" << (fonts.folder / "fontconfig").string()
                  << "</cachedir>\n</fontconfig>\n";
    return fonts;
}

std::string manyTexts() {
    std::string script = "OpenDrawing(600;400)\r";
    for (int i = 0; i < kTexts; ++i)
        script += "AddText(" + std::to_string(5 + i % 10 * 58) + ";" + std::to_string(20 + i / 10 * 19) +
                  ";\"" + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i) +
                  "\";\"DejaVu Sans\";14;plain;black)\r";
    return script;
}

// The looks at a path in a trace of `stat` calls strace wrote, one line a call: not those of a
// descriptor (an empty path).
int pathLooks(const fs::path& trace) {
    std::ifstream in(trace);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        count +=
            line.find("stat") != std::string::npos && line.find("AT_EMPTY_PATH") == std::string::npos ? 1 : 0;
    return count;
}

} // namespace

TEST(FontLooksRequest, AThousandFontFoldersAreLookedAtOnceARequestAtMostNotOnceAText) {
    const pze2e::FontFolder fonts = manyFolders();
    const fs::path script = fonts.folder / "texts.txt";
    std::ofstream(script) << manyTexts();
    for (const auto& p : kPlugIns) {
        SCOPED_TRACE(p.name);
        // The caches of fontconfig and of the font answers are filled first, as a host's earlier
        // runs have filled them.
        const fs::path warm = fonts.folder / (std::string("warm-") + p.name);
        ASSERT_EQ(
            pze2e::runLoadedSteps(p.plugin, warm, {"draw=" + script.string()}, fonts.environment).exitCode,
            0);
        for (const int requests : {1, kKeptRequests}) {
            SCOPED_TRACE(std::to_string(requests) + " requests of a kept plug-in");
            const fs::path folder = fonts.folder / (std::string(p.name) + "-" + std::to_string(requests));
            const fs::path trace =
                fonts.folder / (std::string(p.name) + "-" + std::to_string(requests) + ".trace");
            const std::vector<std::string> steps(static_cast<std::size_t>(requests),
                                                 "draw=" + script.string());
            // The sanitized build's leak checker cannot run under a tracer.
            const std::string tracer = "env " + std::string(pztest::sanitizedProgramEnvironment()) +
                                       ":detect_leaks=0 strace -f -qq --seccomp-bpf -e "
                                       "trace=stat,lstat,newfstatat,statx -o " +
                                       pztest::shellQuote(trace.string());
            const pze2e::StepsRun run = pze2e::runLoadedSteps(p.plugin, folder, steps, fonts.environment, tracer);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            for (int request = 1; request <= requests; ++request)
                EXPECT_TRUE(fs::exists(folder / ("answer-" + std::to_string(request) + ".pngf"))) << request;
            // Loading the configuration looks at each folder a few times; the texts and the
            // requests after the first add a few calls each, never a look at every folder.
            EXPECT_LT(pathLooks(trace), 8 * kFolders + 5 * kTexts * requests);
        }
    }
}
