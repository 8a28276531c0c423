#pragma once

#include "graphics/pzPaintOLD.h"
#include "values/pzColor.h"
#include "values/pzColorOLD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzFloatArray;

// The base of the linear and radial gradients: ordered colour stops (offsets strictly
// ascending, at least 0.0001 apart, at most 100), a spread for the devices, a gamma flag
// and a pattern index of which only 1 (transparent) has an effect.
class pzGradientPaint : public pzPaintOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzGradientPaint";
    static constexpr std::int16_t kPad = 1;
    static constexpr std::int16_t kRepeat = 2;
    static constexpr std::int16_t kReflect = 3;
    static constexpr std::int16_t kDefaultSpread = kPad;
    static constexpr std::int32_t kMaxNumOfColors = 100;
    // Two stops closer than this are one stop: the earlier one wins.
    static constexpr float kMinOffsetDistance = 0.0001f;

    pzGradientPaint();
    ~pzGradientPaint() override;

    void setDefaults() override;   // the stops stay
    void dump(std::int16_t level, const std::wstring& path) const override;
    bool isTransparent() const override;
    bool isTranslucent() const override;
    bool isOpaque() const override;
    void lighten(float factor) override;
    void darken(float factor) override;

    virtual std::int32_t getNumOfColors() const { return static_cast<std::int32_t>(colors.size()); }
    virtual const pzColorOLD* getFirstColor() const;                 // none without stops
    virtual const pzColorOLD* getLastColor() const;
    virtual const pzColorOLD* getNthColor(std::int32_t n) const;     // none out of range
    // The colour at a position, the end colours continuing beyond the end stops; transparent
    // black without stops.
    virtual pzColorOLD getColor(float t) const;
    virtual float getFirstOffset() const;                            // 0 without stops
    virtual float getLastOffset() const;
    virtual float getNthOffset(std::int32_t n) const;                // 0 out of range
    virtual float getAlphaFactor() const;                            // mean; 0 without stops
    virtual std::int16_t getSpread() const { return spread; }
    virtual bool getUseGammaCorrection() const { return useGammaCorrection; }
    // False (nothing added) when the list is full; true otherwise, also when a stop within
    // 0.0001 already holds the place.
    virtual bool addColor(const pzColorOLD* color, float offset);
    virtual bool addColor(std::int16_t red, std::int16_t green, std::int16_t blue, float offset);
    virtual bool addColor(std::int16_t red, std::int16_t green, std::int16_t blue, std::int16_t alpha,
                          float offset);
    virtual void setSpread(std::int16_t value);                      // 1..3, else kPad
    virtual void setUseGammaCorrection(bool value) { useGammaCorrection = value; }
    virtual void resetColors();

    std::int16_t getPatternIndex() const { return patternIndex; }
    void setPatternIndex(std::int16_t index) { patternIndex = index; }
    void scaleOffsets(double factor);
    void shiftOffsets(double delta);
    void reverseColorStopList();
    // Keeps the part lo..hi of the ramp (lo <= hi); its caller maps it back onto 0..1.
    void clipColorStops(double lo, double hi);
    Trelvin::pzColor interpolateColor(std::uint32_t i, std::uint32_t j, double t) const;
    bool hasConstantAlpha() const;

    // The script gradient array: kind, two parameters, then offset, red, green, blue, alpha
    // per stop. err receives the error code and the 0-based position of the item at fault
    // (-1 for the whole array).
    static bool verifyNumOfElements(std::int32_t count, std::int32_t* err);
    static bool verifyArray(const pzFloatArray& array, std::int32_t* err);

protected:
    // Reads the stops and the pattern index of a script gradient array at the call's offset.
    void assignColorStops(pzAssign* call);
    // Copies state flag, spread, pattern index and stops (the error was taken before).
    void copyGradient(const pzGradientPaint& other);

private:
    std::int16_t patternIndex = 0;
    std::vector<std::unique_ptr<pzColorOLD>> colors;
    std::vector<float> offsets;
    std::int16_t spread = kDefaultSpread;
    bool useGammaCorrection = false;
};
