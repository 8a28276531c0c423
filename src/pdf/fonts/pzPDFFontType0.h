#pragma once

#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontABC.h"

#include <string>

namespace Trelvin {

class pzPDFFontName;

// A composite font dictionary that names its descendant fonts. Part of the class model: the
// handle copies and compares it, nothing creates one, and its texts keep their empty
// constructed values.
class pzPDFFontType0 : public pzPDFFontABC {
public:
    pzPDFFontType0(const pzPDFFontName& name, const pzPDFFontEncoding& encoding);

    std::int32_t getClassID() const override { return kPDFFontType0; }
    std::int32_t getCharacterWidth(std::uint32_t) const override { return 0; }
    // The /Encoding entry is always written, an empty encoding as "/StandardEncoding".
    void getData(std::string& out) const override;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;

    bool operator==(const pzPDFFontType0& other) const;
    bool operator!=(const pzPDFFontType0& other) const { return !(*this == other); }

private:
    std::string mBaseFontName;
    pzPDFFontEncoding mEncoding;
    std::string mDescendantFonts; // written verbatim
    std::string mMapToUnicode;
};

} // namespace Trelvin
