#pragma once

// Inside of the picture stand-ins: the size of a picture file, read from its header before
// anything reads the rest of it.
#include <cstddef>
#include <string>

enum class PictureFileHeader {
    kMeasured,      // width and height set
    kUnreadable,    // not a regular file that reads
    kUnknown,       // no known format, or a header that does not read
};

// The picture's width and height from the file's first bytes; a TIFF whose directory lies
// further on is read whole to find it.
PictureFileHeader measurePictureFile(const std::string& path, std::size_t& width, std::size_t& height);
