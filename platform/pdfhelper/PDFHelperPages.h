#pragma once

// The PDF helper's own side: the documents the plug-in opened in it, read and drawn with poppler.
// poppler and its libraries (GLib, cairo) are loaded at the first document, so that a helper that
// cannot map them says why (no memory, or no library) instead of ending at its start.
#include "linux/Descriptor.h"
#include "linux/HelperChannel.h"
#include "linux/SharedMemory.h"
#include "pdfhelper/PDFHelperProtocol.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

class PDFHelperPages {
public:
    // `ready`: kDone, or what every document is answered with instead (see PreparePDFHelper).
    explicit PDFHelperPages(PDFOutcome ready);
    ~PDFHelperPages();
    PDFHelperPages(const PDFHelperPages&) = delete;
    PDFHelperPages& operator=(const PDFHelperPages&) = delete;

    // Answers one request on the channel (a close needs no answer): false where the request is
    // none of ours or its answer could not be sent, after which the helper ends.
    bool answer(HelperMessage& request, int channel);

    // Waits until the channel has a request to read, giving back the block of pixels kept mapped
    // once none has come for a while.
    void waitForRequest(int channel);

private:
    struct Document;

    bool open(const PDFOpenRequest& request, HelperMessage& message, int channel);
    bool draw(const PDFDrawRequest& request, HelperMessage& message, int channel);
    // Maps the block of pixels a draw was sent with, unless it is the very block mapped for the
    // draw before (the plug-in keeps its block from one request to the next), whose pages are then
    // not mapped and faulted in again: 0, or the errno value.
    int mapPixels(Descriptor block);

    PDFOutcome mReady;
    std::map<std::uint32_t, std::unique_ptr<Document>> mDocuments;
    std::unique_ptr<Document> mKept; // see kKeptDocument
    SharedMemory mPixels;   // the block of the last draw's pixels, the plug-in's
};
