/*
 * Keeps an ordered list of texts and reads them back as strings or numbers. Texts are appended one
 * by one, as an array, or as the pieces that split cuts from one text; set replaces the list
 * instead. Indexed reads go through getNthString, so a position outside the list behaves like an
 * empty text. The methods that add or replace strings turn a failed allocation into a recorded
 * kOutOfMemory error. The length checks share one search for the first string outside the bounds.
 */
#include "values/pzStringArray.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "values/pzTokenizer.h"
#include "values/pzValueConversions.h"

#include <new>

namespace {

// Null means that the caller wants no details; any other pointer must have room for two cells.
void writeResult(std::int32_t* result, std::int32_t code, std::int32_t position) {
    if (result == nullptr)
        return;
    result[0] = code;
    result[1] = position;
}

} // namespace

pzStringArray::pzStringArray() : mClassName(kClassName) {
    setDefaults();
}

pzStringArray::pzStringArray(std::int32_t capacity) : mClassName(kClassName) {
    // Reserves room only, the list stays empty. A negative capacity is raised to 0 first, since as
    // a size_t it would become a huge request and reserve would throw.
    mStrings.reserve(static_cast<std::size_t>(std::max(capacity, std::int32_t{0})));
}

pzStringArray::pzStringArray(const std::vector<std::wstring>& strings) : mClassName(kClassName), mStrings(strings) {}

pzStringArray::pzStringArray(std::int32_t count, const std::wstring* strings) : mClassName(kClassName) {
    // A count below 1 or a null pointer leaves the list empty; otherwise the pointer must lead to
    // at least count strings.
    if (count > 0 && strings != nullptr)
        mStrings.assign(strings, strings + count);
}

pzStringArray::pzStringArray(const pzStringArray& other)
    : pzPrimitive(other), mClassName(kClassName), mStrings(other.mStrings) {}

pzStringArray::pzStringArray(const pzStringArray* other) : mClassName(kClassName) {
    set(other);
}

pzStringArray::~pzStringArray() = default;

std::int16_t pzStringArray::getID() const { return kStringArray; }
std::int32_t pzStringArray::getNumOfItems() const { return getNumOfStrings(); }

std::wstring pzStringArray::toString() const {
    std::wstring text;
    // The blank goes before each string but the first, and empty strings count too: "a", "" and
    // "b" give "a", two blanks and "b".
    for (std::size_t i = 0; i < mStrings.size(); ++i) {
        if (i > 0)
            text += L' ';
        text += mStrings[i];
    }
    return text;
}

// As a single number the list stands for its first string; an empty list reads as an empty text
// and gives 0.
std::int16_t pzStringArray::toShort() const { return toShortNth(0); }
std::int32_t pzStringArray::toLong() const { return toLongNth(0); }
float pzStringArray::toFloat() const { return toFloatNth(0); }
double pzStringArray::toDouble() const { return toDoubleNth(0); }

std::wstring pzStringArray::toStringNth(std::int32_t index) const { return getNthString(index); }

std::int16_t pzStringArray::toShortNth(std::int32_t index) const {
    return pzValueConversions::readLeadingValue<std::int16_t>(getNthString(index));
}
std::int32_t pzStringArray::toLongNth(std::int32_t index) const {
    return pzValueConversions::readLeadingValue<std::int32_t>(getNthString(index));
}
float pzStringArray::toFloatNth(std::int32_t index) const {
    return pzValueConversions::readLeadingValue<float>(getNthString(index));
}
double pzStringArray::toDoubleNth(std::int32_t index) const {
    return pzValueConversions::readLeadingValue<double>(getNthString(index));
}

void pzStringArray::setDefaults() {
    pzPrimitive::setDefaults();
    clear();
}

void pzStringArray::dump(std::int16_t level, const std::wstring& path) const {
    dumpFields(level, path, mClassName, [&] {
        pzLogFile::write(L"vector<std::wstring> strings", mStrings);
    });
    pzPrimitive::dump(level, path);
}

void pzStringArray::clear() { mStrings.clear(); }

std::int32_t pzStringArray::getNumOfStrings() const { return static_cast<std::int32_t>(mStrings.size()); }

std::wstring pzStringArray::getNthString(std::int32_t index) const {
    // Testing both ends before the cast matters: a negative index would turn into a huge position.
    // The result is a copy, so it outlives later changes to the list.
    if (index < 0 || index >= getNumOfStrings())
        return std::wstring();
    return mStrings[static_cast<std::size_t>(index)];
}

void pzStringArray::set(const pzStringArray* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;   // emptying first would lose the strings to copy
    try {
        mStrings.clear();
        // Room for the whole list is taken at once, so the loop does not regrow it. Copying a long
        // string can still run out of memory; the strings copied so far then stay, and the error
        // is recorded.
        mStrings.reserve(static_cast<std::size_t>(other->getNumOfStrings()));
        for (std::int32_t i = 0; i < other->getNumOfStrings(); ++i)
            mStrings.push_back(other->getNthString(i));
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, mClassName + L"/set/1");
    }
    // Without a formatter in the other list, the one held here stays in place.
    if (other->hasFormat())
        setFormat(other->getFormat());
}

void pzStringArray::addString(const std::wstring& text) {
    try {
        // A failed push_back leaves the list as it was, so only the new text is missing.
        mStrings.push_back(text);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, mClassName + L"/addString/1");
    }
}

void pzStringArray::addStrings(std::int32_t count, const std::wstring* strings) {
    if (count < 1 || strings == nullptr)
        return;
    try {
        // The source must not lie inside this list, because a vector does not accept a range of
        // its own elements here.
        mStrings.insert(mStrings.end(), strings, strings + count);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, mClassName + L"/addStrings/1");
    }
}

// Appends the tokens; false when memory ran out, with the count appended so far.
bool pzStringArray::split(const std::wstring& text, const std::wstring& delimiters, std::int32_t& appended) {
    appended = 0;
    try {
        pzTokenizer tokenizer(text, delimiters, true);
        // An empty token marks the end of the text. With "," as delimiter "a,b" appends "a" and
        // "b", and appended ends at 2.
        for (std::wstring token = tokenizer.getNextToken(); !token.empty(); token = tokenizer.getNextToken()) {
            mStrings.push_back(token);
            // Counted only after the push succeeded, so on failure the count is also the position
            // of the token that found no room.
            ++appended;
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::int16_t pzStringArray::addStrings(const std::wstring& text, wchar_t delimiter) {
    return addStrings(text, std::wstring(1, delimiter));
}

std::int16_t pzStringArray::addStrings(const std::wstring& text, const std::wstring& delimiters) {
    std::int32_t appended = 0;
    // On failure the tokens appended before it stay in the list.
    if (split(text, delimiters, appended))
        return pzError::kNoError;
    setError(pzError::kOutOfMemory, mClassName + L"/addStrings/2");
    return pzError::kOutOfMemory;
}

bool pzStringArray::addStrings(const std::wstring& text, wchar_t delimiter, std::int32_t* result) {
    return addStrings(text, std::wstring(1, delimiter), result);
}

bool pzStringArray::addStrings(const std::wstring& text, const std::wstring& delimiters, std::int32_t* result) {
    std::int32_t appended = 0;
    if (split(text, delimiters, appended)) {
        writeResult(result, pzError::kNoError, -1);
        return true;
    }
    setError(pzError::kOutOfMemory, mClassName + L"/addStrings/3");
    // The position counts the tokens of this call, not the whole list: with two strings held
    // before and the third token failing, cell 1 gets 2.
    writeResult(result, pzError::kOutOfMemory, appended);
    return false;
}

std::int32_t pzStringArray::firstOfWrongLength(std::int32_t min, std::int32_t max) const {
    // Lengths and bounds compare as unsigned numbers.
    const auto low = static_cast<std::uint32_t>(min);
    // A max of -1 becomes 4294967295 and so sets no practical upper limit, while a min of -1
    // becomes a lower limit that ordinary strings miss.
    const auto high = static_cast<std::uint32_t>(max);
    for (std::size_t i = 0; i < mStrings.size(); ++i) {
        const auto length = static_cast<std::uint32_t>(mStrings[i].size());
        // Stops at the first misfit: lengths 3, 0 and 5 with bounds 1 to 4 give index 1, and the 5
        // is not looked at.
        if (length < low || length > high)
            return static_cast<std::int32_t>(i);
    }
    // An empty list ends here too and therefore passes with whatever bounds.
    return -1;
}

std::int16_t pzStringArray::verifyLength(std::int32_t min, std::int32_t max) const {
    return firstOfWrongLength(min, max) < 0 ? pzError::kNoError : pzError::kOutOfRange;
}

bool pzStringArray::verifyLength(std::int32_t min, std::int32_t max, std::int32_t* result) const {
    const std::int32_t failing = firstOfWrongLength(min, max);
    if (failing < 0) {
        writeResult(result, pzError::kNoError, -1);
        return true;
    }
    writeResult(result, pzError::kOutOfRange, failing);
    return false;
}
