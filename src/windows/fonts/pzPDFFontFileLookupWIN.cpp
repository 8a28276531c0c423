// The Windows branch's font file lookup: the font collection, filled from the registry's list
// of installed TrueType fonts, names the file of each font key.
#include "pdf/fonts/pzPDFFontFile.h"

#include "base/pzStringUtils.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "text/pzFontCollection.h"

#include <algorithm>
#include <set>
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

// The file of a key, with its folder; empty for an unknown key.
std::string fileOfKey(const pzFontCollection& fonts, const std::wstring& key) {
    return utf8Of(fonts.getFontFileNameWithPath(pzString(key)).getText());
}

// Whether a named instance's style is the one a key of that style names: its style words cut as
// the collection cuts them from a registered name, nothing may be left but, for the plain key,
// the regular face's own name.
bool isInstanceOfStyle(const std::string& instanceStyle, std::int32_t style) {
    pzString words(" " + instanceStyle);
    words.toLowerCase();
    const bool italic = pzFontCollection::removeItalicSuffix(words);
    const bool bold = pzFontCollection::removeBoldSuffix(words);
    if (pzPDFFontFile::styleFlagOf(bold, italic) != style)
        return false;
    return words.getWString().empty() || (style == pzPDFFontFile::kAddStyleFlagNone && words.getWString() == L" regular");
}

// A variable font's file is registered once for each of its named instances, under the
// instance's style ("Inter Bold" names the same file as "Inter"): the face of the file that a
// key of that style names is the instance of that style. Without one, the default instance
// stands in, lacking the style as a static family's regular file does.
std::uint32_t faceOfStyle(const std::string& path, std::int32_t style, std::int32_t& addStyle) {
    const auto file = path.empty() ? nullptr : pzPDFTrueTypeFile::read(path);
    if (file == nullptr || file->mInstances.empty())
        return 0;
    for (std::size_t i = 0; i < file->mInstances.size(); ++i)
        if (isInstanceOfStyle(file->mInstances[i].mStyle, style))
            return static_cast<std::uint32_t>(i + 1) << 16;
    addStyle |= style;
    return 0;
}

// Whether the collection lists the family in any case: the drawing's fonts name their families in
// lower case, the collection as they are installed.
bool isListed(const pzFontCollection& fonts, const pzString& family) {
    const pzString lower = family.getLowerCase();
    const std::set<pzString>& names = fonts.getFontFamilyNames();
    return std::any_of(names.begin(), names.end(),
                       [&lower](const pzString& name) { return name.getLowerCase() == lower; });
}

// The registered file of a requested name, and the style it lacks.
struct Registered {
    std::string mPath;
    std::int32_t mAddStyle = pzPDFFontFile::kAddStyleFlagNone;
};

Registered registeredFile(const pzPDFFontName& name) {
    const pzFontCollection& fonts = pzFontCollection::getInstance();
    const bool bold = name.getIsBold();
    const bool italic = name.getIsItalic();
    const bool listed = isListed(fonts, name.getFontFamily());
    Registered found;
    if (!listed) {
        const std::wstring folder = fonts.getFontFilePath().getText();
        if (!folder.empty())
            found.mPath = utf8Of(folder + kDefaultFontFile);
        found.mAddStyle = pzPDFFontFile::styleFlagOf(bold, italic);
    }
    // The collection's keys are the family in lower case with B and I, as the name forms
    // its own keys; the family as the script spells it would miss every one of them.
    if (fonts.isFontKeyAvailable(name.getFontKey()))
        return {fileOfKey(fonts, name.getFontKey().getText()), pzPDFFontFile::kAddStyleFlagNone};
    if (!listed)
        return found;
    const std::wstring& family = name.getFontKeyBase().getText();
    if (bold && italic) {
        if (fonts.isFontKeyAvailable(pzString(family + L'B')))
            return {fileOfKey(fonts, family + L'B'), pzPDFFontFile::kAddStyleFlagItalic};
        if (fonts.isFontKeyAvailable(pzString(family + L'I')))
            return {fileOfKey(fonts, family + L'I'), pzPDFFontFile::kAddStyleFlagBold};
        return {fileOfKey(fonts, family), pzPDFFontFile::kAddStyleFlagBoldItalic};
    }
    return {fileOfKey(fonts, family), pzPDFFontFile::styleFlagOf(bold, italic)};
}

// What fontconfig's match for the name makes up of the face found, which the GDI+ text draws: its
// matrix and emboldening, where the match is that same face (the collection lists what fontconfig
// lists); nothing for another face.
FontSynthesis madeUpOf(const pzPDFFontName& name, const std::string& path, std::uint32_t faceIndex) {
    const pzPDFTrueTypeFile::Located match =
        pzPDFTrueTypeFile::locate(name.getFontFamily().getText(), name.getIsBold(), name.getIsItalic());
    return !path.empty() && match.mPath == path && match.mFaceIndex == faceIndex ? match.mMadeUp
                                                                                 : FontSynthesis{};
}

} // namespace

void pzPDFFontFile::findFontFile() {
    const Registered found = registeredFile(mFontName);
    mFilePath = found.mPath;
    mAddStyleFlag = found.mAddStyle;
    const std::int32_t keyStyle = styleFlagOf(mFontName.getIsBold(), mFontName.getIsItalic()) & ~mAddStyleFlag;
    mFaceIndex = faceOfStyle(mFilePath, keyStyle, mAddStyleFlag);
    mMadeUp = madeUpOf(mFontName, mFilePath, mFaceIndex);
    // The slant the text matrix draws is the missing italic: stated as well, a reader that
    // slants a stated italic would slant it twice.
    if (mMadeUp.slants())
        mAddStyleFlag &= ~kAddStyleFlagItalic;
}

} // namespace Trelvin
