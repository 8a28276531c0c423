/*
 * Builds a TrueType font around its descriptor and writes its PDF dictionary. Name, widths and
 * character range are read from the descriptor's attributes on each call; only the encoding and
 * the underline values are copied into the font, which setUp does once.
 */
#include "pdf/fonts/pzPDFFontTrueType.h"

#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "pdf/pzPDFFormat.h"

namespace Trelvin {

std::string pzPDFFontTrueType::escapeName(const std::string& name) {
    return pzPDFFontName::toPDFName(name);
}

pzPDFFontTrueType::pzPDFFontTrueType(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed)
    : pzPDFFontDescribed(kTrueType, pzPDFFontDescriptor(kTrueType, name, encoding, embed)), mEncoding(encoding) {
    setUp();
}

// Passes the parsed file on to the descriptor, which then shares its ownership; the font itself
// keeps no pointer to it.
pzPDFFontTrueType::pzPDFFontTrueType(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed,
                                     std::shared_ptr<const pzPDFTrueTypeFile> file, int addStyle)
    : pzPDFFontDescribed(kTrueType, pzPDFFontDescriptor(kTrueType, name, encoding, embed, std::move(file), addStyle)),
      mEncoding(encoding) {
    setUp();
}

void pzPDFFontTrueType::setUp() {
    const pzPDFFontAttributes& attributes = mFontDescriptor.getFontAttributes();
    setUnderlinePosition(attributes.getUnderlinePosition());
    setUnderlineThickness(attributes.getUnderlineThickness());
    // Changes only the font's own copy. The descriptor was built earlier from the encoding as the
    // caller passed it.
    mEncoding.setBaseEncoding(pzPDFFontEncoding::kWinAnsiEncoding);
}

std::string pzPDFFontTrueType::getFontName() const {
    return escapeName(mFontDescriptor.getFontAttributes().getFontName());
}

const std::vector<std::int32_t>& pzPDFFontTrueType::getWidths() const {
    return mFontDescriptor.getFontAttributes().getCharWidths();
}

std::int32_t pzPDFFontTrueType::getCharacterWidth(std::uint32_t code) const {
    return mFontDescriptor.getFontAttributes().getCharWidth(code);
}

void pzPDFFontTrueType::getData(std::string& out) const {
    // Without descriptor data nothing at all is appended, so a caller can see from an unchanged
    // out that there is no font to write.
    if (!mFontDescriptor.hasData())
        return;
    const pzPDFFontAttributes& attributes = mFontDescriptor.getFontAttributes();
    out += "<< /Type /Font /Subtype /TrueType /BaseFont /" + getFontName();
    out += " /FirstChar " + std::to_string(attributes.getFirstCharIndex());
    out += " /LastChar " + std::to_string(attributes.getLastCharIndex());
    out += " /Widths " + pzPDFFormat::toArray(attributes.getCharWidths());
    appendDescriptorEncodingAndUnicode(out, mEncoding, mMapToUnicode);
    out += " >>";
}

bool pzPDFFontTrueType::operator==(const pzPDFFontTrueType& other) const {
    return pzPDFFontDescribed::operator==(other) && mEncoding == other.mEncoding &&
           mMapToUnicode == other.mMapToUnicode;
}

} // namespace Trelvin
