#include "values/pzCubicBezier.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

struct Chain {
    std::vector<float> xs;
    std::vector<float> ys;
};

void expectChain(const Chain& chain, const std::vector<float>& ex, const std::vector<float>& ey, float tolerance) {
    ASSERT_EQ(chain.xs.size(), ex.size());
    for (std::size_t i = 0; i < ex.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_NEAR(chain.xs[i], ex[i], tolerance);
        EXPECT_NEAR(chain.ys[i], ey[i], tolerance);
    }
}

Chain endpointArc(float ax, float ay, float bx, float by, float rx, float ry, float rotation, bool large, bool sweep) {
    Chain chain;
    pzCubicBezier::convertArc(chain.xs, chain.ys, ax, ay, bx, by, rx, ry, rotation, large, sweep);
    return chain;
}

// The double-precision outlines of the geometry layer, written out independently in Python:
// an oval of four segments, and an arc cut into one to four pieces by its size.
const char* const kDoubleOutlines = R"(
import math
K = 0.44771525017
def oval(x, y, w, h):
    kx, ky = w * 0.5 * K, h * 0.5 * K
    return [(x + w, y + h * 0.5), (x + w, y + ky), (x + w - kx, y), (x + w * 0.5, y), (x + kx, y),
            (x, y + ky), (x, y + h * 0.5), (x, y + h - ky), (x + kx, y + h), (x + w * 0.5, y + h),
            (x + w - kx, y + h), (x + w, y + h - ky)]
def segment(x, y, w, h, start, arc):
    rx, ry = w * 0.5, h * 0.5
    cx, cy, e = x + rx, y + ry, arc * -0.5
    m = math.fmod(start + 1.5 * math.pi + arc, 2 * math.pi) + e
    s, c = math.sin(e), math.cos(e)
    k = (1 - c) * 4 / 3
    u, v = c + k, s - k * c / s
    pts = [(c, s), (u, v), (u, -v), (c, -s)]
    return [(cx + rx * (p * math.cos(m) - q * math.sin(m)), cy + ry * (q * math.cos(m) + p * math.sin(m)))
            for p, q in pts]
def arc(x, y, w, h, start, a):
    n = 4 if abs(a) > 1.5 * math.pi else 3 if abs(a) > math.pi else 2 if abs(a) > 0.5 * math.pi else 1
    q = a / n
    out = []
    for i in range(n):
        piece = segment(x, y, w, h, start + i * q, q)
        out += piece if i == 0 else piece[1:]
    return out
cases = [oval(0, 0, 100, 50), oval(-20, 30, 7, 300)]
for start, sweep in [(0, 1.5), (0.3, 3.0), (-1, 4.5), (2, 6.2), (0, 2 * math.pi), (1, -5.9), (0.5, -0.2)]:
    cases.append(arc(10, 20, 200, 120, start, sweep))
for points in cases:
    print(' '.join('%.9g %.9g' % p for p in points))
)";

std::vector<Chain> doubleOutlines() {
    const pztest::RunResult result = pztest::runPython(kDoubleOutlines);
    EXPECT_TRUE(result.ok()) << result.output;
    std::vector<Chain> chains;
    std::istringstream lines(result.output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream values(line);
        Chain chain;
        float x = 0;
        float y = 0;
        while (values >> x >> y) {
            chain.xs.push_back(x);
            chain.ys.push_back(y);
        }
        chains.push_back(chain);
    }
    return chains;
}

}  // namespace

TEST(BezierOutline, Oval) {
    Chain oval{std::vector<float>(12), std::vector<float>(12)};
    pzCubicBezier::convertOval(oval.xs.data(), oval.ys.data(), 0, 0, 100, 50);
    expectChain(oval, {100, 100, 77.614f, 50, 22.386f, 0, 0, 0, 22.386f, 50, 77.614f, 100},
                {25, 11.193f, 0, 0, 0, 11.193f, 25, 38.807f, 50, 50, 50, 38.807f}, 1e-3f);
}

TEST(BezierOutline, RoundRect) {
    Chain clipped{std::vector<float>(16), std::vector<float>(16)};
    pzCubicBezier::convertRoundRect(clipped.xs.data(), clipped.ys.data(), 0, 0, 100, 50, 200, 20);
    EXPECT_FLOAT_EQ(clipped.xs[3], 50);
    EXPECT_FLOAT_EQ(clipped.xs[4], 50);
    EXPECT_FLOAT_EQ(clipped.ys[0], 10);
    EXPECT_FLOAT_EQ(clipped.ys[15], 40);

    Chain plain{std::vector<float>(16), std::vector<float>(16)};
    pzCubicBezier::convertRoundRect(plain.xs.data(), plain.ys.data(), 0, 0, 100, 50, 0, 0);
    expectChain(plain, {100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100, 100},
                {0, 0, 0, 0, 0, 0, 0, 0, 50, 50, 50, 50, 50, 50, 50, 50}, 0.0f);
}

TEST(BezierOutline, SweepForm) {
    Chain quarter{std::vector<float>(4), std::vector<float>(4)};
    EXPECT_TRUE(pzCubicBezier::convertArc(quarter.xs.data(), quarter.ys.data(), 0, 0, 100, 100, 0, kPi / 2));
    expectChain(quarter, {50, 77.614f, 100, 100}, {0, 0, 22.386f, 50}, 1e-3f);
    Chain back{std::vector<float>(4), std::vector<float>(4)};
    EXPECT_TRUE(pzCubicBezier::convertArc(back.xs.data(), back.ys.data(), 0, 0, 100, 100, 0, -kPi / 2));
    expectChain(back, {50, 22.386f, 0, 0}, {0, 0, 22.386f, 50}, 1e-3f);
    Chain untouched{{7, 7, 7, 7}, {7, 7, 7, 7}};
    EXPECT_FALSE(pzCubicBezier::convertArc(untouched.xs.data(), untouched.ys.data(), 0, 0, 100, 100, 0, 1e-11f));
    expectChain(untouched, {7, 7, 7, 7}, {7, 7, 7, 7}, 0.0f);
}

TEST(BezierOutline, EndpointForm) {
    struct Case {
        const char* name;
        Chain chain;
        bool drawn;
        std::vector<float> xs, ys;
    };
    const Case cases[] = {
        {"half over the top", endpointArc(0, 50, 100, 50, 50, 50, 0, false, true), true,
         {0, 0, 100, 100}, {50, -16.667f, -16.667f, 50}},
        {"half under the bottom", endpointArc(0, 50, 100, 50, 50, 50, 0, false, false), true,
         {0, 0, 100, 100}, {50, 116.667f, 116.667f, 50}},
        {"radii grow to the chord", endpointArc(0, 50, 100, 50, 10, 10, 0, false, true), true,
         {0, 0, 100, 100}, {50, -16.667f, -16.667f, 50}},
        {"three quarters", endpointArc(0, 50, 50, 0, 50, 50, 0, true, false), true,
         {0, 0, 53.857f, 85.355f, 116.854f, 94.545f, 50}, {50, 94.545f, 116.854f, 85.355f, 53.857f, 0, 0}},
        {"one quarter", endpointArc(0, 50, 50, 0, 50, 50, 0, false, true), true,
         {0, 0, 22.386f, 50}, {50, 22.386f, 0, 0}},
        {"no chord", endpointArc(3, 4, 3, 4, 50, 50, 0, false, true), false, {}, {}},
        {"no radius", endpointArc(0, 0, 10, 0, 0.00005f, 50, 0, false, true), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!c.chain.xs.empty(), c.drawn);
        expectChain(c.chain, c.xs, c.ys, 2e-3f);
    }
}

TEST(BezierOutline, EndpointFormSkipsTinyArcsOfFlatEllipses) {
    // A chord that spans 0.05 rad of the ellipse, in both orientations.
    const float sweep = 0.05f;
    const auto chordOn = [sweep](float rx, float ry) {
        return endpointArc(rx, 0, rx * std::cos(sweep), ry * std::sin(sweep), rx, ry, 0, false, true);
    };
    EXPECT_TRUE(chordOn(2.0f, 0.5f).xs.empty());
    EXPECT_EQ(chordOn(0.5f, 2.0f).xs.size(), 4u);
}

TEST(BezierOutline, EndpointFormHonoursTheRotation) {
    for (const float rotation : {0.3f, 1.0f, -2.0f, 3.5f}) {
        for (const bool large : {false, true}) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << (large ? " large" : " small"));
            const Chain chain = endpointArc(10, 20, 80, 60, 60, 30, rotation, large, true);
            ASSERT_FALSE(chain.xs.empty());
            EXPECT_NEAR(chain.xs.front(), 10, 0.01);
            EXPECT_NEAR(chain.ys.front(), 20, 0.01);
            EXPECT_NEAR(chain.xs.back(), 80, 0.01);
            EXPECT_NEAR(chain.ys.back(), 60, 0.01);
        }
    }
}

TEST(BezierOutline, AgreesWithTheDoubleOutlines) {
    const std::vector<Chain> expected = doubleOutlines();
    ASSERT_EQ(expected.size(), 9u);
    Chain oval{std::vector<float>(12), std::vector<float>(12)};
    pzCubicBezier::convertOval(oval.xs.data(), oval.ys.data(), 0, 0, 100, 50);
    expectChain(oval, expected[0].xs, expected[0].ys, 1e-4f);
    pzCubicBezier::convertOval(oval.xs.data(), oval.ys.data(), -20, 30, 7, 300);
    expectChain(oval, expected[1].xs, expected[1].ys, 1e-4f);
    const float arcs[][2] = {{0, 1.5f}, {0.3f, 3.0f}, {-1, 4.5f}, {2, 6.2f}, {0, 2 * kPi}, {1, -5.9f}, {0.5f, -0.2f}};
    for (std::size_t i = 0; i < std::size(arcs); ++i) {
        SCOPED_TRACE(testing::Message() << "arc from " << arcs[i][0] << " through " << arcs[i][1]);
        Chain chain;
        const std::int32_t pieces =
            pzCubicBezier::appendArc(chain.xs, chain.ys, 10, 20, 200, 120, arcs[i][0], arcs[i][1]);
        EXPECT_EQ(static_cast<std::size_t>(3 * pieces + 1), chain.xs.size());
        expectChain(chain, expected[2 + i].xs, expected[2 + i].ys, 1e-3f);
    }
}

TEST(BezierOutline, LongArcsStayNearTheOval) {
    for (const float sweep : {3.0f, 5.0f, 6.28f, 2 * kPi, -6.2f}) {
        SCOPED_TRACE(sweep);
        Chain chain;
        pzCubicBezier::appendArc(chain.xs, chain.ys, 0, 0, 100, 100, 0.4f, sweep);
        for (std::size_t i = 0; i < chain.xs.size(); ++i) {
            const float distance = std::hypot(chain.xs[i] - 50, chain.ys[i] - 50);
            EXPECT_LT(distance, 50 * 1.16f) << "point " << i;  // a quarter's controls lie at 1.1 radii
            EXPECT_GT(distance, 49.99f) << "point " << i;
        }
    }
    Chain none;
    EXPECT_EQ(pzCubicBezier::appendArc(none.xs, none.ys, 0, 0, 100, 100, 0, 0), 0);
    EXPECT_TRUE(none.xs.empty());
}
