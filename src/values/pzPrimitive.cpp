/*
 * Implements the formatter ownership, error state and dump frame that the typed values share. Each
 * way of storing a formatter ends in holdNewFormat, which swaps the held one for a new object and
 * turns a failed allocation into an error code on the value. formatValue then prints through
 * whatever is held. Dumps are bracketed by openDump and closeDump, which must stay paired because
 * the log's indent outlives the call.
 */
#include "values/pzPrimitive.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "values/pzFormatDateTime.h"
#include "values/pzFormatNumber.h"

#include <new>
#include <typeinfo>

pzPrimitive::pzPrimitive() : mClassName(kClassName) {
    if (getError() != nullptr && !getError()->isError())
        pzPrimitive::setDefaults();
}

// A copy has its own error object in the source's state (none when the source has none)
// and its own copy of the formatter.
pzPrimitive::pzPrimitive(const pzPrimitive& other) : pzErrorOwner(), mClassName(other.mClassName) {
    if (other.getError() != nullptr)
        setError(other.getError());
    else
        deleteError();
    // The test matters: a null handed to setFormat would run setDefaults and reset the error state
    // copied just above.
    if (other.mFormat)
        setFormat(other.mFormat.get());
}

pzPrimitive::~pzPrimitive() = default;

bool pzPrimitive::hasFormat() const {
    return mFormat != nullptr;
}

const pzFormat* pzPrimitive::getFormat() const {
    return mFormat.get();
}

std::wstring pzPrimitive::formatValue(double value) const {
    // Yields an empty text when no formatter is held, so a caller that must tell the cases apart
    // asks hasFormat first.
    return mFormat ? mFormat->toString(value) : std::wstring();
}

void pzPrimitive::setDefaults() {
    resetError();
    deleteFormat();
}

void pzPrimitive::setFormat(const pzFormat* format) {
    if (format == nullptr) {
        // This is a virtual call, so a derived kind that overrides setDefaults has its own version
        // run here.
        setDefaults();
        return;
    }
    // The kind picks the copy; a formatter of no known kind (or one whose kind does not
    // match its class) changes nothing.
    if (format->getID() == pzFormat::kNumber) {
        if (const auto* number = dynamic_cast<const pzFormatNumber*>(format))
            createNumberFormat(*number);
    } else if (format->getID() == pzFormat::kDateTime) {
        if (const auto* dateTime = dynamic_cast<const pzFormatDateTime*>(format))
            createDateTimeFormat(*dateTime);
    }
}

void pzPrimitive::setNumberFormat(const pzFormatSettings& settings, const std::wstring& format) {
    createNumberFormat(settings, format);
}

void pzPrimitive::setDateTimeFormat(const pzFormatSettings& settings, const std::wstring& format) {
    createDateTimeFormat(settings, format);
}

// The old formatter goes first, so a failed allocation leaves the value without one.
template <class Make>
void pzPrimitive::holdNewFormat(Make make, const wchar_t* site, const std::wstring* addlInfo) {
    deleteFormat();
    try {
        // The formatter's constructor runs inside the try as well as its allocation. Exceptions
        // other than bad_alloc pass on to the caller, with the value left without a formatter.
        mFormat = make();
    } catch (const std::bad_alloc&) {
        if (addlInfo != nullptr)
            setError(pzError::kOutOfMemory, mClassName + site, *addlInfo);
        else
            setError(pzError::kOutOfMemory, mClassName + site);
    }
}

void pzPrimitive::createNumberFormat(const pzFormatNumber& format) {
    holdNewFormat([&] { return std::make_unique<pzFormatNumber>(format); }, L"/createNumberFormat/1", nullptr);
}

void pzPrimitive::createNumberFormat(const pzFormatSettings& settings, const std::wstring& format) {
    holdNewFormat([&] { return std::make_unique<pzFormatNumber>(settings, format); }, L"/createNumberFormat/2",
                  &format);
}

void pzPrimitive::createDateTimeFormat(const pzFormatDateTime& format) {
    holdNewFormat([&] { return std::make_unique<pzFormatDateTime>(format); }, L"/createDateTimeFormat/1",
                  nullptr);
}

void pzPrimitive::createDateTimeFormat(const pzFormatSettings& settings, const std::wstring& format) {
    holdNewFormat([&] { return std::make_unique<pzFormatDateTime>(&settings, format); },
                  L"/createDateTimeFormat/2", &format);
}

void pzPrimitive::deleteFormat() {
    mFormat.reset();
}

std::wstring pzPrimitive::openDump(const std::wstring& path, const std::wstring& className) const {
    // typeid of *this gives the runtime class, so the path names the derived kind while className
    // names the class whose members follow.
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::writeClassHeader(newPath, className);
    pzLogFile::increaseIndent();
    return newPath;
}

void pzPrimitive::closeDump() {
    pzLogFile::decreaseIndent();
}

void pzPrimitive::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = openDump(path, mClassName);
    // Each nesting uses up one level: a dump at level 2 hands 1 to the formatter and the error,
    // and one at level 1 hands them 0.
    const auto lower = static_cast<std::int16_t>(level - 1);
    if (mFormat)
        mFormat->dump(lower, newPath);
    if (getError() != nullptr)
        getError()->dump(lower, newPath);
    closeDump();
}
