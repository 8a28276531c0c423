#pragma once

#include "base/pzStreamStringOut.h"

#include <cstdint>
#include <ios>
#include <ostream>

namespace Trelvin {

// The formatting rules the wide and the byte stream share, over any standard stream.
// Internal to the two streams' sources.
namespace pzStreamFormat {

// The system's 32-bit integers print in hexadecimal and octal as their unsigned 32-bit
// pattern (-1 is "ffffffff"), in decimal with a minus sign.
template <typename Char>
void insertInteger(std::basic_ostream<Char>& stream, std::int32_t value) {
    const auto base = stream.flags() & std::ios_base::basefield;
    if (base == std::ios_base::hex || base == std::ios_base::oct)
        stream << static_cast<std::uint32_t>(value);
    else
        stream << value;
}

inline void setBase(std::ios_base& stream, std::int32_t base) {
    switch (base) {
    case pzStreamConstants::kDec: stream.setf(std::ios_base::dec, std::ios_base::basefield); break;
    case pzStreamConstants::kHex: stream.setf(std::ios_base::hex, std::ios_base::basefield); break;
    case pzStreamConstants::kOct: stream.setf(std::ios_base::oct, std::ios_base::basefield); break;
    default: break;
    }
}

inline void setNotation(std::ios_base& stream, std::int32_t notation) {
    switch (notation) {
    case pzStreamConstants::kFixed: stream.setf(std::ios_base::fixed, std::ios_base::floatfield); break;
    case pzStreamConstants::kScientific:
        stream.setf(std::ios_base::scientific, std::ios_base::floatfield);
        break;
    default: break;
    }
}

inline std::int32_t getFlags(const std::ios_base& stream) {
    return static_cast<std::int32_t>(stream.flags());
}

inline void setFlags(std::ios_base& stream, std::int32_t flags) {
    stream.flags(static_cast<std::ios_base::fmtflags>(flags));
}

} // namespace pzStreamFormat
} // namespace Trelvin
