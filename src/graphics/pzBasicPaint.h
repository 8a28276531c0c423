/*
 * Declares a paint that pairs an owned colour with a pattern index and sorts that index into
 * ranges. The static range tests are the one place where the limits are applied, and both the
 * has... queries and the conversions to predefined patterns rest on them. The index itself is
 * stored as given.
 */
#pragma once

#include "graphics/pzPaintOLD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzColorOLD;

// One RGBA colour with an optional pattern index: 0 plain, 1 transparent, 2 plain (the
// all-painted one-bit pattern), 3..64 one-bit pattern index-1, 65..128 colour pattern
// index-65, anything else plain. The default paint of every drawable: opaque black.
class pzBasicPaint : public pzPaintOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzBasicPaint";
    static constexpr std::int16_t kNoPattern = 0;
    static constexpr std::int16_t kTransparentPattern = 1;
    // Also the highest one-bit index, since index 64 stands for pattern 63 of the patterns 0 to
    // 63.
    static constexpr std::int16_t kNumOfBWPatterns = 64;
    static constexpr std::int16_t kNumOfColorPatterns = 64;
    // Indexes 1 and 2 have meanings of their own, so the one-bit range starts after them.
    static constexpr std::int16_t kFirstBWPattern = 3;
    static constexpr std::int16_t kFirstColorPattern = kNumOfBWPatterns + 1;                     // 65
    static constexpr std::int16_t kLastColorPattern = kNumOfBWPatterns + kNumOfColorPatterns;   // 128

    pzBasicPaint();
    explicit pzBasicPaint(const pzColorOLD* color);
    pzBasicPaint(std::int16_t red, std::int16_t green, std::int16_t blue);
    pzBasicPaint(std::int16_t red, std::int16_t green, std::int16_t blue, std::int16_t alpha);
    pzBasicPaint(std::int16_t colorIndex, std::int16_t paletteID);
    pzBasicPaint(std::int16_t colorIndex, const std::vector<std::int16_t>& components);
    pzBasicPaint(std::int16_t count, const std::int16_t* components);
    pzBasicPaint(std::int16_t count, const std::int16_t* components, std::int16_t patternIndex);
    explicit pzBasicPaint(const pzBasicPaint* other);
    explicit pzBasicPaint(pzAssign* call);
    // Defined in the source file, where pzColorOLD is a complete type; the unique_ptr could not
    // delete it from the forward declaration here.
    ~pzBasicPaint() override;

    std::int16_t getID() const override { return kBasic; }
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    bool isTransparent() const override;
    bool isTranslucent() const override;
    bool isOpaque() const override;
    void lighten(float factor) override;
    void darken(float factor) override;
    void assign(pzAssign* call) override;

    // The paint keeps ownership. The pointer is good for the paint's lifetime, and later set calls
    // change the colour behind it.
    virtual const pzColorOLD* getColor() const { return color.get(); }
    virtual std::int16_t getRed() const;
    virtual std::int16_t getGreen() const;
    virtual std::int16_t getBlue() const;
    virtual std::int16_t getAlpha() const;
    virtual float getRedFactor() const;
    virtual float getGreenFactor() const;
    virtual float getBlueFactor() const;
    virtual float getAlphaFactor() const;
    // Depends on the index only; the transparent index 1 does not count as a pattern.
    virtual bool hasPattern() const { return isPattern(patternIndex); }
    virtual bool hasBWPattern() const { return isBWPattern(patternIndex); }
    virtual bool hasColorPattern() const { return isColorPattern(patternIndex); }
    virtual std::int16_t getPatternIndex() const { return patternIndex; }
    // Each set overload resets the whole paint first, so a pattern index has to be set after the
    // colour, not before.
    virtual void set(const pzBasicPaint* other);
    virtual void set(const pzColorOLD* newColor);
    virtual void set(std::int16_t colorIndex, std::int16_t paletteID);
    virtual void set(std::int16_t colorIndex, const std::vector<std::int16_t>& components);
    virtual void set(std::int16_t red, std::int16_t green, std::int16_t blue);
    virtual void set(std::int16_t red, std::int16_t green, std::int16_t blue, std::int16_t alpha);
    virtual void set(std::int16_t count, const std::int16_t* components);
    virtual void setColor(const pzColorOLD* newColor);         // the pattern index stays
    // Takes any number; one outside 3 to 128 simply selects no pattern.
    virtual void setPatternIndex(std::int16_t index) { patternIndex = index; }

    // The predefined pattern a pattern index draws with: the one-bit pattern index - 1
    // (Trelvin::pzPatternBitmap) or the colour pattern index - 65 (Trelvin::pzTexturePaint);
    // -1 when the index selects no pattern of that kind.
    static std::int32_t toBWPatternIndex(std::int16_t p) { return isBWPattern(p) ? p - 1 : -1; }
    // Index 65 gives 0 and 128 gives 63, while 64, still a one-bit pattern, gives -1.
    static std::int32_t toColorPatternIndex(std::int16_t p) { return isColorPattern(p) ? p - kFirstColorPattern : -1; }

    static bool isBWPattern(std::int16_t p) { return p >= kFirstBWPattern && p <= kNumOfBWPatterns; }
    static bool isColorPattern(std::int16_t p) { return p >= kFirstColorPattern && p <= kLastColorPattern; }
    // One test covers both kinds because the ranges meet without a gap, at 64 and 65.
    static bool isPattern(std::int16_t p) { return p >= kFirstBWPattern && p <= kLastColorPattern; }

private:
    // Called once, by the default constructor, and reports failure through the error record.
    void createColor();

    // Used as the prefix of the error location, so it is set before createColor runs.
    const wchar_t* className;
    // Not null once construction has succeeded, which the component getters depend on.
    std::unique_ptr<pzColorOLD> color;
    std::int16_t patternIndex = kNoPattern;
};
