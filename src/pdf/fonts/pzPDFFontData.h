#pragma once

#include "pdf/fonts/pzPDFFontName.h"

#include <cstdint>
#include <map>

namespace Trelvin {

class pzPDFFontAttributes;

// Metrics built into the system for a few TrueType fonts, so that a descriptor could be filled
// without their files. Switched off: every descriptor reads its font file; the data and setUp
// stay complete for the day it is switched on.
class pzPDFFontData {
public:
    static constexpr bool kDoFavorHardcodedFontData = false;
    static constexpr const wchar_t* kVerdanaFontKey = L"verdana";
    static constexpr const wchar_t* kVerdanaBoldFontKey = L"verdanaB";
    static constexpr const wchar_t* kVerdanaItalicFontKey = L"verdanaI";
    static constexpr const wchar_t* kVerdanaBoldItalicFontKey = L"verdanaBI";

    pzPDFFontData(std::int32_t fontType, const pzPDFFontName& name);

    bool doUseHardcodedFontData() const { return kDoFavorHardcodedFontData; }
    // A TrueType font whose key (case matters) has built-in data.
    bool isFontAvailable() const;
    // Fills the attributes for the name's key; any other key leaves them untouched.
    void setUp(pzPDFFontAttributes& attributes) const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

    // The list of known keys takes no part.
    bool operator==(const pzPDFFontData& other) const {
        return mFontType == other.mFontType && mFontName == other.mFontName;
    }
    bool operator!=(const pzPDFFontData& other) const { return !(*this == other); }

private:
    std::int32_t mFontType;
    pzPDFFontName mFontName;
    std::map<pzString, pzString> mAvailableFonts;
};

} // namespace Trelvin
