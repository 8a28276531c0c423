/*
 * Copies a finished PDF, held as bytes in a string, into an OLE memory stream and wraps that in a
 * write stream marked with its size and the PDF format. Each failure is reported to the caller's
 * error owner and answered with null. The number ending the reported location names the step: 1
 * creating the stream, 2 filling it, 3 allocating the target.
 */
#include "pdf/pzPDFStreamDelivery.h"

#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"
#include "io/pzImageOLD.h"
#include "windows/io/pzWriteStreamWIN.h"

#include "windows/ole/ObjIdl.h"

#include <algorithm>
#include <new>

namespace {

// Releases the stream on every path.
struct StreamRef {
    IStream* stream = nullptr;
    ~StreamRef() {
        if (stream)
            stream->Release();
    }
};

// Writes the whole document, in pieces that a 32-bit count can carry.
HRESULT writeAll(IStream* stream, const std::string& document) {
    // A document of 2.5 GiB goes out as pieces of 1, 1 and 0.5 GiB; an empty one skips the loop
    // and succeeds.
    constexpr std::size_t kPiece = std::size_t{1} << 30;
    for (std::size_t at = 0; at < document.size(); at += kPiece) {
        const auto count = static_cast<ULONG>(std::min(kPiece, document.size() - at));
        ULONG written = 0;
        const HRESULT result = stream->Write(document.data() + at, count, &written);
        if (FAILED(result))
            return result;
        // A stream may report success after a short write, so without this test a truncated PDF
        // would pass as whole.
        if (written != count)
            return STG_E_MEDIUMFULL;
    }
    return S_OK;
}

} // namespace

std::unique_ptr<pzWriteStreamMAC> pzMakePDFStream(const std::string& document, float width, float height,
                                                  pzErrorOwner& reporter, const std::wstring& className) {
    StreamRef ole;
    if (FAILED(CreateStreamOnHGlobal(nullptr, 1, &ole.stream)) || ole.stream == nullptr) {
        reporter.setError(pzError::kOutOfMemory, className + L"/writeToStream/1");
        return nullptr;
    }
    if (FAILED(writeAll(ole.stream, document))) {
        reporter.setError(pzError::kOutOfMemory, className + L"/writeToStream/2");
        return nullptr;
    }
    std::unique_ptr<pzWriteStreamWIN> target;
    try {
        target = std::make_unique<pzWriteStreamWIN>();
    } catch (const std::bad_alloc&) {
        reporter.setError(pzError::kOutOfMemory, className + L"/writeToStream/3");
        return nullptr;
    }
    target->setWidth(width);
    target->setHeight(height);
    target->setFormatID(pzImageOLD::kPDF);
    target->storeData(ole.stream);
    // An error inside the target is passed on to the reporter, because the target itself is
    // destroyed on this return.
    if (target->isError()) {
        reporter.setError(target->getError());
        return nullptr;
    }
    return target;
}
