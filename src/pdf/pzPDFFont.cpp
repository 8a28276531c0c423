/*
 * Serves text set in the Helvetica faces: it writes the font dictionary and supplies the advance
 * widths and underline metrics. The constructor turns the two style flags into one of four face
 * names, and the bold flag later selects the width table as well. An object whose mHasFont is
 * false writes nothing and answers with the defaults of pzPDFConstants. Widths are looked up by
 * the Windows-1252 code from pzPDFFormat, which matches the /WinAnsiEncoding named in the
 * dictionary.
 */
#include "pdf/pzPDFFont.h"

#include "pdf/pzPDFConstants.h"
#include "pdf/pzPDFFormat.h"

#include <array>

namespace Trelvin {

namespace {

// Advance widths of Helvetica and Helvetica-Bold by Windows-1252 code, in thousandths of the
// em, from the published metrics of the two faces; codes below 32 take the space's width and
// unassigned codes the bullet's. The oblique faces share the upright widths.
// clang-format off
// Sixteen codes a row, from code 0.
constexpr std::array<std::int16_t, 256> kHelveticaWidths = {
    278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278,
    278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278,
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 350,
    558, 350, 222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350,
    350, 222, 222, 333, 333, 350, 556, 1000, 333, 1000, 500, 333, 944, 350, 500, 667,
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333,
    400, 584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500,
};

// Must keep the 256-code layout of the table above, because the same code indexes either one. For
// example 'A' is code 65, the second entry of the fifth row: 722 here against 667 in the regular
// table.
constexpr std::array<std::int16_t, 256> kHelveticaBoldWidths = {
    278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278,
    278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278,
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584, 350,
    558, 350, 278, 556, 500, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350,
    350, 278, 278, 500, 500, 350, 556, 1000, 333, 1000, 556, 333, 944, 350, 500, 667,
    278, 333, 556, 556, 556, 556, 280, 556, 333, 737, 370, 556, 584, 333, 737, 333,
    400, 584, 333, 333, 333, 611, 556, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    722, 722, 722, 722, 722, 722, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556, 889, 556, 556, 556, 556, 556, 278, 278, 278, 278,
    611, 611, 611, 611, 611, 611, 611, 584, 611, 611, 611, 611, 611, 556, 611, 556,
};
// clang-format on

// Published underline metrics of Helvetica, in thousandths of the em.
constexpr double kHelveticaUnderlinePosition = -100.0;
// At a font size of 10 the line is 50 / 1000 * 10 = 0.5 thick and lies 1 unit from the baseline,
// below it because the position is negative.
constexpr double kHelveticaUnderlineThickness = 50.0;

// The combined style is tested first; otherwise a bold italic font would stop at the plain bold
// name.
std::string helveticaName(bool bold, bool italic) {
    if (bold && italic)
        return "Helvetica-BoldOblique";
    if (bold)
        return "Helvetica-Bold";
    if (italic)
        return "Helvetica-Oblique";
    return "Helvetica";
}

} // namespace

pzPDFFont::pzPDFFont() = default;

// The family is stored but takes no part in choosing the face: the name comes from the style flags
// alone, so any family in bold italic gets Helvetica-BoldOblique.
pzPDFFont::pzPDFFont(const std::wstring& family, bool bold, bool italic, std::int32_t embedPolicy)
    : mFamily(family), mBold(bold), mItalic(italic), mEmbedPolicy(embedPolicy), mHasFont(true),
      mBaseFontName(helveticaName(bold, italic)) {}

void pzPDFFont::getData(std::string& out) const {
    if (!mHasFont)
        return;
    out += "<< /Type /Font /Subtype /Type1 /BaseFont /" + mBaseFontName + " /Encoding /WinAnsiEncoding >>";
}

double pzPDFFont::getCharacterWidth(wchar_t c) const {
    if (!mHasFont)
        return pzPDFConstants::kDefaultCharacterWidth;
    // A character without a Windows-1252 code comes back as '?', code 63, so it measures 556, or
    // 611 in bold, the width of the mark that pzPDFFormat writes in its place.
    const unsigned char code = pzPDFFormat::toWinAnsiCode(c);
    return mBold ? kHelveticaBoldWidths[code] : kHelveticaWidths[code];
}

double pzPDFFont::getUnderlinePosition() const {
    return mHasFont ? kHelveticaUnderlinePosition : pzPDFConstants::kDefaultUnderlinePosition;
}

double pzPDFFont::getUnderlineThickness() const {
    return mHasFont ? kHelveticaUnderlineThickness : pzPDFConstants::kDefaultUnderlineThickness;
}

// The family is left out of the comparison: it does not reach the dictionary, and fonts that
// differ only in it can share one entry in pzPDFResources, which merges equal objects.
bool pzPDFFont::operator==(const pzPDFFont& other) const {
    return mHasFont == other.mHasFont && mBaseFontName == other.mBaseFontName && mBold == other.mBold &&
           mItalic == other.mItalic && mEmbedPolicy == other.mEmbedPolicy;
}

} // namespace Trelvin
