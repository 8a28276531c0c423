// Files a script reads, through whole requests on both plug-ins, each host held to an address
// space and a CPU time so that a regression fails the test instead of the machine: only a
// regular file is read, without waiting; a data file is held to the series the script's own
// data may have and to its ceiling, and a large file is refused before it is read.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using pze2e::HostRun;

// The host's address space holds its libraries and a request's work: a whole chart request
// runs in 160 MB of it, and one that reads no more than it may needs little more than that.
constexpr std::uint64_t kAddressSpace = std::uint64_t{256} << 20;
constexpr std::uint64_t kMostPeakBytes = std::uint64_t{100} << 20;
// The request's own work, in processor time (reading 4 GB or a million lines would take more);
// and the time it may take on the clock, however loaded the machine, where a host that waits on
// a FIFO, taking no processor time, would take for ever.
constexpr double kMostProcessorSeconds = 2.0;
constexpr double kMostElapsedSeconds = 20.0;

// The host run with its address space, CPU time and wall time bounded.
pze2e::Usage runBounded(HostRun& run, const std::string& options) {
    std::string launcher = "timeout -s KILL 60 prlimit --cpu=20";
    if (pze2e::kReleaseHosts)
        launcher += " --as=" + std::to_string(kAddressSpace);
    return pze2e::runTimed(run, options, launcher);
}

enum class Kind { kLinkToZero, kFifo, kFolder, kSparse4GB, kLines10001, kLines1M };

void place(Kind kind, const fs::path& path) {
    switch (kind) {
    case Kind::kLinkToZero: fs::create_symlink("/dev/zero", path); break;
    case Kind::kFifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    case Kind::kFolder: fs::create_directory(path); break;
    case Kind::kSparse4GB:
        std::ofstream(path, std::ios::binary).put('1');
        fs::resize_file(path, std::uint64_t{4} << 30);
        break;
    case Kind::kLines10001:
    case Kind::kLines1M: {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0, n = kind == Kind::kLines1M ? 1000000 : 10001; i < n; ++i)
            out << i % 10 << '\n';
        break;
    }
    }
}

} // namespace

TEST(FileReadsRequest, EachFileAScriptReadsIsReadWithinBounds) {
    const std::string picture = "OpenDrawing(300;200)\nAddPicture(0;0;200;100;file;\"p.png\")\n";
    const std::string data = "OpenDrawing(300;200)\nLineChart()\nChartDataRead(\"p.txt\")\n";
    struct Case {
        const char* label;
        Kind kind;
        bool isPicture;
        const char* err;            // the default plug-in's
        const char* windowsErr;     // the --windows plug-in's, where it differs
    };
    const Case cases[] = {
        {"picture-zero", Kind::kLinkToZero, true, "File not found.\n", "File open error.\n"},
        {"picture-fifo", Kind::kFifo, true, "File not found.\n", "File open error.\n"},
        {"picture-folder", Kind::kFolder, true, "File not found.\n", "File open error.\n"},
        {"picture-sparse", Kind::kSparse4GB, true, "File size error.\n", nullptr},
        {"data-zero", Kind::kLinkToZero, false, "File open error. (-36)\n", nullptr},
        {"data-fifo", Kind::kFifo, false, "File open error. (-36)\n", nullptr},
        {"data-folder", Kind::kFolder, false, "File not found.\n", nullptr},
        {"data-sparse", Kind::kSparse4GB, false, "File size error.\n", nullptr},
        {"data-10001", Kind::kLines10001, false, "Too many arguments.\n", nullptr},
        {"data-1M", Kind::kLines1M, false, "Too many arguments.\n", nullptr},
    };
    for (const char* options : {"", "--windows"}) {
        for (const Case& c : cases) {
            const bool windows = *options != '\0';
            const std::string label = std::string(c.label) + (windows ? "-windows" : "");
            SCOPED_TRACE(label);
            HostRun run = pze2e::prepareHost("reads-" + label, c.isPicture ? picture : data, {});
            place(c.kind, run.database / (c.isPicture ? "p.png" : "p.txt"));
            const pze2e::Usage usage = runBounded(run, options);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, windows && c.windowsErr != nullptr ? c.windowsErr : c.err);
            EXPECT_GE(usage.elapsed, 0.0);
            EXPECT_LT(usage.elapsed, kMostElapsedSeconds);
            if (!pze2e::kReleaseHosts)
                continue;
            EXPECT_LT(usage.processor, kMostProcessorSeconds);
            EXPECT_GT(usage.peakBytes, 0u);
            EXPECT_LT(usage.peakBytes, kMostPeakBytes);
        }
    }
}
