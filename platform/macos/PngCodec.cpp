// PNG pictures: read by libpng, measured from the header by hand, written by our own encoder.
#include "macos/PictureFormats.h"

#include "linux/KeptMemory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

using namespace pictureformats;

namespace {

// Written: the rows "up"-filtered (a drawing's rows mostly repeat the row above, which this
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

// The file's bytes before its image data, and its IEND chunk's after them.
constexpr std::size_t kPngHeadBytes = sizeof(kPngSignature) + 25 + 13;
constexpr std::size_t kPngEndBytes = 12;

// The signature and the chunks before the image data.
template <typename Bytes>
void writePngHead(const PictureRows& rows, Bytes& file) {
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
}

template <typename Bytes>
void writePngFile(const PictureRows& rows, const UInt8* deflated, std::size_t deflatedSize, Bytes& file) {
    file.clear();
    file.reserve(kPngHeadBytes + deflatedSize + 12 * (deflatedSize / kMostChunkBytes + 1) + kPngEndBytes);
    writePngHead(rows, file);
    for (std::size_t at = 0; at < deflatedSize; at += kMostChunkBytes)
        appendChunk(file, "IDAT", deflated + at, std::min(kMostChunkBytes, deflatedSize - at));
    appendChunk(file, "IEND", nullptr, 0);
}

// The file with the filtered rows deflated straight into its one IDAT chunk, room for the worst
// case reserved (left unset: only the pages written are touched): the file's block is the
// stream's, handed on without a copy. False when libdeflate fails.
bool deflateIntoFile(const PictureRows& rows, libdeflate_compressor* compressor, const UInt8* filtered,
                     std::size_t filteredBytes, PictureBytes& file) {
    static_assert(kMostWholeFilteredBytes * 2 < kMostChunkBytes, "a whole picture's deflated rows fit one chunk");
    const std::size_t room = libdeflate_zlib_compress_bound(compressor, filteredBytes);
    file.clear();
    file.reserve(kPngHeadBytes + 12 + room + kPngEndBytes);
    writePngHead(rows, file);
    const std::size_t chunkAt = file.size();
    file.resize(chunkAt + 8 + room);
    const std::size_t size = libdeflate_zlib_compress(compressor, filtered, filteredBytes, file.data() + chunkAt + 8, room);
    if (size == 0)
        return false;
    file.resize(chunkAt);
    appendBig32(file, static_cast<uLong>(size));
    appendBytes(file, reinterpret_cast<const UInt8*>("IDAT"), 4);
    file.resize(chunkAt + 8 + size);   // the data deflated in place
    appendBig32(file, crc32_z(0, file.data() + chunkAt + 4, size + 4));
    appendChunk(file, "IEND", nullptr, 0);
    return true;
}

// The compressor of the whole-picture deflate, kept between pictures with the plug-in's other
// working memory: its tables are a few hundred kilobytes, which taken from the heap and freed at
// every picture were faulted in afresh each time. libdeflate sets it up anew at each call, so a
// kept one deflates as a fresh one does. One is kept; a picture deflated while it is in use has a
// compressor of its own.
const char kCompressorKind = 0;
// What one holds at this level, near enough for the bound on kept memory.
constexpr std::size_t kCompressorBytes = std::size_t{512} << 10;

void freeCompressor(void* compressor, std::size_t) {
    libdeflate_free_compressor(static_cast<libdeflate_compressor*>(compressor));
}

class WholeCompressor {
public:
    WholeCompressor() {
        std::size_t bytes = kCompressorBytes;
        mCompressor = static_cast<libdeflate_compressor*>(TakeKept(&kCompressorKind, bytes));
        if (mCompressor == nullptr)
            mCompressor = libdeflate_alloc_compressor(kWholeDeflateLevel);
        if (mCompressor == nullptr && KeptThings() > 0) {   // what is kept may be the room it needs
            GiveBackKeptMemory();
            mCompressor = libdeflate_alloc_compressor(kWholeDeflateLevel);
        }
    }
    ~WholeCompressor() { GiveKept(&kCompressorKind, mCompressor, kCompressorBytes, freeCompressor); }
    WholeCompressor(const WholeCompressor&) = delete;
    WholeCompressor& operator=(const WholeCompressor&) = delete;
    libdeflate_compressor* get() const { return mCompressor; }

private:
    libdeflate_compressor* mCompressor = nullptr;
};

// The PNG file of the picture's rows, filtered whole into one buffer and deflated in one call,
// each kept for the next picture; false when libdeflate fails. Throws std::bad_alloc when memory
// runs out.
template <typename Bytes>
bool deflatedWhole(const PictureRows& rows, Bytes& file) {
    const std::size_t filteredBytes = rows.height * filteredRowBytes(rows.width);
    const KeptBuffer filtered(filteredBytes, false);
    std::vector<UInt8> twoRows(2 * rows.width * 4);
    if (filtered.data() == nullptr)
        throw std::bad_alloc();
    UpFilteredRows(rows, twoRows.data()).filter(rows.height, filtered.data());
    const WholeCompressor compressor;
    if (compressor.get() == nullptr)
        throw std::bad_alloc();
    if constexpr (std::is_same_v<Bytes, PictureBytes>)
        return deflateIntoFile(rows, compressor.get(), filtered.data(), filteredBytes, file);
    // Room for the worst case, left unset: only the pages written are touched.
    const std::size_t room = libdeflate_zlib_compress_bound(compressor.get(), filteredBytes);
    const KeptBuffer deflated(room, false);
    if (deflated.data() == nullptr)
        throw std::bad_alloc();
    const std::size_t size =
        libdeflate_zlib_compress(compressor.get(), filtered.data(), filteredBytes, deflated.data(), room);
    if (size == 0)
        return false;
    writePngFile(rows, deflated.data(), size, file);
    return true;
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
    // Level 6, a 32 kB window, memory level 8 and the strategy for filtered data; throws
    // std::bad_alloc when zlib finds no memory for its state.
    bool start() {
        const int result = deflateInit2(&mStream, 6, Z_DEFLATED, 15, 8, Z_FILTERED);
        if (result == Z_MEM_ERROR)
            throw std::bad_alloc();
        mStarted = result == Z_OK;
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

// A colour sample times its alpha, rounded as premultiplied() rounds it; the product and its
// rounding fit in 16 bits.
UInt16 premultipliedSample(UInt16 sample, UInt16 alpha) {
    return static_cast<UInt16>(static_cast<UInt16>(sample * alpha + 127) / 255);
}

// libpng's straight R, G, B, A pixels made premultiplied B, G, R, A where they are. Each pixel is
// taken as its two 16-bit halves (red and green, blue and alpha) and worked in 16-bit
// arithmetic with no branch, so the compiler takes eight pixels at a time in SSE2's 16-bit lanes
// (a branch for opaque pixels would stop that, and is not needed: a colour times 255, rounded,
// is the colour again).
void premultiplyRGBAIntoBGRA(UInt8* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, pixels += 4) {
        UInt16 redGreen = 0;
        UInt16 blueAlpha = 0;
        std::memcpy(&redGreen, pixels, 2);   // little-endian: the first byte is the low one
        std::memcpy(&blueAlpha, pixels + 2, 2);
        const auto alpha = static_cast<UInt16>(blueAlpha >> 8);
        const UInt16 red = premultipliedSample(static_cast<UInt16>(redGreen & 0xFFu), alpha);
        const UInt16 green = premultipliedSample(static_cast<UInt16>(redGreen >> 8), alpha);
        const UInt16 blue = premultipliedSample(static_cast<UInt16>(blueAlpha & 0xFFu), alpha);
        const auto blueGreen = static_cast<UInt16>(blue | green << 8);
        const auto redAlpha = static_cast<UInt16>(red | alpha << 8);
        std::memcpy(pixels, &blueGreen, 2);
        std::memcpy(pixels + 2, &redAlpha, 2);
    }
}

// Read: through libpng's row interface, which reads interlaced pictures of every depth right
// (its simplified reader garbles 16-bit interlaced ones).

// libpng's own room for an ancillary chunk it keeps (a colour profile, say); a larger one is
// passed over.
constexpr png_alloc_size_t kMostAncillaryBytes = 8'000'000;
// Chunks that nothing drawn here uses, passed over unread: text, times, sizes, histograms,
// suggested palettes. Each name ends in a zero, as libpng takes them.
constexpr png_byte kUnusedChunks[] = "tEXt\0zTXt\0iTXt\0tIME\0pHYs\0oFFs\0pCAL\0sCAL\0sPLT\0hIST\0eXIf\0sTER\0bKGD";
constexpr int kUnusedChunkCount = static_cast<int>(sizeof kUnusedChunks / 5);

// Whether every chunk the reader reads lies within the bytes: those before the image data and the
// image data's own. libpng takes room for a chunk's declared length before it reads it, so a few
// bytes declaring a gigabyte would cost a gigabyte. The reader stops at the last row and never
// asks for the chunks after the image data (libpng's own png_read_end would, and refuse a tail
// that is cut or damaged), so such a tail is not looked at either. Bytes that end between chunks
// are left to libpng.
bool chunksLieWithin(const UInt8* bytes, std::size_t size) {
    constexpr std::size_t kFraming = 12;   // length, type and check sum
    bool inImageData = false;
    for (std::size_t at = sizeof kPngSignature; size - at >= 8;) {
        const bool imageData = std::memcmp(bytes + at + 4, "IDAT", 4) == 0;
        if ((inImageData && !imageData) || std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return true;
        inImageData = imageData;
        const std::size_t length = readBE32(bytes + at);
        if (size - at < kFraming || length > size - at - kFraming)
            return false;
        at += kFraming + length;
    }
    return true;
}

struct PngInput {
    const UInt8* bytes;
    std::size_t size;
    std::size_t position;
};

void pngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (count > input->size - input->position)
        png_error(png, "the file ends early");
    std::memcpy(out, input->bytes + input->position, count);
    input->position += count;
}

[[noreturn]] void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// libpng's memory comes from the C heap, as its own would, with a note of any allocation that
// found none: libpng ends for that with the same jump back as for bytes that do not read.
struct PngMemory {
    bool ranOut = false;
};

png_voidp pngAllocate(png_structp png, png_alloc_size_t size) {
    void* block = std::malloc(size);
    if (block == nullptr)
        static_cast<PngMemory*>(png_get_mem_ptr(png))->ranOut = true;
    return block;
}

void pngRelease(png_structp, png_voidp block) { std::free(block); }

void pngQuiet(png_structp, png_const_charp) {}

// Every colour type and depth made eight-bit RGBA in the layout's byte order, gamma-corrected
// to sRGB where the file states another gamma. Sixteen-bit samples are reduced to eight as they
// are: no gamma is assumed that the file does not state (libpng would otherwise take them as
// linear and brighten them). Answers whether the rows are still to be premultiplied: a picture
// with any transparency in the premultiplied layout, whose rows libpng leaves R, G, B, A for
// premultiplyRGBAIntoBGRA to swap as it goes.
bool setPngTransformations(png_structp png, png_infop info, PixelLayout layout) {
    const png_byte colourType = png_get_color_type(png, info);
    const bool transparent =
        (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (png_get_bit_depth(png, info) == 16)
        png_set_scale_16(png);
    if (!transparent)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const bool premultipliedLayout = layout == PixelLayout::kPremultipliedARGB;
    if (premultipliedLayout && !transparent)
        png_set_bgr(png);
    return premultipliedLayout && transparent;
}

// Limits on what a file may make libpng take: the codecs' largest sides, a cap on the ancillary
// chunks it keeps, and none at all for those nothing here uses.
void limitPngReading(png_structp png) {
    png_set_user_limits(png, kPictureMaxSide, kPictureMaxSide);
    png_set_chunk_malloc_max(png, kMostAncillaryBytes);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnusedChunks, kUnusedChunkCount);
}

// libpng reports fatal errors by jumping back here: only plain data lives in this frame. An
// interlaced picture is read in passes over the same rows, each filling in its own pixels. A
// row is premultiplied as soon as it is whole, while it is still in the cache: a second pass
// over a picture of a gigabyte, after its last row, would read it all back from memory.
bool readPngRows(png_structp png, png_infop info, PngInput& input, PixelLayout layout, const PictureRoom& room) {
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_set_read_fn(png, &input, pngRead);
    png_set_sig_bytes(png, static_cast<int>(input.position));
    limitPngReading(png);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!decodableSize(width, height))
        return false;
    const bool premultiply = setPngTransformations(png, info, layout);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = std::size_t{width} * 4;
    if (png_get_rowbytes(png, info) != rowBytes)
        return false;
    UInt8* pixels = room(width, height);
    if (pixels == nullptr)
        return false;
    for (int pass = 0; pass < passes; ++pass) {
        const bool whole = pass == passes - 1;   // the last pass leaves each row it reads whole
        for (png_uint_32 y = 0; y < height; ++y) {
            UInt8* row = pixels + y * rowBytes;
            png_read_row(png, row, nullptr);
            if (premultiply && whole)
                premultiplyRGBAIntoBGRA(row, width);
        }
    }
    return true;
}

}  // namespace

namespace pictureformats {

Coding readPng(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    if (!chunksLieWithin(bytes, size))
        return Coding::kFailed;
    PngMemory memory;
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet, &memory,
                                               pngAllocate, pngRelease);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    PngInput input{bytes, size, sizeof kPngSignature};   // the signature is known to be there
    const bool read = info != nullptr && readPngRows(png, info, input, layout, room);
    png_destroy_read_struct(&png, &info, nullptr);
    if (read)
        return Coding::kDone;
    return memory.ranOut ? Coding::kOutOfMemory : Coding::kFailed;
}

// Parsed up to the size by hand, so that chunks of any length after it (text, profiles) need not
// be there.
bool measurePng(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    constexpr std::size_t kHeaderEnd = 8 + 8 + 13;   // signature, length and type, IHDR's data
    if (size < kHeaderEnd || readBE32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    width = readBE32(bytes + 16);
    height = readBE32(bytes + 20);
    return true;
}

}  // namespace pictureformats

namespace {

template <typename Bytes>
Coding encodePNGRowsInto(const PictureRows& rows, Bytes& file) {
    file.clear();
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return Coding::kFailed;
    try {
        if (rows.height * filteredRowBytes(rows.width) <= kMostWholeFilteredBytes)
            return deflatedWhole(rows, file) ? Coding::kDone : Coding::kFailed;
        PictureBytes deflated;
        if (!deflatedInSteps(rows, deflated))
            return Coding::kFailed;
        writePngFile(rows, deflated.data(), deflated.size(), file);
        return Coding::kDone;
    } catch (const std::bad_alloc&) {
        file.clear();   // no exception leaves the encoder
        return Coding::kOutOfMemory;
    } catch (...) {
        file.clear();
        return Coding::kFailed;
    }
}

}  // namespace

bool encodePNGRows(const PictureRows& rows, std::vector<UInt8>& file, bool* outOfMemory) {
    return codingAnswer(encodePNGRowsInto(rows, file), outOfMemory);
}

bool encodePNGRows(const PictureRows& rows, PictureBytes& file, bool* outOfMemory) {
    return codingAnswer(encodePNGRowsInto(rows, file), outOfMemory);
}

bool encodePNG(const PictureRGBA& picture, std::vector<UInt8>& file, bool* outOfMemory) {
    if (!validPicture(picture))
        return codingAnswer(Coding::kFailed, outOfMemory);
    return encodePNGRows(rowsOf(picture), file, outOfMemory);
}
