// Decoding picture files as the two plug-ins' stand-ins decode them, straight into the surface of
// an image (a Quartz image, a GDI+ bitmap), beside the decoding library's own decode of the same
// bytes into fresh memory of its own (libpng's and libjpeg's readers from memory, libtiff's RGBA
// reader, giflib's whole-file reader with the colour table applied to its indexes).
//
// BM_Library<format>/<side>, BM_Quartz<format>/<side>, BM_GdiPlus<format>/<side>: a picture of
// side x side pixels encoded by the plug-ins' own encoders, decoded once an iteration into memory
// made afresh, as a request's picture is (the default plug-in's importer of TIFF and GIF reads
// the file as well). Sides of 1,024 and 4,096 are a drawing (bands of colour,
// a diagonal, a half-covered stripe); side 16,384 is the PNG of 16384 x 16383 pixels of two bands,
// red over blue (1 MB of file, a gigabyte of pixels).
//
// BM_Request<plug-in>: the whole request of each plug-in, as the command-line host makes it, that
// draws that largest PNG into a page of 200 x 100: the picture is measured from its header and
// decoded once, so the request costs about what the library's own decode does.
//
// BM_LibraryAlphaRamp/<side>, BM_RequestAlphaRamp<plug-in>/<side>: the same for a picture of
// 16384 x 16383 pixels whose every row is the bytes (x * 7) mod 256, so that its alpha varies
// and every pixel is premultiplied. libpng decodes it into memory from the heap (large_pages:0),
// as the --windows plug-in's bitmaps take theirs, or into a block of large pages (large_pages:1),
// as the default plug-in maps its images: on a virtual machine a fresh 4 KB page can cost tens
// of microseconds, so each plug-in is best set beside the decode whose memory costs what its own
// does.
#include "linux/KeptMemory.h"
#include "macos/CoreGraphics.h"
#include "macos/MacMemory.h"
#include "macos/PictureCodecs.h"
#include "macos/QuickTimeComponents.h"
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "pzBenchPlugins.h"
#include "pzHostRun.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum Format { kPNG, kJPEG, kTIFF, kGIF };

// What a picture shows: a drawing, or at the largest side two opaque bands or a ramp of alpha.
enum Picture { kDrawingOrBands, kAlphaRamp };

constexpr std::size_t kLargestSide = 16384;

// Straight RGBA rows: the drawing, or for the largest side the two bands one row short of square.
PictureRows rowsOf(std::size_t side, Picture picture) {
    if (picture == kAlphaRamp) {
        return {side, side - 1, [side](std::size_t, UInt8* row) {
                    for (std::size_t x = 0; x < side * 4; ++x)
                        row[x] = static_cast<UInt8>(x * 7);
                    return static_cast<const UInt8*>(row);
                }};
    }
    if (side == kLargestSide) {
        return {side, side - 1, [side](std::size_t y, UInt8* row) {
                    const bool top = y < (side - 1) / 2;
                    for (std::size_t x = 0; x < side; ++x) {
                        UInt8* pixel = row + x * 4;
                        pixel[0] = top ? 255 : 0;
                        pixel[1] = 0;
                        pixel[2] = top ? 0 : 255;
                        pixel[3] = 255;
                    }
                    return static_cast<const UInt8*>(row);
                }};
    }
    return {side, side, [side](std::size_t y, UInt8* row) {
                for (std::size_t x = 0; x < side; ++x) {
                    UInt8* pixel = row + x * 4;
                    const bool shape = (x / 40 + y / 30) % 5 == 0;
                    const bool line = (x + 2 * y) % 97 < 2;
                    pixel[0] = line ? 0 : shape ? static_cast<UInt8>(x * 7 / 40) : 255;
                    pixel[1] = line ? 0 : shape ? static_cast<UInt8>(y * 13 / 30) : 255;
                    pixel[2] = line ? 0 : shape ? 128 : 255;
                    pixel[3] = y % 64 < 8 ? 128 : 255;
                }
                return static_cast<const UInt8*>(row);
            }};
}

std::vector<UInt8> encode(Format format, const PictureRows& rows) {
    std::vector<UInt8> file;
    if (format == kPNG) {
        encodePNGRows(rows, file);
    } else if (format == kJPEG) {
        encodeJPEGRows(rows, 90, file);
    } else if (format == kGIF) {
        encodeGIFRows(rows, file);
    } else {
        PictureRGBA picture;
        picture.width = rows.width;
        picture.height = rows.height;
        picture.pixels.resize(rows.width * rows.height * 4);
        for (std::size_t y = 0; y < rows.height; ++y) {
            UInt8* row = &picture.pixels[y * rows.width * 4];
            const UInt8* answered = rows.row(y, row);
            if (answered != row)
                std::copy(answered, answered + rows.width * 4, row);
        }
        encodeTIFF(picture, file);
    }
    return file;
}

// The file of each format and side, encoded once; libtiff and giflib read it from a file.
struct PictureFile {
    std::vector<UInt8> bytes;
    fs::path path;
};

const PictureFile& pictureFile(Format format, std::size_t side, Picture picture = kDrawingOrBands) {
    static std::map<std::tuple<int, std::size_t, int>, PictureFile> made;
    PictureFile& file = made[{format, side, picture}];
    if (!file.bytes.empty())
        return file;
    file.bytes = encode(format, rowsOf(side, picture));
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / "pz-bench-picture-decode";
        fs::create_directories(path);
        return path;
    }();
    static const char* const kExtensions[] = {".png", ".jpg", ".tif", ".gif"};   // by Format
    file.path = folder / ("picture-" + std::to_string(side) + (picture == kAlphaRamp ? "-alpha-ramp" : "") +
                          kExtensions[format]);
    std::ofstream(file.path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.bytes.data()),
               static_cast<std::streamsize>(file.bytes.size()));
    return file;
}

// Into memory from the heap, or into a block of large pages.
bool libpngDecode(const PictureFile& file, bool largePages = false) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.bytes.data(), file.bytes.size()) == 0)
        return false;
    image.format = PNG_FORMAT_RGBA;
    if (largePages) {
        const KeptBuffer pixels(PNG_IMAGE_SIZE(image), false);
        return pixels.data() != nullptr && png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    }
    const std::unique_ptr<UInt8[]> pixels(new UInt8[PNG_IMAGE_SIZE(image)]);
    return png_image_finish_read(&image, nullptr, pixels.get(), 0, nullptr) != 0;
}

bool libjpegDecode(const PictureFile& file) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.bytes.data(), static_cast<unsigned long>(file.bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t rowBytes = std::size_t{info.output_width} * 4;
    const std::unique_ptr<UInt8[]> pixels(new UInt8[rowBytes * info.output_height]);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.get() + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool libtiffDecode(const PictureFile& file) {
    TIFF* tiff = TIFFOpen(file.path.c_str(), "r");
    if (tiff == nullptr)
        return false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    const std::unique_ptr<std::uint32_t[]> raster(new std::uint32_t[std::size_t{width} * height]);
    const bool ok = TIFFReadRGBAImageOriented(tiff, width, height, raster.get(), ORIENTATION_TOPLEFT, 0) != 0;
    TIFFClose(tiff);
    return ok;
}

bool giflibDecode(const PictureFile& file) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(file.path.c_str(), &error);
    if (gif == nullptr)
        return false;
    bool ok = DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0 && gif->SColorMap != nullptr;
    if (ok) {
        const SavedImage& image = gif->SavedImages[0];
        const auto count = static_cast<std::size_t>(image.ImageDesc.Width) *
                           static_cast<std::size_t>(image.ImageDesc.Height);
        const std::unique_ptr<UInt8[]> pixels(new UInt8[count * 4]);
        for (std::size_t i = 0; i < count; ++i) {
            const GifColorType& colour = gif->SColorMap->Colors[image.RasterBits[i]];
            UInt8* pixel = pixels.get() + i * 4;
            pixel[0] = colour.Red;
            pixel[1] = colour.Green;
            pixel[2] = colour.Blue;
            pixel[3] = 255;
        }
        benchmark::DoNotOptimize(pixels.get());
    }
    DGifCloseFile(gif, &error);
    return ok;
}

template <Format F> void BM_Library(benchmark::State& state) {
    const PictureFile& file = pictureFile(F, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const bool ok = F == kPNG    ? libpngDecode(file)
                        : F == kJPEG ? libjpegDecode(file)
                        : F == kTIFF ? libtiffDecode(file)
                                     : giflibDecode(file);
        if (!ok)
            state.SkipWithError("the library does not decode the file");
    }
    state.counters["file_bytes"] = static_cast<double>(file.bytes.size());
}

// As the default plug-in reads a picture file: PNG and JPEG through a data provider of the
// file's bytes, the other formats through a graphics importer of a handle of those bytes.
CGImageRef quartzImage(Format format, const PictureFile& file) {
    if (format == kPNG || format == kJPEG) {
        CGDataProviderRef provider =
            CGDataProviderCreateWithData(nullptr, file.bytes.data(), file.bytes.size(), nullptr);
        CGImageRef image =
            format == kPNG
                ? CGImageCreateWithPNGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault)
                : CGImageCreateWithJPEGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault);
        CGDataProviderRelease(provider);
        return image;
    }
    Handle bytes = nullptr;
    Handle dataRef = nullptr;
    CGImageRef image = nullptr;
    ComponentInstance importer = nullptr;
    if (PtrToHand(file.bytes.data(), &bytes, static_cast<long>(file.bytes.size())) == noErr &&
        PtrToHand(&bytes, &dataRef, sizeof bytes) == noErr &&
        GetGraphicsImporterForDataRefWithFlags(dataRef, HandleDataHandlerSubType, &importer, 0) == noErr) {
        GraphicsImportCreateCGImage(importer, &image, 0);
        CloseComponent(importer);
    }
    DisposeHandle(dataRef);
    DisposeHandle(bytes);
    return image;
}

template <Format F> void BM_Quartz(benchmark::State& state) {
    const PictureFile& file = pictureFile(F, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        CGImageRef image = quartzImage(F, file);
        if (image == nullptr)
            state.SkipWithError("the stand-in does not decode the file");
        CGImageRelease(image);
    }
}

template <Format F> void BM_GdiPlus(benchmark::State& state) {
    const PictureFile& file = pictureFile(F, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const Gdiplus::Bitmap bitmap(file.bytes.data(), file.bytes.size());
        if (bitmap.GetLastStatus() != Gdiplus::Ok)
            state.SkipWithError("the stand-in does not decode the file");
    }
}

void BM_LibraryAlphaRamp(benchmark::State& state) {
    const PictureFile& file = pictureFile(kPNG, static_cast<std::size_t>(state.range(0)), kAlphaRamp);
    for (auto _ : state) {
        if (!libpngDecode(file, state.range(1) != 0))
            state.SkipWithError("the library does not decode the file");
    }
}

// The request of a plug-in that draws the file into a page of 200 x 100.
void requestDrawing(benchmark::State& state, bool windows, const PictureFile& file) {
    pzHostOptions options;
    options.plugin = (windows ? windowsPlugin() : defaultPlugin()).path();
    options.outFolder = (file.path.parent_path() / "out").string();
    options.database = (file.path.parent_path() / "base.kst").string();
    const std::string script =
        "OpenDrawing(200;100)\rAddPicture(0;0;200;100;file;\"" + file.path.filename().string() + "\")";
    for (auto _ : state) {
        std::ostringstream err;
        if (pzRunHost(options, std::string_view(script), err) != kExitPicture)
            state.SkipWithError(("the request failed: " + err.str()).c_str());
    }
}

template <bool Windows> void BM_Request(benchmark::State& state) {
    requestDrawing(state, Windows, pictureFile(kPNG, static_cast<std::size_t>(state.range(0))));
}

template <bool Windows> void BM_RequestAlphaRamp(benchmark::State& state) {
    requestDrawing(state, Windows, pictureFile(kPNG, static_cast<std::size_t>(state.range(0)), kAlphaRamp));
}

#define PZ_DECODE_BENCHMARKS(format)                                                                         \
    BENCHMARK(BM_Library<format>)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime();       \
    BENCHMARK(BM_Quartz<format>)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime();        \
    BENCHMARK(BM_GdiPlus<format>)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime()

PZ_DECODE_BENCHMARKS(kPNG);
PZ_DECODE_BENCHMARKS(kJPEG);
PZ_DECODE_BENCHMARKS(kTIFF);
PZ_DECODE_BENCHMARKS(kGIF);
BENCHMARK(BM_Library<kPNG>)->Arg(kLargestSide)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Quartz<kPNG>)->Arg(kLargestSide)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdiPlus<kPNG>)->Arg(kLargestSide)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Request<false>)->Arg(kLargestSide)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Request<true>)->Arg(kLargestSide)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LibraryAlphaRamp)
    ->ArgNames({"side", "large_pages"})
    ->Args({kLargestSide, 0})
    ->Args({kLargestSide, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RequestAlphaRamp<false>)->Arg(kLargestSide)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RequestAlphaRamp<true>)->Arg(kLargestSide)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
