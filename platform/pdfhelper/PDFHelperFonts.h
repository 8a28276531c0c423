#pragma once

// The machine's font configuration, loaded in the PDF helper at its start, under the host's limits
// as they stand then: poppler, loaded at the first document, finds the fonts a page names but does
// not embed through fontconfig's current configuration, the one loaded here.
#include "pdfhelper/PDFHelperProtocol.h"

#include <string>
#include <vector>

// kDone, with what fontconfig reads under the configuration added to `readable` (its configuration
// files, its cache folders, the font folders) and its font folders to `fontFolders`; else what every document is answered with instead:
// kOutOfMemory where the configuration found no memory, kNoRenderer where fontconfig is not there
// or where fewer than kLoadDescriptors descriptors were free for it (a configuration loaded so may
// lack some of its files and answer another face for a font). The plug-in ends a helper that
// answers either, and the next request starts another under the host's limits as they then stand.
PDFOutcome LoadPDFHelperFonts(std::vector<std::string>& readable, std::vector<std::string>& fontFolders);
