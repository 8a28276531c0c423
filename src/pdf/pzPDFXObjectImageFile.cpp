/*
 * Reads a PNG picture into the fields an image object is built from. The path constructor chooses
 * the format by extension and loads the file, fromPNGBytes starts from memory, and both meet in
 * parsePNG, which checks the signature, then the header, then walks the chunks. That order
 * matters, because the chunk readers depend on the header's bit depth and colour type. Images
 * without an alpha channel keep their compressed data for direct embedding; those with one are
 * unpacked so that colour and alpha can be separated. Damaged or refused input ends in an
 * exception thrown by fail.
 */
#include "pdf/pzPDFXObjectImageFile.h"

#include "base/pzEncodeFlate.h"
#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "io/pzImageOLD.h"
#include "io/pzReadFile.h"
#include "pdf/pzPDFStream.h"
#include "pdf/pzPDFXObjectImage.h"

#include "linux/ReadableFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cwctype>
#include <map>

namespace Trelvin {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// Expects the extension in lower case and without its dot. Several spellings share one format, and
// an unlisted or empty extension gives kUnknown, which setUpFormatID turns into an error.
std::int32_t formatOfExtension(const std::wstring& extension) {
    static const std::map<std::wstring, std::int32_t> kFormats = {
        {L"dfont", pzImageOLD::kDFT}, {L"otf", pzImageOLD::kOTF}, {L"ttf", pzImageOLD::kTTF},
        {L"txt", pzImageOLD::kTXT},   {L"gif", pzImageOLD::kGIF}, {L"jpg", pzImageOLD::kJPG},
        {L"jpeg", pzImageOLD::kJPG},  {L"tif", pzImageOLD::kTIF}, {L"tiff", pzImageOLD::kTIF},
        {L"png", pzImageOLD::kPNG},   {L"bmp", pzImageOLD::kBMP}, {L"pct", pzImageOLD::kPCT},
        {L"pict", pzImageOLD::kPCT},  {L"wmf", pzImageOLD::kEMF}, {L"emf", pzImageOLD::kEMF},
        {L"pdf", pzImageOLD::kPDF},   {L"svg", pzImageOLD::kSVG}, {L"swf", pzImageOLD::kSWF},
        {L"dwg", pzImageOLD::kDWG}};
    const auto found = kFormats.find(extension);
    return found != kFormats.end() ? found->second : pzImageOLD::kUnknown;
}

// PNG's Paeth predictor.
std::uint8_t paeth(int a, int b, int c) {
    // Here a is the byte to the left, b the one above and c the one above left; the neighbour
    // closest to a + b - c wins. With 10, 20 and 15 the estimate is 15, so c is returned. The sums
    // need int, as 200 + 200 does not fit a byte.
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    // Ties go to a, then b, then c. The PNG standard fixes this order, and another one would
    // decode to different pixels than were encoded.
    if (pa <= pb && pa <= pc)
        return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

} // namespace

// Bounded big-endian reads over the file's bytes: reading past the end is a damaged file.
class pzPDFXObjectImageFile::Reader {
public:
    // Holds references, so the bytes and the owner must outlive the reader; parsePNG keeps it as a
    // local variable.
    Reader(const Bytes& bytes, const pzPDFXObjectImageFile& owner) : mBytes(bytes), mOwner(owner) {}

    // Cannot wrap below zero, because the methods that move mAt call need first. A new read method
    // has to do the same.
    std::size_t left() const { return mBytes.size() - mAt; }
    // Takes 64 bits so that a chunk length near the 32-bit limit plus its CRC does not wrap to a
    // small number and pass.
    void need(std::uint64_t count, const char* method) const {
        if (count > left())
            mOwner.fail(pzErrorConstants::kPNGInvalidFile, method, mOwner.pathText());
    }
    std::uint8_t u8(const char* method) {
        need(1, method);
        return mBytes[mAt++];
    }
    std::uint32_t u32(const char* method) {
        need(4, method);
        // The bytes are widened to unsigned before shifting, since a top byte of 0x80 or more
        // would overflow a signed int. The bytes 0 0 1 0 give 256.
        const std::uint32_t value = (std::uint32_t{mBytes[mAt]} << 24) |
                                    (std::uint32_t{mBytes[mAt + 1]} << 16) |
                                    (std::uint32_t{mBytes[mAt + 2]} << 8) | std::uint32_t{mBytes[mAt + 3]};
        mAt += 4;
        return value;
    }
    std::string tag(const char* method) {
        need(4, method);
        std::string text(mBytes.begin() + static_cast<std::ptrdiff_t>(mAt),
                         mBytes.begin() + static_cast<std::ptrdiff_t>(mAt + 4));
        mAt += 4;
        return text;
    }
    void skip(std::uint64_t count, const char* method) {
        need(count, method);
        mAt += static_cast<std::size_t>(count);
    }
    // The check comes before the insertion, so out is unchanged when the file is too short.
    void append(Bytes& out, std::uint32_t count, const char* method) {
        need(count, method);
        out.insert(out.end(), mBytes.begin() + static_cast<std::ptrdiff_t>(mAt),
                   mBytes.begin() + static_cast<std::ptrdiff_t>(mAt + count));
        mAt += count;
    }

private:
    const Bytes& mBytes;
    const pzPDFXObjectImageFile& mOwner;
    std::size_t mAt = 0;
};

pzPDFXObjectImageFile::pzPDFXObjectImageFile()
    : pzPDFPictureData(pzImageOLD::kUnknown, pzPDFStream::kFilterNone) {}

pzPDFXObjectImageFile::pzPDFXObjectImageFile(const std::wstring& path)
    : pzPDFPictureData(pzImageOLD::kUnknown, pzPDFStream::kFilterFlate), mFilePath(path) {
    // The format must be known before parseFile, which reads nothing for formats other than PNG.
    setUpFormatID();
    parseFile();
}

// The name serves as the path in error messages and needs no extension, since the format is set
// directly. The default constructor starts without a filter, so Flate is set here to match the
// path constructor.
pzPDFXObjectImageFile pzPDFXObjectImageFile::fromPNGBytes(const Bytes& bytes, const std::wstring& name) {
    pzPDFXObjectImageFile file;
    file.mFilePath = name;
    file.mFormatID = pzImageOLD::kPNG;
    file.mFilterType = pzPDFStream::kFilterFlate;
    file.parsePNG(bytes);
    return file;
}

std::string pzPDFXObjectImageFile::pathText() const {
    return pzString(mFilePath).getString();
}

// The reported line is the one in this function, so the method name passed in is what tells
// failures apart.
void pzPDFXObjectImageFile::fail(std::int32_t code, const char* method, const std::string& detail) const {
    throw pzExceptionRuntime(code, __LINE__, method, __FILE__, pzString(detail));
}

void pzPDFXObjectImageFile::setUpFormatID() {
    // The extension is what follows the last "." of the file's own name, never of a folder.
    const std::size_t slash = mFilePath.find_last_of(L"/\\");
    // Cutting off the folders first keeps "a.b/photo" from getting the extension "b/photo"; it has
    // none and is refused. "x/Pic.PNG" gives "PNG", lowered to "png" below.
    const std::wstring name = slash == std::wstring::npos ? mFilePath : mFilePath.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    std::wstring extension = dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
    mFormatID = formatOfExtension(extension);
    if (mFormatID == pzImageOLD::kUnknown)
        fail(pzErrorConstants::kFileExtensionUnknown, "setUpFormatID", pathText());
}

void pzPDFXObjectImageFile::parseFile() {
    if (mFormatID != pzImageOLD::kPNG)
        return; // recognised, not embedded
    Bytes bytes;
    const int error = ReadWholeFile(pathText(), static_cast<std::uint64_t>(pzReadFile::kMaxPictureFileBytes), bytes);
    // A file over the size limit has its own error code, so it is tested before the general
    // failure.
    if (error == EFBIG)
        fail(pzErrorConstants::kFileSizeError, "parsePNGFile", pathText());
    if (error != 0)
        fail(pzErrorConstants::kFileOpenError, "parsePNGFile", pathText());
    parsePNG(bytes);
}

void pzPDFXObjectImageFile::parsePNG(const Bytes& bytes) {
    // The length field has 32 bits; a larger size is held at the maximum instead of wrapping.
    mFileLength = static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size(), UINT32_MAX));
    Reader reader(bytes, *this);
    for (const std::uint8_t expected : kSignature) {
        if (reader.u8("parsePNGSignature") != expected)
            fail(pzErrorConstants::kPNGInvalidFile, "parsePNGSignature", pathText());
    }
    parseHeader(reader);
    parseChunks(reader);
}

void pzPDFXObjectImageFile::parseHeader(Reader& reader) {
    // Skips the length of the first chunk, which is not tested; the tag after it must be the
    // header's.
    reader.skip(4, "parseHeaderTag");
    if (reader.tag("parseHeaderTag") != "IHDR")
        fail(pzErrorConstants::kPNGInvalidFileHeader, "parseHeaderTag", pathText());
    mImageWidth = reader.u32("parseImageSize");
    mImageHeight = reader.u32("parseImageSize");
    // Both sides are bounded before any buffer is sized from them, and neither can be zero
    // afterwards.
    if (mImageWidth < 1 || mImageWidth > kMaxImageSide || mImageHeight < 1 || mImageHeight > kMaxImageSide)
        fail(pzErrorConstants::kPNGInvalidImageSize, "parseImageSize", pathText());
    mBitsPerComponent = reader.u8("parseBitDepth");
    const std::uint32_t depth = mBitsPerComponent;
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        fail(pzErrorConstants::kPNGInvalidBitDepth, "parseBitDepth", pathText());
    // Needs the bit depth read just before: it decides the bytes per sample and which colour types
    // are allowed.
    parseColorType(reader.u8("parseColorType"));
    mCompressionMethod = reader.u8("parseCompressionMethod");
    if (mCompressionMethod != 0)
        fail(pzErrorConstants::kPNGInvalidCompressionMethod, "parseCompressionMethod",
             std::to_string(mCompressionMethod));
    mFilterMethod = reader.u8("parseFilterMethod");
    if (mFilterMethod != 0)
        fail(pzErrorConstants::kPNGInvalidFilterMethod, "parseFilterMethod", std::to_string(mFilterMethod));
    mInterlaceMethod = reader.u8("parseInterlaceMethod");
    // Interlaced rows are not what the PDF predictors describe: such files are refused.
    if (mInterlaceMethod != 0)
        fail(pzErrorConstants::kPNGInvalidInterlaceMethod, "parseInterlaceMethod",
             std::to_string(mInterlaceMethod));
    reader.skip(4, "parseChunks"); // the header's CRC
}

// Sets the layout of one pixel and whether the image data may stay compressed. A 16-bit RGBA image
// has 2 bytes per sample, hence 6 colour bytes, 2 mask bytes at offset 6 and 8 bytes per pixel.
void pzPDFXObjectImageFile::parseColorType(std::uint8_t type) {
    const std::uint32_t depth = mBitsPerComponent;
    const std::uint32_t sample = depth == 16 ? 2 : 1;
    bool depthOK = false;
    mImageByteOffsetPerPixel = 0;
    switch (type) {
    case 0:
        depthOK = true;
        mColorType = pzPDFXObjectImage::kPDFColorTypeGray;
        mNumOfComponents = 1;
        mNumOfImageBytesPerPixel = sample;
        // With true the joined IDAT data stays as it is; the two alpha types set false, which
        // makes parseChunks unpack them.
        mIsImageDataCompressed = true;
        break;
    case 2:
        depthOK = depth == 8 || depth == 16;
        mColorType = pzPDFXObjectImage::kPDFColorTypeRGB;
        mNumOfComponents = 3;
        mNumOfImageBytesPerPixel = 3 * sample;
        mIsImageDataCompressed = true;
        break;
    case 3:
        depthOK = depth <= 8;
        mColorType = pzPDFXObjectImage::kPDFColorTypeIndexed;
        mNumOfComponents = 3;
        mNumOfImageBytesPerPixel = 1;
        mIsImageDataCompressed = true;
        break;
    case 4:
        depthOK = depth == 8 || depth == 16;
        mColorType = pzPDFXObjectImage::kPDFColorTypeGrayWithAlpha;
        mNumOfComponents = 2;
        mNumOfImageBytesPerPixel = sample;
        mNumOfMaskBytesPerPixel = sample;
        mMaskByteOffsetPerPixel = sample;
        mIsImageDataCompressed = false;
        break;
    case 6:
        depthOK = depth == 8 || depth == 16;
        mColorType = pzPDFXObjectImage::kPDFColorTypeRGBWithAlpha;
        mNumOfComponents = 4;
        mNumOfImageBytesPerPixel = 3 * sample;
        mNumOfMaskBytesPerPixel = sample;
        mMaskByteOffsetPerPixel = 3 * sample;
        mIsImageDataCompressed = false;
        break;
    default:
        fail(pzErrorConstants::kPNGInvalidColorSpace, "parseColorType",
             pathText() + " (" + std::to_string(type) + ")");
    }
    if (!depthOK)
        fail(pzErrorConstants::kPNGInvalidBitDepth, "parseColorType",
             pathText() + " (" + std::to_string(depth) + ")");
}

void pzPDFXObjectImageFile::parseChunks(Reader& reader) {
    mImageData.clear();
    mPaletteData.clear();
    mMaskData.clear();
    mMatteData.clear();
    // Only IEND ends the walk; a file that stops before it is damaged.
    for (;;) {
        const std::uint32_t length = reader.u32("parseChunks");
        const std::string type = reader.tag("parseChunks");
        // Checks the data and the CRC together before anything is copied. For IEND the CRC is not
        // demanded, so a file ending right after that tag is accepted.
        reader.need(std::uint64_t{length} + (type == "IEND" ? 0 : 4), "parseChunks");
        if (type == "IEND")
            break;
        if (type == "PLTE")
            readPaletteData(reader, length);
        else if (type == "tRNS")
            readTransparencyData(reader, length);
        else if (type == "IDAT")
            reader.append(mImageData, length, "readImageData");
        else
            reader.skip(length, "parseChunks");
        reader.skip(4, "parseChunks"); // CRC, not tested
    }
    // Tested after the walk, when the palette chunk has had its chance to appear. An empty palette
    // counts as missing.
    if (mColorType == pzPDFXObjectImage::kPDFColorTypeIndexed && mPaletteData.empty())
        fail(pzErrorConstants::kPNGMissingColorPalette, "parseChunks", pathText());
    if (!mIsImageDataCompressed)
        unpackAlphaImage();
}

void pzPDFXObjectImageFile::readPaletteData(Reader& reader, std::uint32_t length) {
    const std::uint64_t entries = length / 3;
    // The bit depth limits the palette, as a pixel cannot name more entries: 4 bits allow 16
    // colours, or 48 bytes. Fewer entries are accepted.
    const std::uint64_t allowed = std::uint64_t{1} << std::min<std::uint32_t>(mBitsPerComponent, 16);
    if (length % 3 != 0 || entries > allowed)
        fail(pzErrorConstants::kPNGInvalidColorPalette, "readPaletteData", pathText());
    reader.append(mPaletteData, length, "readPaletteData");
    mIsPaletteDataCompressed = false;
}

void pzPDFXObjectImageFile::readTransparencyData(Reader& reader, std::uint32_t length) {
    if (mBitsPerComponent <= 8) {
        reader.append(mMaskData, length, "readTransparencyData");
        return;
    }
    Bytes values;
    reader.append(values, length, "readTransparencyData");
    // Testing i + 1 drops an odd last byte and copes with an empty chunk. The bytes 0x12 0x34
    // leave 0x12.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        mMaskData.push_back(values[i]); // the high byte of each 16-bit value
}

// Colour and alpha are interleaved inside the compressed rows, so the data has to be inflated and
// its row filters undone before pick can separate them.
void pzPDFXObjectImageFile::unpackAlphaImage() {
    // Rows of filtered scanlines become packed pixels of colour and alpha bytes.
    const std::uint32_t pixelBytes = mNumOfImageBytesPerPixel + mNumOfMaskBytesPerPixel;
    const std::uint64_t rowBytes = std::uint64_t{mImageWidth} * pixelBytes;
    // Every row carries one filter byte in front. An RGBA image of 100 by 50 pixels at 8 bits has
    // rows of 400 bytes and inflates to 50 * 401 = 20050. The 64-bit total is compared with the
    // limit before memory is taken.
    const std::uint64_t expected = std::uint64_t{mImageHeight} * (rowBytes + 1);
    if (expected > kMaxUnpackedBytes)
        fail(pzErrorConstants::kPNGInvalidImageSize, "parseChunks", pathText());
    Bytes inflated;
    pzEncodeFlate decoder;
    // The size must match exactly, because the loops below index inflated by row without further
    // checks.
    if (!decoder.decode(inflated, static_cast<std::uint32_t>(expected), mImageData) ||
        inflated.size() != expected)
        fail(pzErrorConstants::kPNGInvalidFile, "parseChunks", pathText());
    Bytes pixels(static_cast<std::size_t>(rowBytes * mImageHeight));
    const std::size_t row = static_cast<std::size_t>(rowBytes);
    // Rows run from top to bottom and bytes from left to right, since the filters refer to bytes
    // already restored in pixels, not to the filtered input.
    for (std::size_t y = 0; y < mImageHeight; ++y) {
        const std::uint8_t filter = inflated[y * (row + 1)];
        const std::uint8_t* in = &inflated[y * (row + 1) + 1];
        std::uint8_t* out = &pixels[y * row];
        const std::uint8_t* up = y > 0 ? &pixels[(y - 1) * row] : nullptr;
        for (std::size_t x = 0; x < row; ++x) {
            // The left neighbour is the same channel one whole pixel back, not the previous byte.
            // Neighbours outside the image count as 0, as the PNG standard demands.
            const int a = x >= pixelBytes ? out[x - pixelBytes] : 0;
            const int b = up != nullptr ? up[x] : 0;
            const int c = (up != nullptr && x >= pixelBytes) ? up[x - pixelBytes] : 0;
            int value = in[x];
            switch (filter) {
            case 0:
                break;
            case 1:
                value += a;
                break;
            case 2:
                value += b;
                break;
            case 3:
                // The sum is formed in int, so 255 and 255 average to 255 and no carry is lost.
                value += (a + b) / 2;
                break;
            case 4:
                value += paeth(a, b, c);
                break;
            default:
                fail(pzErrorConstants::kPNGInvalidFile, "parseChunks", pathText());
            }
            // PNG filters work modulo 256: 250 + 10 is stored as 4.
            out[x] = static_cast<std::uint8_t>(value & 0xFF);
        }
    }
    // Replaces the compressed data once all rows are done; an exception before this leaves
    // mImageData as it was. The compressed flag stays false, matching the raw pixels now held.
    mImageData.swap(pixels);
}

// A transparent colour in a file becomes a colour key, where the clipboard picture asks for a mask
// image.
std::int32_t pzPDFXObjectImageFile::getMaskType() const {
    return maskTypeWith(pzPDFXObjectImage::kPDFColorKeyMask);
}

// Flate is passed whatever filter the file object holds.
pzPDFXObjectImage::pzPDFXObjectImage(const pzPDFXObjectImageFile& file)
    : pzPDFXObjectImage(file, file.getMaskType(), pzPDFStream::kFilterFlate, file.getDecodeParmsData()) {}

} // namespace Trelvin
