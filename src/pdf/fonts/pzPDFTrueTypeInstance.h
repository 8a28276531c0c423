#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Trelvin {

class pzPDFTrueTypeFile;

// One named instance of a variable font, as the PDF writer names and measures it: a variable
// font's tables hold its default instance's metrics only, so whatever varies with the
// coordinates is measured at the instance's own. Lengths are in thousandths of the em.
struct pzPDFTrueTypeInstance {
    // The named instance a face index's upper 16 bits give (1 for the first) in a font file,
    // measured by FreeType; null for a face index naming no instance, an instance without a
    // PostScript name, or a file FreeType cannot open at it.
    static std::shared_ptr<const pzPDFTrueTypeInstance> measure(const pzPDFTrueTypeFile& file,
                                                               std::uint32_t faceIndex);

    std::string mPostScriptName;              // the file's name for it
    bool mAtDefault = false;                  // at the default coordinates, which the file's program draws
    std::vector<std::int32_t> mGlyphWidths;   // by glyph index
    std::int32_t mAvgWidth = 0;               // of the glyphs that advance at all
    std::uint32_t mWeightClass = 0;           // its weight coordinate; 0 without a weight axis
    bool mHasSlant = false;
    double mItalicAngle = 0.0;                // its slant coordinate, where it has a slant axis
    std::int32_t mAscent = 0;
    std::int32_t mDescent = 0;
    std::int32_t mCapHeight = 0;
    std::int32_t mXHeight = 0;
};

} // namespace Trelvin
