/*
 * Gives log tests a fresh folder and a known starting state, and puts the process-wide switches,
 * indent, clock and environment back afterwards. Tests call the static log functions and then read
 * the file back as lines.
 */
#pragma once

#include "base/pzLogFile.h"

#include "macos/DateTimeUtils.h"
#include "macos/Events.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Each test writes into its own state folder, with the clock and the tick count fixed.
class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = pztest::scratchDir("log");
        setenv("XDG_STATE_HOME", folder.c_str(), 1);
        // The last field is the weekday counted from Sunday as 1, so 2 is the Monday seen in the
        // opening block.
        const DateTimeRec moment{2009, 5, 11, 9, 5, 7, 2};
        SetTimeForTesting(&moment);
        pzLogFile::initDebugging(false);
        pzLogFile::initTracing(false);
        pzLogFile::resetIndent();
    }
    void TearDown() override {
        pzLogFile::initDebugging(false);
        pzLogFile::initTracing(false);
        pzLogFile::resetIndent();
        SetTimeForTesting(nullptr);
        SetTickCountForTesting(nullptr);
        unsetenv("XDG_STATE_HOME");
    }

    std::filesystem::path logPath() const { return folder / "Trelvin.txt"; }

    // A missing file gives an empty list, just like an empty one; a test that must tell them apart
    // checks logPath().
    std::vector<std::string> lines() const {
        std::ifstream in(logPath());
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }

    // Switches debugging on and forgets the opening block.
    void startDebugging() {
        pzLogFile::initDebugging(true);
        pzLogFile::clear();
    }

    std::filesystem::path folder;
};

using Lines = std::vector<std::string>;
