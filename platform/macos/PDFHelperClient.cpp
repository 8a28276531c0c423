#include "macos/PDFHelperClient.h"

#include "linux/FontConfiguration.h"
#include "linux/HelperProcess.h"
#include "linux/Requests.h"

#include <dlfcn.h>

#include <cerrno>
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
// processor time and memory each request may take in it (see PDFHelperMain).
constexpr int kStillMilliseconds = 5000;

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

// How a helper that ended in a request answers it: out of memory where an allocation of its failed
// or the kernel killed it (as its out-of-memory killer does), a page that cannot be drawn otherwise.
PDFOutcome endedOutcome(const HelperOutcome& outcome) {
    const bool memory = outcome.allocationFailed || outcome.end == HelperOutcome::End::kKilled;
    return memory ? PDFOutcome::kOutOfMemory : PDFOutcome::kNotADocument;
}

// Whether a receive failed because the helper said what is no message of ours (a packet too large
// or of no kind of ours) or because the host had no room for the descriptors sent with it: not
// the channel lost with the helper, whose end says what became of the request.
bool isRefusedMessage(int error) {
    return error == EMSGSIZE || error == EPROTO || error == EMFILE;
}

// Sends the request, numbered, and reads its answer: one message of exactly an answer's size, of
// the request's kind and number. A helper that ends meanwhile, or whose channel fails (its end
// reset as the kernel kills it with the request unread), answers by how it ended. One that answers
// what is no answer to this request (another kind, a stale or an extra answer, another size), is
// still past kStillMilliseconds, or ran out of memory (its heap is not to be trusted after) is
// ended: the next use starts another. One given up on is a page that cannot be drawn, whatever its
// end then looks like.
template <typename Request, typename Answer>
PDFOutcome exchange(Helper& h, Request request, std::span<const int> blocks, Answer& answer, HelperMessage& reply) {
    request.request = ++h.lastRequest;
    if (const int error = h.process.send(&request, sizeof request, blocks, kStillMilliseconds); error != 0) {
        h.process.end();   // it has ended, or cannot be reached: how it ended
        return error == ETIMEDOUT ? PDFOutcome::kNotADocument : endedOutcome(h.process.outcome());
    }
    const HelperProcess::Received received = h.process.receive(reply, -1, kStillMilliseconds);
    if (received == HelperProcess::Received::kMessage && reply.bytes.size() == sizeof answer) {
        std::memcpy(&answer, reply.bytes.data(), sizeof answer);
        if (answer.kind == request.kind && answer.request == request.request)
            return PDFOutcome::kDone;
    }
    if (received == HelperProcess::Received::kEnded)
        return endedOutcome(h.process.outcome());
    const bool channelLost = received == HelperProcess::Received::kError && !isRefusedMessage(h.process.error());
    h.process.end();
    return channelLost ? endedOutcome(h.process.outcome()) : PDFOutcome::kNotADocument;
}

// The outcome the answer gives, the helper ended where that is a want of memory or of poppler, or
// where the fonts it holds are no longer the machine's.
PDFOutcome answered(Helper& h, PDFOutcome outcome) {
    if (outcome == PDFOutcome::kOutOfMemory || outcome == PDFOutcome::kNoRenderer ||
        outcome == PDFOutcome::kFontsChanged)
        h.process.end();
    return outcome;
}

} // namespace

PDFHelperOpened PDFHelperOpen(std::uint32_t document, const SharedMemory& bytes) {
    PDFHelperOpened opened;
    Helper& h = helper();
    opened.answer.outcome = ready(h);
    if (opened.answer.outcome != PDFOutcome::kDone)
        return opened;
    opened.instance = h.instance;
    PDFOpenRequest request;
    request.document = document;
    const int block = bytes.descriptor();
    HelperMessage reply;
    PDFOpenAnswer answer;
    opened.answer.outcome = exchange(h, request, {&block, 1}, answer, reply);
    if (opened.answer.outcome != PDFOutcome::kDone)
        return opened;
    opened.answer = answer;
    opened.answer.outcome = answered(h, opened.answer.outcome);
    if (opened.answer.outcome != PDFOutcome::kDone || opened.answer.measured == 0)
        return opened;
    // The measured pages' sizes, exactly two doubles a page.
    if (opened.answer.measured > opened.answer.pages || reply.descriptors.size() != 1 ||
        opened.pageSizes.map(std::move(reply.descriptors[0])) != 0 ||
        opened.pageSizes.size() != std::size_t{opened.answer.measured} * 2 * sizeof(double)) {
        h.process.end();
        opened.answer.outcome = PDFOutcome::kNotADocument;
    }
    return opened;
}

PDFOutcome PDFHelperDraw(PDFHelperInstance instance, const PDFDrawRequest& request, const SharedMemory& pixels,
                         const SharedMemory& clips, SharedMemory& operations) {
    Helper& h = helper();
    if (!h.process.running() || h.instance != instance)
        return PDFOutcome::kNotADocument;
    if (const PDFOutcome outcome = ready(h); outcome != PDFOutcome::kDone || h.instance != instance)
        return outcome == PDFOutcome::kDone ? PDFOutcome::kNotADocument : outcome;
    std::vector<int> blocks;
    if (request.target == PDFTarget::kPixels)
        blocks.push_back(pixels.descriptor());
    if (request.clips > 0)
        blocks.push_back(clips.descriptor());
    HelperMessage reply;
    PDFDrawAnswer answer;
    PDFOutcome outcome = exchange(h, request, blocks, answer, reply);
    if (outcome != PDFOutcome::kDone)
        return outcome;
    outcome = answered(h, answer.outcome);
    if (outcome != PDFOutcome::kDone)
        return outcome;
    // The pixels as the helper left them when it answered: nothing it writes afterwards reaches
    // them. A block it still maps for writing, or sealed so that it cannot be sealed, is refused.
    if (request.target == PDFTarget::kPixels) {
        if (pixels.sealAgainstWriting() == 0)
            return PDFOutcome::kDone;
        h.process.end();
        return PDFOutcome::kNotADocument;
    }
    if (reply.descriptors.size() != 1 || operations.map(std::move(reply.descriptors[0])) != 0 ||
        operations.size() != answer.operationBytes) {
        h.process.end();
        return PDFOutcome::kNotADocument;
    }
    return PDFOutcome::kDone;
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
