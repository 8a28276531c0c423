// The picture streams of the Quartz device: the page's PDF document rendered at one pixel
// per unit and encoded by the platform's exporters, and a bitmap page wrapped into PDF.
#include "devices/quartz/pzDeviceQuartz_OLD.h"

#include "devices/quartz/pzQuartzSupport.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "io/mac/pzWriteStreamMAC.h"

#include "macos/MacMemory.h"
#include "macos/QuickTimeComponents.h"

namespace {

struct StreamFormat {
    std::int16_t format;
    std::size_t slot;
    OSType exporter;
    bool opaque;   // formats without transparency are rendered on white
};

constexpr StreamFormat kStreamFormats[] = {
    {pzImageOLD::kTIF, 1, kQTFileTypeTIFF, false}, {pzImageOLD::kPCT, 2, kQTFileTypePicture, true},
    {pzImageOLD::kJPG, 3, kQTFileTypeJPEG, true},  {pzImageOLD::kPNG, 4, kQTFileTypePNG, false},
    {pzImageOLD::kGIF, 5, kQTFileTypeGIF, false},  {pzImageOLD::kBMP, 6, kQTFileTypeBMP, true},
    {pzImageOLD::kRaw, 7, 0, false},
};

const StreamFormat* findFormat(std::int16_t format) {
    for (const StreamFormat& entry : kStreamFormats)
        if (entry.format == format)
            return &entry;
    return nullptr;
}

// The JPEG exporter's highest quality.
constexpr CodecQ kJPEGQuality = 0x3FF;

// The image a stream is encoded from, released when the conversion ends.
struct StreamImage {
    CGImageRef image = nullptr;
    ~StreamImage() {
        if (image)
            CGImageRelease(image);
    }
};

// The exporter's components, closed when the conversion ends.
struct ExportResources {
    Handle handle = nullptr;
    ComponentInstance exporter = nullptr;
    ~ExportResources() {
        if (exporter)
            CloseComponent(exporter);
        if (handle)
            DisposeHandle(handle);
    }
};

} // namespace

void pzDeviceQuartz_OLD::deleteStreams() {
    for (auto& stream : mStreams)
        stream.reset();
}

void pzDeviceQuartz_OLD::writeToStreams() {
    deleteStreams();
    setUpPDFStream();
    // Both bitmap streams encode the one image of a finished page: one copy of its pixels.
    if (CGContext* page = pageContext())
        mStreamImage = CGBitmapContextCreateImage(page);
    setUpBitmapStream(pzImageOLD::kJPG);
    if (!isError())
        setUpBitmapStream(pzImageOLD::kPNG);
    if (mStreamImage) {
        CGImageRelease(mStreamImage);
        mStreamImage = nullptr;
    }
}

void pzDeviceQuartz_OLD::setUpPDFStream() {
    try {
        auto stream = std::make_unique<pzWriteStreamMAC>();
        if (mPDFData)
            stream->storeData(mPDFData->bytes);
        stream->setWidth(getWidth());
        stream->setHeight(getHeight());
        stream->setFormatID(pzImageOLD::kPDF);
        mStreams[0] = std::move(stream);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/setUpPDFStream/1"));
    }
}

void pzDeviceQuartz_OLD::setUpBitmapStream(std::int16_t format) {
    const StreamFormat* entry = findFormat(format);
    // The encoded file passes through a buffer kept per thread on its way into the stream:
    // a fresh one for every stream makes the C library hand its heap back and take it again.
    thread_local std::vector<unsigned char> data;
    data.clear();
    if (!entry || !convertPDFToImageData(format, data))
        return;
    try {
        auto stream = std::make_unique<pzWriteStreamMAC>();
        stream->storeData(data);
        stream->setWidth(getWidth());
        stream->setHeight(getHeight());
        stream->setFormatID(format);
        mStreams[entry->slot] = std::move(stream);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/setUpBitmapStream/1"));
    }
}

// A bitmap page of the stream's size is encoded from an image of its context's own pixels:
// no copy of them in another layout. None for other pages and sizes.
CGImage* pzDeviceQuartz_OLD::createPageImage(std::size_t width, std::size_t height) const {
    CGContext* page = pageContext();
    if (!page || CGBitmapContextGetWidth(page) != width || CGBitmapContextGetHeight(page) != height)
        return nullptr;
    return mStreamImage ? CGImageRetain(mStreamImage) : CGBitmapContextCreateImage(page);
}

// A bitmap page holds the very pixels its one-page PDF shows at one pixel per unit, so the
// streams take them directly instead of rendering the PDF back (the same picture, without
// the round trip): as they are, or composed over white into `composed` for the formats
// without transparency. None when the page is not a bitmap of that size.
const std::vector<unsigned char>* pzDeviceQuartz_OLD::pagePixels(std::size_t width, std::size_t height, bool opaque,
                                                               std::vector<unsigned char>& composed) const {
    if (!getIsBitmap())
        return nullptr;
    const std::vector<unsigned char>& page = getBitmapData();
    if (page.size() != 4 * width * height)
        return nullptr;
    if (!opaque)
        return &page;
    composed = page;
    for (std::size_t i = 0; i < composed.size(); i += 4) {
        const int uncovered = 255 - composed[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            composed[i + c] = static_cast<unsigned char>(composed[i + c] + uncovered);
        composed[i + 3] = 255;
    }
    return &composed;
}

// The page rendered at one pixel per unit, sizes rounded half away from zero and bounded,
// then encoded by the format's exporter (raw: the premultiplied pixels themselves).
bool pzDeviceQuartz_OLD::convertPDFToImageData(std::int16_t format, std::vector<unsigned char>& out) {
    const float wf = static_cast<float>(Trelvin::pzMath::roundToLong(getWidth()));
    const float hf = static_cast<float>(Trelvin::pzMath::roundToLong(getHeight()));
    if (!(wf >= 1.0f && hf >= 1.0f && wf <= kMaxPixelSide && hf <= kMaxPixelSide)) {
        setError(pzError::kOutOfMemory, at(L"/convertPDFToImageData/1"));
        return false;
    }
    const auto w = static_cast<std::size_t>(wf);
    const auto h = static_cast<std::size_t>(hf);
    StreamImage source;
    if (format != pzImageOLD::kRaw)
        source.image = createPageImage(w, h);
    if (!source.image) {
        if (!makeStreamImage(format, w, h, source.image, out))
            return false;
        if (format == pzImageOLD::kRaw)
            return true;
    }
    return exportImage(format, source.image, out);
}

// The page's pixels, or its document rendered, as an image of w x h (raw: the premultiplied
// pixels themselves, answered in `out` with no image).
bool pzDeviceQuartz_OLD::makeStreamImage(std::int16_t format, std::size_t w, std::size_t h, CGImage*& image,
                                   std::vector<unsigned char>& out) {
    const StreamFormat* entry = findFormat(format);
    std::vector<unsigned char> rendered;
    const std::vector<unsigned char>* source = nullptr;
    try {
        source = pagePixels(w, h, entry->opaque, rendered);
        if (!source && mPDFData &&
            pzQuartzSupport::renderPDFPage(mPDFData->bytes, w, h, entry->opaque, mColorSpace, rendered))
            source = &rendered;
        if (!source) {
            setError(pzError::kOutOfMemory, at(L"/convertPDFToImageData/4"));
            return false;
        }
        if (format == pzImageOLD::kRaw) {
            out = source == &rendered ? std::move(rendered) : *source;
            return true;   // no image: the bytes are the answer
        }
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/convertPDFToImageData/1"));
        return false;
    }
    const std::vector<unsigned char>& pixels = *source;
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    if (!provider) {
        setError(pzError::kOutOfMemory, at(L"/convertPDFToImageData/5"));
        return false;
    }
    image = CGImageCreate(w, h, 8, 32, 4 * w, mColorSpace, kCGImageAlphaPremultipliedLast, provider, nullptr, true,
                          kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    if (!image) {
        setError(pzError::kOutOfMemory, at(L"/convertPDFToImageData/6"));
        return false;
    }
    return true;
}

// The image encoded by the format's exporter into `out`.
bool pzDeviceQuartz_OLD::exportImage(std::int16_t format, CGImage* image, std::vector<unsigned char>& out) {
    const StreamFormat* entry = findFormat(format);
    ExportResources resources;
    const unsigned char seed[8] = {};
    const OSErr handleError = PtrToHand(seed, &resources.handle, sizeof seed);
    if (!resources.handle) {
        setError(pzError::kOutOfMemory, at(L"/convertCGImage/1"));
        return false;
    }
    if (handleError != 0) {
        setError(pzError::kOutOfMemory, handleError, at(L"/convertCGImage/2"));
        return false;
    }
    if (const OSErr status = OpenADefaultComponent(GraphicsExporterComponentType, entry->exporter, &resources.exporter);
        status != 0) {
        resources.exporter = nullptr;
        setError(pzError::kQuickTimeError, status, at(L"/convertCGImage/3"));
        return false;
    }
    if (const auto status = GraphicsExportSetInputCGImage(resources.exporter, image); status != 0) {
        setError(pzError::kQuickTimeError, static_cast<std::int16_t>(status), at(L"/convertCGImage/4"));
        return false;
    }
    if (const auto status = GraphicsExportSetOutputHandle(resources.exporter, resources.handle); status != 0) {
        setError(pzError::kQuickTimeError, static_cast<std::int16_t>(status), at(L"/convertCGImage/5"));
        return false;
    }
    if (format == pzImageOLD::kJPG) {
        if (const auto status = GraphicsExportSetCompressionQuality(resources.exporter, kJPEGQuality); status != 0) {
            setError(pzError::kQuickTimeError, static_cast<std::int16_t>(status), at(L"/convertCGImage/6"));
            return false;
        }
    }
    unsigned long written = 0;
    if (const auto status = GraphicsExportDoExport(resources.exporter, &written); status != 0) {
        setError(pzError::kQuickTimeError, static_cast<std::int16_t>(status), at(L"/convertCGImage/7"));
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(*resources.handle);
    out.assign(bytes, bytes + written);
    return true;
}

// A bitmap page becomes a one-page PDF of its size in points showing the pixels.
void pzDeviceQuartz_OLD::convertBitmapToPDF() {
    const float w = getWidth();
    const float h = getHeight();
    const CGRect rect = CGRectMake(0.0, 0.0, w, h);
    const auto columns = static_cast<std::size_t>(w);
    const auto rows = static_cast<std::size_t>(h);
    mPDFData = CFDataCreateMutable(nullptr, 0);
    if (!mPDFData) {
        setError(pzError::kOutOfMemory, at(L"/convertBitmapToPDF/1"));
        return;
    }
    CGContextRef pdf = pzQuartzSupport::createPDFContext(mPDFData, rect, mPDFInfo);
    if (!pdf) {
        setError(pzError::kOutOfMemory, at(L"/convertBitmapToPDF/3"));
        return;
    }
    const std::vector<unsigned char>& pixels = getBitmapData();
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    if (!provider) {
        CGContextRelease(pdf);
        setError(pzError::kOutOfMemory, at(L"/convertBitmapToPDF/4"));
        return;
    }
    CGImageRef image = CGImageCreate(columns, rows, 8, 32, 4 * static_cast<std::size_t>(w + 0.5f), mColorSpace,
                                     kCGImageAlphaPremultipliedLast, provider, nullptr, false,
                                     kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    if (!image) {
        CGContextRelease(pdf);
        setError(pzError::kOutOfMemory, at(L"/convertBitmapToPDF/5"));
        return;
    }
    CGContextBeginPage(pdf, &rect);
    CGContextDrawImage(pdf, rect, image);
    CGContextEndPage(pdf);
    CGContextRelease(pdf);
    CGImageRelease(image);
}
