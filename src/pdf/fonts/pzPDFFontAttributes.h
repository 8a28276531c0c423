#pragma once

#include "pdf/encodings/pzPDFFontEncoding.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Trelvin {

// Everything the writer knows about one font's metrics, in thousandths of the em: names,
// flags, box, vertical metrics, stems and widths. Widths arrive by glyph index (as a font file
// gives them) and are turned into widths by character code on first use, through the
// encoding's code-to-glyph-name map and the font's glyph names; a code whose name the font
// lacks takes its glyph from the font's character map by the character its code page places
// there. Widths given by code are used as they are.
class pzPDFFontAttributes : public pzPDFFontEncoding {
public:
    using GlyphNames = std::map<std::string, std::uint32_t>;
    using CharacterGlyphs = std::map<char32_t, std::uint32_t>;

    // Bit numbers of the descriptor flags (bit 1 has value 1).
    static constexpr std::uint32_t kFixedPitch = 1;
    static constexpr std::uint32_t kSerif = 2;
    static constexpr std::uint32_t kSymbolic = 3;
    static constexpr std::uint32_t kScript = 4;
    static constexpr std::uint32_t kNonsymbolic = 6;
    static constexpr std::uint32_t kItalic = 7;
    static constexpr std::uint32_t kAllCap = 17;
    static constexpr std::uint32_t kSmallCap = 18;
    static constexpr std::uint32_t kForceBold = 19;

    pzPDFFontAttributes();
    explicit pzPDFFontAttributes(const pzPDFFontEncoding& encoding);

    void setFontName(const std::string& name) { mFontName = name; }
    void setFontBBox(const std::string& box) { mFontBBox = box; }
    void setCharSet(const std::string& text) { mCharSet = text; }
    void setStyle(const std::string& text) { mStyle = text; }
    void setLanguage(const std::string& text) { mLanguage = text; }
    void setFD(const std::string& text) { mFD = text; }
    void setCIDSet(const std::string& text) { mCIDSet = text; }
    // A stored value is answered unchanged until the angle, pitch or symbol flag changes.
    void setFontFlags(std::uint32_t flags);
    void setItalicAngle(double angle);
    void setIsFixedPitch(bool fixed);
    void setIsSymbolic(bool symbolic);
    void setAscent(double value) { mAscent = value; }
    void setDescent(double value) { mDescent = value; }
    void setCapHeight(double value) { mCapHeight = value; }
    void setStemV(double value) { mStemV = value; }
    void setLeading(double value) { mLeading = value; }
    void setXHeight(double value) { mXHeight = value; }
    void setStemH(double value) { mStemH = value; }
    void setAvgCharWidth(std::int32_t value) { mAvgCharWidth = value; }
    void setMaxCharWidth(std::int32_t value) { mMaxCharWidth = value; }
    void setMissingCharWidth(std::int32_t value) { mMissingCharWidth = value; }
    void setUnderlinePosition(std::int32_t value) { mUnderlinePosition = value; }
    void setUnderlineThickness(std::int32_t value) { mUnderlineThickness = value; }
    void setWeightClass(std::uint32_t value) { mWeightClass = value; }
    void setWidthClass(std::uint32_t value) { mWidthClass = value; }
    void setFirstCharIndex(std::uint32_t value) { mFirstCharIndex = value; }
    void setLastCharIndex(std::uint32_t value) { mLastCharIndex = value; }
    void setDefaultChar(std::uint32_t value) { mDefaultChar = value; }
    void setBreakChar(std::uint32_t value) { mBreakChar = value; }
    // Widths already by character code: used without reordering.
    void setCharWidths(std::uint32_t count, const std::int32_t* widths);
    // Widths by glyph index: reordered by code on first use.
    void setCharWidths(const std::vector<std::int32_t>& widths);
    void setGlyphNames(const GlyphNames& names);
    // The same without a copy: a font file's parsed names, shared by every font made from it.
    void setGlyphNames(std::shared_ptr<const GlyphNames> names);
    // The font's Unicode character map; it serves codes whose glyph names the font lacks.
    void setCharacterGlyphs(std::shared_ptr<const CharacterGlyphs> glyphs);

    const std::string& getFontName() const { return mFontName; }
    const std::string& getFontBBox() const { return mFontBBox; }
    const std::string& getCharSet() const { return mCharSet; }
    const std::string& getStyle() const { return mStyle; }
    const std::string& getLanguage() const { return mLanguage; }
    const std::string& getFD() const { return mFD; }
    const std::string& getCIDSet() const { return mCIDSet; }
    double getItalicAngle() const { return mItalicAngle; }
    double getAscent() const;     // 1000 when none is known
    double getDescent() const { return mDescent; }
    double getCapHeight() const;  // the stored ascent when none is known
    double getStemV() const;      // 70, or 120 for heavy weights, when none is known
    double getLeading() const { return mLeading; }
    double getXHeight() const { return mXHeight; }
    double getStemH() const { return mStemH; }
    double getAvgCharWidth() const { return mAvgCharWidth; }
    double getMaxCharWidth() const { return mMaxCharWidth; }
    double getMissingCharWidth() const { return mMissingCharWidth; }
    std::uint32_t getWeightClass() const { return mWeightClass; }
    std::uint32_t getWidthClass() const { return mWidthClass; }
    std::uint32_t getFirstCharIndex() const { return mFirstCharIndex; }
    std::uint32_t getLastCharIndex() const { return mLastCharIndex; }
    std::uint32_t getDefaultChar() const { return mDefaultChar; }
    std::uint32_t getBreakChar() const { return mBreakChar; }
    bool getIsFixedPitch() const { return mIsFixedPitch; }
    bool getIsSymbolic() const { return mIsSymbolic; }
    std::int32_t getUnderlinePosition() const { return mUnderlinePosition; }
    std::int32_t getUnderlineThickness() const { return mUnderlineThickness; }
    const GlyphNames& getGlyphNames() const { return *mGlyphNames; }

    std::uint32_t getFontFlags() const;
    void calculateFontFlags();
    // The width of a code; 0 at or beyond the end of the table.
    std::int32_t getCharWidth(std::uint32_t code) const;
    const std::vector<std::int32_t>& getCharWidths() const;
    // Turns widths by glyph into widths by code now; nothing when they already are by code.
    void reorderCharWidths() const;
    bool hasCharWidthsByCode() const { return !mDoReorderCharWidths; }

    bool hasLeading() const { return mLeading != 0.0; }
    bool hasXHeight() const { return mXHeight != 0.0; }
    bool hasStemH() const { return mStemH != 0.0; }
    bool hasAvgCharWidth() const { return mAvgCharWidth != 0; }
    bool hasMaxCharWidth() const { return mMaxCharWidth != 0; }
    bool hasMissingCharWidth() const { return mMissingCharWidth != 0; }
    bool hasCharSet() const { return !mCharSet.empty(); }
    bool hasStyle() const { return !mStyle.empty(); }
    bool hasLanguage() const { return !mLanguage.empty(); }
    bool hasFD() const { return !mFD.empty(); }
    bool hasCIDSet() const { return !mCIDSet.empty(); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

    bool operator==(const pzPDFFontAttributes& other) const;
    bool operator!=(const pzPDFFontAttributes& other) const { return !(*this == other); }

private:
    std::uint32_t computeFontFlags() const;
    std::int32_t widthOfGlyph(std::uint32_t glyph) const;

    std::string mFontName;
    mutable std::uint32_t mFontFlags = 0;
    std::string mFontBBox;
    double mItalicAngle = 0.0;
    double mAscent = 0.0;
    double mDescent = 0.0;
    double mCapHeight = 0.0;
    double mStemV = 0.0;
    mutable std::vector<std::int32_t> mCharWidths;
    // Shared: a font file's glyph names run to thousands of entries and fonts are copied
    // for every text call. Never written through; a change replaces the pointer.
    std::shared_ptr<const GlyphNames> mGlyphNames;
    std::shared_ptr<const CharacterGlyphs> mCharacterGlyphs;
    double mLeading = 0.0;
    double mXHeight = 0.0;
    double mStemH = 0.0;
    std::int32_t mAvgCharWidth = 0;
    std::int32_t mMaxCharWidth = 0;
    std::int32_t mMissingCharWidth = 0;
    std::uint32_t mWeightClass = 0;
    std::uint32_t mWidthClass = 0;
    std::uint32_t mFirstCharIndex = 0;
    std::uint32_t mLastCharIndex = 255;
    std::uint32_t mDefaultChar = 0;
    std::uint32_t mBreakChar = 0;
    bool mIsFixedPitch = false;
    bool mIsSymbolic = false;
    std::int32_t mUnderlinePosition = -1;
    std::int32_t mUnderlineThickness = -1;
    std::string mCharSet;
    std::string mStyle;
    std::string mLanguage;
    std::string mFD;
    std::string mCIDSet;
    mutable bool mDoRecalcFontFlags = true;
    mutable bool mDoReorderCharWidths = true;
};

} // namespace Trelvin
