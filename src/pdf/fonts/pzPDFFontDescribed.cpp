/*
 * Appends the entries that tie a font dictionary to its descriptor, encoding and Unicode map,
 * leaving the dictionary open for the caller.
 */
#include "pdf/fonts/pzPDFFontDescribed.h"

#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/pzPDFFormat.h"

namespace Trelvin {

void pzPDFFontDescribed::appendDescriptorEncodingAndUnicode(std::string& out, const pzPDFFontEncoding& encoding,
                                                            const std::string& mapToUnicode) const {
    // The number is -1 until setFontDescriptorObjectID has run, so numbering comes first.
    out += " /FontDescriptor " + std::to_string(mFontDescriptor.getObjectID()) + " 0 R";
    if (!encoding.isEmpty())
        out += " /Encoding " + encoding.getData();
    if (!mapToUnicode.empty())
        out += " /ToUnicode " + pzPDFFormat::toStream(mapToUnicode);
}

} // namespace Trelvin
