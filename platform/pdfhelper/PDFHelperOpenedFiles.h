#pragma once

// The files poppler reads by name as it draws (the fonts a document names and does not embed, as
// poppler and FreeType open them), each as it stood when it was first opened. poppler keeps what it
// read of a font file, by the file's name, for as long as the helper runs: a file replaced by
// another under a kept helper would be drawn as it was, and one removed without ink, where a
// helper started afresh draws the files as they stand. The helper's own open functions (open,
// openat and their 64-bit names, which the executable exports for the libraries it loads) note
// every regular file opened for reading once noting has begun.

// Notes the files opened from now on: the helper calls it once its sandbox holds, so that its
// own start (its font configuration's files) is not noted.
void NotePDFHelperOpenedFiles();

// Whether every file noted is still the one it was: there, of the same device, inode, size,
// modification and change times. The change time also moves where the bytes stay (a chmod, a new
// link): that only starts a helper anew, which draws the same page, where a copy that kept the
// modification time (cp -p) over a file of the same size would otherwise go unseen. False too
// where more files were opened than are noted, so that a helper that cannot tell is one to start
// anew.
bool PDFHelperOpenedFilesStand();
