/*
 * Puts one picture or one text on the Mac clipboard. Picture writes use the Pasteboard Manager on
 * systems later than kMacOS102 and the Scrap Manager otherwise, while texts go through the Scrap
 * Manager on every system. A picture write clears the clipboard into a session, puts its flavours
 * through that session and then drops it. Pixels and rasterised PDF pages become a CGImage first,
 * which is exported in memory in the sink's format and put as a single flavour. Failures are
 * recorded on the sink with a numbered location, and later steps are skipped.
 */
#include "io/mac/pzWriteClipboardMAC.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/mac/pzClipboardTypes.h"
#include "io/mac/pzPixelGrid.h"
#include "io/mac/pzQuickTimeChecks.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzImageOLD.h"
#include "settings/pzSystemSettings.h"
#include "values/pzStringOLD.h"

#include "macos/CGPDFContext.h"
#include "macos/Pasteboard.h"
#include "macos/Scrap.h"

namespace {

// Builds the location text of an error: at(L"writePDF", 31) gives
// "pzWriteClipboardMAC/writePDF/31". The numbers identify the failing call, so each new failure
// point needs its own.
std::wstring at(const wchar_t* operation, int number) {
    return std::wstring(pzWriteClipboardMAC::kClassName) + L"/" + operation + L"/" + std::to_wstring(number);
}

// Deleter for Core Foundation objects obtained from Create calls. unique_ptr runs it only for a
// non-null pointer, which matters because CFRelease must not be given null.
struct CFReleaser {
    void operator()(const CFObject* object) const { CFRelease(object); }
};
using OwnedString = std::unique_ptr<const CFStringObject, CFReleaser>;
using OwnedData = std::unique_ptr<const CFDataObject, CFReleaser>;
using OwnedPasteboard = std::unique_ptr<PasteboardObject, CFReleaser>;

// The length is passed explicitly, so the text needs no terminator. The final false says that the
// bytes carry no byte order mark to interpret. The caller owns the new string.
OwnedString cfString(const std::string& text) {
    return OwnedString(CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(text.data()),
                                               static_cast<CFIndex>(text.size()), kCFStringEncodingUTF8, false));
}

// The clipboard of this process's write: the Pasteboard (held until the write ends) or
// the Scrap Manager's clipboard scrap.
struct Clipboard {
    // Non-null exactly when this write goes to the Pasteboard; putFlavour chooses the manager by
    // this field.
    OwnedPasteboard pasteboard;
    // A plain reference that is not released here, unlike the pasteboard.
    ScrapRef scrap = nullptr;
};

// The streams' fixed flavours, in the device's order, with their failure locations.
struct StreamFlavour {
    // The pzImageOLD format, from which writeStreams looks up both the identifier and the scrap
    // type.
    std::int16_t format;
    int pasteboardLocation;
    int scrapLocation;
};
// The order must match the streams array in writeStreams, because both are read with the same
// index. On the Scrap Manager PNG, GIF and BMP share location 27, so only the Pasteboard numbers
// 18 to 20 tell these three apart.
constexpr StreamFlavour kStreamFlavours[7] = {
    {pzImageOLD::kPDF, 14, 23}, {pzImageOLD::kTIF, 15, 24}, {pzImageOLD::kPCT, 16, 25}, {pzImageOLD::kJPG, 17, 26},
    {pzImageOLD::kPNG, 18, 27}, {pzImageOLD::kGIF, 19, 27}, {pzImageOLD::kBMP, 20, 27},
};

} // namespace

// The clipboard held open between clearing and the last put of one picture write.
class pzWriteClipboardSession {
public:
    Clipboard clipboard;
};

pzWriteClipboardMAC::pzWriteClipboardMAC() = default;

// Defined here and not in the header because destroying mSession needs the complete
// pzWriteClipboardSession, which the header only declares.
pzWriteClipboardMAC::~pzWriteClipboardMAC() = default;

// Opening only sets the flag; the clipboard itself is first touched when something is put.
void pzWriteClipboardMAC::open() {
    if (!getIsOpen())
        setIsOpen(true);
}

void pzWriteClipboardMAC::close() {
    if (getIsOpen())
        setIsOpen(false);
}

// The comparison is strict, so a system whose version equals kMacOS102 still uses the Scrap
// Manager.
bool pzWriteClipboardMAC::usePasteboard() const {
    return pzSystemSettings().getVersionID() > pzSystemSettings::kMacOS102;
}

// This code serves twice: as the flavour type on the scrap, and in convertCGImage as the subtype
// that selects the graphics exporter. Changing a format's scrap type therefore also changes which
// exporter is opened.
std::uint32_t pzWriteClipboardMAC::getExportFormatType() const {
    return pzClipboardTypeOf(getFormatID()).scrapType;
}

std::string pzWriteClipboardMAC::getExportFormatUTI() const {
    return pzClipboardTypeOf(getFormatID()).identifier;
}

std::int16_t pzWriteClipboardMAC::compressionQualityToCodecQ(std::int16_t quality) const {
    return pzCompressionQualityToCodecQ(quality);
}

void pzWriteClipboardMAC::deletePDFData() {
    mPDFData.reset();
}

// Starts a fresh session and empties the clipboard chosen by usePasteboard. The session exists
// even after a failure, so callers reset mSession whatever the result. The operation name only
// goes into the error locations: 11 to 13 for the Pasteboard, 21 and 22 for the scrap.
bool pzWriteClipboardMAC::clearForPictures(const wchar_t* operation) {
    mSession = std::make_unique<pzWriteClipboardSession>();
    Clipboard& clipboard = mSession->clipboard;
    if (usePasteboard()) {
        const OwnedString name = cfString("com.apple.pasteboard.clipboard");
        PasteboardRef pasteboard = nullptr;
        if (const OSStatus status = PasteboardCreate(name.get(), &pasteboard); status != noErr) {
            setError(pzError::kClipboardError, static_cast<std::int16_t>(status), at(operation, 11));
            return false;
        }
        // The session takes ownership before the next checks, so the early returns below cannot
        // leak the reference.
        clipboard.pasteboard.reset(pasteboard);
        if (const OSStatus status = PasteboardClear(pasteboard); status != noErr) {
            setError(pzError::kClipboardError, static_cast<std::int16_t>(status), at(operation, 12));
            return false;
        }
        // Synchronizing returns flags and not a status. A set modified flag ends the write, and
        // the error's detail then holds the flags value, unlike at the other locations.
        if (const PasteboardSyncFlags flags = PasteboardSynchronize(pasteboard); (flags & kPasteboardModified) != 0) {
            setError(pzError::kClipboardError, static_cast<std::int16_t>(flags), at(operation, 13));
            return false;
        }
        return true;
    }
    const OwnedString name = cfString("com.apple.scrap.clipboard");
    if (const OSStatus status = GetScrapByName(name.get(), kScrapClearNamedScrap, &clipboard.scrap); status != noErr) {
        setError(pzError::kClipboardError, static_cast<std::int16_t>(status), at(operation, 21));
        return false;
    }
    // ClearScrap takes the reference by address and may replace it, so the puts must use the
    // field's value after this call.
    if (const OSStatus status = ClearScrap(&clipboard.scrap); status != noErr) {
        setError(pzError::kClipboardError, static_cast<std::int16_t>(status), at(operation, 22));
        return false;
    }
    return true;
}

// Puts one flavour on the clipboard that clearForPictures opened; it may be called only after that
// returned true, since it uses mSession unchecked. The uti is used on the Pasteboard and the type
// on the scrap, and the two location numbers follow the same split.
bool pzWriteClipboardMAC::putFlavour(const std::string& uti, std::uint32_t type, const unsigned char* bytes,
                                     std::size_t count, const wchar_t* operation, int pasteboardLocation,
                                     int scrapLocation) {
    Clipboard& clipboard = mSession->clipboard;
    OSStatus status = noErr;
    int location = scrapLocation;
    if (clipboard.pasteboard != nullptr) {
        location = pasteboardLocation;
        const OwnedString flavour = cfString(uti);
        // CFDataCreate copies the bytes, so the caller's buffer need not outlive this call.
        const OwnedData data(CFDataCreate(kCFAllocatorDefault, bytes, static_cast<CFIndex>(count)));
        // Every flavour is put under the same item identifier 1, which makes them alternative
        // forms of one picture and not several items. The identifier is a pointer type, hence the
        // cast.
        status = PasteboardPutItemFlavor(clipboard.pasteboard.get(), reinterpret_cast<PasteboardItemID>(1),
                                         flavour.get(), data.get(), kPasteboardFlavorNoFlags);
    } else {
        status = PutScrapFlavor(clipboard.scrap, type, kScrapFlavorMaskNone, static_cast<Size>(count), bytes);
    }
    if (status != noErr) {
        setError(pzError::kClipboardError, static_cast<std::int16_t>(status), at(operation, location));
        return false;
    }
    return true;
}

void pzWriteClipboardMAC::writeStreams(const pzWriteStreamMAC* pdf, const pzWriteStreamMAC* tiff,
                                       const pzWriteStreamMAC* pict, const pzWriteStreamMAC* jpeg,
                                       const pzWriteStreamMAC* png, const pzWriteStreamMAC* gif,
                                       const pzWriteStreamMAC* bmp, const pzWriteStreamMAC* /*raw: never put*/) {
    // The raw stream is left out, so seven entries face the seven rows of kStreamFlavours.
    const pzWriteStreamMAC* streams[7] = {pdf, tiff, pict, jpeg, png, gif, bmp};
    if (clearForPictures(L"writeStreams")) {
        // An absent stream is skipped without shifting the others: with only pdf and png given,
        // indexes 0 and 4 are put, and a failing Pasteboard put reports location 14 or 18. The
        // first failure ends the loop, and flavours put before it stay. If all streams are null,
        // the clipboard is left cleared.
        for (std::size_t i = 0; i < 7; ++i) {
            const pzWriteStreamMAC* stream = streams[i];
            if (stream == nullptr)
                continue;
            const pzClipboardType type = pzClipboardTypeOf(kStreamFlavours[i].format);
            if (!putFlavour(type.identifier, type.scrapType, stream->getBytePointer(),
                            static_cast<std::size_t>(stream->getNumOfBytes()), L"writeStreams",
                            kStreamFlavours[i].pasteboardLocation, kStreamFlavours[i].scrapLocation))
                break;
        }
    }
    // Reached after success, a failed clear or a failed put alike; dropping the session releases
    // the pasteboard reference.
    mSession.reset();
}

// Only one flavour is put, so 14 and 23 stand for the put itself, whatever the sink's format is.
void pzWriteClipboardMAC::writeToClipboard(const Bytes& data) {
    if (clearForPictures(L"writeToClipboard"))
        putFlavour(getExportFormatUTI(), getExportFormatType(), data.data(), data.size(), L"writeToClipboard", 14, 23);
    mSession.reset();
}

// The flavour is PDF regardless of the sink's own format, so the type is looked up from kPDF and
// not from getFormatID.
void pzWriteClipboardMAC::writePDF(const Bytes& document) {
    if (clearForPictures(L"writePDF")) {
        const pzClipboardType type = pzClipboardTypeOf(pzImageOLD::kPDF);
        putFlavour(type.identifier, type.scrapType, document.data(), document.size(), L"writePDF", 14, 23);
    }
    mSession.reset();
}

// Puts a text on the scrap without a session. The sink is opened on demand and stays open after
// success, while a failure closes it. An error already standing on the sink returns before the
// clipboard is cleared, so its former content survives.
void pzWriteClipboardMAC::putText(const std::string& bytes) {
    if (!getIsOpen())
        open();
    if (isError())
        return;
    ScrapRef scrap = nullptr;
    const OwnedString name = cfString("com.apple.scrap.clipboard");
    GetScrapByName(name.get(), kScrapClearNamedScrap, &scrap);
    // Returns nothing, which lets the checks below record the error, close the sink and leave in
    // one statement. The locations read "write", not "putText", for example
    // "pzWriteClipboardMAC/write/7".
    const auto fail = [this](std::int16_t detail, int number) {
        setError(pzError::kPutScrapError, detail, at(L"write", number));
        close();
    };
    if (const OSStatus status = ClearScrap(&scrap); status != noErr)
        return fail(static_cast<std::int16_t>(status), 7);
    // MemError gives the result of the last Memory Manager call; a shortage there counts as a
    // failure even if the scrap call itself returned noErr.
    if (const OSErr memory = MemError(); memory != noErr)
        return fail(memory, 8);
    const pzClipboardType text = pzClipboardTypeOf(pzImageOLD::kTXT);
    if (const OSStatus status = PutScrapFlavor(scrap, text.scrapType, kScrapFlavorMaskNone,
                                               static_cast<Size>(bytes.size()), bytes.data());
        status != noErr)
        return fail(static_cast<std::int16_t>(status), 9);
    if (const OSErr memory = MemError(); memory != noErr)
        return fail(memory, 10);
}

void pzWriteClipboardMAC::writeString(const std::string& bytes) {
    putText(bytes);
}

// The converted bytes are copied by length, so a zero character inside the text does not cut it
// short.
void pzWriteClipboardMAC::writeString(const std::wstring& text) {
    std::vector<unsigned char> bytes;
    pzStringOLD::convertUTF16ToUTF8(text, bytes, pzStringOLD::kUnicodeLenientConversion);
    putText(std::string(bytes.begin(), bytes.end()));
}

// Runs a QuickTime graphics exporter that writes into a memory handle, then copies the result out.
// Null means that the error is already set, so callers add none of their own.
std::unique_ptr<pzWriteClipboardMAC::Bytes> pzWriteClipboardMAC::convertCGImage(CGImage* image) {
    // Starts empty and grows during the export. It is declared before the exporter, so it is
    // destroyed after it.
    const pzQuartz::OwnedHandle output(NewHandle(0));
    if (output == nullptr) {
        setError(pzError::kOutOfMemory, at(L"convertCGImage", 1));
        return nullptr;
    }
    const auto fail = [this](ComponentResult result, int number) {
        pzSetExportError(*this, result, at(L"convertCGImage", number));
        return nullptr;
    };
    ComponentInstance instance = nullptr;
    if (const OSErr opened = OpenADefaultComponent(GraphicsExporterComponentType, getExportFormatType(), &instance);
        opened != noErr)
        return fail(opened, 3);
    const pzQuartz::Component exporter(instance);
    if (const ComponentResult result = GraphicsExportSetInputCGImage(exporter.get(), image); result != noErr)
        return fail(result, 4);
    if (const ComponentResult result = GraphicsExportSetOutputHandle(exporter.get(), output.get()); result != noErr)
        return fail(result, 5);
    // Only JPEG gets a quality setting; it asks for 100, mapped to the codec's scale.
    if (getFormatID() == pzImageOLD::kJPG) {
        const auto quality = static_cast<CodecQ>(compressionQualityToCodecQ(100));
        if (const ComponentResult result = GraphicsExportSetCompressionQuality(exporter.get(), quality);
            result != noErr)
            return fail(result, 6);
    }
    unsigned long written = 0;
    if (const ComponentResult result = GraphicsExportDoExport(exporter.get(), &written); result != noErr)
        return fail(result, 7);
    const auto size = static_cast<std::size_t>(GetHandleSize(output.get()));
    // The block's address is read only after the export, because a handle's block can move when it
    // grows.
    const auto* first = reinterpret_cast<const unsigned char*>(*output);
    // Copies the smaller of the two sizes, so the read stays inside the block: with 500 bytes
    // written into a handle of 512, 500 are copied.
    return std::make_unique<Bytes>(first, first + (written < size ? written : size));
}

// Wraps the raw pixels as an image, exports it and puts the result. The clipboard is not cleared
// until the export has succeeded, so a failed conversion leaves the former content in place.
void pzWriteClipboardMAC::writeBitmap(const unsigned char* pixels, std::size_t count, const pzPictureFrame& frame) {
    try {
        const pzPixelGrid grid = pzPixelGridOf(frame);
        const pzQuartz::Provider provider = pzProviderOverPixels(pixels, count, grid);
        if (provider == nullptr) {
            setError(pzError::kOutOfMemory, at(L"writeBitmap", 21));
            return;
        }
        const pzQuartz::Image image = pzImageOfPixels(grid, provider);
        if (image == nullptr) {
            setError(pzError::kOutOfMemory, at(L"writeBitmap", 22));
            return;
        }
        const std::unique_ptr<Bytes> exported = convertCGImage(image.get());
        // An error set before this call also stops the put, even if the export worked.
        if (!isError() && exported != nullptr)
            writeToClipboard(*exported);
    } catch (...) {
        // Nothing is thrown to the caller; whatever exception arrives here is recorded as out of
        // memory.
        setError(pzError::kOutOfMemory, at(L"writeBitmap", 23));
    }
}

// Rasterises page 1 of the PDF into a pixel buffer and then takes the same export route as the raw
// pixel overload.
void pzWriteClipboardMAC::writeBitmap(const Bytes& document, const pzPictureFrame& frame) {
    try {
        const pzPixelGrid grid = pzPixelGridOf(frame);
        // Zero-filled, so areas that the page does not paint stay zero. The buffer must outlive
        // the image below, which reads it without a copy.
        std::vector<unsigned char> pixels(grid.byteCount(), 0);
        {
            // The enclosing block ends the context's life before the pixels are read through the
            // second provider.
            const pzQuartz::Context context = pzBitmapContextOver(pixels, grid);
            if (context == nullptr) {
                setError(pzError::kOutOfMemory, at(L"writeBitmap", 12));
                return;
            }
            // No release callback is given: the provider only refers to the document's bytes,
            // which the caller keeps alive during this call.
            pzQuartz::Provider provider(
                CGDataProviderCreateWithData(nullptr, document.data(), document.size(), nullptr));
            if (provider == nullptr) {
                setError(pzError::kOutOfMemory, at(L"writeBitmap", 13));
                return;
            }
            const pzQuartz::PDFDocument pdf(CGPDFDocumentCreateWithProvider(provider.get()));
            // The PDF document holds its own reference to the provider, so this one can be dropped
            // before the null check.
            provider.reset();
            if (pdf == nullptr) {
                setError(pzError::kOutOfMemory, at(L"writeBitmap", 14));
                return;
            }
            CGContextDrawPDFDocument(context.get(), CGRectMake(frame.x, frame.y, frame.width, frame.height), pdf.get(),
                                     1);
        }
        const pzQuartz::Provider pixelProvider(
            CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr));
        if (pixelProvider == nullptr) {
            setError(pzError::kOutOfMemory, at(L"writeBitmap", 15));
            return;
        }
        const pzQuartz::Image image = pzImageOfPixels(grid, pixelProvider);
        if (image == nullptr) {
            setError(pzError::kOutOfMemory, at(L"writeBitmap", 16));
            return;
        }
        const std::unique_ptr<Bytes> exported = convertCGImage(image.get());
        if (!isError() && exported != nullptr)
            writeToClipboard(*exported);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"writeBitmap", 17));
    }
}

// Draws the pixels on a single PDF page in memory and hands the finished bytes to the overload for
// documents.
void pzWriteClipboardMAC::writePDF(const unsigned char* pixels, std::size_t count, const pzPictureFrame& frame) {
    try {
        const pzPixelGrid grid = pzPixelGridOf(frame);
        // A capacity of 0 means no size limit. The data object is declared before the consumer and
        // the context, which write into it.
        std::unique_ptr<CFDataObject, CFReleaser> document(CFDataCreateMutable(kCFAllocatorDefault, 0));
        if (document == nullptr) {
            setError(pzError::kOutOfMemory, at(L"writePDF", 31));
            return;
        }
        pzQuartz::Consumer consumer(CGDataConsumerCreateWithCFData(document.get()));
        if (consumer == nullptr) {
            setError(pzError::kOutOfMemory, at(L"writePDF", 32));
            return;
        }
        // Serves as both the media box and the image's rectangle, so the picture fills the page
        // exactly.
        const CGRect box = CGRectMake(frame.x, frame.y, frame.width, frame.height);
        pzQuartz::Context context(CGPDFContextCreate(consumer.get(), &box, nullptr));
        consumer.reset();
        if (context == nullptr) {
            setError(pzError::kOutOfMemory, at(L"writePDF", 33));
            return;
        }
        const pzQuartz::Provider provider = pzProviderOverPixels(pixels, count, grid);
        if (provider == nullptr) {
            setError(pzError::kOutOfMemory, at(L"writePDF", 34));
            return;
        }
        const pzQuartz::Image image = pzImageOfPixels(grid, provider);
        if (image == nullptr) {
            setError(pzError::kOutOfMemory, at(L"writePDF", 35));
            return;
        }
        CGContextBeginPage(context.get(), &box);
        CGContextDrawImage(context.get(), box, image.get());
        CGContextEndPage(context.get());
        context.reset();   // completes the document
        // The copy has to follow the context's release, since the end of the PDF is written only
        // then; taken earlier, the bytes would be incomplete.
        mPDFData = std::make_unique<Bytes>(document->bytes.begin(), document->bytes.end());
        writePDF(*mPDFData);
        deletePDFData();
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"writePDF", 36));
    }
}

void pzWriteClipboardMAC::verifyQuickTimeComponents() {
    pzVerifyQuickTimeComponents(*this, kClassName);
}

// Logs nothing at level 0 or with debugging off. The scope extends the path, and the base class
// dumps under the extended one.
void pzWriteClipboardMAC::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteClipboardMAC");
    pzWriteClipboard::dump(level, scope.getPath());
}
