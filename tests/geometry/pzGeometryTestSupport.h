/*
 * Turns paths, points and thrown errors into values that gtest can compare and print for the
 * geometry tests. A test hands expectRuntimeFailure an action and an ExpectedFailure, and the
 * caught exception is checked field by field. verbsOf, typesOf and pointsOf flatten a path into
 * vectors; the points can then go to expectPointsNear, which passes each pair on to
 * expectPointNear.
 */
#pragma once

#include "errors/pzExceptionRuntime.h"
#include "geometry/pzPath2D.h"
#include "geometry/pzPoint2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pztest {

// What a thrown pzExceptionRuntime is expected to carry. An empty detail means "no text".
struct ExpectedFailure {
    std::int32_t code;
    std::string method;
    std::string detail;
    // Left at nullopt, it demands that the exception carries no OS error code at all, rather than
    // skipping the check.
    std::optional<std::int32_t> secondCode = std::nullopt;
};

// Catches pzExceptionRuntime alone; an exception of another type leaves the helper and fails the
// test through gtest. The checks are non-fatal, so one call can report several mismatches.
inline void expectRuntimeFailure(const std::function<void()>& action, const ExpectedFailure& expected)
{
    try {
        action();
        ADD_FAILURE() << "no exception from " << expected.method;
    } catch (const Trelvin::pzExceptionRuntime& e) {
        EXPECT_EQ(e.getErrorCode(), expected.code);
        EXPECT_STREQ(e.getFunctionName(), expected.method.c_str());
        EXPECT_EQ(e.getAddlInfo().getString(), expected.detail);
        EXPECT_EQ(e.getHasOSErrorCode(), expected.secondCode.has_value());
        if (expected.secondCode) {
            EXPECT_EQ(e.getOSErrorCode(), *expected.secondCode);
        }
    }
}

inline void expectPointNear(const Trelvin::pzPoint2D& actual, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.getX(), x, tolerance);
    EXPECT_NEAR(actual.getY(), y, tolerance);
}

inline std::string pointText(const Trelvin::pzPoint2D& p)
{
    return "(" + std::to_string(p.getX()) + ", " + std::to_string(p.getY()) + ")";
}

// The size check is fatal because the loop indexes both vectors by the expected size. It returns
// from this helper alone, so the calling test carries on afterwards.
inline void expectPointsNear(const std::vector<Trelvin::pzPoint2D>& actual,
                             const std::vector<Trelvin::pzPoint2D>& expected, double tolerance = 1e-9)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i << " is " << pointText(actual[i]));
        expectPointNear(actual[i], expected[i].getX(), expected[i].getY(), tolerance);
    }
}

// The verbs, figure types and points of a path, as lists.
inline std::vector<std::int32_t> verbsOf(const Trelvin::pzPath2D& path)
{
    std::vector<std::int32_t> verbs;
    for (std::uint32_t i = 0; i < path.getNumOfVerbs(); ++i)
        verbs.push_back(path.getVerb(i));
    return verbs;
}

inline std::vector<std::int32_t> typesOf(const Trelvin::pzPath2D& path)
{
    std::vector<std::int32_t> types;
    for (std::uint32_t i = 0; i < path.getNumOfTypes(); ++i)
        types.push_back(path.getType(i));
    return types;
}

inline std::vector<Trelvin::pzPoint2D> pointsOf(const Trelvin::pzPath2D& path)
{
    std::vector<Trelvin::pzPoint2D> points;
    for (std::uint32_t i = 0; i < path.getNumOfPoints(); ++i)
        points.push_back(path.getPoint(i));
    return points;
}

} // namespace pztest
