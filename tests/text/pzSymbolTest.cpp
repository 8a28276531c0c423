/*
 * Checks the box that symbols have in common, then basic symbols, arrow heads, lists, and symbols
 * made of text, a texture or other objects. The box is worked out from centre, dimension and
 * offsets, while what is drawn may differ in size or place, so box and trace are checked apart.
 * Traces hold one text line per device call, in order, which also shows shadows going ahead of
 * bodies. Symbols read from a script call start at the call's argument position, and the tests
 * check where that position is left.
 */
#include "text/pzArrowSymbol.h"
#include "text/pzBasicSymbol.h"
#include "text/pzSymbolArray.h"
#include "text/pzTextOLD.h"
#include "text/pzTextSymbol.h"
#include "text/pzTextureSymbol.h"
#include "text/pzUserDefinedSymbol.h"

#include "graphics/pzBasicPaint.h"
#include "graphics/pzStrokeOLD.h"
#include "pzFixedFont.h"
#include "pzShapeTestSupport.h"
#include "pzTraceDevice.h"
#include "script/pzFunction.h"
#include "script/pzLimits.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using pztest::TraceDevice;

std::vector<float> boundsOf(pzGObjectOLD& object) {
    float b[4];
    object.getBounds(b);
    return {b[0], b[1], b[2], b[3]};
}

// Uses a new device each time, so the lines hold the output of this one drawing.
std::vector<std::string> drawn(pzGObjectOLD& object) {
    TraceDevice device;
    object.draw(&device);
    return device.lines();
}

class SymbolTest : public ::testing::Test {
protected:
    pzUserSettings settings;
};

// ---- symbol base ---------------------------------------------------------------------

TEST_F(SymbolTest, BoxFollowsCentreDimensionAndOffsetsButNotOrientation) {
    pzTextureSymbol symbol(&settings);
    // Fresh defaults read as the zero box: it is recomputed before it is read.
    EXPECT_EQ(boundsOf(symbol), (std::vector<float>{0, 0, 0, 0}));

    // Centre 10, 20 plus offsets 1, -1 gives 11, 19. Half of 4 by 6 to either side makes 9 to 13
    // and 16 to 22.
    symbol.setCenter(10, 20);
    symbol.setDimension(4, 6);
    symbol.setOffsets(1, -1);
    EXPECT_EQ(boundsOf(symbol), (std::vector<float>{9, 16, 13, 22}));
    float centre[2];
    symbol.getBoundsCenter(centre);
    EXPECT_EQ(centre[0], 11.0f);
    EXPECT_EQ(centre[1], 19.0f);
    EXPECT_EQ(symbol.getWidth(), 4.0f);
    EXPECT_EQ(symbol.getHeight(), 6.0f);

    symbol.setOrientation(1.0f);
    EXPECT_EQ(boundsOf(symbol), (std::vector<float>{9, 16, 13, 22}));

    // Every edge belongs to the box.
    EXPECT_TRUE(symbol.contains(9, 16));
    EXPECT_TRUE(symbol.contains(13, 22));
    EXPECT_FALSE(symbol.contains(8.99f, 16));
    const float box[4] = {9, 16, 13, 22};
    EXPECT_TRUE(symbol.contains(box));
    // Given as x, y, width, height: far edges at 13 and 22 still count as inside, while a width of
    // 4.5 ends at 13.5 and does not.
    EXPECT_TRUE(symbol.contains(9, 16, 4, 6));
    EXPECT_FALSE(symbol.contains(9, 16, 4.5f, 6));

    // A new centre is seen by the next hit test without a read in between.
    symbol.setCenter(100, 100);
    // The box is now 99 to 103 by 96 to 102, with this point at its centre; the old box would miss
    // it.
    EXPECT_TRUE(symbol.contains(101, 99));
}

TEST_F(SymbolTest, LeftEdgeAndFlipsMoveOnlyTheCentre) {
    pzTextureSymbol symbol(&settings);
    symbol.setDimension(4, 4);
    symbol.setXOffset(2);
    symbol.setLeft(5);   // the offset is not taken into account
    EXPECT_EQ(symbol.getXCenter(), 7.0f);
    // setLeft put the centre at 5 + 4 / 2 = 7. Reading the edge adds the offset, 7 + 2 - 2 = 7, so
    // getLeft does not return the 5 that was set.
    EXPECT_EQ(symbol.getLeft(), 7.0f);

    struct Case {
        std::int16_t axis;
        float x, y;
    };
    // Mirrored about 10, 0: axis 1 turns x into 2 * 10 - 4 = 16, axis 2 turns y into 2 * 0 - 3 =
    // -3, and axis 3 does both. Codes 0 and 4 change nothing.
    const Case cases[] = {{1, 16, 3}, {0, 4, 3}, {4, 4, 3}, {2, 4, -3}, {3, 16, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        // Set again in each turn, because the flips would otherwise build on one another.
        symbol.setCenter(4, 3);
        symbol.flip(c.axis, 10, 0);
        EXPECT_EQ(symbol.getXCenter(), c.x);
        EXPECT_EQ(symbol.getYCenter(), c.y);
    }
    symbol.setCenter(4, 3);
    // Without a point, flip and rotate leave the centre where it is.
    symbol.flip(1);
    symbol.rotate(1.0f);
    EXPECT_EQ(symbol.getXCenter(), 4.0f);
    EXPECT_EQ(symbol.getYCenter(), 3.0f);
    // Half a turn about the origin negates both coordinates. Pi is not exact as a float, hence the
    // tolerance below.
    symbol.rotate(static_cast<float>(std::acos(-1.0)), 0, 0);
    EXPECT_NEAR(symbol.getXCenter(), -4.0f, 1e-5f);
    EXPECT_NEAR(symbol.getYCenter(), -3.0f, 1e-5f);
}

// ---- basic symbol --------------------------------------------------------------------

TEST_F(SymbolTest, BasicSymbolTypesSizesAndExtents) {
    pzBasicSymbol symbol(&settings);
    // Types from 0 to 18 are stored as given. A value on either side becomes 2, which is also the
    // type of a new symbol.
    const std::pair<std::int16_t, std::int16_t> types[] = {{19, 2}, {-1, 2}, {18, 18}, {0, 0}, {5, 5}};
    for (const auto& [given, stored] : types) {
        SCOPED_TRACE(given);
        symbol.setType(given);
        EXPECT_EQ(symbol.getType(), stored);
    }
    // Sizes are held between 0 and 10000, and the width follows the size that was stored, not the
    // one asked for.
    symbol.setSize(-5);
    EXPECT_EQ(symbol.getSize(), 0.0f);
    EXPECT_EQ(symbol.getWidth(), 0.0f);
    symbol.setSize(20000);
    EXPECT_EQ(symbol.getSize(), 10000.0f);

    struct Extent {
        std::int16_t type;
        float factor;
        bool hollow;
    };
    // Size 10 gives 14.1421 for the diamond and 15.1967 for both triangles, while the bar stays at
    // 10. The comparison allows a few float steps, so the factors in use must be these
    // five-decimal ones: the full root of 2 would give 14.14214 and fail.
    const Extent extents[] = {{pzBasicSymbol::kDiamond, 1.41421f, false}, {pzBasicSymbol::kBullet, 1.12838f, false},
                              {pzBasicSymbol::kUpTriangle, 1.51967f, false}, {pzBasicSymbol::kHBar, 1.0f, false},
                              {pzBasicSymbol::kCircle, 1.12838f, true}, {pzBasicSymbol::kHollowUpTriangle, 1.51967f, true}};
    symbol.setSize(10);
    for (const Extent& e : extents) {
        SCOPED_TRACE(e.type);
        symbol.setType(e.type);
        EXPECT_FLOAT_EQ(symbol.getMaxSize(), 10.0f * e.factor);
        EXPECT_EQ(symbol.isHollow(), e.hollow);
    }
}

TEST_F(SymbolTest, BasicSymbolHandsTheDeviceItsTypeSizeAndOffsetCentre) {
    pzBasicSymbol symbol(&settings);
    symbol.setCenter(10, 20);
    symbol.setOffsets(2, 3);
    // A new symbol has type 2 and size 7. The offsets are already added to the centre handed over:
    // 10 + 2 and 20 + 3.
    EXPECT_EQ(drawn(symbol), (std::vector<std::string>{"drawSymbol paint 2 7.00 12.00 23.00"}));

    symbol.setShadow();
    ASSERT_TRUE(symbol.hasShadow());
    EXPECT_EQ(drawn(symbol), (std::vector<std::string>{"drawSymbol shadow 2 7.00 12.00 23.00",
                                                       "drawSymbol paint 2 7.00 12.00 23.00"}));
    // The shadow is still set, so type none has to hold back shadow and body alike, as hiding does
    // for the square below.
    symbol.setType(pzBasicSymbol::kNone);
    EXPECT_TRUE(drawn(symbol).empty());
    symbol.setType(pzBasicSymbol::kSquare);
    symbol.setIsVisible(false);
    EXPECT_TRUE(drawn(symbol).empty());
}

TEST_F(SymbolTest, AddSymbolDrawsItsSizeInsideASevenPointBox) {
    auto call = pztest::makeCall(&settings, pzFunction::kAddSymbol, {10, 20, 3, 20});
    pzBasicSymbol symbol(call.get());
    EXPECT_EQ(symbol.getSize(), 20.0f);
    // The size of 20 reaches the device, but the box keeps a side of 7: 10 - 3.5 = 6.5 to 10 + 3.5
    // = 13.5.
    EXPECT_EQ(boundsOf(symbol), (std::vector<float>{6.5f, 16.5f, 13.5f, 23.5f}));
    EXPECT_EQ(drawn(symbol), (std::vector<std::string>{"drawSymbol paint 3 20.00 10.00 20.00"}));

    auto none = pztest::makeCall(&settings, pzFunction::kAddSymbol, {10, 20, 0, 20});
    pzBasicSymbol empty(none.get());
    // With shape 0 the box has no width, even though a size of 20 was given.
    EXPECT_EQ(empty.getWidth(), 0.0f);
    EXPECT_TRUE(drawn(empty).empty());
}

// ---- arrow symbol --------------------------------------------------------------------

class ArrowTest : public SymbolTest {
protected:
    // settings belongs to the base class and is therefore built before the arrow that takes its
    // address.
    pzArrowSymbol arrow{&settings};
    void SetUp() override {
        // Fill, stroke and paint are all needed: solid heads use the fill, while hollow heads and
        // those that shrink to lines use the border.
        arrow.setBorderStroke();
        arrow.setBorderPaint();
        arrow.setFillPaint();
        arrow.setCenter(50, 50);
    }
};

TEST_F(ArrowTest, HeadGeometryByOrientationAndShape) {
    // The centre is the tip. The head is 16 long and 8 wide, so its base lies at y 66 from x 46 to
    // 54. The third point is the notch, which sits on the base line while the inset is 0.
    EXPECT_EQ(drawn(arrow), (std::vector<std::string>{
                                "fillPolygon2D paint 50.00 50.00 46.00 66.00 50.00 66.00 54.00 66.00 [none] winding 1"}));
    arrow.setOffsets(30, 30);   // offsets never move the head
    // A quarter turn takes a distance (x, y) from the tip to (-y, x): (-4, 16) becomes (-16, -4),
    // which is the point 34, 46.
    arrow.setOrientation(static_cast<float>(std::acos(-1.0) / 2));
    EXPECT_EQ(drawn(arrow), (std::vector<std::string>{
                                "fillPolygon2D paint 50.00 50.00 34.00 46.00 34.00 50.00 34.00 54.00 [none] winding 1"}));
    // Orientation, hollowness and inset are put back before the next shape is tried. The offsets
    // of 30 stay on and change nothing.
    arrow.setOrientation(0);

    arrow.setHeadIsHollow(true);
    EXPECT_EQ(drawn(arrow), (std::vector<std::string>{
                                "drawPolygon2D paint 50.00 50.00 46.00 66.00 50.00 66.00 54.00 66.00 [none] closed"}));
    arrow.setHeadIsHollow(false);

    // The notch moves to 66 - 16 = 50. The head then has no area to fill, so the border draws it
    // even though it is solid.
    arrow.setHeadInset(16);   // the notch reaches the tip: two strokes
    EXPECT_EQ(drawn(arrow), (std::vector<std::string>{"drawLine2D paint 46.00 66.00 50.00 50.00 [none]",
                                                      "drawLine2D paint 50.00 50.00 54.00 66.00 [none]"}));
    arrow.setHeadInset(0);
    arrow.setHeadLength(0);   // a bar across the tip
    EXPECT_EQ(drawn(arrow), (std::vector<std::string>{"drawLine2D paint 46.00 50.00 54.00 50.00 [none]"}));
    // The length is still 0, so with no width either not even the bar is left.
    arrow.setHeadWidth(0);
    EXPECT_TRUE(drawn(arrow).empty());
}

TEST_F(ArrowTest, DrawingLeavesTheStrokeAsItWas) {
    arrow.setHeadIsHollow(true);   // outlined, so the stroke reaches the device
    pzBasicSymbol marker(&settings);
    // The arrow and the basic symbol draw through different device calls, and the shadow makes
    // both passes run, so each path gets the chance to alter the stroke.
    for (pzSymbol* symbol : {static_cast<pzSymbol*>(&arrow), static_cast<pzSymbol*>(&marker)}) {
        symbol->setShadow();
        const pzStrokeOLD* stroke = symbol->getBorderStroke();
        ASSERT_NE(stroke, nullptr);
        // Saved as values because the pointer alone would not reveal a stroke that was changed in
        // place.
        const float width = stroke->getLineWidth();
        const std::int16_t cap = stroke->getLineCap();
        TraceDevice device;
        symbol->draw(&device);
        EXPECT_EQ(device.lastStroke, stroke);   // lent, not copied or replaced
        EXPECT_EQ(symbol->getBorderStroke(), stroke);
        EXPECT_EQ(stroke->getLineWidth(), width);
        EXPECT_EQ(stroke->getLineCap(), cap);
    }
}

TEST_F(ArrowTest, ShadowPassUsesTheSamePoints) {
    arrow.setShadow();
    const auto lines = drawn(arrow);
    // Stops here on a wrong count, since the next check reads the first line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "fillPolygon2D shadow 50.00 50.00 46.00 66.00 50.00 66.00 54.00 66.00 [none] winding 1");
}

TEST_F(ArrowTest, HeadSettersClampAndSizeTheBox) {
    // The greater of length 16 and width 8.
    EXPECT_EQ(arrow.getMaxSize(), 16.0f);
    arrow.setHeadLength(20000);
    EXPECT_EQ(arrow.getHeadLength(), 10000.0f);
    EXPECT_EQ(arrow.getHeight(), 10000.0f);
    arrow.setHeadLength(16);
    // A negative inset puts the notch beyond the base, so the box grows to 16 + 4 = 20. The
    // positive inset further down stays within the length and leaves 16.
    arrow.setHeadInset(-4);
    EXPECT_EQ(arrow.getHeight(), 20.0f);
    arrow.setHeadLength(16);
    arrow.setHeadInset(4);
    EXPECT_EQ(arrow.getHeight(), 16.0f);
    arrow.setHeadInset(-20000);
    EXPECT_EQ(arrow.getHeadInset(), -10000.0f);
    arrow.setHeadLength(5);
    arrow.setHeadWidth(12);
    // The greater of length 5 and width 12; the inset, still at -10000, does not count here.
    EXPECT_EQ(arrow.getMaxSize(), 12.0f);
}

TEST_F(SymbolTest, ArrowFromALineCallStoresItsHeadUnclampedAndReturnsToItsPlace) {
    // x1, y1, x2, y2, stroke, paint pair, placement, then length, width, inset, hollow
    auto call = pztest::makeCall(&settings, pzFunction::kAddArrow,
                                 {0, 0, 10, 10, pztest::Arg::empty(), pztest::Arg::empty(), pztest::Arg::empty(), 2,
                                  20000, 6, 2, 1},
                                 7);
    // Reading starts at argument 7, the 2 that follows the seven arguments of the line; 20000, 6,
    // 2 and 1 come after it. The length is stored as given, whereas setHeadLength would cut it to
    // 10000.
    pzArrowSymbol arrow(call.get());
    EXPECT_EQ(arrow.getHeadLength(), 20000.0f);
    EXPECT_EQ(arrow.getHeadWidth(), 6.0f);
    EXPECT_EQ(arrow.getHeadInset(), 2.0f);
    EXPECT_TRUE(arrow.getHeadIsHollow());
    EXPECT_EQ(arrow.getWidth(), 0.0f);   // the dimension stays 0 by 0
    // The position is put back after reading, so the next reader of the call finds it at 7 again.
    EXPECT_EQ(call->getArgumentOffset(), 7);
}

TEST_F(SymbolTest, SymbolStyleSetsTheDimensionAndLeavesThePositionWhereItWas) {
    auto call = pztest::makeCall(&settings, pzFunction::kSymbolStyle, {3, 12}, 0);
    pzBasicSymbol symbol(&settings);
    symbol.assign(call.get());
    EXPECT_EQ(symbol.getType(), pzBasicSymbol::kSquare);
    EXPECT_EQ(symbol.getSize(), 12.0f);
    EXPECT_EQ(symbol.getWidth(), 12.0f);
    EXPECT_EQ(call->getArgumentOffset(), 0);

    // The same arguments under another function code: the box goes from 12 back to 7, and the
    // argument position moves on to 3 instead of returning to 0. Code that reads on after assign
    // has to allow for both outcomes.
    auto fitting = pztest::makeCall(&settings, pzFunction::kCurveFittingSymbolStyle, {3, 12}, 0);
    symbol.assign(fitting.get());
    EXPECT_EQ(symbol.getWidth(), 7.0f);   // only the symbol style sizes the box
    EXPECT_EQ(fitting->getArgumentOffset(), 3);
}

// ---- symbol list ---------------------------------------------------------------------

TEST_F(SymbolTest, ListKeepsIndependentCopiesAndNullEntries) {
    pzSymbolArray list(&settings);
    const float max = pzLimits::kMaxFloatValue;
    EXPECT_EQ(boundsOf(list), (std::vector<float>{max, max, -max, -max}));
    // Right minus left is -max - max, which leaves the float range and becomes minus infinity. The
    // width of an empty list is therefore no usable number.
    EXPECT_EQ(list.getWidth(), -std::numeric_limits<float>::infinity());

    pzBasicSymbol basic(&settings);
    basic.setCenter(5, 5);
    pzUserDefinedSymbol userDefined(&settings);
    EXPECT_TRUE(list.addSymbol(&basic));
    EXPECT_TRUE(list.addSymbol(nullptr));
    EXPECT_TRUE(list.addSymbol(&userDefined));
    // Null and the user-defined symbol each take a slot but leave it empty, so the count is not
    // the number of usable symbols; hasNthSymbol tells them apart.
    EXPECT_EQ(list.getNumOfSymbols(), 3);
    EXPECT_TRUE(list.hasNthSymbol(0));
    EXPECT_FALSE(list.hasNthSymbol(1));
    EXPECT_FALSE(list.hasNthSymbol(2));
    // An index outside the list gives null and does not wrap round as it does in pzLabelArray.
    EXPECT_EQ(list.getNthSymbol(3), nullptr);
    EXPECT_EQ(list.getNthSymbol(-1), nullptr);

    basic.setCenter(100, 100);   // the list's copy stays where it was
    EXPECT_EQ(list.getNthSymbol(0)->getXCenter(), 5.0f);

    // Has to step over the two empty entries. The copy's centre goes from 5 to 10, and its left
    // edge is then 10 - 3.5 = 6.5.
    list.translate(5.0f, 0.0f);
    EXPECT_EQ(list.getNthSymbol(0)->getXCenter(), 10.0f);
    EXPECT_EQ(list.getLeft(), 6.5f);

    // set has to allow for being its own source: emptying the list before copying would lose the
    // symbols.
    list.set(list);   // onto itself: nothing changes
    EXPECT_EQ(list.getNumOfSymbols(), 3);
    float outline[2] = {1, 2};
    EXPECT_FALSE(list.cutOut(outline, outline));
    EXPECT_EQ(outline[0], 1.0f);
    // The cast selects the overload that takes a pointer; null empties the list.
    list.set(static_cast<const pzSymbolArray*>(nullptr));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(SymbolTest, ListBoxIsTheUnionAndShadowsComeFirst) {
    pzSymbolArray list(&settings);
    pzTextureSymbol a(&settings);
    a.setCenter(5, 5);
    a.setDimension(10, 10);
    pzTextureSymbol b(&settings);
    b.setCenter(12.5f, 1.5f);
    b.setDimension(15, 13);
    list.addSymbol(&a);
    list.addSymbol(&b);
    // The first symbol covers 0 to 10 both ways, the second 5 to 20 by -5 to 8. Left and bottom
    // come from the first, top and right from the second.
    EXPECT_EQ(boundsOf(list), (std::vector<float>{0, -5, 20, 10}));

    pzSymbolArray markers(&settings);
    pzBasicSymbol shadowed(&settings);
    shadowed.setShadow();
    shadowed.setCenter(1, 1);
    pzBasicSymbol plain(&settings);
    plain.setCenter(2, 2);
    markers.addSymbol(&shadowed);
    markers.addSymbol(&plain);
    EXPECT_EQ(drawn(markers), (std::vector<std::string>{"drawSymbol shadow 2 7.00 1.00 1.00",
                                                        "drawSymbol paint 2 7.00 1.00 1.00",
                                                        "drawSymbol paint 2 7.00 2.00 2.00"}));
}

// ---- text, texture and user-defined symbols ------------------------------------------

TEST_F(SymbolTest, TextSymbolFitsItsBoxToTheText) {
    pzTextOLD text(&settings);
    text.adoptFont(std::make_unique<pztest::FixedFont>(9.0f, 3.0f, 2.0f));
    text.setString(std::wstring(40, L'x'));
    float size[2];
    text.getDimension(size);
    // Settled first because the symbol's box is taken from this size: 40 characters of 1 point
    // each.
    ASSERT_EQ(size[0], 40.0f);

    pzTextSymbol symbol(&settings);
    symbol.setText(&text);
    ASSERT_FALSE(symbol.isError());
    float dimension[2];
    symbol.getDimension(dimension);
    // The height is ascent 9 plus descent 3. The x offset is minus half the width, and the largest
    // extent is the greater side.
    EXPECT_EQ(dimension[0], 40.0f);
    EXPECT_EQ(dimension[1], 12.0f);
    EXPECT_EQ(symbol.getXOffset(), -20.0f);
    EXPECT_EQ(symbol.getYOffset(), 3.0f);
    EXPECT_EQ(symbol.getMaxSize(), 40.0f);

    // The text's own shadow counts only when the symbol has one.
    symbol.getText()->setShadow();
    for (const std::string& line : drawn(symbol))
        EXPECT_EQ(line.find("shadow"), std::string::npos) << line;
}

TEST_F(SymbolTest, TextureSymbolDrawsNothing) {
    pzTextureSymbol symbol(&settings);
    symbol.setDimension(5, 5);
    EXPECT_TRUE(drawn(symbol).empty());
    EXPECT_FALSE(symbol.hasSymbol());
    // The 5 by 5 dimension does not count, as there is nothing to draw.
    EXPECT_EQ(symbol.getMaxSize(), 0.0f);
}

TEST_F(SymbolTest, UserDefinedSymbolCopiesItsObjectsByKind) {
    pzUserDefinedSymbol symbol(&settings);
    EXPECT_TRUE(drawn(symbol).empty());
    EXPECT_FALSE(symbol.isHollow());

    pzBasicSymbol basic(&settings);
    basic.setCenter(1, 1);
    pzTextOLD text(&settings);
    pzUserDefinedSymbol other(&settings);
    // True does not mean that an object was taken in: null, a text and another user-defined symbol
    // are passed over, and the count stays 0.
    EXPECT_TRUE(symbol.addObject(nullptr));
    EXPECT_TRUE(symbol.addObject(&text));
    EXPECT_TRUE(symbol.addObject(&other));
    EXPECT_EQ(symbol.getNumOfObjects(), 0);
    EXPECT_TRUE(symbol.addObject(&basic));
    // Duplicates are not filtered: adding the same object twice makes two copies, which are both
    // drawn.
    EXPECT_TRUE(symbol.addObject(&basic));
    basic.setCenter(50, 50);   // the copies are independent of it
    EXPECT_EQ(drawn(symbol), (std::vector<std::string>{"drawSymbol paint 2 7.00 1.00 1.00",
                                                       "drawSymbol paint 2 7.00 1.00 1.00"}));

    symbol.translate(5.0f, 0.0f);   // the objects move, the symbol's own centre does not
    EXPECT_EQ(symbol.getXCenter(), 0.0f);
    EXPECT_EQ(drawn(symbol).front(), "drawSymbol paint 2 7.00 6.00 1.00");

    symbol.set(symbol);   // onto itself: nothing changes
    EXPECT_EQ(symbol.getNumOfObjects(), 2);
    pzUserDefinedSymbol copy(symbol);
    EXPECT_EQ(copy.getNumOfObjects(), 2);

    // A new arrow has no fill until setFillPaint is called, as ArrowTest does in SetUp. The two
    // filled symbols already present do not outweigh it.
    pzArrowSymbol unfilled(&settings);   // an object without a fill makes the symbol hollow
    symbol.addObject(&unfilled);
    EXPECT_TRUE(symbol.isHollow());

    symbol.assign(nullptr);   // takes nothing from a call: the defaults, without objects
    EXPECT_EQ(symbol.getNumOfObjects(), 0);
}

} // namespace
