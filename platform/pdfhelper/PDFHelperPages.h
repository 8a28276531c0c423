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
    bool pixels(const PDFPixelsRequest& request, int channel);
    // The block of pixels made ready for a surface of `bytes`, its pages from `from` up to `to`
    // reserved: the one kept from the draws before where it is of about that size, whose pages are
    // then neither reserved nor mapped and faulted in again: 0, or the errno value.
    int readyPixels(std::size_t bytes, std::size_t from, std::size_t to);

    PDFOutcome mReady;
    std::map<std::uint32_t, std::unique_ptr<Document>> mDocuments;
    std::unique_ptr<Document> mKept; // see kKeptDocument
    // The block the pages are drawn on, the helper's own: the plug-in holds it only while it copies
    // a box in or out, so that the helper's end frees it.
    SharedMemory mPixels;
    bool mPixelsLent = false;   // the host copies a box into it, for the draw that follows
};
