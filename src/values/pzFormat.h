#pragma once

#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <string>

// Base of the retained model's formatters. A format text is a literal prefix, a bar, the
// specifier that the derived class reads, a bar and a literal postfix ("Total: |f2| EUR").
// Owns the three parts and its error object; failures are reported by code, not thrown.
class pzFormat : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzFormat";
    static constexpr wchar_t kSeparator = L'|';
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kNumber = 1;
    static constexpr std::int16_t kDateTime = 2;

    // The prefix, the specifier and the postfix of a format text, in this order.
    using Parts = std::array<std::wstring, 3>;

    pzFormat();                               // throws std::bad_alloc when the error object cannot be made
    pzFormat(const pzFormat& other);          // with its own copy of the error state
    pzFormat& operator=(const pzFormat& other);
    ~pzFormat() override;

    virtual std::int16_t getID() const = 0;
    virtual std::wstring toString(double value) = 0;
    virtual std::wstring toString(double value, const std::wstring& format) = 0;

    virtual std::wstring getFormat() const;
    virtual std::wstring getPrefixString() const { return prefixString; }
    virtual std::wstring getPostfixString() const { return postfixString; }
    virtual std::wstring getFormatSpecifier() const { return formatSpecifier; }
    virtual bool hasFormatSpecifier() const { return !formatSpecifier.empty(); }
    virtual void setDefaults();
    virtual void setFormat(const std::wstring& format);   // on a bad text: error 2001, parts kept
    virtual void setPrefixString(const std::wstring& text) { prefixString = text; }
    virtual void setPostfixString(const std::wstring& text) { postfixString = text; }
    virtual void setFormatSpecifier(const std::wstring& text) { formatSpecifier = text; }

    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // A bare specifier between two bars: a format text without prefix and postfix.
    static std::wstring attachSeparators(std::wstring specifier);
    // Splits parts[1] into prefix, specifier and postfix; kInvalidNumberFormat when the
    // closing bar is missing (the parts are then not to be used).
    static std::int16_t splitFormat(Parts& parts);

protected:
    // The first step of a derived set(): takes over the other's error and, unless that
    // is an error, its three parts. False: nothing more is to be copied.
    bool takeParts(const pzFormat& other);
    // The dump of a derived formatter: its own class header, then the base's lines.
    void dumpAs(const char* typeName, std::int16_t level, const std::wstring& path) const;

private:
    std::wstring className = kClassName;   // derived classes keep their own name
    std::wstring prefixString;
    std::wstring postfixString;
    std::wstring formatSpecifier;
};
