/*
 * Holds a palette as an id plus a flat list of user components, and looks colours up in that list
 * or in the shared tables. Each constructor with an argument hands it to the matching set(), and
 * the set() overloads all go through setDefaults(), so nothing of an earlier palette survives.
 * Lookup and text output take the valid index range from numOfColors(). The static range checks
 * return error codes and leave reporting to the caller.
 */
#include "values/pzColorPaletteOLD.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "values/pzColorOLD.h"
#include "values/pzStringOLD.h"

#include <algorithm>

namespace {

bool isKnownPalette(std::int16_t id) {
    return id == pzColorPaletteOLD::kClassic || id == pzColorPaletteOLD::kWeb || id == pzColorPaletteOLD::kUserDefined;
}

}  // namespace

pzColorPaletteOLD::pzColorPaletteOLD() : className(kClassName) {}

pzColorPaletteOLD::pzColorPaletteOLD(const pzColorPaletteOLD* other) : className(kClassName) { set(other); }

pzColorPaletteOLD::pzColorPaletteOLD(std::int16_t newPaletteID) : className(kClassName) { set(newPaletteID); }

pzColorPaletteOLD::pzColorPaletteOLD(const std::vector<std::int16_t>& userColors) : className(kClassName) {
    set(userColors);
}

pzColorPaletteOLD::pzColorPaletteOLD(std::int32_t numOfColors, const std::int16_t* values) : className(kClassName) {
    set(numOfColors, values);
}

pzColorPaletteOLD::~pzColorPaletteOLD() = default;

std::int32_t pzColorPaletteOLD::numOfColors() const {
    // Three components make one colour, so 6 stored values count as 2; an empty list counts as 0
    // and puts every index out of range.
    if (paletteID == kUserDefined) return static_cast<std::int32_t>(userDefinedColors.size() / 3);
    return pzColorTables::predefinedCount(paletteID);
}

void pzColorPaletteOLD::getColor(std::int32_t index, std::int16_t* rgb) const {
    // Cleared before the range check, so the early return leaves black; rgb must have room for
    // three values.
    rgb[0] = rgb[1] = rgb[2] = 0;
    if (index < 0 || index >= numOfColors()) return;
    if (paletteID == kUserDefined) {
        std::copy_n(userDefinedColors.begin() + 3 * index, 3, rgb);
        return;
    }
    // Not null here, because the check above used the same predefinedCount() that
    // predefinedColor() tests against.
    const pzColorTables::RGB* color = pzColorTables::predefinedColor(paletteID, index);
    std::copy(color->begin(), color->end(), rgb);
}

void pzColorPaletteOLD::setDefaults() {
    paletteID = kDefaultPalette;
    userDefinedColors.clear();
}

void pzColorPaletteOLD::set(const pzColorPaletteOLD* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    set(other->userDefinedColors);
    // Must follow the call above, which sets the id to user-defined; otherwise a copied web
    // palette would become a user palette without colours.
    paletteID = other->paletteID;
}

void pzColorPaletteOLD::set(std::int16_t newPaletteID) {
    setDefaults();
    // The user-defined id leaves the colour list empty here, so getColor() gives black until
    // colours are set.
    paletteID = isKnownPalette(newPaletteID) ? newPaletteID : kClassic;
}

void pzColorPaletteOLD::set(const std::vector<std::int16_t>& userColors) {
    setDefaults();
    paletteID = kUserDefined;
    // Integer division drops an incomplete triple: 7 values give 2 colours, and 6 values are
    // copied.
    const std::size_t colors = std::min(userColors.size() / 3, static_cast<std::size_t>(kMaxNumOfUserDefinedColors));
    userDefinedColors.assign(userColors.begin(), userColors.begin() + static_cast<std::ptrdiff_t>(3 * colors));
}

void pzColorPaletteOLD::set(std::int32_t numOfColors, const std::int16_t* values) {
    setDefaults();
    paletteID = kUserDefined;
    // Returns before values is read, so the pointer is not used for these counts.
    if (numOfColors <= 1) {
        userDefinedColors = {0, 0, 0, 255, 255, 255};  // black and white
        return;
    }
    // A count of 2000 is cut to 1024, so values must then hold 3072 entries.
    const std::int32_t colors = std::min(numOfColors, kMaxNumOfUserDefinedColors);
    userDefinedColors.assign(values, values + 3 * colors);
}

std::wstring pzColorPaletteOLD::toString(std::int32_t indent) const {
    if (!isKnownPalette(paletteID)) return std::wstring();
    const std::int32_t count = numOfColors();
    const std::wstring margin(static_cast<std::size_t>(std::max(indent, 0)), L' ');
    std::wstring text;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int16_t rgb[3];
        getColor(i, rgb);
        text += margin + pzStringOLD::formatIndex(count - 1, i) + pzColorOLD::toString(rgb[0], rgb[1], rgb[2]) + L'\n';
    }
    return text;
}

void pzColorPaletteOLD::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0) return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzColorPaletteOLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short paletteID: ", paletteID);
    pzLogFile::write(L"color palette:", Trelvin::pzString(L"\n" + toString(pzLogFile::getIndent())));
}

std::int16_t pzColorPaletteOLD::verifyRange(std::int32_t index, std::int16_t paletteID) {
    // The user-defined id is refused too, since its range depends on a colour list; the overload
    // below takes that list.
    if (paletteID != kClassic && paletteID != kWeb) return pzError::kInvalidNumOfElements;
    if (pzColorTables::predefinedColor(paletteID, index) == nullptr) return pzError::kOutOfRange;
    return pzError::kNoError;
}

std::int16_t pzColorPaletteOLD::verifyRange(std::int32_t index, const std::vector<std::int16_t>& userColors) {
    const auto colors = static_cast<std::int32_t>(userColors.size() / 3);
    return index >= 0 && index < colors ? pzError::kNoError : pzError::kOutOfRange;
}
