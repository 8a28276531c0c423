#pragma once

// The messages between the plug-in and its PDF helper (the process that reads and draws PDF
// documents with poppler, so that nothing poppler does ends the host). Each request is
// one message whose first field names it and whose second numbers it; the answer is one message of
// the matching kind and number, which the host checks against the question it asked: an answer of
// another kind, a stale or an extra one is a helper that lies. Large contents travel in shared
// memory sent with the message: the document's bytes, the pixels a page is drawn onto, the clip it
// is drawn under, the drawing's operations.
#include "linux/KeptMemory.h"
#include "linux/SharedMemory.h"

#include <cstdint>

enum class PDFMessageKind : std::uint32_t {
    kOpen = 1,   // PDFOpenRequest with the document's bytes; answered by PDFOpenAnswer
    kDraw = 2,   // PDFDrawRequest; answered by PDFDrawAnswer
    kClose = 3,  // PDFCloseRequest; not answered
    kPixels = 4, // PDFPixelsRequest; answered by PDFPixelsAnswer with the block of pixels
};

// How a request went.
enum class PDFOutcome : std::uint32_t {
    kDone = 0,
    kNotADocument = 1,  // no document poppler reads; or a page that cannot be drawn
    kLocked = 2,        // a document that needs a password: it opens, with no page
    kOutOfMemory = 3,   // an allocation failed in the helper (the helper is then ended)
    kNoRenderer = 4,    // poppler could not be loaded, for want of the library
    // A font file a page names and does not embed, which the helper's font configuration lists, no
    // longer opens: the page is to be drawn again by a helper started anew, whose configuration
    // holds the fonts as they stand.
    kFontsChanged = 5,
    // The host's own, never an answer: the helper ended before it read the request (killed as it
    // waited, by the kernel's out-of-memory killer for another process's memory, say), which a
    // helper started anew is to be asked once more.
    kUnread = 6,
};

// The outcome where a block of shared memory could not be made, written or copied, on either side:
// a want of memory, or (no descriptor left for it, a call refused) a page that cannot be drawn.
inline PDFOutcome OutcomeOfBlockError(int error) {
    return SharedMemory::isWantOfMemory(error) ? PDFOutcome::kOutOfMemory : PDFOutcome::kNotADocument;
}

// Opens the document of the bytes sent with it (one block of shared memory, exactly its size)
// under the host's number for it, which later requests name.
struct PDFOpenRequest {
    PDFMessageKind kind = PDFMessageKind::kOpen;
    std::uint32_t request = 0;   // the host's number for this message, which its answer repeats
    std::uint32_t document = 0;
};

// The document as poppler reads it. Sent with a block of the pages' sizes in points (two doubles a
// page, width and height of the page's visible box) where it has pages.
struct PDFOpenAnswer {
    PDFMessageKind kind = PDFMessageKind::kOpen;
    std::uint32_t request = 0;
    PDFOutcome outcome = PDFOutcome::kDone;
    std::uint32_t pages = 0;           // as the page tree claims
    std::uint32_t measured = 0;        // the pages up to the first poppler cannot load: their sizes
    std::uint32_t encrypted = 0;       // as pdfinfo tells it
    std::uint32_t allowsCopying = 1;
    std::uint32_t allowsPrinting = 1;
};

// Where a page is drawn.
enum class PDFTarget : std::uint32_t {
    // Onto a surface of the context's size (ARGB32 premultiplied as cairo keeps them), the block
    // of the last PDFPixelsRequest, of which the request's box alone is the host's: the box's rows
    // hold what lies beneath the page, in their places in the surface, and the helper draws on the
    // block in place. The surface is the context's own size, so that cairo draws the very pixels it
    // would draw on the context. The answer comes with the block, which the host copies the box out
    // of, reading nothing else of it.
    kPixels = 1,
    // As a drawing's operations (a cairo script), answered in a block of its own, for a vector
    // context to replay on itself.
    kOperations = 2,
};

// Makes ready the block a page is drawn on (kPixels): at least `bytes`, sealed against changing its
// size, its pages from `reservedFrom` up to `reservedTo` (the box's rows) its own, so that nothing
// the host copies there needs memory. The helper makes the block and keeps it for the next draws;
// the host holds it only while it copies the box in (after this answer) and out (after the draw's),
// so that whatever ends the helper, the kernel's out-of-memory killer among them, frees what the
// block took.
struct PDFPixelsRequest {
    PDFMessageKind kind = PDFMessageKind::kPixels;
    std::uint32_t request = 0;
    std::uint64_t bytes = 0;
    std::uint64_t reservedFrom = 0;
    std::uint64_t reservedTo = 0;
};

// Whether a block of pixels of `block` bytes is one to draw a surface of `surface` bytes on: it
// holds the surface, and is no larger than what a kept plug-in may keep or than twice the surface,
// so that the helper draws a plug-in's drawings of every size up to that on the block it keeps,
// and the plug-in, which holds the block while it copies, never holds much more than it asked for.
inline bool PixelBlockFits(std::uint64_t block, std::uint64_t surface) {
    return block >= surface && (block <= kMostKeptBytes || block / 2 <= surface);
}

// Whether the block is ready; sent with it where it is.
struct PDFPixelsAnswer {
    PDFMessageKind kind = PDFMessageKind::kPixels;
    std::uint32_t request = 0;
    PDFOutcome outcome = PDFOutcome::kDone;
    std::uint32_t unused = 0;   // every byte sent is set
};

// Draws a page of an open document through the context's transform and clip. The clip comes in a
// block of its own, a list of clips, each a PDFClipHeader followed by its path's data (cairo's
// path data, in device space); the page is clipped to its own box as well.
struct PDFDrawRequest {
    PDFMessageKind kind = PDFMessageKind::kDraw;
    std::uint32_t request = 0;
    std::uint32_t document = 0;
    std::uint32_t page = 0;            // from 0
    PDFTarget target = PDFTarget::kPixels;
    // The target surface's size in device pixels, from the device origin; kPixels: the bytes of
    // one of its rows, as the context's surface has them.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t stride = 0;
    // kPixels: the box of the surface the page may cover, the host's pixels in the block.
    std::int32_t boxX = 0;
    std::int32_t boxY = 0;
    std::int32_t boxWidth = 0;
    std::int32_t boxHeight = 0;
    double matrix[6] = {1, 0, 0, 1, 0, 0};   // page space to device space, as cairo_matrix_t
    double pageWidth = 0;                     // the page's box in page space
    double pageHeight = 0;
    double tolerance = 0.1;
    std::uint32_t antialias = 0;              // the context's, as cairo_antialias_t
    std::uint32_t clips = 0;                  // how many clips the clip block holds
};

// One clip of the list: how its path fills, its settings and how many path data follow.
struct PDFClipHeader {
    std::uint32_t fillRule = 0;     // cairo_fill_rule_t
    std::uint32_t antialias = 0;    // cairo_antialias_t
    double tolerance = 0.1;
    std::uint64_t data = 0;         // how many cairo_path_data_t follow
};

// How the page was drawn; sent with the block of the pixels (kPixels) or of the script
// (kOperations).
struct PDFDrawAnswer {
    PDFMessageKind kind = PDFMessageKind::kDraw;
    std::uint32_t request = 0;
    PDFOutcome outcome = PDFOutcome::kDone;
    std::uint32_t unused = 0;           // every byte sent is set
    std::uint64_t operationBytes = 0;   // the script's length in its block
};

struct PDFCloseRequest {
    PDFMessageKind kind = PDFMessageKind::kClose;
    std::uint32_t request = 0;
    std::uint32_t document = 0;
};
