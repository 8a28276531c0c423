#include "linux/FontAnswers.h"
#include "linux/FontConfiguration.h"

#include "support/pzTestTools.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The stamp of the configuration as it stands now, as the answers' own would be.
FontConfigurationStamp currentStamp() {
    return FontConfigurationStamp::of(FontConfiguration());
}

// A scratch folder for the user's configuration, so that creating it can make answers out of
// date, and the file of answers in it; the environment is put back afterwards.
class FontAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = pztest::scratchDir("font-answers");
        file = (folder / "answers").string();
        keep("XDG_CONFIG_HOME", (folder / "config").string());
        keep("FC_LANG", "");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value.has_value())
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void keep(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
        setenv(name.c_str(), value.c_str(), 1);
    }
    void saveOne() {
        FontAnswers answers;
        ASSERT_TRUE(answers.remember("family:helvetica", "Nimbus Sans"));
        ASSERT_TRUE(answers.remember("family:nowhere", ""));
        ASSERT_TRUE(answers.save(file, currentStamp()));
    }

    // The names in the folder of the answers, so that a test sees what a save left behind.
    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
    std::string file;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t answerLinesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("answer ", 0) == 0)
            ++count;
    return count;
}

std::string noSuchFamily(std::size_t number) { return "family:no such " + std::to_string(number); }

} // namespace

TEST_F(FontAnswersTest, AnswersComeBackWhileNothingTheyDependOnChanged) {
    saveOne();
    FontAnswers loaded = FontAnswers::load(file);
    ASSERT_NE(loaded.find("family:helvetica"), nullptr);
    EXPECT_EQ(*loaded.find("family:helvetica"), "Nimbus Sans");
    ASSERT_NE(loaded.find("family:nowhere"), nullptr);
    EXPECT_EQ(*loaded.find("family:nowhere"), "");
    EXPECT_EQ(loaded.find("family:other"), nullptr);
    EXPECT_FALSE(loaded.changed());
}

TEST_F(FontAnswersTest, AChangeTheAnswersDependOnDropsThemAll) {
    const struct {
        const char* change;
        std::function<void(const fs::path& folder, const std::string& file)> make;
    } cases[] = {
        {"the user's configuration file appears",
         [](const fs::path& home, const std::string&) {
             fs::create_directories(home / "config" / "fontconfig");
             std::ofstream(home / "config" / "fontconfig" / "fonts.conf") << "<fontconfig/>\n";
         }},
        {"the preferred languages change",
         [](const fs::path&, const std::string&) { setenv("FC_LANG", "de", 1); }},
        {"a line is damaged",
         [](const fs::path&, const std::string& answers) {
             std::ofstream(answers, std::ios::app) << "stray line\n";
         }},
        {"the header is another's",
         [](const fs::path&, const std::string& answers) {
             std::ofstream(answers, std::ios::trunc) << "font-answers 0\n";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        fs::remove_all(folder / "config");
        setenv("FC_LANG", "", 1);
        saveOne();
        c.make(folder, file);
        EXPECT_TRUE(FontAnswers::load(file).empty());
    }
    EXPECT_TRUE(FontAnswers::load((folder / "missing").string()).empty());
}

// The stamp holds what fontconfig reads: the configuration files themselves, the folders it reads
// as folders of rules, the font folders, the user's own locations, and the files it looked for and
// did not find (an include that may be missing). A file any program writes beside a configuration
// file (the home folder beside ~/.fonts.conf, a database folder beside a FONTCONFIG_FILE) changes
// nothing; a configuration file edited, created or removed, a rule added or removed, a font
// installed do.
TEST_F(FontAnswersTest, TheStampChangesWithWhatFontconfigReadsAndNotWithWhatSitsBesideIt) {
    const fs::path home = folder / "home";
    const fs::path etc = folder / "etc";
    const fs::path fonts = folder / "fonts";
    keep("HOME", home.string());
    keep("XDG_DATA_HOME", (folder / "data").string());
    const auto write = [](const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::trunc) << text;
    };
    // A configuration of its own: a font folder, a folder of rules and the user's ~/.fonts.conf.
    const auto makeConfiguration = [&] {
        for (const fs::path& made : {home, etc, fonts, folder / "data"})
            fs::remove_all(made);
        for (const fs::path& made : {home, etc / "conf.d", fonts})
            fs::create_directories(made);
        write(etc / "fonts.conf", "<fontconfig><dir>" + fonts.string() + "</dir><include>" +
                                      (etc / "conf.d").string() +
                                      "</include><include ignore_missing=\"yes\">" +
                                      (home / ".fonts.conf").string() + "</include><include ignore_missing=\"yes\">" +
                                      (etc / "local.conf").string() + "</include></fontconfig>\n");
        write(etc / "conf.d" / "10-rule.conf", "<fontconfig/>\n");
        write(home / ".fonts.conf", "<fontconfig/>\n");
    };
    // Written again a second later, so that the change shows whatever the file system's clock tick.
    const auto edit = [&](const fs::path& path) {
        write(path, "<fontconfig>\n</fontconfig>\n");
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
    };
    const struct {
        const char* change;
        bool holds;
        std::function<void()> make;
    } cases[] = {
        {"a file written into the home folder", true, [&] { write(home / "notes.txt", "x"); }},
        {"a folder made in the home folder", true, [&] { fs::create_directories(home / "work"); }},
        {"a file written beside fonts.conf", true, [&] { write(etc / "fonts.conf.bak", "x"); }},
        {"the missing include beside fonts.conf made", false, [&] { write(etc / "local.conf", "<fontconfig/>\n"); }},
        {"fonts.conf edited", false, [&] { edit(etc / "fonts.conf"); }},
        {"~/.fonts.conf edited", false, [&] { edit(home / ".fonts.conf"); }},
        {"~/.fonts.conf removed", false, [&] { fs::remove(home / ".fonts.conf"); }},
        {"a rule added to conf.d", false, [&] { write(etc / "conf.d" / "20-new.conf", "<fontconfig/>\n"); }},
        {"a rule removed from conf.d", false, [&] { fs::remove(etc / "conf.d" / "10-rule.conf"); }},
        {"a font installed", false,
         [&] { fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fonts / "Added.ttf"); }},
        {"the user's font folder made", false, [&] { fs::create_directories(folder / "data" / "fonts"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        makeConfiguration();
        FcConfig* config = FcConfigCreate();
        ASSERT_TRUE(FcConfigParseAndLoad(
            config, reinterpret_cast<const FcChar8*>((etc / "fonts.conf").c_str()), FcTrue));
        const FontConfigurationStamp stamp = FontConfigurationStamp::of(config);
        FcConfigDestroy(config);
        ASSERT_TRUE(stamp.holds());
        c.make();
        EXPECT_EQ(stamp.holds(), c.holds);
    }
}

// An answer fontconfig no longer gives (a family that is gone) leaves with every question it
// answered, in memory and in the file the next save writes; other answers stay in their order.
TEST_F(FontAnswersTest, AForgottenAnswerLeavesWithEveryQuestionItAnswered) {
    FontAnswers answers;
    ASSERT_TRUE(answers.remember("family:gone serif", "Gone Serif"));
    ASSERT_TRUE(answers.remember("family:helvetica", "Nimbus Sans"));
    ASSERT_TRUE(answers.remember("family:Gone Serif", "Gone Serif"));
    ASSERT_TRUE(answers.remember("family:nowhere", ""));
    ASSERT_TRUE(answers.save(file, currentStamp()));
    FontAnswers loaded = FontAnswers::load(file);
    loaded.forgetAnswersGiving("Gone Serif");
    EXPECT_TRUE(loaded.changed());
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.find("family:gone serif"), nullptr);
    EXPECT_EQ(loaded.find("family:Gone Serif"), nullptr);
    ASSERT_TRUE(loaded.remember("family:gone serif", ""));   // asked again, and kept anew
    ASSERT_TRUE(loaded.save(file, currentStamp()));
    EXPECT_EQ(answerLinesOf(file), 3u);
    EXPECT_NE(contentsOf(file).find("answer family:helvetica\tNimbus Sans\nanswer family:nowhere\t\n"
                                    "answer family:gone serif\t\n"),
              std::string::npos);

    FontAnswers untouched = FontAnswers::load(file);
    untouched.forgetAnswersGiving("Nothing Kept So");
    EXPECT_FALSE(untouched.changed());
}

TEST_F(FontAnswersTest, WhatALineCannotHoldIsNotKept) {
    FontAnswers answers;
    EXPECT_FALSE(answers.remember("family:a\tb", "x"));
    EXPECT_FALSE(answers.remember("family:a", "x\ny"));
    EXPECT_FALSE(answers.remember(std::string(kLongestFontQuestionKept + 1, 'q'), ""));
    EXPECT_FALSE(answers.changed());
    EXPECT_TRUE(answers.remember(std::string(kLongestFontQuestionKept, 'q'), ""));
}

// Scripts name fonts without end. The answers kept are the most recently used up to the bound,
// an answer used all along among them; the file holds them in that order, so that the process
// that loads it drops the same answer next.
TEST_F(FontAnswersTest, AFloodOfNamesKeepsTheMostRecentAnswersUpToTheBoundInMemoryAndInTheFile) {
    const std::size_t names = kMostFontAnswersKept + 1000;
    FontAnswers answers;
    ASSERT_TRUE(answers.remember("family:helvetica", "Nimbus Sans"));
    for (std::size_t i = 0; i < names; ++i) {
        ASSERT_TRUE(answers.remember(noSuchFamily(i), ""));
        if (i % 1000 == 0) {
            ASSERT_NE(answers.find("family:helvetica"), nullptr) << i;
        }
    }
    EXPECT_EQ(answers.size(), kMostFontAnswersKept);
    ASSERT_TRUE(answers.save(file, currentStamp()));
    EXPECT_EQ(answerLinesOf(file), kMostFontAnswersKept);

    FontAnswers loaded = FontAnswers::load(file);
    EXPECT_EQ(loaded.size(), kMostFontAnswersKept);
    ASSERT_NE(loaded.find("family:helvetica"), nullptr);
    EXPECT_EQ(*loaded.find("family:helvetica"), "Nimbus Sans");
    EXPECT_EQ(loaded.find(noSuchFamily(0)), nullptr);
    ASSERT_NE(loaded.find(noSuchFamily(names - 1)), nullptr);
    EXPECT_EQ(*loaded.find(noSuchFamily(names - 1)), "");
    // The oldest name kept was the first after the answer used all along took its place.
    const std::size_t oldest = names - kMostFontAnswersKept + 1;
    ASSERT_TRUE(loaded.remember("family:one more", ""));
    EXPECT_EQ(loaded.find(noSuchFamily(oldest)), nullptr);
    EXPECT_NE(loaded.find(noSuchFamily(oldest + 1)), nullptr);
}

// Answers as long as a face's description with its every name: the file keeps the most recent
// that fit within the size that loading accepts, so the next process loads them.
TEST_F(FontAnswersTest, AFileOfLongAnswersStaysWithinWhatLoadingAccepts) {
    constexpr std::size_t kLargestFile = std::size_t{4} << 20;
    const std::string description(1200, 'd');
    ASSERT_GT(kMostFontAnswersKept * description.size(), kLargestFile);
    FontAnswers answers;
    for (std::size_t i = 0; i < kMostFontAnswersKept; ++i)
        ASSERT_TRUE(answers.remember(noSuchFamily(i), description));
    ASSERT_TRUE(answers.save(file, currentStamp()));
    EXPECT_LE(fs::file_size(file), kLargestFile);

    FontAnswers loaded = FontAnswers::load(file);
    EXPECT_GT(loaded.size(), kMostFontAnswersKept / 2);
    EXPECT_EQ(loaded.size(), answerLinesOf(file));
    EXPECT_EQ(loaded.find(noSuchFamily(0)), nullptr);
    ASSERT_NE(loaded.find(noSuchFamily(kMostFontAnswersKept - 1)), nullptr);
    EXPECT_EQ(*loaded.find(noSuchFamily(kMostFontAnswersKept - 1)), description);
}

// Whatever lies at the file's place is read as no answers and replaced whole by the next save;
// a link there is replaced, and what it pointed to stays as it was.
TEST_F(FontAnswersTest, ADamagedOrForeignFileIsIgnoredAndReplaced) {
    const fs::path elsewhere = folder / "elsewhere";
    const struct {
        const char* what;
        std::function<void(const std::string& answers)> make;
    } cases[] = {
        {"an empty file", [](const std::string& answers) { std::ofstream(answers, std::ios::trunc); }},
        {"bytes of another program",
         [](const std::string& answers) {
             std::ofstream(answers, std::ios::binary) << std::string("\x89PNG\r\n\0\xff", 8);
         }},
        {"a later version's file",
         [](const std::string& answers) {
             std::ofstream(answers, std::ios::trunc) << "font-answers 4\nanswer x\ty\n";
         }},
        {"a link to another file",
         [&elsewhere](const std::string& answers) {
             std::ofstream(elsewhere) << "not ours\n";
             fs::create_symlink(elsewhere, answers);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        c.make(file);
        EXPECT_TRUE(FontAnswers::load(file).empty());
        saveOne();
        EXPECT_FALSE(fs::is_symlink(file));
        FontAnswers loaded = FontAnswers::load(file);
        ASSERT_NE(loaded.find("family:helvetica"), nullptr);
        EXPECT_EQ(*loaded.find("family:helvetica"), "Nimbus Sans");
    }
    EXPECT_EQ(contentsOf(elsewhere), "not ours\n");
    EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"answers", "elsewhere"}));
}

// The answers lie in $XDG_CACHE_HOME only when it is an absolute path, as every XDG base
// folder must be; a relative one is ignored for ~/.cache, so that the file never lands under
// whatever folder the host happened to be started in. A home folder that is not there is never
// made: there is then no file.
TEST_F(FontAnswersTest, TheFileLandsInTheCacheFolderOnlyWhenItIsAbsolute) {
    const fs::path home = folder / "home";
    keep("HOME", (folder / "nonexistent").string());
    keep("XDG_CACHE_HOME", "");
    EXPECT_EQ(FontAnswers::defaultPath(), "");
    EXPECT_FALSE(fs::exists(folder / "nonexistent"));
    fs::create_directories(home);
    setenv("HOME", home.string().c_str(), 1);
    const std::string inHome = (home / ".cache" / "kestrum" / "font-answers").string();
    const struct {
        const char* cache;
        std::string path;
    } cases[] = {
        {"/var/cache/elsewhere", "/var/cache/elsewhere/kestrum/font-answers"},
        {"", inHome},
        {"relative/cache", inHome},
        {"./cache", inHome},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("XDG_CACHE_HOME=") + c.cache);
        setenv("XDG_CACHE_HOME", c.cache, 1);
        EXPECT_EQ(FontAnswers::defaultPath(), c.path);
    }

    // Saved by a process started in another folder, its cache folder given as a relative path.
    FontAnswers answers;
    ASSERT_TRUE(answers.remember("family:helvetica", "Nimbus Sans"));
    const fs::path started = folder / "started-here";
    fs::create_directories(started);
    const fs::path before = fs::current_path();
    fs::current_path(started);
    setenv("XDG_CACHE_HOME", "relative/cache", 1);
    const bool written = answers.save(FontAnswers::defaultPath(), currentStamp());
    fs::current_path(before);
    EXPECT_TRUE(written);
    EXPECT_TRUE(fs::is_empty(started));
    EXPECT_EQ(FontAnswers::load(inHome).size(), 1u);
}

// A save that cannot write leaves the folder as it was: no folder made where a file is in the
// way, no file in a folder without write permission.
TEST_F(FontAnswersTest, NothingIsWrittenWhereTheFolderCannotBeWritten) {
    FontAnswers answers;
    ASSERT_TRUE(answers.remember("family:helvetica", "Nimbus Sans"));
    std::ofstream(folder / "in-the-way") << "a file\n";
    EXPECT_FALSE(answers.save((folder / "in-the-way" / "kestrum" / "answers").string(), currentStamp()));
    EXPECT_EQ(contentsOf(folder / "in-the-way"), "a file\n");

    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold the superuser back";
    const fs::path readOnly = folder / "read-only";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(answers.save((readOnly / "answers").string(), currentStamp()));
    fs::permissions(readOnly, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(readOnly));
}

// A write that fails half way (here at a file-size limit, as on a full disk) leaves the old
// file whole and no part of the new one beside it.
TEST_F(FontAnswersTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    saveOne();
    const std::string before = contentsOf(file);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);   // the write fails instead of ending the process
        const rlimit limit{before.size() / 2, before.size() / 2};
        setrlimit(RLIMIT_FSIZE, &limit);
        FontAnswers answers;
        answers.remember("family:times", std::string(before.size(), 'x'));
        _exit(answers.save(file, currentStamp()) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
    EXPECT_EQ(contentsOf(file), before);
    EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"answers"}));
}
