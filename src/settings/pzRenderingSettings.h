/*
 * Holds one set of rendering choices for the retained model and names the numbers they may take.
 * The accepted values and presets live in pzRenderingRules, and this class adds storage, named
 * constants and virtual accessors around them. A caller usually picks a preset first and then
 * adjusts single switches, because a preset overwrites all eight. The colour space type is handled
 * apart from the switches and is not touched by presets.
 */
#pragma once

#include "settings/pzRenderingRules.h"

#include <cstdint>
#include <string>

// How the request's pictures are rendered: colour space, compositing, pixel and alpha
// interpolation, antialiasing of shapes and text, colour rendering, dithering and
// fractional text metrics. Setters keep each value inside its accepted set.
class pzRenderingSettings {
public:
    // Values for the five on/off switches: shape and text antialiasing, colour rendering,
    // dithering and fractional metrics.
    static constexpr std::int16_t kOff = 0;
    static constexpr std::int16_t kOn = 1;
    // All constants here are plain 16-bit integers and their numbers overlap, so the compiler
    // cannot notice a mix-up: kSpeed, kOn, kSourceOver and kBilinear are all 1.
    static constexpr std::int16_t kDefault = 0;    // presets
    static constexpr std::int16_t kSpeed = 1;
    static constexpr std::int16_t kQuality = 2;
    // Compositing starts at 1, so 0 is not a valid mode and is replaced by kSourceOver.
    static constexpr std::int16_t kSourceOver = 1;
    static constexpr std::int16_t kSourceCopy = 2;
    static constexpr std::int16_t kNearestNeighbor = 0;
    static constexpr std::int16_t kBilinear = 1;
    static constexpr std::int16_t kBicubic = 2;
    // These defaults are read from the rules' own table at compile time, so they cannot drift from
    // the fallbacks the setters use. For example, preset 0 yields 1 for pixel interpolation, which
    // is kBilinear.
    static constexpr std::int16_t kDefaultCompositingMode = pzRenderingRules::kDefaults.compositingMode;
    static constexpr std::int16_t kDefaultPixelInterpolation = pzRenderingRules::kDefaults.pixelInterpolation;
    static constexpr std::int16_t kDefaultAlphaInterpolation = pzRenderingRules::kDefaults.alphaInterpolation;
    static constexpr std::int16_t kDefaultShapeAntialiasing = pzRenderingRules::kDefaults.shapeAntialiasing;
    static constexpr std::int16_t kDefaultTextAntialiasing = pzRenderingRules::kDefaults.textAntialiasing;
    static constexpr std::int16_t kDefaultColorRendering = pzRenderingRules::kDefaults.colorRendering;
    static constexpr std::int16_t kDefaultDithering = pzRenderingRules::kDefaults.dithering;
    static constexpr std::int16_t kDefaultFractionalMetrics = pzRenderingRules::kDefaults.fractionalMetrics;

    pzRenderingSettings();
    explicit pzRenderingSettings(std::int16_t preset);
    // Takes a pointer so that null can stand for the defaults; the source is only read during
    // construction and is not kept.
    explicit pzRenderingSettings(const pzRenderingSettings* other);
    virtual ~pzRenderingSettings();
    pzRenderingSettings(const pzRenderingSettings&) = delete;   // copies go through set()
    pzRenderingSettings& operator=(const pzRenderingSettings&) = delete;

    virtual void setDefaults();                               // the default preset; the colour space stays
    virtual void set(const pzRenderingSettings* other);       // the eight values; the colour space stays
    virtual void set(std::int16_t preset);                    // kSpeed, kQuality, anything else the defaults

    // The getters return the stored value directly; no check is needed on reading because each
    // write has already applied the rules.
    virtual std::int16_t getCompositingMode() const { return mValues.compositingMode; }
    virtual std::int16_t getPixelInterpolation() const { return mValues.pixelInterpolation; }
    virtual std::int16_t getAlphaInterpolation() const { return mValues.alphaInterpolation; }
    virtual std::int16_t getShapeAntialiasing() const { return mValues.shapeAntialiasing; }
    virtual std::int16_t getTextAntialiasing() const { return mValues.textAntialiasing; }
    virtual std::int16_t getColorRendering() const { return mValues.colorRendering; }
    virtual std::int16_t getDithering() const { return mValues.dithering; }
    virtual std::int16_t getFractionalMetrics() const { return mValues.fractionalMetrics; }

    virtual void setCompositingMode(std::int16_t value);       // 1, 2; else 1
    virtual void setPixelInterpolation(std::int16_t value);    // 0, 1, 2; else 1
    virtual void setAlphaInterpolation(std::int16_t value);    // 1, 2; else 2
    virtual void setShapeAntialiasing(std::int16_t value);     // 0, 1; else 1 (and the four below)
    virtual void setTextAntialiasing(std::int16_t value);
    virtual void setColorRendering(std::int16_t value);
    virtual void setDithering(std::int16_t value);
    virtual void setFractionalMetrics(std::int16_t value);

    // Writes the eight switches to the log, and only when level is not 0 and debug logging is on.
    // The colour space is not part of the output.
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    std::int32_t getColorSpaceType() const { return mColorSpaceType; }
    // Stores the type as given; no rule from pzRenderingRules applies to it.
    void setColorSpaceType(std::int32_t type) { mColorSpaceType = type; }

private:
    std::wstring mClassName;
    // Kept outside mValues so that assigning a whole pzRenderingValues leaves the colour space as
    // it was.
    std::int32_t mColorSpaceType;
    pzRenderingValues mValues;
};
