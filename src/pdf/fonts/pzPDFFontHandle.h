#pragma once

#include "pdf/fonts/pzPDFFontName.h"

#include "macos/FontSynthesis.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Trelvin {

class pzPDFFontABC;
class pzPDFFontEncoding;

// The font handle of the PDF writer: a value that owns exactly one concrete font, chosen at
// construction. A standard key gives a standard font; any other family is looked up as a
// TrueType font and, without font data, falls back silently to Helvetica in the requested
// style (the name's family then becomes "Helvetica", so such handles compare equal).
//
// The interface matches what the writer's text drawing and resources use: the dictionary,
// the descriptor and program hooks, widths of characters and the underline metrics.
class pzPDFFontHandle {
public:
    pzPDFFontHandle(); // no font: width 0, default underline, writes nothing
    pzPDFFontHandle(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, std::int32_t embedPolicy);
    // What the device's font set-up passes: the text font's family, style and embedding flag,
    // with the default encoding (implicit base, code page 1252).
    pzPDFFontHandle(const std::wstring& family, bool bold, bool italic, std::int32_t embedPolicy);
    // A handle owning a copy of a font made elsewhere (the font kinds the handle never
    // creates itself).
    pzPDFFontHandle(const pzPDFFontName& name, const pzPDFFontABC& font);
    pzPDFFontHandle(const pzPDFFontHandle& other);
    pzPDFFontHandle& operator=(const pzPDFFontHandle& other);
    ~pzPDFFontHandle();

    // Windows-1252 code of a character: 27 characters move into 128-159, every other value
    // passes through unchanged (so characters above U+00FF get codes above 255).
    static std::uint32_t charToIndex(wchar_t c);

    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    const pzPDFFontName& getFontName() const { return mFontName; }
    const pzPDFFontABC* getFont() const { return mFont.get(); }
    const std::wstring& getFamily() const { return mFontName.getFontFamily().getText(); }

    bool hasCharacterWidths() const { return mFont != nullptr; }
    double getCharacterWidth(wchar_t c) const;
    double getUnderlinePosition() const;
    double getUnderlineThickness() const;
    // What fontconfig's match makes up of the face the text is drawn with: the slant the text
    // matrix is to apply to its glyphs, and emboldening.
    FontSynthesis getMadeUp() const;

    void getData(std::string& out) const;
    bool doAttachFontDescriptor() const;
    void setFontDescriptorObjectID(std::int32_t id);
    bool hasFontDescriptorData() const;
    void getFontDescriptorData(std::string& out) const;
    bool hasFontFileData() const;
    void getFontFileData(std::string& out) const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

    bool operator==(const pzPDFFontHandle& other) const;
    bool operator!=(const pzPDFFontHandle& other) const { return !(*this == other); }

private:
    void createFont(const pzPDFFontEncoding& encoding, std::int32_t embedPolicy);
    void copyFont(const pzPDFFontABC* font);

    std::int32_t mObjectID = -1;
    pzPDFFontName mFontName;
    std::unique_ptr<pzPDFFontABC> mFont;
};

} // namespace Trelvin
