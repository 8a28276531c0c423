#pragma once

#include <cstdint>

namespace Trelvin {

// One position of a code page's glyph-name table: the glyph name and the character (code
// point) that the code page assigns there. A null name marks a position the table leaves
// absent (the builder writes nothing there); ".notdef" rows carry the code itself. The
// character lets a font's width ordering fall back on the font's cmap when its post table does
// not know the name.
struct pzPDFGlyphRow {
    const char* mName;
    char32_t mChar;
};

// Codes 0x00-0x7F, the same in every table.
extern const pzPDFGlyphRow kLowerHalf[128];

// Codes 0x80-0xFF of each table (generated).
extern const pzPDFGlyphRow kUpperHalf_CP874[128];
extern const pzPDFGlyphRow kUpperHalf_CP1250[128];
extern const pzPDFGlyphRow kUpperHalf_CP1251[128];
extern const pzPDFGlyphRow kUpperHalf_CP1252[128];
extern const pzPDFGlyphRow kUpperHalf_CP1253[128];
extern const pzPDFGlyphRow kUpperHalf_CP1254[128];
extern const pzPDFGlyphRow kUpperHalf_CP1255[128];
extern const pzPDFGlyphRow kUpperHalf_CP1257[128];
extern const pzPDFGlyphRow kUpperHalf_CP1258[128];
extern const pzPDFGlyphRow kUpperHalf_ISO_8859_1[128];
extern const pzPDFGlyphRow kUpperHalf_ISO_8859_2[128];
extern const pzPDFGlyphRow kUpperHalf_ISO_8859_4[128];
extern const pzPDFGlyphRow kUpperHalf_ISO_8859_5[128];
extern const pzPDFGlyphRow kUpperHalf_ISO_8859_7[128];
extern const pzPDFGlyphRow kUpperHalf_ISO_8859_9[128];
extern const pzPDFGlyphRow kUpperHalf_ISO_8859_11[128];
extern const pzPDFGlyphRow kUpperHalf_ISO_8859_15[128];
extern const pzPDFGlyphRow kUpperHalf_ISO_8859_16[128];
extern const pzPDFGlyphRow kUpperHalf_KOI8_R[128];
extern const pzPDFGlyphRow kUpperHalf_KOI8_U[128];

// The upper half that a code-page map id selects; every id without a table of its own selects
// code page 1252.
const pzPDFGlyphRow* pzPDFUpperHalfFor(std::int32_t mapID);

// The row of a code 0-255 in the table of a map id (null name where the table is absent).
pzPDFGlyphRow pzPDFGlyphRowFor(std::int32_t mapID, std::int32_t code);

} // namespace Trelvin
