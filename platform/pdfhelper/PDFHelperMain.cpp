// The PDF helper: the process of the plug-in's own in which poppler reads and draws PDF documents,
// so that what poppler does where it cannot allocate (it ends its process) ends this process and
// never the host's, and its memory is its own. Started by the plug-in (PDFHelperClient), it
// answers the requests of its channel one at a time until the plug-in closes it or ends. A page may
// be hostile: the helper reads documents only once sandboxed (PDFHelperSandbox), and runs under the
// bounds the plug-in sets on it for each request (processor time, its own memory), which it
// cannot raise there.
#include "linux/HelperChannel.h"
#include "linux/HelperChild.h"
#include "pdfhelper/PDFHelperPages.h"
#include "pdfhelper/PDFHelperSandbox.h"

int main() {
    if (BeginHelper() != 0)
        return 1;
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
        if (packet != HelperPacket::kMessage || !pages.answer(message, kHelperChannel))
            return 1;
    }
}
