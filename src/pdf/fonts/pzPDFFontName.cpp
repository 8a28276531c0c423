/*
 * Derives the lookup keys of a font from its family and style, and encodes names for use in PDF
 * syntax. The keys depend on nothing but family, bold and italic, and the constructors and setters
 * shown here rebuild them after a change, so they stay in step.
 */
#include "pdf/fonts/pzPDFFontName.h"

#include <array>
#include <cstring>
#include <utility>

namespace Trelvin {

namespace {

// Families that documents commonly ask for under their platform names and that the standard
// fonts stand in for. Written with blanks they are no alias: such a family goes to its file.
constexpr std::array<std::pair<const wchar_t*, const wchar_t*>, 7> kAliases = {{
    {L"arial", L"helvetica"},
    {L"arialmt", L"helvetica"},
    {L"couriernew", L"courier"},
    {L"couriernewpsmt", L"courier"},
    {L"timesnewroman", L"times"},
    {L"timesnewromanps", L"times"},
    {L"timesnewromanpsmt", L"times"},
}};

struct StyleKeys {
    const wchar_t* mFirst;
    const wchar_t* mSecond;
};

constexpr StyleKeys kStyleKeysRegular = {L"", L""};
constexpr StyleKeys kStyleKeysBold = {L"B", L"BD"};
constexpr StyleKeys kStyleKeysItalic = {L"I", L"I"};
constexpr StyleKeys kStyleKeysBoldItalic = {L"BI", L"Z"};

const StyleKeys& styleKeys(bool bold, bool italic) {
    // The combined case must be tested first, or bold italic would be taken for plain bold.
    if (bold && italic)
        return kStyleKeysBoldItalic;
    if (bold)
        return kStyleKeysBold;
    return italic ? kStyleKeysItalic : kStyleKeysRegular;
}

} // namespace

const wchar_t* const pzPDFFontName::kDefaultFontFamily = L"Helvetica";

pzPDFFontName::pzPDFFontName() : mFontFamily(kDefaultFontFamily) {
    setUpFontKeys();
}

pzPDFFontName::pzPDFFontName(const pzString& family, bool bold, bool italic)
    : mFontFamily(family), mIsBold(bold), mIsItalic(italic) {
    setUpFontKeys();
}

void pzPDFFontName::setFontFamily(const pzString& family) {
    mFontFamily = family;
    setUpFontKeys();
}

void pzPDFFontName::setIsBold(bool bold) {
    mIsBold = bold;
    setUpFontKeys();
}

void pzPDFFontName::setIsItalic(bool italic) {
    mIsItalic = italic;
    setUpFontKeys();
}

// "Arial" in bold is lowered to "arial", replaced by "helvetica" and gives the keys "helveticaB"
// and "helveticaBD". "Times New Roman" matches no alias because of its blanks and keeps "times new
// roman" as its base.
void pzPDFFontName::setUpFontKeys() {
    mFontKeyBase = mFontFamily.getLowerCase();
    for (const auto& [alias, key] : kAliases) {
        if (mFontKeyBase.getText() == alias) {
            mFontKeyBase = pzString(key);
            break;
        }
    }
    const StyleKeys& keys = styleKeys(mIsBold, mIsItalic);
    mFontKey = pzString(mFontKeyBase.getText() + keys.mFirst);
    mFontKey2 = pzString(mFontKeyBase.getText() + keys.mSecond);
}

// The family counts as it was given: "Arial" and "Helvetica" share their keys but are still
// different names.
bool pzPDFFontName::operator==(const pzPDFFontName& other) const {
    return mFontFamily == other.mFontFamily && mFontKeyBase == other.mFontKeyBase && mFontKey == other.mFontKey &&
           mFontKey2 == other.mFontKey2 && mIsBold == other.mIsBold && mIsItalic == other.mIsItalic;
}

std::string pzPDFFontName::toPDFName(const std::string& name) {
    static constexpr const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        // Made unsigned so that bytes from 0x80 up compare as large values and the shift below
        // gives an index from 0 to 15.
        const auto c = static_cast<unsigned char>(ch);
        // "My Font#1" becomes "My#20Font#231". The range test also catches a zero byte before
        // strchr(), which would otherwise match it against the terminator.
        if (c < 0x21 || c > 0x7E || std::strchr("#()<>[]{}/%", c) != nullptr) {
            out += '#';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace Trelvin
