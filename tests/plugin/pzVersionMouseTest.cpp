/*
 * Exercises the version and mouse functions against a host whose answers the tests set through env
 * and SetFrontWindow. A mouse answer depends on the front window's reading, the host version, the
 * visible window parts, the zoom level and the pattern. The tests vary some of these and hold the
 * others at values that change nothing, so the expected numbers show one effect at a time.
 * pzVersionNumber and pzUnzoomMouse are also called directly.
 */
#include "pzPluginTestSupport.h"

#include "fmx/HostWindows.h"
#include "macos/Sound.h"
#include "plugin/pzPluginFunctions.h"

namespace {

class VersionMouse : public pztest::PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        // This version text differs from the ApplicationVersion in env, Host 10.0v1, so selector
        // -1 can be seen to answer what init was given.
        ASSERT_EQ(init(57, 1, u"Host 8.5v2"), 51);
    }
};

} // namespace

TEST_F(VersionMouse, VersionSelectors) {
    env.SetValue(u"SystemPlatform", u"Linux");
    env.SetFailure(u"SystemVersion", 33);
    env.SetValue(u"HostApplicationName", u"host");
    struct Case { int selector; std::wstring text; fmx::errcode code; };
    // A failed question passes its code on for selector -3, here 33, and leaves the text empty.
    // Selector -2 is the exception tested after the loop.
    const Case cases[] = {
        {1, L"Kestrum 1.0.0", 0}, {2, L"1.0.0", 0}, {0, L"", 0}, {7, L"", 0}, {-5, L"", 0},
        {-1, L"1 Host 8.5v2", 0}, {-2, L"Linux", 0}, {-3, L"", 33}, {-4, L"host", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        EXPECT_EQ(call(pzTV_GetVersion, {c.selector}), c.code);
        EXPECT_EQ(text(), c.text);
    }
    env.SetFailure(u"SystemPlatform", 5);   // selector -2 reports no error
    EXPECT_EQ(call(pzTV_GetVersion, {-2}), 0);
    EXPECT_EQ(text(), L"");
    // 1.9 is cut to 1; rounding it to 2 would give the bare number 1.0.0.
    EXPECT_EQ(call(pzTV_GetVersion, {1.9}), 0);   // the host's number as a whole number
    EXPECT_EQ(text(), L"Kestrum 1.0.0");
}

TEST(HostVersion, NumberFollowsTheFirstBlank) {
    struct Case { std::wstring answer; std::wstring version; };
    // Reading starts right after the first blank and takes digits and points: 9.0.1v3 stops at the
    // v, and Pro Advanced 7.0 gives nothing because a letter follows the blank.
    const Case cases[] = {
        {L"Pro 8.5v1", L"8.5"}, {L"Server 9.0.1v3", L"9.0.1"}, {L"Pro", L""}, {L"Pro ", L""},
        {L"Pro v8", L""}, {L"Pro Advanced 7.0", L""}, {L" 10.0", L"10.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(c.answer));
        EXPECT_EQ(pzVersionNumber(c.answer), c.version);
    }
}

TEST_F(VersionMouse, NoFrontWindowBeepsAndAnswersEmpty) {
    const long beeps = GetSysBeepCountForTesting();
    EXPECT_EQ(call(pzTV_GetMouse, {L""}), -1);
    EXPECT_EQ(text(), L"");
    EXPECT_EQ(GetSysBeepCountForTesting(), beeps + 1);
}

TEST_F(VersionMouse, AFailedVersionQuestionIsReturnedWithoutAnAnswer) {
    fmx::host::SetFrontWindow(true, 10, 10);
    env.SetFailure(u"ApplicationVersion", 21);
    EXPECT_EQ(call(pzTV_GetMouse, {L""}), 21);
    EXPECT_TRUE(result.IsEmpty());
}

TEST_F(VersionMouse, CorrectionsByHostVersion) {
    struct Case {
        std::u16string version;
        bool wide, compact, ruler;
        std::wstring expected;
    };
    // At zoom 100 the offsets can be read off directly: the wide area takes 69 from x (100 to 31),
    // the compact one 3 (100 to 97), and the ruler 22 from y (50 to 28).
    const Case cases[] = {
        {u"Pro 8.5v1", false, false, false, L"100 50"},
        {u"Pro 8.5v1", true, true, false, L"31 50"},      // the wide offset wins over the narrow one
        {u"Pro 8.5v1", false, true, true, L"97 28"},
        {u"Pro 7.0v1", false, false, true, L"100 50"},    // 7.0 has no ruler correction
        {u"Pro 9.0v1", true, false, true, L"31 28"},
        {u"Pro 10.0v1", true, true, true, L"100 50"},     // other versions: no corrections
        {u"Pro", true, true, true, L"100 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(std::wstring(c.version.begin(), c.version.end())));
        fmx::host::SetFrontWindow(true, 100, 50);
        env.SetValue(u"ApplicationVersion", c.version);
        env.SetValue(u"StatusAreaVisible", c.wide ? u"1" : u"0");
        env.SetValue(u"StatusAreaCompact", c.compact ? u"1" : u"0");
        env.SetValue(u"TextRulerVisible", c.ruler ? u"1" : u"0");
        EXPECT_EQ(call(pzTV_GetMouse, {L""}), 0);
        EXPECT_EQ(text(), c.expected);
    }
}

TEST_F(VersionMouse, ZoomScalesTheReadingBack) {
    struct Case { std::u16string zoom; std::int16_t x, y; std::wstring expected; };
    // At 200 the answers fit (v + 1) / 2 cut toward zero: 5 gives 6 / 2 = 3 and -5 gives -4 / 2 =
    // -2. At 150, 10 * 2 / 3 is cut to 6; at 75, 10 * 4 / 3 to 13. A zoom of 125 leaves the
    // reading as it is, and so does a text that does not start with a number.
    const Case cases[] = {
        {u"200", 5, -5, L"3 -2"}, {u"150", 10, 10, L"6 6"}, {u"125", 7, 9, L"7 9"},
        {u"25", 3, -4, L"12 -16"}, {u"50", 3, 4, L"6 8"}, {u"75", 10, -10, L"13 -13"},
        {u"300", 5, -5, L"2 -1"}, {u"400", 5, -6, L"1 -1"}, {u"  200 %", 9, 9, L"5 5"},
        {u"zoom 200", 9, 9, L"9 9"},
    };
    // This version has no corrections, so only the zoom changes the reading.
    env.SetValue(u"ApplicationVersion", u"Pro 10.0");
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(std::wstring(c.zoom.begin(), c.zoom.end())));
        fmx::host::SetFrontWindow(true, c.x, c.y);
        env.SetValue(u"WindowZoomLevel", c.zoom);
        EXPECT_EQ(call(pzTV_GetMouse, {L""}), 0);
        EXPECT_EQ(text(), c.expected);
    }
    fmx::host::SetFrontWindow(true, 9, 9);
    // A failed zoom question counts as no scaling, even though the reading itself is still
    // answered.
    env.SetFailure(u"WindowZoomLevel", 3);
    call(pzTV_GetMouse, {L""});
    EXPECT_EQ(text(), L"9 9");
}

TEST_F(VersionMouse, PatternsTakeTheCoordinatesInPlace) {
    env.SetValue(u"ApplicationVersion", u"Pro 10.0");
    fmx::host::SetFrontWindow(true, 12, 34);
    struct Case { std::wstring pattern; std::wstring expected; };
    // The empty pattern stands for both coordinates with a blank between them. A marker may appear
    // twice, in either order or not at all.
    const Case cases[] = {
        {L"", L"12 34"}, {L"x=%1;y=%2", L"x=12;y=34"}, {L"%1/%1", L"12/12"},
        {L"%2,%1", L"34,12"}, {L"none", L"none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(c.pattern));
        call(pzTV_GetMouse, {c.pattern});
        EXPECT_EQ(text(), c.expected);
    }
}

TEST(MouseZoom, IntegerDivisionTruncatesTowardZero) {
    std::int32_t x = -7;
    std::int32_t y = 7;
    pzUnzoomMouse(150, x, y);
    // -7 * 2 / 3 is about -4.67; truncation gives -4 where rounding down would give -5.
    EXPECT_EQ(x, -4);
    EXPECT_EQ(y, 4);
}
