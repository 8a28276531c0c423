#include "support/pzLibtiffFiles.h"

#include <tiffio.h>

#include <cstddef>
#include <memory>

namespace pztest {

bool writeSgiLogTiff(const std::filesystem::path& file, SgiLog kind, std::uint32_t width,
                     std::uint32_t height, std::vector<float> samples) {
    const std::uint16_t samplesPerPixel = kind == SgiLog::kLuminance ? 1 : 3;
    const std::size_t rowSamples = std::size_t{width} * samplesPerPixel;
    if (samples.size() != rowSamples * height)
        return false;
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(file.c_str(), "w"), &TIFFClose);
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
    return true;
}

} // namespace pztest
