#pragma once

#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontABC.h"
#include "pdf/fonts/pzPDFFontName.h"

#include <memory>
#include <vector>

namespace Trelvin {

class pzPDFTrueTypeFile;

// A font read from its TrueType or OpenType file: written as /TrueType with /Widths, a
// descriptor and, when embedding is asked for and the file allows it, the whole program as
// /FontFile2. Without a usable file it has no descriptor data and the handle drops it.
class pzPDFFontTrueType : public pzPDFFontABC {
public:
    pzPDFFontTrueType(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed);
    // The same from a file already read; addStyle names the styles it lacks (bold 1, italic 2).
    pzPDFFontTrueType(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed,
                      std::shared_ptr<const pzPDFTrueTypeFile> file, int addStyle);

    // A name from a font file as a PDF name: blanks, delimiters, '#' and bytes outside
    // printable ASCII become #xx.
    static std::string escapeName(const std::string& name);

    // Every family that is not a standard font is tried as a TrueType font.
    static bool isTrueTypeFont(const pzString&) { return true; }

    std::int32_t getClassID() const override { return kPDFFontTrueType; }
    std::int32_t getCharacterWidth(std::uint32_t code) const override;
    void getData(std::string& out) const override;
    bool doAttachFontDescriptor() const override { return true; }
    void setFontDescriptorObjectID(std::int32_t id) override { mDescriptorObjectID = id; }
    bool hasFontDescriptorData() const override;
    void getFontDescriptorData(std::string& out) const override;
    bool hasFontFileData() const override;
    void getFontFileData(std::string& out) const override;

    // The PostScript name as written after /BaseFont (escaped, style suffix when the file
    // lacks the requested style).
    std::string getFontName() const;
    const std::vector<std::int32_t>& getWidths() const { return mWidths; }

    bool operator==(const pzPDFFontTrueType& other) const;
    bool operator!=(const pzPDFFontTrueType& other) const { return !(*this == other); }

private:
    void setUp();

    pzPDFFontName mName;
    pzPDFFontEncoding mEncoding;
    bool mEmbed = false;
    std::int32_t mDescriptorObjectID = -1;
    // Parsed file shared between copies: every text call rebuilds and copies its handle.
    std::shared_ptr<const pzPDFTrueTypeFile> mFile;
    std::vector<std::int32_t> mWidths; // by code 0-255, thousandths of the em
    std::string mStyleSuffix;          // ",Bold" and so on when the file lacks the style
};

} // namespace Trelvin
