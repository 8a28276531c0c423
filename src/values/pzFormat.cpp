/*
 * Keeps a format as prefix, specifier and postfix, which getFormat() joins with separators and
 * splitFormat() takes apart again. setFormat() replaces the three texts only if the split
 * succeeds; otherwise it records an error and leaves them alone. Copying, assignment and
 * takeParts() carry the error state along with the texts, and setDefaults() resets both.
 */
#include "values/pzFormat.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"

#include <new>

pzFormat::pzFormat() {
    if (isError())
        throw std::bad_alloc();   // a formatter is never handed out without its error object
    pzFormat::setDefaults();
}

pzFormat::pzFormat(const pzFormat& other)
    : prefixString(other.prefixString), postfixString(other.postfixString), formatSpecifier(other.formatSpecifier) {
    // The initializer list copies just the texts, so the error state follows separately and needs
    // an error object to go into.
    if (getError() == nullptr)
        throw std::bad_alloc();
    pzFormat::setError(other.getError());   // its own error object in the same state
}

pzFormat& pzFormat::operator=(const pzFormat& other) {
    if (this == &other)
        return *this;
    setError(other.getError());
    prefixString = other.prefixString;
    postfixString = other.postfixString;
    formatSpecifier = other.formatSpecifier;
    return *this;
}

pzFormat::~pzFormat() = default;

std::wstring pzFormat::getFormat() const {
    return prefixString + kSeparator + formatSpecifier + kSeparator + postfixString;
}

void pzFormat::setDefaults() {
    resetError();
    prefixString.clear();
    formatSpecifier.clear();
    postfixString.clear();
}

void pzFormat::setFormat(const std::wstring& format) {
    // The whole format travels in the middle part, where splitFormat() expects it. Working on a
    // local copy matters because a failed split may already have changed the first part.
    Parts parts{std::wstring(), format, std::wstring()};
    const std::int16_t errorCode = splitFormat(parts);
    if (errorCode != pzError::kNoError) {
        setError(errorCode, className + L"/setFormat/1", format);
        return;
    }
    prefixString = parts[0];
    formatSpecifier = parts[1];
    postfixString = parts[2];
}

void pzFormat::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring memberPath = pzLogFile::getNewPath(path, "pzFormat");
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(memberPath, L"");
    pzLogFile::write(L"wstring prefixString:    ", prefixString);
    pzLogFile::write(L"wstring formatSpecifier: ", formatSpecifier);
    pzLogFile::write(L"wstring postfixString:   ", postfixString);
    if (const pzError* error = getError())
        error->dump(static_cast<std::int16_t>(level - 1), memberPath);
    pzLogFile::decreaseIndent();
}

bool pzFormat::takeParts(const pzFormat& other) {
    // The error is taken over before the test, so isError() reflects the state of the other
    // formatter.
    setError(other.getError());
    if (isError())
        return false;   // a formatter in error passes on its error and nothing else
    setPrefixString(other.getPrefixString());
    setPostfixString(other.getPostfixString());
    setFormatSpecifier(other.getFormatSpecifier());
    return true;
}

void pzFormat::dumpAs(const char* typeName, std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring memberPath = pzLogFile::getNewPath(path, typeName);
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(memberPath, L"");
    // The qualified call runs this class's own dump even when a derived type overrides it.
    pzFormat::dump(level, memberPath);
    pzLogFile::decreaseIndent();
}

std::wstring pzFormat::attachSeparators(std::wstring specifier) {
    return kSeparator + specifier + kSeparator;
}

std::int16_t pzFormat::splitFormat(Parts& parts) {
    const std::wstring text = parts[1];
    const std::size_t first = text.find(kSeparator);
    if (first == std::wstring::npos) {
        parts = {text, std::wstring(), std::wstring()};   // no bar: all prefix, nothing to render
        return pzError::kNoError;
    }
    parts[0] = text.substr(0, first);
    const std::size_t second = text.find(kSeparator, first + 1);
    // A single bar is refused. With "a|b|c|d" the split uses the first two bars, giving "a", "b"
    // and "c|d".
    if (second == std::wstring::npos)
        return pzError::kInvalidNumberFormat;
    parts[1] = text.substr(first + 1, second - first - 1);
    parts[2] = text.substr(second + 1);
    return pzError::kNoError;
}
