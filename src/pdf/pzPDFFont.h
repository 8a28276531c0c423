#pragma once

#include <cstdint>
#include <string>

namespace Trelvin {

// The font handle the text drawing names in its resources: what the page needs of a font
// (its dictionary, character widths in thousandths of the em, underline metrics) and what
// the resources need to write it (an optional descriptor and font program, object numbers).
//
// This handle resolves every request to the standard Helvetica in the requested style,
// written as a Type 1 font with /WinAnsiEncoding and measured with the built-in Helvetica
// widths; it never embeds a program. Font lookup, TrueType embedding and the other standard
// families replace the inside of this class and keep its interface.
class pzPDFFont {
public:
    pzPDFFont(); // no font: width 0, default underline, writes nothing
    pzPDFFont(const std::wstring& family, bool bold, bool italic, std::int32_t embedPolicy);

    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }

    bool doAttachFontDescriptor() const { return false; }
    void setFontDescriptorObjectID(std::int32_t id) { mDescriptorObjectID = id; }
    void getFontDescriptorData(std::string&) const {}
    bool hasFontFileData() const { return false; }
    void getFontFileData(std::string&) const {}
    void getData(std::string& out) const;

    bool hasCharacterWidths() const { return mHasFont; }
    double getCharacterWidth(wchar_t c) const;
    double getUnderlinePosition() const;
    double getUnderlineThickness() const;
    const std::string& getBaseFontName() const { return mBaseFontName; }
    const std::wstring& getFamily() const { return mFamily; }

    // Equal fonts share one resource: same requested name, style and policy, same font.
    bool operator==(const pzPDFFont& other) const;
    bool operator!=(const pzPDFFont& other) const { return !(*this == other); }

private:
    std::int32_t mObjectID = -1;
    std::int32_t mDescriptorObjectID = -1;
    std::wstring mFamily;
    bool mBold = false;
    bool mItalic = false;
    std::int32_t mEmbedPolicy = 0;
    bool mHasFont = false;
    std::string mBaseFontName;
};

} // namespace Trelvin
