#pragma once

#include "pdf/pzPDFPictureData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

class pzString;

// A picture file read for embedding as an image XObject. The format comes from the name's
// extension; PNG files are read chunk by chunk into what the image object needs. Without an
// alpha channel the zlib data stays as stored and the PNG prediction is declared through
// /DecodeParms; with one, the data is inflated and unfiltered into packed pixels so that the
// alpha bytes can become a soft mask. Other formats are recognised and left empty.
// Every rejected file raises pzExceptionRuntime with its pzErrorConstants code.
class pzPDFXObjectImageFile : public pzPDFPictureData {
public:
    // Largest width or height accepted, and largest unpacked image accepted, in bytes.
    static constexpr std::uint32_t kMaxImageSide = 230400;
    static constexpr std::uint64_t kMaxUnpackedBytes = 256ULL * 1024 * 1024;

    pzPDFXObjectImageFile();
    explicit pzPDFXObjectImageFile(const std::wstring& path);
    // Reads PNG bytes already in memory (the path only names them in error details).
    static pzPDFXObjectImageFile fromPNGBytes(const Bytes& bytes, const std::wstring& name);

    // Two files are the same picture when they have the same path.
    bool operator==(const pzPDFXObjectImageFile& other) const { return mFilePath == other.mFilePath; }
    bool operator!=(const pzPDFXObjectImageFile& other) const { return !(*this == other); }

    // A transparent colour is a colour key; the predictor parameters are given for the data
    // that stays compressed.
    std::int32_t getMaskType() const;
    std::string getDecodeParmsData() const {
        return mIsImageDataCompressed ? predictorParms() : std::string();
    }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    class Reader;

    void setUpFormatID();
    void parseFile();
    void parsePNG(const Bytes& bytes);
    void parseHeader(Reader& reader);
    void parseColorType(std::uint8_t type);
    void parseChunks(Reader& reader);
    void readPaletteData(Reader& reader, std::uint32_t length);
    void readTransparencyData(Reader& reader, std::uint32_t length);
    void unpackAlphaImage();
    [[noreturn]] void fail(std::int32_t code, const char* method, const std::string& detail) const;
    std::string pathText() const;

    std::wstring mFilePath;
    std::uint32_t mFileLength = 0;
    std::uint32_t mCompressionMethod = 0;
    std::uint32_t mFilterMethod = 0;
    std::uint32_t mInterlaceMethod = 0;
};

} // namespace Trelvin
