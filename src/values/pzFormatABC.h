#pragma once

#include "base/pzString.h"

#include <cstdint>
#include <functional>

namespace Trelvin {

class pzSerialize;
class pzStreamStringOut;

// Base of the newer kernel's formatters: a format text split into a literal prefix, the
// specifier between two bars and a literal postfix. A value with a virtual interface;
// a bad format text is thrown as pzExceptionRuntime, never kept as an error state.
class pzFormatABC {
public:
    static constexpr std::int32_t kUnknown = 0;
    static constexpr std::int32_t kNumber = 1;
    static constexpr std::int32_t kDateTime = 2;
    static constexpr wchar_t kSeparator = L'|';

    pzFormatABC() = default;
    pzFormatABC(const pzFormatABC&) = default;
    pzFormatABC& operator=(const pzFormatABC&) = default;
    virtual ~pzFormatABC();

    virtual std::int32_t getTypeID() const = 0;
    virtual pzString toString(double value) = 0;
    virtual pzString toString(double value, const pzString& format) = 0;
    virtual pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                               std::int32_t indentLevel, const pzString& path) const;

    pzString getFormat() const;
    pzString getPrefixString() const { return mPrefixString; }
    pzString getPostfixString() const { return mPostfixString; }
    pzString getFormatSpecifier() const { return mFormatSpecifier; }
    bool hasFormatSpecifier() const { return !mFormatSpecifier.isEmpty(); }
    void setPrefixString(const pzString& text) { mPrefixString = text; }
    void setPostfixString(const pzString& text) { mPostfixString = text; }
    void setFormatSpecifier(const pzString& text) { mFormatSpecifier = text; }
    // Replaces all three parts, or throws kInvalidNumberFormat and keeps them.
    void setFormat(const pzString& format);

    // parts[1] holds the format text on entry; afterwards prefix, specifier and postfix.
    static std::int32_t splitFormat(pzString* parts);
    static pzString attachSeparators(const pzString& specifier);

protected:
    // The frame of every formatter's debug serialization: the class heading for the path
    // and source file, the variables when the flags ask for them, and the closing.
    using VariableWriter = std::function<void(const pzSerialize& writer, pzStreamStringOut& stream)>;
    static pzString serializeClass(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path, const char* file,
                                   const VariableWriter& writeVariables);

private:
    pzString mPrefixString;
    pzString mPostfixString;
    pzString mFormatSpecifier;
};

} // namespace Trelvin
