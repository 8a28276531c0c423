#include "values/pzFormatABC.h"

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "values/pzFormat.h"

namespace Trelvin {

pzFormatABC::~pzFormatABC() = default;

pzString pzFormatABC::serializeClass(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path, const char* file,
                                     const VariableWriter& writeVariables) {
    if (depth == 0)
        return pzString();
    const pzSerialize writer(target, flags, indentLevel);
    pzStreamStringOut stream;
    writer.addOpenClass(stream, path, file);
    if (writer.doAddVariables())
        writeVariables(writer, stream);
    writer.addCloseClass(stream);
    return stream.getString();
}

pzString pzFormatABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                std::int32_t indentLevel, const pzString& path) const {
    return serializeClass(target, flags, depth, indentLevel, path, __FILE__,
                          [this](const pzSerialize& writer, pzStreamStringOut& stream) {
                              const pzString type(L"pzString");
                              writer.addVariable(stream, type, pzString(L"mPrefixString   "), mPrefixString);
                              writer.addVariable(stream, type, pzString(L"mFormatSpecifier"), mFormatSpecifier);
                              writer.addVariable(stream, type, pzString(L"mPostfixString  "), mPostfixString);
                          });
}

pzString pzFormatABC::getFormat() const {
    return mPrefixString + pzString(kSeparator) + mFormatSpecifier + pzString(kSeparator) + mPostfixString;
}

void pzFormatABC::setFormat(const pzString& format) {
    pzString parts[3] = {pzString(), format, pzString()};
    const std::int32_t code = splitFormat(parts);
    if (code != pzErrorConstants::kNoError)
        throw pzExceptionRuntime(code, __LINE__, "setFormat", __FILE__, format);
    mPrefixString = parts[0];
    mFormatSpecifier = parts[1];
    mPostfixString = parts[2];
}

std::int32_t pzFormatABC::splitFormat(pzString* parts) {
    pzFormat::Parts split{std::wstring(), parts[1].getWString(), std::wstring()};
    const std::int16_t code = pzFormat::splitFormat(split);
    parts[0] = pzString(split[0]);
    if (code != 0)
        return pzErrorConstants::kInvalidNumberFormat;   // parts[1] still holds the whole text
    parts[1] = pzString(split[1]);
    parts[2] = pzString(split[2]);
    return pzErrorConstants::kNoError;
}

pzString pzFormatABC::attachSeparators(const pzString& specifier) {
    return pzString(kSeparator) + specifier + pzString(kSeparator);
}

} // namespace Trelvin
