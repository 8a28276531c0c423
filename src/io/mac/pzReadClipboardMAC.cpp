/*
 * Measures and draws the picture on the clipboard, choosing the flavour anew for each measurement
 * and each drawing. The method for that flavour has readFlavour copy the bytes into an owned
 * handle, then opens the document, picture or image from them. Drawing repeats it over the cells
 * through pzDrawPictureCells. Measured sizes go to the base class, where -1 stands for not
 * measured. Failures become errors with a numbered location, of which readFlavour uses 1 to 6
 * under the name of the method that called it.
 */
#include "io/mac/pzReadClipboardMAC.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/mac/pzClipboardTypes.h"
#include "io/mac/pzPDFDocumentCheck.h"
#include "io/mac/pzPictureCells.h"
#include "io/mac/pzQuartzRefs.h"
#include "io/mac/pzQuickTimeChecks.h"
#include "io/pzImageOLD.h"

#include "macos/Scrap.h"

namespace {

std::wstring at(const wchar_t* operation, int number) {
    // The operation drawPDF with 7 gives pzReadClipboardMAC/drawPDF/7.
    return std::wstring(pzReadClipboardMAC::kClassName) + L"/" + operation + L"/" + std::to_wstring(number);
}

bool isPictureFormat(std::int16_t formatID) {
    return formatID == pzImageOLD::kPDF || formatID == pzImageOLD::kPCT || formatID == pzImageOLD::kJPG;
}

// The first supported flavour on the clipboard, in the order of preference.
std::int16_t preferredFormat() {
    for (const std::int16_t format : {pzImageOLD::kPDF, pzImageOLD::kPCT, pzImageOLD::kJPG}) {
        if (pzReadClipboardMAC::isFormatID(format))
            return format;
    }
    return pzImageOLD::kUnknown;
}

} // namespace

pzReadClipboardMAC::pzReadClipboardMAC() = default;

pzReadClipboardMAC::~pzReadClipboardMAC() = default;

bool pzReadClipboardMAC::isFormatID(std::int16_t formatID) {
    // An id of any other format answers false before the clipboard is asked, even if its flavour
    // is there.
    if (!isPictureFormat(formatID))
        return false;
    ScrapRef scrap = nullptr;
    if (GetCurrentScrap(&scrap) != noErr)
        return false;
    ScrapFlavorFlags flags = 0;
    // Asking for the flags is enough to learn that the flavour exists; no data is fetched.
    return GetScrapFlavorFlags(scrap, pzClipboardTypeOf(formatID).scrapType, &flags) == noErr;
}

bool pzReadClipboardMAC::verifyType() {
    return isFormatID(pzImageOLD::kPDF) || isFormatID(pzImageOLD::kPCT) || isFormatID(pzImageOLD::kJPG);
}

pzQuartz::OwnedHandle pzReadClipboardMAC::readFlavour(std::int16_t formatID, const wchar_t* operation) {
    const ScrapFlavorType type = pzClipboardTypeOf(formatID).scrapType;
    ScrapRef scrap = nullptr;
    if (const OSStatus status = GetCurrentScrap(&scrap); status != noErr) {
        setError(pzError::kClipboardError, static_cast<std::int16_t>(status), at(operation, 1));
        return nullptr;
    }
    ScrapFlavorFlags flags = 0;
    if (const OSStatus status = GetScrapFlavorFlags(scrap, type, &flags); status != noErr) {
        setError(pzError::kClipboardError, static_cast<std::int16_t>(status), at(operation, 2));
        return nullptr;
    }
    Size count = 0;
    // An empty flavour fails here too, so the handle below is not made with a size of 0.
    if (const OSStatus status = GetScrapFlavorSize(scrap, type, &count); status != noErr || count <= 0) {
        setError(pzError::kClipboardError, static_cast<std::int16_t>(status), at(operation, 3));
        return nullptr;
    }
    pzQuartz::OwnedHandle bytes(NewHandle(count));
    // MemError tells about the latest Memory Manager call, so it is read directly after NewHandle.
    // A null handle without memFullErr gets location 5 instead.
    if (MemError() == memFullErr) {
        setError(pzError::kOutOfMemory, memFullErr, at(operation, 4));
        return nullptr;
    }
    if (bytes == nullptr) {
        setError(pzError::kClipboardError, at(operation, 5));
        return nullptr;
    }
    // count goes in as the room in the handle and comes back as the bytes delivered.
    if (const OSStatus status = GetScrapFlavorData(scrap, type, &count, *bytes); status != noErr) {
        setError(pzError::kClipboardError, static_cast<std::int16_t>(status), at(operation, 6));
        return nullptr;
    }
    // providerOf takes its length from the handle, so surplus bytes would be passed on as picture
    // data. With 1000 bytes announced and 900 delivered, the handle shrinks to 900.
    if (count < GetHandleSize(bytes.get()))
        SetHandleSize(bytes.get(), count);
    return bytes;
}

void pzReadClipboardMAC::calculateDimension() {
    // Reset first, so a failure or a clipboard without a supported picture leaves -1 and not the
    // size of an earlier picture. The second case sets no error.
    setDimension(-1, -1);
    switch (preferredFormat()) {
    case pzImageOLD::kPDF: calculateDimensionPDF(); break;
    case pzImageOLD::kPCT: calculateDimensionPict(); break;
    case pzImageOLD::kJPG: calculateDimensionImage(); break;
    default: break;
    }
}

void pzReadClipboardMAC::calculateDimensionPDF() {
    const auto bytes = readFlavour(pzImageOLD::kPDF, L"calculateDimensionPDF");
    if (bytes == nullptr)
        return;
    // The provider reads the bytes in place; their holder is declared before provider and document
    // and is therefore released last.
    pzQuartz::Provider provider = pzQuartz::providerOf(bytes.get());
    if (provider == nullptr) {
        setError(pzError::kClipboardError, at(L"calculateDimensionPDF", 7));
        return;
    }
    const pzQuartz::PDFDocument document(CGPDFDocumentCreateWithProvider(provider.get()));
    // Gives up only this method's reference; a Quartz document retains the provider it was created
    // from.
    provider.reset();
    if (document == nullptr) {
        setError(pzError::kClipboardError, at(L"calculateDimensionPDF", 8));
        return;
    }
    if (CGPDFDocumentGetNumberOfPages(document.get()) == 0) {
        setError(pzError::kClipboardError, at(L"calculateDimensionPDF", 9));
        return;
    }
    // Pages count from 1. The casts below cut fractions: a box of 595.28 x 841.89 is stored as 595
    // x 841.
    const CGRect box = CGPDFPageGetBoxRect(CGPDFDocumentGetPage(document.get(), 1), kCGPDFMediaBox);
    setDimension(static_cast<std::int32_t>(box.size.width), static_cast<std::int32_t>(box.size.height));
}

void pzReadClipboardMAC::calculateDimensionPict() {
    const auto bytes = readFlavour(pzImageOLD::kPCT, L"calculateDimensionPict");
    if (bytes == nullptr)
        return;
    pzQuartz::Provider provider = pzQuartz::providerOf(bytes.get());
    if (provider == nullptr) {
        setError(pzError::kClipboardError, at(L"calculateDimensionPict", 7));
        return;
    }
    const pzQuartz::Picture picture(QDPictCreateWithProvider(provider.get()));
    if (picture == nullptr) {
        setError(pzError::kClipboardError, at(L"calculateDimensionPict", 8));
        return;
    }
    const CGRect bounds = QDPictGetBounds(picture.get());
    // A side below 1 would be cut to 0 by the casts below.
    if (bounds.size.width < 1.0F || bounds.size.height < 1.0F) {
        setError(pzError::kClipboardError, at(L"calculateDimensionPict", 9));
        return;
    }
    setDimension(static_cast<std::int32_t>(bounds.size.width), static_cast<std::int32_t>(bounds.size.height));
}

void pzReadClipboardMAC::calculateDimensionImage() {
    const auto bytes = readFlavour(pzImageOLD::kJPG, L"calculateDimensionImage");
    if (bytes == nullptr)
        return;
    // Measured from its header, as a file is: the picture is decoded once, when it is drawn.
    Rect bounds{};
    const ComponentResult result = pzNaturalBoundsOf(bytes.get(), bounds);
    if (result == memFullErr) { // told as no memory for the flavour's buffer is
        setError(pzError::kOutOfMemory, memFullErr, at(L"calculateDimensionImage", 4));
        return;
    }
    if (result != noErr) {
        setError(pzError::kClipboardError, at(L"calculateDimensionImage", 8));
        return;
    }
    // A Rect holds edges, not sizes: left 10 and right 650 give a width of 640.
    setDimension(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

std::int32_t pzReadClipboardMAC::getWidth() {
    // Measures only while no width is stored. A clipboard without a supported picture sets no
    // error, still answers -1 and is measured again at the next call.
    if (storedWidth() == -1) {
        calculateDimension();
        if (isError())
            return -1;
    }
    return storedWidth();
}

std::int32_t pzReadClipboardMAC::getHeight() {
    if (storedHeight() == -1) {
        calculateDimension();
        if (isError())
            return -1;
    }
    return storedHeight();
}

void pzReadClipboardMAC::getDimension(std::int32_t* size) {
    if (storedWidth() == -1 || storedHeight() == -1)
        calculateDimension();
    // With an error set both values are -1, even if a size is stored. The caller's array needs
    // room for two values.
    size[0] = isError() ? -1 : storedWidth();
    size[1] = isError() ? -1 : storedHeight();
}

void pzReadClipboardMAC::draw(CGContext* context, const float* destination) {
    // The destination's size moved to 0, 0: {10, 20, 110, 70} becomes {0, 0, 100, 50}, which makes
    // one cell as large as the destination.
    const float anchor[4] = {0.0F, 0.0F, destination[2] - destination[0], destination[3] - destination[1]};
    draw(context, destination, anchor);
}

void pzReadClipboardMAC::draw(CGContext* context, const float* destination, const float* anchor) {
    // The flavour is chosen from what the clipboard holds now, not from what was measured. Without
    // a supported flavour nothing is drawn and no error is set.
    switch (preferredFormat()) {
    case pzImageOLD::kPDF: drawPDF(context, destination, anchor); break;
    case pzImageOLD::kPCT: drawPict(context, destination, anchor); break;
    case pzImageOLD::kJPG: drawImage(context, destination, anchor); break;
    default: break;
    }
}

void pzReadClipboardMAC::drawPDF(CGContext* context, const float* destination, const float* anchor) {
    try {
        float origin[2];
        std::int32_t counts[2];
        // Fills origin and counts from the two rectangles; the cell size then comes from the
        // anchor alone.
        prepareMapping(destination, anchor, origin, counts);
        const pzPictureCells cells = pzAdjoiningCells(origin, counts, anchor);
        const auto bytes = readFlavour(pzImageOLD::kPDF, L"drawPDF");
        if (bytes == nullptr)
            return;
        pzQuartz::Provider provider = pzQuartz::providerOf(bytes.get());
        if (provider == nullptr) {
            setError(pzError::kClipboardError, at(L"drawPDF", 7));
            return;
        }
        const pzQuartz::PDFDocument document(CGPDFDocumentCreateWithProvider(provider.get()));
        provider.reset();
        if (document == nullptr) {
            setError(pzError::kClipboardError, at(L"drawPDF", 8));
            return;
        }
        // Any bit of the sum refuses the document, so an encrypted one is turned down even when it
        // is unlocked. The location ends in /invalid PDF document/9, which keeps it apart from the
        // missing page's /drawPDF/9.
        if (pzPDFDocumentCheck::verifyPDFDocument(document.get()) != 0) {
            setError(pzError::kClipboardError, at(L"invalid PDF document", 9));
            return;
        }
        // A document without pages has no size either: drawing it fails as measuring it does.
        CGPDFPage* page = CGPDFDocumentGetPage(document.get(), 1);
        if (page == nullptr) {
            setError(pzError::kClipboardError, at(L"drawPDF", 9));
            return;
        }
        const CGRect box = CGPDFPageGetBoxRect(page, kCGPDFMediaBox);
        // The box size sets the scale: a 612 x 792 page in a 306 x 396 cell is drawn at 0.5 across
        // and -0.5 down. The page's status is handed on as a long, so a failing copy ends the
        // loop.
        const long status = pzDrawPictureCells(context, cells, box.size.width, box.size.height, [&] {
            return static_cast<long>(CGContextDrawPDFPageChecked(context, page));
        });
        // A page the renderer cannot draw is an unreadable clipboard PDF, as one without pages
        // is; memory that ran out is reported as such.
        if (status == static_cast<long>(CGPDFPageDrawing::kOutOfMemory))
            setError(pzError::kOutOfMemory, at(L"drawPDF", 12));
        else if (status != 0)
            setError(pzError::kClipboardError, at(L"drawPDF", 11));
    } catch (...) {
        // Reached by an exception of any type; the holders inside the try block have released
        // their objects by then.
        setError(pzError::kOutOfMemory, at(L"drawPDF", 10));
    }
}

void pzReadClipboardMAC::drawPict(CGContext* context, const float* destination, const float* anchor) {
    try {
        float origin[2];
        std::int32_t counts[2];
        prepareMapping(destination, anchor, origin, counts);
        const pzPictureCells cells = pzAdjoiningCells(origin, counts, anchor);
        const auto bytes = readFlavour(pzImageOLD::kPCT, L"drawPict");
        if (bytes == nullptr)
            return;
        pzQuartz::Provider provider = pzQuartz::providerOf(bytes.get());
        if (provider == nullptr) {
            setError(pzError::kClipboardError, at(L"drawPict", 7));
            return;
        }
        const pzQuartz::Picture picture(QDPictCreateWithProvider(provider.get()));
        if (picture == nullptr) {
            setError(pzError::kClipboardError, at(L"drawPict", 8));
            return;
        }
        const CGRect bounds = QDPictGetBounds(picture.get());
        // Besides refusing an empty picture, this keeps the divisors of the scale in
        // pzDrawPictureCells away from 0.
        if (bounds.size.width < 1.0F || bounds.size.height < 1.0F) {
            setError(pzError::kClipboardError, at(L"drawPict", 9));
            return;
        }
        const long status = pzDrawPictureCells(context, cells, bounds.size.width, bounds.size.height, [&] {
            // The picture goes into a rectangle of its own size at 0, 0; the scale already set on
            // the context brings it to the cell's size.
            return static_cast<long>(QDPictDrawToCGContext(
                context, CGRectMake(0.0F, 0.0F, bounds.size.width, bounds.size.height), picture.get()));
        });
        // Unlike a PDF page's failure, this one carries the status of the drawing as its platform
        // code.
        if (status != noErr)
            setError(pzError::kUnknownError, static_cast<std::int16_t>(status), at(L"drawPict", 10));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"drawPict", 11));
    }
}

void pzReadClipboardMAC::drawImage(CGContext* context, const float* destination, const float* anchor) {
    try {
        float origin[2];
        std::int32_t counts[2];
        prepareMapping(destination, anchor, origin, counts);
        const pzPictureCells cells = pzAdjoiningCells(origin, counts, anchor);
        const auto bytes = readFlavour(pzImageOLD::kJPG, L"drawImage");
        if (bytes == nullptr)
            return;
        pzQuartz::Provider provider = pzQuartz::providerOf(bytes.get());
        if (provider == nullptr) {
            setError(pzError::kClipboardError, at(L"drawImage", 7));
            return;
        }
        bool outOfMemory = false;
        // Decoded once before the loop, so the cells share one image. outOfMemory separates a want
        // of memory from bytes that cannot be decoded.
        const pzQuartz::Image image(
            CGImageCreateWithJPEGDataProviderChecked(provider.get(), true, &outOfMemory));
        if (image == nullptr) {
            // Location 10 is shared with the catch block below, as both report that memory ran
            // out.
            setError(outOfMemory ? pzError::kOutOfMemory : pzError::kClipboardError,
                     at(L"drawImage", outOfMemory ? 10 : 8));
            return;
        }
        const auto width = static_cast<float>(CGImageGetWidth(image.get()));
        const auto height = static_cast<float>(CGImageGetHeight(image.get()));
        if (width < 1.0F || height < 1.0F) {
            setError(pzError::kClipboardError, at(L"drawImage", 9));
            return;
        }
        // CGContextDrawImage returns no status, so the function answers 0 and the loop runs
        // through all the cells.
        pzDrawPictureCells(context, cells, width, height, [&] {
            CGContextDrawImage(context, CGRectMake(0.0F, 0.0F, width, height), image.get());
            return 0L;
        });
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"drawImage", 10));
    }
}

void pzReadClipboardMAC::copy(const pzBitmap*) {}

void pzReadClipboardMAC::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadClipboardMAC");
    pzReadClipboard::dump(level, scope.getPath());
}
