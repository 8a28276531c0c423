/*
 * Stores a text as one byte per character and widens it only when wide text is asked for; numbers
 * are read straight from the bytes. The text is moved in by the constructor and can be moved out
 * by takeText, so a long one changes owner without being copied.
 */
#include "values/pzStringLatin1.h"

#include "base/pzLogFile.h"
#include "values/pzValueConversions.h"

#include <utility>

pzStringLatin1::pzStringLatin1(std::string&& text) : mText(std::move(text)) {}

pzStringLatin1::~pzStringLatin1() = default;

// This is also the ID of pzStringOLD, so the ID alone does not tell which class holds the text.
std::int16_t pzStringLatin1::getID() const { return kString; }
std::int32_t pzStringLatin1::getNumOfItems() const { return 1; }

std::wstring pzStringLatin1::toString() const {
    std::wstring wide(mText.size(), L'\0');
    // The step through unsigned char keeps upper codes right: where char is signed, byte 0xE9 is
    // -23 and would widen wrongly, but this way it becomes 233, U+00E9.
    for (std::size_t i = 0; i < mText.size(); ++i)
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(mText[i]));
    return wide;
}

namespace {
// The number at the start of the text, read where it lies as the wide text kind reads the
// same characters: a chart data list of megabytes is not widened for its first number.
template <class T>
T leadingNumber(const std::string& text) {
    T value{};
    pzValueConversions::readLeadingLatin1(text, value);
    return value;
}
} // namespace

std::int16_t pzStringLatin1::toShort() const { return leadingNumber<std::int16_t>(mText); }
std::int32_t pzStringLatin1::toLong() const { return leadingNumber<std::int32_t>(mText); }
float pzStringLatin1::toFloat() const { return leadingNumber<float>(mText); }
double pzStringLatin1::toDouble() const { return leadingNumber<double>(mText); }

std::wstring pzStringLatin1::toStringNth(std::int32_t index) const { return index == 0 ? toString() : std::wstring(); }
std::int16_t pzStringLatin1::toShortNth(std::int32_t index) const { return index == 0 ? toShort() : 0; }
std::int32_t pzStringLatin1::toLongNth(std::int32_t index) const { return index == 0 ? toLong() : 0; }
float pzStringLatin1::toFloatNth(std::int32_t index) const { return index == 0 ? toFloat() : 0.0f; }
double pzStringLatin1::toDoubleNth(std::int32_t index) const { return index == 0 ? toDouble() : 0.0; }

void pzStringLatin1::setDefaults() {
    pzPrimitive::setDefaults();
    mText.clear();
}

void pzStringLatin1::dump(std::int16_t level, const std::wstring& path) const {
    dumpFields(level, path, kClassName, [&] { pzLogFile::write(L"string s: ", toString()); });
}

std::string pzStringLatin1::takeText() {
    // The exchange leaves a truly empty string behind; a plain move would leave the content
    // unspecified.
    return std::exchange(mText, std::string());
}
