// The picture writes of the file sink: PDF documents rasterised, raw pixels, and the
// export of an image through the platform's graphics exporter.
#include "io/mac/pzWriteFileMAC.h"

#include "base/pzStreamString.h"
#include "errors/pzError.h"
#include "io/mac/pzPixelGrid.h"
#include "io/mac/pzQuickTimeChecks.h"
#include "io/pzImageOLD.h"

#include "macos/CGPDFContext.h"

#include <sstream>
#include <string>

namespace {

// Builds the place text for an error: the class name followed by a location such as
// "/writePDF/20", whose last number tells which step failed.
std::wstring at(const std::wstring& location) {
    return std::wstring(pzWriteFileMAC::kClassName) + location;
}

// Joins an operation and a step number: "/writeCGImage" with 5 gives "/writeCGImage/5".
std::wstring numbered(const wchar_t* operation, int number) {
    return std::wstring(operation) + L"/" + std::to_wstring(number);
}

// The formats painted over white. For a format not listed here the page starts fully transparent.
bool isOpaqueFormat(std::int16_t formatID) {
    return formatID == pzImageOLD::kBMP || formatID == pzImageOLD::kJPG || formatID == pzImageOLD::kPCT;
}

// Paints the format's background: opaque white, or fully transparent.
void paintBackground(CGContext* context, const CGRect& rect, bool opaque) {
    if (opaque) {
        CGContextSetRGBFillColor(context, 1.0F, 1.0F, 1.0F, 1.0F);
        CGContextFillRect(context, rect);
    } else {
        CGContextClearRect(context, rect);
    }
}

} // namespace

// Writes the text collected in a string stream. A null buffer counts as empty text.
void pzWriteFileMAC::writeStream(const Trelvin::pzStreamString& stream) {
    try {
        // The copy is kept in a local, because text.data() must stay valid until writeBytes
        // returns.
        const std::string text = stream.getBuffer() != nullptr ? stream.getBuffer()->str() : std::string();
        // The count is one less than getSize(), and the text's own length limits it: a size of 6
        // over a text of 5 characters writes 5 bytes. A size of 0 is tested first, since
        // subtracting 1 from it would wrap round.
        const std::size_t held = stream.getSize() > 0 ? stream.getSize() - 1U : 0U;
        const std::size_t count = held < text.size() ? held : text.size();
        writeBytes(reinterpret_cast<const unsigned char*>(text.data()), count, L"/writeStream", 5);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/writeStream/6"));
    }
}

// Rasterises the first page of a PDF held in memory: background, then page, into a pixel buffer,
// which is then wrapped as an image and passed to writeCGImage. The failures caught here share one
// error code, so the number in the location is what tells them apart.
void pzWriteFileMAC::writeBitmap(const std::vector<unsigned char>& document, const pzPictureFrame& frame) {
    try {
        const pzPixelGrid grid = pzPixelGridOf(frame);
        // The context, and later the pixel provider, work directly on this buffer. It is declared
        // before them so that it is destroyed after them, and it must not be resized while they
        // exist.
        std::vector<unsigned char> pixels(grid.byteCount(), 0);
        pzQuartz::Context context = pzBitmapContextOver(pixels, grid);
        if (context == nullptr) {
            setError(pzError::kOutOfMemory, at(L"/writeBitmap/12"));
            return;
        }
        paintBackground(context.get(), pzRectOf(frame), isOpaqueFormat(getFormatID()));
        // The provider refers to the document's bytes without copying them and has no release
        // callback, so the caller's vector must stay unchanged until the page is drawn.
        pzQuartz::Provider provider(CGDataProviderCreateWithData(nullptr, document.data(), document.size(), nullptr));
        if (provider == nullptr) {
            setError(pzError::kOutOfMemory, at(L"/writeBitmap/13"));
            return;
        }
        pzQuartz::PDFDocument pdf(CGPDFDocumentCreateWithProvider(provider.get()));
        // The PDF document holds its own reference to the provider, so ours can go at once.
        provider.reset();
        if (pdf == nullptr) {
            setError(pzError::kOutOfMemory, at(L"/writeBitmap/14"));
            return;
        }
        // PDF pages are numbered from 1, so this draws the first page, fitted to the frame's
        // rectangle. Further pages are not written.
        CGContextDrawPDFDocument(context.get(), pzRectOf(frame), pdf.get(), 1);
        pdf.reset();
        // Drawing ends here: the context is released before the same pixels are read back through
        // a provider.
        context.reset();
        pzQuartz::Provider pixelProvider(CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr));
        if (pixelProvider == nullptr) {
            setError(pzError::kOutOfMemory, at(L"/writeBitmap/15"));
            return;
        }
        pzQuartz::Image image = pzImageOfPixels(grid, pixelProvider);
        if (image == nullptr) {
            setError(pzError::kOutOfMemory, at(L"/writeBitmap/16"));
            return;
        }
        writeCGImage(image.get());
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/writeBitmap/17"));
    }
}

// The exporter reads the page's own pixels a row at a time, composing them over white for the
// formats without transparency: no copy of a page that may take gigabytes.
void pzWriteFileMAC::writeBitmap(CGImage* page) {
    // The returned code is dropped, so a caller learns of a failure from the error recorded on the
    // sink.
    writeCGImage(page);
}

// Wraps raw pixels as an image and draws it over the whole of a one-page PDF. The PDF is built in
// memory and goes to the file in a single write, after the document is complete.
void pzWriteFileMAC::writePDF(const unsigned char* pixels, std::size_t count, const pzPictureFrame& frame) {
    try {
        const pzPixelGrid grid = pzPixelGridOf(frame);
        // Declared first so that it outlives the consumer and the context writing into it. The
        // capacity of 0 means no fixed limit, so the data grows with the document. The deleter is
        // not run for a null pointer, which CFRelease does not accept.
        std::unique_ptr<CFDataObject, void (*)(CFDataObject*)> document(CFDataCreateMutable(kCFAllocatorDefault, 0),
                                                                        [](CFDataObject* data) { CFRelease(data); });
        // A failure passes down the chain: no data gives no consumer, and no consumer gives no
        // context. The one test of the context below therefore covers all three.
        pzQuartz::Consumer consumer(document != nullptr ? CGDataConsumerCreateWithCFData(document.get()) : nullptr);
        const CGRect box = pzRectOf(frame);
        pzQuartz::Context context(consumer != nullptr ? CGPDFContextCreate(consumer.get(), &box, nullptr) : nullptr);
        // The PDF context keeps its own reference to the consumer.
        consumer.reset();
        if (context == nullptr) {
            setError(pzError::kOutOfMemory, at(L"/writePDF/20"));
            return;
        }
        pzQuartz::Provider provider = pzProviderOverPixels(pixels, count, grid);
        if (provider == nullptr) {
            setError(pzError::kOutOfMemory, at(L"/writePDF/21"));
            return;
        }
        pzQuartz::Image image = pzImageOfPixels(grid, provider);
        if (image == nullptr) {
            setError(pzError::kOutOfMemory, at(L"/writePDF/22"));
            return;
        }
        CGContextBeginPage(context.get(), &box);
        CGContextDrawImage(context.get(), box, image.get());
        CGContextEndPage(context.get());
        // This must come before the bytes are read: the end of the PDF reaches the data when the
        // last reference to the context goes.
        context.reset();   // completes the document
        writeBytes(CFDataGetBytePtr(document.get()), static_cast<std::size_t>(CFDataGetLength(document.get())),
                   L"/writePDF", 12);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/writePDF/23"));
    }
}

// Exports an image in the sink's file type through a graphics exporter, first into a memory handle
// and then to the file. The input, the output and the options must all be set before
// GraphicsExportDoExport. Returns 0 on success, otherwise an error code.
std::int16_t pzWriteFileMAC::writeCGImage(CGImage* image) {
    ComponentInstance instance = nullptr;
    // Records the failure with its step number and hands back the code, so that each step can fail
    // in a single return.
    const auto fail = [this](ComponentResult result, int location) {
        pzSetExportError(*this, result, at(numbered(L"/writeCGImage", location)));
        return static_cast<std::int16_t>(result);
    };
    if (const OSErr opened = OpenADefaultComponent(GraphicsExporterComponentType, getFileType(), &instance);
        opened != noErr)
        return fail(opened, 4);
    // Takes over the opened component, so every return from here on closes it. A failed open
    // returns earlier, with nothing to close.
    const pzQuartz::Component exporter(instance);
    if (const ComponentResult result = GraphicsExportSetInputCGImage(exporter.get(), image); result != noErr)
        return fail(result, 5);
    // The handle starts empty and the exporter enlarges it as it writes.
    const pzQuartz::OwnedHandle output(NewHandle(0));
    if (output == nullptr) {
        setError(pzError::kOutOfMemory, at(L"/writeCGImage/6"));
        return pzError::kOutOfMemory;
    }
    if (const ComponentResult result = GraphicsExportSetOutputHandle(exporter.get(), output.get()); result != noErr)
        return fail(result, 6);
    // The quality setting is passed on for JPEG files alone; other formats keep the exporter's own
    // default.
    if (isJPEGFile()) {
        const auto quality = static_cast<CodecQ>(compressionQualityToCodecQ(getCompressionQuality()));
        if (const ComponentResult result = GraphicsExportSetCompressionQuality(exporter.get(), quality);
            result != noErr)
            return fail(result, 7);
    }
    if (const ComponentResult result =
            GraphicsExportSetOutputFileTypeAndCreator(exporter.get(), getFileType(), getFileCreator());
        result != noErr)
        return fail(result, 8);
    unsigned long written = 0;
    if (const ComponentResult result = GraphicsExportDoExport(exporter.get(), &written); result != noErr)
        return fail(result, 9);
    // The smaller of the reported count and the handle's size is written, so the read stays inside
    // the block: 1200 reported in a handle of 4096 bytes writes 1200.
    const auto size = static_cast<std::size_t>(GetHandleSize(output.get()));
    const std::size_t count = written < size ? written : size;
    // The handle is dereferenced only now, after the export, because its block may move while it
    // grows. If the write fails without an error object to ask, the general write error is
    // returned.
    if (!writeBytes(reinterpret_cast<const unsigned char*>(*output), count, L"/writeCGImage", 10))
        return getError() != nullptr ? getError()->getErrorCode() : pzError::kFileWriteError;
    return 0;
}
