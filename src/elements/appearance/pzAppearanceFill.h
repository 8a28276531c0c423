#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceFillABC.h"
#include "elements/paints/pzElementHolder.h"

#include <cstdint>

namespace Trelvin {

class pzAppearanceFillBasic;

// One fill appearance, owned alone: every copy of the holder makes a new kind.
class pzAppearanceFill {
public:
    explicit pzAppearanceFill(const pzAppearanceFillBasic& fill);
    pzAppearanceFill(const pzAppearanceFill& other);
    pzAppearanceFill& operator=(const pzAppearanceFill& other);   // a failed copy keeps what was held
    ~pzAppearanceFill();

    void deleteFill();
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyFill(const pzAppearanceFillABC* source);

    std::int32_t getClassID() const;   // pzAppearanceFillConstants::kUndefined when empty

    bool operator==(const pzAppearanceFill& other) const;
    bool operator!=(const pzAppearanceFill& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzElementHolder<pzAppearanceFillABC, pzAppearanceFillBasic> mFill;
};

} // namespace Trelvin
