/*
 * Exercises the failure reports and comparison rules of the line and rectangle arrays, then the
 * equality of orientations. Bad calls run inside lambdas handed to expectRuntimeFailure together
 * with the code, method and detail that outOfRange packs. After some failures the same array is
 * used again, to show that the rejected call left it intact.
 */
#include "geometry/pzLineArray2D.h"
#include "geometry/pzOrientation2D.h"
#include "geometry/pzRectArray2D.h"

#include "errors/pzErrorConstants.h"
#include "pzGeometryTestSupport.h"

#include <gtest/gtest.h>

using namespace Trelvin;

namespace {
// The detail holds the array's size and then the rejected index, so "3 5" is index 5 in an array
// of 3; getLastLine and getFirstRect take no index and report the size alone.
pztest::ExpectedFailure outOfRange(const char* method, const char* detail)
{
    return {pzErrorConstants::kIndexOutOfRange, method, detail};
}
} // namespace

TEST(LineRectArrays, FailuresCarrySizeAndIndexAndChangeNothing)
{
    pzLineArray2D lines(3);
    pztest::expectRuntimeFailure([&] { (void)lines.getLine(3); }, outOfRange("getLine", "3 3"));
    pztest::expectRuntimeFailure([&] { lines.set(5, pzLine2D()); }, outOfRange("set", "3 5"));

    pzLineArray2D empty;
    pztest::expectRuntimeFailure([&] { empty.insert(0, pzLine2D()); }, outOfRange("insert", "0 0"));
    pztest::expectRuntimeFailure([&] { (void)empty.getLastLine(); }, outOfRange("getLastLine", "0"));

    pzLineArray2D two;
    two.add(pzLine2D(0, 0, 1, 1));
    two.add(pzLine2D(2, 2, 3, 3));
    pztest::expectRuntimeFailure([&] { two.insert(2, pzLine2D()); }, outOfRange("insert", "2 2"));   // append with add
    // The old element 1 moves back, so (9, 9) is read at index 1 and (2, 2) from getLastLine.
    two.insert(1, pzLine2D(9, 9, 9, 9));
    pztest::expectPointNear(two.getLine(1).getP0(), 9, 9);
    pztest::expectPointNear(two.getLastLine().getP0(), 2, 2);

    pzRectArray2D rects(3);
    pztest::expectRuntimeFailure([&] { rects.remove(5); }, outOfRange("remove", "3 5"));
    EXPECT_EQ(rects.getSize(), 3u);
    pztest::expectRuntimeFailure([&] { (void)pzRectArray2D().getFirstRect(); }, outOfRange("getFirstRect", "0"));
    rects.setSize(1);
    EXPECT_EQ(rects.getFirstRect(), pzRect2D());
}

TEST(LineRectArrays, ElementsCompareByTheirOwnRules)
{
    pzLineArray2D a;
    a.add(pzLine2D(0, 0, 1, 1));
    pzLineArray2D b;
    b.add(pzLine2D(0.0005, 0, 1, 1));
    EXPECT_EQ(a, b);   // points compare within 0.001

    pzRectArray2D r;
    r.add(pzRect2D(0, 0, 1, 1));
    pzRectArray2D s;
    s.add(pzRect2D(0.0005, 0, 1, 1));
    EXPECT_NE(r, s);   // rectangles at machine precision
    s.clear();
    EXPECT_TRUE(s.isEmpty());
}

TEST(Orientation2D, AnglesWithinATenThousandthInEveryMode)
{
    // The angles differ by 0.00005 and count as equal; the next two lines show that the angle
    // matters under kNone and that the mode matters at equal angles.
    EXPECT_EQ(pzOrientation2D(pzOrientation2D::kFixed, 45), pzOrientation2D(pzOrientation2D::kFixed, 45.00005));
    EXPECT_NE(pzOrientation2D(pzOrientation2D::kNone, 0), pzOrientation2D(pzOrientation2D::kNone, 10));
    EXPECT_NE(pzOrientation2D(pzOrientation2D::kFixed, 0), pzOrientation2D(pzOrientation2D::kAutomatic, 0));
    EXPECT_EQ(pzOrientation2D(), pzOrientation2D(pzOrientation2D::kNone, 0));
}
