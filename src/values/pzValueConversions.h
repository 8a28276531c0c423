#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The conversions between the number kinds of the typed values, shared by the scalars
// and the arrays, and the reading of a number from the start of a text in the classic
// conventions of a wide input stream.
namespace pzValueConversions {

// Rounds toward zero to 32 bits; beyond the range the nearest limit, NaN the lowest.
inline std::int32_t towardZero(double value) {
    if (std::isnan(value))
        return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// The low 16 bits of a 32-bit number, as a signed number (65537 gives 1, 40000 -25536).
inline std::int16_t low16(std::int32_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
}

// Every element type to every other, by the rules of the typed values.
template <class To, class From>
To convert(From value) {
    if constexpr (std::is_same_v<To, From>) {
        return value;
    } else if constexpr (std::is_same_v<To, std::int16_t>) {
        if constexpr (std::is_floating_point_v<From>)
            return low16(towardZero(static_cast<double>(value)));
        else
            return low16(static_cast<std::int32_t>(value));
    } else if constexpr (std::is_same_v<To, std::int32_t>) {
        if constexpr (std::is_floating_point_v<From>)
            return towardZero(static_cast<double>(value));
        else
            return static_cast<std::int32_t>(value);
    } else {
        return static_cast<To>(value);   // float and double: nearest or exact
    }
}

enum class ReadStatus {
    kNone,        // no number at the start of the text
    kFits,        // a number of the type
    kOutOfRange,  // a number beyond the type; the value is the nearest limit
};

// Reads the number at the start of the text as a wide input stream in the classic locale
// extracts one: leading white space skipped, reading stops at the first character that
// cannot continue the number ("12abc" gives 12).
template <class T>
ReadStatus readLeading(const std::wstring& text, T& value);

template <>
ReadStatus readLeading<std::int16_t>(const std::wstring& text, std::int16_t& value);
template <>
ReadStatus readLeading<std::int32_t>(const std::wstring& text, std::int32_t& value);
template <>
ReadStatus readLeading<float>(const std::wstring& text, float& value);
template <>
ReadStatus readLeading<double>(const std::wstring& text, double& value);

// The same readings from a one-byte text (each byte the character of its code, U+0000 to
// U+00FF), where it lies: the white space skipped, the number's syntax and its value are
// those of the wide reading of the same characters, and no wide copy is made. For the four
// number kinds of the typed values (std::int16_t, std::int32_t, float, double).
template <class T>
ReadStatus readLeadingLatin1(std::string_view text, T& value);

// Reads a number text narrowed to ASCII that has passed its kind's syntax check (sign,
// digits, one point, for doubles an exponent), to the value the wide reader gives for it:
// the nearest value of the type, a text beyond the type out of range with the nearest
// limit, a text too small for the type zero. No stream and no locale are involved.
template <class T>
ReadStatus readChecked(std::string_view text, T& value);

template <>
ReadStatus readChecked<std::int16_t>(std::string_view text, std::int16_t& value);
template <>
ReadStatus readChecked<std::int32_t>(std::string_view text, std::int32_t& value);
template <>
ReadStatus readChecked<float>(std::string_view text, float& value);
template <>
ReadStatus readChecked<double>(std::string_view text, double& value);

// The value alone, 0 when there is no number.
template <class T>
T readLeadingValue(const std::wstring& text) {
    T value{};
    readLeading(text, value);
    return value;
}

} // namespace pzValueConversions
