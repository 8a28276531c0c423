#pragma once

namespace Trelvin {

// Base of the animation elements. Elements of derived kinds are destroyed through this base,
// so the destructor is virtual.
class pzAnimationABC {
public:
    pzAnimationABC() = default;
    pzAnimationABC(const pzAnimationABC&) = default;
    pzAnimationABC& operator=(const pzAnimationABC&) = default;
    virtual ~pzAnimationABC();
};

} // namespace Trelvin
