#include "pdf/fonts/pzPDFTrueTypeInstance.h"

#include "pdf/fonts/pzPDFTrueTypeFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MULTIPLE_MASTERS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace Trelvin {

namespace {

// A FreeType library of the measurement's own (nothing of it outlives the measurement, and no
// other user's library is touched), and the face it opens over the caller's bytes.
struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using Library = std::unique_ptr<FT_LibraryRec_, LibraryDone>;
struct FaceDone {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Face = std::unique_ptr<FT_FaceRec_, FaceDone>;

Library makeLibrary() {
    FT_Library library = nullptr;
    return Library(FT_Init_FreeType(&library) == 0 ? library : nullptr);
}

Face openFace(FT_Library library, const std::vector<std::uint8_t>& bytes, std::uint32_t index) {
    FT_Face face = nullptr;
    const FT_Error error = FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()),
                                              static_cast<FT_Long>(index), &face);
    return Face(error == 0 ? face : nullptr);
}

// A weight class is a whole number from 1 to 1000.
std::uint32_t weightClassOf(double weight) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(weight), 1L, 1000L));
}

// The instance's weight and slant coordinates, where its font has those axes, and whether it
// stands at the font's default.
void readCoordinates(FT_Library library, FT_Face face, pzPDFTrueTypeInstance& instance) {
    FT_MM_Var* axes = nullptr;
    if (FT_Get_MM_Var(face, &axes) != 0)
        return;
    std::vector<FT_Fixed> coordinates(axes->num_axis);
    if (FT_Get_Var_Design_Coordinates(face, axes->num_axis, coordinates.data()) == 0) {
        instance.mAtDefault = true;
        for (FT_UInt i = 0; i < axes->num_axis; ++i) {
            instance.mAtDefault = instance.mAtDefault && coordinates[i] == axes->axis[i].def;
            const double value = static_cast<double>(coordinates[i]) / 65536.0;
            if (axes->axis[i].tag == FT_MAKE_TAG('w', 'g', 'h', 't')) {
                instance.mWeightClass = weightClassOf(value);
            } else if (axes->axis[i].tag == FT_MAKE_TAG('s', 'l', 'n', 't')) {
                // Both count degrees counter-clockwise from the upright: a font leaning right
                // has a negative slant and a negative italic angle.
                instance.mHasSlant = true;
                instance.mItalicAngle = value;
            }
        }
    }
    FT_Done_MM_Var(library, axes);
}

} // namespace

std::shared_ptr<const pzPDFTrueTypeInstance> pzPDFTrueTypeInstance::measure(const pzPDFTrueTypeFile& file,
                                                                           std::uint32_t faceIndex) {
    const std::uint32_t named = faceIndex >> 16;
    if (named == 0 || named > file.mInstances.size() || file.mInstances[named - 1].mPostScriptName.empty())
        return nullptr;
    const Library library = makeLibrary();
    if (library == nullptr)
        return nullptr;
    const Face opened = openFace(library.get(), file.getBytes(), faceIndex);
    FT_Face face = opened.get();
    if (face == nullptr || !FT_IS_NAMED_INSTANCE(face) || face->units_per_EM == 0)
        return nullptr;
    auto instance = std::make_shared<pzPDFTrueTypeInstance>();
    instance->mPostScriptName = file.mInstances[named - 1].mPostScriptName;
    const auto glyphs = static_cast<FT_UInt>(face->num_glyphs);
    std::vector<FT_Fixed> advances(glyphs);
    // Unscaled: font units at the instance's coordinates, its advance deltas applied.
    if (glyphs > 0 && FT_Get_Advances(face, 0, glyphs, FT_LOAD_NO_SCALE, advances.data()) != 0)
        return nullptr;
    const std::uint32_t unitsPerEm = face->units_per_EM;
    instance->mGlyphWidths.reserve(glyphs);
    // The average as the font's own is defined (of every glyph that advances), which the file
    // gives for its default instance only.
    double sum = 0.0;
    std::size_t advancing = 0;
    for (const FT_Fixed advance : advances) {
        instance->mGlyphWidths.push_back(pzPDFTrueTypeFile::scale(static_cast<std::int32_t>(advance), unitsPerEm));
        sum += static_cast<double>(advance);
        if (advance != 0)
            ++advancing;
    }
    if (advancing > 0)
        instance->mAvgWidth =
            pzPDFTrueTypeFile::scale(static_cast<std::int32_t>(std::lround(sum / static_cast<double>(advancing))), unitsPerEm);
    readCoordinates(library.get(), face, *instance);
    // FreeType applies the font's metrics variations to these as it sets the instance.
    instance->mAscent = pzPDFTrueTypeFile::scale(face->ascender, unitsPerEm);
    instance->mDescent = pzPDFTrueTypeFile::scale(face->descender, unitsPerEm);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version >= 2 && os2->version != 0xFFFF) {
        instance->mCapHeight = pzPDFTrueTypeFile::scale(os2->sCapHeight, unitsPerEm);
        instance->mXHeight = pzPDFTrueTypeFile::scale(os2->sxHeight, unitsPerEm);
    }
    return instance;
}

} // namespace Trelvin
