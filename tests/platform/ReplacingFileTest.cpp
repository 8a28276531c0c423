#include "linux/ReplacingFile.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

enum class AtTarget { kNothing, kFile, kLink, kDanglingLink, kFolder };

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
    const fs::path root = pztest::scratchDir("replacing-file-targets");
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path folder = root / std::to_string(++number);
        const fs::path outside = root / (std::to_string(number) + "-outside");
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
    }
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
