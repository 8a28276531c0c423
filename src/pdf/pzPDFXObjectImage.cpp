/*
 * Turns one image held in memory into the body of a PDF image object and, when it is masked, the
 * body of a second object for the mask. getData refers to the mask by object number, so that
 * number has to be set first; getMaskData then writes the mask in the form mMaskType selects. Both
 * share the pixel layout fields: pick uses them to cut colour or alpha bytes out of interleaved
 * pixels, and appendStream encodes the result and closes the dictionary that appendImageHead
 * opened. Flate data that is already compressed skips picking and encoding.
 */
#include "pdf/pzPDFXObjectImage.h"

#include "base/pzEncodeFlate.h"
#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "pdf/pzPDFColorSpace.h"
#include "pdf/pzPDFFormat.h"
#include "pdf/pzPDFStream.h"

namespace Trelvin {

namespace {

// The stream of an image or mask: compressed or in hexadecimal as the filter asks. When
// compression fails, or the filter is one this writer cannot produce, the bytes go out as
// they are, without a filter entry, so the object always carries its stream and a true length.
void appendStream(std::string& out, std::int32_t filter, const std::vector<std::uint8_t>& raw,
                  const std::string& decodeParms) {
    std::string data;
    // Stays at "none" until an encoding has succeeded, so the filter entry describes what data
    // really holds and not what was asked for.
    std::int32_t written = pzPDFStream::kFilterNone;
    if (filter == pzPDFStream::kFilterFlate) {
        std::vector<std::uint8_t> compressed;
        pzEncodeFlate encoder;
        if (encoder.encode(compressed, raw)) {
            data.assign(compressed.begin(), compressed.end());
            written = filter;
        }
    } else if (filter == pzPDFStream::kFilterASCIIHex) {
        data.reserve(raw.size() * 2);
        for (const std::uint8_t byte : raw)
            pzPDFFormat::appendHexByte(data, byte);
        written = filter;
    }
    if (written == pzPDFStream::kFilterNone)
        data.assign(raw.begin(), raw.end());
    out += pzPDFFormat::toFilter(written);
    // The parameters describe how to undo a filter, so they are dropped when the bytes go out
    // unencoded.
    if (written != pzPDFStream::kFilterNone && !decodeParms.empty())
        out += " /DecodeParms " + decodeParms;
    // The length counts the encoded bytes, so it cannot be written earlier. The ">>" ends the
    // dictionary: a caller has to add its own entries before calling this function.
    out += " /Length " + std::to_string(data.size()) + " >>\r\n";
    out += pzPDFFormat::toStream(data);
}

void appendImageHead(std::string& out, std::uint32_t width, std::uint32_t height, std::uint32_t bits) {
    out += "<< /Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " +
           std::to_string(height) + " /BitsPerComponent " + std::to_string(bits);
}

} // namespace

pzPDFXObjectImage::pzPDFXObjectImage() = default;

// mIsImageDataCompressed keeps its default of false here, so imageData is taken as raw pixel
// records even when the filter is Flate, and getData does the compressing. Folding waits for the
// body because it rewrites the colour and mask types set by the initialisers.
pzPDFXObjectImage::pzPDFXObjectImage(std::uint32_t width, std::uint32_t height,
                                     std::uint32_t bitsPerComponent, std::uint32_t imageBytesPerPixel,
                                     std::uint32_t maskBytesPerPixel, std::uint32_t imageOffset,
                                     std::uint32_t maskOffset, std::int32_t colorType, std::int32_t maskType,
                                     std::int32_t filter, const Bytes& imageData, const Bytes& maskData)
    : mWidth(width), mHeight(height), mBitsPerComponent(bitsPerComponent),
      mNumOfImageBytesPerPixel(imageBytesPerPixel), mNumOfMaskBytesPerPixel(maskBytesPerPixel),
      mImageByteOffsetPerPixel(imageOffset), mMaskByteOffsetPerPixel(maskOffset), mColorType(colorType),
      mImageData(imageData), mMaskType(maskType), mMaskData(maskData), mFilterType(filter),
      mDoInterpolate(true) {
    if (maskData.empty())
        foldAlpha();
}

// Changes the two types and leaves the layout alone. An RGBA pixel with 3 colour bytes, 1 mask
// byte and mask offset 3 still has a stride of 4, which lets the colour and the alpha be picked
// from the same mImageData. A mask type passed to the constructor is overwritten; colour types
// without alpha keep theirs.
void pzPDFXObjectImage::foldAlpha() {
    if (mColorType == kPDFColorTypeRGBWithAlpha) {
        mColorType = kPDFColorTypeRGB;
        mMaskType = kPDFSoftMaskAlphaChannel;
    } else if (mColorType == kPDFColorTypeGrayWithAlpha) {
        mColorType = kPDFColorTypeGray;
        mMaskType = kPDFSoftMaskAlphaChannel;
    }
}

bool pzPDFXObjectImage::isStencil() const {
    // A one-bit image without colours of its own is a stencil painted in the current colour;
    // a one-bit grey or palette image keeps its colour space.
    return mBitsPerComponent == 1 && mMaskType == kPDFMaskNone && mColorType == kPDFColorTypeUndefined;
}

// Copies part of every pixel record into a packed array. For RGBA data with a stride of 4, count 3
// at offset 0 takes bytes 0, 1, 2, 4, 5, 6 and so on, while count 1 at offset 3 takes the alpha
// bytes 3, 7, 11.
pzPDFXObjectImage::Bytes pzPDFXObjectImage::pick(const Bytes& source, std::uint32_t count,
                                                 std::uint32_t offset, std::size_t padTo) const {
    const std::uint32_t step = stride();
    Bytes out;
    // An image without layout fields has no records, and the division below would be by zero.
    if (step == 0)
        return out;
    // Without padTo the source decides the count and an incomplete last record is dropped: 10
    // bytes at a stride of 4 give 2 records. With padTo, surplus records are cut off and absent
    // ones are filled with zeros.
    const std::size_t records = padTo > 0 ? padTo : source.size() / step;
    out.reserve(records * count);
    for (std::size_t r = 0; r < records; ++r) {
        for (std::uint32_t k = 0; k < count; ++k) {
            const std::size_t at = r * step + offset + k;
            out.push_back(at < source.size() ? source[at] : 0); // missing pixels read as 0
        }
    }
    return out;
}

void pzPDFXObjectImage::getData(std::string& out) const {
    appendImageHead(out, mWidth, mHeight, mBitsPerComponent);
    // A stencil takes its colour from the graphics state, so it gets no /ColorSpace entry.
    if (isStencil())
        out += " /ImageMask true";
    else {
        out += " /ColorSpace ";
        getColorSpaceData(out);
    }
    // Colour keys and mask images go under /Mask, both kinds of soft mask under /SMask. The target
    // is the object whose body getMaskData writes.
    if (mMaskType == kPDFColorKeyMask || mMaskType == kPDFMaskImage)
        out += " /Mask " + std::to_string(mMaskObjectID) + " 0 R";
    else if (mMaskType == kPDFSoftMaskImage || mMaskType == kPDFSoftMaskAlphaChannel)
        out += " /SMask " + std::to_string(mMaskObjectID) + " 0 R";
    if (mDoInterpolate)
        out += " /Interpolate true";
    // The data is a finished Flate stream here, so it is copied byte for byte. Picking bytes out
    // of it or compressing it again would destroy it; the parameters tell the PDF reader how to
    // undo any row prediction.
    if (mFilterType == pzPDFStream::kFilterFlate && mIsImageDataCompressed) {
        out += pzPDFFormat::toFilter(mFilterType);
        if (!mDecodeParms.empty())
            out += " /DecodeParms " + mDecodeParms;
        out += " /Length " + std::to_string(mImageData.size()) + " >>\r\n";
        out += pzPDFFormat::toStream(std::string(mImageData.begin(), mImageData.end()));
        return;
    }
    // Unfiltered data is brought to exactly one record per pixel; 0 leaves the count to the
    // source. Widening before the multiplication matters: 70000 by 70000 pixels is 4.9 billion,
    // more than 32 bits hold.
    const std::size_t pixels =
        mFilterType == pzPDFStream::kFilterNone ? static_cast<std::size_t>(mWidth) * mHeight : 0;
    appendStream(out, mFilterType,
                 pick(mImageData, mNumOfImageBytesPerPixel, mImageByteOffsetPerPixel, pixels), mDecodeParms);
}

void pzPDFXObjectImage::getMaskData(std::string& out) const {
    switch (mMaskType) {
    case kPDFColorKeyMask:
        getColorKeyMaskData(out);
        break;
    case kPDFMaskImage:
        getMaskImageData(out);
        break;
    case kPDFSoftMaskImage:
        getSoftMaskImageData(out);
        break;
    case kPDFSoftMaskAlphaChannel:
        getSoftMaskAlphaChannelData(out);
        break;
    // Without a mask nothing is appended; hasMask tells callers beforehand.
    default:
        break;
    }
}

void pzPDFXObjectImage::getColorSpaceData(std::string& out) const {
    switch (mColorType) {
    case kPDFColorTypeGray:
    case kPDFColorTypeGrayWithAlpha:
        pzPDFColorSpaceDeviceGray(mColorType == kPDFColorTypeGrayWithAlpha).getData(out);
        break;
    case kPDFColorTypeRGB:
    case kPDFColorTypeRGBWithAlpha:
        pzPDFColorSpaceDeviceRGB(mColorType == kPDFColorTypeRGBWithAlpha).getData(out);
        break;
    case kPDFColorTypeIndexed:
        pzPDFColorSpace(pzPDFColorSpaceIndexed(pzPDFColorSpaceDeviceRGB(false), mPaletteData)).getData(out);
        break;
    default:
        break;
    }
}

// Writes a colour-key array of "min max" pairs, where equal ends name a single colour. Grey and
// RGB keys are stored as two-byte values, high byte first, and the low bytes at 1, 3 and 5 are
// used: 0 255 0 0 0 128 gives "[255 255 0 0 128 128]".
void pzPDFXObjectImage::getColorKeyMaskData(std::string& out) const {
    const auto key = [this](std::size_t i) { return std::to_string(mMaskData[i]); };
    if (mColorType == kPDFColorTypeGray && mMaskData.size() >= 2) {
        out += "[" + key(1) + " " + key(1) + "]";
        return;
    }
    if (mColorType == kPDFColorTypeRGB && mMaskData.size() >= 6) {
        out += "[" + key(1) + " " + key(1) + " " + key(3) + " " + key(3) + " " + key(5) + " " + key(5) + "]";
        return;
    }
    // Palette images store one alpha byte per entry, and the first fully transparent entry becomes
    // the key: 255 0 0 gives "[1 1]". Partly transparent entries are passed over, since a colour
    // key knows no half tones.
    if (mColorType == kPDFColorTypeIndexed) {
        for (std::size_t i = 0; i < mMaskData.size(); ++i) {
            if (mMaskData[i] == 0) {
                out += "[" + std::to_string(i) + " " + std::to_string(i) + "]";
                return;
            }
        }
    }
    out += "[]";
}

// mMaskData is written whole, without pick, so it must already be packed.
void pzPDFXObjectImage::getMaskImageData(std::string& out) const {
    appendImageHead(out, mWidth, mHeight, mBitsPerComponent);
    out += " /ColorSpace /DeviceGray";
    if (mDoInterpolate)
        out += " /Interpolate true";
    appendStream(out, mFilterType, mMaskData, mDecodeParms);
}

void pzPDFXObjectImage::appendSoftMask(std::string& out, const Bytes& alpha) const {
    appendImageHead(out, mWidth, mHeight, mBitsPerComponent);
    out += " /ColorSpace /DeviceGray";
    if (mDoInterpolate)
        out += " /Interpolate true";
    if (hasMatteColor())
        out += " /Matte " + getMatteColor();
    // The alpha bytes are always picked out of their pixels and packed, so the predictor
    // parameters of the colour data never apply to them.
    appendStream(out, mFilterType, alpha, "");
}

// Takes the alpha from mMaskData, whose records are read with the same stride as the image's
// pixels.
void pzPDFXObjectImage::getSoftMaskImageData(std::string& out) const {
    const std::size_t pixels =
        mFilterType == pzPDFStream::kFilterNone ? static_cast<std::size_t>(mWidth) * mHeight : 0;
    appendSoftMask(out, pick(mMaskData, mNumOfMaskBytesPerPixel, mMaskByteOffsetPerPixel, pixels));
}

// Differs from getSoftMaskImageData in its source alone: the alpha lies between the colour bytes
// of mImageData.
void pzPDFXObjectImage::getSoftMaskAlphaChannelData(std::string& out) const {
    const std::size_t pixels =
        mFilterType == pzPDFStream::kFilterNone ? static_cast<std::size_t>(mWidth) * mHeight : 0;
    appendSoftMask(out, pick(mImageData, mNumOfMaskBytesPerPixel, mMaskByteOffsetPerPixel, pixels));
}

bool pzPDFXObjectImage::hasMatteColor() const {
    return (mColorType == kPDFColorTypeGrayWithAlpha && mMatteColor.size() == 1) ||
           (mColorType == kPDFColorTypeRGBWithAlpha && mMatteColor.size() == 3);
}

std::string pzPDFXObjectImage::getMatteColor() const {
    const std::size_t needed =
        mColorType == kPDFColorTypeGrayWithAlpha ? 1 : (mColorType == kPDFColorTypeRGBWithAlpha ? 3 : 0);
    // appendSoftMask asks hasMatteColor first, so this exception concerns direct callers. Surplus
    // values are ignored here, whereas hasMatteColor wants the exact number.
    if (mMatteColor.size() < needed)
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "getMatteColor", __FILE__,
                                 pzString(std::to_string(mMatteColor.size())));
    if (needed == 0)
        return "[]";
    std::vector<double> values(mMatteColor.begin(),
                               mMatteColor.begin() + static_cast<std::ptrdiff_t>(needed));
    return pzPDFFormat::toArray(values);
}

// The two object numbers are left out, so the same picture under different numbers compares equal.
// A new field that affects the output has to be added here too. Sizes and layout come first, which
// settles many comparisons before the pixel data is reached.
bool pzPDFXObjectImage::operator==(const pzPDFXObjectImage& other) const {
    return mWidth == other.mWidth && mHeight == other.mHeight &&
           mBitsPerComponent == other.mBitsPerComponent &&
           mNumOfImageBytesPerPixel == other.mNumOfImageBytesPerPixel &&
           mNumOfMaskBytesPerPixel == other.mNumOfMaskBytesPerPixel &&
           mImageByteOffsetPerPixel == other.mImageByteOffsetPerPixel &&
           mMaskByteOffsetPerPixel == other.mMaskByteOffsetPerPixel && mColorType == other.mColorType &&
           mIsPaletteDataCompressed == other.mIsPaletteDataCompressed && mPaletteData == other.mPaletteData &&
           mIsImageDataCompressed == other.mIsImageDataCompressed && mImageData == other.mImageData &&
           mMaskType == other.mMaskType && mIsMaskDataCompressed == other.mIsMaskDataCompressed &&
           mMaskData == other.mMaskData && mMatteColor == other.mMatteColor &&
           mFilterType == other.mFilterType && mDecodeParms == other.mDecodeParms &&
           mRenderingIntent == other.mRenderingIntent && mDecodeArray == other.mDecodeArray &&
           mDoInterpolate == other.mDoInterpolate && mAlternates == other.mAlternates &&
           mStructParent == other.mStructParent && mWebCaptureID == other.mWebCaptureID &&
           mOPI == other.mOPI && mMetaData == other.mMetaData;
}

} // namespace Trelvin
