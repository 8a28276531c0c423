#pragma once

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

class pzLine2D;
class pzPath2D;
class pzPoint2D;
class pzRect2D;
class pzSize2D;

// The debug serialization writer extended with the geometry types: one item per point,
// size, line, rectangle or path (its toString as the value), and vectors of them whose
// number columns line up, one formatter per column, columns joined by three spaces.
class pzSerializeGeometry : public pzSerialize {
public:
    using pzSerialize::pzSerialize;
    using pzSerialize::addVariable;

    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const pzPoint2D& value) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const pzSize2D& value) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const pzLine2D& value) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const pzRect2D& value) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const pzPath2D& value) const;

    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<pzPoint2D>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<pzSize2D>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<pzLine2D>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<pzRect2D>& values) const;
    void addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                     const std::vector<pzPath2D>& values) const;
};

// The serialize protocol of pzSerialize::serializeClass, with writers that also know the
// geometry types: each is called as write(const pzSerializeGeometry&, pzStreamStringOut&).
template <class WriteConstants, class WriteVariables>
pzString pzSerializeClass(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                          const pzString& path, const char* file, WriteConstants writeConstants,
                          WriteVariables writeVariables)
{
    const auto withGeometry = [](auto write) {
        return [write](const pzSerialize& out, pzStreamStringOut& stream) {
            write(pzSerializeGeometry(out.getTarget(), out.getFlags(), out.getIndentLevel()), stream);
        };
    };
    return pzSerialize::serializeClass(target, flags, depth, indentLevel, path, file, withGeometry(writeConstants),
                                       withGeometry(writeVariables));
}

// For classes without constants.
inline void pzNoConstants(const pzSerializeGeometry& /*writer*/, pzStreamStringOut& /*stream*/) {}

} // namespace Trelvin
