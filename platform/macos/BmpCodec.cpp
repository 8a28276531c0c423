// BMP pictures: read, measured and written by our own code.
#include "macos/PictureFormats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <utility>
#include <vector>

using namespace pictureformats;

namespace {

// The file header: "BM", the file's size, two reserved words, then where the pixels start.
constexpr std::size_t kInfoAt = 14;
// Colour masks lie where the 40-byte header's fields end, inside a longer header or after it.
constexpr std::size_t kMasksAt = kInfoAt + 40;

enum Compression : UInt32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// OS/2's headers, whose compressions 3 and 4 are Huffman and 24-bit RLE codings.
bool isOs2Header(UInt32 headerSize) { return headerSize == 16 || headerSize == 64; }

bool isKnownHeader(UInt32 headerSize) {
    switch (headerSize) {
    case 12: case 16: case 40: case 52: case 56: case 64: case 108: case 124: return true;
    default: return false;
    }
}

struct Rgba {
    UInt8 red, green, blue, alpha;
};

constexpr Rgba kOpaqueBlack = {0, 0, 0, 255};

// round(value * 255 / most): a channel of any width spread over the eight-bit levels.
UInt8 scaledLevel(std::uint64_t value, std::uint64_t most) {
    return static_cast<UInt8>((value * 510 + most) / (2 * most));
}

// A mask names one run of bits within the pixel's, or none.
bool isChannelMask(UInt32 mask, unsigned pixelBits) {
    if (mask == 0)
        return true;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    return std::countr_one(mask >> shift) == bits && shift + bits <= static_cast<int>(pixelBits);
}

// One colour channel of a packed pixel: the bits its mask names, scaled to eight bits (a mask
// of no bits reads as zero). Channels of up to eight bits look their levels up.
class ChannelMask {
public:
    ChannelMask() = default;
    explicit ChannelMask(UInt32 mask)
        : mMask(mask), mShift(mask == 0 ? 0 : static_cast<unsigned>(std::countr_zero(mask))),
          mBits(static_cast<unsigned>(std::popcount(mask))), mMost((std::uint64_t{1} << mBits) - 1) {
        for (std::size_t value = 1; mBits <= 8 && value <= mMost; ++value)   // level 0 stays 0
            mLevels[value] = scaledLevel(value, mMost);
    }
    UInt8 level(UInt32 pixel) const {
        const UInt32 value = (pixel & mMask) >> mShift;
        return mBits <= 8 ? mLevels[value] : scaledLevel(value, mMost);
    }

private:
    UInt32 mMask = 0;
    unsigned mShift = 0;
    unsigned mBits = 0;
    std::uint64_t mMost = 0;
    std::array<UInt8, 256> mLevels{};
};

// What the headers say about the picture and where its parts lie.
struct BmpHeader {
    std::size_t width = 0;
    std::size_t height = 0;
    bool topDown = false;
    unsigned bits = 0;
    UInt32 compression = kRgb;
    std::size_t pixelsAt = 0;
    std::size_t paletteAt = 0;
    std::size_t paletteEntryBytes = 4;
    std::size_t paletteCount = 0;
    std::array<UInt32, 4> masks{};   // red, green, blue, alpha; read only for bit fields
};

// The 12-byte OS/2 header: unsigned 16-bit sides, rows always from the bottom, three-byte
// palette entries.
void readCoreHeader(const UInt8* info, BmpHeader& header) {
    header.width = readLE16(info + 4);
    header.height = readLE16(info + 6);
    header.bits = readLE16(info + 10);
    header.paletteEntryBytes = 3;
}

// Every longer header shares the 40-byte header's fields as far as it reaches.
void readInfoHeader(const UInt8* info, UInt32 headerSize, BmpHeader& header) {
    const auto width = static_cast<SInt32>(readLE32(info + 4));
    const auto height = static_cast<SInt32>(readLE32(info + 8));
    header.width = width > 0 ? static_cast<std::size_t>(width) : 0;
    header.topDown = height < 0;
    // Widened first: INT_MIN has no 32-bit negation.
    header.height = static_cast<std::size_t>(header.topDown ? -std::int64_t{height} : height);
    header.bits = readLE16(info + 14);
    if (headerSize >= 20)
        header.compression = readLE32(info + 16);
    if (headerSize >= 36)
        header.paletteCount = readLE32(info + 32);
}

bool hasMasks(const BmpHeader& header) {
    return header.compression == kBitFields || header.compression == kAlphaBitFields;
}

bool knownCoding(const BmpHeader& header, UInt32 headerSize) {
    if (isOs2Header(headerSize) && header.compression > kRle4)
        return false;
    switch (header.compression) {
    case kRgb: return header.bits == 1 || header.bits == 2 || header.bits == 4 || header.bits == 8 ||
                      header.bits == 16 || header.bits == 24 || header.bits == 32;
    case kRle8: return header.bits == 8 && !header.topDown;
    case kRle4: return header.bits == 4 && !header.topDown;
    case kBitFields:
    case kAlphaBitFields: return header.bits == 16 || header.bits == 32;
    default: return false;
    }
}

// The palette entries the header declares: as many as its indexes reach when it says none.
std::size_t declaredPaletteCount(const BmpHeader& header) {
    return header.paletteCount == 0 ? std::size_t{1} << header.bits : header.paletteCount;
}

// A palette picture cannot do without its palette, so a pixel offset at the palette's own start
// counts a palette its writer left out: the pixels follow the palette the header declares (the
// file is then the headers, that palette and the rows). Read from the offset, the pixels would be
// the palette's own bytes and the palette none.
void placePixelsPastPalette(BmpHeader& header) {
    if (header.bits <= 8 && header.pixelsAt == header.paletteAt)
        header.pixelsAt += declaredPaletteCount(header) * header.paletteEntryBytes;
}

// Three masks, or four where the compression or the header holds an alpha mask; those past the
// header come right after it. False when they are not in the file or not runs of bits.
bool readMasks(const UInt8* bytes, std::size_t size, UInt32 headerSize, BmpHeader& header) {
    const std::size_t count = header.compression == kAlphaBitFields || headerSize >= 56 ? 4 : 3;
    if (size < kMasksAt + 4 * count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        header.masks[i] = readLE32(bytes + kMasksAt + 4 * i);
    return std::all_of(header.masks.begin(), header.masks.end(),
                       [&header](UInt32 mask) { return isChannelMask(mask, header.bits); });
}

// The headers' fields, checked for a picture this reader draws; the pixels are not looked at.
bool readHeader(const UInt8* bytes, std::size_t size, BmpHeader& header) {
    if (size < kInfoAt + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const UInt32 headerSize = readLE32(bytes + kInfoAt);
    if (!isKnownHeader(headerSize) || size - kInfoAt < headerSize)
        return false;
    const UInt8* info = bytes + kInfoAt;
    if (headerSize == 12)
        readCoreHeader(info, header);
    else
        readInfoHeader(info, headerSize, header);
    header.pixelsAt = readLE32(bytes + 10);
    header.paletteAt = kInfoAt + headerSize;
    if (header.width == 0 || header.height == 0 || !knownCoding(header, headerSize))
        return false;
    placePixelsPastPalette(header);
    return !hasMasks(header) || readMasks(bytes, size, headerSize, header);
}

std::size_t rowBytes(const BmpHeader& header) { return (header.width * header.bits + 7) / 8; }

// Rows are padded to whole 32-bit words.
std::size_t rowStride(const BmpHeader& header) { return (header.width * header.bits + 31) / 32 * 4; }

// Uncompressed pixels need every row; the last row's padding may be missing.
bool holdsEveryRow(const BmpHeader& header, std::size_t size) {
    if (header.pixelsAt > size || size - header.pixelsAt < rowBytes(header))
        return false;
    return (size - header.pixelsAt - rowBytes(header)) / rowStride(header) >= header.height - 1;
}

// The entries the header counts, as far as they lie before the pixels; every index past them
// draws opaque black. Their fourth byte is reserved, never alpha.
std::array<Rgba, 256> readPalette(const UInt8* bytes, std::size_t size, const BmpHeader& header) {
    std::array<Rgba, 256> palette;
    palette.fill(kOpaqueBlack);
    const std::size_t declared = std::min(declaredPaletteCount(header), std::size_t{1} << header.bits);
    const std::size_t end = std::min<std::size_t>(header.pixelsAt, size);
    const std::size_t present = end > header.paletteAt ? (end - header.paletteAt) / header.paletteEntryBytes : 0;
    const UInt8* entry = bytes + header.paletteAt;
    for (std::size_t i = 0; i < std::min(declared, present); ++i, entry += header.paletteEntryBytes)
        palette[i] = {entry[2], entry[1], entry[0], 255};
    return palette;
}

// The pixel sources of uncompressed rows: each answers pixel x of a row of the file.

struct Bgr24 {
    Rgba operator()(const UInt8* row, std::size_t x) const {
        const UInt8* pixel = row + x * 3;
        return {pixel[2], pixel[1], pixel[0], 255};
    }
};

// B, G, R and a fourth byte, read as alpha only when asked.
struct Bgra32 {
    bool alpha;
    Rgba operator()(const UInt8* row, std::size_t x) const {
        const UInt8* pixel = row + x * 4;
        return {pixel[2], pixel[1], pixel[0], alpha ? pixel[3] : UInt8{255}};
    }
};

// 16 or 32-bit words whose channels the masks name.
struct Masked {
    std::array<ChannelMask, 4> channels;   // red, green, blue, alpha
    std::size_t bytes;
    bool alpha;
    Rgba operator()(const UInt8* row, std::size_t x) const {
        const UInt32 word = bytes == 2 ? readLE16(row + x * 2) : readLE32(row + x * 4);
        return {channels[0].level(word), channels[1].level(word), channels[2].level(word),
                alpha ? channels[3].level(word) : UInt8{255}};
    }
};

// Indexes of 1, 2, 4 or 8 bits, the leftmost pixel in a byte's high bits.
struct Indexed {
    const std::array<Rgba, 256>* palette;
    unsigned bits;
    Rgba operator()(const UInt8* row, std::size_t x) const {
        const std::size_t bit = x * bits;
        const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
        return (*palette)[(row[bit / 8] >> shift) & ((1u << bits) - 1)];
    }
};

// The file's rows in the picture's order, from the top.
struct StoredRows {
    const UInt8* first;
    std::size_t stride;
    std::size_t height;
    bool topDown;
    const UInt8* operator[](std::size_t y) const { return first + (topDown ? y : height - 1 - y) * stride; }
};

template <typename Source>
bool anyAlpha(const Source& source, const StoredRows& rows, std::size_t width) {
    for (std::size_t y = 0; y < rows.height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            if (source(rows[y], x).alpha != 0)
                return true;
        }
    }
    return false;
}

// Asks for room once the source is set, then writes every pixel; one loop per source, so the
// common 24 and 32-bit rows cost no call per pixel.
template <typename Source>
bool writeRows(const Source& source, const StoredRows& rows, std::size_t width, PixelLayout layout,
               const PictureRoom& room) {
    UInt8* pixels = room(width, rows.height);
    if (pixels == nullptr)
        return false;
    for (std::size_t y = 0; y < rows.height; ++y) {
        const UInt8* row = rows[y];
        UInt8* out = pixels + y * width * 4;
        for (std::size_t x = 0; x < width; ++x, out += 4) {
            const Rgba pixel = source(row, x);
            putPixel(out, pixel.red, pixel.green, pixel.blue, pixel.alpha, layout);
        }
    }
    return true;
}

// A fourth channel that is zero in every pixel is padding, not transparency: the picture is
// then opaque, as browsers show it.
template <typename Source>
bool writeRowsWithAlpha(Source source, const StoredRows& rows, std::size_t width, PixelLayout layout,
                        const PictureRoom& room) {
    source.alpha = source.alpha && anyAlpha(source, rows, width);
    return writeRows(source, rows, width, layout, room);
}

bool isPlainBgra(const std::array<UInt32, 4>& masks) {
    return masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF && (masks[3] == 0 || masks[3] == 0xFF000000);
}

Masked maskedSource(const BmpHeader& header) {
    // Without masks, 16-bit pixels are 5-5-5.
    const std::array<UInt32, 4> masks = hasMasks(header) ? header.masks : std::array<UInt32, 4>{0x7C00, 0x3E0, 0x1F, 0};
    return {{ChannelMask(masks[0]), ChannelMask(masks[1]), ChannelMask(masks[2]), ChannelMask(masks[3])},
            header.bits / 8,
            masks[3] != 0};
}

bool readUncompressed(const UInt8* bytes, std::size_t size, const BmpHeader& header, PixelLayout layout,
                      const PictureRoom& room) {
    if (!holdsEveryRow(header, size))
        return false;
    const StoredRows rows{bytes + header.pixelsAt, rowStride(header), header.height, header.topDown};
    if (header.bits <= 8) {
        const std::array<Rgba, 256> palette = readPalette(bytes, size, header);
        return writeRows(Indexed{&palette, header.bits}, rows, header.width, layout, room);
    }
    if (header.bits == 24)
        return writeRows(Bgr24{}, rows, header.width, layout, room);
    if (header.bits == 32 && (!hasMasks(header) || isPlainBgra(header.masks)))
        return writeRowsWithAlpha(Bgra32{!hasMasks(header) || header.masks[3] != 0}, rows, header.width, layout, room);
    return writeRowsWithAlpha(maskedSource(header), rows, header.width, layout, room);
}

// Run-length coded indexes, written where the runs put them; pixels no run reaches keep the
// bytes as lent. Runs are clipped at their row's end, and a move past the picture's last row
// ends the picture, so no pixel is written outside it.
class RleCanvas {
public:
    RleCanvas(UInt8* pixels, const BmpHeader& header, const std::array<Rgba, 256>& palette, PixelLayout layout)
        : mPixels(pixels), mWidth(header.width), mHeight(header.height), mPalette(palette), mLayout(layout) {}

    void put(unsigned index) {
        if (mX < mWidth) {
            const Rgba colour = mPalette[index];
            // Rows are stored from the bottom.
            UInt8* out = mPixels + ((mHeight - 1 - mRow) * mWidth + mX) * 4;
            putPixel(out, colour.red, colour.green, colour.blue, colour.alpha, mLayout);
            ++mX;
        }
    }
    // False once the move leaves the picture.
    bool move(std::size_t right, std::size_t up) {
        mX = std::min(mX + right, mWidth);
        mRow += up;
        return mRow < mHeight;
    }
    bool nextLine() {
        mX = 0;
        return move(0, 1);
    }

private:
    UInt8* mPixels;
    std::size_t mWidth;
    std::size_t mHeight;
    const std::array<Rgba, 256>& mPalette;
    PixelLayout mLayout;
    std::size_t mX = 0;
    std::size_t mRow = 0;   // counted from the bottom
};

// Four-bit indexes come two a byte, the first in the high bits.
unsigned nibble(UInt8 pair, std::size_t pixel) { return pixel % 2 == 0 ? pair >> 4 : pair & 0x0Fu; }

// That many indexes as they are, padded to a whole 16-bit word; the data's end may cut them
// short. Answers where the data goes on.
std::size_t drawAbsoluteRun(const UInt8* data, std::size_t size, std::size_t at, unsigned count, bool fourBits,
                            RleCanvas& canvas) {
    const std::size_t bytes = fourBits ? (count + 1) / 2 : count;
    const std::size_t present = std::min(bytes, size - at);
    for (std::size_t i = 0; i < std::min<std::size_t>(count, fourBits ? present * 2 : present); ++i)
        canvas.put(fourBits ? nibble(data[at + i / 2], i) : data[at + i]);
    return at + std::min(size - at, bytes + bytes % 2);
}

// A pair of bytes is a run (a count, then the index, or two indexes of four bits, repeated) or,
// after a zero, an escape: end of line, end of picture, a move, or an absolute run. Data that
// ends early keeps what it drew.
void decodeRle(const UInt8* data, std::size_t size, bool fourBits, RleCanvas& canvas) {
    std::size_t at = 0;
    while (size - at >= 2) {
        const unsigned count = data[at];
        const UInt8 code = data[at + 1];
        at += 2;
        if (count > 0) {
            for (std::size_t i = 0; i < count; ++i)
                canvas.put(fourBits ? nibble(code, i) : code);
        } else if (code == 0) {
            if (!canvas.nextLine())
                return;
        } else if (code == 1) {
            return;
        } else if (code == 2) {
            if (size - at < 2 || !canvas.move(data[at], data[at + 1]))
                return;
            at += 2;
        } else {
            at = drawAbsoluteRun(data, size, at, code, fourBits, canvas);
        }
    }
}

bool readRle(const UInt8* bytes, std::size_t size, const BmpHeader& header, PixelLayout layout,
             const PictureRoom& room) {
    if (header.pixelsAt > size)
        return false;
    const std::array<Rgba, 256> palette = readPalette(bytes, size, header);
    UInt8* pixels = room(header.width, header.height);
    if (pixels == nullptr)
        return false;
    RleCanvas canvas(pixels, header, palette, layout);
    decodeRle(bytes + header.pixelsAt, size - header.pixelsAt, header.compression == kRle4, canvas);
    return true;
}

} // namespace

namespace pictureformats {

// Nothing but the lent room is taken: a BMP fails only as its bytes do.
Coding readBmp(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    BmpHeader header;
    if (!readHeader(bytes, size, header) || !decodableSize(header.width, header.height))
        return Coding::kFailed;
    const bool rle = header.compression == kRle8 || header.compression == kRle4;
    const bool read = rle ? readRle(bytes, size, header, layout, room)
                          : readUncompressed(bytes, size, header, layout, room);
    return read ? Coding::kDone : Coding::kFailed;
}

bool measureBmp(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    BmpHeader header;
    if (!readHeader(bytes, size, header))
        return false;
    width = header.width;
    height = header.height;
    return true;
}

}  // namespace pictureformats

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
Coding encodeBMPRowsInto(const PictureRows& rows, Bytes& file) {
    file.clear();
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return Coding::kFailed;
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
        return Coding::kDone;
    } catch (const std::bad_alloc&) {
        file.clear();   // no exception leaves the encoder
        return Coding::kOutOfMemory;
    } catch (...) {
        file.clear();
        return Coding::kFailed;
    }
}

} // namespace

bool encodeBMPRows(const PictureRows& rows, std::vector<UInt8>& file, bool* outOfMemory) {
    return codingAnswer(encodeBMPRowsInto(rows, file), outOfMemory);
}

bool encodeBMPRows(const PictureRows& rows, PictureBytes& file, bool* outOfMemory) {
    return codingAnswer(encodeBMPRowsInto(rows, file), outOfMemory);
}

bool encodeBMP(const PictureRGBA& picture, std::vector<UInt8>& file, bool* outOfMemory) {
    if (!validPicture(picture))
        return codingAnswer(Coding::kFailed, outOfMemory);
    const UInt8* pixels = picture.pixels.data();
    const std::size_t width = picture.width;
    return encodeBMPRows({width, picture.height,
                          [=](std::size_t y, UInt8* scratch) {
                              rowOverWhite(pixels + y * width * 4, width, scratch, 4);
                              return static_cast<const UInt8*>(scratch);
                          }},
                         file, outOfMemory);
}
