#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Trelvin {

class pzPoint2D;
class pzRect2D;

// PDF syntax for values: numbers, literal and hexadecimal strings, arrays, dictionaries,
// stream bodies and filter entries. Everything it produces is plain ASCII, so the texts are
// narrow strings that go into content streams and object bodies as they are. Numbers never
// carry an exponent and always use "." whatever the process locale.
class pzPDFFormat {
public:
    pzPDFFormat() = delete;

    // Six significant digits; "0" below 1e-6 in magnitude; fixed notation with six decimals
    // where the short form would need an exponent.
    static std::string toString(double value);
    static std::string toString(double a, double b);
    static std::string toString(const pzPoint2D& point);

    static std::string toPDFString(const std::wstring& text);
    // Two hexadecimal digits: the Windows-1252 code of the character. Characters without one
    // become "3f" ('?') so the string keeps one code per character.
    static std::string unicodeCharToHexCode(wchar_t c);
    // The single-byte code of a character in Windows-1252, '?' when it has none.
    static unsigned char toWinAnsiCode(wchar_t c);
    static bool hasWinAnsiCode(wchar_t c);
    static std::string toHexCode(const std::wstring& text);
    static std::string toHexCode(const std::vector<std::uint8_t>& bytes);

    static std::string toStream(const std::string& data);
    static std::string toHexStream(const std::vector<std::uint8_t>& bytes);
    static std::string toHexStream(const std::vector<std::uint16_t>& values);
    // From each whole record of stride bytes, the count bytes that start at the offset.
    static std::string toHexStream(const std::vector<std::uint8_t>& bytes, std::uint32_t stride,
                                   std::uint32_t count, std::uint32_t offset);

    static std::string toArray(const pzRect2D& rect);
    static std::string toArray(const std::vector<std::string>& items);
    static std::string toArray(const std::vector<std::uint32_t>& items);
    static std::string toArray(const std::vector<std::int32_t>& items);
    static std::string toArray(const std::vector<double>& items);
    static std::string toArray(const std::map<std::int32_t, std::string>& items);
    static std::string toDictionary(const std::vector<std::string>& items);

    // The /Filter entry of a stream dictionary with its leading blank, empty for none.
    static std::string toFilter(std::int32_t filter);

    // Two lower-case hexadecimal digits of a byte.
    static void appendHexByte(std::string& out, std::uint8_t byte);
};

} // namespace Trelvin
