#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// Base of the fill appearance kinds: no data, so two base parts always compare equal.
class pzAppearanceFillABC {
public:
    pzAppearanceFillABC() = default;
    pzAppearanceFillABC(const pzAppearanceFillABC&) = default;
    virtual ~pzAppearanceFillABC();
    pzAppearanceFillABC& operator=(const pzAppearanceFillABC&) { return *this; }
    bool operator==(const pzAppearanceFillABC&) const { return true; }
    bool operator!=(const pzAppearanceFillABC&) const { return false; }

    virtual std::int32_t getClassID() const = 0;
    virtual pzString getName() const = 0;
    virtual pzString getDescription() const = 0;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
