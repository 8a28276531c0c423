// The picture side of the file source: reading, measuring and drawing PNG, JPEG, GIF,
// TIFF, BMP, PDF (page 1) and PICT files.
#include "io/mac/pzReadFileMAC.h"

#include "errors/pzError.h"
#include "io/mac/pzPDFDocumentCheck.h"
#include "io/mac/pzPictureCells.h"
#include "io/mac/pzQuartzRefs.h"
#include "io/pzImageOLD.h"
#include "values/pzStringOLD.h"

#include "macos/CFURL.h"
#include "macos/FileForks.h"

#include <vector>

namespace {

std::wstring at(const std::wstring& operation, int number) {
    return std::wstring(pzReadFileMAC::kClassName) + L"/" + operation + L"/" + std::to_wstring(number);
}

struct URLReleaser {
    void operator()(const CFURLObject* url) const { CFRelease(url); }
};
using OwnedURL = std::unique_ptr<const CFURLObject, URLReleaser>;


// An open data fork, closed when it goes.
class ReadFork {
public:
    explicit ReadFork(const std::string& path) {
        FSRef reference{};
        Boolean isFolder = 0;
        if (path.empty() || FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &reference, &isFolder) != noErr ||
            isFolder != 0 || FSOpenFork(&reference, 0, nullptr, fsRdPerm, &mFork) != noErr)
            mFork = -1;
    }
    ~ReadFork() {
        if (mFork >= 0)
            FSCloseFork(mFork);
    }
    ReadFork(const ReadFork&) = delete;
    ReadFork& operator=(const ReadFork&) = delete;

    // The fork's size; -1 when it is not open or its size cannot be had.
    SInt64 size() const {
        SInt64 bytes = -1;
        return mFork >= 0 && FSGetForkSize(mFork, &bytes) == noErr ? bytes : -1;
    }

private:
    SInt16 mFork = -1;
};

bool isImageFormat(std::int16_t format) {
    return format == pzImageOLD::kPNG || format == pzImageOLD::kJPG || format == pzImageOLD::kGIF ||
           format == pzImageOLD::kTIF || format == pzImageOLD::kBMP;
}


} // namespace

// The file's URL, or none with the error set at the operation's locations 1 and 2.
static OwnedURL urlOfSource(pzReadFileMAC& source, const wchar_t* operation) {
    std::vector<unsigned char> bytes;
    if (pzStringOLD::convertUTF16ToUTF8(source.getInfo(), bytes, pzStringOLD::kUnicodeLenientConversion) !=
        pzStringOLD::kUnicodeConversionOK) {
        source.setError(pzError::kFileNotFound, at(operation, 1));
        return nullptr;
    }
    CFStringRef text = CFStringCreateWithBytes(kCFAllocatorDefault, bytes.data(), static_cast<CFIndex>(bytes.size()),
                                               kCFStringEncodingUTF8, false);
    OwnedURL url(text != nullptr ? CFURLCreateWithFileSystemPath(kCFAllocatorDefault, text, kCFURLHFSPathStyle, false)
                                 : nullptr);
    if (text != nullptr)
        CFRelease(text);
    if (url == nullptr)
        source.setError(pzError::kFileNotFound, at(operation, 2));
    return url;
}

// A picture is read only from a regular file within the picture files' ceiling: a folder, a
// FIFO, a device or a file that cannot be opened answers at once as a missing file does, and a
// larger file is refused before any of it is read.
bool pzReadFileMAC::refusesPictureFile(const wchar_t* operation, int unreadableStep, int sizeStep) {
    const SInt64 size = ReadFork(systemPath()).size();
    if (size < 0) {
        setError(pzError::kFileNotFound, at(operation, unreadableStep));
        return true;
    }
    if (size > kMaxPictureFileBytes) {
        setError(pzError::kFileSizeError, at(operation, sizeStep));
        return true;
    }
    return false;
}

// The picture's size from its header alone (a graphics importer's natural bounds), so that a
// picture over the pixel budget is refused before anything decodes it. A header that does not
// read is left to the decoder, which reports it as it reports a broken picture.
bool pzReadFileMAC::refusesOversizedPicture(const CFURLObject* url) {
    Handle reference = nullptr;
    OSType referenceType = 0;
    if (QTNewDataReferenceFromCFURL(url, 0, &reference, &referenceType) != noErr)
        return false;
    const pzQuartz::OwnedHandle ownedReference(reference);
    ComponentInstance instance = nullptr;
    if (GetGraphicsImporterForDataRefWithFlags(reference, referenceType, &instance, 0) != noErr)
        return false;
    const pzQuartz::Component importer(instance);
    Rect bounds{};
    if (GraphicsImportGetNaturalBounds(importer.get(), &bounds) != noErr ||
        !exceedsPixelBudget(bounds.right - bounds.left, bounds.bottom - bounds.top))
        return false;
    setError(pzError::kFileFormatError, at(L"getCGImageRef", 10));
    return true;
}

CGImage* pzReadFileMAC::getCGImageRef() {
    const OwnedURL url = urlOfSource(*this, L"getCGImageRef");
    const std::int16_t format = getFormatID();
    if (url == nullptr || refusesPictureFile(L"getCGImageRef", format == pzImageOLD::kJPG ? 4 : 3, 11) ||
        refusesOversizedPicture(url.get()))
        return nullptr;
    if (format == pzImageOLD::kPNG || format == pzImageOLD::kJPG) {
        const pzQuartz::Provider provider(CGDataProviderCreateWithURL(url.get()));
        if (provider == nullptr) {
            setError(pzError::kFileNotFound, at(L"getCGImageRef", format == pzImageOLD::kPNG ? 3 : 4));
            return nullptr;
        }
        CGImage* image = format == pzImageOLD::kPNG
                             ? CGImageCreateWithPNGDataProvider(provider.get(), nullptr, true, kCGRenderingIntentDefault)
                             : CGImageCreateWithJPEGDataProvider(provider.get(), nullptr, true, kCGRenderingIntentDefault);
        // A file that does not decode is reported, not drawn as nothing.
        if (image == nullptr)
            setError(pzError::kFileFormatError, at(L"getCGImageRef", 9));
        return image;
    }
    Handle reference = nullptr;
    OSType referenceType = 0;
    if (const OSErr result = QTNewDataReferenceFromCFURL(url.get(), 0, &reference, &referenceType); result != noErr) {
        setError(pzError::kQuickTimeError, result, at(L"getCGImageRef", 6));
        return nullptr;
    }
    const pzQuartz::OwnedHandle ownedReference(reference);
    ComponentInstance instance = nullptr;
    if (const OSErr result = GetGraphicsImporterForDataRefWithFlags(reference, referenceType, &instance, 0);
        result != noErr) {
        setError(pzError::kFileFormatError, result, at(L"getCGImageRef", 7));
        return nullptr;
    }
    const pzQuartz::Component importer(instance);
    CGImage* image = nullptr;
    if (const ComponentResult result = GraphicsImportCreateCGImage(importer.get(), &image, 0);
        result != noErr || image == nullptr) {
        setError(pzError::kFileFormatError, static_cast<std::int16_t>(result), at(L"getCGImageRef", 8));
        return nullptr;
    }
    return image;
}

CGPDFDocument* pzReadFileMAC::getCGPDFDocumentRef() {
    const OwnedURL url = urlOfSource(*this, L"getCGPDFDocumentRef");
    if (url == nullptr || refusesPictureFile(L"getCGPDFDocumentRef", 3, 7))
        return nullptr;
    const pzQuartz::Provider provider(CGDataProviderCreateWithURL(url.get()));
    if (provider == nullptr) {
        setError(pzError::kFileNotFound, at(L"getCGPDFDocumentRef", 3));
        return nullptr;
    }
    pzQuartz::PDFDocument document(CGPDFDocumentCreateWithProvider(provider.get()));
    if (document == nullptr) {
        setError(pzError::kFileFormatError, at(L"getCGPDFDocumentRef", 6));
        return nullptr;
    }
    if (CGPDFDocumentGetNumberOfPages(document.get()) == 0) {
        setError(pzError::kFileFormatError, at(L"getCGPDFDocumentRef", 4));
        return nullptr;
    }
    if (pzPDFDocumentCheck::verifyPDFDocument(document.get()) != 0) {
        setError(pzError::kFileFormatError, at(L"invalid PDF document", 5));
        return nullptr;
    }
    return document.release();
}

QDPict* pzReadFileMAC::getQDPictRef() {
    const OwnedURL url = urlOfSource(*this, L"getQDPictRef");
    if (url == nullptr || refusesPictureFile(L"getQDPictRef", 4, 5))
        return nullptr;
    QDPict* picture = QDPictCreateWithURL(url.get());
    // A file without a readable picture frame is reported, not drawn as nothing.
    if (picture == nullptr)
        setError(pzError::kFileFormatError, at(L"getQDPictRef", 3));
    return picture;
}

void pzReadFileMAC::calculateDimension() {
    setDimension(-1, -1);
    const std::int16_t format = getFormatID();
    if (format == pzImageOLD::kPDF) {
        const pzQuartz::PDFDocument document(getCGPDFDocumentRef());
        if (document == nullptr)
            return;
        const CGRect box = CGPDFPageGetBoxRect(CGPDFDocumentGetPage(document.get(), 1), kCGPDFMediaBox);
        setDimension(static_cast<std::int32_t>(box.size.width), static_cast<std::int32_t>(box.size.height));
    } else if (isImageFormat(format)) {
        const pzQuartz::Image image(getCGImageRef());
        if (image != nullptr)
            setDimension(static_cast<std::int32_t>(CGImageGetWidth(image.get())),
                         static_cast<std::int32_t>(CGImageGetHeight(image.get())));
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
        const pzQuartz::PDFDocument document(getCGPDFDocumentRef());
        if (document == nullptr)
            return;
        CGPDFPage* page = CGPDFDocumentGetPage(document.get(), 1);
        const CGRect box = CGPDFPageGetBoxRect(page, kCGPDFMediaBox);
        pzDrawPictureCells(context, pzAdjoiningCells(origin, counts, anchor), box.size.width, box.size.height, [&] {
            CGContextDrawPDFPage(context, page);
            return 0L;
        });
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
