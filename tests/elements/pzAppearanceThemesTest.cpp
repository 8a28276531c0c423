/*
 * Checks marker themes, which hold a list of marker holders and return one for a position,
 * wrapping round when the position passes the end. The predefined theme is built by index and
 * contains twelve equal markers; user themes are built from a vector and two texts. The tests
 * compare the markers handed out with separately built ones, then cover rejected indexes, empty
 * lists, copying and debug text.
 */
#include "elements/appearance/pzAppearanceMarkerBasic.h"
#include "elements/appearance/pzAppearanceMarkerTheme.h"
#include "base/pzSerialize.h"
#include "values/pzColor.h"

#include "pzElementTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trelvin;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {
// Wraps a catalogue shape in the holder type that theme lists store.
pzAppearanceMarker shape(std::int32_t index) { return pzAppearanceMarker(pzAppearanceMarkerBasic(index)); }
} // namespace

TEST(AppearanceThemes, BasicMarkerThemeHoldsTwelveEqualUnfilledMarkers)
{
    const pzAppearanceMarkerTheme theme(pzAppearanceMarkerTheme::kBasic);
    // ASSERT ends the test here on a wrong count, since the positions tried below are chosen for
    // twelve markers.
    ASSERT_EQ(theme.getNumOfMarkers(), 12u);
    const pzAppearanceMarker first = theme.getMarker(0);
    // 11 is the last stored position, 12 wraps to 0 and 1000 to 4 (1000 % 12). As the markers are
    // equal, this shows that large positions are accepted, not which marker they reach.
    for (std::uint32_t position : {1u, 11u, 12u, 1000u}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(theme.getMarker(position), first);
    }
    // A user-defined basic marker of the catalogue's size and placement, without paints.
    EXPECT_EQ(first, pzAppearanceMarker(pzAppearanceMarkerBasic(
                         pzAppearanceMarkerBasicData(pzAppearanceMarkerEssentials(
                             pzPoint2D(0.5, 0.5), pzPoint2D(0, 0), pzOrientation2D(pzOrientation2D::kNone, 0.0))),
                         pzString(), pzString())));
    // This record differs from the theme's marker in its black fill alone, so the inequality shows
    // that the theme's markers have no fill.
    EXPECT_NE(first, pzAppearanceMarker(pzAppearanceMarkerBasic(
                         pzAppearanceMarkerBasicData(pzAppearanceMarkerEssentials::predefined(), pzPoint2D(9, 9),
                                                     pzStroke(), pzPaint(), pzPaint(pzColor(pzColor::kBlack))),
                         pzString(), pzString())));
    EXPECT_EQ(text(theme.getName()), "");
    EXPECT_EQ(text(theme.getDescription()), "");
    EXPECT_NE(first, shape(pzAppearanceMarkerBasic::kBasic));   // user-defined, not the catalogue cross
}

TEST(AppearanceThemes, OnlyPredefinedThemeIndexesBuildByIndex)
{
    for (std::int32_t index : {0, 2, -1}) {
        SCOPED_TRACE(index);
        const auto t = thrown([index] { (void)pzAppearanceMarkerTheme(index); });
        EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
        EXPECT_EQ(t.operation, "pzAppearanceMarkerTheme");
        EXPECT_EQ(t.detail, std::to_string(index));
    }
    const pzAppearanceMarkerThemeData data;
    // The first argument is the theme index and the second the position. The detail is "2", so the
    // theme index is what gets rejected, not position 0.
    const auto t = thrown([&] { (void)data.getMarker(2, 0); });
    EXPECT_EQ(t.operation, "getMarker");
    EXPECT_EQ(t.detail, "2");
    EXPECT_EQ(thrown([&] { (void)data.getNumOfMarkers(0); }).operation, "getNumOfMarkers");
    EXPECT_EQ(pzAppearanceMarkerThemeData::getPredefinedNumOfMarkers(1), 12u);
    // The static lookup answers 0 for an unknown theme, where the member function above throws.
    EXPECT_EQ(pzAppearanceMarkerThemeData::getPredefinedNumOfMarkers(7), 0u);
}

TEST(AppearanceThemes, UserThemesCycleThroughTheirList)
{
    // Three different shapes, so a wrong position cannot pass by accident as it could in the
    // predefined theme.
    const std::vector<pzAppearanceMarker> list = {shape(2), shape(3), shape(4)};
    const pzAppearanceMarkerTheme theme(list, pzString(L"t"), pzString(L"d"));
    EXPECT_EQ(theme.getNumOfMarkers(), 3u);
    const std::size_t expected[] = {0, 1, 2, 0, 1};
    for (std::uint32_t position = 0; position < 5; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(theme.getMarker(position), list[expected[position]]);
    }
    // The largest 32-bit position still wraps correctly: 4294967295 is divisible by 3, so the
    // first marker is expected.
    EXPECT_EQ(theme.getMarker(0xFFFFFFFFu), list[0xFFFFFFFFu % 3]);
    EXPECT_EQ(text(theme.getName()), "t");

    const pzAppearanceMarkerTheme empty(std::vector<pzAppearanceMarker>{}, pzString(), pzString());
    EXPECT_EQ(empty.getNumOfMarkers(), 0u);
    // Wrapping would need a remainder by zero here, so an empty theme must report an error
    // instead.
    const auto t = thrown([&] { (void)empty.getMarker(5); });
    EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
    EXPECT_EQ(t.operation, "getMarker");
    EXPECT_EQ(t.detail, "5");   // marker themes name the position alone

    EXPECT_NE(theme, pzAppearanceMarkerTheme(list, pzString(L"u"), pzString(L"d")));
    pzAppearanceMarkerTheme copy(theme);
    EXPECT_EQ(copy, theme);
    copy = empty;
    EXPECT_EQ(theme.getNumOfMarkers(), 3u);   // the source keeps its own list
    EXPECT_NE(copy, theme);
}

TEST(AppearanceThemes, ThemeDebugText)
{
    const std::string constants = text(pzAppearanceMarkerTheme(1).serialize(
        pzSerialize::kTargetDebug, pzSerialize::kAddConstantsOnly, 1, 0, pzString()));
    EXPECT_EQ(constants, "-----------------------\n"
                         "pzAppearanceMarkerTheme\n"
                         "-----------------------\n"
                         "   const tSInt kNumOfPredefinedThemes: 1\n"
                         "   const tSInt kUserDefined: -1\n"
                         "   const tSInt kBasic:       1\n");
    const pzAppearanceMarkerTheme theme({shape(2), shape(3)}, pzString(), pzString());
    const std::string all = text(theme.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesOnly,
                                                 pzSerialize::kAddAllSubLevels, 0, pzString()));
    EXPECT_NE(all.find("   tSInt mThemeIndex: -1\n"), std::string::npos);
    // Counts one heading per stored marker. The newline in the search text keeps longer names such
    // as pzAppearanceMarkerBasic from matching, and the search resumes at + 1 so that it moves on
    // after a hit.
    std::size_t holders = 0;
    for (std::size_t at = all.find("pzAppearanceMarker\n"); at != std::string::npos;
         at = all.find("pzAppearanceMarker\n", at + 1))
        ++holders;
    EXPECT_EQ(holders, 2u);
}
