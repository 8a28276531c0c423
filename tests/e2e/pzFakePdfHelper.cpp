// A PDF helper that answers as the plug-in's own does up to a point and then falls silent, put
// beside a copy of the plug-in's library in place of its helper. PZ_FAKE_PDF_HELPER says where:
// "open", it never reads its channel; "draw", it answers the opening of any document as one page
// of 100 x 100 pt and never answers a page's drawing. Silent, it takes no processor time, as a
// helper waiting on what never comes; it ends when the host hangs up.
#include "linux/HelperChannel.h"
#include "linux/SharedMemory.h"
#include "pdfhelper/PDFHelperProtocol.h"

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void waitForHangUp() {
    pollfd channel{kHelperChannel, 0, 0};
    while (::poll(&channel, 1, -1) <= 0) {
    }
}

} // namespace

int main() {
    const char* where = std::getenv("PZ_FAKE_PDF_HELPER");
    const std::string silentAt = where != nullptr ? where : "open";
    for (;;) {
        if (silentAt == "open")
            waitForHangUp();
        HelperMessage message;
        HelperOutcomeRecord record;
        int error = 0;
        if (ReceiveHelperPacket(kHelperChannel, true, message, record, error) != HelperPacket::kMessage)
            return 0;
        PDFMessageKind kind{};
        if (message.bytes.size() >= sizeof kind)
            std::memcpy(&kind, message.bytes.data(), sizeof kind);
        if (kind == PDFMessageKind::kDraw)
            waitForHangUp();
        if (kind != PDFMessageKind::kOpen)
            continue;
        PDFOpenAnswer answer;
        answer.pages = 1;
        answer.measured = 1;
        SharedMemory sizes;
        const double box[2] = {100, 100};
        if (sizes.create(sizeof box) != 0)
            return 1;
        std::memcpy(sizes.data(), box, sizeof box);
        const int block = sizes.descriptor();
        SendHelperMessage(kHelperChannel, &answer, sizeof answer, {&block, 1}, true);
    }
}
