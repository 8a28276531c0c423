/*
 * Fills font attributes from a compiled-in table of metrics. Each row of kStyles holds one style's
 * constants under its font key; the constructor copies those keys into a map that isFontAvailable
 * consults, while setUp searches the table itself and passes the matching row to the attribute
 * setters. The font's key, taken from its name, is what selects a row.
 */
#include "pdf/fonts/pzPDFFontData.h"

#include "pdf/fonts/pzPDFFontABC.h"
#include "pdf/fonts/pzPDFFontAttributes.h"
#include "pdf/fonts/pzPDFFontTrueTypeData.h"

namespace Trelvin {

namespace {

// One style's constants, gathered so that setUp has one body for all four.
struct StyleData {
    // Compared as a whole with the name's font key, so verdana and verdanaB are separate rows.
    const wchar_t* mKey;
    const char* mName;
    std::int32_t mFlags;
    const char* mBBox;
    double mItalicAngle;
    std::int32_t mAscent;
    std::int32_t mDescent;
    std::int32_t mCapHeight;
    std::int32_t mStemV;
    std::int32_t mXHeight;
    std::int32_t mMissingWidth;
    std::int32_t mUnderlinePosition;
    std::int32_t mUnderlineThickness;
    // Length of mWidths, which as a bare pointer carries none; it must not exceed the array behind
    // it.
    std::int32_t mNumOfChars;
    const std::int32_t* mWidths;
};

// Pastes the style into the constant names: Verdana gives kVerdanaName, kVerdanaAscent and so on.
// The values fill StyleData by position, so their order must follow the fields; two swapped
// integers would still compile.
#define PZ_STYLE_DATA(key, style)                                                                          \
    StyleData {                                                                                            \
        key, pzPDFFontTrueTypeData::k##style##Name, pzPDFFontTrueTypeData::k##style##FontFlags,            \
            pzPDFFontTrueTypeData::k##style##BBox, pzPDFFontTrueTypeData::k##style##ItalicAngle,           \
            pzPDFFontTrueTypeData::k##style##Ascent, pzPDFFontTrueTypeData::k##style##Descent,             \
            pzPDFFontTrueTypeData::k##style##CapHeight, pzPDFFontTrueTypeData::k##style##StemV,            \
            pzPDFFontTrueTypeData::k##style##XHeight, pzPDFFontTrueTypeData::k##style##MissingWidth,       \
            pzPDFFontTrueTypeData::k##style##UnderlinePosition,                                            \
            pzPDFFontTrueTypeData::k##style##UnderlineThickness, pzPDFFontTrueTypeData::k##style##NumOfChars, \
            pzPDFFontTrueTypeData::k##style##CharWidths                                                    \
    }

const StyleData kStyles[] = {
    PZ_STYLE_DATA(pzPDFFontData::kVerdanaFontKey, Verdana),
    PZ_STYLE_DATA(pzPDFFontData::kVerdanaBoldFontKey, VerdanaBold),
    PZ_STYLE_DATA(pzPDFFontData::kVerdanaItalicFontKey, VerdanaItalic),
    PZ_STYLE_DATA(pzPDFFontData::kVerdanaBoldItalicFontKey, VerdanaBoldItalic),
};

#undef PZ_STYLE_DATA

} // namespace

pzPDFFontData::pzPDFFontData(std::int32_t fontType, const pzPDFFontName& name)
    : mFontType(fontType), mFontName(name) {
    // Key and value are the same string; isFontAvailable looks only at the key.
    for (const StyleData& style : kStyles)
        mAvailableFonts[pzString(style.mKey)] = pzString(style.mKey);
}

// The font type is tested here only; setUp goes by the key alone.
bool pzPDFFontData::isFontAvailable() const {
    return mFontType == pzPDFFontABC::kTrueType && mAvailableFonts.count(mFontName.getFontKey()) != 0;
}

void pzPDFFontData::setUp(pzPDFFontAttributes& attributes) const {
    for (const StyleData& style : kStyles) {
        if (mFontName.getFontKey() != pzString(style.mKey))
            continue;
        attributes.setFontName(style.mName);
        attributes.setFontFlags(static_cast<std::uint32_t>(style.mFlags));
        attributes.setFontBBox(style.mBBox);
        // After the flags: they are worked out again from the angle on first use.
        attributes.setItalicAngle(style.mItalicAngle);
        attributes.setAscent(style.mAscent);
        attributes.setDescent(style.mDescent);
        attributes.setCapHeight(style.mCapHeight);
        attributes.setStemV(style.mStemV);
        attributes.setXHeight(style.mXHeight);
        attributes.setMissingCharWidth(style.mMissingWidth);
        attributes.setUnderlinePosition(style.mUnderlinePosition);
        attributes.setUnderlineThickness(style.mUnderlineThickness);
        // These widths are by character code, so this overload is used and a later
        // reorderCharWidths leaves them alone.
        attributes.setCharWidths(static_cast<std::uint32_t>(style.mNumOfChars), style.mWidths);
        return;
    }
}

} // namespace Trelvin
