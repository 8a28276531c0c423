/*
 * Exercises the project's shell scripts end to end and compares their terminal output, exit status
 * and log files with exact text. The fixture builds a scratch tree of script copies and small bash
 * stubs, and runScript starts a command there with the stubs found first on PATH. A test chooses a
 * failure through environment variables that the stubs read, or writes a stub anew before its run.
 * The expected strings depend on what the stubs print, down to line counts, so a stub and the
 * tests that use it have to change together.
 */
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// What scripts/setup, scripts/run and scripts/test print on a machine that lacks packages: copies of the
// scripts run with a package manager, a build and a host that stand in for the real ones and
// print as much as the real ones do.
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is written and closed before its mode changes and before
// a script can execute it. An existing file is truncated, which lets a test replace a stub that
// SetUp made.
void writeProgram(const fs::path& path, const std::string& body) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "#!/usr/bin/env bash\n" << body;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

// A copy of the scripts in <tree>/scripts, so that their logs land in <tree>/build; every
// package counts as missing, apt prints a thousand lines, the build a few hundred, and the
// host writes one stream and its manifest into --out.
class RunScripts : public testing::Test {
protected:
    void SetUp() override {
        tree = pztest::scratchDir("pz-run-scripts");
        fs::create_directories(tree / "scripts");
        // copy_file throws when a source is missing, so renaming one of these four scripts fails
        // each test here in SetUp.
        for (const char* name : {"setup", "run", "test", "steps.sh"})
            fs::copy_file(fs::path(PZ_SOURCE_DIR) / "scripts" / name, tree / "scripts" / name);
        const fs::path bin = tree / "bin";
        writeProgram(bin / "dpkg", "exit 1\n");
        // Running the remaining words through exec keeps the environment, so apt-get is still
        // looked up on the test's PATH and still sees PZ_APT_FAILS, and its exit status comes back
        // unchanged.
        writeProgram(bin / "sudo", "exec \"$@\"\n");
        // The error comes after the thousand lines, so it is the end of the log that has to show
        // it. An unset and an empty PZ_APT_FAILS both mean success.
        writeProgram(bin / "apt-get",
                     "[ \"$1\" = update ] && exit 0\n"
                     "for i in $(seq 1000); do echo \"Unpacking package-$i ...\"; done\n"
                     "[ -z \"${PZ_APT_FAILS:-}\" ] || { echo 'E: Unable to locate package x'; exit 100; }\n");
        // A call without --build first counts as configuring and succeeds at once. The two
        // failures differ in where the error stands: PZ_BUILD_FAILS puts it last, after 300 lines,
        // while PZ_BUILD_FAILS_EARLY follows it with 320 notes.
        writeProgram(bin / "cmake",
                     "[ \"$1\" = --build ] || { echo '-- Configuring done'; exit 0; }\n"
                     "[ -z \"${PZ_BUILD_FAILS_EARLY:-}\" ] || { echo '[1/300] Building CXX object o1.o';\n"
                     "  echo 'FAILED: o1.o'; echo 'c++ -c o1.cpp'; echo \"o1.cpp: In function 'int main()':\";\n"
                     "  echo \"o1.cpp:9:15: error: no match for 'operator<<'\";\n"
                     "  for i in $(seq 320); do echo \"ostream:$i: note: candidate $i: template\"; done; exit 1; }\n"
                     "for i in $(seq 300); do echo \"[$i/300] Building CXX object o$i.o\"; done\n"
                     "[ -z \"${PZ_BUILD_FAILS:-}\" ] || { echo 'error: o300.cpp: expected ;'; exit 1; }\n");
        // The host lies under the release folder, not in bin, because the run script gets that
        // place from PZ_RELEASE_DIR. The manifest's 4 is the size of the picture: "png" and the
        // line end that echo adds.
        writeProgram(tree / "release" / "apps" / "kestrum-host",
                     "while [ $# -gt 0 ]; do [ \"$1\" = --out ] && out=$2; shift; done\n"
                     "mkdir -p \"$out\"; echo png > \"$out/picture.png\"\n"
                     "printf 'PNGf picture.png 4\\nSIZE 10 10\\n' > \"$out/manifest.txt\"\n");
    }
    void TearDown() override { fs::remove_all(tree); }

    // The relative paths in command resolve against the tree, since the shell changes there first.
    // $PATH stays outside the quotes so that the shell expands it and real tools such as seq
    // remain reachable. environment is pasted in unquoted as NAME=value words, which hold for this
    // one command.
    pztest::RunResult runScript(const std::string& command, const std::string& environment = "") {
        return pztest::run("cd " + pztest::shellQuote(tree.string()) + " && PATH=" +
                           pztest::shellQuote((tree / "bin").string()) + ":$PATH PZ_RELEASE_DIR=" +
                           pztest::shellQuote((tree / "release").string()) + " " + environment + " " + command);
    }

    fs::path tree;
};

// Only the start of the line is compared, so packages listed after these two can change freely.
const char* const kSetupLine = "setup: installing cmake ninja-build ";

TEST_F(RunScripts, SetupPrintsOneLineAndLogsWhatAptPrints) {
    const pztest::RunResult r = runScript("scripts/setup");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.rfind(kSetupLine, 0), 0u) << r.output;
    // The ending is ten characters long, line end included.
    EXPECT_EQ(r.output.substr(r.output.size() - 10), " ... done\n");
    // The first line end being the last character proves there is exactly one line.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "more than one line:\n" << r.output;
    const std::string log = pztest::readText(tree / "build" / "setup.log");
    EXPECT_NE(log.find("Unpacking package-1 ...\n"), std::string::npos);
    EXPECT_NE(log.find("Unpacking package-1000 ...\n"), std::string::npos);
}

TEST_F(RunScripts, AFailedStepShowsTheEndOfItsLogAndWhereItIs) {
    struct Case {
        const char* command;
        const char* environment;
        const char* log;
        const char* lastLine;
    };
    const Case cases[] = {
        {"scripts/setup", "PZ_APT_FAILS=1", "build/setup.log", "E: Unable to locate package x"},
        {"scripts/run s.txt --out pictures", "PZ_BUILD_FAILS=1", "release/build.log", "error: o300.cpp: expected ;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const pztest::RunResult r = runScript(c.command, c.environment);
        const std::string log = (tree / c.log).string();
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.output.find(" ... failed\nThe last lines of " + log + ":\n"), std::string::npos) << r.output;
        // The log's last line must stand directly above the pointer to the whole log, with nothing
        // between them.
        EXPECT_NE(r.output.find(std::string(c.lastLine) + "\n(the whole log: " + log + ")\n"), std::string::npos)
            << r.output;
        // With the error as the last line, 25 lines of log reach back to package-977; package-975
        // would appear only from 27 lines on.
        EXPECT_EQ(r.output.find("package-975 "), std::string::npos) << "more than the log's end shown";
        EXPECT_NE(pztest::readText(log).find(c.lastLine), std::string::npos);
        // The host stub creates its --out folder itself, so the folder's absence shows that it was
        // not started.
        EXPECT_FALSE(fs::exists(tree / "pictures")) << "the host ran after a failed build";
    }
}

// A long diagnostic (an operator's template candidates) ends its log hundreds of lines below the
// line that says what failed: that line and the first error are shown above the log's end.
TEST_F(RunScripts, AFailedBuildShowsWhereItFailedAboveTheEndOfItsLog) {
    const pztest::RunResult r = runScript("scripts/run s.txt --out pictures", "PZ_BUILD_FAILS_EARLY=1");
    const std::string log = (tree / "release" / "build.log").string();
    EXPECT_NE(r.status, 0);
    // The log has 326 lines: one from configuring, five up to the error, then 320 notes. The
    // excerpt ends three lines after the error, and the last 25 lines begin at candidate 296.
    const std::string shown = " ... failed\nWhere it failed, in " + log +
                              ":\n"
                              "-- Configuring done\n"
                              "[1/300] Building CXX object o1.o\n"
                              "FAILED: o1.o\n"
                              "c++ -c o1.cpp\n"
                              "o1.cpp: In function 'int main()':\n"
                              "o1.cpp:9:15: error: no match for 'operator<<'\n"
                              "ostream:1: note: candidate 1: template\n"
                              "ostream:2: note: candidate 2: template\n"
                              "ostream:3: note: candidate 3: template\n"
                              "The last lines of " +
                              log + ":\nostream:296: note: candidate 296: template\n";
    EXPECT_NE(r.output.find(shown), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("ostream:320: note: candidate 320: template\n(the whole log: " + log + ")\n"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("candidate 4:"), std::string::npos) << "more than the lines around the error shown";
}

// A failing stage does not stop the test command: the release requests and the clang build run
// after the sanitized tests failed, and the run ends with every stage and test that failed, each
// once, a parameterised case by its name alone where its lines add ", where GetParam() = ...".
TEST_F(RunScripts, TestRunsEveryStageAndEndsWithTheStagesAndTestsThatFailed) {
    const fs::path stages = tree / "stages.txt";
    // Replaces the fixture's cmake. It creates the build folder, which ctest is then run in, and
    // records each build in stages.txt. Only the folder ending in -clang fails.
    writeProgram(tree / "bin" / "cmake",
                 "[ \"$1\" = --build ] || exit 0\n"
                 "mkdir -p \"$2\"; echo \"built $2\" >> " + pztest::shellQuote(stages.string()) + "\n"
                 "case $2 in *-clang) echo 'error: unused variable'; exit 1 ;; esac\n");
    // Names each failed test more than once, with a time, with a parameter and bare, as well as in
    // ctest's own list, so the summary has to strip and merge them.
    writeProgram(tree / "bin" / "ctest",
                 "echo \"tested in $PWD\" >> " + pztest::shellQuote(stages.string()) + "\n"
                 "case $PWD in */test-release) echo '100% tests passed'; exit 0 ;; esac\n"
                 "echo '[ RUN      ] PdfPictures.Vast'; echo '[  FAILED  ] PdfPictures.Vast (12 ms)'\n"
                 "echo '[ RUN      ] Sizes/Scaled.Draws/3'\n"
                 "echo '[  FAILED  ] Sizes/Scaled.Draws/3, where GetParam() = 4 (7 ms)'\n"
                 "echo '[  FAILED  ] 2 tests, listed below:'; echo '[  FAILED  ] PdfPictures.Vast'\n"
                 "echo '[  FAILED  ] Sizes/Scaled.Draws/3'\n"
                 "echo; echo 'The following tests FAILED:'\n"
                 "printf '\\t  7 - test_e2e_2 (Failed)\\n'; exit 8\n");
    const pztest::RunResult r = runScript("scripts/test");
    EXPECT_NE(r.status, 0);
    const std::string build = (tree / "build").string();
    // The order is checked too, and no ctest run follows the failed clang build.
    EXPECT_EQ(pztest::readText(stages), "built " + build + "/test\ntested in " + build + "/test\nbuilt " +
                                            build + "/test-release\ntested in " + build +
                                            "/test-release\nbuilt " + build + "/test-clang\n");
    const std::string summary = "test: 2 of 3 stages failed:\n"
                                "  sanitized build and tests\n"
                                "    PdfPictures.Vast\n"
                                "    Sizes/Scaled.Draws/3\n"
                                "    test_e2e_2 (Failed)\n"
                                "  clang compile\n";
    // Without this stop, a shorter output would make the unsigned subtraction below wrap around.
    ASSERT_GE(r.output.size(), summary.size()) << r.output;
    EXPECT_EQ(r.output.substr(r.output.size() - summary.size()), summary) << r.output;
}

TEST_F(RunScripts, RunPrintsOneLineAStepThenWhereThePicturesWent) {
    const pztest::RunResult r = runScript("scripts/run s.txt --out pictures --database db/sales.fmp12");
    ASSERT_EQ(r.status, 0) << r.output;
    std::istringstream lines(r.output);
    std::string setup, build, pictures, more;
    std::getline(lines, setup);
    std::getline(lines, build);
    std::getline(lines, pictures);
    EXPECT_EQ(setup.rfind(kSetupLine, 0), 0u) << r.output;
    EXPECT_EQ(build, "build: the release plug-ins and host in " + (tree / "release").string() + " ... done");
    // The script is given relative paths but prints absolute ones; the database file need not
    // exist, as only its folder is named.
    EXPECT_EQ(pictures, "run: picture.png manifest.txt in " + (tree / "pictures").string() +
                            "; files the script saves in " + tree.string() + "/db");
    // A fourth read must fail, so the output is exactly three lines.
    EXPECT_FALSE(std::getline(lines, more)) << r.output;
    EXPECT_NE(pztest::readText(tree / "release" / "build.log").find("[300/300] Building CXX object"), std::string::npos);
}

} // namespace
