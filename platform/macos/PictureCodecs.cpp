#include "macos/PictureCodecs.h"
#include "macos/LazyLibrary.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <gif_lib.h>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>
#include <tiffio.h>

namespace {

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

// Three bytes a pixel, composed over white.
void rgbRowOverWhite(const UInt8* rgba, std::size_t width, UInt8* rgb) {
    for (std::size_t x = 0; x < width; ++x) {
        const UInt8* pixel = rgba + x * 4;
        for (std::size_t c = 0; c < 3; ++c)
            rgb[x * 3 + c] = overWhite(pixel[c], pixel[3]);
    }
}

std::vector<UInt8> rgbOverWhite(const PictureRGBA& picture) {
    std::vector<UInt8> rgb(picture.width * picture.height * 3);
    for (std::size_t y = 0; y < picture.height; ++y)
        rgbRowOverWhite(&picture.pixels[y * picture.width * 4], picture.width, &rgb[y * picture.width * 3]);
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

// Compressed bytes go straight into the caller's vector, which keeps its capacity from one
// picture to the next; libjpeg's own memory destination grows a fresh block by copies.
struct JpegVectorDestination {
    jpeg_destination_mgr manager;
    std::vector<UInt8>* file;
};

constexpr std::size_t kJpegChunk = 64 * 1024;

void jpegStartDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<JpegVectorDestination*>(info->dest);
    destination->file->resize(std::max(destination->file->capacity(), kJpegChunk));
    destination->manager.next_output_byte = destination->file->data();
    destination->manager.free_in_buffer = destination->file->size();
}

boolean jpegGrowDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<JpegVectorDestination*>(info->dest);
    std::vector<UInt8>& file = *destination->file;
    const std::size_t used = file.size();   // the whole buffer is full when libjpeg asks
    bool grown = true;
    try {
        file.resize(used * 2);
    } catch (...) {
        grown = false;   // no exception may cross libjpeg; its error jump ends the encoding
    }
    if (!grown)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    destination->manager.next_output_byte = file.data() + used;
    destination->manager.free_in_buffer = file.size() - used;
    return TRUE;
}

void jpegEndDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<JpegVectorDestination*>(info->dest);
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

bool writeJpeg(jpeg_compress_struct& info, const PictureRows& rows, int quality) {
    info.image_width = static_cast<JDIMENSION>(rows.width);
    info.image_height = static_cast<JDIMENSION>(rows.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(rows.row(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

// ---- PNG: libpng reports fatal errors by jumping back to the call, as libjpeg does.

[[noreturn]] void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void pngQuiet(png_structp, png_const_charp) {}

void pngAppend(png_structp png, png_bytep bytes, png_size_t count) {
    auto* file = static_cast<std::vector<UInt8>*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        file->insert(file->end(), bytes, bytes + count);
    } catch (...) {
        stored = false;   // no exception may cross libpng; its error jump ends the encoding
    }
    if (!stored)
        png_error(png, "out of memory");
}

void pngFlush(png_structp) {}

// libpng's blocks, zlib's window and hash tables among them (about 270 kB a picture), are
// kept per thread for the next picture: freed and taken again for every stream they made
// the C library give the top of its heap back and fault it in anew each time.
class PngBlocks {
public:
    ~PngBlocks() {
        for (const Block& block : mKept)
            std::free(block.bytes);
    }
    void* take(std::size_t size) {
        for (std::size_t i = 0; i < mKept.size(); ++i) {
            if (mKept[i].size == size) {
                void* bytes = mKept[i].bytes;
                mKept.erase(mKept.begin() + static_cast<std::ptrdiff_t>(i));
                mLent.push_back({size, bytes});
                return bytes;
            }
        }
        void* bytes = std::malloc(size);
        if (bytes != nullptr && mLent.size() < kMostBlocks)
            mLent.push_back({size, bytes});
        return bytes;
    }
    void giveBack(void* bytes) {
        for (std::size_t i = 0; i < mLent.size(); ++i) {
            if (mLent[i].bytes == bytes) {
                if (mKept.size() < kMostBlocks)
                    mKept.push_back(mLent[i]);
                else
                    std::free(bytes);
                mLent.erase(mLent.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
        std::free(bytes);
    }

private:
    struct Block {
        std::size_t size;
        void* bytes;
    };
    static constexpr std::size_t kMostBlocks = 32;
    std::vector<Block> mKept;
    std::vector<Block> mLent;
};

PngBlocks& pngBlocks() {
    thread_local PngBlocks blocks;
    return blocks;
}

png_voidp pngTake(png_structp, png_alloc_size_t size) {
    try {
        return pngBlocks().take(size);
    } catch (...) {
        return nullptr;   // libpng reports it as out of memory
    }
}

void pngGiveBack(png_structp, png_voidp bytes) {
    if (bytes != nullptr)
        pngBlocks().giveBack(bytes);
}

void writePng(png_structp png, png_infop info, const PictureRows& rows) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // Drawings are mostly runs of one colour: the row above predicts a row as well as
    // trying every filter on every row does, and the file comes out no larger, in about
    // two thirds of the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (std::size_t y = 0; y < rows.height; ++y)
        png_write_row(png, rows.row(y));
    png_write_end(png, info);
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

// Null when libtiff cannot be loaded: TIFF pictures then fail as unreadable ones do.
const TiffCalls* tiffLibrary() {
    static const TiffCalls* loaded = []() -> const TiffCalls* {
        static TiffCalls calls;
        void* library = quartzOpenLibrary(PZ_TIFF_LIBRARY);
        const bool complete = library != nullptr && quartzBind(library, "TIFFClientOpen", calls.clientOpen) &&
                              quartzBind(library, "TIFFClose", calls.close) &&
                              quartzBind(library, "TIFFGetField", calls.getField) &&
                              quartzBind(library, "TIFFSetField", calls.setField) &&
                              quartzBind(library, "TIFFReadRGBAImageOriented", calls.readRGBAImageOriented) &&
                              quartzBind(library, "TIFFWriteScanline", calls.writeScanline) &&
                              quartzBind(library, "TIFFDefaultStripSize", calls.defaultStripSize) &&
                              quartzBind(library, "TIFFSetWarningHandler", calls.setWarningHandler) &&
                              quartzBind(library, "TIFFSetErrorHandler", calls.setErrorHandler);
        return complete ? &calls : nullptr;
    }();
    return loaded;
}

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

// Null when giflib cannot be loaded: GIF pictures then fail as unreadable ones do.
const GifCalls* gifLibrary() {
    static const GifCalls* loaded = []() -> const GifCalls* {
        static GifCalls calls;
        void* library = quartzOpenLibrary(PZ_GIF_LIBRARY);
        const bool complete = library != nullptr && quartzBind(library, "DGifOpen", calls.dOpen) &&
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
        return complete ? &calls : nullptr;
    }();
    return loaded;
}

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

bool encodePNGRows(const PictureRows& rows, std::vector<UInt8>& file) {
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return false;
    png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet, nullptr,
                                                pngTake, pngGiveBack);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    file.clear();
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        file.clear();
        return false;
    }
    png_set_write_fn(png, &file, pngAppend, pngFlush);
    writePng(png, info, rows);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool encodePNG(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    const UInt8* pixels = picture.pixels.data();
    const std::size_t stride = picture.width * 4;
    return encodePNGRows({picture.width, picture.height, [=](std::size_t y) { return pixels + y * stride; }}, file);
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

bool encodeJPEGRows(const PictureRows& rows, int quality, std::vector<UInt8>& file) {
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return false;
    jpeg_compress_struct info{};
    JpegFailure failure{};
    JpegVectorDestination destination{};
    destination.file = &file;
    destination.manager.init_destination = jpegStartDestination;
    destination.manager.empty_output_buffer = jpegGrowDestination;
    destination.manager.term_destination = jpegEndDestination;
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
    writeJpeg(info, rows, quality < 1 ? 1 : quality > 100 ? 100 : quality);
    jpeg_destroy_compress(&info);
    return true;
}

bool encodeJPEG(const PictureRGBA& picture, int quality, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    // One row at a time over white: a whole-picture copy costs more in fresh memory than
    // the conversion itself.
    std::vector<UInt8> rgb(picture.width * 3);
    const PictureRows rows{picture.width, picture.height, [&](std::size_t y) {
                               rgbRowOverWhite(&picture.pixels[y * picture.width * 4], picture.width, rgb.data());
                               return static_cast<const UInt8*>(rgb.data());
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
