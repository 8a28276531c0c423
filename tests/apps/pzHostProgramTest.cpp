#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the host program in a fresh folder with the arguments (shell words) and, when
// given, the script file's bytes and standard input.
class HostProgram : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("pz-host-program-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void writeScript(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    // Standard input is the file of the input's bytes, or a pipe that carries them.
    enum class Input { kFile, kPipe };

    // environment: more variables for the host, after the sanitizers' options.
    Outcome run(const std::string& arguments, const std::string& input = "", Input from = Input::kFile,
                const std::string& environment = "") {
        writeScript("stdin.txt", input);
        const std::string program = std::string(pztest::sanitizedProgramEnvironment()) + " " + environment + " '" PZ_HOST_PROGRAM "' " + arguments;
        const std::string command = "cd '" + folder.string() + "' && " +
                                    (from == Input::kPipe ? "cat stdin.txt | " + program : program + " < stdin.txt") +
                                    " > out.txt 2> err.txt";
        Outcome o;
        o.exitCode = pztest::runSanitizedProgram(command, folder / "err.txt");
        o.out = pztest::readText(folder / "out.txt");
        o.err = pztest::readText(folder / "err.txt");
        return o;
    }

    fs::path folder;
};

const std::string kParseError = "OpenDrawing(100;100)\n\nFoo(1;2)\n";

} // namespace

TEST_F(HostProgram, AParseErrorPrintsTheReadersTextAndExits1) {
    writeScript("bad.txt", kParseError);
    const Outcome o = run("bad.txt");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Line 3: Invalid function name.\n--->Foo<---(1;2)\n");
}

TEST_F(HostProgram, TheSameScriptReadsAlikeFromStandardInputWithAnyLineEnds) {
    std::string crlf = "OpenDrawing(100;100)\r\n\r\nFoo(1;2)";
    const Outcome fromStdin = run("-", crlf);
    EXPECT_EQ(fromStdin.exitCode, 1);
    EXPECT_EQ(fromStdin.err, "Line 3: Invalid function name.\n--->Foo<---(1;2)\n");
    EXPECT_EQ(fromStdin.out, "");

    // Through a pipe, which has no size to read at once: a script of many of its buffers.
    const std::string comment = "/*" + std::string(300000, '-') + "*/";
    const Outcome piped = run("-", comment + crlf, Input::kPipe);
    EXPECT_EQ(piped.exitCode, 1);
    EXPECT_EQ(piped.err, "Line 3: Invalid function name.\n--->Foo<---(1;2)\n");
}

// Another process changes the script file after the host has taken its size from the open file
// and before the host reads it (the preloaded changer does it at that moment). The host runs
// what it read, never more than the size it took, and ends with a picture or an error text,
// never with a signal.
TEST_F(HostProgram, AScriptFileChangedBeforeItIsReadRunsAsRead) {
    const std::string drawing = "OpenDrawing(120;80)\nAddRect(10;10;60;40)\n";
    // Many pages of comment after the drawing, and a line the reader refuses: a file cut short
    // loses whole pages of what it had.
    const std::string longTail = "/*" + std::string(100000, '-') + "*/\nFoo(1;2)\n";
    // The sanitizers' runtime refuses to start after a preloaded library unless told to.
    const std::string changer = "LD_PRELOAD='" PZ_SCRIPT_FILE_CHANGER "' " +
                                std::string(pztest::sanitizedProgramEnvironment()) +
                                ":verify_asan_link_order=0 PZ_CHANGE_FILE=script.txt ";
    struct Case {
        const char* what;
        std::string script;
        std::string change;
        std::size_t sizeAfter;   // the file's, once changed
        int exitCode;
        std::string errStart;   // a picture: no text at all
    };
    const std::string euro = "AddText(1;1;\"\xE2\x82\xAC\")\n";
    const std::string refused = "Foo(1;2)\n";
    const Case cases[] = {
        {"as it is", drawing + longTail, "", drawing.size() + longTail.size(), 1, "Line 4: Invalid function name.\n--->Foo<---(1;2)\n"},
        {"cut after the drawing", drawing + longTail, "PZ_CUT_TO=" + std::to_string(drawing.size()), drawing.size(), 0, ""},
        {"cut inside the comment", drawing + longTail, "PZ_CUT_TO=" + std::to_string(drawing.size() + 50000),
         drawing.size() + 50000, 1,
         "Line 3: Invalid comment.\n--->/*<---"},
        {"cut inside a character", drawing + euro + longTail, "PZ_CUT_TO=" + std::to_string(drawing.size() + 14),
         drawing.size() + 14, 1,
         "Line 3: Invalid String.\nAddText(1;1;--->\"<---\xEF\xBF\xBD\n"},
        {"cut to nothing", drawing + longTail, "PZ_CUT_TO=0", 0, 1, "Missing script.\n"},
        {"grown by a line the reader refuses", drawing, "PZ_APPEND='" + refused + "'", drawing.size() + refused.size(), 0,
         ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeScript("script.txt", c.script);
        const std::string out = "pics" + std::to_string(++n);
        const Outcome o = run("--out " + out + " script.txt", "", Input::kFile, changer + c.change);
        EXPECT_EQ(fs::file_size(folder / "script.txt"), c.sizeAfter);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.exitCode, c.exitCode);
        EXPECT_EQ(o.err.substr(0, c.errStart.size()), c.errStart);
        EXPECT_EQ(o.err.empty(), c.errStart.empty());
        EXPECT_EQ(fs::exists(folder / out / "picture.png"), c.exitCode == 0);
    }
}

TEST_F(HostProgram, GermanMessages) {
    writeScript("bad.txt", kParseError);
    const Outcome o = run("--language de bad.txt");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.err, "Zeile 3: Funktionsname falsch.\n--->Foo<---(1;2)\n");
}

TEST_F(HostProgram, NonAsciiScriptTextsSurviveTheHost) {
    writeScript("bad.txt", "OpenDrawing(100;100)\nF\xC3\xB6\xF0\x9F\x8D\x8E(1)\n");
    const Outcome o = run("bad.txt");
    EXPECT_EQ(o.exitCode, 1);
    // The reader stops at the apple, which is no name character; it comes back whole.
    EXPECT_EQ(o.err, "Line 2: Syntax error.\n--->F\xC3\xB6<---\xF0\x9F\x8D\x8E(1)\n");
}

TEST_F(HostProgram, UsageAndLoadingFailuresExit2) {
    writeScript("bad.txt", kParseError);
    struct Case { std::string arguments; std::string errStart; };
    const Case cases[] = {
        {"", "kestrum-host: no SCRIPT given\nusage: "},
        {"--language fr bad.txt", "kestrum-host: --language takes en or de\n"},
        {"--frobnicate bad.txt", "kestrum-host: unknown option --frobnicate\n"},
        {"missing.txt", "kestrum-host: cannot read missing.txt\n"},
        {".", "kestrum-host: cannot read .\n"},   // a folder is no script
        {"--plugin ./nowhere.so bad.txt", "kestrum-host: cannot load the plug-in ./nowhere.so: "},
        {"--plugin /bin/true bad.txt", "kestrum-host: cannot load the plug-in /bin/true: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = run(c.arguments);
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.substr(0, c.errStart.size()), c.errStart);
    }
}

TEST_F(HostProgram, HelpGoesToStandardOutput) {
    const Outcome o = run("--help");
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.out.rfind("usage: kestrum-host [options] SCRIPT\n", 0), 0u);
    EXPECT_EQ(o.err, "");
}

TEST_F(HostProgram, APictureComesBackAsFilesInTheContainersOrder) {
    fs::create_directories(folder / "db");
    writeScript("ok.txt", "OpenDrawing(120;80;;;\"chart.png\")\nAddRect(10;10;60;40)\nSaveAsPNGFile(rel.png)\n");
    const Outcome o = run("--out pics --database db/base.kst ok.txt");
    EXPECT_EQ(o.out, "");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // The Quartz device's streams in its order, the size, and the name OpenDrawing gave.
    const std::string manifest = pztest::readText(folder / "pics" / "manifest.txt");
    EXPECT_EQ(manifest.substr(0, manifest.find(' ')), "JPEG");
    EXPECT_NE(manifest.find("\nPNGf chart.png "), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("\nSIZE 120 80\nFNAM chart.png\n"), std::string::npos) << manifest;
    const std::string pics = (folder / "pics").string();
    EXPECT_EQ(std::system(("pngcheck -q '" + pics + "/chart.png' > /dev/null").c_str()), 0);
    EXPECT_EQ(std::system(("identify '" + pics + "/chart.jpg' > /dev/null 2>&1").c_str()), 0);
    // A relative file name of the script lands in the database's folder.
    EXPECT_TRUE(fs::exists(folder / "db" / "rel.png"));
    EXPECT_EQ(std::system(("pngcheck -q '" + (folder / "db" / "rel.png").string() + "' > /dev/null").c_str()), 0);
}

TEST_F(HostProgram, AScriptWithoutADrawingSizeMakesNoPicture) {
    writeScript("empty.txt", "   \n");
    const Outcome o = run("--out pics empty.txt");
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.err, "kestrum-host: the script ran and made no picture\n");
    EXPECT_FALSE(fs::exists(folder / "pics" / "manifest.txt"));
}

// The second process finds what fontconfig answered the first in the user's cache folder and
// draws the same text without asking again; an answer out of date is asked for anew.
TEST_F(HostProgram, FontAnswersKeptByOneProcessDrawTheSamePictureInTheNext) {
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    const std::string keptCache = oldCache == nullptr ? std::string() : oldCache;
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    const fs::path answers = folder / "cache" / "kestrum" / "font-answers";
    writeScript("text.txt", "OpenDrawing(200;60)\nAddText(10;30;\"Ag\";Helvetica;20;bold;black)\n"
                            "AddText(100;30;\"Ag\";Times;16;italic;black)\n");
    std::string pictures[3];
    fs::file_time_type written[3];
    for (int run = 0; run < 3; ++run) {
        if (run == 2) { // the user's font configuration appears: the answers are out of date
            fs::create_directories(folder / "home" / "fontconfig");
            std::ofstream(folder / "home" / "fontconfig" / "fonts.conf") << "<fontconfig/>\n";
        }
        setenv("XDG_CONFIG_HOME", (folder / "home").c_str(), 1);
        const Outcome o = this->run("--out pics" + std::to_string(run) + " text.txt");
        ASSERT_EQ(o.exitCode, 0) << o.err;
        pictures[run] = pztest::readText(folder / ("pics" + std::to_string(run)) / "picture.png");
        ASSERT_TRUE(fs::exists(answers));
        written[run] = fs::last_write_time(answers);
    }
    unsetenv("XDG_CONFIG_HOME");
    if (oldCache == nullptr)
        unsetenv("XDG_CACHE_HOME");
    else
        setenv("XDG_CACHE_HOME", keptCache.c_str(), 1);
    EXPECT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[1], pictures[0]);
    EXPECT_EQ(pictures[2], pictures[0]);
    EXPECT_EQ(written[1], written[0]);   // nothing new to keep
    EXPECT_NE(written[2], written[1]);
}

// The kept font answers are a cache: whatever lies in their place, or a cache folder that
// cannot be written, leaves the request's picture and exit as they are. A damaged or foreign
// file is replaced by the answers of the run; where nothing can be written nothing is.
TEST_F(HostProgram, AFontAnswerCacheThatCannotBeUsedChangesNothingButTheCache) {
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    const std::string keptCache = oldCache == nullptr ? std::string() : oldCache;
    writeScript("text.txt", "OpenDrawing(200;60)\nAddText(10;30;\"Ag\";Helvetica;20;bold;black)\n");
    const auto draw = [this](const fs::path& cache, const std::string& out) {
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        const Outcome o = run("--out " + out + " text.txt");
        EXPECT_EQ(o.exitCode, 0) << o.err;
        EXPECT_EQ(o.err, "");
        return pztest::readText(folder / out / "picture.png");
    };
    const std::string expected = draw(folder / "fresh", "pics");
    const std::string header = "font-answers 3\n";
    ASSERT_EQ(pztest::readText(folder / "fresh" / "kestrum" / "font-answers").substr(0, header.size()), header);

    const struct {
        const char* what;
        std::function<void(const fs::path& answers)> make;
        bool rewritten;
    } cases[] = {
        {"damaged answers",
         [](const fs::path& answers) {
             std::ofstream(answers, std::ios::binary) << std::string("font-an\0\xff\n", 10);
         },
         true},
        {"another program's file",
         [](const fs::path& answers) { std::ofstream(answers) << "[cache]\nsize=3\n"; }, true},
        {"a folder in the file's place", [](const fs::path& answers) { fs::create_directories(answers); },
         false},
        {"a file in the cache folder's place",
         [](const fs::path& answers) {
             fs::remove(answers.parent_path());
             std::ofstream(answers.parent_path()) << "not a folder\n";
         },
         false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path cache = folder / ("cache" + std::to_string(++n));
        const fs::path answers = cache / "kestrum" / "font-answers";
        fs::create_directories(answers.parent_path());
        c.make(answers);
        EXPECT_EQ(draw(cache, "pics" + std::to_string(n)), expected);
        if (c.rewritten)
            EXPECT_EQ(pztest::readText(answers).substr(0, header.size()), header);
        else if (fs::is_directory(answers.parent_path()))
            EXPECT_EQ(std::distance(fs::directory_iterator(answers.parent_path()), fs::directory_iterator()),
                      1);
        else
            EXPECT_EQ(pztest::readText(answers.parent_path()), "not a folder\n");
    }
    if (oldCache == nullptr)
        unsetenv("XDG_CACHE_HOME");
    else
        setenv("XDG_CACHE_HOME", keptCache.c_str(), 1);
}
