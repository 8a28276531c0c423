#pragma once

#include "windows/gdiplus/GdiPlusTypes.h"

#include <cstdint>
#include <vector>

namespace Trelvin {
class pzRect2D;
}
class pzGradientPaint;
class pzRadialGradient;

// The pieces of paint translation that the GDI+ device shares with its tests: the hatch
// style standing in for a one-bit pattern, the pattern's bit order, a gradient's
// interpolation colours and a radial gradient's ellipse.
namespace pzGDIPlusPatterns {
// One-bit patterns 3 to 64 (anything else: 50 percent).
Gdiplus::HatchStyle hatchStyleOf(std::int16_t patternIndex);
// Whether column x of a row of a pattern width pixels wide is set (the leftmost pixel is
// the row's most significant bit).
bool isBitSet(std::uint8_t row, std::int32_t width, std::int32_t x);
} // namespace pzGDIPlusPatterns

// A gradient's interpolation colours (ARGB) and positions, in increasing position. The
// first and last colours are repeated at 0 and 1 when the stops stop short of the ends;
// mirrored (path gradients) runs from the last stop at the boundary to the first at the
// centre.
struct pzGDIPlusStops {
    static constexpr float kTolerance = 0.0001f;
    std::vector<std::uint32_t> colors;
    std::vector<float> positions;
    static pzGDIPlusStops of(const pzGradientPaint& gradient, bool mirrored);
};

// The ellipse a path gradient fills for a radial gradient over bounds, and its centre point.
struct pzGDIPlusEllipse {
    double x = 0, y = 0, width = 0, height = 0;
    double centerX = 0, centerY = 0;
    static pzGDIPlusEllipse of(const pzRadialGradient& gradient, const Trelvin::pzRect2D& bounds);
};
