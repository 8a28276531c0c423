/*
 * Gathers a font's metrics at construction and writes them as a descriptor dictionary. Both
 * constructors give the encoding to the attributes, let a source fill them and then settle them.
 * Before getData runs, the owner must set the object number, because the reference to the embedded
 * program is derived from it.
 */
#include "pdf/fonts/pzPDFFontDescriptor.h"

#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "pdf/pzPDFFormat.h"


namespace Trelvin {

namespace {

std::string number(double value) {
    return pzPDFFormat::toString(value);
}

} // namespace

pzPDFFontDescriptor::pzPDFFontDescriptor(std::int32_t fontType, const pzPDFFontName& name,
                                         const pzPDFFontEncoding& encoding, bool doEmbed)
    : mFontType(fontType), mFontData(fontType, name), mFontFile(fontType, name, doEmbed),
      mFontAttributes(encoding) {
    if (mFontData.doUseHardcodedFontData())
        mFontData.setUp(mFontAttributes);
    else
        mFontFile.setUp(mFontAttributes);
    settle();
}

pzPDFFontDescriptor::pzPDFFontDescriptor(std::int32_t fontType, const pzPDFFontName& name,
                                         const pzPDFFontEncoding& encoding, bool doEmbed,
                                         std::shared_ptr<const pzPDFTrueTypeFile> file, std::int32_t addStyle)
    : mFontType(fontType), mFontData(fontType, name), mFontFile(fontType, name, doEmbed),
      mFontAttributes(encoding) {
    // The given file is the source here, whatever the built-in data switch says.
    mFontFile.setUp(mFontAttributes, std::move(file), addStyle);
    settle();
}

void pzPDFFontDescriptor::settle() {
    // Needs the encoding and the glyph data already in place, hence the call after setUp.
    mFontAttributes.reorderCharWidths();
    // Called for its effect on the cached flags; the result isn't needed.
    mFontAttributes.getFontFlags();
}

// getData asks this too, so the reference appears only when there is a program to embed; the key
// is the entry name it writes, so an empty one rules the entry out.
bool pzPDFFontDescriptor::hasFontFileData() const {
    return !mFontData.doUseHardcodedFontData() && mFontFile.doEmbedFont() && !mFontFile.getFontFileKey().empty();
}

void pzPDFFontDescriptor::getFontFileData(std::string& out) const {
    mFontFile.getData(out);
}

void pzPDFFontDescriptor::getData(std::string& out) const {
    if (!hasData())
        return;
    const pzPDFFontAttributes& a = mFontAttributes;
    out += "<< /Type /FontDescriptor /FontName /" + pzPDFFontName::toPDFName(a.getFontName());
    out += " /Flags " + std::to_string(a.getFontFlags());
    out += " /FontBBox " + a.getFontBBox();
    out += " /ItalicAngle " + number(a.getItalicAngle());
    out += " /Ascent " + number(a.getAscent());
    out += " /Descent " + number(a.getDescent());
    out += " /CapHeight " + number(a.getCapHeight());
    out += " /StemV " + number(a.getStemV());
    // From here to /MissingWidth a zero metric counts as unknown and its entry is left out,
    // whereas the entries above are written even when zero.
    if (a.hasLeading())
        out += " /Leading " + number(a.getLeading());
    if (a.hasXHeight())
        out += " /XHeight " + number(a.getXHeight());
    if (a.hasStemH())
        out += " /StemH " + number(a.getStemH());
    if (a.hasAvgCharWidth())
        out += " /AvgWidth " + number(a.getAvgCharWidth());
    if (a.hasMaxCharWidth())
        out += " /MaxWidth " + number(a.getMaxCharWidth());
    if (a.hasMissingCharWidth())
        out += " /MissingWidth " + number(a.getMissingCharWidth());
    // The program's object follows the descriptor's: with mObjectID 12 the reference reads 13 0 R.
    if (hasFontFileData())
        out += " " + mFontFile.getFontFileKey() + " " + std::to_string(mObjectID + 1) + " 0 R";
    if (a.hasCharSet())
        out += " /CharSet " + a.getCharSet();
    if (a.hasStyle())
        out += " /Style " + a.getStyle();
    if (a.hasLanguage())
        out += " /Lang " + a.getLanguage();
    if (a.hasFD())
        out += " /FD " + a.getFD();
    if (a.hasCIDSet())
        out += " /CIDSet " + a.getCIDSet();
    out += " >>";
}

bool pzPDFFontDescriptor::operator==(const pzPDFFontDescriptor& other) const {
    return mFontType == other.mFontType && mFontAttributes == other.mFontAttributes && mFontFile == other.mFontFile;
}

} // namespace Trelvin
