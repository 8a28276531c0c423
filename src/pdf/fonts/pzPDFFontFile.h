#pragma once

#include "pdf/fonts/pzPDFFontName.h"

#include "macos/FontSynthesis.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Trelvin {

class pzPDFFontAttributes;
class pzPDFTrueTypeFile;
struct pzPDFTrueTypeInstance;

// The font file of one requested font: finds it (TrueType fonts only), fills a font's
// attributes from it, decides whether its program may be embedded and writes the program as
// the body of a stream object. The parsed file is shared between copies and with every other
// font made from the same file. Failures are kept as text and leave the attributes without a
// name, so the font counts as not found.
class pzPDFFontFile {
public:
    static constexpr std::int32_t kAddStyleFlagNone = 0;
    static constexpr std::int32_t kAddStyleFlagBold = 1;
    static constexpr std::int32_t kAddStyleFlagItalic = 2;
    static constexpr std::int32_t kAddStyleFlagBoldItalic = 3;

    pzPDFFontFile(std::int32_t fontType, const pzPDFFontName& name, bool doEmbed);

    // The add-style flag of a style: bold, italic or both.
    static std::int32_t styleFlagOf(bool bold, bool italic);

    // Finds the file of the name, prepares the program when embedding was asked for and reads
    // the metrics into the attributes.
    void setUp(pzPDFFontAttributes& attributes);
    // Finds the file of the requested name: the path (empty when none is found), the face of it
    // (a variable font's named instance in the upper 16 bits, as FreeType and fontconfig count
    // faces), the style that face lacks and what fontconfig's match makes up of it. One body per
    // branch: the default one asks fontconfig which installed face is the family in that style,
    // the Windows one asks the font collection (and fontconfig what its match makes up of the
    // same face).
    void findFontFile();
    // The same for a file found elsewhere, as if found lacking addStyle.
    void setUpFromPath(pzPDFFontAttributes& attributes, const std::string& path, std::int32_t addStyle,
                       std::uint32_t faceIndex = 0);
    // The same with a file already read (fixtures, tests), as if found lacking addStyle.
    void setUp(pzPDFFontAttributes& attributes, std::shared_ptr<const pzPDFTrueTypeFile> file,
               std::int32_t addStyle);

    // Reads the parsed file's metrics into the attributes (the PostScript name with the style
    // suffix of the add-style flag).
    void parseTTFFile(pzPDFFontAttributes& attributes);
    void prepareFontEmbedding();
    void setUpFontDataLengths();
    bool hasFontDataLength(const std::string& key) const { return mFontDataLengths.count(key) != 0; }
    const std::map<std::string, std::uint32_t>& getFontDataLengths() const { return mFontDataLengths; }

    bool doEmbedFont() const;
    // "/FontFile2" for TrueType programs; empty without a loaded program.
    std::string getFontFileKey() const;
    // The program stream's dictionary and data, Flate-compressed (uncompressed, with its true
    // length, should compression fail).
    void getData(std::string& out) const;

    const std::string& getFilePath() const { return mFilePath; }
    bool getIsFileCompressed() const { return mIsFileCompressed; }
    std::int32_t getAddStyleFlag() const { return mAddStyleFlag; }
    // What fontconfig's match makes up of the face, as every other output draws it: its matrix
    // (a slant, for a family without an italic face), which the text matrix applies to the
    // glyphs, and its emboldening, which the name states as a missing bold.
    const FontSynthesis& getMadeUp() const { return mMadeUp; }
    bool getIsEmbeddingAllowed() const { return mIsEmbeddingAllowed; }
    std::uint32_t getMinCharIndex() const { return mMinCharIndex; }
    std::uint32_t getMaxCharIndex() const { return mMaxCharIndex; }
    std::uint32_t getNumberOfGlyphs() const { return mNumberOfGlyphs; }
    std::uint32_t getNumberOfHMetrics() const { return mNumberOfHMetrics; }
    std::uint32_t getIndexToLocFormat() const { return mIndexToLocFormat; }
    double getFontScalingFactor() const { return mFontScalingFactor; }
    const std::string& getErrorMsg() const { return mErrorMsg; }
    bool hasTable(const char* tag) const;
    bool hasAllRequiredTables() const;
    bool hasAllRequiredTablesForFontEmbedding() const;
    const pzPDFTrueTypeFile* getFile() const { return mFile.get(); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

    // The same request, and (so that one embedded and one plain font never merge into one
    // resource) the same embedding request and the same file.
    bool operator==(const pzPDFFontFile& other) const;
    bool operator!=(const pzPDFFontFile& other) const { return !(*this == other); }

private:
    void useFile(std::shared_ptr<const pzPDFTrueTypeFile> file, pzPDFFontAttributes& attributes);
    void useInstance(pzPDFFontAttributes& attributes) const;

    std::int32_t mFontType;
    pzPDFFontName mFontName;
    std::string mFilePath;
    bool mIsFileCompressed = false;
    std::int32_t mFilterType;
    std::string mDecodeParms;
    double mFontScalingFactor = 1.0;
    std::shared_ptr<const pzPDFTrueTypeFile> mFile; // the parsed file; its bytes are the program
    std::uint32_t mFaceIndex = 0;
    // The named instance the face index gives, measured; null for a font's default instance.
    std::shared_ptr<const pzPDFTrueTypeInstance> mInstance;
    std::map<std::string, std::uint32_t> mFontDataLengths;
    bool mDoEmbedFont;
    bool mIsEmbeddingAllowed = true;
    bool mIsCompactFontFormat = false;
    std::int32_t mAddStyleFlag = kAddStyleFlagNone;
    FontSynthesis mMadeUp;
    std::uint32_t mMinCharIndex = 32;
    std::uint32_t mMaxCharIndex = 65535;
    std::uint32_t mNumberOfGlyphs = 0;
    std::uint32_t mNumberOfHMetrics = 0;
    std::uint32_t mIndexToLocFormat = 0;
    std::string mErrorMsg;
};

} // namespace Trelvin
