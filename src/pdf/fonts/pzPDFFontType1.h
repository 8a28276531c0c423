#pragma once

#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontDescribed.h"

#include <string>
#include <vector>

namespace Trelvin {

class pzPDFFontName;

// A Type 1 (or multiple-master) font with widths and a descriptor. Part of the class model:
// the handle copies and compares it, nothing creates one; its descriptor finds no font data
// (only TrueType fonts look for files).
class pzPDFFontType1 : public pzPDFFontDescribed {
public:
    pzPDFFontType1(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed);

    std::int32_t getClassID() const override { return kPDFFontType1; }
    std::int32_t getCharacterWidth(std::uint32_t) const override { return 0; }
    void getData(std::string& out) const override;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;

    bool operator==(const pzPDFFontType1& other) const;
    bool operator!=(const pzPDFFontType1& other) const { return !(*this == other); }

private:
    std::string mBaseFontName;
    std::uint32_t mFirstChar = 32;
    std::uint32_t mLastChar = 255;
    std::vector<std::uint32_t> mWidths;
    pzPDFFontEncoding mEncoding;
    std::string mMapToUnicode;
};

} // namespace Trelvin
