#pragma once

#include "settings/pzFontPlatform.h"

#include <cstdint>
#include <string>

// The request's default fonts: name, size and style for Windows, Mac OS X and the classic
// Mac OS, what to do with a font that is not installed, and which fonts a PDF embeds.
// getName, getSize and getStyle answer the platform the plug-in runs as (Mac OS X in the
// default plug-in, Windows in the Windows one); setName, setSize and setStyle write all three.
class pzFontSettings {
public:
    static constexpr const wchar_t* kDefaultFontNameWinOS = L"arial";
    static constexpr float kDefaultSizeWinOS = 10.0f;
    static constexpr std::int16_t kDefaultStyleWinOS = 0;           // plain
    static constexpr const wchar_t* kDefaultFontNameMacOSX = L"geneva";
    static constexpr float kDefaultSizeMacOSX = 9.0f;
    static constexpr std::int16_t kDefaultStyleMacOSX = 0;
    static constexpr const wchar_t* kDefaultFontNameMacOSClassic = L"geneva";
    static constexpr float kDefaultSizeMacOSClassic = 9.0f;
    static constexpr std::int16_t kDefaultStyleMacOSClassic = 0;
    // A missing font is replaced by a default font (the font's "use defaults" policy, 0).
    static constexpr std::int16_t kDefaultMissingFontFlag = 0;
    // A PDF embeds every font but the 14 standard fonts (the PDF writer's policy 2).
    static constexpr std::int16_t kDefaultEmbedPDFFontFlag = 2;

    pzFontSettings();
    explicit pzFontSettings(const pzFontSettings* other);
    virtual ~pzFontSettings();
    pzFontSettings(const pzFontSettings&) = delete;   // copies go through set()
    pzFontSettings& operator=(const pzFontSettings&) = delete;

    virtual void setDefaults();
    virtual void set(const pzFontSettings* other);    // none: the defaults

    virtual std::wstring getName() const { return runningPlatform().name; }
    virtual float getSize() const { return runningPlatform().size; }
    virtual std::int16_t getStyle() const { return runningPlatform().style; }
    virtual std::wstring getNameWinOS() const { return mWinOS.name; }
    virtual float getSizeWinOS() const { return mWinOS.size; }
    virtual std::int16_t getStyleWinOS() const { return mWinOS.style; }
    virtual std::wstring getNameMacOSX() const { return mMacOSX.name; }
    virtual float getSizeMacOSX() const { return mMacOSX.size; }
    virtual std::int16_t getStyleMacOSX() const { return mMacOSX.style; }
    virtual std::wstring getNameMacOSClassic() const { return mMacOSClassic.name; }
    virtual float getSizeMacOSClassic() const { return mMacOSClassic.size; }
    virtual std::int16_t getStyleMacOSClassic() const { return mMacOSClassic.style; }
    virtual std::int16_t getMissingFontFlag() const { return mMissingFontFlag; }

    virtual void setName(const std::wstring& name);
    virtual void setSize(float size);
    virtual void setStyle(std::int16_t style);
    virtual void setNameWinOS(const std::wstring& name) { mWinOS.name = name; }
    virtual void setSizeWinOS(float size) { mWinOS.size = size; }
    virtual void setStyleWinOS(std::int16_t style) { mWinOS.style = style; }
    virtual void setNameMacOSX(const std::wstring& name) { mMacOSX.name = name; }
    virtual void setSizeMacOSX(float size) { mMacOSX.size = size; }
    virtual void setStyleMacOSX(std::int16_t style) { mMacOSX.style = style; }
    virtual void setNameMacOSClassic(const std::wstring& name) { mMacOSClassic.name = name; }
    virtual void setSizeMacOSClassic(float size) { mMacOSClassic.size = size; }
    virtual void setStyleMacOSClassic(std::int16_t style) { mMacOSClassic.style = style; }
    virtual void setMissingFontFlag(std::int16_t flag) { mMissingFontFlag = flag; }

    virtual void dump(std::int16_t level, const std::wstring& path) const;

    std::int16_t getEmbedPDFFontFlag() const { return mEmbedPDFFontFlag; }
    void setEmbedPDFFontFlag(std::int16_t flag) { mEmbedPDFFontFlag = flag; }

private:
    struct PlatformFont {
        std::wstring name;
        float size;
        std::int16_t style;
    };

    const PlatformFont& runningPlatform() const {
        return pzRunningFontPlatform() == pzFontPlatform::kWinOS ? mWinOS : mMacOSX;
    }

    std::wstring mClassName;
    PlatformFont mWinOS;
    PlatformFont mMacOSX;
    PlatformFont mMacOSClassic;
    std::int16_t mMissingFontFlag;
    std::int16_t mEmbedPDFFontFlag;
};
