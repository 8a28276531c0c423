/*
 * Turns one requested TrueType font into descriptor values and, where embedding is asked for, a
 * program stream. Set-up locates or receives a parsed file, measures the named instance if the
 * face index asks for one, records the stream lengths and then fills the attributes, laying an
 * instance's own values over the default ones. The writing half, getFontFileKey() and getData(),
 * depends on the file and the lengths that set-up left behind, so set-up has to come first.
 */
#include "pdf/fonts/pzPDFFontFile.h"

#include "pdf/fonts/pzPDFFontABC.h"
#include "pdf/fonts/pzPDFFontAttributes.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "pdf/fonts/pzPDFTrueTypeInstance.h"
#include "pdf/pzPDFFormat.h"
#include "pdf/pzPDFStream.h"


namespace Trelvin {

namespace {

// The flags are bits, so 3 means bold and italic together. A face named "Foo" that lacks bold
// (flag 1) becomes "Foo,Bold"; flag 0 leaves the name unchanged.
const char* styleSuffix(std::int32_t addStyle) {
    switch (addStyle) {
    case pzPDFFontFile::kAddStyleFlagBold:
        return ",Bold";
    case pzPDFFontFile::kAddStyleFlagItalic:
        return ",Italic";
    case pzPDFFontFile::kAddStyleFlagBoldItalic:
        return ",BoldItalic";
    default:
        return "";
    }
}

// Multiple master fonts count as Type 1 here and get the same three lengths and the same file key.
bool isType1(std::int32_t type) {
    return type == pzPDFFontABC::kType1 || type == pzPDFFontABC::kMMType1;
}

// The size test has to come first: the sizes are unsigned, so for a text shorter than the tail the
// subtraction would wrap to a huge position.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

pzPDFFontFile::pzPDFFontFile(std::int32_t fontType, const pzPDFFontName& name, bool doEmbed)
    : mFontType(fontType), mFontName(name), mFilterType(pzPDFStream::kFilterFlate), mDoEmbedFont(doEmbed) {}

// Bold is 1 and italic is 2, so both give 3, which is kAddStyleFlagBoldItalic. That is what lets
// useFile() OR a style into a flag already set.
std::int32_t pzPDFFontFile::styleFlagOf(bool bold, bool italic) {
    return (bold ? kAddStyleFlagBold : kAddStyleFlagNone) | (italic ? kAddStyleFlagItalic : kAddStyleFlagNone);
}

void pzPDFFontFile::setUp(pzPDFFontAttributes& attributes) {
    mFilePath.clear();
    mAddStyleFlag = kAddStyleFlagNone;
    mFaceIndex = 0;
    mMadeUp = {};
    if (mFontType != pzPDFFontABC::kTrueType)
        return;
    findFontFile();
    if (!mFilePath.empty()) {
        // setUpFromPath() takes the path by reference and assigns it to mFilePath; the local copy
        // keeps the argument apart from the member being written.
        const std::string path = mFilePath;
        setUpFromPath(attributes, path, mAddStyleFlag, mFaceIndex);
    }
}

void pzPDFFontFile::setUpFromPath(pzPDFFontAttributes& attributes, const std::string& path, std::int32_t addStyle,
                                  std::uint32_t faceIndex) {
    mFilePath = path;
    mAddStyleFlag = addStyle;
    mFaceIndex = faceIndex;
    // A compressed file says so by its suffix; a ".z" inside a folder name says nothing.
    mIsFileCompressed = endsWith(mFilePath, ".z");
    // Null is reported here as a file that could not be opened. A non-null result can still carry
    // an error text, which useFile() checks.
    auto file = pzPDFTrueTypeFile::read(mFilePath);
    if (file == nullptr) {
        mErrorMsg = "Unable to open font file: " + mFilePath;
        return;
    }
    useFile(std::move(file), attributes);
}

void pzPDFFontFile::setUp(pzPDFFontAttributes& attributes, std::shared_ptr<const pzPDFTrueTypeFile> file,
                          std::int32_t addStyle) {
    // Face index 0 names no instance, so a file handed in this way is read at its default
    // instance. The path stays empty because none is known.
    mFilePath.clear();
    mAddStyleFlag = addStyle;
    mFaceIndex = 0;
    mMadeUp = {};
    if (mFontType != pzPDFFontABC::kTrueType || file == nullptr)
        return;
    useFile(std::move(file), attributes);
}

void pzPDFFontFile::useFile(std::shared_ptr<const pzPDFTrueTypeFile> file, pzPDFFontAttributes& attributes) {
    mFile = std::move(file);
    // Only the upper 16 bits select an instance: 0x00030000 gives 3 and is measured, 0x00000001
    // gives 0 and is not. A file with an error text is not measured at all.
    const bool named = (mFaceIndex >> 16) != 0;
    mInstance = named && mFile->getError().empty() ? pzPDFTrueTypeInstance::measure(*mFile, mFaceIndex)
                                                   : nullptr;
    // An instance that cannot be measured is saved as a static family's missing style is: the
    // file's default instance under the requested style's name, never as the plain face.
    if (named && mInstance == nullptr)
        mAddStyleFlag |= styleFlagOf(mFontName.getIsBold(), mFontName.getIsItalic());
    // A variable font without a PostScript name of its own still names each instance.
    if (!mFile->getError().empty() || (mFile->mPostScriptName.empty() && mInstance == nullptr)) {
        // rfind() with position 0 can match only at the start, so this is a prefix test on the
        // parser's error text. Changing that wording in the parser changes which message appears
        // here.
        const bool undecodable = mFile->getError().rfind("Unable to decode", 0) == 0;
        mErrorMsg = (undecodable ? "Unable to decode font file: " : "Invalid font file: ") + mFilePath;
        // With the file gone, getFontFileKey() returns an empty key and doEmbedFont() returns
        // false, so an invalid file is not written.
        mFile.reset();
        mInstance.reset();
        return;
    }
    prepareFontEmbedding();
    if (mErrorMsg.empty())
        parseTTFFile(attributes);
}

void pzPDFFontFile::parseTTFFile(pzPDFFontAttributes& attributes) {
    if (mFile == nullptr)
        return;
    const pzPDFTrueTypeFile& f = *mFile;
    // Factor from font units to thousandths of an em, the unit PDF uses for glyph metrics: 2048
    // units per em give 0.48828125, 1000 give 1.
    mFontScalingFactor = 1000.0 / f.getUnitsPerEm();
    if (f.mHasBBox)
        attributes.setFontBBox("[" + std::to_string(f.mBBox[0]) + " " + std::to_string(f.mBBox[1]) + " " +
                               std::to_string(f.mBBox[2]) + " " + std::to_string(f.mBBox[3]) + "]");
    // The PostScript name may be empty here when an instance was measured; useInstance() then puts
    // the instance's name in its place.
    attributes.setFontName(f.mPostScriptName + styleSuffix(mAddStyleFlag));
    mIsEmbeddingAllowed = f.isEmbeddingAllowed();
    // Without an OS/2 table these attributes are left as they were, and so are the members for the
    // character range, which start at 32 and 65535.
    if (f.hasTable("OS/2")) {
        attributes.setAvgCharWidth(f.mAvgWidth);
        attributes.setWeightClass(f.mWeightClass);
        attributes.setWidthClass(f.mWidthClass);
        mMinCharIndex = f.mFirstCharIndex;
        mMaxCharIndex = f.mLastCharIndex;
        attributes.setXHeight(f.mXHeight);
        attributes.setCapHeight(f.mCapHeight);
        attributes.setDefaultChar(f.mDefaultChar);
        attributes.setBreakChar(f.mBreakChar);
    }
    mNumberOfGlyphs = f.getNumberOfGlyphs();
    mNumberOfHMetrics = f.getNumberOfHMetrics();
    mIndexToLocFormat = f.mIndexToLocFormat;
    attributes.setAscent(f.mAscent);
    attributes.setDescent(f.mDescent);
    attributes.setCharWidths(f.mGlyphWidths);
    // Glyph 0 is the glyph TrueType shows for missing characters, so its width serves for codes
    // without one. The empty check avoids reading past an empty list.
    attributes.setMissingCharWidth(f.mGlyphWidths.empty() ? 0 : f.mGlyphWidths[0]);
    attributes.setItalicAngle(f.mItalicAngle);
    attributes.setUnderlinePosition(f.mUnderlinePosition);
    attributes.setUnderlineThickness(f.mUnderlineThickness);
    attributes.setIsFixedPitch(f.mFixedPitch);
    // Shared with the parsed file: no copy of thousands of names per font.
    attributes.setGlyphNames(std::shared_ptr<const pzPDFFontAttributes::GlyphNames>(mFile, &f.mGlyphNames));
    // The pointer addresses one member but owns the whole parsed file, so the map stays valid for
    // the attributes even after this object has dropped the file.
    attributes.setCharacterGlyphs(std::shared_ptr<const pzPDFFontAttributes::CharacterGlyphs>(mFile, &f.mCharToGlyph));
    // This must come last, as it overwrites the name, widths, ascent and other values set above
    // from the default instance.
    if (mInstance != nullptr)
        useInstance(attributes);
}

// A variable font's tables hold its default instance: what varies with the coordinates is taken
// at the named instance's own, and the descriptor follows from them as a static face's does
// from its tables (its stem from its weight, its italic flag from its angle).
void pzPDFFontFile::useInstance(pzPDFFontAttributes& attributes) const {
    const pzPDFTrueTypeInstance& instance = *mInstance;
    attributes.setFontName(instance.mPostScriptName + styleSuffix(mAddStyleFlag));
    attributes.setCharWidths(instance.mGlyphWidths);
    attributes.setMissingCharWidth(instance.mGlyphWidths.empty() ? 0 : instance.mGlyphWidths[0]);
    // Zero means the instance gives no weight, so the weight read from the file's tables stays.
    // The slant below is guarded in the same way by its own flag.
    if (instance.mWeightClass != 0)
        attributes.setWeightClass(instance.mWeightClass);
    if (instance.mHasSlant)
        attributes.setItalicAngle(instance.mItalicAngle);
    attributes.setAscent(instance.mAscent);
    attributes.setDescent(instance.mDescent);
    // The same condition as in parseTTFFile(): a file without this table gets these values from
    // neither step.
    if (mFile->hasTable("OS/2")) {
        attributes.setAvgCharWidth(instance.mAvgWidth);
        attributes.setXHeight(instance.mXHeight);
        attributes.setCapHeight(instance.mCapHeight);
    }
}

void pzPDFFontFile::prepareFontEmbedding() {
    // Without an embedding request the length map is not filled, and getFontFileKey() takes an
    // empty map to mean that there is no program to write.
    if (!mDoEmbedFont || mFile == nullptr)
        return;
    setUpFontDataLengths();
}

void pzPDFFontFile::setUpFontDataLengths() {
    mFontDataLengths.clear();
    const auto size = static_cast<std::uint32_t>(mFile != nullptr ? mFile->getBytes().size() : 0);
    // This is the uncompressed size. getData() does not use this entry; it writes a /Length of its
    // own for the bytes that really go into the stream.
    mFontDataLengths["/Length"] = size;
    // The whole Type 1 program is counted as its first section, with the other two at zero.
    if (isType1(mFontType)) {
        mFontDataLengths["/Length1"] = size;
        mFontDataLengths["/Length2"] = 0;
        mFontDataLengths["/Length3"] = 0;
    } else if (mFontType == pzPDFFontABC::kTrueType) {
        mFontDataLengths["/Length1"] = size;
    }
}

bool pzPDFFontFile::hasTable(const char* tag) const {
    return mFile != nullptr && mFile->hasTable(tag);
}

bool pzPDFFontFile::hasAllRequiredTables() const {
    for (const char* tag : {"name", "cmap", "maxp", "hmtx", "hhea", "post"})
        if (!hasTable(tag))
            return false;
    return true;
}

bool pzPDFFontFile::hasAllRequiredTablesForFontEmbedding() const {
    return mFile != nullptr && mFile->hasAllTablesForEmbedding();
}

// getData() tests only for a file and recorded lengths, so the embedding permission and the
// instance have to be checked here before a program is written.
bool pzPDFFontFile::doEmbedFont() const {
    // A variable font's program draws its default instance wherever a reader loads it: another
    // instance is referred to by its name and widths instead.
    const bool drawsItsProgram = mInstance == nullptr || mInstance->mAtDefault;
    return mDoEmbedFont && mIsEmbeddingAllowed && drawsItsProgram && hasAllRequiredTablesForFontEmbedding();
}

// An empty key also means "no program": getData() relies on it before it dereferences mFile.
std::string pzPDFFontFile::getFontFileKey() const {
    if (mFile == nullptr || mFontDataLengths.empty())
        return {};
    if (mFontType == pzPDFFontABC::kTrueType)
        return "/FontFile2";
    if (isType1(mFontType))
        return mIsCompactFontFormat ? "/FontFile3" : "/FontFile";
    if (mFontType == pzPDFFontABC::kCIDFontType0 && mIsCompactFontFormat)
        return "/FontFile3";
    return {};
}

void pzPDFFontFile::getData(std::string& out) const {
    if (getFontFileKey().empty())
        return;
    const std::vector<std::uint8_t>& bytes = mFile->getBytes();
    out += "<<";
    if (isType1(mFontType) && mIsCompactFontFormat)
        out += " /Subtype /Type1C";
    if (mFontType == pzPDFFontABC::kCIDFontType0)
        out += " /Subtype /CIDFontType0C";
    auto length = [this](const char* key) {
        const auto found = mFontDataLengths.find(key);
        return std::to_string(found != mFontDataLengths.end() ? found->second : 0);
    };
    if (isType1(mFontType))
        out += std::string(" /Length1 ") + length("/Length1") + " /Length2 " + length("/Length2") + " /Length3 " +
               length("/Length3");
    else if (mFontType == pzPDFFontABC::kTrueType)
        out += " /Length1 " + length("/Length1");
    // A named empty string gives both branches of the conditional the same kind of value, so the
    // compressed bytes can be bound by reference. An empty result selects the uncompressed path
    // below.
    static const std::string kNothing;
    const std::string& packed = mFilterType == pzPDFStream::kFilterFlate ? mFile->getCompressedBytes() : kNothing;
    const bool compressed = !packed.empty();
    // Without compression the program still goes in whole, with its true length.
    if (compressed)
        out += pzPDFFormat::toFilter(pzPDFStream::kFilterFlate);
    if (!mDecodeParms.empty())
        out += " /DecodeParms " + mDecodeParms;
    // /Length counts the bytes as stored, without the line breaks around them. A 3000-byte
    // TrueType program packed into 1200 bytes gets /Length 1200 and /Length1 3000.
    out += " /Length " + std::to_string(compressed ? packed.size() : bytes.size()) + " >>\r\nstream\r\n";
    if (compressed)
        out += packed;
    else
        out.append(bytes.begin(), bytes.end());
    out += "\r\nendstream";
}

bool pzPDFFontFile::operator==(const pzPDFFontFile& other) const {
    // Files read twice (changed on disk, or given as bytes) count by their bytes.
    const bool sameFile = mFile == other.mFile ||
                          (mFile != nullptr && other.mFile != nullptr && mFile->getBytes() == other.mFile->getBytes());
    // The measured instance needs no comparison of its own, since it follows from the file and the
    // face index.
    return mFontType == other.mFontType && mFontName == other.mFontName &&
           mDoEmbedFont == other.mDoEmbedFont && sameFile && mFaceIndex == other.mFaceIndex &&
           mAddStyleFlag == other.mAddStyleFlag && mMadeUp == other.mMadeUp;
}

} // namespace Trelvin
