/*
 * Pins the limits and wrap-around of fixed-width integers, such as 60000 - 65536 = -5536 in 16
 * bits.
 */
#include "base/pzTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(Types, IntegerWidthsAreThoseOfTheOriginalPlatforms) {
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), 2147483647);
    EXPECT_EQ(static_cast<std::uint32_t>(-1), 4294967295u);
    EXPECT_EQ(static_cast<std::int16_t>(static_cast<std::uint16_t>(30000 + 30000)), -5536);
}
