#pragma once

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

    // Finds the installed file of a family in a style through fontconfig and reads it, sharing
    // files already read (keyed by path, size and time). Null when no installed family of that
    // name exists. addStyle answers which of bold (1) and italic (2) the file lacks.
    static std::shared_ptr<const pzPDFTrueTypeFile> find(const std::wstring& family, bool bold, bool italic,
                                                         int& addStyle);
    static std::shared_ptr<const pzPDFTrueTypeFile> read(const std::string& path);

    // Font units to thousandths of the em, rounded half away from zero.
    static std::int32_t scale(std::int32_t value, std::uint32_t unitsPerEm);

    bool isValid() const { return mError.empty() && !mPostScriptName.empty(); }
    const std::string& getError() const { return mError; }
    bool isEmbeddingAllowed() const { return mEmbeddingAllowed; }
    bool hasAllTablesForEmbedding() const;
    const std::vector<std::uint8_t>& getBytes() const { return mBytes; }

    std::string mPostScriptName;
    std::int32_t mBBox[4] = {0, 0, 0, 0};
    std::int32_t mAscent = 0;
    std::int32_t mDescent = 0;
    std::int32_t mCapHeight = 0;
    std::int32_t mXHeight = 0;
    std::int32_t mAvgWidth = 0;
    std::uint32_t mWeightClass = 0;
    double mItalicAngle = 0.0;
    std::int32_t mUnderlinePosition = 0;
    std::int32_t mUnderlineThickness = 0;
    bool mFixedPitch = false;
    std::vector<std::int32_t> mGlyphWidths;          // by glyph index
    std::map<std::string, std::uint32_t> mGlyphNames; // post names to glyph index
    std::map<char32_t, std::uint32_t> mCharToGlyph;   // the cmap's Unicode subtable

private:
    bool hasTable(const char* tag) const { return mTables.count(tag) != 0; }
    void readDirectory();
    void readHead();
    void readName();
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
};

} // namespace Trelvin
