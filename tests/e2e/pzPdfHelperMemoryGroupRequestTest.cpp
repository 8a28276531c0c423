// Kept hosts under a container's memory limit (a memory cgroup the test makes, of cgroup v2 or v1
// as the machine mounts it; skipped where the process may make none, and for sanitized hosts): the
// host is never the process the kernel ends, and each request answers as a fresh host's at that
// limit. The limits are shares of what the requests took here, unlimited, so they hold on any
// machine.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A memory group of this process's own making, removed with it: its folder, and the files that
// set its limit and tell its peak.
class MemoryGroup {
public:
    // Empty, with the reason in `why`, where the process may make none.
    static MemoryGroup make(std::string& why);
    MemoryGroup(const MemoryGroup&) = delete;
    MemoryGroup& operator=(const MemoryGroup&) = delete;
    // The helper ends once the host has: the group is removed once it holds no process.
    ~MemoryGroup() {
        std::error_code busy;
        for (int attempt = 0; !mFolder.empty() && !fs::remove(mFolder, busy) && attempt < 100; ++attempt)
            ::usleep(20'000);
    }
    bool made() const { return !mFolder.empty(); }

    // A launcher that runs the steps host in the group.
    std::string launcher() const {
        return "sh -c " + pztest::shellQuote("echo $$ > " + pztest::shellQuote((mFolder / "cgroup.procs").string()) +
                                             " && exec \"$0\" \"$@\"");
    }
    // A limit of `bytes`, for a group that holds no process yet.
    void limit(std::uint64_t bytes) const {
        std::ofstream(mFolder / (mV2 ? "memory.max" : "memory.limit_in_bytes")) << bytes;
    }
    // The most the group's processes held at once (memory.peak: Linux 5.19).
    std::uint64_t peak() const {
        const std::string peak = pztest::readText(mFolder / (mV2 ? "memory.peak" : "memory.max_usage_in_bytes"));
        return peak.empty() ? 0 : std::stoull(peak);
    }

private:
    MemoryGroup(fs::path folder, bool v2) : mFolder(std::move(folder)), mV2(v2) {}
    fs::path mFolder;
    bool mV2 = false;
};

// Where each hierarchy is mounted, from the mount table: cgroup2's, and cgroup v1's memory
// controller's.
struct Mounts {
    fs::path v2;
    fs::path v1Memory;
};

Mounts mounts() {
    Mounts found;
    std::istringstream table(pztest::readText("/proc/self/mountinfo"));
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string skip, point, word;
        fields >> skip >> skip >> skip >> skip >> point;
        while (fields >> word && word != "-") {
        }
        std::string type, source, options;
        fields >> type >> source >> options;
        if (type == "cgroup2")
            found.v2 = point;
        if (type == "cgroup" && ("," + options + ",").find(",memory,") != std::string::npos)
            found.v1Memory = point;
    }
    return found;
}

// This process's group in the hierarchy: v2's ("0::PATH") or v1's memory controller's.
fs::path ownGroup(bool v2) {
    std::istringstream groups(pztest::readText("/proc/self/cgroup"));
    for (std::string line; std::getline(groups, line);) {
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        const std::string controllers = line.substr(first + 1, second - first - 1);
        if (v2 ? line.starts_with("0::") : ("," + controllers + ",").find(",memory,") != std::string::npos)
            return fs::path(line.substr(second + 1)).relative_path();
    }
    return {};
}

MemoryGroup MemoryGroup::make(std::string& why) {
    const Mounts at = mounts();
    static int made = 0;
    const std::string name = "kestrum-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made);
    // v2 lets a group with processes give its controllers to no child: a group beside the root's
    // children, where the root gives them the memory controller.
    if (!at.v2.empty() && pztest::readText(at.v2 / "cgroup.subtree_control").find("memory") != std::string::npos) {
        std::error_code error;
        if (fs::create_directory(at.v2 / name, error))
            return MemoryGroup(at.v2 / name, true);
        why = "cannot make " + (at.v2 / name).string() + ": " + error.message();
    }
    if (!at.v1Memory.empty()) {
        const fs::path folder = at.v1Memory / ownGroup(false) / name;
        std::error_code error;
        if (fs::create_directory(folder, error))
            return MemoryGroup(folder, false);
        why += (why.empty() ? "" : "; ") + ("cannot make " + folder.string() + ": " + error.message());
    }
    if (why.empty())
        why = "no memory controller is mounted";
    return MemoryGroup({}, false);
}

// A page of 100 x 100 pt of two halves, drawn at once.
std::string smallPage() {
    return pztest::pdfOfOnePage(
        "", pztest::pdfStream("", "1 0 0 rg 0 0 50 100 re f 0 0 1 rg 50 0 50 100 re f"), {}, "");
}

// Requests in kept hosts each in a memory group of its own; skipped where no group can be made.
class PdfHelperMemoryGroupRequest : public testing::Test {
protected:
    // A rung: a kept host's folder, and the most its group held.
    struct Rung {
        fs::path folder;
        std::uint64_t peak = 0;
    };

    void SetUp() override {
        // The kernel's killer takes the process of the most pages, the helper's adjustment (at most
        // the limit) counted: a sanitized host's own libraries, tens of megabytes counted in no
        // group of the test's, outweigh it once the host's memory fills the limit.
        if (!pze2e::kReleaseHosts)
            GTEST_SKIP() << "a sanitized host's libraries outweigh the helper's adjustment";
        std::string why;
        if (!MemoryGroup::make(why).made())
            GTEST_SKIP() << why;
        std::ofstream(mFolder / "small.pdf", std::ios::binary) << smallPage();
        mSmall = script("small.txt", "OpenDrawing(300;200)\rAddPicture(50;50;200;100;file;\"small.pdf\")");
        const Rung fresh = run(0, {mSmall});
        mExpected = pztest::readText(fresh.folder / "answer-1.pngf");
        mSmallPeak = fresh.peak;
        ASSERT_FALSE(mExpected.empty());
    }

    // A draw step of the script, written into the test's folder.
    std::string script(const std::string& name, const std::string& text) const {
        std::ofstream(mFolder / name, std::ios::binary) << text;
        return "draw=" + (mFolder / name).string();
    }
    // A drawing of the size with the small page over the whole of it, or a rectangle over it.
    std::string whole(const std::string& size) const {
        return script("whole-" + size + ".txt", "OpenDrawing(" + size + ")\rAddPicture(0;0;" + size + ";file;\"small.pdf\")");
    }
    std::string plain(const std::string& size) const {
        return script("plain-" + size + ".txt", "OpenDrawing(" + size + ")\rAddRect(0;0;" + size + ";teal)");
    }

    // The steps in a kept host of its own, in a group of its own under the limit (0: none); the
    // host is to live through them.
    Rung run(std::uint64_t limit, const std::vector<std::string>& steps) {
        std::string unmade;
        const MemoryGroup group = MemoryGroup::make(unmade);
        if (limit != 0)
            group.limit(limit);
        Rung rung{mFolder / ("rung-" + std::to_string(++mRungs)), 0};
        fs::create_directories(rung.folder);
        fs::create_hard_link(mFolder / "small.pdf", rung.folder / "small.pdf");
        const pze2e::StepsRun host = pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, rung.folder, steps, "", group.launcher());
        EXPECT_EQ(host.exitCode, 0) << "the host was ended: " << host.err;
        rung.peak = group.peak();
        return rung;
    }

    // Whether the rung's request drew the small page as a fresh host draws it.
    void expectSmallDrawn(const Rung& rung, int request) const {
        EXPECT_TRUE(pztest::readText(rung.folder / ("answer-" + std::to_string(request) + ".pngf")) == mExpected)
            << "request " << request << " answered \"" << pze2e::errorOf(rung.folder, request) << "\"";
    }

    const fs::path mFolder = pztest::scratchDir("pdf_helper_memory_group");
    std::string mSmall;          // a draw step of the small page at 300 x 200
    std::string mExpected;       // its picture, as a fresh host draws it
    std::uint64_t mSmallPeak = 0;
    int mRungs = 0;
};

// A little room above a peak, for what one run takes that another did not.
constexpr std::uint64_t kRoom = std::uint64_t{2} << 20;

constexpr const char* kSizes[] = {"2000;1500", "4096;4096"};

} // namespace

// What a kept host keeps between requests (the drawing's pixels, its streams' rows and files) is
// the kernel's to take back before it would end a process for it: a host that drew a large drawing
// draws a small PDF picture next wherever a fresh host draws each of them.
TEST_F(PdfHelperMemoryGroupRequest, WhatAKeptHostKeepsIsTakenBackBeforeTheLimitEndsIt) {
    for (const char* size : kSizes) {
        SCOPED_TRACE(size);
        const std::string large = plain(size);
        const std::uint64_t limit = std::max(run(0, {large}).peak, mSmallPeak) + kRoom;
        SCOPED_TRACE(testing::Message() << "limit " << limit / 1024 << " KiB");
        const Rung kept = run(limit, {large, mSmall});
        EXPECT_EQ(pze2e::errorOf(kept.folder, 1), "");
        expectSmallDrawn(kept, 2);
    }
}

// A ladder of limits between what a host drawing no PDF picture takes (a rectangle over the same
// drawing) and what the page over the whole drawing takes: the kernel ends the helper where the
// page meets the limit, its end frees what the page took (the block its pixels cross in is the
// helper's, the host's only while it copies), and the host lives: the page drawn or "Out of
// memory.", then the small picture as a fresh host draws it.
TEST_F(PdfHelperMemoryGroupRequest, AKeptHostUnderALadderOfLimitsAnswersOutOfMemoryAndDrawsTheNextAsAFreshHost) {
    for (const char* size : kSizes) {
        SCOPED_TRACE(size);
        const std::string page = whole(size);
        const std::uint64_t plainPeak = run(0, {plain(size)}).peak;
        const Rung unlimited = run(0, {page, mSmall});
        expectSmallDrawn(unlimited, 2);
        ASSERT_GT(unlimited.peak, plainPeak);
        for (const std::uint64_t share : {15u, 40u, 65u, 90u}) {
            const std::uint64_t limit = plainPeak + kRoom + (unlimited.peak - plainPeak) * share / 100;
            SCOPED_TRACE(testing::Message() << "limit " << limit / 1024 << " KiB");
            const Rung kept = run(limit, {page, mSmall});
            const std::string first = pze2e::errorOf(kept.folder, 1);
            EXPECT_TRUE(first.empty() || first == "Out of memory.") << first;
            expectSmallDrawn(kept, 2);
        }
    }
}
