/*
 * Draws one text repeatedly from copies of a font, each altered in mid-drawing, and expects the
 * status and pixels of an undisturbed drawing. The first drawing gives the number of reads, from
 * which the later ones take the read to strike at. Control passes through the static state of
 * FontFileReads, which follow() must set anew before each drawing: read() then counts the reads
 * and makes the change.
 */
#include "support/pzFontFileChanges.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <chrono>

namespace fs = std::filesystem;

namespace pztest {

const std::vector<FontFileChange>& fontFileChangesKeepingBytes() {
    static const std::vector<FontFileChange> changes = {
        {"a copy renamed over it",
         [](const fs::path& file) {
             const fs::path copy = file.string() + ".new";
             fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
             // The rename puts another inode at the path, while a descriptor opened earlier stays
             // on the old one.
             fs::rename(copy, file);
         }},
        {"removed", [](const fs::path& file) { fs::remove(file); }},
        {"touched",
         [](const fs::path& file) {
             // A second on, so that the time moves whatever the file system's clock tick.
             fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1));
         }},
        {"given another mode",
         [](const fs::path& file) { fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add); }},
        {"given another link",
         [](const fs::path& file) { fs::create_hard_link(file, file.string() + ".link"); }},
    };
    return changes;
}

std::u16string charactersAcrossAFont() {
    std::u16string characters;
    for (char16_t c = 0xC0; c < 0x180; ++c)
        characters += c;
    for (char16_t c = 0x391; c < 0x3CA; ++c)
        if (c != 0x3A2)
            characters += c;
    for (char16_t c = 0x410; c < 0x450; ++c)
        characters += c;
    return characters;
}

void FontFileReads::read(const std::string& read) {
    // Reads of other files leave the count alone. The count is at least 1 when compared, so an
    // `at` of 0 never matches, and equality makes the change once per follow().
    if (read == path && ++count == at && change != nullptr)
        change(path);
}

namespace {

// Counts from nothing again for the file, to change it at the read numbered `readAt`.
void follow(const fs::path& file, int readAt = 0, void (*make)(const fs::path&) = nullptr) {
    FontFileReads::path = file.string();
    FontFileReads::count = 0;
    FontFileReads::at = readAt;
    FontFileReads::change = make;
}

} // namespace

void expectDrawingsWholeWhateverTheFileUndergoes(
    const std::string& prefix, const fs::path& folder,
    const std::function<bool(const std::string& file)>& add,
    const std::function<FontDrawing(const std::string& family)>& draw, long whole) {
    const auto& changes = fontFileChangesKeepingBytes();
    const double points[] = {0.25, 0.75}; // of the reads the text makes of its file
    // A family of its own for each drawing, so that each reads its glyphs from its file afresh.
    std::vector<std::string> families;
    std::vector<fs::path> files;
    // One copy more than there are changed drawings: five changes at two points make files 0 to
    // 10, lettered a to k, and file 0 stays untouched.
    for (std::size_t i = 0; i <= changes.size() * std::size(points); ++i) {
        const std::string name = prefix + std::string(1, static_cast<char>('a' + i));
        families.push_back(name + " Sans");
        files.push_back(renamedDejaVuSans(folder, name));
        ASSERT_TRUE(add(files.back().string()));
    }
    follow(files[0]);
    const FontDrawing untouched = draw(families[0]);
    ASSERT_EQ(untouched.status, whole);
    const int reads = FontFileReads::count;
    // With over 100 reads the two points fall on different reads above zero: 101 reads give 25 and
    // 75.
    ASSERT_GT(reads, 100);
    std::size_t copy = 1;
    for (const FontFileChange& change : changes) {
        for (const double point : points) {
            SCOPED_TRACE(std::string(change.name) + " at " + std::to_string(point) + " of the reads");
            follow(files[copy], static_cast<int>(point * reads), change.make);
            const FontDrawing drawn = draw(families[copy++]);
            // Shows that the read numbered `at` was reached; otherwise no change was made and
            // equal pixels would prove nothing.
            EXPECT_GE(FontFileReads::count, FontFileReads::at);
            EXPECT_EQ(drawn.status, whole);
            EXPECT_TRUE(drawn.pixels == untouched.pixels);
        }
    }
}

} // namespace pztest
