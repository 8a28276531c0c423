/*
 * Stores a colour in two forms, integer RGB components and CMYK fractions, with one flag per form
 * telling whether it is valid. Setting a whole colour in one form clears the flag of the other,
 * and a getter for the missing form converts on demand and keeps the result. Reading can therefore
 * write to the object, even through const methods. Alpha is shared by both forms and takes no part
 * in the conversions. Predefined colours come from parallel tables addressed by one index, which
 * is checked before use.
 */
#include "values/pzColor.h"

#include "base/pzMath.h"
#include "base/pzStreamStringOut.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "values/pzColorTables.h"

#include <algorithm>

namespace Trelvin {

namespace {

constexpr std::uint32_t kMaxComponent = 255;

// Only the upper end needs a limit because the type is unsigned: 300 becomes 255. A negative
// number converted by a caller arrives as a huge value and also ends at 255.
std::uint32_t limitComponent(std::uint32_t value) { return std::min(value, kMaxComponent); }

// Fractions (CMYK, alpha, and the factors of lighten and darken) are kept within 0..1; NaN
// counts as 0, so that no component derived from them leaves 0..255.
double clampUnit(double value) { return value > 0.0 ? pzMath::min(value, 1.0) : 0.0; }

// Line and function are passed in so that the exception names the public method that received the
// index rather than this helper. The offending index travels along as text.
void throwBadIndex(std::int32_t index, std::uint32_t line, const char* function) {
    throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, line, function, __FILE__,
                             pzStreamStringOut(index).getString());
}

void checkIndex(std::int32_t index, std::uint32_t line, const char* function) {
    // Valid indexes run from 0 to kNumOfPredefinedColors - 1. The index is signed, so the lower
    // bound must be tested too, or a negative one would read in front of the tables.
    if (index < 0 || index >= pzColor::kNumOfPredefinedColors) throwBadIndex(index, line, function);
}

}  // namespace

pzColor::pzColor() = default;

pzColor::pzColor(std::int32_t index) {
    mHasRGBDefinition = true;
    // The call settles the flag anew: for kNone the colour ends up with neither form defined.
    setRGBColor(index);
}

pzColor::pzColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue, double alpha) {
    setRGBColor(red, green, blue, alpha);
}

pzColor::pzColor(double cyan, double magenta, double yellow, double black, double alpha) {
    setCMYKColor(cyan, magenta, yellow, black, alpha);
}

pzColor::pzColor(const pzString& hexCode) { setRGBColor(hexCode); }

// Does no range check of its own, so the index must have passed checkIndex. The components need no
// limiting since every table entry fits in 0..255.
void pzColor::setRGBFromTable(std::int32_t index) {
    mRGBRed = kIndexColorMap[index][0];
    mRGBGreen = kIndexColorMap[index][1];
    mRGBBlue = kIndexColorMap[index][2];
}

void pzColor::setRGBColor(std::int32_t index) {
    // The check comes before any write, so a bad index throws and leaves the colour unchanged.
    checkIndex(index, __LINE__, "setRGBColor");
    setRGBFromTable(index);
    // kNone has the same zero components as kBlack in the table; this flag is what tells them
    // apart. With both flags off, the getters convert nothing and return the stored values. Alpha
    // keeps its earlier value here, unlike in the overload that takes components.
    mHasRGBDefinition = index != kNone;
    mHasCMYKDefinition = false;
}

void pzColor::setRGBColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue, double alpha) {
    mRGBRed = limitComponent(red);
    mRGBGreen = limitComponent(green);
    mRGBBlue = limitComponent(blue);
    mAlpha = clampUnit(alpha);
    mHasRGBDefinition = true;
    mHasCMYKDefinition = false;
}

void pzColor::setRGBColor(const pzString& hexCode) {
    // Starts as opaque black, so a component the reader does not write keeps a defined value.
    std::int32_t components[4] = {0, 0, 0, 255};
    if (pzColorTables::readHexCode(hexCode.getText(), components) == 0) {
        // These are the CMYK values of black as convertToCMYK would give them. The flag cleared
        // below still makes the CMYK getters derive them afresh from RGB.
        mCMYKCyan = mCMYKMagenta = mCMYKYellow = mCMYKBlack = 1.0;
    }
    mRGBRed = static_cast<std::uint32_t>(components[0]);
    mRGBGreen = static_cast<std::uint32_t>(components[1]);
    mRGBBlue = static_cast<std::uint32_t>(components[2]);
    // Alpha is read on the same 0..255 scale as the colour components and stored as a fraction:
    // 255 gives 1.0 and 51 gives 0.2.
    mAlpha = components[3] / 255.0;
    mHasRGBDefinition = true;
    mHasCMYKDefinition = false;
}

// All five values are fractions and are clamped, so 1.5 is stored as 1.0 and -0.2 as 0.
// convertToRGB relies on that range to stay within 0..255.
void pzColor::setCMYKColor(double cyan, double magenta, double yellow, double black, double alpha) {
    mCMYKCyan = clampUnit(cyan);
    mCMYKMagenta = clampUnit(magenta);
    mCMYKYellow = clampUnit(yellow);
    mCMYKBlack = clampUnit(black);
    mAlpha = clampUnit(alpha);
    mHasCMYKDefinition = true;
    mHasRGBDefinition = false;
}

void pzColor::setRGBRed(std::uint32_t value) {
    mRGBRed = limitComponent(value);
    mHasCMYKDefinition = false;
}

void pzColor::setRGBGreen(std::uint32_t value) {
    mRGBGreen = limitComponent(value);
    mHasCMYKDefinition = false;
}

void pzColor::setRGBBlue(std::uint32_t value) {
    mRGBBlue = limitComponent(value);
    mHasCMYKDefinition = false;
}

void pzColor::setCMYKCyan(double value) {
    mCMYKCyan = clampUnit(value);
    mHasRGBDefinition = false;
}

void pzColor::setCMYKMagenta(double value) {
    mCMYKMagenta = clampUnit(value);
    mHasRGBDefinition = false;
}

void pzColor::setCMYKYellow(double value) {
    mCMYKYellow = clampUnit(value);
    mHasRGBDefinition = false;
}

void pzColor::setCMYKBlack(double value) {
    mCMYKBlack = clampUnit(value);
    mHasRGBDefinition = false;
}

// Both forms share this one alpha, so neither flag changes and no conversion is triggered.
void pzColor::setAlpha(double value) { mAlpha = clampUnit(value); }

void pzColor::setBlack() {
    mRGBRed = mRGBGreen = mRGBBlue = 0;
    // All four at 1.0 is the same result convertToCMYK gives for zero RGB, so both flags can be
    // set at once without a conversion. Changing the convention for black means changing both
    // places.
    mCMYKCyan = mCMYKMagenta = mCMYKYellow = mCMYKBlack = 1.0;
    mHasRGBDefinition = mHasCMYKDefinition = true;
    mAlpha = kOpaque;
}

void pzColor::setWhite() {
    mRGBRed = mRGBGreen = mRGBBlue = kMaxComponent;
    // No ink at all matches what the conversion yields for 255, 255, 255: each complement is 0,
    // and so is their minimum.
    mCMYKCyan = mCMYKMagenta = mCMYKYellow = mCMYKBlack = 0.0;
    mHasRGBDefinition = mHasCMYKDefinition = true;
    mAlpha = kOpaque;
}

void pzColor::deriveRGB() const {
    // Converts only when RGB is missing and CMYK can supply it; afterwards both forms are valid
    // and later reads cost nothing. An undefined colour passes through untouched.
    if (!mHasRGBDefinition && mHasCMYKDefinition) convertToRGB();
}

void pzColor::deriveCMYK() const {
    // There is no test for RGB here because convertToCMYK makes it itself and returns without
    // setting the flag when there is nothing to convert from.
    if (!mHasCMYKDefinition) convertToCMYK();
}

std::uint32_t pzColor::getRGBRed() const {
    deriveRGB();
    return mRGBRed;
}

std::uint32_t pzColor::getRGBGreen() const {
    deriveRGB();
    return mRGBGreen;
}

std::uint32_t pzColor::getRGBBlue() const {
    deriveRGB();
    return mRGBBlue;
}

// Dividing by 255.0 keeps the arithmetic in floating point; 51 gives 0.2, where an integer
// division would give 0. The components come through the getters, so a colour held only as CMYK is
// converted first.
double pzColor::getRGBRedFactor() const { return getRGBRed() / 255.0; }
double pzColor::getRGBGreenFactor() const { return getRGBGreen() / 255.0; }
double pzColor::getRGBBlueFactor() const { return getRGBBlue() / 255.0; }

double pzColor::getCMYKCyan() const {
    deriveCMYK();
    return mCMYKCyan;
}

double pzColor::getCMYKMagenta() const {
    deriveCMYK();
    return mCMYKMagenta;
}

double pzColor::getCMYKYellow() const {
    deriveCMYK();
    return mCMYKYellow;
}

double pzColor::getCMYKBlack() const {
    deriveCMYK();
    return mCMYKBlack;
}

pzString pzColor::getAsRGBHexCode() const {
    // The members are read directly below, so RGB has to be brought up to date first. Alpha is not
    // part of the code produced.
    deriveRGB();
    return pzString(pzColorTables::toHexCode(static_cast<std::int32_t>(mRGBRed), static_cast<std::int32_t>(mRGBGreen),
                                             static_cast<std::int32_t>(mRGBBlue)));
}

pzString pzColor::getName(std::int32_t index) {
    checkIndex(index, __LINE__, "getName");
    return pzString(kColorNames[index]);
}

pzString pzColor::getDescription(std::int32_t index) {
    checkIndex(index, __LINE__, "getDescription");
    // The cast to an unsigned index is sound only after checkIndex has ruled out negative values.
    return pzString(kColorDescriptions[static_cast<std::size_t>(index)]);
}

pzString pzColor::toString() const {
    pzStreamStringOut out;
    // Prints the forms that are valid now and derives nothing, so the text can grow after a getter
    // has converted the colour: a colour set as RGB shows only R, G, B and A until a CMYK value
    // has been read. With neither form defined the result is an empty string.
    if (mHasRGBDefinition) {
        out << "R:" << mRGBRed << ' ' << " G:" << mRGBGreen << ' ' << " B:" << mRGBBlue << ' ' << " A:" << mAlpha;
    }
    if (mHasCMYKDefinition) {
        // The separator appears only between two printed forms, never in front of a lone CMYK
        // part.
        if (mHasRGBDefinition) out << " | ";
        out << "C:" << mCMYKCyan << ' ' << " M:" << mCMYKMagenta << ' ' << " Y:" << mCMYKYellow << ' ' << " K:"
            << mCMYKBlack << ' ' << " A:" << mAlpha;
    }
    return out.getString();
}

bool pzColor::operator==(const pzColor& other) const {
    const bool rgbAgrees = !mHasRGBDefinition || (mRGBRed == other.mRGBRed && mRGBGreen == other.mRGBGreen &&
                                                  mRGBBlue == other.mRGBBlue);
    if (mHasCMYKDefinition) {
        // CMYK values may come out of divisions, so they are compared through pzMath::isEqual,
        // whereas the integer RGB components must match exactly.
        const bool cmykAgrees = pzMath::isEqual(mCMYKCyan, other.mCMYKCyan) &&
                                pzMath::isEqual(mCMYKMagenta, other.mCMYKMagenta) &&
                                pzMath::isEqual(mCMYKYellow, other.mCMYKYellow) &&
                                pzMath::isEqual(mCMYKBlack, other.mCMYKBlack);
        if (!cmykAgrees) return false;
    }
    return rgbAgrees && pzMath::isEqual(mAlpha, other.mAlpha);
}

template <typename Change>
void pzColor::changeRGB(Change change) {
    const bool hadCMYK = mHasCMYKDefinition;
    // The change works on RGB components, so a colour held only as CMYK is converted before they
    // are read.
    deriveRGB();
    mRGBRed = change(mRGBRed);
    mRGBGreen = change(mRGBGreen);
    mRGBBlue = change(mRGBBlue);
    // CMYK is rebuilt only for a colour that had it; otherwise it stays undefined until a getter
    // asks for it. The rebuilt values come from whole-number RGB, so they can shift slightly even
    // with a factor of 0: cyan 0.25 without other inks gives red 191 and returns as 64 / 255,
    // about 0.251.
    if (hadCMYK) {
        mHasCMYKDefinition = false;  // the old CMYK values describe the old colour
        convertToCMYK();
    }
}

void pzColor::lighten(double factor) {
    const double f = clampUnit(factor);
    // Moves each component the given share of its way to 255, dropping the fraction: 100 with
    // factor 0.5 gains 77 of the 155 left and becomes 177. A factor of 1 gives white. The unsigned
    // subtraction needs c to be at most 255, which the setters and the conversion ensure.
    changeRGB([f](std::uint32_t c) { return c + static_cast<std::uint32_t>((kMaxComponent - c) * f); });
}

void pzColor::darken(double factor) {
    const double f = clampUnit(factor);
    // Scales each component towards 0 and truncates, so 101 with factor 0.5 becomes 50 and factor
    // 1 gives black. It does not undo lighten: 100 lightened by 0.5 is 177, and darkening that by
    // 0.5 gives 88.
    changeRGB([f](std::uint32_t c) { return static_cast<std::uint32_t>((1.0 - f) * c); });
}

void pzColor::convertToCMYK() const {
    // Without a valid RGB form nothing is written and the CMYK flag stays off.
    if (!mHasRGBDefinition) return;
    const double cyan = 1.0 - mRGBRed / 255.0;
    const double magenta = 1.0 - mRGBGreen / 255.0;
    const double yellow = 1.0 - mRGBBlue / 255.0;
    // The darkness common to all three complements becomes black, and the rest is rescaled. RGB
    // 51, 102, 153 has complements 0.8, 0.6 and 0.4, so black is 0.4, cyan 0.4 / 0.6 = 0.667,
    // magenta 0.2 / 0.6 = 0.333 and yellow 0.
    const double black = pzMath::min(pzMath::min(cyan, magenta), yellow);
    // Guards the divisions below, whose divisor 1 - black is 0 for pure black. The next darkest
    // colours have a component of 1, which leaves about 0.0039, well above the limit, so only 0,
    // 0, 0 takes this branch.
    if (pzMath::abs(1.0 - black) <= 0.0001) {
        mCMYKCyan = mCMYKMagenta = mCMYKYellow = mCMYKBlack = 1.0;
    } else {
        mCMYKBlack = black;
        // Mathematically the quotient already lies in 0..1; the clamp takes off any floating-point
        // excess, so the stored value keeps the range the setters promise.
        mCMYKCyan = clampUnit((cyan - black) / (1.0 - black));
        mCMYKMagenta = clampUnit((magenta - black) / (1.0 - black));
        mCMYKYellow = clampUnit((yellow - black) / (1.0 - black));
    }
    // The RGB flag is left on, so both forms are valid from here until a setter changes one of
    // them.
    mHasCMYKDefinition = true;
}

void pzColor::convertToRGB() const {
    if (!mHasCMYKDefinition) return;
    // Black scales all three components together. For black 0.4 the scale is 153, and cyan 0.667,
    // magenta 0.333 and yellow 0 lead back to 51, 102 and 153. Black 1.0 gives 0, 0, 0 whatever
    // the other inks are.
    const double scale = (1.0 - mCMYKBlack) * 255.0;
    // Rounding rather than truncating lets a product that falls just under a whole number, such as
    // 50.9999, return to 51. With all fractions in 0..1 the result cannot pass 255, so no limit is
    // applied.
    mRGBRed = pzMath::roundToUInt(scale * (1.0 - mCMYKCyan));
    mRGBGreen = pzMath::roundToUInt(scale * (1.0 - mCMYKMagenta));
    mRGBBlue = pzMath::roundToUInt(scale * (1.0 - mCMYKYellow));
    mHasRGBDefinition = true;
}

// Red, green and blue by colour index. Row order must match kColorNames, so a new colour goes into
// the same position in both tables and raises kNumOfPredefinedColors; a missing row would compile
// and read as zeros. Several rows differ from the CSS colours of the same name, for example kBlue
// with 0xdd instead of 0xff and kRed with 0x33 in green, so they cannot be swapped for a standard
// list without changing output. Some rows are equal, such as kAqua and kCyan, so components do not
// identify an index.
const std::uint32_t pzColor::kIndexColorMap[kNumOfPredefinedColors][3] = {
    {0x00, 0x00, 0x00},  // kNone
    {0xf0, 0xf8, 0xff},  // kAliceBlue
    {0xfa, 0xeb, 0xd7},  // kAntiqueWhite
    {0x00, 0xff, 0xff},  // kAqua
    {0x7f, 0xff, 0xd4},  // kAquamarine
    {0xf0, 0xff, 0xff},  // kAzure
    {0xf5, 0xf5, 0xdc},  // kBeige
    {0xff, 0xe4, 0xc4},  // kBisque
    {0x00, 0x00, 0x00},  // kBlack
    {0xff, 0xeb, 0xcd},  // kBlanchedAlmond
    {0x00, 0x00, 0xdd},  // kBlue
    {0x8a, 0x2b, 0xe2},  // kBlueViolet
    {0xa5, 0x2a, 0x2a},  // kBrown
    {0xde, 0xb8, 0x87},  // kBurlyWood
    {0x5f, 0x9e, 0xa0},  // kCadetBlue
    {0x7f, 0xff, 0x00},  // kChartreuse
    {0xd2, 0x69, 0x1e},  // kChocolate
    {0xff, 0x7f, 0x50},  // kCoral
    {0x64, 0x95, 0xed},  // kCornflowerBlue
    {0xff, 0xf8, 0xdc},  // kCornsilk
    {0xdc, 0x14, 0x3c},  // kCrimson
    {0x00, 0xff, 0xff},  // kCyan
    {0x00, 0x00, 0x77},  // kDarkBlue
    {0x00, 0x8b, 0x8b},  // kDarkCyan
    {0xb8, 0x86, 0x0b},  // kDarkGoldenrod
    {0x66, 0x66, 0x66},  // kDarkGray
    {0x00, 0x66, 0x00},  // kDarkGreen
    {0xbd, 0xb7, 0x6b},  // kDarkKhaki
    {0x8b, 0x00, 0x8b},  // kDarkMagenta
    {0x55, 0x6b, 0x2f},  // kDarkOliveGreen
    {0xff, 0x8c, 0x00},  // kDarkOrange
    {0x99, 0x32, 0xcc},  // kDarkOrchid
    {0xcc, 0x00, 0x99},  // kDarkPurple
    {0xcc, 0x33, 0x00},  // kDarkRed
    {0xe9, 0x96, 0x7a},  // kDarkSalmon
    {0x8f, 0xbc, 0x8f},  // kDarkSeaGreen
    {0x48, 0x3d, 0x8b},  // kDarkSlateBlue
    {0x2f, 0x4f, 0x4f},  // kDarkSlateGray
    {0x00, 0xce, 0xd1},  // kDarkTurquoise
    {0x94, 0x00, 0xd3},  // kDarkViolet
    {0xff, 0xcc, 0x00},  // kDarkYellow
    {0xff, 0x14, 0x93},  // kDeepPink
    {0x00, 0xbf, 0xff},  // kDeepSkyBlue
    {0x69, 0x69, 0x69},  // kDimGray
    {0x1e, 0x90, 0xff},  // kDodgerBlue
    {0xb2, 0x22, 0x22},  // kFirebrick
    {0xff, 0xfa, 0xf0},  // kFloralWhite
    {0x22, 0x8b, 0x22},  // kForestGreen
    {0xff, 0x00, 0xff},  // kFuchsia
    {0xdc, 0xdc, 0xdc},  // kGainsboro
    {0xf8, 0xf8, 0xff},  // kGhostWhite
    {0xff, 0xd7, 0x00},  // kGold
    {0xda, 0xa5, 0x20},  // kGoldenrod
    {0x88, 0x88, 0x88},  // kGray
    {0x00, 0x88, 0x00},  // kGreen
    {0xad, 0xff, 0x2f},  // kGreenYellow
    {0xf0, 0xff, 0xf0},  // kHoneyDew
    {0xff, 0x69, 0xb4},  // kHotPink
    {0xcd, 0x5c, 0x5c},  // kIndianRed
    {0x4b, 0x00, 0x82},  // kIndigo
    {0xff, 0xff, 0xf0},  // kIvory
    {0xf0, 0xe6, 0x8c},  // kKhaki
    {0xe6, 0xe6, 0xfa},  // kLavender
    {0xff, 0xf0, 0xf5},  // kLavenderBlush
    {0x7c, 0xfc, 0x00},  // kLawnGreen
    {0xff, 0xfa, 0xcd},  // kLemonChiffon
    {0x99, 0xcc, 0xff},  // kLightBlue
    {0xf0, 0x80, 0x80},  // kLightCoral
    {0xe0, 0xff, 0xff},  // kLightCyan
    {0xfa, 0xfa, 0xd2},  // kLightGoldenrodYellow
    {0xdd, 0xdd, 0xdd},  // kLightGray
    {0x99, 0xff, 0x99},  // kLightGreen
    {0xff, 0xb6, 0xc1},  // kLightPink
    {0xff, 0x99, 0xff},  // kLightPurple
    {0xff, 0x99, 0x99},  // kLightRed
    {0xff, 0xa0, 0x7a},  // kLightSalmon
    {0x20, 0xb2, 0xaa},  // kLightSeaGreen
    {0x87, 0xce, 0xfa},  // kLightSkyBlue
    {0x77, 0x88, 0x99},  // kLightSlateGray
    {0xb0, 0xc4, 0xde},  // kLightSteelBlue
    {0xff, 0xff, 0x99},  // kLightYellow
    {0x00, 0xff, 0x00},  // kLime
    {0x32, 0xcd, 0x32},  // kLimeGreen
    {0xfa, 0xf0, 0xe6},  // kLinen
    {0xff, 0x00, 0xff},  // kMagenta
    {0x80, 0x00, 0x00},  // kMaroon
    {0x66, 0xcd, 0xaa},  // kMediumAquamarine
    {0x00, 0x00, 0xcd},  // kMediumBlue
    {0xba, 0x55, 0xd3},  // kMediumOrchid
    {0x93, 0x70, 0xdb},  // kMediumPurple
    {0x3c, 0xb3, 0x71},  // kMediumSeaGreen
    {0x7b, 0x68, 0xee},  // kMediumSlateBlue
    {0x00, 0xfa, 0x9a},  // kMediumSpringGreen
    {0x48, 0xd1, 0xcc},  // kMediumTurquoise
    {0xc7, 0x15, 0x85},  // kMediumVioletRed
    {0x19, 0x19, 0x70},  // kMidnightBlue
    {0xf5, 0xff, 0xfa},  // kMintCream
    {0xff, 0xe4, 0xe1},  // kMistyRose
    {0xff, 0xe4, 0xb5},  // kMoccasin
    {0xff, 0xde, 0xad},  // kNavajoWhite
    {0x00, 0x00, 0x80},  // kNavy
    {0xfd, 0xf5, 0xe6},  // kOldLace
    {0x80, 0x80, 0x00},  // kOlive
    {0x6b, 0x8e, 0x23},  // kOliveDrab
    {0xff, 0xa5, 0x00},  // kOrange
    {0xff, 0x45, 0x00},  // kOrangeRed
    {0xda, 0x70, 0xd6},  // kOrchid
    {0xee, 0xe8, 0xaa},  // kPaleGoldenrod
    {0x98, 0xfb, 0x98},  // kPaleGreen
    {0xaf, 0xee, 0xee},  // kPaleTurquoise
    {0xdb, 0x70, 0x93},  // kPaleVioletRed
    {0xff, 0xef, 0xd5},  // kPapayaWhip
    {0xff, 0xda, 0xb9},  // kPeachPuff
    {0xcd, 0x85, 0x3f},  // kPeru
    {0xff, 0xc0, 0xcb},  // kPink
    {0xdd, 0xa0, 0xdd},  // kPlum
    {0xb0, 0xe0, 0xe6},  // kPowderBlue
    {0xff, 0x00, 0x99},  // kPurple
    {0xff, 0x33, 0x00},  // kRed
    {0xbc, 0x8f, 0x8f},  // kRosyBrown
    {0x41, 0x69, 0xe1},  // kRoyalBlue
    {0x8b, 0x45, 0x13},  // kSaddleBrown
    {0xfa, 0x80, 0x72},  // kSalmon
    {0xf4, 0xa4, 0x60},  // kSandyBrown
    {0x2e, 0x8b, 0x57},  // kSeaGreen
    {0xff, 0xf5, 0xee},  // kSeashell
    {0xa0, 0x52, 0x2d},  // kSienna
    {0xc0, 0xc0, 0xc0},  // kSilver
    {0x87, 0xce, 0xeb},  // kSkyBlue
    {0x6a, 0x5a, 0xcd},  // kSlateBlue
    {0x70, 0x80, 0x90},  // kSlateGray
    {0xff, 0xfa, 0xfa},  // kSnow
    {0x00, 0xff, 0x7f},  // kSpringGreen
    {0x46, 0x82, 0xb4},  // kSteelBlue
    {0xd2, 0xb4, 0x8c},  // kTan
    {0x00, 0x80, 0x80},  // kTeal
    {0xd8, 0xbf, 0xd8},  // kThistle
    {0xff, 0x63, 0x47},  // kTomato
    {0x40, 0xe0, 0xd0},  // kTurquoise
    {0xee, 0x82, 0xee},  // kViolet
    {0xf5, 0xde, 0xb3},  // kWheat
    {0xff, 0xff, 0xff},  // kWhite
    {0xf5, 0xf5, 0xf5},  // kWhiteSmoke
    {0xff, 0xff, 0x00},  // kYellow
    {0x9a, 0xcd, 0x32},  // kYellowGreen
};

// Display names in the row order of kIndexColorMap, returned by getName. The first entry is a
// phrase with a space, unlike the others, which equal the constant's name without its leading k.
// An entry left out at the end would compile as a null pointer.
const wchar_t* const pzColor::kColorNames[kNumOfPredefinedColors] = {
    L"No Color",
    L"AliceBlue",
    L"AntiqueWhite",
    L"Aqua",
    L"Aquamarine",
    L"Azure",
    L"Beige",
    L"Bisque",
    L"Black",
    L"BlanchedAlmond",
    L"Blue",
    L"BlueViolet",
    L"Brown",
    L"BurlyWood",
    L"CadetBlue",
    L"Chartreuse",
    L"Chocolate",
    L"Coral",
    L"CornflowerBlue",
    L"Cornsilk",
    L"Crimson",
    L"Cyan",
    L"DarkBlue",
    L"DarkCyan",
    L"DarkGoldenrod",
    L"DarkGray",
    L"DarkGreen",
    L"DarkKhaki",
    L"DarkMagenta",
    L"DarkOliveGreen",
    L"DarkOrange",
    L"DarkOrchid",
    L"DarkPurple",
    L"DarkRed",
    L"DarkSalmon",
    L"DarkSeaGreen",
    L"DarkSlateBlue",
    L"DarkSlateGray",
    L"DarkTurquoise",
    L"DarkViolet",
    L"DarkYellow",
    L"DeepPink",
    L"DeepSkyBlue",
    L"DimGray",
    L"DodgerBlue",
    L"Firebrick",
    L"FloralWhite",
    L"ForestGreen",
    L"Fuchsia",
    L"Gainsboro",
    L"GhostWhite",
    L"Gold",
    L"Goldenrod",
    L"Gray",
    L"Green",
    L"GreenYellow",
    L"HoneyDew",
    L"HotPink",
    L"IndianRed",
    L"Indigo",
    L"Ivory",
    L"Khaki",
    L"Lavender",
    L"LavenderBlush",
    L"LawnGreen",
    L"LemonChiffon",
    L"LightBlue",
    L"LightCoral",
    L"LightCyan",
    L"LightGoldenrodYellow",
    L"LightGray",
    L"LightGreen",
    L"LightPink",
    L"LightPurple",
    L"LightRed",
    L"LightSalmon",
    L"LightSeaGreen",
    L"LightSkyBlue",
    L"LightSlateGray",
    L"LightSteelBlue",
    L"LightYellow",
    L"Lime",
    L"LimeGreen",
    L"Linen",
    L"Magenta",
    L"Maroon",
    L"MediumAquamarine",
    L"MediumBlue",
    L"MediumOrchid",
    L"MediumPurple",
    L"MediumSeaGreen",
    L"MediumSlateBlue",
    L"MediumSpringGreen",
    L"MediumTurquoise",
    L"MediumVioletRed",
    L"MidnightBlue",
    L"MintCream",
    L"MistyRose",
    L"Moccasin",
    L"NavajoWhite",
    L"Navy",
    L"OldLace",
    L"Olive",
    L"OliveDrab",
    L"Orange",
    L"OrangeRed",
    L"Orchid",
    L"PaleGoldenrod",
    L"PaleGreen",
    L"PaleTurquoise",
    L"PaleVioletRed",
    L"PapayaWhip",
    L"PeachPuff",
    L"Peru",
    L"Pink",
    L"Plum",
    L"PowderBlue",
    L"Purple",
    L"Red",
    L"RosyBrown",
    L"RoyalBlue",
    L"SaddleBrown",
    L"Salmon",
    L"SandyBrown",
    L"SeaGreen",
    L"Seashell",
    L"Sienna",
    L"Silver",
    L"SkyBlue",
    L"SlateBlue",
    L"SlateGray",
    L"Snow",
    L"SpringGreen",
    L"SteelBlue",
    L"Tan",
    L"Teal",
    L"Thistle",
    L"Tomato",
    L"Turquoise",
    L"Violet",
    L"Wheat",
    L"White",
    L"WhiteSmoke",
    L"Yellow",
    L"YellowGreen",
};

// Every description is empty; the table keeps one slot per colour for the element model.
const std::array<const wchar_t*, pzColor::kNumOfPredefinedColors> pzColor::kColorDescriptions = [] {
    std::array<const wchar_t*, kNumOfPredefinedColors> empty{};
    // The braces above leave null pointers; filling every slot gives getDescription a real string
    // to pass to pzString for any valid index.
    empty.fill(L"");
    return empty;
}();

}  // namespace Trelvin
