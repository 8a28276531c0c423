#pragma once

#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"

#include <memory>
#include <string>

// Replaces one owned part of a style record: the old part goes first, and a part that
// cannot be made (its construction throws or ends in none) leaves the role empty with
// kOutOfMemory on the owner under the given location.
template <class Part, class Make>
void pzBuildStylePart(pzErrorOwner& owner, std::unique_ptr<Part>& role, const std::wstring& location,
                      Make make) {
    role.reset();
    try {
        role = make();
    } catch (...) {
        role.reset();
    }
    if (role == nullptr)
        owner.setError(pzError::kOutOfMemory, location);
}
