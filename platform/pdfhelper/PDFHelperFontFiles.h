#pragma once

// The font files the helper's pages were drawn from where they do not embed their fonts: the files
// fontconfig's configuration, loaded at the helper's start, named for the fonts, each as it stood
// when a page first named it. poppler keeps what it read of such a file for as long as the helper
// runs, and the configuration lists the file until the helper starts anew: a file removed, or
// replaced by another, within the configuration's rescan interval would be drawn without ink or as
// it was, where a helper started afresh draws the font that stands for the name now.
#include "linux/ReadableFile.h"

#include <map>
#include <string>

class PDFHelperFontFiles {
public:
    // Notes the file a page's font is drawn from, as it stands at its first naming; false where
    // the file no longer opens (gone, or no regular file).
    bool note(const std::string& path);

    // Whether every file noted is still the one it was.
    bool unchanged() const;

private:
    std::map<std::string, FileVersion> mFiles;
};
