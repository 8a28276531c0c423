#pragma once

#include "base/pzString.h"
#include "values/pzColor.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// The colour palette of the newer kernel: the classic (88) or web (216) palette, or a list of
// user-defined colours, turning a 0-based index into a pzColor. A bad index throws.
class pzColorPalette {
public:
    static constexpr std::int32_t kUnknown = 0;
    static constexpr std::int32_t kClassic = 1;
    static constexpr std::int32_t kWeb = 2;
    static constexpr std::int32_t kUserDefined = -1;
    static constexpr std::int32_t kDefaultPalette = 1;
    static constexpr std::int32_t kNumOfPredefinedPalettes = 2;
    static constexpr std::int32_t kNumOfClassicColors = 88;
    static constexpr std::int32_t kNumOfWebColors = 216;
    static constexpr std::int32_t kMinNumOfUserDefinedColors = 2;
    static constexpr std::int32_t kMaxNumOfUserDefinedColors = 1024;

    pzColorPalette() = default;
    explicit pzColorPalette(std::int32_t paletteID);
    explicit pzColorPalette(const std::vector<pzColor>& colors);

    // An id other than classic, web or user-defined selects the classic palette; the colour
    // list is kept as it is.
    void setPalette(std::int32_t paletteID);
    void setPalette(const std::vector<pzColor>& colors);

    std::int32_t getPaletteID() const { return mPaletteID; }
    const std::vector<pzColor>& getUserDefinedColors() const { return mUserDefinedColors; }
    bool hasUserDefinedColors() const { return !mUserDefinedColors.empty(); }

    static std::int32_t verifyRange(std::int32_t index, std::int32_t paletteID);
    pzColor getColor(std::int32_t index) const;

    // Reads a palette argument: one id (1 or 2), or -1 followed by red, green, blue triples.
    // Gives a pzErrorConstants code; on failure the palette is left exactly as it was.
    std::int16_t assignColorPalette(const std::vector<std::int16_t>& values);

    bool operator==(const pzColorPalette& other) const;
    bool operator!=(const pzColorPalette& other) const { return !(*this == other); }

    pzString toString(std::int32_t indent) const;
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mPaletteID = kDefaultPalette;
    std::vector<pzColor> mUserDefinedColors;
};

}  // namespace Trelvin
