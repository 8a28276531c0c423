/*
 * Pins the text that serialize produces for geometry types, both as a readable listing and as XML.
 * Through the text helper, tests choose the target, variables or constants, and an optional path
 * put before the class name. Short outputs are compared whole, while long ones are searched for
 * single lines and printed in full on failure. The path, arc and chain checks also show that
 * writing an object does not trigger its delayed calculations.
 */
#include "geometry/pzArc2D.h"
#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzCurvature2D.h"
#include "geometry/pzLineArray2D.h"
#include "geometry/pzMargin2D.h"
#include "geometry/pzPath2D.h"
#include "geometry/pzPointArray2D.h"
#include "geometry/pzTransform2D.h"

#include "base/pzSerialize.h"

#include <gtest/gtest.h>

#include <string>

using namespace Trelvin;

namespace {
constexpr std::int32_t kDebug = pzSerialize::kTargetDebug;
constexpr std::int32_t kXML = pzSerialize::kTargetXML;
constexpr std::int32_t kAll = pzSerialize::kAddVariablesAndConstants;
constexpr std::int32_t kVariables = pzSerialize::kAddVariablesOnly;
constexpr std::int32_t kConstants = pzSerialize::kAddConstantsOnly;

// Takes any type whose serialize accepts these five arguments; the depth is fixed at all
// sublevels, so tests of other depths call serialize themselves.
template <class Value>
std::string text(const Value& value, std::int32_t target, std::int32_t flags, const char* path = "")
{
    return value.serialize(target, flags, pzSerialize::kAddAllSubLevels, 0, pzString(path)).getString();
}
} // namespace

TEST(GeometrySerialize, DepthZeroWritesNothing)
{
    // The third argument is the depth, and 0 gives an empty string in either form.
    EXPECT_TRUE(pzPoint2D(1, 2).serialize(kDebug, kAll, 0, 0, pzString()).isEmpty());
    EXPECT_TRUE(pzPath2D().serialize(kXML, kAll, 0, 0, pzString()).isEmpty());
    EXPECT_TRUE(pzCurvature2D(1).serialize(kDebug, kAll, 0, 0, pzString()).isEmpty());
}

TEST(GeometrySerialize, PointInBothForms)
{
    // The rules above and below the name are as long as the name, here 9 characters; with the path
    // "view" in the next test they grow to 13.
    EXPECT_EQ(text(pzPoint2D(1.5, 2), kDebug, kAll),
              "---------\n"
              "pzPoint2D\n"
              "---------\n"
              "   const tReal kEqualityTolerance: 0.001\n"
              "   tReal mX: 1.5\n"
              "   tReal mY: 2\n");
    EXPECT_EQ(text(pzPoint2D(1.5, 2), kXML, kVariables),
              "<class name=\"pzPoint2D\">\n"
              "   <variable name=\"mX\" type=\"tReal\">1.5</variable>\n"
              "   <variable name=\"mY\" type=\"tReal\">2</variable>\n"
              "</class>\n");
}

TEST(GeometrySerialize, PaddedNamesLineUpAndConstantsCanStandAlone)
{
    // Values start in one column because shorter names are padded to the length of mHeight.
    EXPECT_EQ(text(pzRect2D(1, 2, 3, 4), kDebug, kVariables, "view"),
              "-------------\n"
              "view/pzRect2D\n"
              "-------------\n"
              "   tReal mLeft:   1\n"
              "   tReal mTop:    2\n"
              "   tReal mWidth:  3\n"
              "   tReal mHeight: 4\n");
    EXPECT_EQ(text(pzCurvature2D(0.5), kDebug, kConstants),
              "-------------\n"
              "pzCurvature2D\n"
              "-------------\n"
              "   const tSInt kJump:   -2\n"
              "   const tSInt kStep:   -1\n"
              "   const tSInt kPoly:   0\n"
              "   const tSInt kSmooth: 1\n");
    // The expected text has 86 characters. The first 80 reach into the closing tag after 000000,
    // so name, type and value are compared and later variables are not.
    EXPECT_EQ(text(pzTransform2D(), kXML, kVariables).substr(0, 80),
              std::string("<class name=\"pzTransform2D\">\n"
                          "   <variable name=\"mType\" type=\"tChar\">000000</variable>\n")
                  .substr(0, 80));
}

TEST(GeometrySerialize, PointVectorsLineUpInColumns)
{
    pzPointArray2D points;
    points.add(pzPoint2D(1.5, 2));
    points.add(pzPoint2D(-10, 300.25));
    // A column takes the decimals and width its values need: 2 becomes 2.00 beside 300.25, and 1.5
    // is padded to the width of -10.0.
    EXPECT_EQ(text(points, kDebug, kVariables),
              "--------------\n"
              "pzPointArray2D\n"
              "--------------\n"
              "   std::vector<pzPoint2D> mPoints: [2]\n"
              "   [0]   1.5     2.00\n"
              "   [1] -10.0   300.25\n");

    pzLineArray2D lines;
    lines.add(pzLine2D(0, 0, 10, 5));
    lines.add(pzLine2D(100, 0.5, 1, 1));
    const std::string lineText = text(lines, kDebug, kVariables);
    // A line fills four columns with separate decimals: the second holds 0.5, so its 0 becomes 0.0
    // while the others stay whole.
    EXPECT_NE(lineText.find("   [0]   0   0.0   10   5\n"), std::string::npos) << lineText;
    EXPECT_NE(lineText.find("   [1] 100   0.5    1   1\n"), std::string::npos) << lineText;
}

TEST(GeometrySerialize, PathListsAreWrittenOnlyInTheTextForm)
{
    pzPath2D path;
    path.addRect(0, 0, 10, 5);
    const std::string xml = text(path, kXML, kVariables);
    // The bounds are still zero and marked for recalculation, so neither addRect nor serialize
    // computed them; mVerbs and mPoints are left out of the XML.
    EXPECT_EQ(xml, "<class name=\"pzPath2D\">\n"
                   "   <variable name=\"mBounds\" type=\"pzRect2D\">L:0  T:0  W:0  H:0</variable>\n"
                   "   <variable name=\"mDoRecalcBounds\" type=\"tBool\">true</variable>\n"
                   "</class>\n");
    const std::string debug = text(path, kDebug, kAll);
    EXPECT_NE(debug.find("   const tSInt kTypeQuadraticBezier: 8\n"), std::string::npos) << debug;
    EXPECT_NE(debug.find("   const tSInt kWindingNonZero: 2\n"), std::string::npos) << debug;
    EXPECT_NE(debug.find("   std::vector<tSInt> mVerbs: [5]\n"), std::string::npos) << debug;
    EXPECT_NE(debug.find("   std::vector<pzPoint2D> mPoints: [4]\n"), std::string::npos) << debug;
}

TEST(GeometrySerialize, ArcWritesRawMembersWithoutConverting)
{
    const pzArc2D arc({10, 0}, {0, 10}, {10, 10}, false, true, 0, pzArc2D::kShapePie);
    const std::string debug = text(arc, kDebug, kVariables);
    // The arc was built from its points, and the flag staying false shows that writing did not
    // convert it.
    EXPECT_NE(debug.find("   tBool mHasArcDefinition1: false\n"), std::string::npos) << debug;
    EXPECT_NE(debug.find("   pzPoint2D mStartPoint:    X:10  Y:0\n"), std::string::npos) << debug;
    EXPECT_NE(debug.find("   tBool     mDoSweep:       true\n"), std::string::npos) << debug;
    EXPECT_NE(debug.find("   tSInt mArcShape: 2\n"), std::string::npos) << debug;

    const pzBezierCubic2D chain({0, 0}, {1, 0}, {2, 0}, {3, 0});
    const std::string chainText = text(chain, kXML, kVariables);
    EXPECT_NE(chainText.find("<class name=\"pzBezierCubic2D\">"), std::string::npos) << chainText;
    // Still true, since writing does not work out the arc length.
    EXPECT_NE(chainText.find("name=\"mDoRecalcArcLength\" type=\"tBool\">true<"), std::string::npos) << chainText;
}

TEST(GeometrySerialize, MarginRangesAreNestedOneLevelDeeper)
{
    const pzMargin2D margin(1, 2, 3, 4, true);
    const std::string all = text(margin, kDebug, kVariables);
    EXPECT_NE(all.find("   tReal mBottom:     4\n"), std::string::npos) << all;
    std::size_t nested = 0;
    // The leading newline and three spaces match a heading one level in; at + 1 moves past the
    // last hit so that it is not counted twice.
    for (std::size_t at = all.find("\n   pzMargin2D/pzRange"); at != std::string::npos;
         at = all.find("\n   pzMargin2D/pzRange", at + 1))
        ++nested;
    EXPECT_EQ(nested, 4u) << all;

    const std::string topOnly =
        margin.serialize(kDebug, kVariables, pzSerialize::kAddTopLevelOnly, 0, pzString()).getString();
    EXPECT_EQ(topOnly.find("pzRange"), std::string::npos) << topOnly;
}
