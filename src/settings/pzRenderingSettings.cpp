/*
 * Fills and changes the eight rendering switches. Single values go through the checks in
 * pzRenderingRules and presets come from its table, so mValues holds accepted values only; that is
 * why a whole set can be copied between objects without checking it again. The colour space is
 * stored beside the switches and has its own life: constructors give it a value, while both set()
 * overloads leave it alone.
 */
#include "settings/pzRenderingSettings.h"

#include "base/pzLogFile.h"
#include "values/pzColor.h"

pzRenderingSettings::pzRenderingSettings() : pzRenderingSettings(kDefault) {}

// Any number is allowed as the preset: 1 and 2 select speed and quality, and the rest, such as 7,
// give the defaults.
pzRenderingSettings::pzRenderingSettings(std::int16_t preset)
    : mClassName(L"pzRenderingSettings"),
      mColorSpaceType(Trelvin::pzColor::kColorSpaceRGBStandard),
      mValues(pzRenderingRules::preset(preset)) {}

// Delegating first gives every member a value, so a null pointer yields plain defaults. Unlike
// set(), this also takes over the colour space.
pzRenderingSettings::pzRenderingSettings(const pzRenderingSettings* other) : pzRenderingSettings() {
    if (other != nullptr) {
        mColorSpaceType = other->mColorSpaceType;
        mValues = other->mValues;
    }
}

pzRenderingSettings::~pzRenderingSettings() = default;

// Goes through the virtual set(), so a subclass that overrides the preset overload also changes
// what this does.
void pzRenderingSettings::setDefaults() {
    set(kDefault);
}

void pzRenderingSettings::set(const pzRenderingSettings* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mValues = other->mValues;
}

// Replaces all eight values at once, so single settings made earlier are lost and those made
// afterwards win.
void pzRenderingSettings::set(std::int16_t preset) {
    mValues = pzRenderingRules::preset(preset);
}

void pzRenderingSettings::setCompositingMode(std::int16_t value) {
    mValues.compositingMode = pzRenderingRules::compositingMode(value);
}

// A rejected value does not keep the previous one: after 2 was stored, passing 3 stores the
// default 1.
void pzRenderingSettings::setPixelInterpolation(std::int16_t value) {
    mValues.pixelInterpolation = pzRenderingRules::pixelInterpolation(value);
}

void pzRenderingSettings::setAlphaInterpolation(std::int16_t value) {
    mValues.alphaInterpolation = pzRenderingRules::alphaInterpolation(value);
}

// Numbers other than 0 and 1 count as on, so 2 and -1 are both stored as 1. The four setters below
// use the same rule.
void pzRenderingSettings::setShapeAntialiasing(std::int16_t value) {
    mValues.shapeAntialiasing = pzRenderingRules::onOff(value);
}

void pzRenderingSettings::setTextAntialiasing(std::int16_t value) {
    mValues.textAntialiasing = pzRenderingRules::onOff(value);
}

void pzRenderingSettings::setColorRendering(std::int16_t value) {
    mValues.colorRendering = pzRenderingRules::onOff(value);
}

void pzRenderingSettings::setDithering(std::int16_t value) {
    mValues.dithering = pzRenderingRules::onOff(value);
}

void pzRenderingSettings::setFractionalMetrics(std::int16_t value) {
    mValues.fractionalMetrics = pzRenderingRules::onOff(value);
}

void pzRenderingSettings::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    // The scope needs a name to live until the last write; an unnamed temporary would be destroyed
    // at the end of this statement.
    const pzLogDumpScope scope(path, "pzRenderingSettings");
    pzLogFile::write("short compositingMode:    ", mValues.compositingMode);
    pzLogFile::write("short pixelInterpolation: ", mValues.pixelInterpolation);
    pzLogFile::write("short alphaInterpolation: ", mValues.alphaInterpolation);
    pzLogFile::write("short shapeAntialiasing:  ", mValues.shapeAntialiasing);
    pzLogFile::write("short textAntialiasing:   ", mValues.textAntialiasing);
    pzLogFile::write("short colorRendering:     ", mValues.colorRendering);
    pzLogFile::write("short dithering:          ", mValues.dithering);
    pzLogFile::write("short fractionalMetrics:  ", mValues.fractionalMetrics);
}
