/*
 * Checks the stroke classes, the dash style and the line shape: defaults, limits, copies and the
 * values read from a script call. For the script cases a list of floats is wrapped as the one
 * argument of a call, and a constructor takes that call and picks its values by position. The line
 * width setter clamps while the script path keeps the number as given, so the two are tested
 * apart.
 */
#include "graphics/pzBasicStroke.h"
#include "graphics/pzCombinedStroke.h"
#include "graphics/pzDashStyle.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzWaveStroke.h"

#include "errors/pzError.h"
#include "pzCoreTestSupport.h"
#include "script/pzFunction.h"

#include <gtest/gtest.h>

#include <vector>

using coretest::Arg;
using coretest::makeCall;

namespace {
std::vector<float> segmentsOf(const pzBasicStroke& s)
{
    // The buffer is sized from the segment count first, since getDashPattern gets a bare pointer
    // and no length.
    std::vector<float> out(static_cast<std::size_t>(s.getNumOfDashSegments()));
    s.getDashPattern(out.data());
    return out;
}
} // namespace

TEST(BasicStroke, DefaultsAndClamps)
{
    pzBasicStroke s;
    EXPECT_FLOAT_EQ(s.getLineWidth(), 1.0f);
    EXPECT_EQ(s.getLineCap(), pzStrokeOLD::kCapSquare);
    EXPECT_EQ(s.getLineJoin(), pzStrokeOLD::kJoinMiter);
    EXPECT_FLOAT_EQ(s.getMiterLimit(), 10.0f);
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.hasDashStyle());
    EXPECT_EQ(s.getNumOfDashSegments(), 0);
    EXPECT_FLOAT_EQ(s.getDashOffset(), 0.0f);

    // Widths are held to the range 0 to 10000, and a width of 0 makes the stroke invisible.
    s.setLineWidth(-3);
    EXPECT_FLOAT_EQ(s.getLineWidth(), 0.0f);
    EXPECT_FALSE(s.isVisible());
    s.setLineWidth(20000);
    EXPECT_FLOAT_EQ(s.getLineWidth(), 10000.0f);
    s.setMiterLimit(-1);
    EXPECT_FLOAT_EQ(s.getMiterLimit(), 0.0f);
    s.setLineCap(7);
    EXPECT_EQ(s.getLineCap(), pzStrokeOLD::kCapSquare);
    s.setLineJoin(0);
    EXPECT_EQ(s.getLineJoin(), pzStrokeOLD::kJoinMiter);
    s.setLineJoin(3);
    EXPECT_EQ(s.getLineJoin(), pzStrokeOLD::kJoinBevel);
    s.setStateFlag(3);
    s.setDefaults();
    EXPECT_EQ(s.getStateFlag(), pzAppearanceOLD::kNormal);
}

TEST(BasicStroke, ScriptStrokeLists)
{
    struct Case {
        const char* what;
        std::vector<float> items;
        float width;
        bool dashed;
        std::vector<float> segments;
        float offset;
    };
    // The list is width, then segments, and an even count of four has the dash offset last: {3, 4,
    // 2, 1} is width 3, segments 4 and 2, offset 1. Two items make a dash style with no segments
    // and offset 0. Segment fractions are cut, 4.9 to 4.
    const Case cases[] = {
        {"width only", {3}, 3, false, {}, 0},
        {"two items: dash without segments", {3, 4}, 3, true, {}, 0},
        {"odd count", {3, 4, 2}, 3, true, {4, 2}, 0},
        {"even count ends with the offset", {3, 4, 2, 1}, 3, true, {4, 2}, 1},
        {"whole segments", {3, 4.9f, 2.2f}, 3, true, {4, 2}, 0},
        {"width unclamped", {20000}, 20000, false, {}, 0},
        {"negative width unclamped", {-1}, -1, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto call = makeCall(pzFunction::kAddLine, {Arg{c.items}});
        const pzBasicStroke s(call.get());
        EXPECT_FLOAT_EQ(s.getLineWidth(), c.width);
        EXPECT_EQ(s.hasDashStyle(), c.dashed);
        EXPECT_EQ(segmentsOf(s), c.segments);
        EXPECT_FLOAT_EQ(s.getDashOffset(), c.offset);
    }
}

TEST(BasicStroke, PresetsAndCopies)
{
    pzBasicStroke s;
    s.setDashStyle(pzDashStyle::kDashDot);
    EXPECT_EQ(segmentsOf(s), (std::vector<float>{5, 2, 2, 2}));
    EXPECT_FLOAT_EQ(s.getDashStyle()->getPatternLength(), 11.0f);
    // An unknown preset and the solid one leave a dash style object in place but without segments,
    // so hasDashStyle alone does not tell whether a line is dashed.
    for (std::int16_t preset : {std::int16_t{9}, pzDashStyle::kSolid}) {
        s.setDashStyle(preset);
        EXPECT_TRUE(s.hasDashStyle());
        EXPECT_EQ(s.getNumOfDashSegments(), 0);
    }

    const pzBasicStroke dashed(2.0f, pzDashStyle::kLongDashDash);
    pzBasicStroke copy(&dashed);
    EXPECT_EQ(segmentsOf(copy), (std::vector<float>{10, 2, 5, 2}));
    // The copy has its own dash pattern, so changing it must not reach back into the source.
    copy.setDashPattern(2, std::vector<float>{1, 1}.data());
    EXPECT_EQ(segmentsOf(dashed), (std::vector<float>{10, 2, 5, 2}));
    // The cast gives nullptr a type so that this overload is chosen. Copying from null drops the
    // dash style and puts the width back to 1.
    copy.set(static_cast<const pzBasicStroke*>(nullptr));
    EXPECT_FALSE(copy.hasDashStyle());
    EXPECT_FLOAT_EQ(copy.getLineWidth(), 1.0f);

    const pzBasicStroke full(4.0f, pzStrokeOLD::kCapRound, pzStrokeOLD::kJoinBevel, 3,
                             std::vector<float>{6, 3, 1}.data(), 1.5f);
    EXPECT_EQ(full.getLineCap(), pzStrokeOLD::kCapRound);
    EXPECT_FLOAT_EQ(full.getDashOffset(), 1.5f);
    EXPECT_EQ(pzStrokeOLD::createCopy(&full)->getID(), pzStrokeOLD::kBasic);
}

TEST(DashStyle, PositionsAlongTheLine)
{
    // Dash 5 and gap 2 repeat every 7 units, and a border belongs to the part that begins there:
    // at 5 the gap has 2 left, 12 is 7 + 5 and reads the same, and 7 is again the start of a full
    // dash.
    const pzDashStyle dash(std::int16_t{2}, std::vector<float>{5, 2}.data());
    struct Case { float position, left; bool gap; };
    const Case cases[] = {
        {3, 2, false}, {5, 2, true}, {12, 2, true}, {6.5f, 0.5f, true}, {0, 5, false}, {7, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_FLOAT_EQ(dash.getSegmentLength(c.position), c.left);
        EXPECT_EQ(dash.isGap(c.position), c.gap);
    }
    const pzDashStyle empty;
    EXPECT_FLOAT_EQ(empty.getSegmentLength(3), 0.0f);
    EXPECT_FALSE(empty.isGap(3));
}

TEST(DashStyle, LimitsAndSegments)
{
    std::vector<float> many(150, 1.0f);
    pzDashStyle dash;
    // Of 150 segments 100 are kept, and the pattern length sums just those. A full style ignores
    // addSegment, and an index outside 0 to 99 reads as 0.
    dash.setPattern(150, many.data());
    EXPECT_EQ(dash.getNumOfSegments(), 100);
    EXPECT_FLOAT_EQ(dash.getPatternLength(), 100.0f);
    dash.addSegment(5);
    EXPECT_EQ(dash.getNumOfSegments(), 100);
    EXPECT_FLOAT_EQ(dash.getNthSegment(-1), 0.0f);
    EXPECT_FLOAT_EQ(dash.getNthSegment(100), 0.0f);

    pzDashStyle preset(pzDashStyle::kLongDashDotDot);
    EXPECT_FLOAT_EQ(preset.getPatternLength(), 20.0f);
    preset.setOffset(2.5f);
    preset.set(std::int16_t{2}, std::vector<float>{3, 3}.data());
    EXPECT_FLOAT_EQ(preset.getOffset(), 0.0f);   // segments alone reset the offset
}

TEST(CombinedAndWaveStrokes, NeverDrawAndCopyByKind)
{
    pzCombinedStroke combined;
    EXPECT_FALSE(combined.isVisible());
    // This width is ignored and stays 1, and the script list below likewise leaves the combined
    // stroke with no parts.
    combined.setLineWidth(5);
    EXPECT_FLOAT_EQ(combined.getLineWidth(), 1.0f);
    auto call = makeCall(pzFunction::kAddLine, {Arg{{3, 4, 2}}});
    const pzCombinedStroke read(call.get());
    EXPECT_EQ(read.getNumOfStrokes(), 0u);

    pzWaveStroke wave;
    wave.setStateFlag(2);
    const pzWaveStroke waveCopy(&wave);
    EXPECT_FALSE(waveCopy.isVisible());
    EXPECT_TRUE(waveCopy.isDimmed());
    const auto byKind = pzStrokeOLD::createCopy(&wave);
    EXPECT_EQ(byKind->getID(), pzStrokeOLD::kWave);
    EXPECT_EQ(pzStrokeOLD::createCopy(&combined)->getID(), pzStrokeOLD::kCombined);
}

TEST(LineShape, ScriptListsAndFlags)
{
    const pzLineShape plain;
    EXPECT_EQ(plain.getType(), pzLineShape::kPoly);
    EXPECT_FLOAT_EQ(plain.getShiftFactor(), 0.5f);
    EXPECT_FLOAT_EQ(plain.getLengthFactor(), 1.0f);
    EXPECT_FALSE(plain.getHasUserDefinedStartOutdent());

    struct Case {
        std::vector<float> items;
        std::int16_t type;
        float start, end, shift, length, tension;
        bool startFlag, endFlag;
    };
    // The first item is the type and decides how the rest is read. Types 1 and 2 take start, end
    // and shift, and type 1 a length factor after them; type 4 takes a tension second; type 3
    // leaves its 0.7 unread. A flag turns true when the list holds that outdent, so {1, 0.2} sets
    // just the first.
    const Case cases[] = {
        {{1}, 1, 0, 0, 0.5f, 1, 1, false, false},
        {{1, 0.2f}, 1, 0.2f, 0, 0.5f, 1, 1, true, false},
        {{1, 0.2f, 0.3f, 0.7f, 1.5f}, 1, 0.2f, 0.3f, 0.7f, 1.5f, 1, true, true},
        {{4, 1.5f}, 4, 0, 0, 0.5f, 1, 1.5f, false, false},
        {{2, 0.1f, 0.1f, 0.25f}, 2, 0.1f, 0.1f, 0.25f, 1, 1, true, true},
        {{3, 0.7f}, 3, 0, 0, 0.5f, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.size());
        auto call = makeCall(pzFunction::kAddLine, {Arg{c.items}});
        const pzLineShape s(call.get());
        EXPECT_EQ(s.getType(), c.type);
        EXPECT_FLOAT_EQ(s.getStartOutdentFactor(), c.start);
        EXPECT_FLOAT_EQ(s.getEndOutdentFactor(), c.end);
        EXPECT_FLOAT_EQ(s.getShiftFactor(), c.shift);
        EXPECT_FLOAT_EQ(s.getLengthFactor(), c.length);
        EXPECT_FLOAT_EQ(s.getTensionFactor(), c.tension);
        EXPECT_EQ(s.getHasUserDefinedStartOutdent(), c.startFlag);
        EXPECT_EQ(s.getHasUserDefinedEndOutdent(), c.endFlag);
    }

    pzLineShape edited;
    // An explicit 0 equals the default value but still raises the flag, which is what tells the
    // two apart; a copy keeps the flag and setDefaults clears it.
    edited.setStartOutdentFactor(0);
    EXPECT_TRUE(edited.getHasUserDefinedStartOutdent());
    edited.setType(9);
    const pzLineShape copy(&edited);
    EXPECT_EQ(copy.getType(), 9);
    EXPECT_TRUE(copy.getHasUserDefinedStartOutdent());
    edited.setDefaults();
    EXPECT_FALSE(edited.getHasUserDefinedStartOutdent());
}
