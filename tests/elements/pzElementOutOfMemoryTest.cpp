/*
 * Makes allocations fail at chosen points while holders, themes and text strokes are assigned,
 * copied or built, and expects the out-of-memory code to be thrown. The loops raise n, the number
 * of allocations let through, until the operation succeeds, so failures at successive points are
 * met in turn. Inputs are built before a guard starts, so that their own allocations are not
 * counted.
 */
#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzPaint.h"
#include "elements/paints/pzPaintTheme.h"
#include "elements/paints/pzPatternHatching.h"
#include "elements/paints/pzStroke.h"
#include "elements/paints/pzStrokeBasic.h"
#include "elements/paints/pzStrokeMarker.h"
#include "elements/paints/pzStrokeText.h"
#include "elements/paints/pzStrokeTheme.h"

#include "pzElementTestSupport.h"
#include "support/pzAllocationFailure.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Trelvin;
using pzelementtest::thrown;

namespace {
constexpr std::int32_t kOutOfMemory = 5000;

using FailAfter = pztest::FailAllocationAfter;

pzPath2D square(double size)
{
    pzPath2D path;
    path.addRect(0, 0, size, size);
    return path;
}
} // namespace

// Fails each allocation of `target = source` in turn: the assignment either succeeds or
// throws kOutOfMemory and leaves the target as it was; a copy construction throws the same.
template <class T>
void assignUnderFailures(const T& before, const T& source)
{
    std::uint32_t failures = 0;
    for (long n = 0; n < 200; ++n) {
        SCOPED_TRACE(n);
        // A new target each round, so that one failed assignment cannot affect the next.
        T target = before;
        std::int32_t code = 0;
        {
            // The guard ends with this block; the comparisons below may need memory.
            const FailAfter fail(n);
            code = thrown([&] { target = source; }).code;
        }
        // Code 0 means that nothing was thrown: n has passed the last allocation the assignment
        // needs.
        if (code == 0) {
            EXPECT_EQ(target, source);
            break;
        }
        ++failures;
        EXPECT_EQ(code, kOutOfMemory);
        EXPECT_EQ(target, before);
        // Copying must fail at the same n, so it has to allocate at least as often as the
        // assignment did up to here.
        const FailAfter fail(n);
        EXPECT_EQ(thrown([&] { T copy(source); }).code, kOutOfMemory);
    }
    // Without a single failure the loop would have shown nothing.
    EXPECT_GT(failures, 0u);
}

TEST(ElementOutOfMemory, HoldersThatCannotCopyKeepWhatTheyHeld)
{
    const pzStroke marker(pzStrokeMarker(
        pzStrokeMarkerData(pzStrokeEssentials::ordinary(), {square(1), square(2), square(3)}, 1.0, pzOrientation2D()),
        pzString(L"big"), pzString()));
    assignUnderFailures(pzStroke(pzStrokeBasic(pzStrokeBasic::kBasic)), marker);

    const pzPaint gradient(pzColorGradientLinear(
        pzColorGradientLinearData(pzColorGradientData({pzColorGradientStop(pzColor(pzColor::kRed), 0.0),
                                                       pzColorGradientStop(pzColor(pzColor::kBlue), 0.5),
                                                       pzColorGradientStop(pzColor(pzColor::kGreen), 1.0)},
                                                      pzColorGradientData::kReflect),
                                  pzPoint2D(0, 0), pzPoint2D(4, 4)),
        pzString(L"g"), pzString()));
    // The targets differ in what has to survive: a basic stroke above, a plain colour here and an
    // unset paint next.
    assignUnderFailures(pzPaint(pzColor(1, 2, 3, 1.0)), gradient);
    assignUnderFailures(pzPaint(), pzPaint(pzPatternHatching(pzPatternHatching::kHatch), pzColor(), pzColor()));
}

TEST(ElementOutOfMemory, ListsThatCannotBeStoredThrowOutOfMemory)
{
    const std::vector<pzStroke> strokes(3, pzStroke(pzStrokeBasic(1)));
    const auto t = thrown([&strokes] {
        // Being local to the lambda, the guard is gone once the exception leaves it.
        const FailAfter fail(0);
        pzStrokeTheme theme(strokes, pzString(), pzString());
    });
    EXPECT_EQ(t.code, kOutOfMemory);
    const std::vector<pzPaint> paints(2, pzPaint(pzColor(9, 9, 9, 1.0)));
    EXPECT_EQ(thrown([&paints] {
                  // One allocation succeeds and the second fails, so the error comes after the
                  // work has begun.
                  const FailAfter fail(1);
                  pzPaintTheme theme(paints, pzString(), pzString());
              }).code,
              kOutOfMemory);
}

TEST(ElementOutOfMemory, KindsThatCannotStoreTheirValuesThrowOutOfMemory)
{
    const pzStrokeTextData data(pzStrokeEssentials::ordinary(), pzString(L"a text long enough to live on the heap"),
                                pzFont());
    const pzString name(L"a name long enough to live on the heap");
    const pzString description(L"and a description to match it");
    // Wrapped before the guard exists, because std::function may allocate for its captures.
    const std::function<void()> make = [&] { pzStrokeText stroke(data, name, description); };
    std::uint32_t failures = 0;
    for (long n = 0; n < 100; ++n) {
        SCOPED_TRACE(n);
        std::int32_t code = 0;
        {
            const FailAfter fail(n);
            code = thrown(make).code;
        }
        if (code == 0)
            break;
        ++failures;
        EXPECT_EQ(code, kOutOfMemory);
    }
    EXPECT_GT(failures, 0u);
}
