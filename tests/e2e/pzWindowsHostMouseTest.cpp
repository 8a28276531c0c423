// The mouse function through the command-line host, after a whole request: with --windows
// the host lays out its windows and the Windows plug-in reads the cursor in the front
// document; without, the default plug-in reads the host's front window.
#include "pzE2eSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kScript = "OpenDrawing(60;40)\nAddRect(5;5;20;10;255 0 0)\n";

std::string standardOutput(const pze2e::HostRun& run) {
    return pze2e::readText(run.out.parent_path() / "stdout.txt");
}

} // namespace

TEST(WindowsHostMouse, TheMouseFunctionAnswersThePositionInTheFrontDocumentAfterTheDraw) {
    struct Case { std::string name; std::string options; std::string line; };
    const Case cases[] = {
        {"win-mouse", "--windows --mouse 10,20", "mouse: 10 20\n"},
        {"win-mouse-left", "--windows --mouse -5,7", "mouse: -5 7\n"},
        // A listed host version adds the scroll positions (0 here) and takes off no bars.
        {"win-mouse-listed", "--windows --host-version 'Host 8.5v1' --mouse 33,44", "mouse: 33 44\n"},
        {"mac-mouse", "--mouse 10,20", "mouse: 10 20\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const pze2e::HostRun run = pze2e::runHost(c.name, kScript, c.options, {});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(standardOutput(run), c.line);
        EXPECT_NE(pze2e::readText(run.out / "manifest.txt").find("PNGf"), std::string::npos);
    }
}

TEST(WindowsHostMouse, WithoutTheMouseOptionNothingIsAskedAndABadPositionIsRefused) {
    const pze2e::HostRun quiet = pze2e::runHost("win-no-mouse", kScript, "--windows", {});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(standardOutput(quiet), "");
    for (const std::string bad : {"10", "10,", ",5", "1.5,2", "40000,1", "3,4x"}) {
        SCOPED_TRACE(bad);
        const pze2e::HostRun refused = pze2e::runHost("win-bad-mouse", kScript, "--windows --mouse " + bad, {});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_NE(refused.err.find("--mouse takes X,Y"), std::string::npos) << refused.err;
    }
}
