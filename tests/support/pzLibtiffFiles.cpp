#include "support/pzLibtiffFiles.h"

#include "support/pzTestTools.h"

#include <tiffio.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>

namespace pztest {

namespace {

std::uint32_t littleAt(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The file's first directory made to state that format for every sample, whatever libtiff's
// writer stated: the SGILog codec states its own. The file is little-endian, as libtiff writes it
// on this machine; false where it states no sample format.
bool restateSampleFormat(const std::filesystem::path& file, std::uint16_t format) {
    std::string bytes = readText(file);
    if (bytes.size() < 8 || bytes.compare(0, 4, std::string("II*\0", 4)) != 0)
        return false;
    const std::size_t directory = littleAt(bytes, 4, 4);
    const std::size_t entries = directory + 2 <= bytes.size() ? littleAt(bytes, directory, 2) : 0;
    for (std::size_t i = 0; i < entries && directory + 14 + i * 12 <= bytes.size(); ++i) {
        const std::size_t entry = directory + 2 + i * 12;
        if (littleAt(bytes, entry, 2) != 339)
            continue;
        const std::size_t count = littleAt(bytes, entry + 4, 4);
        const std::size_t values = count <= 2 ? entry + 8 : littleAt(bytes, entry + 8, 4);
        if (values + count * 2 > bytes.size())
            return false;
        for (std::size_t v = 0; v < count; ++v) {
            bytes[values + v * 2] = static_cast<char>(format & 0xFF);
            bytes[values + v * 2 + 1] = static_cast<char>(format >> 8);
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return true;
    }
    return false;
}

} // namespace

bool writeSgiLogTiff(const std::filesystem::path& file, SgiLog kind, std::uint32_t width,
                     std::uint32_t height, std::vector<float> samples, std::uint16_t statedFormat) {
    const std::uint16_t samplesPerPixel = kind == SgiLog::kLuminance ? 1 : 3;
    const std::size_t rowSamples = std::size_t{width} * samplesPerPixel;
    if (samples.size() != rowSamples * height)
        return false;
    std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(file.c_str(), "w"), &TIFFClose);
    if (!tiff)
        return false;
    // The data format and the coding are the codec's own fields, set once the codec is.
    const bool described =
        TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, width) == 1 &&
        TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, height) == 1 &&
        TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, samplesPerPixel) == 1 &&
        TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == 1 &&
        TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION,
                     kind == SgiLog::kColour24 ? COMPRESSION_SGILOG24 : COMPRESSION_SGILOG) == 1 &&
        TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC,
                     kind == SgiLog::kLuminance ? PHOTOMETRIC_LOGL : PHOTOMETRIC_LOGLUV) == 1 &&
        TIFFSetField(tiff.get(), TIFFTAG_SGILOGDATAFMT, SGILOGDATAFMT_FLOAT) == 1 &&
        TIFFSetField(tiff.get(), TIFFTAG_SGILOGENCODE, SGILOGENCODE_NODITHER) == 1;
    if (!described)
        return false;
    // Handed over from a copy of the caller's samples: libtiff may change a row as it codes it.
    for (std::uint32_t y = 0; y < height; ++y) {
        if (TIFFWriteScanline(tiff.get(), samples.data() + y * rowSamples, y, 0) != 1)
            return false;
    }
    tiff.reset(); // closed, its directory written
    return statedFormat == 0 || restateSampleFormat(file, statedFormat);
}

} // namespace pztest
