/*
 * Builds PDF syntax as text from a few shared helpers and keeps no state between calls. Points,
 * rectangles and arrays of doubles are printed through toString, so they get the same rounding as
 * single numbers. Strings pass character by character through a Windows-1252 lookup and end as a
 * parenthesised literal or as hexadecimal digits. The vector and map overloads of toArray differ
 * only in the formatter they hand to joinArray, and the hexadecimal streams collect their digits
 * first and let toStream add the keywords.
 */
#include "pdf/pzPDFFormat.h"

#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "pdf/pzPDFStream.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Trelvin {

namespace {

// Below this magnitude a number prints as "0": PDF readers gain nothing from the digits.
constexpr double kZeroBelow = 0.000001;
constexpr const char* kHexDigits = "0123456789abcdef";

// The 27 characters that Windows-1252 places at 0x80..0x9F (0 where the code is unassigned).
constexpr std::array<wchar_t, 32> kWinAnsiHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Room for the fixed form of the largest double (309 digits) with its sign and decimals.
constexpr std::size_t kLongestNumber = 400;

// std::to_chars ignores the locale, so the decimal sign is a point everywhere. It writes no
// terminating zero, hence the string is cut at result.ptr.
std::string formatDouble(double value, std::chars_format format, int precision) {
    std::array<char, kLongestNumber> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer.data(), result.ptr);
}

// Position of the character within 0x80..0x9F, or -1. Zero entries are skipped so that U+0000 does
// not match an unassigned code. U+0160 is entry 10, which gives the code 0x8A.
int winAnsiHighIndex(wchar_t c) {
    for (std::size_t i = 0; i < kWinAnsiHighControls.size(); ++i) {
        if (kWinAnsiHighControls[i] != 0 && kWinAnsiHighControls[i] == c)
            return static_cast<int>(i);
    }
    return -1;
}

// The formatter must return finished PDF text, as nothing is escaped here; items are parted by one
// blank, as in [1 2 3].
template <class Items, class Format> std::string joinArray(const Items& items, Format format) {
    if (items.empty())
        return "[]";
    std::string out = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += ' ';
        out += format(item);
        first = false;
    }
    out += ']';
    return out;
}

} // namespace

std::string pzPDFFormat::toString(double value) {
    if (!(std::fabs(value) >= kZeroBelow))
        return "0"; // NaN too: a PDF number must never read "nan"
    // Infinity passes the magnitude test above, and PDF has no way to write it.
    if (!std::isfinite(value))
        return "0";
    // The general form drops trailing zeros: 0.5 stays 0.5 and 123456.7 becomes 123457. For
    // 1234567 it yields 1.23457e+06, which PDF does not accept, so the second pass prints
    // 1234567.000000; 0.00001234 likewise becomes 0.000012.
    std::string text = formatDouble(value, std::chars_format::general, 6);
    if (text.find('e') != std::string::npos)
        text = formatDouble(value, std::chars_format::fixed, 6);
    return text;
}

std::string pzPDFFormat::toString(double a, double b) {
    return toString(a) + " " + toString(b);
}

std::string pzPDFFormat::toString(const pzPoint2D& point) {
    return toString(point.getX(), point.getY());
}

// Backslash and both parentheses are escaped, since a bare one could end the string early or begin
// an escape: a(b) becomes (a\(b\)). Other codes, those above 0x7F included, go out as a single
// byte.
std::string pzPDFFormat::toPDFString(const std::wstring& text) {
    std::string out = "(";
    for (const wchar_t c : text) {
        const unsigned char code = toWinAnsiCode(c);
        if (code == '\\')
            out += "\\\\";
        else if (code == '(' || code == ')') {
            out += '\\';
            out += static_cast<char>(code);
        } else
            out += static_cast<char>(code);
    }
    out += ')';
    return out;
}

bool pzPDFFormat::hasWinAnsiCode(wchar_t c) {
    if (c >= 0 && c <= 0xFF)
        return true;
    return winAnsiHighIndex(c) >= 0;
}

// The table is tried first, so the euro sign U+20AC becomes 0x80. What it lacks passes through
// unchanged up to 0xFF: U+00E9 stays 0xE9.
unsigned char pzPDFFormat::toWinAnsiCode(wchar_t c) {
    const int high = winAnsiHighIndex(c);
    if (high >= 0)
        return static_cast<unsigned char>(0x80 + high);
    if (c >= 0 && c <= 0xFF)
        return static_cast<unsigned char>(c);
    return '?';
}

std::string pzPDFFormat::unicodeCharToHexCode(wchar_t c) {
    static constexpr const char* kUpper = "0123456789ABCDEF";
    const int high = winAnsiHighIndex(c);
    if (high >= 0) {
        // Table characters get upper-case digits, so U+0160 gives 8A, while the path below writes
        // lower case, as e9 for U+00E9. PDF readers accept both.
        const int code = 0x80 + high;
        return {kUpper[code >> 4], kUpper[code & 0xF]};
    }
    std::string out;
    appendHexByte(out, toWinAnsiCode(c));
    return out;
}

std::string pzPDFFormat::toHexCode(const std::wstring& text) {
    std::string out = "<";
    for (const wchar_t c : text)
        out += unicodeCharToHexCode(c);
    out += '>';
    return out;
}

std::string pzPDFFormat::toHexCode(const std::vector<std::uint8_t>& bytes) {
    std::string out = "<";
    for (const std::uint8_t byte : bytes)
        appendHexByte(out, byte);
    out += '>';
    return out;
}

void pzPDFFormat::appendHexByte(std::string& out, std::uint8_t byte) {
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

// The line break before endstream is not part of the data, so a /Length entry has to count the
// data alone.
std::string pzPDFFormat::toStream(const std::string& data) {
    return "stream\r\n" + data + "\r\nendstream";
}

std::string pzPDFFormat::toHexStream(const std::vector<std::uint8_t>& bytes) {
    std::string data;
    data.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes)
        appendHexByte(data, byte);
    return toStream(data);
}

std::string pzPDFFormat::toHexStream(const std::vector<std::uint16_t>& values) {
    std::string data;
    data.reserve(values.size() * 4);
    // High byte first whatever the machine's byte order: 0x1234 is written as 1234.
    for (const std::uint16_t value : values) {
        appendHexByte(data, static_cast<std::uint8_t>(value >> 8));
        appendHexByte(data, static_cast<std::uint8_t>(value & 0xFF));
    }
    return toStream(data);
}

// With stride 4, count 3 and offset 0 the first three bytes of each four-byte record are kept;
// count 1 with offset 3 picks the last one. Stride 0 gives an empty stream body instead of a
// division by zero.
std::string pzPDFFormat::toHexStream(const std::vector<std::uint8_t>& bytes, std::uint32_t stride,
                                     std::uint32_t count, std::uint32_t offset) {
    std::string data;
    if (stride > 0) {
        // The division drops an incomplete record at the end: 10 bytes at stride 4 make 2 records.
        const std::size_t records = bytes.size() / stride;
        data.reserve(records * count * 2);
        for (std::size_t r = 0; r < records; ++r) {
            for (std::uint32_t k = 0; k < count; ++k) {
                const std::size_t at = r * stride + offset + k;
                // Matters when offset plus count exceeds the stride, where the last record could
                // otherwise read past the end.
                if (at < bytes.size())
                    appendHexByte(data, bytes[at]);
            }
        }
    }
    return toStream(data);
}

std::string pzPDFFormat::toArray(const pzRect2D& rect) {
    return "[" + toString(rect.getLeft()) + " " + toString(rect.getTop()) + " " + toString(rect.getRight()) +
           " " + toString(rect.getBottom()) + "]";
}

std::string pzPDFFormat::toArray(const std::vector<std::string>& items) {
    return joinArray(items, [](const std::string& item) { return item; });
}

std::string pzPDFFormat::toArray(const std::vector<std::uint32_t>& items) {
    return joinArray(items, [](std::uint32_t item) { return std::to_string(item); });
}

std::string pzPDFFormat::toArray(const std::vector<std::int32_t>& items) {
    return joinArray(items, [](std::int32_t item) { return std::to_string(item); });
}

std::string pzPDFFormat::toArray(const std::vector<double>& items) {
    return joinArray(items, [](double item) { return toString(item); });
}

// Number and text alternate in ascending order of the key, because std::map iterates that way.
std::string pzPDFFormat::toArray(const std::map<std::int32_t, std::string>& items) {
    return joinArray(items,
                     [](const auto& entry) { return std::to_string(entry.first) + " " + entry.second; });
}

std::string pzPDFFormat::toDictionary(const std::vector<std::string>& items) {
    std::string out = "<<";
    for (const std::string& item : items)
        out += " " + item;
    out += " >>";
    return out;
}

std::string pzPDFFormat::toFilter(std::int32_t filter) {
    switch (filter) {
    case pzPDFStream::kFilterASCIIHex:
        return " /Filter /ASCIIHexDecode";
    case pzPDFStream::kFilterASCII85:
        return " /Filter /ASCII85Decode";
    case pzPDFStream::kFilterLZW:
        return " /Filter /LZWDecode";
    case pzPDFStream::kFilterFlate:
        return " /Filter /FlateDecode";
    case pzPDFStream::kFilterRunLength:
        return " /Filter /RunLengthDecode";
    case pzPDFStream::kFilterCCITTFax:
        return " /Filter /CCITTFaxDecode";
    case pzPDFStream::kFilterJBIG2:
        return " /Filter /JBIG2Decode";
    case pzPDFStream::kFilterDCT:
        return " /Filter /DCTDecode";
    default:
        return "";
    }
}

} // namespace Trelvin
