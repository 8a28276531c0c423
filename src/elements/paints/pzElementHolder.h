#pragma once

#include "elements/paints/pzElementIndex.h"

#include <memory>

namespace Trelvin {

// Deep copy and comparison of an element held through its base, for the holders (strokes,
// paints and the paint kinds). Kinds lists every concrete class the holder may hold; a held
// object of any other class is neither copied nor equal to anything but itself.
template <class Base, class... Kinds>
struct pzElementHolder {
    // A new copy of source (null for null or a foreign class). An allocation failure
    // throws kOutOfMemory before anything of the caller's has changed.
    static std::unique_ptr<Base> copy(const Base* source, const char* operation, const char* file,
                                      std::uint32_t line)
    {
        if (source == nullptr)
            return nullptr;
        return pzElementIndex::storing(operation, file, line, [source] {
            std::unique_ptr<Base> made;
            (void)((made = copyAs<Kinds>(source)) || ...);
            return made;
        });
    }

    // The same object or both empty; otherwise the same class id, the same class and equal values.
    static bool equal(const Base* a, const Base* b)
    {
        if (a == b)
            return true;
        if (a == nullptr || b == nullptr || a->getClassID() != b->getClassID())
            return false;
        return (equalAs<Kinds>(a, b) || ...);
    }

private:
    template <class Kind>
    static std::unique_ptr<Base> copyAs(const Base* source)
    {
        const auto* kind = dynamic_cast<const Kind*>(source);
        return kind ? std::make_unique<Kind>(*kind) : nullptr;
    }
    template <class Kind>
    static bool equalAs(const Base* a, const Base* b)
    {
        const auto* ka = dynamic_cast<const Kind*>(a);
        const auto* kb = dynamic_cast<const Kind*>(b);
        return ka != nullptr && kb != nullptr && *ka == *kb;
    }
};

} // namespace Trelvin
