#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The colour data that both colour generations share: the classic palette of 88 colours,
// the web palette of 216 colours, and the reading and writing of hex colour codes.
namespace pzColorTables {

using RGB = std::array<std::int16_t, 3>;

inline constexpr std::int32_t kNumOfClassicColors = 88;
inline constexpr std::int32_t kNumOfWebColors = 216;

namespace detail {

// The classic palette is a grid of 8 rows and 11 columns, read row by row: greys, then
// darker to lighter shades of each hue down the columns.
inline constexpr std::uint32_t kClassicHex[kNumOfClassicColors] = {
    0xffffff, 0x000000, 0x440000, 0x663300, 0x996600, 0x002200, 0x003333, 0x003399, 0x000055, 0x330066, 0x660066,
    0x888888, 0x111111, 0x770000, 0x993300, 0xcc9900, 0x004400, 0x336666, 0x0033ff, 0x000077, 0x660099, 0x990066,
    0x999999, 0x222222, 0xaa0000, 0xcc3300, 0xffcc00, 0x006600, 0x006666, 0x0066ff, 0x0000aa, 0x663399, 0xcc0099,
    0xaaaaaa, 0x333333, 0xdd0000, 0xff3300, 0xffff00, 0x008800, 0x009999, 0x0099ff, 0x0000dd, 0x9900cc, 0xff0099,
    0xbbbbbb, 0x444444, 0xff3333, 0xff6600, 0xffff33, 0x00ee00, 0x00cccc, 0x00ccff, 0x3366ff, 0x9933ff, 0xff33cc,
    0xcccccc, 0x555555, 0xff6666, 0xff6633, 0xffff66, 0x66ff66, 0x66cccc, 0x66ffff, 0x3399ff, 0x9966ff, 0xff66ff,
    0xdddddd, 0x666666, 0xff9999, 0xff9966, 0xffff99, 0x99ff99, 0x66ffcc, 0x99ffff, 0x66ccff, 0x9999ff, 0xff99ff,
    0xeeeeee, 0x777777, 0xffcccc, 0xffcc99, 0xffffcc, 0xccffcc, 0x99ffcc, 0xccffff, 0x99ccff, 0xccccff, 0xffccff,
};

constexpr RGB fromHex(std::uint32_t hex) {
    return {static_cast<std::int16_t>((hex >> 16) & 0xff), static_cast<std::int16_t>((hex >> 8) & 0xff),
            static_cast<std::int16_t>(hex & 0xff)};
}

// The web palette holds every colour whose components are drawn from six levels. Its order
// walks the cube in a serpentine: the first half runs red through the three low levels with
// green rising, the second half red through the three high levels with green falling, and
// blue runs up, down, up within each group of 18.
constexpr RGB webColor(std::int32_t index) {
    constexpr std::int16_t kLevels[6] = {0, 51, 102, 153, 204, 255};
    const std::int32_t half = index / 108;
    const std::int32_t inHalf = index % 108;
    const std::int32_t greenStep = inHalf / 18;
    const std::int32_t inGroup = inHalf % 18;
    const std::int32_t redStep = inGroup / 6;
    const std::int32_t blueStep = inGroup % 6;
    return {kLevels[redStep + 3 * half], kLevels[half == 0 ? greenStep : 5 - greenStep],
            kLevels[redStep == 1 ? 5 - blueStep : blueStep]};
}

template <std::size_t N, typename Make>
constexpr std::array<RGB, N> makeTable(Make make) {
    std::array<RGB, N> table{};
    for (std::size_t i = 0; i < N; ++i) table[i] = make(static_cast<std::int32_t>(i));
    return table;
}

}  // namespace detail

inline constexpr std::array<RGB, kNumOfClassicColors> kClassicColors =
    detail::makeTable<kNumOfClassicColors>([](std::int32_t i) { return detail::fromHex(detail::kClassicHex[i]); });
inline constexpr std::array<RGB, kNumOfWebColors> kWebColors =
    detail::makeTable<kNumOfWebColors>(detail::webColor);

// The ids of the two predefined palettes, shared by both palette generations.
inline constexpr std::int32_t kClassicPaletteID = 1;
inline constexpr std::int32_t kWebPaletteID = 2;

// The number of colours of a predefined palette; 0 for any other id.
constexpr std::int32_t predefinedCount(std::int32_t paletteID) {
    return paletteID == kClassicPaletteID ? kNumOfClassicColors : paletteID == kWebPaletteID ? kNumOfWebColors : 0;
}

// The colour at a 0-based index of a predefined palette; null outside the palette.
constexpr const RGB* predefinedColor(std::int32_t paletteID, std::int32_t index) {
    if (index < 0 || index >= predefinedCount(paletteID)) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    return paletteID == kClassicPaletteID ? &kClassicColors[at] : &kWebColors[at];
}

// "#" and six lower-case hex digits, two each for red, green and blue. Components outside
// 0..255 are clamped first, so the digit table is never read outside its bounds.
std::wstring toHexCode(std::int32_t red, std::int32_t green, std::int32_t blue);

// Splits a hex colour code by its length (the character at position 0 is not examined):
// 4 and 5 characters give 3 and 4 single digits, each doubled ("f" gives 255); 7 and 9
// characters give 3 and 4 digit pairs. A character that is no hex digit counts as 0. Gives
// the number of components written to out, or 0 for any other length (out untouched).
std::int32_t readHexCode(std::wstring_view text, std::int32_t out[4]);

// True when the text has one of the lengths above and every character after the first is a
// hex digit.
bool isValidHexCode(std::wstring_view text);

}  // namespace pzColorTables
