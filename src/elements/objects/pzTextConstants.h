/*
 * Integer codes for aligning, cutting, fitting and painting text, distinct only inside one group:
 * 1 is kHAlignLeft, kVAlignTop, kTruncateBegin, kAdjustAutomatic and kPaintFill alike, so a stored
 * code can be read only by knowing its group.
 */
#pragma once

#include <cstdint>

namespace Trelvin {

// The named codes of text handling shared by text records, text objects and devices.
class pzTextConstants {
public:
    static constexpr std::int32_t kHAlignLeft = 1;
    static constexpr std::int32_t kHAlignCenter = 2;
    static constexpr std::int32_t kHAlignRight = 3;

    static constexpr std::int32_t kVAlignTop = 1;
    static constexpr std::int32_t kVAlignCenter = 2;
    static constexpr std::int32_t kVAlignBottom = 3;
    static constexpr std::int32_t kVAlignBaseline = 4;

    static constexpr std::int32_t kTruncateBegin = 1;
    static constexpr std::int32_t kTruncateMiddle = 2;
    static constexpr std::int32_t kTruncateEnd = 3;
    static constexpr std::int32_t kTruncateBeginAndEnd = 4;

    static constexpr std::int32_t kAdjustNone = 0;
    static constexpr std::int32_t kAdjustAutomatic = 1;
    static constexpr std::int32_t kAdjustUserDefined = 2;

    // Also the keys of the paint map in pzTextStyleRun, whose ascending order puts fill before
    // border before background.
    static constexpr std::int32_t kPaintFill = 1;
    static constexpr std::int32_t kPaintBorder = 2;
    static constexpr std::int32_t kPaintBackground = 3;
};

}  // namespace Trelvin
