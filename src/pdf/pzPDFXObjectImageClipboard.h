#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

// A picture taken from the clipboard for embedding as an image XObject. It offers the same
// reading interface as a picture file, but nothing fills it: it stays empty until a
// clipboard reader gives it pixels.
class pzPDFXObjectImageClipboard {
public:
    using Bytes = std::vector<std::uint8_t>;

    pzPDFXObjectImageClipboard();

    bool operator==(const pzPDFXObjectImageClipboard& other) const;
    bool operator!=(const pzPDFXObjectImageClipboard& other) const { return !(*this == other); }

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

    // As a picture file answers them, except that a transparent colour is a mask image and
    // the predictor parameters are always given.
    std::int32_t getMaskType() const;
    std::string getDecodeParmsData() const;
    std::uint32_t getNumOfInterleavedColorComponents() const;

private:
    std::int32_t mFormatID = 0;
    bool mDoSwitchEndians = true;
    std::uint32_t mImageWidth = 0;
    std::uint32_t mImageHeight = 0;
    std::uint32_t mNumOfComponents = 0;
    std::uint32_t mBitsPerComponent = 0;
    std::uint32_t mNumOfImageBytesPerPixel = 0;
    std::uint32_t mNumOfMaskBytesPerPixel = 0;
    std::uint32_t mImageByteOffsetPerPixel = 0;
    std::uint32_t mMaskByteOffsetPerPixel = 0;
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
