/*
 * Decodes a PNG once, untimed, then times JPEG and PNG encoding of its pixels together in each
 * iteration. libpng passes its output to a callback that appends to a byte vector, and its errors
 * jump back into the encoder, which answers false. Input that cannot be decoded, or a failed trial
 * encode, skips the benchmark before the loop.
 */
#include "pzBenchEncodeFloor.h"

#include "macos/PictureCodecs.h"

#include <png.h>

#include <csetjmp>

namespace {

void appendToFile(png_structp writer, png_bytep bytes, png_size_t size) {
    auto* file = static_cast<std::vector<UInt8>*>(png_get_io_ptr(writer));
    file->insert(file->end(), bytes, bytes + size);
}

// With a null flush callback libpng would fall back to its stdio flush and take the vector for a
// FILE.
void flushNothing(png_structp) {}

// Straight RGBA rows as one zlib stream at level 6; false when libpng gives up.
bool encodeWithLibpng(const PictureRGBA& picture, std::vector<UInt8>& file) {
    file.clear();
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    // A libpng error returns here with a nonzero value; info is tested first because png_jmpbuf
    // needs a live writer.
    if (info == nullptr || setjmp(png_jmpbuf(writer)) != 0) {
        png_destroy_write_struct(&writer, &info);
        return false;
    }
    png_set_write_fn(writer, &file, appendToFile, flushNothing);
    png_set_compression_level(writer, 6);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_sRGB(writer, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(writer, info);
    // Rows are packed at four bytes a pixel: at width 800, row 2 starts at byte 6400.
    for (std::size_t y = 0; y < picture.height; ++y)
        png_write_row(writer, picture.pixels.data() + y * picture.width * 4);
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return true;
}

} // namespace

void pzBenchEncodeFloor(benchmark::State& state, const std::vector<std::uint8_t>& png) {
    PictureRGBA picture;
    if (png.empty() || !decodePNG(png.data(), png.size(), picture)) {
        state.SkipWithError("no picture to encode");
        return;
    }
    std::vector<UInt8> jpegFile, pngFile;
    // This untimed trial also grows pngFile, whose capacity clear() keeps for the timed runs.
    if (!encodeWithLibpng(picture, pngFile)) {
        state.SkipWithError("libpng gave up");
        return;
    }
    for (auto _ : state) {
        encodeJPEG(picture, 100, jpegFile);
        encodeWithLibpng(picture, pngFile);
        benchmark::DoNotOptimize(jpegFile.data());
        benchmark::DoNotOptimize(pngFile.data());
    }
    state.counters["png_bytes"] = static_cast<double>(pngFile.size());
}
