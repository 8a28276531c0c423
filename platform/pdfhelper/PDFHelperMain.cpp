// The PDF helper: the process of the plug-in's own in which poppler reads and draws PDF documents,
// so that what poppler does where it cannot allocate (it ends its process) ends this process and
// never the host's, and its memory is its own. Started by the plug-in (PDFHelperClient), it
// answers the requests of its channel one at a time until the plug-in closes it or ends.
#include "linux/HelperChannel.h"
#include "linux/HelperChild.h"
#include "pdfhelper/PDFHelperPages.h"
#include "pdfhelper/PDFHelperFonts.h"

#include <string>
#include <vector>

int main() {
    if (BeginHelper() != 0)
        return 1;
    // The fonts loaded at the start, where the helper holds only its channel: loaded later, with a
    // document's and its pixels' blocks held, they had fewer descriptors than the host had left.
    std::vector<std::string> read;
    PDFHelperPages pages(LoadPDFHelperFonts(read));
    for (;;) {
        HelperMessage message;
        HelperOutcomeRecord record;
        int error = 0;
        const HelperPacket packet = ReceiveHelperPacket(kHelperChannel, true, message, record, error);
        if (packet == HelperPacket::kEnd)
            return 0;
        if (packet != HelperPacket::kMessage || !pages.answer(message, kHelperChannel))
            return 1;
    }
}
