#pragma once

#include "macos/CGDataProvider.h"
#include "macos/CGGeometry.h"
#include "macos/FileForks.h"

#include <cstddef>

// Stand-in for the Quartz PDF documents, read with poppler. Pages count from 1. A document
// that needs a password is still made: it is encrypted and locked, has no pages and allows
// neither copying nor printing.
struct CGPDFDocument;
using CGPDFDocumentRef = CGPDFDocument*;
struct CGPDFPage;
using CGPDFPageRef = CGPDFPage*;

enum CGPDFBox : SInt32 {
    kCGPDFMediaBox = 0,
    kCGPDFCropBox = 1,
    kCGPDFBleedBox = 2,
    kCGPDFTrimBox = 3,
    kCGPDFArtBox = 4,
};

// Null when the bytes are not a PDF document.
CGPDFDocumentRef CGPDFDocumentCreateWithProvider(CGDataProviderRef provider);
// Not a Quartz call: CGPDFDocumentCreateWithProvider, where `outOfMemory` tells a null answer
// for want of memory (the renderer could not be loaded, or could not read the document within
// what the process may still have) from bytes that are no PDF document.
CGPDFDocumentRef CGPDFDocumentCreateWithProviderChecked(CGDataProviderRef provider, bool* outOfMemory);
// Not a Quartz call: the same for the first `size` bytes of a fork open for reading (FileForks.h;
// fewer where the file ends sooner), which the kernel copies to the helper, so that the host never
// holds them. `unreadable` tells a null answer for a file that does not read.
CGPDFDocumentRef CGPDFDocumentCreateWithForkChecked(SInt16 forkRefNum, SInt64 size, bool* outOfMemory,
                                                    bool* unreadable);
CGPDFDocumentRef CGPDFDocumentRetain(CGPDFDocumentRef document);
void CGPDFDocumentRelease(CGPDFDocumentRef document);
std::size_t CGPDFDocumentGetNumberOfPages(CGPDFDocumentRef document);
// The page (owned by the document), or null outside 1 .. number of pages.
CGPDFPageRef CGPDFDocumentGetPage(CGPDFDocumentRef document, std::size_t pageNumber);
// The page's box in points (see CGPDFPageGetBoxRect), origin (0, 0); a null rectangle for a
// missing page.
CGRect CGPDFDocumentGetMediaBox(CGPDFDocumentRef document, int page);
// Every box is the page's visible box as poppler reports it (the crop box, which is the media
// box unless the document narrows it).
CGRect CGPDFPageGetBoxRect(CGPDFPageRef page, CGPDFBox box);
// The version from the file's header ("%PDF-1.4" gives 1 and 4); 0 and 0 when unknown.
void CGPDFDocumentGetVersion(CGPDFDocumentRef document, int* majorVersion, int* minorVersion);
bool CGPDFDocumentAllowsCopying(CGPDFDocumentRef document);
bool CGPDFDocumentAllowsPrinting(CGPDFDocumentRef document);
// Encrypted as poppler reads the document (pdfinfo's "Encrypted:"), or locked.
bool CGPDFDocumentIsEncrypted(CGPDFDocumentRef document);
bool CGPDFDocumentIsUnlocked(CGPDFDocumentRef document);
