#pragma once

#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontDescribed.h"

#include <memory>
#include <vector>

namespace Trelvin {

class pzPDFFontName;
class pzPDFTrueTypeFile;

// A font read from its TrueType or OpenType file: written as /TrueType with /Widths, a
// descriptor and, when embedding is asked for and the file allows it, the whole program as
// /FontFile2. Without a usable file it has no descriptor data and the handle drops it.
class pzPDFFontTrueType : public pzPDFFontDescribed {
public:
    pzPDFFontTrueType(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed);
    // The same from a file already read; addStyle names the styles it lacks (bold 1, italic 2).
    pzPDFFontTrueType(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed,
                      std::shared_ptr<const pzPDFTrueTypeFile> file, int addStyle);

    // A name from a font file as a PDF name (see pzPDFFontName::toPDFName).
    static std::string escapeName(const std::string& name);

    // Every family that is not a standard font is tried as a TrueType font.
    static bool isTrueTypeFont(const pzString&) { return true; }

    std::int32_t getClassID() const override { return kPDFFontTrueType; }
    std::int32_t getCharacterWidth(std::uint32_t code) const override;
    void getData(std::string& out) const override;

    // The PostScript name as written after /BaseFont (escaped, style suffix when the file
    // lacks the requested style).
    std::string getFontName() const;
    const std::vector<std::int32_t>& getWidths() const;
    const pzPDFFontEncoding& getEncoding() const { return mEncoding; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;

    bool operator==(const pzPDFFontTrueType& other) const;
    bool operator!=(const pzPDFFontTrueType& other) const { return !(*this == other); }

private:
    void setUp();

    pzPDFFontEncoding mEncoding;
    std::string mMapToUnicode; // ToUnicode stream text; nothing sets it today
};

} // namespace Trelvin
