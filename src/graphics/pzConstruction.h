#pragma once

#include <memory>
#include <new>
#include <utility>

class pzErrorOwner;

// Constructors of the retained model that end in error (no error record, a part that was
// not made, a copy that brought an error) abandon construction by throwing; the creator
// catches any failure and records kOutOfMemory under its own location.
void pzAbandonIfError(const pzErrorOwner& object, const char* className);

// Builds a part for its owner: none when construction failed in any way.
template <class T, class... Args>
std::unique_ptr<T> pzTryMake(Args&&... args)
{
    try {
        return std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        return nullptr;
    }
}

// The start that every deep copy of the retained model shares: none gives the defaults,
// a copy from itself changes nothing, and otherwise the other's error is taken first.
// True when the copy goes on with the parts.
template <class T>
bool pzStartCopy(T& self, const T* other)
{
    if (other == nullptr) {
        self.setDefaults();
        return false;
    }
    if (other == &self)
        return false;
    self.setError(other->getError());
    return !self.isError();
}
