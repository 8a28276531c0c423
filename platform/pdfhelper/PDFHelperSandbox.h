#pragma once

// The PDF helper made ready before it reads its first document: its fonts loaded
// (PDFHelperFonts), then the helper sandboxed (HelperSandbox) to reading its libraries, poppler's
// data folder and what fontconfig reads.
#include "pdfhelper/PDFHelperProtocol.h"

// kDone, or what every document is answered with instead: the fonts' answer where they did not
// load (LoadPDFHelperFonts); kOutOfMemory where the kernel had no memory for the sandbox, and
// kNoRenderer where it refused a sandbox it has. The plug-in ends a helper that answers either.
PDFOutcome PreparePDFHelper();
