/*
 * Tests gradient paints and the device helpers that prepare them for drawing. Stops go into a
 * gradient as a colour and an offset and are then looked up, clipped or shifted. A linear gradient
 * maps its angle onto a rectangle as a start and an end point, a radial one as a centre, a focal
 * point and a radius. The device tests pass gradients to pzDevice_OLD's helpers, which change stop
 * offsets or point lists in place. Many expected values come from simple shapes in a 100 by 100
 * square, so they can be worked out by hand.
 */
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzDrawingFormat.h"
#include "pzCoreTestSupport.h"
#include "script/pzFunction.h"
#include "values/pzFloatArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Trelvin::pzPoint2D;
using Trelvin::pzRect2D;

namespace {
constexpr double kPi = 3.141592653589793;

// Black at 0, white at 1, opaque.
void blackToWhite(pzGradientPaint& g)
{
    g.addColor(0, 0, 0, 0.0f);
    g.addColor(255, 255, 255, 1.0f);
}

std::vector<float> offsetsOf(const pzGradientPaint& g)
{
    std::vector<float> out;
    for (std::int32_t i = 0; i < g.getNumOfColors(); ++i)
        out.push_back(g.getNthOffset(i));
    return out;
}

// A device with nothing to draw on: only its base's helpers are used.
class HelperDevice : public pzDevice_OLD {
public:
    // The overrides do nothing or return a fixed answer, so sizes, errors and remapped offsets
    // seen in the tests come from pzDevice_OLD itself.
    std::int16_t getID() const override { return kUnknown; }
    void addTarget(std::int16_t) override {}
    std::int32_t getNumOfTargets() const override { return 0; }
    pzWriteExternal* getLastTarget() const override { return nullptr; }
    void open() override {}
    void close() override {}
    void resetClipRegion() override {}
    void setClipRect(const float*) override {}
    void setClipRect(const float*, std::int16_t) override {}
    void setClipRect(float, float, float, float, std::int16_t) override {}
    void setClipRegion(const Verbs&, const Coords&, const Coords&, std::int16_t, std::int16_t) override {}
    void drawLine2D(const pzStrokeOLD*, const pzPaintOLD*, float, float, float, float, const float*) override {}
    void drawLine2D(const pzStrokeOLD*, const pzShadowOLD*, float, float, float, float, const float*) override {}
    void drawLineArray2D(const pzStrokeOLD*, const pzPaintOLD*, const Coords&, const Coords&, const float*) override {}
    void drawLineArray2D(const pzStrokeOLD*, const pzShadowOLD*, const Coords&, const Coords&, const float*) override {}
    void drawPolygon2D(const pzStrokeOLD*, const pzPaintOLD*, const Coords&, const Coords&, const float*,
                       bool) override {}
    void drawPolygon2D(const pzStrokeOLD*, const pzShadowOLD*, const Coords&, const Coords&, const float*,
                       bool) override {}
    void fillPolygon2D(const pzPaintOLD*, const Coords&, const Coords&, const float*, std::int16_t) override {}
    void fillPolygon2D(const pzShadowOLD*, const Coords&, const Coords&, const float*, std::int16_t) override {}
    void drawPath2D(const pzStrokeOLD*, const pzPaintOLD*, const Verbs&, const Coords&, const Coords&,
                    const float*) override {}
    void drawPath2D(const pzStrokeOLD*, const pzShadowOLD*, const Verbs&, const Coords&, const Coords&,
                    const float*) override {}
    void fillPath2D(const pzPaintOLD*, const Verbs&, const Coords&, const Coords&, const float*,
                    std::int16_t) override {}
    void fillPath2D(const pzShadowOLD*, const Verbs&, const Coords&, const Coords&, const float*,
                    std::int16_t) override {}
    void drawText2D(const std::wstring&, pzFontOLD*, const pzPaintOLD*, const float*, std::int16_t, std::int16_t,
                    float) override {}
    void drawText2D(const std::wstring&, pzFontOLD*, const pzShadowOLD*, const float*, std::int16_t, std::int16_t,
                    float) override {}
    void drawSymbol(const pzStrokeOLD*, const pzPaintOLD*, const pzPaintOLD*, std::int16_t, float, float,
                    float) override {}
    void drawSymbol(const pzStrokeOLD*, const pzShadowOLD*, std::int16_t, float, float, float) override {}
    void drawImage(pzImageOLD*) override {}
    void drawSelectionKnobs(const pzSelectionKnobs*) override {}
};
} // namespace

TEST(GradientStops, InsertionKeepsOrderAndDropsNearDuplicates)
{
    pzLinearGradient g;
    EXPECT_TRUE(g.addColor(10, 0, 0, 0.5f));
    EXPECT_TRUE(g.addColor(20, 0, 0, 0.0f));
    EXPECT_TRUE(g.addColor(30, 0, 0, 1.0f));
    // The return value is true although no stop is added, so true does not mean that the count
    // grew.
    EXPECT_TRUE(g.addColor(40, 0, 0, 0.50005f));   // too close: the earlier stop wins
    EXPECT_EQ(offsetsOf(g), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(g.getNthColor(1)->getRed(), 10);
    // A bad index gives null for a colour but 0 for an offset, which looks the same as a real stop
    // at 0.
    EXPECT_EQ(g.getNthColor(3), nullptr);
    EXPECT_EQ(g.getNthColor(-1), nullptr);
    EXPECT_FLOAT_EQ(g.getNthOffset(9), 0.0f);

    // Steps of 0.001 are wide enough for the stops to be kept apart. They end at 0.099, so 0.9 is
    // no near-duplicate and can be refused only because the list is full.
    pzLinearGradient full;
    for (int i = 0; i < pzGradientPaint::kMaxNumOfColors; ++i)
        ASSERT_TRUE(full.addColor(0, 0, 0, static_cast<float>(i) * 0.001f));
    EXPECT_FALSE(full.addColor(0, 0, 0, 0.9f));
    EXPECT_EQ(full.getNumOfColors(), 100);
}

TEST(GradientStops, ColourLookupAndInterpolation)
{
    pzLinearGradient g;
    blackToWhite(g);
    // Half of 255 is 127.5. getColor gives 128 here, while interpolateColor below gives 127 for
    // the same position, so the two are not interchangeable.
    const pzColorOLD mid = g.getColor(0.5f);
    EXPECT_TRUE(mid.isEqual(128, 128, 128, 255));
    EXPECT_TRUE(g.getColor(0.0005f).isEqual(0, 0, 0, 255));
    EXPECT_TRUE(g.getColor(-3.0f).isEqual(0, 0, 0, 255));   // end colours continue
    EXPECT_TRUE(g.getColor(7.0f).isEqual(255, 255, 255, 255));
    const Trelvin::pzColor between = g.interpolateColor(0, 1, 0.5);
    EXPECT_EQ(between.getRGBRed(), 127u);   // rounded towards zero
    EXPECT_DOUBLE_EQ(between.getAlpha(), 1.0);
    EXPECT_EQ(g.interpolateColor(1, 0, 0.5).getRGBGreen(), 127u);   // order does not matter

    // Without stops a gradient counts as transparent and as opaque at once, so neither answer
    // rules out the other.
    const pzLinearGradient empty;
    EXPECT_TRUE(empty.getColor(0.5f).isTransparent());
    EXPECT_TRUE(empty.isTransparent());
    EXPECT_TRUE(empty.isOpaque());
    EXPECT_FALSE(empty.isTranslucent());
}

TEST(GradientStops, ClippingToASubRange)
{
    pzLinearGradient g;
    blackToWhite(g);
    // The cut ends get new stops with interpolated colours: 0.25 * 255 = 63.75 becomes 63 and 0.75
    // * 255 = 191.25 becomes 191. The offsets keep their old scale and are not stretched back to 0
    // and 1.
    g.clipColorStops(0.25, 0.75);
    ASSERT_EQ(offsetsOf(g), (std::vector<float>{0.25f, 0.75f}));
    EXPECT_TRUE(g.getNthColor(0)->isEqual(63, 63, 63, 255));
    EXPECT_TRUE(g.getNthColor(1)->isEqual(191, 191, 191, 255));

    pzLinearGradient whole;
    blackToWhite(whole);
    whole.clipColorStops(0.0, 1.0);
    EXPECT_EQ(offsetsOf(whole), (std::vector<float>{0.0f, 1.0f}));

    // Every stop above the range: one stop of the first colour remains.
    pzLinearGradient above;
    above.addColor(200, 10, 10, 0.6f);
    above.addColor(0, 0, 255, 0.9f);
    // Both stops lie beyond 0.4. The one that stays has the colour of the stop at 0.6, moved to
    // the upper end of the range.
    above.clipColorStops(0.2, 0.4);
    ASSERT_EQ(above.getNumOfColors(), 1);
    EXPECT_TRUE(above.getFirstColor()->isEqual(200, 10, 10, 255));
    EXPECT_FLOAT_EQ(above.getFirstOffset(), 0.4f);
}

TEST(GradientStops, EditingAndTransparencyRules)
{
    pzLinearGradient g;
    blackToWhite(g);
    // The order matters: 0 and 1 become 0 and 0.5, then 0.25 and 0.75. Shifting before scaling
    // would work out at 0.125 and 0.625.
    g.scaleOffsets(0.5);
    g.shiftOffsets(0.25);
    EXPECT_EQ(offsetsOf(g), (std::vector<float>{0.25f, 0.75f}));
    // Each offset travels with its colour, so the list now runs downwards, with white at 0.75 in
    // front.
    g.reverseColorStopList();
    EXPECT_EQ(g.getFirstColor()->getRed(), 255);
    EXPECT_FLOAT_EQ(g.getFirstOffset(), 0.75f);

    g.setSpread(7);
    EXPECT_EQ(g.getSpread(), pzGradientPaint::kPad);
    g.setSpread(3);
    EXPECT_EQ(g.getSpread(), pzGradientPaint::kReflect);

    pzLinearGradient clear;
    // With five arguments the alpha comes before the offset. The shorter form used in blackToWhite
    // gives an alpha of 255.
    clear.addColor(0, 0, 0, 0, 0.0f);
    clear.addColor(0, 0, 0, 0, 1.0f);
    EXPECT_TRUE(clear.isTransparent());
    pzLinearGradient half;
    half.addColor(0, 0, 0, 128, 0.0f);
    half.addColor(0, 0, 0, 255, 1.0f);
    EXPECT_TRUE(half.isTranslucent());
    EXPECT_FALSE(half.isOpaque());
    EXPECT_FALSE(half.hasConstantAlpha());
    // A pattern index of 1 outweighs the stops: the same half-transparent colours now count as
    // transparent and no longer as translucent.
    half.setPatternIndex(1);
    EXPECT_TRUE(half.isTransparent());
    EXPECT_FALSE(half.isTranslucent());
}

TEST(GradientArray, Verification)
{
    auto array = [](std::vector<float> items) {
        pzFloatArray a;
        a.addValues(static_cast<std::int32_t>(items.size()), items.data());
        return a;
    };
    // Three leading items are followed by five for each stop: offset, red, green, blue, alpha.
    // Index 10 is therefore the second stop's green, and its 300 makes this array fail; only the
    // copy named good, with 30 there, passes.
    std::vector<float> valid = {1, 45, 1, 0, 0, 0, 0, 255, 0.5f, 10, 300, 10, 255, 1, 255, 255, 255, 255};
    valid.resize(18);   // three stops
    struct Case { const char* what; std::vector<float> items; std::int32_t code, position; };
    // This copy and the radial one still hold the 300 at index 10, yet the errors expected for
    // them are at 0 and 2. The first bad item from the front is the one reported.
    std::vector<float> kind3 = valid;
    kind3[0] = 3;
    std::vector<float> fraction = valid;
    fraction[10] = 12.5f;
    std::vector<float> radial = valid;
    radial[0] = 2, radial[1] = 0.5f, radial[2] = 1.5f;
    std::vector<float> good = valid;
    good[10] = 30;
    // Length errors carry position -1 and come before item errors, since the twelve and fourteen
    // item arrays also contain the 300. Eight items make one complete stop, which is still too
    // few.
    const Case cases[] = {
        {"green 300", valid, pzError::kOutOfRange, 10},
        {"twelve items", std::vector<float>(valid.begin(), valid.begin() + 12), pzError::kTooFewElements, -1},
        {"fourteen items", std::vector<float>(valid.begin(), valid.begin() + 14), pzError::kInvalidNumOfElements, -1},
        {"eight items", std::vector<float>(valid.begin(), valid.begin() + 8), pzError::kTooFewElements, -1},
        {"kind 3", kind3, pzError::kOutOfRange, 0},
        {"fraction", fraction, pzError::kValueError, 10},
        {"radial centre", radial, pzError::kOutOfRange, 2},
        {"valid", good, pzError::kNoError, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled with 99 so that a passing array must also write its result: kNoError and -1.
        std::int32_t err[2] = {99, 99};
        EXPECT_EQ(pzGradientPaint::verifyArray(array(c.items), err), c.code == pzError::kNoError);
        EXPECT_EQ(err[0], c.code);
        EXPECT_EQ(err[1], c.position);
    }
    // The order of the checks shows in the codes. 12 does not fit 3 + 5n but is reported as too
    // few, and 504 is reported as misfit rather than too many. 503 = 3 + 5 * 100 is the largest
    // length for 100 stops, and 508 would be 101.
    std::int32_t err[2];
    EXPECT_FALSE(pzGradientPaint::verifyNumOfElements(12, err));
    EXPECT_EQ(err[0], pzError::kTooFewElements);
    EXPECT_FALSE(pzGradientPaint::verifyNumOfElements(504, err));
    EXPECT_EQ(err[0], pzError::kInvalidNumOfElements);
    EXPECT_FALSE(pzGradientPaint::verifyNumOfElements(508, err));
    EXPECT_EQ(err[0], pzError::kTooManyElements);
    EXPECT_TRUE(pzGradientPaint::verifyNumOfElements(503, err));
}

TEST(LinearGradient, AnglesAndScriptReading)
{
    pzLinearGradient g;
    // The results match a correction by a single turn: -pi/2 + 2pi = 3pi/2, 5pi/2 - 2pi = pi/2,
    // but -3pi + 2pi = -pi. A stored angle can therefore still be negative.
    g.setAngle(-kPi / 2);
    EXPECT_NEAR(g.getAngle(), 3 * kPi / 2, 1e-12);
    g.setAngle(5 * kPi / 2);
    EXPECT_NEAR(g.getAngle(), kPi / 2, 1e-12);
    g.setAngle(-3 * kPi);
    EXPECT_NEAR(g.getAngle(), -kPi, 1e-12);

    // Kind 1, an angle in degrees, 0 for not scalable, then two stops of five items. The separate
    // {1} arrives as the pattern index, which makes the gradient transparent whatever its alphas
    // are.
    const std::vector<float> items = {1, -360, 0, 0, 10, 20, 30, 255, 1, 40, 50, 60, 128};
    auto call = coretest::makeCall(pzFunction::kAddRect, {{items}, {{1}}});
    const pzLinearGradient read(call.get());
    EXPECT_FALSE(read.getIsAngleScalable());
    EXPECT_EQ(read.getNumOfColors(), 2);
    EXPECT_EQ(read.getLastColor()->getAlpha(), 128);
    EXPECT_EQ(read.getPatternIndex(), 1);
    EXPECT_TRUE(read.isTransparent());
    pzPoint2D start, end;
    read.map(pzRect2D(0, 0, 100, 50), start, end);   // -360 degrees maps as 0
    EXPECT_DOUBLE_EQ(start.getY(), 0.0);
    EXPECT_DOUBLE_EQ(end.getX(), 100.0);
    EXPECT_DOUBLE_EQ(end.getY(), 0.0);
}

TEST(LinearGradient, MappingOntoRectangles)
{
    pzPoint2D start, end;
    // The rectangle is given as x, y, width and height, so the end is at 10 + 100 = 110. An angle
    // of 0.0001 is treated as level: the end's y is exactly 20, without the slight drift a true
    // slope would give.
    pzLinearGradient(0.0001, true).map(pzRect2D(10, 20, 100, 50), start, end);
    EXPECT_DOUBLE_EQ(start.getX(), 10.0);
    EXPECT_DOUBLE_EQ(end.getX(), 110.0);
    EXPECT_DOUBLE_EQ(end.getY(), 20.0);

    pzLinearGradient diagonal(kPi / 4, true);
    diagonal.map(pzRect2D(0, 0, 100, 100), start, end);
    EXPECT_NEAR(end.getX(), 100.0, 1e-9);
    EXPECT_NEAR(end.getY(), 100.0, 1e-9);
    // A scalable angle follows the rectangle's shape. For 200 by 100, pi/4 becomes atan(2), which
    // puts lines of equal colour parallel to the diagonal from (200, 0) to (0, 100).
    EXPECT_NEAR(diagonal.getScaledAngle(200, 100), std::atan(2.0), 1e-12);
    // The far corner's line at right angles to the axis passes through the end point.
    diagonal.map(pzRect2D(0, 0, 200, 100), start, end);
    const double a = diagonal.getScaledAngle(200, 100);
    // The dot product of the axis direction with the vector from end point to corner is zero when
    // they are at right angles. For an axis from (0, 0) the end is (80, 160), outside the
    // rectangle: 120 * cos(a) - 60 * sin(a) = 0.
    EXPECT_NEAR((200 - end.getX()) * std::cos(a) + (100 - end.getY()) * std::sin(a), 0.0, 1e-9);

    struct Quarter { double angle; double sx, sy; };
    // Angles turn from the x axis towards larger y, and the start is a corner the gradient runs
    // away from: pi starts at x = 100 and goes back to 0, and 5pi/4 starts at (100, 100).
    const Quarter quarters[] = {{kPi / 2, 0, 0}, {kPi, 100, 0}, {3 * kPi / 2, 0, 100},
                                {3 * kPi / 4, 100, 0}, {5 * kPi / 4, 100, 100}, {7 * kPi / 4, 0, 100}};
    for (const Quarter& q : quarters) {
        SCOPED_TRACE(q.angle);
        pzLinearGradient(q.angle, false).map(pzRect2D(0, 0, 100, 100), start, end);
        EXPECT_NEAR(start.getX(), q.sx, 1e-9);
        EXPECT_NEAR(start.getY(), q.sy, 1e-9);
        // Offset 1 lies on the line through the opposite corner at right angles to the axis.
        const double ox = 100 - q.sx, oy = 100 - q.sy;
        EXPECT_NEAR((ox - end.getX()) * std::cos(q.angle) + (oy - end.getY()) * std::sin(q.angle), 0.0, 1e-9);
    }
}

TEST(LinearGradient, ColourAtPoints)
{
    pzLinearGradient flat(0.0, true);
    blackToWhite(flat);
    const pzRect2D square(0, 0, 100, 100);
    // Both points have x = 50, so a level gradient gives them the same colour although they differ
    // in y.
    EXPECT_TRUE(flat.getColor(square, pzPoint2D(50, 0)).isEqual(128, 128, 128, 255));
    EXPECT_TRUE(flat.getColor(square, pzPoint2D(50, 100)).isEqual(128, 128, 128, 255));

    // At pi/4 the point (0, 50) sits a quarter of the way: compare with the colour there.
    pzLinearGradient diagonal(kPi / 4, false);
    blackToWhite(diagonal);
    const pzColorOLD expected = diagonal.getColor(0.25f);
    EXPECT_TRUE(diagonal.getColor(square, pzPoint2D(0, 50)).isEqual(&expected));
}

TEST(LinearGradient, AdjustingOffsetsToPoints)
{
    pzLinearGradient g(kPi / 4, false);
    g.addColor(0, 0, 0, 0.0f);
    g.addColor(1, 1, 1, 0.5f);
    g.addColor(2, 2, 2, 1.0f);
    // At pi/4 the corners lie at offsets 0, 0.25 and 0.25 of the square's gradient. The stops are
    // squeezed into that span, so 0.5 becomes 0.125 and 1 becomes 0.25.
    const std::vector<pzPoint2D> triangle = {{0, 0}, {50, 0}, {0, 50}};
    g.adjustOffsets(triangle, pzRect2D(0, 0, 100, 100));
    EXPECT_NEAR(g.getNthOffset(1), 0.125f, 1e-6);
    EXPECT_NEAR(g.getNthOffset(2), 0.25f, 1e-6);
}

TEST(RadialGradient, MappingAndRadii)
{
    const pzRadialGradient plain;
    pzPoint2D centre, focal;
    // The default radius reaches from the centre (50, 50) to a corner: sqrt(50 * 50 + 50 * 50).
    // Without a focal point of its own, the gradient uses the centre.
    EXPECT_NEAR(plain.map(pzRect2D(0, 0, 100, 100), centre, focal), std::sqrt(5000.0), 1e-9);
    EXPECT_DOUBLE_EQ(focal.getX(), 50.0);
    EXPECT_DOUBLE_EQ(focal.getY(), 50.0);

    // A zero radius is raised to 0.01, so map still returns a positive length.
    const pzRadialGradient tiny(pzPoint2D(0.5, 0.5), 0.0, false);
    EXPECT_DOUBLE_EQ(tiny.map(pzRect2D(0, 0, 100, 100), centre, focal), 0.01);

    // The centre falls on (25, 75), and the farthest corner is (100, 0), 75 away in both
    // directions.
    const pzRadialGradient corner(pzPoint2D(0.25, 0.75), 1.0, true);
    EXPECT_NEAR(corner.getScaledRadius(100, 100), std::hypot(75.0, 75.0), 1e-9);

    // A focal point outside the circle is pulled just inside it.
    const pzRadialGradient offCentre(pzPoint2D(0.5, 0.5), pzPoint2D(3.0, 0.5), 1.0, false);
    const double r = offCentre.map(pzRect2D(0, 0, 100, 100), centre, focal);
    EXPECT_LT(std::hypot(focal.getX() - centre.getX(), focal.getY() - centre.getY()), r);

    pzRadialGradient coloured;
    blackToWhite(coloured);
    const pzColorOLD atCentre = coloured.getColor(pzRect2D(0, 0, 100, 100), pzPoint2D(50, 50));
    EXPECT_TRUE(atCentre.isEqual(0, 0, 0, 255));
}

TEST(DeviceGradientHelpers, RemapOnlyLinearGradientsOffTheAxes)
{
    const HelperDevice device;
    const pzRect2D square(0, 0, 100, 100);
    const std::vector<double> triangleX = {0, 50, 0}, triangleY = {0, 0, 50};

    pzLinearGradient g(kPi / 4, false);
    g.addColor(0, 0, 0, 0.0f);
    g.addColor(1, 1, 1, 0.5f);
    g.addColor(2, 2, 2, 1.0f);
    // Same triangle and numbers as in AdjustingOffsetsToPoints, now passed as separate x and y
    // lists through the device.
    device.setUpGradientOffsets(&g, triangleX, triangleY, square);
    EXPECT_EQ(offsetsOf(g), (std::vector<float>{0.0f, 0.125f, 0.25f}));

    pzLinearGradient corners(kPi / 4, false);
    blackToWhite(corners);
    // The square's corners span offsets 0 to 1, so remapping changes nothing here.
    device.setUpGradientOffsetsFloat(&corners, {0, 100, 100, 0}, {0, 0, 100, 100}, square);
    EXPECT_EQ(offsetsOf(corners), (std::vector<float>{0.0f, 1.0f}));

    // Axis angles, and angles within 0.0001 of one, are left out of the remapping. Otherwise pi/2
    // would give 0 and 0.5 here, since the triangle reaches only y = 50.
    for (double angle : {0.0, kPi / 2, kPi, 3 * kPi / 2, kPi / 2 + 0.0001, kPi - 0.0001}) {
        SCOPED_TRACE(angle);
        pzLinearGradient axis(angle, false);
        blackToWhite(axis);
        device.setUpGradientOffsets(&axis, triangleX, triangleY, square);
        EXPECT_EQ(offsetsOf(axis), (std::vector<float>{0.0f, 1.0f}));
    }

    pzLinearGradient single(kPi / 4, false);
    blackToWhite(single);
    // One point has no extent along the axis, so both stops collapse onto the same offset.
    device.setUpGradientOffsets(&single, {50}, {0}, square);
    EXPECT_FLOAT_EQ(single.getFirstOffset(), single.getLastOffset());

    pzLinearGradient untouched(kPi / 4, false);
    blackToWhite(untouched);
    // With no points or an empty rectangle there is no span to work from, and the stops stay as
    // they were.
    device.setUpGradientOffsets(&untouched, {}, {}, square);
    device.setUpGradientOffsets(&untouched, triangleX, triangleY, pzRect2D(0, 0, 0, 0));
    EXPECT_EQ(offsetsOf(untouched), (std::vector<float>{0.0f, 1.0f}));

    pzRadialGradient radial;
    blackToWhite(radial);
    device.setUpGradientOffsets(&radial, triangleX, triangleY, square);
    EXPECT_EQ(offsetsOf(radial), (std::vector<float>{0.0f, 1.0f}));
    // A paint that is no gradient must simply be accepted; the call has no result to compare.
    pzBasicPaint basic;
    device.setUpGradientOffsets(&basic, triangleX, triangleY, square);
}

TEST(DeviceGradientHelpers, OvalCornersTurnWithTheGradient)
{
    const HelperDevice device;
    const pzLinearGradient quarter(kPi / 2, true);
    std::vector<double> xs = {-1}, ys = {-1};
    // The point is turned in place about the rectangle's centre, here (0, 0): a quarter turn takes
    // (-1, -1) to (1, -1).
    device.setUpOvalGradientBounds(&quarter, xs, ys, pzRect2D(-1, -1, 2, 2));
    EXPECT_NEAR(xs[0], 1.0, 1e-12);
    EXPECT_NEAR(ys[0], -1.0, 1e-12);
    const pzLinearGradient none(0.0, true);
    std::vector<float> fx = {3}, fy = {4};
    device.setUpOvalGradientBoundsFloat(&none, fx, fy, pzRect2D(0, 0, 10, 10));
    EXPECT_FLOAT_EQ(fx[0], 3.0f);
    EXPECT_FLOAT_EQ(fy[0], 4.0f);
}

TEST(DeviceBase, PageSizeSpecsAndRotation)
{
    HelperDevice device;
    pzDrawingSpecs specs;
    // A bitmap page has whole sizes, so 100.5 rounds to 101 and 100.49 to 100; the vector setting
    // further down keeps 100.5. Bit depth and antialiasing are set before the specs, and both read
    // 0 afterwards.
    specs.setDimension(100.5f, 100.49f);
    specs.setRenderingInfo(pzDrawingSpecs::kBitmap);
    device.setBitDepth(8);
    device.setAntialiasing(1);
    device.setDrawingSpecs(&specs);
    EXPECT_FLOAT_EQ(device.getWidth(), 101.0f);
    EXPECT_FLOAT_EQ(device.getHeight(), 100.0f);
    EXPECT_EQ(device.getBitDepth(), 0);
    EXPECT_EQ(device.getAntialiasing(), 0);
    specs.setRenderingInfo(pzDrawingSpecs::kVector);
    device.setDrawingSpecs(&specs);
    EXPECT_FALSE(device.getIsBitmap());
    EXPECT_FLOAT_EQ(device.getWidth(), 100.5f);

    EXPECT_EQ(device.getNumOfStreams(), 0);
    EXPECT_EQ(device.getNthStream(0), nullptr);
    // Tiny angles count as no rotation. The limit lies between 0.0001745 and 0.0002 and applies to
    // the size of the angle, as the negative value shows.
    EXPECT_FALSE(device.doRotate(0.0001745f));
    EXPECT_FALSE(device.doRotate(0.0f));
    EXPECT_TRUE(device.doRotate(-0.0002f));
    EXPECT_EQ(pzDevice_OLD::getDefaultID(), pzDevice_OLD::kQuartz);
}

TEST(DeviceBase, RegionOperationsADeviceCannotDoAreErrors)
{
    // The flag combines says whether the device can merge regions. Difference and union need it,
    // new and intersection do not, and numbers outside the known operations fail even with it.
    struct Case { std::int16_t operation; bool combines, accepted; };
    const Case cases[] = {
        {pzDevice_OLD::kRegionNew, false, true},
        {pzDevice_OLD::kRegionIntersection, false, true},
        {pzDevice_OLD::kRegionDifference, true, true},
        {pzDevice_OLD::kRegionUnion, true, true},
        {pzDevice_OLD::kRegionDifference, false, false},
        {pzDevice_OLD::kRegionUnion, false, false},
        {-1, true, false},
        {4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operation << (c.combines ? " combining" : ""));
        // A new device for each case, so that an error left by one cannot show up in the next.
        HelperDevice device;
        EXPECT_EQ(device.acceptRegionOperation(c.operation, c.combines, L"HelperDevice/setClipRect/1"), c.accepted);
        EXPECT_EQ(device.isError(), !c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(device.getError()->getErrorCode(), pzError::kUnknownError);
        }
    }
}
