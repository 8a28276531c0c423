/*
 * Turns any row index into one of sixteen opaque solid colours by wrapping, with black as the
 * fallback.
 */
#include "elements/appearance/pzAppearanceCatalogue.h"

#include "elements/paints/pzPaint.h"
#include "values/pzColor.h"

namespace Trelvin {

namespace {
struct Rgb {
    std::uint32_t red, green, blue;
};
constexpr Rgb kCatalogue[pzAppearanceCatalogue::kNumOfColours] = {
    {255, 49, 0},    {0, 0, 222}, {255, 255, 0},   {206, 156, 0},   {82, 82, 82},   {0, 0, 82},
    {156, 255, 255}, {0, 239, 0}, {156, 0, 206},   {0, 0, 0},       {255, 255, 206}, {255, 156, 99},
    {0, 156, 255},   {0, 99, 0},  {255, 255, 153}, {255, 102, 255},
};
} // namespace

pzPaint pzAppearanceCatalogue::paint(std::int32_t index)
{
    // The remainder keeps the sign: 17 gives row 1 and -16 gives row 0, while -1 stays -1 and must
    // not reach the array.
    const std::int32_t row = index % kNumOfColours;
    if (row < 0)
        return pzPaint(pzColor(pzColor::kBlack));
    const Rgb& rgb = kCatalogue[row];
    return pzPaint(pzColor(rgb.red, rgb.green, rgb.blue, 1.0));
}

} // namespace Trelvin
