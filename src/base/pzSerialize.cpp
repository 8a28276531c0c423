/*
 * Writes the constants and variables of a class as text, in an XML form or a debug form chosen by
 * mTarget. The public overloads turn a value into text and a type code, then pass through one
 * routine for single items or one for vectors, which add indentation, type and name. Helpers at
 * the top supply default type names, escaping and quoting. Classes describe themselves through two
 * callbacks given to serializeClass, and this class describes itself in the same way.
 */
#include "base/pzSerialize.h"

#include "base/pzCharUtils.h"
#include "base/pzStreamStringOut.h"
#include "base/pzStringUtils.h"
#include "values/pzColor.h"

#include <cstring>
#include <ostream>
#include <string>

namespace Trelvin {

namespace {

// Default type names by type code; an empty name means the item shows no type.
const wchar_t* defaultTypeName(std::int32_t typeCode) {
    // The position in the table is the type code, so a new code needs its name at the matching
    // place and a higher bound in the check below. Codes outside 0 to 13 yield the empty name
    // instead of reading past the table.
    static constexpr const wchar_t* kNames[] = {L"",        L"tBool",     L"tSInt",    L"tUInt",    L"tReal",
                                                L"wchar_t", L"",          L"pzString", L"pzPoint2D", L"pzSize2D",
                                                L"pzLine2D", L"pzRect2D", L"pzPath2D", L"kTypeColor"};
    return typeCode >= 0 && typeCode <= 13 ? kNames[typeCode] : L"";
}

// Consulted for the debug form only; single characters are not included and appear bare.
bool isQuoted(std::int32_t typeCode) {
    return typeCode == pzSerialize::kTypeWCharArray || typeCode == pzSerialize::kTypeString;
}

pzString trimmed(const pzString& text) {
    return text.trim(pzString::kTrimEnding, pzString::kTrimWhiteSpaces);
}

// The element form escapes the characters that would end a name, a type or a value.
pzString escaped(const pzString& text) {
    std::wstring out;
    // One pass over the source characters, so the ampersand that a replacement brings in is not
    // escaped a second time.
    for (wchar_t c : text.getText()) {
        switch (c) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'"': out += L"&quot;"; break;
        default: out += c; break;
        }
    }
    return pzString(out);
}

// Serves both debug values and XML attributes, so changing the two delimiters changes both forms.
// For attributes the text must be escaped first and quoted afterwards, otherwise the delimiters
// themselves would go through the escaping.
pzString quoted(const pzString& text) {
    return pzString(pzSerialize::kStringOpen) + text + pzString(pzSerialize::kStringClose);
}

// Turns each element into text with the given callable, keeping the order, so that vectors of
// different types can share addVectorLines.
template <typename T, typename Text>
std::vector<pzString> textsOf(const std::vector<T>& values, Text text) {
    std::vector<pzString> texts;
    texts.reserve(values.size());
    for (const T& value : values)
        texts.push_back(text(value));
    return texts;
}

// Element texts of the vectors written without a column formatter.
pzString quotedNumber(std::uint32_t value) {
    return quoted(pzStringUtils::toString(value));
}

// The check must come before the cast: a count of -1 would turn into 4294967295 as unsigned.
pzString spaces(std::int32_t count) {
    return count > 0 ? pzString(static_cast<std::uint32_t>(count), ' ') : pzString();
}

} // namespace

pzString pzSerialize::getClassIndent() const {
    return spaces(kSpacesPerIndent * mIndentLevel);
}

// Items stand one step deeper than the lines of their class. A negative level is treated like
// level 0 here; without the special case, level -1 would give no indentation at all.
pzString pzSerialize::getItemIndent() const {
    return mIndentLevel < 0 ? spaces(kSpacesPerIndent) : spaces(kSpacesPerIndent * mIndentLevel + kSpacesPerIndent);
}

// Keeps what follows the last forward slash, extension included: "src/base/pzRange.cpp" gives
// "pzRange.cpp". A name without a slash is returned whole.
pzString pzSerialize::getFileName(const char* file) {
    const char* slash = std::strrchr(file, '/');
    return pzString(slash == nullptr ? file : slash + 1);
}

// An empty path gets no separator, so the result does not begin with one.
pzString pzSerialize::getNewPath(const pzString& path, const char* file) const {
    if (path.isEmpty())
        return getFileName(file);
    return path + pzString(kPathSeparator) + getFileName(file);
}

// Puts the colon directly after the name and the padding behind it, which keeps the values in a
// column: "mTarget" with five trailing blanks becomes "mTarget:" with five blanks. Callers can
// therefore align a group by padding its names to one length.
pzString pzSerialize::addColon(const pzString& name) const {
    const pzString bare = name.trim(pzString::kTrimTrailing, pzString::kTrimWhiteSpaces);
    return bare + pzString(L":") + spaces(static_cast<std::int32_t>(name.getSize() - bare.getSize()));
}

// The trailing blank separates the index from the element text that addVectorLines writes next.
pzString pzSerialize::addIndex(std::uint32_t count, std::uint32_t index) const {
    if (count == 0)
        return pzString();
    return pzStringUtils::formatIndex(static_cast<std::int32_t>(count), static_cast<std::int32_t>(index)) +
           pzString(L" ");
}

// The XML form names the class by its file name alone and ignores the path; the debug form shows
// the path in front of it. Any other target writes nothing.
void pzSerialize::addOpenClass(pzStreamStringOut& stream, const pzString& path, const char* file) const {
    const pzString fileName = getFileName(file);
    const pzString indent = getClassIndent();
    if (mTarget == kTargetXML) {
        stream << indent << L"<class name=" << quoted(escaped(fileName)) << L">" << std::endl;
    } else if (mTarget == kTargetDebug) {
        const pzString heading = path.isEmpty() ? fileName : path + pzString(kPathSeparator) + fileName;
        // The rule is as long as the heading: 11 dashes above and below "pzRange.cpp" when the
        // path is empty.
        const pzString rule(heading.getSize(), '-');
        stream << indent << rule << std::endl << indent << heading << std::endl << indent << rule << std::endl;
    }
}

// Counterpart of addOpenClass; the indent level must be the same at both calls for the two lines
// to align. The debug form has no closing line.
void pzSerialize::addCloseClass(pzStreamStringOut& stream) const {
    if (mTarget == kTargetXML)
        stream << getClassIndent() << L"</class>" << std::endl;
}

// Single values of both forms end up here. A type that is blank after trimming is replaced by the
// default for its type code, and if that is empty too, the type is left out. In the debug form,
// the constant of pzRange reads: const long kNoErroneousElementIndex: -1.
void pzSerialize::addItem(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                          const pzString& value, bool isConstant, std::int32_t typeCode) const {
    const pzString givenType = trimmed(type);
    const pzString shownType = givenType.isEmpty() ? pzString(defaultTypeName(typeCode)) : givenType;
    if (mTarget == kTargetXML) {
        const wchar_t* element = isConstant ? L"constant" : L"variable";
        stream << getItemIndent() << L"<" << element << L" name=" << quoted(escaped(trimmed(name)));
        if (!shownType.isEmpty())
            stream << L" type=" << quoted(escaped(shownType));
        // The value is escaped but not quoted here, because the element itself delimits it.
        stream << L">" << escaped(value) << L"</" << element << L">" << std::endl;
    } else if (mTarget == kTargetDebug) {
        stream << getItemIndent();
        if (isConstant)
            stream << L"const ";
        // A type given by the caller is printed untrimmed, so that its padding can align the names
        // after it; the emptiness test still uses the trimmed text.
        if (!shownType.isEmpty())
            stream << (givenType.isEmpty() ? shownType : type) << L" ";
        stream << addColon(name) << L" " << (isQuoted(typeCode) ? quoted(value) : value) << std::endl;
    }
}

// Type and name are both optional, and the label starts with its own blank. Type "long", name
// "ids" and three elements give: long ids: [3]. The target is not checked here; addVectorLines
// does that beforehand.
void pzSerialize::addVectorLabel(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                 std::uint32_t count) const {
    const pzString label = count == 0 ? pzString(L" [empty]") : pzString(L" [") + pzStringUtils::toString(count) + pzString(L"]");
    const bool hasType = !trimmed(type).isEmpty();
    const bool hasName = !trimmed(name).isEmpty();
    stream << getItemIndent();
    if (hasType)
        stream << type;
    if (hasType && hasName)
        stream << L" ";
    if (hasName)
        stream << addColon(name);
    stream << label << std::endl;
}

// The element texts must arrive finished, quotes included, since nothing is quoted here. For an
// empty vector only the label line is written.
void pzSerialize::addVectorLines(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                                 const std::vector<pzString>& elementTexts) const {
    if (!isTextForm())
        return;
    const auto count = static_cast<std::uint32_t>(elementTexts.size());
    addVectorLabel(stream, type, name, count);
    for (std::uint32_t i = 0; i < count; ++i)
        stream << getItemIndent() << addIndex(count, i) << elementTexts[i] << std::endl;
}

// This overload and the ones after it differ only in how they make the text and which type code
// they pass; the code decides the default type name and the debug quoting.
void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name, bool value) const {
    addItem(stream, type, name, pzString(value ? L"true" : L"false"), false, kTypeBool);
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              std::int32_t value) const {
    addItem(stream, type, name, pzStringUtils::toString(value), false, kTypeSInt);
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              std::uint32_t value) const {
    addItem(stream, type, name, pzStringUtils::toString(value), false, kTypeUInt);
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              double value) const {
    addItem(stream, type, name, pzStringUtils::toString(value), false, kTypeReal);
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const pzString& value) const {
    addItem(stream, type, name, value, false, kTypeString);
}

// The colour's own text is used, and its type code is not among the quoted ones.
void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const pzColor& value) const {
    addItem(stream, type, name, value.toString(), false, kTypeColor);
}

void pzSerialize::addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name, bool value) const {
    addItem(stream, type, name, pzString(value ? L"true" : L"false"), true, kTypeBool);
}

void pzSerialize::addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              std::int32_t value) const {
    addItem(stream, type, name, pzStringUtils::toString(value), true, kTypeSInt);
}

void pzSerialize::addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              std::uint32_t value) const {
    addItem(stream, type, name, pzStringUtils::toString(value), true, kTypeUInt);
}

void pzSerialize::addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              double value) const {
    addItem(stream, type, name, pzStringUtils::toString(value), true, kTypeReal);
}

void pzSerialize::addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              wchar_t value) const {
    addItem(stream, type, name, pzString(value), true, kTypeWChar);
}

// A narrow character shares the type code of the wide one, so without a given type both show the
// same default name.
void pzSerialize::addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              char value) const {
    addItem(stream, type, name, pzString(value), true, kTypeWChar);
}

// Needed besides the other overloads: a pointer converts to bool by a built-in conversion, which
// C++ prefers to building a pzString, so a literal would otherwise be written as true.
void pzSerialize::addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const wchar_t* value) const {
    addItem(stream, type, name, pzString(value), true, kTypeWCharArray);
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const std::vector<pzString>& values) const {
    addVectorLines(stream, type, name, textsOf(values, [](auto value) { return quoted(value); }));
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const std::vector<std::uint16_t>& values) const {
    addVectorLines(stream, type, name, textsOf(values, [](auto value) { return quotedNumber(value); }));
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const std::vector<std::uint8_t>& values) const {
    addVectorLines(stream, type, name, textsOf(values, [](auto value) { return quotedNumber(value); }));
}

// Elements are shown as characters here, unlike the std::uint8_t overload, which shows numbers.
void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const std::vector<char>& values) const {
    addVectorLines(stream, type, name, textsOf(values, [](auto value) { return quoted(pzString(value)); }));
}

// Passes the same do-nothing callback for constants and variables, so neither contributes any
// items.
pzString pzSerialize::serializeHeadingOnly(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                          std::int32_t indentLevel, const pzString& path, const char* file) {
    return serializeClass(target, flags, depth, indentLevel, path, file, writeNothing, writeNothing);
}

pzString pzSerialize::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                std::int32_t indentLevel, const pzString& path) const {
    const pzString sInt(L"tSInt");
    const auto constants = [&sInt](const pzSerialize& out, pzStreamStringOut& stream) {
        struct Named { const wchar_t* name; std::int32_t value; };
        // Names are padded with blanks within a group, so each group of constants has its own
        // value column in the debug form.
        static constexpr Named kConstants[] = {
            {L"kTargetXML", kTargetXML}, {L"kTargetDebug", kTargetDebug},
            {L"kAddTopLevelOnly", kAddTopLevelOnly}, {L"kAddAllSubLevels", kAddAllSubLevels},
            {L"kAddVariablesOnly        ", kAddVariablesOnly}, {L"kAddConstantsOnly        ", kAddConstantsOnly},
            {L"kAddVariablesAndConstants", kAddVariablesAndConstants},
            {L"kTypeBool        ", kTypeBool}, {L"kTypeSInt        ", kTypeSInt},
            {L"kTypeUInt        ", kTypeUInt}, {L"kTypeReal        ", kTypeReal},
            {L"kTypeWCharArray  ", kTypeWCharArray}, {L"kTypeString      ", kTypeString},
            {L"kTypePoint2D     ", kTypePoint2D}, {L"kTypeSize2D      ", kTypeSize2D},
            {L"kTypeLine2D      ", kTypeLine2D}, {L"kTypeRect2D      ", kTypeRect2D},
            {L"kTypePath2D      ", kTypePath2D}, {L"kTypeColor       ", kTypeColor},
        };
        for (const Named& constant : kConstants)
            out.addConstant(stream, sInt, pzString(constant.name), constant.value);
    };
    // Two serializers are involved: the fields printed belong to this object, while "out" is the
    // one doing the writing. The target argument, not this object's mTarget, is what goes to
    // serializeClass.
    const auto variables = [this, &sInt](const pzSerialize& out, pzStreamStringOut& stream) {
        out.addVariable(stream, sInt, pzString(L"mTarget     "), mTarget);
        out.addVariable(stream, sInt, pzString(L"mFlags      "), mFlags);
        out.addVariable(stream, sInt, pzString(L"mIndentLevel"), mIndentLevel);
    };
    // Both callbacks hold sInt by reference, so they must not be kept beyond this call.
    return serializeClass(target, flags, depth, indentLevel, path, __FILE__, constants, variables);
}

} // namespace Trelvin
