#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementInfo.h"
#include "elements/paints/pzElementWriter.h"

#include <cstdint>

namespace Trelvin {

// The texts of a single-kind element (text, background). Unlike the kinds' Info it writes
// no constants, and its description constant keeps the name it has always had. Traits
// gives kInfoFile and kCount (catalogue indexes 0 .. kCount - 1).
template <class Traits>
class pzAppearanceSingleInfo : public pzElementInfo {
public:
    static constexpr const wchar_t* kDefaulDescription = L"";

    using pzElementInfo::pzElementInfo;

    pzString getName(std::int32_t index) const
    {
        pzElementIndex::check(index, Traits::kCount, "getName", Traits::kInfoFile, __LINE__);
        return index == pzElementIndex::kUserDefined ? getStoredName() : getPredefinedName(index);
    }
    pzString getDescription(std::int32_t index) const
    {
        pzElementIndex::check(index, Traits::kCount, "getDescription", Traits::kInfoFile, __LINE__);
        return index == pzElementIndex::kUserDefined ? getStoredDescription() : getPredefinedDescription(index);
    }
    static pzString getPredefinedName(std::int32_t) { return pzString(kDefaultName); }
    static pzString getPredefinedDescription(std::int32_t) { return pzString(kDefaulDescription); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kInfoFile,
                                  [this](pzElementWriter& w) {
            if (!w.doVariables())
                return;
            w.variable(L"pzString", L"mName       ", getStoredName());
            w.variable(L"pzString", L"mDescription", getStoredDescription());
        });
    }
};

} // namespace Trelvin
