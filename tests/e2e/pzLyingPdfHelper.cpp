// A PDF helper that lies to the plug-in in the one way PZ_LYING_HELPER names, put beside a copy of
// the plug-in's library in place of its helper. It answers as the real helper does otherwise: each
// document opens with one page of 100 x 100 pt, the block of pixels is made as the plug-in asks,
// and each page is "drawn" by painting every pixel of the block opaque green. The ways:
//   box=W,H       the page measures W x H pt (1e40, inf, nan, ...)
//   pages=N       the document has N pages, each measured: the first of 100 x 100 pt, the others of
//                 0 x 0 in a block of N sizes that holds memory for the first alone
//   outside       paints as many bytes as a whole surface of the request's size holds as well, from
//                 the block's start, as if the block held the whole surface
//   late-write    keeps the block's descriptor after its answer and, as the plug-in's next message
//                 comes (once the plug-in has taken the pixels it answered), writes red into the
//                 block; PZ_LYING_HELPER_NOTES names a file where it notes "refused" or "written"
//   cut           tries to shrink the block to nothing, to grow it and to seal it against the
//                 plug-in's writing before it paints; notes "refused" where every one failed
//   small-block   makes the block of pixels a page smaller than asked
//   large-block   makes it larger than twice what was asked and than a kept plug-in may keep
//   unsealed      makes it without its seals, so that it could be cut under the plug-in's mapping
//   unreserved    makes it without the pages under the box, which the plug-in's copy would take
//   wrong-kind    answers a draw with an answer of the opening's kind, of a draw's size
//   wrong-number  answers a draw with the number of another request
//   extra         answers each draw twice
//   die-unread    answers its first opening, leaves what comes next unread, and is killed (SIGKILL)
// and in these it takes more than a drawing's bounds, never answering the drawing:
//   trickle       takes 5 ms of processor time each second
//   thread        a second thread takes processor time for ever, the first waits
//   raise         raises its soft limit of processor time to its hard one, then takes time for ever
//   shut          shuts its sending side, deaf to the host's hang-up, and waits
// or answers it honestly after taking its time, or noting its limits:
//   cost=N        takes N nanoseconds of processor time for each pixel of the box, then paints
//   limits        notes "data D cpu C", its soft limits of memory and processor time, at a drawing
#include "linux/HelperChannel.h"
#include "linux/HelperChild.h"
#include "linux/SharedMemory.h"
#include "pdfhelper/PDFHelperProtocol.h"
#include "support/pzProcessorTime.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::string gWay;

bool send(const void* answer, std::size_t bytes, std::span<const int> blocks = {}) {
    return SendHelperMessage(kHelperChannel, answer, bytes, blocks, true) == 0;
}

bool open(const PDFOpenRequest& request) {
    double sizes[2] = {100, 100};
    if (gWay.rfind("box=", 0) == 0) {
        const std::string box = gWay.substr(4);
        sizes[0] = std::strtod(box.c_str(), nullptr);
        sizes[1] = std::strtod(box.substr(box.find(',') + 1).c_str(), nullptr);
    }
    std::uint32_t pages = 1;
    if (gWay.rfind("pages=", 0) == 0)
        pages = static_cast<std::uint32_t>(std::strtoul(gWay.c_str() + 6, nullptr, 10));
    SharedMemory block;
    if (block.create(std::size_t{pages} * sizeof sizes) != 0)
        return false;
    std::memcpy(block.data(), sizes, sizeof sizes);
    PDFOpenAnswer answer;
    answer.request = request.request;
    answer.pages = pages;
    answer.measured = pages;
    const int descriptor = block.descriptor();
    if (!send(&answer, sizeof answer, {&descriptor, 1}))
        return false;
    if (gWay == "die-unread") {
        std::this_thread::sleep_for(500ms);   // the plug-in's next request waits unread meanwhile
        ::raise(SIGKILL);
    }
    return true;
}

// Every byte of the block's pixels (ARGB32 as cairo keeps them) in one colour, through the
// descriptor: `count` bytes from the block's start, however many of them the block takes.
void paint(int block, std::size_t count, std::uint32_t colour) {
    std::vector<std::uint32_t> pixels(count / 4, colour);
    (void)!::pwrite(block, pixels.data(), pixels.size() * 4, 0);
}

void note(const std::string& what) {
    if (const char* notes = std::getenv("PZ_LYING_HELPER_NOTES"))
        std::ofstream(notes) << what << '\n';
}

// Its soft limits of memory and processor time, as the host set them for the request.
std::string limits() {
    rlimit data{};
    rlimit cpu{};
    ::getrlimit(RLIMIT_DATA, &data);
    ::getrlimit(RLIMIT_CPU, &cpu);
    return "data " + std::to_string(data.rlim_cur) + " cpu " + std::to_string(cpu.rlim_cur);
}

[[noreturn]] void waitForEver() {
    for (;;)
        ::pause();
}

// The ways past a drawing's bounds: each never answers.
void overrun() {
    if (gWay == "trickle") {
        for (;;) {
            pztest::takeProcessorTime(5ms);
            std::this_thread::sleep_for(995ms);
        }
    }
    if (gWay == "thread") {
        std::thread(pztest::takeProcessorTimeForEver).detach();
        waitForEver();
    }
    if (gWay == "raise") {
        rlimit cpu{};
        ::getrlimit(RLIMIT_CPU, &cpu);
        cpu.rlim_cur = cpu.rlim_max;
        ::setrlimit(RLIMIT_CPU, &cpu);
        pztest::takeProcessorTimeForEver();
    }
    if (gWay == "shut") {
        ::signal(SIGIO, SIG_IGN);
        ::shutdown(kHelperChannel, SHUT_WR);
        waitForEver();
    }
}

constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kRed = 0xffff0000;

// The block of pixels made for the plug-in, which each draw paints, and its descriptor.
SharedMemory gPixels;
Descriptor gBlock;
// The block of the draw answered last, kept for a write after its answer (late-write).
Descriptor gLateBlock;

// The block of pixels as the plug-in asks for it, or as the way lies about it: 0, or the errno value.
int makePixels(const PDFPixelsRequest& request) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    auto bytes = static_cast<std::size_t>(request.bytes);
    if (gWay == "small-block")
        bytes -= std::min(bytes - 1, page);
    if (gWay == "large-block")
        bytes = std::max(bytes * 2, kMostKeptBytes) + page;
    if (gWay == "unsealed") {
        // Made and sized by hand, its pages taken by a write of every byte.
        gBlock.reset(::memfd_create("pixels", MFD_CLOEXEC));
        const std::vector<unsigned char> cleared(bytes);
        return gBlock && ::pwrite(gBlock.get(), cleared.data(), bytes, 0) == static_cast<ssize_t>(bytes) ? 0 : EIO;
    }
    if (const int error = gPixels.create(bytes); error != 0)
        return error;
    gBlock.reset(::fcntl(gPixels.descriptor(), F_DUPFD_CLOEXEC, 0));
    return gWay == "unreserved" ? 0 : gPixels.reserve(static_cast<std::size_t>(request.reservedFrom),
                                                      std::min(bytes, static_cast<std::size_t>(request.reservedTo)));
}

bool pixels(const PDFPixelsRequest& request) {
    PDFPixelsAnswer answer;
    answer.request = request.request;
    if (makePixels(request) != 0)
        return false;
    const int block = gBlock.get();
    return send(&answer, sizeof answer, {&block, 1});
}

void writeLate() {
    if (!gLateBlock)
        return;
    const auto size = static_cast<std::size_t>(::lseek(gLateBlock.get(), 0, SEEK_END));
    const std::vector<std::uint32_t> red(size / 4, kRed);
    note(::pwrite(gLateBlock.get(), red.data(), size, 0) < 0 ? "refused" : "written");
    gLateBlock.reset();
}

// Whether the block refuses to be cut, grown, or sealed against its maker's writing.
bool refusesChange(int block, std::size_t size) {
    return ::ftruncate(block, 0) != 0 && ::ftruncate(block, static_cast<off_t>(size * 2)) != 0 &&
           ::fcntl(block, F_ADD_SEALS, F_SEAL_WRITE) != 0 &&
           static_cast<std::size_t>(::lseek(block, 0, SEEK_END)) == size;
}

bool draw(const PDFDrawRequest& request) {
    overrun();
    if (gWay == "limits")
        note(limits());
    if (gWay.rfind("cost=", 0) == 0)
        pztest::takeProcessorTime(std::chrono::nanoseconds(std::strtoll(gWay.c_str() + 5, nullptr, 10) *
                                         std::int64_t{request.boxWidth} * request.boxHeight));
    const int block = gBlock.get();
    const auto size = static_cast<std::size_t>(::lseek(block, 0, SEEK_END));
    const std::size_t surface = static_cast<std::size_t>(request.stride) * static_cast<std::size_t>(request.height);
    if (gWay == "cut")
        note(refusesChange(block, size) ? "refused" : "changed");
    paint(block, size, kGreen);
    if (gWay == "outside")
        paint(block, surface, kGreen);
    PDFDrawAnswer answer;
    answer.request = request.request;
    if (gWay == "wrong-kind")
        answer.kind = PDFMessageKind::kOpen;
    if (gWay == "wrong-number")
        answer.request = request.request + 1;
    if (!send(&answer, sizeof answer, {&block, 1}) || (gWay == "extra" && !send(&answer, sizeof answer, {&block, 1})))
        return false;
    if (gWay == "late-write")
        gLateBlock.reset(::fcntl(block, F_DUPFD_CLOEXEC, 0));
    return true;
}

} // namespace

int main() {
    if (BeginHelper() != 0)
        return 1;
    if (const char* way = std::getenv("PZ_LYING_HELPER"))
        gWay = way;
    for (;;) {
        HelperMessage message;
        HelperOutcomeRecord record;
        int error = 0;
        const HelperPacket packet = ReceiveHelperPacket(kHelperChannel, true, message, record, error);
        if (packet == HelperPacket::kEnd)
            return 0;
        PDFMessageKind kind{};
        if (packet != HelperPacket::kMessage || message.bytes.size() < sizeof kind)
            return 1;
        writeLate();
        std::memcpy(&kind, message.bytes.data(), sizeof kind);
        bool going = true;
        if (kind == PDFMessageKind::kOpen && message.bytes.size() == sizeof(PDFOpenRequest)) {
            PDFOpenRequest request;
            std::memcpy(&request, message.bytes.data(), sizeof request);
            going = open(request);
        } else if (kind == PDFMessageKind::kDraw && message.bytes.size() == sizeof(PDFDrawRequest)) {
            PDFDrawRequest request;
            std::memcpy(&request, message.bytes.data(), sizeof request);
            going = draw(request);
        } else if (kind == PDFMessageKind::kPixels && message.bytes.size() == sizeof(PDFPixelsRequest)) {
            PDFPixelsRequest request;
            std::memcpy(&request, message.bytes.data(), sizeof request);
            going = pixels(request);
        }
        if (!going)
            return 1;
    }
}
