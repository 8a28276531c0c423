#pragma once

#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementWriter.h"

#include <cstdint>
#include <memory>

namespace Trelvin {

// One element held through its base and owned alone, for the holders (pzStroke, pzPaint)
// and the paint kinds: every copy makes a new element of the same concrete class. Kinds
// lists every class that may be held; an element of any other class is not copied and is
// equal to nothing but itself. Copies are made before anything is let go, so a copy that
// fails (kOutOfMemory) leaves the owner as it was.
template <class Base, class... Kinds>
class pzElementHolder {
public:
    pzElementHolder() = default;
    pzElementHolder(const pzElementHolder& other) : mHeld(copyOf(other.get())) {}
    pzElementHolder& operator=(const pzElementHolder& other)
    {
        if (this != &other)
            hold(other.get());
        return *this;
    }
    ~pzElementHolder() = default;

    const Base* get() const { return mHeld.get(); }
    void reset() { mHeld.reset(); }
    // Holds a new copy of source (nothing for null or a foreign class); copying the held
    // element into its own holder is safe.
    void hold(const Base* source) { mHeld = copyOf(source); }
    // Holds a new Kind made from args.
    template <class Kind, class... Args>
    void emplace(const Args&... args)
    {
        mHeld = pzElementIndex::storing("emplace", __FILE__, __LINE__,
                                        [&args...] { return std::unique_ptr<Base>(std::make_unique<Kind>(args...)); });
    }

    // The held element's class id, or the family's "undefined" 0 when empty.
    std::int32_t getClassID() const { return mHeld ? mHeld->getClassID() : 0; }

    // The same object or both empty; otherwise the same class id, the same class and equal values.
    bool operator==(const pzElementHolder& other) const
    {
        const Base* a = get();
        const Base* b = other.get();
        if (a == b)
            return true;
        if (a == nullptr || b == nullptr || a->getClassID() != b->getClassID())
            return false;
        return (equalAs<Kinds>(a, b) || ...);
    }

    // The held element's base block (not its own members), or the bare null marker.
    void write(pzElementWriter& writer, const wchar_t* nullMarker) const
    {
        if (mHeld)
            writer.nest(static_cast<const Base&>(*mHeld));
        else
            writer.text(nullMarker);
    }

private:
    static std::unique_ptr<Base> copyOf(const Base* source)
    {
        if (source == nullptr)
            return nullptr;
        return pzElementIndex::storing("copy", __FILE__, __LINE__, [source] {
            std::unique_ptr<Base> made;
            (void)((made = copyAs<Kinds>(source)) || ...);
            return made;
        });
    }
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

    std::unique_ptr<Base> mHeld;
};

} // namespace Trelvin
