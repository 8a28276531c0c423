#pragma once

#include <cstdint>

// The rendering values and their rules, shared by the retained model's rendering settings
// and the element model's: the eight switches, the presets that set them in one step, and
// the accepted values of each, a value outside them being replaced by the default.
struct pzRenderingValues {
    std::int16_t compositingMode;
    std::int16_t pixelInterpolation;
    std::int16_t alphaInterpolation;
    std::int16_t shapeAntialiasing;
    std::int16_t textAntialiasing;
    std::int16_t colorRendering;
    std::int16_t dithering;
    std::int16_t fractionalMetrics;
};

namespace pzRenderingRules {

constexpr std::int16_t kPresetSpeed = 1;
constexpr std::int16_t kPresetQuality = 2;

// The values of a preset: speed, quality, and the defaults for every other value.
constexpr pzRenderingValues preset(std::int16_t id) {
    switch (id) {
    case kPresetSpeed: return {1, 0, 1, 0, 0, 0, 0, 0};
    case kPresetQuality: return {1, 2, 2, 1, 1, 1, 1, 1};
    default: return {1, 1, 2, 1, 1, 1, 1, 1};
    }
}

constexpr pzRenderingValues kDefaults = preset(0);

constexpr std::int16_t compositingMode(std::int16_t value) {
    return value == 1 || value == 2 ? value : kDefaults.compositingMode;
}
constexpr std::int16_t pixelInterpolation(std::int16_t value) {
    return value >= 0 && value <= 2 ? value : kDefaults.pixelInterpolation;
}
constexpr std::int16_t alphaInterpolation(std::int16_t value) {
    return value == 1 || value == 2 ? value : kDefaults.alphaInterpolation;
}
// Antialiasing, colour rendering, dithering and fractional metrics: off or on, else on.
constexpr std::int16_t onOff(std::int16_t value) {
    return value == 0 || value == 1 ? value : 1;
}

} // namespace pzRenderingRules
