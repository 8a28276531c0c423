#include "macos/PictureCodecs.h"
#include "macos/LazyLibrary.h"

#include "linux/LargePages.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <new>
#include <utility>

#include <gif_lib.h>
#include <jpeglib.h>
#include <jerror.h>
#include <libdeflate.h>
#include <png.h>
#include <tiffio.h>
#include <zlib.h>

namespace {

bool acceptableSize(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= kPictureMaxSide && height <= kPictureMaxSide;
}

// A picture a decoder takes on: sides within the codecs' limit and pixels within the budget.
bool decodableSize(std::size_t width, std::size_t height) {
    return acceptableSize(width, height) && width * height <= kPictureMostPixels;
}

// Premultiplied pixels are written as the bytes of a little-endian word: B, G, R, A.
static_assert(std::endian::native == std::endian::little);

UInt8 premultiplied(UInt8 component, UInt8 alpha) {
    return static_cast<UInt8>((component * alpha + 127) / 255);
}

// One pixel from its straight components, in the layout asked for.
void putPixel(UInt8* out, UInt8 red, UInt8 green, UInt8 blue, UInt8 alpha, PixelLayout layout) {
    if (layout == PixelLayout::kStraightRGBA) {
        out[0] = red;
        out[1] = green;
        out[2] = blue;
    } else {
        out[0] = premultiplied(blue, alpha);
        out[1] = premultiplied(green, alpha);
        out[2] = premultiplied(red, alpha);
    }
    out[3] = alpha;
}

// Room for the picture in its own pixels, cleared.
PictureRoom roomIn(PictureRGBA& picture) {
    return [&picture](std::size_t width, std::size_t height) -> UInt8* {
        try {
            picture.pixels.assign(width * height * 4, 0);
        } catch (...) {
            return nullptr;   // out of memory: the decoding fails
        }
        picture.width = width;
        picture.height = height;
        return picture.pixels.data();
    };
}

UInt8 overWhite(UInt8 component, UInt8 alpha) {
    return static_cast<UInt8>((component * alpha + 255 * (255 - alpha) + 127) / 255);
}

// Composed over white: RGB, three bytes a pixel, or RGBX, four (the fourth opaque).
void rowOverWhite(const UInt8* rgba, std::size_t width, UInt8* out, std::size_t outBytesPerPixel) {
    for (std::size_t x = 0; x < width; ++x, out += outBytesPerPixel) {
        const UInt8* pixel = rgba + x * 4;
        for (std::size_t c = 0; c < 3; ++c)
            out[c] = overWhite(pixel[c], pixel[3]);
        if (outBytesPerPixel == 4)
            out[3] = 255;
    }
}

// The rows of a picture's own pixels.
PictureRows rowsOf(const PictureRGBA& picture) {
    const UInt8* pixels = picture.pixels.data();
    const std::size_t stride = picture.width * 4;
    return {picture.width, picture.height, [=](std::size_t y, UInt8*) { return pixels + y * stride; }};
}

bool validPicture(const PictureRGBA& picture) {
    return acceptableSize(picture.width, picture.height) &&
           picture.pixels.size() == picture.width * picture.height * 4;
}

UInt32 readBE32(const UInt8* bytes) {
    return static_cast<UInt32>(bytes[0]) << 24 | static_cast<UInt32>(bytes[1]) << 16 |
           static_cast<UInt32>(bytes[2]) << 8 | bytes[3];
}

UInt32 readLE32(const UInt8* bytes) {
    return static_cast<UInt32>(bytes[0]) | static_cast<UInt32>(bytes[1]) << 8 |
           static_cast<UInt32>(bytes[2]) << 16 | static_cast<UInt32>(bytes[3]) << 24;
}

UInt16 readLE16(const UInt8* bytes) {
    return static_cast<UInt16>(bytes[0] | bytes[1] << 8);
}

// ---- JPEG: libjpeg reports fatal errors by jumping back to the call.

struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr) {}

// Compressed bytes go straight into the caller's buffer (a vector keeps its capacity from one
// picture to the next); libjpeg's own memory destination grows a fresh block by copies.
template <typename Bytes>
struct JpegDestination {
    jpeg_destination_mgr manager;
    Bytes* file;
};

// Room for the whole file is reserved at the start, from the picture's size, and handed to
// libjpeg a chunk at a time: reserved room costs nothing until it is written, where a buffer
// grown by doubling copies the file into fresh pages each time.
constexpr std::size_t kJpegChunk = 64 * 1024;
constexpr std::size_t kJpegMostReserved = std::size_t{64} << 20;

std::size_t jpegReserve(j_compress_ptr info) {
    const std::size_t samples = static_cast<std::size_t>(info->image_width) * info->image_height *
                                static_cast<std::size_t>(std::max(info->input_components, 1));
    return std::min(samples / 2 + kJpegChunk, kJpegMostReserved);
}

// Lengthens the buffer by a chunk (a quarter of what it holds, at least 64 kB) and hands
// libjpeg the new room.
template <typename Bytes>
void jpegOfferRoom(j_compress_ptr info, std::size_t reserve) {
    auto* destination = reinterpret_cast<JpegDestination<Bytes>*>(info->dest);
    Bytes& file = *destination->file;
    const std::size_t used = file.size();   // the whole buffer is full when libjpeg asks
    bool grown = true;
    try {
        if (reserve > file.capacity())
            file.reserve(reserve);
        file.resize(used + std::max(kJpegChunk, used / 4));
    } catch (...) {
        grown = false;   // no exception may cross libjpeg; its error jump ends the encoding
    }
    if (!grown)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    destination->manager.next_output_byte = file.data() + used;
    destination->manager.free_in_buffer = file.size() - used;
}

template <typename Bytes>
void jpegStartDestination(j_compress_ptr info) {
    reinterpret_cast<JpegDestination<Bytes>*>(info->dest)->file->clear();
    jpegOfferRoom<Bytes>(info, jpegReserve(info));
}

template <typename Bytes>
boolean jpegGrowDestination(j_compress_ptr info) {
    jpegOfferRoom<Bytes>(info, 0);
    return TRUE;
}

template <typename Bytes>
void jpegEndDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<JpegDestination<Bytes>*>(info->dest);
    destination->file->resize(destination->file->size() - destination->manager.free_in_buffer);
}

// A component's blocks rounded up to whole sampling factors, as libjpeg allocates them.
std::size_t wholeFactors(JDIMENSION blocks, int factor) {
    const auto step = static_cast<std::size_t>(factor);
    return (blocks + step - 1) / step * step;
}

// A picture of several scans (a progressive one, say) is held as its coefficients, two bytes a
// sample of every component at its own sampling, until its last scan is read: besides the
// picture, up to one and a half times its own bytes.
bool jpegMemoryFits(jpeg_decompress_struct& info) {
    if (!jpeg_has_multiple_scans(&info))
        return true;
    const std::size_t pictureBytes = std::size_t{info.image_width} * info.image_height * 4;
    std::size_t coefficients = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        coefficients += wholeFactors(component.width_in_blocks, component.h_samp_factor) *
                        wholeFactors(component.height_in_blocks, component.v_samp_factor) * sizeof(JBLOCK);
    }
    return pictureBytes <= kMostDecodingBytes && coefficients <= kMostDecodingBytes - pictureBytes;
}

// Ink samples (cyan, magenta, yellow, black) made into the layout's pixels where they lie, as
// common decoders show them: each colour is what its ink and the black leave of white. An
// Adobe marker means the samples are stored inverted, as its applications write them.
void fromInkPixels(UInt8* pixels, std::size_t count, bool inverted, PixelLayout layout) {
    for (std::size_t i = 0; i < count; ++i, pixels += 4) {
        UInt8 left[4];
        for (std::size_t c = 0; c < 4; ++c)
            left[c] = inverted ? pixels[c] : static_cast<UInt8>(255 - pixels[c]);
        const auto shown = [&](std::size_t c) { return static_cast<UInt8>((left[c] * left[3] + 127) / 255); };
        putPixel(pixels, shown(0), shown(1), shown(2), 255, layout);
    }
}

// Only plain data and references live in the frames that set a jump point. A picture in ink
// (CMYK, or YCCK, which libjpeg turns into CMYK) is read as its four samples and made into
// colours a row at a time.
bool readJpeg(jpeg_decompress_struct& info, PixelLayout layout, const PictureRoom& room) {
    jpeg_read_header(&info, TRUE);
    if (!decodableSize(info.image_width, info.image_height) || !jpegMemoryFits(info))
        return false;
    const bool ink = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = ink                                     ? JCS_CMYK
                           : layout == PixelLayout::kStraightRGBA ? JCS_EXT_RGBA
                                                                  : JCS_EXT_BGRA;   // opaque
    jpeg_start_decompress(&info);
    if (!decodableSize(info.output_width, info.output_height) || info.output_components != 4)
        return false;
    UInt8* pixels = room(info.output_width, info.output_height);
    if (pixels == nullptr)
        return false;
    const std::size_t rowBytes = std::size_t{info.output_width} * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + std::size_t{info.output_scanline} * rowBytes;
        if (jpeg_read_scanlines(&info, &row, 1) == 1 && ink)
            fromInkPixels(row, info.output_width, info.saw_Adobe_marker != 0, layout);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Runs `step` on a decompressor reading the bytes; false when it fails or libjpeg gives up.
template <typename Step>
bool withJpegDecompressor(const UInt8* bytes, std::size_t size, Step step) {
    if (bytes == nullptr || size == 0)
        return false;
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegFail;
    failure.manager.output_message = jpegQuiet;
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    const bool ok = step(info);
    jpeg_destroy_decompress(&info);
    return ok;
}

bool writeJpeg(jpeg_compress_struct& info, const PictureRows& rows, int quality, UInt8* scratch) {
    info.image_width = static_cast<JDIMENSION>(rows.width);
    info.image_height = static_cast<JDIMENSION>(rows.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(rows.row(info.next_scanline, scratch));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

// ---- PNG: the rows "up"-filtered (a drawing's rows mostly repeat the row above, which this
// filter turns into runs of zeros) and deflated as one zlib stream. A picture whose filtered
// rows fit in kMostWholeFilteredBytes is filtered whole and deflated by libdeflate in one
// call, in well under half the time zlib's level 6 takes. A larger one is deflated by zlib
// at its defaults for filtered data a few rows at a time into one growing output: it never
// needs a second copy of the picture, which at that size weighs more than the time.

// 16 million pixels: a 4,000 x 4,000 page or a 4K picture is deflated whole.
constexpr std::size_t kMostWholeFilteredBytes = std::size_t{64} << 20;
// libdeflate's level. Its files of the example charts are 5 % smaller than zlib's level 6
// made, in about 0.4 times the time; the faster levels make larger files, the slower ones
// save a few per cent more for two to a hundred times the time (bench/README.md).
constexpr int kWholeDeflateLevel = 6;
// Rows streamed through zlib are filtered and deflated about this many bytes at a time: a
// small buffer stays in the cache, where a filtered copy of the whole picture would be fresh
// memory.
constexpr std::size_t kFilterStepBytes = 32768;
// Below the 2 GB a chunk's length can say.
constexpr std::size_t kMostChunkBytes = std::size_t{1} << 30;
constexpr UInt8 kPngFilterUp = 2;
const UInt8 kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::size_t filteredRowBytes(std::size_t width) { return 1 + width * 4; }

// The rows from the top, each as its filter byte followed by every byte less the one above it
// (the row above the first counts as zeros). Two scratch rows take turns, so the row above
// stays valid while the next one is read.
class UpFilteredRows {
public:
    UpFilteredRows(const PictureRows& rows, UInt8* twoRows)
        : mRows(rows), mRowBytes(rows.width * 4), mScratch(twoRows) {}
    void filter(std::size_t count, UInt8* out) {
        for (std::size_t i = 0; i < count; ++i, ++mNext, out += mRowBytes + 1) {
            const UInt8* row = mRows.row(mNext, slot());
            out[0] = kPngFilterUp;
            if (mAbove == nullptr)
                std::memcpy(out + 1, row, mRowBytes);
            else
                for (std::size_t b = 0; b < mRowBytes; ++b)
                    out[1 + b] = static_cast<UInt8>(row[b] - mAbove[b]);
            mAbove = row;
        }
    }

private:
    UInt8* slot() {
        mTurn ^= 1;
        return mScratch + mTurn * mRowBytes;
    }
    const PictureRows& mRows;
    std::size_t mRowBytes;
    UInt8* mScratch;
    std::size_t mNext = 0;
    const UInt8* mAbove = nullptr;
    std::size_t mTurn = 0;
};

struct FreeCompressor {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// The zlib stream of the picture's rows, filtered whole into one buffer and deflated in one
// call; false when libdeflate fails. Throws std::bad_alloc when memory runs out.
bool deflatedWhole(const PictureRows& rows, PictureBytes& deflated) {
    const std::size_t filteredBytes = rows.height * filteredRowBytes(rows.width);
    const LargePageBuffer filtered(filteredBytes, false);
    std::vector<UInt8> twoRows(2 * rows.width * 4);
    if (filtered.data() == nullptr)
        throw std::bad_alloc();
    UpFilteredRows(rows, twoRows.data()).filter(rows.height, filtered.data());
    const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(
        libdeflate_alloc_compressor(kWholeDeflateLevel));
    if (!compressor)
        throw std::bad_alloc();
    // Room for the worst case, left unset: only the pages written are touched.
    deflated.resize(libdeflate_zlib_compress_bound(compressor.get(), filteredBytes));
    deflated.resize(libdeflate_zlib_compress(compressor.get(), filtered.data(), filteredBytes, deflated.data(),
                                             deflated.size()));
    return deflated.size() > 0;
}

class DeflateStream {
public:
    DeflateStream() = default;
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
    ~DeflateStream() {
        if (mStarted)
            deflateEnd(&mStream);
    }
    // Level 6, a 32 kB window, memory level 8 and the strategy for filtered data.
    bool start() {
        mStarted = deflateInit2(&mStream, 6, Z_DEFLATED, 15, 8, Z_FILTERED) == Z_OK;
        return mStarted;
    }
    // Deflates `size` bytes onto the end of `out`, which grows as it fills; throws
    // std::bad_alloc when it cannot.
    bool add(const UInt8* bytes, std::size_t size, bool last, PictureBytes& out) {
        mStream.next_in = const_cast<Bytef*>(bytes);
        mStream.avail_in = static_cast<uInt>(size);
        for (;;) {
            constexpr std::size_t kLeastRoom = 4096;
            const std::size_t used = out.size();
            if (out.capacity() - used < kLeastRoom)
                out.reserve(std::max(out.capacity() * 2, used + 4 * kLeastRoom));
            out.resize(out.capacity());
            mStream.next_out = out.data() + used;
            mStream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - used, kMostChunkBytes));
            const uInt room = mStream.avail_out;
            const int result = deflate(&mStream, last ? Z_FINISH : Z_NO_FLUSH);
            out.resize(used + room - mStream.avail_out);
            if (result == Z_STREAM_ERROR)
                return false;
            if (last ? result == Z_STREAM_END : mStream.avail_in == 0 && mStream.avail_out > 0)
                return true;
        }
    }

private:
    z_stream mStream{};
    bool mStarted = false;
};

// The zlib stream of the picture's filtered rows, a few rows at a time; false when zlib fails.
bool deflatedInSteps(const PictureRows& rows, PictureBytes& deflated) {
    const std::size_t rowBytes = filteredRowBytes(rows.width);
    const std::size_t step = std::max<std::size_t>(1, kFilterStepBytes / rowBytes);
    std::vector<UInt8> filtered(std::min(step, rows.height) * rowBytes);
    std::vector<UInt8> twoRows(2 * rows.width * 4);
    DeflateStream stream;
    if (!stream.start())
        return false;
    UpFilteredRows source(rows, twoRows.data());
    for (std::size_t done = 0; done < rows.height;) {
        const std::size_t count = std::min(step, rows.height - done);
        source.filter(count, filtered.data());
        done += count;
        if (!stream.add(filtered.data(), count * rowBytes, done == rows.height, deflated))
            return false;
    }
    return true;
}

// The zlib stream of the picture's filtered rows: whole when they fit, else in steps.
bool deflatedRows(const PictureRows& rows, PictureBytes& deflated) {
    if (rows.height * filteredRowBytes(rows.width) <= kMostWholeFilteredBytes)
        return deflatedWhole(rows, deflated);
    return deflatedInSteps(rows, deflated);
}

void appendBytes(std::vector<UInt8>& file, const UInt8* bytes, std::size_t count) {
    file.insert(file.end(), bytes, bytes + count);
}

void appendBytes(PictureBytes& file, const UInt8* bytes, std::size_t count) { file.append(bytes, count); }

template <typename Bytes>
void appendBig32(Bytes& file, uLong value) {
    const UInt8 bytes[4] = {static_cast<UInt8>(value >> 24), static_cast<UInt8>(value >> 16),
                            static_cast<UInt8>(value >> 8), static_cast<UInt8>(value)};
    appendBytes(file, bytes, sizeof bytes);
}

template <typename Bytes>
void appendChunk(Bytes& file, const char* type, const UInt8* bytes, std::size_t size) {
    appendBig32(file, static_cast<uLong>(size));
    const std::size_t typeAt = file.size();
    appendBytes(file, reinterpret_cast<const UInt8*>(type), 4);
    appendBytes(file, bytes, size);
    appendBig32(file, crc32_z(0, file.data() + typeAt, size + 4));
}

template <typename Bytes>
void writePngFile(const PictureRows& rows, const PictureBytes& deflated, Bytes& file) {
    file.clear();
    file.reserve(sizeof kPngSignature + 25 + 13 + 12 + deflated.size() +
                 12 * (deflated.size() / kMostChunkBytes + 1));
    appendBytes(file, kPngSignature, sizeof kPngSignature);
    UInt8 header[13] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        header[i] = static_cast<UInt8>(rows.width >> (24 - 8 * i));
        header[4 + i] = static_cast<UInt8>(rows.height >> (24 - 8 * i));
    }
    header[8] = 8;   // bits a sample
    header[9] = 6;   // RGB with alpha; compression, filter and interlace methods 0
    appendChunk(file, "IHDR", header, sizeof header);
    const UInt8 perceptual = 0;
    appendChunk(file, "sRGB", &perceptual, 1);
    for (std::size_t at = 0; at < deflated.size(); at += kMostChunkBytes)
        appendChunk(file, "IDAT", deflated.data() + at, std::min(kMostChunkBytes, deflated.size() - at));
    appendChunk(file, "IEND", nullptr, 0);
}

// ---- TIFF and GIF: loaded on first use (libtiff alone pulls in six compression libraries),
// as only scripts that read or write those formats need them.

struct TiffCalls {
    decltype(&TIFFClientOpen) clientOpen = nullptr;
    decltype(&TIFFClose) close = nullptr;
    decltype(&TIFFGetField) getField = nullptr;
    decltype(&TIFFGetFieldDefaulted) getFieldDefaulted = nullptr;
    decltype(&TIFFIsTiled) isTiled = nullptr;
    decltype(&TIFFStripSize) stripSize = nullptr;
    decltype(&TIFFTileSize) tileSize = nullptr;
    decltype(&TIFFSetField) setField = nullptr;
    decltype(&TIFFReadRGBAImageOriented) readRGBAImageOriented = nullptr;
    decltype(&TIFFWriteScanline) writeScanline = nullptr;
    decltype(&TIFFDefaultStripSize) defaultStripSize = nullptr;
    decltype(&TIFFSetWarningHandler) setWarningHandler = nullptr;
    decltype(&TIFFSetErrorHandler) setErrorHandler = nullptr;
};

bool bindTiff(void* library, TiffCalls& calls) {
    return quartzBind(library, "TIFFClientOpen", calls.clientOpen) &&
           quartzBind(library, "TIFFClose", calls.close) &&
           quartzBind(library, "TIFFGetField", calls.getField) &&
           quartzBind(library, "TIFFGetFieldDefaulted", calls.getFieldDefaulted) &&
           quartzBind(library, "TIFFIsTiled", calls.isTiled) &&
           quartzBind(library, "TIFFStripSize", calls.stripSize) &&
           quartzBind(library, "TIFFTileSize", calls.tileSize) &&
           quartzBind(library, "TIFFSetField", calls.setField) &&
           quartzBind(library, "TIFFReadRGBAImageOriented", calls.readRGBAImageOriented) &&
           quartzBind(library, "TIFFWriteScanline", calls.writeScanline) &&
           quartzBind(library, "TIFFDefaultStripSize", calls.defaultStripSize) &&
           quartzBind(library, "TIFFSetWarningHandler", calls.setWarningHandler) &&
           quartzBind(library, "TIFFSetErrorHandler", calls.setErrorHandler);
}

// Null when libtiff cannot be loaded: TIFF pictures then fail as unreadable ones do.
const TiffCalls* tiffLibrary() { return quartzLoadCalls(PZ_TIFF_LIBRARY, bindTiff); }

struct GifCalls {
    decltype(&DGifOpen) dOpen = nullptr;
    decltype(&DGifGetRecordType) dGetRecordType = nullptr;
    decltype(&DGifGetExtension) dGetExtension = nullptr;
    decltype(&DGifGetExtensionNext) dGetExtensionNext = nullptr;
    decltype(&DGifExtensionToGCB) dExtensionToGCB = nullptr;
    decltype(&DGifGetImageDesc) dGetImageDesc = nullptr;
    decltype(&DGifGetLine) dGetLine = nullptr;
    decltype(&DGifCloseFile) dClose = nullptr;
    decltype(&EGifOpen) eOpen = nullptr;
    decltype(&EGifCloseFile) eClose = nullptr;
    decltype(&EGifSetGifVersion) eSetGifVersion = nullptr;
    decltype(&EGifPutScreenDesc) ePutScreenDesc = nullptr;
    decltype(&EGifPutExtension) ePutExtension = nullptr;
    decltype(&EGifPutImageDesc) ePutImageDesc = nullptr;
    decltype(&EGifPutLine) ePutLine = nullptr;
    decltype(&EGifGCBToExtension) eGCBToExtension = nullptr;
    decltype(&GifMakeMapObject) makeMapObject = nullptr;
    decltype(&GifFreeMapObject) freeMapObject = nullptr;
};

bool bindGif(void* library, GifCalls& calls) {
    return quartzBind(library, "DGifOpen", calls.dOpen) &&
           quartzBind(library, "DGifGetRecordType", calls.dGetRecordType) &&
           quartzBind(library, "DGifGetExtension", calls.dGetExtension) &&
           quartzBind(library, "DGifGetExtensionNext", calls.dGetExtensionNext) &&
           quartzBind(library, "DGifExtensionToGCB", calls.dExtensionToGCB) &&
           quartzBind(library, "DGifGetImageDesc", calls.dGetImageDesc) &&
           quartzBind(library, "DGifGetLine", calls.dGetLine) &&
           quartzBind(library, "DGifCloseFile", calls.dClose) &&
           quartzBind(library, "EGifOpen", calls.eOpen) &&
           quartzBind(library, "EGifCloseFile", calls.eClose) &&
           quartzBind(library, "EGifSetGifVersion", calls.eSetGifVersion) &&
           quartzBind(library, "EGifPutScreenDesc", calls.ePutScreenDesc) &&
           quartzBind(library, "EGifPutExtension", calls.ePutExtension) &&
           quartzBind(library, "EGifPutImageDesc", calls.ePutImageDesc) &&
           quartzBind(library, "EGifPutLine", calls.ePutLine) &&
           quartzBind(library, "EGifGCBToExtension", calls.eGCBToExtension) &&
           quartzBind(library, "GifMakeMapObject", calls.makeMapObject) &&
           quartzBind(library, "GifFreeMapObject", calls.freeMapObject);
}

// Null when giflib cannot be loaded: GIF pictures then fail as unreadable ones do.
const GifCalls* gifLibrary() { return quartzLoadCalls(PZ_GIF_LIBRARY, bindGif); }

// ---- TIFF over memory.

struct TiffMemory {
    const UInt8* input = nullptr;
    std::size_t inputSize = 0;
    std::vector<UInt8>* output = nullptr;
    std::size_t position = 0;
};

std::size_t tiffSizeOf(const TiffMemory* memory) {
    return memory->output != nullptr ? memory->output->size() : memory->inputSize;
}

tmsize_t tiffRead(thandle_t handle, void* buffer, tmsize_t count) {
    auto* memory = static_cast<TiffMemory*>(handle);
    if (memory->input == nullptr || count < 0 || memory->position >= memory->inputSize)
        return 0;
    const std::size_t available = memory->inputSize - memory->position;
    const std::size_t n = std::min(available, static_cast<std::size_t>(count));
    std::memcpy(buffer, memory->input + memory->position, n);
    memory->position += n;
    return static_cast<tmsize_t>(n);
}

tmsize_t tiffWrite(thandle_t handle, void* buffer, tmsize_t count) {
    auto* memory = static_cast<TiffMemory*>(handle);
    if (memory->output == nullptr || count < 0)
        return -1;
    const auto n = static_cast<std::size_t>(count);
    if (memory->output->size() < memory->position + n)
        memory->output->resize(memory->position + n);
    std::memcpy(memory->output->data() + memory->position, buffer, n);
    memory->position += n;
    return count;
}

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence) {
    auto* memory = static_cast<TiffMemory*>(handle);
    std::size_t base = 0;
    if (whence == SEEK_CUR)
        base = memory->position;
    else if (whence == SEEK_END)
        base = tiffSizeOf(memory);
    memory->position = base + static_cast<std::size_t>(offset);
    return static_cast<toff_t>(memory->position);
}

int tiffClose(thandle_t) { return 0; }

toff_t tiffSize(thandle_t handle) { return static_cast<toff_t>(tiffSizeOf(static_cast<TiffMemory*>(handle))); }

int tiffMap(thandle_t, void**, toff_t*) { return 0; }

void tiffUnmap(thandle_t, void*, toff_t) {}

TIFF* openTiff(const TiffCalls& calls, TiffMemory& memory, const char* mode) {
    calls.setWarningHandler(nullptr);
    calls.setErrorHandler(nullptr);
    return calls.clientOpen("memory", mode, &memory, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize, tiffMap,
                            tiffUnmap);
}

// Runs `step(calls, tiff)` on a reader of the bytes; false when libtiff cannot be loaded, the
// bytes do not open, or the step fails.
template <typename Step>
bool withTiffReader(const UInt8* bytes, std::size_t size, Step step) {
    const TiffCalls* calls = tiffLibrary();
    if (calls == nullptr)
        return false;
    TiffMemory memory;
    memory.input = bytes;
    memory.inputSize = size;
    TIFF* tiff = openTiff(*calls, memory, "rm");
    if (tiff == nullptr)
        return false;
    const bool ok = step(*calls, tiff);
    calls->close(tiff);
    return ok;
}

// ---- GIF over memory.

struct GifInput {
    const UInt8* bytes;
    std::size_t size;
    std::size_t position;
};

int gifRead(GifFileType* gif, GifByteType* buffer, int count) {
    auto* input = static_cast<GifInput*>(gif->UserData);
    if (count <= 0 || input->position >= input->size)
        return 0;
    const std::size_t n = std::min(input->size - input->position, static_cast<std::size_t>(count));
    std::memcpy(buffer, input->bytes + input->position, n);
    input->position += n;
    return static_cast<int>(n);
}

// Runs `step(calls, gif)` on a reader of the bytes; false when giflib cannot be loaded, the
// bytes do not open, or the step fails.
template <typename Step>
bool withGifReader(const UInt8* bytes, std::size_t size, Step step) {
    const GifCalls* calls = gifLibrary();
    if (calls == nullptr)
        return false;
    GifInput input{bytes, size, 0};
    int error = 0;
    GifFileType* gif = calls->dOpen(&input, gifRead, &error);
    if (gif == nullptr)
        return false;
    bool ok = false;
    try {
        ok = step(*calls, gif);
    } catch (...) {
        ok = false;   // out of memory: the reader is closed all the same
    }
    calls->dClose(gif, &error);
    return ok;
}

int gifWrite(GifFileType* gif, const GifByteType* buffer, int count) {
    auto* output = static_cast<std::vector<UInt8>*>(gif->UserData);
    if (count > 0)
        output->insert(output->end(), buffer, buffer + count);
    return count;
}

UInt32 packed(const UInt8* pixel) {
    return static_cast<UInt32>(pixel[0]) << 16 | static_cast<UInt32>(pixel[1]) << 8 | pixel[2];
}

// Up to 255 colours of the picture (pixels at least half opaque); more colours fall onto a
// 6 x 7 x 6 cube. The index of each pixel, 255 for transparent ones. The rows are read twice,
// once for the colours and once for the indexes.
std::vector<GifByteType> gifIndexes(const PictureRows& rows, std::vector<UInt32>& palette) {
    std::vector<UInt8> scratch(rows.width * 4);
    std::map<UInt32, GifByteType> colours;
    bool exact = true;
    for (std::size_t y = 0; y < rows.height && exact; ++y) {
        const UInt8* row = rows.row(y, scratch.data());
        for (std::size_t x = 0; x < rows.width && exact; ++x) {
            const UInt8* pixel = row + x * 4;
            if (pixel[3] < 128 || colours.count(packed(pixel)) != 0)
                continue;
            if (colours.size() == 255)
                exact = false;
            else
                colours.emplace(packed(pixel), static_cast<GifByteType>(colours.size()));
        }
    }
    palette.assign(256, 0);
    if (exact) {
        for (const auto& [colour, index] : colours)
            palette[index] = colour;
    } else {
        for (UInt32 r = 0; r < 6; ++r)
            for (UInt32 g = 0; g < 7; ++g)
                for (UInt32 b = 0; b < 6; ++b)
                    palette[(r * 7 + g) * 6 + b] = (r * 51) << 16 | (g * 255 / 6) << 8 | b * 51;
    }
    std::vector<GifByteType> indexes(rows.width * rows.height, 255);
    for (std::size_t y = 0; y < rows.height; ++y) {
        const UInt8* row = rows.row(y, scratch.data());
        for (std::size_t x = 0; x < rows.width; ++x) {
            const UInt8* pixel = row + x * 4;
            if (pixel[3] < 128)
                continue;
            GifByteType& index = indexes[y * rows.width + x];
            if (exact) {
                index = colours[packed(pixel)];
            } else {
                const auto r = static_cast<UInt32>((pixel[0] + 25) / 51);
                const auto g = static_cast<UInt32>((pixel[1] * 6 + 127) / 255);
                const auto b = static_cast<UInt32>((pixel[2] + 25) / 51);
                index = static_cast<GifByteType>((r * 7 + g) * 6 + b);
            }
        }
    }
    return indexes;
}

bool writeGif(const GifCalls& calls, GifFileType* gif, const PictureRows& rows) {
    std::vector<UInt32> palette;
    std::vector<GifByteType> indexes = gifIndexes(rows, palette);
    ColorMapObject* map = calls.makeMapObject(256, nullptr);
    if (map == nullptr)
        return false;
    for (std::size_t i = 0; i < 256; ++i) {
        map->Colors[i].Red = static_cast<GifByteType>(palette[i] >> 16);
        map->Colors[i].Green = static_cast<GifByteType>(palette[i] >> 8);
        map->Colors[i].Blue = static_cast<GifByteType>(palette[i]);
    }
    calls.eSetGifVersion(gif, true);
    const int width = static_cast<int>(rows.width);
    const int height = static_cast<int>(rows.height);
    bool ok = calls.ePutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    calls.freeMapObject(map);
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 255};
    GifByteType extension[4];
    const std::size_t length = calls.eGCBToExtension(&control, extension);
    ok = ok && calls.ePutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
    ok = ok && calls.ePutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (std::size_t y = 0; ok && y < rows.height; ++y)
        ok = calls.ePutLine(gif, &indexes[y * rows.width], width) == GIF_OK;
    return ok;
}

// The first graphics control extension before the first frame says which index is transparent;
// other extensions are passed over.
bool readGifExtension(const GifCalls& calls, GifFileType* gif, GraphicsControlBlock& control,
                      bool& controlSeen) {
    int code = 0;
    GifByteType* block = nullptr;
    if (calls.dGetExtension(gif, &code, &block) == GIF_ERROR)
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && !controlSeen) {
        controlSeen = true;
        calls.dExtensionToGCB(block[0], block + 1, &control);
    }
    while (block != nullptr) {
        if (calls.dGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

// The frame's rows in the order the file holds them: an interlaced frame in four passes.
template <typename Row>
bool forEachGifRow(int height, bool interlaced, Row row) {
    constexpr int kOffsets[4] = {0, 4, 2, 1};
    constexpr int kSteps[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < (interlaced ? 4 : 1); ++pass) {
        for (int y = kOffsets[pass]; y < height; y += interlaced ? kSteps[pass] : 1) {
            if (!row(y))
                return false;
        }
    }
    return true;
}

// The first frame, a row at a time, placed on the logical screen: indexes that are transparent
// or past the colour table leave the screen's pixel as lent.
bool readGifFrame(const GifCalls& calls, GifFileType* gif, const GraphicsControlBlock& control,
                  PixelLayout layout, const PictureRoom& room) {
    if (calls.dGetImageDesc(gif) == GIF_ERROR)
        return false;
    const GifImageDesc& desc = gif->Image;
    const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    const auto width = static_cast<std::size_t>(std::max(gif->SWidth, 0));
    const auto height = static_cast<std::size_t>(std::max(gif->SHeight, 0));
    // The frame is decoded whole even where it lies off the screen: one beyond the budget is
    // refused from its descriptor, before any of its data is read.
    if (map == nullptr || !decodableSize(width, height) || desc.Width <= 0 || desc.Height <= 0 ||
        !decodableSize(static_cast<std::size_t>(desc.Width), static_cast<std::size_t>(desc.Height)))
        return false;
    UInt8 colours[256][4] = {};
    bool shown[256] = {};
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
        shown[i] = i != control.TransparentColor;
        putPixel(colours[i], map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue, 255, layout);
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
    UInt8* pixels = room(width, height);
    if (pixels == nullptr)
        return false;
    return forEachGifRow(desc.Height, desc.Interlace, [&](int y) {
        if (calls.dGetLine(gif, line.data(), desc.Width) == GIF_ERROR)
            return false;
        const long py = static_cast<long>(desc.Top) + y;
        if (py < 0 || py >= gif->SHeight)
            return true;
        UInt8* screenRow = pixels + static_cast<std::size_t>(py) * width * 4;
        for (int x = 0; x < desc.Width; ++x) {
            const long px = static_cast<long>(desc.Left) + x;
            const GifPixelType index = line[static_cast<std::size_t>(x)];
            if (px >= 0 && px < gif->SWidth && shown[index])
                std::memcpy(screenRow + static_cast<std::size_t>(px) * 4, colours[index], 4);
        }
        return true;
    });
}

// The records up to the first frame; a file that ends before it holds no picture.
bool readGif(const GifCalls& calls, GifFileType* gif, PixelLayout layout, const PictureRoom& room) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    bool controlSeen = false;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (calls.dGetRecordType(gif, &type) == GIF_ERROR)
            return false;
        if (type == IMAGE_DESC_RECORD_TYPE)
            return readGifFrame(calls, gif, control, layout, room);
        if (type != EXTENSION_RECORD_TYPE || !readGifExtension(calls, gif, control, controlSeen))
            return false;
    }
}

}  // namespace

PictureFormat pictureFormatOf(const UInt8* bytes, std::size_t size) {
    if (bytes == nullptr || size < 4)
        return PictureFormat::kUnknown;
    if (size >= 8 && std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0)
        return PictureFormat::kPNG;
    if (bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return PictureFormat::kJPEG;
    if (std::memcmp(bytes, "II*\0", 4) == 0 || std::memcmp(bytes, "MM\0*", 4) == 0)
        return PictureFormat::kTIFF;
    if (size >= 6 && (std::memcmp(bytes, "GIF87a", 6) == 0 || std::memcmp(bytes, "GIF89a", 6) == 0))
        return PictureFormat::kGIF;
    if (bytes[0] == 'B' && bytes[1] == 'M')
        return PictureFormat::kBMP;
    return PictureFormat::kUnknown;
}

namespace {

// ---- Decoding into lent memory.

// libpng's straight BGRA pixels made premultiplied where they are.
void premultiplyBGRA(UInt8* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, pixels += 4) {
        const UInt8 alpha = pixels[3];
        if (alpha == 255)
            continue;
        for (std::size_t c = 0; c < 3; ++c)
            pixels[c] = premultiplied(pixels[c], alpha);
    }
}

// libpng writes the rows itself, in either layout's byte order; only a picture with
// transparency needs a second look at its pixels.
bool readPNG(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes, size) == 0)
        return false;
    const bool transparent = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    UInt8* pixels = decodableSize(image.width, image.height) ? room(image.width, image.height) : nullptr;
    if (pixels == nullptr) {
        png_image_free(&image);
        return false;
    }
    image.format = layout == PixelLayout::kStraightRGBA ? PNG_FORMAT_RGBA : PNG_FORMAT_BGRA;
    // Sixteen-bit samples are reduced to eight as they are: no gamma is assumed that the file
    // does not state (libpng would otherwise take them as linear and brighten them).
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (png_image_finish_read(&image, nullptr, pixels, 0, nullptr) == 0)   // frees the image either way
        return false;
    if (layout == PixelLayout::kPremultipliedARGB && transparent)
        premultiplyBGRA(pixels, std::size_t{image.width} * image.height);
    return true;
}

// What libtiff holds besides the picture while it reads it: one strip or tile, of every plane
// when the planes are stored apart. A file whose one strip holds the whole picture needs as
// much again as the picture, or more for deeper samples. None when libtiff cannot say.
std::size_t tiffWorkingBytes(const TiffCalls& calls, TIFF* tiff) {
    UInt16 planar = PLANARCONFIG_CONTIG;
    UInt16 samples = 1;
    calls.getFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    calls.getFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    const tmsize_t unit = calls.isTiled(tiff) != 0 ? calls.tileSize(tiff) : calls.stripSize(tiff);
    if (unit <= 0)
        return 0;
    const std::size_t planes = planar == PLANARCONFIG_SEPARATE ? std::clamp<std::size_t>(samples, 1, 4) : 1;
    return static_cast<std::size_t>(unit) * planes;
}

// libtiff's pixels (bytes R, G, B, A, premultiplied) in the layout asked for, where they are.
// No component is left above its coverage, which an image surface would take as it is.
void fromTiffPixels(UInt8* pixels, std::size_t count, PixelLayout layout) {
    for (std::size_t i = 0; i < count; ++i, pixels += 4) {
        const UInt8 alpha = pixels[3];
        if (layout == PixelLayout::kPremultipliedARGB) {
            const UInt8 red = std::min(pixels[0], alpha);
            pixels[0] = std::min(pixels[2], alpha);
            pixels[1] = std::min(pixels[1], alpha);
            pixels[2] = red;
        } else if (alpha != 255) {
            for (std::size_t c = 0; c < 3; ++c) {
                const int straight = alpha == 0 ? 0 : (pixels[c] * 255 + alpha / 2) / alpha;
                pixels[c] = static_cast<UInt8>(std::min(255, straight));
            }
        }
    }
}

// Reading stops at the first strip or tile that does not read: a file cut short is a broken
// picture rather than one padded with nothing, and a few bytes that declare a vast picture
// cost no more than what they hold.
bool readTIFF(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    return withTiffReader(bytes, size, [&](const TiffCalls& calls, TIFF* tiff) {
        UInt32 width = 0;
        UInt32 height = 0;
        calls.getField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        calls.getField(tiff, TIFFTAG_IMAGELENGTH, &height);
        if (!decodableSize(width, height))
            return false;
        const std::size_t pictureBytes = std::size_t{width} * height * 4;
        const std::size_t working = tiffWorkingBytes(calls, tiff);
        if (working == 0 || pictureBytes > kMostDecodingBytes || working > kMostDecodingBytes - pictureBytes)
            return false;
        UInt8* pixels = room(width, height);
        if (pixels == nullptr)
            return false;
        constexpr int kStopOnError = 1;
        auto* raster = reinterpret_cast<UInt32*>(pixels);
        if (calls.readRGBAImageOriented(tiff, width, height, raster, ORIENTATION_TOPLEFT, kStopOnError) == 0)
            return false;
        fromTiffPixels(pixels, std::size_t{width} * height, layout);
        return true;
    });
}

// Rows of 24 or 32 bits, bottom-up unless the height is negative; a fourth byte left at zero
// everywhere is padding, not transparency.
bool readBMP(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    if (size < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const UInt32 offset = readLE32(bytes + 10);
    const UInt32 headerSize = readLE32(bytes + 14);
    const auto width = static_cast<SInt32>(readLE32(bytes + 18));
    const auto rawHeight = static_cast<SInt32>(readLE32(bytes + 22));
    const UInt16 bits = readLE16(bytes + 28);
    const UInt32 compression = readLE32(bytes + 30);
    const bool topDown = rawHeight < 0;
    const std::size_t height = topDown ? static_cast<std::size_t>(-static_cast<std::int64_t>(rawHeight))
                                       : static_cast<std::size_t>(rawHeight);
    if (headerSize < 40 || width <= 0 || !decodableSize(static_cast<std::size_t>(width), height) ||
        (bits != 24 && bits != 32) || (compression != 0 && !(compression == 3 && bits == 32)))
        return false;
    const auto w = static_cast<std::size_t>(width);
    const std::size_t pixelBytes = bits / 8;
    const std::size_t stride = (w * pixelBytes + 3) / 4 * 4;
    if (offset > size || (size - offset) / stride < height)
        return false;
    const UInt8* first = bytes + offset;
    const auto sourceRow = [&](std::size_t y) { return first + (topDown ? y : height - 1 - y) * stride; };
    bool anyAlpha = false;
    for (std::size_t y = 0; bits == 32 && y < height && !anyAlpha; ++y) {
        const UInt8* row = sourceRow(y);
        for (std::size_t x = 0; x < w && !anyAlpha; ++x)
            anyAlpha = row[x * 4 + 3] != 0;
    }
    UInt8* pixels = room(w, height);
    if (pixels == nullptr)
        return false;
    for (std::size_t y = 0; y < height; ++y) {
        const UInt8* row = sourceRow(y);
        UInt8* out = pixels + y * w * 4;
        for (std::size_t x = 0; x < w; ++x, out += 4) {
            const UInt8* source = row + x * pixelBytes;
            putPixel(out, source[2], source[1], source[0], anyAlpha ? source[3] : 255, layout);
        }
    }
    return true;
}

bool decodeFormatInto(PictureFormat format, const UInt8* bytes, std::size_t size, PixelLayout layout,
                      const PictureRoom& room) {
    switch (format) {
    case PictureFormat::kPNG: return readPNG(bytes, size, layout, room);
    case PictureFormat::kJPEG:
        return withJpegDecompressor(
            bytes, size, [&](jpeg_decompress_struct& info) { return readJpeg(info, layout, room); });
    case PictureFormat::kTIFF: return readTIFF(bytes, size, layout, room);
    case PictureFormat::kGIF:
        return withGifReader(bytes, size, [&](const GifCalls& calls, GifFileType* gif) {
            return readGif(calls, gif, layout, room);
        });
    case PictureFormat::kBMP: return readBMP(bytes, size, layout, room);
    case PictureFormat::kUnknown: break;
    }
    return false;
}

// The format named, into a picture of its own in straight RGBA; false when the bytes are of
// another format or do not decode.
bool decodeFormat(PictureFormat format, const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return pictureFormatOf(bytes, size) == format &&
           decodeFormatInto(format, bytes, size, PixelLayout::kStraightRGBA, roomIn(picture));
}

}  // namespace

bool decodePictureInto(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    return decodeFormatInto(pictureFormatOf(bytes, size), bytes, size, layout, room);
}

bool decodePicture(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodePictureInto(bytes, size, PixelLayout::kStraightRGBA, roomIn(picture));
}

bool decodePNG(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kPNG, bytes, size, picture);
}

bool decodeJPEG(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kJPEG, bytes, size, picture);
}

bool decodeTIFF(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kTIFF, bytes, size, picture);
}

bool decodeGIF(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kGIF, bytes, size, picture);
}

bool decodeBMP(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kBMP, bytes, size, picture);
}

namespace {

// Each reads no further than the picture's size. PNG and JPEG are parsed up to it by hand, so
// that chunks or segments of any length after it (text, profiles, comments) need not be there.
bool measurePNG(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    constexpr std::size_t kHeaderEnd = 8 + 8 + 13;   // signature, length and type, IHDR's data
    if (size < kHeaderEnd || readBE32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    width = readBE32(bytes + 16);
    height = readBE32(bytes + 20);
    return true;
}

// The first frame header (SOF0 .. SOF15; C4, C8 and CC are other markers); a scan or the end
// before it means the size is not known. Markers are found as libjpeg finds them: bytes before
// a marker's 0xFF and a stuffed 0xFF 0x00 are passed over.
bool measureJPEG(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    std::size_t at = 2;   // after the start of image
    for (;;) {
        while (at < size && !(bytes[at] == 0xFF && at + 1 < size && bytes[at + 1] != 0x00 && bytes[at + 1] != 0xFF))
            ++at;   // anything but a marker, and a marker's fill bytes
        if (at + 1 >= size)
            return false;
        const UInt8 marker = bytes[at + 1];
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;   // markers without a segment
        if (marker == 0xD9 || marker == 0xDA || at + 2 > size)
            return false;
        const std::size_t length = std::size_t{bytes[at]} << 8 | bytes[at + 1];
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 7 > size)
                return false;
            height = std::size_t{bytes[at + 3]} << 8 | bytes[at + 4];
            width = std::size_t{bytes[at + 5]} << 8 | bytes[at + 6];
            return true;
        }
        at += std::max<std::size_t>(length, 2);   // a length below its own two bytes skips nothing more
    }
}

bool measureTIFF(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    return withTiffReader(bytes, size, [&](const TiffCalls& calls, TIFF* tiff) {
        UInt32 w = 0;
        UInt32 h = 0;
        const bool ok = calls.getField(tiff, TIFFTAG_IMAGEWIDTH, &w) == 1 &&
                        calls.getField(tiff, TIFFTAG_IMAGELENGTH, &h) == 1;
        width = w;
        height = h;
        return ok;
    });
}

// The logical screen, which the decoder fills.
bool measureGIF(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    return withGifReader(bytes, size, [&](const GifCalls&, GifFileType* gif) {
        width = static_cast<std::size_t>(std::max(gif->SWidth, 0));
        height = static_cast<std::size_t>(std::max(gif->SHeight, 0));
        return true;
    });
}

// A negative height stands for rows stored from the top.
bool measureBMP(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    if (size < 26)
        return false;
    const auto w = static_cast<SInt32>(readLE32(bytes + 18));
    const auto h = static_cast<SInt32>(readLE32(bytes + 22));
    width = static_cast<std::size_t>(std::max<SInt32>(w, 0));
    height = static_cast<std::size_t>(h < 0 ? -static_cast<std::int64_t>(h) : h);
    return true;
}

}  // namespace

bool measurePicture(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    switch (pictureFormatOf(bytes, size)) {
    case PictureFormat::kPNG: return measurePNG(bytes, size, width, height);
    case PictureFormat::kJPEG: return measureJPEG(bytes, size, width, height);
    case PictureFormat::kTIFF: return measureTIFF(bytes, size, width, height);
    case PictureFormat::kGIF: return measureGIF(bytes, size, width, height);
    case PictureFormat::kBMP: return measureBMP(bytes, size, width, height);
    case PictureFormat::kUnknown: break;
    }
    return false;
}

namespace {

template <typename Bytes>
bool encodePNGRowsInto(const PictureRows& rows, Bytes& file) {
    file.clear();
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return false;
    try {
        PictureBytes deflated;
        if (!deflatedRows(rows, deflated))
            return false;
        writePngFile(rows, deflated, file);
        return true;
    } catch (...) {
        file.clear();   // out of memory: no exception leaves the encoder
        return false;
    }
}

}  // namespace

bool encodePNGRows(const PictureRows& rows, std::vector<UInt8>& file) {
    return encodePNGRowsInto(rows, file);
}

bool encodePNGRows(const PictureRows& rows, PictureBytes& file) {
    return encodePNGRowsInto(rows, file);
}

bool encodePNG(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    return encodePNGRows(rowsOf(picture), file);
}

namespace {

// The row buffer lives in the caller's frame: a jump back from libjpeg skips no destructor.
template <typename Bytes>
bool compressJpeg(const PictureRows& rows, int quality, Bytes& file, UInt8* scratch) {
    jpeg_compress_struct info{};
    JpegFailure failure{};
    JpegDestination<Bytes> destination{};
    destination.file = &file;
    destination.manager.init_destination = jpegStartDestination<Bytes>;
    destination.manager.empty_output_buffer = jpegGrowDestination<Bytes>;
    destination.manager.term_destination = jpegEndDestination<Bytes>;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegFail;
    failure.manager.output_message = jpegQuiet;
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_compress(&info);
        file.clear();
        return false;
    }
    jpeg_create_compress(&info);
    info.dest = &destination.manager;
    writeJpeg(info, rows, quality < 1 ? 1 : quality > 100 ? 100 : quality, scratch);
    jpeg_destroy_compress(&info);
    return true;
}

template <typename Bytes>
bool encodeJPEGRowsInto(const PictureRows& rows, int quality, Bytes& file) {
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return false;
    std::vector<UInt8> scratch;
    try {
        scratch.resize(rows.width * 4);
    } catch (...) {
        return false;
    }
    return compressJpeg(rows, quality, file, scratch.data());
}

}  // namespace

bool encodeJPEGRows(const PictureRows& rows, int quality, std::vector<UInt8>& file) {
    return encodeJPEGRowsInto(rows, quality, file);
}

bool encodeJPEGRows(const PictureRows& rows, int quality, PictureBytes& file) {
    return encodeJPEGRowsInto(rows, quality, file);
}

bool encodeJPEG(const PictureRGBA& picture, int quality, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    // One row at a time over white: a whole-picture copy costs more in fresh memory than
    // the conversion itself.
    const PictureRows rows{picture.width, picture.height, [&](std::size_t y, UInt8* scratch) {
                               rowOverWhite(&picture.pixels[y * picture.width * 4], picture.width, scratch, 4);
                               return static_cast<const UInt8*>(scratch);
                           }};
    return encodeJPEGRows(rows, quality, file);
}

bool encodeTIFF(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    const TiffCalls* calls = tiffLibrary();
    if (calls == nullptr)
        return false;
    file.clear();
    TiffMemory memory;
    memory.output = &file;
    TIFF* tiff = openTiff(*calls, memory, "w");
    if (tiff == nullptr)
        return false;
    const UInt16 extra[1] = {EXTRASAMPLE_UNASSALPHA};
    calls->setField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<UInt32>(picture.width));
    calls->setField(tiff, TIFFTAG_IMAGELENGTH, static_cast<UInt32>(picture.height));
    calls->setField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    calls->setField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
    calls->setField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    calls->setField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    calls->setField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    calls->setField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    calls->setField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    calls->setField(tiff, TIFFTAG_ROWSPERSTRIP, calls->defaultStripSize(tiff, 0));
    calls->setField(tiff, TIFFTAG_XRESOLUTION, 72.0);
    calls->setField(tiff, TIFFTAG_YRESOLUTION, 72.0);
    calls->setField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    bool ok = true;
    std::vector<UInt8> row(picture.width * 4);
    for (std::size_t y = 0; ok && y < picture.height; ++y) {
        std::memcpy(row.data(), &picture.pixels[y * picture.width * 4], row.size());
        ok = calls->writeScanline(tiff, row.data(), static_cast<UInt32>(y), 0) == 1;
    }
    calls->close(tiff);
    return ok && !file.empty();
}

bool encodeGIFRows(const PictureRows& rows, std::vector<UInt8>& file) {
    file.clear();
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return false;
    const GifCalls* calls = gifLibrary();
    if (calls == nullptr)
        return false;
    int error = 0;
    GifFileType* gif = calls->eOpen(&file, gifWrite, &error);
    if (gif == nullptr)
        return false;
    const bool ok = writeGif(*calls, gif, rows);
    return calls->eClose(gif, &error) == GIF_OK && ok;
}

bool encodeGIF(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    return encodeGIFRows(rowsOf(picture), file);
}

namespace {

template <typename Bytes>
void appendLE(Bytes& file, UInt32 value, std::size_t bytes) {
    const UInt8 le[4] = {static_cast<UInt8>(value), static_cast<UInt8>(value >> 8),
                         static_cast<UInt8>(value >> 16), static_cast<UInt8>(value >> 24)};
    appendBytes(file, le, bytes);
}

// A 24-bit file, its rows from the bottom, each padded to whole words; written a row at a
// time, so the file is the only picture-sized buffer.
template <typename Bytes>
bool encodeBMPRowsInto(const PictureRows& rows, Bytes& file) {
    file.clear();
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return false;
    try {
        const std::size_t stride = (rows.width * 3 + 3) / 4 * 4;
        const std::size_t imageSize = stride * rows.height;
        file.reserve(54 + imageSize);
        const UInt8 magic[2] = {'B', 'M'};
        appendBytes(file, magic, 2);
        const std::initializer_list<std::pair<UInt32, std::size_t>> header = {
            {static_cast<UInt32>(54 + imageSize), 4},
            {0, 4},
            {54, 4},
            {40, 4},
            {static_cast<UInt32>(rows.width), 4},
            {static_cast<UInt32>(rows.height), 4},
            {1, 2},
            {24, 2},
            {0, 4},
            {static_cast<UInt32>(imageSize), 4},
            {2835, 4},
            {2835, 4},   // 72 dots per inch, in dots per metre
            {0, 4},
            {0, 4}};
        for (const auto& [value, bytes] : header)
            appendLE(file, value, bytes);
        std::vector<UInt8> scratch(rows.width * 4);
        std::vector<UInt8> line(stride, 0);
        for (std::size_t y = rows.height; y-- > 0;) {   // bottom row first
            const UInt8* row = rows.row(y, scratch.data());
            for (std::size_t x = 0; x < rows.width; ++x) {
                line[x * 3] = row[x * 4 + 2];
                line[x * 3 + 1] = row[x * 4 + 1];
                line[x * 3 + 2] = row[x * 4];
            }
            appendBytes(file, line.data(), stride);
        }
        return true;
    } catch (...) {
        file.clear();   // out of memory: no exception leaves the encoder
        return false;
    }
}

} // namespace

bool encodeBMPRows(const PictureRows& rows, std::vector<UInt8>& file) {
    return encodeBMPRowsInto(rows, file);
}

bool encodeBMPRows(const PictureRows& rows, PictureBytes& file) {
    return encodeBMPRowsInto(rows, file);
}

bool encodeBMP(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    const UInt8* pixels = picture.pixels.data();
    const std::size_t width = picture.width;
    return encodeBMPRows({width, picture.height,
                          [=](std::size_t y, UInt8* scratch) {
                              rowOverWhite(pixels + y * width * 4, width, scratch, 4);
                              return static_cast<const UInt8*>(scratch);
                          }},
                         file);
}

PictureBytes::~PictureBytes() { std::free(mBytes); }

void PictureBytes::reserve(std::size_t capacity) {
    if (capacity <= mCapacity)
        return;
    // realloc moves a large block by remapping its pages, not by copying them.
    void* bytes = std::realloc(mBytes, capacity);
    if (bytes == nullptr)
        throw std::bad_alloc();
    mBytes = static_cast<UInt8*>(bytes);
    mCapacity = capacity;
}

void PictureBytes::resize(std::size_t size) {
    if (size > mCapacity)
        reserve(std::max(size, mCapacity * 2));
    mSize = size;
}

void PictureBytes::append(const UInt8* bytes, std::size_t count) {
    const std::size_t at = mSize;
    resize(mSize + count);
    if (count > 0)
        std::memcpy(mBytes + at, bytes, count);
}

UInt8* PictureBytes::release() {
    // Cut to the bytes it holds: its taker keeps the block, and the room reserved after them
    // (a page's JPEG reserves several times its file) goes back to the heap for what comes next.
    if (mBytes != nullptr && mSize > 0 && mSize < mCapacity) {
        if (void* fitted = std::realloc(mBytes, mSize))
            mBytes = static_cast<UInt8*>(fitted);
    }
    UInt8* bytes = mBytes;
    mBytes = nullptr;
    mSize = 0;
    mCapacity = 0;
    return bytes;
}
