#pragma once

// Whether a font file the helper's libraries open still holds the whole font, as the plug-in's own
// text asks of a face: poppler draws a font whose file was cut short in place (to half, into its
// glyphs, to nothing), which the font configuration still lists, without ink and says nothing.
#include <cstdint>

// Whether the file open at the descriptor, of `size` bytes, holds the font whole: an sfnt font
// (every face of a collection) lists no table its drawing reads past the file's end, a Type 1 font
// in segments no segment past it, and no file of fewer bytes than a font's header is whole. A file
// of another kind is left to FreeType. Reads the file with pread alone: its offset stays where the
// opener has it.
bool FontFileOpensWhole(int descriptor, std::uint64_t size);
