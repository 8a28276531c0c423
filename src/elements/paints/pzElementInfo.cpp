/*
 * Stores the two texts of a user-defined value, compares them and writes their debug block. A kind
 * built from a catalogue index holds a default-constructed Info, so its catalogue texts do not
 * appear in this block.
 */
#include "elements/paints/pzElementInfo.h"

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"

namespace Trelvin {

pzElementInfo::pzElementInfo() : mName(kDefaultName), mDescription(kDefaultDescription) {}

pzElementInfo::pzElementInfo(const pzString& name, const pzString& description)
    : mName(name), mDescription(description)
{
}

pzElementInfo::~pzElementInfo() = default;

// Compares stored texts only, so the Infos of two different catalogue entries are equal;
// pzElementKind tells such entries apart by comparing the index as well.
bool pzElementInfo::operator==(const pzElementInfo& other) const
{
    return mName == other.mName && mDescription == other.mDescription;
}

pzString pzElementInfo::serializeInfo(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path, const char* file) const
{
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, file,
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // The trailing blanks pad both constant names to 19 characters, and the variable names
            // below to 12, so a renamed member needs its padding adjusted.
            out.addConstant(s, pzString("wchar_t"), pzString("kDefaultName       "), kDefaultName);
            out.addConstant(s, pzString("wchar_t"), pzString("kDefaultDescription"), kDefaultDescription);
        },
        [this](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("pzString"), pzString("mName       "), mName);
            out.addVariable(s, pzString("pzString"), pzString("mDescription"), mDescription);
        });
}

} // namespace Trelvin
