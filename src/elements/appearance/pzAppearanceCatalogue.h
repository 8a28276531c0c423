#pragma once

#include <cstdint>

namespace Trelvin {

class pzPaint;

// The sixteen colours shared by the catalogue lines and fills, in one order.
namespace pzAppearanceCatalogue {
constexpr std::int32_t kNumOfColours = 16;
// Row index modulo 16 (keeping the sign) as an opaque solid paint; black for a negative row.
pzPaint paint(std::int32_t index);
} // namespace pzAppearanceCatalogue

} // namespace Trelvin
