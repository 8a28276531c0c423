/*
 * Checks the fmx value types and the simulated host behind them. Text is held as UTF-16 and
 * converted from wide strings and UTF-8; a Data holds text, a number or a container and converts
 * between text and number on reading. The fmx::host functions change shared state such as
 * registered functions, refusals and the front window, and a refusal makes an ordinary call return
 * a chosen error. Tests that touch this state use the FMXHost fixture, which resets it around
 * them; the others work on local values.
 */
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"
#include "fmx/HostWindows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

fmx::Text text(const std::u16string& units) {
    fmx::Text t;
    t.assignUnits(units);
    return t;
}

class FMXHost : public testing::Test {
protected:
    // The reset also runs before the test, so state left behind outside this fixture cannot leak
    // in. GoogleTest runs TearDown even after a failed assertion in the test body.
    void SetUp() override { fmx::host::Reset(); }
    void TearDown() override { fmx::host::Reset(); }
};

fmx::errcode noop(std::int16_t, const fmx::ExprEnv&, const fmx::DataVect&, fmx::Data&) { return 0; }

} // namespace

TEST(FMXText, WideTextBecomesUtf16WithSurrogatePairs) {
    struct Case { std::wstring wide; std::u16string units; };
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00. A lone surrogate and 0x110000, one past the last code point, become
    // U+FFFD. The last case needs a 32-bit wchar_t.
    const Case cases[] = {
        {L"abc", u"abc"},
        {L"\x00E4\x20AC", u"\x00E4\x20AC"},
        {L"\U0001F600x", u"\xD83D\xDE00x"},            // above the basic plane: a pair
        {std::wstring(1, static_cast<wchar_t>(0xD800)), u"\xFFFD"},   // no scalar value
        {std::wstring(1, static_cast<wchar_t>(0x110000)), u"\xFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units.size());
        fmx::Text t;
        t.AssignWide(c.wide.c_str());
        EXPECT_EQ(t.units(), c.units);
        EXPECT_EQ(t.GetSize(), c.units.size());
    }
}

TEST(FMXText, FindDeleteAndCopyRanges) {
    fmx::Text t = text(u"pzTV_DrawChart(script; options)");
    fmx::Text open;
    open.Assign("(");
    const std::uint32_t at = t.Find(open, 0);
    EXPECT_EQ(at, 14u);
    EXPECT_EQ(t.Find(open, 15), fmx::Text::kSize_End);
    fmx::Text copy;
    // The copy is taken before the deletion; the parenthesis read from its index 14 further down
    // shows that cutting t leaves it alone.
    copy.SetText(t, 0, t.GetSize());
    t.DeleteText(at);
    EXPECT_EQ(t.units(), u"pzTV_DrawChart");
    t.DeleteText(fmx::Text::kSize_End);   // not found: nothing happens
    EXPECT_EQ(t.units(), u"pzTV_DrawChart");
    fmx::unichar16 unit = 0;
    copy.GetUnicode(&unit, 14, 1);
    EXPECT_EQ(unit, u'(');
}

TEST(FMXText, Utf8RoundTripsAndMalformedBytesBecomeReplacements) {
    const std::string good = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(fmx::host::FromUtf8(good), u"a\x00E4\x20AC\xD83D\xDE00");
    EXPECT_EQ(fmx::host::ToUtf8(fmx::host::FromUtf8(good)), good);
    // A sequence that starts well but breaks off yields one replacement for its bytes, while bytes
    // that cannot start a sequence yield one each. So E2 82 gives one, C0 AF gives two, and the z
    // after them is kept.
    EXPECT_EQ(fmx::host::FromUtf8("x\xC3"), u"x\xFFFD");           // cut off at the end
    EXPECT_EQ(fmx::host::FromUtf8("\xC0\xAFz"), u"\xFFFD\xFFFDz");  // C0 never leads
    EXPECT_EQ(fmx::host::FromUtf8("\xE2\x82z"), u"\xFFFDz");        // broken off before z
    EXPECT_EQ(fmx::host::FromUtf8("line 1\r\nline 2\nline 3\r"), u"line 1\r\nline 2\nline 3\r");   // kept as they are
    EXPECT_EQ(fmx::host::ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");      // lone surrogate
}

TEST(FMXData, ATextArgumentIsTakenOverNotCopied) {
    // 100000 units do not fit a string's internal buffer, so they sit on the heap and a move
    // passes on the same address; a short text could change its address even when moved. Replacing
    // five units by five keeps the length.
    std::u16string script(100000, u'x');
    script.replace(0, 5, u" 42.5");
    const char16_t* const units = script.data();
    fmx::DataVect args;
    args.PushBackText(std::move(script));
    args.PushBackText(u"");   // the vector grows: the first value moves, its text stays
    EXPECT_EQ(args.AtAsText(0).units().data(), units);
    EXPECT_EQ(args.AtAsText(0).GetSize(), 100000u);
    EXPECT_DOUBLE_EQ(args.AtAsNumber(0).AsFloat(), 42.5);
}

TEST(FMXNumbers, AsLongTruncatesTowardZeroAndSaturates) {
    struct Case { double value; std::int32_t expected; };
    // -2147483648 would be the negation of a literal too large for int, so the minimum is written
    // as a subtraction. Values outside the 32-bit range stop at its ends, and NaN becomes 0.
    const Case cases[] = {{2.9, 2}, {-2.9, -2}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}, {NAN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        fmx::FixPt n;
        n.AssignDouble(c.value);
        EXPECT_EQ(n.AsLong(), c.expected);
    }
}

TEST(FMXData, TextNumberAndContainerForms) {
    fmx::DataVect args;
    args.PushBackText(u"  12.5 apples");
    args.PushBackNumber(-3);
    EXPECT_EQ(args.Size(), 2u);
    EXPECT_DOUBLE_EQ(args.AtAsNumber(0).AsFloat(), 12.5);
    EXPECT_EQ(args.AtAsText(1).units(), u"-3");
    EXPECT_THROW(args.At(2), std::out_of_range);

    fmx::BinaryData container;
    const unsigned char bytes[] = {1, 2, 3};
    EXPECT_EQ(container.Add(fmx::QuadChar('P', 'N', 'G', 'f'), 3, bytes), 0);
    // 4464 is 0x1170, two different bytes, so a reader that swapped them would return 0x7011 for
    // the height. The -3 checks that the sign survives.
    EXPECT_EQ(container.AddSIZEData(-3, 4464), 0);
    EXPECT_EQ(container.AddFNAMData(text(u"chart.png")), 0);
    fmx::Data result;
    result.SetBinaryData(container, true);
    const fmx::BinaryData* held = result.GetBinaryData();
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->GetCount(), 3);
    EXPECT_EQ(held->GetType(0).AsString(), "PNGf");
    EXPECT_EQ(held->GetSize(0), 3u);
    std::int16_t w = 0;
    std::int16_t h = 0;
    ASSERT_TRUE(fmx::host::ReadSizeEntry(held->GetData(1), w, h));
    EXPECT_EQ(w, -3);
    EXPECT_EQ(h, 4464);
    const auto& name = held->GetData(2);
    EXPECT_EQ(std::string(name.begin(), name.end()), "chart.png");
}

TEST(FMXData, ATextsNumberIsTheNumberAtItsStart) {
    struct Case { std::u16string text; double number; };
    // Leading blanks and tabs are skipped, then the longest number at that place is read: -3e2x
    // gives -300 and 7;8 stops at the semicolon. Digits further on do not count, so
    // OpenDrawing(800;600) gives 0.
    const Case cases[] = {
        {u"  12.5 apples", 12.5}, {u"-3e2x", -300.0}, {u"1e+2;", 100.0}, {u"7;8", 7.0},
        {u"\t.5", 0.5},         {u"abc", 0.0},      {u"\x00E912", 0.0}, {u"12\x00E9", 12.0},
        {u"OpenDrawing(800;600)\rAddRect(1;2;3;4)", 0.0}, {u"", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number);
        fmx::Data value;
        value.SetAsText(text(c.text), fmx::Locale());
        EXPECT_DOUBLE_EQ(value.GetAsNumber().AsFloat(), c.number);
        EXPECT_EQ(value.GetAsText().units(), c.text);
    }
}

TEST(FMXData, ContainerValuesAreSnapshotsThatShareTheirBytes) {
    const fmx::QuadChar png('P', 'N', 'G', 'f');
    const fmx::QuadChar jpeg('J', 'P', 'E', 'G');
    std::vector<std::uint8_t> caller = {1, 2, 3, 4};
    fmx::BinaryData container;
    ASSERT_EQ(container.Add(png, 4, caller.data()), 0);
    caller[0] = 99;   // Add copied the caller's bytes
    const std::vector<std::uint8_t> first = {1, 2, 3, 4};
    EXPECT_EQ(container.GetData(0), first);

    fmx::Data result;
    result.SetBinaryData(container, true);
    const fmx::BinaryData snapshot = container;
    const std::uint8_t more[] = {7, 8};
    ASSERT_EQ(container.Add(jpeg, 2, more), 0);
    ASSERT_EQ(container.AddSIZEData(10, 20), 0);
    // The value and the copy hold the container as it was; the container changed.
    EXPECT_EQ(container.GetCount(), 3);
    for (const fmx::BinaryData* held : {result.GetBinaryData(), &snapshot}) {
        ASSERT_NE(held, nullptr);
        ASSERT_EQ(held->GetCount(), 1);
        EXPECT_EQ(held->GetType(0).AsString(), "PNGf");
        EXPECT_EQ(held->GetData(0), first);
        // Shared, not copied: the picture's bytes are where the container keeps them.
        EXPECT_EQ(held->GetData(0).data(), container.GetData(0).data());
    }

    // A value copied, then the original changed: the copies keep what they had.
    fmx::Data copied(result);
    fmx::Data assigned;
    assigned = result;
    result.SetAsText(text(u"x"), fmx::Locale());
    EXPECT_EQ(result.GetBinaryData(), nullptr);
    fmx::BinaryData other;
    ASSERT_EQ(other.Add(jpeg, 2, more), 0);
    // Replacing the container in one copy must not reach the other, although both took it from the
    // same value.
    copied.SetBinaryData(other, true);
    ASSERT_NE(assigned.GetBinaryData(), nullptr);
    ASSERT_EQ(assigned.GetBinaryData()->GetCount(), 1);
    EXPECT_EQ(assigned.GetBinaryData()->GetData(0), first);
    ASSERT_NE(copied.GetBinaryData(), nullptr);
    EXPECT_EQ(copied.GetBinaryData()->GetType(0).AsString(), "JPEG");
    EXPECT_EQ(copied.GetNativeType(), fmx::Data::kDTBinary);
    EXPECT_EQ(assigned.GetNativeType(), fmx::Data::kDTBinary);
    EXPECT_EQ(result.GetNativeType(), fmx::Data::kDTText);
}

TEST_F(FMXHost, RegistryKeepsOneFunctionPerIdAndHonoursRefusals) {
    const fmx::QuadChar id('K', 'S', 'T', 'M');
    const fmx::Text name = text(u"f");
    EXPECT_EQ(fmx::ExprEnv::RegisterExternalFunction(id, 0, name, name, 1, 1, 0xFF00, noop), 0);
    // The id and number are the same as before, so this replaces the earlier entry and still
    // succeeds; the size stays 1.
    EXPECT_EQ(fmx::ExprEnv::RegisterExternalFunction(id, 0, text(u"g"), name, 2, 2, 0xFF01, noop), 0);
    ASSERT_EQ(fmx::host::RegisteredFunctions().size(), 1u);
    EXPECT_EQ(fmx::host::FindFunction(id, 0)->name, u"g");   // the newest registration
    // The refusal is tied to function number 1: registering it returns 77 and stores nothing.
    fmx::host::RefuseRegistration(1, 77);
    EXPECT_EQ(fmx::ExprEnv::RegisterExternalFunction(id, 1, name, name, 1, 1, 0xFF00, noop), 77);
    EXPECT_EQ(fmx::host::RegisteredFunctions().size(), 1u);
    EXPECT_EQ(fmx::ExprEnv::UnRegisterExternalFunction(id, 0), 0);
    EXPECT_EQ(fmx::ExprEnv::UnRegisterExternalFunction(id, 0), fmx::kErrNotRegistered);
    EXPECT_EQ(fmx::host::FindFunction(id, 0), nullptr);

    // With SIZE entries refused, AddSIZEData hands on the 9 and leaves the container empty.
    fmx::host::RefuseEntry(fmx::QuadChar('S', 'I', 'Z', 'E'), 9);
    fmx::BinaryData container;
    EXPECT_EQ(container.AddSIZEData(1, 1), 9);
    EXPECT_EQ(container.GetCount(), 0);
}

TEST_F(FMXHost, CalculationsAnswerConfiguredValuesOnly) {
    fmx::ExprEnv env;
    // Values are set under the bare name but asked for as Get(name). A name that was not set and
    // an expression of another form give the same error.
    env.SetValue(u"SystemLanguage", u"German");
    env.SetFailure(u"WindowZoomLevel", 5);
    fmx::Data out;
    EXPECT_EQ(env.Evaluate(text(u"Get(SystemLanguage)"), out), 0);
    EXPECT_EQ(out.GetAsText().units(), u"German");
    EXPECT_EQ(env.Evaluate(text(u"Get(WindowZoomLevel)"), out), 5);
    EXPECT_EQ(env.Evaluate(text(u"Get(Other)"), out), fmx::kErrUnknownCalculation);
    EXPECT_EQ(env.Evaluate(text(u"1+1"), out), fmx::kErrUnknownCalculation);
}

TEST_F(FMXHost, MouseIsReadThroughTheFrontWindowsPortAndOrigin) {
    fmx::host::SetFrontWindow(false);
    EXPECT_EQ(FrontNonFloatingWindow(), nullptr);
    fmx::host::SetFrontWindow(true, 40, 30);
    WindowRef window = FrontNonFloatingWindow();
    ASSERT_NE(window, nullptr);
    GrafPtr saved = nullptr;
    GetPort(&saved);
    // SetOrigin and GetMouse work on the current port, so the window's port has to be set first.
    // The mouse at (40, 30) with the origin at (10, -5) then reads as (50, 25).
    SetPort(GetWindowPort(window));
    SetOrigin(10, -5);
    Point p;
    GetMouse(&p);
    EXPECT_EQ(p.h, 50);
    EXPECT_EQ(p.v, 25);
    // The saved port goes back before the front window is withdrawn, so that window's port is not
    // left current.
    SetPort(saved);
    fmx::host::SetFrontWindow(false);
}
