// The Windows plug-in's mouse function over a desktop laid out as the host's windows are:
// a main window, its frame, the front document in the frame with two scroll bars.
#include "../../plugin/pzPluginTestSupport.h"

#include "plugin/pzPluginFunctions.h"

#include "windows/user/WinUser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The document's rectangle on the screen, and its scroll bars' places: the horizontal one
// along the bottom, the vertical one along the right, 16 pixels thick, a corner between.
constexpr RECT kDocument{100, 120, 500, 420};
constexpr int kBar = 16;

class MousePositionWIN : public pztest::PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        ASSERT_EQ(init(), 51);
        user::host::ResetDesktop();
        env.SetValue(u"ApplicationVersion", u"Pro 10.0v1");
    }
    void TearDown() override {
        user::host::ResetDesktop();
        PluginTest::TearDown();
    }
    // Lays out the host: main window, frame, document (with scroll bars at those positions
    // when asked), and puts the cursor at the document's client point.
    void layOut(int cursorX, int cursorY, bool scrollBars = false, int hScroll = 0, int vScroll = 0) {
        HWND main = user::host::AddWindow(nullptr, RECT{0, 0, 1024, 768});
        HWND frame = user::host::AddWindow(main, RECT{0, 60, 1024, 768});
        HWND document = user::host::AddWindow(frame, kDocument);
        user::host::AddWindow(frame, RECT{520, 120, 900, 420});   // a document behind it
        if (scrollBars) {
            const auto& d = kDocument;
            user::host::AddWindow(document, RECT{d.left, d.bottom - kBar, d.right - kBar, d.bottom}, true, hScroll);
            user::host::AddWindow(document, RECT{d.right - kBar, d.top, d.right, d.bottom - kBar}, true, vScroll);
        }
        user::host::SetForegroundWindow(main);
        SetCursorPos(kDocument.left + cursorX, kDocument.top + cursorY);
    }
    void setVersionAndBars(const std::u16string& version, bool wide, bool compact, bool ruler) {
        env.SetValue(u"ApplicationVersion", version);
        env.SetValue(u"StatusAreaVisible", wide ? u"1" : u"0");
        env.SetValue(u"StatusAreaCompact", compact ? u"1" : u"0");
        env.SetValue(u"TextRulerVisible", ruler ? u"1" : u"0");
    }
};

} // namespace

TEST_F(MousePositionWIN, ZoomScalesTheClientPositionBack) {
    struct Case { std::u16string zoom; int x, y; std::wstring expected; };
    const Case cases[] = {
        {u"200", 5, 6, L"3 3"}, {u"75", -5, 7, L"-6 9"}, {u"120", 5, 6, L"5 6"}, {u"100", -30, 400, L"-30 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(std::wstring(c.zoom.begin(), c.zoom.end())));
        user::host::ResetDesktop();
        layOut(c.x, c.y);
        env.SetValue(u"WindowZoomLevel", c.zoom);
        EXPECT_EQ(call(pzTV_GetMouse, {L""}), 0);
        EXPECT_EQ(text(), c.expected);
    }
}

TEST_F(MousePositionWIN, WithoutTheHostsWindowsTheAnswerIsEmptyWithABeep) {
    // 0: no foreground window; 1: a main window without a frame; 2: a frame without a document.
    for (int windows = 0; windows < 3; ++windows) {
        SCOPED_TRACE(windows);
        user::host::ResetDesktop();
        HWND main = windows > 0 ? user::host::AddWindow(nullptr, RECT{0, 0, 800, 600}) : nullptr;
        if (windows > 1)
            user::host::AddWindow(main, RECT{0, 40, 800, 600});
        user::host::SetForegroundWindow(main);
        const int beeps = user::host::BeepCount();
        EXPECT_EQ(call(pzTV_GetMouse, {L"%1 %2"}), -1);
        EXPECT_EQ(text(), L"");
        EXPECT_FALSE(result.IsEmpty());   // set, to the empty text
        EXPECT_EQ(user::host::BeepCount(), beeps + 1);
    }
}

TEST_F(MousePositionWIN, AFailedVersionQuestionAnswersTheHostsCodeAndNoText) {
    layOut(10, 10);
    env.SetFailure(u"ApplicationVersion", 21);
    const int beeps = user::host::BeepCount();
    EXPECT_EQ(call(pzTV_GetMouse, {L""}), 21);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(user::host::BeepCount(), beeps);
}

TEST_F(MousePositionWIN, ListedVersionsAddTheScrollPositionsAndTakeOffTheBars) {
    struct Case {
        std::u16string version;
        bool wide, compact, ruler;
        std::wstring expected;
    };
    // Cursor at (10, 20) in the document, scrolled by 30 across and 40 down.
    const Case cases[] = {
        {u"Pro 8.5v1", false, false, false, L"40 60"},
        {u"Pro 8.5v1", true, true, false, L"-29 60"},   // the wide status area wins
        {u"Pro 8.0v2", false, true, true, L"37 36"},    // the narrow one; the ruler is 24 high
        {u"Pro 7.0v1", false, false, true, L"40 60"},   // 7.0 has no ruler
        {u"Pro 9.0v1", true, false, true, L"-29 36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(std::wstring(c.version.begin(), c.version.end())));
        user::host::ResetDesktop();
        layOut(10, 20, true, 30, 40);
        setVersionAndBars(c.version, c.wide, c.compact, c.ruler);
        EXPECT_EQ(call(pzTV_GetMouse, {L""}), 0);
        EXPECT_EQ(text(), c.expected);
    }
    // Without scroll bars at the probed corner nothing is added.
    user::host::ResetDesktop();
    layOut(10, 20);
    setVersionAndBars(u"Pro 8.5v1", false, false, false);
    call(pzTV_GetMouse, {L""});
    EXPECT_EQ(text(), L"10 20");
}

TEST_F(MousePositionWIN, OtherVersionsIgnoreScrollingAndCorrectForTheHostsBars) {
    struct Case {
        bool wide, compact, ruler;
        std::u16string windowHeight, contentHeight;
        std::wstring expected;
    };
    // Cursor at (200, 150), scrolled by 30 and 40, which these versions do not add.
    const Case cases[] = {
        {false, false, false, u"", u"", L"200 150"},
        {false, true, false, u"", u"", L"197 150"},          // the narrow status area: 3 across
        {true, false, false, u"", u"", L"200 70"},           // the status area: 80 down
        {true, false, false, u"500", u"339", L"200 45"},     // tool bar with status area: 161 apart
        {false, false, false, u"500", u"419", L"200 125"},   // tool bar without: 81 apart
        {true, false, false, u"500", u"419", L"200 70"},     // 81 apart with the status area: no tool bar
        {false, false, false, u"500", u"419 px", L"200 125"},   // a number first is enough
        {false, false, false, u"500", u"px 419", L"200 150"},   // no number: no correction
        {false, false, true, u"", u"", L"200 126"},          // the ruler: 24
        {true, true, true, u" 600", u"439", L"197 21"},      // all at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wide << c.compact << c.ruler << " "
                                        << pztest::ascii(std::wstring(c.windowHeight.begin(), c.windowHeight.end())));
        user::host::ResetDesktop();
        layOut(200, 150, true, 30, 40);
        setVersionAndBars(u"Pro 10.0v1", c.wide, c.compact, c.ruler);
        if (c.windowHeight.empty()) {
            env.SetFailure(u"WindowHeight", 100);
        } else {
            env.SetValue(u"WindowHeight", c.windowHeight);
            env.SetValue(u"WindowContentHeight", c.contentHeight);
        }
        EXPECT_EQ(call(pzTV_GetMouse, {L""}), 0);
        EXPECT_EQ(text(), c.expected);
    }
}

TEST_F(MousePositionWIN, ThePatternTakesTheCoordinates) {
    layOut(12, 34);
    struct Case { std::wstring pattern; std::wstring expected; };
    const Case cases[] = {{L"", L"12 34"}, {L"x=%1;y=%2", L"x=12;y=34"}, {L"%2,%1", L"34,12"}, {L"none", L"none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(c.pattern));
        EXPECT_EQ(call(pzTV_GetMouse, {c.pattern}), 0);
        EXPECT_EQ(text(), c.expected);
    }
}

TEST(WindowTreeStandIn, WindowsAnswerTheirChildrenRectanglesAndScrollBars) {
    user::host::ResetDesktop();
    HWND top = user::host::AddWindow(nullptr, RECT{10, 10, 110, 110});
    HWND first = user::host::AddWindow(top, RECT{10, 10, 60, 60});
    HWND bar = user::host::AddWindow(top, RECT{60, 10, 110, 60}, true, 7);
    EXPECT_EQ(user::host::AddWindow(reinterpret_cast<HWND>(0x5), RECT{}), nullptr);   // unknown parent
    EXPECT_EQ(GetWindow(top, GW_CHILD), first);
    EXPECT_EQ(GetWindow(top, 2), nullptr);
    EXPECT_EQ(GetWindow(first, GW_CHILD), nullptr);
    struct Case { POINT point; HWND expected; };
    const Case cases[] = {
        {{0, 0}, first}, {{49, 49}, first}, {{50, 0}, bar},     // right and bottom edges lie outside
        {{50, 50}, top}, {{99, 99}, top}, {{100, 0}, nullptr}, {{-1, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(ChildWindowFromPoint(top, c.point), c.expected);
    }
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 7);
    EXPECT_EQ(GetScrollPos(bar, 0), 0);
    EXPECT_EQ(GetScrollPos(first, SB_CTL), 0);
    POINT p{35, 45};
    ASSERT_EQ(ScreenToClient(first, &p), 1);
    EXPECT_EQ(p.x, 25);
    EXPECT_EQ(p.y, 35);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    user::host::ResetDesktop();
    EXPECT_EQ(GetWindow(top, GW_CHILD), nullptr);
    RECT r;
    EXPECT_EQ(GetWindowRect(top, &r), 0);
}
