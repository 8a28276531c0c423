#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// The name and description that every element kind's Info keeps for a user-defined value;
// each kind answers its catalogue's texts for its predefined indexes itself.
class pzElementInfo {
public:
    static constexpr const wchar_t* kDefaultName = L"";
    static constexpr const wchar_t* kDefaultDescription = L"";

    pzElementInfo();
    pzElementInfo(const pzString& name, const pzString& description);
    pzElementInfo(const pzElementInfo&) = default;
    pzElementInfo& operator=(const pzElementInfo&) = default;
    virtual ~pzElementInfo();
    bool operator==(const pzElementInfo& other) const;
    bool operator!=(const pzElementInfo& other) const { return !(*this == other); }

protected:
    const pzString& getStoredName() const { return mName; }
    const pzString& getStoredDescription() const { return mDescription; }
    // The debug block of an Info, headed by the kind's own source file.
    pzString serializeInfo(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                           const pzString& path, const char* file) const;

private:
    pzString mName;
    pzString mDescription;
};

} // namespace Trelvin
