#pragma once

namespace Trelvin {

// Base of the behavior elements. Elements of derived kinds are destroyed through this base,
// so the destructor is virtual.
class pzBehaviorABC {
public:
    pzBehaviorABC() = default;
    pzBehaviorABC(const pzBehaviorABC&) = default;
    pzBehaviorABC& operator=(const pzBehaviorABC&) = default;
    virtual ~pzBehaviorABC();
};

} // namespace Trelvin
