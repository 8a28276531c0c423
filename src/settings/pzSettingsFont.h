/*
 * Keeps a separate default font for each of three platforms and offers a shortcut to the one that
 * applies where the plug-in runs. The unsuffixed accessors ask for the running platform on each
 * call and forward to the Windows or the Mac OS X pair. The classic Mac OS font is never chosen
 * that way and is reached only through its own accessors. Sizes and styles are stored in wider
 * types than the accessors use, so the getters narrow them.
 */
#pragma once

#include "base/pzString.h"

#include "settings/pzFontPlatform.h"
#include "settings/pzFontSettings.h"

#include <cstdint>
#include <string>

namespace Trelvin {

// The element model's default fonts: name, size and style for Windows, Mac OS X and the
// classic Mac OS, and what to do about a font that is not installed. getName, getSize and
// getStyle (and their setters) work on the platform the plug-in runs as: Mac OS X in the
// default plug-in, Windows in the Windows one.
class pzSettingsFont {
public:
    // The defaults repeat those of pzFontSettings and do not define new ones, so a changed default
    // belongs there. The font names are pointers to its text, not copies.
    static constexpr const wchar_t* kDefaultFontNameWinOS = pzFontSettings::kDefaultFontNameWinOS;
    static constexpr double kDefaultSizeWinOS = pzFontSettings::kDefaultSizeWinOS;
    static constexpr std::int32_t kDefaultStyleWinOS = pzFontSettings::kDefaultStyleWinOS;
    static constexpr const wchar_t* kDefaultFontNameMacOSX = pzFontSettings::kDefaultFontNameMacOSX;
    static constexpr double kDefaultSizeMacOSX = pzFontSettings::kDefaultSizeMacOSX;
    static constexpr std::int32_t kDefaultStyleMacOSX = pzFontSettings::kDefaultStyleMacOSX;
    static constexpr const wchar_t* kDefaultFontNameMacOSClassic = pzFontSettings::kDefaultFontNameMacOSClassic;
    static constexpr double kDefaultSizeMacOSClassic = pzFontSettings::kDefaultSizeMacOSClassic;
    static constexpr std::int32_t kDefaultStyleMacOSClassic = pzFontSettings::kDefaultStyleMacOSClassic;

    pzSettingsFont();
    pzSettingsFont(const pzSettingsFont& other);
    pzSettingsFont& operator=(const pzSettingsFont& other);
    ~pzSettingsFont();

    // The choice has two outcomes only: Windows if isWinOS() says so, Mac OS X for every other
    // answer.
    std::wstring getName() const { return isWinOS() ? getNameWinOS() : getNameMacOSX(); }
    float getSize() const { return isWinOS() ? getSizeWinOS() : getSizeMacOSX(); }
    std::int16_t getStyle() const { return isWinOS() ? getStyleWinOS() : getStyleMacOSX(); }
    // Both branches are void calls, so the conditional acts as an if/else. Only the running
    // platform's name changes; the other two stay as they were.
    void setName(const std::wstring& name) { isWinOS() ? setNameWinOS(name) : setNameMacOSX(name); }
    void setSize(float size) { isWinOS() ? setSizeWinOS(size) : setSizeMacOSX(size); }
    void setStyle(std::int16_t style) { isWinOS() ? setStyleWinOS(style) : setStyleMacOSX(style); }

    std::wstring getNameWinOS() const { return mNameWinOS; }
    // A size stored by the float setter comes back exactly, because float to double and back loses
    // nothing. A default given as double may be rounded here if float cannot represent it.
    float getSizeWinOS() const { return static_cast<float>(mSizeWinOS); }
    // Styles set through the 16-bit setter always fit; the narrowing could matter only for a
    // default outside the 16-bit range.
    std::int16_t getStyleWinOS() const { return static_cast<std::int16_t>(mStyleWinOS); }
    std::wstring getNameMacOSX() const { return mNameMacOSX; }
    float getSizeMacOSX() const { return static_cast<float>(mSizeMacOSX); }
    std::int16_t getStyleMacOSX() const { return static_cast<std::int16_t>(mStyleMacOSX); }
    // The classic font is set and read independently of the running platform, as are the other
    // suffixed accessors.
    std::wstring getNameMacOSClassic() const { return mNameMacOSClassic; }
    float getSizeMacOSClassic() const { return static_cast<float>(mSizeMacOSClassic); }
    std::int16_t getStyleMacOSClassic() const { return static_cast<std::int16_t>(mStyleMacOSClassic); }
    void setNameWinOS(const std::wstring& name) { mNameWinOS = name; }
    // Stores the size as passed, with no check for zero or negative numbers.
    void setSizeWinOS(float size) { mSizeWinOS = size; }
    void setStyleWinOS(std::int16_t style) { mStyleWinOS = style; }
    void setNameMacOSX(const std::wstring& name) { mNameMacOSX = name; }
    void setSizeMacOSX(float size) { mSizeMacOSX = size; }
    void setStyleMacOSX(std::int16_t style) { mStyleMacOSX = style; }
    void setNameMacOSClassic(const std::wstring& name) { mNameMacOSClassic = name; }
    void setSizeMacOSClassic(float size) { mSizeMacOSClassic = size; }
    void setStyleMacOSClassic(std::int16_t style) { mStyleMacOSClassic = style; }

    // The font's "use defaults" (0) or "throw error" (1) policy.
    std::int16_t getMissingFontHandling() const { return static_cast<std::int16_t>(mMissingFontHandling); }
    // The value is not limited to 0 and 1; whatever is passed is stored and returned.
    void setMissingFontHandling(std::int16_t handling) { mMissingFontHandling = handling; }

    // Covers all three platforms and the policy, not just the running platform's font.
    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    // Nothing is cached: each unsuffixed accessor evaluates this again, so getter and setter agree
    // as long as pzRunningFontPlatform() keeps its answer.
    static bool isWinOS() { return pzRunningFontPlatform() == pzFontPlatform::kWinOS; }

    std::wstring mNameWinOS;
    double mSizeWinOS;
    std::int32_t mStyleWinOS;
    std::wstring mNameMacOSX;
    double mSizeMacOSX;
    std::int32_t mStyleMacOSX;
    std::wstring mNameMacOSClassic;
    double mSizeMacOSClassic;
    std::int32_t mStyleMacOSClassic;
    // One policy shared by all platforms, which is why it has no platform suffix and no forwarding
    // accessor.
    std::int32_t mMissingFontHandling;
};

} // namespace Trelvin
