/*
 * Turns a code-page id into a map from one-byte codes to glyph names, and renders the encoding as
 * the value of a PDF /Encoding entry. Each constructor fills the map from the glyph tables and
 * attaches one shared table of glyph-name corrections. Differences stay apart: they are written
 * out by getData() and compared by operator==, but never merged into the map. Base encoding and
 * code-page id are independent too, so changing one leaves the other as it was.
 */
#include "pdf/encodings/pzPDFFontEncoding.h"

#include "pdf/encodings/pzPDFGlyphTables.h"

namespace Trelvin {

namespace {

// Old name first, replacement second. The old names are unique because they become map keys, while
// a replacement may repeat: Dslash and Dmacron both lead to Dcroat.
const std::pair<const char*, const char*> kCorrections[] = {
    {"Edot", "Edotaccent"},
    {"edot", "edotaccent"},
    {"Idot", "Idotaccent"},
    {"Zdot", "Zdotaccent"},
    {"zdot", "zdotaccent"},
    {"Odblacute", "Ohungarumlaut"},
    {"odblacute", "ohungarumlaut"},
    {"Udblacute", "Uhungarumlaut"},
    {"udblacute", "uhungarumlaut"},
    {"Gcedilla", "Gcommaaccent"},
    {"gcedilla", "gcommaaccent"},
    {"Kcedilla", "Kcommaaccent"},
    {"kcedilla", "kcommaaccent"},
    {"Lcedilla", "Lcommaaccent"},
    {"lcedilla", "lcommaaccent"},
    {"Ncedilla", "Ncommaaccent"},
    {"ncedilla", "ncommaaccent"},
    {"Rcedilla", "Rcommaaccent"},
    {"rcedilla", "rcommaaccent"},
    {"Scedilla", "Scommaaccent"},
    {"scedilla", "scommaaccent"},
    {"Tcedilla", "Tcommaaccent"},
    {"tcedilla", "tcommaaccent"},
    {"Dslash", "Dcroat"},
    {"dslash", "dcroat"},
    {"Dmacron", "Dcroat"},
    {"dmacron", "dcroat"},
    {"combininggraveaccent", "gravecomb"},
    {"combininghookabove", "hookabovecomb"},
    {"combiningtildeaccent", "tildecomb"},
    {"combiningacuteaccent", "acutecomb"},
    {"combiningdotbelow", "dotbelowcomb"},
    {"dongsign", "dong"},
};

// Built once: every encoding starts from the same table and shares it.
std::shared_ptr<const pzPDFFontEncoding::GlyphNameCorrections> standardCorrections() {
    // A function-local static is initialised on the first call, and the language makes that
    // initialisation thread-safe. Later calls only copy the pointer.
    static const auto table = [] {
        auto map = std::make_shared<pzPDFFontEncoding::GlyphNameCorrections>();
        for (const auto& [old, name] : kCorrections)
            (*map)[pzString(old)] = pzString(name);
        // The conversion to a pointer to const ends write access, which is what lets many
        // encodings hold the same table.
        return std::shared_ptr<const pzPDFFontEncoding::GlyphNameCorrections>(std::move(map));
    }();
    return table;
}

} // namespace

pzPDFFontEncoding::pzPDFFontEncoding() {
    // Default member initialisers have already run here, so the id read by the setup is code page
    // 1252.
    setUpEncodingMap();
    setUpGlyphNameCorrections();
}

pzPDFFontEncoding::pzPDFFontEncoding(std::int32_t baseEncoding) : mBaseEncoding(baseEncoding) {
    setUpEncodingMap();
    setUpGlyphNameCorrections();
}

pzPDFFontEncoding::pzPDFFontEncoding(std::int32_t baseEncoding, std::int32_t encodingMapID)
    : mBaseEncoding(baseEncoding), mEncodingMapID(encodingMapID) {
    setUpEncodingMap();
    setUpGlyphNameCorrections();
}

pzPDFFontEncoding::pzPDFFontEncoding(std::int32_t baseEncoding, std::int32_t encodingMapID,
                                     const Differences& differences)
    : mBaseEncoding(baseEncoding), mEncodingMapID(encodingMapID), mDifferences(differences) {
    setUpEncodingMap();
    setUpGlyphNameCorrections();
}

void pzPDFFontEncoding::setUpGlyphNameCorrections() {
    mGlyphNameCorrections = standardCorrections();
}

pzString pzPDFFontEncoding::getBaseEncodingName() const {
    switch (mBaseEncoding) {
    case kWinAnsiEncoding:
        return pzString("/WinAnsiEncoding");
    case kMacRomanEncoding:
        return pzString("/MacRomanEncoding");
    case kMacExpertEncoding:
        return pzString("/MacExpertEncoding");
    default:
        return pzString("/StandardEncoding");
    }
}

// With code 65 as /A and 66 as /B on the implicit base this gives "<< /Type /Encoding /Differences
// [65 /A 66 /B] >>". Each code is written before its name, even in a consecutive run, and the map
// yields them in ascending order.
std::string pzPDFFontEncoding::getData() const {
    if (!hasDifferences())
        return getBaseEncodingName().getString();
    std::string out = "<< /Type /Encoding";
    if (hasBaseEncoding())
        out += " /BaseEncoding " + getBaseEncodingName().getString();
    out += " /Differences [";
    bool first = true;
    for (const auto& [code, name] : mDifferences) {
        if (!first)
            out += ' ';
        first = false;
        out += std::to_string(code) + ' ' + name.getString();
    }
    out += "] >>";
    return out;
}

// The correction tables are normally the same object, so the pointer test spares comparing their
// contents.
bool pzPDFFontEncoding::operator==(const pzPDFFontEncoding& other) const {
    return mBaseEncoding == other.mBaseEncoding && mEncodingMapID == other.mEncodingMapID &&
           mEncodingMap == other.mEncodingMap && mDifferences == other.mDifferences &&
           (mGlyphNameCorrections == other.mGlyphNameCorrections ||
            *mGlyphNameCorrections == *other.mGlyphNameCorrections);
}

void pzPDFFontEncoding::setEncodingMap(std::int32_t encodingMapID) {
    // The id has to be stored first, because setUpEncodingMap() picks the table by it.
    mEncodingMapID = encodingMapID;
    setUpEncodingMap();
}

void pzPDFFontEncoding::setEncodingMap(std::int32_t encodingMapID, const EncodingMap& encodingMap) {
    mEncodingMapID = encodingMapID;
    mEncodingMap = encodingMap;
}

void pzPDFFontEncoding::setUpEncodingMap() {
    const pzPDFGlyphRow* upper = pzPDFUpperHalfFor(mEncodingMapID);
    auto write = [this](std::int32_t code, const char* name) {
        // A null name is skipped, so on a fresh map the code has no entry at all, unlike a
        // ".notdef" row, which is stored under that name.
        if (name != nullptr) {
            mEncodingMap.insert_or_assign(code, pzString(name));
        }
    };
    for (std::int32_t code = 0; code < 0x80; ++code) {
        write(code, kLowerHalf[code].mName);
    }
    // Upper tables start at code 0x80: code 0x80 reads row 0 and 0xFF reads row 127.
    for (std::int32_t code = 0x80; code < 0x100; ++code) {
        write(code, upper[code - 0x80].mName);
    }
}

} // namespace Trelvin
