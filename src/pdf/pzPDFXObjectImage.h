#pragma once

#include "pdf/pzPDFXObjectForm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

class pzString;

class pzPDFPictureData;
class pzPDFXObjectImageClipboard;
class pzPDFXObjectImageFile;

// One image XObject with its optional mask: the pixels (raw, or a finished Flate stream),
// their layout inside each pixel record, the colour type, the kind of transparency and the
// filter they are written with. Writes the image object's body and, when it has a mask, the
// mask object's body (a colour-key array, a grey mask image or a soft mask).
class pzPDFXObjectImage {
public:
    static constexpr std::int32_t kPDFColorTypeUndefined = 0;
    static constexpr std::int32_t kPDFColorTypeGray = 1;
    static constexpr std::int32_t kPDFColorTypeRGB = 2;
    static constexpr std::int32_t kPDFColorTypeIndexed = 3;
    static constexpr std::int32_t kPDFColorTypeGrayWithAlpha = 4;
    static constexpr std::int32_t kPDFColorTypeRGBWithAlpha = 5;
    static constexpr std::int32_t kPDFMaskNone = 0;
    static constexpr std::int32_t kPDFColorKeyMask = 1;
    static constexpr std::int32_t kPDFMaskImage = 2;
    static constexpr std::int32_t kPDFSoftMaskImage = 3;
    static constexpr std::int32_t kPDFSoftMaskAlphaChannel = 4;

    using Bytes = std::vector<std::uint8_t>;

    pzPDFXObjectImage();
    // With empty mask data, RGB-with-alpha and grey-with-alpha data become RGB or grey with a
    // soft mask read from the alpha bytes of each pixel.
    pzPDFXObjectImage(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerComponent,
                      std::uint32_t imageBytesPerPixel, std::uint32_t maskBytesPerPixel,
                      std::uint32_t imageOffset, std::uint32_t maskOffset, std::int32_t colorType,
                      std::int32_t maskType, std::int32_t filter, const Bytes& imageData,
                      const Bytes& maskData);
    // A picture read for embedding: data with an alpha channel becomes grey or RGB with a
    // soft mask read from the alpha bytes.
    explicit pzPDFXObjectImage(const pzPDFXObjectImageFile& file);
    explicit pzPDFXObjectImage(const pzPDFXObjectImageClipboard& clipboard);

    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    std::int32_t getMaskObjectID() const { return mMaskObjectID; }
    void setMaskObjectID(std::int32_t id) { mMaskObjectID = id; }
    bool hasMask() const { return mMaskType != kPDFMaskNone; }
    std::uint32_t getWidth() const { return mWidth; }
    std::uint32_t getHeight() const { return mHeight; }
    std::int32_t getColorType() const { return mColorType; }
    std::int32_t getMaskType() const { return mMaskType; }
    void setMatteColor(const std::vector<double>& matte) { mMatteColor = matte; }

    void getData(std::string& out) const;
    void getMaskData(std::string& out) const;
    void getColorSpaceData(std::string& out) const;
    void getColorKeyMaskData(std::string& out) const;
    void getMaskImageData(std::string& out) const;
    void getSoftMaskImageData(std::string& out) const;
    void getSoftMaskAlphaChannelData(std::string& out) const;
    bool hasMatteColor() const;
    std::string getMatteColor() const;

    bool operator==(const pzPDFXObjectImage& other) const;
    bool operator!=(const pzPDFXObjectImage& other) const { return !(*this == other); }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzPDFXObjectImage(const pzPDFPictureData& picture, std::int32_t maskType, std::int32_t filter,
                      const std::string& decodeParms);
    void foldAlpha();
    std::uint32_t stride() const { return mNumOfImageBytesPerPixel + mNumOfMaskBytesPerPixel; }
    bool isStencil() const;
    // The count bytes at the offset of every record; with padTo, exactly that many records.
    Bytes pick(const Bytes& source, std::uint32_t count, std::uint32_t offset, std::size_t padTo) const;
    void appendSoftMask(std::string& out, const Bytes& source) const;

    std::int32_t mObjectID = -1;
    std::int32_t mMaskObjectID = -1;
    std::uint32_t mWidth = 0;
    std::uint32_t mHeight = 0;
    std::uint32_t mBitsPerComponent = 0;
    std::uint32_t mNumOfImageBytesPerPixel = 0;
    std::uint32_t mNumOfMaskBytesPerPixel = 0;
    std::uint32_t mImageByteOffsetPerPixel = 0;
    std::uint32_t mMaskByteOffsetPerPixel = 0;
    std::int32_t mColorType = kPDFColorTypeUndefined;
    bool mIsPaletteDataCompressed = false;
    Bytes mPaletteData;
    bool mIsImageDataCompressed = false;
    Bytes mImageData;
    std::int32_t mMaskType = kPDFMaskNone;
    bool mIsMaskDataCompressed = false;
    Bytes mMaskData;
    std::vector<double> mMatteColor;
    std::int32_t mFilterType = 0;
    std::string mDecodeParms;
    pzPDFColorRenderingIntent mRenderingIntent;
    std::string mDecodeArray;
    bool mDoInterpolate = false;
    std::string mAlternates;
    std::int32_t mStructParent = 0;
    std::string mWebCaptureID;
    pzPDFOpenPrepressInterface mOPI;
    std::string mMetaData;
};

} // namespace Trelvin
