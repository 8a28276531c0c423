/*
 * Sends the host's messages to the plug-in's entry point and checks what they leave in the host's
 * function registry and in the plug-in's globals. An accepted init answers 51, registers three
 * functions and sets the error flags; shutdown removes the functions and frees the globals. The
 * fixture stops the plug-in before and after every test, so a test that needs the globals calls
 * init itself. The last tests read the text table, through the get-string message and through
 * Do_GetString.
 */
#include "pzPluginTestSupport.h"

#include "errors/pzError.h"
#include "plugin/pzFMPluginInterface.h"
#include "plugin/pzPluginEntry.h"
#include "plugin/pzPluginFunctions.h"
#include "plugin/pzPluginGlobals.h"
#include "drawing/pzPluginPlatformMAC.h"
#include "plugin/pzPluginStrings.h"

namespace {

using pztest::getString;
using pztest::kKSTM;

class PluginEntry : public pztest::PluginTest {};

} // namespace

// Both edges are tried from both sides: 49 and 256 are refused, 50 and 255 accepted. The shutdown
// in the loop also follows refused inits, so it must cope with a plug-in that did not start.
TEST_F(PluginEntry, InitAcceptsApiVersionsFrom50To255) {
    struct Case { std::uint16_t version; std::intptr_t answer; std::size_t functions; };
    const Case cases[] = {{49, -1, 0}, {50, 51, 3}, {255, 51, 3}, {256, -1, 0}, {0, -1, 0}, {65535, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(init(c.version), c.answer);
        EXPECT_EQ(fmx::host::RegisteredFunctions().size(), c.functions);
        shutdown();
        EXPECT_TRUE(fmx::host::RegisteredFunctions().empty());
    }
}

TEST_F(PluginEntry, RegistersThreeFunctionsWithTheirPrototypeTexts) {
    ASSERT_EQ(init(), 51);
    const auto functions = fmx::host::RegisteredFunctions();
    ASSERT_EQ(functions.size(), 3u);
    struct Expected { std::int16_t id; std::u16string name; std::u16string prototype; std::int16_t min, max; pztest::Function f; };
    const Expected expected[] = {
        {0, u"pzTV_GetVersion", u"pzTV_GetVersion(selector)", 1, 1, pzTV_GetVersion},
        {1, u"pzTV_DrawChart", u"pzTV_DrawChart(script; options)", 2, 2, pzTV_DrawChart},
        {2, u"pzTV_GetMouse", u"pzTV_GetMouse(pattern)", 1, 1, pzTV_GetMouse},
    };
    // Compared by position, so the registry must list the functions in the order 0, 1, 2; the
    // right set in another order fails.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(functions[i].pluginId, kKSTM);
        EXPECT_EQ(functions[i].functionId, expected[i].id);
        EXPECT_EQ(functions[i].name, expected[i].name);
        EXPECT_EQ(functions[i].prototype, expected[i].prototype);
        EXPECT_EQ(functions[i].minArgs, expected[i].min);
        EXPECT_EQ(functions[i].maxArgs, expected[i].max);
        EXPECT_EQ(functions[i].flags, 0xFF00u);
        EXPECT_EQ(functions[i].callback, expected[i].f);
    }
}

TEST_F(PluginEntry, ApplicationTypes3And4RegisterWithTheLowFlagBit) {
    for (std::uint8_t type = 0; type <= 5; ++type) {
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_EQ(init(57, type), 51);
        const std::uint32_t expected = (type == 3 || type == 4) ? 0xFF01u : 0xFF00u;
        for (const auto& f : fmx::host::RegisteredFunctions())
            EXPECT_EQ(f.flags, expected);
        shutdown();
    }
}

TEST_F(PluginEntry, RefusedInitStillRecordsTheHost) {
    // Version 49 is refused, yet gAppType and gTrelvinInterface are filled afterwards. Finding
    // them set therefore does not prove that the plug-in started.
    EXPECT_EQ(init(49, 4, u"Server 9.0v3"), -1);
    EXPECT_EQ(gAppType, 4);
    ASSERT_NE(gTrelvinInterface, nullptr);
    EXPECT_EQ(gTrelvinInterface->getID(), 4);
    EXPECT_EQ(gTrelvinInterface->getFMV(), L"Server 9.0v3");
}

TEST_F(PluginEntry, AFailedRegistrationUndoesTheOthersAndRefusesInit) {
    fmx::host::RefuseRegistration(2, 99);
    EXPECT_EQ(init(), -1);
    EXPECT_TRUE(fmx::host::RegisteredFunctions().empty());
    fmx::host::Reset();
    fmx::host::RefuseRegistration(1, 99);
    // Called directly, the registration reports the failure as 0; init turns it into -1. The
    // registry is empty both times, so functions accepted before the refusal have been taken back.
    EXPECT_EQ(RegisterExternalFunctions(), 0);
    EXPECT_TRUE(fmx::host::RegisteredFunctions().empty());
}

TEST_F(PluginEntry, ASecondInitWithoutShutdownKeepsTheStateAndRegistersAgain) {
    ASSERT_EQ(init(), 51);
    gError->set(std::wstring(L"kept"));
    gErrorFlags = L"111";
    // Three functions, not six, remain after this second init. gError keeps the error set above,
    // while the flags go from 111 back to 103.
    ASSERT_EQ(init(), 51);
    EXPECT_EQ(fmx::host::RegisteredFunctions().size(), 3u);
    EXPECT_TRUE(gError->isError());
    EXPECT_EQ(gErrorFlags, L"103");   // every accepted init sets the flags
}

TEST_F(PluginEntry, ShutdownFreesTheGlobalsAndInitWorksAgain) {
    ASSERT_EQ(init(), 51);
    EXPECT_EQ(gErrorFlags, L"103");
    // Both globals are changed first, so the error-free object and the flags 103 after the restart
    // cannot be leftovers.
    gError->set(std::wstring(L"left over"));
    gErrorFlags = L"111";
    shutdown();
    EXPECT_EQ(gError, nullptr);
    EXPECT_EQ(gCFData, nullptr);
    EXPECT_EQ(gTrelvinInterface, nullptr);
    EXPECT_TRUE(fmx::host::RegisteredFunctions().empty());

    ASSERT_EQ(init(), 51);
    EXPECT_EQ(fmx::host::RegisteredFunctions().size(), 3u);
    EXPECT_EQ(gErrorFlags, L"103");
    ASSERT_NE(gError, nullptr);
    EXPECT_FALSE(gError->isError());
    // The functions work after the restart.
    EXPECT_EQ(call(pzTV_GetVersion, {2}), 0);
    EXPECT_EQ(text(), L"1.0.0");
    EXPECT_EQ(call(pzTV_DrawChart, {L""}), 0);
    EXPECT_EQ(text(), L"Invalid number of arguments.");
}

TEST_F(PluginEntry, FunctionsCalledBeforeInitAnswerWithoutFailing) {
    // pzTV_DrawChart reports the missing start as text with code 0, the other two functions as
    // code -1, so a caller has to look at both.
    EXPECT_EQ(call(pzTV_DrawChart, {L"OpenDrawing(10;10)", L""}), 0);
    EXPECT_EQ(text(), L"Plug-in not started.");
    EXPECT_EQ(call(pzTV_GetErrorMessage, {L""}), -1);
    EXPECT_EQ(call(pzTV_GetCFValue, {1, 1, 1, 1}), -1);
}

TEST_F(PluginEntry, IdleAndPreferencesChangeNothingButTheCallAddress) {
    ASSERT_EQ(init(57, 2), 51);
    for (std::uint8_t message : {fmx::kMessageIdle, fmx::kMessagePreferences, std::uint8_t{9}}) {
        fmx::CallBlock call;
        call.message = message;
        // The 4 and the 1234 are markers: a message that stored param1 as the application type or
        // wrote an answer would fail the checks below.
        call.param1 = 4;
        call.result = 1234;
        FMExternCallProc(&call);
        EXPECT_EQ(gFMX_ExternCallPtr, &call);
        EXPECT_EQ(call.result, 1234);
        EXPECT_EQ(gAppType, 2);
    }
    EXPECT_EQ(fmx::host::RegisteredFunctions().size(), 3u);
}

TEST_F(PluginEntry, GetStringAnswersTheTextsThatFit) {
    EXPECT_EQ(getString(131, 200), u"Kestrum 1.0.0 draws charts and pictures from chart scripts.");
    EXPECT_EQ(getString(128, 200), u"Kestrum");
    EXPECT_EQ(getString(129, 200), u"KSTM 1.0.0");
    EXPECT_EQ(getString(1, 200), getString(131, 200));
    EXPECT_EQ(getString(42, 200), u"untouched");   // no such text
    // "Kestrum" is 7 units: it needs a capacity of 9 (size - 1 must exceed the length).
    EXPECT_EQ(getString(128, 9), u"Kestrum");
    // 8 - 1 is 7, which does not exceed the length 7, so nothing is copied, not even a shortened
    // text.
    EXPECT_EQ(getString(128, 8), u"untouched");
    EXPECT_EQ(getString(128, 1), u"untouched");
    std::uint16_t one[2] = {7, 7};
    EXPECT_EQ(Sub_OSXLoadString(128, nullptr, 100), 0);
    EXPECT_EQ(Sub_OSXLoadString(128, one, 1), 0);
    EXPECT_EQ(one[0], 7);
}

TEST_F(PluginEntry, NameOnlyTextsStopBeforeTheFirstParenthesis) {
    fmx::TextAutoPtr name;
    Do_GetString(103, name, true);
    EXPECT_EQ(name->units(), u"pzTV_DrawChart");
    Do_GetString(128, name, true);   // no parenthesis: the whole text
    EXPECT_EQ(name->units(), u"Kestrum");
    // The name still holds Kestrum from the call before, so the empty result shows that a missing
    // id clears the text.
    Do_GetString(77, name, false);   // missing: empty
    EXPECT_EQ(name->GetSize(), 0u);
}
