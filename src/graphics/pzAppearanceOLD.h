#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>

class pzUserSettings;

// What paints and strokes of the retained model share: a state flag (normal, dimmed,
// hilited), a borrowed user-settings pointer and an error record. Holders ask getID for
// the kind when they copy or draw one.
class pzAppearanceOLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzAppearanceOLD";
    static constexpr std::int16_t kUndefined = 0;
    static constexpr std::int16_t kNormal = 1;
    static constexpr std::int16_t kDimmed = 2;
    static constexpr std::int16_t kHilited = 3;

    pzAppearanceOLD();
    ~pzAppearanceOLD() override;

    virtual std::int16_t getID() const = 0;
    virtual const pzUserSettings* getUserSettings() const { return mUserSettings; }
    virtual void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    virtual bool isDimmed() const { return mState == kDimmed; }
    virtual bool isHilited() const { return mState == kHilited; }
    virtual std::int16_t getStateFlag() const { return mState; }
    virtual void setDefaults();                     // error reset, state kNormal
    virtual void setStateFlag(std::int16_t flag);   // 1, 2 or 3; anything else kUndefined
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    const pzUserSettings* mUserSettings = nullptr;   // not owned; copies do not carry it
    std::int16_t mState = kNormal;
};
