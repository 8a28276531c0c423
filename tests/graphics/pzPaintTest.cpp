/*
 * Checks the paints that fill and stroke shapes, and the shadow that holds one of them. Paints are
 * built from numbers, from script calls made by makeCall or from other paints, and then asked for
 * colour, pattern, transparency and kind. Because a shadow or a copy must own its paint, several
 * tests change or destroy the source before they read the result. The kind returned by getID tells
 * which class a paint pointer may be cast to.
 */
#include "graphics/pzBasicPaint.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzTexturePaintOLD.h"

#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "pzCoreTestSupport.h"
#include "script/pzFunction.h"
#include "values/pzColorOLD.h"

#include <gtest/gtest.h>

using coretest::Arg;
using coretest::makeCall;
using S = std::int16_t;

TEST(PaintBase, StateFlagsOutsideTheKnownOnesAreUndefined)
{
    pzBasicPaint paint;
    EXPECT_EQ(paint.getStateFlag(), pzAppearanceOLD::kNormal);
    paint.setStateFlag(2);
    EXPECT_TRUE(paint.isDimmed());
    // An unknown flag is not ignored: 5 replaces the dimmed state 2 with the undefined one.
    paint.setStateFlag(5);
    EXPECT_EQ(paint.getStateFlag(), pzAppearanceOLD::kUndefined);
    EXPECT_FALSE(paint.isDimmed());
    EXPECT_FALSE(paint.isHilited());
    paint.setStateFlag(3);
    paint.setError(pzError::kOutOfRange);
    // The reset must clear the error as well as the hilited state 3.
    paint.setDefaults();
    EXPECT_EQ(paint.getStateFlag(), pzAppearanceOLD::kNormal);
    EXPECT_FALSE(paint.isError());
}

TEST(BasicPaint, PatternIndexesAndTransparency)
{
    struct Case {
        std::int16_t pattern, alpha;
        bool transparent, translucent, opaque, bw, colour;
    };
    // The three transparency columns can all be false: a one-bit pattern with alpha 0 still
    // paints, so it counts as neither transparent nor translucent nor opaque.
    const Case cases[] = {
        {0, 255, false, false, true, false, false},
        {1, 255, true, false, false, false, false},    // transparent whatever the colour
        {2, 255, false, false, true, false, false},    // the all-painted pattern is a plain colour
        {10, 0, false, false, false, true, false},     // a one-bit pattern always paints
        {64, 255, false, false, true, true, false},
        {65, 255, false, false, true, false, true},
        {128, 128, false, true, false, false, true},
        {129, 0, true, false, false, false, false},    // plain, and its colour is clear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " alpha " << c.alpha);
        const std::int16_t rgba[4] = {10, 20, 30, c.alpha};
        const pzBasicPaint paint(4, rgba, c.pattern);
        EXPECT_EQ(paint.isTransparent(), c.transparent);
        EXPECT_EQ(paint.isTranslucent(), c.translucent);
        EXPECT_EQ(paint.isOpaque(), c.opaque);
        EXPECT_EQ(paint.hasBWPattern(), c.bw);
        EXPECT_EQ(paint.hasColorPattern(), c.colour);
        EXPECT_EQ(paint.hasPattern(), c.bw || c.colour);
    }
}

TEST(BasicPaint, PatternIndexesSelectPredefinedPatterns)
{
    struct Case { std::int16_t index; std::int32_t bw, colour; };
    // Indexes 3 to 64 give a one-bit pattern and lose 1, so 64 becomes 63. Indexes 65 to 128 give
    // a colour pattern and lose 65, so 128 becomes 63. The plain indexes 0, 1, 2 and 129 give -1
    // for both.
    const Case cases[] = {{0, -1, -1}, {1, -1, -1}, {2, -1, -1}, {3, 2, -1}, {64, 63, -1},
                          {65, -1, 0}, {128, -1, 63}, {129, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(pzBasicPaint::toBWPatternIndex(c.index), c.bw);
        EXPECT_EQ(pzBasicPaint::toColorPatternIndex(c.index), c.colour);
    }
}

TEST(BasicPaint, SettersClampAndResetThePattern)
{
    pzBasicPaint paint(S{0}, S{0}, S{0});
    paint.setPatternIndex(40);
    // Setting the components starts afresh, so pattern 40 is dropped.
    paint.set(0, 0, 255);
    EXPECT_EQ(paint.getPatternIndex(), 0);
    EXPECT_EQ(paint.getBlue(), 255);

    // Each component is brought into 0 to 255, so 300 becomes 255, -5 becomes 0 and alpha 999
    // becomes 255.
    paint.set(300, -5, 7, 999);
    EXPECT_EQ(paint.getRed(), 255);
    EXPECT_EQ(paint.getGreen(), 0);
    EXPECT_EQ(paint.getAlpha(), 255);

    // Two values are too few for a colour, so neither 9 is used: red falls back to 0 and alpha to
    // 255.
    const std::int16_t two[2] = {9, 9};
    paint.set(2, two);
    EXPECT_EQ(paint.getRed(), 0);
    EXPECT_EQ(paint.getAlpha(), 255);

    const pzColorOLD colour(1, 2, 3, 4);
    paint.setPatternIndex(12);
    paint.setColor(&colour);
    EXPECT_EQ(paint.getPatternIndex(), 12);   // setColor keeps the pattern
    EXPECT_FLOAT_EQ(paint.getAlphaFactor(), 4.0f / 255.0f);
}

TEST(BasicPaint, LightenAndDarkenWorkedValues)
{
    // Lightening adds the given share of the distance to 255 and drops the fraction: 100 + 0.5 *
    // 155 = 177.5 gives 177, and 0 gives 127.
    pzBasicPaint light(S{100}, S{0}, S{255});
    light.lighten(0.5f);
    EXPECT_EQ(light.getRed(), 177);
    EXPECT_EQ(light.getGreen(), 127);
    EXPECT_EQ(light.getBlue(), 255);
    pzBasicPaint dark(S{100}, S{0}, S{255});
    // Darkening takes the given share off each component: 255 * 0.5 = 127.5 gives 127.
    dark.darken(0.5f);
    EXPECT_EQ(dark.getRed(), 50);
    EXPECT_EQ(dark.getGreen(), 0);
    EXPECT_EQ(dark.getBlue(), 127);
}

TEST(BasicPaint, ScriptColourAndPatternArguments)
{
    struct Case {
        const char* what;
        std::int32_t fn;
        std::vector<Arg> args;
        std::int16_t red, alpha, pattern;
    };
    // Three colour items leave alpha at 255 and a fourth sets it. The next argument is a pattern
    // index for a rectangle, but text does not take it.
    const Case cases[] = {
        {"colour and colour pattern", pzFunction::kAddRect, {{{10, 20, 30}}, {{65}}}, 10, 255, 65},
        {"last one-bit pattern", pzFunction::kAddRect, {{{10, 20, 30}}, {{64}}}, 10, 255, 64},
        {"text has no pattern", pzFunction::kAddText, {{{10, 20, 30}}, {{65}}}, 10, 255, 0},
        {"four items", pzFunction::kAddRect, {{{1, 2, 3, 4}}}, 1, 4, 0},
        {"empty pattern", pzFunction::kAddRect, {{{1, 2, 3}}, {}}, 1, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto call = makeCall(c.fn, c.args);
        const pzBasicPaint paint(call.get());
        EXPECT_FALSE(paint.isError());
        EXPECT_EQ(paint.getRed(), c.red);
        EXPECT_EQ(paint.getAlpha(), c.alpha);
        EXPECT_EQ(paint.getPatternIndex(), c.pattern);
    }
}

TEST(BasicPaint, CopiesAreDeepAndCarryErrors)
{
    // The cast names the pointer type, as a bare nullptr would fit more than one constructor. A
    // null source gives an opaque paint with red 0.
    const pzBasicPaint none(static_cast<const pzBasicPaint*>(nullptr));
    EXPECT_EQ(none.getRed(), 0);
    EXPECT_TRUE(none.isOpaque());

    auto source = std::make_unique<pzBasicPaint>(10, 20, 30, 40);
    source->setPatternIndex(7);
    source->setStateFlag(3);
    const pzBasicPaint copy(source.get());
    // Freeing the source first shows that the copy holds its own values.
    source.reset();
    EXPECT_EQ(copy.getGreen(), 20);
    EXPECT_EQ(copy.getPatternIndex(), 7);
    EXPECT_TRUE(copy.isHilited());

    pzBasicPaint broken(1, 2, 3);
    broken.setError(pzError::kOutOfRange);
    const pzBasicPaint fromBroken(&broken);
    EXPECT_TRUE(fromBroken.isError());
    EXPECT_EQ(fromBroken.getRed(), 0);   // the defaults stay
}

TEST(PaintCopy, ByKindAndIndependent)
{
    pzLinearGradient gradient(0.5, false);
    gradient.addColor(0, 0, 0, 0.0f);
    gradient.addColor(255, 255, 255, 1.0f);
    // createCopy picks the class by the kind of the source, and the caller owns the result. The ID
    // is asserted first because the static_cast below does no check of its own.
    const auto copy = pzPaintOLD::createCopy(&gradient);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->getID(), pzPaintOLD::kLinearGradient);
    auto* linear = static_cast<pzLinearGradient*>(copy.get());
    // Halving the copy's offsets must not touch the source: its last offset stays 1 while the
    // copy's becomes 0.5.
    linear->scaleOffsets(0.5);
    EXPECT_FLOAT_EQ(gradient.getLastOffset(), 1.0f);
    EXPECT_FLOAT_EQ(linear->getLastOffset(), 0.5f);
    EXPECT_DOUBLE_EQ(linear->getAngle(), 0.5);

    const pzRadialGradient radial;
    EXPECT_EQ(pzPaintOLD::createCopy(&radial)->getID(), pzPaintOLD::kRadialGradient);
    const pzTexturePaintOLD texture;
    EXPECT_EQ(pzPaintOLD::createCopy(&texture)->getID(), pzPaintOLD::kTexture);
    EXPECT_EQ(pzPaintOLD::createCopy(nullptr), nullptr);
}

TEST(Shadow, DefaultsAndScriptOffsetsAndPaints)
{
    const pzShadowOLD plain;
    ASSERT_NE(plain.getPaint(), nullptr);
    // The unchecked cast relies on the default paint being a basic one.
    const auto* grey = static_cast<const pzBasicPaint*>(plain.getPaint());
    EXPECT_EQ(grey->getRed(), 136);
    EXPECT_EQ(grey->getAlpha(), 255);
    EXPECT_FLOAT_EQ(plain.getXOffset(), 3.0f);
    EXPECT_FLOAT_EQ(plain.getBlurRadius(), 0.0f);
    EXPECT_TRUE(plain.hasShadow());

    struct Case {
        const char* what;
        std::vector<Arg> args;
        float x, y, blur;
        std::int16_t kind;
        bool hasShadow;
    };
    const std::vector<float> gradient = {1, 0, 0, 0, 0, 0, 0, 255, 1, 255, 255, 255, 255};
    std::vector<float> radial = gradient;
    // The first item picks the kind: 1 is linear, 2 radial, and 3 is unknown to the reader.
    radial[0] = 2;
    std::vector<float> other = gradient;
    other[0] = 3;
    // One offset serves both x and y, a third item is the blur radius, and a fourth, here 9, is
    // ignored. An empty argument leaves the offsets at 3. A paint with alpha 0 turns the shadow
    // off, though its offsets are set.
    const Case cases[] = {
        {"one offset", {{{5}}}, 5, 5, 0, pzPaintOLD::kBasic, true},
        {"two offsets", {{{4, -2}}}, 4, -2, 0, pzPaintOLD::kBasic, true},
        {"offsets and blur", {{{4, -2, 6, 9}}}, 4, -2, 6, pzPaintOLD::kBasic, true},
        {"empty", {{}, {}}, 3, 3, 0, pzPaintOLD::kBasic, true},
        {"black", {{}, {{0, 0, 0}}}, 3, 3, 0, pzPaintOLD::kBasic, true},
        {"clear", {{}, {{0, 0, 0, 0}}}, 3, 3, 0, pzPaintOLD::kBasic, false},
        {"linear", {{}, {gradient}}, 3, 3, 0, pzPaintOLD::kLinearGradient, true},
        {"radial", {{}, {radial}}, 3, 3, 0, pzPaintOLD::kRadialGradient, true},
        {"unknown kind keeps grey", {{}, {other}}, 3, 3, 0, pzPaintOLD::kBasic, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto call = makeCall(pzFunction::kAddRect, c.args);
        const pzShadowOLD shadow(call.get());
        EXPECT_FLOAT_EQ(shadow.getXOffset(), c.x);
        EXPECT_FLOAT_EQ(shadow.getYOffset(), c.y);
        EXPECT_FLOAT_EQ(shadow.getBlurRadius(), c.blur);
        ASSERT_NE(shadow.getPaint(), nullptr);
        EXPECT_EQ(shadow.getPaint()->getID(), c.kind);
        EXPECT_EQ(shadow.hasShadow(), c.hasShadow);
        EXPECT_EQ(call->getArgumentOffset(), 0);   // moved back after the paint
    }
}

TEST(Shadow, PaintsAreCopiedNeverKept)
{
    pzShadowOLD shadow;
    auto texture = std::make_unique<pzTexturePaintOLD>();
    shadow.setPaint(texture.get());
    EXPECT_NE(shadow.getPaint(), texture.get());
    texture.reset();
    EXPECT_EQ(shadow.getPaint()->getID(), pzPaintOLD::kTexture);
    EXPECT_TRUE(shadow.hasShadow());   // a texture is always opaque

    // Null does not leave the shadow without a paint; it brings the default grey back.
    shadow.setPaint(nullptr);
    EXPECT_EQ(static_cast<const pzBasicPaint*>(shadow.getPaint())->getRed(), 136);

    const pzBasicPaint red(S{255}, S{0}, S{0});
    pzShadowOLD original(&red, 4, 5, 6);
    const pzShadowOLD copy(&original);
    // Changing the original after the copy was made shows that the red paint is not shared.
    original.setPaint(nullptr);
    EXPECT_EQ(static_cast<const pzBasicPaint*>(copy.getPaint())->getRed(), 255);
    EXPECT_FLOAT_EQ(copy.getBlurRadius(), 6.0f);
    const pzShadowOLD fromNone(static_cast<const pzShadowOLD*>(nullptr));
    EXPECT_FLOAT_EQ(fromNone.getYOffset(), 3.0f);
}

TEST(TexturePaint, StackingStates)
{
    pzTexturePaintOLD paint;
    EXPECT_FALSE(paint.isError());
    EXPECT_TRUE(paint.isOpaque());
    EXPECT_FALSE(paint.isTransparent());
    EXPECT_FALSE(paint.doStackImage());
    EXPECT_EQ(paint.getAlignment(), -1);
    EXPECT_FLOAT_EQ(paint.getAnchorBounds()[3], 0.0f);

    // The stack value must exceed 0.001 to count, so 0.001 itself is still taken as none.
    paint.setStackValueDC(0.001f);
    EXPECT_FALSE(paint.hasStackValueDC());
    paint.setStackValueDC(0.0011f);
    EXPECT_TRUE(paint.hasStackValueDC());
    EXPECT_FALSE(paint.doStackImage());   // no anchor yet
    // Stacking needs both a stack value and an anchor. This anchor is accepted although its first
    // and third values are equal.
    const float anchor[4] = {10, 10, 10, 50};
    paint.setAnchorBounds(anchor);
    EXPECT_TRUE(paint.doStackImage());

    const pzTexturePaintOLD copy(&paint);
    EXPECT_TRUE(copy.doStackImage());
    paint.setDefaults();
    EXPECT_FALSE(paint.doStackImage());
    EXPECT_NE(paint.getImage(), nullptr);   // the picture stays
}

TEST(TexturePaint, PictureStyleReadsTheStackValue)
{
    // The third argument holds 25. The picture style call takes it as the stack value, while the
    // same list in kAddPicture leaves that value at 0.
    const std::vector<Arg> args = {{}, {}, {{25}}};
    auto style = makeCall(pzFunction::kPictureStyle, args);
    const pzTexturePaintOLD stacked(style.get());
    EXPECT_DOUBLE_EQ(stacked.getStackValueUC(), 25.0);
    auto other = makeCall(pzFunction::kAddPicture, args);
    const pzTexturePaintOLD plain(other.get());
    EXPECT_DOUBLE_EQ(plain.getStackValueUC(), 0.0);
}
