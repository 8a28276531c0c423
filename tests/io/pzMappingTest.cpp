/*
 * Checks the arithmetic that decides where a picture lands. The PrepareMapping tests give a source
 * a destination and an anchor rectangle and look at the grid of copies it returns. The
 * ImageMapping tests set a source size, adjustment and location, call setUpDestinationRect, and
 * read back the destination and anchor rectangles and the tile counts. Rectangles are left, top,
 * right, bottom throughout, and no picture is loaded.
 */
#include "io/pzImageMapping.h"
#include "io/pzReadURL.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// The origin is x then y, but the counts are rows then columns.
struct Grid {
    std::array<float, 2> origin;
    std::array<std::int32_t, 2> counts;
};

Grid mapOver(std::array<float, 4> destination, std::array<float, 4> anchor) {
    // A default source is enough, because the grid is worked out from the two rectangles alone.
    const pzReadURL source;
    Grid grid{};
    source.prepareMapping(destination.data(), anchor.data(), grid.origin.data(), grid.counts.data());
    return grid;
}

std::array<float, 4> destinationOf(const pzImageMapping& mapping) {
    std::array<float, 4> rect{};
    mapping.getDestinationRect(rect.data());
    return rect;
}

std::array<float, 4> anchorOf(const pzImageMapping& mapping) {
    std::array<float, 4> rect{};
    mapping.getAnchorRect(rect.data());
    return rect;
}

} // namespace

// In the third case the anchor is 20 x 10 at (30, 20). Stepping left gives 10, then -10, and
// stepping up gives 10, then 0, so the origin is (-10, 0). From there 110 / 20 rounds up to 6
// columns, and 50 / 10 gives 5 rows. An anchor already left of the destination is not moved
// forward: from -100 to 50 in steps of 10 makes 15 columns.
TEST(PrepareMapping, CopiesCoverTheDestinationFromAnOriginLeftAndAboveTheAnchor) {
    struct Case {
        std::array<float, 4> destination, anchor;
        std::array<float, 2> origin;
        std::int32_t rows, columns;
    };
    const Case cases[] = {
        {{0, 0, 100, 50}, {0, 0, 100, 50}, {0, 0}, 1, 1},
        {{0, 0, 100, 50}, {10, 10, 110, 60}, {0, 0}, 1, 1},      // same size, moved: the destination's corner
        {{0, 0, 100, 50}, {30, 20, 50, 30}, {-10, 0}, 5, 6},
        {{0, 0, 100, 100}, {0, 0, 40, 40}, {0, 0}, 3, 3},
        {{0, 0, 50, 10}, {-100, 0, -90, 10}, {-100, 0}, 1, 15},  // copies before the destination count too
        {{0, 0, 100, 50}, {0, 0, 0.4F, 10}, {0, 0}, 0, 0},       // below half a unit: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor[0] << "," << c.anchor[1] << "," << c.anchor[2]);
        const Grid grid = mapOver(c.destination, c.anchor);
        EXPECT_FLOAT_EQ(grid.origin[0], c.origin[0]);
        EXPECT_FLOAT_EQ(grid.origin[1], c.origin[1]);
        EXPECT_EQ(grid.counts[0], c.rows);
        EXPECT_EQ(grid.counts[1], c.columns);
    }
}

TEST(PrepareMapping, AFarAnchorStepsBackToTheDestination) {
    // The anchor is 0.5 wide and a million units away, so the way back takes about two million
    // steps' worth of distance.
    const Grid grid = mapOver({0, 0, 10, 10}, {1.0e6F, 0, 1.0e6F + 0.5F, 10});
    EXPECT_LE(grid.origin[0], 0.001F);
    EXPECT_GT(grid.origin[0], -0.5F);
    // Covering 10 units takes 20 copies of 0.5. Rounding may leave the origin just left of zero,
    // and then one more is needed to reach the right edge.
    EXPECT_EQ(grid.counts[1], 20 + (grid.origin[0] < 0.0F ? 1 : 0));
}

TEST(UrlSource, ReportsNoSizeUntilOneIsSetAndDrawingLeavesItClosed) {
    pzReadURL source;
    EXPECT_EQ(source.getSourceID(), pzExternal::kURL);
    EXPECT_EQ(source.getWidth(), -1);
    source.setDimension(200, 100);
    EXPECT_EQ(source.getWidth(), 200);
    EXPECT_EQ(source.getHeight(), 100);
    // Opened first, so the closed state expected below is the one that follows both an open and a
    // draw.
    source.open();
    const float destination[4] = {0, 0, 10, 10};
    source.draw(destination);
    EXPECT_FALSE(source.getIsOpen());
    EXPECT_FALSE(source.isError());
}

TEST(ImageMapping, SizesAndPlacesThePictureByAdjustmentLocationAndProportion) {
    struct Case {
        const char* name;
        std::int16_t adjustment, location;
        bool proportional;
        std::int32_t sourceWidth, sourceHeight;
        std::array<float, 4> target;
        std::array<float, 4> destination;   // left, top, right, bottom
    };
    const Case cases[] = {
        {"fit", pzImageMapping::kReduceOrEnlarge, 5, false, 200, 100, {10, 20, 110, 70}, {10, 20, 110, 70}},
        {"reduce to half", pzImageMapping::kReduce, 5, true, 200, 100, {0, 0, 100, 100}, {0, 25, 100, 75}},
        {"reduce never grows", pzImageMapping::kReduce, 5, true, 50, 40, {0, 0, 100, 100}, {25, 30, 75, 70}},
        {"enlarge", pzImageMapping::kEnlarge, 5, false, 150, 40, {0, 0, 100, 100}, {-25, 0, 125, 100}},
        {"crop bottom right", pzImageMapping::kCrop, 9, false, 30, 20, {0, 0, 100, 50}, {70, 30, 100, 50}},
        {"edge within tolerance", pzImageMapping::kReduceOrEnlarge, 1, false, 10, 10, {0, 0, 100.0005F, 50},
         {0, 0, 100, 50}},
        {"fractional edge rounds up", pzImageMapping::kReduceOrEnlarge, 1, false, 10, 10, {0, 0, 100.2F, 50},
         {0, 0, 101, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzImageMapping mapping;
        mapping.setAdjustment(c.adjustment);
        mapping.setLocation(c.location);
        mapping.setIsProportional(c.proportional);
        mapping.setSourceWidth(c.sourceWidth);
        mapping.setSourceHeight(c.sourceHeight);
        // The rectangles are computed here from the values set above, so the setters must come
        // first.
        mapping.setUpDestinationRect(c.target.data());
        const auto destination = destinationOf(mapping);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(destination[i], c.destination[i]) << i;
        // Without tiling the anchor is the destination itself.
        EXPECT_EQ(anchorOf(mapping), destination);
    }
}

TEST(ImageMapping, AZeroSourceEmptiesTheRectanglesButKeepsTheirCorners) {
    pzImageMapping mapping;
    mapping.setSourceWidth(30);
    mapping.setSourceHeight(30);
    const float target[4] = {5, 6, 50, 60};
    mapping.setUpDestinationRect(target);
    mapping.setSourceWidth(0);
    // The first call left non-empty rectangles, so the zeros below can come only from this second
    // one. A zero size means an empty picture, unlike -1, which stands for an unknown size.
    mapping.setUpDestinationRect(target);
    EXPECT_DOUBLE_EQ(mapping.getDestinationWidth(), 0.0);
    EXPECT_DOUBLE_EQ(mapping.getAnchorHeight(), 0.0);
    EXPECT_FLOAT_EQ(destinationOf(mapping)[0], 5.0F);
    EXPECT_EQ(mapping.getNumOfColumns(), 0);
}

TEST(ImageMapping, TilingAnchorsOneTileAndCountsTheTiles) {
    pzImageMapping mapping;
    mapping.setAdjustment(pzImageMapping::kTile);
    mapping.setLocation(1);
    mapping.setSourceWidth(30);
    mapping.setSourceHeight(30);
    const float target[4] = {0, 0, 100, 90};
    mapping.setUpDestinationRect(target);
    EXPECT_EQ(destinationOf(mapping), (std::array<float, 4>{0, 0, 100, 90}));
    EXPECT_EQ(anchorOf(mapping), (std::array<float, 4>{0, 0, 30, 30}));
    EXPECT_TRUE(mapping.isTiled());
    // A partly visible tile counts: 100 / 30 is 3.33, which makes 4 columns, while 90 / 30 makes
    // exactly 3 rows.
    EXPECT_EQ(mapping.getNumOfColumns(), 4);
    EXPECT_EQ(mapping.getNumOfRows(), 3);   // an exact multiple gives that multiple

    const float anchor[4] = {5, 5, 25, 25};
    // The given 20 x 20 anchor replaces the one derived from the 30 x 30 source and the location.
    mapping.setUpDestinationRect(target, anchor, 0);   // user-defined: the anchor stays put
    EXPECT_EQ(anchorOf(mapping), (std::array<float, 4>{5, 5, 25, 25}));

    pzImageMapping copy;
    // Copies the computed rectangles along with the settings, so the copy needs no set-up call of
    // its own.
    copy.set(&mapping);
    EXPECT_EQ(destinationOf(copy), destinationOf(mapping));
    EXPECT_EQ(anchorOf(copy), anchorOf(mapping));
    // A null argument resets the mapping to its defaults, where sizes are -1 rather than 0.
    copy.set(nullptr);
    EXPECT_EQ(copy.getAdjustment(), pzImageMapping::kReduceOrEnlarge);
    EXPECT_EQ(copy.getLocation(), 5);
    EXPECT_EQ(copy.getSourceWidth(), -1);
    EXPECT_DOUBLE_EQ(copy.getDestinationWidth(), -1.0);
}
