#pragma once

#include "base/pzString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Trelvin {

// A PDF font encoding. This holds the part that orders a font's widths by code: the code-page
// map id and the map from one-byte codes to glyph names that the id's table fills.
class pzPDFFontEncoding {
public:
    using EncodingMap = std::map<std::int32_t, pzString>;

    // Code-page map ids. Every other value selects code page 1252.
    static constexpr std::int32_t kEncoding_CP874 = 874;
    static constexpr std::int32_t kEncoding_CP1250 = 1250;
    static constexpr std::int32_t kEncoding_CP1251 = 1251;
    static constexpr std::int32_t kEncoding_CP1252 = 1252;
    static constexpr std::int32_t kEncoding_CP1253 = 1253;
    static constexpr std::int32_t kEncoding_CP1254 = 1254;
    static constexpr std::int32_t kEncoding_CP1255 = 1255;
    static constexpr std::int32_t kEncoding_CP1257 = 1257;
    static constexpr std::int32_t kEncoding_CP1258 = 1258;
    static constexpr std::int32_t kEncoding_ISO_8859_1 = 88591;
    static constexpr std::int32_t kEncoding_ISO_8859_2 = 88592;
    static constexpr std::int32_t kEncoding_ISO_8859_4 = 88594;
    static constexpr std::int32_t kEncoding_ISO_8859_5 = 88595;
    static constexpr std::int32_t kEncoding_ISO_8859_7 = 88597;
    static constexpr std::int32_t kEncoding_ISO_8859_9 = 88599;
    static constexpr std::int32_t kEncoding_ISO_8859_11 = 885911;
    static constexpr std::int32_t kEncoding_ISO_8859_15 = 885915;
    static constexpr std::int32_t kEncoding_ISO_8859_16 = 885916;
    static constexpr std::int32_t kEncoding_KOI8_R = 81;
    static constexpr std::int32_t kEncoding_KOI8_U = 82;

    static constexpr std::int32_t kUndefinedObjectID = -1;

    // Base encodings a font dictionary can name. The implicit one leaves the font's built-in
    // encoding in force and, without differences, writes no /Encoding entry at all.
    static constexpr std::int32_t kImplicitBaseEncoding = -1;
    static constexpr std::int32_t kStandardEncoding = 0;
    static constexpr std::int32_t kWinAnsiEncoding = 1;
    static constexpr std::int32_t kMacRomanEncoding = 2;
    static constexpr std::int32_t kMacExpertEncoding = 3;

    // Entries of a /Differences array: code to a PDF name with its leading slash.
    using Differences = std::map<std::int32_t, pzString>;
    // Old glyph names and the names that replaced them.
    using GlyphNameCorrections = std::map<pzString, pzString>;

    // The standard Macintosh glyph order that TrueType post tables of formats 1 and 2 refer to.
    static constexpr std::uint32_t kNumOfMacGlyphNames = 258;
    static const char* const kMacGlyphNames[kNumOfMacGlyphNames];

    pzPDFFontEncoding();
    explicit pzPDFFontEncoding(std::int32_t baseEncoding);
    pzPDFFontEncoding(std::int32_t baseEncoding, std::int32_t encodingMapID);
    pzPDFFontEncoding(std::int32_t baseEncoding, std::int32_t encodingMapID, const Differences& differences);
    pzPDFFontEncoding(const pzPDFFontEncoding&) = default;
    pzPDFFontEncoding& operator=(const pzPDFFontEncoding&) = default;
    ~pzPDFFontEncoding() = default;

    // Re-points the encoding and writes the new table over the present map without clearing
    // it: codes the new table leaves absent keep what they held.
    void setEncodingMap(std::int32_t encodingMapID);
    // Replaces the map as a whole; the table of the id is not written.
    void setEncodingMap(std::int32_t encodingMapID, const EncodingMap& encodingMap);

    const EncodingMap& getEncodingMap() const { return mEncodingMap; }
    std::int32_t getEncodingMapID() const { return mEncodingMapID; }
    std::int32_t getBaseEncoding() const { return mBaseEncoding; }
    std::int32_t getObjectID() const { return mObjectID; }   // the PDF object, once the writer gives one
    void setObjectID(std::int32_t id) { mObjectID = id; }

    // The base encoding's PDF name ("/WinAnsiEncoding"); unknown ids and the implicit one
    // answer "/StandardEncoding".
    pzString getBaseEncodingName() const;
    void setBaseEncoding(std::int32_t baseEncoding) { mBaseEncoding = baseEncoding; }
    bool hasBaseEncoding() const { return mBaseEncoding != kImplicitBaseEncoding; }

    const Differences& getDifferences() const { return mDifferences; }
    void setDifferences(const Differences& differences) { mDifferences = differences; }
    bool hasDifferences() const { return !mDifferences.empty(); }

    // True when a font dictionary needs no /Encoding entry for this encoding.
    bool isEmpty() const { return !hasBaseEncoding() && !hasDifferences(); }
    // The /Encoding value: the base encoding's name, or an encoding dictionary when
    // differences exist.
    std::string getData() const;

    // The same 33 pairs in every encoding; they travel with its value, nothing looks names up
    // in them while writing.
    const GlyphNameCorrections& getGlyphNameCorrections() const { return *mGlyphNameCorrections; }
    void setUpGlyphNameCorrections();

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

    // The object number takes no part: equal encodings share one font resource.
    bool operator==(const pzPDFFontEncoding& other) const;
    bool operator!=(const pzPDFFontEncoding& other) const { return !(*this == other); }

private:
    // Writes the table that mEncodingMapID selects into mEncodingMap, code by code (inserting
    // or overwriting, never removing).
    void setUpEncodingMap();

    std::int32_t mObjectID = kUndefinedObjectID;
    std::int32_t mBaseEncoding = kImplicitBaseEncoding;
    std::int32_t mEncodingMapID = kEncoding_CP1252;
    EncodingMap mEncodingMap;
    Differences mDifferences;
    // Shared between copies (every text call copies encodings several times); a change
    // replaces the shared table instead of writing into it.
    std::shared_ptr<const GlyphNameCorrections> mGlyphNameCorrections;
};

} // namespace Trelvin
