#pragma once

#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontABC.h"

#include <string>
#include <vector>

namespace Trelvin {

class pzPDFFontName;

// A font whose glyphs are content streams. Part of the class model: the handle copies and
// compares it, nothing creates one.
class pzPDFFontType3 : public pzPDFFontABC {
public:
    pzPDFFontType3(const pzPDFFontName& name, const pzPDFFontEncoding& encoding);

    std::int32_t getClassID() const override { return kPDFFontType3; }
    std::int32_t getCharacterWidth(std::uint32_t) const override { return 0; }
    // The /Encoding entry is always written.
    void getData(std::string& out) const override;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;

    bool operator==(const pzPDFFontType3& other) const;
    bool operator!=(const pzPDFFontType3& other) const { return !(*this == other); }

private:
    std::string mFontBBox; // written verbatim
    std::vector<double> mFontMatrix;
    std::string mCharProcs; // written verbatim
    pzPDFFontEncoding mEncoding;
    std::uint32_t mFirstChar = 0;
    std::uint32_t mLastChar = 255;
    std::vector<std::uint32_t> mWidths;
    std::string mResources; // written verbatim
    std::string mMapToUnicode;
};

} // namespace Trelvin
