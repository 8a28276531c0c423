#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceLineABC.h"
#include "elements/paints/pzElementHolder.h"

#include <cstdint>

namespace Trelvin {

class pzAppearanceLineBasic;

// One line appearance, owned alone: every copy of the holder makes a new kind.
class pzAppearanceLine {
public:
    explicit pzAppearanceLine(const pzAppearanceLineBasic& line);
    pzAppearanceLine(const pzAppearanceLine& other);
    pzAppearanceLine& operator=(const pzAppearanceLine& other);   // a failed copy keeps what was held
    ~pzAppearanceLine();

    void deleteLine();
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyLine(const pzAppearanceLineABC* source);

    std::int32_t getClassID() const;   // pzAppearanceLineConstants::kUndefined when empty

    bool operator==(const pzAppearanceLine& other) const;
    bool operator!=(const pzAppearanceLine& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzElementHolder<pzAppearanceLineABC, pzAppearanceLineBasic> mLine;
};

} // namespace Trelvin
