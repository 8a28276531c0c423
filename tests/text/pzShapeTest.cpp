/*
 * Checks polygons and rectangles from the script call that describes them down to the calls they
 * make on a device. makeCall packs a function code and its arguments; the shape built from that
 * call is read back as a flat list of coordinates or drawn on a trace device. Shapes built from
 * settings alone serve for edits such as resizing, moving and hit tests. Bounds are listed as
 * left, top, right, bottom, and the last hit tests depend on whether they were refreshed since the
 * shape moved.
 */
#include "text/pzPolygon2D.h"
#include "text/pzQuad2D.h"

#include "errors/pzError.h"
#include "pzShapeTestSupport.h"
#include "pzTraceDevice.h"
#include "support/pzTestTools.h"
#include "script/pzFunction.h"
#include "script/pzLimits.h"
#include "settings/pzUserSettings.h"
#include "text/pzBasicSymbol.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using pztest::Arg;
using pztest::makeCall;

// Pairs x and y in point order, so an expected list reads x0, y0, x1, y1. A polygon that kept no
// points gives an empty list.
std::vector<float> points(const pzPolygon2D& polygon) {
    std::vector<float> out;
    for (std::int32_t i = 0; i < polygon.getNumOfPoints(); ++i) {
        out.push_back(polygon.getNthX(i));
        out.push_back(polygon.getNthY(i));
    }
    return out;
}

// For an upright rectangle the order is bottom left, bottom right, top right, top left, with y
// growing downwards, so the first pair holds the largest y.
std::vector<float> corners(const pzQuad2D& quad) {
    std::vector<float> out;
    for (std::int32_t i = 0; i < 4; ++i) {
        out.push_back(quad.getNthX(i));
        out.push_back(quad.getNthY(i));
    }
    return out;
}

std::vector<float> boundsOf(pzGObjectOLD& shape) {
    float b[4];
    shape.getBounds(b);
    return {b[0], b[1], b[2], b[3]};
}

class ShapeTest : public ::testing::Test {
protected:
    pzUserSettings settings;
};

// ---- polygon -------------------------------------------------------------------------

TEST_F(ShapeTest, PolygonReadsItsPointsAndClosesOnARepeatedFirstPoint) {
    struct Case {
        std::int32_t fn;
        float direction;
        std::vector<float> array;
        std::vector<float> kept;
        bool closed;
    };
    // Direction 1 reads all x, then all y: 0, 100, 100 and 0, 0, 100 become (0, 0), (100, 0),
    // (100, 100). Direction 2 reads pairs, so the same numbers become (0, 100), (100, 0), (0,
    // 100); the last repeats the first, is dropped and closes the outline. The minimum of three is
    // counted before that drop, which leaves this polygon with two points. The repeat is found
    // within a tolerance: 1.0005 passes for 1.
    const Case cases[] = {
        {pzFunction::kAddPolygon, 1, {0, 100, 100, 0, 0, 100}, {0, 0, 100, 0, 100, 100}, false},
        {pzFunction::kAddPolygon, 2, {0, 100, 100, 0, 0, 100}, {0, 100, 100, 0}, true},
        {pzFunction::kAddPolyline, 2, {1, 2}, {}, false},                       // one point: none kept
        {pzFunction::kAddPolyline, 2, {1, 2, 3, 4, 5}, {1, 2, 3, 4}, false},   // the fifth is ignored
        {pzFunction::kAddPolyline, 2, {1, 2, 3, 4, 1.0005f, 2}, {1, 2, 3, 4}, true},
        {pzFunction::kAddPolygon, 2, {1, 2, 3, 4}, {}, false},                 // a polygon needs three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "function " << c.fn << " direction " << c.direction);
        auto call = makeCall(&settings, c.fn, {Arg(c.direction), Arg(c.array)});
        pzPolygon2D polygon(call.get());
        EXPECT_EQ(points(polygon), c.kept);
        EXPECT_EQ(polygon.getDoClose(), c.closed);
    }
}

TEST_F(ShapeTest, PolygonDrawsFillThenOpenOrClosedBorder) {
    auto call = makeCall(&settings, pzFunction::kAddPolygon, {Arg(2), Arg(std::vector<float>{0, 0, 10, 0, 10, 10})});
    pzPolygon2D polygon(call.get());
    ASSERT_TRUE(polygon.hasFill());
    EXPECT_FALSE(polygon.hasBorder());   // the script's polygon has no border argument
    polygon.setBorderStroke();
    polygon.setBorderPaint();
    polygon.setWindingRule(pzGObject2D::kWindingNonZero);
    pztest::TraceDevice device;
    polygon.draw(&device);
    // The fill goes first so that it does not cover the outline. The outline is open because the
    // last point does not repeat the first; the fill needs no closing.
    EXPECT_EQ(device.lines(),
              (std::vector<std::string>{"fillPolygon2D paint 0.00 0.00 10.00 0.00 10.00 10.00 [0.00 0.00 10.00 10.00] winding 2",
                                        "drawPolygon2D paint 0.00 0.00 10.00 0.00 10.00 10.00 [0.00 0.00 10.00 10.00] open"}));
    // 0 is not kept as a rule: it replaces the non-zero rule set above with even-odd.
    polygon.setWindingRule(0);
    EXPECT_EQ(polygon.getWindingRule(), pzGObject2D::kWindingEvenOdd);
}

TEST_F(ShapeTest, PolygonEdgesBoundsAndCopies) {
    pzPolygon2D polygon(&settings);
    const float max = pzLimits::kMaxFloatValue;
    // The box of no points is inside out, with left greater than right, so taking minimum and
    // maximum with a first point replaces it entirely.
    EXPECT_EQ(boundsOf(polygon), (std::vector<float>{max, max, -max, -max}));
    EXPECT_FALSE(polygon.contains(0.0f, 0.0f));

    const float xs[] = {5, 5, 5};
    const float ys[] = {0, 10, 20};
    // All x are 5, so the width is 0 and no factor could stretch it to 30. The height is 20, and
    // asking for 40 doubles the distances from the top: 10 becomes 20, and 20 becomes 40.
    polygon.set(3, xs, ys, true);
    polygon.setWidth(30);   // a vertical line cannot be scaled across
    EXPECT_EQ(points(polygon), (std::vector<float>{5, 0, 5, 10, 5, 20}));
    polygon.setHeight(40);   // scaled about its top
    EXPECT_EQ(points(polygon), (std::vector<float>{5, 0, 5, 20, 5, 40}));
    polygon.setLeft(1);
    EXPECT_EQ(boundsOf(polygon), (std::vector<float>{1, 0, 1, 40}));

    pzPolygon2D copy(&polygon);
    EXPECT_EQ(boundsOf(copy), (std::vector<float>{1, 0, 1, 40}));
    EXPECT_TRUE(copy.getDoClose());
    polygon.setNthX(7, 99);   // outside the list: nothing changes
    // Reading outside the list gives 0 and does not fail.
    EXPECT_EQ(polygon.getNthX(7), 0.0f);
}

// ---- rectangle -----------------------------------------------------------------------

TEST_F(ShapeTest, AddRectAndAddFrameCoverTheirPixels) {
    auto rect = makeCall(&settings, pzFunction::kAddRect, {10, 20, 100, 50});
    pzQuad2D filled(rect.get());
    // The edges are the last pixels covered: 10 + 100 - 1 = 109 and 20 + 50 - 1 = 69.
    EXPECT_EQ(corners(filled), (std::vector<float>{10, 69, 109, 69, 109, 20, 10, 20}));
    EXPECT_EQ(boundsOf(filled), (std::vector<float>{10, 20, 109, 69}));
    EXPECT_TRUE(filled.hasFill());
    EXPECT_FALSE(filled.hasBorder());

    auto frame = makeCall(&settings, pzFunction::kAddFrame, {10, 20, 100, 50});
    pzQuad2D outlined(frame.get());
    EXPECT_FALSE(outlined.hasFill());
    EXPECT_TRUE(outlined.hasBorder());
    pztest::TraceDevice device;
    outlined.draw(&device);
    EXPECT_EQ(device.lines(), (std::vector<std::string>{
                                  "drawPolygon2D paint 10.00 69.00 109.00 69.00 109.00 20.00 10.00 20.00 "
                                  "[10.00 20.00 109.00 69.00] closed"}));
}

// A 3 x 2 red PNG picture.
const unsigned char kPicture[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12, 0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00, 0x10, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x41, 0x0c, 0x70, 0x16, 0x00, 0x41, 0xd2, 0x05, 0xfb,
    0x87, 0xf0, 0xb9, 0x48, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(ShapeTest, AddPictureRoundsItsCornerAndTakesThePicturesSize) {
    const std::filesystem::path folder = pztest::scratchDir("text_add_picture");
    const std::filesystem::path file = folder / "red.png";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the picture is loaded from it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(kPicture), sizeof kPicture);
    const std::string path = file.string();
    for (float x : {10.5f, -10.5f}) {
        SCOPED_TRACE(x);
        auto call = std::make_unique<pzAssign>(&settings, pzFunction::kAddPicture);
        // Arguments are read by place: x, y, width, height, kind of source, file name. The same
        // value serves for x and y, so both edges show the rounding.
        call->addFloat(x);
        call->addFloat(x);
        call->addVoid();   // width and height from the picture
        call->addVoid();
        call->addShort(3);   // a file source
        call->addString(std::wstring(path.begin(), path.end()));
        pzQuad2D picture(call.get());
        // Gives the error's code and place; the size checks below would fail without saying why.
        // FAIL leaves the test at once.
        if (picture.isError()) {
            const std::wstring where = picture.getError()->getLocation();
            FAIL() << "code " << picture.getError()->getErrorCode() << " at " << std::string(where.begin(), where.end());
        }
        EXPECT_EQ(picture.getLeft(), x > 0 ? 11.0f : -11.0f);   // halves away from zero
        EXPECT_EQ(picture.getTop(), x > 0 ? 11.0f : -11.0f);
        EXPECT_EQ(picture.getWidth(), 3.0f);
        EXPECT_EQ(picture.getHeight(), 2.0f);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(ShapeTest, RectangleEdgesTransformsAndHitTests) {
    pzQuad2D quad(&settings);
    quad.setRect(10, 10, 0, 20);   // zero width
    // There is no width to scale, so the right edge is put at 10 + 30 = 40. A polygon of zero
    // width ignores the same call.
    quad.setWidth(30);
    EXPECT_EQ(corners(quad), (std::vector<float>{10, 30, 40, 30, 40, 10, 10, 10}));
    // From 30 to 60 is a factor of 2, so the right edge, 30 away from the left one, moves to 10 +
    // 60 = 70.
    quad.setWidth(60);   // scaled about the left edge
    EXPECT_EQ(corners(quad), (std::vector<float>{10, 30, 70, 30, 70, 10, 10, 10}));

    quad.flip(5, 0, 0);   // no such axis: the corners stay
    EXPECT_EQ(corners(quad), (std::vector<float>{10, 30, 70, 30, 70, 10, 10, 10}));

    pzBasicSymbol marker(&settings);
    marker.setCenter(10, 10);
    quad.addSymbol(&marker);
    // Stores the box from 10 to 70 before the move. The point test below still answers from it and
    // finds 20, 20, although the corners then run from 110 to 170. The box test after it refreshes
    // the bounds, so the order of these checks matters.
    quad.getBounds();
    quad.translate(100.0f, 0.0f);   // points and attached symbols move together
    EXPECT_EQ(quad.getNthSymbol(0)->getXCenter(), 110.0f);
    // The point test answers for the bounds as they stand; the box tests bring them up to date.
    EXPECT_TRUE(quad.contains(20.0f, 20.0f));
    EXPECT_FALSE(quad.contains(20.0f, 20.0f, 1.0f, 1.0f));
    EXPECT_TRUE(quad.contains(120.0f, 20.0f, 1.0f, 1.0f));

    // Fill and shadow are set after hiding, so an empty trace shows that visibility alone holds
    // both back.
    quad.setIsVisible(false);
    quad.setFillPaint();
    quad.setShadow();
    pztest::TraceDevice device;
    quad.draw(&device);
    EXPECT_TRUE(device.lines().empty());
}

} // namespace
