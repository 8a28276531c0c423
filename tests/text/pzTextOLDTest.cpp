#include "text/pzTextOLD.h"

#include "pzFixedFont.h"
#include "pzTraceDevice.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using pztest::FixedFont;
using pztest::TraceDevice;

const double kPi = std::acos(-1.0);

// Copies the four edges into a vector, because EXPECT_EQ on the raw pointers would compare
// addresses.
std::vector<float> rect(const float* r) { return {r[0], r[1], r[2], r[3]}; }

// A text measured by a font of fixed metrics: ascent 9, descent 3, leading 2, every
// character one point wide.
class TextTest : public ::testing::Test {
protected:
    // Must stay declared before text, which takes its address: members are built in this order and
    // destroyed in reverse.
    pzUserSettings settings;
    pzTextOLD text{&settings};
    void SetUp() override { text.adoptFont(std::make_unique<FixedFont>(9.0f, 3.0f, 2.0f)); }

    std::vector<std::string> drawn() {
        TraceDevice device;
        text.draw(&device);
        return device.lines();
    }
};

TEST_F(TextTest, AddTextWithThreeArgumentsTakesEveryDefault) {
    pzAssign call(&settings, pzFunction::kAddText);
    call.addFloat(10);
    call.addFloat(20);
    call.addString(L"Hello");
    pzTextOLD added(&call);
    ASSERT_FALSE(added.isError());
    ASSERT_NE(added.getFont(), nullptr);
    EXPECT_NE(added.getPaint(), nullptr);
    EXPECT_EQ(added.getInputString(), L"Hello");
    EXPECT_EQ(added.getXAnchor(), 10.0f);
    EXPECT_EQ(added.getYAnchor(), 20.0f);
    EXPECT_EQ(added.getHAlignment(), pzTextOLD::kHLeft);
    EXPECT_EQ(added.getVAlignment(), pzTextOLD::kVBaseline);
    EXPECT_EQ(added.getOrientation(), 0.0f);
    EXPECT_FALSE(added.hasMaxWidth());
    EXPECT_FALSE(added.hasMaxHeight());
    EXPECT_EQ(added.getEllipsisPosition(), pzTextOLD::kEllipsisEnd);
    // Three given arguments and four defaulted ones make 7, so a default moves the reader on as
    // well.
    EXPECT_EQ(call.getArgumentOffset(), 7);   // font name, size, style and colour read
}

TEST_F(TextTest, AddTextOrientationBelowZeroGetsOneTurnAdded) {
    pzAssign call(&settings, pzFunction::kAddText);
    call.addFloat(10);
    call.addFloat(20);
    call.addString(L"Hello");
    for (int i = 0; i < 6; ++i)
        call.addVoid();   // font name, size, style, colour, alignments
    call.addFloat(static_cast<float>(-kPi / 2));   // the reader hands -90 degrees in radians
    pzTextOLD added(&call);
    EXPECT_FLOAT_EQ(added.getOrientation(), static_cast<float>(3 * kPi / 2));
    EXPECT_TRUE(added.doRunVertical());
}

TEST_F(TextTest, OrientationSetterAddsOneTurnOnce) {
    text.setOrientation(static_cast<float>(-kPi / 2));
    EXPECT_FLOAT_EQ(text.getOrientation(), static_cast<float>(3 * kPi / 2));
    EXPECT_TRUE(text.doRunVertical());
    // One turn is added, not as many as needed: -7 + 6.283 is about -0.717 and stays negative.
    text.setOrientation(-7.0f);
    EXPECT_FLOAT_EQ(text.getOrientation(), static_cast<float>(-7.0 + 2 * kPi));
    text.setOrientation(static_cast<float>(2 * kPi));
    EXPECT_FALSE(text.isHorizontal());
    EXPECT_FALSE(text.doRunHorizontal());
}

TEST_F(TextTest, MeasuresTheWrappedAndCutBlock) {
    text.setString(L"aaa bbb ccc");
    text.setMaxWidth(7.5f);
    EXPECT_EQ(text.getOutputString(), L"aaa bbb ccc");   // measured only when asked
    EXPECT_EQ(text.getNumOfLines(), 2);
    EXPECT_EQ(text.getOutputString(), L"aaa bbb\rccc");
    EXPECT_EQ(text.getStringWidth(), 7.5f);   // a text with a maximum is exactly that wide
    EXPECT_EQ(text.getStringHeight(), 26.0f);
    EXPECT_EQ(text.getMaxDimension(), 26.0f);

    text.setMaxWidth(0.3f);
    EXPECT_EQ(text.getNumOfLines(), 0);
    EXPECT_EQ(text.getOutputString(), L"");
    EXPECT_TRUE(drawn().empty());

    text.setString(L"aa\rbb\rcc");
    text.setMaxWidth(pzTextOLD::kNoMaxWidth);
    // Three lines need 3 x 12 + 2 x 2 = 40, so 39.9 keeps two. Without a maximum width the
    // ellipsis has to fit the widest line, 2, which leaves room for one b.
    text.setMaxHeight(39.9f);
    EXPECT_EQ(text.getNumOfLines(), 2);
    EXPECT_EQ(text.getOutputString(), L"aa\rb\x2026");
    // The third line comes back because measuring starts again from the input string, not from the
    // cut output.
    text.setMaxHeight(40.0f);
    EXPECT_EQ(text.getNumOfLines(), 3);
}

// The block is 4 wide and 12 high. Centre and bottom give x 100 - 2 = 98 and y 50 - 12 = 38; right
// and centre give x 96 and y 50 - 6 = 44.
TEST_F(TextTest, AlignmentsPlaceTheBlockAndRotationTurnsItsBox) {
    text.setString(L"abcd");
    text.setAnchor(100, 50);
    EXPECT_EQ(rect(text.getStringBounds()), (std::vector<float>{100, 41, 104, 53}));   // baseline: top = y - ascent
    text.setHAlignment(pzTextOLD::kHCenter);
    text.setVAlignment(pzTextOLD::kVBottom);
    EXPECT_EQ(rect(text.getStringBounds()), (std::vector<float>{98, 38, 102, 50}));
    text.setHAlignment(pzTextOLD::kHRight);
    text.setVAlignment(pzTextOLD::kVCenter);
    EXPECT_EQ(rect(text.getStringBounds()), (std::vector<float>{96, 44, 100, 56}));

    // The centre is (98, 50), so the turned box reaches 6 to each side and 2 up and down.
    // getStringBounds() keeps the unturned block.
    text.setOrientation(static_cast<float>(kPi / 2));   // width and height swap about the centre
    const float* box = text.getBounds();
    EXPECT_NEAR(box[0], 92.0f, 1e-4f);
    EXPECT_NEAR(box[1], 48.0f, 1e-4f);
    EXPECT_NEAR(box[2], 104.0f, 1e-4f);
    EXPECT_NEAR(box[3], 52.0f, 1e-4f);
    EXPECT_EQ(rect(text.getStringBounds()), (std::vector<float>{96, 44, 100, 56}));
}

TEST_F(TextTest, GeometryMovesTheAnchorOnly) {
    text.setString(L"abcd");
    text.setAnchor(10, 20);
    text.rotate(0.0001f, 0, 0);   // too small to turn
    EXPECT_EQ(text.getXAnchor(), 10.0f);
    text.flip(2, 0, 30);
    EXPECT_EQ(text.getXAnchor(), 10.0f);
    EXPECT_EQ(text.getYAnchor(), 40.0f);
    EXPECT_EQ(text.getVAlignment(), pzTextOLD::kVBaseline);
    text.setLeft(50);
    EXPECT_EQ(text.getLeft(), 50.0f);

    // The point test uses the bounds as they stand; the others bring them up to date.
    text.translate(100.0f, 0.0f);
    // The bounds still stand at x 50 to 54 and y 31 to 43 from before the move. This check has to
    // come before the next one, which refreshes them to x 150 to 154.
    EXPECT_TRUE(text.contains(51.0f, 35.0f));
    EXPECT_TRUE(text.contains(151.0f, 35.0f, 1.0f, 1.0f));
}

TEST_F(TextTest, DrawsOnlyVisibleTextAndItsShadowWhenItHasOne) {
    text.setString(L" \t\r\n");
    EXPECT_TRUE(drawn().empty());
    text.setString(L"ab");
    text.setAnchor(10, 20);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"drawText2D paint [10.00 11.00 12.00 23.00]"}));
    text.setShadow();
    // The shadow lies 3 right and 3 down of the text and is drawn first, so the text covers it.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"drawText2D shadow [13.00 14.00 15.00 26.00]",
                                                 "drawText2D paint [10.00 11.00 12.00 23.00]"}));
    text.setIsVisible(false);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(TextTest, ATextWithoutAFontMeasuresAndDrawsNothing) {
    text.setString(L"abc");
    text.adoptFont(nullptr);
    EXPECT_EQ(text.getStringWidth(), 0.0f);
    EXPECT_EQ(text.getNumOfLines(), 0);
    EXPECT_TRUE(drawn().empty());
    text.setFont(nullptr);   // nothing to reset
    EXPECT_EQ(text.getFont(), nullptr);
}

TEST_F(TextTest, AutomaticMaximaComeFromTheOfferedRectangle) {
    const float bar[4] = {0, 0, 5, 100};
    text.setMaxDimension(bar);   // no automatic maxima: nothing changes
    EXPECT_EQ(text.getMaxWidth(), -1.0f);
    text.setMaxWidth(pzTextOLD::kUseAutoWidth);
    text.setMaxHeight(pzTextOLD::kUseAutoHeight);
    // The width 5 - 7.8 is negative and is raised to 1; the height becomes 95.8. These numbers
    // replace the automatic markers, so a second offer finds nothing to resolve.
    text.setMaxDimension(bar);
    EXPECT_EQ(text.getMaxWidth(), 1.0f);                     // 5 - 0.65 x 12 is below 1
    EXPECT_FLOAT_EQ(text.getMaxHeight(), 100.0f - 12.0f * 0.35f);
    text.setMaxDimension(bar);                               // resolved values stay
    EXPECT_EQ(text.getMaxWidth(), 1.0f);
}

TEST_F(TextTest, CopiesCarryTheMeasuredResult) {
    text.setString(L"aaa bbb");
    text.setMaxWidth(4.5f);
    // Asking for the line count measures the source before it is copied. Reading the copy's output
    // string does not measure, so the wrapped text must have come across with the copy.
    ASSERT_EQ(text.getNumOfLines(), 2);
    pzTextOLD copy(text);
    ASSERT_FALSE(copy.isError());
    EXPECT_EQ(copy.getOutputString(), L"aaa\rbbb");
    EXPECT_EQ(rect(copy.getStringBounds()), rect(text.getStringBounds()));
    EXPECT_FLOAT_EQ(copy.getFont()->getAscent(), 9.0f);
}

} // namespace
