// JPEG pictures: read and written by libjpeg, measured from the frame header by hand.
#include "macos/PictureFormats.h"

#include "linux/KeptMemory.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <type_traits>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

using namespace pictureformats;

namespace {

// libjpeg reports fatal errors by jumping back to the call.

struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr) {}

// How libjpeg gave up: its memory manager, and the destinations here, end for want of memory
// with JERR_OUT_OF_MEMORY; every other error is the codec's own.
Coding jpegFailureOf(const JpegFailure& failure) {
    return failure.manager.msg_code == JERR_OUT_OF_MEMORY ? Coding::kOutOfMemory : Coding::kFailed;
}

// Compressed bytes go first into working memory kept for the next picture (KeptBuffer), room for
// the whole file reserved from the picture's size, and the file is copied out at its end: a fresh
// block of the reserve, mapped and faulted in page by page as libjpeg writes, cost a kept plug-in
// a few faults at every stream. A file that outgrows the reserve goes on in the caller's buffer (a
// vector keeps its capacity from one picture to the next), grown a chunk at a time; libjpeg's own
// memory destination grows a fresh block by copies. A PictureBytes file, whose room is kept memory
// itself, is written in place: its bytes are the stream's, handed on without a copy.
template <typename Bytes>
struct JpegDestination {
    jpeg_destination_mgr manager;
    Bytes* file;
    UInt8* kept;   // null where there is none, or once the file has outgrown it
    std::size_t keptSize;
};

// Room for the whole file, from the picture's size: reserved room costs nothing until it is
// written, where a buffer grown by doubling copies the file into fresh pages each time.
constexpr std::size_t kJpegChunk = 64 * 1024;
constexpr std::size_t kJpegMostReserved = std::size_t{64} << 20;

std::size_t jpegReserve(std::size_t width, std::size_t height, std::size_t components) {
    return std::min(width * height * std::max<std::size_t>(components, 1) / 2 + kJpegChunk, kJpegMostReserved);
}

// Lengthens the caller's buffer by a chunk (a quarter of what it holds, at least 64 kB) and hands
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

// The first `count` bytes of the kept working memory into the caller's buffer, which held none.
template <typename Bytes>
void jpegCopyOut(j_compress_ptr info, std::size_t count) {
    auto* destination = reinterpret_cast<JpegDestination<Bytes>*>(info->dest);
    bool copied = true;
    try {
        appendBytes(*destination->file, destination->kept, count);
    } catch (...) {
        copied = false;
    }
    destination->kept = nullptr;
    if (!copied)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
}

template <typename Bytes>
void jpegStartDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<JpegDestination<Bytes>*>(info->dest);
    destination->file->clear();
    if (destination->kept != nullptr) {
        destination->manager.next_output_byte = destination->kept;
        destination->manager.free_in_buffer = destination->keptSize;
        return;
    }
    jpegOfferRoom<Bytes>(info, jpegReserve(info->image_width, info->image_height,
                                           static_cast<std::size_t>(std::max(info->input_components, 1))));
}

template <typename Bytes>
boolean jpegGrowDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<JpegDestination<Bytes>*>(info->dest);
    if (destination->kept != nullptr)
        jpegCopyOut<Bytes>(info, destination->keptSize);
    jpegOfferRoom<Bytes>(info, 0);
    return TRUE;
}

template <typename Bytes>
void jpegEndDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<JpegDestination<Bytes>*>(info->dest);
    if (destination->kept != nullptr) {
        jpegCopyOut<Bytes>(info, destination->keptSize - destination->manager.free_in_buffer);
        return;
    }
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
// common decoders show them: each colour is what its ink and the black leave of white. The
// samples are taken as stored inverted (0 for full ink), as the applications that write CMYK
// JPEGs store them, whether or not the file carries their Adobe marker.
void fromInkPixels(UInt8* pixels, std::size_t count, PixelLayout layout) {
    for (std::size_t i = 0; i < count; ++i, pixels += 4) {
        const auto shown = [&](std::size_t c) { return static_cast<UInt8>((pixels[c] * pixels[3] + 127) / 255); };
        putPixel(pixels, shown(0), shown(1), shown(2), 255, layout);
    }
}

// Only plain data and references live in the frames that set a jump point. A picture in ink
// (CMYK, or YCCK, which libjpeg turns into CMYK) is read as its four samples and made into
// colours a row at a time.
bool decompressJpeg(jpeg_decompress_struct& info, PixelLayout layout, const PictureRoom& room) {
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
            fromInkPixels(row, info.output_width, layout);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Runs `step` on a decompressor reading the bytes; failed when it fails or libjpeg gives up.
template <typename Step>
Coding withJpegDecompressor(const UInt8* bytes, std::size_t size, Step step) {
    if (bytes == nullptr || size == 0)
        return Coding::kFailed;
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegFail;
    failure.manager.output_message = jpegQuiet;
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return jpegFailureOf(failure);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    const bool ok = step(info);
    jpeg_destroy_decompress(&info);
    return ok ? Coding::kDone : Coding::kFailed;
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

}  // namespace

namespace pictureformats {

Coding readJpeg(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    return withJpegDecompressor(bytes, size,
                                [&](jpeg_decompress_struct& info) { return decompressJpeg(info, layout, room); });
}

// The first frame header (SOF0 .. SOF15; C4, C8 and CC are other markers); a scan or the end
// before it means the size is not known. Markers are found as libjpeg finds them: bytes before
// a marker's 0xFF and a stuffed 0xFF 0x00 are passed over.
bool measureJpeg(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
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

}  // namespace pictureformats

namespace {

// The row buffer and the kept output (none: the file is written in place) live in the caller's
// frame: a jump back from libjpeg skips no destructor.
template <typename Bytes>
Coding compressJpeg(const PictureRows& rows, int quality, Bytes& file, UInt8* scratch, UInt8* kept,
                    std::size_t keptSize) {
    jpeg_compress_struct info{};
    JpegFailure failure{};
    JpegDestination<Bytes> destination{};
    destination.file = &file;
    destination.kept = kept;
    destination.keptSize = keptSize;
    destination.manager.init_destination = jpegStartDestination<Bytes>;
    destination.manager.empty_output_buffer = jpegGrowDestination<Bytes>;
    destination.manager.term_destination = jpegEndDestination<Bytes>;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegFail;
    failure.manager.output_message = jpegQuiet;
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_compress(&info);
        file.clear();
        return jpegFailureOf(failure);
    }
    jpeg_create_compress(&info);
    info.dest = &destination.manager;
    writeJpeg(info, rows, quality < 1 ? 1 : quality > 100 ? 100 : quality, scratch);
    jpeg_destroy_compress(&info);
    return Coding::kDone;
}

template <typename Bytes>
Coding encodeJPEGRowsInto(const PictureRows& rows, int quality, Bytes& file) {
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return Coding::kFailed;
    std::vector<UInt8> scratch;
    try {
        scratch.resize(rows.width * 4);
    } catch (...) {
        return Coding::kOutOfMemory;
    }
    if constexpr (std::is_same_v<Bytes, PictureBytes>)
        return compressJpeg(rows, quality, file, scratch.data(), nullptr, 0);
    const std::size_t reserve = jpegReserve(rows.width, rows.height, 4);
    const KeptBuffer kept(reserve, false);
    return compressJpeg(rows, quality, file, scratch.data(), kept.data(), reserve);
}

}  // namespace

bool encodeJPEGRows(const PictureRows& rows, int quality, std::vector<UInt8>& file, bool* outOfMemory) {
    return codingAnswer(encodeJPEGRowsInto(rows, quality, file), outOfMemory);
}

bool encodeJPEGRows(const PictureRows& rows, int quality, PictureBytes& file, bool* outOfMemory) {
    return codingAnswer(encodeJPEGRowsInto(rows, quality, file), outOfMemory);
}

bool encodeJPEG(const PictureRGBA& picture, int quality, std::vector<UInt8>& file, bool* outOfMemory) {
    if (!validPicture(picture))
        return codingAnswer(Coding::kFailed, outOfMemory);
    // One row at a time over white: a whole-picture copy costs more in fresh memory than
    // the conversion itself.
    const PictureRows rows{picture.width, picture.height, [&](std::size_t y, UInt8* scratch) {
                               rowOverWhite(&picture.pixels[y * picture.width * 4], picture.width, scratch, 4);
                               return static_cast<const UInt8*>(scratch);
                           }};
    return encodeJPEGRows(rows, quality, file, outOfMemory);
}
