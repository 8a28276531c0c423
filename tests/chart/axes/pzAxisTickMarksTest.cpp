/*
 * Drives tick mark sets of a chart axis from script calls to drawn segments and compares the
 * results with hand-computed coordinates. In the Cartesian tests a scaling is set up first,
 * storeScalingValues takes its values into the set, setUpCartesianPositions turns them into device
 * positions and labels, and setUpCartesianLines makes the segments. This order matters, because a
 * later step works on what the earlier one left behind. Polar marks need just the one call to
 * setUpPolarPositions. A fixture shares the settings, one axis line and a scaling with a known
 * device range, so the expected numbers can be worked out in the head.
 */
#include "chart/axes/pzAxisTickMarks.h"

#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzAxisTickMarkLabels.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzLineArray2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "pzAxisScalingFixture.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"
#include "base/pzLogFile.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

using pzaxistest::ScalingCall;
using Trelvin::pzDataConstants;

namespace {

constexpr std::int16_t kMajor = pzScalingUnits::kMajor;
constexpr std::int16_t kMinor = pzScalingUnits::kMinor;
constexpr std::int16_t kX = pzAxisTickMarks::kXAxisIndex;
constexpr std::int16_t kY = pzAxisTickMarks::kYAxisIndex;
// The largest finite float. Empty bounds are reported as this value for the lower corner and its
// negative for the upper corner, so a union by min and max with a real box gives exactly that box.
constexpr float kMaxFloat = 3.40282347e+38F;

// One drawn mark with its two ends in stored order. The polar test depends on that order, since it
// checks the start and the end of a mark separately.
struct Segment {
    float x1, y1, x2, y2;
};

// Reads the flat point list of the line array in pairs: points 0 and 1 are the first mark, 2 and 3
// the second, so 11 marks take 22 points. The test on n + 1 keeps an unpaired last point from
// being read as a segment. A set without lines gives an empty list, not a failure.
std::vector<Segment> segmentsOf(const pzAxisTickMarks& marks) {
    std::vector<Segment> out;
    const pzLineArray2DOLD* lines = marks.getTickLines();
    if (lines == nullptr)
        return out;
    for (std::int32_t n = 0; n + 1 < lines->getNumOfPoints(); n += 2)
        out.push_back({lines->getNthX(n), lines->getNthY(n), lines->getNthX(n + 1), lines->getNthY(n + 1)});
    return out;
}

class TickMarks : public ::testing::Test {
protected:
    // Has to stay above the axis line: members are constructed in the order of declaration, and
    // the line is handed the address of the settings.
    pzUserSettings settings;
    pzLine2DOLD axisLine{&settings};

    void SetUp() override {
        // A horizontal line at y 220. X axis marks take their y from it. The Y axis cases use the
        // same line and take only its x of 10, which is why they expect marks at x 10 although the
        // line runs on to 110.
        axisLine.setP1(10.0f, 220.0f);
        axisLine.setP2(110.0f, 220.0f);
    }
    // A scaling over 0 .. 100 mapped onto the device range 10 .. 110.
    std::unique_ptr<pzAxisScaling> scaling(const ScalingCall& call = {}, double lo = 0.0, double hi = 100.0) {
        // The factor depends on both device ends, so it is calculated after the two are set. With
        // the default range a value v then lands at 10 + v, for example 60 at 70.
        auto s = pzaxistest::setUpNumeric(call, lo, hi);
        s->setMinDC(10.0f);
        s->setMaxDC(110.0f);
        s->calculateScalingFactor();
        return s;
    }
};

} // namespace

TEST_F(TickMarks, DefaultsAndTheMarksCall) {
    pzAxisTickMarks major(&settings, kMajor);
    ASSERT_FALSE(major.isError());
    EXPECT_EQ(major.getOrder(), kMajor);
    EXPECT_EQ(major.getLocation(), pzAxisTickMarks::kCenter);
    EXPECT_EQ(major.getLength(), 5.0f);
    ASSERT_NE(major.getTickLines(), nullptr);
    ASSERT_NE(major.getTickMarkLabels(), nullptr);
    EXPECT_EQ(major.getTickMarkLabels()->getOrder(), kMajor);
    // A minor set that is only created keeps the major length until its call is read.
    pzAxisTickMarks minor(&settings, kMinor);
    EXPECT_EQ(minor.getLength(), 5.0f);
    EXPECT_EQ(minor.getTickMarkLabels()->getOrder(), kMinor);
    // A call without any arguments still counts as read: it moves the minor length from the 5 of a
    // new set to the minor default of 3 and leaves the location at the centre.
    pzAssign bare(nullptr, pzFunction::kAxisMinorTicks);
    minor.assign(&bare);
    EXPECT_EQ(minor.getLength(), 3.0f);
    EXPECT_EQ(minor.getLocation(), pzAxisTickMarks::kCenter);

    // Length, stroke width, colour, pattern, location.
    pzAssign call(nullptr, pzFunction::kAxisMajorTicks);
    call.addFloat(8.0f);
    call.addFloat(2.0f);
    // The two void arguments hold the places of colour and pattern, so that the location arrives
    // as the fifth argument. Left out, kOut would be read in the place of the colour.
    call.addVoid();
    call.addVoid();
    call.addShort(pzAxisTickMarks::kOut);
    major.assign(&call);
    ASSERT_FALSE(major.isError());
    EXPECT_EQ(major.getLength(), 8.0f);
    EXPECT_EQ(major.getLocation(), pzAxisTickMarks::kOut);
    EXPECT_EQ(major.getTickLines()->getBorderStroke()->getLineWidth(), 2.0f);

    // Tick-label calls go on to the labels.
    pzAssign texts(nullptr, pzFunction::kAxisMajorTickLabelTexts);
    texts.addString(L"x");
    major.assign(&texts);
    EXPECT_EQ(major.getTickMarkLabels()->getOrigFormats(), std::vector<std::wstring>{L"x"});

    // Empty queries answer without reading past the marks.
    EXPECT_EQ(major.getNumOfTickMarks(), 0);
    EXPECT_EQ(major.getNumOfIntervals(), 0);
    // Starts at 1, so that the zeros expected below prove the method writes both coordinates for
    // an index out of range and does not just return.
    float p[2] = {1.0f, 1.0f};
    major.getTickMarkDC(-1, p);
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(p[1], 0.0f);
}

TEST_F(TickMarks, CartesianMarksSitOnTheAxisLine) {
    auto s = scaling();
    // The scaling must give the values 0, 10, .. 100, because the loop below works out its
    // expected positions from the index alone.
    ASSERT_EQ(s->getNumOfMajorValues(), 11);
    pzBaseChartDepthInfo depth;
    depth.setDepth(6.0f, 4.0f);
    struct Case {
        std::int16_t axis;
        bool relocated;
        float dx, dy;   // the depth shift expected
    };
    // An axis in its usual place is moved by the depth, to the left by 6 and down by 4; a
    // relocated one stays on the line. The first X axis mark is thus expected at (4, 224), or at
    // (10, 220) when relocated.
    const Case cases[] = {{kX, false, 6.0f, 4.0f}, {kX, true, 0.0f, 0.0f}, {kY, false, 6.0f, 4.0f}, {kY, true, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " relocated " << c.relocated);
        pzAxisTickMarks marks(&settings, kMajor);
        // Comes before the positions are set up, since those are computed from the values stored
        // here. The set is new in each case, so no case sees the marks of the one before.
        marks.storeScalingValues(c.axis, pzDataConstants::kNumber, s.get(), 0, false);
        marks.setUpCartesianPositions(c.axis, c.relocated, pzDataConstants::kNumber, s.get(), &axisLine, &depth);
        ASSERT_FALSE(marks.isError());
        ASSERT_EQ(marks.getNumOfTickMarks(), 11);
        // Intervals lie between neighbouring marks, so there is one fewer than there are marks. An
        // empty set answers 0 and not -1, as the test above checks.
        EXPECT_EQ(marks.getNumOfIntervals(), 10);
        for (std::int32_t i = 0; i < 11; ++i) {
            float p[2];
            marks.getTickMarkDC(i, p);
            const float along = 10.0f + 10.0f * static_cast<float>(i);   // value 10 i on 10 .. 110
            if (c.axis == kX) {
                // The place along the axis goes through the scaling factor and gets a tolerance.
                // The place across it is a sum of small whole numbers, such as 220 + 4, which
                // floats hold exactly, so it is compared without one.
                EXPECT_NEAR(p[0], along - c.dx, 1e-4f);
                EXPECT_EQ(p[1], 220.0f + c.dy);
            } else {
                EXPECT_EQ(p[0], 10.0f - c.dx);
                EXPECT_NEAR(p[1], along + c.dy, 1e-4f);
            }
        }
        // Setting up the positions also builds the labels, one for each of the 11 major marks; no
        // separate call is needed.
        EXPECT_EQ(marks.getTickMarkLabels()->getNumOfLabels(), 11);
    }
    // Any other axis number stores nothing.
    pzAxisTickMarks marks(&settings, kMajor);
    marks.storeScalingValues(3, pzDataConstants::kNumber, s.get(), 0, false);
    EXPECT_TRUE(marks.getXUC().empty());
    EXPECT_TRUE(marks.getYUC().empty());
}

TEST_F(TickMarks, SegmentsByLocationAndRelocation) {
    auto s = scaling(ScalingCall(pzAxisScaling::kLinear, 0.0, 100.0, 2), 0.0, 100.0);   // marks at 10, 60, 110
    const float L = 6.0f;
    struct Case {
        std::int16_t axis;
        std::int16_t location;
        bool relocated;
        float lo, hi;   // across the axis, relative to the line, towards larger coordinates
    };
    // Outside means larger y for an X axis and smaller x for a Y axis, and relocation swaps the
    // two sides. With length 6 and kOut, an X mark runs from 220 to 226, or from 214 to 220 when
    // relocated; a Y mark runs from 4 to 10, or from 10 to 16. Centred marks have 3 units on both
    // sides, so relocation changes nothing for them.
    const Case cases[] = {
        {kX, pzAxisTickMarks::kCenter, false, -3.0f, 3.0f}, {kX, pzAxisTickMarks::kCenter, true, -3.0f, 3.0f},
        {kX, pzAxisTickMarks::kOut, false, 0.0f, L},        {kX, pzAxisTickMarks::kOut, true, -L, 0.0f},
        {kX, pzAxisTickMarks::kIn, false, -L, 0.0f},        {kX, pzAxisTickMarks::kIn, true, 0.0f, L},
        {kY, pzAxisTickMarks::kCenter, false, -3.0f, 3.0f}, {kY, pzAxisTickMarks::kOut, false, -L, 0.0f},
        {kY, pzAxisTickMarks::kOut, true, 0.0f, L},         {kY, pzAxisTickMarks::kIn, false, 0.0f, L},
        {kY, pzAxisTickMarks::kIn, true, -L, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " location " << c.location << " relocated "
                                        << c.relocated);
        pzAxisTickMarks marks(&settings, kMajor);
        marks.setLength(L);
        marks.setLocation(c.location);
        marks.storeScalingValues(c.axis, pzDataConstants::kNumber, s.get(), 0, false);
        // Without depth information there is no shift, so the marks stand on the line itself and
        // the offsets in the table can be added directly to 220 or 10.
        marks.setUpCartesianPositions(c.axis, c.relocated, pzDataConstants::kNumber, s.get(), &axisLine, nullptr);
        // Must be given the same axis and relocation as the positions. Length and location are
        // read by now, so they have to be set before this step.
        marks.setUpCartesianLines(c.axis, c.relocated);
        const auto segments = segmentsOf(marks);
        // Stops the case here when the count is wrong, because the loop indexes three segments
        // without a further check.
        ASSERT_EQ(segments.size(), 3u);
        const float along[] = {10.0f, 60.0f, 110.0f};
        for (std::size_t i = 0; i < 3; ++i) {
            const Segment& g = segments[i];
            if (c.axis == kX) {
                EXPECT_NEAR(g.x1, along[i], 1e-4f);
                EXPECT_NEAR(g.x2, along[i], 1e-4f);
                // In all of these cases the first end has the smaller cross coordinate, also where
                // the mark points towards smaller values. The location changes the numbers, not
                // the order of the ends.
                EXPECT_EQ(g.y1, 220.0f + c.lo);
                EXPECT_EQ(g.y2, 220.0f + c.hi);
            } else {
                EXPECT_NEAR(g.y1, along[i], 1e-4f);
                EXPECT_EQ(g.x1, 10.0f + c.lo);
                EXPECT_EQ(g.x2, 10.0f + c.hi);
            }
        }
    }
    // An unknown side draws marks of no length at cross coordinate 0.
    pzAxisTickMarks odd(&settings, kMajor);
    odd.setLocation(7);
    odd.storeScalingValues(kX, pzDataConstants::kNumber, s.get(), 0, false);
    odd.setUpCartesianPositions(kX, false, pzDataConstants::kNumber, s.get(), &axisLine, nullptr);
    odd.setUpCartesianLines(kX, false);
    for (const Segment& g : segmentsOf(odd)) {
        EXPECT_EQ(g.y1, 0.0f);
        EXPECT_EQ(g.y2, 0.0f);
    }
}

TEST_F(TickMarks, PolarMarksCrossTheRadius) {
    // Horizontal and vertical scalings over -100 .. 100 on the device range 0 .. 200, the
    // centre at (100, 100); angle pi/2 points right.
    auto h = scaling({}, -100.0, 100.0);
    auto v = scaling({}, -100.0, 100.0);
    // The helper leaves both scalings on 10 .. 110, so the range is replaced and the factor
    // calculated again. The value 0 lies in the middle of -100 .. 100 and now falls on 100, the
    // centre in both directions.
    for (auto* sc : {h.get(), v.get()}) {
        sc->setMinDC(0.0f);
        sc->setMaxDC(200.0f);
        sc->calculateScalingFactor();
    }
    const float centre[2] = {100.0f, 100.0f};
    const float L = 4.0f;
    struct Case {
        std::int16_t location;
        float from, to;   // along y, relative to the mark (the tangent of a rightward radius is vertical)
    };
    // For a mark to the right of the centre, at y 100, kOut runs from 100 up to 96, kIn from 104
    // to 100 and kCenter from 102 to 98. To the left of the centre the signs change, and kOut runs
    // from 100 to 104.
    const Case cases[] = {{pzAxisTickMarks::kOut, 0.0f, -L}, {pzAxisTickMarks::kIn, L, 0.0f},
                          {pzAxisTickMarks::kCenter, L / 2, -L / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        pzAxisTickMarks marks(&settings, kMajor);
        marks.setLength(L);
        marks.setLocation(c.location);
        // Takes the values straight from the two scalings and leaves positions, segments and
        // labels behind, so neither storeScalingValues nor a step for the lines comes before the
        // checks.
        marks.setUpPolarPositions(pzDataConstants::kNumber, h.get(), v.get(), &axisLine, centre,
                                  1.5707963267948966f);
        ASSERT_FALSE(marks.isError());
        const std::int32_t n = marks.getNumOfTickMarks();
        ASSERT_GT(n, 2);
        const auto segments = segmentsOf(marks);
        // Counts the segments apart from the marks, because a mark on the centre has a position
        // but no segment. If the third of five marks stood there, marks 0, 1, 3 and 4 would belong
        // to segments 0, 1, 2 and 3.
        std::size_t s = 0;
        for (std::int32_t i = 0; i < n; ++i) {
            float p[2];
            marks.getTickMarkDC(i, p);
            EXPECT_NEAR(p[1], 100.0f, 1e-3f);   // on the rightward radius
            if (std::fabs(p[0] - centre[0]) < 1e-6f)
                continue;   // a mark on the centre has no segment
            ASSERT_LT(s, segments.size());
            const Segment& g = segments[s++];
            const float sign = p[0] > centre[0] ? 1.0f : -1.0f;   // marks behind the centre turn round
            EXPECT_NEAR(g.x1, p[0], 1e-3f);
            EXPECT_NEAR(g.x2, p[0], 1e-3f);
            EXPECT_NEAR(g.y1 - p[1], sign * c.from, 1e-3f);
            EXPECT_NEAR(g.y2 - p[1], sign * c.to, 1e-3f);
        }
        // All segments must have been matched, so none may be drawn for the centre. The label
        // count, in contrast, includes the centre mark.
        EXPECT_EQ(s, segments.size());
        EXPECT_EQ(marks.getTickMarkLabels()->getNumOfLabels(), n);
    }
}

TEST_F(TickMarks, CalendarMinorMarksOnMajorMarksGo) {
    // Julian day 2454833 is 2009-01-01 (2451545, 2000-01-01, plus 3288 days).
    // Months of days, weeks or hours, and a quarter of months.
    const double jan1 = 2454833.0;
    struct Case {
        std::int16_t major, minor;
    };
    const Case cases[] = {{pzAxisScaling::kMonth, pzAxisScaling::kDay}, {pzAxisScaling::kMonth, pzAxisScaling::kWeek},
                          {pzAxisScaling::kQuarter, pzAxisScaling::kMonth}, {pzAxisScaling::kDay, pzAxisScaling::kHour}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << "/" << c.minor);
        auto s = std::make_unique<pzAxisScaling>(&settings);
        // The scaling call takes the units as its negative script numbers.
        pzaxistest::assignCall(*s, ScalingCall(pzAxisScaling::kLinear, {}, {}, static_cast<std::int16_t>(c.major + 1),
                                               static_cast<std::int16_t>(c.minor + 1)));
        s->setHasDateComponents(true);
        s->setHasTimeComponents(c.minor == pzAxisScaling::kHour);
        // The data begins on January 4, inside a month and not on its boundary. Hours get a span
        // of 2 days, which is 48 steps; the 197 days of the other cases would be 4728.
        s->setMinDataUC(jan1 + 3.0);
        s->setMaxDataUC(c.minor == pzAxisScaling::kHour ? jan1 + 5.0 : jan1 + 200.0);
        s->setMaxDC(500.0f);
        s->setUp(0, pzDataConstants::kDateTime);
        ASSERT_FALSE(s->isError()) << s->getError()->getLocation();
        // Guards the rest of the case: what is expected to survive depends on the minor unit, so
        // the scaling must really have kept the one asked for.
        ASSERT_EQ(s->getMinorScalingBase(), c.minor);
        pzAxisTickMarks marks(&settings, kMinor);
        marks.storeScalingValues(kX, pzDataConstants::kDateTime, s.get(), 0, false);
        // For a minor set on a calendar scaling this call also removes the redundant marks. The
        // lower-level setUpTickMarkPositions, used further down, leaves them in.
        marks.setUpCartesianPositions(kX, false, pzDataConstants::kDateTime, s.get(), &axisLine, nullptr);
        ASSERT_FALSE(marks.isError());
        // No surviving minor mark stands on a major value; every other minor value survives once.
        const std::set<double> majors(s->getMajorValueUC().begin(), s->getMajorValueUC().end());
        // A multiset keeps repeated values, so the comparison notices a mark that was lost as well
        // as one that survived twice. It also makes the order of the marks irrelevant.
        std::multiset<double> expected;
        for (double m : s->getMinorValueUC())
            if (majors.count(m) == 0)
                expected.insert(m);
        const std::multiset<double> kept(marks.getXUC().begin(), marks.getXUC().end());
        if (c.minor == pzAxisScaling::kWeek) {
            // Weeks keep their first mark and drop only repeats of the previous value.
            EXPECT_EQ(kept.size(), std::set<double>(kept.begin(), kept.end()).size());
        } else {
            EXPECT_EQ(kept, expected);
        }
        // Values and both device coordinates are parallel lists in which one index means one mark.
        // A removal has to shorten all three, or the marks after it would be drawn at the
        // positions of others.
        EXPECT_EQ(marks.getXDC().size(), marks.getXUC().size());
        EXPECT_EQ(marks.getYDC().size(), marks.getXUC().size());
    }
}

namespace {
// A scaling that answers given minor values, minor unit and run lengths.
class GivenMinors : public pzAxisScaling {
public:
    GivenMinors(std::vector<double> values, std::int16_t unit, std::vector<std::int32_t> runs)
        : pzAxisScaling(static_cast<const pzUserSettings*>(nullptr)), mValues(std::move(values)), mUnit(unit),
          mRuns(std::move(runs)) {}
    std::int32_t getNumOfMinorValues() const override { return static_cast<std::int32_t>(mValues.size()); }
    const std::vector<double>& getMinorValueUC() const override { return mValues; }
    double getMinorValueUC(std::int32_t i) const override {
        // An index outside the list answers 0.0 and does not read past the vector.
        return i >= 0 && i < getNumOfMinorValues() ? mValues[static_cast<std::size_t>(i)] : 0.0;
    }
    std::int16_t getMinorScalingBase() const override { return mUnit; }
    const std::vector<std::int32_t>& getNumOfMinorDateTimeIntervals() const override { return mRuns; }

private:
    std::vector<double> mValues;
    std::int16_t mUnit;
    std::vector<std::int32_t> mRuns;
};
} // namespace

TEST_F(TickMarks, RepeatedMinorMarksByTheRules) {
    struct Case {
        std::vector<double> values;
        std::int16_t unit;
        std::vector<std::int32_t> runs;
        std::vector<double> kept;
    };
    // In the run cases, a run of n intervals that starts at index k loses the marks k and k + n,
    // and the next run starts at k + n + 1. Runs {3, 3} therefore remove indices 0, 3, 4 and 7,
    // and 8 if it exists. The single run {2} removes 0 and 2, then 3 as the start of a next run,
    // which leaves the values 1 and 4.
    const Case cases[] = {
        // Weeks: a mark goes when it repeats the value before it in the list; the first stays.
        {{1, 2, 2, 3, 3, 3, 4}, pzAxisScaling::kWeek, {}, {1, 2, 3, 4}},
        {{5, 5}, pzAxisScaling::kWeek, {}, {5}},
        // Runs of 3 intervals: each run holds 4 values from major mark to major mark; both ends go.
        {{0, 1, 2, 3, 10, 11, 12, 13}, pzAxisScaling::kDay, {3, 3}, {1, 2, 11, 12}},
        // The mark after the last run's end is taken for the next run's start and goes too.
        {{0, 1, 2, 3, 10, 11, 12, 13, 20}, pzAxisScaling::kMonth, {3, 3}, {1, 2, 11, 12}},
        // A run of 2 without a second: the marks behind the first run's ends stay.
        {{0, 1, 2, 3, 4}, pzAxisScaling::kDay, {2}, {1, 4}},
        {{7}, pzAxisScaling::kQuarter, {1}, {}},   // a single minor value goes
        {{0, 1, 2}, pzAxisScaling::kDay, {}, {0, 1, 2}},   // no run lengths: nothing known, nothing goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.size() << " values, unit " << c.unit);
        GivenMinors s(c.values, c.unit, c.runs);
        pzAxisTickMarks marks(&settings, kMinor);
        marks.storeScalingValues(kX, pzDataConstants::kNumber, &s, 0, false);
        // Sets positions only, so that the full count can be checked first and the removal tested
        // as a step of its own.
        marks.setUpTickMarkPositions(kX, false, &s, &axisLine, nullptr);
        ASSERT_EQ(marks.getNumOfTickMarks(), static_cast<std::int32_t>(c.values.size()));
        // The set is handed only the scaling here, so the unit and the runs it answers decide what
        // goes. The data type passed earlier was kNumber and does not prevent the removal.
        marks.removeRedundantTickMarks(&s);
        EXPECT_EQ(marks.getXUC(), c.kept);
        EXPECT_EQ(marks.getNumOfTickMarks(), static_cast<std::int32_t>(c.kept.size()));
        EXPECT_EQ(marks.getYDC().size(), c.kept.size());
    }
    // A major set never loses marks.
    GivenMinors s({1, 1}, pzAxisScaling::kWeek, {});
    pzAxisTickMarks major(&settings, kMajor);
    major.setUpTickMarkPositions(kX, false, &s, &axisLine, nullptr);
    major.removeRedundantTickMarks(&s);
    EXPECT_TRUE(major.getXUC().empty());
}

TEST_F(TickMarks, RemovalNeedsRunLengths) {
    // A number scaling has no calendar runs: nothing is known to repeat, nothing goes.
    auto s = scaling(ScalingCall(pzAxisScaling::kLinear, 0.0, 100.0, 2, 5));
    pzAxisTickMarks marks(&settings, kMinor);
    marks.storeScalingValues(kX, pzDataConstants::kNumber, s.get(), 0, false);
    marks.setUpTickMarkPositions(kX, false, s.get(), &axisLine, nullptr);
    const auto before = marks.getNumOfTickMarks();
    // With no marks to begin with, the comparison after the removal would hold whatever the method
    // did.
    ASSERT_GT(before, 0);
    marks.removeRedundantTickMarks(s.get());
    EXPECT_EQ(marks.getNumOfTickMarks(), before);
}

TEST_F(TickMarks, CopiesBoundsAndLayer) {
    auto s = scaling();
    pzAxisTickMarks marks(&settings, kMajor);
    marks.setLength(7.0f);
    marks.setLocation(pzAxisTickMarks::kOut);
    marks.storeScalingValues(kX, pzDataConstants::kNumber, s.get(), 0, false);
    marks.setUpCartesianPositions(kX, false, pzDataConstants::kNumber, s.get(), &axisLine, nullptr);
    marks.setUpCartesianLines(kX, false);

    // Bounds: the marks' span united with the labels below them.
    float r[4];
    // Fills left, top, right and bottom. The labels at the outer marks may reach beyond 10 and
    // 110, so the wider of marks and labels is expected at both sides. The top is the axis line,
    // because kOut marks start there, and the bottom is that of the labels.
    marks.getBounds(r);
    float labels[4];
    marks.getTickMarkLabels()->getBounds(labels);
    EXPECT_NEAR(r[0], std::min(10.0f, labels[0]), 1e-3f);
    EXPECT_EQ(r[1], 220.0f);
    EXPECT_NEAR(r[2], std::max(110.0f, labels[2]), 1e-3f);
    EXPECT_EQ(r[3], labels[3]);
    EXPECT_GT(labels[1], 227.0f);   // the labels start below the marks

    // A copy has the look and the lines but no positions.
    pzAxisTickMarks copy(&marks);
    EXPECT_EQ(copy.getLength(), 7.0f);
    EXPECT_EQ(copy.getLocation(), pzAxisTickMarks::kOut);
    // The copied segments can be drawn at once, yet the copy reports no marks. Code that asks a
    // copy for positions has to store values and set up positions again.
    EXPECT_EQ(segmentsOf(copy).size(), 11u);
    EXPECT_EQ(copy.getNumOfTickMarks(), 0);

    pzLayer layer(pzLayer::kAxis, kX, nullptr);
    marks.addToLayer(layer);
    ASSERT_FALSE(marks.isError());
    ASSERT_EQ(layer.getNumOfShapes(), 2);   // the marks, then the labels
    // A flat cap ends the stroke exactly at its end points. A square or round cap would lengthen a
    // mark by half the line width at both ends.
    EXPECT_EQ(marks.getTickLines()->getBorderStroke()->getLineCap(), pzStrokeOLD::kCapFlat);

    // Without lines and labels nothing is drawn and the bounds are empty.
    marks.removeTickMarks();
    marks.getBounds(r);
    EXPECT_EQ(std::vector<float>(r, r + 4), (std::vector<float>{kMaxFloat, kMaxFloat, -kMaxFloat, -kMaxFloat}));
    EXPECT_EQ(marks.getNumOfTickMarks(), 11);   // the positions stay
}

TEST_F(TickMarks, HistogramClassesLabelTheirMarks) {
    // Four class bounds 0, 25, 50, 75 with an open last class on a 0 .. 100 axis.
    auto s = scaling(ScalingCall(pzAxisScaling::kLinear, 0.0, 100.0, 4), 0.0, 100.0);
    ASSERT_EQ(s->getNumOfMajorValues(), 5);
    pzAxisTickMarks marks(&settings, kMajor);
    marks.storeScalingValues(kX, pzDataConstants::kNumber, s.get(), 0, false);
    // Only lower bounds are given. The open last class has none above it and ends at the axis
    // maximum, so its label reads from 75 to 100.
    marks.storeCategoryValues({0.0, 25.0, 50.0, 75.0}, false);
    marks.setUpHistogramPositions(kX, false, s.get(), &axisLine, nullptr, {}, false, false, true);
    marks.setUpCartesianLines(kX, false);
    ASSERT_FALSE(marks.isError());
    // Five marks bound four classes, so there is one label fewer than marks and the mark at 100
    // has none.
    EXPECT_EQ(marks.getNumOfTickMarks(), 5);
    EXPECT_EQ(segmentsOf(marks).size(), 5u);
    const pzAxisTickMarkLabels* labels = marks.getTickMarkLabels();
    ASSERT_EQ(labels->getNumOfLabels(), 4);
    // The square bracket includes a bound and the round one excludes it: the value 25 belongs to
    // the second class, not to the first.
    const wchar_t* expected[] = {L"[0,25)", L"[25,50)", L"[50,75)", L"[75,100)"};
    for (std::int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        pzLabelOLD* label = labels->getNthLabel(k);
        EXPECT_EQ(label->getText()->getInputString(), expected[k]);
        float p[2];
        marks.getTickMarkDC(k, p);   // each class label stands under the mark of its lower bound
        // The middle of the label, not its left edge, has to meet the mark, so the check holds for
        // texts of any width.
        EXPECT_NEAR(label->getLeft() + label->getWidth() / 2, p[0], 1e-3f);
        EXPECT_GT(label->getTop(), 220.0f);
    }
}

TEST_F(TickMarks, LabelErrorsReachTheSet) {
    auto s = scaling();
    pzAxisTickMarks marks(&settings, kMajor);
    pzAssign texts(nullptr, pzFunction::kAxisMajorTickLabelTexts);
    texts.addString(L"|");
    marks.assign(&texts);
    marks.storeScalingValues(kX, pzDataConstants::kNumber, s.get(), 0, false);
    marks.setUpCartesianPositions(kX, false, pzDataConstants::kNumber, s.get(), &axisLine, nullptr);
    // The set answers for its labels as well: a failure in their formats makes the set itself
    // report an error. The location is passed on unchanged and still names the label class and
    // method where the failure arose.
    ASSERT_TRUE(marks.isError());
    EXPECT_EQ(marks.getError()->getErrorCode(), pzError::kInvalidNumberFormat);
    EXPECT_EQ(marks.getError()->getLocation(), L"pzAxisTickMarkLabels/setUpFormats/3");
}

TEST_F(TickMarks, RandomScalingsEndInMarksOrAnError) {
    // The fixed seed repeats the same rounds on every run with the same standard library. Each
    // draw moves the generator on, so an added, removed or reordered draw changes all the rounds
    // after it.
    std::mt19937 random(20091);
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    std::uniform_int_distribution<int> type(pzAxisScaling::kLinear, pzAxisScaling::kProbability);
    std::uniform_int_distribution<int> count(-20, 30);
    std::uniform_int_distribution<int> location(0, 4);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        double lo = value(random);
        // One round in four has a range without any width. One in three then gets a very narrow
        // range instead, at most 1e6 * 1e-9 = 0.001 wide.
        double hi = random() % 4 == 0 ? lo : value(random);
        if (random() % 3 == 0)
            hi = lo + std::fabs(value(random)) * 1e-9;
        const bool dateTime = random() % 3 == 0;
        auto s = std::make_unique<pzAxisScaling>(&settings);
        ScalingCall call(static_cast<std::int16_t>(type(random)));
        call.major = static_cast<std::int16_t>(count(random));
        call.minor = static_cast<std::int16_t>(count(random));
        pzaxistest::assignCall(*s, call);
        const std::int16_t dataType = dateTime ? pzDataConstants::kDateTime : pzDataConstants::kNumber;
        if (dateTime) {
            // Turns the numbers into Julian days within 1000 days of 2450000, since values go up
            // to 1e6 and are divided by 1000. Taking absolute values can reverse the two ends, so
            // they are sorted below.
            lo = 2450000.0 + std::fabs(lo) / 1000.0;
            hi = 2450000.0 + std::fabs(hi) / 1000.0;
            s->setHasDateComponents(true);
            s->setHasTimeComponents(random() % 2 == 0);
        }
        s->setMinDataUC(std::min(lo, hi));
        s->setMaxDataUC(std::max(lo, hi));
        s->setMaxDC(static_cast<float>(random() % 1000));
        // The outcome is not checked here. A scaling that ended in an error goes on to the marks
        // as it is, because they have to cope with that too.
        s->setUp(0, dataType);
        // Scalings of thousands of values only repeat the per-mark work, slowly under the
        // sanitizers; the marks of every smaller one are built.
        if (s->getNumOfMajorValues() + s->getNumOfMinorValues() > 150)
            continue;
        for (std::int16_t order : {kMajor, kMinor}) {
            pzAxisTickMarks marks(&settings, order);
            marks.setLocation(static_cast<std::int16_t>(location(random)));
            marks.getTickMarkLabels()->setLocation(static_cast<std::int16_t>(location(random)));
            const std::int16_t axis = random() % 2 == 0 ? kX : kY;
            const bool relocated = random() % 2 == 0;
            marks.storeScalingValues(axis, dataType, s.get(), static_cast<std::int16_t>(random() % 2), false);
            marks.setUpCartesianPositions(axis, relocated, dataType, s.get(), &axisLine, nullptr);
            marks.setUpCartesianLines(axis, relocated);
            const float centre[2] = {100.0f, 100.0f};
            // Runs on the set that already holds Cartesian marks and lines, with the one scaling
            // for both directions. Polar set-up is thus also tried on a set that is not empty, and
            // perhaps already in error.
            marks.setUpPolarPositions(dataType, s.get(), s.get(), &axisLine, centre, 1.0f);
            float r[4];
            marks.getBounds(r);
            // An error, when there is one, is one the set knows how to report.
            if (marks.isError()) {
                ASSERT_NE(marks.getError(), nullptr);
                EXPECT_NE(marks.getError()->getErrorCode(), pzError::kNoError);
            }
        }
    }
}

TEST_F(TickMarks, DumpWritesTheSetAndItsLabelsToTheDebugLog) {
    const std::filesystem::path folder = pztest::scratchDir("tickdump");
    // Must be in place before debugging starts, so that the log lands in the scratch folder it is
    // read from below. The last argument overwrites a value that is already set.
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
    pzLogFile::initDebugging(true);
    pzLogFile::clear();
    auto s = scaling();
    pzAxisTickMarks marks(&settings, kMajor);
    marks.storeScalingValues(kX, pzDataConstants::kNumber, s.get(), 0, false);
    marks.dump(0, L"");   // depth 0 writes nothing
    marks.dump(3, L"");
    // Logging is switched off before the file is read. Both the switch and the variable hold for
    // the whole process, so they are put back for the tests that run after this one.
    pzLogFile::initDebugging(false);
    unsetenv("XDG_STATE_HOME");
    // A log that cannot be opened leaves the text empty, and then every search below fails.
    std::ifstream in(folder / "Trelvin.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    for (const char* line : {"short order:", "float length:", "vector<float> xUC,yUC:", "vector<double> valuesUC:",
                             "short location:        ", "float bounds[4]:"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(log.find(line), std::string::npos);
    }
}
