#include "pdfhelper/PDFHelperFontFileCheck.h"

#include "linux/SfntTables.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace {

// An sfnt font's header, the smallest of any font FreeType reads: a file of fewer bytes was cut to
// (almost) nothing.
constexpr std::uint64_t kLeastFontBytes = 12;

// A Type 1 font in segments: each a marker, its kind and its length (4 bytes, least significant
// first), the ASCII part first, the last segment a marker and a kind alone.
constexpr unsigned char kSegmentMarker = 0x80;
constexpr unsigned char kAsciiSegment = 1;
constexpr unsigned char kLastSegment = 3;
constexpr std::uint64_t kSegmentHeaderBytes = 6;

// An sfnt table's entry in its face's directory.
constexpr std::uint64_t kTableEntryBytes = 16;

bool readDescriptor(void* source, std::uint64_t offset, unsigned char* into, std::size_t count) {
    const int descriptor = *static_cast<const int*>(source);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptor, into + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// FreeType refuses a Type 1 font whose segment runs past the file's end; one whose segments stop
// before its end (no marker follows) it reads up to there.
bool segmentsWhole(const SfntFile& file) {
    std::uint64_t at = 0;
    unsigned char header[kSegmentHeaderBytes];
    while (at < file.size) {
        if (!file.read(file.source, at, header, 2))
            return false;
        if (header[0] != kSegmentMarker || header[1] == kLastSegment)
            return true;
        if (file.size - at < kSegmentHeaderBytes || !file.read(file.source, at, header, sizeof header))
            return false;
        std::uint64_t length = 0;
        for (std::size_t i = kSegmentHeaderBytes; i-- > 2;)
            length = length << 8 | header[i];
        if (length > file.size - at - kSegmentHeaderBytes)
            return false;
        at += kSegmentHeaderBytes + length;
    }
    return true;
}

// Every face of a collection is looked at (which one poppler draws is not told to the opener). A
// face's directory takes 16 bytes of the file a table: a file whose faces list more entries than
// that is no font read whole, and the look stays within the file's own size.
bool facesWhole(const SfntFile& file) {
    const std::uint32_t faces = SfntFaceCount(file);
    std::uint64_t entriesLeft = file.size / kTableEntryBytes;
    for (std::uint32_t face = 0; face < faces && face <= 0xFFFF; ++face) {
        std::uint32_t tables = 0;
        const SfntTables drawn = SfntDrawnTables(file, static_cast<int>(face), &tables);
        if (drawn == SfntTables::kCut || drawn == SfntTables::kUnread || tables > entriesLeft)
            return false;
        entriesLeft -= tables;
    }
    return true;
}

} // namespace

bool FontFileOpensWhole(int descriptor, std::uint64_t size) {
    if (size < kLeastFontBytes)
        return false;
    const SfntFile file{readDescriptor, &descriptor, size};
    unsigned char kind[2];
    if (!file.read(file.source, 0, kind, sizeof kind))
        return false;
    if (kind[0] == kSegmentMarker && kind[1] == kAsciiSegment)
        return segmentsWhole(file);
    return facesWhole(file);
}
