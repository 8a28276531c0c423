#include "pdfhelper/PDFHelperPages.h"

#include "linux/Descriptor.h"
#include "linux/HelperChild.h"
#include "linux/SharedMemory.h"
#include "macos/LazyLibrary.h"
#include "pdfhelper/PDFEncryption.h"
#include "pdfhelper/PDFHelperOpenedFiles.h"

#include <cairo-script.h>
#include <cairo.h>
#include <poppler.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <vector>

namespace {

// poppler's GLib interface with the GLib and cairo calls the helper makes, all bound from the
// renderer's libraries as they are loaded with it.
struct PopplerCalls {
    decltype(&poppler_document_new_from_bytes) newFromBytes = nullptr;
    decltype(&poppler_document_get_permissions) permissions = nullptr;
    decltype(&poppler_document_get_n_pages) pageCount = nullptr;
    decltype(&poppler_document_get_page) page = nullptr;
    decltype(&poppler_page_get_size) pageSize = nullptr;
    decltype(&poppler_page_render) render = nullptr;
    decltype(&poppler_font_info_new) newFontInfo = nullptr;
    decltype(&poppler_font_info_scan) scanFonts = nullptr;
    decltype(&poppler_font_info_free) freeFontInfo = nullptr;
    decltype(&poppler_fonts_iter_is_embedded) embedded = nullptr;
    decltype(&poppler_fonts_iter_get_file_name) fontFile = nullptr;
    decltype(&poppler_fonts_iter_next) nextFont = nullptr;
    decltype(&poppler_fonts_iter_free) freeFonts = nullptr;
    decltype(&poppler_error_quark) errorQuark = nullptr;
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_bytes_new_static) newBytes = nullptr;
    decltype(&g_bytes_unref) unrefBytes = nullptr;
    decltype(&g_error_free) freeError = nullptr;
    decltype(&cairo_image_surface_create_for_data) imageSurface = nullptr;
    decltype(&cairo_script_create_for_stream) script = nullptr;
    decltype(&cairo_script_surface_create) scriptSurface = nullptr;
    decltype(&cairo_surface_status) surfaceStatus = nullptr;
    decltype(&cairo_surface_flush) flush = nullptr;
    decltype(&cairo_surface_finish) finish = nullptr;
    decltype(&cairo_surface_destroy) destroySurface = nullptr;
    decltype(&cairo_device_finish) finishDevice = nullptr;
    decltype(&cairo_device_destroy) destroyDevice = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
    decltype(&cairo_status) status = nullptr;
    decltype(&cairo_get_target) target = nullptr;
    decltype(&cairo_identity_matrix) identityMatrix = nullptr;
    decltype(&cairo_set_matrix) setMatrix = nullptr;
    decltype(&cairo_new_path) newPath = nullptr;
    decltype(&cairo_append_path) appendPath = nullptr;
    decltype(&cairo_rectangle) rectangle = nullptr;
    decltype(&cairo_set_fill_rule) setFillRule = nullptr;
    decltype(&cairo_set_antialias) setAntialias = nullptr;
    decltype(&cairo_set_tolerance) setTolerance = nullptr;
    decltype(&cairo_clip) clip = nullptr;
};

bool bindPoppler(void* library, PopplerCalls& c) {
    return quartzBind(library, "poppler_document_new_from_bytes", c.newFromBytes) &&
           quartzBind(library, "poppler_document_get_permissions", c.permissions) &&
           quartzBind(library, "poppler_document_get_n_pages", c.pageCount) &&
           quartzBind(library, "poppler_document_get_page", c.page) &&
           quartzBind(library, "poppler_page_get_size", c.pageSize) &&
           quartzBind(library, "poppler_page_render", c.render) &&
           quartzBind(library, "poppler_font_info_new", c.newFontInfo) &&
           quartzBind(library, "poppler_font_info_scan", c.scanFonts) &&
           quartzBind(library, "poppler_font_info_free", c.freeFontInfo) &&
           quartzBind(library, "poppler_fonts_iter_is_embedded", c.embedded) &&
           quartzBind(library, "poppler_fonts_iter_get_file_name", c.fontFile) &&
           quartzBind(library, "poppler_fonts_iter_next", c.nextFont) &&
           quartzBind(library, "poppler_fonts_iter_free", c.freeFonts) &&
           quartzBind(library, "poppler_error_quark", c.errorQuark) &&
           quartzBind(library, "g_object_unref", c.unref) && quartzBind(library, "g_bytes_new_static", c.newBytes) &&
           quartzBind(library, "g_bytes_unref", c.unrefBytes) && quartzBind(library, "g_error_free", c.freeError) &&
           quartzBind(library, "cairo_image_surface_create_for_data", c.imageSurface) &&
           quartzBind(library, "cairo_script_create_for_stream", c.script) &&
           quartzBind(library, "cairo_script_surface_create", c.scriptSurface) &&
           quartzBind(library, "cairo_surface_status", c.surfaceStatus) &&
           quartzBind(library, "cairo_surface_flush", c.flush) && quartzBind(library, "cairo_surface_finish", c.finish) &&
           quartzBind(library, "cairo_surface_destroy", c.destroySurface) &&
           quartzBind(library, "cairo_device_finish", c.finishDevice) &&
           quartzBind(library, "cairo_device_destroy", c.destroyDevice) && quartzBind(library, "cairo_create", c.create) &&
           quartzBind(library, "cairo_destroy", c.destroy) && quartzBind(library, "cairo_status", c.status) &&
           quartzBind(library, "cairo_get_target", c.target) &&
           quartzBind(library, "cairo_identity_matrix", c.identityMatrix) &&
           quartzBind(library, "cairo_set_matrix", c.setMatrix) && quartzBind(library, "cairo_new_path", c.newPath) &&
           quartzBind(library, "cairo_append_path", c.appendPath) && quartzBind(library, "cairo_rectangle", c.rectangle) &&
           quartzBind(library, "cairo_set_fill_rule", c.setFillRule) &&
           quartzBind(library, "cairo_set_antialias", c.setAntialias) &&
           quartzBind(library, "cairo_set_tolerance", c.setTolerance) && quartzBind(library, "cairo_clip", c.clip);
}

// poppler says where it could not make a font a page names (after which it draws on without that
// font's text) on the process's standard error alone, which the helper starts with on /dev/null:
// it is made the writing end of a pipe whose reading end the helper keeps, neither end ever
// waiting, so that what poppler says past the pipe's room is dropped (a page that says much takes
// no memory for it) and what was said is told by the pipe holding anything. The pipe's reading
// end, -1 where it cannot be made (nothing is told then).
int messages() {
    static const int reading = [] {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return -1;
        const bool made = ::dup2(ends[1], STDERR_FILENO) == STDERR_FILENO;
        ::close(ends[1]);
        if (!made)
            ::close(ends[0]);
        return made ? ends[0] : -1;
    }();
    return reading;
}

// Whether anything was said on the standard error since the last look; emptied.
bool messagesSaid() {
    const int reading = messages();
    bool said = false;
    char drained[4096];
    while (reading >= 0 && ::read(reading, drained, sizeof drained) > 0)
        said = true;
    return said;
}

// How the font files the document's pages up to this one name and do not embed stand: the files
// fontconfig's configuration, loaded at the helper's start, named for them. A file removed within
// the configuration's rescan interval is still listed, and poppler draws its text without ink,
// where a helper started afresh draws the font that stands for the name now (kFontsChanged); a
// file cut short in place is listed by a helper started afresh too (kNotADocument: poppler reads
// some fonts' files itself, and says only that it could not make the font). The fonts are scanned
// only where poppler said something as it drew: a scan visits every form of the pages' resources,
// each as often as a resource dictionary names it.
PDFOutcome pageFontFiles(const PopplerCalls& c, PopplerDocument* document, std::uint32_t page) {
    PopplerFontInfo* info = c.newFontInfo(document);
    PopplerFontsIter* fonts = nullptr;
    PDFOutcome outcome = PDFOutcome::kDone;
    if (info != nullptr && c.scanFonts(info, static_cast<int>(page) + 1, &fonts)) {
        do {
            const char* file = c.fontFile(fonts);
            if (c.embedded(fonts) || file == nullptr || outcome == PDFOutcome::kNotADocument)
                continue;
            const PDFHelperFontFile stands = LookAtPDFHelperFontFile(file);
            if (stands == PDFHelperFontFile::kCut)
                outcome = PDFOutcome::kNotADocument;
            else if (stands == PDFHelperFontFile::kGone)
                outcome = PDFOutcome::kFontsChanged;
        } while (c.nextFont(fonts));
        c.freeFonts(fonts);
    }
    if (info != nullptr)
        c.freeFontInfo(info);
    return outcome;
}

// The renderer, loaded at the first document; null where it cannot be, `outOfMemory` telling
// whether the process had no memory to map it.
const PopplerCalls* poppler(bool* outOfMemory) {
    return quartzLoadCalls(PZ_POPPLER_LIBRARY, bindPoppler, outOfMemory);
}

bool send(int channel, const void* answer, std::size_t bytes, std::span<const int> blocks = {}) {
    return SendHelperMessage(channel, answer, bytes, blocks, true) == 0;
}

// A block of shared memory holding the bytes: 0, or the errno value of its making.
int blockOf(const void* bytes, std::size_t size, SharedMemory& block) {
    if (const int error = block.create(size); error != 0)
        return error;
    std::memcpy(block.data(), bytes, size);
    return 0;
}

// The drawing's outcome as cairo's context and target tell it: poppler's cairo output draws on,
// and says nothing, where cairo refuses a step (a surface too large, no memory for a group).
PDFOutcome drawingOutcome(const PopplerCalls& c, cairo_t* cairo) {
    cairo_status_t status = c.status(cairo);
    if (status == CAIRO_STATUS_SUCCESS)
        status = c.surfaceStatus(c.target(cairo));
    if (status == CAIRO_STATUS_NO_MEMORY || HelperAllocationFailed())
        return PDFOutcome::kOutOfMemory;
    return status == CAIRO_STATUS_SUCCESS ? PDFOutcome::kDone : PDFOutcome::kNotADocument;
}

// The context's clip, path by path in device space, as the request's block lists them.
bool applyClips(const PopplerCalls& c, cairo_t* cairo, const SharedMemory& block, std::uint32_t clips) {
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < clips; ++i) {
        PDFClipHeader header;
        if (block.size() - at < sizeof header)
            return false;
        std::memcpy(&header, block.data() + at, sizeof header);
        at += sizeof header;
        if (header.data > (block.size() - at) / sizeof(cairo_path_data_t))
            return false;
        std::vector<cairo_path_data_t> data(static_cast<std::size_t>(header.data));
        std::memcpy(data.data(), block.data() + at, data.size() * sizeof(cairo_path_data_t));
        at += data.size() * sizeof(cairo_path_data_t);
        const cairo_path_t path{CAIRO_STATUS_SUCCESS, data.data(), static_cast<int>(data.size())};
        c.identityMatrix(cairo);
        c.newPath(cairo);
        c.appendPath(cairo, &path);
        c.setFillRule(cairo, static_cast<cairo_fill_rule_t>(header.fillRule));
        c.setAntialias(cairo, static_cast<cairo_antialias_t>(header.antialias));
        c.setTolerance(cairo, header.tolerance);
        c.clip(cairo);
    }
    return true;
}

cairo_status_t appendToScript(void* closure, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

// A document of one empty page that the helper keeps open from its first document on. poppler
// builds its global parameters (its encodings, name tables and font lookups, read from many files)
// when a document opens while none is open, and frees them when the last one closes: a request
// that opens and closes its one document paid that each time, which was most of what a small
// page cost. Kept, they are built once a helper, which starts anew where the fonts change.
constexpr char kKeptDocument[] =
    "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
    "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
    "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 1 1] >> endobj\n"
    "xref\n0 4\n0000000000 65535 f \n0000000009 00000 n \n0000000058 00000 n \n"
    "0000000115 00000 n \ntrailer << /Size 4 /Root 1 0 R >>\nstartxref\n182\n%%EOF\n";

// The largest side of an image surface cairo makes.
constexpr std::int32_t kMostSurfaceSide = 32767;

// How long the block of the pixels is kept mapped for the next page once no request comes.
constexpr int kIdleMilliseconds = 3000;
// The largest surface cairo makes, in bytes: the most a block of pixels is asked for.
constexpr std::uint64_t kMostPixelBytes = std::uint64_t{kMostSurfaceSide} * kMostSurfaceSide * 4;

// Whether the request's surface and box are a surface cairo makes and a box within it, and the
// block holds the surface.
bool fitsSurface(const PDFDrawRequest& request, const SharedMemory& block) {
    const auto side = [](std::int32_t size) { return size > 0 && size <= kMostSurfaceSide; };
    if (!side(request.width) || !side(request.height) || request.stride % 4 != 0 ||
        request.stride / 4 < request.width || !side(request.boxWidth) || !side(request.boxHeight) ||
        request.boxX < 0 || request.boxY < 0 || request.boxX > request.width - request.boxWidth ||
        request.boxY > request.height - request.boxHeight)
        return false;
    return block.size() / static_cast<std::size_t>(request.stride) >= static_cast<std::size_t>(request.height);
}

} // namespace

struct PDFHelperPages::Document {
    const PopplerCalls* calls = nullptr;
    SharedMemory bytes;                  // what poppler reads the document from, without a copy
    PopplerDocument* document = nullptr;
    ~Document() {
        if (document != nullptr)
            calls->unref(document);
    }
};

PDFHelperPages::PDFHelperPages(PDFOutcome ready) : mReady(ready) {}

PDFHelperPages::~PDFHelperPages() = default;

bool PDFHelperPages::answer(HelperMessage& message, int channel) {
    // Lent for the one request after the block was made ready, the draw, which takes it back.
    mPixelsLent = false;
    PDFMessageKind kind{};
    if (message.bytes.size() < sizeof kind)
        return false;
    std::memcpy(&kind, message.bytes.data(), sizeof kind);
    if (kind == PDFMessageKind::kOpen && message.bytes.size() == sizeof(PDFOpenRequest)) {
        PDFOpenRequest request;
        std::memcpy(&request, message.bytes.data(), sizeof request);
        return open(request, message, channel);
    }
    if (kind == PDFMessageKind::kDraw && message.bytes.size() == sizeof(PDFDrawRequest)) {
        PDFDrawRequest request;
        std::memcpy(&request, message.bytes.data(), sizeof request);
        return draw(request, message, channel);
    }
    if (kind == PDFMessageKind::kPixels && message.bytes.size() == sizeof(PDFPixelsRequest) &&
        message.descriptors.empty()) {
        PDFPixelsRequest request;
        std::memcpy(&request, message.bytes.data(), sizeof request);
        return pixels(request, channel);
    }
    if (kind == PDFMessageKind::kClose && message.bytes.size() == sizeof(PDFCloseRequest)) {
        PDFCloseRequest request;
        std::memcpy(&request, message.bytes.data(), sizeof request);
        mDocuments.erase(request.document);
        return true;
    }
    return false;
}

bool PDFHelperPages::open(const PDFOpenRequest& request, HelperMessage& message, int channel) {
    PDFOpenAnswer answer;
    answer.request = request.request;
    auto document = std::make_unique<Document>();
    if (message.descriptors.size() != 1)
        return false;
    if (mReady != PDFOutcome::kDone) {
        answer.outcome = mReady;
        return send(channel, &answer, sizeof answer);
    }
    if (const int error = document->bytes.map(std::move(message.descriptors[0])); error != 0) {
        answer.outcome = PDFOutcome::kOutOfMemory;
        return error == ENOMEM && send(channel, &answer, sizeof answer);
    }
    bool outOfMemory = false;
    document->calls = poppler(&outOfMemory);
    if (document->calls == nullptr) {
        answer.outcome = outOfMemory ? PDFOutcome::kOutOfMemory : PDFOutcome::kNoRenderer;
        return send(channel, &answer, sizeof answer);
    }
    const PopplerCalls& c = *document->calls;
    if (mKept == nullptr) {
        mKept = std::make_unique<Document>();
        mKept->calls = document->calls;
        GBytes* kept = c.newBytes(kKeptDocument, sizeof kKeptDocument - 1);
        mKept->document = c.newFromBytes(kept, nullptr, nullptr);
        c.unrefBytes(kept);
    }
    GBytes* data = c.newBytes(document->bytes.data(), document->bytes.size());
    GError* error = nullptr;
    document->document = c.newFromBytes(data, nullptr, &error);
    c.unrefBytes(data);
    const bool needsPassword =
        document->document == nullptr && error != nullptr && error->domain == c.errorQuark() &&
        error->code == POPPLER_ERROR_ENCRYPTED;
    if (error != nullptr)
        c.freeError(error);
    SharedMemory sizes;
    int sizesError = 0;
    if (document->document != nullptr) {
        answer.encrypted = pdfencryption::isEncrypted(document->bytes.data(), document->bytes.size(), &outOfMemory);
        const PopplerPermissions permissions = c.permissions(document->document);
        answer.allowsCopying = (permissions & POPPLER_PERMISSIONS_OK_TO_COPY) != 0;
        answer.allowsPrinting = (permissions & POPPLER_PERMISSIONS_OK_TO_PRINT) != 0;
        // poppler's count is what the page tree claims, which a few bytes may put at millions: the
        // pages are measured up to the first one poppler cannot load, so that what is measured and
        // sent grows with the file.
        const int claimed = c.pageCount(document->document);
        std::vector<double> boxes;
        for (int i = 0; i < claimed; ++i) {
            PopplerPage* page = c.page(document->document, i);
            if (page == nullptr)
                break;
            double width = 0;
            double height = 0;
            c.pageSize(page, &width, &height);
            c.unref(page);
            boxes.push_back(width);
            boxes.push_back(height);
        }
        answer.pages = static_cast<std::uint32_t>(claimed > 0 ? claimed : 0);
        answer.measured = static_cast<std::uint32_t>(boxes.size() / 2);
        if (!boxes.empty())
            sizesError = blockOf(boxes.data(), boxes.size() * sizeof(double), sizes);
    }
    if (outOfMemory || HelperAllocationFailed())
        answer.outcome = PDFOutcome::kOutOfMemory;
    else if (sizesError != 0)
        answer.outcome = OutcomeOfBlockError(sizesError);
    else if (needsPassword)
        answer.outcome = PDFOutcome::kLocked;
    else if (document->document == nullptr)
        answer.outcome = PDFOutcome::kNotADocument;
    if (answer.outcome == PDFOutcome::kDone)
        mDocuments[request.document] = std::move(document);
    const int block = sizes.descriptor();
    return answer.outcome == PDFOutcome::kDone && block >= 0 ? send(channel, &answer, sizeof answer, {&block, 1})
                                                             : send(channel, &answer, sizeof answer);
}

int PDFHelperPages::readyPixels(std::size_t bytes, std::size_t from, std::size_t to) {
    // The block kept from the draws before where it fits the surface: a plug-in whose drawings
    // change size draws them all on the same block.
    const bool kept = mPixels.data() != nullptr && PixelBlockFits(mPixels.size(), bytes);
    if (!kept) {
        mPixels = SharedMemory();
        if (const int error = mPixels.create(bytes); error != 0)
            return error;
    }
    return mPixels.reserve(from, to);
}

bool PDFHelperPages::pixels(const PDFPixelsRequest& request, int channel) {
    PDFPixelsAnswer answer;
    answer.request = request.request;
    if (request.bytes == 0 || request.bytes > kMostPixelBytes || request.reservedFrom >= request.reservedTo ||
        request.reservedTo > request.bytes)
        return false;
    const int error = readyPixels(static_cast<std::size_t>(request.bytes), static_cast<std::size_t>(request.reservedFrom),
                                  static_cast<std::size_t>(request.reservedTo));
    if (error != 0) {
        // A block given up halfway is made anew for the next draw.
        mPixels = SharedMemory();
        answer.outcome = OutcomeOfBlockError(error);
        return send(channel, &answer, sizeof answer);
    }
    const int block = mPixels.descriptor();
    mPixelsLent = true;
    return send(channel, &answer, sizeof answer, {&block, 1});
}

void PDFHelperPages::waitForRequest(int channel) {
    // A block the host copies into now is kept for the draw that follows.
    if (mPixels.data() == nullptr || mPixelsLent)
        return;
    pollfd watched{channel, POLLIN, 0};
    int ready = 0;
    do
        ready = ::poll(&watched, 1, kIdleMilliseconds);
    while (ready < 0 && errno == EINTR);
    if (ready == 0)
        mPixels = SharedMemory();
}

bool PDFHelperPages::draw(const PDFDrawRequest& request, HelperMessage& message, int channel) {
    PDFDrawAnswer answer;
    answer.request = request.request;
    const auto found = mDocuments.find(request.document);
    const bool pixels = request.target == PDFTarget::kPixels;
    const std::size_t blocks = request.clips > 0 ? 1u : 0u;
    if (found == mDocuments.end() || message.descriptors.size() != blocks || request.width <= 0 ||
        request.height <= 0)
        return false;
    const PopplerCalls& c = *found->second->calls;
    SharedMemory clips;
    if (const int clipError = request.clips > 0 ? clips.map(std::move(message.descriptors.back())) : 0;
        clipError != 0) {
        // No room to map a block is a want of memory; anything else no request of ours.
        answer.outcome = PDFOutcome::kOutOfMemory;
        return clipError == ENOMEM && send(channel, &answer, sizeof answer);
    }
    if (pixels && !fitsSurface(request, mPixels))
        return false;
    // A font file poppler drew from before and keeps what it read of, replaced or removed since:
    // a helper started anew draws the fonts as they stand.
    if (!PDFHelperOpenedFilesStand()) {
        answer.outcome = PDFOutcome::kFontsChanged;
        return send(channel, &answer, sizeof answer);
    }
    PopplerPage* page = c.page(found->second->document, static_cast<int>(request.page));
    if (page == nullptr) {
        answer.outcome = HelperAllocationFailed() ? PDFOutcome::kOutOfMemory : PDFOutcome::kNotADocument;
        return send(channel, &answer, sizeof answer);
    }
    std::string operations;
    cairo_device_t* script = pixels ? nullptr : c.script(appendToScript, &operations);
    cairo_surface_t* surface = nullptr;
    if (pixels) {
        // The box's rows, what lies beneath the page, drawn on in place within a surface of the
        // context's size: cairo then draws the very pixels it would draw on the context (the same
        // page on a surface of the box alone may be composed another way, and differ at its edges).
        surface = c.imageSurface(mPixels.data(), CAIRO_FORMAT_ARGB32, request.width, request.height, request.stride);
    } else {
        surface = c.scriptSurface(script, CAIRO_CONTENT_COLOR_ALPHA, request.width, request.height);
    }
    cairo_t* cairo = c.create(surface);
    if (!applyClips(c, cairo, clips, request.clips)) {
        c.destroy(cairo);
        c.destroySurface(surface);
        c.unref(page);
        return false;
    }
    c.setAntialias(cairo, static_cast<cairo_antialias_t>(request.antialias));
    c.setTolerance(cairo, request.tolerance);
    cairo_matrix_t matrix;
    std::memcpy(&matrix, request.matrix, sizeof matrix);
    c.setMatrix(cairo, &matrix);
    c.rectangle(cairo, 0, 0, request.pageWidth, request.pageHeight);
    c.clip(cairo);
    messagesSaid();
    PDFHelperCutFontRefused();
    c.render(page, cairo);
    answer.outcome = drawingOutcome(c, cairo);
    // A font the page names whose file was cut short in place, which the configuration still
    // lists: its text would be left out, and a helper started afresh finds the same file.
    if (PDFHelperCutFontRefused() && answer.outcome == PDFOutcome::kDone)
        answer.outcome = PDFOutcome::kNotADocument;
    if (answer.outcome == PDFOutcome::kDone && messagesSaid())
        answer.outcome = pageFontFiles(c, found->second->document, request.page);
    c.destroy(cairo);
    c.unref(page);
    if (pixels)
        c.flush(surface);
    else
        c.finish(surface);
    c.destroySurface(surface);
    if (script != nullptr) {
        c.finishDevice(script);
        c.destroyDevice(script);
    }
    SharedMemory drawn;
    if (!pixels && answer.outcome == PDFOutcome::kDone) {
        answer.operationBytes = operations.size();
        if (operations.empty())
            answer.outcome = PDFOutcome::kNotADocument;
        else if (const int blockError = blockOf(operations.data(), operations.size(), drawn); blockError != 0)
            answer.outcome = OutcomeOfBlockError(blockError);
    }
    if (HelperAllocationFailed())
        answer.outcome = PDFOutcome::kOutOfMemory;
    const int block = pixels ? mPixels.descriptor() : drawn.descriptor();
    return block >= 0 && answer.outcome == PDFOutcome::kDone ? send(channel, &answer, sizeof answer, {&block, 1})
                                                             : send(channel, &answer, sizeof answer);
}
