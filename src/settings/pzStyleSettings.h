#pragma once

#include <cstdint>
#include <string>
#include <vector>

class pzShortArray;

// The request's colour palette choice: the classic or the web palette, or the colours
// a script defines (red, green and blue per colour, each 0 to 255).
class pzStyleSettings {
public:
    pzStyleSettings();
    explicit pzStyleSettings(const pzStyleSettings* other);
    virtual ~pzStyleSettings();
    pzStyleSettings(const pzStyleSettings&) = delete;   // copies go through set()
    pzStyleSettings& operator=(const pzStyleSettings&) = delete;

    virtual void setDefaults();
    // Copies the palette id and the whole colours of the other's list; none: the defaults.
    virtual void set(const pzStyleSettings* other);
    // One value chooses a predefined palette (1 or 2); more values are -1 followed by
    // 2 to 1024 colours. Answers an error code; on failure nothing changes.
    virtual std::int16_t assignColorPalette(const pzShortArray* values);
    virtual bool hasUserDefinedColors() const { return !mUserDefinedColors.empty(); }
    virtual std::int16_t getColorPaletteID() const { return mColorPaletteID; }
    virtual const std::vector<std::int16_t>& getUserDefinedColors() const { return mUserDefinedColors; }
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    std::wstring mClassName;
    std::int16_t mColorPaletteID;
    std::vector<std::int16_t> mUserDefinedColors;
};
