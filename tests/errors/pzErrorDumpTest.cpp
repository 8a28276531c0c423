/*
 * Checks what an error and the list of error texts write to the log, which stays empty until
 * startDebugging is called.
 */
#include "errors/pzError.h"
#include "errors/pzErrorTexts.h"

#include "../base/pzLogFileFixture.h"

#include <gtest/gtest.h>

TEST_F(LogFile, ErrorDumpWritesHeaderAndFields) {
    pzError error;
    error.set(pzError::kFileNotFound, L"pzReadFile/open/1", L"a.png");
    error.dump(1, L"");   // the log is off: nothing
    EXPECT_TRUE(lines().empty());
    startDebugging();
    // A depth of 0 writes nothing, so the seven lines below come from the next call alone.
    error.dump(0, L"pzDrawing");
    error.dump(1, L"pzDrawing");
    EXPECT_EQ(lines(), (Lines{"   -----------------", "   pzDrawing/pzError", "   -----------------",
                              "   short   errorCode:     4000", "   wstring messagePrefix: \"\"",
                              "   wstring location:      \"pzReadFile/open/1\"", "   wstring addlInfo:      \"a.png\""}));
    // The dump must undo its indentation, or later entries would be shifted.
    EXPECT_EQ(pzLogFile::getIndent(), 0);
}

TEST_F(LogFile, ErrorTextsDumpEveryPair) {
    startDebugging();
    pzErrorTexts::dump();
    const Lines written = lines();
    // Three heading lines, then an English and a German line for each text.
    ASSERT_EQ(written.size(), 3u + 2u * pzErrorTexts::kNumOfTexts);
    EXPECT_EQ(written[3], "   kLine: \"Line\"");
    EXPECT_EQ(written[4], "   kLine: \"Zeile\"");
}
