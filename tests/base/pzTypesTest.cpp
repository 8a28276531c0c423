#include "base/pzTypes.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Types, IntegerWidthsAreThoseOfTheOriginalPlatforms) {
    EXPECT_EQ(std::numeric_limits<pzLongInt>::max(), 2147483647);
    EXPECT_EQ(static_cast<pzULongInt>(-1), 4294967295u);
    EXPECT_EQ(static_cast<pzShortInt>(static_cast<pzUShortInt>(30000 + 30000)), -5536);
}
