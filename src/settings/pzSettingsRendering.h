/*
 * Keeps eight rendering switches in one value struct and filters what is written to them. A preset
 * replaces the whole struct, while a single setter changes one field, so a preset must come before
 * individual changes or it overwrites them. The getters return the stored value, which can differ
 * from the one passed to the setter. The default constants are read from
 * pzRenderingRules::kDefaults, the same source that the default constructor uses.
 */
#pragma once

#include "base/pzString.h"

#include "settings/pzRenderingRules.h"

#include <cstdint>

namespace Trelvin {

// The element model's rendering switches with three presets; setters keep each value
// inside its accepted set, replacing anything else by the default.
class pzSettingsRendering {
public:
    // The numbers repeat between the groups: 1 is kOn, kSpeed, kSourceOver and kBilinear. A value
    // therefore has a meaning only together with the setter or preset call that it is passed to.
    static constexpr std::int16_t kOff = 0;
    static constexpr std::int16_t kOn = 1;
    static constexpr std::int16_t kDefault = 0;
    static constexpr std::int16_t kSpeed = 1;
    static constexpr std::int16_t kQuality = 2;
    static constexpr std::int16_t kSourceOver = 1;
    static constexpr std::int16_t kSourceCopy = 2;
    static constexpr std::int16_t kNearestNeighbor = 0;
    static constexpr std::int16_t kBilinear = 1;
    static constexpr std::int16_t kBicubic = 2;
    // These eight are derived, not typed in again, so a change in pzRenderingRules::kDefaults
    // reaches them and new objects alike.
    static constexpr std::int16_t kDefaultCompositingMode = pzRenderingRules::kDefaults.compositingMode;
    static constexpr std::int16_t kDefaultPixelInterpolation = pzRenderingRules::kDefaults.pixelInterpolation;
    static constexpr std::int16_t kDefaultAlphaInterpolation = pzRenderingRules::kDefaults.alphaInterpolation;
    static constexpr std::int16_t kDefaultShapeAntialiasing = pzRenderingRules::kDefaults.shapeAntialiasing;
    static constexpr std::int16_t kDefaultTextAntialiasing = pzRenderingRules::kDefaults.textAntialiasing;
    static constexpr std::int16_t kDefaultColorRendering = pzRenderingRules::kDefaults.colorRendering;
    static constexpr std::int16_t kDefaultDithering = pzRenderingRules::kDefaults.dithering;
    static constexpr std::int16_t kDefaultFractionalMetrics = pzRenderingRules::kDefaults.fractionalMetrics;

    pzSettingsRendering();
    // Explicit, so that a plain 16-bit number is not silently turned into a settings object.
    explicit pzSettingsRendering(std::int16_t preset);
    pzSettingsRendering(const pzSettingsRendering& other);
    pzSettingsRendering& operator=(const pzSettingsRendering& other);
    ~pzSettingsRendering();

    // kSpeed, kQuality, and the defaults for every other value.
    void set(std::int16_t preset) { mValues = pzRenderingRules::preset(preset); }

    // Reads the filtered value: after a setter call with a number that its rule does not accept,
    // the getter shows the replacement.
    std::int16_t getCompositingMode() const { return mValues.compositingMode; }
    std::int16_t getPixelInterpolation() const { return mValues.pixelInterpolation; }
    std::int16_t getAlphaInterpolation() const { return mValues.alphaInterpolation; }
    std::int16_t getShapeAntialiasing() const { return mValues.shapeAntialiasing; }
    std::int16_t getTextAntialiasing() const { return mValues.textAntialiasing; }
    std::int16_t getColorRendering() const { return mValues.colorRendering; }
    std::int16_t getDithering() const { return mValues.dithering; }
    std::int16_t getFractionalMetrics() const { return mValues.fractionalMetrics; }
    // This setter and the next two have a rule of their own, because their accepted sets differ;
    // the value passes through the rule before it is stored.
    void setCompositingMode(std::int16_t v) { mValues.compositingMode = pzRenderingRules::compositingMode(v); }
    void setPixelInterpolation(std::int16_t v) { mValues.pixelInterpolation = pzRenderingRules::pixelInterpolation(v); }
    void setAlphaInterpolation(std::int16_t v) { mValues.alphaInterpolation = pzRenderingRules::alphaInterpolation(v); }
    // The five switches from here on share the onOff() rule.
    void setShapeAntialiasing(std::int16_t v) { mValues.shapeAntialiasing = pzRenderingRules::onOff(v); }
    void setTextAntialiasing(std::int16_t v) { mValues.textAntialiasing = pzRenderingRules::onOff(v); }
    void setColorRendering(std::int16_t v) { mValues.colorRendering = pzRenderingRules::onOff(v); }
    void setDithering(std::int16_t v) { mValues.dithering = pzRenderingRules::onOff(v); }
    void setFractionalMetrics(std::int16_t v) { mValues.fractionalMetrics = pzRenderingRules::onOff(v); }

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    // Written only with results of pzRenderingRules or by copying another object. Code that
    // assigns a field directly would bypass the accepted sets.
    pzRenderingValues mValues;
};

} // namespace Trelvin
