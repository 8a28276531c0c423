#pragma once

#include "pdf/fonts/pzPDFFontCIDSystemInfo.h"
#include "pdf/fonts/pzPDFFontDescribed.h"

#include <string>

namespace Trelvin {

class pzPDFFontEncoding;
class pzPDFFontName;

// The CID font a Type 0 font uses as its descendant. Part of the class model: the handle
// copies and compares it, nothing creates one; its descriptor finds no font data.
class pzPDFFontComposite : public pzPDFFontDescribed {
public:
    pzPDFFontComposite(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed);

    std::int32_t getClassID() const override { return kPDFFontComposite; }
    std::int32_t getCharacterWidth(std::uint32_t) const override { return 0; }
    void getData(std::string& out) const override;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;

    bool operator==(const pzPDFFontComposite& other) const;
    bool operator!=(const pzPDFFontComposite& other) const { return !(*this == other); }

private:
    std::string mBaseFontName;
    pzPDFFontCIDSystemInfo mCIDSystemInfo;
    // Written verbatim, each only when not empty.
    std::string mDefaultGlyphWidth;
    std::string mGlyphWidths;
    std::string mVerticalDefaultGlyphMetrics;
    std::string mVerticalGlyphMetrics;
    std::string mCIDToGIDMap;
};

} // namespace Trelvin
