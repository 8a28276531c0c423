/*
 * Runs whole scripts through the reader and checks what comes out: error code, message and line on
 * one side, the calls and typed arguments that reach the recording view, the output and the
 * settings on the other. Most tests are tables of scripts, with a new harness for each row so that
 * nothing carries over. Where a test runs several scripts on one harness, the recorded calls and
 * the reader's error start afresh while the settings stay. Two tests leave the reader out and
 * drive the argument text directly.
 */
#include "pzScriptDoubles.h"

#include "script/pzArgumentText.h"
#include "script/pzScriptText.h"
#include "settings/pzErrorSettings.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

namespace {

using pztest::ScriptHarness;

using pztest::kOpen;
using pztest::narrow;

} // namespace

TEST(ScriptMessages, ExactTextsInEnglishAndGerman) {
    struct Case { std::wstring script; std::wstring english; std::wstring german; };
    const Case cases[] = {
        {kOpen + L"\rFoo(1;2)", L"Line 3: Invalid function name.\r--->Foo<---(1;2)\r",
         L"Zeile 3: Funktionsname falsch.\r--->Foo<---(1;2)\r"},
        {L"OpenDrawing(20000;100)",
         L"Line 1: Function \"OpenDrawing\": Argument #1: Value out of range.\rOpenDrawing(--->20000<---;100)\r",
         L"Zeile 1: Funktion \"OpenDrawing\": Argument 1: Wert ausserhalb des gueltigen Bereichs.\r"
         L"OpenDrawing(--->20000<---;100)\r"},
        {L"AddRect(1;1;5;5)", L"Function OpenDrawing(...) missing.\r", L"Funktion OpenDrawing(...) fehlt.\r"},
        {L"OpenDrawing(100;100);", L"Line 1: Syntax error.\rOpenDrawing(100;100)--->;<---\r",
         L"Zeile 1: Syntaxfehler.\rOpenDrawing(100;100)--->;<---\r"},
        {kOpen + L"AddRect(10;10;50;50;255 0)",
         L"Line 2: Function \"AddRect\": Argument #5: Invalid number of elements.\rAddRect(10;10;50;50;--->255 0<---)\r",
         L"Zeile 2: Funktion \"AddRect\": Argument 5: Anzahl der Elemente falsch.\r"
         L"AddRect(10;10;50;50;--->255 0<---)\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.script));
        ScriptHarness english;
        EXPECT_EQ(english.run(c.script, 1), c.english);
        ScriptHarness german;
        EXPECT_EQ(german.run(c.script, 2), c.german);
    }
}

TEST(ScriptMessages, CountsAndPlaces) {
    // An empty message means that just the code is compared.
    struct Case { std::wstring script; std::int16_t code; std::wstring message; };
    // The markers show where the count went wrong. OpenView takes four arguments, so the excerpt
    // marks everything from the separator after the fourth. AddRect(1) ends too early and has its
    // closing parenthesis marked; with empty parentheses there is nothing between the markers. A
    // required place left empty in the middle is reported with its number, here argument 2.
    const Case cases[] = {
        {kOpen + L"OpenView(1;2;3;4;5;6)", pzError::kTooManyArguments,
         L"Line 2: Function \"OpenView\": Too many arguments.\rOpenView(1;2;3;4--->;5;6<---)\r"},
        {kOpen + L"AddRect(1)", pzError::kTooFewArguments,
         L"Line 2: Function \"AddRect\": Too few arguments.\rAddRect(1--->)<---\r"},
        {kOpen + L"AddRect()", pzError::kTooFewArguments,
         L"Line 2: Function \"AddRect\": Too few arguments.\rAddRect(---><---)\r"},
        // The mode position is optional: four numbers leave the last coordinate missing.
        {kOpen + L"AddClipRect(2;10;100;100)", pzError::kTooFewArguments, L""},
        {kOpen + L"AddRect(1;;3;4)", pzError::kTooFewArguments,
         L"Line 2: Function \"AddRect\": Argument #2: Too few arguments.\rAddRect(1;---><---;3;4)\r"},
        {kOpen + L"OpenChart(1)", pzError::kTooManyArguments, L""},
        {kOpen + L"AddClipReset(1)", pzError::kTooManyArguments, L""},
        {L"SaveAsPNGFile()", pzError::kTooFewArguments, L""},
        {L"SaveAsEMFFile(a;1;abcd)", pzError::kTooManyArguments, L""},
        {L"OpenDrawing(1)", pzError::kTooFewArguments, L""},
        {L"OpenDrawing(1;2;3;4;5;6;7)", pzError::kTooManyArguments, L""},
        {kOpen + L"PieChartAddOn()", pzError::kTooFewArguments, L""},
        {kOpen + L"PieChartAddOn(1)", pzError::kTooFewArguments, L""},   // its second place is required
        {kOpen + L"SetDecimalPoint()", pzError::kTooFewArguments, L""},
        {kOpen + L"TitleText()", pzError::kNoError, L""},
        {kOpen + L"CandlestickChartOptions(1)", pzError::kTooManyArguments, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.script));
        ScriptHarness h;
        const std::wstring message = h.run(c.script);
        EXPECT_EQ(h.code(), c.code);
        if (!c.message.empty()) {
            EXPECT_EQ(message, c.message);
        }
    }
}

TEST(ScriptLexer, LinesCommentsAndStrings) {
    // A line of 0 means that no position is compared.
    struct Case { std::wstring script; std::int16_t code; std::int32_t line; };
    const Case cases[] = {
        {L"OpenDrawing(100;100)\r\nAddRect(1;1;1)", pzError::kTooFewArguments, 3},   // CR LF counts twice
        {L"OpenDrawing(100;100)\nAddRect(1;1;1)", pzError::kTooFewArguments, 2},
        {L"OpenDrawing(100;100)\rAddRect(1;1;1)", pzError::kTooFewArguments, 2},
        {L"OpenDrawing(100;100)\r/* a\rb */ Foo()", pzError::kInvalidFunctionName, 3},
        {L"OpenDrawing(100;100)\r\r  /* never closed", pzError::kInvalidComment, 3},
        {L"OpenDrawing(100;100) // the end", pzError::kNoError, 0},
        {L"OpenDrawing(100;100)\rAdd_Rect(1;1;1;1)", pzError::kSyntaxError, 2},
        {L"OpenDrawing(100;100)\rAdd Rect(1;1;1;1)", pzError::kSyntaxError, 2},
        {L"OpenDrawing(100;100)\rAddRect\r(1;1;1;1)", pzError::kNoError, 0},
        {L"OpenDrawing(100;100)\rAddRect \r(1;1;1;1)", pzError::kSyntaxError, 2},
        {L"OpenDrawing(100;100)\rAddRect\r\r(1;1;1;1)", pzError::kSyntaxError, 2},
        {L"OpenDrawing(100;100)\raddrect(1;1;1;1)ADDRECT(1;1;1;1)", pzError::kNoError, 0},
        {L"OpenDrawing(100;100)\rAddText(1;1;\"open\r", pzError::kInvalidString, 2},
        {L"OpenDrawing(100;100)\rAddRect(1;1;1;1", pzError::kInvalidString, 3},
        {L"OpenDrawing(100;100)\rAddRect(1/2;1;1;1)", pzError::kSyntaxError, 2},
        {L"OpenDrawing(100;100)\rAddText(1;1;\"a\" b)", pzError::kInvalidString, 2},
        {L"OpenDrawing(100;100)\rAddText(1;1;\"a\\q\")", pzError::kInvalidString, 2},
        {L"OpenDrawing(100;100)\rAddText(1;1;\"a\\x4\")", pzError::kSyntaxError, 2},
        {L"OpenDrawing(100;100)\rAdd/*x*/Rect(1;1;1;1)", pzError::kInvalidFunctionName, 2},
        {L"", pzError::kNoError, 0},
        {L"OpenDrawing(100;100)\rAddText(1;1;\"a\rb\")Foo()", pzError::kInvalidFunctionName, 2},   // string lines do not count
        {L"OpenDrawing(100;100)\rScaling(1/2)", pzError::kSyntaxError, 2},
        {L"OpenDrawing(100;100)\rScaling(1;1;2;/)", pzError::kNoError, 0},   // a leading data solidus is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.script));
        ScriptHarness h;
        h.run(c.script);
        EXPECT_EQ(h.code(), c.code);
        if (c.line > 0) {
            // Has to stop the row, because the next line goes through this pointer.
            ASSERT_NE(h.script->getError()->getParsingError(), nullptr);
            EXPECT_EQ(h.script->getError()->getParsingError()->getLineNumber(), c.line);
        }
    }
}

TEST(ScriptMessages, ExcerptsLongerThanTheLimitAreCut) {
    ScriptHarness h;
    // The markers count towards the limit: "(10;10;50;50;" has 13 characters, "--->" 4 and "255"
    // 3, which makes 20. The function name before and the closing marker behind are cut away.
    h.settings->getErrorSettings()->setMaxCharsOfErrScriptPart(20);
    EXPECT_EQ(h.run(kOpen + L"AddRect(10;10;50;50;255 0)"),
              L"Line 2: Function \"AddRect\": Argument #5: Invalid number of elements.\r(10;10;50;50;--->255\r");
}

TEST(ScriptLexer, BytesAreLatin1) {
    ScriptHarness h;
    const unsigned char bytes[] = "OpenDrawing(9;9)AddText(1;1;\"\xE4\")";
    // The size leaves out the null that ends the literal. This goes past the harness's run and
    // gives the reader its bytes directly, so the view set in the constructor receives the calls.
    h.script->setText(static_cast<std::int32_t>(sizeof bytes - 1), bytes);
    h.script->tokenize();
    ASSERT_FALSE(h.script->isError());
    // In Latin-1 a byte is its own character code, so E4 becomes U+00E4.
    EXPECT_EQ(h.lastCall().arguments[2].text, L"\u00E4");
    // The bytes contain no line break: the carriage return at the end was added by the reader.
    EXPECT_EQ(h.script->getText().back(), L'\r');
}

TEST(ScriptLexer, ArgumentTexts) {
    struct Case { std::wstring argument; std::wstring text; };
    const Case cases[] = {
        {L"\"a\"\"b\"", L"a\"b"},
        {L"\u201Eab\u201C", L"ab"},
        {L"\u201Cab\u201C", L"ab"},
        {L"\u2018ab\u2019", L"ab"},
        {L"\"\\x41\\x1F\\u20AC\\n\\t\"", L"A\u20AC\r\t"},
        {L"\"a;b)c\"", L"a;b)c"},
        {L"  \"x\"  ", L"x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.argument));
        ScriptHarness h;
        ASSERT_EQ(h.run(kOpen + L"AddText(1;1;" + c.argument + L")"), L"");
        // Guards the index 2 below: a shorter list would be read past its end.
        ASSERT_GE(h.lastCall().arguments.size(), 3u);
        EXPECT_EQ(h.lastCall().arguments[2].text, c.text);
    }
}

// A request's script is the host's UTF-16 text: a character beyond the basic plane takes two
// of its units and must still be one character of an argument, an excerpt and a count.
TEST(ScriptLexer, HostTextsReadCharacterByCharacter) {
    // In UTF-16 this is the surrogate pair D83D DE00, so the hundred characters built below take
    // 200 units.
    const std::u16string face = u"\U0001F600";
    std::u16string hundred;
    std::wstring wideFaces;
    for (int i = 0; i < 100; ++i) {
        hundred += face;
        // One wchar_t has to hold the whole character, which needs a wchar_t of 32 bits.
        wideFaces += L'\U0001F600';
    }
    // An empty message means that the script must run without error; an empty text means that the
    // third argument is not looked at.
    struct Case { std::u16string script; std::wstring message; std::wstring text; };
    // The literal with the lone surrogate is split in two because b is a hex digit and would
    // otherwise be read as part of the escape. In the error rows the character must stay whole
    // between the markers. A hundred characters pass as the drawing's name although they take 200
    // units, and one more is too long.
    const Case cases[] = {
        {u"OpenDrawing(9;9)\nAddText(1;1;\"a" + face + u"b\")", L"", L"a\U0001F600b"},
        {u"OpenDrawing(9;9)\nAddText(1;1;\"a\nb\vc\")", L"", L"a\rb\rc"},   // line breaks read as CR
        {u"OpenDrawing(9;9)\nAddText(1;1;\"a\xD800" u"b\")", L"", L"a\uFFFDb"},    // a lone surrogate
        {u"OpenDrawing(9;9)\nAddText(1;1;\"\\" + face + u"\")",
         L"Line 2: Invalid String.\rAddText(1;1;\"--->\\\U0001F600<---\")\r", L""},
        {u"OpenDrawing(9;9)\nAddText(1;1;\"\\u12" + face + u"x\")",
         L"Line 2: Syntax error.\rAddText(1;1;\"--->\\u12\U0001F600x<---\")\r", L""},
        {u"OpenDrawing(9;9)\nOpenChart()ChartData(1 " + face + u" 3)",
         L"Line 2: Function \"ChartData\": Argument #1: Syntax error.\rOpenChart()ChartData(1 --->\U0001F600<--- 3)\r",
         L""},
        // A string's limit counts characters: the drawing's name takes 100.
        {u"OpenDrawing(9;9;;;\"" + hundred + u"\")", L"", L""},
        {u"OpenDrawing(9;9;;;\"" + hundred + face + u"\")",
         L"Line 1: Function \"OpenDrawing\": Argument #5: String too long.\rOpenDrawing(9;9;;;--->\"" + wideFaces +
             L"\U0001F600\"<---)\r",
         L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(std::wstring(c.script.begin(), c.script.end())));
        ScriptHarness h;
        EXPECT_EQ(h.run(std::u16string_view(c.script)), c.message);
        if (!c.text.empty()) {
            ASSERT_GE(h.lastCall().arguments.size(), 3u);
            EXPECT_EQ(h.lastCall().arguments[2].text, c.text);
        }
    }
}

// An argument is one byte a character until a character beyond U+00FF comes; past a cap its
// characters are counted, not kept, so a string far over its limit is never held.
TEST(ScriptLexer, ArgumentTextsGrowWideOnlyWhenTheyMustAndCountPastTheirCap) {
    pzArgumentText text;
    text.push_back(L'a');
    text.push_back(L'\u00E4');
    EXPECT_FALSE(text.isWide());
    // One byte a character means Latin-1, not UTF-8: U+00E4 is the single byte E4.
    EXPECT_EQ(text.narrow(), "a\xE4");
    text.push_back(L'\u20AC');
    ASSERT_TRUE(text.isWide());
    // The two characters stored as bytes were carried over when the third one made the text wide.
    EXPECT_EQ(text.wide(), L"a\u00E4\u20AC");

    pzArgumentText capped;
    capped.push_back(L'"');
    // The cap starts after the opening quote, so the quote does not use up any of it.
    capped.startCap(2);
    for (int i = 0; i < 1000; ++i)
        capped.push_back(L'x');
    capped.endCap();
    capped.push_back(L'"');
    // size counts 1 + 1000 + 1 characters, but four are stored: two quotes and the two the cap let
    // through. Past a cap the size is therefore not the length of the stored text.
    EXPECT_EQ(capped.size(), 1002u);
    EXPECT_EQ(capped.narrow(), "\"xx\"");
}

// A run of the script goes into an argument whole, whatever its length (across the chunks it
// is narrowed in), line breaks as the separator, and wide from a character beyond U+00FF on.
TEST(ScriptLexer, ArgumentTextsTakeRunsOfAnyLength) {
    // The lengths 255, 256 and 257 lie on both sides of a boundary at 256, and 600 goes past two
    // such boundaries; 0 and 1 cover the shortest runs.
    for (const std::size_t length : {0u, 1u, 255u, 256u, 257u, 600u}) {
        SCOPED_TRACE(length);
        // Behind the digits come two line breaks, one character beyond U+00FF and a plain 8, which
        // shows that characters after the switch to wide are still taken.
        const std::u16string units = std::u16string(length, u'7') + u"\n\v\u20AC" + u"8";
        pzScriptText script;
        script.borrow(units);
        const std::string narrow = "x" + std::string(length, '7') + "\r\r";

        pzArgumentText plain;
        plain.push_back(L'x');
        // Length plus 2 takes in both line breaks and stops before the euro sign, so the text has
        // no reason to grow wide. The x pushed first shows that a run is added to what is there
        // and does not replace it.
        plain.append(script, 0, static_cast<std::int32_t>(length) + 2);
        ASSERT_FALSE(plain.isWide());
        EXPECT_EQ(plain.narrow(), narrow);

        pzArgumentText wide;
        wide.push_back(L'x');
        wide.append(script, 0, script.last());
        ASSERT_TRUE(wide.isWide());
        EXPECT_EQ(wide.wide(), std::wstring(narrow.begin(), narrow.end()) + L"\u20AC8");
    }
}

TEST(ScriptLexer, EmptyArgumentsWhiteSpaceAndComments) {
    ScriptHarness h;
    ASSERT_EQ(h.run(kOpen + L"Background()Background( )Background(;)Background(1;)"), L"");
    // OpenDrawing is call 0, so the four Background calls have the indices 1 to 4.
    ASSERT_EQ(h.view.calls.size(), 5u);
    // Empty or blank parentheses give no arguments at all, whereas a single separator gives two,
    // both empty. A trailing separator also adds an empty place, so "1;" has two arguments.
    EXPECT_EQ(h.view.calls[1].arguments.size(), 0u);
    EXPECT_EQ(h.view.calls[2].arguments.size(), 0u);
    ASSERT_EQ(h.view.calls[3].arguments.size(), 2u);
    EXPECT_TRUE(h.view.calls[3].arguments[0].empty);
    EXPECT_TRUE(h.view.calls[3].arguments[1].empty);
    EXPECT_EQ(h.view.calls[4].arguments.size(), 2u);
    // A comment inside an argument disappears; white space becomes element separators.
    ASSERT_EQ(h.run(kOpen + L"AddPolygon(;12/*c*/34 1\t2\r3   4)"), L"");
    EXPECT_EQ(h.lastCall().arguments[1].values, (std::vector<double>{1234, 1, 2, 3, 4}));
    // Elements are corrected on the way in: NULL becomes lower case, the decimal comma in 2,5
    // becomes a point and the quotes around 7 go.
    ASSERT_EQ(h.run(kOpen + L"OpenChart()ChartData(1 null NULL 2,5 \"7\")"), L"");
    EXPECT_EQ(h.lastCall().arguments[0].text, L"1 null null 2.5 7");
    // Without quotes the list is compacted where it stands: runs of blanks, tabs and line
    // breaks become one separator, and each element keeps its place and its corrections.
    ASSERT_EQ(h.run(kOpen + L"OpenChart()ChartData(  1\t\t NULL\r\r2,5    Null 1/2/2007  )"), L"");
    EXPECT_EQ(h.lastCall().arguments[0].text, L"1 null 2.5 null 1/2/2007");
    // Chart data keeps a lone solidus as data: a date passes whole, and 1/2, which is
    // neither a number nor a date, is refused by the data check as the element it is, not
    // by the lexer at the solidus as in any other call.
    ASSERT_EQ(h.run(kOpen + L"OpenChart()ChartData(1/2/2007 3)"), L"");
    EXPECT_EQ(h.lastCall().arguments[0].text, L"1/2/2007 3");
    EXPECT_EQ(h.run(kOpen + L"OpenChart()ChartData(1/2)"),
              L"Line 2: Function \"ChartData\": Argument #1: Syntax error.\rOpenChart()ChartData(--->1/2<---)\r");
    EXPECT_EQ(h.run(kOpen + L"OpenChart()AddRect(1/2;1;1;1)"),
              L"Line 2: Syntax error.\rOpenChart()AddRect(1--->/<---2;1;1;1)\r");
}

TEST(ScriptState, OpenAndCloseDrawing) {
    // viewCalls includes the call of OpenDrawing itself.
    struct Case { std::wstring script; std::int16_t code; std::size_t viewCalls; std::size_t outputCalls; };
    // A drawing can be opened once in a script, even after it was closed. Saving goes to the
    // output and works before opening and after closing. The second CloseDrawing has a code of its
    // own, while closing without opening is reported like any other call that lacks a drawing.
    // That also hides a wrong name: Foo() without a drawing gives the drawing error, not the name
    // error.
    const Case cases[] = {
        {L"SaveAsPNGFile(\"a.png\")", pzError::kNoError, 0, 1},
        {kOpen + L"CloseDrawing()", pzError::kNoError, 1, 0},                 // CloseDrawing reaches nobody
        {kOpen + L"OpenDrawing(100;100)", pzError::kDrawingOpen2Error, 1, 0},
        {kOpen + L"CloseDrawing()OpenDrawing(100;100)", pzError::kDrawingOpen2Error, 1, 0},
        {L"CloseDrawing()", pzError::kDrawingOpen1Error, 0, 0},
        {kOpen + L"CloseDrawing()CloseDrawing()", pzError::kDrawingClose2Error, 1, 0},
        {kOpen + L"CloseDrawing()AddRect(1;1;1;1)", pzError::kDrawingOpen1Error, 1, 0},
        {kOpen + L"CloseDrawing()SaveAsPNGFile(\"a\")", pzError::kNoError, 1, 1},
        {L"Foo()", pzError::kDrawingOpen1Error, 0, 0},
        {kOpen + L"AddRect(1;1;1;1)", pzError::kNoError, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.script));
        ScriptHarness h;
        h.run(c.script);
        EXPECT_EQ(h.code(), c.code);
        EXPECT_EQ(h.view.calls.size(), c.viewCalls);
        EXPECT_EQ(h.output.calls.size(), c.outputCalls);
    }
}

TEST(ScriptState, ReceiverErrorsStopTheScript) {
    ScriptHarness h;
    h.view.failOn = pzFunction::kAddRect;
    h.run(kOpen + L"AddRect(1;1;1;1)AddOval(1;1;1;1)");
    EXPECT_EQ(h.code(), pzError::kTooManyObjects);
    // The two calls are OpenDrawing and the failing AddRect, which the view records before it sets
    // its error. AddOval does not arrive.
    EXPECT_EQ(h.view.calls.size(), 2u);
}

TEST(ScriptDispatch, OpenDrawingSetsTheDrawing) {
    ScriptHarness h;
    ASSERT_EQ(h.run(L"OpenDrawing(640;480;;1;\"f.png\";1)"), L"");
    EXPECT_EQ(h.specs.width, 640.0F);
    EXPECT_EQ(h.specs.height, 480.0F);
    EXPECT_EQ(h.specs.kind, pzScriptDrawingSpecs::kBitmap);
    const pzRenderingSettings* rendering = h.settings->getRenderingSettings();
    EXPECT_EQ(rendering->getShapeAntialiasing(), pzRenderingSettings::kOn);
    EXPECT_EQ(rendering->getTextAntialiasing(), pzRenderingSettings::kOff);
    EXPECT_EQ(rendering->getFractionalMetrics(), pzRenderingSettings::kOn);
    EXPECT_EQ(h.settings->getFileName(), L"f.png");

    // Just the size is given, so this shows the defaults: both kinds of antialiasing on and
    // fractional metrics off. The longer script above ends with the last two the other way round.
    ScriptHarness plain;
    ASSERT_EQ(plain.run(L"OpenDrawing(10;20)"), L"");
    EXPECT_EQ(plain.settings->getRenderingSettings()->getShapeAntialiasing(), pzRenderingSettings::kOn);
    EXPECT_EQ(plain.settings->getRenderingSettings()->getTextAntialiasing(), pzRenderingSettings::kOn);
    EXPECT_EQ(plain.settings->getRenderingSettings()->getFractionalMetrics(), pzRenderingSettings::kOff);
}

TEST(ScriptDispatch, MiscCallsSetTheFormatSettings) {
    ScriptHarness h;
    pzFormatSettings* format = h.settings->getFormatSettings();
    // Set to a point first, so the comma found afterwards must come from the script.
    format->setDecimalPointCharacter(L'.');
    ASSERT_EQ(h.run(kOpen + L"NumberOptions(\",\";\"'\";4)SetThousandsSep(\"\")"), L"");
    EXPECT_EQ(format->getDecimalPointCharacter(), L',');
    EXPECT_EQ(format->getThousandsGroupSize(), 4);
    // SetThousandsSep runs after NumberOptions and replaces its apostrophe; an empty string is
    // stored as the null character. The group size of 4 is left as it was.
    EXPECT_EQ(format->getThousandsSeparator(), L'\0');
    ASSERT_EQ(h.run(kOpen + L"DateTimeOptions(dmy;3)"), L"");
    // The constant dmy gives the order 3, and the second argument gives the week start 3.
    EXPECT_EQ(format->getDateOrderID(), 3);
    EXPECT_EQ(format->getWeekStartIndex(), 3);
    // A decimal point needs exactly one character.
    h.run(kOpen + L"SetDecimalPoint(\"\")");
    EXPECT_EQ(h.code(), pzError::kStringTooShort);
    h.run(kOpen + L"SetDecimalPoint(\".,\")");
    EXPECT_EQ(h.code(), pzError::kStringTooLong);
    // The comma dates from the first run: the settings outlast a run, and the two refused calls
    // left them untouched.
    EXPECT_EQ(format->getDecimalPointCharacter(), L',');
}

TEST(ScriptDispatch, ChartCallsReachTheViewWithTypedArguments) {
    ScriptHarness h;
    ASSERT_EQ(h.run(kOpen + L"OpenChart()BarChart(shadow+label+horizontal;10)"), L"");
    ASSERT_EQ(h.lastCall().fnIndex, pzFunction::kBarChart1D);
    // Names joined by + combine their bits into one value. Three single bits that give 11 are 8, 2
    // and 1.
    EXPECT_EQ(h.lastCall().arguments[0].values, std::vector<double>{11});
    EXPECT_EQ(h.lastCall().arguments[1].values, std::vector<double>{10});

    std::wstring addOn = kOpen + L"PieChartAddOn(absolute;5;1;1";
    // Four leading arguments and 1000 more make 1004, the most PieChartAddOn takes. The last has
    // index 1003, and the run with one more must fail on the count.
    for (int i = 0; i < 1000; ++i)
        addOn += L";7";
    ASSERT_EQ(h.run(addOn + L")"), L"");
    EXPECT_EQ(h.lastCall().arguments.size(), 1004u);
    EXPECT_EQ(h.lastCall().arguments[1003].values, std::vector<double>{7});
    h.run(addOn + L";7)");
    EXPECT_EQ(h.code(), pzError::kTooManyArguments);
    // A number outside the constant's range is refused, while the name relative passes in the same
    // place.
    h.run(kOpen + L"PieChartAddOn(2;5)");
    EXPECT_EQ(h.code(), pzError::kOutOfRange);
    EXPECT_EQ(h.run(kOpen + L"PieChartAddOn(relative;5)"), L"");
    // The fourteenth argument lies past the 13 descriptors of LegendOptions but within its 19
    // arguments, so the call must fail on a range and not on the count.
    h.run(kOpen + L"LegendOptions(1;1;1;1;1;1;1;1;1;1;1;1;1;7)");
    EXPECT_EQ(h.code(), pzError::kOutOfRange);
}

TEST(ScriptState, DumpsRunWithTheLogSwitchedOff) {
    ScriptHarness h;
    h.run(kOpen + L"AddRect(1;1;1;1)Foo()");
    // Nothing is checked about what the dumps write. They have to get through while the reader
    // holds an error, and the code from Foo() must still be there afterwards.
    h.script->dump(3, L"");
    h.script->getFunction(pzFunction::kAddRect)->dump(2, L"");
    EXPECT_EQ(h.code(), pzError::kInvalidFunctionName);
}
