#include "linux/ReplacingFile.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

enum class AtTarget { kNothing, kFile, kLink, kDanglingLink, kFolder };

// Each case runs on both roads: renames with flags (ext4, tmpfs) and without (NFS).
struct Road {
    const char* label;
    bool withoutFlags;
};
const Road kRoads[] = {{"rename flags", false}, {"no rename flags", true}};

// Takes the road while it lives.
struct OnRoad {
    explicit OnRoad(const Road& road) { CommitFilesWithoutRenameFlagsForTesting(road.withoutFlags); }
    ~OnRoad() { CommitFilesWithoutRenameFlagsForTesting(false); }
    OnRoad(const OnRoad&) = delete;
    OnRoad& operator=(const OnRoad&) = delete;
};

// Runs the check of each case on both roads, in a folder of its own (not yet made).
template <class Cases, class Check>
void forEachCaseOnEachRoad(const std::string& scratch, const Cases& cases, Check check) {
    const fs::path root = pztest::scratchDir(scratch);
    int number = 0;
    for (const Road& road : kRoads) {
        const OnRoad on(road);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(road.label) + ": " + c.label);
            check(c, root / std::to_string(++number));
        }
    }
}

// Every name in the folder with its bytes; a folder's are "/".
std::map<std::string, std::string> itemsIn(const fs::path& folder) {
    std::map<std::string, std::string> items;
    for (const std::string& name : pztest::namesIn(folder))
        items[name] = fs::is_directory(folder / name) ? "/" : readAll(folder / name);
    return items;
}

} // namespace

// A link is replaced, never followed: the file it points to keeps its bytes. A folder stays, and
// without mayReplace nothing that exists is replaced. Nothing is left beside the target.
TEST(ReplacingFile, WhatIsAtTheTargetDecidesTheOutcome) {
    struct Case {
        const char* label;
        AtTarget atTarget;
        bool mayReplace;
        int error;
        const char* afterwards;   // the target's bytes; null: it is still the folder
    };
    const Case cases[] = {
        {"nothing", AtTarget::kNothing, true, 0, "new"},
        {"nothing, new only", AtTarget::kNothing, false, 0, "new"},
        {"file", AtTarget::kFile, true, 0, "new"},
        {"file, new only", AtTarget::kFile, false, EEXIST, "old"},
        {"link", AtTarget::kLink, true, 0, "new"},
        {"link, new only", AtTarget::kLink, false, EEXIST, "outside"},
        {"dangling link", AtTarget::kDanglingLink, true, 0, "new"},
        {"folder", AtTarget::kFolder, true, EISDIR, nullptr},
        {"folder, new only", AtTarget::kFolder, false, EEXIST, nullptr},
    };
    forEachCaseOnEachRoad("replacing-file-targets", cases, [](const Case& c, const fs::path& folder) {
        const fs::path outside = folder.string() + "-outside";
        fs::create_directories(folder);
        fs::create_directories(outside);
        put(outside / "kept.txt", "outside");
        const fs::path target = folder / "target";
        switch (c.atTarget) {
        case AtTarget::kNothing: break;
        case AtTarget::kFile: put(target, "old"); break;
        case AtTarget::kLink: fs::create_symlink(outside / "kept.txt", target); break;
        case AtTarget::kDanglingLink: fs::create_symlink(outside / "gone.txt", target); break;
        case AtTarget::kFolder:
            fs::create_directory(target);
            put(target / "inside.txt", "inside");
            break;
        }
        EXPECT_EQ(WriteWholeFile(target.string(), "new", 3, c.mayReplace), c.error);
        EXPECT_EQ(pztest::namesIn(folder), std::set<std::string>{"target"});
        EXPECT_EQ(readAll(outside / "kept.txt"), "outside");
        EXPECT_EQ(pztest::namesIn(outside), std::set<std::string>{"kept.txt"});
        if (c.afterwards == nullptr) {
            EXPECT_EQ(readAll(target / "inside.txt"), "inside");
        } else {
            EXPECT_EQ(readAll(target), c.afterwards);
            EXPECT_EQ(fs::is_symlink(target), std::string(c.afterwards) == "outside");
        }
    });
}

// A new file gets what any file the process creates gets, 0666 less its umask (a host that keeps
// its files private keeps them so); a file that replaces another keeps the permissions its owner
// gave that one. A link at the target lends nothing of the file it points to.
TEST(ReplacingFile, ANewFileTakesTheUmaskAndAReplacingOneTheFormerFilesPermissions) {
    const fs::path folder = pztest::scratchDir("replacing_file_modes");
    const mode_t before = ::umask(022);
    struct Case {
        const char* label;
        mode_t umask;
        AtTarget atTarget;
        fs::perms former; // of the file at the target, or the one a link there points to
        fs::perms expected;
    } cases[] = {
        {"new under 077", 077, AtTarget::kNothing, fs::perms::none, fs::perms(0600)},
        {"new under 022", 022, AtTarget::kNothing, fs::perms::none, fs::perms(0644)},
        {"new under 002", 002, AtTarget::kNothing, fs::perms::none, fs::perms(0664)},
        {"replacing a private file", 022, AtTarget::kFile, fs::perms(0600), fs::perms(0600)},
        {"replacing a shared one", 077, AtTarget::kFile, fs::perms(0664), fs::perms(0664)},
        {"replacing a link", 022, AtTarget::kLink, fs::perms(0600), fs::perms(0644)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path dir = folder / c.label;
        fs::create_directories(dir);
        const fs::path target = dir / "data.txt";
        if (c.atTarget == AtTarget::kFile) {
            put(target, "old");
            fs::permissions(target, c.former);
        } else if (c.atTarget == AtTarget::kLink) {
            put(dir / "pointed.txt", "old");
            fs::permissions(dir / "pointed.txt", c.former);
            fs::create_symlink("pointed.txt", target);
        }
        ::umask(c.umask);
        EXPECT_EQ(WriteWholeFile(target.string(), "new", 3, true), 0);
        ::umask(022);
        EXPECT_EQ(readAll(target), "new");
        EXPECT_EQ(fs::symlink_status(target).permissions() & fs::perms::all, c.expected);
        if (c.atTarget == AtTarget::kLink) {
            EXPECT_EQ(fs::status(dir / "pointed.txt").permissions() & fs::perms::all, c.former);
        }
    }
    ::umask(before);
}

// Until the commit the target holds the former file; a file given up is removed.
TEST(ReplacingFile, TheFormerFileStaysUntilTheCommit) {
    const fs::path folder = pztest::scratchDir("replacing-file-commit");
    const fs::path target = folder / "data.txt";
    put(target, "old");
    {
        ReplacingFile abandoned(target.string());
        ASSERT_EQ(abandoned.error(), 0);
        EXPECT_TRUE(abandoned.write("half", 4));
        EXPECT_EQ(pztest::namesIn(folder).size(), 2u);
    }
    EXPECT_EQ(pztest::namesIn(folder), std::set<std::string>{"data.txt"});
    const fs::perms former = fs::status(target).permissions();
    ReplacingFile file(target.string());
    EXPECT_TRUE(file.write("ne", 2));
    EXPECT_TRUE(file.write("w", 1));
    EXPECT_EQ(readAll(target), "old");
    EXPECT_TRUE(file.commit(true));
    EXPECT_EQ(readAll(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), former);
    EXPECT_EQ(pztest::namesIn(folder), std::set<std::string>{"data.txt"});

    EXPECT_EQ(WriteWholeFile((folder / "no" / "data.txt").string(), "x", 1, true), ENOENT);
    EXPECT_FALSE(fs::exists(folder / "no"));
}

// Beyond the file-size limit the write fails with EFBIG before the kernel is asked, so that a
// process that leaves SIGXFSZ at its default (as a host may) goes on and the former file stays
// whole; up to the limit the file is written. The limit is set in a child process, which answers
// by its exit code: 0 written, 3 refused with EFBIG.
TEST(ReplacingFile, AWriteBeyondTheFileSizeLimitFailsWithoutTheSignalAndLeavesTheFormerFile) {
    const fs::path folder = pztest::scratchDir("replacing-file-limit");
    const fs::path target = folder / "big.bin";
    constexpr std::size_t kLimit = 1024;
    for (const std::size_t size : {std::size_t{4096}, kLimit + 1, kLimit}) {
        SCOPED_TRACE(size);
        put(target, "old");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit limit{kLimit, kLimit};
            int code = 2;
            if (::setrlimit(RLIMIT_FSIZE, &limit) == 0) {
                // In two writes, the second taking the file past the limit where the whole does.
                const std::string bytes(size, 'x');
                ReplacingFile file(target.string());
                const bool written = file.write(bytes.data(), size / 2) &&
                                     file.write(bytes.data() + size / 2, size - size / 2) &&
                                     file.commit(true);
                code = written ? 0 : file.error() == EFBIG ? 3 : 1;
            }
            ::_exit(code);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), size > kLimit ? 3 : 0);
        EXPECT_EQ(readAll(target), size > kLimit ? "old" : std::string(size, 'x'));
        EXPECT_EQ(pztest::namesIn(folder), std::set<std::string>{"big.bin"});
    }
}

// Files committed together take their names all or none. What fails in any case (a folder in the
// way, a name taken where none may be replaced) fails before anything moves; a move that fails
// later (here a new file that another program removed before its commit) puts every target
// back, a target taken twice in turn. Nothing is left beside the targets either way.
TEST(ReplacingFile, FilesCommittedTogetherTakeTheirNamesAllOrNone) {
    struct Planned {
        const char* target;
        const char* bytes;
        bool mayReplace;
        bool lost = false;   // its new file is removed before the commit
    };
    struct Case {
        const char* label;
        std::vector<Planned> files;
        std::size_t failed;   // files.size() where all take their names
        int error;
        std::map<std::string, std::string> afterwards;
    };
    // Before each case the folder holds a ("A"), c ("C") and the folder d; b is free.
    const Case cases[] = {
        {"all", {{"a", "a2", true}, {"b", "b2", false}, {"c", "c2", true}}, 3, 0,
         {{"a", "a2"}, {"b", "b2"}, {"c", "c2"}, {"d", "/"}}},
        {"a target taken twice", {{"a", "x1", true}, {"b", "b2", false}, {"a", "x2", true}}, 3, 0,
         {{"a", "x2"}, {"b", "b2"}, {"c", "C"}, {"d", "/"}}},
        {"a folder in the way", {{"a", "a2", true}, {"b", "b2", false}, {"d", "d2", true}}, 2, EISDIR,
         {{"a", "A"}, {"c", "C"}, {"d", "/"}}},
        {"a name taken", {{"a", "a2", true}, {"c", "c2", false}}, 1, EEXIST, {{"a", "A"}, {"c", "C"}, {"d", "/"}}},
        {"a new file lost", {{"a", "a2", true}, {"b", "b2", false}, {"a", "x2", true}, {"c", "c2", true, true}}, 3,
         ENOENT, {{"a", "A"}, {"c", "C"}, {"d", "/"}}},
    };
    forEachCaseOnEachRoad("replacing-files-together", cases, [](const Case& c, const fs::path& folder) {
        fs::create_directories(folder / "d");
        put(folder / "a", "A");
        put(folder / "c", "C");
        std::vector<ReplacingFile> files;
        for (const Planned& planned : c.files) {
            const std::set<std::string> before = pztest::namesIn(folder);
            files.emplace_back((folder / planned.target).string());
            ASSERT_TRUE(files.back().write(planned.bytes, std::strlen(planned.bytes)));
            ASSERT_TRUE(files.back().finish(planned.mayReplace));
            for (const std::string& name : pztest::namesIn(folder))
                if (planned.lost && before.count(name) == 0)
                    fs::remove(folder / name);
        }
        EXPECT_EQ(itemsIn(folder).at("a"), "A");   // nothing moves before the commit
        ASSERT_EQ(CommitFiles(files), c.failed);
        if (c.failed < files.size()) {
            EXPECT_EQ(files[c.failed].error(), c.error);
        }
        files.clear();
        EXPECT_EQ(itemsIn(folder), c.afterwards);
    });
}
