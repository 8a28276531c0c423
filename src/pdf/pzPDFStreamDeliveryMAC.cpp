/*
 * Wraps a finished PDF document in a newly allocated host stream, with its size and format id, and
 * passes ownership to the caller.
 */
#include "pdf/pzPDFStreamDelivery.h"

#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzImageOLD.h"

#include <new>

std::unique_ptr<pzWriteStreamMAC> pzMakePDFStream(const std::string& document, float width, float height,
                                                  pzErrorOwner& reporter, const std::wstring& className) {
    try {
        auto stream = std::make_unique<pzWriteStreamMAC>();
        stream->storeData(reinterpret_cast<const unsigned char*>(document.data()), document.size());
        stream->setWidth(width);
        stream->setHeight(height);
        stream->setFormatID(pzImageOLD::kPDF);
        return stream;
    } catch (const std::bad_alloc&) {
        // Covers a failed allocation of the stream object or within the calls on it; other
        // exceptions pass through to the caller.
        reporter.setError(pzError::kOutOfMemory, className + L"/writeToStream/3");
        return nullptr;
    }
}
