// The picture streams of the Quartz device: the page's PDF document rendered at one pixel
// per unit and encoded by the platform's exporters, and a bitmap page wrapped into PDF.
#include "devices/quartz/pzDeviceQuartz_OLD.h"

#include "devices/quartz/pzQuartzSupport.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "io/mac/pzQuickTimeChecks.h"
#include "io/mac/pzWriteStreamMAC.h"

#include "macos/MacMemory.h"
#include "macos/QuickTimeComponents.h"

#include <optional>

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

// Where and how an export failed, for the device to report.
struct ExportFailure {
    const wchar_t* location = nullptr;   // none: no failure
    std::int16_t code = 0;
    std::optional<std::int16_t> systemCode;
    bool failed() const { return location != nullptr; }
};

ExportFailure quickTimeFailure(ComponentResult status, const wchar_t* location) {
    const pzExportError error = pzExportErrorOf(status);
    return {location, error.code, error.systemCode};
}

// One image through the format's exporter into a handle, whose components are closed when
// the job ends.
class ExportJob {
public:
    ExportJob() = default;
    ExportJob(const ExportJob&) = delete;
    ExportJob& operator=(const ExportJob&) = delete;
    ~ExportJob() {
        if (mExporter)
            CloseComponent(mExporter);
        if (mHandle)
            DisposeHandle(mHandle);
    }

    ExportFailure prepare(const StreamFormat& entry, CGImage* image) {
        const unsigned char seed[8] = {};
        const OSErr handleError = PtrToHand(seed, &mHandle, sizeof seed);
        if (!mHandle)
            return {L"/convertCGImage/1", pzError::kOutOfMemory, std::nullopt};
        if (handleError != 0)
            return {L"/convertCGImage/2", pzError::kOutOfMemory, handleError};
        if (const OSErr status = OpenADefaultComponent(GraphicsExporterComponentType, entry.exporter, &mExporter);
            status != 0) {
            mExporter = nullptr;
            return quickTimeFailure(status, L"/convertCGImage/3");
        }
        if (const auto status = GraphicsExportSetInputCGImage(mExporter, image); status != 0)
            return quickTimeFailure(status, L"/convertCGImage/4");
        if (const auto status = GraphicsExportSetOutputHandle(mExporter, mHandle); status != 0)
            return quickTimeFailure(status, L"/convertCGImage/5");
        if (entry.format == pzImageOLD::kJPG) {
            if (const auto status = GraphicsExportSetCompressionQuality(mExporter, kJPEGQuality); status != 0)
                return quickTimeFailure(status, L"/convertCGImage/6");
        }
        return {};
    }

    ExportFailure run() {
        if (const auto status = GraphicsExportDoExport(mExporter, &mWritten); status != 0)
            return quickTimeFailure(status, L"/convertCGImage/7");
        return {};
    }

    // The encoded file: the handle holding it goes to the stream, whose bytes it becomes.
    void handOver(pzWriteStreamMAC& stream) {
        stream.storeHandle(mHandle, mWritten);
        mHandle = nullptr;
    }

private:
    Handle mHandle = nullptr;
    ComponentInstance mExporter = nullptr;
    unsigned long mWritten = 0;
};

} // namespace

void pzDeviceQuartz_OLD::deleteStreams() {
    for (auto& stream : mStreams)
        stream.reset();
}

void pzDeviceQuartz_OLD::writeToStreams() {
    deleteStreams();
    setUpPDFStream();
    // Both bitmap streams encode the one image of a finished page: one copy of its pixels,
    // released however the encoding ends (an exception included).
    struct ReleaseImage {
        CGImage*& image;
        ~ReleaseImage() {
            if (image)
                CGImageRelease(image);
            image = nullptr;
        }
    } release{mStreamImage};
    if (CGContext* page = pageContext())
        mStreamImage = CGBitmapContextCreateImage(page);
    setUpBitmapStream(pzImageOLD::kJPG);
    if (!isError())
        setUpBitmapStream(pzImageOLD::kPNG);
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
    if (!entry)
        return;
    std::unique_ptr<pzWriteStreamMAC> stream;
    try {
        stream = std::make_unique<pzWriteStreamMAC>();
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/setUpBitmapStream/1"));
        return;
    }
    // The encoded file becomes the stream as the exporter wrote it: every further copy of a whole
    // stream is fresh memory the system must fault in.
    if (!convertPDFToImageData(format, *stream))
        return;
    stream->setWidth(getWidth());
    stream->setHeight(getHeight());
    stream->setFormatID(format);
    mStreams[entry->slot] = std::move(stream);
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
std::span<const unsigned char> pzDeviceQuartz_OLD::pagePixels(std::size_t width, std::size_t height,
                                                              bool opaque,
                                                              std::vector<unsigned char>& composed) const {
    if (!getIsBitmap())
        return {};
    const std::span<const unsigned char> page = getBitmapData();
    if (page.size() != 4 * width * height)
        return {};
    if (!opaque)
        return page;
    composed.assign(page.begin(), page.end());
    for (std::size_t i = 0; i < composed.size(); i += 4) {
        const int uncovered = 255 - composed[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            composed[i + c] = static_cast<unsigned char>(composed[i + c] + uncovered);
        composed[i + 3] = 255;
    }
    return composed;
}

// The page rendered at one pixel per unit, sizes rounded half away from zero and bounded,
// then encoded by the format's exporter (raw: the premultiplied pixels themselves).
bool pzDeviceQuartz_OLD::convertPDFToImageData(std::int16_t format, pzWriteStreamMAC& stream) {
    std::size_t w = 0;
    std::size_t h = 0;
    if (!streamPixelSize(w, h)) {
        setError(pzError::kOutOfMemory, at(L"/convertPDFToImageData/1"));
        return false;
    }
    StreamImage source;
    if (format != pzImageOLD::kRaw)
        source.image = createPageImage(w, h);
    if (!source.image) {
        std::vector<unsigned char> raw;
        if (!makeStreamImage(format, w, h, source.image, raw))
            return false;
        if (format == pzImageOLD::kRaw) {
            try {
                stream.storeData(std::move(raw));
            } catch (...) {
                setError(pzError::kOutOfMemory, at(L"/convertPDFToImageData/1"));
                return false;
            }
            return true;
        }
    }
    return exportImage(format, source.image, stream);
}

// The streams' pixel size: the page's sides rounded half away from zero; false when a side
// is below one pixel or above the largest.
bool pzDeviceQuartz_OLD::streamPixelSize(std::size_t& w, std::size_t& h) const {
    const float wf = static_cast<float>(Trelvin::pzMath::roundToLong(getWidth()));
    const float hf = static_cast<float>(Trelvin::pzMath::roundToLong(getHeight()));
    if (!(wf >= 1.0f && hf >= 1.0f && wf <= kMaxPixelSide && hf <= kMaxPixelSide))
        return false;
    w = static_cast<std::size_t>(wf);
    h = static_cast<std::size_t>(hf);
    return true;
}

// The page's pixels, or its document rendered, as an image of w x h (raw: the premultiplied
// pixels themselves, answered in `out` with no image).
bool pzDeviceQuartz_OLD::makeStreamImage(std::int16_t format, std::size_t w, std::size_t h, CGImage*& image,
                                   std::vector<unsigned char>& out) {
    const StreamFormat* entry = findFormat(format);
    std::vector<unsigned char> rendered;
    std::span<const unsigned char> pixels;
    try {
        pixels = pagePixels(w, h, entry->opaque, rendered);
        if (pixels.empty() && mPDFData &&
            pzQuartzSupport::renderPDFPage(mPDFData->bytes, w, h, entry->opaque, mColorSpace, rendered))
            pixels = rendered;
        if (pixels.empty()) {
            setError(pzError::kOutOfMemory, at(L"/convertPDFToImageData/4"));
            return false;
        }
        if (format == pzImageOLD::kRaw) {
            if (pixels.data() == rendered.data())
                out = std::move(rendered);
            else
                out.assign(pixels.begin(), pixels.end());
            return true;   // no image: the bytes are the answer
        }
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/convertPDFToImageData/1"));
        return false;
    }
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

// The image encoded by the format's exporter into the stream.
bool pzDeviceQuartz_OLD::exportImage(std::int16_t format, CGImage* image, pzWriteStreamMAC& stream) {
    ExportJob job;
    ExportFailure failure = job.prepare(*findFormat(format), image);
    if (!failure.failed())
        failure = job.run();
    if (reportExportFailure(failure.location, failure.code, failure.systemCode))
        return false;
    job.handOver(stream);
    return true;
}

// True when there was a failure to report (no location: none).
bool pzDeviceQuartz_OLD::reportExportFailure(const wchar_t* location, std::int16_t code,
                                             std::optional<std::int16_t> systemCode) {
    if (location == nullptr)
        return false;
    if (systemCode)
        setError(code, *systemCode, at(location));
    else
        setError(code, at(location));
    return true;
}

// A bitmap page becomes a one-page PDF of its size in points showing the pixels.
void pzDeviceQuartz_OLD::convertBitmapToPDF() {
    const CGRect rect = CGRectMake(0.0, 0.0, getWidth(), getHeight());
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
    // The page's own pixels, shared by an image of them rather than copied for it.
    CGImageRef image = CGBitmapContextCreateImage(pageContext());
    if (!image) {
        CGContextRelease(pdf);
        setError(pzError::kOutOfMemory, at(L"/convertBitmapToPDF/5"));
        return;
    }
    CGContextBeginPage(pdf, &rect);
    CGContextSetInterpolationQuality(pdf, kCGInterpolationNone);   // every pixel as it is
    CGContextDrawImage(pdf, rect, image);
    CGContextEndPage(pdf);
    CGContextRelease(pdf);
    CGImageRelease(image);
}
