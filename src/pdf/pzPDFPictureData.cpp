/*
 * Holds the decisions that follow from a picture's colour type, and the step that turns a picture
 * into an image object. A derived class fills the fields; maskTypeWith and predictorParms then
 * yield values of the kind that the pzPDFXObjectImage constructor at the end takes beside the
 * picture.
 */
#include "pdf/pzPDFPictureData.h"

#include "pdf/pzPDFXObjectImage.h"

#include <algorithm>

namespace Trelvin {

// Starts with the undefined colour type, for which the switches below have no case: until a reader
// sets another, there is no mask and one component.
pzPDFPictureData::pzPDFPictureData(std::int32_t formatID, std::int32_t filterType)
    : mFormatID(formatID), mColorType(pzPDFXObjectImage::kPDFColorTypeUndefined), mFilterType(filterType) {}

bool pzPDFPictureData::operator==(const pzPDFPictureData& other) const {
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

std::int32_t pzPDFPictureData::maskTypeWith(std::int32_t transparentColourMask) const {
    switch (mColorType) {
    case pzPDFXObjectImage::kPDFColorTypeGray:
        // Colour keys are measured at two bytes per sample, as in a PNG tRNS chunk: one gray
        // sample needs 2 bytes, three RGB samples need 6, and shorter data means no mask.
        return mMaskData.size() >= 2 ? transparentColourMask : pzPDFXObjectImage::kPDFMaskNone;
    case pzPDFXObjectImage::kPDFColorTypeRGB:
        return mMaskData.size() >= 6 ? transparentColourMask : pzPDFXObjectImage::kPDFMaskNone;
    case pzPDFXObjectImage::kPDFColorTypeIndexed:
        // The mask data is searched for an entry of exactly 0, so partial transparency does not
        // count: 255, 0, 255 gives the mask and 255, 128 gives none.
        return std::find(mMaskData.begin(), mMaskData.end(), 0) != mMaskData.end()
                   ? transparentColourMask
                   : pzPDFXObjectImage::kPDFMaskNone;
    case pzPDFXObjectImage::kPDFColorTypeGrayWithAlpha:
    case pzPDFXObjectImage::kPDFColorTypeRGBWithAlpha:
        // The given kind is ignored here, and mMaskData is not consulted.
        return pzPDFXObjectImage::kPDFSoftMaskImage;
    default:
        return pzPDFXObjectImage::kPDFMaskNone;
    }
}

std::uint32_t pzPDFPictureData::getNumOfInterleavedColorComponents() const {
    switch (mColorType) {
    case pzPDFXObjectImage::kPDFColorTypeRGB:
        return 3;
    case pzPDFXObjectImage::kPDFColorTypeRGBWithAlpha:
        return 4;
    default:
        return 1;
    }
}

// Predictor 15 stands for PNG row filters, where each row starts with a filter byte. An RGB
// picture with 8 bits and 100 columns gives /Colors 3, so a reader expects rows of 1 + 300 bytes.
std::string pzPDFPictureData::predictorParms() const {
    return "<< /Predictor 15 /Colors " + std::to_string(getNumOfInterleavedColorComponents()) +
           " /BitsPerComponent " + std::to_string(mBitsPerComponent) + " /Columns " +
           std::to_string(mImageWidth) + " >>";
}

// Mask kind, filter and decode parameters come from the caller; the picture's own getFilterType()
// is not read here.
pzPDFXObjectImage::pzPDFXObjectImage(const pzPDFPictureData& picture, std::int32_t maskType,
                                     std::int32_t filter, const std::string& decodeParms)
    : mWidth(picture.getWidth()), mHeight(picture.getHeight()),
      mBitsPerComponent(picture.getBitsPerComponent()),
      mNumOfImageBytesPerPixel(picture.getNumOfImageBytesPerPixel()),
      mNumOfMaskBytesPerPixel(picture.getNumOfMaskBytesPerPixel()),
      mImageByteOffsetPerPixel(picture.getImageByteOffsetPerPixel()),
      mMaskByteOffsetPerPixel(picture.getMaskByteOffsetPerPixel()), mColorType(picture.getColorType()),
      mIsPaletteDataCompressed(picture.getIsPaletteDataCompressed()), mPaletteData(picture.getPaletteData()),
      mIsImageDataCompressed(picture.getIsImageDataCompressed()), mImageData(picture.getImageData()),
      mMaskType(maskType), mIsMaskDataCompressed(picture.getIsMaskDataCompressed()),
      mMaskData(picture.getMaskData()), mMatteColor(picture.getMatteData()), mFilterType(filter),
      mDecodeParms(decodeParms), mDoInterpolate(true) {
    // Called in the body, so it finds all the fields above already set.
    foldAlpha();
}

} // namespace Trelvin
