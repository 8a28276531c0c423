/*
 * Records each font path's version once, then compares the records with the files as they stand.
 */
#include "pdfhelper/PDFHelperFontFiles.h"

#include <algorithm>

bool PDFHelperFontFiles::note(const std::string& path) {
    const auto [noted, added] = mFiles.try_emplace(path);
    // Refreshing a known path's version would hide a replaced file from unchanged().
    if (added)
        noted->second = FileVersionAt(path);
    return noted->second != FileVersion{};
}

bool PDFHelperFontFiles::unchanged() const {
    return std::all_of(mFiles.begin(), mFiles.end(),
                       [](const auto& file) { return FileVersionAt(file.first) == file.second; });
}
