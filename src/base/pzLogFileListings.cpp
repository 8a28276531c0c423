// Log writers that produce other notations than labelled values: chart script lines of
// test palettes, and the case lines of a character conversion.
#include "base/pzLogFile.h"

#include "base/pzLogFileDetail.h"

#include <array>
#include <charconv>

using namespace pzLogFileDetail;

namespace {

constexpr std::int16_t kRectHeight = 35;
constexpr std::int16_t kRowWidth = 288;
constexpr std::int16_t kLeft = 56;

// "  AddRect(x;y;w;h;r g b)"
std::wstring addRectLine(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t red,
                         std::int32_t green, std::int32_t blue) {
    return L"  AddRect(" + std::to_wstring(x) + L";" + std::to_wstring(y) + L";" + std::to_wstring(width) +
           L";" + std::to_wstring(kRectHeight) + L";" + std::to_wstring(red) + L" " + std::to_wstring(green) +
           L" " + std::to_wstring(blue) + L")";
}

// The colour of one step in a sixth of the colour circle, given the rising and the
// falling component: red to yellow to green to cyan, then cyan to blue to magenta to red.
std::array<std::int32_t, 3> colourCircle(std::int32_t sixth, std::int32_t rising, std::int32_t falling) {
    switch (sixth) {
    case 0: return {255, rising, 0};
    case 1: return {falling, 255, 0};
    case 2: return {0, 255, rising};
    case 3: return {0, falling, 255};
    case 4: return {rising, 0, 255};
    default: return {255, 0, falling};
    }
}

// The conversion's code of a listed character: 0x80 for position 0, and so on.
std::wstring asciiTableEntry(std::int16_t position) {
    char digits[4];
    const auto result = std::to_chars(digits, digits + sizeof digits, 128 + position, 16);
    std::wstring text;
    for (const char* c = digits; c != result.ptr; ++c) {
        text += static_cast<wchar_t>(*c >= 'a' ? *c - 'a' + 'A' : *c);
    }
    return text;
}

std::wstring lowerHex(std::uint32_t value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, 16);
    return pzLogFile::toWString(std::string(digits, result.ptr));
}

} // namespace

void pzLogFile::writeRGBGrayScalePalette(std::int16_t count) {
    // A count of 0 would divide by zero: like a negative count it writes nothing.
    if (!mDoDebug || count <= 0) {
        return;
    }
    const auto width = static_cast<std::int16_t>(kRowWidth / count);
    std::vector<std::wstring> lines;
    auto x = kLeft;
    for (std::int32_t i = 0; i <= count; ++i) {
        const std::int32_t grey = i * 255 / count;
        lines.push_back(addRectLine(x, 216, width, grey, grey, grey));
        x = static_cast<std::int16_t>(x + width);
    }
    x = static_cast<std::int16_t>(kLeft - width);
    for (std::int32_t i = 0; i <= count; ++i) {
        const std::int32_t grey = (count - i) * 255 / count;
        lines.push_back(addRectLine(x, 164, width, grey, grey, grey));
        x = static_cast<std::int16_t>(x + width);
    }
    appendLines(lines);
}

void pzLogFile::writeRGBColorPalette(std::int16_t count) {
    if (!mDoDebug || count <= 0) {
        return;
    }
    const std::int32_t width = kRowWidth / (3 * count);
    std::vector<std::wstring> lines;
    std::int32_t x = kLeft;
    for (std::int32_t sixth = 0; sixth < 6; ++sixth) {
        if (sixth == 3) {
            x = kLeft;  // the lower row starts again at the left
        }
        const std::int32_t y = sixth < 3 ? 60 : 112;
        for (std::int32_t i = 0; i < count; ++i) {
            const auto [red, green, blue] = colourCircle(sixth, i * 255 / count, (count - i) * 255 / count);
            lines.push_back(addRectLine(x, y, width, red, green, blue));
            x += width;
        }
    }
    appendLines(lines);
}

void pzLogFile::writeAsciiConverter(const std::wstring& title, const std::wstring& chars) {
    if (!mDoDebug) {
        return;
    }
    std::vector<std::wstring> lines = {title, L"charCounter: " + std::to_wstring(charCounter)};
    for (wchar_t c : chars) {
        // The conversion has 128 codes; once they are given out the listing stops.
        if (charCounter >= static_cast<std::int16_t>(kAsciiTableSize)) {
            break;
        }
        const auto code = static_cast<std::int32_t>(c);
        const auto shown = static_cast<std::uint32_t>(code < 0 ? code + 256 : code);
        lines.push_back(L"case 0x" + lowerHex(shown) + L": newChar = 0x" + asciiTableEntry(charCounter) +
                        L"; break;");
        ++charCounter;
    }
    lines.emplace_back();
    appendLines(lines);
}
