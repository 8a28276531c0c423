// TIFF pictures: read, measured and written by libtiff over the bytes in memory.
#include "macos/PictureFormats.h"
#include "macos/LazyLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <tiffio.h>

using namespace pictureformats;

namespace {

// libtiff is loaded on first use (it alone pulls in six compression libraries), as only
// scripts that read or write TIFF files need it.

struct TiffCalls {
    decltype(&TIFFClientOpen) clientOpen = nullptr;
    decltype(&TIFFClose) close = nullptr;
    decltype(&TIFFGetField) getField = nullptr;
    decltype(&TIFFGetFieldDefaulted) getFieldDefaulted = nullptr;
    decltype(&TIFFIsTiled) isTiled = nullptr;
    decltype(&TIFFStripSize) stripSize = nullptr;
    decltype(&TIFFTileSize) tileSize = nullptr;
    decltype(&TIFFSetField) setField = nullptr;
    decltype(&TIFFRGBAImageOK) rgbaImageOK = nullptr;
    decltype(&TIFFRGBAImageBegin) rgbaImageBegin = nullptr;
    decltype(&TIFFRGBAImageGet) rgbaImageGet = nullptr;
    decltype(&TIFFRGBAImageEnd) rgbaImageEnd = nullptr;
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
           quartzBind(library, "TIFFRGBAImageOK", calls.rgbaImageOK) &&
           quartzBind(library, "TIFFRGBAImageBegin", calls.rgbaImageBegin) &&
           quartzBind(library, "TIFFRGBAImageGet", calls.rgbaImageGet) &&
           quartzBind(library, "TIFFRGBAImageEnd", calls.rgbaImageEnd) &&
           quartzBind(library, "TIFFWriteScanline", calls.writeScanline) &&
           quartzBind(library, "TIFFDefaultStripSize", calls.defaultStripSize) &&
           quartzBind(library, "TIFFSetWarningHandler", calls.setWarningHandler) &&
           quartzBind(library, "TIFFSetErrorHandler", calls.setErrorHandler);
}

// Null when libtiff cannot be loaded: TIFF pictures then fail as unreadable ones do.
const TiffCalls* tiffLibrary() { return quartzLoadCalls(PZ_TIFF_LIBRARY, bindTiff); }

// TIFF over memory.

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

// The picture as stored and as drawn: orientations 5 to 8 store its columns as rows, so that it
// is drawn turned a quarter, as wide as it is stored tall.
struct TiffGeometry {
    UInt32 storedWidth = 0;
    UInt32 storedHeight = 0;
    UInt16 orientation = ORIENTATION_TOPLEFT;

    bool turned() const { return orientation >= ORIENTATION_LEFTTOP; }
    std::size_t width() const { return turned() ? storedHeight : storedWidth; }
    std::size_t height() const { return turned() ? storedWidth : storedHeight; }
    std::size_t pixelCount() const { return std::size_t{storedWidth} * storedHeight; }
};

bool tiffGeometryOf(const TiffCalls& calls, TIFF* tiff, TiffGeometry& geometry) {
    calls.getFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &geometry.orientation);
    return calls.getField(tiff, TIFFTAG_IMAGEWIDTH, &geometry.storedWidth) == 1 &&
           calls.getField(tiff, TIFFTAG_IMAGELENGTH, &geometry.storedHeight) == 1;
}

// The stored rows libtiff decodes together (a strip's, or a row of tiles'), so that a band of
// them reads each strip or tile once.
UInt32 tiffBandRows(const TiffCalls& calls, TIFF* tiff, UInt32 storedHeight) {
    UInt32 rows = 0;
    if (calls.isTiled(tiff) != 0)
        calls.getField(tiff, TIFFTAG_TILELENGTH, &rows);
    else
        calls.getFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rows);
    return std::clamp<UInt32>(rows, 1, storedHeight);
}

// libtiff's RGBA reader of one picture, begun before any room is asked for (a picture it cannot
// read takes none) and ended with this.
class TiffRgbaReader {
public:
    TiffRgbaReader(const TiffCalls& calls, TIFF* tiff) : mCalls(calls) {
        char message[1024];
        mBegun = calls.rgbaImageOK(tiff, message) == 1 &&
                 calls.rgbaImageBegin(&mImage, tiff, kStopOnError, message) == 1;
    }
    ~TiffRgbaReader() {
        if (mBegun)
            mCalls.rgbaImageEnd(&mImage);
    }
    TiffRgbaReader(const TiffRgbaReader&) = delete;
    TiffRgbaReader& operator=(const TiffRgbaReader&) = delete;

    bool begun() const { return mBegun; }

    // The whole picture, its rows and columns flipped as orientations 1 to 4 ask.
    bool readUpright(UInt32* raster) {
        mImage.req_orientation = ORIENTATION_TOPLEFT;
        mImage.row_offset = 0;
        return get(raster, mImage.height);
    }

    // `count` stored rows from `first` on, top down as stored: asked for the picture's own
    // orientation, libtiff flips nothing.
    bool readStoredRows(UInt32* raster, UInt32 first, UInt32 count) {
        mImage.req_orientation = mImage.orientation;
        mImage.row_offset = static_cast<int>(first);
        return get(raster, count);
    }

private:
    // Reading stops at the first strip or tile that does not read.
    static constexpr int kStopOnError = 1;

    bool get(UInt32* raster, UInt32 rows) { return mCalls.rgbaImageGet(&mImage, raster, mImage.width, rows) == 1; }

    const TiffCalls& mCalls;
    TIFFRGBAImage mImage{};
    bool mBegun = false;
};

// A band of stored rows placed turned: stored row r, column c of the w x h picture lands at
// (x, y) of the h x w one drawn, x = r, or h-1-r where the first stored row is the right edge
// (6, 7), and y = c, or w-1-c where the first stored column is the bottom edge (7, 8). Each
// stored column fills a run of one drawn row.
void placeTurned(const UInt32* band, UInt32 firstRow, UInt32 rows, const TiffGeometry& geometry, UInt32* pixels) {
    const std::size_t w = geometry.storedWidth;
    const std::size_t h = geometry.storedHeight;
    const UInt16 orientation = geometry.orientation;
    const bool rowsFromRight = orientation == ORIENTATION_RIGHTTOP || orientation == ORIENTATION_RIGHTBOT;
    const bool columnsFromBottom = orientation == ORIENTATION_RIGHTBOT || orientation == ORIENTATION_LEFTBOT;
    for (std::size_t c = 0; c < w; ++c) {
        UInt32* drawnRow = pixels + (columnsFromBottom ? w - 1 - c : c) * h;
        for (std::size_t i = 0; i < rows; ++i) {
            const std::size_t r = firstRow + i;
            drawnRow[rowsFromRight ? h - 1 - r : r] = band[i * w + c];
        }
    }
}

bool readTurned(TiffRgbaReader& reader, const TiffGeometry& geometry, UInt32 bandRows, UInt32* band,
                UInt32* pixels) {
    for (UInt32 first = 0; first < geometry.storedHeight; first += bandRows) {
        const UInt32 rows = std::min(bandRows, geometry.storedHeight - first);
        if (!reader.readStoredRows(band, first, rows))
            return false;
        placeTurned(band, first, rows, geometry, pixels);
    }
    return true;
}

// What one picture's reading needs besides its own pixels and libtiff's reader.
struct TiffReading {
    TiffGeometry geometry;
    UInt32 bandRows = 0;                      // of a turned picture
    std::unique_ptr<UInt32[]> band;           // its pixels
};

// Whether the picture, libtiff's strip or tile and the band stay within the working-memory
// ceiling.
bool withinCeiling(const TiffReading& reading, std::size_t libtiffBytes) {
    const std::size_t pictureBytes = reading.geometry.pixelCount() * 4;
    const std::size_t bandBytes = std::size_t{reading.geometry.storedWidth} * reading.bandRows * 4;
    const std::size_t working = libtiffBytes + bandBytes;
    return libtiffBytes != 0 && pictureBytes <= kMostDecodingBytes && working <= kMostDecodingBytes - pictureBytes;
}

// Sized and checked before libtiff's reader begins; false when the picture cannot be read or the
// memory it needs is not there.
bool prepareReading(const TiffCalls& calls, TIFF* tiff, TiffReading& reading) {
    TiffGeometry& geometry = reading.geometry;
    if (!tiffGeometryOf(calls, tiff, geometry) || !decodableSize(geometry.storedWidth, geometry.storedHeight))
        return false;
    if (geometry.turned())
        reading.bandRows = tiffBandRows(calls, tiff, geometry.storedHeight);
    if (!withinCeiling(reading, tiffWorkingBytes(calls, tiff)))
        return false;
    if (!geometry.turned())
        return true;
    reading.band.reset(new (std::nothrow) UInt32[std::size_t{geometry.storedWidth} * reading.bandRows]);
    return reading.band != nullptr;
}

}  // namespace

namespace pictureformats {

// Reading stops at the first strip or tile that does not read: a file cut short is a broken
// picture rather than one padded with nothing, and a few bytes that declare a vast picture
// cost no more than what they hold.
bool readTiff(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    return withTiffReader(bytes, size, [&](const TiffCalls& calls, TIFF* tiff) {
        TiffReading reading;
        if (!prepareReading(calls, tiff, reading))
            return false;
        TiffRgbaReader reader(calls, tiff);
        if (!reader.begun())
            return false;
        const TiffGeometry& geometry = reading.geometry;
        UInt8* pixels = room(geometry.width(), geometry.height());
        if (pixels == nullptr)
            return false;
        auto* raster = reinterpret_cast<UInt32*>(pixels);
        const bool read = geometry.turned()
                              ? readTurned(reader, geometry, reading.bandRows, reading.band.get(), raster)
                              : reader.readUpright(raster);
        if (!read)
            return false;
        fromTiffPixels(pixels, geometry.pixelCount(), layout);
        return true;
    });
}

bool measureTiff(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    return withTiffReader(bytes, size, [&](const TiffCalls& calls, TIFF* tiff) {
        TiffGeometry geometry;
        if (!tiffGeometryOf(calls, tiff, geometry))
            return false;
        width = geometry.width();
        height = geometry.height();
        return true;
    });
}

}  // namespace pictureformats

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
