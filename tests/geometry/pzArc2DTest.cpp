/*
 * Checks that pzArc2D agrees between its endpoint form (start, end, radii, flags) and its
 * rectangle form (bounds, start angle, arc angle). Reading a form that is not valid converts it
 * from the other, and setting a point or an angle leaves only that form valid, so the order of
 * reads and sets matters in these tests. The last test draws arcs both as the cubic curves of a
 * pzPath2D and as SVG arc commands and counts the differing pixels; it runs rsvg-convert and
 * ImageMagick's compare, which must be installed.
 */
#include "geometry/pzArc2D.h"
#include "geometry/pzPath2D.h"
#include "geometry/pzRect2D.h"

#include "base/pzMath.h"
#include "pzGeometryTestSupport.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <locale>
#include <map>
#include <sstream>
#include <string>

using namespace Trelvin;

namespace {
// Angles are in radians, zero at the top of the circle and growing clockwise with y pointing down;
// a negative arc angle runs the other way. The getters trigger the conversion if it is still due.
void expectRectForm(const pzArc2D& arc, const pzRect2D& rect, double start, double sweep)
{
    EXPECT_NEAR(arc.getLeft(), rect.getLeft(), 1e-9);
    EXPECT_NEAR(arc.getTop(), rect.getTop(), 1e-9);
    EXPECT_NEAR(arc.getWidth(), rect.getWidth(), 1e-9);
    EXPECT_NEAR(arc.getHeight(), rect.getHeight(), 1e-9);
    EXPECT_NEAR(arc.getStartAngle(), start, 1e-9);
    EXPECT_NEAR(arc.getArcAngle(), sweep, 1e-9);
}
} // namespace

TEST(Arc2D, EndpointFormConvertsToTheCentreForm)
{
    // Radius 10 through (10, 0) and (0, 10) allows two centres. The small arc takes (0, 0), where
    // the start lies a quarter turn from the top; the large one takes (10, 10), with the start at
    // the top and three quarters of a turn to go.
    const pzArc2D small({10, 0}, {0, 10}, {10, 10}, false, true, 0, pzArc2D::kShapeOpen);
    expectRectForm(small, pzRect2D(-10, -10, 20, 20), pzMath::kPi050, pzMath::kPi050);

    const pzArc2D large({10, 0}, {0, 10}, {10, 10}, true, true, 0, pzArc2D::kShapeOpen);
    expectRectForm(large, pzRect2D(0, 0, 20, 20), 0, 3 * pzMath::kPi050);

    // Radii too small to span the end points grow; the given radius is kept.
    const pzArc2D grown({0, 0}, {30, 0}, {10, 10}, false, false, 0, pzArc2D::kShapeOpen);
    // The chord is 30 long, so the radius grows to 15 around (15, 0), which gives this rectangle.
    // The start lies on the left, three quarters of a turn from the top.
    expectRectForm(grown, pzRect2D(0, -15, 30, 30), pzMath::kPi150, -pzMath::kPi100);
    pztest::expectPointNear(grown.getRadius(), 10, 10);
}

TEST(Arc2D, RectangleFormConvertsBackToEndpoints)
{
    pzArc2D arc({10, 0}, {0, 10}, {10, 10}, false, true, 0, pzArc2D::kShapeOpen);
    (void)arc.getLeft();                 // both forms valid
    arc.setStartAngle(pzMath::kPi050);   // the rectangle form is now the only valid one
    pztest::expectPointNear(arc.getStartPoint(), 10, 0);
    pztest::expectPointNear(arc.getEndPoint(), 0, 10);
    pztest::expectPointNear(arc.getRadius(), 10, 10);
    EXPECT_FALSE(arc.getUseLargeArc());
    EXPECT_TRUE(arc.getDoSweep());

    const pzArc2D half(0, 0, 20, 20, 0, pzMath::kPi100, 0, pzArc2D::kShapeOpen);
    EXPECT_FALSE(half.getUseLargeArc());   // exactly half a turn is not large
    EXPECT_TRUE(half.getDoSweep());
    // This is the same half turn with a negative arc angle: the sign decides the sweep flag. Zero
    // counts as not sweeping, as the default arc below shows.
    const pzArc2D back(0, 0, 20, 20, 0, -pzMath::kPi100, 0, pzArc2D::kShapeOpen);
    EXPECT_FALSE(back.getUseLargeArc());
    EXPECT_FALSE(back.getDoSweep());

    // The default arc converts its zero rectangle.
    const pzArc2D none;
    pztest::expectPointNear(none.getStartPoint(), 0, 0);
    EXPECT_FALSE(none.getDoSweep());
}

TEST(Arc2D, GuardsLeaveTheRectangleFormInvalid)
{
    // Ends 0.005 apart are too close to convert, so the rectangle keeps its zeros, which are
    // compared exactly. The failure is not final: with the end moved to 20 the next read converts.
    pzArc2D close({0, 0}, {0.005, 0}, {10, 10}, false, true, 0, pzArc2D::kShapeOpen);
    EXPECT_EQ(close.getLeft(), 0.0);
    EXPECT_EQ(close.getWidth(), 0.0);
    close.setEndPoint(pzPoint2D(20, 0));   // a later setter makes the conversion work
    EXPECT_NEAR(close.getWidth(), 20.0, 1e-9);

    const pzArc2D flat({0, 0}, {20, 0}, {10, 0.00001}, false, true, 0, pzArc2D::kShapeOpen);
    EXPECT_EQ(flat.getHeight(), 0.0);

    // Half circles: the cosines sit at -1 and must not turn into NaN.
    const pzArc2D halfCircle({-7.3, 0.1}, {7.3, 0.1}, {7.3, 7.3}, false, true, 0.3, pzArc2D::kShapeOpen);
    // The chord of 14.6 is twice the radius, so the directions from the centre to the two ends are
    // opposite; rounding can take their cosine past -1, where acos returns NaN.
    EXPECT_FALSE(std::isnan(halfCircle.getStartAngle()));
    // Near -1 acos turns a rounding error of 1e-16 into about 1e-8, so the usual 1e-9 would be too
    // strict.
    EXPECT_NEAR(std::abs(halfCircle.getArcAngle()), pzMath::kPi100, 1e-6);
}

TEST(Arc2D, SettersSwitchTheValidFormAndEqualityDependsOnTheLeftOperand)
{
    pzArc2D arc({10, 0}, {0, 10}, {10, 10}, false, true, 0, pzArc2D::kShapeOpen);
    EXPECT_NEAR(arc.getLeft(), -10, 1e-9);
    arc.setStartPoint(pzPoint2D(0, -10));   // converts again on the next read
    EXPECT_NEAR(arc.getLeft(), -10, 1e-9);
    EXPECT_NEAR(arc.getStartAngle(), 0, 1e-9);

    // Equality compares by the left operand's valid forms and converts nothing.
    const pzArc2D rectOnly(-10, -10, 20, 20, pzMath::kPi050, pzMath::kPi050, 0, pzArc2D::kShapeOpen);
    pzArc2D movedStart(-10, -10, 20, 20, pzMath::kPi050, pzMath::kPi050, 0, pzArc2D::kShapeOpen);
    (void)movedStart.getStartPoint();              // both forms valid
    movedStart.setStartPoint(pzPoint2D(5, 5));     // endpoint form only; the rectangle numbers stay
    // rectOnly has only its rectangle form valid, and those numbers still match in movedStart.
    // From the other side the endpoint form is compared and the start (5, 5) differs, so == is not
    // symmetric here.
    EXPECT_TRUE(rectOnly == movedStart);
    EXPECT_FALSE(movedStart == rectOnly);
    pzArc2D otherShape = rectOnly;
    otherShape.setArcShape(pzArc2D::kShapePie);
    EXPECT_NE(rectOnly, otherShape);

    const pzArc2D negative(0, 0, -5, 3, 0, 1, 0, pzArc2D::kShapeOpen);
    EXPECT_EQ(negative.getRect(), pzRect2D(0, 0, 0, 3));
}

// The arc as an SVG elliptical-arc command and as our cubic chain, rasterised by an
// independent renderer: the pictures must agree up to a few antialiased pixels.
namespace {
struct SvgArc {
    pzPoint2D start, end, radii;
    bool large, sweep;
    double rotation;   // radians
};

std::string number(double v)
{
    std::ostringstream out;
    // The classic locale gives a decimal point and no digit grouping, as SVG needs, whatever the
    // global locale is.
    out.imbue(std::locale::classic());
    out.precision(12);
    out << v;
    return out.str();
}

std::string svgDocument(const std::string& pathData)
{
    // The translation puts the arc's origin in the middle of the 400 by 400 picture, so negative
    // coordinates stay visible.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400'>"
           "<rect width='400' height='400' fill='white'/>"
           "<path transform='translate(200 200)' fill='none' stroke='black' stroke-width='3' d='"
         + pathData + "'/></svg>";
}

std::string svgArcCommand(const SvgArc& a)
{
    return "M " + number(a.start.getX()) + " " + number(a.start.getY()) + " A " + number(a.radii.getX()) + " "
         + number(a.radii.getY()) + " " + number(a.rotation * 180.0 / pzMath::kPi100) + " " + (a.large ? "1" : "0")
         + " " + (a.sweep ? "1" : "0") + " " + number(a.end.getX()) + " " + number(a.end.getY());
}

std::string svgPathData(const pzPath2D& path)
{
    // Each verb takes its points in order from the point list.
    static const std::map<std::int32_t, std::pair<const char*, int>> kCommands = {
        {pzPath2D::kVerbMoveTo, {" M", 1}},     {pzPath2D::kVerbLineTo, {" L", 1}},
        {pzPath2D::kVerbQuadraticTo, {" Q", 2}}, {pzPath2D::kVerbCubicTo, {" C", 3}},
        {pzPath2D::kVerbClose, {" Z", 0}}};
    std::string d;
    std::uint32_t point = 0;
    for (std::uint32_t v = 0; v < path.getNumOfVerbs(); ++v) {
        const auto& [command, count] = kCommands.at(path.getVerb(v));
        d += command;
        for (int k = 0; k < count; ++k, ++point)
            d += " " + number(path.getPoint(point).getX()) + " " + number(path.getPoint(point).getY());
    }
    return d;
}

long differingPixels(const std::string& referenceSvg, const std::string& ourSvg, const std::string& name)
{
    const auto dir = pztest::scratchDir("arc_" + name);
    const std::string files[2] = {(dir / "reference").string(), (dir / "ours").string()};
    const std::string documents[2] = {referenceSvg, ourSvg};
    for (int k = 0; k < 2; ++k) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // rsvg-convert reads it.
        std::ofstream(files[k] + ".svg") << documents[k];
        const pztest::RunResult r = pztest::run("rsvg-convert -o " + pztest::shellQuote(files[k] + ".png") + " "
                                                + pztest::shellQuote(files[k] + ".svg"));
        EXPECT_TRUE(r.ok()) << r.output;
    }
    // compare prints its count to stderr, hence the redirect, and null: discards the difference
    // picture. The 25% fuzz ignores small differences in shade. Its exit status is non-zero when
    // the pictures differ, so ok() is not checked; stol throws if the output does not start with a
    // number.
    const pztest::RunResult diff = pztest::run("compare -metric AE -fuzz 25% " + pztest::shellQuote(files[0] + ".png")
                                               + " " + pztest::shellQuote(files[1] + ".png") + " null: 2>&1");
    return std::stol(diff.output);
}
} // namespace

TEST(Arc2D, CubicChainMatchesAnIndependentRendererOfTheArcCommand)
{
    const SvgArc arcs[] = {
        {{100, 0}, {0, 100}, {100, 100}, false, true, 0},
        {{100, 0}, {0, 100}, {100, 100}, true, true, 0},
        {{-150, 0}, {150, 0}, {100, 100}, false, false, 0},   // radii grow to 150
        {{-120, -40}, {100, 60}, {150, 60}, true, false, pzMath::kPi100 / 6},
        {{-50, 80}, {60, -90}, {90, 140}, false, true, -0.4},
    };
    for (std::size_t i = 0; i < std::size(arcs); ++i) {
        const SvgArc& a = arcs[i];
        SCOPED_TRACE(svgArcCommand(a));
        pzPath2D ours;
        ours.moveTo(a.start);
        // arcTo starts from the path's current point, so the moveTo has to come first.
        ours.arcTo(a.end, a.radii, a.large, a.sweep, a.rotation);
        const long differing =
            differingPixels(svgDocument(svgArcCommand(a)), svgDocument(svgPathData(ours)), std::to_string(i));
        EXPECT_LE(differing, 4);

        // The comparison sees a wrong arc: the other sweep direction differs in hundreds of pixels.
        if (i != 3)
            continue;
        SvgArc flipped = a;
        flipped.sweep = !a.sweep;
        EXPECT_GT(differingPixels(svgDocument(svgArcCommand(flipped)), svgDocument(svgPathData(ours)),
                                  std::to_string(i) + "_flipped"),
                  300);
    }
}
