/*
 * Checks a line that can carry an extra segment at each end. The tests follow it from its defaults
 * through drawing, restyling and reading from a script call, and a trace device records draw calls
 * as text so that order and coordinates can be compared. The extensions are drawn with the line
 * but take no part in its bounds, hit test or translation.
 */
#include "graphics/pzAuxiliaryLine2D.h"

#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include "pzShapeTestSupport.h"
#include "pzTraceDevice.h"

#include <gtest/gtest.h>

namespace {

using pztest::Arg;
using pztest::makeCall;

class AuxiliaryLine2D : public testing::Test {
protected:
    // Lines are given a pointer to these settings, so they live in the fixture, which outlasts the
    // lines a test creates.
    pzUserSettings settings;
};

}  // namespace

TEST_F(AuxiliaryLine2D, Defaults) {
    pzAuxiliaryLine2D line(&settings);
    EXPECT_EQ(line.getX1(), 0);
    EXPECT_EQ(line.getX2(), 1);
    EXPECT_EQ(line.getY2(), 1);
    EXPECT_FALSE(line.getHasP1Extension());
    EXPECT_FALSE(line.getHasP2Extension());
    ASSERT_NE(line.getBorderStroke(), nullptr);
    EXPECT_EQ(line.getBorderStroke()->getLineWidth(), 1);
    const auto* paint = dynamic_cast<const pzBasicPaint*>(line.getBorderPaint());
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getRed(), 0);
    EXPECT_EQ(paint->getAlpha(), 255);
    EXPECT_FALSE(line.hasShadow());
    EXPECT_EQ(line.getTensionFactor(), 0);
}

TEST_F(AuxiliaryLine2D, ExtensionsDrawButStayPutAndOutOfTheBounds) {
    pzAuxiliaryLine2D line(&settings);
    line.setP1(10, 10);
    line.setP2(20, 10);
    const float start[2] = {5, 5};
    const float end[2] = {30, 0};
    line.setP1Extension(start);
    line.setP2Extension(end);
    EXPECT_TRUE(line.getHasP1Extension());

    pztest::TraceDevice device;
    line.draw(&device);
    // The order is start extension, the line itself, end extension. The bracketed bounds are the
    // same in all three calls and cover only the line's own ends.
    EXPECT_EQ(device.text(),
              "drawLine2D paint 10.00 10.00 5.00 5.00 [10.00 10.00 20.00 10.00]\n"
              "drawLine2D paint 10.00 10.00 20.00 10.00 [10.00 10.00 20.00 10.00]\n"
              "drawLine2D paint 20.00 10.00 30.00 0.00 [10.00 10.00 20.00 10.00]\n");
    // The point is the middle of the segment from (10, 10) to (5, 5).
    EXPECT_FALSE(line.contains(7.5f, 7.5f));   // on the start extension only

    // The line's start moves from x = 10 to 20 while the extension keeps its far point at (5, 5),
    // so moving a line changes the slant of its extensions.
    line.translate(10.0f, 0.0f);
    float p[2];
    line.getP1Extension(p);
    EXPECT_EQ(p[0], 5);
    EXPECT_EQ(line.getX1(), 20);

    pzShadowOLD shadow;
    line.setShadow(&shadow);
    device.clear();
    line.drawShadowOnly(&device);
    EXPECT_EQ(device.lines().size(), 3u);
}

TEST_F(AuxiliaryLine2D, LookSetters) {
    pzAuxiliaryLine2D line(&settings);
    pzBasicStroke dashed(2.0f, static_cast<std::int16_t>(2));
    line.setBorderStroke(&dashed);
    line.setLineWidth(3);
    const auto* stroke = dynamic_cast<const pzBasicStroke*>(line.getBorderStroke());
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->getLineWidth(), 3);
    // The expected cap comes from a stroke built from the width alone, so nothing of the earlier
    // stroke's cap may survive setLineWidth.
    EXPECT_EQ(stroke->getLineCap(), pzBasicStroke(3.0f).getLineCap());

    const std::int16_t red[3] = {255, 0, 0};
    line.setColor(3, red);
    EXPECT_EQ(dynamic_cast<const pzBasicPaint*>(line.getBorderPaint())->getRed(), 255);

    pzLineShape shape;
    shape.setTensionFactor(0.7f);
    pzBasicStroke thick(4.0f);
    // The line's own paint is passed back to it here, so the call has to cope with a source that
    // the line already holds.
    line.setLineStyle(&thick, line.getBorderPaint(), &shape);
    EXPECT_EQ(line.getBorderStroke()->getLineWidth(), 4);
    EXPECT_FLOAT_EQ(line.getTensionFactor(), 0.7f);

    line.setP1(0, 50);
    line.setP2(10, 80);
    // Top is the smaller y, 50 here. Moving it to 20 shifts both ends by -30, so y2 goes from 80
    // to 50 and the height stays 30.
    line.setTop(20);
    EXPECT_EQ(line.getY1(), 20);
    EXPECT_EQ(line.getY2(), 50);
    EXPECT_EQ(line.getTop(), 20);

    line.setIsVisible(false);
    pztest::TraceDevice device;
    line.draw(&device);
    EXPECT_TRUE(device.lines().empty());
}

TEST_F(AuxiliaryLine2D, ScriptReadsAShadowOnlyWithMoreThanSixArguments) {
    auto six = makeCall(&settings, pzFunction::kUnknown, {1, 2, 3, 2, Arg::empty(), Arg::empty()}, 3);
    pzAuxiliaryLine2D line(&settings);
    line.assign(six.get());
    EXPECT_EQ(line.getBorderStroke()->getLineWidth(), 2);
    EXPECT_FALSE(line.hasShadow());

    auto seven = makeCall(&settings, pzFunction::kUnknown, {1, 2, 3, 2, Arg::empty(), Arg::empty(), 4}, 3);
    // The same line is assigned again, so the shadow can only come from the seventh argument.
    line.assign(seven.get());
    EXPECT_TRUE(line.hasShadow());
}
