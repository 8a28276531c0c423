#include "pdf/fonts/pzPDFFontTrueType.h"

#include "pdf/encodings/pzPDFGlyphTables.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "pdf/pzPDFFormat.h"

#include <zlib.h>

#include <cstring>

namespace Trelvin {

namespace {

constexpr std::uint32_t kFirstChar = 0;
constexpr std::uint32_t kLastChar = 255;
constexpr std::uint32_t kFlagFixedPitch = 1;
constexpr std::uint32_t kFlagNonsymbolic = 32;
constexpr std::uint32_t kFlagItalic = 64;

const char* styleSuffix(int addStyle);

} // namespace

std::string pzPDFFontTrueType::escapeName(const std::string& name) {
    static constexpr const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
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

namespace {

const char* styleSuffix(int addStyle) {
    switch (addStyle) {
    case 1:
        return ",Bold";
    case 2:
        return ",Italic";
    case 3:
        return ",BoldItalic";
    default:
        return "";
    }
}

std::string number(double value) {
    return pzPDFFormat::toString(value);
}

} // namespace

pzPDFFontTrueType::pzPDFFontTrueType(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed)
    : pzPDFFontTrueType(name, encoding, embed, nullptr, 0) {}

pzPDFFontTrueType::pzPDFFontTrueType(const pzPDFFontName& name, const pzPDFFontEncoding& encoding, bool embed,
                                     std::shared_ptr<const pzPDFTrueTypeFile> file, int addStyle)
    : pzPDFFontABC(kTrueType), mName(name), mEncoding(encoding), mEmbed(embed) {
    if (file == nullptr)
        file = pzPDFTrueTypeFile::find(name.getFontFamily().getText(), name.getIsBold(), name.getIsItalic(), addStyle);
    // An empty or unusable name counts as no font data: the handle falls back to Helvetica.
    if (file != nullptr && file->isValid() && !escapeName(file->mPostScriptName).empty()) {
        mFile = std::move(file);
        mStyleSuffix = styleSuffix(addStyle);
    }
    setUp();
}

void pzPDFFontTrueType::setUp() {
    mEncoding.setBaseEncoding(pzPDFFontEncoding::kWinAnsiEncoding);
    if (mFile == nullptr)
        return;
    setUnderlinePosition(mFile->mUnderlinePosition);
    setUnderlineThickness(mFile->mUnderlineThickness);
    // Widths by code: the glyph the code page's name gives in the post table; a name the
    // table lacks (CFF fonts, "uniXXXX" names) goes through the cmap by the code's character.
    const std::vector<std::int32_t>& glyphWidths = mFile->mGlyphWidths;
    const std::int32_t missing = glyphWidths.empty() ? 0 : glyphWidths[0];
    auto widthOf = [&](std::uint32_t glyph) { return glyph < glyphWidths.size() ? glyphWidths[glyph] : missing; };
    mWidths.assign(kLastChar - kFirstChar + 1, missing);
    const auto& map = mEncoding.getEncodingMap();
    for (std::uint32_t code = kFirstChar; code <= kLastChar; ++code) {
        const auto entry = map.find(static_cast<std::int32_t>(code));
        if (entry == map.end())
            continue;
        const auto named = mFile->mGlyphNames.find(entry->second.getString());
        if (named != mFile->mGlyphNames.end() && named->second < glyphWidths.size()) {
            mWidths[code - kFirstChar] = glyphWidths[named->second];
            continue;
        }
        if (entry->second.getString() == ".notdef")
            continue;
        const pzPDFGlyphRow row = pzPDFGlyphRowFor(mEncoding.getEncodingMapID(), static_cast<std::int32_t>(code));
        const auto mapped = mFile->mCharToGlyph.find(row.mChar);
        if (mapped != mFile->mCharToGlyph.end())
            mWidths[code - kFirstChar] = widthOf(mapped->second);
    }
}

std::string pzPDFFontTrueType::getFontName() const {
    return mFile != nullptr ? escapeName(mFile->mPostScriptName) + mStyleSuffix : std::string();
}

std::int32_t pzPDFFontTrueType::getCharacterWidth(std::uint32_t code) const {
    return code < mWidths.size() ? mWidths[code] : 0;
}

void pzPDFFontTrueType::getData(std::string& out) const {
    if (mFile == nullptr)
        return;
    out += "<< /Type /Font /Subtype /TrueType /BaseFont /" + getFontName();
    out += " /FirstChar " + std::to_string(kFirstChar) + " /LastChar " + std::to_string(kLastChar);
    out += " /Widths " + pzPDFFormat::toArray(mWidths);
    out += " /FontDescriptor " + std::to_string(mDescriptorObjectID) + " 0 R";
    if (!mEncoding.isEmpty())
        out += " /Encoding " + mEncoding.getData();
    out += " >>";
}

bool pzPDFFontTrueType::hasFontDescriptorData() const {
    return mFile != nullptr;
}

void pzPDFFontTrueType::getFontDescriptorData(std::string& out) const {
    if (mFile == nullptr)
        return;
    const pzPDFTrueTypeFile& f = *mFile;
    std::uint32_t flags = kFlagNonsymbolic;
    if (f.mFixedPitch)
        flags |= kFlagFixedPitch;
    if (f.mItalicAngle != 0.0)
        flags |= kFlagItalic;
    const double ascent = f.mAscent > 0 ? f.mAscent : 1000.0;
    const double capHeight = f.mCapHeight > 0 ? f.mCapHeight : f.mAscent;
    const double stemV = f.mWeightClass > 650 ? 120.0 : 70.0;
    out += "<< /Type /FontDescriptor /FontName /" + getFontName();
    out += " /Flags " + std::to_string(flags);
    out += " /FontBBox [" + std::to_string(f.mBBox[0]) + " " + std::to_string(f.mBBox[1]) + " " +
           std::to_string(f.mBBox[2]) + " " + std::to_string(f.mBBox[3]) + "]";
    out += " /ItalicAngle " + number(f.mItalicAngle) + " /Ascent " + number(ascent) + " /Descent " +
           number(f.mDescent) + " /CapHeight " + number(capHeight) + " /StemV " + number(stemV);
    if (f.mXHeight != 0)
        out += " /XHeight " + number(f.mXHeight);
    if (f.mAvgWidth != 0)
        out += " /AvgWidth " + number(f.mAvgWidth);
    if (!f.mGlyphWidths.empty() && f.mGlyphWidths[0] != 0)
        out += " /MissingWidth " + number(f.mGlyphWidths[0]);
    if (hasFontFileData())
        out += " /FontFile2 " + std::to_string(mDescriptorObjectID + 1) + " 0 R";
    out += " >>";
}

bool pzPDFFontTrueType::hasFontFileData() const {
    return mEmbed && mFile != nullptr && mFile->isEmbeddingAllowed() && mFile->hasAllTablesForEmbedding();
}

void pzPDFFontTrueType::getFontFileData(std::string& out) const {
    if (!hasFontFileData())
        return;
    const std::vector<std::uint8_t>& bytes = mFile->getBytes();
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    const bool compressed = compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(),
                                     static_cast<uLong>(bytes.size())) == Z_OK;
    out += "<< /Length1 " + std::to_string(bytes.size());
    if (compressed) {
        packed.resize(size);
        out += " /Filter /FlateDecode /Length " + std::to_string(size) + " >>\r\nstream\r\n" + packed;
    } else {
        // Without compression the program still goes in whole, with its true length.
        out += " /Length " + std::to_string(bytes.size()) + " >>\r\nstream\r\n";
        out.append(bytes.begin(), bytes.end());
    }
    out += "\r\nendstream";
}

bool pzPDFFontTrueType::operator==(const pzPDFFontTrueType& other) const {
    return pzPDFFontABC::operator==(other) && mName == other.mName && mEncoding == other.mEncoding &&
           mEmbed == other.mEmbed && mFile == other.mFile && mStyleSuffix == other.mStyleSuffix;
}

} // namespace Trelvin
