#pragma once

#include "io/pzReadExternal.h"

#include <cstdint>
#include <string>
#include <vector>

// The source of a built-in picture (42 gradient pictures) or pattern (64 black-and-white,
// 64 colour), told its number as its info text. Owns the numbering between picture and
// pattern numbers and resource ids and the table that turns each built-in picture into a
// two-colour gradient.
class pzReadResource : public pzReadExternal {
public:
    static constexpr const wchar_t* kClassName = L"pzReadResource";
    static constexpr std::int16_t kNumOfPictures = 42;
    static constexpr std::int16_t kPictureResourceID = 23000;
    static constexpr std::int16_t kBWPatternResourceID = 23300;
    static constexpr std::int16_t kColorPatternResourceID = 23500;
    static constexpr std::int16_t kUndefined = 0;
    // The pattern sets' sizes, as pzBasicPaint counts them (the drawables sit above io).
    static constexpr std::int16_t kNumOfBWPatterns = 64;
    static constexpr std::int16_t kNumOfColorPatterns = 64;
    // Gradient kinds, as pzPaintOLD numbers them.
    static constexpr std::int16_t kGradientUnknown = 0;
    static constexpr std::int16_t kLinearGradient = 2;
    static constexpr std::int16_t kRadialGradient = 3;

    pzReadResource();
    ~pzReadResource() override;

    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    std::int16_t getSourceID() const override;   // pzExternal::kResource
    void setInfo(const std::wstring& info) override;
    virtual std::int16_t getResourceID();
    virtual void setResourceID(std::int16_t id) { mResourceID = id; }

    void calculateResourceID(const std::wstring& text);

    static bool verifyPictureIndex(std::int16_t index);
    static bool verifyPatternIndex(std::int16_t index);
    // Black-and-white pattern numbers, as pzBasicPaint::isBWPattern answers: 3..64.
    static bool isBWPattern(std::int16_t index);
    static std::int16_t pictureIndexToResourceID(std::int16_t index);
    static std::int16_t resourceIDToPictureIndex(std::int16_t id);
    static std::int16_t patternIndexToResourceID(std::int16_t index);
    static std::int16_t resourceIDToPatternIndex(std::int16_t id);
    static std::int16_t getGradientType(std::int32_t id);
    // Appends the gradient vector of the id (not cleared first) and returns its kind.
    static std::int16_t resourceToGradient(std::int32_t id, std::vector<double>& values);

private:
    std::int16_t mResourceID = kUndefined;
};
