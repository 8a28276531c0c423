/*
 * Gives the program one colour type that can be fed and read as RGB or CMYK without the caller
 * knowing which form is stored. A constructor or setter takes an index, components or a hex code;
 * a getter for the other form goes through the private derive step, and the result stays in the
 * object for later reads. Alpha belongs to neither form, so the transparency tests read it alone.
 * The index constants and the static tables share one numbering and have to change together.
 */
#pragma once

#include "base/pzString.h"

#include <array>
#include <cstdint>

namespace Trelvin {

// A colour of the newer kernel, copied by value: RGB (0..255 each), CMYK (0..1 each) or both,
// with an alpha fraction. Both representations are stored; two flags say which is current,
// and reading the other one derives it on demand (hence the mutable fields). 145 predefined
// colours are named by index. A bad index throws pzExceptionRuntime.
class pzColor {
public:
    // The predefined colours, by index.
    static constexpr std::int32_t kNone = 0;
    // The indexes run without a gap from 0 to 144 and double as row numbers in the tables below. A
    // colour inserted in the middle shifts each later number, so the rows of all three tables
    // would have to move with it.
    static constexpr std::int32_t kAliceBlue = 1;
    static constexpr std::int32_t kAntiqueWhite = 2;
    static constexpr std::int32_t kAqua = 3;
    static constexpr std::int32_t kAquamarine = 4;
    static constexpr std::int32_t kAzure = 5;
    static constexpr std::int32_t kBeige = 6;
    static constexpr std::int32_t kBisque = 7;
    static constexpr std::int32_t kBlack = 8;
    static constexpr std::int32_t kBlanchedAlmond = 9;
    static constexpr std::int32_t kBlue = 10;
    static constexpr std::int32_t kBlueViolet = 11;
    static constexpr std::int32_t kBrown = 12;
    static constexpr std::int32_t kBurlyWood = 13;
    static constexpr std::int32_t kCadetBlue = 14;
    static constexpr std::int32_t kChartreuse = 15;
    static constexpr std::int32_t kChocolate = 16;
    static constexpr std::int32_t kCoral = 17;
    static constexpr std::int32_t kCornflowerBlue = 18;
    static constexpr std::int32_t kCornsilk = 19;
    static constexpr std::int32_t kCrimson = 20;
    static constexpr std::int32_t kCyan = 21;
    static constexpr std::int32_t kDarkBlue = 22;
    static constexpr std::int32_t kDarkCyan = 23;
    static constexpr std::int32_t kDarkGoldenrod = 24;
    static constexpr std::int32_t kDarkGray = 25;
    static constexpr std::int32_t kDarkGreen = 26;
    static constexpr std::int32_t kDarkKhaki = 27;
    static constexpr std::int32_t kDarkMagenta = 28;
    static constexpr std::int32_t kDarkOliveGreen = 29;
    static constexpr std::int32_t kDarkOrange = 30;
    static constexpr std::int32_t kDarkOrchid = 31;
    static constexpr std::int32_t kDarkPurple = 32;
    static constexpr std::int32_t kDarkRed = 33;
    static constexpr std::int32_t kDarkSalmon = 34;
    static constexpr std::int32_t kDarkSeaGreen = 35;
    static constexpr std::int32_t kDarkSlateBlue = 36;
    static constexpr std::int32_t kDarkSlateGray = 37;
    static constexpr std::int32_t kDarkTurquoise = 38;
    static constexpr std::int32_t kDarkViolet = 39;
    static constexpr std::int32_t kDarkYellow = 40;
    static constexpr std::int32_t kDeepPink = 41;
    static constexpr std::int32_t kDeepSkyBlue = 42;
    static constexpr std::int32_t kDimGray = 43;
    static constexpr std::int32_t kDodgerBlue = 44;
    static constexpr std::int32_t kFirebrick = 45;
    static constexpr std::int32_t kFloralWhite = 46;
    static constexpr std::int32_t kForestGreen = 47;
    static constexpr std::int32_t kFuchsia = 48;
    static constexpr std::int32_t kGainsboro = 49;
    static constexpr std::int32_t kGhostWhite = 50;
    static constexpr std::int32_t kGold = 51;
    static constexpr std::int32_t kGoldenrod = 52;
    static constexpr std::int32_t kGray = 53;
    static constexpr std::int32_t kGreen = 54;
    static constexpr std::int32_t kGreenYellow = 55;
    static constexpr std::int32_t kHoneyDew = 56;
    static constexpr std::int32_t kHotPink = 57;
    static constexpr std::int32_t kIndianRed = 58;
    static constexpr std::int32_t kIndigo = 59;
    static constexpr std::int32_t kIvory = 60;
    static constexpr std::int32_t kKhaki = 61;
    static constexpr std::int32_t kLavender = 62;
    static constexpr std::int32_t kLavenderBlush = 63;
    static constexpr std::int32_t kLawnGreen = 64;
    static constexpr std::int32_t kLemonChiffon = 65;
    static constexpr std::int32_t kLightBlue = 66;
    static constexpr std::int32_t kLightCoral = 67;
    static constexpr std::int32_t kLightCyan = 68;
    static constexpr std::int32_t kLightGoldenrodYellow = 69;
    static constexpr std::int32_t kLightGray = 70;
    static constexpr std::int32_t kLightGreen = 71;
    static constexpr std::int32_t kLightPink = 72;
    static constexpr std::int32_t kLightPurple = 73;
    static constexpr std::int32_t kLightRed = 74;
    static constexpr std::int32_t kLightSalmon = 75;
    static constexpr std::int32_t kLightSeaGreen = 76;
    static constexpr std::int32_t kLightSkyBlue = 77;
    static constexpr std::int32_t kLightSlateGray = 78;
    static constexpr std::int32_t kLightSteelBlue = 79;
    static constexpr std::int32_t kLightYellow = 80;
    static constexpr std::int32_t kLime = 81;
    static constexpr std::int32_t kLimeGreen = 82;
    static constexpr std::int32_t kLinen = 83;
    static constexpr std::int32_t kMagenta = 84;
    static constexpr std::int32_t kMaroon = 85;
    static constexpr std::int32_t kMediumAquamarine = 86;
    static constexpr std::int32_t kMediumBlue = 87;
    static constexpr std::int32_t kMediumOrchid = 88;
    static constexpr std::int32_t kMediumPurple = 89;
    static constexpr std::int32_t kMediumSeaGreen = 90;
    static constexpr std::int32_t kMediumSlateBlue = 91;
    static constexpr std::int32_t kMediumSpringGreen = 92;
    static constexpr std::int32_t kMediumTurquoise = 93;
    static constexpr std::int32_t kMediumVioletRed = 94;
    static constexpr std::int32_t kMidnightBlue = 95;
    static constexpr std::int32_t kMintCream = 96;
    static constexpr std::int32_t kMistyRose = 97;
    static constexpr std::int32_t kMoccasin = 98;
    static constexpr std::int32_t kNavajoWhite = 99;
    static constexpr std::int32_t kNavy = 100;
    static constexpr std::int32_t kOldLace = 101;
    static constexpr std::int32_t kOlive = 102;
    static constexpr std::int32_t kOliveDrab = 103;
    static constexpr std::int32_t kOrange = 104;
    static constexpr std::int32_t kOrangeRed = 105;
    static constexpr std::int32_t kOrchid = 106;
    static constexpr std::int32_t kPaleGoldenrod = 107;
    static constexpr std::int32_t kPaleGreen = 108;
    static constexpr std::int32_t kPaleTurquoise = 109;
    static constexpr std::int32_t kPaleVioletRed = 110;
    static constexpr std::int32_t kPapayaWhip = 111;
    static constexpr std::int32_t kPeachPuff = 112;
    static constexpr std::int32_t kPeru = 113;
    static constexpr std::int32_t kPink = 114;
    static constexpr std::int32_t kPlum = 115;
    static constexpr std::int32_t kPowderBlue = 116;
    static constexpr std::int32_t kPurple = 117;
    static constexpr std::int32_t kRed = 118;
    static constexpr std::int32_t kRosyBrown = 119;
    static constexpr std::int32_t kRoyalBlue = 120;
    static constexpr std::int32_t kSaddleBrown = 121;
    static constexpr std::int32_t kSalmon = 122;
    static constexpr std::int32_t kSandyBrown = 123;
    static constexpr std::int32_t kSeaGreen = 124;
    static constexpr std::int32_t kSeashell = 125;
    static constexpr std::int32_t kSienna = 126;
    static constexpr std::int32_t kSilver = 127;
    static constexpr std::int32_t kSkyBlue = 128;
    static constexpr std::int32_t kSlateBlue = 129;
    static constexpr std::int32_t kSlateGray = 130;
    static constexpr std::int32_t kSnow = 131;
    static constexpr std::int32_t kSpringGreen = 132;
    static constexpr std::int32_t kSteelBlue = 133;
    static constexpr std::int32_t kTan = 134;
    static constexpr std::int32_t kTeal = 135;
    static constexpr std::int32_t kThistle = 136;
    static constexpr std::int32_t kTomato = 137;
    static constexpr std::int32_t kTurquoise = 138;
    static constexpr std::int32_t kViolet = 139;
    static constexpr std::int32_t kWheat = 140;
    static constexpr std::int32_t kWhite = 141;
    static constexpr std::int32_t kWhiteSmoke = 142;
    static constexpr std::int32_t kYellow = 143;
    static constexpr std::int32_t kYellowGreen = 144;
    // One past the last index, 144 for yellow-green, so it serves both as the array size and as
    // the upper bound of an index check (0 <= index < 145). A new last colour takes the number 145
    // and raises this to 146.
    static constexpr std::int32_t kNumOfPredefinedColors = 145;

    // Alpha runs from this value to kOpaque as a fraction, unlike pzColorOLD, where it is a whole
    // number from 0 to 255.
    static constexpr double kTransparent = 0.0;
    static constexpr double kOpaque = 1.0;
    // Lies just below one step of an 8-bit alpha: 1/255 is about 0.0039 and so already counts as
    // translucent, while rounding noise around 0 still counts as transparent.
    static constexpr double kTransparencyTolerance = 0.003;
    // The matching bound at the upper end: 254/255 is about 0.9961 and remains translucent, and
    // 1.0 less a small rounding error is still opaque.
    static constexpr double kOpacityTolerance = 0.997;
    static constexpr char kHexCodeSpecifier = '#';

    // Colour-space ids shared by the rendering settings, the devices and the PDF writer;
    // a colour itself carries none.
    static constexpr std::int32_t kColorSpaceUndefined = -1;
    // The real ids start at 1 and undefined is -1, so a setting that was merely zeroed matches
    // none of these constants.
    static constexpr std::int32_t kColorSpaceGrayGeneric = 1;
    static constexpr std::int32_t kColorSpaceRGBGeneric = 2;
    static constexpr std::int32_t kColorSpaceRGBStandard = 3;
    static constexpr std::int32_t kColorSpaceRGBLinear = 4;
    static constexpr std::int32_t kColorSpaceCMYKGeneric = 5;

    static constexpr std::int32_t kAlphaOff = 0;
    static constexpr std::int32_t kAlphaOn = 1;
    static constexpr std::int32_t kAlphaMask = 2;

    // Red, green and blue of each predefined colour; its name ("No Color" for kNone) and
    // its description (always empty).
    static const std::uint32_t kIndexColorMap[kNumOfPredefinedColors][3];
    // The sizes of this array and its neighbours are fixed by the count, so a forgotten last entry
    // still compiles: the language fills it with a null pointer here and with zeros in the RGB
    // table. Check all three tables after raising the count.
    static const wchar_t* const kColorNames[kNumOfPredefinedColors];
    static const std::array<const wchar_t*, kNumOfPredefinedColors> kColorDescriptions;

    pzColor();                                   // no colour: both flags clear
    explicit pzColor(std::int32_t index);        // a predefined colour; throws for a bad index
    // The number of arguments picks the colour model: four mean RGB with alpha, five mean CMYK
    // with alpha. Alpha has no default, so three components alone do not compile. The RGB
    // components are unsigned, so a signed source must be checked before the call, as
    // pzColorPalette::assignColorPalette() does; -1 would arrive as 4294967295.
    pzColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue, double alpha);
    pzColor(double cyan, double magenta, double yellow, double black, double alpha);
    explicit pzColor(const pzString& hexCode);

    // A single number is a predefined index here, not a packed RGB value: 118 selects red.
    void setRGBColor(std::int32_t index);
    void setRGBColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue, double alpha);
    void setRGBColor(const pzString& hexCode);
    void setCMYKColor(double cyan, double magenta, double yellow, double black, double alpha);
    // Writing one component leaves the other stored form describing the old colour, so that form
    // has to lose its flag or be derived anew. The same holds in the other direction for the CMYK
    // setters below.
    void setRGBRed(std::uint32_t value);
    void setRGBGreen(std::uint32_t value);
    void setRGBBlue(std::uint32_t value);
    void setCMYKCyan(double value);
    void setCMYKMagenta(double value);
    void setCMYKYellow(double value);
    void setCMYKBlack(double value);
    void setAlpha(double value);
    void setBlack();
    void setWhite();

    // The RGB getters derive RGB from CMYK when only CMYK is current, the CMYK getters the
    // reverse; the derived values are kept.
    std::uint32_t getRGBRed() const;
    std::uint32_t getRGBGreen() const;
    std::uint32_t getRGBBlue() const;
    double getRGBRedFactor() const;
    double getRGBGreenFactor() const;
    double getRGBBlueFactor() const;
    double getCMYKCyan() const;
    double getCMYKMagenta() const;
    double getCMYKYellow() const;
    double getCMYKBlack() const;
    // Needs no derivation step, since alpha is shared by both forms and is always current.
    double getAlpha() const { return mAlpha; }

    // After a derivation both flags may be set, so this asks for either one. Only when both are
    // clear is there no colour, and then the component fields carry no meaning.
    bool hasColor() const { return mHasRGBDefinition || mHasCMYKDefinition; }
    // This and the two tests below look at alpha alone. A colour without any definition still has
    // an alpha, 1.0 by default, and would then be reported as opaque, so ask hasColor() first
    // where that matters.
    bool isTransparent() const { return mAlpha < kTransparencyTolerance; }
    // Both bounds are exclusive: 0.5 is translucent, 0.001 is transparent and 0.999 is opaque.
    bool isTranslucent() const { return kTransparencyTolerance < mAlpha && mAlpha < kOpacityTolerance; }
    bool isOpaque() const { return mAlpha > kOpacityTolerance; }

    pzString getAsRGBHexCode() const;
    static pzString getName(std::int32_t index);
    static pzString getDescription(std::int32_t index);

    pzString toString() const;
    // Looks at the flags of the left colour only, so a == b need not equal b == a.
    bool operator==(const pzColor& other) const;
    // As the plain negation of ==, it depends on the left operand in the same way, so swapping the
    // operands may change the answer. pzColorPalette::operator== puts its own colour on the left.
    bool operator!=(const pzColor& other) const { return !(*this == other); }

    // Factors outside 0..1 are taken as their nearest end, so no component leaves 0..255.
    void lighten(double factor);
    void darken(double factor);

    // This and convertToCMYK() can be const because both forms and their flags are mutable. A
    // const colour may therefore be written to while it is being read, and an object shared
    // between threads needs a lock even for readers.
    void convertToRGB() const;
    void convertToCMYK() const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    // The table has 145 rows of three, so the index must be known to lie within 0..144 before a
    // row is read.
    void setRGBFromTable(std::int32_t index);
    // Const so that the const getters can call it; it can store its result only in the mutable
    // fields.
    void deriveRGB() const;
    void deriveCMYK() const;
    // Declared without a body, so it can be used only where its definition is visible. A call from
    // another source file would compile but not link.
    template <typename Change>
    void changeRGB(Change change);

    // The two flags give four states: neither set is no colour, one set means that only that form
    // may be read, and both set means that the two forms must describe the same colour. Whoever
    // writes components has to leave the flags in the state that fits.
    mutable bool mHasRGBDefinition = false;
    mutable bool mHasCMYKDefinition = false;
    // Unsigned, so only the upper limit of 255 needs a test once a value is in here; a subtraction
    // that goes below 0 would wrap to a huge number.
    mutable std::uint32_t mRGBRed = 0;
    mutable std::uint32_t mRGBGreen = 0;
    mutable std::uint32_t mRGBBlue = 0;
    // Full ink in all four components is black, in line with the zeros of the RGB fields above.
    // These are only starting values and say nothing while the CMYK flag is clear.
    mutable double mCMYKCyan = 1.0;
    mutable double mCMYKMagenta = 1.0;
    mutable double mCMYKYellow = 1.0;
    mutable double mCMYKBlack = 1.0;
    // Not mutable, unlike the fields above: no const method may change it, and converting between
    // the forms has to leave it alone.
    double mAlpha = 1.0;
};

}  // namespace Trelvin
