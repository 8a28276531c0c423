#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzElementWriter.h"

#include <cstdint>

namespace Trelvin {

// One element of a family, owned alone, for the animation and behavior trees: every copy of
// the holder makes a new kind. Traits gives the holder's block (kFile) and the text written
// in place of the kind when it holds nothing (kNullText). The concrete holders name their
// own delete and copy operations.
template <class Traits, class Base, class... Kinds>
class pzPlainHolder {
public:
    pzPlainHolder(const pzPlainHolder&) = default;
    pzPlainHolder& operator=(const pzPlainHolder&) = default;   // a failed copy keeps what was held
    ~pzPlainHolder() = default;

    std::int32_t getClassID() const { return mHeld.getClassID(); }   // 0 when empty

    bool operator==(const pzPlainHolder& other) const { return mHeld == other.mHeld; }
    bool operator!=(const pzPlainHolder& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kFile, [this](pzElementWriter& w) {
            if (w.doVariables())
                mHeld.write(w, Traits::kNullText);
        });
    }

protected:
    template <class Kind>
    explicit pzPlainHolder(const Kind& kind)
    {
        mHeld.hold(&kind);
    }
    void release() { mHeld.reset(); }
    // A new copy of source, or nothing for null or a kind the holder does not know.
    void holdCopy(const Base* source) { mHeld.hold(source); }

private:
    pzElementHolder<Base, Kinds...> mHeld;
};

} // namespace Trelvin
