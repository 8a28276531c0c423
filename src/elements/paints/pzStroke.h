#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzStrokeABC.h"

#include <cstdint>

namespace Trelvin {

class pzStrokeBasic;
class pzStrokeMarker;
class pzStrokeText;
class pzStrokeWave;

// One stroke of any kind, owned alone: every copy of the holder makes a new stroke. This
// is what the element model stores and passes around.
class pzStroke {
public:
    pzStroke();
    explicit pzStroke(const pzStrokeBasic& stroke);
    explicit pzStroke(const pzStrokeWave& stroke);
    explicit pzStroke(const pzStrokeMarker& stroke);
    explicit pzStroke(const pzStrokeText& stroke);
    pzStroke(const pzStroke& other);
    pzStroke& operator=(const pzStroke& other);   // a failed copy keeps what the holder held
    ~pzStroke();

    void deleteStroke();
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyStroke(const pzStrokeABC* source);

    std::int32_t getClassID() const;   // pzStrokeConstants::kUndefined when empty
    bool hasStroke() const;

    // Same class id and equal values; two empty holders are equal.
    bool operator==(const pzStroke& other) const;
    bool operator!=(const pzStroke& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzElementHolder<pzStrokeABC, pzStrokeBasic, pzStrokeWave, pzStrokeMarker, pzStrokeText> mStroke;
};

} // namespace Trelvin
