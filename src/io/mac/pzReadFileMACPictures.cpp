// The picture side of the file source: reading, measuring and drawing PNG, JPEG, GIF,
// TIFF, BMP, PDF (page 1) and PICT files.
#include "io/mac/pzReadFileMAC.h"

#include "errors/pzError.h"
#include "io/mac/pzPDFDocumentCheck.h"
#include "io/mac/pzPictureCells.h"
#include "io/mac/pzQuartzRefs.h"
#include "io/mac/pzQuickTimeChecks.h"
#include "io/pzImageOLD.h"

#include "macos/FileForks.h"

#include <algorithm>

namespace {

std::wstring at(const std::wstring& operation, int number) {
    return std::wstring(pzReadFileMAC::kClassName) + L"/" + operation + L"/" + std::to_wstring(number);
}

// Enough for the header of every format but a TIFF whose directory comes after its pixels.
constexpr SInt64 kHeaderBytes = 64 * 1024;

// A picture file opened once: its size and every byte read of it come from this one open
// fork, so a file put in its place meanwhile is never read in part or past the size checked.
class PictureFork {
public:
    explicit PictureFork(const std::string& path) {
        FSRef reference{};
        Boolean isFolder = 0;
        if (path.empty() || FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &reference, &isFolder) != noErr ||
            isFolder != 0 || (mOpened = FSOpenFork(&reference, 0, nullptr, fsRdPerm, &mFork)) != noErr)
            mFork = -1;
        if (mFork >= 0 && FSGetForkSize(mFork, &mSize) != noErr)
            mSize = -1;
    }
    ~PictureFork() {
        if (mFork >= 0)
            FSCloseFork(mFork);
    }
    PictureFork(const PictureFork&) = delete;
    PictureFork& operator=(const PictureFork&) = delete;

    // The size the open fork had; -1 when it is not open or its size cannot be had.
    SInt64 size() const { return mSize; }
    // Whether the file is there but the process had no descriptor left to open it with.
    bool wantedADescriptor() const { return mOpened == tmfoErr; }

    // The PDF document of the whole file, whose bytes the kernel copies to the PDF helper: the
    // plug-in never holds them. Null as CGPDFDocumentCreateWithForkChecked answers.
    CGPDFDocument* document(bool& outOfMemory, bool& unreadable) const {
        return CGPDFDocumentCreateWithForkChecked(mFork, mSize, &outOfMemory, &unreadable);
    }
    // Up to the first count bytes (never more than the size above) in a new handle: fewer when
    // the file was cut short meanwhile. Null when they do not read or no memory is had, which
    // `outOfMemory` tells.
    pzQuartz::OwnedHandle read(SInt64 count, bool& outOfMemory) const {
        count = std::min(count, mSize);
        pzQuartz::OwnedHandle bytes(count >= 0 ? NewHandle(static_cast<Size>(count)) : nullptr);
        outOfMemory = count >= 0 && bytes == nullptr;
        if (bytes == nullptr)
            return nullptr;
        ByteCount got = 0;
        const OSErr result =
            FSReadFork(mFork, fsFromStart, 0, static_cast<ByteCount>(count), *bytes.get(), &got);
        if (result != noErr && result != eofErr)
            return nullptr;
        if (static_cast<SInt64>(got) < count)
            SetHandleSize(bytes.get(), static_cast<Size>(got));
        return bytes;
    }

private:
    SInt16 mFork = -1;
    SInt64 mSize = -1;
    OSErr mOpened = noErr;
};

bool isImageFormat(std::int16_t format) {
    return format == pzImageOLD::kPNG || format == pzImageOLD::kJPG || format == pzImageOLD::kGIF ||
           format == pzImageOLD::kTIF || format == pzImageOLD::kBMP;
}

bool isQuartzImageFormat(std::int16_t format) {
    return format == pzImageOLD::kPNG || format == pzImageOLD::kJPG;
}

// A document whose first page has no area (one whose page tree does not read has pages of
// 0 x 0) has nothing to draw or to measure. Nor has one under a point a side: the picture is
// measured and laid out in whole points, and such a page measures nothing, as a picture file
// under a pixel does.
bool firstPageHasArea(CGPDFDocument* document) {
    const CGRect box = CGPDFPageGetBoxRect(CGPDFDocumentGetPage(document, 1), kCGPDFMediaBox);
    return box.size.width >= 1.0F && box.size.height >= 1.0F;
}

// An importer's failing result: out of memory where it found none (told without a platform code,
// as every want of memory is), else a picture that does not decode, with the result as its
// platform code.
void setImportError(pzReadFileMAC& source, ComponentResult result, const std::wstring& location) {
    if (result == memFullErr)
        source.setError(pzError::kOutOfMemory, location);
    else
        source.setError(pzError::kFileFormatError, static_cast<std::int16_t>(result), location);
}

int unreadableImageStep(std::int16_t format) {
    return format == pzImageOLD::kJPG ? 4 : 3;
}

// A picture is read only from a regular file within the picture files' ceiling: a folder, a
// FIFO, a device or a file that cannot be opened answers at once as a missing file does, but for
// a file the process had no descriptor left for, which is there, and a larger file is refused
// before any of it is read.
bool refusesPictureFile(pzReadFileMAC& source, const PictureFork& fork, const wchar_t* operation,
                        int unreadableStep, int sizeStep) {
    if (fork.size() < 0) {
        source.setError(fork.wantedADescriptor() ? pzError::kFileOpenError : pzError::kFileNotFound,
                        at(operation, unreadableStep));
        return true;
    }
    if (fork.size() > pzReadFile::kMaxPictureFileBytes) {
        source.setError(pzError::kFileSizeError, at(operation, sizeStep));
        return true;
    }
    return false;
}

// A file's bytes that were not had: for want of memory, or as a file that does not read.
void setUnread(pzReadFileMAC& source, bool outOfMemory, const wchar_t* operation, int unreadableStep) {
    if (outOfMemory)
        source.setError(pzError::kOutOfMemory, at(operation, unreadableStep));
    else
        source.setError(pzError::kFileNotFound, at(operation, unreadableStep));
}

// The whole picture file's bytes, read through one open fork; null with the error set.
pzQuartz::OwnedHandle readPictureFile(pzReadFileMAC& source, const std::string& path, const wchar_t* operation,
                                      int unreadableStep, int sizeStep) {
    const PictureFork fork(path);
    if (refusesPictureFile(source, fork, operation, unreadableStep, sizeStep))
        return nullptr;
    bool outOfMemory = false;
    pzQuartz::OwnedHandle bytes = fork.read(fork.size(), outOfMemory);
    if (bytes == nullptr)
        setUnread(source, outOfMemory, operation, unreadableStep);
    return bytes;
}

// The picture's size from its header alone; false with the error set when the header does not
// read (reported as a picture that does not decode) or the picture holds more pixels than the
// budget allows.
bool measureImage(pzReadFileMAC& source, Handle bytes, Rect& bounds) {
    if (const ComponentResult result = pzNaturalBoundsOf(bytes, bounds); result != noErr) {
        if (isQuartzImageFormat(source.getFormatID()) && result != memFullErr)
            source.setError(pzError::kFileFormatError, at(L"getCGImageRef", 9));
        else
            setImportError(source, result,
                           at(L"getCGImageRef", result == couldntGetRequiredComponent ? 7 : 8));
        return false;
    }
    if (!pzReadFile::exceedsPixelBudget(bounds.right - bounds.left, bounds.bottom - bounds.top))
        return true;
    source.setError(pzError::kFileFormatError, at(L"getCGImageRef", 10));
    return false;
}

// Measured from the file's first bytes, read whole only when they do not hold the header:
// nothing is decoded.
bool measureImageFile(pzReadFileMAC& source, const std::string& path, Rect& bounds) {
    const int unreadableStep = unreadableImageStep(source.getFormatID());
    const PictureFork fork(path);
    if (refusesPictureFile(source, fork, L"getCGImageRef", unreadableStep, 11))
        return false;
    bool outOfMemory = false;
    pzQuartz::OwnedHandle bytes = fork.read(kHeaderBytes, outOfMemory);
    if (bytes != nullptr && fork.size() > kHeaderBytes && pzNaturalBoundsOf(bytes.get(), bounds) != noErr)
        bytes = fork.read(fork.size(), outOfMemory);
    if (bytes == nullptr) {
        setUnread(source, outOfMemory, L"getCGImageRef", unreadableStep);
        return false;
    }
    return measureImage(source, bytes.get(), bounds);
}

} // namespace

CGImage* pzReadFileMAC::getCGImageRef() {
    const pzQuartz::OwnedHandle bytes =
        readPictureFile(*this, systemPath(), L"getCGImageRef", unreadableImageStep(getFormatID()), 11);
    Rect bounds{};
    if (bytes == nullptr || !measureImage(*this, bytes.get(), bounds))
        return nullptr;
    if (isQuartzImageFormat(getFormatID())) {
        const pzQuartz::Provider provider = pzQuartz::providerOf(bytes.get());
        if (provider == nullptr) {
            setError(pzError::kOutOfMemory, at(L"getCGImageRef", 6));
            return nullptr;
        }
        bool outOfMemory = false;
        CGImage* image = getFormatID() == pzImageOLD::kPNG
                             ? CGImageCreateWithPNGDataProviderChecked(provider.get(), true, &outOfMemory)
                             : CGImageCreateWithJPEGDataProviderChecked(provider.get(), true, &outOfMemory);
        // A file that does not decode is reported, not drawn as nothing; one that found no memory
        // to decode into is reported as such.
        if (image == nullptr && outOfMemory)
            setError(pzError::kOutOfMemory, at(L"getCGImageRef", 12));
        else if (image == nullptr)
            setError(pzError::kFileFormatError, at(L"getCGImageRef", 9));
        return image;
    }
    const pzQuartz::OwnedHandle reference = pzDataReferenceTo(bytes.get());
    ComponentInstance instance = nullptr;
    if (const OSErr result = reference != nullptr ? GetGraphicsImporterForDataRefWithFlags(
                                                        reference.get(), HandleDataHandlerSubType, &instance, 0)
                                                  : memFullErr;
        result != noErr) {
        setImportError(*this, result, at(L"getCGImageRef", 7));
        return nullptr;
    }
    const pzQuartz::Component importer(instance);
    CGImage* image = nullptr;
    if (const ComponentResult result = GraphicsImportCreateCGImage(importer.get(), &image, 0);
        result != noErr || image == nullptr) {
        setImportError(*this, result, at(L"getCGImageRef", 8));
        return nullptr;
    }
    return image;
}

CGPDFDocument* pzReadFileMAC::getCGPDFDocumentRef() {
    const PictureFork fork(systemPath());
    if (refusesPictureFile(*this, fork, L"getCGPDFDocumentRef", 3, 7))
        return nullptr;
    bool outOfMemory = false;
    bool unreadable = false;
    pzQuartz::PDFDocument document(fork.document(outOfMemory, unreadable));
    if (document == nullptr && unreadable) {
        setError(pzError::kFileNotFound, at(L"getCGPDFDocumentRef", 3));
        return nullptr;
    }
    if (document == nullptr && outOfMemory) {
        setError(pzError::kOutOfMemory, at(L"getCGPDFDocumentRef", 9));
        return nullptr;
    }
    if (document == nullptr) {
        setError(pzError::kFileFormatError, at(L"getCGPDFDocumentRef", 6));
        return nullptr;
    }
    if (CGPDFDocumentGetNumberOfPages(document.get()) == 0) {
        setError(pzError::kFileFormatError, at(L"getCGPDFDocumentRef", 4));
        return nullptr;
    }
    // Reported, as a picture that does not decode is, not drawn as nothing.
    if (!firstPageHasArea(document.get())) {
        setError(pzError::kFileFormatError, at(L"getCGPDFDocumentRef", 8));
        return nullptr;
    }
    if (pzPDFDocumentCheck::verifyPDFDocument(document.get()) != 0) {
        setError(pzError::kFileFormatError, at(L"invalid PDF document", 5));
        return nullptr;
    }
    return document.release();
}

void pzReadFileMAC::keepMeasuredDocument(CGPDFDocument* document) {
    if (mMeasuredDocument != nullptr)
        CGPDFDocumentRelease(mMeasuredDocument);
    mMeasuredDocument = document;
}

void pzReadFileMAC::shareReading(const pzReadExternal& original) {
    const auto* file = dynamic_cast<const pzReadFileMAC*>(&original);
    if (file != nullptr && file->mMeasuredDocument != nullptr && file->getFormatID() == getFormatID() &&
        file->getInfo() == getInfo())
        keepMeasuredDocument(CGPDFDocumentRetain(file->mMeasuredDocument));
}

CGPDFDocument* pzReadFileMAC::takeMeasuredDocument() {
    CGPDFDocument* document = mMeasuredDocument;
    mMeasuredDocument = nullptr;
    return document;
}

QDPict* pzReadFileMAC::getQDPictRef() {
    const pzQuartz::OwnedHandle bytes = readPictureFile(*this, systemPath(), L"getQDPictRef", 4, 5);
    if (bytes == nullptr)
        return nullptr;
    const pzQuartz::Provider provider = pzQuartz::providerOf(bytes.get());
    QDPict* picture = provider != nullptr ? QDPictCreateWithProvider(provider.get()) : nullptr;
    // A file without a readable picture frame is reported, not drawn as nothing.
    if (picture == nullptr)
        setError(pzError::kFileFormatError, at(L"getQDPictRef", 3));
    return picture;
}

void pzReadFileMAC::calculateDimension() {
    setDimension(-1, -1);
    const std::int16_t format = getFormatID();
    if (format == pzImageOLD::kPDF) {
        pzQuartz::PDFDocument document(getCGPDFDocumentRef());
        if (document == nullptr)
            return;
        const CGRect box = CGPDFPageGetBoxRect(CGPDFDocumentGetPage(document.get(), 1), kCGPDFMediaBox);
        setDimension(static_cast<std::int32_t>(box.size.width), static_cast<std::int32_t>(box.size.height));
        keepMeasuredDocument(document.release());
    } else if (isImageFormat(format)) {
        Rect bounds{};
        if (measureImageFile(*this, systemPath(), bounds))
            setDimension(bounds.right - bounds.left, bounds.bottom - bounds.top);
    } else if (format == pzImageOLD::kPCT) {
        const pzQuartz::Picture picture(getQDPictRef());
        if (picture == nullptr)
            return;
        const CGRect bounds = QDPictGetBounds(picture.get());
        setDimension(static_cast<std::int32_t>(bounds.size.width), static_cast<std::int32_t>(bounds.size.height));
    }
}

std::int32_t pzReadFileMAC::getWidth() {
    if (storedWidth() == -1) {
        calculateDimension();
        if (isError())
            return -1;
    }
    return storedWidth();
}

std::int32_t pzReadFileMAC::getHeight() {
    if (storedHeight() == -1) {
        calculateDimension();
        if (isError())
            return -1;
    }
    return storedHeight();
}

void pzReadFileMAC::getDimension(std::int32_t* size) {
    if (storedWidth() == -1 || storedHeight() == -1)
        calculateDimension();
    size[0] = isError() ? -1 : storedWidth();
    size[1] = isError() ? -1 : storedHeight();
}

void pzReadFileMAC::draw(CGContext* context, const float* destination) {
    const float anchor[4] = {0.0F, 0.0F, destination[2] - destination[0], destination[3] - destination[1]};
    draw(context, destination, anchor);
}

void pzReadFileMAC::draw(CGContext* context, const float* destination, const float* anchor) {
    const std::int16_t format = getFormatID();
    if (format == pzImageOLD::kPDF)
        drawCGPDFDocumentRef(context, destination, anchor);
    else if (isImageFormat(format))
        drawCGImageRef(context, destination, anchor);
    else if (format == pzImageOLD::kPCT)
        drawQDPictRef(context, destination, anchor);
    else if (format == pzImageOLD::kUnknown)
        setError(pzError::kFileFormatError, at(L"draw", 1));
}

void pzReadFileMAC::drawCGImageRef(CGContext* context, const float* destination, const float* anchor) {
    try {
        float origin[2];
        std::int32_t counts[2];
        prepareMapping(destination, anchor, origin, counts);
        const pzQuartz::Image image(getCGImageRef());
        if (image == nullptr)
            return;
        const auto imageWidth = static_cast<float>(CGImageGetWidth(image.get()));
        const auto imageHeight = static_cast<float>(CGImageGetHeight(image.get()));
        if (imageWidth < 1.0F || imageHeight < 1.0F) {
            setError(pzError::kDivisionByZero, at(L"drawCGImageRef", 1));
            return;
        }
        // Several copies overlap by one unit, so no seam shows between them; the first
        // row's lower edge stays a whole anchor height down.
        pzPictureCells cells = pzAdjoiningCells(origin, counts, anchor);
        if (cells.rows > 1)
            cells.cellHeight = cells.stepY = cells.cellHeight - 1.0F;
        if (cells.columns > 1)
            cells.cellWidth = cells.stepX = cells.cellWidth - 1.0F;
        pzDrawPictureCells(context, cells, imageWidth, imageHeight, [&] {
            CGContextDrawImage(context, CGRectMake(0.0F, 0.0F, imageWidth, imageHeight), image.get());
            return 0L;
        });
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"drawCGImageRef", 2));
    }
}

void pzReadFileMAC::drawCGPDFDocumentRef(CGContext* context, const float* destination, const float* anchor) {
    try {
        float origin[2];
        std::int32_t counts[2];
        prepareMapping(destination, anchor, origin, counts);
        // The document measured a moment ago is drawn as it was read; a later drawing opens the
        // file again, as a drawing with nothing measured before it does.
        CGPDFDocument* measured = takeMeasuredDocument();
        const pzQuartz::PDFDocument document(measured != nullptr ? measured : getCGPDFDocumentRef());
        if (document == nullptr)
            return;
        CGPDFPage* page = CGPDFDocumentGetPage(document.get(), 1);
        const CGRect box = CGPDFPageGetBoxRect(page, kCGPDFMediaBox);
        const long status = pzDrawPictureCells(
            context, pzAdjoiningCells(origin, counts, anchor), box.size.width, box.size.height,
            [&] { return static_cast<long>(CGContextDrawPDFPageChecked(context, page)); });
        // A page that cannot be drawn is reported as a picture that does not decode, as one
        // without area is, not left out while the request answers success; memory that ran out
        // is reported as such.
        if (status == static_cast<long>(CGPDFPageDrawing::kOutOfMemory))
            setError(pzError::kOutOfMemory, at(L"drawCGPDFDocument", 3));
        else if (status != 0)
            setError(pzError::kFileFormatError, at(L"drawCGPDFDocument", 2));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"drawCGPDFDocument", 1));
    }
}

void pzReadFileMAC::drawQDPictRef(CGContext* context, const float* destination, const float* anchor) {
    try {
        float origin[2];
        std::int32_t counts[2];
        prepareMapping(destination, anchor, origin, counts);
        const pzQuartz::Picture picture(getQDPictRef());
        if (picture == nullptr)
            return;
        const CGRect bounds = QDPictGetBounds(picture.get());
        if (bounds.size.width < 1.0F || bounds.size.height < 1.0F) {
            setError(pzError::kDivisionByZero, at(L"drawQDPictRef", 1));
            return;
        }
        const long status = pzDrawPictureCells(
            context, pzAdjoiningCells(origin, counts, anchor), bounds.size.width, bounds.size.height,
            [&] { return static_cast<long>(QDPictDrawToCGContext(context, bounds, picture.get())); });
        // A picture that cannot be drawn is reported, not left out silently.
        if (status != 0)
            setError(pzError::kFileFormatError, static_cast<std::int16_t>(status), at(L"drawQDPictRef", 2));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"drawQDPictRef", 3));
    }
}
