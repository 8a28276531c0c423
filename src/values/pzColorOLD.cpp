/*
 * Stores an RGBA colour and brings each kind of input down to four components: numbers and hex
 * codes are clamped, and a palette index is first looked up in a palette the colour owns. The
 * constructors only forward to the matching set(), so the rules live there. The static checks and
 * parsers serve callers that hold raw text or numbers and do not touch an object. Failures such as
 * a missing palette are left in the inherited error state, which callers have to query.
 */
#include "values/pzColorOLD.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "values/pzColorPaletteOLD.h"
#include "values/pzColorTables.h"
#include "values/pzShort.h"
#include "values/pzTokenizer.h"

#include <algorithm>
#include <new>

using Trelvin::pzMath;

namespace {

constexpr std::int16_t kMaxComponent = 255;
constexpr std::int32_t kMaxTextComponents = 4;

bool isComponent(std::int16_t value) { return value >= 0 && value <= kMaxComponent; }

// Lighten and darken take a fraction; anything outside 0..1 (NaN included) counts as its
// nearest end, so no component leaves 0..255.
float clampFactor(float factor) { return factor > 0.0f ? pzMath::min(factor, 1.0f) : 0.0f; }

// The arithmetic in the callbacks is done in int and narrowed only here, so a callback has to
// return a value that fits 16 bits.
template <typename Change>
void changeRGB(std::int16_t* rgb, Change change) {
    for (int i = 0; i < 3; ++i) rgb[i] = static_cast<std::int16_t>(change(rgb[i]));
}

}  // namespace

// The field initialisers already give opaque black and no palette.
pzColorOLD::pzColorOLD() {}

// This and the constructors below start from the field defaults and call set() only while the base
// class reports no error; otherwise the colour stays opaque black.
pzColorOLD::pzColorOLD(const pzColorOLD* other) {
    if (!isError()) set(other);
}

pzColorOLD::pzColorOLD(std::int16_t index, std::int16_t paletteID) {
    if (!isError()) set(index, paletteID);
}

pzColorOLD::pzColorOLD(std::int16_t index, const std::vector<std::int16_t>& userColors) {
    if (!isError()) set(index, userColors);
}

pzColorOLD::pzColorOLD(const std::wstring& hexCode) {
    if (!isError()) set(hexCode);
}

pzColorOLD::pzColorOLD(std::int16_t newRed, std::int16_t newGreen, std::int16_t newBlue) {
    if (!isError()) set(newRed, newGreen, newBlue);
}

pzColorOLD::pzColorOLD(std::int16_t newRed, std::int16_t newGreen, std::int16_t newBlue, std::int16_t newAlpha)
    {
    if (!isError()) set(newRed, newGreen, newBlue, newAlpha);
}

pzColorOLD::pzColorOLD(std::int16_t count, const std::int16_t* components) {
    if (!isError()) set(count, components);
}

// Defined here because the header only forward-declares the palette class, and unique_ptr needs
// the complete type to delete it.
pzColorOLD::~pzColorOLD() = default;

// The wide parameter allows clamping before narrowing: 65540 becomes 255, whereas narrowing first
// would turn it into 4.
std::int16_t pzColorOLD::clampComponent(std::int32_t value) {
    return static_cast<std::int16_t>(pzMath::clamp(value, std::int32_t{0}, std::int32_t{kMaxComponent}));
}

// Reverses toFactor(): 0.2 gives 51, and 51/255 is 0.2 again. A factor of 1.5 is cut to 1 first
// and gives 255.
std::int16_t pzColorOLD::fromFactor(float factor) {
    return pzMath::roundToShort(pzMath::clamp(factor, 0.0f, 1.0f) * 255.0f);
}

void pzColorOLD::getRGB(std::int16_t* out) const {
    out[0] = red;
    out[1] = green;
    out[2] = blue;
}

// The caller's array needs room for four values; getRGB() needs three.
void pzColorOLD::getRGBA(std::int16_t* out) const {
    getRGB(out);
    out[3] = alpha;
}

// The other colour must not be null. Palettes and error states are not compared.
bool pzColorOLD::isEqual(const pzColorOLD* other) const {
    return isEqual(other->red, other->green, other->blue, other->alpha);
}

bool pzColorOLD::isEqual(std::int16_t r, std::int16_t g, std::int16_t b) const {
    return red == r && green == g && blue == b;
}

bool pzColorOLD::isEqual(std::int16_t r, std::int16_t g, std::int16_t b, std::int16_t a) const {
    return isEqual(r, g, b) && alpha == a;
}

std::wstring pzColorOLD::getHexCode() const { return pzColorTables::toHexCode(red, green, blue); }

// Goes through the three-number set(), so alpha becomes opaque as well, while an existing palette
// is kept.
void pzColorOLD::setBlack() { set(0, 0, 0); }

void pzColorOLD::setWhite() { set(kMaxComponent, kMaxComponent, kMaxComponent); }

void pzColorOLD::set(std::int16_t newRed, std::int16_t newGreen, std::int16_t newBlue) {
    set(newRed, newGreen, newBlue, kOpaque);
}

void pzColorOLD::set(std::int16_t newRed, std::int16_t newGreen, std::int16_t newBlue, std::int16_t newAlpha) {
    red = clampComponent(newRed);
    green = clampComponent(newGreen);
    blue = clampComponent(newBlue);
    alpha = clampComponent(newAlpha);
}

void pzColorOLD::set(std::int16_t count, const std::int16_t* components) {
    if (count == 3) {
        set(components[0], components[1], components[2]);
    } else if (count == 4) {
        set(components[0], components[1], components[2], components[3]);
    } else {
        setBlack();
    }
}

void pzColorOLD::set(const std::wstring& hexCode) {
    // Preset to opaque black, so an entry that the reader leaves untouched still has a defined
    // value.
    std::int32_t components[4] = {0, 0, 0, kOpaque};
    pzColorTables::readHexCode(hexCode, components);
    red = clampComponent(components[0]);
    green = clampComponent(components[1]);
    blue = clampComponent(components[2]);
    alpha = clampComponent(components[3]);
}

void pzColorOLD::set(const pzColorOLD* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // The error state is taken over first. If it is an error, the copy ends here and this colour
    // keeps its earlier components and palette.
    setError(other->getError());
    if (isError()) return;
    red = other->red;
    green = other->green;
    blue = other->blue;
    alpha = other->alpha;
    // Passes only a borrowed pointer: each colour fills a palette object of its own, so the two
    // never share ownership.
    setColorPalette(other->colorPalette.get());
}

void pzColorOLD::setColorPalette(const pzColorPaletteOLD* palette) {
    if (palette == nullptr) {
        deleteColorPalette();
        return;
    }
    // An existing palette object is refilled rather than replaced. If none can be made, the error
    // is already set.
    if (ensureColorPalette()) colorPalette->set(palette);
}

// Requires a palette; both callers make sure of it first. The three-number set() makes the result
// opaque.
void pzColorOLD::setFromPalette(std::int16_t index) {
    std::int16_t rgb[3];
    colorPalette->getColor(index, rgb);
    set(rgb[0], rgb[1], rgb[2]);
}

void pzColorOLD::set(std::int16_t index, std::int16_t paletteID) {
    if (!ensureColorPalette()) return;
    // The palette has to be loaded before the index is looked up, and it stays with the colour
    // afterwards.
    colorPalette->set(paletteID);
    setFromPalette(index);
}

void pzColorOLD::set(std::int16_t index, const std::vector<std::int16_t>& userColors) {
    if (!ensureColorPalette()) return;
    colorPalette->set(userColors);
    setFromPalette(index);
}

void pzColorOLD::setDefaults() {
    resetError();
    set(0, 0, 0);
    // The palette is reset but not released, unlike in setColorPalette(nullptr).
    if (colorPalette) colorPalette->setDefaults();
}

void pzColorOLD::assign(const std::vector<std::int16_t>& items, std::int16_t paletteID,
                        const std::vector<std::int16_t>& userColors) {
    switch (items.size()) {
    case 1: {
        // Palette number 1 becomes index 0; 0 and negative numbers all become -1, which lies
        // outside the palette. The limit also keeps -32768 - 1 from leaving the 16-bit range.
        const auto index = static_cast<std::int16_t>(pzMath::max(items[0] - 1, -1));  // 1-based in scripts
        if (userColors.empty()) {
            set(index, paletteID);
        } else {
            set(index, userColors);
        }
        break;
    }
    // set() clamps here too, so 300 would be stored as 255.
    case 3:
        set(items[0], items[1], items[2]);
        break;
    case 4:
        set(items[0], items[1], items[2], items[3]);
        break;
    default:
        break;
    }
}

// The static overload steps through three shorts starting at red, so red, green and blue must stay
// adjacent and in this order in the class. Alpha is not reached.
void pzColorOLD::lighten() { lighten(&red); }

void pzColorOLD::darken() { darken(&red); }

void pzColorOLD::lighten(float factor) { lighten(factor, &red); }

void pzColorOLD::darken(float factor) { darken(factor, &red); }

// Halves the distance to 255, rounding down: 0 gives 127, then 191. Since 254 stays 254, repeated
// calls never reach full white from below.
void pzColorOLD::lighten(std::int16_t* rgb) {
    changeRGB(rgb, [](std::int16_t c) { return (c + kMaxComponent) / 2; });
}

void pzColorOLD::darken(std::int16_t* rgb) {
    changeRGB(rgb, [](std::int16_t c) { return c / 2; });
}

// Adds the given share of the distance to 255, cut to a whole number: 100 with factor 0.5 gains 77
// of 155 and becomes 177. Factor 1 gives exactly 255.
void pzColorOLD::lighten(float factor, std::int16_t* rgb) {
    const float f = clampFactor(factor);
    changeRGB(rgb, [f](std::int16_t c) {
        return c + static_cast<std::int32_t>(f * static_cast<float>(kMaxComponent - c));
    });
}

// Keeps the remaining share: 200 with factor 0.25 becomes 150, and factor 1 gives 0.
void pzColorOLD::darken(float factor, std::int16_t* rgb) {
    const float keep = 1.0f - clampFactor(factor);
    changeRGB(rgb, [keep](std::int16_t c) { return static_cast<std::int32_t>(keep * static_cast<float>(c)); });
}

pzColorOLD pzColorOLD::interpolate(const pzColorOLD& other, double t) const {
    // t is not limited, so the result has to be: from 100 to 200, t = 0.25 gives 125, but t = 2
    // would give 300 and is held at 255. The new colour has no palette.
    const auto blend = [t](std::int16_t own, std::int16_t theirs) {
        const double v = pzMath::integ((1.0 - t) * own + t * theirs + 0.5);
        return static_cast<std::int16_t>(pzMath::max(pzMath::min(v, 255.0), 0.0));
    };
    return pzColorOLD(blend(red, other.red), blend(green, other.green), blend(blue, other.blue),
                      blend(alpha, other.alpha));
}

std::int16_t pzColorOLD::verifyRange(std::int16_t value) {
    return isComponent(value) ? pzError::kNoError : pzError::kOutOfRange;
}

std::int16_t pzColorOLD::verifyRange(std::int16_t count, const std::int16_t* components) {
    std::int32_t result[2];
    verifyRange(count, components, result);
    return static_cast<std::int16_t>(result[0]);
}

// Fills result with an error code and the position of the first bad component, or -1 if there is
// none to point at: 10, 300, -1 gives kOutOfRange and 1. A wrong count is reported before any
// component is read.
bool pzColorOLD::verifyRange(std::int16_t count, const std::int16_t* components, std::int32_t* result) {
    result[0] = pzError::kNoError;
    result[1] = -1;
    if (count != 3 && count != 4) {
        result[0] = pzError::kInvalidNumOfElements;
        return false;
    }
    const std::int16_t* bad = std::find_if_not(components, components + count, isComponent);
    if (bad != components + count) {
        result[0] = pzError::kOutOfRange;
        result[1] = static_cast<std::int32_t>(bad - components);
    }
    return result[0] == pzError::kNoError;
}

// Tells only which kind of text it is; verifyHexCode() checks the rest.
bool pzColorOLD::isHexCode(const std::wstring& text) { return !text.empty() && text[0] == kHexCodeSpecifier; }

std::int16_t pzColorOLD::verifyHexCode(const std::wstring& text) {
    return pzColorTables::isValidHexCode(text) ? pzError::kNoError : pzError::kValueError;
}

std::int16_t pzColorOLD::hexCodeToComponents(const std::wstring& text, std::int16_t* out) {
    std::int32_t components[4];
    const std::int32_t count = pzColorTables::readHexCode(text, components);
    for (std::int32_t i = 0; i < count; ++i) out[i] = static_cast<std::int16_t>(components[i]);
    return static_cast<std::int16_t>(count);
}

// Reads at most four tokens, so out needs room for four. The values are not range-checked here;
// verifyRange() does that.
std::int16_t pzColorOLD::toComponents(const std::wstring& text, std::int16_t* out) {
    pzTokenizer tokens(text);
    std::int16_t count = 0;
    while (count < kMaxTextComponents) {
        const std::wstring token = tokens.getNextToken();
        if (token.empty()) break;
        out[count++] = pzShort::toValue(token);
    }
    return count;
}

// Pads 0..255 to three characters so that columns line up: 7 gets two blanks, 42 one, 255 none.
std::wstring pzColorOLD::componentToString(std::int16_t value) {
    const std::wstring digits = std::to_wstring(value);
    const std::size_t blanks = value < 10 ? 2 : value < 100 ? 1 : 0;
    return std::wstring(blanks, L' ') + digits;
}

std::wstring pzColorOLD::toString(std::int16_t r, std::int16_t g, std::int16_t b) {
    return componentToString(r) + L' ' + componentToString(g) + L' ' + componentToString(b);
}

std::wstring pzColorOLD::toString(std::int16_t r, std::int16_t g, std::int16_t b, std::int16_t a) {
    return toString(r, g, b) + L' ' + componentToString(a);
}

// Leaves a blank after the last value too, unlike the fixed-count versions.
std::wstring pzColorOLD::toString(std::int32_t count, const std::int16_t* values) {
    std::wstring text;
    for (std::int32_t i = 0; i < count; ++i) text += componentToString(values[i]) + L' ';
    return text;
}

std::wstring pzColorOLD::toString() const { return toString(red, green, blue, alpha); }

bool pzColorOLD::createColorPalette() {
    colorPalette.reset();
    // The nothrow form returns null instead of throwing, so lack of memory ends up in the error
    // state. The old palette is already gone by then.
    colorPalette.reset(new (std::nothrow) pzColorPaletteOLD());
    if (colorPalette) return true;
    setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/createColorPalette/1");
    return false;
}

void pzColorOLD::deleteColorPalette() { colorPalette.reset(); }

// Creation runs only when there is no palette, so existing contents survive.
bool pzColorOLD::ensureColorPalette() { return colorPalette != nullptr || createColorPalette(); }

void pzColorOLD::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0) return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzColorOLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short red,green,blue,alpha: ", red, green, blue, alpha);
    // Each nested object gets one level less, and level 0 prints nothing, which ends the descent.
    const auto inner = static_cast<std::int16_t>(level - 1);
    if (colorPalette) colorPalette->dump(inner, newPath);
    if (getError() != nullptr) getError()->dump(inner, newPath);
}
