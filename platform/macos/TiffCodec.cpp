// TIFF pictures: read, measured and written by libtiff over the bytes in memory.
#include "macos/PictureFormats.h"
#include "macos/LazyLibrary.h"
#include "macos/TiffLab.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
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
    decltype(&TIFFFlush) flush = nullptr;
    decltype(&TIFFGetField) getField = nullptr;
    decltype(&TIFFGetFieldDefaulted) getFieldDefaulted = nullptr;
    decltype(&TIFFIsTiled) isTiled = nullptr;
    decltype(&TIFFStripSize) stripSize = nullptr;
    decltype(&TIFFTileSize) tileSize = nullptr;
    decltype(&TIFFScanlineSize) scanlineSize = nullptr;
    decltype(&TIFFTileRowSize) tileRowSize = nullptr;
    decltype(&TIFFComputeStrip) computeStrip = nullptr;
    decltype(&TIFFComputeTile) computeTile = nullptr;
    decltype(&TIFFReadEncodedStrip) readEncodedStrip = nullptr;
    decltype(&TIFFReadEncodedTile) readEncodedTile = nullptr;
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
           quartzBind(library, "TIFFFlush", calls.flush) &&
           quartzBind(library, "TIFFGetField", calls.getField) &&
           quartzBind(library, "TIFFGetFieldDefaulted", calls.getFieldDefaulted) &&
           quartzBind(library, "TIFFIsTiled", calls.isTiled) &&
           quartzBind(library, "TIFFStripSize", calls.stripSize) &&
           quartzBind(library, "TIFFTileSize", calls.tileSize) &&
           quartzBind(library, "TIFFScanlineSize", calls.scanlineSize) &&
           quartzBind(library, "TIFFTileRowSize", calls.tileRowSize) &&
           quartzBind(library, "TIFFComputeStrip", calls.computeStrip) &&
           quartzBind(library, "TIFFComputeTile", calls.computeTile) &&
           quartzBind(library, "TIFFReadEncodedStrip", calls.readEncodedStrip) &&
           quartzBind(library, "TIFFReadEncodedTile", calls.readEncodedTile) &&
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

// Null when libtiff cannot be loaded: TIFF pictures then fail as unreadable ones do, or for want
// of memory where the process could not map it, which `outOfMemory` tells.
const TiffCalls* tiffLibrary(bool* outOfMemory = nullptr) {
    return quartzLoadCalls(PZ_TIFF_LIBRARY, bindTiff, outOfMemory);
}

// libtiff tells a failed allocation only in the words of its messages, which differ from one
// place to the next; the C library's allocators all leave ENOMEM in errno, which nothing else a
// call of libtiff's does here sets (it reads and writes memory, not files). So a call is made with
// errno cleared, and one that fails leaving ENOMEM there was short of memory.
Coding tiffOutcome(bool done) {
    if (done)
        return Coding::kDone;
    return errno == ENOMEM ? Coding::kOutOfMemory : Coding::kFailed;
}

// TIFF over memory.

struct TiffMemory {
    const UInt8* input = nullptr;
    std::size_t inputSize = 0;
    std::vector<UInt8>* output = nullptr;
    std::size_t position = 0;
    bool outputRanOut = false;   // the output could not grow: libtiff took it as a failed write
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
    try {
        if (memory->output->size() < memory->position + n)
            memory->output->resize(memory->position + n);
    } catch (const std::bad_alloc&) {
        memory->outputRanOut = true;   // no exception may cross libtiff
        return -1;
    }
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

// libtiff reads a strip or tile straight from the bytes in memory (it never writes to them),
// without copying it first into a buffer of its own: that buffer, sized in whole KiB, made it
// refuse an uncompressed tile of any other size, and cost a copy of every strip and tile.
int tiffMap(thandle_t handle, void** base, toff_t* size) {
    const auto* memory = static_cast<TiffMemory*>(handle);
    if (memory->input == nullptr)
        return 0;
    *base = const_cast<UInt8*>(memory->input);
    *size = static_cast<toff_t>(memory->inputSize);
    return 1;
}

void tiffUnmap(thandle_t, void*, toff_t) {}

TIFF* openTiff(const TiffCalls& calls, TiffMemory& memory, const char* mode) {
    calls.setWarningHandler(nullptr);
    calls.setErrorHandler(nullptr);
    return calls.clientOpen("memory", mode, &memory, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize, tiffMap,
                            tiffUnmap);
}

// Runs `step(calls, tiff)` on a reader of the bytes; failed when libtiff cannot be loaded, the
// bytes do not open, or the step fails; out of memory where libtiff could not be mapped, or it or
// the step found no memory.
template <typename Step>
Coding withTiffReader(const UInt8* bytes, std::size_t size, Step step) {
    bool libraryWantedMemory = false;
    const TiffCalls* calls = tiffLibrary(&libraryWantedMemory);
    if (calls == nullptr)
        return libraryWantedMemory ? Coding::kOutOfMemory : Coding::kFailed;
    TiffMemory memory;
    memory.input = bytes;
    memory.inputSize = size;
    errno = 0;
    TIFF* tiff = openTiff(*calls, memory, "r");
    if (tiff == nullptr)
        return tiffOutcome(false);
    Coding outcome = Coding::kFailed;
    try {
        outcome = tiffOutcome(step(*calls, tiff));
    } catch (const std::bad_alloc&) {
        outcome = Coding::kOutOfMemory;   // the reader is closed all the same
    }
    calls->close(tiff);
    return outcome;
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

    bool turned() const { return orientation >= ORIENTATION_LEFTTOP && orientation <= ORIENTATION_LEFTBOT; }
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

// The fields that say how a picture's samples lie. Without a photometric interpretation, one
// colour sample is a grey from black and three are red, green and blue, as libtiff takes them.
struct TiffSampleFields {
    UInt16 photometric = kNoPhotometric;
    UInt16 bits = 1;
    UInt16 format = SAMPLEFORMAT_UINT;
    UInt16 samplesPerPixel = 1;
    UInt16 planar = PLANARCONFIG_CONTIG;
    UInt16 inkSet = INKSET_CMYK;
    UInt16 extraCount = 0;
    UInt16* extra = nullptr; // not owned: libtiff's
    UInt16 compression = COMPRESSION_NONE;
    bool tiled = false;
    bool clippedTiles = false; // tiles whose last column the picture's right edge clips

    static constexpr UInt16 kNoPhotometric = 0xFFFF;
};

TiffSampleFields sampleFieldsOf(const TiffCalls& calls, TIFF* tiff) {
    TiffSampleFields f;
    calls.getFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &f.bits);
    calls.getFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &f.format);
    calls.getFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &f.samplesPerPixel);
    calls.getFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &f.planar);
    calls.getFieldDefaulted(tiff, TIFFTAG_INKSET, &f.inkSet);
    calls.getFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &f.extraCount, &f.extra);
    calls.getFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &f.compression);
    UInt32 width = 0;
    UInt32 tileWidth = 0;
    f.tiled = calls.isTiled(tiff) != 0;
    f.clippedTiles = f.tiled && calls.getField(tiff, TIFFTAG_TILEWIDTH, &tileWidth) == 1 &&
                     calls.getField(tiff, TIFFTAG_IMAGEWIDTH, &width) == 1 && tileWidth != 0 &&
                     width % tileWidth != 0;
    if (calls.getField(tiff, TIFFTAG_PHOTOMETRIC, &f.photometric) != 1) {
        const int colours = f.samplesPerPixel - f.extraCount;
        f.photometric = colours == 1   ? PHOTOMETRIC_MINISBLACK
                        : colours == 3 ? PHOTOMETRIC_RGB
                                       : TiffSampleFields::kNoPhotometric;
    }
    return f;
}

// The first extra sample as libtiff takes it: alpha where it says so, and premultiplied alpha
// where it says nothing beside three or more samples.
TiffSampleLayout::Alpha alphaOf(const TiffSampleFields& f) {
    if (f.extraCount == 0 || f.extra == nullptr)
        return TiffSampleLayout::Alpha::kNone;
    switch (f.extra[0]) {
    case EXTRASAMPLE_UNASSALPHA: return TiffSampleLayout::Alpha::kStraight;
    case EXTRASAMPLE_ASSOCALPHA: return TiffSampleLayout::Alpha::kPremultiplied;
    case EXTRASAMPLE_UNSPECIFIED:
        return f.samplesPerPixel > 3 ? TiffSampleLayout::Alpha::kPremultiplied : TiffSampleLayout::Alpha::kNone;
    default: return TiffSampleLayout::Alpha::kNone;
    }
}

// Whether a pixel holds that many colour samples of 8 or 16 bits, then its extra samples, and
// what its samples are then.
bool samplesOf(const TiffSampleFields& f, std::size_t colours, TiffSampleLayout& layout) {
    if ((f.bits != 8 && f.bits != 16) || f.samplesPerPixel != colours + f.extraCount ||
        (f.extraCount > 0 && f.extra == nullptr))
        return false;
    layout.bytesPerSample = f.bits / 8;
    layout.samplesPerPixel = f.samplesPerPixel;
    layout.alpha = alphaOf(f);
    return true;
}

// How this reader takes a picture's samples: through libtiff's RGBA reader, or a strip or tile
// at a time converted here where that reader would draw them wrong (TiffSamples.h), or not at
// all where neither reads them right.
enum class TiffRoute { kRgbaReader, kLab, kIntegers, kUnreadable };

// A layout in the terms that the table of routes tells layouts apart by: in each term a layout
// is one bit, and a row of the table takes a set of them.
namespace terms {

// What the samples are, as the file states them: whole numbers without a sign (or of no stated
// kind, which libtiff's reader and ImageMagick both take as such), with one, floating-point or
// complex numbers.
enum : unsigned { kUnsigned = 1u << 0, kSigned = 1u << 1, kFloat = 1u << 2, kComplex = 1u << 3 };
constexpr unsigned kWhole = kUnsigned | kSigned;

// What the colour samples stand for; CMYK is any set of inks here.
enum : unsigned {
    kGrey = 1u << 0,
    kPalette = 1u << 1,
    kRgb = 1u << 2,
    kCmyk = 1u << 3,
    kYCbCr = 1u << 4,
    kCieLab = 1u << 5,
    kLogLuminance = 1u << 6, // LogL or LogLuv
};

// Depths: the bit of the number of bits a sample, from 1 to 16, or bit 0 for any other number.
constexpr unsigned k8 = 1u << 8;
constexpr unsigned k16 = 1u << 16;

// Beside the colour samples: no extra sample, alpha first (as alphaOf takes it), or others.
enum : unsigned { kNoExtra = 1u << 0, kAlpha = 1u << 1, kOtherExtra = 1u << 2 };
constexpr unsigned kSomeExtra = kAlpha | kOtherExtra;

// A pixel's samples stored together (as they are where it has only one), or in planes apart.
enum : unsigned { kTogether = 1u << 0, kApart = 1u << 1 };

// Strips, tiles that divide the picture's width, or tiles whose last column the right edge clips.
enum : unsigned { kStrips = 1u << 0, kWholeTiles = 1u << 1, kClippedTiles = 1u << 2 };

// Coded by libtiff's SGILog codec, which turns its own samples into colours, or otherwise.
enum : unsigned { kSgiLog = 1u << 0, kOtherCoding = 1u << 1 };

constexpr unsigned kAny = ~0u;

constexpr TiffRoute kReader = TiffRoute::kRgbaReader;
constexpr TiffRoute kLab = TiffRoute::kLab;
constexpr TiffRoute kIntegers = TiffRoute::kIntegers;
constexpr TiffRoute kRefused = TiffRoute::kUnreadable;

} // namespace terms

// One layout, a bit in each term.
struct TiffLayoutTerms {
    unsigned samples, colours, depth, extras, planes, tiles, coding;
};

// The layouts a row sends down its route: a set in each term.
struct TiffRouteRow {
    unsigned samples, colours, depths, extras, planes, tiles, coding;
    TiffRoute route;

    bool takes(const TiffLayoutTerms& l) const {
        return (samples & l.samples) != 0 && (colours & l.colours) != 0 && (depths & l.depth) != 0 &&
               (extras & l.extras) != 0 && (planes & l.planes) != 0 && (tiles & l.tiles) != 0 &&
               (coding & l.coding) != 0;
    }
};

unsigned samplesTermOf(UInt16 format) {
    using namespace terms;
    switch (format) {
    case SAMPLEFORMAT_UINT:
    case SAMPLEFORMAT_VOID: return kUnsigned;
    case SAMPLEFORMAT_INT: return kSigned;
    case SAMPLEFORMAT_IEEEFP: return kFloat;
    case SAMPLEFORMAT_COMPLEXINT:
    case SAMPLEFORMAT_COMPLEXIEEEFP: return kComplex;
    default: return 0; // of no kind: no row takes it
    }
}

unsigned coloursTermOf(UInt16 photometric) {
    using namespace terms;
    switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK: return kGrey;
    case PHOTOMETRIC_PALETTE: return kPalette;
    case PHOTOMETRIC_RGB: return kRgb;
    case PHOTOMETRIC_SEPARATED: return kCmyk;
    case PHOTOMETRIC_YCBCR: return kYCbCr;
    case PHOTOMETRIC_CIELAB: return kCieLab;
    case PHOTOMETRIC_LOGL:
    case PHOTOMETRIC_LOGLUV: return kLogLuminance;
    default: return 0; // a meaning no route takes
    }
}

TiffLayoutTerms layoutTermsOf(const TiffSampleFields& f) {
    using namespace terms;
    TiffLayoutTerms l{};
    l.samples = samplesTermOf(f.format);
    l.colours = coloursTermOf(f.photometric);
    l.depth = f.bits >= 1 && f.bits <= 16 ? 1u << f.bits : 1u;
    if (f.extraCount == 0)
        l.extras = kNoExtra;
    else
        l.extras = alphaOf(f) != TiffSampleLayout::Alpha::kNone ? kAlpha : kOtherExtra;
    l.planes = f.planar == PLANARCONFIG_CONTIG || f.samplesPerPixel == 1 ? kTogether : kApart;
    l.tiles = !f.tiled ? kStrips : f.clippedTiles ? kClippedTiles : kWholeTiles;
    const bool sgiLog = f.compression == COMPRESSION_SGILOG || f.compression == COMPRESSION_SGILOG24;
    l.coding = sgiLog ? kSgiLog : kOtherCoding;
    return l;
}

// The route of a layout: the first row's that takes it. A layout no row takes is refused, as
// floating-point and complex samples are, rather than drawn from their bits. Each row is held to
// ImageMagick's showing of its layouts beside every sample format, in strips and in tiles that
// the picture's edges clip.
TiffRoute routeOf(const TiffLayoutTerms& layout) {
    using namespace terms;
    // clang-format off
    static constexpr TiffRouteRow kRoutes[] = {
        // LogL and LogLuv, whose codec turns its samples into colours for libtiff's reader.
        // samples  colours          depths    extras      planes     tiles          coding   route
        {kWhole,    kLogLuminance,   kAny,     kAny,       kAny,      kAny,          kSgiLog, kReader},
        // CIELab, which libtiff's reader brings down to 8 bits and tints a neutral white yellow.
        {kWhole,    kCieLab,         k8 | k16, kAny,       kTogether, kAny,          kAny,    kLab},
        // Signed samples, which libtiff's reader takes as unsigned.
        {kSigned,   kGrey | kRgb,    k8 | k16, kAny,       kTogether, kAny,          kAny,    kIntegers},
        {kSigned,   kCmyk,           k8,       kAny,       kTogether, kAny,          kAny,    kIntegers},
        // CMYK with alpha, which libtiff's reader draws opaque.
        {kUnsigned, kCmyk,           k8,       kAlpha,     kTogether, kAny,          kAny,    kIntegers},
        {kUnsigned, kCmyk,           kAny,     kAlpha,     kAny,      kAny,          kAny,    kRefused},
        // Grey beside extra samples stored together, which libtiff's reader draws opaque at 16
        // bits, too light where 8-bit alpha is unassociated (as if scaled by it), and from the
        // wrong samples in a tile that the right edge clips.
        {kUnsigned, kGrey,           k8 | k16, kSomeExtra, kTogether, kAny,          kAny,    kIntegers},
        {kUnsigned, kGrey,           kAny,     kSomeExtra, kTogether, kAny,          kAny,    kRefused},
        // 16-bit grey in tiles that the right edge clips, which libtiff's reader fills wrongly.
        {kUnsigned, kGrey,           k16,      kAny,       kTogether, kClippedTiles, kAny,    kIntegers},
        // Every other layout of unsigned samples, as far as libtiff's reader takes it.
        {kUnsigned, kGrey | kPalette | kRgb | kCmyk | kYCbCr,
                                     kAny,     kAny,       kAny,      kAny,          kAny,    kReader},
    };
    // clang-format on
    for (const TiffRouteRow& row : kRoutes) {
        if (row.takes(layout))
            return row.route;
    }
    return kRefused;
}

struct TiffSampleReading {
    TiffRoute route = TiffRoute::kRgbaReader;
    TiffSampleLayout layout;
    TiffColours colours = TiffColours::kRgb; // of integers
    bool isSigned = false;
    TiffLabWhite white;                      // of Lab
};

bool integerColoursOf(const TiffSampleFields& f, TiffColours& colours) {
    switch (f.photometric) {
    case PHOTOMETRIC_MINISBLACK:
        colours = TiffColours::kGreyFromBlack;
        return true;
    case PHOTOMETRIC_MINISWHITE:
        colours = TiffColours::kGreyFromWhite;
        return true;
    case PHOTOMETRIC_RGB:
        colours = TiffColours::kRgb;
        return true;
    case PHOTOMETRIC_SEPARATED:
        colours = TiffColours::kCmyk;
        return f.inkSet == INKSET_CMYK;
    default:
        return false;
    }
}

// How the samples lie for the route a layout takes; false where the fields do not hold together
// for it (more or fewer samples than the colours and the extra samples stated, inks other than
// CMYK).
bool samplesForRoute(const TiffSampleFields& f, TiffSampleReading& reading) {
    switch (reading.route) {
    case TiffRoute::kLab:
        return samplesOf(f, 3, reading.layout);
    case TiffRoute::kIntegers:
        reading.isSigned = f.format == SAMPLEFORMAT_INT;
        return integerColoursOf(f, reading.colours) &&
               samplesOf(f, tiffColourCount(reading.colours), reading.layout);
    case TiffRoute::kRgbaReader:
    case TiffRoute::kUnreadable:
        break;
    }
    return true;
}

// The white point a picture states (the x and y of its chromaticity), if any.
TiffLabWhite whiteOf(const TiffCalls& calls, TIFF* tiff) {
    float* white = nullptr;
    if (calls.getField(tiff, TIFFTAG_WHITEPOINT, &white) != 1 || white == nullptr)
        return {};
    return {true, white[0], white[1]};
}

TiffSampleReading sampleReadingOf(const TiffCalls& calls, TIFF* tiff) {
    const TiffSampleFields fields = sampleFieldsOf(calls, tiff);
    TiffSampleReading reading;
    reading.route = routeOf(layoutTermsOf(fields));
    if (!samplesForRoute(fields, reading))
        reading.route = TiffRoute::kUnreadable;
    if (reading.route == TiffRoute::kLab)
        reading.white = whiteOf(calls, tiff);
    return reading;
}

// A conversion of the picture's samples, for runs of up to that many pixels, and what it holds.
std::unique_ptr<TiffSampleRuns> sampleRunsOf(const TiffSampleReading& samples, std::size_t mostPixels) {
    if (samples.route == TiffRoute::kLab)
        return makeTiffLabRuns(samples.layout, samples.white, mostPixels);
    return makeTiffIntegerRuns(samples.layout, samples.colours, samples.isSigned);
}

std::size_t sampleRunsBytes(const TiffSampleReading& samples, std::size_t mostPixels) {
    return samples.route == TiffRoute::kLab ? tiffLabRunsBytes(mostPixels) : 0;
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

// Where a stored pixel is drawn: stored row r, column c at origin + r * rowStep + c * columnStep
// among the pixels drawn. A first row or column that lies at the right or bottom edge runs back;
// orientations 5 to 8 draw the stored rows as columns.
struct TiffPlacement {
    std::ptrdiff_t origin = 0;
    std::ptrdiff_t rowStep = 0;
    std::ptrdiff_t columnStep = 0;
};

TiffPlacement placementOf(const TiffGeometry& geometry) {
    const auto w = static_cast<std::ptrdiff_t>(geometry.storedWidth);
    const auto h = static_cast<std::ptrdiff_t>(geometry.storedHeight);
    const auto across = static_cast<std::ptrdiff_t>(geometry.width());
    switch (geometry.orientation) {
    case ORIENTATION_TOPRIGHT: return {w - 1, across, -1};
    case ORIENTATION_BOTRIGHT: return {(h - 1) * across + w - 1, -across, -1};
    case ORIENTATION_BOTLEFT: return {(h - 1) * across, -across, 1};
    case ORIENTATION_LEFTTOP: return {0, 1, across};
    case ORIENTATION_RIGHTTOP: return {h - 1, -1, across};
    case ORIENTATION_RIGHTBOT: return {(w - 1) * across + h - 1, -1, -across};
    case ORIENTATION_LEFTBOT: return {(w - 1) * across, 1, -across};
    default: return {0, across, 1};
    }
}

// A block of stored pixels (`rows` from firstRow, `columns` from firstColumn, `stride` pixels
// from one row's to the next's) put where they are drawn, a drawn row's run at a time.
void placeStored(const UInt32* from, std::size_t stride, UInt32 firstRow, UInt32 rows, UInt32 firstColumn,
                 UInt32 columns, const TiffPlacement& placement, UInt32* pixels) {
    const auto put = [&](UInt32 i, UInt32 j) {
        const std::ptrdiff_t at = placement.origin +
                                  static_cast<std::ptrdiff_t>(firstRow + i) * placement.rowStep +
                                  static_cast<std::ptrdiff_t>(firstColumn + j) * placement.columnStep;
        pixels[at] = from[i * stride + j];
    };
    const bool storedRowsAcross = placement.columnStep == 1 || placement.columnStep == -1;
    if (storedRowsAcross) {
        for (UInt32 i = 0; i < rows; ++i)
            for (UInt32 j = 0; j < columns; ++j)
                put(i, j);
    } else {
        for (UInt32 j = 0; j < columns; ++j)
            for (UInt32 i = 0; i < rows; ++i)
                put(i, j);
    }
}

// What one picture's reading needs besides its own pixels.
struct TiffReading {
    TiffGeometry geometry;
    TiffPlacement placement;
    UInt32 bandRows = 0;                  // stored rows read together, where read in bands
    std::unique_ptr<UInt32[]> band;       // a turned picture's band of pixels
    std::unique_ptr<TiffSampleRuns> runs; // where its samples are converted here, their conversion,
    std::unique_ptr<UInt8[]> samples;     // its strip or tile of samples
    std::unique_ptr<UInt32[]> run;        // and a run of its pixels
};

// What the reading holds besides libtiff's strip or tile: where the samples are converted here,
// a strip or tile of them (as large as libtiff's, which then holds none), a run of pixels and
// the conversion; else a turned picture's band of pixels.
std::size_t readingBytesOf(const TiffReading& reading, const TiffSampleReading& samples) {
    const std::size_t storedWidth = reading.geometry.storedWidth;
    if (samples.route != TiffRoute::kRgbaReader)
        return storedWidth * 4 + sampleRunsBytes(samples, storedWidth);
    return reading.geometry.turned() ? storedWidth * reading.bandRows * 4 : 0;
}

// Whether the picture, a strip or tile of samples and what the reading holds besides stay within
// the working-memory ceiling.
bool withinCeiling(const TiffGeometry& geometry, std::size_t libtiffBytes, std::size_t readingBytes) {
    const std::size_t pictureBytes = geometry.pixelCount() * 4;
    const std::size_t working = libtiffBytes + readingBytes;
    return libtiffBytes != 0 && pictureBytes <= kMostDecodingBytes &&
           working <= kMostDecodingBytes - pictureBytes;
}

bool prepareSampleRuns(TiffReading& reading, const TiffSampleReading& samples, std::size_t libtiffBytes) {
    const std::size_t storedWidth = reading.geometry.storedWidth;
    reading.runs = sampleRunsOf(samples, storedWidth);
    reading.samples.reset(new (std::nothrow) UInt8[libtiffBytes]);
    reading.run.reset(new (std::nothrow) UInt32[storedWidth]);
    return reading.runs != nullptr && reading.samples != nullptr && reading.run != nullptr;
}

// Sized and checked before any room is asked for; false when the picture cannot be read or the
// memory it needs is not there.
bool prepareReading(const TiffCalls& calls, TIFF* tiff, TiffReading& reading) {
    TiffGeometry& geometry = reading.geometry;
    if (!tiffGeometryOf(calls, tiff, geometry) || !decodableSize(geometry.storedWidth, geometry.storedHeight))
        return false;
    const TiffSampleReading samples = sampleReadingOf(calls, tiff);
    if (samples.route == TiffRoute::kUnreadable)
        return false;
    const bool convertedHere = samples.route != TiffRoute::kRgbaReader;
    reading.placement = placementOf(geometry);
    if (geometry.turned() || convertedHere)
        reading.bandRows = tiffBandRows(calls, tiff, geometry.storedHeight);
    const std::size_t libtiffBytes = tiffWorkingBytes(calls, tiff);
    if (!withinCeiling(geometry, libtiffBytes, readingBytesOf(reading, samples)))
        return false;
    if (convertedHere)
        return prepareSampleRuns(reading, samples, libtiffBytes);
    if (!geometry.turned())
        return true;
    reading.band.reset(new (std::nothrow) UInt32[std::size_t{geometry.storedWidth} * reading.bandRows]);
    return reading.band != nullptr;
}

// The stored rows a band at a time, `readBand(first, rows)` reading and placing each.
template <typename ReadBand>
bool readInBands(const TiffReading& reading, ReadBand readBand) {
    const UInt32 storedHeight = reading.geometry.storedHeight;
    for (UInt32 first = 0; first < storedHeight; first += reading.bandRows) {
        if (!readBand(first, std::min(reading.bandRows, storedHeight - first)))
            return false;
    }
    return true;
}

// libtiff's RGBA pixels: of a picture of orientation 1 to 4 straight where they are drawn, of a
// turned one a band of stored rows at a time, then placed.
bool readRgba(const TiffCalls& calls, TIFF* tiff, const TiffReading& reading, PixelLayout layout,
              const PictureRoom& room) {
    TiffRgbaReader reader(calls, tiff);
    if (!reader.begun())
        return false;
    const TiffGeometry& geometry = reading.geometry;
    UInt8* pixels = room(geometry.width(), geometry.height());
    if (pixels == nullptr)
        return false;
    auto* raster = reinterpret_cast<UInt32*>(pixels);
    const UInt32 width = geometry.storedWidth;
    const auto readBand = [&](UInt32 first, UInt32 rows) {
        if (!reader.readStoredRows(reading.band.get(), first, rows))
            return false;
        placeStored(reading.band.get(), width, first, rows, 0, width, reading.placement, raster);
        return true;
    };
    if (!(geometry.turned() ? readInBands(reading, readBand) : reader.readUpright(raster)))
        return false;
    fromTiffPixels(pixels, geometry.pixelCount(), layout);
    return true;
}

// One run of a stored row's samples, as pixels where they are drawn: converted straight there
// where the stored row runs left to right as drawn, else through the run's own pixels.
void placeRun(const TiffReading& reading, const UInt8* samples, UInt32 row, UInt32 column, UInt32 count,
              PixelLayout layout, UInt32* pixels) {
    const TiffPlacement& placement = reading.placement;
    if (placement.columnStep == 1) {
        UInt32* drawn = pixels + placement.origin + std::ptrdiff_t{row} * placement.rowStep + column;
        reading.runs->convert(samples, count, reinterpret_cast<UInt8*>(drawn), layout);
        return;
    }
    reading.runs->convert(samples, count, reinterpret_cast<UInt8*>(reading.run.get()), layout);
    placeStored(reading.run.get(), count, row, 1, column, count, placement, pixels);
}

bool readSampleStrip(const TiffCalls& calls, TIFF* tiff, const TiffReading& reading, UInt32 first,
                     UInt32 rows, PixelLayout layout, UInt32* pixels) {
    const tmsize_t rowBytes = calls.scanlineSize(tiff);
    const tmsize_t wanted = rowBytes * static_cast<tmsize_t>(rows);
    UInt8* samples = reading.samples.get();
    if (rowBytes <= 0 ||
        calls.readEncodedStrip(tiff, calls.computeStrip(tiff, first, 0), samples, wanted) != wanted)
        return false;
    for (UInt32 i = 0; i < rows; ++i)
        placeRun(reading, samples + i * rowBytes, first + i, 0, reading.geometry.storedWidth, layout, pixels);
    return true;
}

bool readSampleTiles(const TiffCalls& calls, TIFF* tiff, const TiffReading& reading, UInt32 first,
                     UInt32 rows, PixelLayout layout, UInt32* pixels) {
    UInt32 tileWidth = 0;
    calls.getField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    const tmsize_t rowBytes = calls.tileRowSize(tiff);
    const tmsize_t wanted = rowBytes * static_cast<tmsize_t>(rows);
    UInt8* samples = reading.samples.get();
    const UInt32 storedWidth = reading.geometry.storedWidth;
    if (tileWidth == 0 || rowBytes <= 0)
        return false;
    for (std::size_t column = 0; column < storedWidth; column += tileWidth) {
        const auto at = static_cast<UInt32>(column);
        if (calls.readEncodedTile(tiff, calls.computeTile(tiff, at, first, 0, 0), samples, -1) < wanted)
            return false;
        const UInt32 count = std::min(tileWidth, storedWidth - at);
        for (UInt32 i = 0; i < rows; ++i)
            placeRun(reading, samples + i * rowBytes, first + i, at, count, layout, pixels);
    }
    return true;
}

// A picture whose samples are converted here, a strip or a row of tiles at a time, a run of a
// stored row at a time.
bool readSamples(const TiffCalls& calls, TIFF* tiff, const TiffReading& reading, PixelLayout layout,
                 const PictureRoom& room) {
    UInt8* pixels = room(reading.geometry.width(), reading.geometry.height());
    if (pixels == nullptr)
        return false;
    auto* raster = reinterpret_cast<UInt32*>(pixels);
    const bool tiled = calls.isTiled(tiff) != 0;
    return readInBands(reading, [&](UInt32 first, UInt32 rows) {
        return tiled ? readSampleTiles(calls, tiff, reading, first, rows, layout, raster)
                     : readSampleStrip(calls, tiff, reading, first, rows, layout, raster);
    });
}

}  // namespace

namespace pictureformats {

// Reading stops at the first strip or tile that does not read: a file cut short is a broken
// picture rather than one padded with nothing, and a few bytes that declare a vast picture
// cost no more than what they hold.
Coding readTiff(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    return withTiffReader(bytes, size, [&](const TiffCalls& calls, TIFF* tiff) {
        TiffReading reading;
        if (!prepareReading(calls, tiff, reading))
            return false;
        return reading.runs != nullptr ? readSamples(calls, tiff, reading, layout, room)
                                       : readRgba(calls, tiff, reading, layout, room);
    });
}

Coding measureTiff(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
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

namespace {

Coding encodeTIFFInto(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return Coding::kFailed;
    bool libraryWantedMemory = false;
    const TiffCalls* calls = tiffLibrary(&libraryWantedMemory);
    if (calls == nullptr)
        return libraryWantedMemory ? Coding::kOutOfMemory : Coding::kFailed;
    file.clear();
    std::vector<UInt8> row;
    try {
        row.resize(picture.width * 4);
    } catch (const std::bad_alloc&) {
        return Coding::kOutOfMemory;
    }
    TiffMemory memory;
    memory.output = &file;
    errno = 0;
    TIFF* tiff = openTiff(*calls, memory, "w");
    if (tiff == nullptr)
        return tiffOutcome(false);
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
    for (std::size_t y = 0; ok && y < picture.height; ++y) {
        std::memcpy(row.data(), &picture.pixels[y * picture.width * 4], row.size());
        ok = calls->writeScanline(tiff, row.data(), static_cast<UInt32>(y), 0) == 1;
    }
    // The last strip and the directory are written here, where a failure is told, not by the
    // closing, which tells none.
    ok = ok && calls->flush(tiff) == 1;
    calls->close(tiff);
    if (memory.outputRanOut) {
        file.clear();
        return Coding::kOutOfMemory;
    }
    const Coding outcome = tiffOutcome(ok && !file.empty());
    if (outcome != Coding::kDone)
        file.clear();
    return outcome;
}

}  // namespace

bool encodeTIFF(const PictureRGBA& picture, std::vector<UInt8>& file, bool* outOfMemory) {
    return codingAnswer(encodeTIFFInto(picture, file), outOfMemory);
}
