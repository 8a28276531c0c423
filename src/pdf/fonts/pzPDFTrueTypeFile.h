#pragma once

#include "macos/FontSynthesis.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Trelvin {

// The metrics of one TrueType or OpenType file, read from its table directory. Every offset,
// length and count is checked against the file's size: a short or corrupt file gives an error
// text and no metrics, never a read outside the bytes. Lengths are in thousandths of the em.
class pzPDFTrueTypeFile {
public:
    // Reads the bytes; isValid() tells whether every required table was usable.
    explicit pzPDFTrueTypeFile(std::vector<std::uint8_t> bytes);
    // A file that could not be made into font bytes, with the reason.
    pzPDFTrueTypeFile(std::vector<std::uint8_t> bytes, const char* error);

    // Largest font a compressed (".z") file may inflate to, and the most bytes a font file
    // itself may hold.
    static constexpr std::size_t kMaxInflatedSize = std::size_t{64} << 20;
    static constexpr std::size_t kMaxFileSize = kMaxInflatedSize;

    // fontconfig's answer for a family in a style: the installed file (empty when no installed
    // family of that name exists), which face of it, which of bold (1) and italic (2) the face
    // lacks and its name is to state, and what the match makes up of the face. A slant the
    // match draws (a family without an italic face) is drawn by the text matrix: italic is then
    // not stated as well, or a reader that slants a stated italic would slant it twice.
    struct Located {
        std::string mPath;
        int mAddStyle = 0;
        std::uint32_t mFaceIndex = 0;
        FontSynthesis mMadeUp;
    };
    static Located locate(const std::wstring& family, bool bold, bool italic);
    // locate, then read.
    static std::shared_ptr<const pzPDFTrueTypeFile> find(const std::wstring& family, bool bold, bool italic,
                                                         int& addStyle);
    // The files read that are kept for later reads, and their bytes together: the file used
    // longest ago leaves first, the one read last stays whatever its size.
    static constexpr std::size_t kMostFilesKept = 64;
    static constexpr std::size_t kMostBytesKept = std::size_t{64} << 20;
    // Reads a file, sharing files already read (keyed by path and the file's device, inode, size
    // and modification time). A path ending in ".z" holds the font Flate-compressed. Null when
    // the path is not a regular file of at most kMaxFileSize bytes that reads.
    static std::shared_ptr<const pzPDFTrueTypeFile> read(const std::string& path);
    // How many files read() has taken from the disk so far (files served from its cache do
    // not count).
    static std::uint64_t getFileReadCount();
    // The bytes of a compressed file inflated; false when they are no zlib stream or the font
    // would exceed kMaxInflatedSize.
    static bool inflate(const std::vector<std::uint8_t>& packed, std::vector<std::uint8_t>& font);

    // Font units to thousandths of the em, rounded half away from zero.
    static std::int32_t scale(std::int32_t value, std::uint32_t unitsPerEm);

    bool isValid() const { return mError.empty() && !mPostScriptName.empty(); }
    const std::string& getError() const { return mError; }
    bool isEmbeddingAllowed() const { return mEmbeddingAllowed; }
    bool hasAllTablesForEmbedding() const;
    const std::vector<std::uint8_t>& getBytes() const { return mBytes; }
    // The bytes Flate-compressed (zlib's default level), made on first use and kept with this
    // parsed file, so every document embedding it shares them; empty when zlib fails. A file
    // changed on disk is parsed anew (see read), so its program is never served stale.
    const std::string& getCompressedBytes() const;
    bool hasTable(const char* tag) const { return mTables.count(tag) != 0; }
    // Table tags with their offsets from the start of the file.
    std::map<std::string, std::uint32_t> getTableOffsets() const;
    std::uint32_t getUnitsPerEm() const { return mUnitsPerEm; }
    std::uint32_t getNumberOfGlyphs() const { return mNumGlyphs; }
    std::uint32_t getNumberOfHMetrics() const { return mNumHMetrics; }

    std::string mPostScriptName;
    bool mHasBBox = false;
    std::int32_t mBBox[4] = {0, 0, 0, 0};
    std::int32_t mAscent = 0;
    std::int32_t mDescent = 0;
    std::int32_t mCapHeight = 0;
    std::int32_t mXHeight = 0;
    std::int32_t mAvgWidth = 0;
    std::uint32_t mWeightClass = 0;
    std::uint32_t mWidthClass = 0;
    // OS/2 character range (every version) and default and break characters (version 2 on).
    std::uint32_t mFirstCharIndex = 32;
    std::uint32_t mLastCharIndex = 65535;
    std::uint32_t mDefaultChar = 0;
    std::uint32_t mBreakChar = 0;
    std::uint32_t mIndexToLocFormat = 0;
    double mItalicAngle = 0.0;
    std::int32_t mUnderlinePosition = 0;
    std::int32_t mUnderlineThickness = 0;
    bool mFixedPitch = false;
    std::vector<std::int32_t> mGlyphWidths;          // by glyph index
    std::map<std::string, std::uint32_t> mGlyphNames; // post names to glyph index
    std::map<char32_t, std::uint32_t> mCharToGlyph;   // the cmap's Unicode subtable
    // A variable font's named instances, the first being the face of index 1 << 16; none for a
    // font of one instance.
    struct NamedInstance {
        std::string mStyle;            // "Bold"
        std::string mPostScriptName;   // its own where the font names it, else made from the family's
    };
    std::vector<NamedInstance> mInstances;

private:
    static Located askFontconfig(const std::wstring& family, bool bold, bool italic);
    void readDirectory();
    void readHead();
    std::map<std::uint32_t, std::string> readNames() const;
    void readName();
    void readInstances(const std::map<std::uint32_t, std::string>& names);
    void readOS2();
    void readHhea();
    void readMaxp();
    void readHmtx();
    void readPost();
    void readCmap();
    void fail(const char* why) { if (mError.empty()) mError = why; }

    struct Table {
        std::uint32_t mOffset;
        std::uint32_t mLength;
    };
    std::vector<std::uint8_t> mBytes;
    std::map<std::string, Table> mTables;
    std::uint32_t mUnitsPerEm = 1000;
    std::uint32_t mNumGlyphs = 0;
    std::uint32_t mNumHMetrics = 0;
    bool mEmbeddingAllowed = true;
    std::string mError;
    struct Compressed;
    std::shared_ptr<Compressed> mCompressed;   // made with the file; filled on first use
};

} // namespace Trelvin
