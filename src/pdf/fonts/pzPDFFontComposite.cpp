/*
 * Writes the dictionary of a descendant CID font. The constructor only sets up the base and its
 * descriptor; getData then appends the fixed entries, the collection from mCIDSystemInfo and a
 * reference to the descriptor, followed by whichever optional entries have text.
 */
#include "pdf/fonts/pzPDFFontComposite.h"

namespace Trelvin {

pzPDFFontComposite::pzPDFFontComposite(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed)
    : pzPDFFontDescribed(kCIDFontType0, pzPDFFontDescriptor(kCIDFontType0, name, encoding, embed)) {}

void pzPDFFontComposite::getData(std::string& out) const {
    out += "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /" + mBaseFontName;
    out += " /CIDSystemInfo " + mCIDSystemInfo.getData();
    out += " /FontDescriptor " + std::to_string(mFontDescriptor.getObjectID()) + " 0 R";
    // Keys carry their own spaces, so each pair is appended as it stands; pointers avoid copying
    // the width texts, and the array order is the output order.
    const std::pair<const char*, const std::string*> optional[] = {
        {" /DW ", &mDefaultGlyphWidth},           {" /W ", &mGlyphWidths},
        {" /DW2 ", &mVerticalDefaultGlyphMetrics}, {" /W2 ", &mVerticalGlyphMetrics},
        {" /CIDToGIDMap ", &mCIDToGIDMap},
    };
    for (const auto& [key, text] : optional)
        if (!text->empty())
            out += key + *text;
    out += " >>";
}

bool pzPDFFontComposite::operator==(const pzPDFFontComposite& other) const {
    return pzPDFFontDescribed::operator==(other) && mBaseFontName == other.mBaseFontName &&
           mCIDSystemInfo == other.mCIDSystemInfo &&
           mDefaultGlyphWidth == other.mDefaultGlyphWidth && mGlyphWidths == other.mGlyphWidths &&
           mVerticalDefaultGlyphMetrics == other.mVerticalDefaultGlyphMetrics &&
           mVerticalGlyphMetrics == other.mVerticalGlyphMetrics && mCIDToGIDMap == other.mCIDToGIDMap;
}

} // namespace Trelvin
