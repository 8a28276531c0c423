/*
 * Moves a position by unsigned steps whose sign depends on the direction, and leaves the bounds
 * check to getChar when the character is read.
 */
#include "base/pzStringIterator.h"

#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

namespace Trelvin {

pzStringIterator& pzStringIterator::operator++() {
    // Unsigned wrap-around is relied on: a backward step from 0 gives 0xFFFFFFFF, the position of
    // rend(), which ends a backward loop.
    mPosition = mGoBackwards ? mPosition - 1u : mPosition + 1u;
    return *this;
}

pzStringIterator& pzStringIterator::operator--() {
    mPosition = mGoBackwards ? mPosition + 1u : mPosition - 1u;
    return *this;
}

pzStringIterator pzStringIterator::operator++(int) {
    pzStringIterator before = *this;
    ++*this;
    return before;
}

pzStringIterator pzStringIterator::operator--(int) {
    pzStringIterator before = *this;
    --*this;
    return before;
}

wchar_t pzStringIterator::operator*() const {
    if (mString == nullptr)
        throw pzExceptionRuntime(pzErrorConstants::kNullPointer, __LINE__, "operator*", __FILE__);
    return mString->getChar(mPosition);
}

} // namespace Trelvin
