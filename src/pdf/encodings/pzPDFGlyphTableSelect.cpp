/*
 * Answers which glyph name and character a code page assigns to a one-byte code. The lower 128
 * codes come from one table common to all ids, and the upper 128 from a table chosen by id. The
 * encoding builder walks both halves directly, while a lookup of a single code goes through
 * pzPDFGlyphRowFor(), which checks the range and picks the half.
 */
#include "pdf/encodings/pzPDFGlyphTables.h"

#include "pdf/encodings/pzPDFFontEncoding.h"

namespace Trelvin {

// The row index is the code, so rows must stay in order and none may be dropped. In this half the
// character equals the code as well, as in ASCII. The control codes and 0x7F carry ".notdef" and
// not a null name, so the builder does create map entries for them.
const pzPDFGlyphRow kLowerHalf[128] = {
    {".notdef", 0x00}, {".notdef", 0x01}, {".notdef", 0x02}, {".notdef", 0x03},
    {".notdef", 0x04}, {".notdef", 0x05}, {".notdef", 0x06}, {".notdef", 0x07},
    {".notdef", 0x08}, {".notdef", 0x09}, {".notdef", 0x0A}, {".notdef", 0x0B},
    {".notdef", 0x0C}, {".notdef", 0x0D}, {".notdef", 0x0E}, {".notdef", 0x0F},
    {".notdef", 0x10}, {".notdef", 0x11}, {".notdef", 0x12}, {".notdef", 0x13},
    {".notdef", 0x14}, {".notdef", 0x15}, {".notdef", 0x16}, {".notdef", 0x17},
    {".notdef", 0x18}, {".notdef", 0x19}, {".notdef", 0x1A}, {".notdef", 0x1B},
    {".notdef", 0x1C}, {".notdef", 0x1D}, {".notdef", 0x1E}, {".notdef", 0x1F},
    {"space", 0x20}, {"exclam", 0x21}, {"quotedbl", 0x22}, {"numbersign", 0x23},
    {"dollar", 0x24}, {"percent", 0x25}, {"ampersand", 0x26}, {"quotesingle", 0x27},
    {"parenleft", 0x28}, {"parenright", 0x29}, {"asterisk", 0x2A}, {"plus", 0x2B},
    {"comma", 0x2C}, {"hyphen", 0x2D}, {"period", 0x2E}, {"slash", 0x2F},
    {"zero", 0x30}, {"one", 0x31}, {"two", 0x32}, {"three", 0x33},
    {"four", 0x34}, {"five", 0x35}, {"six", 0x36}, {"seven", 0x37},
    {"eight", 0x38}, {"nine", 0x39}, {"colon", 0x3A}, {"semicolon", 0x3B},
    {"less", 0x3C}, {"equal", 0x3D}, {"greater", 0x3E}, {"question", 0x3F},
    {"at", 0x40}, {"A", 0x41}, {"B", 0x42}, {"C", 0x43},
    {"D", 0x44}, {"E", 0x45}, {"F", 0x46}, {"G", 0x47},
    {"H", 0x48}, {"I", 0x49}, {"J", 0x4A}, {"K", 0x4B},
    {"L", 0x4C}, {"M", 0x4D}, {"N", 0x4E}, {"O", 0x4F},
    {"P", 0x50}, {"Q", 0x51}, {"R", 0x52}, {"S", 0x53},
    {"T", 0x54}, {"U", 0x55}, {"V", 0x56}, {"W", 0x57},
    {"X", 0x58}, {"Y", 0x59}, {"Z", 0x5A}, {"bracketleft", 0x5B},
    {"backslash", 0x5C}, {"bracketright", 0x5D}, {"asciicircum", 0x5E}, {"underscore", 0x5F},
    {"grave", 0x60}, {"a", 0x61}, {"b", 0x62}, {"c", 0x63},
    {"d", 0x64}, {"e", 0x65}, {"f", 0x66}, {"g", 0x67},
    {"h", 0x68}, {"i", 0x69}, {"j", 0x6A}, {"k", 0x6B},
    {"l", 0x6C}, {"m", 0x6D}, {"n", 0x6E}, {"o", 0x6F},
    {"p", 0x70}, {"q", 0x71}, {"r", 0x72}, {"s", 0x73},
    {"t", 0x74}, {"u", 0x75}, {"v", 0x76}, {"w", 0x77},
    {"x", 0x78}, {"y", 0x79}, {"z", 0x7A}, {"braceleft", 0x7B},
    {"bar", 0x7C}, {"braceright", 0x7D}, {"asciitilde", 0x7E}, {".notdef", 0x7F},
};

const pzPDFGlyphRow* pzPDFUpperHalfFor(std::int32_t mapID) {
    using E = pzPDFFontEncoding;
    // Each case returns a static table of 128 rows that callers index by code minus 0x80. A new
    // code page needs its id constant, its table and a case here; without the case its id silently
    // gets the default table.
    switch (mapID) {
    case E::kEncoding_CP874: return kUpperHalf_CP874;
    case E::kEncoding_CP1250: return kUpperHalf_CP1250;
    case E::kEncoding_CP1251: return kUpperHalf_CP1251;
    case E::kEncoding_CP1253: return kUpperHalf_CP1253;
    case E::kEncoding_CP1254: return kUpperHalf_CP1254;
    case E::kEncoding_CP1255: return kUpperHalf_CP1255;
    case E::kEncoding_CP1257: return kUpperHalf_CP1257;
    case E::kEncoding_CP1258: return kUpperHalf_CP1258;
    case E::kEncoding_ISO_8859_1: return kUpperHalf_ISO_8859_1;
    case E::kEncoding_ISO_8859_2: return kUpperHalf_ISO_8859_2;
    case E::kEncoding_ISO_8859_4: return kUpperHalf_ISO_8859_4;
    case E::kEncoding_ISO_8859_5: return kUpperHalf_ISO_8859_5;
    case E::kEncoding_ISO_8859_7: return kUpperHalf_ISO_8859_7;
    case E::kEncoding_ISO_8859_9: return kUpperHalf_ISO_8859_9;
    case E::kEncoding_ISO_8859_11: return kUpperHalf_ISO_8859_11;
    case E::kEncoding_ISO_8859_15: return kUpperHalf_ISO_8859_15;
    case E::kEncoding_ISO_8859_16: return kUpperHalf_ISO_8859_16;
    case E::kEncoding_KOI8_R: return kUpperHalf_KOI8_R;
    case E::kEncoding_KOI8_U: return kUpperHalf_KOI8_U;
    // Code page 1252 has no case of its own and arrives here together with unknown ids. The result
    // is therefore never null, and callers index it without a check.
    default: return kUpperHalf_CP1252;
    }
}

pzPDFGlyphRow pzPDFGlyphRowFor(std::int32_t mapID, std::int32_t code) {
    // The test comes before both subscripts, which have no bounds of their own. A code outside one
    // byte gets a null name and character 0.
    if (code < 0 || code > 0xFF) {
        return {nullptr, 0};
    }
    // Code 0x41 reads the lower row "A" whatever the id; code 0xE9 reads row 0x69 (105) of the
    // selected upper half.
    return code < 0x80 ? kLowerHalf[code] : pzPDFUpperHalfFor(mapID)[code - 0x80];
}

} // namespace Trelvin
