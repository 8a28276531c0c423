/*
 * Maps pattern numbers to GDI+ hatch styles and picks single pixels out of a pattern's row byte.
 * Both functions are plain lookups that keep nothing between calls, so they can be called in any
 * order. Input outside their range yields a default answer, not an error.
 */
#include "windows/gdiplus/pzGDIPlusPatterns.h"

#include <utility>

namespace pzGDIPlusPatterns {

using namespace Gdiplus;

HatchStyle hatchStyleOf(std::int16_t p) {
    // The numbers have gaps and several share a style: 13 and 14 both give 10 percent, while 7 to
    // 11 are absent and fall through to the 50 percent at the end.
    static const std::pair<std::int16_t, HatchStyle> table[] = {
        {3, HatchStyle90Percent},
        {4, HatchStyle80Percent},
        {5, HatchStyle70Percent},
        {6, HatchStyle60Percent},
        {12, HatchStyle30Percent},
        {13, HatchStyle10Percent},
        {14, HatchStyle10Percent},
        {15, HatchStyle05Percent},
        {16, HatchStyle05Percent},
        {18, HatchStyleDarkUpwardDiagonal},
        {19, HatchStyleLightUpwardDiagonal},
        {20, HatchStyleWideUpwardDiagonal},
        {23, HatchStyleDarkHorizontal},
        {24, HatchStyleHorizontal},
        {26, HatchStyleDarkDownwardDiagonal},
        {27, HatchStyleLightDownwardDiagonal},
        {28, HatchStyleWideDownwardDiagonal},
        {31, HatchStyleDarkVertical},
        {32, HatchStyleVertical},
        {34, HatchStyleDarkVertical},
        {35, HatchStyleDarkHorizontal},
        {36, HatchStyleNarrowVertical},
        {37, HatchStyleNarrowHorizontal},
        {38, HatchStyleLightHorizontal},
        {39, HatchStyleLightVertical},
        {40, HatchStyleCross},
        {41, HatchStyleLargeConfetti},
        {42, HatchStyleLargeConfetti},
        {43, HatchStyleSmallConfetti},
        {44, HatchStyleZigZag},
        {49, HatchStyleLargeCheckerBoard},
        {50, HatchStyleSmallGrid},
        {51, HatchStyleSmallGrid},
        {52, HatchStyleSmallCheckerBoard},
        {53, HatchStyleOutlinedDiamond},
        {54, HatchStyleShingle},
        {55, HatchStyleDiagonalBrick},
        {56, HatchStyleDivot},
        {57, HatchStyleSphere},
        {58, HatchStyleWeave},
        {60, HatchStyleHorizontalBrick},
        {62, HatchStyleSolidDiamond},
    };
    for (const auto& [index, style] : table)
        if (index == p)
            return style;
    return HatchStyle50Percent;
}

bool isBitSet(std::uint8_t row, std::int32_t width, std::int32_t x) {
    // A row is one byte, so wider patterns have no answer here. The test also keeps the shift
    // below within 0 to 7.
    if (x < 0 || x >= width || width > 8)
        return false;
    // Narrow patterns sit in the low bits: width 4 and x 1 shift by 2, giving mask 0x04, while
    // width 8 and x 0 give 0x80.
    const auto mask = static_cast<std::uint8_t>(1u << (width - 1 - x));
    return (row & mask) != 0;
}

} // namespace pzGDIPlusPatterns
