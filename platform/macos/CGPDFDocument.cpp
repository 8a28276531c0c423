#include "macos/LazyLibrary.h"
#include "macos/PDFEncryption.h"
#include "macos/QuartzObjects.h"

#include <poppler.h>

#include <cstdio>
#include <cstring>

struct CGPDFPage {
    CGPDFDocument* document = nullptr;   // not owned: the document owns its pages
    PopplerPage* page = nullptr;
    CGRect box{};
};

struct CGPDFDocument : QuartzCounted {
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
    decltype(&g_bytes_new) newBytes = nullptr;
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
PopplerCalls loadPoppler() {
    PopplerCalls calls;
    void* library = quartzOpenLibrary(PZ_POPPLER_LIBRARY);
    if (library == nullptr)
        return calls;
    quartzBind(library, "poppler_document_new_from_bytes", calls.newFromBytes);
    quartzBind(library, "poppler_document_get_permissions", calls.permissions);
    quartzBind(library, "poppler_document_get_n_pages", calls.pageCount);
    quartzBind(library, "poppler_document_get_page", calls.page);
    quartzBind(library, "poppler_page_get_size", calls.pageSize);
    quartzBind(library, "poppler_page_render", calls.render);
    quartzBind(library, "poppler_error_quark", calls.errorQuark);
    quartzBind(library, "g_object_unref", calls.unref);
    quartzBind(library, "g_bytes_new", calls.newBytes);
    quartzBind(library, "g_bytes_unref", calls.unrefBytes);
    quartzBind(library, "g_error_free", calls.freeError);
    return calls;
}

// Null when the renderer cannot be loaded: every document then fails to open.
const PopplerCalls* poppler() {
    static const PopplerCalls calls = loadPoppler();
    return calls.complete() ? &calls : nullptr;
}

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

CGPDFDocument* openDocument(const UInt8* bytes, std::size_t size) {
    const PopplerCalls* calls = poppler();
    if (bytes == nullptr || size < 8 || calls == nullptr)
        return nullptr;
    GBytes* data = calls->newBytes(bytes, size);
    GError* error = nullptr;
    PopplerDocument* poppler = calls->newFromBytes(data, nullptr, &error);
    calls->unrefBytes(data);
    const bool needsPassword = poppler == nullptr && error != nullptr && error->domain == calls->errorQuark() &&
                               error->code == POPPLER_ERROR_ENCRYPTED;
    if (error != nullptr)
        calls->freeError(error);
    if (poppler == nullptr && !needsPassword)
        return nullptr;
    auto* document = new CGPDFDocument;
    document->document = poppler;
    readVersion(bytes, size, document->major, document->minor);
    document->encrypted = needsPassword || pdfencryption::isEncrypted(bytes, size);
    document->locked = needsPassword;
    if (poppler == nullptr) {
        document->allowsCopying = false;
        document->allowsPrinting = false;
        return document;
    }
    const PopplerPermissions permissions = calls->permissions(poppler);
    document->allowsCopying = (permissions & POPPLER_PERMISSIONS_OK_TO_COPY) != 0;
    document->allowsPrinting = (permissions & POPPLER_PERMISSIONS_OK_TO_PRINT) != 0;
    const int count = calls->pageCount(poppler);
    for (int i = 0; i < count; ++i) {
        auto page = std::make_unique<CGPDFPage>();
        page->document = document;
        page->page = calls->page(poppler, i);
        double width = 0;
        double height = 0;
        if (page->page != nullptr)
            calls->pageSize(page->page, &width, &height);
        page->box = CGRectMake(0, 0, static_cast<CGFloat>(width), static_cast<CGFloat>(height));
        document->pages.push_back(std::move(page));
    }
    return document;
}

// Whether the renderer can draw the page at the caller's transform and clip, learnt by letting it
// draw the page once on a recording, which keeps no pixels: poppler's cairo output can leave the
// context it draws with in an error state (a soft mask inside a Type 3 glyph makes cairo refuse a
// surface's size), and a cairo context in error stays so, drawing nothing of what comes after.
// The recording lies in the caller's device space, bounded by the visible part of its clip, and
// its context takes the caller's transform and the page's clip, so that the renderer sizes its
// images, masks and groups as it will on the caller's context. Only the answer is kept: the page
// is then drawn on the caller's context itself, where what it paints with a blend mode, a soft
// mask or a group meets what lies beneath it (a picture of the page laid over the drawing would
// composite it as an isolated group, and cut its edges by its clip twice).
bool rendererDrawsPage(cairo_t* cairo, const cairo_rectangle_t& visible, PopplerPage* page, double width,
                       double height) {
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cairo, &userToDevice);
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &visible);
    cairo_t* trial = cairo_create(recording);
    cairo_set_antialias(trial, cairo_get_antialias(cairo));   // the renderer takes the caller's
    cairo_set_matrix(trial, &userToDevice);
    cairo_rectangle(trial, 0, 0, width, height);
    cairo_clip(trial);
    poppler()->render(page, trial);
    const bool drawn = cairo_status(trial) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(trial);
    const bool recorded = drawn && cairo_surface_status(recording) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(recording);
    return recorded;
}

// The bounds of the context's clip in its device space; false when nothing of it is left.
bool visibleDeviceArea(cairo_t* cairo, cairo_rectangle_t& visible) {
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cairo, &userToDevice);
    cairo_identity_matrix(cairo);
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
    cairo_set_matrix(cairo, &userToDevice);
    visible = cairo_rectangle_t{x1, y1, x2 - x1, y2 - y1};
    return x2 > x1 && y2 > y1;
}

// Draws the page so that its media box fills rect (bottom-left corners together); false, with
// nothing of it drawn, when the renderer could not draw it.
bool drawPage(CGContextRef context, CGPDFPage* page, CGRect rect) {
    // A context already in error draws nothing, and that is no failure of the page.
    if (context == nullptr || context->cairo == nullptr || cairo_status(context->cairo) != CAIRO_STATUS_SUCCESS ||
        context->state.singular || page == nullptr || page->page == nullptr)
        return true;
    const double width = page->box.size.width;
    const double height = page->box.size.height;
    if (!(width > 0) || !(height > 0) || rect.size.width == 0 || rect.size.height == 0)
        return true;
    if (!context->prepareToDraw())
        return true;
    cairo_t* cairo = context->cairo;
    QuartzPathKeeper keeper(cairo);
    cairo_save(cairo);
    // poppler draws y downwards from the page's top-left corner.
    cairo_translate(cairo, rect.origin.x, static_cast<double>(rect.origin.y) + rect.size.height);
    cairo_scale(cairo, rect.size.width / width, -rect.size.height / height);
    cairo_rectangle(cairo, 0, 0, width, height);
    cairo_clip(cairo);
    cairo_rectangle_t visible{};
    const bool shows = visibleDeviceArea(cairo, visible);
    const bool drawn = !shows || rendererDrawsPage(cairo, visible, page->page, width, height);
    if (shows && drawn)
        poppler()->render(page->page, cairo);
    cairo_restore(cairo);
    // Should the renderer fail where the trial did not foresee it, the page is still reported.
    const bool intact = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
    if (shows && drawn && intact)
        context->markDrawn();
    return drawn && intact;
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
    return provider == nullptr ? nullptr : openDocument(provider->data, provider->size);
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

bool CGContextDrawPDFPageChecked(CGContextRef context, CGPDFPageRef page) {
    return page == nullptr || drawPage(context, page, page->box);
}
