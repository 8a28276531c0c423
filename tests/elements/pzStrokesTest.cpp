/*
 * Checks the stroke classes through their public interface: the basic, wave, marker and text
 * strokes, the dashing, the theme and the holder that carries one stroke of changing kind. A
 * stroke comes from a catalogue index or from a data record with a name and a description, and
 * equality tells the two routes apart even when their values agree. Refused indexes go through
 * thrown, whose result carries the operation that refused and a detail text with the numbers
 * involved. Small builders hold the uninteresting values constant, so that a failed comparison
 * points at the value being varied. The tests share no state.
 */
#include "elements/paints/pzStroke.h"
#include "elements/paints/pzStrokeBasic.h"
#include "elements/paints/pzStrokeDashing.h"
#include "elements/paints/pzStrokeMarker.h"
#include "elements/paints/pzStrokeText.h"
#include "elements/paints/pzStrokeTheme.h"
#include "elements/paints/pzStrokeWave.h"

#include "pzElementTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Trelvin;
using pzelementtest::kIndexOutOfRange;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {
using C = pzStrokeConstants;

// Join and miter limit are held at miter and 10.0, so two results can differ in thickness and cap
// alone.
pzStrokeEssentials essentials(double thickness, std::int32_t cap = C::kCapSquare)
{
    return pzStrokeEssentials(thickness, cap, C::kJoinMiter, 10.0);
}

// An open path of one segment. The marker tests need shapes that == can tell apart, and different
// end points give that.
pzPath2D line(double x1, double y1, double x2, double y2)
{
    pzPath2D path;
    path.moveTo(pzPoint2D(x1, y1));
    path.lineTo(pzPoint2D(x2, y2));
    return path;
}

// Name, description and dashing are the same for each result, so thickness alone separates two of
// these strokes. The theme test relies on this to see which stroke came back.
pzStrokeBasic userBasic(double thickness)
{
    return pzStrokeBasic(pzStrokeBasicData(essentials(thickness)), pzString(L"mine"), pzString());
}
} // namespace

TEST(StrokeBasic, CatalogueEntriesAndTheirBadIndexes)
{
    EXPECT_NO_THROW(pzStrokeBasic(0));
    EXPECT_NO_THROW(pzStrokeBasic(1));
    // The text serves twice: std::stoi turns it into the constructor argument, and the same text
    // is the expected detail. The constructor refuses -1, although the wave, marker and text
    // records further down take -1 as the index of their own values.
    for (const char* bad : {"2", "-1", "-2"}) {
        SCOPED_TRACE(bad);
        const auto t = thrown([bad] { pzStrokeBasic s(std::stoi(bad)); });
        EXPECT_EQ(t.code, kIndexOutOfRange);
        EXPECT_EQ(t.operation, "pzStrokeBasic");
        EXPECT_EQ(t.detail, bad);
    }

    const pzStrokeBasic none(pzStrokeBasic::kNone);
    EXPECT_EQ(text(none.getName()), "None");
    EXPECT_EQ(none.getEssentials().getLineThickness(), 0.0);
    EXPECT_TRUE(none.hasStroke());   // the catalogue's None still counts as a stroke
    EXPECT_EQ(none.getDashing(), pzStrokeDashing(pzStrokeDashing::kSolid));
    const pzStrokeBasic basic(pzStrokeBasic::kBasic);
    EXPECT_EQ(text(basic.getName()), "Basic");
    EXPECT_EQ(text(basic.getDescription()), "");
    EXPECT_EQ(basic.getEssentials(), pzStrokeEssentials(1.0, C::kCapSquare, C::kJoinMiter, 10.0));
    EXPECT_EQ(basic.getClassID(), C::kBasic);
    // Two separate objects from the same index must be equal, so the comparison goes by content
    // and not by address.
    EXPECT_EQ(basic, pzStrokeBasic(pzStrokeBasic::kBasic));
    EXPECT_NE(basic, none);

    // The data record checks the index by itself, so the operation named is its getter and not a
    // constructor.
    const auto t = thrown([] { (void)pzStrokeBasicData().getEssentials(5); });
    EXPECT_EQ(t.code, kIndexOutOfRange);
    EXPECT_EQ(t.operation, "getEssentials");
    EXPECT_EQ(t.detail, "5");
}

TEST(StrokeBasic, UserDefinedStrokesAnswerTheirOwnValues)
{
    // Thickness, cap, join and miter limit all differ from the 1.0, square, miter and 10.0 of the
    // Basic entry, so a getter that fell back to the catalogue would show up.
    const pzStrokeEssentials round(2.5, C::kCapRound, C::kJoinBevel, 4.0);
    const pzStrokeBasic user(pzStrokeBasicData(round, pzStrokeDashing(pzStrokeDashing::kDot)), pzString(),
                             pzString(L"d"));
    EXPECT_EQ(user.getEssentials().getLineThickness(), 2.5);
    EXPECT_EQ(user.getEssentials().getLineCap(), C::kCapRound);
    EXPECT_EQ(user.getEssentials().getLineJoin(), C::kJoinBevel);
    EXPECT_EQ(user.getDashing(), pzStrokeDashing(pzStrokeDashing::kDot));
    EXPECT_EQ(text(user.getName()), "");
    EXPECT_EQ(text(user.getDescription()), "d");
    // For a user-defined stroke the thickness decides, so 0.0 means no stroke, while the
    // catalogue's None reports one with the same 0.0.
    EXPECT_FALSE(userBasic(0.0).hasStroke());
    // Same values and texts as the catalogue entry, but another index.
    EXPECT_NE(pzStrokeBasic(pzStrokeBasicData(), pzString(L"Basic"), pzString()), pzStrokeBasic(pzStrokeBasic::kBasic));
}

TEST(StrokeEssentials, ToleranceAndPresence)
{
    struct Case { pzStrokeEssentials a, b; bool equal; };
    // Thickness and miter limit compare with a small tolerance: 1.0 and 1.00005 are equal, 1.0 and
    // 1.0002 are not, and a miter limit off by 0.00009 still passes. Cap and join are integer
    // codes, and a different code makes the essentials unequal.
    const Case cases[] = {
        {essentials(1.0), essentials(1.00005), true},
        {essentials(1.0), essentials(1.0002), false},
        {essentials(1.0, C::kCapFlat), essentials(1.0, C::kCapSquare), false},
        {pzStrokeEssentials(1, 2, 1, 10.0), pzStrokeEssentials(1, 2, 2, 10.0), false},
        {pzStrokeEssentials(1, 2, 1, 10.0), pzStrokeEssentials(1, 2, 1, 10.00009), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b.getLineThickness());
        // Both operators run on each row, so that != has to stay the exact opposite of == inside
        // the tolerance as well as outside it.
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    // The smallest thickness that counts lies above 0.00005 and no higher than 0.0001. The sign
    // plays no part: -1.0 is a stroke too, so a plain test for greater than zero would fail the
    // last row.
    for (const auto& [thickness, paints] : std::vector<std::pair<double, bool>>{
             {0.0, false}, {0.00005, false}, {0.0001, true}, {1.0, true}, {-1.0, true}}) {
        SCOPED_TRACE(thickness);
        EXPECT_EQ(essentials(thickness).hasStroke(), paints);
    }
    pzStrokeEssentials big = essentials(1.0);
    big.setLineThickness(20000);
    big.setMiterLimit(20000);
    EXPECT_EQ(big.getLineThickness(), 20000.0);   // stored unchanged, limits are advisory
    EXPECT_EQ(big.getMiterLimit(), 20000.0);
}

TEST(StrokeHolder, HoldsCopiesComparesByKind)
{
    const pzStroke empty;
    EXPECT_EQ(empty.getClassID(), C::kUndefined);
    EXPECT_FALSE(empty.hasStroke());
    EXPECT_EQ(empty, pzStroke());

    // The source lives on the heap so that it can be destroyed in the middle of the test. A copy
    // that merely shared the inner stroke would be left dangling at the comparison after the
    // reset.
    auto source = std::make_unique<pzStroke>(pzStrokeBasic(pzStrokeBasic::kBasic));
    EXPECT_NE(empty, *source);
    const pzStroke copy(*source);
    EXPECT_EQ(copy, *source);
    source.reset();   // the copy owns its own stroke
    EXPECT_EQ(copy, pzStroke(pzStrokeBasic(pzStrokeBasic::kBasic)));
    EXPECT_TRUE(copy.hasStroke());

    // The braces matter: with parentheses the line would declare a function, because each argument
    // can also be read as a parameter type.
    const pzStroke wave{pzStrokeWave(pzStrokeWaveData(), pzString(), pzString())};
    EXPECT_NE(copy, wave);   // kinds differ whatever the essentials
    pzStroke held = wave;
    const pzStroke& itself = held;   // self-assignment, spelled so no compiler flags it
    held = itself;
    EXPECT_EQ(held, wave);
    // Assigning an empty holder over a filled one has to drop the held stroke and return the class
    // ID to undefined.
    held = empty;
    EXPECT_EQ(held.getClassID(), C::kUndefined);

    // One holder for each stroke class, paired with the ID it must report. The holder has no kind
    // of its own and answers with that of the stroke inside.
    const std::vector<std::pair<pzStroke, std::int32_t>> kinds = {
        {pzStroke(pzStrokeBasic(1)), C::kBasic},
        {wave, C::kWave},
        {pzStroke(pzStrokeMarker(pzStrokeMarkerData(), pzString(), pzString())), C::kMarker},
        {pzStroke(pzStrokeText(0)), C::kText},
    };
    for (const auto& [stroke, id] : kinds) {
        SCOPED_TRACE(id);
        EXPECT_EQ(stroke.getClassID(), id);
        pzStroke other;
        // Copying from a null pointer into an empty holder must do no harm and leave it ready for
        // the assignment that follows.
        other.copyStroke(nullptr);
        other = stroke;
        EXPECT_EQ(other, stroke);
        // Once its stroke is deleted, the holder must no longer equal the one it was copied from,
        // and that one keeps its stroke.
        other.deleteStroke();
        EXPECT_NE(other, stroke);
    }
    // The holder passes on the answer of the stroke inside: being filled is not enough when the
    // thickness is 0.0.
    EXPECT_FALSE(pzStroke(userBasic(0.0)).hasStroke());
}

TEST(StrokeDashing, CatalogueCyclesOfDotsDashesAndGaps)
{
    // Dot 2, dash 5, long dash 10, every gap 2; the name spells the drawn parts in order.
    struct Case { std::int32_t index; const char* name; std::vector<double> segments; };
    // Segments alternate between a drawn length and a gap, starting with a drawn one. In the mixed
    // entries the longest part comes first: DotDash is dash 5, gap 2, dot 2, gap 2. Solid has no
    // segments at all.
    const Case cases[] = {
        {pzStrokeDashing::kSolid, "Solid", {}},
        {pzStrokeDashing::kDot, "Dot", {2, 2}},
        {pzStrokeDashing::kDash, "Dash", {5, 2}},
        {pzStrokeDashing::kLongDash, "LongDash", {10, 2}},
        {pzStrokeDashing::kDotDash, "DotDash", {5, 2, 2, 2}},
        {pzStrokeDashing::kDotLongDash, "DotLongDash", {10, 2, 2, 2}},
        {pzStrokeDashing::kDashLongDash, "DashLongDash", {10, 2, 5, 2}},
        {pzStrokeDashing::kDotDotDash, "DotDotDash", {5, 2, 2, 2, 2, 2}},
        {pzStrokeDashing::kDotDotLongDash, "DotDotLongDash", {10, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pzStrokeDashing dashing(c.index);
        EXPECT_EQ(text(dashing.getName()), c.name);
        EXPECT_EQ(text(dashing.getDescription()), "");
        EXPECT_EQ(dashing.getDashCap(), C::kCapFlat);
        // This has to stop the test on a mismatch, because the loop below reads the dashing by the
        // expected count and would run past the end of a shorter one.
        ASSERT_EQ(dashing.getNumOfSegments(), c.segments.size());
        for (std::uint32_t i = 0; i < c.segments.size(); ++i)
            EXPECT_EQ(dashing.getSegment(i), c.segments[i]);
        // The first index past the end is the count itself: 2 for Dot and 0 for Solid, where even
        // the first segment is refused. Catalogue dashings report this under another operation
        // name than user-defined ones, and with the index alone.
        const auto past = thrown([&] { (void)dashing.getSegment(static_cast<std::uint32_t>(c.segments.size())); });
        EXPECT_EQ(past.operation, "getPredefinedSegment");
        EXPECT_EQ(past.detail, std::to_string(c.segments.size()));
        EXPECT_EQ(dashing.calculatePhase({pzPoint2D(0, 0), pzPoint2D(5, 5)}, false, 0, 2), 0.0);
    }

    const pzStrokeDashing user(pzStrokeDashingData({3, 1}, C::kCapRound), pzString(), pzString());
    EXPECT_EQ(user.getSegment(1), 1.0);
    EXPECT_EQ(user.getDashCap(), C::kCapRound);
    // A user-defined dashing names two numbers in the detail, the index asked for and the segment
    // count. Both are 2 here, so this check does not show their order.
    const auto t = thrown([&] { (void)user.getSegment(2); });
    EXPECT_EQ(t.operation, "getSegment");
    EXPECT_EQ(t.detail, "2 2");
    EXPECT_EQ(thrown([] { pzStrokeDashing d(9); }).detail, "9");
    EXPECT_EQ(thrown([] { (void)pzStrokeDashingData().getDashCap(9); }).operation, "getDashCap");

    // Segments compare exactly.
    EXPECT_NE(pzStrokeDashingData({2.0, 2.0}, 1), pzStrokeDashingData({2.0, 2.00001}, 1));
    EXPECT_EQ(pzStrokeDashingData({2.0, 2.0}, 1), pzStrokeDashingData({2.0, 2.0}, 1));
    // Segments, cap, name and description all match what the loop above found for Dot. The
    // user-defined dashing must still be unequal, as with the basic stroke.
    EXPECT_NE(pzStrokeDashing(pzStrokeDashingData({2, 2}, C::kCapFlat), pzString(L"Dot"), pzString()),
              pzStrokeDashing(pzStrokeDashing::kDot));
}

TEST(StrokeWave, UserDefinedOnly)
{
    // There is no wave catalogue, so the constructor taking an index refuses even 0 and 1, which
    // the basic stroke accepts.
    for (const char* bad : {"0", "1", "-1"}) {
        SCOPED_TRACE(bad);
        const auto t = thrown([bad] { pzStrokeWave s(std::stoi(bad)); });
        EXPECT_EQ(t.operation, "pzStrokeWave");
        EXPECT_EQ(t.detail, bad);
    }
    const pzStrokeWaveData defaults;
    // Index -1 reads the values stored in the record itself. Index 0 would mean a catalogue entry
    // and is refused by the getter.
    EXPECT_EQ(defaults.getLength(-1), 10.0);
    EXPECT_EQ(defaults.getAmplitude(-1), 5.0);
    EXPECT_EQ(defaults.getEssentials(-1), pzStrokeEssentials(1.0, C::kCapSquare, C::kJoinMiter, 10.0));
    EXPECT_EQ(thrown([&] { (void)defaults.getLength(0); }).operation, "getLength");

    const pzStrokeEssentials e = essentials(2.0);
    struct Case { pzStrokeWaveData other; bool equal; };
    // Each row is compared with thickness 2.0, length 10.0 and amplitude 5.0, changing one of
    // them. Length and amplitude tolerate a difference of 0.00005 but not 0.0002, in either
    // direction for the amplitude. The last row shows that the essentials take part as well.
    const Case cases[] = {
        {pzStrokeWaveData(e, 10.00005, 5.0), true},
        {pzStrokeWaveData(e, 10.0002, 5.0), false},
        {pzStrokeWaveData(e, 10.0, 4.99995), true},
        {pzStrokeWaveData(e, 10.0, 5.0002), false},
        {pzStrokeWaveData(essentials(2.1), 10.0, 5.0), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pzStrokeWaveData(e, 10.0, 5.0) == cases[i].other, cases[i].equal);
    }

    const pzStrokeWave wave(pzStrokeWaveData(essentials(0.0), -3.0, 0.0), pzString(), pzString());
    EXPECT_EQ(wave.getClassID(), C::kWave);
    EXPECT_EQ(wave.getLength(), -3.0);   // stored unchecked
    EXPECT_FALSE(wave.hasStroke());
    EXPECT_EQ(text(wave.getName()), "");
    // Same record, different names: the texts are part of a stroke's identity.
    EXPECT_NE(pzStrokeWave(defaults, pzString(L"a"), pzString()), pzStrokeWave(defaults, pzString(L"b"), pzString()));
}

TEST(StrokeMarker, ShapesByPositionWithoutWrapping)
{
    EXPECT_EQ(thrown([] { pzStrokeMarker m(0); }).detail, "0");
    EXPECT_EQ(thrown([] { pzStrokeMarker m(-1); }).detail, "-1");

    // The constructor for a single path stores it as a list of one shape and leaves the
    // orientation at none with angle 0.0.
    const pzStrokeMarkerData single(essentials(1.0), line(0, 0, 1, 1), 3.5);
    EXPECT_EQ(single.getNumOfShapes(-1), 1u);
    EXPECT_EQ(single.getGap(-1), 3.5);
    EXPECT_EQ(single.getOrientation(-1), pzOrientation2D(pzOrientation2D::kNone, 0.0));

    const pzStrokeMarker two(
        pzStrokeMarkerData(essentials(1.0), {line(0, 0, 1, 0), line(0, 0, 0, 1)}, 1.0, pzOrientation2D()),
        pzString(), pzString());
    EXPECT_EQ(two.getShape(1), line(0, 0, 0, 1));
    // Two shapes sit at positions 0 and 1, so 2 is refused. A theme would wrap round to its first
    // stroke instead.
    const auto t = thrown([&] { (void)two.getShape(2); });
    EXPECT_EQ(t.operation, "getShape");
    EXPECT_EQ(t.detail, "2 2");
    // The default record holds no shapes, so even position 0 is refused. The braces keep the line
    // from being read as a function declaration.
    const pzStrokeMarker none{pzStrokeMarkerData(), pzString(), pzString()};
    EXPECT_EQ(thrown([&] { (void)none.getShape(0); }).detail, "0 0");
    EXPECT_EQ(none.getClassID(), C::kMarker);
    // A shape and a gap do not make a stroke by themselves: with thickness 0.0 there is none.
    EXPECT_EQ(pzStrokeMarker(pzStrokeMarkerData(essentials(0.0), line(0, 0, 5, 5), 1.0), pzString(), pzString())
                  .hasStroke(),
              false);

    const auto a = line(0, 0, 1, 0), b = line(0, 0, 0, 1);
    // The same two shapes in another order give another marker, since shapes are picked by
    // position.
    EXPECT_NE(pzStrokeMarkerData(essentials(1), {a, b}, 1.0, pzOrientation2D()),
              pzStrokeMarkerData(essentials(1), {b, a}, 1.0, pzOrientation2D()));
    EXPECT_EQ(pzStrokeMarkerData(essentials(1), a, 1.0), pzStrokeMarkerData(essentials(1), a, 1.00005));
    EXPECT_NE(pzStrokeMarkerData(essentials(1), a, 1.0), pzStrokeMarkerData(essentials(1), a, 1.0002));
}

TEST(StrokeText, CharacterCatalogues)
{
    const pzString ascii = pzStrokeText(pzStrokeText::kAsciiChars).getText();
    const std::wstring chars = ascii.getWString();
    // From 0x20 to 0x7E there are 126 - 32 + 1 = 95 characters. The count needs its own check,
    // because the loop below would pass on an empty string.
    ASSERT_EQ(chars.size(), 95u);
    for (std::size_t i = 0; i < chars.size(); ++i)
        EXPECT_EQ(static_cast<std::uint32_t>(chars[i]), 0x20u + i);   // blank to tilde in code order

    struct Case { std::int32_t index; const char* name; const char* text; };
    const Case cases[] = {
        {pzStrokeText::kUpperCaseChars, "Uppercase Chars", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {pzStrokeText::kLowerCaseChars, "Lowercase Chars", "abcdefghijklmnopqrstuvwxyz"},
        {pzStrokeText::kDigits, "Digits", "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pzStrokeText stroke(c.index);
        EXPECT_EQ(text(stroke.getName()), c.name);
        EXPECT_EQ(text(stroke.getText()), c.text);
        EXPECT_EQ(text(stroke.getDescription()), "");
        EXPECT_TRUE(stroke.hasStroke());
        EXPECT_TRUE(stroke.getDoRepeat());
        EXPECT_EQ(stroke.getClassID(), C::kText);
    }
    EXPECT_EQ(text(pzStrokeText(pzStrokeText::kAsciiChars).getName()), "Ascii Chars");
    EXPECT_EQ(thrown([] { pzStrokeText s(4); }).detail, "4");
    EXPECT_EQ(thrown([] { pzStrokeText s(-1); }).detail, "-1");
    EXPECT_EQ(thrown([] { (void)pzStrokeTextData().getFont(4); }).operation, "getFont");

    // The short constructor leaves repetition on, the gap at 0.0 and the orientation at none. The
    // thickness of 0.0 is there for the hasStroke check, which must be false although there is
    // text.
    const pzStrokeTextData data(essentials(0.0), pzString(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"), pzFont());
    EXPECT_TRUE(data.getDoRepeat(-1));
    EXPECT_EQ(data.getGap(-1), 0.0);
    EXPECT_EQ(data.getOrientation(-1).getType(), pzOrientation2D::kNone);
    EXPECT_FALSE(pzStrokeText(data, pzString(), pzString()).hasStroke());
    EXPECT_NE(data, pzStrokeTextData(essentials(0.0), pzString(L"abcdefghijklmnopqrstuvwxyz"), pzFont()));
    // Text and name repeat the catalogue entry, yet the user-defined stroke must not equal it.
    const pzStrokeTextData upper(pzStrokeEssentials::ordinary(), pzString(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"), pzFont());
    EXPECT_NE(pzStrokeText(upper, pzString(L"Uppercase Chars"), pzString()), pzStrokeText(pzStrokeText::kUpperCaseChars));
    EXPECT_EQ(pzStrokeText(pzStrokeText::kUpperCaseChars), pzStrokeText(pzStrokeText::kUpperCaseChars));
}

TEST(StrokeTheme, PicksByPositionWrappingRound)
{
    const pzStrokeTheme basic(pzStrokeTheme::kBasic);
    EXPECT_EQ(basic.getNumOfStrokes(), 1u);   // counts the one stroke it hands out
    // With one stroke each position wraps to 0, for example 1000 % 1 = 0, so a large position is
    // no error.
    for (std::uint32_t i : {0u, 1u, 1000u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(basic.getStroke(i), pzStroke(pzStrokeBasic(pzStrokeBasic::kBasic)));
    }
    EXPECT_EQ(text(basic.getName()), "");
    EXPECT_EQ(thrown([] { pzStrokeTheme t(1); }).detail, "1");
    EXPECT_EQ(thrown([] { pzStrokeTheme t(-1); }).operation, "pzStrokeTheme");

    // Thicknesses 1, 2 and 3 identify the strokes. Positions wrap by the count: 3 % 3 = 0 gives
    // thickness 1, 4 gives 2 and 5 gives 3. Were the vector shared, position 3 would return the 9
    // written afterwards.
    std::vector<pzStroke> strokes = {pzStroke(userBasic(1)), pzStroke(userBasic(2)), pzStroke(userBasic(3))};
    const pzStrokeTheme user(strokes, pzString(L"t"), pzString());
    strokes[0] = pzStroke(userBasic(9));   // the theme keeps its own copies
    EXPECT_EQ(user.getStroke(3), pzStroke(userBasic(1)));
    EXPECT_EQ(user.getStroke(4), pzStroke(userBasic(2)));
    EXPECT_EQ(user.getStroke(5), pzStroke(userBasic(3)));

    // An empty list is accepted, but there is no count to wrap by, so each lookup has to be
    // refused. The detail gives the count first and then the position: 0 and 7.
    const pzStrokeTheme empty(std::vector<pzStroke>{}, pzString(), pzString());
    EXPECT_EQ(empty.getNumOfStrokes(), 0u);
    const auto t = thrown([&] { (void)empty.getStroke(7); });
    EXPECT_EQ(t.operation, "getStroke");
    EXPECT_EQ(t.detail, "0 7");

    // Both lists hold the same strokes and the texts are empty, so the order alone makes the two
    // themes unequal.
    const std::vector<pzStroke> ab = {pzStroke(userBasic(1)), pzStroke(userBasic(2))};
    const std::vector<pzStroke> ba = {pzStroke(userBasic(2)), pzStroke(userBasic(1))};
    EXPECT_NE(pzStrokeTheme(ab, pzString(), pzString()), pzStrokeTheme(ba, pzString(), pzString()));
    EXPECT_EQ(pzStrokeTheme(ab, pzString(L"x"), pzString()), pzStrokeTheme(ab, pzString(L"x"), pzString()));
}
