#pragma once

#include "graphics/pzAppearanceOLD.h"

#include <cstdint>
#include <memory>

class pzAssign;

// The abstract stroke: basic (the only kind that draws), wave and combined.
class pzStrokeOLD : public pzAppearanceOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzStrokeOLD";
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kBasic = 1;
    static constexpr std::int16_t kWave = 2;
    static constexpr std::int16_t kCombined = 3;
    static constexpr std::int16_t kCapFlat = 1;
    static constexpr std::int16_t kCapSquare = 2;
    static constexpr std::int16_t kCapRound = 3;
    static constexpr std::int16_t kJoinMiter = 1;
    static constexpr std::int16_t kJoinRound = 2;
    static constexpr std::int16_t kJoinBevel = 3;
    static constexpr std::int16_t kDefaultLineCap = kCapSquare;
    static constexpr std::int16_t kDefaultLineJoin = kJoinMiter;
    static constexpr float kDefaultLineWidth = 1.0f;
    static constexpr float kMaxLineWidth = 10000.0f;
    static constexpr float kDefaultMiterLimit = 10.0f;
    static constexpr float kMaxMiterLimit = 10000.0f;

    pzStrokeOLD();
    ~pzStrokeOLD() override;

    virtual bool isVisible() const = 0;
    virtual float getLineWidth() const = 0;
    virtual std::int16_t getLineCap() const = 0;
    virtual std::int16_t getLineJoin() const = 0;
    virtual float getMiterLimit() const = 0;
    virtual void setLineWidth(float width) = 0;
    virtual void setLineCap(std::int16_t cap) = 0;
    virtual void setLineJoin(std::int16_t join) = 0;
    virtual void setMiterLimit(float limit) = 0;
    virtual void assign(pzAssign* call) = 0;

    // A deep copy of the same kind (combined, wave, else basic); none when the stroke is
    // none or the copy could not be made; a copy of a stroke in error carries that error.
    static std::unique_ptr<pzStrokeOLD> createCopy(const pzStrokeOLD* stroke);

private:
};
