/*
 * Runs pzTV_DrawChart from script text to the answer the host receives, with the real drawing code
 * behind it. Each test passes arguments through the fixture's call(), then looks at the result,
 * which holds either text or a container, and at gError, which keeps the error after the call. The
 * cases cover argument checks, parse and path errors, packed pictures, error wording by flags and
 * language, and the database folder taken from the host. The last test calls pzDatabaseFolder
 * directly and needs no running plugin.
 */
#include "pzPluginTestSupport.h"

#include "errors/pzError.h"
#include "plugin/pzFMPluginInterface.h"
#include "plugin/pzPluginFunctions.h"
#include "plugin/pzPluginGlobals.h"

namespace {

using pztest::ascii;

class DrawChart : public pztest::PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        // A fatal failure in SetUp skips the test body, so no test goes on with a plugin that did
        // not start.
        ASSERT_EQ(init(), 51);
    }
};

const std::wstring kOpen = L"OpenDrawing(100;100)\r";

} // namespace

TEST_F(DrawChart, WrongArgumentCountsChangeNothing) {
    // The earlier error must survive: a wrong number of arguments is answered before gError is
    // touched. The next test shows the contrast, where a missing script with two arguments clears
    // it.
    gError->set(std::wstring(L"earlier"));
    for (const std::vector<pztest::Arg>& args :
         {std::vector<pztest::Arg>{L"OpenDrawing(1;1)"}, std::vector<pztest::Arg>{L"a", L"b", L"c"},
          std::vector<pztest::Arg>{}}) {
        SCOPED_TRACE(args.size());
        EXPECT_EQ(call(pzTV_DrawChart, args), 0);
        EXPECT_EQ(text(), L"Invalid number of arguments.");
        EXPECT_TRUE(gError->isError());
    }
}

TEST_F(DrawChart, MissingScriptByApplicationType) {
    gError->set(std::wstring(L"earlier"));
    EXPECT_EQ(call(pzTV_DrawChart, {L"", L""}), 0);
    EXPECT_EQ(text(), L"Missing script.");
    EXPECT_FALSE(gError->isError());

    shutdown();
    // Started with these values, the same fault is reported the other way round: the message is
    // kept in gError and the result is not written.
    ASSERT_EQ(init(57, 4), 51);
    fmx::DataVect args;
    args.PushBackText(u"");
    args.PushBackText(u"");
    fmx::Data untouched;
    untouched.SetAsText(fmx::Text(), fmx::Locale());
    fmx::Text before;
    before.AssignWide(L"as the host passed it");
    untouched.SetAsText(before, fmx::Locale());
    // Called directly instead of through call(), so that the test can hand in a result that
    // already holds text and see that it is left alone.
    EXPECT_EQ(pzTV_DrawChart(1, env, args, untouched), 0);
    EXPECT_EQ(pztest::resultText(untouched), L"as the host passed it");
    EXPECT_TRUE(gError->isError());
    EXPECT_EQ(gError->getErrorMessage(1, L"03"), L"Missing script.");
}

TEST_F(DrawChart, ParseErrorsAnswerTheReadersTextWithCarriageReturns) {
    EXPECT_EQ(call(pzTV_DrawChart, {kOpen + L"\rFoo(1;2)", L""}), 0);
    EXPECT_EQ(text(), L"Line 3: Invalid function name.\r--->Foo<---(1;2)\r");
    EXPECT_EQ(gError->getErrorCode(), pzError::kInvalidFunctionName);
    EXPECT_EQ(call(pzTV_DrawChart, {L"OpenDrawing(20000;100)", L""}), 0);
    EXPECT_EQ(text(), L"Line 1: Function \"OpenDrawing\": Argument #1: Value out of range.\r"
                      L"OpenDrawing(--->20000<---;100)\r");
}

// A clip path array that ends inside a segment, or names no segment, is the same path error
// where the clip reads it as where a drawn path does, whatever the clip's region operation.
TEST_F(DrawChart, AMalformedClipPathAnswersItsOwnPathError) {
    // The site is the last part of the error location and differs per row, so it proves which
    // segment kind stopped the reading, not merely that some path error occurred.
    struct Case { std::wstring operation, path, site; };
    const Case cases[] = {
        {L"", L"2 0", L"1"},   // a move without its point
        {L"union", L"2 0 0 3 100", L"2"},
        {L"sect", L"2 0 0 4 1 2 3", L"3"},
        {L"diff", L"2 0 0 5 1 2 3 4 5", L"4"},
        {L"union", L"2 0 0 6 1 2 3 4 5 1", L"5"},
        {L"diff", L"2 0 0 9 1 1", L"6"},   // no segment 9
    };
    for (const Case& c : cases) {
        const std::wstring clip = L"AddClipPath(" + c.operation + L";" + c.path + L")";
        // The same path is tried first as a drawn shape and then as a clip, and both must report
        // the same code, text and location.
        for (const std::wstring& shape : {L"AddPath(" + c.path + L")", clip}) {
            SCOPED_TRACE(ascii(shape));
            const std::wstring script = L"OpenDrawing(200;100)\r" + shape + L"\rAddRect(0;0;50;50;red)";
            EXPECT_EQ(call(pzTV_DrawChart, {script, L""}), 0);
            EXPECT_EQ(text(), L"Path error.\r");
            EXPECT_EQ(gError->getErrorCode(), pzError::kPathError);
            EXPECT_EQ(gError->getLocation(), L"pzPath2DOLD/assignPath/" + c.site);
        }
    }
}

TEST_F(DrawChart, APictureComesBackAsTheDevicesStreamsThenItsSize) {
    EXPECT_EQ(call(pzTV_DrawChart, {L"OpenDrawing(40;30)\rAddRect(5;5;20;20)", L""}), 0);
    const fmx::BinaryData* container = result.GetBinaryData();
    ASSERT_NE(container, nullptr) << ascii(text());
    ASSERT_EQ(container->GetCount(), 3);
    EXPECT_EQ(container->GetType(0).AsString(), "JPEG");
    EXPECT_EQ(container->GetType(1).AsString(), "PNGf");
    EXPECT_EQ(container->GetType(2).AsString(), "SIZE");
    std::int16_t w = 0;
    std::int16_t h = 0;
    ASSERT_TRUE(fmx::host::ReadSizeEntry(container->GetData(2), w, h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    const std::vector<std::uint8_t>& png = container->GetData(1);
    // A PNG file opens with an eight byte signature whose first byte is not a letter, so the
    // letters PNG are looked for from the second byte on.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_FALSE(gError->isError());
}

TEST_F(DrawChart, AScriptOfBlanksIsNotMissingAndAnswersTheEmptyText) {
    // Blanks pass the check for a missing script because the text is not empty. They draw nothing,
    // so there is no stream to pack and the answer is an empty text without an error.
    EXPECT_EQ(call(pzTV_DrawChart, {L"   ", L""}), 0);
    EXPECT_EQ(result.GetNativeType(), fmx::Data::kDTText);
    EXPECT_EQ(text(), L"");
    EXPECT_FALSE(gError->isError());
}

TEST_F(DrawChart, ErrorTextsFollowTheFlagsAndTheLanguage) {
    gErrorFlags = L"013";   // code first, detail 3
    call(pzTV_DrawChart, {kOpen + L"\rFoo(1;2)", L""});
    EXPECT_EQ(text(), L"1010: Line 3: Invalid function name.\r--->Foo<---(1;2)\r") << ascii(text());
    gErrorFlags = L"";      // no flags at all: no fault, the default detail
    call(pzTV_DrawChart, {kOpen + L"\rFoo(1;2)", L""});
    EXPECT_FALSE(text().empty());
    // With the first two digits swapped the number 1010 no longer leads the message, and language
    // 2 gives the German wording.
    gErrorFlags = L"103";
    gTrelvinInterface->setLanguageID(2);
    call(pzTV_DrawChart, {kOpen + L"\rFoo(1;2)", L""});
    EXPECT_EQ(text(), L"Zeile 3: Funktionsname falsch.\r--->Foo<---(1;2)\r");
}

TEST_F(DrawChart, TheDatabaseFolderIsKeptAbsolute) {
    call(pzTV_DrawChart, {kOpen, L""});
    EXPECT_EQ(gTrelvinInterface->getFilePath(), L"/data/db");
    // The folder from the call before must not linger: after the failure it is empty, not still
    // /data/db.
    env.SetFailure(u"FilePath", 7);   // the host cannot say: no folder, the request goes on
    call(pzTV_DrawChart, {kOpen, L""});
    EXPECT_EQ(gTrelvinInterface->getFilePath(), L"");
}

TEST_F(DrawChart, APathWithoutTheNeededSlashEndsThePreparation) {
    // Without a slash no folder can be cut out of the path, so the call ends before the script is
    // drawn, and result and gError carry the same message.
    env.SetValue(u"FilePath", u"abc");
    EXPECT_EQ(call(pzTV_DrawChart, {kOpen, L""}), 0);
    EXPECT_EQ(text(), L"Can't create <interface> instance.");
    EXPECT_EQ(gError->getErrorMessage(1, L"03"), L"Can't create <interface> instance.");
}

TEST_F(DrawChart, AFailedLanguageQuestionIsTheReturnCodeUnlessStreamsArePacked) {
    // Code 12 does not stop the request: the script is still read and answered. It remains the
    // return code for the parse error and the blank script, while a packed picture replaces it
    // with the packing's own 0.
    env.SetFailure(u"SystemLanguage", 12);
    struct Case { std::wstring script; fmx::errcode code; bool picture; std::wstring text; };
    const Case cases[] = {
        {kOpen + L"Foo()", 12, false, L"Line 2: Invalid function name.\r--->Foo<---()\r"},
        {L"   ", 12, false, L""},                          // no picture stream
        {kOpen + L"AddRect(5;5;20;20)", 0, true, L""},     // the packing's code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ascii(c.script));
        EXPECT_EQ(call(pzTV_DrawChart, {c.script, L""}), c.code);
        EXPECT_EQ(result.GetBinaryData() != nullptr, c.picture);
        if (!c.picture) {
            EXPECT_EQ(text(), c.text);
        }
    }
}

TEST(DatabaseFolder, PathFormsByApplicationType) {
    struct Case { std::wstring path; std::int32_t type; bool ok; std::wstring folder; };
    // The file name after the last slash is dropped. For types 0 to 2 the folder begins at the
    // first slash, so a/b//c/d.x gives /b//c. For types 3 and 4 the next part goes too, which
    // leaves /c, and net:/server/shared/db.kst gives /shared. A path may succeed with an empty
    // folder, as a/ does for type 4, whereas a/b fails for type 3.
    const Case cases[] = {
        {L"a/b//c/d.x", 1, true, L"/b//c"},
        {L"/x", 1, true, L""},
        {L"/", 1, true, L""},
        {L"abc", 1, false, L""},
        {L"file:/home/u/db.kst", 0, true, L"/home/u"},
        {L"file:///home/u/db.kst", 2, true, L"/home/u"},
        {L"a/b//c/d.x", 3, true, L"/c"},
        {L"a/b//c/d.x", 4, true, L"/c"},
        {L"a/", 4, true, L""},
        {L"a/b", 3, false, L""},
        {L"abc", 4, false, L""},
        {L"net:/server/shared/db.kst", 3, true, L"/shared"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ascii(c.path) + " type " + std::to_string(c.type));
        // The starting text shows that a successful call writes the folder even when it is empty.
        // After a failed call its content is not checked.
        std::wstring folder = L"unchanged";
        EXPECT_EQ(pzDatabaseFolder(c.path, c.type, folder), c.ok);
        if (c.ok) {
            EXPECT_EQ(folder, c.folder);
        }
    }
}
