#pragma once

// The files poppler reads by name as it draws (the fonts a document names and does not embed, as
// poppler and FreeType open them), each as it stood when it was first opened. poppler keeps what it
// read of a font file, by the file's name, for as long as the helper runs: a file replaced by
// another under a kept helper would be drawn as it was, and one removed without ink, where a
// helper started afresh draws the files as they stand. The helper's own open functions (open,
// openat and their 64-bit names, which the executable exports for the libraries it loads) note
// every regular file opened for reading once noting has begun.

#include <string>
#include <vector>

// Notes the files opened from now on: the helper calls it once its sandbox holds, so that its
// own start (its font configuration's files) is not noted. What is opened in the font folders is
// a font file, which opens only while it holds its font whole (FontFileOpensWhole): one cut short
// in place fails to open, with EIO, as a missing font does.
void NotePDFHelperOpenedFiles(std::vector<std::string> fontFolders);

// Whether a font file was refused for being cut short since the last ask; emptied.
bool PDFHelperCutFontRefused();

// Whether every file noted is still the one it was: there, of the same device, inode, size,
// modification and change times. The change time also moves where the bytes stay (a chmod, a new
// link): that only starts a helper anew, which draws the same page, where a copy that kept the
// modification time (cp -p) over a file of the same size would otherwise go unseen. False too
// where more files were opened than are noted, so that a helper that cannot tell is one to start
// anew.
bool PDFHelperOpenedFilesStand();

// How a font file a page names stands, as a look at it now tells: there, a regular file holding its
// font whole (or one the sandbox does not let the helper read, whose font is drawn as a missing
// one); gone (removed, or no regular file); or cut short in place. A file looked at is noted as
// an opened one is.
enum class PDFHelperFontFile { kStands, kGone, kCut };
PDFHelperFontFile LookAtPDFHelperFontFile(const char* path);
