/*
 * Checks the text that four static dump functions write to the log. With the log off they must
 * leave it empty; once debugging is started, a table of cases runs each dump and examines the
 * captured lines by position and by substring count.
 */
#include "script/pzCharacter.h"
#include "script/pzConstants.h"
#include "script/pzLimits.h"
#include "script/pzLocalization.h"

#include "base/pzLogFileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using ScriptTablesDump = LogFile;

// Matches anywhere in a line, not just at its start; "Const: " depends on this, since it ends
// labels such as "kNumOfColorConst: 144".
std::size_t countContaining(const Lines& all, const std::string& prefix) {
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const std::string& line) {
        return line.find(prefix) != std::string::npos;
    }));
}

} // namespace

TEST_F(ScriptTablesDump, WritesNothingWhileTheLogIsOff) {
    pzCharacter::dump();
    pzLimits::dump();
    pzLocalization::dump();
    pzConstants::dump();
    EXPECT_TRUE(lines().empty());
}

TEST_F(ScriptTablesDump, EachTableWritesItsHeaderAndOneLinePerConstant) {
    struct Case {
        void (*dump)();
        const char* header;
        const char* sample;   // one labelled line, value included
        const char* linePrefix;
        std::size_t lines;    // labelled lines after the header
    };
    // A null sample marks a table that writes only its three header lines. The pzConstants row
    // expects 1 + 2 * 68 = 137 matching lines.
    const Case cases[] = {
        {&pzCharacter::dump, "pzCharacter", nullptr, nullptr, 0},
        {&pzLimits::dump, "pzLimits", "static const short kMinShortValue:    -32768", "static const", 13},
        {&pzLocalization::dump, "pzLocalization", "kLanguageIDGerman:       2", "kLanguage", 12},
        {&pzConstants::dump, "pzConstants", "kNumOfColorConst: 144", "Const: ", 1 + 2 * 68},   // kNoConst, ids, counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        startDebugging();
        c.dump();
        const Lines all = lines();
        // Guards the all[1] access below; a failure here ends the whole test, leaving later tables
        // unchecked.
        ASSERT_GE(all.size(), 3u);
        EXPECT_NE(all[1].find(c.header), std::string::npos);   // framed by two rules
        if (c.sample != nullptr) {
            EXPECT_EQ(countContaining(all, c.sample), 1u);
            EXPECT_EQ(countContaining(all, c.linePrefix), c.lines);
        } else {
            EXPECT_EQ(all.size(), 3u);
        }
        // A dump must undo its own indentation, as the level is shared through pzLogFile.
        EXPECT_EQ(pzLogFile::getIndent(), 0);
    }
}
