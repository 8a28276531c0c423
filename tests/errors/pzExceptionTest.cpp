/*
 * Checks what an exception keeps from its constructor, which text an error code maps to in English
 * and German, and how getErrorMessage joins the pieces. The first tests read a pzExceptionRuntime
 * directly, and the table test goes to the two text classes. The ExceptionMessage tests pass front
 * end and error settings into getErrorMessage and compare whole strings, so the order of the
 * pieces, the separators and the line ends are fixed here too.
 */
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionInput.h"
#include "errors/pzExceptionRuntime.h"
#include "errors/pzExceptionTexts.h"
#include "settings/pzSettingsError.h"
#include "settings/pzSettingsFrontEnd.h"

#include <gtest/gtest.h>

#include <string>

using namespace Trelvin;

namespace {

const char* kThisFile = "/work/src/values/pzThing.cpp";

} // namespace

TEST(Exception, KeepsCodeAndSourcePosition) {
    const pzExceptionRuntime e(pzErrorConstants::kIndexOutOfRange, 42u, "insert", kThisFile);
    EXPECT_EQ(e.getErrorCode(), 5012);
    EXPECT_EQ(e.getLineNumber(), 42u);
    EXPECT_STREQ(e.getFunctionName(), "insert");
    EXPECT_STREQ(e.getFileName(), "pzThing.cpp");
    EXPECT_STREQ(e.what(), "Index out of range.");
    EXPECT_STREQ(e.where(), "File: pzThing.cpp, Function: insert, Line: 42");
    EXPECT_FALSE(e.getHasOSErrorCode());
    EXPECT_EQ(e.getOSErrorCode(), 0);
    EXPECT_TRUE(e.getAddlInfo().isEmpty());
}

TEST(Exception, FileNameIsThePartAfterTheLastSlash) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // A slash counts as a separator only from the second character on: a/b/c.cpp gives c.cpp and
    // a/b/ gives an empty name, but /c.cpp keeps its leading slash.
    const Case cases[] = {
        {"a/b/c.cpp", "c.cpp"}, {"c.cpp", "c.cpp"}, {"a/b/", ""}, {"/c.cpp", "/c.cpp"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_STREQ(pzExceptionRuntime(0, 1u, "f", c.path).getFileName(), c.expected);
    }
}

TEST(Exception, LongNamesAreCutToTheirBuffers) {
    const std::string function(50, 'f');
    const std::string file(60, 'x');
    // 4294967295 is the largest 32-bit unsigned value, so ten digits is the longest line number.
    // With both names cut to 39 characters, where() comes to 6 + 39 + 12 + 39 + 8 + 10 = 114
    // characters, fixed labels included.
    const pzExceptionRuntime e(1000, 4294967295u, function.c_str(), file.c_str());
    EXPECT_EQ(std::string(e.getFunctionName()), std::string(39, 'f'));
    EXPECT_EQ(std::string(e.getFileName()), std::string(39, 'x'));
    const std::string where = e.where();
    // size() leaves out the terminating zero, hence strictly less. The line number stands last, so
    // it would be the first part lost if the text were cut.
    EXPECT_LT(where.size(), pzException::kMaxWhereLength);
    EXPECT_EQ(where.substr(where.size() - 10), "4294967295");
}

TEST(Exception, WhatIsEnglishAndNarrowedToItsLowByte) {
    EXPECT_STREQ(pzExceptionRuntime(pzErrorConstants::kInvalidFontName, 1u, "f", "g").what(), "Invalid font name.");
    // A code can have a named constant and still no text of its own; it then gets the same
    // fallback as the unknown 123456.
    EXPECT_STREQ(pzExceptionRuntime(pzErrorConstants::kPNGInvalidFile, 1u, "f", "g").what(), "Runtime error.");
    EXPECT_STREQ(pzExceptionRuntime(123456, 1u, "f", "g").what(), "Runtime error.");
}

TEST(Exception, CopiesAreEqualAndSelfAssignmentChangesNothing) {
    pzExceptionRuntime a(pzErrorConstants::kOutOfRange, -50, 7u, "run", "x.cpp", pzString(L"detail"));
    pzExceptionRuntime b(0, 1u, "", "");
    b = a;
    const pzExceptionRuntime c(b);
    EXPECT_STREQ(c.where(), a.where());
    EXPECT_STREQ(c.what(), "Value out of range.");
    EXPECT_EQ(c.getOSErrorCode(), -50);
    EXPECT_TRUE(c.getHasOSErrorCode());
    EXPECT_EQ(c.getAddlInfo().getWString(), L"detail");
    // Through the alias, source and target are one object; an assignment that cleared its text
    // before copying would lose it here.
    auto& self = b;
    b = self;
    EXPECT_STREQ(b.what(), "Value out of range.");
}

TEST(ExceptionTexts, LanguageTwoIsGermanEveryOtherIdEnglish) {
    const pzExceptionRuntime e(pzErrorConstants::kOutOfRange, 1u, "f", "g");
    for (std::int32_t id : {0, 1, 3, 4, 5, 6, -1}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(e.getDescription(id, 1120).getWString(), L"Value out of range.");
    }
    EXPECT_EQ(e.getDescription(2, 1120).getWString(), L"Wert ausserhalb des g\u00fcltigen Bereichs.");
}

TEST(ExceptionTexts, EveryCodeHasItsTexts) {
    struct Case {
        std::int32_t code;
        const wchar_t* english;
        const wchar_t* german;
    };
    // The comparison is exact, so details count: some German entries contain a real umlaut while
    // others spell it ue, and the two QuickTime texts end in a blank.
    const Case cases[] = {
        {0, L"No error.", L"Kein Fehler."},
        {-1, L"Unknown error.", L"Unbekannter Fehler."},
        {1000, L"Syntax error.", L"Syntaxfehler."},
        {1020, L"Invalid font name.", L"Ung\u00fcltiger Schriftname."},
        {1150, L"Clipboard contains invalid data.", L"Zwischenablage enthaelt ungueltige Daten."},
        {1200, L"Function OpenDrawing(...) missing.", L"Funktion OpenDrawing(...) fehlt."},
        {1212, L"Invalid function after CloseDrawing()", L"Ungueltiger Funktionsaufruf nach CloseDrawing()"},
        {1219, L"Invalid nested components.", L"Unerlaubt verschachtelte Komponenten."},
        {1220, L"Function OpenView(...) missing.", L"Funktion OpenView(...) fehlt."},
        {1230, L"Function CloseView(...) missing.", L"Funktion CloseView(...) fehlt."},
        {1240, L"Nested chart definitions.", L"Unerlaubt verschachtelte Diagramme."},
        {1241, L"Function OpenChart(...) missing.", L"Funktion OpenChart(...) fehlt."},
        {1242, L"No chart function defined.", L"Keine Diagrammfunktion definiert."},
        {4014, L"Directory not found.", L"Ordner nicht gefunden."},
        {4015, L"Unknown file name extension.", L"Dateinname ungueltig."},
        {5012, L"Index out of range.", L"Fehler: Ungueltiger Index."},
        {-6001, L"QuickTime error ", L"QuickTime Fehler "},
        {-6014, L"ATSU error.", L"ATSU Fehler."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(pzErrorTextsENG::getDescription(c.code), c.english);
        EXPECT_EQ(pzErrorTextsGER::getDescription(c.code), c.german);
    }
    for (std::int32_t code : {1250, 1252, 1260, 1262, 2003, 3003, 4060, 4069, 5001, 5100, 5102, -6002, -6011,
                              -7000, -7011, -32768, 999}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(pzErrorTextsENG::getDescription(code), L"Runtime error.");
        EXPECT_EQ(pzErrorTextsGER::getDescription(code), L"Runtime Fehler.");
    }
}

// GoogleTest builds a new fixture object for each test, so a switch turned off in one test is back
// at its default in the next.
class ExceptionMessage : public ::testing::Test {
protected:
    pzSettingsFrontEnd frontEnd;
    pzSettingsError settings;
    const char* where = "File: x.cpp, Function: read, Line: 9\n";
};

TEST_F(ExceptionMessage, InputWithDefaultsShowsPlaceDescriptionPartAndWhere) {
    // The indexes 1 and 2 are zero-based and come back one higher, as argument 2 and element 3.
    // The 17 is not printed.
    const pzExceptionInput e(1120, 3, 17, 1, 2, pzString(L"addrect"), pzString(L"AddRect(1;--->x<---)"), 9u,
                             "read", "x.cpp");
    EXPECT_EQ(e.getArgIndex(), 2);
    EXPECT_EQ(e.getElemIndex(), 3);
    EXPECT_EQ(e.getErrorMessage(frontEnd, settings).getWString(),
              L"Line 3: Function \"addrect\": Argument #2: Element #3: Value out of range.\n"
              L"AddRect(1;--->x<---)\n"
              L"File: x.cpp, Function: read, Line: 9\n");
    frontEnd.setLanguageID(pzSettingsFrontEnd::kLanguageIDGerman);
    // Turning the location off removes only the File line; the excerpt with the arrows stays. The
    // German place also writes its numbers without #.
    settings.setDoShowLocation(false);
    EXPECT_EQ(e.getErrorMessage(frontEnd, settings).getWString(),
              L"Zeile 3: Funktion \"addrect\": Argument 2: Element 3: Wert ausserhalb des g\u00fcltigen Bereichs.\n"
              L"AddRect(1;--->x<---)\n");
}

TEST_F(ExceptionMessage, InputPlacePiecesNest) {
    settings.setDoShowLocation(false);
    // The place is nested: line, then function, then argument and element, and a missing outer
    // piece drops what is inside it. With line -1 the message omits the function too, though a
    // name is given.
    const pzExceptionInput noLine(1140, -1, 4, 0, 0, pzString(L"f"), pzString(), 9u, "read", "x.cpp");
    EXPECT_EQ(noLine.getErrorMessage(frontEnd, settings).getWString(), L"Value error.\n");
    // Here the line is present, but the -1 after it suppresses the function and with it the
    // argument. The empty excerpt adds no blank line.
    const pzExceptionInput noFunction(1140, 5, -1, 0, 0, pzString(L"f"), pzString(), 9u, "read", "x.cpp");
    EXPECT_EQ(noFunction.getErrorMessage(frontEnd, settings).getWString(), L"Line 5: Value error.\n");
    const pzExceptionInput bare(1140, 9u, "read", "x.cpp");
    EXPECT_EQ(bare.getErrorMessage(frontEnd, settings).getWString(), L"Value error.\n");
}

TEST_F(ExceptionMessage, CodePrefixAndSwitches) {
    settings.setMessagePrefix(pzString(L">> "));
    settings.setDoShowErrorCode(true);
    settings.setDoShowLocation(false);
    settings.setDoShowAddlInfo(false);
    const pzExceptionRuntime e(5012, 9u, "read", "x.cpp");
    EXPECT_EQ(e.getErrorMessage(frontEnd, settings).getWString(), L">> 5012: Index out of range.\n");
    // The colon after the code appears only when a description follows, so just the prefix and the
    // number are left.
    settings.setDoShowDescription(false);
    EXPECT_EQ(e.getErrorMessage(frontEnd, settings).getWString(), L">> 5012\n");
}

TEST_F(ExceptionMessage, RuntimeShowsSystemCodeWhereAndAdditionalInformation) {
    const pzExceptionRuntime plain(5012, 9u, "read", "x.cpp");
    // The location already ends in a newline and the message adds another, so the output closes
    // with an empty line.
    EXPECT_EQ(plain.getErrorMessage(frontEnd, settings).getWString(),
              std::wstring(L"Index out of range.\n") + pzString(where).getWString() + L"\n");
    const pzExceptionRuntime withCode(3000, -1, 9u, "read", "x.cpp", pzString(L"limit"));
    settings.setDoShowLocation(false);
    EXPECT_EQ(withCode.getErrorMessage(frontEnd, settings).getWString(), L"Too many objects. (-1)\nlimit\n");
}
