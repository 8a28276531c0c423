#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

// What a picture read for embedding (a file or the clipboard) hands the image object: its
// size, pixel layout, colour type, palette, pixels and transparency, and the filter of its
// data. The readers fill the fields; the image object reads them through the getters.
class pzPDFPictureData {
public:
    using Bytes = std::vector<std::uint8_t>;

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

    // Samples per pixel as the PNG predictor counts them.
    std::uint32_t getNumOfInterleavedColorComponents() const;

    bool operator==(const pzPDFPictureData& other) const;

protected:
    pzPDFPictureData(std::int32_t formatID, std::int32_t filterType);

    // The mask kind of the transparency: a transparent colour becomes the given kind (a
    // colour key or a mask image), an alpha channel a soft mask.
    std::int32_t maskTypeWith(std::int32_t transparentColourMask) const;
    // The PNG predictor parameters of the data.
    std::string predictorParms() const;

    std::int32_t mFormatID;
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
    std::int32_t mFilterType;
};

} // namespace Trelvin
