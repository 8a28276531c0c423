#pragma once

#include "base/pzStreamStringOut.h"
#include "base/pzString.h"
#include "geometry/pzSerializeGeometry.h"

#include <cstdint>

namespace Trelvin {

// One class block of the element model's debug text: its heading, the items the body
// writes, nested members one level deeper under the child path, and its closing.
class pzElementWriter {
public:
    pzElementWriter(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                    const pzString& path, const char* file);

    bool doConstants() const { return mOut.doAddConstants(); }
    bool doVariables() const { return mOut.doAddVariables(); }

    template <class T>
    void constant(const wchar_t* type, const wchar_t* name, const T& value)
    {
        mOut.addConstant(mStream, pzString(type), pzString(name), value);
    }
    template <class T>
    void variable(const wchar_t* type, const wchar_t* name, const T& value)
    {
        mOut.addVariable(mStream, pzString(type), pzString(name), value);
    }
    // A member's own block, one level deeper.
    template <class T>
    void nest(const T& member)
    {
        mStream << member.serialize(mTarget, mFlags, mDepth - 1, mIndentLevel + 1, mChildPath);
    }
    // A bare text such as the marker of a missing owned object: no indent, no line end.
    void text(const wchar_t* bare) { mStream << bare; }

    pzString finish();

private:
    pzSerializeGeometry mOut;
    pzStreamStringOut mStream;
    std::int32_t mTarget;
    std::int32_t mFlags;
    std::int32_t mDepth;
    std::int32_t mIndentLevel;
    pzString mChildPath;
};

// Empty for depth 0; otherwise the block that body(writer) fills.
template <class Body>
pzString pzSerializeElement(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                            const pzString& path, const char* file, Body body)
{
    if (depth == 0)
        return pzString();
    pzElementWriter writer(target, flags, depth, indentLevel, path, file);
    body(writer);
    return writer.finish();
}

} // namespace Trelvin
