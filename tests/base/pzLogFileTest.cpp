/*
 * Drives the static log functions and compares the file they write, line by line, with the
 * expected text. The fixture starts each test with both switches off and the indent at 0, so a
 * test first switches on what it needs. Most checks of written lines begin with startDebugging(),
 * which also removes the opening block so that only the test's own lines remain. Helpers that only
 * build text, such as paths, indices and tick counts, are checked directly.
 */
#include "base/pzLogFile.h"

#include "macos/Events.h"
#include "pzLogFileFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The indent moves even while the switches are off, so the 0 at the end comes from clear(), which
// resets it. Nothing may create the file.
TEST_F(LogFile, WritesNothingWhileTheSwitchesAreOff) {
    pzLogFile::increaseIndent();
    pzLogFile::write("label: ", std::int16_t{3});
    pzLogFile::writeClassHeader(L"path", L"");
    pzLogFile::writeDivider();
    pzLogFile::trace(1, "run", "a.cpp", "text");
    pzLogFile::writeRGBColorPalette(2);
    pzLogFile::clear();
    EXPECT_FALSE(std::filesystem::exists(logPath()));
    EXPECT_EQ(pzLogFile::getIndent(), 0);
}

TEST_F(LogFile, LivesInTheUsersStateFolder) {
    EXPECT_EQ(pzLogFile::getFilePath(), (folder / "Trelvin.txt").string());
    // A relative folder is ignored in favour of the one below HOME. The path is worked out anew at
    // each call, so the changed variable takes effect at once.
    setenv("XDG_STATE_HOME", "relative/folder", 1);
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(pzLogFile::getFilePath(), std::string(home) + "/.local/state/Trelvin.txt");
}

TEST_F(LogFile, AFileThatCannotBeOpenedLosesTheOutputSilently) {
    // A plain file stands where the folder should be, so opening a log below it fails whatever
    // rights the user has.
    const std::filesystem::path blocker = folder / "not-a-folder";
    std::ofstream(blocker) << "x";
    setenv("XDG_STATE_HOME", blocker.c_str(), 1);
    pzLogFile::initDebugging(true);
    pzLogFile::increaseIndent();
    pzLogFile::write("label: ", 1, 2);
    pzLogFile::clear();
    // The failed open neither turns the switch off nor keeps clear() from resetting the indent.
    EXPECT_TRUE(pzLogFile::mDoDebug);
    EXPECT_EQ(pzLogFile::getIndent(), 0);
    EXPECT_FALSE(std::filesystem::exists(blocker / "Trelvin.txt"));
}

TEST_F(LogFile, SwitchingDebuggingOnWritesTheOpeningBlockOnce) {
    pzLogFile::increaseIndent();
    pzLogFile::initDebugging(true);
    // One indent step is three blanks, placed before the 60 dashes; the date line between the
    // dividers is not indented.
    const std::string divider = "   " + std::string(60, '-');
    EXPECT_EQ(lines(), (Lines{divider, "Mon, 2009-05-11 09:05:07", divider}));
    pzLogFile::write("x");
    pzLogFile::initDebugging(true);
    // Three opening lines and "x" make four: switching on again while already on adds nothing.
    // Switching tracing on then empties the file.
    EXPECT_EQ(lines().size(), 4u);
    pzLogFile::initTracing(true);
    EXPECT_TRUE(lines().empty());
}

TEST_F(LogFile, TraceLinesAreGatedByTracingAlone) {
    pzLogFile::initDebugging(true);
    pzLogFile::clear();
    pzLogFile::trace(131, "run", "/src/Widget.src", "init() passed");
    EXPECT_TRUE(lines().empty());
    pzLogFile::initDebugging(false);
    pzLogFile::initTracing(true);
    pzLogFile::increaseIndent();
    pzLogFile::trace(131, "run", "/src/Widget.src", "init() passed");
    pzLogFile::trace(7, "", "Widget.src", "");
    pzLogFile::write("not written");
    // A trace line keeps only the file name from the path, drops the function part when the name
    // is empty, and ignores the indent. The plain write is missing because debugging is off.
    EXPECT_EQ(lines(), (Lines{"Class: Widget.src, Function: run, Line: 131 init() passed", "Class: Widget.src, Line: 7"}));
}

TEST_F(LogFile, ClassHeadersAndDividers) {
    startDebugging();
    pzLogFile::writeClassHeader(L"abcd", L"");
    pzLogFile::writeClassHeader(std::wstring(25, L'p'), L"info");
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(L"", L"");
    pzLogFile::writeDivider(L'=', 0);
    pzLogFile::writeDivider(L'=', 3);
    const std::string ten(10, '-');
    const std::string rule25(25, '-');
    // The rules are as long as the path but at least 10 characters, and the added info does not
    // lengthen them. A divider of length 0 still writes its line, holding just the indent.
    EXPECT_EQ(lines(), (Lines{ten, "abcd", ten, rule25, std::string(25, 'p') + " (info)", rule25, "   " + ten, "   ",
                              "   " + ten, "   ", "   ==="}));
}

TEST_F(LogFile, IndentCountsBlanksAndNeverGoesNegative) {
    pzLogFile::increaseIndent();
    pzLogFile::increaseIndent();
    EXPECT_EQ(pzLogFile::getIndent(), 6);
    EXPECT_EQ(pzLogFile::addIndent(), L"      ");
    for (std::int32_t start : {0, 1, 2}) {
        // Set directly, because whole steps of three would never reach 1 or 2; a decrease from
        // there must stop at 0.
        pzLogFile::mIndent = start;
        pzLogFile::decreaseIndent();
        EXPECT_EQ(pzLogFile::getIndent(), 0);
    }
}

TEST_F(LogFile, TickCountText) {
    struct Case {
        std::uint32_t ticks;
        const wchar_t* text;
    };
    // Sixty ticks make a second, and the hundredths are cut off, not rounded: 7384 / 60 is
    // 123.066..., written as 123.06.
    for (const Case& c : {Case{7384, L"TIMESTAMP: 123.06 [sec]"}, Case{7410, L"TIMESTAMP: 123.50 [sec]"},
                          Case{60, L"TIMESTAMP: 1.00 [sec]"}, Case{59, L"TIMESTAMP: 0.98 [sec]"}}) {
        SCOPED_TRACE(c.ticks);
        SetTickCountForTesting(&c.ticks);
        EXPECT_EQ(pzLogFile::getTickCount(), c.text);
    }
}

TEST_F(LogFile, PathsIndicesAndWidening) {
    EXPECT_EQ(pzLogFile::getNewPath(L"", "pzError"), L"pzError");
    EXPECT_EQ(pzLogFile::getNewPath(L"pzUserSettings", "pzError"), L"pzUserSettings/pzError");
    EXPECT_EQ(pzLogFile::addIndex(8, 3), L"[3]  ");
    // The index is padded to the number of digits in the count, not in the highest index: a count
    // of 10 gives two places even though 9 is the last index. A count of 1000000 yields a single
    // blank instead.
    EXPECT_EQ(pzLogFile::addIndex(120, 7), L"[  7]  ");
    EXPECT_EQ(pzLogFile::addIndex(120, 45), L"[ 45]  ");
    EXPECT_EQ(pzLogFile::addIndex(10, 9), L"[ 9]  ");
    EXPECT_EQ(pzLogFile::addIndex(1000000, 5), L" ");
    // Each byte becomes the character with the same code, so 0xE9 turns into U+00E9 without any
    // UTF-8 decoding.
    EXPECT_EQ(pzLogFile::toWString("ab\xE9"), L"ab\u00e9");
}

TEST_F(LogFile, ScalarLines) {
    startDebugging();
    pzLogFile::write("s: ", std::int16_t{3}, std::int16_t{4});
    pzLogFile::write("u: ", std::uint16_t{3}, std::uint16_t{4});
    // A single unsigned 16-bit value is written as a character with its decimal and hex codes,
    // while two of them are written as plain numbers. Likewise, one floating-point value gets 15
    // decimals, and several get the short form.
    pzLogFile::write("c: ", std::uint16_t{65});
    pzLogFile::write("c: ", std::uint16_t{3});
    pzLogFile::write("l: ", -1, 2, 3, 4);
    pzLogFile::write("ul: ", 4294967295u);
    pzLogFile::write("b: ", true, false);
    pzLogFile::write("d: ", 0.5);
    pzLogFile::write("f: ", 0.5f);
    pzLogFile::write("f: ", 0.5f, 2.0f);
    pzLogFile::write("d: ", 0.5, 2.0, 1e-5);
    pzLogFile::write("t");
    // A quote given as a single character is escaped, but one inside a string is written as it is.
    pzLogFile::write("q: ", L'"');
    pzLogFile::write("a: ", L'a');
    pzLogFile::write("p: ", Trelvin::pzString(L"x\"y"));
    EXPECT_EQ(lines(), (Lines{"s: 3 4", "u: 3 4", "c: A  65 0x41", "c: \x03   3 0x3", "l: -1 2 3 4", "ul: 4294967295",
                              "b: true false", "d: 0.500000000000000", "f: 0.500000000000000", "f: 0.5 2",
                              "d: 0.5 2 1e-05", "t", "q: \"\\\"\"", "a: \"a\"", "p: \"x\"y\""}));
}

TEST_F(LogFile, Arrays) {
    startDebugging();
    const std::int32_t longs[] = {5, -6};
    pzLogFile::write("arr:", 2, longs);
    // A count of 0 leaves only the label, and with an empty label no line at all.
    pzLogFile::write("none:", 0, longs);
    pzLogFile::write("", 0, longs);
    const double a[] = {0.5, 2.0};
    const double b[] = {1e-5, 3.25};
    pzLogFile::write("pairs:", 2, a, b);
    const wchar_t* texts[] = {L"x", L"y"};
    pzLogFile::write("", 2, texts);
    EXPECT_EQ(lines(), (Lines{"arr:", "[0]  5", "[1]  -6", "none:", "pairs:", "[0]  0.5   1e-05", "[1]  2   3.25",
                              "[0]  x", "[1]  y"}));
}

TEST_F(LogFile, CharacterCodes) {
    startDebugging();
    pzLogFile::writeAscii("l", L"Hi");
    pzLogFile::writeAscii("l", std::wstring(L"Hi"));
    pzLogFile::writeUnicode("u", std::wstring(L"\u00e9"));
    pzLogFile::writeAscii("c", L'A');
    pzLogFile::writeUnicode("e", std::wstring());
    // Each call writes three lines: the text, the decimal codes and the hex codes. The pointer,
    // string and single-character forms differ in blanks and in the 0x prefix, so each is pinned
    // down separately.
    EXPECT_EQ(lines(), (Lines{"l<Hi>", "l<72 105>", "l<0x48 0x69 >", "l<Hi>", "l<72 105 >", "l<0x48 0x69 >",
                              "u<\xC3\xA9>", "u<233 233 >", "u<0xe9 >", "c<A>", "c<65>", "c<41>", "e<>", "e<>",
                              "e<>"}));
}

TEST_F(LogFile, GreyScalePaletteScript) {
    startDebugging();
    pzLogFile::writeRGBGrayScalePalette(1);
    // A count of n gives n + 1 boxes per row, each 288 / n wide. The second row runs from white to
    // black and starts one box further left, here at 56 - 288 = -232.
    EXPECT_EQ(lines(), (Lines{"  AddRect(56;216;288;35;0 0 0)", "  AddRect(344;216;288;35;255 255 255)",
                              "  AddRect(-232;164;288;35;255 255 255)", "  AddRect(56;164;288;35;0 0 0)"}));
    pzLogFile::clear();
    pzLogFile::writeRGBGrayScalePalette(4);
    const Lines four = lines();
    ASSERT_EQ(four.size(), 10u);
    // Grey levels are cut to whole numbers: 255 / 4 gives 63, and three quarters of 255 gives 191.
    // The left edge is 56 + 72 = 128.
    EXPECT_EQ(four[1], "  AddRect(128;216;72;35;63 63 63)");
    EXPECT_EQ(four[3], "  AddRect(272;216;72;35;191 191 191)");
    EXPECT_EQ(four[6], "  AddRect(56;164;72;35;191 191 191)");
    pzLogFile::clear();
    pzLogFile::writeRGBGrayScalePalette(0);
    pzLogFile::writeRGBColorPalette(0);
    pzLogFile::writeRGBColorPalette(-3);
    EXPECT_TRUE(lines().empty());
}

TEST_F(LogFile, ColourCirclePaletteScript) {
    startDebugging();
    pzLogFile::writeRGBColorPalette(1);
    // One step per colour pair gives six boxes around the circle from red to magenta, three to a
    // row, each 288 / 3 = 96 wide.
    EXPECT_EQ(lines(), (Lines{"  AddRect(56;60;96;35;255 0 0)", "  AddRect(152;60;96;35;255 255 0)",
                              "  AddRect(248;60;96;35;0 255 0)", "  AddRect(56;112;96;35;0 255 255)",
                              "  AddRect(152;112;96;35;0 0 255)", "  AddRect(248;112;96;35;255 0 255)"}));
}

TEST_F(LogFile, CharacterListingCountsAcrossCallsAndStopsAtTheTableEnd) {
    startDebugging();
    // The counter is static and the fixture does not reset it, so the test sets its own start.
    pzLogFile::charCounter = 0;
    pzLogFile::writeAsciiConverter(L"first", L"\u00e9b");
    pzLogFile::writeAsciiConverter(L"second", L"cde");
    EXPECT_EQ(lines(), (Lines{"first", "charCounter: 0", "case 0xe9: newChar = 0x80; break;",
                              "case 0x62: newChar = 0x81; break;", "", "second", "charCounter: 2",
                              "case 0x63: newChar = 0x82; break;", "case 0x64: newChar = 0x83; break;",
                              "case 0x65: newChar = 0x84; break;", ""}));
    pzLogFile::clear();
    // The new code is 0x80 plus the counter, so 127 gives 0xFF, the last one-byte code. The "y"
    // after it gets no line.
    pzLogFile::charCounter = 127;
    pzLogFile::writeAsciiConverter(L"last", L"xy");
    EXPECT_EQ(lines(), (Lines{"last", "charCounter: 127", "case 0x78: newChar = 0xFF; break;", ""}));
}
