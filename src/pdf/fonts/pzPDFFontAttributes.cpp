/*
 * Keeps the metrics and flags of a font descriptor on top of its encoding, and turns widths listed
 * by glyph index into widths listed by character code. Two results are worked out lazily: setters
 * only mark the font flags or the width order as stale, and the const getters bring them up to
 * date on the next read. Width ordering joins the encoding's code-to-name map with the font's
 * name-to-glyph map, and falls back on a character-to-glyph map where the name is unknown.
 */
#include "pdf/fonts/pzPDFFontAttributes.h"

#include "base/pzMath.h"
#include "pdf/encodings/pzPDFGlyphTables.h"

namespace Trelvin {

namespace {

// Bit positions count from 1, as in the PDF font flags: bit 1 gives 1 and bit 6 gives 32. The
// argument must lie in 1 to 32 for the shift to be defined.
constexpr std::uint32_t bitValue(std::uint32_t bit) {
    return std::uint32_t{1} << (bit - 1);
}

// One empty map serves all objects without names, so mGlyphNames can be dereferenced without a
// null check and equal pointers settle most such comparisons.
const std::shared_ptr<const pzPDFFontAttributes::GlyphNames>& noGlyphNames() {
    static const auto empty = std::make_shared<const pzPDFFontAttributes::GlyphNames>();
    return empty;
}

} // namespace

pzPDFFontAttributes::pzPDFFontAttributes() : mGlyphNames(noGlyphNames()) {}

pzPDFFontAttributes::pzPDFFontAttributes(const pzPDFFontEncoding& encoding)
    : pzPDFFontEncoding(encoding), mGlyphNames(noGlyphNames()) {}

// An explicit value holds only until the italic angle, fixed pitch or symbolic setter marks the
// flags stale again, so call this after those.
void pzPDFFontAttributes::setFontFlags(std::uint32_t flags) {
    mFontFlags = flags;
    mDoRecalcFontFlags = false;
}

void pzPDFFontAttributes::setItalicAngle(double angle) {
    mItalicAngle = angle;
    mDoRecalcFontFlags = true;
}

void pzPDFFontAttributes::setIsFixedPitch(bool fixed) {
    mIsFixedPitch = fixed;
    mDoRecalcFontFlags = true;
}

void pzPDFFontAttributes::setIsSymbolic(bool symbolic) {
    mIsSymbolic = symbolic;
    mDoRecalcFontFlags = true;
}

// These widths are taken as already ordered by code, so no reordering follows. The pointer must
// address at least count values.
void pzPDFFontAttributes::setCharWidths(std::uint32_t count, const std::int32_t* widths) {
    mCharWidths.assign(widths, widths + count);
    mDoReorderCharWidths = false;
}

// These widths are indexed by glyph and wait for reorderCharWidths() to put them in code order.
void pzPDFFontAttributes::setCharWidths(const std::vector<std::int32_t>& widths) {
    mCharWidths = widths;
    mDoReorderCharWidths = true;
}

void pzPDFFontAttributes::setGlyphNames(const GlyphNames& names) {
    setGlyphNames(std::make_shared<const GlyphNames>(names));
}

void pzPDFFontAttributes::setGlyphNames(std::shared_ptr<const GlyphNames> names) {
    mGlyphNames = names != nullptr ? std::move(names) : noGlyphNames();
    mDoReorderCharWidths = true;
}

// Null is allowed here and turns the character fallback off, unlike the glyph names, where null
// becomes the shared empty map.
void pzPDFFontAttributes::setCharacterGlyphs(std::shared_ptr<const CharacterGlyphs> glyphs) {
    mCharacterGlyphs = std::move(glyphs);
    mDoReorderCharWidths = true;
}

double pzPDFFontAttributes::getAscent() const {
    return mAscent > 0.5 ? mAscent : 1000.0;
}

double pzPDFFontAttributes::getCapHeight() const {
    return mCapHeight > 0.5 ? mCapHeight : mAscent;
}

double pzPDFFontAttributes::getStemV() const {
    // Values up to 0.5 count as unset. The stem is then estimated from the weight: 700 gives 120,
    // while 400 and exactly 650 give 70.
    if (mStemV > 0.5)
        return mStemV;
    return mWeightClass > 650 ? 120.0 : 70.0;
}

std::uint32_t pzPDFFontAttributes::computeFontFlags() const {
    std::uint32_t flags = mIsFixedPitch ? bitValue(kFixedPitch) : 0;
    // Exactly one of the two bits is set. Adding works like a bitwise or as long as the flag
    // positions differ, since none is added twice.
    flags += mIsSymbolic ? bitValue(kSymbolic) : bitValue(kNonsymbolic);
    if (!pzMath::isEqual001(mItalicAngle))
        flags += bitValue(kItalic);
    return flags;
}

std::uint32_t pzPDFFontAttributes::getFontFlags() const {
    if (mDoRecalcFontFlags) {
        mFontFlags = computeFontFlags();
        mDoRecalcFontFlags = false;
    }
    return mFontFlags;
}

void pzPDFFontAttributes::calculateFontFlags() {
    mFontFlags = computeFontFlags();
    mDoRecalcFontFlags = false;
}

std::int32_t pzPDFFontAttributes::widthOfGlyph(std::uint32_t glyph) const {
    return glyph < mCharWidths.size() ? mCharWidths[glyph] : mMissingCharWidth;
}

// Replaces the glyph-ordered list by a code-ordered one in the same member. Setting glyph names or
// character glyphs afterwards requests another pass, which again reads the list by glyph, so the
// widths by glyph must then be set anew too.
void pzPDFFontAttributes::reorderCharWidths() const {
    if (!mDoReorderCharWidths)
        return;
    // The table position is the code itself; the first character index only bounds the size.
    const std::uint32_t count =
        mLastCharIndex >= mFirstCharIndex ? mLastCharIndex - mFirstCharIndex + 1 : 0;
    // Codes that find no glyph keep this missing width. With indices 32 to 255 the list has 224
    // places, for codes 0 to 223.
    std::vector<std::int32_t> byCode(count, mMissingCharWidth);
    for (const auto& [key, name] : getEncodingMap()) {
        if (key < 0)
            continue;
        const auto code = static_cast<std::uint32_t>(key);
        // The map is sorted by code, so no later entry can fit either.
        if (code >= count)
            break;
        const std::string glyphName = name.getString();
        const auto named = mGlyphNames->find(glyphName);
        if (named != mGlyphNames->end()) {
            // If code 65 is named "A" and the font has "A" as glyph 36, place 65 receives the
            // width at index 36. The source list must stay intact during the loop, hence the
            // separate result vector.
            byCode[code] = widthOfGlyph(named->second);
            continue;
        }
        // Fonts without post names (CFF outlines, "uniXXXX" names) still know the character.
        if (mCharacterGlyphs == nullptr || glyphName == ".notdef")
            continue;
        // The character comes from the table of the map id, even if the encoding map itself was
        // replaced by a custom one.
        const pzPDFGlyphRow row = pzPDFGlyphRowFor(getEncodingMapID(), key);
        const auto mapped = mCharacterGlyphs->find(row.mChar);
        if (mapped != mCharacterGlyphs->end())
            byCode[code] = widthOfGlyph(mapped->second);
    }
    mCharWidths = std::move(byCode);
    mDoReorderCharWidths = false;
}

std::int32_t pzPDFFontAttributes::getCharWidth(std::uint32_t code) const {
    reorderCharWidths();
    // A code beyond the list answers 0, not the missing width, which applies only to places inside
    // it.
    return code < mCharWidths.size() ? mCharWidths[code] : 0;
}

const std::vector<std::int32_t>& pzPDFFontAttributes::getCharWidths() const {
    reorderCharWidths();
    return mCharWidths;
}

// Compares the stored state without bringing it up to date, and the stale marks take part. Doubles
// are compared exactly.
bool pzPDFFontAttributes::operator==(const pzPDFFontAttributes& other) const {
    const bool sameGlyphs = mGlyphNames == other.mGlyphNames || *mGlyphNames == *other.mGlyphNames;
    const bool sameCharacters =
        mCharacterGlyphs == other.mCharacterGlyphs ||
        (mCharacterGlyphs != nullptr && other.mCharacterGlyphs != nullptr && *mCharacterGlyphs == *other.mCharacterGlyphs);
    return pzPDFFontEncoding::operator==(other) && mFontName == other.mFontName && mFontFlags == other.mFontFlags &&
           mFontBBox == other.mFontBBox && mItalicAngle == other.mItalicAngle && mAscent == other.mAscent &&
           mDescent == other.mDescent && mCapHeight == other.mCapHeight && mStemV == other.mStemV &&
           mCharWidths == other.mCharWidths && sameGlyphs && sameCharacters && mLeading == other.mLeading &&
           mXHeight == other.mXHeight && mStemH == other.mStemH && mAvgCharWidth == other.mAvgCharWidth &&
           mMaxCharWidth == other.mMaxCharWidth && mMissingCharWidth == other.mMissingCharWidth &&
           mWeightClass == other.mWeightClass && mWidthClass == other.mWidthClass &&
           mFirstCharIndex == other.mFirstCharIndex && mLastCharIndex == other.mLastCharIndex &&
           mDefaultChar == other.mDefaultChar && mBreakChar == other.mBreakChar &&
           mIsFixedPitch == other.mIsFixedPitch && mIsSymbolic == other.mIsSymbolic &&
           mUnderlinePosition == other.mUnderlinePosition && mUnderlineThickness == other.mUnderlineThickness &&
           mCharSet == other.mCharSet && mStyle == other.mStyle && mLanguage == other.mLanguage &&
           mFD == other.mFD && mCIDSet == other.mCIDSet && mDoRecalcFontFlags == other.mDoRecalcFontFlags &&
           mDoReorderCharWidths == other.mDoReorderCharWidths;
}

} // namespace Trelvin
