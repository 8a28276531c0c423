#pragma once

#include "base/pzString.h"

#include <cstdint>
#include <string>

namespace Trelvin {

// The /CIDSystemInfo dictionary of a CID font: who issued its character collection, its name
// and its supplement.
class pzPDFFontCIDSystemInfo {
public:
    pzPDFFontCIDSystemInfo() = default;
    pzPDFFontCIDSystemInfo(const pzString& registry, const pzString& ordering, std::int32_t supplement)
        : mRegistry(registry), mOrdering(ordering), mSupplement(supplement) {}

    std::string getData() const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

    bool operator==(const pzPDFFontCIDSystemInfo& other) const {
        return mRegistry == other.mRegistry && mOrdering == other.mOrdering && mSupplement == other.mSupplement;
    }
    bool operator!=(const pzPDFFontCIDSystemInfo& other) const { return !(*this == other); }

private:
    pzString mRegistry;
    pzString mOrdering;
    std::int32_t mSupplement = 0;
};

} // namespace Trelvin
