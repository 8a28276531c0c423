#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>

// The visible, locked and selected flags of a drawable; drawables draw only when visible.
class pzGObjectState : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzGObjectState";

    pzGObjectState();
    explicit pzGObjectState(const pzGObjectState* other);   // throws when the copy ends in error
    ~pzGObjectState() override;

    virtual bool getIsVisible() const { return isVisible; }
    virtual bool getIsLocked() const { return isLocked; }
    virtual bool getIsSelected() const { return isSelected; }
    virtual void setDefaults();
    virtual void set(const pzGObjectState* other);   // none: the defaults
    virtual void setIsVisible(bool value) { isVisible = value; }
    virtual void setIsLocked(bool value) { isLocked = value; }
    virtual void setIsSelected(bool value) { isSelected = value; }
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    bool isVisible = true;
    bool isLocked = false;
    bool isSelected = false;
};
