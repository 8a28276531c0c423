// pzStringOLD as a typed value: a text with its encoding tag.
#include "values/pzStringOLD.h"

#include "base/pzLogFile.h"
#include "values/pzValueConversions.h"

#include <utility>


pzStringOLD::pzStringOLD() : mClassName(kClassName) {
    setDefaults();
}

// The encoding is stored as a tag only; the characters are not converted to match it.
pzStringOLD::pzStringOLD(const std::wstring& text, std::int16_t encoding)
    : mClassName(kClassName), mString(text), mEncoding(encoding) {}

// Takes over the buffer of a text the caller gives up, which spares a copy of long texts.
pzStringOLD::pzStringOLD(std::wstring&& text, std::int16_t encoding)
    : mClassName(kClassName), mString(std::move(text)), mEncoding(encoding) {}

// The base part and the tag travel with the text, so the copy is equal to its source under
// isEqual.
pzStringOLD::pzStringOLD(const pzStringOLD& other)
    : pzPrimitive(other), mClassName(kClassName), mString(other.mString), mEncoding(other.mEncoding) {}

pzStringOLD::~pzStringOLD() = default;

std::int16_t pzStringOLD::getID() const { return kString; }
std::int32_t pzStringOLD::getNumOfItems() const { return 1; }

// The text itself; a held formatter takes no part.
std::wstring pzStringOLD::toString() const { return mString; }

// Numbers are read from the start of the text ("12abc" gives 12, "42.5kg" 42.5); a text
// that does not start with a number gives 0, one beyond the type its nearest limit.
std::int16_t pzStringOLD::toShort() const { return pzValueConversions::readLeadingValue<std::int16_t>(mString); }
// The target type sets the limit: "70000" gives 70000 here but 32767 from toShort.
std::int32_t pzStringOLD::toLong() const { return pzValueConversions::readLeadingValue<std::int32_t>(mString); }
float pzStringOLD::toFloat() const { return pzValueConversions::readLeadingValue<float>(mString); }
double pzStringOLD::toDouble() const { return pzValueConversions::readLeadingValue<double>(mString); }

// The value counts as a list of one item, so only index 0 reaches the text; others give an empty
// text or 0.
std::wstring pzStringOLD::toStringNth(std::int32_t index) const { return index == 0 ? toString() : std::wstring(); }
std::int16_t pzStringOLD::toShortNth(std::int32_t index) const { return index == 0 ? toShort() : 0; }
std::int32_t pzStringOLD::toLongNth(std::int32_t index) const { return index == 0 ? toLong() : 0; }
float pzStringOLD::toFloatNth(std::int32_t index) const { return index == 0 ? toFloat() : 0.0f; }
double pzStringOLD::toDoubleNth(std::int32_t index) const { return index == 0 ? toDouble() : 0.0; }

void pzStringOLD::setDefaults() {
    pzPrimitive::setDefaults();
    mString.clear();
    // The tag must be reset along with the text, because isEqual compares both.
    mEncoding = kDefaultEncoding;
}

void pzStringOLD::dump(std::int16_t level, const std::wstring& path) const {
    dumpFields(level, path, mClassName, [&] {
        pzLogFile::write(L"wstring s:        ", mString);
        pzLogFile::write(L"short   encoding: ", mEncoding);
    });
}

std::wstring pzStringOLD::getString() const { return mString; }
std::int16_t pzStringOLD::getEncoding() const { return mEncoding; }
// Goes through the static toString, which turns null into the empty text; assigning a null pointer
// to a std::wstring directly is undefined. The encoding tag keeps its value, as in the other
// setString forms.
void pzStringOLD::setString(const wchar_t* text) { mString = toString(text); }
void pzStringOLD::setString(const std::wstring& text) { mString = text; }
void pzStringOLD::setString(const unsigned char* pascalText) { mString = fromPtoWString(pascalText); }
void pzStringOLD::setEncoding(std::int16_t encoding) { mEncoding = encoding; }
bool pzStringOLD::isEmpty() const { return mString.empty(); }
// The null test must come first, since comparing a std::wstring with a null pointer is undefined.
// Null is unequal even to an empty text.
bool pzStringOLD::isEqual(const wchar_t* text) const { return text != nullptr && mString == text; }
bool pzStringOLD::isEqual(const std::wstring& text) const { return mString == text; }

bool pzStringOLD::isEqual(const pzStringOLD* other) const {
    // Stricter than the overloads for plain texts: "abc" tagged kASCIIEncoding differs here from
    // "abc" tagged kUnicodeEncoding.
    return other != nullptr && mString == other->mString && mEncoding == other->mEncoding;
}

// Hands the held text to the static function of the same name, as toPStr255 does below.
std::int32_t pzStringOLD::getNumOfLines() const { return getNumOfLines(mString); }
std::int16_t pzStringOLD::toPStr255(unsigned char* buffer) const { return toPStr255(mString, buffer); }
