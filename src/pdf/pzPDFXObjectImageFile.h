#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

// A picture file read for embedding as an image XObject. The format comes from the name's
// extension; PNG files are read chunk by chunk into what the image object needs. Without an
// alpha channel the zlib data stays as stored and the PNG prediction is declared through
// /DecodeParms; with one, the data is inflated and unfiltered into packed pixels so that the
// alpha bytes can become a soft mask. Other formats are recognised and left empty.
// Every rejected file raises pzExceptionRuntime with its pzErrorConstants code.
class pzPDFXObjectImageFile {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Largest width or height accepted, and largest unpacked image accepted, in bytes.
    static constexpr std::uint32_t kMaxImageSide = 230400;
    static constexpr std::uint64_t kMaxUnpackedBytes = 256ULL * 1024 * 1024;

    pzPDFXObjectImageFile();
    explicit pzPDFXObjectImageFile(const std::wstring& path);
    // Reads PNG bytes already in memory (the path only names them in error details).
    static pzPDFXObjectImageFile fromPNGBytes(const Bytes& bytes, const std::wstring& name);

    bool operator==(const pzPDFXObjectImageFile& other) const { return mFilePath == other.mFilePath; }
    bool operator!=(const pzPDFXObjectImageFile& other) const { return !(*this == other); }

    bool isEmpty() const { return mImageWidth == 0 || mImageHeight == 0; }
    std::int32_t getFormatID() const { return mFormatID; }
    std::uint32_t getWidth() const { return mImageWidth; }
    std::uint32_t getHeight() const { return mImageHeight; }
    std::uint32_t getBitsPerComponent() const { return mBitsPerComponent; }
    std::uint32_t getNumOfImageBytesPerPixel() const { return mNumOfImageBytesPerPixel; }
    std::uint32_t getNumOfMaskBytesPerPixel() const { return mNumOfMaskBytesPerPixel; }
    std::uint32_t getImageByteOffsetPerPixel() const { return mImageByteOffsetPerPixel; }
    std::uint32_t getMaskByteOffsetPerPixel() const { return mMaskByteOffsetPerPixel; }
    std::int32_t getColorType() const { return mColorType; }
    bool getIsPaletteDataCompressed() const { return mIsPaletteDataCompressed; }
    const Bytes& getPaletteData() const { return mPaletteData; }
    bool getIsImageDataCompressed() const { return mIsImageDataCompressed; }
    const Bytes& getImageData() const { return mImageData; }
    bool getIsMaskDataCompressed() const { return mIsMaskDataCompressed; }
    const Bytes& getMaskData() const { return mMaskData; }
    const std::vector<double>& getMatteData() const { return mMatteData; }
    std::int32_t getFilterType() const { return mFilterType; }

    std::int32_t getMaskType() const;
    std::string getDecodeParmsData() const;
    std::uint32_t getNumOfInterleavedColorComponents() const;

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
    std::int32_t mFormatID = 0;
    std::uint32_t mImageWidth = 0;
    std::uint32_t mImageHeight = 0;
    std::uint32_t mNumOfComponents = 0;
    std::uint32_t mBitsPerComponent = 0;
    std::uint32_t mNumOfImageBytesPerPixel = 0;
    std::uint32_t mNumOfMaskBytesPerPixel = 0;
    std::uint32_t mImageByteOffsetPerPixel = 0;
    std::uint32_t mMaskByteOffsetPerPixel = 0;
    std::uint32_t mCompressionMethod = 0;
    std::uint32_t mFilterMethod = 0;
    std::uint32_t mInterlaceMethod = 0;
    std::int32_t mColorType = 0;
    bool mIsPaletteDataCompressed = false;
    Bytes mPaletteData;
    bool mIsImageDataCompressed = false;
    Bytes mImageData;
    bool mIsMaskDataCompressed = false;
    Bytes mMaskData;
    std::vector<double> mMatteData;
    std::int32_t mFilterType = 0;
};

} // namespace Trelvin
