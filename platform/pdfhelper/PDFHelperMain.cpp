// The PDF helper: the process of the plug-in's own in which poppler reads and draws PDF documents,
// so that what poppler does where it cannot allocate (it ends its process) ends this process and
// never the host's, and its memory is its own. Started by the plug-in (PDFHelperClient), it
// answers the requests of its channel one at a time until the plug-in closes it or ends. A page may
// be hostile: the helper reads documents only once sandboxed (PDFHelperSandbox).
#include "linux/HelperChannel.h"
#include "linux/HelperChild.h"
#include "pdfhelper/PDFHelperPages.h"
#include "pdfhelper/PDFHelperSandbox.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Each request (a document's opening, a page's drawing) may take this much processor time and
// grow the helper's own memory to this size; a page that runs away in poppler past either ends
// the helper and answers as a page that cannot be drawn, or as a want of memory. Far above what
// any page of the public test corpora takes (see the README).
constexpr int kRequestSeconds = 30;
constexpr std::uint64_t kRequestMemoryBytes = std::uint64_t{1} << 30;
// A host may lower the processor time (whole seconds, at least 1), never raise it.
constexpr char kSecondsKnob[] = "KESTRUM_PDF_PAGE_SECONDS";

int requestSeconds() {
    const char* knob = std::getenv(kSecondsKnob);
    char* end = nullptr;
    const long lowered = knob != nullptr ? std::strtol(knob, &end, 10) : 0;
    return knob != nullptr && *knob != '\0' && *end == '\0' && lowered >= 1 && lowered < kRequestSeconds
               ? static_cast<int>(lowered)
               : kRequestSeconds;
}

} // namespace

int main() {
    if (BeginHelper() != 0)
        return 1;
    const int seconds = requestSeconds();
    // Its fonts loaded and its sandbox entered before the first document is read.
    PDFHelperPages pages(PreparePDFHelper());
    for (;;) {
        HelperMessage message;
        HelperOutcomeRecord record;
        int error = 0;
        pages.waitForRequest(kHelperChannel);
        const HelperPacket packet = ReceiveHelperPacket(kHelperChannel, true, message, record, error);
        if (packet == HelperPacket::kEnd)
            return 0;
        if (packet != HelperPacket::kMessage || BoundHelperRequest(seconds, kRequestMemoryBytes) != 0 ||
            !pages.answer(message, kHelperChannel))
            return 1;
    }
}
