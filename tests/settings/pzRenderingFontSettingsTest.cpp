/*
 * Checks rendering and font settings. The rendering rules run as typed tests against two unrelated
 * classes, which must therefore keep the same getters, setters, presets and replacement values.
 * valuesOf flattens such an object into an array, so that a whole preset is compared at once. The
 * remaining tests cover what pzRenderingSettings and pzFontSettings do on their own: the colour
 * space and the values for each platform.
 */
#include "settings/pzFontSettings.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzSettingsRendering.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Values = std::array<std::int16_t, 8>;

// The order of the getters here fixes the meaning of each position in the expected arrays below; a
// change has to be made in both places.
template <typename Settings>
Values valuesOf(const Settings& s) {
    return {s.getCompositingMode(),  s.getPixelInterpolation(), s.getAlphaInterpolation(), s.getShapeAntialiasing(),
            s.getTextAntialiasing(), s.getColorRendering(),     s.getDithering(),          s.getFractionalMetrics()};
}

// Alpha interpolation, in the third place, is the one default that is not 1.
const Values kDefaults = {1, 1, 2, 1, 1, 1, 1, 1};

} // namespace

// The retained model's rendering settings and the element model's follow the same rules.
template <typename Settings>
class RenderingRules : public ::testing::Test {};

using RenderingClasses = ::testing::Types<pzRenderingSettings, Trelvin::pzSettingsRendering>;
// Instantiates each TYPED_TEST below once for each class in the list, with TypeParam naming the
// class.
TYPED_TEST_SUITE(RenderingRules, RenderingClasses);

TYPED_TEST(RenderingRules, PresetsSetAllEightValues) {
    struct Case {
        std::int16_t preset;
        Values expected;
    };
    // Preset 2 differs from the defaults in pixel interpolation alone, which is 2 instead of 1.
    // Preset 7 is unknown and gives the defaults.
    const Case cases[] = {{0, kDefaults}, {1, {1, 0, 1, 0, 0, 0, 0, 0}}, {2, {1, 2, 2, 1, 1, 1, 1, 1}}, {7, kDefaults}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        TypeParam settings;
        settings.set(c.preset);
        EXPECT_EQ(valuesOf(settings), c.expected);
        EXPECT_EQ(valuesOf(TypeParam(c.preset)), c.expected);
    }
    EXPECT_EQ(valuesOf(TypeParam()), kDefaults);
}

TYPED_TEST(RenderingRules, SettersReplaceValuesOutsideTheirSet) {
    TypeParam s;
    s.setPixelInterpolation(0);
    EXPECT_EQ(s.getPixelInterpolation(), 0);
    // A refused value is replaced by the default. Keeping the old value would leave 0, and
    // clamping to the nearest accepted one would give 2.
    s.setPixelInterpolation(3);
    EXPECT_EQ(s.getPixelInterpolation(), 1);
    s.setCompositingMode(2);
    EXPECT_EQ(s.getCompositingMode(), 2);
    s.setCompositingMode(0);
    EXPECT_EQ(s.getCompositingMode(), 1);
    s.setAlphaInterpolation(1);
    EXPECT_EQ(s.getAlphaInterpolation(), 1);
    // Alpha interpolation falls back to 2, its own default, although 1 would be the nearer
    // accepted value.
    s.setAlphaInterpolation(0);
    EXPECT_EQ(s.getAlphaInterpolation(), 2);
    s.setDithering(0);
    EXPECT_EQ(s.getDithering(), 0);
    s.setDithering(-1);
    EXPECT_EQ(s.getDithering(), 1);
    s.setShapeAntialiasing(0);
    s.setTextAntialiasing(5);
    s.setColorRendering(0);
    s.setFractionalMetrics(2);
    EXPECT_EQ(s.getShapeAntialiasing(), 0);
    EXPECT_EQ(s.getTextAntialiasing(), 1);
    EXPECT_EQ(s.getColorRendering(), 0);
    EXPECT_EQ(s.getFractionalMetrics(), 1);
}

TEST(RenderingSettings, ColourSpaceSurvivesDefaultsAndCopies) {
    pzRenderingSettings s;
    EXPECT_EQ(s.getColorSpaceType(), 3);
    // The colour space is not among the eight values: neither a preset nor setDefaults touches it.
    s.setColorSpaceType(5);
    s.set(pzRenderingSettings::kSpeed);
    s.setDefaults();
    EXPECT_EQ(s.getColorSpaceType(), 5);
    pzRenderingSettings other;
    other.set(pzRenderingSettings::kQuality);
    // Takes the eight values from the other object but not its colour space, which is still 3
    // there. The copy constructor below does take it.
    s.set(&other);
    EXPECT_EQ(s.getColorSpaceType(), 5);
    EXPECT_EQ(valuesOf(s), valuesOf(other));
    const pzRenderingSettings copy(&s);
    EXPECT_EQ(copy.getColorSpaceType(), 5);
    s.set(static_cast<const pzRenderingSettings*>(nullptr));
    EXPECT_EQ(valuesOf(s), kDefaults);
}

TEST(FontSettings, DefaultsAndThePlatformOfTheBuild) {
    pzFontSettings s;
    EXPECT_EQ(s.getNameWinOS(), L"arial");
    EXPECT_EQ(s.getSizeWinOS(), 10.0f);
    // The getters without a suffix answer the Mac OS X values in this build, hence geneva and 9
    // rather than arial and 10.
    EXPECT_EQ(s.getName(), L"geneva");
    EXPECT_EQ(s.getSize(), 9.0f);
    EXPECT_EQ(s.getStyle(), 0);
    EXPECT_EQ(s.getMissingFontFlag(), 0);
    EXPECT_EQ(s.getEmbedPDFFontFlag(), 2);

    s.setSizeWinOS(12);
    EXPECT_EQ(s.getSize(), 9.0f);
    // Classic and Mac OS X values are stored apart, so none of these three calls shows in the Mac
    // OS X getters.
    s.setNameMacOSClassic(L"chicago");
    s.setSizeMacOSClassic(12);
    s.setStyleMacOSClassic(1);
    EXPECT_EQ(s.getNameMacOSClassic(), L"chicago");
    EXPECT_EQ(s.getNameMacOSX(), L"geneva");
    EXPECT_EQ(s.getSizeMacOSX(), 9.0f);
    EXPECT_EQ(s.getStyleMacOSX(), 0);

    // Setters without a suffix write to each platform at once, overwriting the individual values
    // set above.
    s.setSize(12);
    s.setName(L"verdana");
    s.setStyle(3);
    for (float size : {s.getSizeWinOS(), s.getSizeMacOSX(), s.getSizeMacOSClassic()}) {
        EXPECT_EQ(size, 12.0f);
    }
    EXPECT_EQ(s.getNameWinOS(), L"verdana");
    EXPECT_EQ(s.getStyleMacOSClassic(), 3);

    s.setMissingFontFlag(1);
    s.setEmbedPDFFontFlag(0);
    const pzFontSettings copy(&s);
    EXPECT_EQ(copy.getName(), L"verdana");
    EXPECT_EQ(copy.getMissingFontFlag(), 1);
    EXPECT_EQ(copy.getEmbedPDFFontFlag(), 0);
    s.set(nullptr);
    EXPECT_EQ(s.getName(), L"geneva");
    EXPECT_EQ(s.getEmbedPDFFontFlag(), 2);
}
