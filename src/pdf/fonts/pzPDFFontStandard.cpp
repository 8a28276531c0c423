/*
 * Maps a font key to one of 14 fixed fonts and from there to a base font name and a table of 256
 * widths. The constructor turns the key into the base name once; after that widths, PDF output and
 * comparison work from the name, and the key is not kept. A single table ties keys, names and
 * widths together, so each lookup here goes through it.
 */
#include "pdf/fonts/pzPDFFontStandard.h"

#include "base/pzSerialize.h"
#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/pzPDFFormat.h"

#include <utility>

namespace Trelvin {

namespace {

// One row of the table. The key is wide text to compare with a pzString, while the name is narrow
// because it goes straight into the PDF output.
struct StandardFont {
    const wchar_t* mKey;
    const char* mBaseFontName;
    const std::array<std::int32_t, 256>* mWidths;
};

const std::array<StandardFont, 14>& standardFonts() {
    // Built on the first call and then shared. The rows hold only the addresses of the width
    // arrays, and the four Courier rows point to the same one.
    static const std::array<StandardFont, 14> kFonts = {{
        {L"courier", "Courier", &pzPDFFontStandard::kCharWidthsCourier},
        {L"courierB", "Courier-Bold", &pzPDFFontStandard::kCharWidthsCourier},
        {L"courierI", "Courier-Oblique", &pzPDFFontStandard::kCharWidthsCourier},
        {L"courierBI", "Courier-BoldOblique", &pzPDFFontStandard::kCharWidthsCourier},
        {L"helvetica", "Helvetica", &pzPDFFontStandard::kCharWidthsHelvetica},
        {L"helveticaB", "Helvetica-Bold", &pzPDFFontStandard::kCharWidthsHelveticaBold},
        {L"helveticaI", "Helvetica-Oblique", &pzPDFFontStandard::kCharWidthsHelveticaOblique},
        {L"helveticaBI", "Helvetica-BoldOblique", &pzPDFFontStandard::kCharWidthsHelveticaBoldOblique},
        {L"times", "Times-Roman", &pzPDFFontStandard::kCharWidthsTimesRoman},
        {L"timesB", "Times-Bold", &pzPDFFontStandard::kCharWidthsTimesBold},
        {L"timesI", "Times-Italic", &pzPDFFontStandard::kCharWidthsTimesItalic},
        {L"timesBI", "Times-BoldItalic", &pzPDFFontStandard::kCharWidthsTimesBoldItalic},
        {L"symbol", "Symbol", &pzPDFFontStandard::kCharWidthsSymbol},
        {L"zapfdingbats", "ZapfDingbats", &pzPDFFontStandard::kCharWidthsZapfDingbats},
    }};
    return kFonts;
}

const StandardFont* findByKey(const pzString& key) {
    for (const StandardFont& font : standardFonts())
        if (key.getText() == font.mKey)
            return &font;
    return nullptr;
}

} // namespace

// The embed flag is only stored. The base name must be set before setUp runs, since setUp chooses
// by it.
pzPDFFontStandard::pzPDFFontStandard(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed)
    : pzPDFFontABC(kType1), mBaseFontName(getBaseFontName(name.getFontKey())), mEncoding(encoding), mEmbed(embed) {
    setUp();
}

bool pzPDFFontStandard::isStandardFont(const pzString& fontKey) {
    return findByKey(fontKey) != nullptr;
}

// The fallback can't be told from a real match by its result: "helvetica" and an unknown key both
// give "Helvetica". Ask isStandardFont first where the difference matters.
std::string pzPDFFontStandard::getBaseFontName(const pzString& fontKey) {
    const StandardFont* font = findByKey(fontKey);
    return font != nullptr ? font->mBaseFontName : "Helvetica";
}

void pzPDFFontStandard::setUp() {
    // The two symbolic fonts keep their built-in encodings; the Latin ones are told to read
    // the text's Windows-1252 codes.
    if (mBaseFontName != "Symbol" && mBaseFontName != "ZapfDingbats")
        mEncoding.setBaseEncoding(pzPDFFontEncoding::kWinAnsiEncoding);
}

// Searches by base name, since the key is gone by now: "timesB" was stored as "Times-Bold" and
// leads to kCharWidthsTimesBold. The constructor stores only names from the table, so the Courier
// line mainly gives the function something to return.
const std::array<std::int32_t, 256>& pzPDFFontStandard::widthTable() const {
    for (const StandardFont& font : standardFonts())
        if (mBaseFontName == font.mBaseFontName)
            return *font.mWidths;
    return kCharWidthsCourier;
}

std::int32_t pzPDFFontStandard::getCharacterWidth(std::uint32_t code) const {
    // Must come before the lookup, as the table ends at index 255. Wider codes count as zero
    // width, not as an error.
    if (code > 255)
        return 0;
    return widthTable()[code];
}

void pzPDFFontStandard::getData(std::string& out) const {
    // Appends to out and leaves earlier text in place. The names hold only letters and hyphens, so
    // they need no escaping after the slash.
    out += "<< /Type /Font /Subtype /Type1 /BaseFont /" + mBaseFontName;
    if (!mEncoding.isEmpty())
        out += " /Encoding " + mEncoding.getData();
    if (!mMapToUnicode.empty())
        out += " /ToUnicode " + pzPDFFormat::toStream(mMapToUnicode);
    out += " >>";
}

bool pzPDFFontStandard::operator==(const pzPDFFontStandard& other) const {
    return pzPDFFontABC::operator==(other) && mBaseFontName == other.mBaseFontName && mEncoding == other.mEncoding &&
           mMapToUnicode == other.mMapToUnicode && mEmbed == other.mEmbed;
}

pzString pzPDFFontStandard::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, "pzPDFFontStandard",
        [](const pzSerialize& out, pzStreamStringOut& s) {
            // Writes a width list for each of the 14 rows, though there are only 11 arrays, so the
            // Courier widths appear four times. The base name in each label tells the entries
            // apart.
            for (const StandardFont& font : standardFonts()) {
                out.addConstant(s, pzString("pzString"), pzString(L"kKey ") + pzString(font.mBaseFontName), font.mKey);
                const std::vector<std::int32_t> widths(font.mWidths->begin(), font.mWidths->end());
                out.addVariable(s, pzString("long[256]"), pzString("kCharWidths ") + pzString(font.mBaseFontName),
                                widths);
            }
        },
        [this, depth, &path](const pzSerialize& out, pzStreamStringOut& s) {
            out.addVariable(s, pzString("pzString"), pzString("mBaseFontName"), pzString(mBaseFontName));
            out.addVariable(s, pzString("pzString"), pzString("mMapToUnicode"), pzString(mMapToUnicode));
            // The same step as addChild in pzPDFFontSerialize.cpp, written out because that helper
            // is local to its file.
            s << mEncoding.serialize(out.getTarget(), out.getFlags(), depth - 1, out.getIndentLevel() + 1,
                                     out.getNewPath(path, "pzPDFFontStandard"));
        });
}

} // namespace Trelvin
