// The Windows branch's font file lookup: the font collection, filled from the registry's list
// of installed TrueType fonts, names the file of each font key.
#include "pdf/fonts/pzPDFFontFile.h"

#include "base/pzStringUtils.h"
#include "text/pzFontCollection.h"

#include <vector>

namespace Trelvin {

namespace {

// The file of a family the collection does not list, below the fonts folder. One regular face
// for every style: the requested style then goes into the PostScript name as the style the
// file lacks, which is true of it (a bold file named ",Bold" would be emboldened twice).
constexpr const wchar_t* kDefaultFontFile = L"truetype/dejavu/DejaVuSans.ttf";

std::string utf8Of(const std::wstring& text) {
    std::vector<std::uint8_t> bytes;
    pzStringUtils::convertUTF16ToUTF8(text, bytes, 0);
    return {bytes.begin(), bytes.end()};
}

std::int32_t styleFlag(bool bold, bool italic) {
    if (bold && italic)
        return pzPDFFontFile::kAddStyleFlagBoldItalic;
    if (bold)
        return pzPDFFontFile::kAddStyleFlagBold;
    return italic ? pzPDFFontFile::kAddStyleFlagItalic : pzPDFFontFile::kAddStyleFlagNone;
}

// The file of a key, with its folder; empty for an unknown key.
std::string fileOfKey(const pzFontCollection& fonts, const std::wstring& key) {
    return utf8Of(fonts.getFontFileNameWithPath(pzString(key)).getText());
}

} // namespace

void pzPDFFontFile::findFontFile() {
    const pzFontCollection& fonts = pzFontCollection::getInstance();
    const bool bold = mFontName.getIsBold();
    const bool italic = mFontName.getIsItalic();
    const bool listed = fonts.isFontFamilyAvailable(mFontName.getFontFamily());
    mFilePath.clear();
    mAddStyleFlag = kAddStyleFlagNone;
    if (!listed) {
        const std::wstring folder = fonts.getFontFilePath().getText();
        if (!folder.empty())
            mFilePath = utf8Of(folder + kDefaultFontFile);
        mAddStyleFlag = styleFlag(bold, italic);
    }
    // The collection's keys are the family in lower case with B and I, as the name forms
    // its own keys; the family as the script spells it would miss every one of them.
    if (fonts.isFontKeyAvailable(mFontName.getFontKey())) {
        mFilePath = fileOfKey(fonts, mFontName.getFontKey().getText());
        mAddStyleFlag = kAddStyleFlagNone;
        return;
    }
    if (!listed)
        return;
    const std::wstring& family = mFontName.getFontKeyBase().getText();
    if (bold && italic) {
        if (fonts.isFontKeyAvailable(pzString(family + L'B'))) {
            mFilePath = fileOfKey(fonts, family + L'B');
            mAddStyleFlag = kAddStyleFlagItalic;
        } else if (fonts.isFontKeyAvailable(pzString(family + L'I'))) {
            mFilePath = fileOfKey(fonts, family + L'I');
            mAddStyleFlag = kAddStyleFlagBold;
        } else {
            mFilePath = fileOfKey(fonts, family);
            mAddStyleFlag = kAddStyleFlagBoldItalic;
        }
        return;
    }
    mFilePath = fileOfKey(fonts, family);
    mAddStyleFlag = styleFlag(bold, italic);
}

} // namespace Trelvin
