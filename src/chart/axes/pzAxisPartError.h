#pragma once

// The error of a part handed to its owner, the one way the axes, titles and walls learn of
// their parts' failures: false when the part is missing or sound.
template <class Owner, class Part>
bool takePartError(Owner& owner, const Part* part) {
    if (part == nullptr || !part->isError())
        return false;
    owner.setError(part->getError());
    return true;
}
