/*
 * Turns a colour index into a pzColor, using either a built-in table or a list of user colours.
 * The palette id decides which source counts, and the user list is consulted only while the id is
 * kUserDefined. setPalette() takes its input without reporting errors, whereas
 * assignColorPalette() checks a raw number list and answers with a code. Lookups then throw for an
 * index outside the chosen source.
 */
#include "values/pzColorPalette.h"

#include "base/pzStreamStringOut.h"
#include "base/pzStringUtils.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "values/pzColorTables.h"

namespace Trelvin {

namespace {

bool isKnownPalette(std::int32_t id) {
    return id == pzColorPalette::kClassic || id == pzColorPalette::kWeb || id == pzColorPalette::kUserDefined;
}

bool isComponent(std::int16_t value) { return value >= 0 && value <= 255; }

}  // namespace

pzColorPalette::pzColorPalette(std::int32_t paletteID) { setPalette(paletteID); }

pzColorPalette::pzColorPalette(const std::vector<pzColor>& colors) { setPalette(colors); }

void pzColorPalette::setPalette(std::int32_t paletteID) {
    // An unknown id silently becomes the classic palette. The user colours stay, so passing
    // kUserDefined brings an earlier list back into use.
    mPaletteID = isKnownPalette(paletteID) ? paletteID : kClassic;
}

// Accepts a list of any length; the limits on the number of colours apply only in
// assignColorPalette().
void pzColorPalette::setPalette(const std::vector<pzColor>& colors) {
    mPaletteID = kUserDefined;
    mUserDefinedColors = colors;
}

std::int32_t pzColorPalette::verifyRange(std::int32_t index, std::int32_t paletteID) {
    // Covers the built-in palettes only, so kUserDefined is refused here whatever the index.
    if (paletteID != kClassic && paletteID != kWeb) return pzErrorConstants::kInvalidNumOfElements;
    if (pzColorTables::predefinedColor(paletteID, index) == nullptr) return pzErrorConstants::kOutOfRange;
    return pzErrorConstants::kNoError;
}

pzColor pzColorPalette::getColor(std::int32_t index) const {
    pzColor color(pzColor::kBlack);
    if (!isKnownPalette(mPaletteID)) return color;
    if (mPaletteID == kUserDefined) {
        // An index outside the list falls through to the throw at the end, just as a missing table
        // entry does.
        if (index >= 0 && index < static_cast<std::int32_t>(mUserDefinedColors.size())) {
            return mUserDefinedColors[static_cast<std::size_t>(index)];
        }
    } else if (const pzColorTables::RGB* rgb = pzColorTables::predefinedColor(mPaletteID, index)) {
        color.setRGBColor(static_cast<std::uint32_t>((*rgb)[0]), static_cast<std::uint32_t>((*rgb)[1]),
                          static_cast<std::uint32_t>((*rgb)[2]), pzColor::kOpaque);
        return color;
    }
    throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, index, __LINE__, "getColor", __FILE__);
}

std::int16_t pzColorPalette::assignColorPalette(const std::vector<std::int16_t>& values) {
    if (values.empty()) return pzErrorConstants::kTooFewElements;
    if (values.size() == 1) {
        if (values[0] != kClassic && values[0] != kWeb) return pzErrorConstants::kOutOfRange;
        mPaletteID = values[0];
        // operator== compares the lists even for built-in palettes, so leftovers would make two
        // equal palettes differ.
        mUserDefinedColors.clear();
        return pzErrorConstants::kNoError;
    }
    if (values[0] != kUserDefined) return pzErrorConstants::kValueError;
    // The first value is the palette id, the rest are RGB triples: 7 values give (7 - 1) / 3 = 2
    // colours.
    const std::size_t numOfColors = (values.size() - 1) / 3;
    if (numOfColors < static_cast<std::size_t>(kMinNumOfUserDefinedColors)) return pzErrorConstants::kInvalidNumOfElements;
    if (numOfColors > static_cast<std::size_t>(kMaxNumOfUserDefinedColors)) return pzErrorConstants::kTooManyElements;
    // Built aside and taken over only when every triple is good, so a bad list changes nothing.
    std::vector<pzColor> colors;
    colors.reserve(numOfColors);
    for (std::size_t i = 0; i < numOfColors; ++i) {
        // Skips the id: colour 0 starts at position 1, colour 1 at position 4.
        const std::int16_t* rgb = &values[1 + 3 * i];
        // Has to come before the casts to unsigned below, which would turn -1 into a huge number.
        if (!isComponent(rgb[0]) || !isComponent(rgb[1]) || !isComponent(rgb[2])) return pzErrorConstants::kOutOfRange;
        colors.emplace_back(static_cast<std::uint32_t>(rgb[0]), static_cast<std::uint32_t>(rgb[1]),
                            static_cast<std::uint32_t>(rgb[2]), 1.0);
    }
    mUserDefinedColors = std::move(colors);
    mPaletteID = kUserDefined;
    return pzErrorConstants::kNoError;
}

bool pzColorPalette::operator==(const pzColorPalette& other) const {
    // Equal sizes are settled first, so the loop can index both lists with one counter.
    if (mPaletteID != other.mPaletteID || mUserDefinedColors.size() != other.mUserDefinedColors.size()) return false;
    for (std::size_t i = 0; i < mUserDefinedColors.size(); ++i) {
        if (mUserDefinedColors[i] != other.mUserDefinedColors[i]) return false;
    }
    return true;
}

pzString pzColorPalette::toString(std::int32_t indent) const {
    if (!isKnownPalette(mPaletteID)) return pzString();
    const bool user = mPaletteID == kUserDefined;
    const auto count = user ? static_cast<std::int32_t>(mUserDefinedColors.size())
                            : pzColorTables::predefinedCount(mPaletteID);
    // A negative indent counts as none; cast directly, it would ask for billions of blanks.
    const pzString margin(static_cast<std::uint32_t>(indent > 0 ? indent : 0), ' ');
    pzStreamStringOut out;
    for (std::int32_t i = 0; i < count; ++i) {
        out << margin << pzStringUtils::formatIndex(count - 1, i);
        if (user) {
            out << mUserDefinedColors[static_cast<std::size_t>(i)].toString();
        } else {
            // Dereferenced without a test because i stays below predefinedCount(), so the count
            // and the lookup have to agree.
            const pzColorTables::RGB& rgb = *pzColorTables::predefinedColor(mPaletteID, i);
            out << pzString(pzStringUtils::colorToString(rgb[0], rgb[1], rgb[2]));
        }
        out << std::endl;
    }
    return out.getString();
}

}  // namespace Trelvin
