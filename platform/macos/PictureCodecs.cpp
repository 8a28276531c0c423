#include "macos/PictureCodecs.h"
#include "macos/LazyLibrary.h"
#include "linux/LargePages.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <map>
#include <memory>
#include <new>
#include <thread>

#include <gif_lib.h>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>
#include <tiffio.h>
#include <zlib.h>

namespace {

std::size_t ceilDivide(std::size_t count, std::size_t by) { return (count + by - 1) / by; }

bool acceptableSize(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= kPictureMaxSide && height <= kPictureMaxSide;
}

void allocate(PictureRGBA& picture, std::size_t width, std::size_t height) {
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(width * height * 4, 0);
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

std::vector<UInt8> rgbOverWhite(const PictureRGBA& picture) {
    std::vector<UInt8> rgb(picture.width * picture.height * 3);
    for (std::size_t y = 0; y < picture.height; ++y)
        rowOverWhite(&picture.pixels[y * picture.width * 4], picture.width, &rgb[y * picture.width * 3], 3);
    return rgb;
}

bool validPicture(const PictureRGBA& picture) {
    return acceptableSize(picture.width, picture.height) &&
           picture.pixels.size() == picture.width * picture.height * 4;
}

UInt32 readLE32(const UInt8* bytes) {
    return static_cast<UInt32>(bytes[0]) | static_cast<UInt32>(bytes[1]) << 8 |
           static_cast<UInt32>(bytes[2]) << 16 | static_cast<UInt32>(bytes[3]) << 24;
}

UInt16 readLE16(const UInt8* bytes) {
    return static_cast<UInt16>(bytes[0] | bytes[1] << 8);
}

void writeLE32(std::vector<UInt8>& file, UInt32 value) {
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<UInt8>(value >> shift));
}

void writeLE16(std::vector<UInt8>& file, UInt16 value) {
    file.push_back(static_cast<UInt8>(value));
    file.push_back(static_cast<UInt8>(value >> 8));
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

// Only plain data and references live in the frames that set a jump point.
bool readJpeg(jpeg_decompress_struct& info, PictureRGBA& picture) {
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (!acceptableSize(info.output_width, info.output_height) || info.output_components != 4)
        return false;
    allocate(picture, info.output_width, info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &picture.pixels[static_cast<std::size_t>(info.output_scanline) * picture.width * 4];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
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

// ---- PNG: the rows "up"-filtered and deflated in bands at once, each band on a thread of
// its own, the way parallel gzip tools split a stream. Each band is raw deflate primed with
// the few rows of filtered bytes before it, so it finds the matches a single stream finds
// there (nearly all of a drawing's, whose rows repeat the row above or a nearby piece of
// their own); priming with the whole 32 kB window cost a quarter more deflating on 64 kB
// bands and gained a few bytes in 20 kB;
// bands but the last end on a byte boundary (a sync flush), so their output joins into one
// zlib stream, whose header and Adler-32 are written around them.

// A worker's or a band's memory: its share of a block they split between them, taken in
// order and given back all at once with the block. zlib's tables, the row buffers and the
// output of every band then lie in a few large pages, which fault in once each, where blocks
// of the heap would fault in every 4 kB on every thread. What a share cannot hold comes from
// the heap, and goes back to it.
class BandShare {
public:
    void assign(UInt8* begin, std::size_t size) {
        mBegin = begin;
        mSize = size;
    }
    void* take(std::size_t size) {
        const std::size_t rounded = (size + kAlign - 1) / kAlign * kAlign;
        if (mBegin == nullptr || rounded > mSize - mUsed)
            return std::malloc(size);
        mLast = mBegin + mUsed;
        mUsed += rounded;
        return mLast;
    }
    void giveBack(void* bytes) {
        if (!holds(bytes))
            std::free(bytes);
    }
    // Lengthens the block taken last to `size` bytes where it lies, when the share has room.
    bool grow(const void* bytes, std::size_t size) {
        if (bytes == nullptr || bytes != mLast || size > mSize - static_cast<std::size_t>(mLast - mBegin))
            return false;
        mUsed = static_cast<std::size_t>(mLast - mBegin) + (size + kAlign - 1) / kAlign * kAlign;
        mUsed = std::min(mUsed, mSize);
        return true;
    }
    bool holds(const void* bytes) const {
        const auto at = reinterpret_cast<std::uintptr_t>(bytes);
        const auto begin = reinterpret_cast<std::uintptr_t>(mBegin);
        return mBegin != nullptr && at >= begin && at - begin < mSize;
    }

private:
    static constexpr std::size_t kAlign = 64;
    UInt8* mBegin = nullptr;
    std::size_t mSize = 0;
    std::size_t mUsed = 0;
    UInt8* mLast = nullptr;
};

voidpf zlibTake(voidpf share, uInt items, uInt size) {
    try {
        return static_cast<BandShare*>(share)->take(static_cast<std::size_t>(items) * size);
    } catch (...) {
        return nullptr;   // zlib reports it as out of memory
    }
}

void zlibGiveBack(voidpf share, voidpf bytes) {
    if (bytes != nullptr)
        static_cast<BandShare*>(share)->giveBack(bytes);
}

// The block the bands share, kept per calling thread for the next picture, as mapping it
// again would clear its pages again; null when none can be mapped. The block of a very large
// picture is given back at once rather than held with all its written pages.
class SharedBandBlock {
public:
    SharedBandBlock() = default;
    SharedBandBlock(const SharedBandBlock&) = delete;
    SharedBandBlock& operator=(const SharedBandBlock&) = delete;
    ~SharedBandBlock() { UnmapLargePageBlock(mBlock, mMapped); }
    UInt8* atLeast(std::size_t bytes) {
        if (bytes > mMapped) {
            UnmapLargePageBlock(mBlock, mMapped);
            mBlock = MapLargePageBlock(bytes, mMapped);
        }
        return static_cast<UInt8*>(mBlock);
    }
    std::size_t size() const { return mMapped; }
    void keepAtMost(std::size_t bytes) {
        if (mMapped > bytes) {
            UnmapLargePageBlock(mBlock, mMapped);
            mBlock = nullptr;
            mMapped = 0;
        }
    }

private:
    void* mBlock = nullptr;
    std::size_t mMapped = 0;
};

constexpr std::size_t kMostKeptBandBlock = std::size_t{8} << 20;

SharedBandBlock& sharedBandBlock() {
    thread_local SharedBandBlock block;
    return block;
}

// A block taken from a share, given back when the band is done with it.
class TakenBytes {
public:
    TakenBytes(BandShare& share, std::size_t size) : mShare(share), mBytes(static_cast<UInt8*>(share.take(size))) {}
    TakenBytes(const TakenBytes&) = delete;
    TakenBytes& operator=(const TakenBytes&) = delete;
    ~TakenBytes() { mShare.giveBack(mBytes); }
    UInt8* get() const { return mBytes; }

private:
    BandShare& mShare;
    UInt8* mBytes;
};

constexpr std::size_t kDeflateWindow = 32768;
// Each band is primed with whole rows of at least this many filtered bytes (and a whole
// window at the most).
constexpr std::size_t kLeastPrimeBytes = 4096;
// zlib's state, window and tables at memory level 8 with a 32 kB window.
constexpr std::size_t kZlibBytes = 4 * 65536 + 8192;
// Rows are filtered and deflated about this many bytes at a time: a small buffer stays in
// the cache, where a filtered copy of the whole picture costs about 1 ms per 256 kB here in
// first-touch faults.
constexpr std::size_t kFilterStepBytes = 32768;
// Six workers and the bands' first outputs of an 800 x 600 page fit in one large page of
// working memory, which can be made ready ahead; more workers gained nothing here, each a
// thread to start.
constexpr std::size_t kMostHardwareThreads = 6;
// Beyond this many bands, priming and flushing them costs more than it balances the work.
constexpr std::size_t kMostBands = 64;
// Below the 2 GB a chunk's length can say.
constexpr std::size_t kMostChunkBytes = std::size_t{1} << 30;
constexpr UInt8 kPngFilterUp = 2;
const UInt8 kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The zlib header of deflate with a 32 kB window at the default level.
const UInt8 kZlibHeader[2] = {0x78, 0x9C};

std::size_t filteredRowBytes(std::size_t width) { return 1 + width * 4; }

// Rows from `first` on, each as its filter byte followed by every byte less the one above it
// (the row above the first row of the picture counts as zeros). Two scratch rows take turns,
// so the row above stays valid while the next one is read.
class UpFilteredRows {
public:
    UpFilteredRows(const PictureRows& rows, std::size_t first, UInt8* twoRows)
        : mRows(rows), mRowBytes(rows.width * 4), mScratch(twoRows), mNext(first) {
        if (first > 0)
            mAbove = mRows.row(first - 1, slot());
    }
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
    std::size_t mNext;
    const UInt8* mAbove = nullptr;
    std::size_t mTurn = 0;
};

struct FreeBytes {
    void operator()(UInt8* bytes) const { std::free(bytes); }
};

struct PngBand {
    std::size_t firstRow = 0;
    std::size_t rowCount = 0;
    bool last = false;
    BandShare memory;            // room for the output
    UInt8* deflated = nullptr;   // in the share, or `spilled` once the share is full
    std::size_t capacity = 0;
    std::size_t used = 0;
    std::unique_ptr<UInt8, FreeBytes> spilled;
    uLong adler = 1;             // of the band's filtered bytes alone
    bool ok = false;
};

std::size_t stepRows(std::size_t width) { return std::max<std::size_t>(1, kFilterStepBytes / filteredRowBytes(width)); }

std::size_t primeRows(std::size_t width) {
    return (kLeastPrimeBytes + filteredRowBytes(width) - 1) / filteredRowBytes(width);
}

std::size_t filterBufferBytes(std::size_t width) {
    return std::max(stepRows(width), primeRows(width)) * filteredRowBytes(width);
}

// Compressed drawings are a few per cent of their filtered bytes (about 1 % for a chart).
std::size_t firstOutputBytes(const PngBand& band, std::size_t width) {
    return std::max<std::size_t>(4096, band.rowCount * filteredRowBytes(width) / 16);
}

// Whole 64-byte lines, so that every share starts on one.
std::size_t wholeLines(std::size_t bytes) { return (bytes + 63) / 64 * 64; }

// What a worker takes from its share: zlib's memory and the row buffers.
std::size_t workerShareBytes(std::size_t width) {
    return wholeLines(kZlibBytes + filterBufferBytes(width) + 2 * width * 4 + 4 * 64);
}

bool growOutput(PngBand& band, std::size_t wanted) {
    const std::size_t capacity = std::max(band.capacity * 2, wanted);
    if (band.memory.grow(band.deflated, capacity)) {
        band.capacity = capacity;
        return true;
    }
    auto* bytes = static_cast<UInt8*>(std::malloc(capacity));
    if (bytes == nullptr)
        return false;
    if (band.used > 0)
        std::memcpy(bytes, band.deflated, band.used);
    band.spilled.reset(bytes);   // frees the block spilled before, if any
    band.deflated = bytes;
    band.capacity = capacity;
    return true;
}

// Deflates `size` bytes into the band's output, which grows as it fills.
bool deflateInto(z_stream& stream, const UInt8* bytes, std::size_t size, int flush, PngBand& band) {
    stream.next_in = const_cast<Bytef*>(bytes);
    stream.avail_in = static_cast<uInt>(size);
    for (;;) {
        constexpr std::size_t kLeastRoom = 4096;
        if (band.capacity - band.used < kLeastRoom && !growOutput(band, band.used + 4 * kLeastRoom))
            return false;
        stream.next_out = band.deflated + band.used;
        stream.avail_out = static_cast<uInt>(std::min<std::size_t>(band.capacity - band.used, kMostChunkBytes));
        const uInt room = stream.avail_out;
        const int result = deflate(&stream, flush);
        band.used += room - stream.avail_out;
        if (result == Z_STREAM_ERROR)
            return false;
        if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_in == 0 && stream.avail_out > 0)
            return true;
    }
}

// Primes the stream with the filtered rows just before the band, filtered again here from
// the rows above it, which costs far less than waiting for the band before.
bool primeBand(const PictureRows& rows, z_stream& stream, std::size_t firstRow, UInt8* filtered, UInt8* twoRows) {
    const std::size_t rowBytes = filteredRowBytes(rows.width);
    const std::size_t count = std::min(firstRow, primeRows(rows.width));
    if (count == 0)
        return true;
    UpFilteredRows before(rows, firstRow - count, twoRows);
    before.filter(count, filtered);
    const std::size_t size = std::min(count * rowBytes, kDeflateWindow);
    return deflateSetDictionary(&stream, filtered + count * rowBytes - size, static_cast<uInt>(size)) == Z_OK;
}

// A worker's buffers: filtered rows, and two rows of the source.
struct BandBuffers {
    UInt8* filtered;
    UInt8* twoRows;
};

bool deflateBandRows(const PictureRows& rows, z_stream& stream, const BandBuffers& buffers, PngBand& band) {
    const std::size_t rowBytes = filteredRowBytes(rows.width);
    if (!primeBand(rows, stream, band.firstRow, buffers.filtered, buffers.twoRows))
        return false;
    band.capacity = firstOutputBytes(band, rows.width);
    band.deflated = static_cast<UInt8*>(band.memory.take(band.capacity));
    if (band.deflated == nullptr)
        return false;
    if (!band.memory.holds(band.deflated))
        band.spilled.reset(band.deflated);
    UpFilteredRows own(rows, band.firstRow, buffers.twoRows);
    const std::size_t step = stepRows(rows.width);
    for (std::size_t done = 0; done < band.rowCount;) {
        const std::size_t count = std::min(step, band.rowCount - done);
        own.filter(count, buffers.filtered);
        const std::size_t size = count * rowBytes;
        band.adler = adler32_z(band.adler, buffers.filtered, size);
        done += count;
        const int flush = done < band.rowCount ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
        if (!deflateInto(stream, buffers.filtered, size, flush, band))
            return false;
    }
    return true;
}

// The bands and the next one nobody has taken yet.
struct BandQueue {
    const PictureRows& rows;
    std::vector<PngBand>& bands;
    std::atomic<std::size_t> next{0};
};

void deflateTakenBands(BandQueue& queue, z_stream& stream, BandShare& memory) {
    const std::size_t width = queue.rows.width;
    const TakenBytes filtered(memory, filterBufferBytes(width));
    const TakenBytes twoRows(memory, 2 * width * 4);
    if (filtered.get() == nullptr || twoRows.get() == nullptr)
        return;
    for (bool first = true;; first = false) {
        const std::size_t i = queue.next.fetch_add(1, std::memory_order_relaxed);
        if (i >= queue.bands.size())
            return;
        PngBand& band = queue.bands[i];
        band.ok = (first || deflateReset(&stream) == Z_OK) &&
                  deflateBandRows(queue.rows, stream, {filtered.get(), twoRows.get()}, band);
    }
}

// A worker takes band after band until none is left, with one stream reset between them.
// The settings are those a single-stream PNG writer uses with filtered rows: level 6, a 32 kB
// window, memory level 8 and the strategy for filtered data; raw, as the bands' headers and
// checksums are written once for the whole stream. A worker that cannot start its stream
// leaves the bands to the others; a band nobody deflated fails the picture.
void deflateBandsOfQueue(BandQueue& queue, BandShare& memory) noexcept {
    z_stream stream{};
    stream.zalloc = zlibTake;
    stream.zfree = zlibGiveBack;
    stream.opaque = &memory;
    if (deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK)
        return;
    try {
        deflateTakenBands(queue, stream, memory);
    } catch (...) {
        // No exception leaves a worker thread: the band it was on stays undone.
    }
    deflateEnd(&stream);
}

std::size_t workerCount(const PNGBanding& banding, std::size_t bands) {
    // The system answers the count by reading a file: once a process is enough.
    static const std::size_t hardwareThreads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostHardwareThreads);
    const std::size_t most = banding.mostThreads != 0 ? banding.mostThreads : hardwareThreads;
    return std::min(most, bands);
}

std::vector<PngBand> planBands(const PictureRows& rows, const PNGBanding& banding) {
    const std::size_t total = filteredRowBytes(rows.width) * rows.height;
    const std::size_t wanted =
        std::clamp<std::size_t>(total / std::max<std::size_t>(banding.leastBandBytes, 1), 1, kMostBands);
    const std::size_t rowsPerBand = ceilDivide(rows.height, std::min(wanted, rows.height));
    std::vector<PngBand> bands(ceilDivide(rows.height, rowsPerBand));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        bands[i].firstRow = i * rowsPerBand;
        bands[i].rowCount = std::min(rowsPerBand, rows.height - bands[i].firstRow);
    }
    bands.back().last = true;
    return bands;
}

// Splits the calling thread's kept block between the workers (zlib's memory and row buffers)
// and the bands (their output), what is left over of its whole large pages evenly between the
// bands, as room for outputs that outgrow their first size. Without a block (none could be
// mapped) everything comes from the heap.
void shareOut(std::vector<BandShare>& workers, std::vector<PngBand>& bands, std::size_t width) {
    SharedBandBlock& block = sharedBandBlock();
    std::size_t total = workers.size() * workerShareBytes(width);
    for (const PngBand& band : bands)
        total += wholeLines(firstOutputBytes(band, width));
    UInt8* bytes = block.atLeast(total);
    if (bytes == nullptr)
        return;
    for (BandShare& worker : workers) {
        worker.assign(bytes, workerShareBytes(width));
        bytes += workerShareBytes(width);
    }
    const std::size_t extra = (block.size() - total) / bands.size() / 64 * 64;
    for (PngBand& band : bands) {
        const std::size_t size = wholeLines(firstOutputBytes(band, width)) + extra;
        band.memory.assign(bytes, size);
        bytes += size;
    }
}

// Workers on threads of their own and the calling thread take the bands in turn, in order
// from the top, so that bands that take longer (detailed parts of a drawing) spread over the
// workers. A worker whose thread cannot start is left out. The threads are joined here.
void deflateBands(const PictureRows& rows, std::vector<PngBand>& bands, std::vector<BandShare>& memory) {
    BandQueue queue{rows, bands};
    std::vector<std::jthread> threads;
    try {
        threads.reserve(memory.size() - 1);
        for (std::size_t i = 1; i < memory.size(); ++i)
            threads.emplace_back([&queue, &memory, i] { deflateBandsOfQueue(queue, memory[i]); });
    } catch (...) {
        // Fewer threads: the calling thread and those started take every band.
    }
    deflateBandsOfQueue(queue, memory[0]);
    for (std::jthread& thread : threads)
        thread.join();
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

struct ByteSpan {
    const UInt8* bytes;
    std::size_t size;
};

// A chunk of the parts given, one after the other.
template <typename Bytes>
void appendChunk(Bytes& file, const char* type, std::initializer_list<ByteSpan> parts) {
    std::size_t size = 0;
    for (const ByteSpan& part : parts)
        size += part.size;
    appendBig32(file, static_cast<uLong>(size));
    const std::size_t typeAt = file.size();
    appendBytes(file, reinterpret_cast<const UInt8*>(type), 4);
    for (const ByteSpan& part : parts)
        appendBytes(file, part.bytes, part.size);
    appendBig32(file, crc32_z(0, file.data() + typeAt, size + 4));
}

// The zlib stream in IDAT chunks, a band (or a piece of a long one) each: the header before
// the first band, the Adler-32 of all the filtered bytes after the last.
template <typename Bytes>
void appendImageData(Bytes& file, const std::vector<PngBand>& bands, std::size_t width) {
    uLong adler = 1;
    for (const PngBand& band : bands)
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rowCount * filteredRowBytes(width)));
    UInt8 trailer[4];
    for (std::size_t i = 0; i < 4; ++i)
        trailer[i] = static_cast<UInt8>(adler >> (24 - 8 * i));
    for (const PngBand& band : bands) {
        for (std::size_t at = 0; at < band.used; at += kMostChunkBytes) {
            const std::size_t size = std::min(kMostChunkBytes, band.used - at);
            const bool first = &band == &bands.front() && at == 0;
            const bool last = &band == &bands.back() && at + size == band.used;
            appendChunk(file, "IDAT",
                        {{kZlibHeader, first ? sizeof kZlibHeader : 0},
                         {band.deflated + at, size},
                         {trailer, last ? sizeof trailer : 0}});
        }
    }
}

template <typename Bytes>
void writePngFile(const PictureRows& rows, const std::vector<PngBand>& bands, Bytes& file) {
    std::size_t total = sizeof kPngSignature + 25 + 13 + 12 + sizeof kZlibHeader + 4;
    for (const PngBand& band : bands)
        total += band.used + 12 * (band.used / kMostChunkBytes + 1);
    file.clear();
    file.reserve(total);
    appendBytes(file, kPngSignature, sizeof kPngSignature);
    UInt8 header[13] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        header[i] = static_cast<UInt8>(rows.width >> (24 - 8 * i));
        header[4 + i] = static_cast<UInt8>(rows.height >> (24 - 8 * i));
    }
    header[8] = 8;   // bits a sample
    header[9] = 6;   // RGB with alpha; compression, filter and interlace methods 0
    appendChunk(file, "IHDR", {{header, sizeof header}});
    const UInt8 perceptual = 0;
    appendChunk(file, "sRGB", {{&perceptual, 1}});
    appendImageData(file, bands, rows.width);
    appendChunk(file, "IEND", {});
}

// ---- TIFF and GIF: loaded on first use (libtiff alone pulls in six compression libraries),
// as only scripts that read or write those formats need them.

struct TiffCalls {
    decltype(&TIFFClientOpen) clientOpen = nullptr;
    decltype(&TIFFClose) close = nullptr;
    decltype(&TIFFGetField) getField = nullptr;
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
    decltype(&DGifSlurp) dSlurp = nullptr;
    decltype(&DGifCloseFile) dClose = nullptr;
    decltype(&DGifSavedExtensionToGCB) dSavedExtensionToGCB = nullptr;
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
           quartzBind(library, "DGifSlurp", calls.dSlurp) &&
           quartzBind(library, "DGifCloseFile", calls.dClose) &&
           quartzBind(library, "DGifSavedExtensionToGCB", calls.dSavedExtensionToGCB) &&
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
// 6 x 7 x 6 cube. The index of each pixel, 255 for transparent ones.
std::vector<GifByteType> gifIndexes(const PictureRGBA& picture, std::vector<UInt32>& palette) {
    std::map<UInt32, GifByteType> colours;
    bool exact = true;
    for (std::size_t i = 0; i < picture.width * picture.height && exact; ++i) {
        const UInt8* pixel = &picture.pixels[i * 4];
        if (pixel[3] < 128 || colours.count(packed(pixel)) != 0)
            continue;
        if (colours.size() == 255)
            exact = false;
        else
            colours.emplace(packed(pixel), static_cast<GifByteType>(colours.size()));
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
    std::vector<GifByteType> indexes(picture.width * picture.height, 255);
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const UInt8* pixel = &picture.pixels[i * 4];
        if (pixel[3] < 128)
            continue;
        if (exact) {
            indexes[i] = colours[packed(pixel)];
        } else {
            const auto r = static_cast<UInt32>((pixel[0] + 25) / 51);
            const auto g = static_cast<UInt32>((pixel[1] * 6 + 127) / 255);
            const auto b = static_cast<UInt32>((pixel[2] + 25) / 51);
            indexes[i] = static_cast<GifByteType>((r * 7 + g) * 6 + b);
        }
    }
    return indexes;
}

bool writeGif(const GifCalls& calls, GifFileType* gif, const PictureRGBA& picture) {
    std::vector<UInt32> palette;
    std::vector<GifByteType> indexes = gifIndexes(picture, palette);
    ColorMapObject* map = calls.makeMapObject(256, nullptr);
    if (map == nullptr)
        return false;
    for (std::size_t i = 0; i < 256; ++i) {
        map->Colors[i].Red = static_cast<GifByteType>(palette[i] >> 16);
        map->Colors[i].Green = static_cast<GifByteType>(palette[i] >> 8);
        map->Colors[i].Blue = static_cast<GifByteType>(palette[i]);
    }
    calls.eSetGifVersion(gif, true);
    const int width = static_cast<int>(picture.width);
    const int height = static_cast<int>(picture.height);
    bool ok = calls.ePutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    calls.freeMapObject(map);
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 255};
    GifByteType extension[4];
    const std::size_t length = calls.eGCBToExtension(&control, extension);
    ok = ok && calls.ePutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
    ok = ok && calls.ePutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (std::size_t y = 0; ok && y < picture.height; ++y)
        ok = calls.ePutLine(gif, &indexes[y * picture.width], width) == GIF_OK;
    return ok;
}

bool readGif(const GifCalls& calls, GifFileType* gif, PictureRGBA& picture) {
    if (calls.dSlurp(gif) != GIF_OK || gif->ImageCount < 1)
        return false;
    const SavedImage& image = gif->SavedImages[0];
    const ColorMapObject* map = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    const auto width = static_cast<std::size_t>(gif->SWidth);
    const auto height = static_cast<std::size_t>(gif->SHeight);
    if (map == nullptr || !acceptableSize(width, height))
        return false;
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    calls.dSavedExtensionToGCB(gif, 0, &control);
    allocate(picture, width, height);
    const GifImageDesc& desc = image.ImageDesc;
    for (int y = 0; y < desc.Height; ++y) {
        for (int x = 0; x < desc.Width; ++x) {
            const int px = desc.Left + x;
            const int py = desc.Top + y;
            if (px < 0 || py < 0 || px >= gif->SWidth || py >= gif->SHeight)
                continue;
            const int index = image.RasterBits[y * desc.Width + x];
            if (index == control.TransparentColor || index >= map->ColorCount)
                continue;
            UInt8* pixel = &picture.pixels[(static_cast<std::size_t>(py) * width + static_cast<std::size_t>(px)) * 4];
            pixel[0] = map->Colors[index].Red;
            pixel[1] = map->Colors[index].Green;
            pixel[2] = map->Colors[index].Blue;
            pixel[3] = 255;
        }
    }
    return true;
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

bool decodePicture(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    switch (pictureFormatOf(bytes, size)) {
    case PictureFormat::kPNG: return decodePNG(bytes, size, picture);
    case PictureFormat::kJPEG: return decodeJPEG(bytes, size, picture);
    case PictureFormat::kTIFF: return decodeTIFF(bytes, size, picture);
    case PictureFormat::kGIF: return decodeGIF(bytes, size, picture);
    case PictureFormat::kBMP: return decodeBMP(bytes, size, picture);
    case PictureFormat::kUnknown: break;
    }
    return false;
}

bool decodePNG(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes == nullptr || png_image_begin_read_from_memory(&image, bytes, size) == 0)
        return false;
    if (!acceptableSize(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    allocate(picture, image.width, image.height);
    if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    return true;
}

namespace {

template <typename Bytes>
bool encodePNGRowsInto(const PictureRows& rows, Bytes& file, const PNGBanding& banding) {
    file.clear();
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return false;
    try {
        std::vector<PngBand> bands = planBands(rows, banding);
        std::vector<BandShare> workers(workerCount(banding, bands.size()));
        shareOut(workers, bands, rows.width);
        deflateBands(rows, bands, workers);
        const bool ok = std::all_of(bands.begin(), bands.end(), [](const PngBand& band) { return band.ok; });
        if (ok)
            writePngFile(rows, bands, file);
        sharedBandBlock().keepAtMost(kMostKeptBandBlock);
        return ok;
    } catch (...) {
        file.clear();   // out of memory: no exception leaves the encoder
        sharedBandBlock().keepAtMost(kMostKeptBandBlock);
        return false;
    }
}

}  // namespace

bool encodePNGRows(const PictureRows& rows, std::vector<UInt8>& file, const PNGBanding& banding) {
    return encodePNGRowsInto(rows, file, banding);
}

bool encodePNGRows(const PictureRows& rows, PictureBytes& file, const PNGBanding& banding) {
    return encodePNGRowsInto(rows, file, banding);
}

bool encodePNG(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    const UInt8* pixels = picture.pixels.data();
    const std::size_t stride = picture.width * 4;
    return encodePNGRows(
        {picture.width, picture.height, [=](std::size_t y, UInt8*) { return pixels + y * stride; }}, file);
}

bool decodeJPEG(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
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
    const bool ok = readJpeg(info, picture);
    jpeg_destroy_decompress(&info);
    return ok;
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

bool decodeTIFF(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    const TiffCalls* calls = tiffLibrary();
    if (calls == nullptr)
        return false;
    TiffMemory memory;
    memory.input = bytes;
    memory.inputSize = size;
    TIFF* tiff = openTiff(*calls, memory, "rm");
    if (tiff == nullptr)
        return false;
    UInt32 width = 0;
    UInt32 height = 0;
    calls->getField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    calls->getField(tiff, TIFFTAG_IMAGELENGTH, &height);
    bool ok = acceptableSize(width, height);
    std::vector<UInt32> raster;
    if (ok) {
        raster.resize(static_cast<std::size_t>(width) * height);
        ok = calls->readRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 0) != 0;
    }
    calls->close(tiff);
    if (!ok)
        return false;
    allocate(picture, width, height);
    for (std::size_t i = 0; i < raster.size(); ++i) {
        // The RGBA interface gives alpha-premultiplied samples.
        const UInt32 value = raster[i];
        const auto alpha = static_cast<UInt8>(TIFFGetA(value));
        UInt8* pixel = &picture.pixels[i * 4];
        const UInt32 samples[3] = {TIFFGetR(value), TIFFGetG(value), TIFFGetB(value)};
        for (std::size_t c = 0; c < 3; ++c)
            pixel[c] = alpha == 0 ? 0 : static_cast<UInt8>(std::min<UInt32>(255, (samples[c] * 255 + alpha / 2) / alpha));
        pixel[3] = alpha;
    }
    return true;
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

bool decodeGIF(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    const GifCalls* calls = gifLibrary();
    if (calls == nullptr)
        return false;
    GifInput input{bytes, size, 0};
    int error = 0;
    GifFileType* gif = calls->dOpen(&input, gifRead, &error);
    if (gif == nullptr)
        return false;
    const bool ok = readGif(*calls, gif, picture);
    calls->dClose(gif, &error);
    return ok;
}

bool encodeGIF(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    const GifCalls* calls = gifLibrary();
    if (calls == nullptr)
        return false;
    file.clear();
    int error = 0;
    GifFileType* gif = calls->eOpen(&file, gifWrite, &error);
    if (gif == nullptr)
        return false;
    const bool ok = writeGif(*calls, gif, picture);
    return calls->eClose(gif, &error) == GIF_OK && ok;
}

bool decodeBMP(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    if (bytes == nullptr || size < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const UInt32 offset = readLE32(bytes + 10);
    const UInt32 headerSize = readLE32(bytes + 14);
    const auto width = static_cast<SInt32>(readLE32(bytes + 18));
    const auto rawHeight = static_cast<SInt32>(readLE32(bytes + 22));
    const UInt16 bits = readLE16(bytes + 28);
    const UInt32 compression = readLE32(bytes + 30);
    const bool topDown = rawHeight < 0;
    const std::size_t height = topDown ? static_cast<std::size_t>(-static_cast<long>(rawHeight))
                                       : static_cast<std::size_t>(rawHeight);
    if (headerSize < 40 || width <= 0 || !acceptableSize(static_cast<std::size_t>(width), height) ||
        (bits != 24 && bits != 32) || (compression != 0 && !(compression == 3 && bits == 32)))
        return false;
    const auto w = static_cast<std::size_t>(width);
    const std::size_t stride = (w * bits / 8 + 3) / 4 * 4;
    if (offset > size || (size - offset) / stride < height)
        return false;
    allocate(picture, w, height);
    bool anyAlpha = false;
    for (std::size_t y = 0; y < height; ++y) {
        const UInt8* row = bytes + offset + (topDown ? y : height - 1 - y) * stride;
        for (std::size_t x = 0; x < w; ++x) {
            const UInt8* source = row + x * bits / 8;
            UInt8* pixel = &picture.pixels[(y * w + x) * 4];
            pixel[0] = source[2];
            pixel[1] = source[1];
            pixel[2] = source[0];
            pixel[3] = bits == 32 ? source[3] : 255;
            anyAlpha = anyAlpha || (bits == 32 && source[3] != 0);
        }
    }
    if (bits == 32 && !anyAlpha) {
        // A fourth byte left at zero everywhere is padding, not transparency.
        for (std::size_t i = 0; i < w * height; ++i)
            picture.pixels[i * 4 + 3] = 255;
    }
    return true;
}

bool encodeBMP(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    const std::vector<UInt8> rgb = rgbOverWhite(picture);
    const std::size_t stride = (picture.width * 3 + 3) / 4 * 4;
    const std::size_t imageSize = stride * picture.height;
    file.clear();
    file.reserve(54 + imageSize);
    file.push_back('B');
    file.push_back('M');
    writeLE32(file, static_cast<UInt32>(54 + imageSize));
    writeLE32(file, 0);
    writeLE32(file, 54);
    writeLE32(file, 40);
    writeLE32(file, static_cast<UInt32>(picture.width));
    writeLE32(file, static_cast<UInt32>(picture.height));
    writeLE16(file, 1);
    writeLE16(file, 24);
    writeLE32(file, 0);
    writeLE32(file, static_cast<UInt32>(imageSize));
    writeLE32(file, 2835);   // 72 dots per inch, in dots per metre
    writeLE32(file, 2835);
    writeLE32(file, 0);
    writeLE32(file, 0);
    for (std::size_t y = picture.height; y-- > 0;) {
        const UInt8* row = &rgb[y * picture.width * 3];
        for (std::size_t x = 0; x < picture.width; ++x) {
            file.push_back(row[x * 3 + 2]);
            file.push_back(row[x * 3 + 1]);
            file.push_back(row[x * 3]);
        }
        file.insert(file.end(), stride - picture.width * 3, 0);
    }
    return true;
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
