/*
 * Writes a Type 1 font as a PDF dictionary, leaving the descriptor part to a shared helper, and
 * compares fonts member by member.
 */
#include "pdf/fonts/pzPDFFontType1.h"

#include "pdf/pzPDFFormat.h"

namespace Trelvin {

// The encoding goes both to the descriptor, built here as a temporary, and to mEncoding, which
// getData() writes and operator== compares.
pzPDFFontType1::pzPDFFontType1(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed)
    : pzPDFFontDescribed(kType1, pzPDFFontDescriptor(kType1, name, encoding, embed)), mEncoding(encoding) {}

void pzPDFFontType1::getData(std::string& out) const {
    out += "<< /Type /Font /Subtype ";
    // Multiple-master fonts share this layout; the subtype name alone differs.
    out += getSubtype() == kMMType1 ? "/MMType1" : "/Type1";
    out += " /BaseFont /" + mBaseFontName;
    out += " /FirstChar " + std::to_string(mFirstChar) + " /LastChar " + std::to_string(mLastChar);
    out += " /Widths " + pzPDFFormat::toArray(mWidths);
    appendDescriptorEncodingAndUnicode(out, mEncoding, mMapToUnicode);
    out += " >>";
}

bool pzPDFFontType1::operator==(const pzPDFFontType1& other) const {
    return pzPDFFontDescribed::operator==(other) && mBaseFontName == other.mBaseFontName &&
           mFirstChar == other.mFirstChar && mLastChar == other.mLastChar && mWidths == other.mWidths &&
           mEncoding == other.mEncoding &&
           mMapToUnicode == other.mMapToUnicode;
}

} // namespace Trelvin
