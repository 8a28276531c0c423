#include "values/pzValueConversions.h"

#include <charconv>
#include <cwctype>
#include <system_error>
#include <type_traits>
#include <locale>
#include <sstream>

namespace pzValueConversions {
namespace {

bool isStreamSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// Integers are read digit by digit, so that "12.7" gives 12 as a stream would, and a
// number of any length saturates instead of wrapping.
template <class Text, class T>
ReadStatus readInteger(const Text& text, T& value) {
    std::size_t i = 0;
    while (i < text.size() && isStreamSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = (text[i] == L'-');
        ++i;
    }
    if (i >= text.size() || text[i] < L'0' || text[i] > L'9') {
        value = 0;
        return ReadStatus::kNone;
    }
    constexpr std::int64_t kCap = std::int64_t{1} << 40;   // far beyond any 32-bit number
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        if (magnitude < kCap)
            magnitude = magnitude * 10 + (text[i] - L'0');
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    constexpr std::int64_t lowest = std::numeric_limits<T>::min();
    constexpr std::int64_t highest = std::numeric_limits<T>::max();
    if (number < lowest || number > highest) {
        value = static_cast<T>(number < lowest ? lowest : highest);
        return ReadStatus::kOutOfRange;
    }
    value = static_cast<T>(number);
    return ReadStatus::kFits;
}

// What the stream's reading of a real leaves: an overflow the largest magnitude with the fail
// state, a text without a number 0.
template <class T>
ReadStatus realRead(bool failed, T read, T& value) {
    if (!failed) {
        value = read;
        return ReadStatus::kFits;
    }
    if (read == std::numeric_limits<T>::max() || read == -std::numeric_limits<T>::max()) {
        value = read;
        return ReadStatus::kOutOfRange;
    }
    value = 0;
    return ReadStatus::kNone;
}

// Real numbers go through the stream itself, in the classic locale.
template <class T>
ReadStatus readReal(const std::wstring& text, T& value) {
    std::wistringstream in(text);
    in.imbue(std::locale::classic());
    T read{};
    in >> read;
    return realRead(in.fail(), read, value);
}

// The stream's own number reader, on a range of bytes instead of a stream's buffer.
class ByteNumberReader : public std::num_get<char, const char*> {};

// A one-byte text read as the wide stream reads the same characters: the white space its
// sentry skips (the classic wide classification of each byte's character), then the number
// by the standard library's own reader, whose syntax is the same for narrow and wide
// characters in the classic locale. The bytes are read where they lie.
template <class T>
ReadStatus readRealLatin1(std::string_view text, T& value) {
    const auto& classes = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
    const char* first = text.data();
    const char* const last = first + text.size();
    while (first != last && classes.is(std::ctype_base::space, static_cast<wchar_t>(static_cast<unsigned char>(*first))))
        ++first;
    std::istringstream format;   // the flags and the classic locale of the reading; no text
    format.imbue(std::locale::classic());
    std::ios_base::iostate state = std::ios_base::goodbit;
    T read{};
    ByteNumberReader().get(first, last, format, state, read);
    return realRead((state & std::ios_base::failbit) != 0, read, value);
}

// Whether a checked real text is below one in magnitude: the place of its first non-zero
// digit against the point, moved by the exponent (which may be of any length).
bool isBelowOne(std::string_view text) {
    std::int64_t order = 0;   // digits before the point from the first non-zero one, or minus the zeros after it
    bool significant = false;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (!significant && c != '0')
                significant = true;
            if (significant && !afterPoint)
                ++order;
            else if (!significant && afterPoint)
                --order;
        }
    }
    if (!significant)
        return true;
    std::int64_t exponent = 0;
    bool negative = false;
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    for (++i; i < text.size(); ++i) {
        if (text[i] == '-')
            negative = true;
        else if (text[i] >= '0' && text[i] <= '9' && exponent < kCap)
            exponent = exponent * 10 + (text[i] - '0');
    }
    return order + (negative ? -exponent : exponent) <= 0;
}

template <class T>
ReadStatus readCheckedReal(std::string_view text, T& value) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);   // the only form of the sign that the conversion does not take
    T read{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, read);
    if (result.ec == std::errc() && result.ptr == end) {
        value = read;
        return ReadStatus::kFits;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for the type reads as zero, as the wide reader gives it; too large is
        // out of range at the nearest limit.
        if (isBelowOne(text)) {
            value = negative ? -T{0} : T{0};
            return ReadStatus::kFits;
        }
        value = negative ? -std::numeric_limits<T>::max() : std::numeric_limits<T>::max();
        return ReadStatus::kOutOfRange;
    }
    value = 0;
    return ReadStatus::kNone;
}

} // namespace

template <>
ReadStatus readChecked<std::int16_t>(std::string_view text, std::int16_t& value) {
    return readInteger(text, value);
}

template <>
ReadStatus readChecked<std::int32_t>(std::string_view text, std::int32_t& value) {
    return readInteger(text, value);
}

template <>
ReadStatus readChecked<float>(std::string_view text, float& value) {
    return readCheckedReal(text, value);
}

template <>
ReadStatus readChecked<double>(std::string_view text, double& value) {
    return readCheckedReal(text, value);
}

template <class T>
ReadStatus readLeadingLatin1(std::string_view text, T& value) {
    if constexpr (std::is_integral_v<T>)
        return readInteger(text, value);
    else
        return readRealLatin1(text, value);
}

template ReadStatus readLeadingLatin1<std::int16_t>(std::string_view, std::int16_t&);
template ReadStatus readLeadingLatin1<std::int32_t>(std::string_view, std::int32_t&);
template ReadStatus readLeadingLatin1<float>(std::string_view, float&);
template ReadStatus readLeadingLatin1<double>(std::string_view, double&);

template <>
ReadStatus readLeading<std::int16_t>(const std::wstring& text, std::int16_t& value) {
    return readInteger(text, value);
}

template <>
ReadStatus readLeading<std::int32_t>(const std::wstring& text, std::int32_t& value) {
    return readInteger(text, value);
}

template <>
ReadStatus readLeading<float>(const std::wstring& text, float& value) {
    return readReal(text, value);
}

template <>
ReadStatus readLeading<double>(const std::wstring& text, double& value) {
    return readReal(text, value);
}

} // namespace pzValueConversions
