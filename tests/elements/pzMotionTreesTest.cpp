// The animation and behavior trees are twins: every test here runs on both, with the one
// place where they differ (how the basic line reports a refused index) in the tree's row.
#include "base/pzSerialize.h"
#include "elements/appearance/pzAnimationBackground.h"
#include "elements/appearance/pzAnimationFillTheme.h"
#include "elements/appearance/pzAnimationLineTheme.h"
#include "elements/appearance/pzAnimationMarkerTheme.h"
#include "elements/appearance/pzAnimationText.h"
#include "elements/appearance/pzBehaviorBackground.h"
#include "elements/appearance/pzBehaviorFillTheme.h"
#include "elements/appearance/pzBehaviorLineTheme.h"
#include "elements/appearance/pzBehaviorMarkerTheme.h"
#include "elements/appearance/pzBehaviorText.h"
#include "errors/pzExceptionRuntime.h"
#include "values/pzColor.h"

#include "pzElementTestSupport.h"
#include "pzStyleTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using namespace Trelvin;
using pzelementtest::text;
using pzelementtest::thrown;
using pzstyletest::count;
using pzstyletest::debug;
using pzstyletest::heading;

namespace {

// Binds the alias names used by the typed tests to one tree's classes, so a test body that says
// T::Line compiles against pzAnimationLine here. An alias used in a test must exist in both tree
// structs, since every body is instantiated for both.
struct AnimationTree {
    // Joined with a class suffix to form the expected operation names and debug headings:
    // "pzAnimation" plus "LineBasic" gives "pzAnimationLineBasic".
    static constexpr const char* kPrefix = "pzAnimation";
    // With false, LineAndFillCatalogues expects a refused line index as decimal text in the
    // detail, "16" for 16, and no OS error code.
    static constexpr bool kLineIndexAsOSCode = false;
    using MarkerBasic = pzAnimationMarkerBasic;
    using MarkerBasicData = pzAnimationMarkerBasicData;
    using MarkerText = pzAnimationMarkerText;
    using MarkerTextData = pzAnimationMarkerTextData;
    using MarkerArrow = pzAnimationMarkerArrow;
    using MarkerArrowData = pzAnimationMarkerArrowData;
    using MarkerTexture = pzAnimationMarkerTexture;
    using MarkerTextureData = pzAnimationMarkerTextureData;
    using MarkerCompound = pzAnimationMarkerCompound;
    using MarkerCompoundData = pzAnimationMarkerCompoundData;
    using Marker = pzAnimationMarker;
    using MarkerTheme = pzAnimationMarkerTheme;
    using MarkerThemeData = pzAnimationMarkerThemeData;
    using MarkerABC = pzAnimationMarkerABC;
    using LineBasic = pzAnimationLineBasic;
    using LineBasicInfo = pzAnimationLineBasicInfo;
    using LineBasicData = pzAnimationLineBasicData;
    using Line = pzAnimationLine;
    using LineTheme = pzAnimationLineTheme;
    using FillBasic = pzAnimationFillBasic;
    using FillBasicData = pzAnimationFillBasicData;
    using Fill = pzAnimationFill;
    using FillTheme = pzAnimationFillTheme;
    using Text = pzAnimationText;
    using TextData = pzAnimationTextData;
    using Background = pzAnimationBackground;
    using BackgroundData = pzAnimationBackgroundData;
};

// Must offer the same member names as AnimationTree, with the same roles, because the tests reach
// the classes through T alone.
struct BehaviorTree {
    static constexpr const char* kPrefix = "pzBehavior";
    // With true, a refused LineBasic index is expected in the OS error code with an empty detail.
    // The flag covers that constructor only; MarkerCompound is expected to refuse this way in both
    // trees.
    static constexpr bool kLineIndexAsOSCode = true;
    using MarkerBasic = pzBehaviorMarkerBasic;
    using MarkerBasicData = pzBehaviorMarkerBasicData;
    using MarkerText = pzBehaviorMarkerText;
    using MarkerTextData = pzBehaviorMarkerTextData;
    using MarkerArrow = pzBehaviorMarkerArrow;
    using MarkerArrowData = pzBehaviorMarkerArrowData;
    using MarkerTexture = pzBehaviorMarkerTexture;
    using MarkerTextureData = pzBehaviorMarkerTextureData;
    using MarkerCompound = pzBehaviorMarkerCompound;
    using MarkerCompoundData = pzBehaviorMarkerCompoundData;
    using Marker = pzBehaviorMarker;
    using MarkerTheme = pzBehaviorMarkerTheme;
    using MarkerThemeData = pzBehaviorMarkerThemeData;
    using MarkerABC = pzBehaviorMarkerABC;
    using LineBasic = pzBehaviorLineBasic;
    using LineBasicInfo = pzBehaviorLineBasicInfo;
    using LineBasicData = pzBehaviorLineBasicData;
    using Line = pzBehaviorLine;
    using LineTheme = pzBehaviorLineTheme;
    using FillBasic = pzBehaviorFillBasic;
    using FillBasicData = pzBehaviorFillBasicData;
    using Fill = pzBehaviorFill;
    using FillTheme = pzBehaviorFillTheme;
    using Text = pzBehaviorText;
    using TextData = pzBehaviorTextData;
    using Background = pzBehaviorBackground;
    using BackgroundData = pzBehaviorBackgroundData;
};

// Everything a refusal carries, the OS error code included.
struct Refusal {
    // Kept apart from code, so that a call that returned normally is not confused with an
    // exception whose code is 0.
    bool threw = false;
    std::int32_t code = 0;
    std::string operation;
    std::string detail;
    // Tells an absent OS code from a present code of 0. MarkerCompound(0) relies on this: it must
    // report true here together with osCode 0.
    bool hasOSCode = false;
    std::int32_t osCode = 0;
};

// Runs the call and turns a pzExceptionRuntime into a plain record that the two expect helpers can
// check. An exception of another type is not caught here and passes on to the test.
Refusal refusal(const std::function<void()>& call)
{
    try {
        call();
    } catch (const pzExceptionRuntime& e) {
        // The values are matched to the fields by position, so their order must follow the
        // declaration. Swapping operation and detail would still compile, as both are strings.
        return {true,
                e.getErrorCode(),
                e.getFunctionName(),
                e.getAddlInfo().getString(),
                e.getHasOSErrorCode(),
                e.getOSErrorCode()};
    }
    // A call that threw nothing yields the defaults; threw is then false, which makes both expect
    // helpers fail.
    return {};
}

// Checks a refusal that puts its numbers in the detail text and sets no OS code. EXPECT macros let
// the remaining checks run after a failure, but report a line in this helper, so the SCOPED_TRACE
// in a calling loop is what tells which index failed.
void expectTextRefusal(const Refusal& r, const std::string& operation, const std::string& detail)
{
    EXPECT_TRUE(r.threw);
    EXPECT_EQ(r.code, pzelementtest::kIndexOutOfRange);
    EXPECT_EQ(r.operation, operation);
    EXPECT_EQ(r.detail, detail);
    EXPECT_FALSE(r.hasOSCode);
}

// Checks the other form of refusal: the index travels as the signed OS error code, so -1 must come
// back as -1, and the detail stays empty.
void expectOSCodeRefusal(const Refusal& r, const std::string& operation, std::int32_t index)
{
    EXPECT_TRUE(r.threw);
    EXPECT_EQ(r.code, pzelementtest::kIndexOutOfRange);
    EXPECT_EQ(r.operation, operation);
    EXPECT_TRUE(r.hasOSCode);
    EXPECT_EQ(r.osCode, index);
    EXPECT_EQ(r.detail, "");
}

} // namespace

// The fixture holds no state. It only derives expected names from the tree under test, and each
// typed test runs once with AnimationTree and once with BehaviorTree.
template <class Tree>
class MotionTrees : public ::testing::Test {
protected:
    // Test bodies must call this as this->name, because the fixture is a dependent base there and
    // an unqualified call would not find the member.
    static std::string name(const char* rest) { return std::string(Tree::kPrefix) + rest; }
};

using Trees = ::testing::Types<AnimationTree, BehaviorTree>;
// Has to come before the first TYPED_TEST, which takes its list of types from here.
TYPED_TEST_SUITE(MotionTrees, Trees);

// These marker kinds have an index constructor but no predefined entry behind it, so the indexes
// tried must all be refused, kBasic included. A usable marker comes from the constructor that
// takes data, name and description.
TYPED_TEST(MotionTrees, MarkerKindsHaveNoCatalogue)
{
    using T = TypeParam;
    // Wrapping each constructor in a function of the index lets unrelated classes share one loop.
    // The cast to void matters: without it, a statement of the form Type(i); would be parsed as a
    // declaration of i, not as building a temporary.
    const std::vector<std::pair<std::string, std::function<void(std::int32_t)>>> kinds = {
        {"MarkerBasic", [](std::int32_t i) { (void)typename T::MarkerBasic(i); }},
        {"MarkerText", [](std::int32_t i) { (void)typename T::MarkerText(i); }},
        {"MarkerArrow", [](std::int32_t i) { (void)typename T::MarkerArrow(i); }},
        {"MarkerTexture", [](std::int32_t i) { (void)typename T::MarkerTexture(i); }},
    };
    for (const auto& kind : kinds)
        for (std::int32_t index : {0, T::MarkerBasic::kBasic, -1, 18}) {
            SCOPED_TRACE(kind.first + " " + std::to_string(index));
            const auto& make = kind.second;
            // For MarkerArrow and 18 in the animation tree this expects code 5012, operation
            // "pzAnimationMarkerArrow" and detail "18".
            expectTextRefusal(refusal([&make, index] { make(index); }), this->name(kind.first.c_str()),
                              std::to_string(index));
        }
    // The compound marker also refuses every index tried, but reports it as an OS code in both
    // trees, hence its own loop outside the table.
    for (std::int32_t index : {7, 0, -1}) {
        SCOPED_TRACE(index);
        expectOSCodeRefusal(refusal([index] { (void)typename T::MarkerCompound(index); }), this->name("MarkerCompound"),
                            index);
    }
    // The info records answer the stored texts and nothing else.
    const typename T::MarkerBasic user(typename T::MarkerBasicData(), pzString(L"n"), pzString(L"d"));
    EXPECT_EQ(text(user.getName()), "n");
    EXPECT_EQ(text(user.getDescription()), "d");
    const typename T::LineBasicInfo info(pzString(L"stored"), pzString());
    // The index selects the source of the text: -1 gives the stored name, 7 lies in the predefined
    // range 0 to 15 and gives an empty name, and 16 is the first index past that range. The
    // refusal names the method without the class prefix.
    EXPECT_EQ(text(info.getName(-1)), "stored");
    EXPECT_EQ(text(info.getName(7)), "");
    expectTextRefusal(refusal([&info] { (void)info.getName(16); }), "getName", "16");
}

TYPED_TEST(MotionTrees, MarkersAreToldApartByNameAndKind)
{
    using T = TypeParam;
    // The three comparisons below change nothing, then the name, then the description, so each
    // text is shown to count in equality on its own.
    const typename T::MarkerBasic a(typename T::MarkerBasicData(), pzString(L"a"), pzString(L"d"));
    EXPECT_EQ(a, typename T::MarkerBasic(typename T::MarkerBasicData(), pzString(L"a"), pzString(L"d")));
    EXPECT_NE(a, typename T::MarkerBasic(typename T::MarkerBasicData(), pzString(L"b"), pzString(L"d")));
    EXPECT_NE(a, typename T::MarkerBasic(typename T::MarkerBasicData(), pzString(L"a"), pzString(L"e")));

    const typename T::Marker basic(a);
    const typename T::Marker textKind(
        typename T::MarkerText(typename T::MarkerTextData(), pzString(L"a"), pzString(L"d")));
    // Both holders carry the name "a" and the description "d", so the inequality must come from
    // the kind they hold.
    EXPECT_NE(basic, textKind);
    EXPECT_EQ(basic, typename T::Marker(a));

    // The class ids, one per kind.
    const std::vector<std::pair<typename T::Marker, std::int32_t>> ids = {
        {basic, 1},
        {textKind, 2},
        {typename T::Marker(typename T::MarkerArrow(typename T::MarkerArrowData(), pzString(), pzString())), 3},
        {typename T::Marker(typename T::MarkerTexture(typename T::MarkerTextureData(), pzString(), pzString())), 4},
        {typename T::Marker(typename T::MarkerCompound(typename T::MarkerCompoundData(), pzString(), pzString())), 5},
    };
    // Expects a copy to keep both value and class id for each of the five kinds. The holders in
    // the list have themselves been copied already, since a vector copies the elements of its
    // initializer list.
    for (const auto& [holder, id] : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(holder.getClassID(), id);
        const typename T::Marker copy(holder); // a deep copy of every kind
        EXPECT_EQ(copy, holder);
        EXPECT_EQ(copy.getClassID(), id);
    }
}

TYPED_TEST(MotionTrees, HoldersOwnTheirKindAlone)
{
    using T = TypeParam;
    typename T::Marker holder(typename T::MarkerTexture(typename T::MarkerTextureData(), pzString(L"t"), pzString()));
    const typename T::Marker full = holder;
    // The copy in full was taken before this call, so the checks that follow show that emptying
    // one holder leaves the other's marker in place. An empty holder answers class id 0.
    holder.deleteMarker();
    EXPECT_EQ(holder.getClassID(), 0);
    EXPECT_NE(holder, full);
    EXPECT_EQ(full.getClassID(), 4); // the copy kept its own kind

    // Copying must also work when there is nothing to copy: the result is empty too, and two empty
    // holders compare equal.
    const typename T::Marker emptyCopy(holder);
    EXPECT_EQ(emptyCopy, holder);
    const std::string nullText = debug(emptyCopy, pzSerialize::kAddVariablesOnly, 1);
    EXPECT_EQ(nullText, heading(0, this->name("Marker")) + "mMarker: PZ_NULL_PTR");

    // Assigning through this reference makes the second assignment a self-assignment. An operator
    // that released its marker before copying from the source would lose it, and the comparison
    // with full would fail.
    typename T::Marker& self = holder;
    holder = full;
    holder = self;
    EXPECT_EQ(holder, full);
    // A null pointer is accepted and empties the holder, which held a texture marker until now;
    // the class id falls from 4 to 0.
    holder.copyMarker(nullptr);
    EXPECT_EQ(holder.getClassID(), 0);

    // Line and fill holders follow the same rules as marker holders: once deleted, they print
    // their pointer as PZ_NULL_PTR, and an empty line equals its copy.
    typename T::Line line{typename T::LineBasic(3)};
    EXPECT_EQ(line.getClassID(), 1);
    line.deleteLine();
    EXPECT_EQ(debug(line, pzSerialize::kAddVariablesAndConstants, 2),
              heading(0, this->name("Line")) + "mLine: PZ_NULL_PTR");
    EXPECT_EQ(line, typename T::Line(line));
    typename T::Fill fill{typename T::FillBasic(0)};
    EXPECT_NE(fill, typename T::Fill(typename T::FillBasic(typename T::FillBasicData(), pzString(), pzString())));
    fill.deleteFill();
    EXPECT_NE(debug(fill, pzSerialize::kAddVariablesOnly, 1).find("mFill: PZ_NULL_PTR"), std::string::npos);

    // Checked at build time: a holder of one tree cannot be built from an element of the other.
    // Both asserts name concrete classes, so they do not vary with T, and a breach stops
    // compilation instead of failing a test.
    static_assert(!std::is_constructible_v<pzBehaviorLine, pzAnimationLineBasic>);
    static_assert(!std::is_constructible_v<pzAnimationFill, pzBehaviorFillBasic>);
}

TYPED_TEST(MotionTrees, LineAndFillCatalogues)
{
    using T = TypeParam;
    // Covers the whole predefined range, 0 to 15; these lines differ by index while their names
    // and descriptions are all empty.
    for (std::int32_t index = 0; index < 16; ++index) {
        SCOPED_TRACE(index);
        const typename T::LineBasic line(index);
        EXPECT_EQ(text(line.getName()), "");
        EXPECT_EQ(text(line.getDescription()), "");
    }
    EXPECT_EQ(typename T::LineBasic(2), typename T::LineBasic(2));
    EXPECT_NE(typename T::LineBasic(2), typename T::LineBasic(3));
    const typename T::LineBasic userA{typename T::LineBasicData(), pzString(), pzString()};
    EXPECT_NE(userA, typename T::LineBasic(0));
    EXPECT_EQ(userA, typename T::LineBasic(typename T::LineBasicData(), pzString(), pzString()));

    // The values just outside the range at either end. -1 is also the value of kUserDefined, but
    // the index constructor still refuses it; user-defined lines are built from data.
    for (std::int32_t index : {16, -1}) {
        SCOPED_TRACE(index);
        const Refusal r = refusal([index] { (void)typename T::LineBasic(index); });
        // An ordinary if is enough, as both branches compile for both trees. For index 16 the
        // behavior tree must give OS code 16 and an empty detail, the animation tree the detail
        // "16" and no OS code.
        if (T::kLineIndexAsOSCode)
            expectOSCodeRefusal(r, this->name("LineBasic"), index);
        else
            expectTextRefusal(r, this->name("LineBasic"), std::to_string(index));
    }
    // The fill catalogue has the single entry 0, so 1 is already out of range, and both trees
    // report that as text.
    EXPECT_EQ(text(typename T::FillBasic(0).getName()), "");
    for (std::int32_t index : {1, -1}) {
        SCOPED_TRACE(index);
        expectTextRefusal(refusal([index] { (void)typename T::FillBasic(index); }), this->name("FillBasic"),
                          std::to_string(index));
    }
}

TYPED_TEST(MotionTrees, BasicMarkerThemeHoldsTwelveEqualDefaultMarkers)
{
    using T = TypeParam;
    const typename T::MarkerTheme theme(T::MarkerTheme::kBasic);
    EXPECT_EQ(theme.getNumOfMarkers(), 12u);
    const typename T::Marker expected{typename T::MarkerBasic(typename T::MarkerBasicData(), pzString(), pzString())};
    // Positions 12 and 1000 lie beyond the twelve markers and must still be answered. As the
    // markers are all equal, this shows only that no refusal occurs; the cycling order is checked
    // in UserThemesCycleThroughTheirLists.
    for (std::uint32_t position : {0u, 5u, 11u, 12u, 1000u}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(theme.getMarker(position), expected);
    }
    EXPECT_EQ(text(theme.getName()), "");
    EXPECT_EQ(text(theme.getDescription()), "");
    // These are theme indexes, not marker positions: the neighbours of the one predefined theme,
    // 1, are refused, and so is -1.
    for (std::int32_t index : {0, 2, -1}) {
        SCOPED_TRACE(index);
        expectTextRefusal(refusal([index] { (void)typename T::MarkerTheme(index); }), this->name("MarkerTheme"),
                          std::to_string(index));
    }
    const typename T::MarkerThemeData data;
    expectTextRefusal(refusal([&data] { (void)data.getNumOfMarkers(3); }), "getNumOfMarkers", "3");
    // The refused argument is the first one, so the detail is "0" and does not mention the 1
    // passed after it.
    expectTextRefusal(refusal([&data] { (void)data.getMarker(0, 1); }), "getMarker", "0");
    EXPECT_EQ(T::MarkerThemeData::getPredefinedNumOfMarkers(1), 12u);
    // The static lookup answers 0 for an unknown theme, whereas getNumOfMarkers on a data object
    // throws for one.
    EXPECT_EQ(T::MarkerThemeData::getPredefinedNumOfMarkers(4), 0u);
}

TYPED_TEST(MotionTrees, UserThemesCycleThroughTheirLists)
{
    using T = TypeParam;
    // Builds markers that differ by name alone, which is enough to make them unequal and so to
    // show which list entry a theme returned.
    const auto marker = [](const wchar_t* n) {
        return typename T::Marker(typename T::MarkerBasic(typename T::MarkerBasicData(), pzString(n), pzString()));
    };
    const std::vector<typename T::Marker> markers = {marker(L"m0"), marker(L"m1"), marker(L"m2")};
    const typename T::MarkerTheme theme(markers, pzString(L"three"), pzString());
    // The list entry expected for each position, which is the position modulo the list size: with
    // three markers, position 4 gives 4 % 3 = 1, so "m1".
    const std::size_t expected[] = {0, 1, 2, 0, 1};
    for (std::uint32_t position = 0; position < 5; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(theme.getMarker(position), markers[expected[position]]);
    }
    EXPECT_EQ(text(theme.getName()), "three");
    // An empty list is accepted at construction and counts 0; the refusal comes only when a marker
    // is asked for, since there is no entry to cycle to.
    const typename T::MarkerTheme none(std::vector<typename T::Marker>{}, pzString(), pzString());
    EXPECT_EQ(none.getNumOfMarkers(), 0u);
    expectTextRefusal(refusal([&none] { (void)none.getMarker(3); }), "getMarker", "3");

    const auto line = [](const wchar_t* n) {
        return typename T::Line(typename T::LineBasic(typename T::LineBasicData(), pzString(n), pzString()));
    };
    const std::vector<typename T::Line> lines = {line(L"l0"), line(L"l1"), line(L"l2")};
    // Position 4 in a list of three wraps to entry 1.
    EXPECT_EQ(typename T::LineTheme(lines, pzString(), pzString()).getLine(4), lines[1]);
    const typename T::LineTheme noLines(std::vector<typename T::Line>{}, pzString(), pzString());
    EXPECT_EQ(noLines.getNumOfLines(), 0u);
    // Line and fill themes put a 0 before the requested position in the detail, unlike the marker
    // theme, which gives the position alone.
    expectTextRefusal(refusal([&noLines] { (void)noLines.getLine(5); }), "getLine", "0 5");

    const std::vector<typename T::Fill> fills = {
        typename T::Fill(typename T::FillBasic(0)),
        typename T::Fill(typename T::FillBasic(typename T::FillBasicData(), pzString(L"f"), pzString()))};
    // Position 5 in a list of two wraps to entry 1, the user-defined fill, which differs from the
    // predefined fill at entry 0.
    EXPECT_EQ(typename T::FillTheme(fills, pzString(), pzString()).getFill(5), fills[1]);
    const typename T::FillTheme noFills(std::vector<typename T::Fill>{}, pzString(), pzString());
    expectTextRefusal(refusal([&noFills] { (void)noFills.getFill(2); }), "getFill", "0 2");
}

TYPED_TEST(MotionTrees, BasicLineAndFillThemesHoldOneDefaultElement)
{
    using T = TypeParam;
    const typename T::LineTheme lines(T::LineTheme::kBasic);
    EXPECT_EQ(lines.getNumOfLines(), 1u);
    // The theme's default element equals a user-defined line with default data and empty texts.
    // LineBasic(0) would not do as the expected value, because the two compare unequal.
    const typename T::Line line{typename T::LineBasic(typename T::LineBasicData(), pzString(), pzString())};
    EXPECT_EQ(lines.getLine(0), line);
    // With one element, any position leads back to it: 7 % 1 is 0.
    EXPECT_EQ(lines.getLine(7), line);
    EXPECT_EQ(text(lines.getName()), "");
    const typename T::FillTheme fills(T::FillTheme::kBasic);
    EXPECT_EQ(fills.getNumOfFills(), 1u);
    EXPECT_EQ(fills.getFill(3),
              typename T::Fill(typename T::FillBasic(typename T::FillBasicData(), pzString(), pzString())));
    for (std::int32_t index : {0, 2, -1}) {
        SCOPED_TRACE(index);
        expectTextRefusal(refusal([index] { (void)typename T::LineTheme(index); }), this->name("LineTheme"),
                          std::to_string(index));
        expectTextRefusal(refusal([index] { (void)typename T::FillTheme(index); }), this->name("FillTheme"),
                          std::to_string(index));
    }
}

TYPED_TEST(MotionTrees, DebugTextsOfKindsThemesAndTexts)
{
    using T = TypeParam;
    const std::string kind = this->name("MarkerBasic");
    // The debug text is compared as a whole string, so the order of the constants, the three-space
    // indent and the padding after the colons are all part of what is expected.
    const std::string constants = heading(0, kind) + "   const tSInt kNumOfPredefinedMarkers: 0\n"
                                                     "   const tSInt kUserDefined: -1\n"
                                                     "   const tSInt kBasic:       1\n";
    const typename T::MarkerBasic marker(typename T::MarkerBasicData(), pzString(L"n"), pzString());
    // Depth 2 adds the block of the base class, which has a heading but no constants of its own;
    // depth 1 stops after the marker's own block, and depth 0 writes nothing, not even the
    // heading.
    EXPECT_EQ(debug(marker, pzSerialize::kAddConstantsOnly, 2),
              constants + heading(1, kind + "/" + this->name("MarkerABC")));
    EXPECT_EQ(debug(marker, pzSerialize::kAddConstantsOnly, 1), constants);
    EXPECT_EQ(debug(marker, pzSerialize::kAddConstantsOnly, 0), "");

    // A basic line: its three constants, then the base block; depth 1 keeps its own block only.
    const std::string line = this->name("LineBasic");
    const std::string lineConstants = heading(0, line) + "   const tSInt kNumOfPredefinedLines: 16\n"
                                                         "   const tSInt kUserDefined: -1\n"
                                                         "   const tSInt kBasic:       1\n";
    EXPECT_EQ(debug(typename T::LineBasic(4), pzSerialize::kAddConstantsOnly, 2),
              lineConstants + heading(1, line + "/" + this->name("LineABC")));
    EXPECT_EQ(debug(typename T::LineBasic(4), pzSerialize::kAddConstantsOnly, 1), lineConstants);

    // With all levels shown, the text is only searched for selected pieces, so their presence is
    // checked but not their order. A failure prints the full text.
    const std::string all = debug(marker, pzSerialize::kAddVariablesAndConstants, pzSerialize::kAddAllSubLevels);
    for (const std::string& piece :
         {std::string("   tSInt mMarkerIndex: -1\n"), kind + "/" + this->name("MarkerBasicInfo"),
          std::string("      const wchar_t kDefaultName:        \"\"\n"),
          std::string("      pzString mName:        \"n\"\n"), kind + "/" + this->name("MarkerBasicData")}) {
        SCOPED_TRACE(piece);
        EXPECT_NE(all.find(piece), std::string::npos) << all;
    }

    // At depth 1 the theme prints its constants and then its index, and the expected text ends
    // there, without any nested block.
    const std::string theme = debug(typename T::LineTheme(1), pzSerialize::kAddVariablesAndConstants, 1);
    EXPECT_EQ(theme, heading(0, this->name("LineTheme")) + "   const tSInt kNumOfPredefinedThemes: 1\n"
                                                               "   const tSInt kNumOfBasicLines:       1\n"
                                                               "   const tSInt kUserDefined: -1\n"
                                                               "   const tSInt kBasic:       1\n"
                                                               "   tSInt mThemeIndex: 1\n");

    // The text element: two constants and no nested records when only constants are asked for.
    const std::string textFile = this->name("Text");
    // Depth 2 would allow nested blocks, but with constants only the text element prints none,
    // unlike the basic line above, whose base heading appears at that depth.
    EXPECT_EQ(debug(typename T::Text(0), pzSerialize::kAddConstantsOnly, 2),
              heading(0, textFile) + "   const tSInt kNumOfPredefinedTexts: 1\n"
                                     "   const tSInt kUserDefined: -1\n");
    // Asking for variables brings in the nested records: TextInfo with its two empty texts, then
    // TextData, for which only the heading is expected at this depth.
    EXPECT_EQ(debug(typename T::Text(0), pzSerialize::kAddVariablesOnly, 2),
              heading(0, textFile) + "   tSInt mTextIndex: 0\n" +
                  heading(1, textFile + "/" + this->name("TextInfo")) +
                  "      pzString mName:        \"\"\n"
                  "      pzString mDescription: \"\"\n" +
                  heading(1, textFile + "/" + this->name("TextData")));
}

TYPED_TEST(MotionTrees, TextsAndBackgrounds)
{
    using T = TypeParam;
    EXPECT_EQ(typename T::Text(0).getText(), pzText());
    EXPECT_EQ(text(typename T::Text(0).getName()), "");
    for (std::int32_t index : {1, 2, -1}) {
        SCOPED_TRACE(index);
        expectTextRefusal(refusal([index] { (void)typename T::Text(index); }), this->name("Text"),
                          std::to_string(index));
    }
    pzText words;
    words.setText(pzString(L"label"));
    // Both elements share the same words and differ only by name, so the inequality below shows
    // that the name counts in equality.
    const typename T::Text a(typename T::TextData(words), pzString(L"a"), pzString());
    const typename T::Text b(typename T::TextData(words), pzString(L"b"), pzString());
    EXPECT_EQ(a.getText(), words);
    EXPECT_NE(a, b);

    const typename T::Background first(0);
    const typename T::Background basic(T::Background::kBasic);
    // The two predefined backgrounds are unequal although their shadows match, so the difference
    // lies outside the shadow.
    EXPECT_NE(first, basic);
    EXPECT_EQ(first.getShadow(), basic.getShadow());
    EXPECT_EQ(basic.getShadow(), pzShadow(pzPaint(pzColor(136, 136, 136, 1.0)), pzPoint2D(3, 3), 0.0));
    EXPECT_FALSE(basic.getBorderStroke().hasStroke());
    EXPECT_FALSE(basic.getBorderPaint().hasPaint());
    EXPECT_FALSE(basic.getFillPaint().hasPaint());
    const typename T::Background user{typename T::BackgroundData(), pzString(), pzString()};
    // A background built from default data takes the same shadow as the basic one, yet must not
    // equal background 0.
    EXPECT_EQ(user.getShadow(), basic.getShadow());
    EXPECT_NE(user, first);
    for (std::int32_t index : {2, -1}) {
        SCOPED_TRACE(index);
        expectTextRefusal(refusal([index] { (void)typename T::Background(index); }), this->name("Background"),
                          std::to_string(index));
    }
    // Chosen to differ from the predefined shadow in paint, offset and last value, so that the
    // lookups below can tell a stored shadow from a predefined one.
    const pzShadow own(pzPaint(pzColor(pzColor::kRed)), pzPoint2D(1, 2), 4.0);
    const typename T::BackgroundData data(pzStroke(), pzPaint(), pzPaint(), own, pzMargin2D());
    expectTextRefusal(refusal([&data] { (void)data.getShadow(5); }), "getShadow", "5");
    // As with the line names, -1 selects what the record stores, while 1 gives the predefined
    // shadow even though this record holds its own. An index such as 5 is refused, not answered
    // with a default.
    EXPECT_EQ(data.getShadow(-1), own);
    EXPECT_EQ(data.getShadow(1), basic.getShadow());
}
