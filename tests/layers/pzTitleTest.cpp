/*
 * These tests check how a title block made of a title, a subtitle and a background is measured,
 * placed and turned into a layer. Texts and background are created first, then the block is
 * measured, and only then is it positioned against a plot area, since the position depends on the
 * size. Placing it can also change the rectangle passed in, which tells the caller how much room
 * the block took. Expected positions are mostly worked out from measured text widths, so they do
 * not hang on particular font metrics.
 */
#include "layers/pzTitle.h"

#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"

#include "geometry/pzAlignment.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzPath2DOLD.h"
#include "settings/pzUserSettings.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

namespace {

using Trelvin::pzAlignment;

class TitleTest : public testing::Test {
protected:
    // A title with both texts, the title text the wider one.
    void setTexts(pzTitle& title) {
        // The text objects must exist before their strings can be set. The getters return const
        // pointers, hence the casts.
        title.createTitle();
        title.createSubTitle();
        const_cast<pzTextOLD*>(title.getTitle())->setString(L"A rather long title");
        const_cast<pzTextOLD*>(title.getSubTitle())->setString(L"short");
    }
    pzUserSettings settings;
};

TEST_F(TitleTest, AnEmptyTitleTakesNoRoomAndSitsAtTheOffsets) {
    pzTitle title(&settings);
    title.setLocation(pzAlignment::kTopLeft);
    title.setXOffsetDC(3.0f);
    title.setYOffsetDC(4.0f);
    title.setUpDimension();
    EXPECT_EQ(title.getWidth(), 0.0f);
    EXPECT_EQ(title.getHeight(), 0.0f);
    const float area[4] = {0.0f, 0.0f, 400.0f, 300.0f};
    float free[4] = {10.0f, 20.0f, 300.0f, 200.0f};
    title.setUpPositionInside(area, free);
    // The offsets count from the free rectangle, not from the area: 10 + 3 = 13 and 20 + 4 = 24.
    // With no size to reserve, the free rectangle keeps its corner.
    EXPECT_EQ(title.getLeft(), 13.0f);
    EXPECT_EQ(title.getTop(), 24.0f);
    EXPECT_EQ(free[0], 10.0f);
    EXPECT_EQ(free[1], 20.0f);
}

TEST_F(TitleTest, TheNarrowerTextIsAlignedToTheWiderOne) {
    struct Case {
        std::int16_t alignment;
        float share;   // of the width difference that the subtitle is moved right
    };
    // With texts 120 and 40 wide, centring would move the subtitle by 0.5 * 80 to 140. The value 7
    // is none of the three named alignments and behaves like left.
    for (const Case c : {Case{pzAlignment::kLeft, 0.0f}, Case{pzAlignment::kCenter, 0.5f},
                         Case{pzAlignment::kRight, 1.0f}, Case{7, 0.0f}}) {
        SCOPED_TRACE(c.alignment);
        pzTitle title(&settings);
        setTexts(title);
        title.setTitleAlignment(c.alignment);
        title.setUpDimension();
        title.setLeft(100.0f);
        pzTextOLD* text = const_cast<pzTextOLD*>(title.getTitle());
        pzTextOLD* sub = const_cast<pzTextOLD*>(title.getSubTitle());
        // With equal widths every share would give the same position and the rows would prove
        // nothing.
        ASSERT_GT(text->getWidth(), sub->getWidth());
        EXPECT_NEAR(text->getLeft(), 100.0f, 0.01f);
        EXPECT_NEAR(sub->getLeft(), 100.0f + c.share * (text->getWidth() - sub->getWidth()), 0.01f);
    }
}

TEST_F(TitleTest, ABackgroundBorderIsPartOfTheBlockAndItsRoom) {
    pzTitle title(&settings);
    setTexts(title);
    title.createBackground();
    const pzBasicStroke border(2.0f);
    const_cast<pzPath2DOLD*>(title.getBackground())->setBorderStroke(&border);
    // Margins are set to zero so that the border is the only thing added to the text width.
    title.setUseRelativeMargins(false);
    title.setMargins(0.0f, 0.0f, 0.0f, 0.0f);
    title.setUpDimension();
    const float textWidth = const_cast<pzTextOLD*>(title.getTitle())->getWidth();
    EXPECT_NEAR(title.getWidth(), textWidth + 2.0f, 0.01f);

    // Placed outside a fixed plot area at the top left: the room is one border wider.
    title.setLocation(pzAlignment::kTopLeft);
    // For a text 50 wide the block measures 52 and takes 54, so the outer left edge goes from 100
    // to 46 and the title's left is 47.
    const float area[4] = {100.0f, 100.0f, 300.0f, 200.0f};
    float outer[4] = {100.0f, 100.0f, 300.0f, 200.0f};
    title.setUpPositionOutside2(area, area, outer);
    EXPECT_NEAR(outer[0], 100.0f - (2.0f + title.getWidth()), 0.01f);
    // The path's left edge lies half a border inside the room.
    EXPECT_NEAR(title.getLeft(), outer[0] + 1.0f, 0.01f);
}

TEST_F(TitleTest, FineTuningOnTheSameRectangleMovesNothing) {
    pzTitle title(&settings);
    setTexts(title);
    title.createBackground();
    title.setLocation(pzAlignment::kTopCenter);
    title.setUpDimension();
    const float area[4] = {0.0f, 50.0f, 400.0f, 250.0f};
    float outer[4] = {0.0f, 50.0f, 400.0f, 250.0f};
    title.setUpPositionOutside2(area, area, outer);
    // Noted after the first placement; tuning against the same rectangle has to come out as a
    // shift of zero.
    const float left = title.getLeft();
    const float top = title.getTop();
    title.fineTunePosition(area);
    EXPECT_NEAR(title.getLeft(), left, 0.001f);
    EXPECT_NEAR(title.getTop(), top, 0.001f);
}

TEST_F(TitleTest, ItsLayerHoldsBackgroundSubtitleAndTitleInThatOrder) {
    pzUserSettings own;
    pzLayerManager manager(&own);
    pzTitle empty(&settings);
    empty.setUpLayer(&manager);
    EXPECT_TRUE(manager.isEmpty());

    pzTitle title(&settings);
    setTexts(title);
    title.createBackground();
    title.setUpLayer(&manager);
    ASSERT_EQ(manager.getNumOfLayers(), 1);
    const pzLayer& layer = *manager.getNthLayer(0);
    EXPECT_EQ(layer.getTypeID(), pzLayer::kTitle);
    // Later shapes are drawn over earlier ones, so the background must come first or it would
    // cover the texts. The casts below rely on this order as well.
    ASSERT_EQ(layer.getNumOfShapes(), 3);
    EXPECT_EQ(layer.getNthShape(0)->getID(), pzGObjectOLD::kPath2D);
    EXPECT_EQ(static_cast<const pzTextOLD*>(layer.getNthShape(1))->getInputString(), L"short");
    EXPECT_EQ(static_cast<const pzTextOLD*>(layer.getNthShape(2))->getInputString(), L"A rather long title");

    // Passing a title's address makes a copy; only the pointer's type tells this constructor from
    // the one taking settings. The copy has text objects of its own with the same string.
    const pzTitle copy(&title);
    EXPECT_NE(copy.getTitle(), title.getTitle());
    EXPECT_EQ(copy.getTitle()->getInputString(), L"A rather long title");
}

} // namespace
