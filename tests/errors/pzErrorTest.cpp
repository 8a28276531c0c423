/*
 * Checks how an error object turns its code, place and details into a message, and what its
 * setters keep or clear. Most tests fill an error with one of the set overloads and compare
 * getErrorMessage for a language and a string of flags. The first flag switches the code on, the
 * second chooses how much detail follows, and the remaining characters are put in front of the
 * message. The last tests cover the owner that passes calls on to its error, and the settings that
 * supply the message prefix.
 */
#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"
#include "errors/pzErrorTexts.h"
#include "settings/pzErrorSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Language numbers as the message functions take them; German is the only one tested that changes
// the text.
constexpr std::int16_t kEnglish = 1;
constexpr std::int16_t kGerman = 2;

// The parsing error of the examples: line 3, function "addrect", argument 2, value out of range.
void setAddRectError(pzError& error) {
    // The arguments after the code are the line, the function name, the argument index and the
    // part of the script, in which the arrows already mark the wrong value.
    error.set(pzError::kOutOfRange, std::int32_t{3}, L"addrect", std::int32_t{2}, L"AddRect(1;--->300<---)");
}

} // namespace

TEST(Error, ParsingErrorMessageInBothLanguages) {
    pzError error;
    setAddRectError(error);
    // Each known part of the place adds a piece ending in a colon, then comes the description, and
    // the script part gets a line of its own.
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"03"),
              L"Line 3: Function \"addrect\": Argument #2: Value out of range.\nAddRect(1;--->300<---)\n");
    EXPECT_EQ(error.getErrorMessage(kGerman, L"03"),
              L"Zeile 3: Funktion \"addrect\": Argument 2: Wert ausserhalb des gueltigen Bereichs.\n"
              L"AddRect(1;--->300<---)\n");
    // Empty flags mean the same as 03: no code, and detail up to the script part. Each step down
    // takes something away: 02 drops the script part, 01 the place as well.
    EXPECT_EQ(error.getErrorMessage(kEnglish, L""), error.getErrorMessage(kEnglish, L"03"));
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"02"), L"Line 3: Function \"addrect\": Argument #2: Value out of range.\n");
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"01"), L"Value out of range.\n");
}

TEST(Error, ParsingErrorWithoutPlaceOrScriptPart) {
    pzError error;
    // A line of -1 and an empty function name both count as unknown and leave no trace in the
    // message, and the missing script part leaves no empty line.
    error.set(pzError::kSyntaxError, std::int32_t{-1}, L"");
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"03"), L"Syntax error.\n");
    error.set(pzError::kSyntaxError, std::int32_t{7}, L"", L"x", L"pzScript/tokenize/2");
    // The line number is shown even without a function. At level 4 the location follows the script
    // part.
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"04"), L"Line 7: Syntax error.\nx\npzScript/tokenize/2\n");
}

TEST(Error, FlagsChooseCodePrefixAndDetail) {
    pzError clear;
    // An error that is not set has no description, yet the code is still written as 0 when asked
    // for, and a prefix given in the flags appears even with nothing behind it and without a line
    // end.
    EXPECT_EQ(clear.getErrorMessage(kEnglish, L"03"), L"");
    EXPECT_EQ(clear.getErrorMessage(kEnglish, L"13"), L"0\n");
    EXPECT_EQ(clear.getErrorMessage(kEnglish, L"03>> "), L">> ");

    pzError error;
    // This error has a location and additional information but no parsing detail, so levels 4 and
    // 5 each add one line to the description.
    error.set(pzError::kFileNotFound, L"pzReadFile/open/1", L"chart.png");
    struct Case {
        const wchar_t* flags;
        const wchar_t* message;
    };
    // Level 9 suppresses the description: 19 leaves the bare code and 09 nothing at all. In the
    // flags 03 followed by a colon and a blank, those two characters are the prefix. A single 1
    // reads like 13, so a missing second flag falls back to 3.
    const Case cases[] = {
        {L"13", L"4000: File not found.\n"},
        {L"19", L"4000\n"},
        {L"09", L""},
        {L"14", L"4000: File not found.\npzReadFile/open/1\n"},
        {L"05", L"File not found.\npzReadFile/open/1\nchart.png\n"},
        {L"03: ", L": File not found.\n"},
        {L"1", L"4000: File not found.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(error.getErrorMessage(kEnglish, c.flags), c.message);
    }
}

TEST(Error, RuntimeErrorShowsTheSystemCode) {
    pzError error;
    // The second argument is the code reported by the system. It is added in brackets behind a
    // blank, and as this description ends in a blank itself, the message has two.
    error.set(pzError::kQuickTimeError, std::int16_t{-50});
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"03"), L"QuickTime error  (-50)\n");
    // A system code of 0 stands for none, so no brackets are written.
    error.set(pzError::kFileOpenError, std::int16_t{0}, L"pzWriteFile/open/1");
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"04"), L"File open error.\npzWriteFile/open/1\n");
}

TEST(Error, ReadyMadeTextIsReturnedUnchanged) {
    pzError error;
    // The wstring overload stores a finished message under a code of its own. Passing a plain
    // literal would not name that type, hence the explicit conversion.
    error.set(std::wstring(L"Missing script."));
    EXPECT_EQ(error.getErrorCode(), pzError::kErrorWorkaround);
    // Code, prefix and detail flags are all ignored for such a text, and so is the language; no
    // line end is added either.
    for (const wchar_t* flags : {L"", L"03", L"15>>", L"9"}) {
        EXPECT_EQ(error.getErrorMessage(kGerman, flags), L"Missing script.");
    }
}

TEST(Error, EveryCodeHasItsTwoTexts) {
    struct Case {
        std::int16_t code;
        const wchar_t* english;
        const wchar_t* german;
    };
    // Numbers are used here, not the constants, so that a renumbered constant can't go unnoticed
    // by moving the expectation with it.
    const Case cases[] = {
        {1000, L"Syntax error.", L"Syntaxfehler."},
        {1001, L"Invalid comment.", L"Kommentar fehlerhaft."},
        {1010, L"Invalid function name.", L"Funktionsname falsch."},
        {1020, L"Invalid font name.", L"Ungueltiger Schriftname."},
        {1100, L"Too few arguments.", L"Zu wenige Argumente."},
        {1101, L"Too many arguments.", L"Zu viele Argumente."},
        {1110, L"Too few elements.", L"Zu wenige Elemente."},
        {1111, L"Too many elements.", L"Zu viele Elemente."},
        {1112, L"Invalid number of elements.", L"Anzahl der Elemente falsch."},
        {1120, L"Value out of range.", L"Wert ausserhalb des gueltigen Bereichs."},
        {1130, L"Invalid String.", L"Ungueltige Zeichenkette."},
        {1131, L"String too short.", L"Zeichenkette zu kurz."},
        {1132, L"String too long.", L"Zeichenkette zu lang."},
        {1140, L"Value error.", L"Ungueltiger Wert."},
        {1150, L"Clipboard error.", L"Fehler in der Zwischenablage."},
        {1160, L"Invalid constant.", L"Konstante ungueltig."},
        {1170, L"Not enough data.", L"Zu wenig Diagrammdaten."},
        {1180, L"Can't find resource.", L"Resource nicht vorhanden."},
        {1200, L"Function OpenDrawing(...) missing.", L"Funktion OpenDrawing(...) fehlt."},
        {1201, L"Multiple call of function: OpenDrawing()", L"Mehrfachaufruf der Funktion: OpenDrawing()"},
        {1210, L"Function CloseDrawing(...) missing.", L"Funktion CloseDrawing(...) fehlt."},
        {1211, L"Multiple call of function: CloseDrawing()", L"Mehrfachaufruf der Funktion: CloseDrawing()"},
        {1220, L"Can't open new view.", L"Neuer View kann nicht geoeffnet werden."},
        {1230, L"Function OpenView(...) missing.", L"Funktion OpenView(...) fehlt."},
        {1240, L"Nested chart definition.", L"Verschachtelte Diagrammdefinition."},
        {1241, L"Function OpenChart(...) missing.", L"Funktion OpenChart(...) fehlt."},
        {1242, L"No chart function defined.", L"Keine Chartfunktion definiert."},
        {1300, L"Invalid axis index.", L"Ungueltiger Achsenindex."},
        {2000, L"Invalid format.", L"Format ungueltig."},
        {2001, L"Invalid number format.", L"Zahlenformat ungueltig."},
        {2002, L"Invalid date/time format.", L"Datum/Uhrzeitformat ungueltig."},
        {2010, L"ChartData(): Invalid value.", L"ChartData(): Ungueltiger Wert."},
        {2020, L"Invalid image dimension.", L"Ungueltige Bilddimension."},
        {2100, L"Invalid scaling values.", L"Ungueltige Skalierung."},
        {2200, L"Frame too small to draw chart.", L"Zu wenig Platz um Diagramm darzustellen."},
        {2300, L"Curve fitting: Not enough data.", L"Kurvenanpassung: Zu wenig Diagrammdaten."},
        {2350, L"Moving Average: Not enough data.", L"Gleitender Durchschnitt: Zu wenig Diagrammdaten."},
        {2400, L"Path error.", L"Fehlerhafter Pfad."},
        {3000, L"Too many objects.", L"Zu viele Objekte definiert."},
        {3001, L"Too many output files defined.", L"Zu viele Ausgabedateien definiert."},
        {3002, L"Too many subviews.", L"Zu viele Subviews definiert."},
        {3004, L"Too many backgrounds.", L"Zu viele Backgrounds definiert."},
        {3005, L"Too many styles.", L"Zu viele Styles definiert."},
        {4000, L"File not found.", L"Datei nicht gefunden."},
        {4001, L"File exist error.", L"Datei existiert bereits."},
        {4002, L"File creation error.", L"Datei kann nicht erstellt werden."},
        {4003, L"File open error.", L"Datei kann nicht geoeffnet werden."},
        {4004, L"File read error.", L"Datei kann nicht gelesen werden."},
        {4005, L"File write error.", L"Datei kann nicht gesichert werden."},
        {4006, L"File close error.", L"Datei kann nicht geschlossen werden."},
        {4007, L"File exchange error.", L"Datei kann nicht ausgetauscht werden."},
        {4008, L"File delete error.", L"Datei kann nicht geloescht werden."},
        {4009, L"File search error.", L"Datei kann nicht gefunden werden."},
        {4010, L"File error. No such volume.", L"Dateifehler: Volume existiert nicht."},
        {4011, L"File name error.", L"Dateinname ungueltig."},
        {4012, L"File size error.", L"Dateigroesse ungueltig."},
        {4013, L"Unknown file format.", L"Unbekanntes Dateiformat."},
        {4014, L"Directory not found.", L"Ordner nicht gefunden."},
        {5000, L"Out of memory.", L"Ungenuegend Speicher."},
        {5010, L"Division by zero.", L"Fehler: Nulldivision."},
        {5011, L"Invalid logarithmic value.", L"Fehler: Ungueltiger logarithmischer Wert."},
        {-6000, L"QuickDraw error ", L"QuickDraw Fehler "},
        {-6001, L"QuickTime error ", L"QuickTime Fehler "},
        {-6002, L"Out of memory. Try to increase FileMaker Pro's memory size.",
         L"Ungenuegend Speicher. Erhoehen Sie die Speicherzuteilung fuer FileMaker Pro."},
        {-6012, L"QuickTime not available.", L"QuickTime nicht installiert."},
        {-6013, L"QuickTime error: Image compression not available.",
         L"QuickTime Fehler: Image compression nicht installiert."},
        {-6014, L"ATSU error.", L"ATSU Fehler."},
        {-7000, L"Out of memory. Try to increase FileMaker Pro's memory size.",
         L"Ungenuegend Speicher. Erhoehen Sie die Speicherzuteilung fuer FileMaker Pro."},
    };
    // One object serves all cases, which works because each set starts from a cleared error.
    pzError error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        error.set(c.code);
        EXPECT_EQ(error.getDescription(kEnglish), c.english);
        EXPECT_EQ(error.getDescription(kGerman), c.german);
    }
    // Codes without a text of their own, among them numbers inside the ranges listed above such as
    // 1250 and 3003, must get the general text in both languages.
    const std::int16_t generalCodes[] = {-1,    1250,  1251,  1252,  1260,  1261,  1262,  3003,  5012,
                                         -6003, -6004, -6005, -6006, -6007, -6008, -6009, -6010, -6011,
                                         -7001, -7002, -7003, -7004, -7005, -7006, -7007, -7008, -7009,
                                         -7010, -7011, 1234};
    for (std::int16_t code : generalCodes) {
        SCOPED_TRACE(code);
        error.set(code);
        EXPECT_EQ(error.getDescription(kEnglish), L"Runtime error.");
        EXPECT_EQ(error.getDescription(kGerman), L"Runtime Fehler.");
    }
    // Every language number tried here except German answers in English, including 0 and negative
    // values, so an unknown language never yields an empty text.
    for (int language : {0, 1, 3, 4, 5, 6, -1}) {
        EXPECT_EQ(pzErrorTexts::getArgument(static_cast<std::int16_t>(language)), L"Argument #");
    }
    // The blank at the end belongs to the text: the index is appended directly, which gives
    // "Argument 2" here and "Argument #2" in English.
    EXPECT_EQ(pzErrorTexts::getArgument(kGerman), L"Argument ");
}

TEST(Error, CopyIsDeepAndKeepsADetailTheSourceLacks) {
    pzError source;
    setAddRectError(source);
    // The source is reset before the copy is read. If both shared one parsing detail, it would be
    // gone by then.
    pzError copy(&source);
    source.reset();
    ASSERT_NE(copy.getParsingError(), nullptr);
    EXPECT_EQ(copy.getParsingError()->getArgIndex(), 2);

    pzError plain;
    // A runtime error set this way carries no parsing detail, which is the case the next copy
    // needs.
    plain.set(pzError::kFileReadError, L"pzReadFile/read/3");
    copy.set(&plain);
    // Code and location come from the new source, although the older detail stays attached beside
    // them.
    EXPECT_EQ(copy.getErrorCode(), pzError::kFileReadError);
    EXPECT_EQ(copy.getLocation(), L"pzReadFile/read/3");
    ASSERT_NE(copy.getParsingError(), nullptr);   // kept, as the source had none
    EXPECT_EQ(copy.getErrorMessage(kEnglish, L"01"), L"File read error.\n");

    // The cast picks the overload for an error; a bare nullptr would fit the one for settings just
    // as well.
    copy.set(static_cast<const pzError*>(nullptr));
    EXPECT_FALSE(copy.isError());
    EXPECT_NE(copy.getParsingError(), nullptr);   // setDefaults keeps the detail with its defaults
    EXPECT_EQ(copy.getParsingError()->getLineNumber(), pzParsingError::kUndefined);
    // reset goes further than setting from null and removes the detail object altogether.
    copy.reset();
    EXPECT_EQ(copy.getParsingError(), nullptr);
}

TEST(Error, EverySetStartsFromClear) {
    pzError error;
    setAddRectError(error);
    error.set(pzError::kDivisionByZero);
    EXPECT_EQ(error.getParsingError(), nullptr);
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"03"), L"Division by zero.\n");
}

TEST(Error, TakesTheMessagePrefixOfTheSettings) {
    pzErrorSettings settings;
    settings.setMessagePrefix(L"Chart: ");
    pzError error;
    error.set(pzError::kPathError);
    // Settings may be applied after the error is set: they change the prefix and leave the code
    // alone.
    error.set(&settings);
    EXPECT_EQ(error.getMessagePrefix(), L"Chart: ");
    EXPECT_EQ(error.getErrorCode(), pzError::kPathError);
    // Null settings are not ignored: they clear the error, so a caller without settings would lose
    // a code it had set before.
    error.set(static_cast<const pzErrorSettings*>(nullptr));
    EXPECT_FALSE(error.isError());
}

TEST(ErrorOwner, ForwardsToItsError) {
    pzErrorOwner owner;
    EXPECT_FALSE(owner.isError());
    // The owner offers the same arguments as the error: code, system code and location, and all
    // three come back in the message below.
    owner.setError(pzError::kQuickDrawError, std::int16_t{-108}, L"pzDevice/open/1");
    EXPECT_TRUE(owner.isError());
    EXPECT_EQ(owner.getErrorMessage(kEnglish, L"04"), L"QuickDraw error  (-108)\npzDevice/open/1\n");
    // After a reset the owner reports no error and can be used again.
    owner.resetError();
    EXPECT_FALSE(owner.isError());
}

TEST(ErrorSettings, DefaultsCopiesAndTheRequestSetUp) {
    // A new object must show these values, since set(nullptr) at the end goes back to them as
    // well.
    pzErrorSettings settings;
    EXPECT_TRUE(settings.getDoPlayAlertSound());
    EXPECT_FALSE(settings.getDoShowErrorCode());
    EXPECT_TRUE(settings.getDoShowDescription());
    EXPECT_FALSE(settings.getDoShowLocation());
    EXPECT_FALSE(settings.getDoShowAddlInfo());
    EXPECT_TRUE(settings.getDoShowParsingErrorLocation());
    EXPECT_FALSE(settings.getDoShowErrScriptPart());
    EXPECT_FALSE(settings.getDoShowSystemErrorCode());
    EXPECT_EQ(settings.getMaxCharsOfErrScriptPart(), pzErrorSettings::kOneLine);
    EXPECT_EQ(settings.getMessagePrefix(), L"");
    EXPECT_EQ(settings.getErrPartPrefix(), L"--->");
    EXPECT_EQ(settings.getErrPartPostfix(), L"<---");

    // Each value set here differs from its default, so the copy can't pass by merely having been
    // constructed.
    settings.setDoShowLocation(true);
    settings.setDoShowSystemErrorCode(true);
    settings.setMaxCharsOfErrScriptPart(40);
    settings.setErrPartPrefix(L"[");
    // The constructor takes a pointer and copies the values; changing the original later is no
    // concern of the copy.
    const pzErrorSettings copy(&settings);
    EXPECT_TRUE(copy.getDoShowLocation());
    EXPECT_TRUE(copy.getDoShowSystemErrorCode());
    EXPECT_EQ(copy.getMaxCharsOfErrScriptPart(), 40);
    EXPECT_EQ(copy.getErrPartPrefix(), L"[");
    // Null restores the defaults in the same object, both for switches and for texts.
    settings.set(nullptr);
    EXPECT_FALSE(settings.getDoShowLocation());
    EXPECT_EQ(settings.getErrPartPrefix(), L"--->");
}
