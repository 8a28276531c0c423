#include "pdf/fonts/pzPDFFontType1.h"

#include "pdf/pzPDFFormat.h"

namespace Trelvin {

pzPDFFontType1::pzPDFFontType1(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed)
    : pzPDFFontABC(kType1), mFontDescriptor(kType1, name, encoding, embed), mEncoding(encoding) {}

void pzPDFFontType1::getData(std::string& out) const {
    out += "<< /Type /Font /Subtype ";
    out += getSubtype() == kMMType1 ? "/MMType1" : "/Type1";
    out += " /BaseFont /" + mBaseFontName;
    out += " /FirstChar " + std::to_string(mFirstChar) + " /LastChar " + std::to_string(mLastChar);
    out += " /Widths " + pzPDFFormat::toArray(mWidths);
    out += " /FontDescriptor " + std::to_string(mFontDescriptor.getObjectID()) + " 0 R";
    if (!mEncoding.isEmpty())
        out += " /Encoding " + mEncoding.getData();
    if (!mMapToUnicode.empty())
        out += " /ToUnicode " + pzPDFFormat::toStream(mMapToUnicode);
    out += " >>";
}

bool pzPDFFontType1::operator==(const pzPDFFontType1& other) const {
    return pzPDFFontABC::operator==(other) && mBaseFontName == other.mBaseFontName &&
           mFirstChar == other.mFirstChar && mLastChar == other.mLastChar && mWidths == other.mWidths &&
           mFontDescriptor == other.mFontDescriptor && mEncoding == other.mEncoding &&
           mMapToUnicode == other.mMapToUnicode;
}

} // namespace Trelvin
