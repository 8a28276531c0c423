/*
 * Checks the table of script functions: names, ids, groups and the argument descriptors of the
 * signatures. A name leads to an id through getFunctionIndex, the id to a group through
 * getGroupIndex, and the two together build a pzFunction whose descriptors are then counted and
 * queried. Ids are positions in the sorted list of names, so a function added in the middle shifts
 * the ids behind it and the literal numbers used here.
 */
#include "script/pzConstants.h"
#include "script/pzFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

// A descriptor can stand for several arguments, so the sum of the repeats is the longest list a
// call may have: five descriptors give 1004 for kPieChartAddOn.
std::int32_t maxArguments(const pzFunction& f) {
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < f.getNumOfArguments(); ++i)
        sum += f.getNthArgument(i)->getMaxRepeat();
    return sum;
}

// Counts descriptors, not repeats: a required one adds 1 however often it may occur.
std::int32_t requiredArguments(const pzFunction& f) {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < f.getNumOfArguments(); ++i)
        count += f.getNthArgument(i)->getIsRequired() ? 1 : 0;
    return count;
}

// Group and id have to belong together; an object built with kGroupGlobals and the id of kAddRect
// starts without descriptors, as the last test shows.
pzFunction makeFunction(std::int32_t id) {
    return pzFunction(pzFunction::getGroupIndex(id), id);
}

} // namespace

TEST(FunctionTable, NamesAreSortedLowerCaseAndGiveTheirIds) {
    std::size_t longest = 0;
    for (std::int32_t id = 0; id < pzFunction::kNumOfFunctions; ++id) {
        const std::wstring name = pzFunction::getFunctionName(id);
        SCOPED_TRACE(testing::Message() << id);
        for (wchar_t c : name)
            EXPECT_TRUE((c >= L'a' && c <= L'z') || c == L'2');
        if (id > 0) {
            // Strict order also rules out duplicate names. The first id is left out because the
            // one before it, -1, has an empty name.
            EXPECT_LT(pzFunction::getFunctionName(id - 1), name);
        }
        EXPECT_EQ(pzFunction::getFunctionIndex(name), id);
        longest = std::max(longest, name.size());
    }
    EXPECT_EQ(longest, 36u);
}

TEST(FunctionTable, LookUpFoldsOnlyAsciiCase) {
    const std::map<std::wstring, std::int32_t> cases = {
        {L"addrect", pzFunction::kAddRect}, {L"ADDRECT", 18}, {L"AddRect", 18},
        {L"addrect2", -1}, {L"", -1}, {L"saveaspictfile", pzFunction::kSaveAsPCTFile},
        {L"saveaspctfile", -1}, {L"scatterchart", 172}, {L"scatterchart1d", -1},
        {L"titletext", 187}, {L"addarc", 0}, {L"piechartexplodes", pzFunction::kPieChartExplodeRadials},
        {L"ADD\u0130RECT", -1}, {L"highlowchartoption", pzFunction::kHighLowChartOptions},
    };
    for (const auto& [name, id] : cases) {
        SCOPED_TRACE(testing::Message() << std::string(name.begin(), name.end()));
        EXPECT_EQ(pzFunction::getFunctionIndex(name), id);
        // The overload for a null-terminated pointer has to agree with the one for a string.
        EXPECT_EQ(pzFunction::getFunctionIndex(name.c_str()), id);
    }
    // Ids run from 0 to 187, so 188 and -1 are the nearest ones outside and give an empty name.
    EXPECT_EQ(pzFunction::getFunctionName(188), L"");
    EXPECT_EQ(pzFunction::getFunctionName(-1), L"");
    EXPECT_EQ(pzFunction::getFunctionName(187), L"titletext");
}

TEST(FunctionTable, GroupsHoldTheirFunctions) {
    // The position is the group number; groups 0 and 8 hold no functions. The counts add up to
    // 188, one for each id from 0 to 187.
    const std::int32_t expected[22] = {0, 6, 26, 3, 11, 6, 20, 29, 0, 13, 7, 21, 12, 4, 4, 4, 4, 5, 6, 3, 2, 2};
    std::int32_t counts[22] = {};
    // The group is used directly as an array index, so it has to lie between 0 and 21.
    for (std::int32_t id = 0; id < pzFunction::kNumOfFunctions; ++id)
        ++counts[pzFunction::getGroupIndex(id)];
    for (int g = 0; g < 22; ++g)
        EXPECT_EQ(counts[g], expected[g]) << "group " << g;
    EXPECT_EQ(pzFunction::getGroupIndex(pzFunction::kOpenTable), pzFunction::kGroupTables);
    EXPECT_EQ(pzFunction::getGroupIndex(pzFunction::kSendToClipboard), pzFunction::kGroupOutput);
}

TEST(FunctionTable, EveryGroupsSignaturesAreInstalled) {
    // Functions that take no arguments at all; every other function has descriptors.
    const std::set<std::int32_t> withoutArguments = {
        pzFunction::kAddClipReset, pzFunction::kBackgroundOptions, pzFunction::kCandlestickChartOptions,
        pzFunction::kCloseCalendar, pzFunction::kCloseChart, pzFunction::kCloseDrawing,
        pzFunction::kCloseTable, pzFunction::kCloseView, pzFunction::kHighLowChartOptions,
        pzFunction::kOpenCalendar, pzFunction::kOpenChart, pzFunction::kOpenTable,
        pzFunction::kSendToClipboard};
    std::int32_t live = 0;
    for (std::int32_t id = 0; id < pzFunction::kNumOfFunctions; ++id) {
        const pzFunction f = makeFunction(id);
        SCOPED_TRACE(testing::Message() << id);
        // Works in both directions: a listed function must have no descriptors, and one that is
        // not listed must have some.
        EXPECT_EQ(f.getNumOfArguments() == 0, withoutArguments.count(id) == 1);
        const std::int32_t group = pzFunction::getGroupIndex(id);
        if (group >= 1 && group <= 4 && f.getNumOfArguments() > 0)
            ++live;
    }
    // Groups 1 to 4 hold 6 + 26 + 3 + 11 = 46 functions, so 39 with descriptors leaves seven that
    // take no arguments.
    EXPECT_EQ(live, 39);
}

TEST(FunctionTable, SignatureLimits) {
    // fewest counts required places and is not the length of the shortest legal call:
    // kPieChartAddOn has one required place, but it is the second, so a script has to give two
    // arguments.
    struct Case { std::int32_t id; std::int32_t descriptors, most, fewest; };
    const Case cases[] = {
        {pzFunction::kOpenDrawing, 6, 6, 2},        {pzFunction::kOpenView, 4, 4, 4},
        {pzFunction::kAddText, 13, 13, 2},          {pzFunction::kAddClipPath, 2, 2, 1},
        {pzFunction::kSaveAsEMFFile, 2, 2, 1},      {pzFunction::kSaveAsPDFFile, 8, 8, 1},
        {pzFunction::kPieChartAddOn, 5, 1004, 1},   {pzFunction::kPieChartExplodeRadials, 2, 1001, 0},
        {pzFunction::kHighLowChart1D, 11, 11, 0},   {pzFunction::kChartDataWrite, 7, 10006, 1},
        {pzFunction::kChartDataRead, 4, 4, 1},      {pzFunction::kChartData, 1, 10000, 0},
        {pzFunction::kMajorGridLineColors, 3, 1002, 0}, {pzFunction::kLegendOptions, 13, 19, 0},
        {pzFunction::kDropLineReferenceLine, 8, 8, 4},  {pzFunction::kErrorBars, 5, 8, 0},
        {pzFunction::kAxisMinorTickLabelOptions, 7, 7, 0}, {pzFunction::kSetDecimalPoint, 1, 1, 1},
        {pzFunction::kGanttChartOptions, 2, 2, 0},  {pzFunction::kDropLineReferenceSeries, 2, 1001, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << pzFunction::getFunctionName(c.id).size() << " id " << c.id);
        const pzFunction f = makeFunction(c.id);
        EXPECT_EQ(f.getNumOfArguments(), c.descriptors);
        EXPECT_EQ(maxArguments(f), c.most);
        EXPECT_EQ(requiredArguments(f), c.fewest);
    }
}

TEST(FunctionTable, QueriesPastTheListReadTheLastDescriptor) {
    const pzFunction f = makeFunction(pzFunction::kOpenDrawing);
    // Six descriptors have the positions 0 to 5, so 6 is the first one past the end; -1 is
    // answered from the last descriptor too.
    for (std::int32_t n : {6, 100, -1}) {
        EXPECT_EQ(f.getArgType(n), pzArgument::kShort);
        EXPECT_EQ(f.getArgMaxValue(n), 1.0);
    }
    EXPECT_EQ(f.getArgType(4), pzArgument::kString);
    EXPECT_EQ(f.getArgMinValue(0), 1.0);
    EXPECT_TRUE(f.getArgIsRequired(1));
    const pzFunction text = makeFunction(pzFunction::kAddText);
    EXPECT_EQ(text.getArgConstantType(5), pzConstants::kStyleConst);
    EXPECT_EQ(makeFunction(pzFunction::kAddArc).getArgMaxValue(0), 9e99);
    // A default argument has no constant class and counts once in maxArguments.
    EXPECT_EQ(pzArgument().getConstantType(), pzConstants::kUnknown);
    EXPECT_EQ(pzArgument().getMaxRepeat(), 1);
}

TEST(FunctionTable, BuildersAppendOnlyTheirOwnGroup) {
    pzFunction f(pzFunction::kGroupGlobals, pzFunction::kAddRect);
    EXPECT_EQ(f.getNumOfArguments(), 0);
    // Three ways to add nothing: an id of another group, an unknown id, and a function that takes
    // no arguments.
    f.initMiscFunctions(pzFunction::kAddRect);
    f.initAxisFunctions(pzFunction::kUnknown);
    f.initChartOptionFunctions(pzFunction::kCandlestickChartOptions);
    EXPECT_EQ(f.getNumOfArguments(), 0);
    f.initPrimitiveFunctions(pzFunction::kAddRect);
    EXPECT_EQ(f.getNumOfArguments(), 6);
    pzFunction title(pzFunction::kGroupTitle, pzFunction::kTitleSubStyle);
    pzFunction style(pzFunction::kGroupTitle, pzFunction::kTitleStyle);
    // Has to stop the test: queries past the end read the last descriptor, so the loop alone might
    // not notice a list that is too short.
    ASSERT_EQ(title.getNumOfArguments(), 9);
    for (std::int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(title.getArgType(i), style.getArgType(i));
}
