/*
 * Measures a picture from the first 64 KiB of its file, and reads the whole file only for a TIFF
 * which that start could not measure.
 */
#include "macos/PictureFiles.h"

#include "macos/PictureCodecs.h"

#include "linux/ReadableFile.h"

#include <cstdint>
#include <vector>

namespace {

// Enough for the header of every format but a TIFF written directory last.
constexpr std::size_t kHeaderBytes = 64 * 1024;

} // namespace

PictureFileHeader measurePictureFile(const std::string& path, std::size_t& width, std::size_t& height) {
    std::vector<UInt8> bytes;
    if (ReadFileStart(path, kHeaderBytes, bytes) != 0)
        return PictureFileHeader::kUnreadable;
    if (measurePicture(bytes.data(), bytes.size(), width, height))
        return PictureFileHeader::kMeasured;
    // A start shorter than the limit was already the whole file, so reading again would find
    // nothing more.
    if (bytes.size() < kHeaderBytes || pictureFormatOf(bytes.data(), bytes.size()) != PictureFormat::kTIFF)
        return PictureFileHeader::kUnknown;
    if (ReadWholeFile(path, UINT64_MAX, bytes) != 0)
        return PictureFileHeader::kUnreadable;
    // A want of memory while measuring also ends as kUnknown, since no outOfMemory flag is passed.
    return measurePicture(bytes.data(), bytes.size(), width, height) ? PictureFileHeader::kMeasured
                                                                     : PictureFileHeader::kUnknown;
}
