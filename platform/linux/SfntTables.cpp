#include "linux/SfntTables.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

std::uint32_t bigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

// The tables a face's drawing reads, by tag: its glyphs and their locations, its metrics, its
// character map, names, hinting, layout and variation tables, and its colour and bitmap glyphs. Any
// other table (a signature, a linear threshold or vertical device metrics table, a style's
// attributes) may lie past the file's end without changing what is drawn.
constexpr std::string_view kDrawnTables[] = {
    "BASE", "CBDT", "CBLC", "CFF ", "CFF2", "COLR", "CPAL", "EBDT", "EBLC", "EBSC", "GDEF", "GPOS",
    "GSUB", "HVAR", "MVAR", "OS/2", "SVG ", "VORG", "VVAR", "ankr", "avar", "bdat", "bloc", "cmap",
    "cvar", "cvt ", "feat", "fpgm", "fvar", "gasp", "glyf", "gvar", "hdmx", "head", "hhea", "hmtx",
    "kern", "kerx", "loca", "maxp", "mort", "morx", "name", "post", "prep", "sbix", "trak", "vhea",
    "vmtx"};
constexpr std::size_t kDrawnTableCount = std::size(kDrawnTables);

// The tag's place among kDrawnTables; kDrawnTableCount where it is none of them.
std::size_t drawnTable(std::string_view tag) {
    return static_cast<std::size_t>(std::find(std::begin(kDrawnTables), std::end(kDrawnTables), tag) -
                                    std::begin(kDrawnTables));
}

bool readAt(const SfntFile& file, std::uint64_t offset, unsigned char* into, std::size_t count) {
    return file.read(file.source, offset, into, count);
}

// Where the directory of the face lists its tables (16 bytes a table: its tag, checksum, offset
// and length), and how many.
struct TableDirectory {
    SfntTables kind = SfntTables::kNotSfnt;
    std::uint64_t entries = 0;
    std::uint32_t count = 0;
};

TableDirectory tableDirectory(const SfntFile& file, int index) {
    unsigned char bytes[4];
    std::uint64_t directory = 0;
    if (!readAt(file, 0, bytes, 4))
        return {SfntTables::kNotSfnt};
    if (std::memcmp(bytes, "ttcf", 4) == 0) {
        if (!readAt(file, 12 + 4 * static_cast<std::uint64_t>(index & 0xFFFF), bytes, 4))
            return {SfntTables::kUnread};
        directory = bigEndian(bytes, 4);
        if (!readAt(file, directory, bytes, 4))
            return {SfntTables::kUnread};
    }
    const bool listsTables = std::memcmp(bytes, "\0\1\0\0", 4) == 0 || std::memcmp(bytes, "OTTO", 4) == 0 ||
                             std::memcmp(bytes, "true", 4) == 0 || std::memcmp(bytes, "typ1", 4) == 0;
    if (!listsTables)
        return {SfntTables::kNotSfnt};
    if (!readAt(file, directory + 4, bytes, 2))
        return {SfntTables::kUnread};
    return {SfntTables::kWhole, directory + 12, bigEndian(bytes, 2)};
}

} // namespace

std::uint32_t SfntFaceCount(const SfntFile& file) {
    unsigned char bytes[4];
    if (!readAt(file, 0, bytes, 4) || std::memcmp(bytes, "ttcf", 4) != 0)
        return 1;
    return readAt(file, 8, bytes, 4) ? bigEndian(bytes, 4) : 0;
}

// FreeType takes the first entry of a tag that lies within the file and passes over the others; it
// leaves out a table past the file's end, but clips a horizontal or vertical metrics table at the
// end instead. Either way, the face is taken for one whose drawn table it lacks.
SfntTables SfntDrawnTables(const SfntFile& file, int index, std::uint32_t* tables) {
    const TableDirectory directory = tableDirectory(file, index);
    if (tables != nullptr)
        *tables = directory.count;
    if (directory.kind != SfntTables::kWhole)
        return directory.kind;
    std::array<bool, kDrawnTableCount> taken{}, passedOver{};
    unsigned char entry[16];
    for (std::uint32_t i = 0; i < directory.count; ++i) {
        if (!readAt(file, directory.entries + 16 * std::uint64_t{i}, entry, sizeof entry))
            return SfntTables::kUnread;
        const std::string_view tag(reinterpret_cast<const char*>(entry), 4);
        const std::size_t table = drawnTable(tag);
        if (table == kDrawnTableCount || taken[table])
            continue;
        const std::uint64_t offset = bigEndian(entry + 8, 4);
        const std::uint64_t length = bigEndian(entry + 12, 4);
        if (offset <= file.size && length <= file.size - offset)
            taken[table] = true;
        else if (offset <= file.size && (tag == "hmtx" || tag == "vmtx"))
            return SfntTables::kCut;   // clipped
        else
            passedOver[table] = true;
    }
    for (std::size_t table = 0; table < kDrawnTableCount; ++table)
        if (passedOver[table] && !taken[table])
            return SfntTables::kCut;
    return SfntTables::kWhole;
}
