/*
 * Keeps a palette id together with a flat list of colour components, three to a colour, and
 * changes the two as a pair. assignColorPalette turns a script's array into such a pair or refuses
 * it with an error code, set takes over the pair of another object, and setDefaults returns to the
 * classic palette with an empty list.
 */
#include "settings/pzStyleSettings.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "values/pzColorOLD.h"
#include "values/pzColorPaletteOLD.h"
#include "values/pzShortArray.h"

namespace {

constexpr std::int32_t kComponentsPerColor = 3;

} // namespace

pzStyleSettings::pzStyleSettings() : mClassName(L"pzStyleSettings") {
    setDefaults();
}

// Delegates first, so the object already holds the defaults when set runs; a null source leaves it
// with them.
pzStyleSettings::pzStyleSettings(const pzStyleSettings* other) : pzStyleSettings() {
    set(other);
}

pzStyleSettings::~pzStyleSettings() = default;

void pzStyleSettings::setDefaults() {
    mColorPaletteID = pzColorPaletteOLD::kClassic;
    mUserDefinedColors.clear();
}

void pzStyleSettings::set(const pzStyleSettings* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mColorPaletteID = other->mColorPaletteID;
    // Integer division drops an incomplete last colour: 8 values give 8 / 3 * 3 = 6, so two
    // colours are copied.
    const std::size_t wholeColors = other->mUserDefinedColors.size() / kComponentsPerColor * kComponentsPerColor;
    mUserDefinedColors.assign(other->mUserDefinedColors.begin(),
                              other->mUserDefinedColors.begin() + static_cast<std::ptrdiff_t>(wholeColors));
}

std::int16_t pzStyleSettings::assignColorPalette(const pzShortArray* values) {
    const std::int32_t count = values != nullptr ? values->getNumOfItems() : 0;
    if (count == 0) {
        return pzError::kTooFewElements;
    }
    const std::int16_t paletteID = values->toShortNth(0);
    if (count == 1) {
        if (paletteID < 1 || paletteID > pzColorPaletteOLD::kNumOfPredefinedPalettes) {
            return pzError::kOutOfRange;
        }
        mColorPaletteID = paletteID;
        // A list left from an earlier choice would make hasUserDefinedColors answer true for a
        // predefined palette.
        mUserDefinedColors.clear();
        return pzError::kNoError;
    }
    if (paletteID != pzColorPaletteOLD::kUserDefined) {
        return pzError::kValueError;
    }
    // The first value is the palette id, hence the minus one. 7 values give (7 - 1) / 3 = 2
    // colours; 9 values also give 2, and the last two values are ignored.
    const std::int32_t numOfColors = (count - 1) / kComponentsPerColor;
    if (numOfColors < pzColorPaletteOLD::kMinNumOfUserDefinedColors) {
        return pzError::kInvalidNumOfElements;
    }
    if (numOfColors > pzColorPaletteOLD::kMaxNumOfUserDefinedColors) {
        return pzError::kTooManyElements;
    }
    // Every colour is checked before anything changes, so that a failure keeps the old palette.
    std::vector<std::int16_t> colors;
    colors.reserve(static_cast<std::size_t>(numOfColors * kComponentsPerColor));
    for (std::int32_t k = 0; k < numOfColors; ++k) {
        // Colour k = 1 starts at index 4, after the id and the three components of colour 0.
        const std::int32_t first = 1 + kComponentsPerColor * k;
        const std::int16_t rgb[kComponentsPerColor] = {values->toShortNth(first), values->toShortNth(first + 1),
                                                       values->toShortNth(first + 2)};
        const std::int16_t result = pzColorOLD::verifyRange(static_cast<std::int16_t>(kComponentsPerColor), rgb);
        if (result != pzError::kNoError) {
            return result;
        }
        colors.insert(colors.end(), std::begin(rgb), std::end(rgb));
    }
    mUserDefinedColors = std::move(colors);
    mColorPaletteID = pzColorPaletteOLD::kUserDefined;
    return pzError::kNoError;
}

void pzStyleSettings::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(path, "pzStyleSettings");
    pzLogFile::write("short colorPaletteID: ", mColorPaletteID);
    pzLogFile::write("vector<short> userDefinedColors: ", mUserDefinedColors);
}
