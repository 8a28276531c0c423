#pragma once

#include "pdf/fonts/pzPDFFontAttributes.h"
#include "pdf/fonts/pzPDFFontData.h"
#include "pdf/fonts/pzPDFFontFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Trelvin {

class pzPDFFontEncoding;
class pzPDFFontName;
class pzPDFTrueTypeFile;

// The /FontDescriptor object of one font. It gathers the font's metrics when constructed, from
// the built-in data when that is switched on, else from the font's file; without either its
// attributes stay nameless and hasData() answers false. When the program is embedded, the
// writer puts it in the object right after the descriptor's, which the dictionary names.
class pzPDFFontDescriptor {
public:
    pzPDFFontDescriptor(std::int32_t fontType, const pzPDFFontName& name, const pzPDFFontEncoding& encoding,
                        bool doEmbed);
    // The same from a file already read (fixtures, tests), as if found lacking addStyle.
    pzPDFFontDescriptor(std::int32_t fontType, const pzPDFFontName& name, const pzPDFFontEncoding& encoding,
                        bool doEmbed, std::shared_ptr<const pzPDFTrueTypeFile> file, std::int32_t addStyle);

    const pzPDFFontAttributes& getFontAttributes() const { return mFontAttributes; }
    const pzPDFFontFile& getFontFile() const { return mFontFile; }
    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }

    bool hasData() const { return !mFontAttributes.getFontName().empty(); }
    // The dictionary; nothing without data.
    void getData(std::string& out) const;
    bool hasFontFileData() const;
    void getFontFileData(std::string& out) const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

    // Font type and attributes, and (so that an embedded and a plain font stay two resources)
    // the font file's request; the object number and the built-in data take no part.
    bool operator==(const pzPDFFontDescriptor& other) const;
    bool operator!=(const pzPDFFontDescriptor& other) const { return !(*this == other); }

private:
    // Settles the lazy widths and flags now, so that copies and comparisons see final values.
    void settle();

    std::int32_t mObjectID = -1;
    std::int32_t mFontType;
    pzPDFFontData mFontData;
    pzPDFFontFile mFontFile;
    pzPDFFontAttributes mFontAttributes;
};

} // namespace Trelvin
