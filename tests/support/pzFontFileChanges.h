#pragma once

// What may happen to an installed font file without a byte of it changing, for the tests of a font
// changed under a text that draws from it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pztest {

// What a package upgrade, a backup or an administrator does to a font file: another copy renamed
// over it, the file removed, touched (its modification time moves), given another mode, given
// another link.
struct FontFileChange {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};
const std::vector<FontFileChange>& fontFileChangesKeepingBytes();

// Characters whose glyphs lie across a Latin font's file: Latin letters with marks, Greek and
// Cyrillic.
std::u16string charactersAcrossAFont();

// Counts the reads of one font file (the function to hand the faces' read hook) and makes the
// change at the read numbered `at` (none at 0).
struct FontFileReads {
    static inline std::string path;
    static inline int count = 0;
    static inline int at = 0;
    static inline void (*change)(const std::filesystem::path& file) = nullptr;
    static void read(const std::string& read);
};

// What a text stand-in answered for a drawing of a text, and the pixels it drew.
struct FontDrawing {
    long status = -1;
    std::vector<std::uint8_t> pixels;
};

// Draws a long text (charactersAcrossAFont) through `draw` in families of copies of DejaVu Sans of
// their own, "<prefix><letter> Sans" (a prefix of five letters), made in the folder and handed to
// `add`: once from an untouched file, then for each change of fontFileChangesKeepingBytes at a
// quarter and at three quarters of the reads the untouched drawing made of its file, the change
// made at that read. Each drawing must answer `whole` and draw the untouched drawing's pixels. The
// faces' read hook must be FontFileReads::read meanwhile.
void expectDrawingsWholeWhateverTheFileUndergoes(
    const std::string& prefix, const std::filesystem::path& folder,
    const std::function<bool(const std::string& file)>& add,
    const std::function<FontDrawing(const std::string& family)>& draw, long whole);

} // namespace pztest
