#include "values/pzValueConversions.h"

#include <cwctype>
#include <locale>
#include <sstream>

namespace pzValueConversions {
namespace {

bool isStreamSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// Integers are read digit by digit, so that "12.7" gives 12 as a stream would, and a
// number of any length saturates instead of wrapping.
template <class T>
ReadStatus readInteger(const std::wstring& text, T& value) {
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

// Real numbers go through the stream itself, in the classic locale; an overflow leaves
// the largest magnitude with the fail state, a text without a number leaves 0.
template <class T>
ReadStatus readReal(const std::wstring& text, T& value) {
    std::wistringstream in(text);
    in.imbue(std::locale::classic());
    T read{};
    in >> read;
    if (!in.fail()) {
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

} // namespace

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
