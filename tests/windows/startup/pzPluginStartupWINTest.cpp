// Start-up and shut-down of OLE and GDI+, the library's string table and the beep of the
// Windows plug-in, through the host's messages.
#include "../../plugin/pzPluginTestSupport.h"

#include "drawing/pzPluginTexts.h"
#include "errors/pzError.h"
#include "plugin/pzPluginEntry.h"
#include "plugin/pzPluginFunctions.h"
#include "plugin/pzPluginGlobals.h"
#include "windows/pzPluginPlatformWIN.h"
#include "windows/pzWindowsModule.h"

#include "windows/gdiplus/GdiPlusStartup.h"
#include "windows/ole/ObjIdl.h"
#include "windows/user/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using pztest::getString;

class PluginStartupWIN : public pztest::PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        oleBase = ole::host::OleInitCount();
        gdiplusBase = Gdiplus::GdiplusIsStarted();
    }
    void expectStopped() const {
        EXPECT_EQ(ole::host::OleInitCount(), oleBase);
        EXPECT_EQ(pzWindowsGdiplusToken(), 0u);
        EXPECT_EQ(Gdiplus::GdiplusIsStarted(), gdiplusBase);
    }
    void expectStarted() const {
        EXPECT_EQ(ole::host::OleInitCount(), oleBase + 1);
        EXPECT_NE(pzWindowsGdiplusToken(), 0u);
        EXPECT_TRUE(Gdiplus::GdiplusIsStarted());
    }
    int oleBase = 0;
    bool gdiplusBase = false;
};

// Text id loaded into a buffer of size units (4 more behind it, all marked, to see what
// was written).
std::u16string loaded(std::uint32_t id, std::int32_t size, std::int32_t* count = nullptr) {
    std::vector<std::uint16_t> buffer(static_cast<std::size_t>(std::max(size, 0)) + 5, '#');
    buffer.back() = 0;
    const std::int32_t copied = Sub_WINLoadString(id, 0, size, buffer.data());
    if (count)
        *count = copied;
    return std::u16string(buffer.begin(), buffer.end() - 1).c_str();
}

// Puts a string table of its own under the library's module for the test's life: every
// number n answers "#n", and 500 a text ending in a character beyond U+FFFF.
class ModuleTexts {
public:
    ModuleTexts() : mSaved(user::host::RegisteredModuleResources(pzWindowsInstance())) {
        user::host::ModuleResources own = mSaved;
        own.string = [](unsigned id, std::u16string& text) {
            const std::string number = std::to_string(id);
            text = id == 500 ? std::u16string(u"ab\U0001F600") : u"#" + std::u16string(number.begin(), number.end());
            return id != 404;
        };
        user::host::RegisterModuleResources(pzWindowsInstance(), own);
    }
    ~ModuleTexts() { user::host::RegisterModuleResources(pzWindowsInstance(), mSaved); }
    ModuleTexts(const ModuleTexts&) = delete;
    ModuleTexts& operator=(const ModuleTexts&) = delete;

private:
    user::host::ModuleResources mSaved;
};

} // namespace

TEST_F(PluginStartupWIN, AnAcceptedInitStartsOleAndGdiplusOnceAndShutdownStopsThem) {
    struct Case { std::uint16_t version; std::intptr_t answer; };
    const Case cases[] = {{49, -1}, {50, 51}, {255, 51}, {256, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(init(c.version), c.answer);
        if (c.answer == 51)
            expectStarted();
        else
            expectStopped();
        // A second accepted init while running starts nothing more.
        if (c.answer == 51) {
            EXPECT_EQ(init(c.version), 51);
            expectStarted();
        }
        shutdown();
        expectStopped();
        shutdown();   // a second stop has nothing left to stop
        expectStopped();
    }
}

TEST_F(PluginStartupWIN, AGdiplusThatDoesNotStartLeavesNothingStarted) {
    EXPECT_FALSE(pzStartWindowsServices(2));   // only interface version 1 exists
    expectStopped();
    shutdown();
    expectStopped();
    // The plug-in's own version starts, and the flags of an accepted init are set.
    ASSERT_EQ(init(), 51);
    expectStarted();
    EXPECT_EQ(gErrorFlags, L"103");
}

TEST_F(PluginStartupWIN, TheStringTableAnswersTheHostsIds) {
    struct Case { std::uint8_t id; std::uint32_t number; };
    const Case cases[] = {{131, 1}, {128, 128}, {129, 129}, {102, 102}, {103, 103}, {104, 104}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        ASSERT_NE(pzPluginText(c.number), nullptr);
        EXPECT_EQ(getString(c.id, 1024), std::u16string(pzPluginText(c.number)));
    }
    EXPECT_EQ(getString(130, 1024), u"");   // no text 130: the empty text
    EXPECT_EQ(getString(1, 1024), getString(131, 1024));
    EXPECT_NE(getString(131, 1024), u"");
}

TEST_F(PluginStartupWIN, IdsMapToStringNumbersWith131AsText1) {
    const ModuleTexts texts;
    struct Case { std::uint32_t id; std::u16string text; std::int32_t count; };
    const Case cases[] = {{131, u"#1", 2}, {130, u"#130", 4}, {1, u"#1", 2}, {128, u"#128", 4}, {404, u"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::int32_t count = -1;
        EXPECT_EQ(loaded(c.id, 100, &count), c.text);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(PluginStartupWIN, TextsAreCutToTheBufferInUtf16Units) {
    const ModuleTexts texts;
    struct Case { std::uint32_t id; std::int32_t size; std::u16string text; std::int32_t count; };
    const Case cases[] = {
        {128, 5, u"#128", 4},   // size - 1 units fit exactly
        {128, 4, u"#12", 3},    // one short: cut
        {128, 2, u"#", 1},
        {128, 1, u"", 0},       // room for the terminator only
        {500, 5, u"ab\U0001F600", 4},   // a character beyond U+FFFF is two units
        {500, 4, u"ab", 2},     // never half of it: the pair goes whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " size " << c.size);
        std::int32_t count = -1;
        EXPECT_EQ(loaded(c.id, c.size, &count), c.text);
        EXPECT_EQ(count, c.count);
    }
    // Size 0 and below write nothing; nor does a missing buffer fail.
    EXPECT_EQ(loaded(128, 0), u"####");
    EXPECT_EQ(loaded(128, -3), u"####");
    EXPECT_EQ(Sub_WINLoadString(128, 0, 10, nullptr), 0);
    // Through the host's message, size 1 answers the empty, terminated text.
    EXPECT_EQ(getString(128, 1), u"");
}

TEST_F(PluginStartupWIN, FunctionsAreRegisteredUnderTheTablesPrototypes) {
    ASSERT_EQ(init(), 51);
    const auto functions = fmx::host::RegisteredFunctions();
    ASSERT_EQ(functions.size(), 3u);
    for (std::size_t i = 0; i < functions.size(); ++i) {
        SCOPED_TRACE(i);
        const std::u16string prototype = pzPluginText(static_cast<std::uint32_t>(102 + functions[i].functionId));
        EXPECT_EQ(functions[i].prototype, prototype);
        EXPECT_EQ(functions[i].name, prototype.substr(0, prototype.find(u'(')));
    }
}

TEST_F(PluginStartupWIN, TheErrorMessageBeepsThroughTheSystemBeep) {
    ASSERT_EQ(init(), 51);
    gError->set(std::wstring(L"failed"));
    const int beeps = user::host::BeepCount();
    call(pzTV_GetErrorMessage, {L"103"});
    EXPECT_EQ(user::host::BeepCount(), beeps + 1);
    call(pzTV_GetErrorMessage, {L"003"});   // flags asking for no beep
    EXPECT_EQ(user::host::BeepCount(), beeps + 1);
    Sub_WINBeep();
    EXPECT_EQ(user::host::BeepCount(), beeps + 2);
}
