#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzColorPaletteOLD;

// The RGBA colour of the retained picture model: four components of 0 to 255, alpha 255
// meaning opaque. It also carries the static checks through which a script colour (a hex
// code, three or four numbers, or a 1-based palette number) is admitted. For palette numbers
// it owns a palette, made on first need. Reports failures by code through its error object.
//
// Reading a colour argument of a parsed script call belongs to the script layer, which sits
// above this one: it takes the call's numbers and the style settings' palette and hands them
// to assign() below.
class pzColorOLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzColorOLD";
    static constexpr wchar_t kHexCodeSpecifier = L'#';
    static constexpr std::int16_t kDefaultAlpha = 255;
    static constexpr std::int16_t kOpaque = 255;
    static constexpr std::int16_t kTransparent = 0;
    static constexpr std::int16_t kWhite[3] = {255, 255, 255};
    static constexpr std::int16_t kBlack[3] = {0, 0, 0};
    static constexpr std::int16_t kLinearRGBInterpolation = 1;
    static constexpr std::int16_t kStandardRGBInterpolation = 2;

    pzColorOLD();                                            // black, opaque
    explicit pzColorOLD(const pzColorOLD* other);
    pzColorOLD(std::int16_t index, std::int16_t paletteID);  // a 0-based palette index
    pzColorOLD(std::int16_t index, const std::vector<std::int16_t>& userColors);
    explicit pzColorOLD(const std::wstring& hexCode);
    pzColorOLD(std::int16_t newRed, std::int16_t newGreen, std::int16_t newBlue);
    pzColorOLD(std::int16_t newRed, std::int16_t newGreen, std::int16_t newBlue, std::int16_t newAlpha);
    pzColorOLD(std::int16_t count, const std::int16_t* components);
    ~pzColorOLD() override;

    std::int16_t getRed() const { return red; }
    std::int16_t getGreen() const { return green; }
    std::int16_t getBlue() const { return blue; }
    std::int16_t getAlpha() const { return alpha; }
    void getRGB(std::int16_t* out) const;
    void getRGBA(std::int16_t* out) const;
    float getRedFactor() const { return toFactor(red); }
    float getGreenFactor() const { return toFactor(green); }
    float getBlueFactor() const { return toFactor(blue); }
    float getAlphaFactor() const { return toFactor(alpha); }

    bool isTransparent() const { return alpha == kTransparent; }
    bool isOpaque() const { return alpha == kOpaque; }
    bool isTranslucent() const { return !isTransparent() && !isOpaque(); }
    bool isGray() const { return red == green && green == blue; }
    bool isEqual(const pzColorOLD* other) const;
    bool isEqual(std::int16_t r, std::int16_t g, std::int16_t b) const;  // alpha not compared
    bool isEqual(std::int16_t r, std::int16_t g, std::int16_t b, std::int16_t a) const;
    std::wstring getHexCode() const;  // "#rrggbb"; alpha is not part of it

    // Every setter keeps the components within 0..255.
    void setRed(std::int16_t value) { red = clampComponent(value); }
    void setGreen(std::int16_t value) { green = clampComponent(value); }
    void setBlue(std::int16_t value) { blue = clampComponent(value); }
    void setAlpha(std::int16_t value) { alpha = clampComponent(value); }
    void setRedFactor(float factor) { red = fromFactor(factor); }
    void setGreenFactor(float factor) { green = fromFactor(factor); }
    void setBlueFactor(float factor) { blue = fromFactor(factor); }
    void setAlphaFactor(float factor) { alpha = fromFactor(factor); }
    void setBlack();
    void setWhite();
    void set(std::int16_t newRed, std::int16_t newGreen, std::int16_t newBlue);
    void set(std::int16_t newRed, std::int16_t newGreen, std::int16_t newBlue, std::int16_t newAlpha);
    void set(std::int16_t count, const std::int16_t* components);  // 3 or 4; otherwise black
    void set(const std::wstring& hexCode);
    // Takes the other's error state, components and palette; null: the defaults.
    void set(const pzColorOLD* other);
    void setColorPalette(const pzColorPaletteOLD* palette);
    // The colour at a 0-based index of a palette, opaque; black outside the palette.
    void set(std::int16_t index, std::int16_t paletteID);
    void set(std::int16_t index, const std::vector<std::int16_t>& userColors);
    void setDefaults();

    // The numbers of one script colour argument: one 1-based palette number (resolved in the
    // given user colours when there are any, else in the palette paletteID), three numbers
    // (red, green, blue; opaque) or four (with alpha). Any other count leaves the colour as
    // it is. The numbers were range-checked when the script was read and are stored as given.
    void assign(const std::vector<std::int16_t>& items, std::int16_t paletteID,
                const std::vector<std::int16_t>& userColors);

    // Red, green and blue only. A factor outside 0..1 is taken as the nearest end, so the
    // components stay within 0..255.
    void lighten();
    void darken();
    void lighten(float factor);
    void darken(float factor);
    static void lighten(std::int16_t* rgb);
    static void lighten(float factor, std::int16_t* rgb);
    static void darken(std::int16_t* rgb);
    static void darken(float factor, std::int16_t* rgb);
    pzColorOLD interpolate(const pzColorOLD& other, double t) const;

    static std::int16_t verifyRange(std::int16_t value);
    static std::int16_t verifyRange(std::int16_t count, const std::int16_t* components);
    static bool verifyRange(std::int16_t count, const std::int16_t* components, std::int32_t* result);
    static bool isHexCode(const std::wstring& text);
    static std::int16_t verifyHexCode(const std::wstring& text);
    static std::int16_t hexCodeToComponents(const std::wstring& text, std::int16_t* out);
    static std::int16_t toComponents(const std::wstring& text, std::int16_t* out);

    static std::wstring componentToString(std::int16_t value);
    static std::wstring toString(std::int16_t r, std::int16_t g, std::int16_t b);
    static std::wstring toString(std::int16_t r, std::int16_t g, std::int16_t b, std::int16_t a);
    static std::wstring toString(std::int32_t count, const std::int16_t* values);
    std::wstring toString() const;

    bool createColorPalette();  // false (and the error set) when it cannot be made
    void deleteColorPalette();
    void dump(std::int16_t level, const std::wstring& path) const;

private:
    static std::int16_t clampComponent(std::int32_t value);
    static float toFactor(std::int16_t value) { return static_cast<float>(value) / 255.0f; }
    static std::int16_t fromFactor(float factor);
    bool ensureColorPalette();
    void setFromPalette(std::int16_t index);

    std::unique_ptr<pzColorPaletteOLD> colorPalette;  // made on first need
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
    std::int16_t alpha = kDefaultAlpha;
};
