#pragma once

#include "values/pzColorTables.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Turns a 0-based colour index into red, green and blue for the retained model: the classic
// palette (88 colours), the web palette (216) or the colours a script defines (three values
// per colour). An index outside the palette gives black. Owns no error object.
class pzColorPaletteOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzColorPaletteOLD";
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kClassic = 1;
    static constexpr std::int16_t kWeb = 2;
    static constexpr std::int16_t kUserDefined = -1;
    static constexpr std::int16_t kDefaultPalette = 1;
    static constexpr std::int16_t kNumOfPredefinedPalettes = 2;
    static constexpr std::int32_t kNumOfClassicColors = pzColorTables::kNumOfClassicColors;
    static constexpr std::int32_t kNumOfWebColors = pzColorTables::kNumOfWebColors;
    static constexpr std::int32_t kMinNumOfUserDefinedColors = 2;
    static constexpr std::int32_t kMaxNumOfUserDefinedColors = 1024;
    static constexpr const auto& kClassicColors = pzColorTables::kClassicColors;
    static constexpr const auto& kWebColors = pzColorTables::kWebColors;

    pzColorPaletteOLD();
    explicit pzColorPaletteOLD(const pzColorPaletteOLD* other);
    explicit pzColorPaletteOLD(std::int16_t paletteID);
    explicit pzColorPaletteOLD(const std::vector<std::int16_t>& userColors);
    pzColorPaletteOLD(std::int32_t numOfColors, const std::int16_t* values);
    pzColorPaletteOLD(const pzColorPaletteOLD&) = delete;  // copies go through set()
    pzColorPaletteOLD& operator=(const pzColorPaletteOLD&) = delete;
    virtual ~pzColorPaletteOLD();

    virtual std::int16_t getPaletteID() const { return paletteID; }
    virtual void getColor(std::int32_t index, std::int16_t* rgb) const;
    virtual void setDefaults();
    virtual void set(const pzColorPaletteOLD* other);
    // An id other than classic, web or user-defined selects the classic palette.
    virtual void set(std::int16_t newPaletteID);
    // User colours from a flat list; only complete triples are kept, at most 1024 colours.
    virtual void set(const std::vector<std::int16_t>& userColors);
    // numOfColors is clamped to 2..1024; below 2 the palette holds black and white.
    virtual void set(std::int32_t numOfColors, const std::int16_t* values);
    virtual std::wstring toString(std::int32_t indent) const;
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    static std::int16_t verifyRange(std::int32_t index, std::int16_t paletteID);
    static std::int16_t verifyRange(std::int32_t index, const std::vector<std::int16_t>& userColors);

private:
    std::int32_t numOfColors() const;

    const wchar_t* className;
    std::int16_t paletteID = kDefaultPalette;
    std::vector<std::int16_t> userDefinedColors;
};
