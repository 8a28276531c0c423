#pragma once

#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontABC.h"

#include <array>

namespace Trelvin {

class pzPDFFontName;

// One of the 14 fonts every PDF viewer provides: written as a short Type 1 dictionary that
// names the font and its encoding, never with widths, descriptor or program. Widths for layout
// come from built-in tables ordered by Windows-1252 code.
class pzPDFFontStandard : public pzPDFFontABC {
public:
    pzPDFFontStandard(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed);

    // True for exactly the 14 lower-case keys ("helveticaB"); case matters.
    static bool isStandardFont(const pzString& fontKey);
    // The PDF base font name of a key; any other key gives "Helvetica".
    static std::string getBaseFontName(const pzString& fontKey);

    std::int32_t getClassID() const override { return kPDFFontStandard; }
    std::int32_t getCharacterWidth(std::uint32_t code) const override;
    void getData(std::string& out) const override;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;

    const std::string& getBaseFontName() const { return mBaseFontName; }
    const pzPDFFontEncoding& getEncoding() const { return mEncoding; }

    bool operator==(const pzPDFFontStandard& other) const;
    bool operator!=(const pzPDFFontStandard& other) const { return !(*this == other); }

    // Widths by code, thousandths of the em (generated data).
    static const std::array<std::int32_t, 256> kCharWidthsCourier;
    static const std::array<std::int32_t, 256> kCharWidthsHelvetica;
    static const std::array<std::int32_t, 256> kCharWidthsHelveticaBold;
    static const std::array<std::int32_t, 256> kCharWidthsHelveticaOblique;
    static const std::array<std::int32_t, 256> kCharWidthsHelveticaBoldOblique;
    static const std::array<std::int32_t, 256> kCharWidthsTimesRoman;
    static const std::array<std::int32_t, 256> kCharWidthsTimesBold;
    static const std::array<std::int32_t, 256> kCharWidthsTimesItalic;
    static const std::array<std::int32_t, 256> kCharWidthsTimesBoldItalic;
    static const std::array<std::int32_t, 256> kCharWidthsSymbol;
    static const std::array<std::int32_t, 256> kCharWidthsZapfDingbats;

private:
    void setUp();
    const std::array<std::int32_t, 256>& widthTable() const;

    std::string mBaseFontName;
    pzPDFFontEncoding mEncoding;
    std::string mMapToUnicode; // ToUnicode stream text; nothing sets it today
    bool mEmbed = false;       // kept for equality; a standard font is never embedded
};

} // namespace Trelvin
