#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// A position in a pzString that runs forwards or backwards; two iterators of one string
// delimit a substring (see pzString's iterator-range constructor). The position is not tested
// while the iterator moves: it may run before the start (kNoPosition) or past the end; only
// reading through the iterator tests it.
class pzStringIterator {
public:
    static constexpr bool kGoBackwards = true;

    pzStringIterator() = default;
    pzStringIterator(const pzString* string, std::uint32_t position, bool goBackwards = false)
        : mString(string), mPosition(position), mGoBackwards(goBackwards) {}

    pzStringIterator& operator++();
    pzStringIterator& operator--();
    pzStringIterator operator++(int);
    pzStringIterator operator--(int);

    // The character under the iterator; throws kNullPointer for an unbound iterator and
    // kIndexOutOfRange outside the string.
    wchar_t operator*() const;

    bool operator==(const pzStringIterator& other) const {
        return mString == other.mString && mPosition == other.mPosition &&
               mGoBackwards == other.mGoBackwards;
    }
    bool operator!=(const pzStringIterator& other) const { return !(*this == other); }

    const pzString* getString() const { return mString; }
    std::uint32_t getPosition() const { return mPosition; }
    bool isBackwards() const { return mGoBackwards; }

private:
    const pzString* mString = nullptr;      // not owned: the string outlives its iterators
    std::uint32_t mPosition = 0xFFFFFFFFu;  // kNoPosition: before the first character
    bool mGoBackwards = false;
};

} // namespace Trelvin
