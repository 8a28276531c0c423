/*
 * Checks that a curvature limits its rounding to -2 to 2, derives its type from the stored value,
 * and compares within a tolerance.
 */
#include "geometry/pzCurvature2D.h"

#include <gtest/gtest.h>

using namespace Trelvin;

TEST(Curvature2D, ClampsAndClassifiesWithUpperBoundsInTheLowerKind)
{
    struct Case { double rounding; double stored; std::int32_t type; };
    // An upper bound belongs to the lower kind: -1.5 is still kJump, -0.5 kStep and 0.001 kPoly,
    // with kSmooth above that.
    const Case cases[] = {
        {-5, -2, pzCurvature2D::kJump},     {7.5, 2, pzCurvature2D::kSmooth},
        {-1.5, -1.5, pzCurvature2D::kJump}, {-1.4999, -1.4999, pzCurvature2D::kStep},
        {-0.5, -0.5, pzCurvature2D::kStep}, {0, 0, pzCurvature2D::kPoly},
        {0.001, 0.001, pzCurvature2D::kPoly}, {0.0011, 0.0011, pzCurvature2D::kSmooth},
        {0.4, 0.4, pzCurvature2D::kSmooth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rounding " << c.rounding);
        pzCurvature2D curvature(0);
        curvature.setRounding(c.rounding);
        EXPECT_EQ(curvature.getRounding(), c.stored);
        // The constructor limits the value as the setter does.
        EXPECT_EQ(pzCurvature2D(c.rounding).getRounding(), c.stored);
        EXPECT_EQ(curvature.getType(), c.type);
        // Exactly one predicate holds, the one of the type.
        EXPECT_EQ(curvature.isJump(), c.type == pzCurvature2D::kJump);
        EXPECT_EQ(curvature.isStep(), c.type == pzCurvature2D::kStep);
        EXPECT_EQ(curvature.isPoly(), c.type == pzCurvature2D::kPoly);
        EXPECT_EQ(curvature.isSmooth(), c.type == pzCurvature2D::kSmooth);
    }
    // 0.00005 apart is equal, 0.0002 apart is not.
    EXPECT_EQ(pzCurvature2D(0.3), pzCurvature2D(0.30005));
    EXPECT_NE(pzCurvature2D(0.3), pzCurvature2D(0.3002));
}
