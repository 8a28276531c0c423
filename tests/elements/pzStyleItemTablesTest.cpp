/*
 * Checks the style item tables, which map a signed index to an appearance, animation, behavior or
 * similar element. A lookup tries the exact index first, then the index folded into the range of
 * the repeat count, then the default entry, and throws if none of them serves. The lookup rules
 * are worked out on the line appearance table, whose catalogue elements are easy to tell apart,
 * and the other tables are then checked for their default entry. Copying, stable references and
 * the order of the debug text follow. Setting an entry also replaces the repeat count of the whole
 * table.
 */
#include "base/pzSerialize.h"
#include "elements/appearance/pzAppearanceLineBasic.h"
#include "elements/appearance/pzAppearanceMarkerBasic.h"
#include "elements/appearance/pzAppearanceFillBasic.h"
#include "elements/appearance/pzAppearanceText.h"
#include "elements/themes/pzStyleArrowAnimation.h"
#include "elements/themes/pzStyleArrowAppearance.h"
#include "elements/themes/pzStyleArrowBehavior.h"
#include "elements/themes/pzStyleBarShapeItem.h"
#include "elements/themes/pzStyleBorderAnimation.h"
#include "elements/themes/pzStyleBorderAppearance.h"
#include "elements/themes/pzStyleBorderBehavior.h"
#include "elements/themes/pzStyleFillAnimation.h"
#include "elements/themes/pzStyleFillAppearance.h"
#include "elements/themes/pzStyleFillBehavior.h"
#include "elements/themes/pzStyleLabelBackgroundAnimation.h"
#include "elements/themes/pzStyleLabelBackgroundAppearance.h"
#include "elements/themes/pzStyleLabelBackgroundBehavior.h"
#include "elements/themes/pzStyleLabelOptionsItem.h"
#include "elements/themes/pzStyleLabelStyleAppearance.h"
#include "elements/themes/pzStyleLabelTextAnimation.h"
#include "elements/themes/pzStyleLabelTextAppearance.h"
#include "elements/themes/pzStyleLabelTextBehavior.h"
#include "elements/themes/pzStyleLineAnimation.h"
#include "elements/themes/pzStyleLineAppearance.h"
#include "elements/themes/pzStyleLineBehavior.h"
#include "elements/themes/pzStyleMarkerAnimation.h"
#include "elements/themes/pzStyleMarkerAppearance.h"
#include "elements/themes/pzStyleMarkerBehavior.h"
#include "elements/themes/pzStylePictureAnimation.h"
#include "elements/themes/pzStylePictureAppearance.h"
#include "elements/themes/pzStylePictureBehavior.h"
#include "elements/themes/pzStyleShadowItem.h"
#include "values/pzColor.h"

#include "pzElementTestSupport.h"
#include "pzStyleTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Trelvin;
using pzelementtest::text;
using pzelementtest::thrown;
using pzstyletest::count;
using pzstyletest::debug;
using pzstyletest::heading;

namespace {

// Sixteen lines that are all unequal: the catalogue lines 0 .. 15.
pzAppearanceLine line(std::int32_t n)
{
    return pzAppearanceLine(pzAppearanceLineBasic(n));
}

// A table holding entries 1 .. count (entry k is line k - 1) with the given repeat count
// and no default entry.
pzStyleLineAppearance entries(std::int32_t count, std::uint32_t repeat)
{
    // The first element goes in under index 1 and not under the default index, so a lookup that
    // nothing serves throws and cannot be hidden by a default.
    pzStyleLineAppearance table(line(0), 1, repeat);
    // Entry 1 exists already, so the loop starts at 2. Each call passes the same repeat count,
    // because the last one given holds for the whole table.
    for (std::int32_t k = 2; k <= count; ++k)
        table.setAppearance(line(k - 1), k, repeat);
    return table;
}

} // namespace

TEST(StyleItemTables, IndexesWithoutAnEntryCycleInUnsignedArithmetic)
{
    struct Case {
        std::int32_t entries;
        std::uint32_t repeat;
        std::int32_t index;
        std::int32_t servedBy;
    };
    // The folded index is (index - 1) % repeat + 1, with the subtraction in 32-bit unsigned
    // arithmetic. Index 5 gives 4 % 3 + 1 = 2. Index 0 wraps to 4294967295, which leaves 0 for
    // repeat 3, 3 for repeat 12 and 15 for repeat 16, hence entries 1, 4 and 16. Index -1 gives
    // 4294967294 % 3 + 1 = 3. Signed arithmetic would give 0 for index 0 and miss the entries.
    const Case cases[] = {
        {3, 3, 1, 1}, {3, 3, 3, 3}, {3, 3, 4, 1},  {3, 3, 5, 2},   {3, 3, 6, 3},
        {3, 3, 7, 1}, {3, 3, 0, 1}, {3, 3, -1, 3}, {12, 12, 0, 4}, {16, 16, 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + "/" + std::to_string(c.repeat) + " at " + std::to_string(c.index));
        const pzStyleLineAppearance table = entries(c.entries, c.repeat);
        EXPECT_EQ(table.getAppearance(c.index), line(c.servedBy - 1));
    }
}

TEST(StyleItemTables, ACyclicIndexWithoutAnEntryFallsToTheDefault)
{
    const pzAppearanceLine d = line(5);
    const pzAppearanceLine a = line(6);
    pzStyleLineAppearance table(d, pzStyleConstants::kDefaultIndex, 3);
    table.setAppearance(a, 1, 3);
    EXPECT_EQ(table.getAppearance(2), d); // cyclic index 2 has no entry
    // Index 4 folds to 3 % 3 + 1 = 1, which has an entry, so the default is not used.
    EXPECT_EQ(table.getAppearance(4), a);

    // The repeat count belongs to the whole table: the last set replaces it.
    table.setAppearance(line(7), 7, 2);
    EXPECT_EQ(table.getAppearance(8), d); // cyclic 2, no entry 2
    table.setAppearance(line(8), 2, 2);
    EXPECT_EQ(table.getAppearance(8), line(8));
    // With the repeat count now 2, index 9 folds to 8 % 2 + 1 = 1.
    EXPECT_EQ(table.getAppearance(9), a);
    // An exact entry goes before the cycle: folded, index 7 would be 6 % 2 + 1 = 1 and return a.
    EXPECT_EQ(table.getAppearance(7), line(7));

    // Negative and default indexes are stored like any other.
    table.setAppearance(line(9), -4, 2);
    EXPECT_EQ(table.getAppearance(-4), line(9));
    // This replaces the default entry and sets the repeat count to 0, which turns the cycle off.
    // With a count of 2, index 100 would have folded to 2 and returned line(8).
    table.setAppearance(line(10), pzStyleConstants::kDefaultIndex, 0);
    EXPECT_EQ(table.getAppearance(100), line(10));
}

TEST(StyleItemTables, ATableWithoutDefaultRefusesWhatNothingServes)
{
    const pzAppearanceLine e = line(3);
    // One entry under index 5, no cycle and no default, so 5 is the one index that can be served.
    // Index 0 is refused like the others, since nothing was stored there.
    const pzStyleLineAppearance table(e, 5, 0);
    EXPECT_EQ(table.getAppearance(5), e);
    for (std::int32_t index : {6, 0, -1}) {
        SCOPED_TRACE(index);
        const auto t = thrown([&table, index] { (void)table.getAppearance(index); });
        EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
        EXPECT_EQ(t.operation, "getAppearance");
        EXPECT_EQ(t.detail, std::to_string(index));
    }
    EXPECT_EQ(table.getAppearance(5), e); // unchanged by the refusals

    // The other tables refuse in the same way, but each reports the name of its own getter.
    const pzStyleShadowItem shadows(pzShadow(pzPaint(), pzPoint2D(1, 1), 2.0), 2, 0);
    EXPECT_EQ(thrown([&shadows] { (void)shadows.getShadow(3); }).operation, "getShadow");
    const pzStyleMarkerBehavior behaviors(pzStyleMarkerBehaviorTraits::defaultElement(), 4, 0);
    EXPECT_EQ(thrown([&behaviors] { (void)behaviors.getBehavior(1); }).operation, "getBehavior");
}

TEST(StyleItemTables, EveryDefaultTableHoldsOneDefaultEntry)
{
    // Takes the getter as a parameter because the tables name theirs differently. The table's
    // class name is also the prefix of its element headings in the debug text.
    const auto check = [](const auto& table, const std::string& file, const auto& get) {
        SCOPED_TRACE(file);
        // One entry, under index 0, serving every index.
        const std::string written = debug(table, pzSerialize::kAddVariablesOnly, 2);
        EXPECT_NE(written.find("   tUInt mNumOfRepeatedItems: 0\n"), std::string::npos) << written;
        // An element heading starts on a new line, indented by three spaces, with the table's name
        // and a slash. Counting those counts the entries, and there must be exactly one.
        EXPECT_EQ(count(written, "\n   " + file + "/"), 1u) << written;
        // Addresses are compared and not values, so all the indexes must reach the same stored
        // entry and not equal copies. With a repeat count of 0 nothing is folded, and 1, 1000 and
        // -5 go straight to the default.
        EXPECT_EQ(&get(table, 0), &get(table, 1));
        EXPECT_EQ(&get(table, 0), &get(table, 1000));
        EXPECT_EQ(&get(table, 0), &get(table, -5));
    };
    // The return type is spelled out as a reference. A lambda with a deduced return type would
    // hand back a copy, and the address comparison in check could not be made.
    const auto appearance = [](const auto& t, std::int32_t i) -> const auto&
    {
        return t.getAppearance(i);
    };
    const auto animation = [](const auto& t, std::int32_t i) -> const auto&
    {
        return t.getAnimation(i);
    };
    const auto behavior = [](const auto& t, std::int32_t i) -> const auto&
    {
        return t.getBehavior(i);
    };
    // Each table is a temporary that lives until its check call ends, which covers the references
    // taken inside.
    check(pzStyleMarkerAppearance(), "pzStyleMarkerAppearance", appearance);
    check(pzStyleMarkerAnimation(), "pzStyleMarkerAnimation", animation);
    check(pzStyleMarkerBehavior(), "pzStyleMarkerBehavior", behavior);
    check(pzStyleLineAppearance(), "pzStyleLineAppearance", appearance);
    check(pzStyleLineAnimation(), "pzStyleLineAnimation", animation);
    check(pzStyleLineBehavior(), "pzStyleLineBehavior", behavior);
    check(pzStyleBorderAppearance(), "pzStyleBorderAppearance", appearance);
    check(pzStyleBorderAnimation(), "pzStyleBorderAnimation", animation);
    check(pzStyleBorderBehavior(), "pzStyleBorderBehavior", behavior);
    check(pzStyleFillAppearance(), "pzStyleFillAppearance", appearance);
    check(pzStyleFillAnimation(), "pzStyleFillAnimation", animation);
    check(pzStyleFillBehavior(), "pzStyleFillBehavior", behavior);
    check(pzStylePictureAppearance(), "pzStylePictureAppearance", appearance);
    check(pzStylePictureAnimation(), "pzStylePictureAnimation", animation);
    check(pzStylePictureBehavior(), "pzStylePictureBehavior", behavior);
    check(pzStyleLabelTextAppearance(), "pzStyleLabelTextAppearance", appearance);
    check(pzStyleLabelTextAnimation(), "pzStyleLabelTextAnimation", animation);
    check(pzStyleLabelTextBehavior(), "pzStyleLabelTextBehavior", behavior);
    check(pzStyleLabelStyleAppearance(), "pzStyleLabelStyleAppearance", appearance);
    check(pzStyleLabelBackgroundAppearance(), "pzStyleLabelBackgroundAppearance", appearance);
    check(pzStyleLabelBackgroundAnimation(), "pzStyleLabelBackgroundAnimation", animation);
    check(pzStyleLabelBackgroundBehavior(), "pzStyleLabelBackgroundBehavior", behavior);
    check(pzStyleArrowAppearance(), "pzStyleArrowAppearance", appearance);
    check(pzStyleArrowAnimation(), "pzStyleArrowAnimation", animation);
    check(pzStyleArrowBehavior(), "pzStyleArrowBehavior", behavior);
    // The last three tables have getters of their own names, so each brings its own lambda.
    check(
        pzStyleLabelOptionsItem(), "pzStyleLabelOptionsItem",
        [](const auto& t, std::int32_t i) -> const auto& { return t.getLabelOptions(i); });
    check(
        pzStyleShadowItem(), "pzStyleShadowItem",
        [](const auto& t, std::int32_t i) -> const auto& { return t.getShadow(i); });
    check(
        pzStyleBarShapeItem(), "pzStyleBarShapeItem",
        [](const auto& t, std::int32_t i) -> const auto& { return t.getBarShape(i); });
}

TEST(StyleItemTables, DefaultElements)
{
    // The catalogue element kBasic where the kind has one.
    EXPECT_EQ(pzStyleMarkerAppearance().getAppearance(0),
              pzAppearanceMarker(pzAppearanceMarkerBasic(pzAppearanceMarkerBasic::kCross)));
    EXPECT_EQ(pzStyleLineAppearance().getAppearance(0), line(1));
    // Several tables share element types: border and arrow tables hold line elements, and the
    // picture table holds fill elements.
    EXPECT_EQ(pzStyleBorderBehavior().getBehavior(0), pzBehaviorLine(pzBehaviorLineBasic(1)));
    EXPECT_EQ(pzStyleArrowAnimation().getAnimation(0), pzAnimationLine(pzAnimationLineBasic(1)));
    EXPECT_EQ(pzStylePictureAppearance().getAppearance(0), pzAppearanceFill(pzAppearanceFillBasic(1)));
    EXPECT_EQ(pzStyleLabelBackgroundAnimation().getAnimation(0), pzAnimationBackground(1));
    // Shows that entries 0 and 1 are unequal, without which the line above would prove little.
    EXPECT_NE(pzStyleLabelBackgroundAnimation().getAnimation(0), pzAnimationBackground(0));
    EXPECT_EQ(pzStyleShadowItem().getShadow(0), pzShadow(pzPaint(pzColor(136, 136, 136, 1.0)), pzPoint2D(3, 3), 0.0));
    EXPECT_EQ(pzStyleBarShapeItem().getBarShape(0), pzBarShape());
    // A user-defined element from the default record with empty texts where it has none.
    EXPECT_EQ(pzStyleMarkerAnimation().getAnimation(0),
              pzAnimationMarker(pzAnimationMarkerBasic(pzAnimationMarkerBasicData(), pzString(), pzString())));
    EXPECT_EQ(pzStyleFillBehavior().getBehavior(0),
              pzBehaviorFill(pzBehaviorFillBasic(pzBehaviorFillBasicData(), pzString(), pzString())));
    EXPECT_EQ(pzStyleLabelStyleAppearance().getAppearance(0),
              pzAppearanceText(pzAppearanceTextData(), pzString(), pzString()));
    // The text appearance has a catalogue, but the label text table does not default to its entry
    // 0.
    EXPECT_NE(pzStyleLabelTextAppearance().getAppearance(0), pzAppearanceText(0));
}

TEST(StyleItemTables, CopiesAreIndependentAndAnEntryMayBeStoredOverItself)
{
    pzStyleLineAppearance source = entries(3, 3);
    pzStyleLineAppearance copy(source);
    pzStyleLineAppearance assigned;
    assigned = source;
    // Changes both an entry and the repeat count of the source, so sharing either with a copy
    // would show up below.
    source.setAppearance(line(12), 2, 0);
    EXPECT_EQ(copy.getAppearance(2), line(1));
    // Index 5 folds to 4 % 3 + 1 = 2. With the source's new count of 0 the lookup would throw, as
    // this table has no default.
    EXPECT_EQ(assigned.getAppearance(5), line(1)); // its repeat count is still 3
    EXPECT_EQ(source.getAppearance(2), line(12));

    // Assigning through a reference to itself must keep the entries. Clearing the target before
    // copying would lose them.
    const pzStyleLineAppearance& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.getAppearance(3), line(2));

    // The element handed in is the entry it replaces.
    assigned.setAppearance(assigned.getAppearance(3), 3, 3);
    // The argument was a reference into the table, so dropping the old entry before copying the
    // new one would have read a destroyed element.
    EXPECT_EQ(assigned.getAppearance(3), line(2));
    // Callers may hold on to a returned reference while other indexes are set. A container that
    // moves its elements as it grows would break this.
    const pzAppearanceLine& kept = assigned.getAppearance(1);
    assigned.setAppearance(line(11), 40, 3); // storing elsewhere does not move an entry
    EXPECT_EQ(&kept, &assigned.getAppearance(1));
}

TEST(StyleItemTables, DebugText)
{
    const pzStyleLineAppearance table;
    const std::string head = heading(0, "pzStyleLineAppearance");
    // Level 2 writes the table's heading, its repeat count and the headings of its elements, but
    // not what the elements contain.
    EXPECT_EQ(debug(table, pzSerialize::kAddVariablesOnly, 2),
              head + "   tUInt mNumOfRepeatedItems: 0\n" +
                  heading(1, "pzStyleLineAppearance/pzAppearanceLine"));
    // The table has no constants to show, and its elements count as variables, so the heading
    // stands alone even with all sublevels asked for.
    EXPECT_EQ(debug(table, pzSerialize::kAddConstantsOnly, pzSerialize::kAddAllSubLevels), head);
    // Level 1 stops before the elements, and level 0 writes nothing, not even the heading.
    EXPECT_EQ(debug(table, pzSerialize::kAddVariablesOnly, 1), head + "   tUInt mNumOfRepeatedItems: 0\n");
    EXPECT_EQ(debug(table, pzSerialize::kAddVariablesAndConstants, 0), "");

    // Elements are written by ascending index, whatever the order they were set in.
    pzStyleLabelStyleAppearance texts(pzAppearanceText(pzAppearanceTextData(), pzString(L"three"), pzString()), 3, 0);
    // Entries are set in the order 3, -2, 1 and must come out as -2, 1, 3. Sorting by unsigned
    // index would put -2 last.
    texts.setAppearance(pzAppearanceText(pzAppearanceTextData(), pzString(L"minus"), pzString()), -2, 0);
    texts.setAppearance(pzAppearanceText(pzAppearanceTextData(), pzString(L"one"), pzString()), 1, 0);
    const std::string all = debug(texts, pzSerialize::kAddVariablesOnly, pzSerialize::kAddAllSubLevels);
    const auto minus = all.find("\"minus\"");
    const auto one = all.find("\"one\"");
    const auto three = all.find("\"three\"");
    // One check is enough. A missing text gives npos, the largest value, so a missing first or
    // second one fails its comparison below, while a missing third would let the last comparison
    // pass.
    ASSERT_NE(three, std::string::npos);
    EXPECT_LT(minus, one);
    EXPECT_LT(one, three);
}
