/*
 * Checks a clip region that is drawn like other objects but only changes the device's clip. A
 * script call supplies an operation and a figure; the clip turns the figure into a path it owns,
 * and draw hands path and operation to the device. Without a path it either resets the region or
 * does nothing, depending on its type. The last test runs out of memory at one allocation after
 * another to see how errors are reported.
 */
#include "graphics/pzClip2D.h"

#include "graphics/pzPath2DOLD.h"
#include "errors/pzError.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "support/pzAllocationFailure.h"

#include "pzShapeTestSupport.h"
#include "pzTraceDevice.h"

#include <gtest/gtest.h>

namespace {

using pztest::Arg;
using pztest::makeCall;

class Clip2D : public testing::Test {
protected:
    pzUserSettings settings;
};

}  // namespace

TEST_F(Clip2D, ResetLiftsTheClip) {
    auto call = makeCall(&settings, pzFunction::kAddClipReset, {});
    pzClip2D clip(call.get());
    EXPECT_EQ(clip.getType(), pzClip2D::kRegionReset);
    EXPECT_FALSE(clip.hasPath());
    pztest::TraceDevice device;
    clip.draw(&device);
    EXPECT_EQ(device.text(), "resetClipRegion\n");
}

TEST_F(Clip2D, ScriptRegionsReachTheDeviceWithTheirOperation) {
    // The empty first argument ends up as an intersection. Width 11 and height 6 become spans of
    // 10 and 5, so the path runs from 10 to 20 and from 20 to 25.
    auto rect = makeCall(&settings, pzFunction::kAddClipRect, {Arg::empty(), 10, 20, 11, 6});
    pzClip2D intersect(rect.get());
    EXPECT_EQ(intersect.getType(), pzClip2D::kRegionIntersection);
    ASSERT_TRUE(intersect.hasPath());
    pztest::TraceDevice device;
    intersect.draw(&device);
    EXPECT_EQ(device.text(),
              "setClipRegion verbs 2 3 3 3 1 points 10.00 25.00 20.00 25.00 20.00 20.00 10.00 20.00 winding 1 op 1\n");

    auto oval = makeCall(&settings, pzFunction::kAddClipOval, {2, 0, 0, 50, 50});
    pzClip2D difference(oval.get());
    device.clear();
    difference.draw(&device);
    ASSERT_EQ(device.lines().size(), 1u);
    EXPECT_NE(device.lines()[0].find(" op 2"), std::string::npos);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test; the curve points are left unchecked.
    EXPECT_EQ(device.lines()[0].rfind("setClipRegion verbs 2 5 5 5 5 1 ", 0), 0u);

    // The shadow and body passes draw nothing: a clip casts no shadow.
    device.clear();
    difference.drawShadowOnly(&device);
    difference.drawWithoutShadow(&device);
    EXPECT_TRUE(device.lines().empty());
}

TEST_F(Clip2D, PlaceholderClipHasNoPath) {
    pzClip2D clip(&settings);
    EXPECT_EQ(clip.getType(), pzClip2D::kRegionNew);
    EXPECT_FALSE(clip.hasPath());
    EXPECT_EQ(clip.getLeft(), 0);
    EXPECT_EQ(clip.getBounds(), nullptr);
    EXPECT_FALSE(clip.contains(0.0f, 0.0f));
    // Starting from ones shows that the call really writes zeros when there is no path, rather
    // than leaving the array alone.
    float bounds[4] = {1, 1, 1, 1};
    clip.getBounds(bounds);
    EXPECT_EQ(bounds[2], 0);
    clip.translate(5.0f, 5.0f);   // nothing to move
    pztest::TraceDevice device;
    clip.draw(&device);
    EXPECT_TRUE(device.lines().empty());
}

TEST_F(Clip2D, StoredOperations) {
    struct Case {
        std::int16_t given, stored;
    };
    // The values -1 to 3 are stored as given, and others fall back to -1.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, -1}, {7, -1}, {-5, -1}};
    pzClip2D clip(&settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        clip.setType(c.given);
        EXPECT_EQ(clip.getType(), c.stored);
    }
}

TEST_F(Clip2D, PathsAreOwnedAndCopiedDeeply) {
    auto rect = makeCall(&settings, pzFunction::kAddClipRect, {3, 0, 0, 11, 11});
    pzClip2D clip(rect.get());
    EXPECT_EQ(clip.getType(), pzClip2D::kRegionUnion);
    clip.translate(5.0f, 0.0f);
    EXPECT_FLOAT_EQ(clip.getLeft(), 5);

    pzClip2D copy(&clip);
    ASSERT_TRUE(copy.hasPath());
    // Different addresses with equal positions show a deep copy, so each clip can move or free its
    // path without touching the other's.
    EXPECT_NE(copy.getPath(), clip.getPath());
    EXPECT_EQ(copy.getType(), pzClip2D::kRegionUnion);
    EXPECT_EQ(copy.getPath()->getX(), clip.getPath()->getX());

    // Removing the path keeps the operation, while set with null further down resets both.
    copy.setPath(nullptr);   // frees only the path
    EXPECT_FALSE(copy.hasPath());
    EXPECT_EQ(copy.getType(), pzClip2D::kRegionUnion);

    clip.set(nullptr);   // back to the defaults
    EXPECT_FALSE(clip.hasPath());
    EXPECT_EQ(clip.getType(), pzClip2D::kRegionNew);
}

TEST_F(Clip2D, TooFewPolygonPointsLeaveAnEmptyPath) {
    // Four numbers make only two points, too few for a polygon. The path object still exists, so
    // hasPath alone does not mean there is anything to clip to.
    auto polygon = makeCall(&settings, pzFunction::kAddClipPolygon, {1, 1, std::vector<float>{0, 10, 0, 10}});
    pzClip2D clip(polygon.get());
    ASSERT_TRUE(clip.hasPath());
    EXPECT_TRUE(clip.getPath()->isEmpty());
}

// A figure the script got wrong is the clip's own path error, kept for its creator to report;
// memory that runs out anywhere while the clip reads its call is exhausted memory, reported by
// the clip or (when it could not even keep that) by its creator, which catches the throw.
TEST_F(Clip2D, AReadingErrorIsKeptAndRunningOutOfMemoryIsNeverAPathError) {
    // The last segment gives an x of 100 and no y, so the path cannot be completed.
    auto broken = makeCall(&settings, pzFunction::kAddClipPath, {3, std::vector<float>{2, 0, 0, 3, 100}});
    const pzClip2D refused(broken.get());
    ASSERT_TRUE(refused.isError());
    EXPECT_EQ(refused.getError()->getErrorCode(), pzError::kPathError);
    EXPECT_EQ(refused.getError()->getLocation(), L"pzPath2DOLD/assignPath/2");

    // This figure is well formed, so an error in the loop below can only come from memory.
    auto square = makeCall(&settings, pzFunction::kAddClipPath,
                           {3, std::vector<float>{2, 0, 0, 3, 10, 0, 3, 10, 10, 3, 0, 10, 1}});
    int failures = 0;
    // Each round lets one more allocation succeed before the failure, so every allocation made
    // while reading is hit in turn. The loop ends at the first round in which none failed.
    for (long n = 0; n < 200; ++n) {
        SCOPED_TRACE(n);
        // The call is reused, so its read position goes back to the start before each round.
        square->setArgumentOffset(0);
        bool failed = false;
        bool thrown = false;
        std::int16_t code = pzError::kNoError;
        {
            // The failure is confined to this inner block because the test's own checks allocate
            // too. Its outcome is copied to a plain bool before the block ends.
            const pztest::FailAllocationAfter fail(n);
            try {
                const pzClip2D clip(square.get());
                code = clip.isError() ? clip.getError()->getErrorCode() : pzError::kNoError;
            } catch (...) {
                thrown = true;
            }
            failed = fail.failed();
        }
        if (!failed) {
            EXPECT_EQ(code, pzError::kNoError);
            break;
        }
        ++failures;
        EXPECT_TRUE(thrown || code == pzError::kOutOfMemory) << "code " << code;
    }
    // Without this check the loop would also pass if no allocation had ever been made to fail.
    EXPECT_GT(failures, 0);
}
