#pragma once

#include "base/pzString.h"

#include <string>

namespace Trelvin {

// The font a PDF font object stands for: the family as the text font gives it and the two
// style flags, plus the lookup keys derived from them. The font key decides whether a font is
// one of the standard 14; the second key serves the other file-naming scheme ("BD", "Z").
class pzPDFFontName {
public:
    static const wchar_t* const kDefaultFontFamily;

    pzPDFFontName();
    pzPDFFontName(const pzString& family, bool bold, bool italic);

    const pzString& getFontFamily() const { return mFontFamily; }
    const pzString& getFontKeyBase() const { return mFontKeyBase; }
    const pzString& getFontKey() const { return mFontKey; }
    const pzString& getFontKey2() const { return mFontKey2; }
    bool getIsBold() const { return mIsBold; }
    bool getIsItalic() const { return mIsItalic; }
    bool isRegular() const { return !mIsBold && !mIsItalic; }
    // Only the bold styles name their files differently in the second scheme.
    bool hasFontKey2() const { return mIsBold; }
    // A name never knows the PDF base font name; the font classes do.
    pzString getBaseFontName() const { return {}; }
    // A name from a font file as a PDF name (without its slash): blanks, delimiters, '#' and
    // bytes outside printable ASCII become #xx.
    static std::string toPDFName(const std::string& name);

    void setFontFamily(const pzString& family);
    void setIsBold(bool bold);
    void setIsItalic(bool italic);

    bool operator==(const pzPDFFontName& other) const;
    bool operator!=(const pzPDFFontName& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    void setUpFontKeys();

    pzString mFontFamily;
    pzString mFontKeyBase;
    pzString mFontKey;
    pzString mFontKey2;
    bool mIsBold = false;
    bool mIsItalic = false;
};

} // namespace Trelvin
