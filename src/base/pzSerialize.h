#pragma once

#include "base/pzStreamStringOut.h"
#include "base/pzString.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

class pzColor;

// The record that travels through every serialize call (target form, what to write, the
// nesting level) and the writer of each piece of the debug text: class headings and
// closings, one line per variable or constant, and vectors element by element.
//
// serialize(target, flags, depth, indentLevel, path) of every class: empty for depth 0;
// otherwise addOpenClass, the constants when doAddConstants(), the fields when
// doAddVariables() (nested objects at depth - 1, indentLevel + 1 and getNewPath(path, file)),
// then addCloseClass. Names come padded with trailing spaces so that the indented text lines
// up; the element form trims them and escapes & < > ".
class pzSerialize {
public:
    static constexpr std::int32_t kTargetXML = 1;     // element form
    static constexpr std::int32_t kTargetDebug = 2;   // indented text form
    static constexpr std::int32_t kAddTopLevelOnly = 1;
    static constexpr std::int32_t kAddAllSubLevels = -1;
    static constexpr std::int32_t kAddVariablesOnly = 1;
    static constexpr std::int32_t kAddConstantsOnly = 2;
    static constexpr std::int32_t kAddVariablesAndConstants = 3;
    static constexpr std::int32_t kSpacesPerIndent = 3;
    static constexpr const wchar_t* kPathSeparator = L"/";
    static constexpr wchar_t kDividerChar = L'-';
    static constexpr wchar_t kStringOpen = L'"';
    static constexpr wchar_t kStringClose = L'"';

    static constexpr std::int32_t kTypeBool = 1;
    static constexpr std::int32_t kTypeSInt = 2;
    static constexpr std::int32_t kTypeUInt = 3;
    static constexpr std::int32_t kTypeReal = 4;
    static constexpr std::int32_t kTypeWChar = 5;
    static constexpr std::int32_t kTypeWCharArray = 6;
    static constexpr std::int32_t kTypeString = 7;
    static constexpr std::int32_t kTypePoint2D = 8;
    static constexpr std::int32_t kTypeSize2D = 9;
    static constexpr std::int32_t kTypeLine2D = 10;
    static constexpr std::int32_t kTypeRect2D = 11;
    static constexpr std::int32_t kTypePath2D = 12;
    static constexpr std::int32_t kTypeColor = 13;

    pzSerialize(std::int32_t target, std::int32_t flags, std::int32_t indentLevel)
        : mTarget(target), mFlags(flags), mIndentLevel(indentLevel) {}

    std::int32_t getTarget() const { return mTarget; }
    std::int32_t getFlags() const { return mFlags; }
    std::int32_t getIndentLevel() const { return mIndentLevel; }

    pzString getClassIndent() const;   // 3 spaces per level; none below 0
    pzString getItemIndent() const;    // one level more
    bool doAddConstants() const { return mFlags >= kAddConstantsOnly; }
    bool doAddVariables() const { return mFlags == kAddVariablesOnly || mFlags == kAddVariablesAndConstants; }

    // The part of a source path after its last "/".
    static pzString getFileName(const char* file);
    pzString getNewPath(const pzString& path, const char* file) const;
    // "mLeft   " gives "mLeft:" and the three removed spaces.
    pzString addColon(const pzString& name) const;
    // "[ 3] " for index 3 of 12; empty for an empty vector.
    pzString addIndex(std::uint32_t count, std::uint32_t index) const;

    void addOpenClass(pzStreamStringOut& stream, const pzString& path, const char* file) const;
    void addCloseClass(pzStreamStringOut& stream) const;
    void addItem(pzStreamStringOut& stream, const pzString& type, const pzString& name, const pzString& value,
                 bool isConstant, std::int32_t typeCode) const;
    void addVectorLabel(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                        std::uint32_t count) const;

    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name, bool value) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name, std::int32_t value) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name, std::uint32_t value) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name, double value) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name, const pzString& value) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name, const pzColor& value) const;
    // A narrow literal would silently become a bool: say pzString(...) instead.
    void addVariable(pzStreamStringOut&, const pzString&, const pzString&, const char*) const = delete;

    void addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name, bool value) const;
    void addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name, std::int32_t value) const;
    void addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name, std::uint32_t value) const;
    void addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name, double value) const;
    void addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name, wchar_t value) const;
    void addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name, char value) const;
    void addConstant(pzStreamStringOut& stream, const pzString& type, const pzString& name, const wchar_t* value) const;
    void addConstant(pzStreamStringOut&, const pzString&, const pzString&, const char*) const = delete;

    // Vectors: written in the indented text form only, a label line and one line per element.
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<pzColor>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<pzString>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<std::uint16_t>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<std::uint8_t>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<char>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<double>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<std::uint32_t>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<std::int32_t>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<std::int16_t>& values) const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

    // The protocol in one place: empty for depth 0; otherwise the heading, the constants when
    // the flags ask for them, the fields when they ask for them, and the closing. Each writer
    // is called as write(const pzSerialize&, pzStreamStringOut&).
    template <typename Constants, typename Variables>
    static pzString serializeClass(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path, const char* file,
                                   Constants writeConstants, Variables writeVariables) {
        if (depth == 0)
            return pzString();
        pzStreamStringOut stream;
        const pzSerialize out(target, flags, indentLevel);
        out.addOpenClass(stream, path, file);
        if (out.doAddConstants())
            writeConstants(out, stream);
        if (out.doAddVariables())
            writeVariables(out, stream);
        out.addCloseClass(stream);
        return stream.getString();
    }
    static void writeNothing(const pzSerialize&, pzStreamStringOut&) {}

    // The whole serialization of a class that writes nothing between its heading and closing.
    static pzString serializeHeadingOnly(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                         std::int32_t indentLevel, const pzString& path, const char* file);

    // Writes the label and one line per element text (used by the vector overloads).
    void addVectorLines(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                        const std::vector<pzString>& elementTexts) const;

private:
    bool isTextForm() const { return mTarget == kTargetDebug; }

    std::int32_t mTarget;
    std::int32_t mFlags;
    std::int32_t mIndentLevel;
};

} // namespace Trelvin
