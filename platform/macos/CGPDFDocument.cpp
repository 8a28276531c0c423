#include "linux/KeptMemory.h"
#include "linux/SharedMemory.h"
#include "macos/CairoScriptReplay.h"
#include "macos/FileForks.h"
#include "macos/PDFHelperClient.h"
#include "macos/QuartzObjects.h"

#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <vector>

// Documents are read and pages drawn by poppler in the plug-in's PDF helper process
// (PDFHelperClient.h): the host holds a document's bytes in a block of memory it shares with the
// helper (which alone maps it), the answers the helper gave about it, and which helper holds it open.
struct CGPDFPage {
    CGPDFDocument* document = nullptr;   // not owned: the document owns its pages
    CGRect box{};
    std::uint32_t index = 0;   // in the document, from 0
};

struct CGPDFDocument : QuartzCounted {
    SharedMemory bytes; // what the helper reads, without a copy of its own; not mapped here
    std::uint32_t number = 0;
    PDFHelperInstance helper = 0;   // the helper that holds it open; 0 for none
    // As many pages as the page tree claims, which a few bytes may put at millions: a page is
    // made where it is first asked for, its box measured or empty, where poppler could not load it.
    // Its size is read then from the sizes the helper measured, in a block of the helper's that is
    // never mapped here: the host holds nothing for the pages no picture asks for.
    std::uint32_t pageCount = 0;
    std::uint32_t measured = 0;
    SharedMemory sizes;
    std::map<std::uint32_t, std::unique_ptr<CGPDFPage>> pages; // by index
    int major = 0;
    int minor = 0;
    bool encrypted = false;
    bool locked = false;
    bool allowsCopying = true;
    bool allowsPrinting = true;
    ~CGPDFDocument() override;
};

namespace {

std::uint32_t gLastDocument = 0;

// "%PDF-1.4" near the start of the file.
void readVersion(const UInt8* bytes, std::size_t size, int& major, int& minor) {
    const std::size_t limit = size < 1024 ? size : 1024;
    for (std::size_t i = 0; i + 8 <= limit; ++i) {
        if (std::memcmp(bytes + i, "%PDF-", 5) == 0 && bytes[i + 5] >= '0' && bytes[i + 5] <= '9' &&
            bytes[i + 6] == '.' && bytes[i + 7] >= '0' && bytes[i + 7] <= '9') {
            major = bytes[i + 5] - '0';
            minor = bytes[i + 7] - '0';
            return;
        }
    }
}

// A page's box of the size the helper measured. A side that is not a number, not above 0 or
// larger than any drawing holds (a damaged or hostile box: [0 0 1e40 200] is infinite as a float)
// makes an empty box, a page that cannot be drawn, as one poppler could not load; checked before
// the size is narrowed to a float, and so before anything makes a whole number of it.
CGRect pageBoxOf(double width, double height) {
    constexpr auto kMostSide = static_cast<double>(kQuartzMaxSide);
    const auto fits = [](double side) { return side > 0 && side <= kMostSide; };   // false for NaN
    if (!fits(width) || !fits(height))
        return CGRectMake(0, 0, 0, 0);
    return CGRectMake(0, 0, static_cast<CGFloat>(width), static_cast<CGFloat>(height));
}

// The document opened in the helper running, its answers taken; the outcome.
PDFOutcome openInHelper(CGPDFDocument& document) {
    PDFHelperOpened opened = PDFHelperOpen(document.number, document.bytes);
    const PDFOpenAnswer& answer = opened.answer;
    if (answer.outcome == PDFOutcome::kLocked) {
        document.encrypted = true;
        document.locked = true;
        document.allowsCopying = false;
        document.allowsPrinting = false;
        return PDFOutcome::kDone;
    }
    if (answer.outcome != PDFOutcome::kDone)
        return answer.outcome;
    document.helper = opened.instance;
    document.encrypted = answer.encrypted != 0;
    document.allowsCopying = answer.allowsCopying != 0;
    document.allowsPrinting = answer.allowsPrinting != 0;
    if (document.pageCount != 0)
        return PDFOutcome::kDone;   // opened again in another helper: the pages stand
    document.pageCount = answer.pages;
    document.measured = answer.measured;
    document.sizes = std::move(opened.pageSizes);
    return PDFOutcome::kDone;
}

// The box of the page at the index, as the helper measured it: empty where it was not measured
// or its size does not read.
CGRect measuredBox(const CGPDFDocument& document, std::uint32_t index) {
    double size[2] = {0, 0};
    const std::size_t at = std::size_t{index} * sizeof size;
    if (index >= document.measured || document.sizes.read(at, size, sizeof size) != 0)
        return CGRectMake(0, 0, 0, 0);
    return pageBoxOf(size[0], size[1]);
}

// The document of the bytes its block was given (`blockError`, 0 or the errno value of giving
// them), opened in the helper. Null when the bytes are no document poppler reads, or when memory
// ran out, which `outOfMemory` tells.
CGPDFDocument* openDocument(std::unique_ptr<CGPDFDocument> document, int blockError, bool& outOfMemory) {
    UInt8 head[1024];
    const std::size_t headBytes = std::min(document->bytes.size(), sizeof head);
    if (blockError == 0 && headBytes >= 8)
        blockError = document->bytes.read(0, head, headBytes);
    if (blockError != 0) {
        // Without a descriptor for the block the helper is out of reach, as where it cannot start.
        outOfMemory = SharedMemory::isWantOfMemory(blockError);
        return nullptr;
    }
    if (headBytes < 8)
        return nullptr;
    document->number = ++gLastDocument;
    readVersion(head, headBytes, document->major, document->minor);
    const PDFOutcome outcome = openInHelper(*document);
    outOfMemory = outcome == PDFOutcome::kOutOfMemory;
    return outcome == PDFOutcome::kDone ? document.release() : nullptr;
}

// A document whose block is yet to be given its bytes; null where memory ran out.
std::unique_ptr<CGPDFDocument> newDocument(bool& outOfMemory) {
    std::unique_ptr<CGPDFDocument> document(new (std::nothrow) CGPDFDocument);
    outOfMemory = document == nullptr;
    return document;
}

// The clip in force, clip by clip as it was applied, in a block for the helper; how many clips it
// holds. 0, or the errno value: ENOMEM where a clip could not be kept, the block's own otherwise.
int clipsBlock(const std::shared_ptr<const QuartzClip>& last, SharedMemory& block, std::uint32_t& count) {
    std::vector<const QuartzClip*> clips;
    for (const QuartzClip* clip = last.get(); clip != nullptr; clip = clip->before.get())
        clips.push_back(clip);
    std::reverse(clips.begin(), clips.end());
    std::size_t bytes = 0;
    for (const QuartzClip* clip : clips) {
        if (!clip->kept)
            return ENOMEM;
        bytes += sizeof(PDFClipHeader) + clip->path.size() * sizeof(cairo_path_data_t);
    }
    count = static_cast<std::uint32_t>(clips.size());
    if (clips.empty())
        return 0;
    if (const int error = block.create(bytes); error != 0)
        return error;
    unsigned char* at = block.data();
    for (const QuartzClip* clip : clips) {
        const PDFClipHeader header{static_cast<std::uint32_t>(clip->rule), static_cast<std::uint32_t>(clip->antialias),
                                   clip->tolerance, clip->path.size()};
        std::memcpy(at, &header, sizeof header);
        at += sizeof header;
        std::memcpy(at, clip->path.data(), clip->path.size() * sizeof(cairo_path_data_t));
        at += clip->path.size() * sizeof(cairo_path_data_t);
    }
    return 0;
}

CGPDFPageDrawing drawingOf(PDFOutcome outcome) {
    if (outcome == PDFOutcome::kDone)
        return CGPDFPageDrawing::kDrawn;
    return outcome == PDFOutcome::kOutOfMemory ? CGPDFPageDrawing::kOutOfMemory : CGPDFPageDrawing::kUndrawable;
}

// A box of device pixels.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The box within the image surface.
PixelBox withinSurface(const PixelBox& box, cairo_surface_t* surface) {
    const int right = std::min(box.x + box.width, cairo_image_surface_get_width(surface));
    const int bottom = std::min(box.y + box.height, cairo_image_surface_get_height(surface));
    PixelBox within{std::max(box.x, 0), std::max(box.y, 0), 0, 0};
    within.width = std::max(right - within.x, 0);
    within.height = std::max(bottom - within.y, 0);
    return within;
}

// The block the covered box's pixels cross in is the helper's (PDFHelperPixels): a surface of the
// context's size, which the helper keeps mapped from one draw to the next and draws on in place, so
// that cairo draws the very pixels it would draw on the context. Only the box's rows are written in
// and read back, onto pages the helper reserved, so that no copy needs memory. The host holds the
// block only while it copies: under a memory limit (a container's, an address space) whatever ends
// the helper then frees what the page took. A block no larger than what a kept plug-in may keep
// (a drawing of 4,096 x 4,096) is mapped here for the copies, where the kernel's copy through the
// descriptor took a fifth of a request over 2,000 x 1,500; a larger one is not, so that the host's
// count of its memory holds no second image of a vast drawing, nor is one where no room is left to
// map it: their rows cross through the descriptor.
constexpr std::size_t kMostMappedBlock = kMostKeptBytes;

// Where the box's rows lie in the surface's bytes: the first row's start, each row's bytes and the
// stride between them, and how many.
struct BoxRows {
    std::size_t at = 0;
    std::size_t row = 0;
    std::size_t stride = 0;
    std::size_t rows = 0;
    std::size_t span() const { return (rows - 1) * stride + row; }   // to the last row's end
};

BoxRows rowsOf(cairo_surface_t* surface, const PixelBox& box) {
    BoxRows rows;
    rows.stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
    rows.at = static_cast<std::size_t>(box.y) * rows.stride + std::size_t{4} * static_cast<std::size_t>(box.x);
    rows.row = std::size_t{4} * static_cast<std::size_t>(box.width);
    rows.rows = static_cast<std::size_t>(box.height);
    return rows;
}

// Copies the box's rows between the surface and the block, where they lie in their places in a
// surface of the same layout, one way or the other: 0, or the errno value. Nothing of a row
// outside the box is copied either way.
int copyBox(cairo_surface_t* surface, const PixelBox& box, SharedMemory& block, bool toSurface) {
    if (block.size() <= kMostMappedBlock)
        static_cast<void>(block.mapHere());
    const BoxRows rows = rowsOf(surface, box);
    unsigned char* first = cairo_image_surface_get_data(surface) + rows.at;
    return toSurface ? block.readRowsAt(rows.at, rows.stride, first, rows.stride, rows.row, rows.rows)
                     : block.writeRowsAt(rows.at, rows.stride, first, rows.stride, rows.row, rows.rows);
}

// The surface's bytes its box's rows lie on given pages of their own (PopulatePages): 0, or the
// errno value.
int ownBoxRows(cairo_surface_t* surface, const PixelBox& box) {
    const BoxRows rows = rowsOf(surface, box);
    return PopulatePages(cairo_image_surface_get_data(surface) + rows.at, rows.span());
}

// The page drawn by the helper onto a copy of the pixels it covers (what lies beneath it, which
// its blend modes and soft masks meet), which come back in place of them: the bytes are those
// poppler would draw on the context itself. Only the covered box is written into the block and
// copied back out of it, once, after the answer: a helper that paints outside the box, or writes
// after its answer, reaches nothing of the drawing.
PDFOutcome drawOnPixels(cairo_surface_t* surface, PDFHelperInstance helper, PDFDrawRequest request,
                              const PixelBox& covered, const SharedMemory& clips) {
    const PixelBox box = withinSurface(covered, surface);
    if (box.empty())
        return PDFOutcome::kDone;
    request.width = cairo_image_surface_get_width(surface);
    request.height = cairo_image_surface_get_height(surface);
    request.stride = cairo_image_surface_get_stride(surface);
    request.boxX = box.x;
    request.boxY = box.y;
    request.boxWidth = box.width;
    request.boxHeight = box.height;
    cairo_surface_flush(surface);
    // The drawing's pages under the box are made its own before the block is taken: the copy out of
    // it writes them, and a page of a drawing never written is no memory yet, which, taken while
    // the host holds the block, could bring the kernel's out-of-memory killer on the host.
    if (const int error = ownBoxRows(surface, box); error != 0)
        return OutcomeOfBlockError(error);
    SharedMemory pixels;
    if (const PDFOutcome outcome = PDFHelperPixels(helper, request, pixels); outcome != PDFOutcome::kDone)
        return outcome;
    int error = copyBox(surface, box, pixels, false);
    pixels = SharedMemory();   // the helper's alone as it draws
    if (error != 0)
        return OutcomeOfBlockError(error);
    if (const PDFOutcome outcome = PDFHelperDraw(helper, request, clips, pixels); outcome != PDFOutcome::kDone)
        return outcome;
    error = copyBox(surface, box, pixels, true);
    cairo_surface_mark_dirty_rectangle(surface, box.x, box.y, box.width, box.height);
    return error == 0 ? PDFOutcome::kDone : OutcomeOfBlockError(error);
}

// The page drawn by the helper as operations, which the context replays on its own target: a
// vector document keeps the page's text as text and its paths as paths.
PDFOutcome drawAsOperations(cairo_surface_t* surface, PDFHelperInstance helper, PDFDrawRequest request,
                                  const PixelBox& covered, const SharedMemory& clips) {
    request.target = PDFTarget::kOperations;
    // The operations' surface reaches from the device origin to the page's far corner.
    request.width = covered.x + covered.width;
    request.height = covered.y + covered.height;
    SharedMemory operations;
    if (const PDFOutcome outcome = PDFHelperDraw(helper, request, clips, operations);
        outcome != PDFOutcome::kDone)
        return outcome;
    switch (quartzReplayOperations(surface, operations.data(), operations.size())) {
    case QuartzReplay::kDone: return PDFOutcome::kDone;
    case QuartzReplay::kOutOfMemory: return PDFOutcome::kOutOfMemory;
    default: return PDFOutcome::kNotADocument;
    }
}

// The request for the page drawn so that its media box fills rect (bottom-left corners together):
// its transform; and the device box that it covers under the context's clip (empty where it shows
// nothing, a tile off the canvas, say), as cairo reckons them on the context itself.
PDFDrawRequest requestFor(cairo_t* cairo, const CGPDFPage& page, CGRect rect, PixelBox& covered) {
    PDFDrawRequest request;
    request.document = page.document->number;
    request.page = page.index;
    request.pageWidth = page.box.size.width;
    request.pageHeight = page.box.size.height;
    request.antialias = static_cast<std::uint32_t>(cairo_get_antialias(cairo));
    request.tolerance = cairo_get_tolerance(cairo);
    QuartzPathKeeper keeper(cairo);
    cairo_save(cairo);
    // poppler draws y downwards from the page's top-left corner.
    cairo_translate(cairo, rect.origin.x, static_cast<double>(rect.origin.y) + rect.size.height);
    cairo_scale(cairo, rect.size.width / request.pageWidth, -rect.size.height / request.pageHeight);
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    std::memcpy(request.matrix, &matrix, sizeof request.matrix);
    cairo_rectangle(cairo, 0, 0, request.pageWidth, request.pageHeight);
    cairo_clip(cairo);
    cairo_identity_matrix(cairo);
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
    cairo_restore(cairo);
    covered = PixelBox{};
    if (x2 > x1 && y2 > y1 && std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) {
        covered.x = static_cast<int>(std::floor(x1));
        covered.y = static_cast<int>(std::floor(y1));
        covered.width = static_cast<int>(std::ceil(x2)) - covered.x;
        covered.height = static_cast<int>(std::ceil(y2)) - covered.y;
    }
    return request;
}

// Draws the page so that its media box fills rect, on the context itself as far as what it
// paints meets: what lies beneath it, its transform and its clip. A page the helper cannot draw
// leaves the context as it was, and the caller's drawing ends there.
CGPDFPageDrawing drawPage(CGContextRef context, CGPDFPage* page, CGRect rect) {
    // A context already in error draws nothing, and that is no failure of the page.
    if (context == nullptr || context->cairo == nullptr || cairo_status(context->cairo) != CAIRO_STATUS_SUCCESS ||
        context->state.singular || page == nullptr || page->document->locked)
        return CGPDFPageDrawing::kDrawn;
    if (!(page->box.size.width > 0) || !(page->box.size.height > 0) || rect.size.width == 0 ||
        rect.size.height == 0)
        return CGPDFPageDrawing::kDrawn;
    if (!context->prepareToDraw())
        return CGPDFPageDrawing::kDrawn;
    PixelBox covered;
    PDFDrawRequest request = requestFor(context->cairo, *page, rect, covered);
    if (covered.empty())
        return CGPDFPageDrawing::kDrawn;
    SharedMemory clips;
    if (const int error = clipsBlock(context->state.clips, clips, request.clips); error != 0)
        return drawingOf(OutcomeOfBlockError(error));
    CGPDFDocument& document = *page->document;
    cairo_surface_t* surface = cairo_get_target(context->cairo);
    // A page whose fonts changed under the helper, or whose helper ended before it read the page's
    // request, is drawn once more, by the helper started anew; a page whose fonts change again
    // meanwhile cannot be drawn.
    PDFOutcome outcome = PDFOutcome::kFontsChanged;
    for (int attempt = 0; attempt < 2 && (outcome == PDFOutcome::kFontsChanged || outcome == PDFOutcome::kUnread);
         ++attempt) {
        // A helper that ended since the document was opened holds it no more.
        if (document.helper != PDFHelperReady())
            if (outcome = openInHelper(document); outcome != PDFOutcome::kDone)
                return drawingOf(outcome);
        outcome = cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE
                      ? drawOnPixels(surface, document.helper, request, covered, clips)
                      : drawAsOperations(surface, document.helper, request, covered, clips);
    }
    const CGPDFPageDrawing drawing = drawingOf(PDFOutcomeOfUnread(outcome));
    if (drawing == CGPDFPageDrawing::kDrawn)
        context->markDrawn();
    return drawing;
}

} // namespace

CGPDFDocument::~CGPDFDocument() { PDFHelperClose(helper, number); }

CGPDFDocumentRef CGPDFDocumentCreateWithProvider(CGDataProviderRef provider) {
    bool outOfMemory = false;
    return CGPDFDocumentCreateWithProviderChecked(provider, &outOfMemory);
}

CGPDFDocumentRef CGPDFDocumentCreateWithProviderChecked(CGDataProviderRef provider, bool* outOfMemory) {
    bool noMemory = false;
    CGPDFDocument* document = nullptr;
    // The block is written through its descriptor, never mapped here: only the helper reads it, and
    // the host keeps the room of no second copy of a document it already holds.
    if (provider != nullptr && provider->size >= 8) {
        if (auto made = newDocument(noMemory)) {
            int error = made->bytes.createUnmapped(provider->size);
            if (error == 0)
                error = made->bytes.write(0, provider->data, provider->size);
            document = openDocument(std::move(made), error, noMemory);
        }
    }
    if (outOfMemory != nullptr)
        *outOfMemory = noMemory;
    return document;
}

CGPDFDocumentRef CGPDFDocumentCreateWithForkChecked(SInt16 forkRefNum, SInt64 size, bool* outOfMemory,
                                                    bool* unreadable) {
    bool noMemory = false;
    bool unread = false;
    CGPDFDocument* document = nullptr;
    const int file = FSGetForkDescriptor(forkRefNum);
    if (file >= 0 && size >= 8) {
        if (auto made = newDocument(noMemory)) {
            const int error = made->bytes.createCopyOf(file, static_cast<std::size_t>(size));
            unread = error == EIO;
            document = openDocument(std::move(made), error, noMemory);
        }
    }
    if (outOfMemory != nullptr)
        *outOfMemory = noMemory;
    if (unreadable != nullptr)
        *unreadable = unread;
    return document;
}

CGPDFDocumentRef CGPDFDocumentRetain(CGPDFDocumentRef document) { return quartzRetain(document); }

void CGPDFDocumentRelease(CGPDFDocumentRef document) { quartzRelease(document); }

std::size_t CGPDFDocumentGetNumberOfPages(CGPDFDocumentRef document) {
    return document == nullptr ? 0 : document->pageCount;
}

CGPDFPageRef CGPDFDocumentGetPage(CGPDFDocumentRef document, std::size_t pageNumber) {
    if (document == nullptr || pageNumber < 1 || pageNumber > document->pageCount)
        return nullptr;
    const auto index = static_cast<std::uint32_t>(pageNumber - 1);
    std::unique_ptr<CGPDFPage>& page = document->pages[index];
    if (page == nullptr) {
        page = std::make_unique<CGPDFPage>();
        page->document = document;
        page->index = index;
        page->box = measuredBox(*document, index);
    }
    return page.get();
}

CGRect CGPDFDocumentGetMediaBox(CGPDFDocumentRef document, int page) {
    const CGPDFPage* found = page < 1 ? nullptr : CGPDFDocumentGetPage(document, static_cast<std::size_t>(page));
    return found == nullptr ? CGRectMake(0, 0, 0, 0) : found->box;
}

CGRect CGPDFPageGetBoxRect(CGPDFPageRef page, CGPDFBox) {
    return page == nullptr ? CGRectMake(0, 0, 0, 0) : page->box;
}

void CGPDFDocumentGetVersion(CGPDFDocumentRef document, int* majorVersion, int* minorVersion) {
    if (majorVersion != nullptr)
        *majorVersion = document == nullptr ? 0 : document->major;
    if (minorVersion != nullptr)
        *minorVersion = document == nullptr ? 0 : document->minor;
}

bool CGPDFDocumentAllowsCopying(CGPDFDocumentRef document) { return document != nullptr && document->allowsCopying; }

bool CGPDFDocumentAllowsPrinting(CGPDFDocumentRef document) { return document != nullptr && document->allowsPrinting; }

bool CGPDFDocumentIsEncrypted(CGPDFDocumentRef document) { return document != nullptr && document->encrypted; }

bool CGPDFDocumentIsUnlocked(CGPDFDocumentRef document) { return document != nullptr && !document->locked; }

void CGContextDrawPDFDocument(CGContextRef context, CGRect rect, CGPDFDocumentRef document, int page) {
    if (page >= 1)
        drawPage(context, CGPDFDocumentGetPage(document, static_cast<std::size_t>(page)), rect);
}

void CGContextDrawPDFPage(CGContextRef context, CGPDFPageRef page) {
    CGContextDrawPDFPageChecked(context, page);
}

CGPDFPageDrawing CGContextDrawPDFPageChecked(CGContextRef context, CGPDFPageRef page) {
    return page == nullptr ? CGPDFPageDrawing::kDrawn : drawPage(context, page, page->box);
}
