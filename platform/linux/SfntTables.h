#pragma once

// The table directory of an sfnt font file (TrueType, OpenType, a face of a collection), read
// through the caller's own reads of the file, and whether it lists a table that drawing the face
// reads past the file's end: the check both the text stand-ins and the PDF helper make of a face,
// so that a font file cut short in place is taken for one that does not open whole.
#include <cstddef>
#include <cstdint>

// A font file as the caller reads it: `read` reads `count` bytes at `offset` into `into`, false
// where fewer were read; `size` is the file's size as the caller opened it.
struct SfntFile {
    bool (*read)(void* source, std::uint64_t offset, unsigned char* into, std::size_t count) = nullptr;
    void* source = nullptr;
    std::uint64_t size = 0;
};

enum class SfntTables {
    kNotSfnt,   // no sfnt directory: a font of another kind (Type 1, compressed for the web, ...)
    kWhole,     // every table drawing reads lies wholly within the file
    // A table drawing reads lies past the file's end, or a metrics table is clipped by it.
    // FreeType leaves out a table past the end (glyphs without ink) and clips a metrics table
    // (glyphs at the wrong advances), and says nothing either way.
    kCut,
    kUnread,    // the directory did not read whole: the file ends in it, or changed as it was read
};

// How many faces the file holds: a collection's count, else 1.
std::uint32_t SfntFaceCount(const SfntFile& file);

// What the directory of the face numbered `index` says of the tables drawing reads (of a
// collection's face, the index's low 16 bits number it; the high ones name an instance). Its
// entries are read one at a time, so that the look allocates nothing; `tables`, when given, is set
// to how many entries the directory lists.
SfntTables SfntDrawnTables(const SfntFile& file, int index, std::uint32_t* tables = nullptr);
