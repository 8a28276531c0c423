/*
 * Checks single legend items, from the marker parts they own to the shapes they add to a layer.
 * The marker type picks area, symbol and line, which share one marker box, and the text is placed
 * against that box on the side the location names. The layout test sets the text first, then the
 * size of the cell, then its corner, and reads the result back from the bounds of the parts.
 * Expected text positions are worked out from a text measured in the same pinned font.
 */
#include "chart/legend/pzLegendItem.h"

#include "geometry/pzAlignment.h"
#include "text/pzArrowSymbol.h"
#include "graphics/pzGObject2D.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "pzLegendTestFont.h"
#include "settings/pzUserSettings.h"
#include "text/pzBasicSymbol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Trelvin::pzAlignment;
using legendtest::DejaVu;

const float kNoClip[4] = {0, 0, 1000, 1000};

struct Box {
    float left, top, right, bottom;
};

// getBounds fills left, top, right and bottom in that order, and the brace list maps them onto the
// named sides.
Box boundsOf(pzGObjectOLD& object) {
    float b[4];
    object.getBounds(b);
    return {b[0], b[1], b[2], b[3]};
}

TEST(LegendItem, MarkerBitsChooseTheParts) {
    struct Case {
        std::int16_t type;
        bool area, symbol, line;
        float width;   // of the marker
    };
    const float longLine = 12.0f * 1.8f;   // 21.599998 in single precision, not 21.6
    // Bit 1 gives the area, 2 the symbol and 4 the line, so 5 is area and line. This holds for the
    // types up to 7 here: 12 carries bit 4 yet has no line, 13 keeps just its area, and the
    // negative types have no part at all. A line stretches the marker from 12 to 1.8 times that
    // width, and the area with it.
    const Case cases[] = {
        {0, false, false, false, 0},      {1, true, false, false, 12},     {2, false, true, false, 7},
        {4, false, false, true, longLine}, {5, true, false, true, longLine}, {6, false, true, true, longLine},
        {7, true, true, true, longLine},  {12, false, false, false, 0},    {13, true, false, false, 12},
        {-1, false, false, false, 0},     {-5, false, false, false, 0},
    };
    // An exact check, since EXPECT_FLOAT_EQ below tolerates four units in the last place and would
    // accept 21.6f as well.
    EXPECT_EQ(longLine, 21.599998f);
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        pzLegendStandardItem item(&settings, c.type, pzGObject2D::kShapeRect, 12, 12, 6, pzAlignment::kCenterRight);
        EXPECT_EQ(item.hasArea(), c.area);
        EXPECT_EQ(item.hasSymbol(), c.symbol);
        EXPECT_EQ(item.hasLine(), c.line);
        EXPECT_FLOAT_EQ(item.getMarkerWidth(), c.width);
        if (c.area) {
            EXPECT_FLOAT_EQ(item.getArea()->getWidth(), c.line ? longLine : 12.0f);
            EXPECT_FLOAT_EQ(item.getArea()->getHeight(), 12.0f);
        }
        if (c.line) {
            EXPECT_FLOAT_EQ(item.getLine()->getHeight(), 0.0f);   // a line adds no height
        }
    }
}

TEST(LegendItem, PartsLineUpOnTheMarker) {
    pzUserSettings settings;
    // Each of these types has bit 4, so getLine can be dereferenced without asking; 5 has no
    // symbol and 6 no area.
    for (std::int16_t type : {std::int16_t{5}, std::int16_t{6}, std::int16_t{7}}) {
        SCOPED_TRACE(type);
        pzLegendStandardItem item(&settings, type, pzGObject2D::kShapeRect, 12, 12, 6, pzAlignment::kCenterRight);
        item.setMarkerLeft(40);
        item.setMarkerTop(20);
        const Box line = boundsOf(*item.getLine());
        EXPECT_FLOAT_EQ(line.left, 40);
        if (item.hasArea()) {
            const Box area = boundsOf(*item.getArea());
            EXPECT_FLOAT_EQ(line.top, (area.top + area.bottom) / 2);   // through the area's middle
        }
        // With the left edge at 40 and a marker 21.6 wide the middle is 50.8. The line's top
        // serves as the vertical reference because type 6 has no area to measure against.
        if (item.hasSymbol()) {
            const Box symbol = boundsOf(*item.getSymbol());
            EXPECT_NEAR((symbol.left + symbol.right) / 2, (line.left + line.right) / 2, 1e-4);   // centred
            EXPECT_NEAR((symbol.top + symbol.bottom) / 2, line.top, 1e-4);
        }
    }
}

TEST(LegendItem, AnUnknownShapeGivesAnEmptyAreaAndASecondMarkerKeepsMissingParts) {
    pzUserSettings settings;
    // Shape 9 is unknown: the area part exists but holds no points, so hasArea does not tell
    // whether there is an outline to draw.
    pzLegendStandardItem item(&settings, 1, 9, 12, 12, 6, pzAlignment::kCenterRight);
    ASSERT_TRUE(item.hasArea());
    EXPECT_EQ(item.getArea()->getNumOfPoints(), 0);
    // setMarker adds the parts its type names and leaves the others, so 1 followed by 2 has both
    // area and symbol.
    item.setMarker(2, pzGObject2D::kShapeRect, 12, 12);
    EXPECT_TRUE(item.hasArea());   // not named again, kept
    EXPECT_TRUE(item.hasSymbol());
}

TEST(LegendItem, OnlyABasicSymbolIsCopiedIntoTheMarker) {
    pzUserSettings settings;
    pzLegendStandardItem item(&settings, 2, pzGObject2D::kShapeRect, 12, 12, 6, pzAlignment::kCenterRight);
    pzBasicSymbol cross(&settings);
    cross.setType(pzBasicSymbol::kCross);
    item.setSymbol(&cross);
    ASSERT_TRUE(item.hasSymbol());
    EXPECT_EQ(item.getSymbol()->getType(), pzBasicSymbol::kCross);
    const pzArrowSymbol arrow(&settings);
    // The arrow also removes the cross set before; the old symbol does not stay as a fallback.
    item.setSymbol(&arrow);
    EXPECT_FALSE(item.hasSymbol());   // drawn as nothing rather than as a wrong bullet
    // The item was given no text either, so no shape is left to add.
    pzLayer layer(51, kNoClip);
    item.addToLayer(layer);
    EXPECT_TRUE(layer.isEmpty());
}

TEST_F(DejaVu, StandardItemsPlaceMarkerAndTextInTheirCell) {
    pzUserSettings settings;
    pzTextOLD text(&settings);
    legendtest::pinFont(text);
    text.setString(L"Sales");
    const float tw = text.getWidth();
    const float th = text.getHeight();
    // Makes sure the text is wider than the 12 wide marker, so that std::max(mw, tw) below takes
    // the text's width.
    ASSERT_GT(tw, 20.0f);
    const float g = 6, mw = 12, mh = 12, C = 100, R = 40, x = 10, y = 50;
    struct Case {
        std::int16_t location;
        float width, height, markerLeft, textLeft, markerTop, textTop;
    };
    // The cell starts at 10, 50 and measures 100 by 40. With the text at the right, the marker
    // stands at 10 and the text at 10 + 12 + 6 = 28; the marker's top is 50 + (40 - 12) / 2 = 64.
    // With the text at the left the marker moves to the far edge, 10 + 100 - 12 = 98. A corner
    // location offsets the text in both directions, so width and height each include the gap.
    const Case cases[] = {
        {pzAlignment::kCenterRight, tw + mw + g, std::max(mh, th), x, x + mw + g, y + (R - mh) / 2, y + (R - th) / 2},
        {pzAlignment::kCenterLeft, tw + mw + g, std::max(mh, th), x + C - mw, x + C - mw - g - tw, y + (R - mh) / 2,
         y + (R - th) / 2},
        {pzAlignment::kCenterCenter, std::max(mw, tw), std::max(mh, th), x + (C - mw) / 2, x + (C - tw) / 2,
         y + (R - mh) / 2, y + (R - th) / 2},
        {pzAlignment::kTopLeft, tw + mw + g, th + mh + g, x + C - mw, x + C - mw - g - tw, y + R - mh,
         y + R - mh - g - th},
        {pzAlignment::kBottomCenter, std::max(mw, tw), th + mh + g, x + (C - mw) / 2, x + (C - tw) / 2, y,
         y + mh + g},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        pzLegendStandardItem item(&settings, 1, pzGObject2D::kShapeRect, mw, mh, g, c.location);
        item.setText(text);
        EXPECT_NEAR(item.getWidth(), c.width, 1e-3);
        EXPECT_NEAR(item.getHeight(), c.height, 1e-3);
        item.setColumnWidth(C);
        item.setRowHeight(R);
        item.setLeft(x);
        item.setTop(y);
        const Box area = boundsOf(*item.getArea());
        const Box label = boundsOf(*item.getText());
        EXPECT_NEAR(area.left, c.markerLeft, 1e-3);
        EXPECT_NEAR(label.left, c.textLeft, 1e-3);
        EXPECT_NEAR(area.top, c.markerTop, 1e-3);
        EXPECT_NEAR(label.top, c.textTop, 1e-3);
        float b[4];
        item.getBounds(b);
        // The item's bounds are the union of marker and text, whichever of them reaches further.
        EXPECT_FLOAT_EQ(b[0], std::min(area.left, label.left));
        EXPECT_FLOAT_EQ(b[3], std::max(area.bottom, label.bottom));
    }
    // Without a marker the item is its text and the gap.
    pzLegendStandardItem bare(&settings, 0, pzGObject2D::kShapeRect, mw, mh, g, pzAlignment::kCenterRight);
    // Type 0 has a marker width of 0 whatever mw says, yet the gap of 6 stays in the sum.
    bare.setText(text);
    EXPECT_NEAR(bare.getWidth(), tw + g, 1e-3);
}

TEST_F(DejaVu, AnItemDrawsAreaLineSymbolThenText) {
    pzUserSettings settings;
    pzTextOLD text(&settings);
    legendtest::pinFont(text);
    text.setString(L"A");
    // Type 7 is 1 + 2 + 4, all three marker parts, which with the text makes four shapes.
    pzLegendStandardItem item(&settings, 7, pzGObject2D::kShapeRect, 12, 12, 6, pzAlignment::kCenterRight);
    item.setText(text);
    pzLayer layer(51, kNoClip);
    item.addToLayer(layer);
    ASSERT_EQ(layer.getNumOfShapes(), 4);
    EXPECT_EQ(layer.getNthShape(0)->getID(), pzGObjectOLD::kPath2D);
    EXPECT_EQ(layer.getNthShape(1)->getID(), pzGObjectOLD::kLine2D);
    EXPECT_EQ(layer.getNthShape(2)->getID(), pzGObjectOLD::kBasicSymbol);
    EXPECT_EQ(layer.getNthShape(3)->getID(), pzGObjectOLD::kText);

    // A bubble item accepts a text but reports no width and adds no shape.
    pzLegendBubbleItem bubble(&settings);
    bubble.setText(text);
    EXPECT_EQ(bubble.getWidth(), 0.0f);
    pzLayer empty(51, kNoClip);
    bubble.addToLayer(empty);
    EXPECT_TRUE(empty.isEmpty());
}

}  // namespace
