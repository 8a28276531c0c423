#include "pdf/pzPDFXObjectImageClipboard.h"

#include "io/pzImageOLD.h"
#include "pdf/pzPDFStream.h"
#include "pdf/pzPDFXObjectImage.h"

#include <algorithm>

namespace Trelvin {

pzPDFXObjectImageClipboard::pzPDFXObjectImageClipboard()
    : mFormatID(pzImageOLD::kUnknown), mColorType(pzPDFXObjectImage::kPDFColorTypeUndefined),
      mFilterType(pzPDFStream::kFilterNone) {}

bool pzPDFXObjectImageClipboard::operator==(const pzPDFXObjectImageClipboard& other) const {
    return mFormatID == other.mFormatID && mDoSwitchEndians == other.mDoSwitchEndians &&
           mImageWidth == other.mImageWidth && mImageHeight == other.mImageHeight &&
           mNumOfComponents == other.mNumOfComponents && mBitsPerComponent == other.mBitsPerComponent &&
           mNumOfImageBytesPerPixel == other.mNumOfImageBytesPerPixel &&
           mNumOfMaskBytesPerPixel == other.mNumOfMaskBytesPerPixel &&
           mImageByteOffsetPerPixel == other.mImageByteOffsetPerPixel &&
           mMaskByteOffsetPerPixel == other.mMaskByteOffsetPerPixel && mColorType == other.mColorType &&
           mIsPaletteDataCompressed == other.mIsPaletteDataCompressed && mPaletteData == other.mPaletteData &&
           mIsImageDataCompressed == other.mIsImageDataCompressed && mImageData == other.mImageData &&
           mIsMaskDataCompressed == other.mIsMaskDataCompressed && mMaskData == other.mMaskData &&
           mMatteData == other.mMatteData && mFilterType == other.mFilterType;
}

std::int32_t pzPDFXObjectImageClipboard::getMaskType() const {
    switch (mColorType) {
    case pzPDFXObjectImage::kPDFColorTypeGray:
        return mMaskData.size() >= 2 ? pzPDFXObjectImage::kPDFMaskImage : pzPDFXObjectImage::kPDFMaskNone;
    case pzPDFXObjectImage::kPDFColorTypeRGB:
        return mMaskData.size() >= 6 ? pzPDFXObjectImage::kPDFMaskImage : pzPDFXObjectImage::kPDFMaskNone;
    case pzPDFXObjectImage::kPDFColorTypeIndexed:
        return std::find(mMaskData.begin(), mMaskData.end(), 0) != mMaskData.end() ? pzPDFXObjectImage::kPDFMaskImage
                                                                                   : pzPDFXObjectImage::kPDFMaskNone;
    case pzPDFXObjectImage::kPDFColorTypeGrayWithAlpha:
    case pzPDFXObjectImage::kPDFColorTypeRGBWithAlpha:
        return pzPDFXObjectImage::kPDFSoftMaskImage;
    default:
        return pzPDFXObjectImage::kPDFMaskNone;
    }
}

std::uint32_t pzPDFXObjectImageClipboard::getNumOfInterleavedColorComponents() const {
    switch (mColorType) {
    case pzPDFXObjectImage::kPDFColorTypeRGB:
        return 3;
    case pzPDFXObjectImage::kPDFColorTypeRGBWithAlpha:
        return 4;
    default:
        return 1;
    }
}

std::string pzPDFXObjectImageClipboard::getDecodeParmsData() const {
    return "<< /Predictor 15 /Colors " + std::to_string(getNumOfInterleavedColorComponents()) +
           " /BitsPerComponent " + std::to_string(mBitsPerComponent) + " /Columns " + std::to_string(mImageWidth) +
           " >>";
}

pzPDFXObjectImage::pzPDFXObjectImage(const pzPDFXObjectImageClipboard& clipboard)
    : mWidth(clipboard.getWidth()), mHeight(clipboard.getHeight()),
      mBitsPerComponent(clipboard.getBitsPerComponent()),
      mNumOfImageBytesPerPixel(clipboard.getNumOfImageBytesPerPixel()),
      mNumOfMaskBytesPerPixel(clipboard.getNumOfMaskBytesPerPixel()),
      mImageByteOffsetPerPixel(clipboard.getImageByteOffsetPerPixel()),
      mMaskByteOffsetPerPixel(clipboard.getMaskByteOffsetPerPixel()), mColorType(clipboard.getColorType()),
      mIsPaletteDataCompressed(clipboard.getIsPaletteDataCompressed()), mPaletteData(clipboard.getPaletteData()),
      mIsImageDataCompressed(clipboard.getIsImageDataCompressed()), mImageData(clipboard.getImageData()),
      mMaskType(clipboard.getMaskType()), mIsMaskDataCompressed(clipboard.getIsMaskDataCompressed()),
      mMaskData(clipboard.getMaskData()), mMatteColor(clipboard.getMatteData()),
      mFilterType(clipboard.getFilterType()), mDecodeParms(clipboard.getDecodeParmsData()), mDoInterpolate(true) {
    foldAlpha();
}

} // namespace Trelvin
