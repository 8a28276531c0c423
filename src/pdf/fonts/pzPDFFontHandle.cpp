/*
 * Selects, owns and copies the single font behind a font resource of the PDF writer. The font is
 * held through its abstract base class, so copying and comparing look up its class id in a table
 * of functions made for the concrete types. Creation settles on a standard font, a TrueType font
 * or the Helvetica fallback, and the remaining calls pass through to that font. Without a font,
 * queries answer with defaults and writers append nothing.
 */
#include "pdf/fonts/pzPDFFontHandle.h"

#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontComposite.h"
#include "pdf/fonts/pzPDFFontStandard.h"
#include "pdf/fonts/pzPDFFontTrueType.h"
#include "pdf/fonts/pzPDFFontType0.h"
#include "pdf/fonts/pzPDFFontType1.h"
#include "pdf/fonts/pzPDFFontType3.h"
#include "pdf/pzPDFConstants.h"

#include <array>
#include <utility>

namespace Trelvin {

namespace {

// The characters Windows-1252 places in 128-159, with their codes.
constexpr std::array<std::pair<wchar_t, std::uint32_t>, 27> kWinAnsiHigh = {{
    {0x20AC, 128}, {0x201A, 130}, {0x0192, 131}, {0x201E, 132}, {0x2026, 133}, {0x2020, 134}, {0x2021, 135},
    {0x02C6, 136}, {0x2030, 137}, {0x0160, 138}, {0x2039, 139}, {0x0152, 140}, {0x017D, 142}, {0x2018, 145},
    {0x2019, 146}, {0x201C, 147}, {0x201D, 148}, {0x2022, 149}, {0x2013, 150}, {0x2014, 151}, {0x02DC, 152},
    {0x2122, 153}, {0x0161, 154}, {0x203A, 155}, {0x0153, 156}, {0x017E, 158}, {0x0178, 159},
}};

// The cast is unchecked, so the font must really be of type Font. kindFor() ensures this by
// picking the row from the font's own class id.
template <typename Font>
std::unique_ptr<pzPDFFontABC> cloneAs(const pzPDFFontABC& font) {
    return std::make_unique<Font>(static_cast<const Font&>(font));
}

// Both arguments must be of type Font; sameFont() compares the class ids before it gets here.
template <typename Font>
bool sameAs(const pzPDFFontABC& a, const pzPDFFontABC& b) {
    return static_cast<const Font&>(a) == static_cast<const Font&>(b);
}

// Copying and comparing by class id, one row per concrete class.
struct FontKind {
    std::int32_t mClassID;
    std::unique_ptr<pzPDFFontABC> (*mClone)(const pzPDFFontABC&);
    bool (*mSame)(const pzPDFFontABC&, const pzPDFFontABC&);
};

// Taking these addresses instantiates both templates, so a class listed in the table needs a copy
// constructor and an operator==.
template <typename Font>
constexpr FontKind kindOf(std::int32_t classID) {
    return {classID, &cloneAs<Font>, &sameAs<Font>};
}

// A new concrete font class needs a row here. Without one its fonts are cloned to null, and two
// separate fonts of that class compare as different.
constexpr FontKind kFontKinds[] = {
    kindOf<pzPDFFontType0>(pzPDFFontABC::kPDFFontType0),
    kindOf<pzPDFFontType1>(pzPDFFontABC::kPDFFontType1),
    kindOf<pzPDFFontType3>(pzPDFFontABC::kPDFFontType3),
    kindOf<pzPDFFontTrueType>(pzPDFFontABC::kPDFFontTrueType),
    kindOf<pzPDFFontStandard>(pzPDFFontABC::kPDFFontStandard),
    kindOf<pzPDFFontComposite>(pzPDFFontABC::kPDFFontComposite),
};

const FontKind* kindFor(std::int32_t classID) {
    for (const FontKind& kind : kFontKinds)
        if (kind.mClassID == classID)
            return &kind;
    return nullptr;
}

// For a class id without a row the result is null, which leaves the copying handle without a font.
std::unique_ptr<pzPDFFontABC> cloneFont(const pzPDFFontABC& font) {
    const FontKind* kind = kindFor(font.getClassID());
    return kind != nullptr ? kind->mClone(font) : nullptr;
}

bool sameFont(const pzPDFFontABC& a, const pzPDFFontABC& b) {
    // Different ids settle the answer at once, and equal ids make the row found for the first font
    // valid for the second too.
    if (a.getClassID() != b.getClassID())
        return false;
    const FontKind* kind = kindFor(a.getClassID());
    return kind != nullptr && kind->mSame(a, b);
}

} // namespace

// Defined here and not in the header, where pzPDFFontABC is only declared: destroying the owned
// font through unique_ptr needs the complete type. The destructor below is placed here for the
// same reason.
pzPDFFontHandle::pzPDFFontHandle() = default;

pzPDFFontHandle::pzPDFFontHandle(const pzPDFFontName& name, const pzPDFFontEncoding& encoding,
                                 std::int32_t embedPolicy)
    : mFontName(name) {
    createFont(encoding, embedPolicy);
}

pzPDFFontHandle::pzPDFFontHandle(const std::wstring& family, bool bold, bool italic, std::int32_t embedPolicy)
    : pzPDFFontHandle(pzPDFFontName(pzString(family), bold, italic), pzPDFFontEncoding(), embedPolicy) {}

pzPDFFontHandle::pzPDFFontHandle(const pzPDFFontName& name, const pzPDFFontABC& font) : mFontName(name) {
    copyFont(&font);
}

// The object id is copied along, so the copy refers to the same PDF object until setObjectID()
// changes it.
pzPDFFontHandle::pzPDFFontHandle(const pzPDFFontHandle& other)
    : mObjectID(other.mObjectID), mFontName(other.mFontName) {
    copyFont(other.mFont.get());
}

pzPDFFontHandle& pzPDFFontHandle::operator=(const pzPDFFontHandle& other) {
    if (this == &other)
        return *this;
    mObjectID = other.mObjectID;
    mFontName = other.mFontName;
    copyFont(other.mFont.get());
    return *this;
}

pzPDFFontHandle::~pzPDFFontHandle() = default;

// The euro sign 0x20AC gives 128 and 'A' gives 65; 0x0416 is not in the table and stays 1046, so
// callers must cope with codes above 255.
std::uint32_t pzPDFFontHandle::charToIndex(wchar_t c) {
    for (const auto& [character, code] : kWinAnsiHigh)
        if (character == c)
            return code;
    return static_cast<std::uint32_t>(c);
}

void pzPDFFontHandle::createFont(const pzPDFFontEncoding& encoding, std::int32_t embedPolicy) {
    mFont.reset();
    const bool embedAll = embedPolicy == pzPDFConstants::kFontEmbedAll;
    // The key decides, not the family name. "Arial" has the key "helvetica" through its alias, so
    // it can be taken as a standard font without a file lookup.
    if (pzPDFFontStandard::isStandardFont(mFontName.getFontKey())) {
        mFont = std::make_unique<pzPDFFontStandard>(mFontName, encoding, embedAll);
        return;
    }
    // The two policies differ only for standard fonts: "all" requests embedding for both kinds,
    // "all but standard" for TrueType fonts alone. Any other value requests none.
    const bool embed = embedAll || embedPolicy == pzPDFConstants::kFontEmbedAllButStandard;
    auto trueType = std::make_unique<pzPDFFontTrueType>(mFontName, encoding, embed);
    // The font has to be built before this can be asked. If it has no descriptor data, the
    // unique_ptr discards it when the function ends.
    if (trueType->hasFontDescriptorData()) {
        mFont = std::move(trueType);
        return;
    }
    // No font data anywhere: the document still shows the text, in Helvetica.
    mFontName.setFontFamily(pzString(pzPDFFontName::kDefaultFontFamily));
    // Changing the family rebuilt the keys but kept the style, so an unknown family in bold ends
    // up with the key "helveticaB".
    mFont = std::make_unique<pzPDFFontStandard>(mFontName, encoding, embedAll);
}

void pzPDFFontHandle::copyFont(const pzPDFFontABC* font) {
    // Copy first, then let the old font go: the source may be the font this handle owns.
    std::unique_ptr<pzPDFFontABC> copy = font != nullptr ? cloneFont(*font) : nullptr;
    mFont = std::move(copy);
}

// The font is asked by Windows-1252 code, not by character, so the width is looked up under the
// result of charToIndex().
double pzPDFFontHandle::getCharacterWidth(wchar_t c) const {
    if (mFont == nullptr)
        return pzPDFConstants::kDefaultCharacterWidth;
    return static_cast<double>(mFont->getCharacterWidth(charToIndex(c)));
}

double pzPDFFontHandle::getUnderlinePosition() const {
    return mFont != nullptr ? mFont->getUnderlinePosition() : pzPDFConstants::kDefaultUnderlinePosition;
}

double pzPDFFontHandle::getUnderlineThickness() const {
    return mFont != nullptr ? mFont->getUnderlineThickness() : pzPDFConstants::kDefaultUnderlineThickness;
}

FontSynthesis pzPDFFontHandle::getMadeUp() const {
    return mFont != nullptr ? mFont->getMadeUp() : FontSynthesis{};
}

void pzPDFFontHandle::getData(std::string& out) const {
    if (mFont != nullptr)
        mFont->getData(out);
}

bool pzPDFFontHandle::doAttachFontDescriptor() const {
    // A descriptor without data would be an empty object in the file: none is written.
    return mFont != nullptr && mFont->doAttachFontDescriptor() && mFont->hasFontDescriptorData();
}

// Without a font the id is dropped silently, as there is no descriptor it could belong to.
void pzPDFFontHandle::setFontDescriptorObjectID(std::int32_t id) {
    if (mFont != nullptr)
        mFont->setFontDescriptorObjectID(id);
}

bool pzPDFFontHandle::hasFontDescriptorData() const {
    return mFont != nullptr && mFont->hasFontDescriptorData();
}

void pzPDFFontHandle::getFontDescriptorData(std::string& out) const {
    if (mFont != nullptr)
        mFont->getFontDescriptorData(out);
}

bool pzPDFFontHandle::hasFontFileData() const {
    return mFont != nullptr && mFont->hasFontFileData();
}

void pzPDFFontHandle::getFontFileData(std::string& out) const {
    if (mFont != nullptr)
        mFont->getFontFileData(out);
}

bool pzPDFFontHandle::operator==(const pzPDFFontHandle& other) const {
    if (mFontName != other.mFontName)
        return false;
    // If either side has no font, the pointers are equal only when both are null.
    if (mFont == nullptr || other.mFont == nullptr)
        return mFont == other.mFont;
    // The object id is left out on purpose of this comparison: two handles with the same name and
    // font are equal even under different ids.
    return mFont == other.mFont || sameFont(*mFont, *other.mFont);
}

} // namespace Trelvin
