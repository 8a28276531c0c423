/*
 * Checks the conversions between the host's UTF-16 text and the plug-in's wide strings, and the
 * evaluation of a host calculation against answers set in advance. hostText builds its input from
 * raw units, so ill-formed sequences reach the converter as written. The expected strings hold one
 * wide character for a code point above the basic plane, which needs a 32-bit wchar_t.
 */
#include "pzPluginTestSupport.h"

#include "plugin/pzHostText.h"

namespace {
fmx::Text hostText(const std::u16string& units) {
    fmx::Text t;
    t.assignUnits(units);
    return t;
}
} // namespace

TEST(HostText, SurrogatePairsJoinAndLoneSurrogatesBecomeReplacements) {
    struct Case { std::u16string units; std::wstring wide; };
    const Case cases[] = {
        {u"", L""},
        {u"Abc\x00E4", L"Abc\x00E4"},
        {u"\xD83D\xDE00", L"\U0001F600"},                      // one character above the basic plane
        {u"a\xD834\xDD1E" u"b", L"a\U0001D11Eb"},
        {u"\xD83Dx", L"\xFFFDx"},                               // high surrogate without its partner
        {u"x\xDE00", L"x\xFFFD"},                               // low surrogate alone
        {u"\xDE00\xD83D", L"\xFFFD\xFFFD"},                     // the pair in the wrong order
        {u"\xD83D", L"\xFFFD"},                                 // cut at the end
        {u"\xD83D\xD83D\xDE00", L"\xFFFD\U0001F600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "units " << c.units.size());
        EXPECT_EQ(pzTextToWString(hostText(c.units)), c.wide);
        // The owning text type goes through its own conversion function, so the same units are
        // checked on both paths.
        fmx::TextAutoPtr owned;
        owned->assignUnits(c.units);
        EXPECT_EQ(pzTextAutoPtrToWString(owned, fmx::Text::kEncoding_Native), c.wide);
    }
}

TEST(HostText, WideTextSurvivesTheRoundTripThroughTheHost) {
    const std::wstring script = L"AddText(10;10;\"\x00C4pfel \U0001F34E \x4E2D\")\r";
    fmx::Data result;
    pzSetResultText(result, script);
    EXPECT_EQ(result.GetNativeType(), fmx::Data::kDTText);
    EXPECT_EQ(result.GetAsText().GetSize(), script.size() + 1);   // the apple takes two units
    EXPECT_EQ(pzTextToWString(result.GetAsText()), script);
}

TEST(HostText, EvaluationReplacesTheTextOnlyOnSuccess) {
    fmx::ExprEnv env;
    env.SetValue(u"SystemLanguage", u"Japanese");
    env.SetFailure(u"FilePath", 42);
    // The string is both input and output: it carries the expression in and the answer out. A
    // failed evaluation, here code 42, must therefore leave the expression readable.
    std::wstring language = L"Get(SystemLanguage)";
    EXPECT_EQ(pzEvaluateFMFunction(language, env), 0);
    EXPECT_EQ(language, L"Japanese");
    std::wstring path = L"Get(FilePath)";
    EXPECT_EQ(pzEvaluateFMFunction(path, env), 42);
    EXPECT_EQ(path, L"Get(FilePath)");
}
