/*
 * Writes a composite font as a PDF dictionary, straight from its members, and compares two such
 * fonts by those members and the base class part.
 */
#include "pdf/fonts/pzPDFFontType0.h"

#include "pdf/pzPDFFormat.h"

namespace Trelvin {

pzPDFFontType0::pzPDFFontType0(const pzPDFFontName&, const pzPDFFontEncoding& encoding)
    : pzPDFFontABC(kType0), mEncoding(encoding) {}

void pzPDFFontType0::getData(std::string& out) const {
    out += "<< /Type /Font /Subtype /Type0 /BaseFont /" + mBaseFontName;
    out += " /Encoding " + mEncoding.getData();
    out += " /DescendantFonts " + mDescendantFonts;
    // ToUnicode is optional in a font dictionary, so an empty map leaves out the key instead of
    // writing an empty stream.
    if (!mMapToUnicode.empty())
        out += " /ToUnicode " + pzPDFFormat::toStream(mMapToUnicode);
    out += " >>";
}

bool pzPDFFontType0::operator==(const pzPDFFontType0& other) const {
    return pzPDFFontABC::operator==(other) && mBaseFontName == other.mBaseFontName && mEncoding == other.mEncoding &&
           mDescendantFonts == other.mDescendantFonts && mMapToUnicode == other.mMapToUnicode;
}

} // namespace Trelvin
