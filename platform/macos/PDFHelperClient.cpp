#include "macos/PDFHelperClient.h"

#include "linux/FontConfiguration.h"
#include "linux/HelperProcess.h"
#include "linux/Requests.h"

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The helper's name, beside the plug-in's library.
constexpr char kHelperName[] = "kestrum-pdf";
// How long the helper has to end on its own when the plug-in is unloaded.
constexpr int kEndMilliseconds = 1000;
// How long the host waits on a helper that takes no processor time (stopped, or waiting itself) for
// its answer or for room for a request, before it ends it: a helper that works is bounded by the
// processor time and memory each request may take in it (PDFRequestBounds).
constexpr int kStillMilliseconds = 5000;

// A document's opening may take this much processor time and grow the helper's own memory to this
// size; a page's drawing this and a share of each pixel it covers. Far above what the pages of
// the public test corpora take (see the README): the slowest drew in 0.7 us of processor time a
// pixel, the largest grew the helper to 1.3 GiB at 75 megapixels, its shared surface counted.
constexpr std::int64_t kRequestMilliseconds = 30'000;
constexpr std::int64_t kNanosecondsPerPixel = 2'000;
constexpr std::uint64_t kRequestMemoryBytes = std::uint64_t{1} << 30;
constexpr std::uint64_t kMemoryBytesPerPixel = 4 * 4; // four ARGB surfaces of the box
// A host may lower the processor time (whole seconds, at least 1), never raise it.
constexpr char kSecondsKnob[] = "KESTRUM_PDF_PAGE_SECONDS";

// The seconds of a document's opening: the knob's, or the default's.
std::int64_t requestSeconds() {
    const char* knob = std::getenv(kSecondsKnob);
    char* end = nullptr;
    const long lowered = knob != nullptr ? std::strtol(knob, &end, 10) : 0;
    const bool valid = knob != nullptr && *knob != '\0' && *end == '\0' && lowered >= 1 &&
                       lowered * 1000 < kRequestMilliseconds;
    return valid ? lowered : kRequestMilliseconds / 1000;
}

PDFRequestBounds boundsOf(std::uint64_t pixels) {
    // Past 2^40 pixels neither sum means anything; no drawing comes near.
    pixels = std::min<std::uint64_t>(pixels, std::uint64_t{1} << 40);
    const std::int64_t defaultMilliseconds =
        kRequestMilliseconds + static_cast<std::int64_t>(pixels) * kNanosecondsPerPixel / 1'000'000;
    // The knob lowers the whole of it alike.
    const std::int64_t milliseconds = defaultMilliseconds * requestSeconds() * 1000 / kRequestMilliseconds;
    return {std::chrono::milliseconds(milliseconds), kRequestMemoryBytes + pixels * kMemoryBytesPerPixel};
}

std::uint64_t areaOf(std::int32_t width, std::int32_t height) {
    return width > 0 && height > 0 ? std::uint64_t(width) * std::uint64_t(height) : 0;
}

// The helper's path: beside the shared object that holds this code (the plug-in's library, as it is
// installed); where a program links this code itself (the tests, the tools over the drawing code),
// the helper its build made. A plug-in never looks anywhere but beside itself.
const std::string& helperPath() {
    static const std::string path = [] {
        Dl_info info{};
        std::error_code unknown;
        if (dladdr(reinterpret_cast<void*>(&PDFHelperOpen), &info) != 0 && info.dli_fname != nullptr) {
            const fs::path object = fs::canonical(info.dli_fname, unknown);
            if (!unknown && object != fs::canonical("/proc/self/exe", unknown))
                return (object.parent_path() / kHelperName).string();
        }
        return std::string(PZ_PDF_HELPER_BUILD_PATH);
    }();
    return path;
}

struct Helper {
    HelperProcess process;
    PDFHelperInstance instance = 0;
    std::uint64_t fonts = 0;                  // the font list's generation it started under
    std::optional<std::uint64_t> followedIn;  // the request whose limits it has
    std::uint32_t lastRequest = 0;            // the number of the last message sent to it
    // How the last helper that ended before it read a request would answer it otherwise.
    PDFOutcome unreadAnswer = PDFOutcome::kNotADocument;
};

// Never destroyed: a host may unload the plug-in from its own static destructors, and the helper is
// ended where the plug-in is shut down.
Helper& helper() {
    static auto* kept = new Helper;
    return *kept;
}

PDFHelperInstance gLastInstance = 0;

// The helper, started where none runs or the fonts changed, with the host's limits of this request.
// A kept helper that cannot take them is started anew: one that ended while it waited between
// requests (the kernel's out-of-memory killer takes it first), or one whose hard limits are now
// below the host's.
PDFOutcome ready(Helper& h) {
    std::uint64_t fonts = 0;
    try {
        fonts = FollowFontConfiguration();
    } catch (const std::bad_alloc&) {
        return PDFOutcome::kOutOfMemory;
    }
    if (h.process.running() && h.fonts != fonts)
        h.process.end();
    if (h.process.running() && h.followedIn != RequestNumber()) {
        if (h.process.followLimits() == 0)
            h.followedIn = RequestNumber();
        else
            h.process.end();
    }
    if (!h.process.running()) {
        // A new helper starts under the host's limits as they stand.
        const int error = h.process.start(helperPath(), {helperPath()});
        // Only a want of memory is answered as one: a limit of processes reached (EAGAIN), as any
        // other refusal, leaves the helper unable to run.
        if (error != 0)
            return error == ENOMEM ? PDFOutcome::kOutOfMemory : PDFOutcome::kNoRenderer;
        h.instance = ++gLastInstance;
        h.fonts = fonts;
        h.followedIn = RequestNumber();
    }
    return PDFOutcome::kDone;
}

// How a helper that ended in a request answers it: a page that cannot be drawn where its time ran
// out (whichever limit ended it) or the host ended it; kUnread where it ended before it read the
// request (what it would answer otherwise kept for the request asked once more); out of memory
// where an allocation of its failed or a SIGKILL nothing else explains ended it (as the kernel's
// out-of-memory killer sends); a page that cannot be drawn otherwise.
PDFOutcome endedOutcome(Helper& h) {
    const HelperOutcome& outcome = h.process.outcome();
    if (outcome.pastBound || outcome.endedByHost)
        return PDFOutcome::kNotADocument;
    const bool memory = outcome.allocationFailed || outcome.end == HelperOutcome::End::kKilled;
    h.unreadAnswer = memory ? PDFOutcome::kOutOfMemory : PDFOutcome::kNotADocument;
    return outcome.unread ? PDFOutcome::kUnread : h.unreadAnswer;
}

// Whether a receive failed because the helper said what is no message of ours (a packet too large
// or of no kind of ours) or because the host had no room for the descriptors sent with it: not
// the channel lost with the helper, whose end says what became of the request.
bool isRefusedMessage(int error) {
    return error == EMSGSIZE || error == EPROTO || error == EMFILE;
}

// Sends the request, numbered, under its bounds, and reads its answer: one message of exactly an
// answer's size, of the request's kind and number. A helper that ends meanwhile (past its bounds
// among them), or whose channel fails (its end reset as the kernel kills it with the request
// unread), answers by how it ended. One that answers
// what is no answer to this request (another kind, a stale or an extra answer, another size), is
// still past kStillMilliseconds, or ran out of memory (its heap is not to be trusted after) is
// ended: the next use starts another. One given up on is a page that cannot be drawn, whatever its
// end then looks like.
template <typename Request, typename Answer>
PDFOutcome exchange(Helper& h, Request request, const PDFRequestBounds& bounds, std::span<const int> blocks,
                    Answer& answer, HelperMessage& reply) {
    request.request = ++h.lastRequest;
    if (h.process.bound(bounds.processor, bounds.memoryBytes) != 0) {
        h.process.end(); // it has ended, or its limits cannot be set: how it ended
        return endedOutcome(h);
    }
    if (const int error = h.process.send(&request, sizeof request, blocks, kStillMilliseconds); error != 0) {
        h.process.end();   // it has ended, or cannot be reached: how it ended
        return error == ETIMEDOUT ? PDFOutcome::kNotADocument : endedOutcome(h);
    }
    const HelperProcess::Received received = h.process.receive(reply, -1, kStillMilliseconds);
    if (received == HelperProcess::Received::kMessage && reply.bytes.size() == sizeof answer) {
        std::memcpy(&answer, reply.bytes.data(), sizeof answer);
        if (answer.kind == request.kind && answer.request == request.request)
            return PDFOutcome::kDone;
    }
    if (received == HelperProcess::Received::kEnded)
        return endedOutcome(h);
    const bool channelLost = received == HelperProcess::Received::kError && !isRefusedMessage(h.process.error());
    h.process.end();
    return channelLost ? endedOutcome(h) : PDFOutcome::kNotADocument;
}

// The outcome the answer gives, the helper ended where that is a want of memory or of poppler, or
// where the fonts it holds are no longer the machine's. A helper that answers what only the host
// may say lies.
PDFOutcome answered(Helper& h, PDFOutcome outcome) {
    if (outcome == PDFOutcome::kOutOfMemory || outcome == PDFOutcome::kNoRenderer ||
        outcome == PDFOutcome::kFontsChanged || outcome == PDFOutcome::kUnread)
        h.process.end();
    return outcome == PDFOutcome::kUnread ? PDFOutcome::kNotADocument : outcome;
}

// The helper running, made ready for this request, where it is still the instance a document
// was opened in: kNotADocument where it is not.
PDFOutcome readyFor(Helper& h, PDFHelperInstance instance) {
    if (!h.process.running() || h.instance != instance)
        return PDFOutcome::kNotADocument;
    const PDFOutcome outcome = ready(h);
    return outcome == PDFOutcome::kDone && h.instance != instance ? PDFOutcome::kNotADocument : outcome;
}

// The bytes of a draw's surface on pixels, and those its box's rows lie on.
struct PixelRows {
    std::size_t surface = 0;
    std::size_t from = 0;
    std::size_t to = 0;
};

PixelRows pixelRowsOf(const PDFDrawRequest& request) {
    const auto stride = static_cast<std::size_t>(request.stride);
    PixelRows rows;
    rows.surface = stride * static_cast<std::size_t>(request.height);
    rows.from = static_cast<std::size_t>(request.boxY) * stride + std::size_t{4} * static_cast<std::size_t>(request.boxX);
    rows.to = rows.from + static_cast<std::size_t>(request.boxHeight - 1) * stride +
              std::size_t{4} * static_cast<std::size_t>(request.boxWidth);
    return rows;
}

// Whether the answer came with the block of pixels the host asked for: one block of shared
// memory, sealed against shrinking, that fits the surface (PixelBlockFits), whose pages under the
// box's rows are its own; taken in `pixels`.
bool takePixels(HelperMessage& reply, const PixelRows& rows, SharedMemory& pixels) {
    return reply.descriptors.size() == 1 && pixels.adopt(std::move(reply.descriptors[0])) == 0 &&
           PixelBlockFits(pixels.size(), rows.surface) && pixels.holdsReserved(rows.from, rows.to);
}

} // namespace

PDFRequestBounds PDFOpenBounds() {
    return boundsOf(0);
}

PDFRequestBounds PDFDrawBounds(const PDFDrawRequest& request) {
    return boundsOf(request.target == PDFTarget::kPixels ? areaOf(request.boxWidth, request.boxHeight)
                                                         : areaOf(request.width, request.height));
}

PDFHelperOpened PDFHelperOpen(std::uint32_t document, const SharedMemory& bytes) {
    PDFHelperOpened opened;
    Helper& h = helper();
    PDFOpenRequest request;
    request.document = document;
    const int block = bytes.descriptor();
    HelperMessage reply;
    PDFOpenAnswer answer;
    opened.answer.outcome = PDFOutcome::kUnread;
    for (int attempt = 0; attempt < 2 && opened.answer.outcome == PDFOutcome::kUnread; ++attempt) {
        opened.answer.outcome = ready(h);
        if (opened.answer.outcome != PDFOutcome::kDone)
            return opened;
        opened.instance = h.instance;
        opened.answer.outcome = exchange(h, request, PDFOpenBounds(), {&block, 1}, answer, reply);
    }
    opened.answer.outcome = PDFOutcomeOfUnread(opened.answer.outcome);
    if (opened.answer.outcome != PDFOutcome::kDone)
        return opened;
    opened.answer = answer;
    opened.answer.outcome = answered(h, opened.answer.outcome);
    if (opened.answer.outcome != PDFOutcome::kDone || opened.answer.measured == 0)
        return opened;
    // The measured pages' sizes, exactly two doubles a page.
    if (opened.answer.measured > opened.answer.pages || reply.descriptors.size() != 1 ||
        opened.pageSizes.adopt(std::move(reply.descriptors[0])) != 0 ||
        opened.pageSizes.size() != std::size_t{opened.answer.measured} * 2 * sizeof(double)) {
        h.process.end();
        opened.answer.outcome = PDFOutcome::kNotADocument;
    }
    return opened;
}

PDFOutcome PDFHelperPixels(PDFHelperInstance instance, const PDFDrawRequest& request, SharedMemory& pixels) {
    Helper& h = helper();
    if (const PDFOutcome outcome = readyFor(h, instance); outcome != PDFOutcome::kDone)
        return outcome;
    const PixelRows rows = pixelRowsOf(request);
    PDFPixelsRequest asked;
    asked.bytes = rows.surface;
    asked.reservedFrom = rows.from;
    asked.reservedTo = rows.to;
    HelperMessage reply;
    PDFPixelsAnswer answer;
    PDFOutcome outcome = exchange(h, asked, PDFOpenBounds(), {}, answer, reply);
    if (outcome == PDFOutcome::kDone)
        outcome = answered(h, answer.outcome);
    if (outcome == PDFOutcome::kDone && !takePixels(reply, rows, pixels)) {
        h.process.end();
        return PDFOutcome::kNotADocument;
    }
    return outcome;
}

PDFOutcome PDFHelperDraw(PDFHelperInstance instance, const PDFDrawRequest& request, const SharedMemory& clips,
                         SharedMemory& drawn) {
    Helper& h = helper();
    if (const PDFOutcome outcome = readyFor(h, instance); outcome != PDFOutcome::kDone)
        return outcome;
    std::vector<int> blocks;
    if (request.clips > 0)
        blocks.push_back(clips.descriptor());
    HelperMessage reply;
    PDFDrawAnswer answer;
    PDFOutcome outcome = exchange(h, request, PDFDrawBounds(request), blocks, answer, reply);
    if (outcome != PDFOutcome::kDone)
        return outcome;
    outcome = answered(h, answer.outcome);
    if (outcome != PDFOutcome::kDone)
        return outcome;
    const bool taken = request.target == PDFTarget::kPixels
                           ? takePixels(reply, pixelRowsOf(request), drawn)
                           : reply.descriptors.size() == 1 && drawn.map(std::move(reply.descriptors[0])) == 0 &&
                                 drawn.size() == answer.operationBytes;
    if (!taken) {
        h.process.end();
        return PDFOutcome::kNotADocument;
    }
    return PDFOutcome::kDone;
}

PDFOutcome PDFOutcomeOfUnread(PDFOutcome outcome) {
    return outcome == PDFOutcome::kUnread ? helper().unreadAnswer : outcome;
}

PDFHelperInstance PDFHelperReady() {
    Helper& h = helper();
    return ready(h) == PDFOutcome::kDone ? h.instance : 0;
}

void PDFHelperClose(PDFHelperInstance instance, std::uint32_t document) {
    Helper& h = helper();
    if (!h.process.running() || h.instance != instance)
        return;
    PDFCloseRequest request;
    request.request = ++h.lastRequest;
    request.document = document;
    if (h.process.send(&request, sizeof request, {}, kStillMilliseconds) != 0)
        h.process.end();
}

void PDFHelperReapEnded() {
    Helper& h = helper();
    if (h.process.hasEnded())
        h.process.end();
}

void PDFHelperEnd() {
    Helper& h = helper();
    if (h.process.running())
        h.process.finish(kEndMilliseconds);
}
