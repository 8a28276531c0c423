#pragma once

// The plug-in's side of its PDF helper (platform/pdfhelper): the process in which poppler reads and
// draws the PDF documents of the requests, so that nothing poppler does (it ends its process where
// an allocation fails) ends the host; a page it runs long on takes that time in the helper, which
// the request waits for. The helper is started
// at the first document a request opens, never for a request without one, and kept for the
// requests after it; at the first use in each request it is given the host's resource limits as
// they stand, and it is started anew where the fonts have changed since it started (poppler draws
// a document's fonts that it does not embed from the font list as it found it) or where it has
// ended. Where it ends within a request, what it held is gone: a document opened in it is opened
// again in the next helper.
#include "linux/SharedMemory.h"
#include "pdfhelper/PDFHelperProtocol.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

// Which helper a document was opened in: another number is another process.
using PDFHelperInstance = std::uint64_t;

// What opening a document answered, and which helper holds it.
struct PDFHelperOpened {
    PDFOpenAnswer answer;
    // Two doubles a measured page, where there are any; not mapped here: a page's are read through
    // the descriptor where it is asked for, so that a count the helper claims costs the host nothing.
    SharedMemory pageSizes;
    PDFHelperInstance instance = 0;
};

// What one request to the helper may take: its processor time, and its own memory (its heap, not
// the blocks it shares with the host). A page's cost grows with the pixels it covers, so a
// drawing's bounds grow with its box (kPixels) or its surface (kOperations) from those of a
// document's opening: the time by 2 s a megapixel, the memory by four surfaces of the box (a page's
// transparency groups and soft masks are each the box's size). The host's environment variable
// KESTRUM_PDF_PAGE_SECONDS (whole seconds below 30) lowers the time, the share a pixel with it.
struct PDFRequestBounds {
    std::chrono::milliseconds processor{0};
    std::uint64_t memoryBytes = 0;
};
PDFRequestBounds PDFOpenBounds();
PDFRequestBounds PDFDrawBounds(const PDFDrawRequest& request);

// Opens the document of the bytes (a block of exactly the document's size) under its number,
// starting the helper where none runs. A helper that cannot be started for want of memory
// answers kOutOfMemory, one that cannot be found or run (a limit of processes reached among them)
// kNoRenderer (the next use tries again); a helper that ends as it reads answers kOutOfMemory
// where it ran out of memory (an allocation of its failed, or the kernel killed it) and
// kNotADocument otherwise. One that ended before it read the request is started anew and asked
// once more.
PDFHelperOpened PDFHelperOpen(std::uint32_t document, const SharedMemory& bytes);

// Makes ready the block a draw of the request on pixels (kPixels) is drawn on: the helper's, of the
// request's surface, the pages of its box's rows its own; in `pixels`, not mapped, for the host to
// copy the box into before the draw (and to let go of before it: see PDFPixelsRequest). Answers as
// PDFHelperDraw does; a block that is none of that, or that does not fit the surface
// (PixelBlockFits: the host would hold much more than it asked for), is a helper that lies
// (kNotADocument).
PDFOutcome PDFHelperPixels(PDFHelperInstance instance, const PDFDrawRequest& request, SharedMemory& pixels);

// Draws a page of a document open in the instance, as the request says; on pixels (kPixels), in
// place in the block PDFHelperPixels made ready, which comes back in `drawn` (checked as there)
// for the host to copy the box out of; as operations (kOperations), which come back in `drawn`,
// mapped. The clip block may be empty (request.clips 0). Answers
// as PDFHelperOpen does; kNotADocument where the instance is no longer the helper running, or the
// helper answered another question than this one; kFontsChanged where a font file the page names,
// which the helper's font configuration lists, no longer opens, after which the helper is ended:
// the document, opened again in the next, is drawn with the fonts as they stand; kUnread where the
// helper ended before it read the request: the document, opened again in the next, is to be drawn
// once more.
PDFOutcome PDFHelperDraw(PDFHelperInstance instance, const PDFDrawRequest& request, const SharedMemory& clips,
                         SharedMemory& drawn);

// What a request still unread once it was asked once more answers: as the last helper's end tells
// (out of memory where it was killed with nothing to explain it); any other outcome as it is.
PDFOutcome PDFOutcomeOfUnread(PDFOutcome outcome);

// The helper for this request, made ready as PDFHelperOpen makes it (started anew where it has
// ended, the fonts changed or it cannot take this request's limits); 0 where it cannot be started.
// A document opened in another instance is to be opened again.
PDFHelperInstance PDFHelperReady();

// Forgets the document in the instance, if that helper still runs.
void PDFHelperClose(PDFHelperInstance instance, std::uint32_t document);

// Reaps a kept helper that ended while it waited between requests (the kernel's out-of-memory
// killer takes it first), at a request's start: no zombie waits for a request that draws a PDF.
void PDFHelperReapEnded();

// Ends the helper and waits for it (its processor time then counts in the host's), as the plug-in
// does when it is unloaded.
void PDFHelperEnd();
