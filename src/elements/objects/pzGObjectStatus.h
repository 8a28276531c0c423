#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// The visual state of a graphic object and its locked, hidden and deleted marks. Any state
// value is kept as given; only the hidden and deleted marks decide visibility.
class pzGObjectStatus {
public:
    static constexpr std::int32_t kStateNormal = 1;
    static constexpr std::int32_t kStateDimmed = 2;
    static constexpr std::int32_t kStateHilited = 3;

    pzGObjectStatus() = default;
    pzGObjectStatus(std::int32_t state, bool isLocked, bool isHidden, bool isDeleted);

    void setState(std::int32_t state) { mState = state; }
    void setIsLocked(bool isLocked) { mIsLocked = isLocked; }
    void setIsHidden(bool isHidden) { mIsHidden = isHidden; }
    void setIsDeleted(bool isDeleted) { mIsDeleted = isDeleted; }
    std::int32_t getState() const { return mState; }
    bool getIsLocked() const { return mIsLocked; }
    bool getIsHidden() const { return mIsHidden; }
    bool getIsDeleted() const { return mIsDeleted; }

    bool isVisible() const { return !mIsHidden && !mIsDeleted; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mState = kStateNormal;
    bool mIsLocked = false;
    bool mIsHidden = false;
    bool mIsDeleted = false;
};

} // namespace Trelvin
