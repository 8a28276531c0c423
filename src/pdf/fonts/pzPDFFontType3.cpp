/*
 * Writes a Type 3 font as a PDF dictionary, its glyph procedures included, and compares fonts
 * member by member.
 */
#include "pdf/fonts/pzPDFFontType3.h"

#include "pdf/pzPDFFormat.h"

namespace Trelvin {

pzPDFFontType3::pzPDFFontType3(const pzPDFFontName&, const pzPDFFontEncoding& encoding)
    : pzPDFFontABC(kType3), mEncoding(encoding) {}

void pzPDFFontType3::getData(std::string& out) const {
    out += "<< /Type /Font /Subtype /Type3 /FontBBox " + mFontBBox;
    out += " /FontMatrix " + pzPDFFormat::toArray(mFontMatrix);
    out += " /CharProcs " + mCharProcs;
    out += " /Encoding " + mEncoding.getData();
    out += " /FirstChar " + std::to_string(mFirstChar) + " /LastChar " + std::to_string(mLastChar);
    out += " /Widths " + pzPDFFormat::toArray(mWidths);
    // A key without a value would upset the pairing of keys and values in the dictionary, so
    // /Resources is written only together with its text.
    if (!mResources.empty())
        out += " /Resources " + mResources;
    if (!mMapToUnicode.empty())
        out += " /ToUnicode " + pzPDFFormat::toStream(mMapToUnicode);
    out += " >>";
}

bool pzPDFFontType3::operator==(const pzPDFFontType3& other) const {
    // The base class part comes first; the chain then stops at the first member that differs.
    return pzPDFFontABC::operator==(other) && mFontBBox == other.mFontBBox && mFontMatrix == other.mFontMatrix &&
           mCharProcs == other.mCharProcs && mEncoding == other.mEncoding && mFirstChar == other.mFirstChar &&
           mLastChar == other.mLastChar && mWidths == other.mWidths && mResources == other.mResources &&
           mMapToUnicode == other.mMapToUnicode;
}

} // namespace Trelvin
