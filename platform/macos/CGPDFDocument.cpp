#include "linux/MemoryHeadroom.h"
#include "macos/LazyLibrary.h"
#include "macos/PDFEncryption.h"
#include "macos/PDFPageDemand.h"
#include "macos/QuartzObjects.h"

#include <poppler.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

struct CGPDFPage {
    CGPDFDocument* document = nullptr;   // not owned: the document owns its pages
    PopplerPage* page = nullptr;
    CGRect box{};
    std::size_t index = 0;   // in the document, from 0
    // What the renderer may hold while it draws the page, read from the document when the page is
    // first drawn.
    std::optional<pdfpagedemand::PageDemand> demand;
};

struct CGPDFDocument : QuartzCounted {
    // The document's bytes, which the renderer reads from (it is handed them without a copy of
    // its own, whose failure would end the process) and the pages' demands are read from.
    std::vector<UInt8> bytes;
    PopplerDocument* document = nullptr;
    std::vector<std::unique_ptr<CGPDFPage>> pages;
    int major = 0;
    int minor = 0;
    bool encrypted = false;
    bool locked = false;
    bool allowsCopying = true;
    bool allowsPrinting = true;
    ~CGPDFDocument() override;
};

namespace {

// The PDF renderer is loaded when the first document is opened, not with the plug-in: it
// and the libraries it pulls in take most of the plug-in's load time, and most requests
// never read a PDF document.
struct PopplerCalls {
    decltype(&poppler_document_new_from_bytes) newFromBytes = nullptr;
    decltype(&poppler_document_get_permissions) permissions = nullptr;
    decltype(&poppler_document_get_n_pages) pageCount = nullptr;
    decltype(&poppler_document_get_page) page = nullptr;
    decltype(&poppler_page_get_size) pageSize = nullptr;
    decltype(&poppler_page_render) render = nullptr;
    decltype(&poppler_error_quark) errorQuark = nullptr;
    // GObject and GLib come with the renderer.
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_bytes_new_static) newBytes = nullptr;
    decltype(&g_bytes_unref) unrefBytes = nullptr;
    decltype(&g_error_free) freeError = nullptr;

    bool complete() const {
        return newFromBytes != nullptr && permissions != nullptr && pageCount != nullptr && page != nullptr &&
               pageSize != nullptr && render != nullptr && errorQuark != nullptr && unref != nullptr &&
               newBytes != nullptr && unrefBytes != nullptr && freeError != nullptr;
    }
};

// The renderer is loaded into a scope of its own; the cairo it draws with on the contexts it
// is handed is the process's one shared cairo, which made them.
bool bindPoppler(void* library, PopplerCalls& calls) {
    quartzBind(library, "poppler_document_new_from_bytes", calls.newFromBytes);
    quartzBind(library, "poppler_document_get_permissions", calls.permissions);
    quartzBind(library, "poppler_document_get_n_pages", calls.pageCount);
    quartzBind(library, "poppler_document_get_page", calls.page);
    quartzBind(library, "poppler_page_get_size", calls.pageSize);
    quartzBind(library, "poppler_page_render", calls.render);
    quartzBind(library, "poppler_error_quark", calls.errorQuark);
    quartzBind(library, "g_object_unref", calls.unref);
    quartzBind(library, "g_bytes_new_static", calls.newBytes);
    quartzBind(library, "g_bytes_unref", calls.unrefBytes);
    quartzBind(library, "g_error_free", calls.freeError);
    return calls.complete();
}

// Loading the renderer maps it and the libraries it needs (26 MB where none of them is loaded
// yet), whose set-up code ends the process where one of its allocations fails.
constexpr std::size_t kRendererLoading = std::size_t{40} << 20;

// Null when the renderer cannot be loaded: every document then fails to open, or, where the
// process had no memory to load it, answers that memory ran out (`outOfMemory`).
const PopplerCalls* poppler(bool* outOfMemory = nullptr) {
    return quartzLoadCalls(PZ_POPPLER_LIBRARY, bindPoppler, outOfMemory, kRendererLoading);
}

// What the renderer takes beside what a page holds of its area and of its images: the tables it
// sets up at its first document, a page's content, fonts and paths. It ends the process where one
// of these allocations fails, so it is handed work only where this much more could still be had.
constexpr std::size_t kRendererRoom = std::size_t{16} << 20;
// Reading a document, the renderer and its C++ interface each build their tables of its objects
// and pages: taken as room for each of them beside the document's bytes.
constexpr std::size_t kReadingsOfADocument = 2;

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

// Null when the bytes are no document the renderer reads, or when memory ran out, which
// `outOfMemory` tells.
CGPDFDocument* openDocument(const UInt8* bytes, std::size_t size, bool& outOfMemory) {
    outOfMemory = false;
    if (bytes == nullptr || size < 8)
        return nullptr;
    const PopplerCalls* calls = poppler(&outOfMemory);
    if (calls == nullptr)
        return nullptr;
    if (!CanMapFreshMemory(kRendererRoom + (kReadingsOfADocument + 1) * size)) {
        outOfMemory = true;
        return nullptr;
    }
    std::unique_ptr<CGPDFDocument> document(new (std::nothrow) CGPDFDocument);
    try {
        if (document != nullptr)
            document->bytes.assign(bytes, bytes + size);
    } catch (const std::bad_alloc&) {
        document.reset();
    }
    if (document == nullptr) {
        outOfMemory = true;
        return nullptr;
    }
    GBytes* data = calls->newBytes(document->bytes.data(), size);
    GError* error = nullptr;
    PopplerDocument* poppler = calls->newFromBytes(data, nullptr, &error);
    calls->unrefBytes(data);
    const bool needsPassword = poppler == nullptr && error != nullptr && error->domain == calls->errorQuark() &&
                               error->code == POPPLER_ERROR_ENCRYPTED;
    if (error != nullptr)
        calls->freeError(error);
    if (poppler == nullptr && !needsPassword)
        return nullptr;
    document->document = poppler;
    readVersion(bytes, size, document->major, document->minor);
    document->encrypted = needsPassword || pdfencryption::isEncrypted(bytes, size, &outOfMemory);
    document->locked = needsPassword;
    if (outOfMemory)
        return nullptr;
    if (poppler == nullptr) {
        document->allowsCopying = false;
        document->allowsPrinting = false;
        return document.release();
    }
    const PopplerPermissions permissions = calls->permissions(poppler);
    document->allowsCopying = (permissions & POPPLER_PERMISSIONS_OK_TO_COPY) != 0;
    document->allowsPrinting = (permissions & POPPLER_PERMISSIONS_OK_TO_PRINT) != 0;
    const int count = calls->pageCount(poppler);
    for (int i = 0; i < count; ++i) {
        auto page = std::make_unique<CGPDFPage>();
        page->document = document.get();
        page->index = static_cast<std::size_t>(i);
        page->page = calls->page(poppler, i);
        double width = 0;
        double height = 0;
        if (page->page != nullptr)
            calls->pageSize(page->page, &width, &height);
        page->box = CGRectMake(0, 0, static_cast<CGFloat>(width), static_cast<CGFloat>(height));
        document->pages.push_back(std::move(page));
    }
    return document.release();
}

// The bytes of an image of the device pixels the context's clip touches; 0 when nothing of it is
// left.
std::size_t visibleImageBytes(cairo_t* cairo) {
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cairo, &userToDevice);
    cairo_identity_matrix(cairo);
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
    cairo_set_matrix(cairo, &userToDevice);
    if (!(x2 > x1) || !(y2 > y1))
        return 0;
    const auto pixels = [](double from, double to) {
        return static_cast<std::size_t>(std::ceil(to) - std::floor(from));
    };
    return std::size_t{4} * pixels(x1, x2) * pixels(y1, y2);
}

// What the renderer left the context and its surface in: poppler's cairo output draws on, and
// says nothing, when cairo refuses a step (a soft mask inside a Type 3 glyph makes it refuse a
// surface's size; a group it cannot allocate runs out of memory), and the error stays with the
// context, or with its surface, which then draw nothing more.
CGPDFPageDrawing drawingOutcome(cairo_t* cairo) {
    cairo_status_t status = cairo_status(cairo);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(cairo_get_target(cairo));
    if (status == CAIRO_STATUS_SUCCESS)
        return CGPDFPageDrawing::kDrawn;
    return status == CAIRO_STATUS_NO_MEMORY ? CGPDFPageDrawing::kOutOfMemory : CGPDFPageDrawing::kUndrawable;
}

// poppler's cairo output paints a luminosity soft mask through two images of the clip's size (the
// mask's group and its luminosity) and writes into the second without checking that it was made,
// while every transparency group open around it holds one more: where memory runs out before the
// last of them, the process ends. An image it finds no memory for is left out of the page, which
// then answers success with another picture, and its own small allocations end the process where
// they fail. So the page goes to the renderer only where what it may hold could still be mapped:
// as many images of its visible area as the deepest nesting of groups and soft masks its
// resources allow (two where they do not read), its largest image decoded, and the renderer's own
// room. It answers that memory ran out before the renderer starts where that could not be had. It
// goes in one piece or not at all: poppler places an image by the clip it is given, so parts drawn
// under clips of their own are not the page.
std::optional<std::size_t> bytesToDraw(CGPDFPage& page, std::size_t visibleBytes) {
    try {
        if (!page.demand)
            page.demand = pdfpagedemand::pageDemand(page.document->bytes.data(), page.document->bytes.size(),
                                                    page.index);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return kRendererRoom + page.demand->areaImages * visibleBytes + page.demand->imageBytes;
}

CGPDFPageDrawing render(cairo_t* cairo, CGPDFPage& page, std::size_t visibleBytes) {
    const std::optional<std::size_t> needed = bytesToDraw(page, visibleBytes);
    if (!needed || !CanMapFreshMemory(*needed))
        return CGPDFPageDrawing::kOutOfMemory;
    poppler()->render(page.page, cairo);
    return drawingOutcome(cairo);
}

// Draws the page so that its media box fills rect (bottom-left corners together), on the context
// itself, so that what it paints with a blend mode, a soft mask or a group meets what lies
// beneath it. The renderer draws straight onto the context, holding no copy of the page or of
// its images: a page it cannot draw leaves the context in error, and the caller's drawing ends
// there.
CGPDFPageDrawing drawPage(CGContextRef context, CGPDFPage* page, CGRect rect) {
    // A context already in error draws nothing, and that is no failure of the page.
    if (context == nullptr || context->cairo == nullptr || cairo_status(context->cairo) != CAIRO_STATUS_SUCCESS ||
        context->state.singular || page == nullptr || page->page == nullptr)
        return CGPDFPageDrawing::kDrawn;
    const double width = page->box.size.width;
    const double height = page->box.size.height;
    if (!(width > 0) || !(height > 0) || rect.size.width == 0 || rect.size.height == 0)
        return CGPDFPageDrawing::kDrawn;
    if (!context->prepareToDraw())
        return CGPDFPageDrawing::kDrawn;
    cairo_t* cairo = context->cairo;
    QuartzPathKeeper keeper(cairo);
    cairo_save(cairo);
    // poppler draws y downwards from the page's top-left corner.
    cairo_translate(cairo, rect.origin.x, static_cast<double>(rect.origin.y) + rect.size.height);
    cairo_scale(cairo, rect.size.width / width, -rect.size.height / height);
    cairo_rectangle(cairo, 0, 0, width, height);
    cairo_clip(cairo);
    // A page wholly outside the clip (a tile off the canvas) would still have its images decoded.
    const std::size_t visibleBytes = visibleImageBytes(cairo);
    const bool shows = visibleBytes > 0;
    const CGPDFPageDrawing outcome =
        shows ? render(cairo, *page, visibleBytes) : CGPDFPageDrawing::kDrawn;
    cairo_restore(cairo);
    if (shows && outcome == CGPDFPageDrawing::kDrawn)
        context->markDrawn();
    return outcome;
}

}  // namespace

CGPDFDocument::~CGPDFDocument() {
    // Pages and documents exist only once the renderer is loaded.
    for (auto& page : pages) {
        if (page->page != nullptr)
            poppler()->unref(page->page);
    }
    if (document != nullptr)
        poppler()->unref(document);
}

CGPDFDocumentRef CGPDFDocumentCreateWithProvider(CGDataProviderRef provider) {
    bool outOfMemory = false;
    return CGPDFDocumentCreateWithProviderChecked(provider, &outOfMemory);
}

CGPDFDocumentRef CGPDFDocumentCreateWithProviderChecked(CGDataProviderRef provider, bool* outOfMemory) {
    bool noMemory = false;
    CGPDFDocument* document =
        provider == nullptr ? nullptr : openDocument(provider->data, provider->size, noMemory);
    if (outOfMemory != nullptr)
        *outOfMemory = noMemory;
    return document;
}

CGPDFDocumentRef CGPDFDocumentRetain(CGPDFDocumentRef document) { return quartzRetain(document); }

void CGPDFDocumentRelease(CGPDFDocumentRef document) { quartzRelease(document); }

std::size_t CGPDFDocumentGetNumberOfPages(CGPDFDocumentRef document) {
    return document == nullptr ? 0 : document->pages.size();
}

CGPDFPageRef CGPDFDocumentGetPage(CGPDFDocumentRef document, std::size_t pageNumber) {
    if (document == nullptr || pageNumber < 1 || pageNumber > document->pages.size())
        return nullptr;
    return document->pages[pageNumber - 1].get();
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
