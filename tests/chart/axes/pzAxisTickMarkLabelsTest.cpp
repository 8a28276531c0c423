/*
 * Checks which tick mark labels are shown and what they say, for number, category, date and
 * histogram axes. Values come from a scaling or from class bounds and are stored in the labels;
 * visibility flags pick some of them, a copy of the reference label is made for each one picked,
 * and formats from the script or made from the values give the texts. Script options reach the
 * labels as pzAssign calls whose arguments are read by position. Values have to be stored before
 * the texts are set up, and that last step rebuilds flags and labels by itself. Errors stay in the
 * labels object and are read from there.
 */
#include "chart/axes/pzAxisTickMarkLabels.h"

#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "pzAxisScalingFixture.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "support/pzTestTools.h"
#include "text/pzFontOLD.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using pzaxistest::ScalingCall;
using Trelvin::pzDataConstants;

namespace {

constexpr std::int16_t kMajor = pzScalingUnits::kMajor;
constexpr std::int16_t kMinor = pzScalingUnits::kMinor;

// The index runs over the labels made, not over the values: a value without a label has no entry
// here, while a blank label gives an empty string.
std::vector<std::wstring> textsOf(const pzAxisTickMarkLabels& labels) {
    std::vector<std::wstring> out;
    for (std::int32_t k = 0; k < labels.getNumOfLabels(); ++k)
        out.push_back(labels.getNthLabel(k)->getText()->getInputString());
    return out;
}

// Gives positions in the value list, counted from 0, so flags of visible, hidden, visible come
// back as 0 and 2.
std::vector<int> visibleIndices(const pzAxisTickMarkLabels& labels) {
    std::vector<int> out;
    const auto& flags = labels.getVisibilityFlags();
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == pzAxisTickMarkLabels::kVisible)
            out.push_back(static_cast<int>(i));
    return out;
}

// A tick-label options call as the axis item hands it on: location, offsets, visibility
// intervals, the start (counted from 1) and the restart flag.
void assignOptions(pzAxisTickMarkLabels& labels, std::int32_t fn, std::int16_t location,
                   const std::vector<std::int32_t>& intervals, std::int32_t start, bool restart = true,
                   float hOffset = 0.0f, float vOffset = 0.0f) {
    // The arguments are told apart only by their order, so this sequence has to match what the
    // labels' reader expects.
    pzAssign call(nullptr, fn);
    call.addShort(location);
    call.addFloat(hOffset);
    call.addFloat(vOffset);
    // An empty list goes out as a void argument, which is how a script leaves an option out; the
    // default interval of 1 then stays in force.
    intervals.empty() ? call.addVoid() : call.addLongArray(static_cast<std::int32_t>(intervals.size()), intervals.data());
    call.addLong(start);
    call.addShort(restart ? 1 : 0);
    labels.assign(&call);
}

// Sends each text as a separate string argument. Minor labels need the minor function's code in
// place of the default.
void assignTexts(pzAxisTickMarkLabels& labels, const std::vector<std::wstring>& texts,
                 std::int32_t fn = pzFunction::kAxisMajorTickLabelTexts) {
    pzAssign call(nullptr, fn);
    for (const std::wstring& t : texts)
        call.addString(t);
    labels.assign(&call);
}

// Gives 0 .. n - 1, so each value equals its own index and the visible indices can be read as
// values.
std::vector<double> range(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(i);
    return v;
}

// The settings are a member, so they stay alive while a test body uses the labels built from them.
class TickLabels : public ::testing::Test {
protected:
    pzUserSettings settings;
    std::unique_ptr<pzAxisTickMarkLabels> make(std::int16_t order = kMajor) {
        return std::make_unique<pzAxisTickMarkLabels>(&settings, order);
    }
};

} // namespace

TEST_F(TickLabels, DefaultsAndCopies) {
    auto labels = make(kMinor);
    ASSERT_FALSE(labels->isError());
    EXPECT_EQ(labels->getOrder(), kMinor);
    EXPECT_EQ(labels->getLocation(), pzAxisTickMarkLabels::kOut);
    // A percentage of the string height as long as relative gaps are on.
    EXPECT_EQ(labels->getGap(), 25.0f);
    EXPECT_TRUE(labels->getUseRelativeGaps());
    EXPECT_EQ(labels->getHOffset(), 0.0f);
    EXPECT_EQ(labels->getVOffset(), 0.0f);
    EXPECT_EQ(labels->getVisibilityIntervals(), std::vector<std::int32_t>{1});
    // Kept from 0 although the script counts from 1: the start of 2 assigned below is read back as
    // 1.
    EXPECT_EQ(labels->getStartIndex(), 0);
    EXPECT_TRUE(labels->getDoRestartVisibility());
    EXPECT_EQ(labels->getNumOfLabels(), 0);
    // An index without a label answers with null, so callers have to check the result.
    EXPECT_EQ(labels->getNthLabel(0), nullptr);
    ASSERT_NE(labels->getReferenceLabel(), nullptr);
    EXPECT_EQ(labels->getReferenceLabel()->getText()->getHAlignment(), pzTextOLD::kHCenter);
    // Empty lists answer without reading past them.
    EXPECT_EQ(labels->getNthFormat(3), L"");
    EXPECT_EQ(labels->getNthValue(-2), 0.0);

    // Every option here differs from its default, so a member forgotten in the copy would show up
    // as the default value.
    assignOptions(*labels, pzFunction::kAxisMinorTickLabelOptions, pzAxisTickMarkLabels::kIn, {2, 3}, 2, false,
                  1.5f, -2.0f);
    assignTexts(*labels, {L"a", L"b"}, pzFunction::kAxisMinorTickLabelTexts);
    labels->setValues({1.0, 2.0, 3.0});
    // With three values, index 4 wraps to 4 - 3 = 1 and gives 2.0, and index -1 wraps to the last
    // entry, 3.0.
    EXPECT_EQ(labels->getNthValue(4), 2.0);    // lists are used round and round
    EXPECT_EQ(labels->getNthValue(-1), 3.0);
    pzAxisTickMarkLabels copy(labels.get());
    EXPECT_EQ(copy.getOrder(), kMinor);
    EXPECT_EQ(copy.getLocation(), pzAxisTickMarkLabels::kIn);
    EXPECT_EQ(copy.getHOffset(), 1.5f);
    EXPECT_EQ(copy.getVOffset(), -2.0f);
    EXPECT_EQ(copy.getVisibilityIntervals(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(copy.getStartIndex(), 1);
    EXPECT_FALSE(copy.getDoRestartVisibility());
    EXPECT_EQ(copy.getOrigFormats(), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(copy.getValues(), (std::vector<double>{1.0, 2.0, 3.0}));
    // Setting from null is a reset: options go back to the defaults and the script texts are
    // dropped.
    copy.set(nullptr);
    EXPECT_EQ(copy.getLocation(), pzAxisTickMarkLabels::kOut);
    EXPECT_TRUE(copy.getOrigFormats().empty());
}

TEST_F(TickLabels, MajorVisibilityFollowsIntervalsAndStart) {
    struct Case {
        std::vector<std::int32_t> intervals;
        std::int32_t start;   // as the script counts, from 1
        std::vector<int> visible;
    };
    // The intervals are steps used in turn from the start value. With {1, 2} and start 1 the
    // labelled indices are 0, 0 + 1 = 1, 1 + 2 = 3, 3 + 1 = 4, 4 + 2 = 6 and 6 + 1 = 7. With {2}
    // and start 2 they begin at index 1.
    const Case cases[] = {
        {{}, 1, {0, 1, 2, 3, 4, 5, 6, 7}},
        {{2}, 2, {1, 3, 5, 7}},
        {{1, 2}, 1, {0, 1, 3, 4, 6, 7}},
        {{3}, 1, {0, 3, 6}},
        {{0}, 3, {2}},     // a step of 0 labels the start value alone
        {{1}, 20, {}},     // a start past the values labels nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << ", " << c.intervals.size() << " intervals");
        auto labels = make();
        labels->setValues(range(8));
        assignOptions(*labels, pzFunction::kAxisMajorTickLabelOptions, pzAxisTickMarkLabels::kOut, c.intervals,
                      c.start);
        // The flags are read straight after the options call, so that call must bring them up to
        // date for values that are already stored.
        EXPECT_EQ(visibleIndices(*labels), c.visible);
        labels->createLabels();
        ASSERT_NE(labels->getLabels(), nullptr);   // an empty array, not none
        EXPECT_EQ(labels->getNumOfLabels(), static_cast<std::int32_t>(c.visible.size()));
    }
}

TEST_F(TickLabels, MinorVisibilityRestartsInEveryMajorInterval) {
    // Two major intervals of five minor steps: the minor values between the majors, four
    // a run (1 .. 4, 6 .. 9).
    auto scaling = pzaxistest::setUpNumeric(ScalingCall(pzAxisScaling::kLinear, 0.0, 10.0, 2, 5), 0.0, 10.0);
    ASSERT_FALSE(scaling->isError());
    // Two numbers that are easily confused: five minor steps to a major interval leave only four
    // minor values between the majors, so there are 2 * 4 = 8 values. The restart has to count in
    // runs of four.
    ASSERT_EQ(scaling->getNumOfMinorValues(), 8);
    ASSERT_EQ(scaling->getNumOfMinorIntervals(), 5);
    struct Case {
        bool restart;
        std::vector<int> visible;
    };
    // Every third value; with the restart the count starts again with the second run.
    const Case cases[] = {{true, {0, 3, 4, 7}}, {false, {0, 3, 6}}};
    // With a step of 3 the first run, indices 0 to 3, labels 0 and 3. The restart begins again at
    // 4 and reaches 7; without it the count carries on from 3 to 6, and 9 is past the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restart);
        auto labels = make(kMinor);
        assignOptions(*labels, pzFunction::kAxisMinorTickLabelOptions, pzAxisTickMarkLabels::kOut, {3}, 1, c.restart);
        labels->storeScalingValues(scaling.get(), pzDataConstants::kNumber, 0, false);
        // One entry serves both major intervals.
        EXPECT_EQ(labels->getIntervals(), std::vector<std::int32_t>{5});
        labels->setUpTexts(scaling.get(), pzDataConstants::kNumber);
        ASSERT_FALSE(labels->isError());
        EXPECT_EQ(visibleIndices(*labels), c.visible);
        // Minor labels of a number axis print nothing without script texts.
        for (const std::wstring& t : textsOf(*labels))
            EXPECT_EQ(t, L"");
    }
    // Rebuilding the flags between two stores gives the same flags every time.
    auto labels = make(kMinor);
    labels->storeScalingValues(scaling.get(), pzDataConstants::kNumber, 0, false);
    labels->setUpVisibilityFlags();
    const auto once = visibleIndices(*labels);
    // This sets the default interval once more. The second build must start from the beginning of
    // the values and not carry on from where the first one stopped counting.
    labels->setVisibilityInterval(1);
    labels->setUpVisibilityFlags();
    EXPECT_EQ(visibleIndices(*labels), once);
}

TEST_F(TickLabels, NumberAndCategoryTexts) {
    // An empty call leaves limits and steps to the scaling, which divides 0 .. 100 into tens. The
    // texts below depend on that, hence the check of the count.
    auto tens = pzaxistest::setUpNumeric({}, 0.0, 100.0);
    ASSERT_EQ(tens->getNumOfMajorValues(), 11);
    auto labels = make();
    labels->storeScalingValues(tens.get(), pzDataConstants::kNumber, 0, false);
    labels->setUpTexts(tens.get(), pzDataConstants::kNumber);
    ASSERT_FALSE(labels->isError());
    EXPECT_EQ(textsOf(*labels), (std::vector<std::wstring>{L"0", L"10", L"20", L"30", L"40", L"50", L"60", L"70",
                                                            L"80", L"90", L"100"}));
    EXPECT_EQ(labels->getNumOfFormats(), 1);   // one format made from all the values

    // Halves: one format for all, so every label shows the same decimals.
    auto halves = pzaxistest::setUpNumeric(ScalingCall(pzAxisScaling::kLinear, 0.0, 1.0, 2), 0.0, 1.0);
    // The same labels object is used again on purpose: new values must bring a new format. If the
    // whole-number format of the tens were kept, 0.5 could not be written properly.
    labels->storeScalingValues(halves.get(), pzDataConstants::kNumber, 0, false);
    labels->setUpTexts(halves.get(), pzDataConstants::kNumber);
    EXPECT_EQ(textsOf(*labels), (std::vector<std::wstring>{L"0.0", L"0.5", L"1.0"}));

    // A percent scaling writes "%" behind every number.
    auto percent = pzaxistest::setUpNumeric(ScalingCall(pzAxisScaling::kPercent), 0.0, 50.0);
    ASSERT_FALSE(percent->isError());
    labels->storeScalingValues(percent.get(), pzDataConstants::kNumber, 0, false);
    labels->setUpTexts(percent.get(), pzDataConstants::kNumber);
    // Without labels the loop below would check nothing and still pass.
    ASSERT_GT(labels->getNumOfLabels(), 2);
    for (const std::wstring& t : textsOf(*labels))
        EXPECT_EQ(t.back(), L'%') << std::string(t.begin(), t.end());

    // Categories 1, 2, 3 moved up by the interval shift print as whole numbers.
    auto categories = pzaxistest::setUpNumeric(ScalingCall(pzAxisScaling::kLinear, 1.0, 3.0, 2), 1.0, 3.0);
    // The last argument asks for the interval shift. The categories are one apart, so each value
    // moves up by 1.
    labels->storeScalingValues(categories.get(), pzDataConstants::kInterval, 0, true);
    EXPECT_EQ(labels->getValues(), (std::vector<double>{2.0, 3.0, 4.0}));
    labels->setUpTexts(categories.get(), pzDataConstants::kInterval);
    EXPECT_EQ(labels->getNthFormat(0), L"|u|");
    EXPECT_EQ(textsOf(*labels), (std::vector<std::wstring>{L"2", L"3", L"4"}));

    // Plain script texts are used in turn, whatever the values; formats print the values.
    assignTexts(*labels, {L"low", L"high"});
    labels->storeScalingValues(tens.get(), pzDataConstants::kNumber, 0, false);
    labels->setUpTexts(tens.get(), pzDataConstants::kNumber);
    const auto plain = textsOf(*labels);
    ASSERT_EQ(plain.size(), 11u);
    EXPECT_EQ(plain[0], L"low");
    EXPECT_EQ(plain[1], L"high");
    // Eleven labels share two texts, so index 10 takes text 10 mod 2 = 0.
    EXPECT_EQ(plain[10], L"low");
    assignTexts(*labels, {L"$|f1| k"});
    // The values are still stored, so setting up the texts is enough. The new text list replaces
    // the old one and is not added to it.
    labels->setUpTexts(tens.get(), pzDataConstants::kNumber);
    EXPECT_EQ(textsOf(*labels)[2], L"$20.0 k");

    // Minor labels show their values once the script gives a format.
    auto minor = make(kMinor);
    assignTexts(*minor, {L"|f1|"}, pzFunction::kAxisMinorTickLabelTexts);
    auto fifths = pzaxistest::setUpNumeric(ScalingCall(pzAxisScaling::kLinear, 0.0, 10.0, 2, 5), 0.0, 10.0);
    minor->storeScalingValues(fifths.get(), pzDataConstants::kNumber, 0, false);
    minor->setUpTexts(fifths.get(), pzDataConstants::kNumber);
    // There is no 5.0 in the list: that value belongs to a major mark and is not among the minor
    // values.
    EXPECT_EQ(textsOf(*minor), (std::vector<std::wstring>{L"1.0", L"2.0", L"3.0", L"4.0", L"6.0", L"7.0", L"8.0",
                                                           L"9.0"}));
}

TEST_F(TickLabels, ABadScriptTextStopsTheTexts) {
    auto scaling = pzaxistest::setUpNumeric({}, 0.0, 100.0);
    struct Case {
        std::int16_t dataType;
        std::wstring text;
        std::int16_t code;
        std::wstring location;
    };
    // A bar opens a specifier and a second one must close it, so a single bar is an error both
    // alone and after plain words. The data type decides which check runs: the same text gives
    // another code and another location for dates.
    const Case cases[] = {
        {pzDataConstants::kNumber, L"|", pzError::kInvalidNumberFormat, L"pzAxisTickMarkLabels/setUpFormats/3"},
        {pzDataConstants::kNumber, L"Total |f2", pzError::kInvalidNumberFormat, L"pzAxisTickMarkLabels/setUpFormats/3"},
        {pzDataConstants::kDateTime, L"|", pzError::kInvalidDateTimeFormat, L"pzAxisTickMarkLabels/setUpFormats/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        auto labels = make();
        // The first text is valid and the second is not. The valid one must not be used either, so
        // the formats are checked before any label is written.
        assignTexts(*labels, {L"|f1|", c.text});
        labels->storeScalingValues(scaling.get(), c.dataType, 0, false);
        labels->setUpTexts(scaling.get(), c.dataType);
        // Setting up the texts does not throw; the failure is stored in the labels and has to be
        // asked for.
        ASSERT_TRUE(labels->isError());
        EXPECT_EQ(labels->getError()->getErrorCode(), c.code);
        EXPECT_EQ(labels->getError()->getLocation(), c.location);
        for (const std::wstring& t : textsOf(*labels))
            EXPECT_EQ(t, L"");   // no label got a text
    }
}

TEST_F(TickLabels, SuppressedZeroLabelsAreBlankButKeepTheirPlace) {
    // Fixed limits -0.2 .. 0.2 in ten steps: ..., -0.04, 0, 0.04, ...
    auto scaling = pzaxistest::setUpNumeric(ScalingCall(pzAxisScaling::kLinear, -0.2, 0.2, 10), -0.2, 0.2);
    // The step is 0.4 / 10 = 0.04, so the values run -0.2, -0.16, -0.12, -0.08, -0.04, 0 and up
    // again in the same way.
    ASSERT_EQ(scaling->getNumOfMajorValues(), 11);
    scaling->setDoSuppressZeroLabel(true);
    auto labels = make();
    assignTexts(*labels, {L"|f1|"});
    labels->storeScalingValues(scaling.get(), pzDataConstants::kNumber, 0, false);
    labels->setUpTexts(scaling.get(), pzDataConstants::kNumber);
    ASSERT_FALSE(labels->isError());
    const auto texts = textsOf(*labels);
    // Suppression blanks the text but makes no fewer labels, so label i still belongs to value i.
    ASSERT_EQ(texts.size(), 11u);
    // Three labels go blank, not one: -0.04, 0 and 0.04 at indices 4 to 6 would all be written as
    // a zero with one decimal.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double v = labels->getValues()[i];
        SCOPED_TRACE(v);
        // One decimal prints |v| < 0.05 as zero.
        EXPECT_EQ(texts[i].empty(), std::fabs(v) < 0.05);
    }
    EXPECT_EQ(texts[0], L"-0.2");
    EXPECT_EQ(texts[3], L"-0.1");   // -0.08

    // Without suppression the zero is written.
    scaling->setDoSuppressZeroLabel(false);
    // The flag is read from the scaling while the texts are set up, so changing it needs no second
    // storing of the values.
    labels->setUpTexts(scaling.get(), pzDataConstants::kNumber);
    // The middle value comes from adding steps and may carry a tiny remainder, so the test asks
    // only that something is written.
    EXPECT_FALSE(textsOf(*labels)[5].empty());

    // The zero test itself: read back under the format; letters are not a zero.
    EXPECT_TRUE(labels->isZeroLabel(pzDataConstants::kNumber, 0.0001, L"|f1|"));
    // One decimal rounds 0.06 up to 0.1, which is not a zero, while 0.0001 prints as 0.0. The
    // printed text decides, not the value.
    EXPECT_FALSE(labels->isZeroLabel(pzDataConstants::kNumber, 0.06, L"|f1|"));
    EXPECT_FALSE(labels->isZeroLabel(pzDataConstants::kNumber, 0.0, L"zero"));   // no specifier
    // For undefined data the answer is true even for 5.0.
    EXPECT_TRUE(labels->isZeroLabel(pzDataConstants::kUndefined, 5.0, L"|f1|"));
}

TEST_F(TickLabels, AClockAxisEndingAtMidnightReadsHour24) {
    // Takes the Julian day number from Python's calendar, so that the expected day does not rest
    // on the date code under test.
    const pztest::RunResult r = pztest::runPython(
        "import datetime\nprint(datetime.date(2009, 5, 10).toordinal() + 1721425)\n");
    ASSERT_TRUE(r.ok()) << r.output;
    const double day = std::stod(r.output);
    auto scaling = std::make_unique<pzAxisScaling>(static_cast<const pzUserSettings*>(nullptr));
    // The limits run from 18:00 to midnight, 18 / 24 = 0.75 of the day to the start of the next,
    // so the last mark falls exactly on the midnight in question.
    pzaxistest::assignCall(*scaling, ScalingCall(pzAxisScaling::kLinear, day + 18.0 / 24.0, day + 1.0));
    scaling->setHasDateComponents(true);
    scaling->setHasTimeComponents(true);
    scaling->setMinDataUC(day + 18.0 / 24.0);
    scaling->setMaxDataUC(day + 1.0);
    scaling->setMaxDC(500.0f);
    // The limits, the component flags, the data range and the length are all given before this
    // call, because it works out the scaling from them.
    scaling->setUp(0, pzDataConstants::kDateTime);
    ASSERT_FALSE(scaling->isError());
    // The case under test is an axis with steps shorter than a day, so make sure that it is one
    // before looking at the texts.
    ASSERT_LT(scaling->getMajorScalingBase(), pzAxisScaling::kDay);
    struct Case {
        std::wstring format;
        std::wstring last;
    };
    // Only the hour changes; minutes and the words around the bars stay. A twelve hour clock has
    // no hour 24, so that format keeps its 12.
    const Case cases[] = {{L"|hh:mm|", L"24:00"}, {L"at |h| o'clock", L"at 24 o'clock"}, {L"|h12|", L"12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format.begin(), c.format.end()));
        auto labels = make();
        assignTexts(*labels, {c.format});
        labels->storeScalingValues(scaling.get(), pzDataConstants::kDateTime, 0, false);
        labels->setUpTexts(scaling.get(), pzDataConstants::kDateTime);
        ASSERT_FALSE(labels->isError());
        const auto texts = textsOf(*labels);
        // With at least two labels the last one is really the end of the axis and not also its
        // start.
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts.back(), c.last);
    }
    // Midnight elsewhere on the axis stays hour 0.
    auto labels = make();
    assignTexts(*labels, {L"|hh:mm|"});
    // The labels hold date values in the form that fromDecimal returns, so decimal days have to be
    // converted before they are stored.
    labels->setValues({pzDateTime::fromDecimal(day), pzDateTime::fromDecimal(day + 0.5)});
    // Formatting one value directly knows nothing of its place on the axis, so midnight reads
    // 00:00 here.
    EXPECT_EQ(labels->formatValue(pzDataConstants::kDateTime, labels->getValues()[0], L"|hh:mm|"), L"00:00");
    // The hour is swapped for a literal 24 inside the bars, so the minutes next to it are still
    // formatted. A twelve hour specifier comes back unchanged.
    EXPECT_EQ(labels->prepare24HourFormat(L"x|hh:mm|y"), L"x|24:mm|y");
    EXPECT_EQ(labels->prepare24HourFormat(L"|hh12:mm|"), L"|hh12:mm|");
}

TEST_F(TickLabels, HistogramClassesReadAsRanges) {
    struct Case {
        bool includeEnds;
        bool moveHigher;
        std::vector<std::wstring> texts;
    };
    // Moving higher puts a value that equals a bound into the class above it, so 20 belongs to
    // [20,30); otherwise it belongs to (10,20]. With the ends included, the first and the last
    // class are open and name one bound only. That makes four labels from 10, 20 and 30, against
    // three without the ends.
    const Case cases[] = {
        {true, true, {L"<10", L"[10,20)", L"[20,30)", L"\u226530"}},
        {true, false, {L"\u226410", L"(10,20]", L"(20,30]", L">30"}},
        // Open last class: one more bound at the last spacing closes it.
        {false, true, {L"[10,20)", L"[20,30)", L"[30,40)"}},
        {false, false, {L"(10,20]", L"(20,30]", L"(30,40]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.includeEnds << c.moveHigher);
        auto labels = make();
        // Included ends: the bounds 10 .. 40 of three classes, the last bound never printed.
        if (c.includeEnds)
            labels->storeCategoryValues({10.0, 20.0, 30.0, 40.0}, true);
        else
            labels->storeCategoryValues({10.0, 20.0, 30.0}, false);
        // No scaling is needed for these texts, and an empty class order means the classes in the
        // order in which they are stored.
        labels->setUpHistogramTexts(nullptr, {}, false, c.includeEnds, c.moveHigher);
        ASSERT_FALSE(labels->isError());
        EXPECT_EQ(textsOf(*labels), c.texts);
    }
    auto labels = make();
    // Decimal bounds print with the decimals that both need.
    labels->storeCategoryValues({0.5, 1.0, 1.5}, true);
    // Storing with true says that the bounds are complete, so three of them make two classes. The
    // 1 is written as 1.0 because 0.5 needs a decimal and both bounds of a range share one format.
    labels->setUpHistogramTexts(nullptr, {}, false, false, true);
    EXPECT_EQ(textsOf(*labels), (std::vector<std::wstring>{L"[0.5,1.0)", L"[1.0,1.5)"}));
}

TEST_F(TickLabels, HistogramScriptTextsFollowTheClassOrder) {
    auto labels = make();
    assignTexts(*labels, {L"first", L"second", L"third"});
    labels->storeCategoryValues({10.0, 20.0, 30.0}, false);
    // Storing with false adds the missing upper bound from the last spacing: 30 + (30 - 20) = 40.
    EXPECT_EQ(labels->getValues(), (std::vector<double>{10.0, 20.0, 30.0, 40.0}));
    // The order list says which text each label takes: label 0 takes text 2, label 1 text 0 and
    // label 2 text 1.
    labels->setUpHistogramTexts(nullptr, {2, 0, 1}, false, false, true);
    EXPECT_EQ(textsOf(*labels), (std::vector<std::wstring>{L"third", L"first", L"second"}));

    // Two specifiers: the lower bound takes the first, the upper bound the second.
    assignTexts(*labels, {L"from |f1| to |f2|!"});
    // One text serves all the classes here, and each bound keeps its own number of decimals: 10
    // with one, 20 with two.
    labels->setUpHistogramTexts(nullptr, {}, false, false, true);
    EXPECT_EQ(textsOf(*labels)[0], L"from 10.0 to 20.00!");

    // Every second class labelled: the labelled ones take the texts in order.
    assignOptions(*labels, pzFunction::kAxisMajorTickLabelOptions, pzAxisTickMarkLabels::kOut, {2}, 1);
    assignTexts(*labels, {L"A", L"B", L"C"});
    labels->storeCategoryValues({0.0, 1.0, 2.0, 3.0, 4.0}, false);
    labels->setUpHistogramTexts(nullptr, {}, false, false, true);
    // Five classes with a step of 2 label the classes 0, 2 and 4. The texts are counted by label,
    // not by class; counted by class the result would be A, C, B.
    EXPECT_EQ(textsOf(*labels), (std::vector<std::wstring>{L"A", L"B", L"C"}));
}

TEST_F(TickLabels, HistogramOfSingleValuesShowsEachValue) {
    auto scaling = pzaxistest::setUpNumeric({}, 0.0, 10.0);
    auto labels = make();
    // These are values and not bounds. Storing them with true keeps the list at three, with no
    // fourth value added.
    labels->storeCategoryValues({0.0, 2.5, 5.0}, true);
    labels->setUpHistogramTexts(scaling.get(), {}, true, true, true);
    // Each value is written with only the decimals it needs itself, so 0 and 5 stay whole next to
    // 2.5. The ranges above share their decimals instead.
    EXPECT_EQ(textsOf(*labels), (std::vector<std::wstring>{L"[0]", L"[2.5]", L"[5]"}));
    // With script texts the zero is suppressed when the axis asks for it.
    scaling->setDoSuppressZeroLabel(true);
    assignTexts(*labels, {L"|f1|"});
    // A script format takes the place of the square brackets, and 0.0 goes blank while its label
    // stays.
    labels->setUpHistogramTexts(scaling.get(), {}, true, true, true);
    EXPECT_EQ(textsOf(*labels), (std::vector<std::wstring>{L"", L"2.5", L"5.0"}));
    // Too few bounds for a class: no labels and no reading past the bounds.
    labels->storeCategoryValues({7.0}, false);
    // One bound has no spacing to continue, so nothing is added to the list even though it was
    // stored as open.
    EXPECT_EQ(labels->getValues(), std::vector<double>{7.0});
    labels->setUpHistogramTexts(scaling.get(), {}, false, false, true);
    EXPECT_FALSE(labels->isError());
    EXPECT_EQ(labels->getNumOfLabels(), 0);
}

TEST_F(TickLabels, StyleAndBackgroundCallsShapeTheReferenceLabel) {
    auto labels = make();
    // Font name, size, style, colour; no alignment given: the labels stay centred.
    pzAssign style(&settings, pzFunction::kAxisMajorTickLabelStyle);
    // Void arguments hold the places of the options that are left out, so that 20 is read as the
    // size and not as the font name.
    style.addVoid();
    style.addShort(20);
    style.addVoid();
    style.addVoid();
    labels->assign(&style);
    ASSERT_FALSE(labels->isError());
    // This pointer is used only until the next style call. Later checks fetch the text again, so
    // they do not rely on the call keeping the same text object.
    pzTextOLD* text = labels->getReferenceLabel()->getText();
    EXPECT_EQ(text->getFont()->getSize(), 20.0f);
    EXPECT_EQ(text->getHAlignment(), pzTextOLD::kHCenter);
    // An alignment given is kept.
    pzAssign left(&settings, pzFunction::kAxisMajorTickLabelStyle);
    for (int i = 0; i < 4; ++i)
        left.addVoid();
    // The alignment comes fifth, after four places left void.
    left.addShort(pzTextOLD::kHLeft);
    labels->assign(&left);
    EXPECT_EQ(labels->getReferenceLabel()->getText()->getHAlignment(), pzTextOLD::kHLeft);
    // Each style call starts again from the settings' font.
    const float defaultSize = pzFontOLD(settings.getFontSettings()).getSize();
    EXPECT_EQ(labels->getReferenceLabel()->getText()->getFont()->getSize(), defaultSize);
    style.setArgumentOffset(0);   // the text's reader moved it on
    // The same call is read a second time and brings back the size of 20, which the labels made
    // below must have taken over.
    labels->assign(&style);

    EXPECT_FALSE(labels->getReferenceLabel()->hasBackground());
    pzAssign background(&settings, pzFunction::kAxisMajorTickLabelBackground);
    // The call carries no arguments: its arrival alone gives the label a background.
    labels->assign(&background);
    EXPECT_TRUE(labels->getReferenceLabel()->hasBackground());

    // Every label is a copy of the reference label.
    labels->setValues({1.0, 2.0});
    labels->setUpVisibilityFlags();
    // The copies are made here, so style and background have to be on the reference label before
    // this point.
    labels->createLabels();
    ASSERT_EQ(labels->getNumOfLabels(), 2);
    EXPECT_TRUE(labels->getNthLabel(1)->hasBackground());
    EXPECT_EQ(labels->getNthLabel(1)->getText()->getFont()->getSize(), 20.0f);

    // Calls of other functions are not read.
    pzAssign other(&settings, pzFunction::kAxisMajorTicks);
    other.addShort(1);
    labels->assign(&other);
    EXPECT_EQ(labels->getLocation(), pzAxisTickMarkLabels::kOut);
}

TEST_F(TickLabels, DateTimeFormatsAndShiftedLabels) {
    // 2009-01-15 and 2009-04-10 as Julian day numbers (Python's date ordinal + 1721425).
    const double from = 2454847.0;
    const double to = 2454932.0;
    auto months = std::make_unique<pzAxisScaling>(static_cast<const pzUserSettings*>(nullptr));
    pzaxistest::assignCall(*months, ScalingCall(pzAxisScaling::kLinear, {}, {}, -3, 0));   // "month"
    months->setHasDateComponents(true);
    months->setMinDataUC(from);
    months->setMaxDataUC(to);
    months->setMaxDC(500.0f);
    // With a month as the unit, the marks go to whole months around the data.
    months->setUp(0, pzDataConstants::kDateTime);
    ASSERT_FALSE(months->isError()) << pzaxistest::errorLocation(*months);
    ASSERT_EQ(months->getMajorScalingBase(), pzAxisScaling::kMonth);
    // The data from 15 January to 10 April is widened to 1 January and 1 May, which gives five
    // marks and four months between them.
    ASSERT_EQ(months->getNumOfMajorValues(), 5);   // 1 Jan .. 1 May

    auto labels = make();
    labels->storeScalingValues(months.get(), pzDataConstants::kDateTime, 0, false);
    labels->setUpTexts(months.get(), pzDataConstants::kDateTime);
    ASSERT_FALSE(labels->isError());
    const auto texts = textsOf(*labels);
    ASSERT_EQ(texts.size(), 5u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        // Each names its month of 2009 by its number, all different.
        EXPECT_NE(texts[i].find(L"2009"), std::wstring::npos);
        EXPECT_NE(texts[i].find(std::to_wstring(i + 1)), std::wstring::npos);
        // A digit can also turn up elsewhere in a text, such as the 2 in 2009, so neighbouring
        // texts must differ as well.
        if (i > 0) {
            EXPECT_NE(texts[i], texts[i - 1]);
        }
    }

    // Labels between the marks: one fewer value, and months may stand between marks.
    labels->storeScalingValues(months.get(), pzDataConstants::kDateTime, 1, false);
    // Storing with a shift of 1 drops the last value, since five marks have only four spaces
    // between them.
    EXPECT_EQ(labels->getNumOfValues(), 4);
    EXPECT_TRUE(labels->getDoShiftLabels());
    labels->setUpTexts(months.get(), pzDataConstants::kDateTime);
    EXPECT_LE(labels->getNumOfLabels(), 4);
    EXPECT_TRUE(labels->doShiftDateTimeLabels(months.get(), pzDataConstants::kDateTime));

    // Hours never stand between marks.
    auto hours = std::make_unique<pzAxisScaling>(static_cast<const pzUserSettings*>(nullptr));
    pzaxistest::assignCall(*hours, ScalingCall(pzAxisScaling::kLinear, {}, {}, -6, 0));   // "hour"
    hours->setHasDateComponents(true);
    hours->setHasTimeComponents(true);
    // A quarter of a day is six hours, so the data runs from 06:00 to 12:00 on one day. This is
    // why the time components are switched on as well.
    hours->setMinDataUC(from + 0.25);
    hours->setMaxDataUC(from + 0.5);
    hours->setMaxDC(500.0f);
    hours->setUp(0, pzDataConstants::kDateTime);
    ASSERT_FALSE(hours->isError());
    auto hourLabels = make();
    hourLabels->storeScalingValues(hours.get(), pzDataConstants::kDateTime, 0, false);
    // The data type is the same as for the months, so the different answer comes from the scaling
    // and its hour unit.
    EXPECT_FALSE(hourLabels->doShiftDateTimeLabels(hours.get(), pzDataConstants::kDateTime));
}
