/*
 * Keeps a list of moments, each a separate heap object owned by the array, and presents it as one
 * typed value. set and addItem put elements in through append, which turns a failed allocation
 * into an error on the array. Lookups by index go through getNthValue, which checks the range, and
 * emptying the list ends in deleteValues.
 */
#include "values/pzDateTimeArray.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"

#include <algorithm>
#include <new>

pzDateTimeArray::pzDateTimeArray() : mClassName(kClassName) {}

pzDateTimeArray::pzDateTimeArray(std::int32_t capacity) : mClassName(kClassName) {
    // Without the clamp a negative capacity would turn into a huge unsigned size and reserve would
    // throw.
    mValues.reserve(static_cast<std::size_t>(std::max(capacity, std::int32_t{0})));
}

pzDateTimeArray::pzDateTimeArray(const pzDateTimeArray& other) : pzPrimitive(other), mClassName(kClassName) {
    mValues.reserve(other.mValues.size());
    // Owning pointers cannot be copied, so each element is rebuilt; its formatter comes along
    // through pzDateTime::set.
    for (const auto& value : other.mValues)
        mValues.push_back(std::make_unique<pzDateTime>(value.get()));
}

pzDateTimeArray::pzDateTimeArray(const pzDateTimeArray* other) : pzDateTimeArray() {
    set(other);
}

pzDateTimeArray::~pzDateTimeArray() = default;

std::int16_t pzDateTimeArray::getID() const { return kDateTimeArray; }
std::int32_t pzDateTimeArray::getNumOfItems() const { return getNumOfValues(); }

std::wstring pzDateTimeArray::toString() const {
    std::wstring text;
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        // The blank depends on the position, not on the text, so an element that prints empty
        // still leaves its separator.
        if (i > 0)
            text += L' ';
        text += mValues[i]->toString();
    }
    return text;
}

std::int16_t pzDateTimeArray::toShort() const { return 0; }
std::int32_t pzDateTimeArray::toLong() const { return 0; }
float pzDateTimeArray::toFloat() const { return 0.0f; }
double pzDateTimeArray::toDouble() const { return 0.0; }
std::int16_t pzDateTimeArray::toShortNth(std::int32_t) const { return 0; }
std::int32_t pzDateTimeArray::toLongNth(std::int32_t) const { return 0; }
float pzDateTimeArray::toFloatNth(std::int32_t) const { return 0.0f; }
double pzDateTimeArray::toDoubleNth(std::int32_t) const { return 0.0; }

std::wstring pzDateTimeArray::toStringNth(std::int32_t index) const {
    const pzDateTime* value = getNthValue(index);
    return value != nullptr ? value->toString() : std::wstring();
}

void pzDateTimeArray::setDefaults() {
    pzPrimitive::setDefaults();
    deleteValues();
}

void pzDateTimeArray::dump(std::int16_t level, const std::wstring& path) const {
    dumpFields(level, path, mClassName, [&](const std::wstring& newPath) {
        pzLogFile::write(L"Number of values: ", getNumOfValues());
        for (const auto& value : mValues)
            value->dump(level, newPath);
    });
    pzPrimitive::dump(level, path);
}

void pzDateTimeArray::clear() { deleteValues(); }
void pzDateTimeArray::deleteValues() { mValues.clear(); }

std::int32_t pzDateTimeArray::getNumOfValues() const { return static_cast<std::int32_t>(mValues.size()); }

const pzDateTime* pzDateTimeArray::getNthValue(std::int32_t n) const {
    if (n < 0 || n >= getNumOfValues())
        return nullptr;
    // The array keeps ownership. The pointer survives growth of the list, since the elements
    // themselves are not moved, but not deleteValues.
    return mValues[static_cast<std::size_t>(n)].get();
}

// The element is built before it joins the list, so a failure leaves the list whole.
template <class Make>
void pzDateTimeArray::append(const wchar_t* site, Make make) {
    try {
        mValues.push_back(make());
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, mClassName + site);
    }
}

void pzDateTimeArray::set(const pzDateTimeArray* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Needed before deleteValues, which would otherwise empty the source as well.
    if (other == this)
        return;
    deleteValues();
    // An element that cannot be allocated is left out and the loop goes on, so the copy can end
    // shorter than its source, with the error set.
    for (std::int32_t i = 0; i < other->getNumOfValues(); ++i)
        append(L"/set/1", [&] { return std::make_unique<pzDateTime>(other->getNthValue(i)); });
    if (other->hasFormat())
        setFormat(other->getFormat());
}

// A null item is not skipped: it adds a default moment, and the count grows by one.
void pzDateTimeArray::addItem(const pzDateTime* item) {
    append(L"/addValue/1", [&] { return std::make_unique<pzDateTime>(item); });
}

void pzDateTimeArray::addItem(double value) {
    append(L"/addValue/2", [&] { return std::make_unique<pzDateTime>(value); });
}

void pzDateTimeArray::addItem(const pzDateTime::Components& components) {
    append(L"/addValue/3", [&] { return std::make_unique<pzDateTime>(components); });
}
