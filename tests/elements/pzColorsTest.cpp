/*
 * Checks solid colours and linear and radial gradients, along with the records and name tables
 * behind them. An object built by index answers from a catalogue, while one built from a colour or
 * record is user-defined and returns what it was given. The tests mark where the two differ: which
 * indexes throw, which static lookups fall back to a default, and when hasPaint is true. Gradient
 * data is tested first on its own, because the linear and radial records are both built around it.
 */
#include "elements/paints/pzColorGradientData.h"
#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzColorGradientRadial.h"
#include "elements/paints/pzColorSolid.h"

#include "pzElementTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trelvin;
using pzelementtest::kIndexOutOfRange;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {
pzColorGradientStop stop(std::int32_t colour, double at) { return pzColorGradientStop(pzColor(colour), at); }

// The smallest non-empty gradient. Both gradient tests use it to show that one stop does not
// amount to a paint.
pzColorGradientData oneStop() { return pzColorGradientData({stop(pzColor::kRed, 0.0)}, pzColorGradientData::kPad); }
} // namespace

TEST(ColorSolid, NamedColoursAndUserColours)
{
    struct Case { std::int32_t index; const char* name; };
    // Includes both ends of the name table, 0 and 144, so 145 below is the first index past it.
    const Case cases[] = {{0, "No Color"}, {1, "AliceBlue"}, {8, "Black"}, {118, "Red"}, {141, "White"},
                          {144, "YellowGreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pzColorSolid solid(c.index);
        EXPECT_EQ(text(solid.getName()), c.name);
        EXPECT_EQ(text(solid.getDescription()), "");
        EXPECT_TRUE(solid.hasPaint());   // "No Color" included
        EXPECT_EQ(solid.getClassID(), 1);
    }
    // Index 0 counts as a paint in the loop above, although the colour inside it is empty.
    EXPECT_FALSE(pzColorSolid(pzColor::kNone).getColor().hasColor());
    EXPECT_EQ(pzColorSolid(pzColor::kRed).getColor().getRGBRed(), 255u);
    // The indexes are kept as text and parsed with std::stoi, so the same literal also serves as
    // the expected error detail.
    for (const char* bad : {"145", "-1", "-2"}) {
        SCOPED_TRACE(bad);
        const auto t = thrown([bad] { pzColorSolid c(std::stoi(bad)); });
        EXPECT_EQ(t.code, kIndexOutOfRange);
        EXPECT_EQ(t.operation, "pzColorSolid");
        EXPECT_EQ(t.detail, bad);
    }

    const pzColorSolid userRed{pzColor(pzColor::kRed), pzString(), pzString()};
    EXPECT_NE(userRed, pzColorSolid(pzColor::kRed));   // indexes -1 and 118
    EXPECT_EQ(userRed, pzColorSolid(pzColorSolidData(pzColor(pzColor::kRed)), pzString(), pzString()));
    // A user-defined solid with an empty colour has no paint, unlike the catalogue's "No Color"
    // entry.
    EXPECT_FALSE(pzColorSolid(pzColor(), pzString(), pzString()).hasPaint());
    EXPECT_TRUE(pzColorSolid(pzColor(pzColor::kBlue), pzColorSolidInfo()).hasPaint());
    // The default record holds black, which is read by passing the user-defined index.
    EXPECT_EQ(pzColorSolidData().getColor(pzColorSolid::kUserDefined), pzColor(pzColor::kBlack));
    EXPECT_EQ(thrown([] { (void)pzColorSolidData().getColor(200); }).operation, "getColor");
    EXPECT_EQ(thrown([] { (void)pzColorSolidInfo().getName(145); }).operation, "getName");
    // For index 145 the static lookup returns an empty name, while the member getName on the line
    // above throws.
    EXPECT_EQ(text(pzColorSolidInfo::getPredefinedName(145)), "");
    EXPECT_EQ(text(pzColorSolidInfo::getPredefinedName(53)), "Gray");
}

TEST(ColorGradientData, StopsKeptAsGiven)
{
    // The stops are given in descending order, 0.9 before 0.1, and must come back that way: the
    // record does not sort them.
    const pzColorGradientData two(stop(pzColor::kRed, 0.9), stop(pzColor::kBlue, 0.1));
    EXPECT_EQ(two.getNumOfColorStops(), 2u);
    EXPECT_EQ(two.getStop(0), 0.9);
    EXPECT_EQ(two.getColor(1), pzColor(pzColor::kBlue));
    EXPECT_EQ(two.getSpread(), pzColorGradientData::kPad);
    // A spread of 7 comes back unchanged, so the record neither rejects nor clamps it. The stop
    // list may be empty too.
    EXPECT_EQ(pzColorGradientData({}, 7).getSpread(), 7);

    const pzColorGradientData none({}, pzColorGradientData::kRepeat);
    for (const auto& t : {thrown([&] { (void)none.getColor(0); }), thrown([&] { (void)none.getStop(0); })}) {
        EXPECT_EQ(t.code, kIndexOutOfRange);
        EXPECT_EQ(t.detail, "0");
    }
    // Positions 0.00005 apart are equal and positions 0.0002 apart are not; the colour has to
    // match as well.
    EXPECT_EQ(stop(pzColor::kRed, 0.5), stop(pzColor::kRed, 0.50005));
    EXPECT_NE(stop(pzColor::kRed, 0.5), stop(pzColor::kRed, 0.5002));
    EXPECT_NE(stop(pzColor::kRed, 0.5), stop(pzColor::kBlue, 0.5));
    const pzColorGradientData reversed(stop(pzColor::kBlue, 0.1), stop(pzColor::kRed, 0.9));
    // Both records contain the same two stops in opposite order, and that alone makes them
    // unequal.
    EXPECT_NE(two, reversed);
    EXPECT_NE(two, pzColorGradientData({stop(pzColor::kRed, 0.9), stop(pzColor::kBlue, 0.1)}, 2));
    // Equality with an explicit spread of 1 shows what the two-stop constructor uses by default; a
    // spread of 2 broke it on the line above.
    EXPECT_EQ(two, pzColorGradientData({stop(pzColor::kRed, 0.9), stop(pzColor::kBlue, 0.1)}, 1));
}

TEST(ColorGradientLinear, CatalogueOfAlikeEntries)
{
    // 0 and 31 are the two ends of the catalogue, which makes 32 and -1 the nearest indexes to be
    // refused.
    EXPECT_NO_THROW(pzColorGradientLinear(0));
    EXPECT_NO_THROW(pzColorGradientLinear(31));
    for (const char* bad : {"32", "-1", "-2"})
        EXPECT_EQ(thrown([bad] { pzColorGradientLinear g(std::stoi(bad)); }).detail, bad);

    const pzColorGradientLinear five(5);
    EXPECT_EQ(text(five.getName()), "LinearGradient-5");
    EXPECT_EQ(text(five.getDescription()), "");
    EXPECT_EQ(five.getNumOfColorStops(), 2u);
    EXPECT_EQ(five.getStop(0), 0.0);
    EXPECT_EQ(five.getStop(1), 1.0);
    // Past the last stop the position getter answers 0.0, whereas getColor(2) below throws.
    EXPECT_EQ(five.getStop(2), 0.0);
    EXPECT_FALSE(five.getColor(1).hasColor());
    const auto t = thrown([&] { (void)five.getColor(2); });
    // The error names the static lookup instead of getColor, so the member function passes a
    // catalogue request on to it.
    EXPECT_EQ(t.operation, "getPredefinedColor");
    EXPECT_EQ(t.detail, "2");
    EXPECT_EQ(five.getStartPoint(), pzPoint2D(0, 0));
    EXPECT_EQ(five.getEndPoint(), pzPoint2D(1, 1));
    EXPECT_EQ(five.getSpread(), pzColorGradientData::kPad);
    EXPECT_TRUE(five.hasPaint());
    EXPECT_EQ(five.getClassID(), 2);

    // Catalogue entries share their stops and points, so the index has to decide equality.
    // Comparing all pairs proves that no two entries are taken for the same gradient.
    for (std::int32_t i = 0; i < pzColorGradientLinear::kNumOfPredefinedGradients; ++i)
        for (std::int32_t j = 0; j < pzColorGradientLinear::kNumOfPredefinedGradients; ++j)
            EXPECT_EQ(pzColorGradientLinear(i) == pzColorGradientLinear(j), i == j);
    // The name is put together from the index, so even 99, far outside the catalogue, gets one.
    EXPECT_EQ(text(pzColorGradientLinearInfo().getPredefinedName(99)), "LinearGradient-99");
    EXPECT_EQ(thrown([] { (void)pzColorGradientLinearData().getNumOfColorStops(40); }).operation,
              "getNumOfColorStops");
    EXPECT_EQ(pzColorGradientLinearData().getNumOfColorStops(31), 2u);
    // An unknown gradient index gives black here instead of an error.
    EXPECT_EQ(pzColorGradientLinearData::getPredefinedColor(40, 0), pzColor(pzColor::kBlack));
}

TEST(ColorGradientLinear, UserDefinedGradients)
{
    const pzColorGradientLinearData defaults;
    // The first argument, -1, selects the record's own data and the second picks the stop. The
    // default runs from black to white.
    EXPECT_EQ(defaults.getColor(-1, 0), pzColor(pzColor::kBlack));
    EXPECT_EQ(defaults.getColor(-1, 1), pzColor(pzColor::kWhite));
    EXPECT_EQ(defaults.getStop(-1, 1), 1.0);
    EXPECT_EQ(defaults.getEndPoint(-1), pzPoint2D(1, 1));
    EXPECT_EQ(defaults.getSpread(-1), pzColorGradientData::kPad);
    EXPECT_EQ(thrown([&] { (void)defaults.getStop(-1, 2); }).operation, "getStop");

    EXPECT_FALSE(pzColorGradientLinear(pzColorGradientLinearData(oneStop(), pzPoint2D(), pzPoint2D(1, 0)), pzString(),
                                       pzString())
                     .hasPaint());
    // Two stops without colour values still count as a paint, while the single red stop above does
    // not. The number of stops decides, not their colours.
    const pzColorGradientData noValues(pzColorGradientStop(pzColor(), 0), pzColorGradientStop(pzColor(), 1));
    EXPECT_TRUE(pzColorGradientLinear(pzColorGradientLinearData(noValues, pzPoint2D(), pzPoint2D(1, 0)), pzString(),
                                      pzString())
                    .hasPaint());

    const pzColorGradientData g(stop(pzColor::kRed, 0), stop(pzColor::kBlue, 1));
    // End points 0.0005 apart are equal and 0.002 apart are not, a wider tolerance than the one
    // for stop positions.
    EXPECT_EQ(pzColorGradientLinearData(g, pzPoint2D(0, 0), pzPoint2D(1, 1)),
              pzColorGradientLinearData(g, pzPoint2D(0, 0), pzPoint2D(1.0005, 1)));
    EXPECT_NE(pzColorGradientLinearData(g, pzPoint2D(0, 0), pzPoint2D(1, 1)),
              pzColorGradientLinearData(g, pzPoint2D(0, 0), pzPoint2D(1.002, 1)));
}

TEST(ColorGradientRadial, CatalogueAndTolerances)
{
    // Index 9 is the last radial entry, so 10 is refused.
    EXPECT_NO_THROW(pzColorGradientRadial(9));
    EXPECT_EQ(thrown([] { pzColorGradientRadial g(10); }).detail, "10");
    EXPECT_EQ(thrown([] { pzColorGradientRadial g(-1); }).operation, "pzColorGradientRadial");
    const pzColorGradientRadial three(3);
    EXPECT_EQ(text(three.getName()), "RadialGradient-3");
    EXPECT_EQ(three.getRadius(), 1.0);
    EXPECT_EQ(three.getCenterPoint(), pzPoint2D(0, 0));
    EXPECT_EQ(three.getFocalPoint(), pzPoint2D(0, 0));
    EXPECT_EQ(three.getSpread(), pzColorGradientData::kPad);
    EXPECT_EQ(three.getClassID(), 3);
    EXPECT_EQ(thrown([] { (void)pzColorGradientRadialData().getNumOfColorStops(10); }).operation,
              "getNumOfColorStops");
    EXPECT_EQ(thrown([] { (void)pzColorGradientRadialData().getRadius(10); }).detail, "10");

    const pzColorGradientData g(stop(pzColor::kRed, 0), stop(pzColor::kBlue, 1));
    // Varies the radius alone, so the two comparisons below test nothing but its tolerance:
    // 0.00005 passes and 0.0002 does not.
    const auto radial = [&g](double r) { return pzColorGradientRadialData(g, pzPoint2D(), pzPoint2D(), r); };
    EXPECT_EQ(radial(1.0), radial(1.00005));
    EXPECT_NE(radial(1.0), radial(1.0002));
    // The two-stop rule applies to radial gradients too, whatever the radius.
    EXPECT_FALSE(pzColorGradientRadial(pzColorGradientRadialData(oneStop(), pzPoint2D(), pzPoint2D(), 2.0), pzString(),
                                       pzString())
                     .hasPaint());
    // A negative radius is stored and returned as given, with its sign.
    EXPECT_EQ(pzColorGradientRadial(radial(-4.0), pzString(), pzString()).getRadius(), -4.0);
}
