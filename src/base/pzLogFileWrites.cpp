// The typed write family of the debug log: labelled values, arrays and character
// codes, one line per value or row.
#include "base/pzLogFile.h"

#include "base/pzLogFileDetail.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <locale>
#include <sstream>
#include <type_traits>

using Trelvin::pzString;

namespace pzLogFileDetail {

// ---- number forms ----------------------------------------------------------------

std::wstring decimal(long long value) {
    return std::to_wstring(value);
}

// Lower-case digits without prefix or leading zeros: 255 gives "ff", and callers that want "0x"
// add it themselves. A 32-bit value needs at most eight digits, so the buffer cannot run out and
// result.ec needs no check.
std::wstring hexadecimal(std::uint32_t value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, 16);
    return pzLogFile::toWString(std::string(digits, result.ptr));
}

// General notation with the given significant digits; with the point forced, trailing
// zeros stay ("0.500000000000000"). The classic locale keeps "." whatever the process's.
std::wstring general(long double value, int digits, bool forcePoint) {
    // Precision counts significant digits here, not decimals, and large values switch to an
    // exponent: 1234567 with 6 digits gives "1.23457e+06".
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(digits);
    if (forcePoint) {
        out << std::showpoint;
    }
    out << value;
    return pzLogFile::toWString(out.str());
}

const wchar_t* trueFalse(bool value) { return value ? L"true" : L"false"; }
const wchar_t* oneZero(bool value) { return value ? L"1" : L"0"; }

// ---- elements of arrays and vectors -----------------------------------------------

std::wstring element(std::int16_t v) { return decimal(v); }
std::wstring element(std::uint16_t v) { return decimal(v); }
std::wstring element(std::int32_t v) { return decimal(v); }
// Widening to long long keeps values above 2147483647 positive.
std::wstring element(std::uint32_t v) { return decimal(v); }
std::wstring element(float v) { return general(v, 6, false); }
std::wstring element(double v) { return general(v, 15, false); }
std::wstring element(long double v) { return general(v, 30, false); }
// Booleans in lists are 1 or 0, whereas scalar lines spell out true or false.
std::wstring element(bool v) { return oneZero(v); }
std::wstring element(const char* v) { return pzLogFile::toWString(v); }
std::wstring element(const unsigned char* v) { return pzLogFile::toWString(reinterpret_cast<const char*>(v)); }
// Builds the string from the pointer, so the text must be non-null and zero-terminated.
std::wstring element(const wchar_t* v) { return v; }
std::wstring element(const std::wstring& v) { return v; }
std::wstring element(const std::string& v) { return pzLogFile::toWString(v); }
std::wstring element(const pzString& v) { return v.getWString(); }

// The label line of a list, when there is a label.
void addLabelLine(std::vector<std::wstring>& lines, const pzString& label) {
    // An empty label adds nothing, so the list then starts directly with its first row.
    if (!label.isEmpty()) {
        lines.push_back(indented(label.getWString()));
    }
}

// The code of a character as the ASCII writers show it: a negative narrow char counts from 256.
std::uint32_t codeOf(wchar_t c) {
    // Where wchar_t is signed, a narrow character widened with its sign arrives negative: -28
    // becomes 228. Codes of 0 and above pass unchanged, including those over 255.
    const auto code = static_cast<std::int32_t>(c);
    return static_cast<std::uint32_t>(code < 0 ? code + 256 : code);
}

// Going through unsigned char gives 0 to 255 whether or not plain char is signed on the platform.
std::uint32_t codeOf(char c) { return static_cast<unsigned char>(c); }
std::uint32_t codeOf(unsigned char c) { return c; }

std::wstring bracket(const std::wstring& text) {
    return L"<" + text + L">";
}

} // namespace pzLogFileDetail

using namespace pzLogFileDetail;

namespace {

// Unlike codeOf, this cuts to 16 bits instead of adding 256: with a 32-bit wchar_t, 0x1F600 gives
// 0xF600.
std::uint32_t low16(wchar_t c) { return static_cast<std::uint32_t>(c) & 0xFFFFu; }

// ---- one line of one to four scalars ------------------------------------------------

// Which number form a line of count values of a kind uses.
template <typename T>
std::wstring scalar(T value, std::size_t count) {
    // The count matters only for float and double; the other kinds look the same alone or in a
    // group.
    if constexpr (std::is_same_v<T, bool>) {
        return trueFalse(value);
    } else if constexpr (std::is_same_v<T, float>) {
        // A lone float shows 15 digits, more than the type holds, so 0.1f appears as
        // 0.100000001490116; in a group it is 0.1.
        return count == 1 ? general(value, 15, true) : general(value, 6, false);
    } else if constexpr (std::is_same_v<T, double>) {
        // Only a group of three drops the forced point: 1.0 is "1" there, but "1.00000000000000"
        // alone or in groups of two or four.
        return general(value, 15, count != 3);
    } else if constexpr (std::is_same_v<T, long double>) {
        return general(value, 30, true);
    } else {
        return decimal(value);
    }
}

// One unsigned short alone shows its character, its code right-aligned in three places and in hex.
std::wstring characterForm(std::uint16_t value) {
    std::wstring code = decimal(value);
    // The test also guards the subtraction, which is unsigned and would wrap for codes of four or
    // five digits. A value of 65 ends up as "A  65 0x41".
    if (code.size() < 3) {
        code.insert(0, 3 - code.size(), L' ');
    }
    return std::wstring(1, static_cast<wchar_t>(value)) + L" " + code + L" 0x" + hexadecimal(value);
}

// The values follow the indented label with no separator of their own, so any space or equals sign
// between them has to come from the label.
template <typename T>
void scalarLine(const pzString& label, const T* values, std::size_t count) {
    std::wstring line = indented(label.getWString());
    if constexpr (std::is_same_v<T, std::uint16_t>) {
        // Only a single unsigned short is shown as a character; two or more are plain numbers such
        // as "65 66".
        if (count == 1) {
            appendLine(line + characterForm(values[0]));
            return;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        line += (i == 0 ? L"" : L" ") + scalar(values[i], count);
    }
    appendLine(line);
}

// The three lines of a character-code listing: the text, its codes, its codes in hex.
void writeCodeLines(const pzString& label, const std::wstring& text, const std::wstring& codes,
                    const std::wstring& hex) {
    // The label is repeated on all three lines, and the lines go to appendLines in a single call.
    const std::wstring head = indented(label.getWString());
    appendLines({head + bracket(text), head + bracket(codes), head + bracket(hex)});
}

} // namespace

// ---- members --------------------------------------------------------------------------

void pzLogFile::write(const pzString& label) {
    if (mDoDebug) {
        appendLine(indented(label.getWString()));
    }
}

void pzLogFile::write(const pzString& label, const pzString& value) {
    if (mDoDebug) {
        // The value goes in as it is: quotes or backslashes inside it are not escaped, unlike in
        // the single-character form below.
        appendLine(indented(label.getWString() + kStringOpen + value.getWString() + kStringClose));
    }
}

void pzLogFile::write(const pzString& label, wchar_t c) {
    if (!mDoDebug) {
        return;
    }
    std::wstring text = label.getWString() + kStringOpen;
    // A backslash goes before a quote or backslash, so the character cannot be mistaken for the
    // closing delimiter.
    if (c == L'\\' || c == L'"') {
        text += L'\\';
    }
    appendLine(indented(text + c + kStringClose));
}

// These overloads only choose the element type for scalarLine. Neither they nor scalarLine test
// mDoDebug, unlike the other members here.
void pzLogFile::writeScalars(const pzString& label, const std::int16_t* v, std::size_t n) { scalarLine(label, v, n); }
void pzLogFile::writeScalars(const pzString& label, const std::uint16_t* v, std::size_t n) { scalarLine(label, v, n); }
void pzLogFile::writeScalars(const pzString& label, const std::int32_t* v, std::size_t n) { scalarLine(label, v, n); }
void pzLogFile::writeScalars(const pzString& label, const std::uint32_t* v, std::size_t n) { scalarLine(label, v, n); }
void pzLogFile::writeScalars(const pzString& label, const float* v, std::size_t n) { scalarLine(label, v, n); }
void pzLogFile::writeScalars(const pzString& label, const double* v, std::size_t n) { scalarLine(label, v, n); }
void pzLogFile::writeScalars(const pzString& label, const long double* v, std::size_t n) { scalarLine(label, v, n); }
void pzLogFile::writeScalars(const pzString& label, const bool* v, std::size_t n) { scalarLine(label, v, n); }

// Writes one row per element after the optional label line. A count of zero or less leaves only
// the label, and values is then never read. A new element type needs both an element overload and
// an entry in the instantiation list at the end.
template <typename T>
void pzLogFile::write(const pzString& label, std::int32_t count, const T* values) {
    if (!mDoDebug) {
        return;
    }
    std::vector<std::wstring> lines;
    addLabelLine(lines, label);
    for (std::int32_t i = 0; i < count; ++i) {
        lines.push_back(indented(addIndex(count, i) + element(values[i])));
    }
    appendLines(lines);
}

// Each row holds a[i] and b[i] with three spaces between, so both arrays must have at least count
// elements.
template <typename T>
void pzLogFile::write(const pzString& label, std::int32_t count, const T* a, const T* b) {
    if (!mDoDebug) {
        return;
    }
    std::vector<std::wstring> lines;
    addLabelLine(lines, label);
    for (std::int32_t i = 0; i < count; ++i) {
        lines.push_back(indented(addIndex(count, i) + element(a[i]) + L"   " + element(b[i])));
    }
    appendLines(lines);
}

// ---- character codes --------------------------------------------------------------------

void pzLogFile::writeAscii(const pzString& label, wchar_t c) {
    if (!mDoDebug) {
        return;
    }
    // The single-character forms write hex without "0x": 'A' gives <A>, <65> and <41>.
    writeCodeLines(label, std::wstring(1, c), decimal(codeOf(c)), hexadecimal(codeOf(c)));
}

void pzLogFile::writeUnicode(const pzString& label, wchar_t c) {
    if (!mDoDebug) {
        return;
    }
    writeCodeLines(label, std::wstring(1, c), decimal(low16(c)), hexadecimal(low16(c)));
}

void pzLogFile::writeAscii(const pzString& label, const wchar_t* text) {
    if (!mDoDebug) {
        return;
    }
    // The pointer is read only after the debug test, and must then be non-null and
    // zero-terminated. "AB" gives the codes "65 66" and the hex "0x41 0x42 ", with a space after
    // each hex code.
    const std::wstring s = text;
    std::wstring codes;
    std::wstring hex;
    for (std::size_t i = 0; i < s.size(); ++i) {
        codes += (i == 0 ? L"" : L" ") + decimal(codeOf(s[i]));
        hex += L"0x" + hexadecimal(codeOf(s[i])) + L" ";
    }
    writeCodeLines(label, s, codes, hex);
}

void pzLogFile::writeAscii(const pzString& label, const std::wstring& s) {
    if (!mDoDebug) {
        return;
    }
    std::wstring codes;
    std::wstring hex;
    for (wchar_t c : s) {
        // Here each decimal code is also followed by a space, so "AB" gives "65 66 " where the
        // pointer overload gives "65 66".
        codes += decimal(codeOf(c)) + L" ";
        hex += L"0x" + hexadecimal(codeOf(c)) + L" ";
    }
    writeCodeLines(label, s, codes, hex);
}

void pzLogFile::writeUnicode(const pzString& label, const wchar_t* text) {
    if (!mDoDebug) {
        return;
    }
    const std::wstring s = text;
    std::wstring codes;
    std::wstring hex;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool last = i + 1 == s.size();
        codes += (i == 0 ? L"" : L" ") + decimal(last ? low16(s[i]) : codeOf(s[i]));
        hex += L"0x" + hexadecimal(low16(s[i])) + L" ";
    }
    writeCodeLines(label, s, codes, hex);
}

void pzLogFile::writeUnicode(const pzString& label, const std::wstring& s) {
    if (!mDoDebug) {
        return;
    }
    std::wstring codes;
    std::wstring hex;
    for (wchar_t c : s) {
        // Each character puts two numbers in the codes line, its low 16 bits and then its full
        // value: 'A' gives "65 65 ".
        codes += decimal(low16(c)) + L" " + decimal(static_cast<std::int32_t>(c)) + L" ";
        hex += L"0x" + hexadecimal(low16(c)) + L" ";
    }
    writeCodeLines(label, s, codes, hex);
}

// ---- the kinds each shape is made for ---------------------------------------------------

#define PZ_LOG_ARRAY(T) template void pzLogFile::write<T>(const pzString&, std::int32_t, T const*);
// The template bodies are in this source file, so other files can link only to the kinds
// instantiated here. The macro writes "T const*" because T may itself be a pointer: const char*
// must become const char* const*, which a leading const would not produce.
PZ_LOG_ARRAY(std::int16_t)
PZ_LOG_ARRAY(std::uint16_t)
PZ_LOG_ARRAY(std::int32_t)
PZ_LOG_ARRAY(std::uint32_t)
PZ_LOG_ARRAY(float)
PZ_LOG_ARRAY(double)
PZ_LOG_ARRAY(long double)
PZ_LOG_ARRAY(bool)
PZ_LOG_ARRAY(const char*)
PZ_LOG_ARRAY(const unsigned char*)
PZ_LOG_ARRAY(const wchar_t*)
PZ_LOG_ARRAY(std::wstring)
#undef PZ_LOG_ARRAY

#define PZ_LOG_ARRAY_PAIR(T) template void pzLogFile::write<T>(const pzString&, std::int32_t, const T*, const T*);
PZ_LOG_ARRAY_PAIR(std::int16_t)
PZ_LOG_ARRAY_PAIR(std::uint16_t)
PZ_LOG_ARRAY_PAIR(std::int32_t)
PZ_LOG_ARRAY_PAIR(std::uint32_t)
PZ_LOG_ARRAY_PAIR(float)
PZ_LOG_ARRAY_PAIR(double)
PZ_LOG_ARRAY_PAIR(long double)
PZ_LOG_ARRAY_PAIR(bool)
#undef PZ_LOG_ARRAY_PAIR

