#include "devices/quartz/pzDeviceQuartz_OLD.h"

#include "devices/quartz/pzQuartzStamps.h"
#include "devices/quartz/pzQuartzSupport.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "io/mac/pzPDFDocumentCheck.h"
#include "io/mac/pzWriteClipboardMAC.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzColor.h"


#include <cmath>

namespace {

using Trelvin::pzColor;

CGColorSpaceRef createColorSpace(const pzUserSettings* settings) {
    const pzRenderingSettings* rendering = settings ? settings->getRenderingSettings() : nullptr;
    const std::int32_t type = rendering ? rendering->getColorSpaceType() : pzColor::kColorSpaceRGBStandard;
    switch (type) {
    case pzColor::kColorSpaceGrayGeneric: return CGColorSpaceCreateWithName(kCGColorSpaceGenericGray);
    case pzColor::kColorSpaceRGBGeneric:
    case pzColor::kColorSpaceRGBStandard:
    case pzColor::kColorSpaceRGBLinear: return CGColorSpaceCreateWithName(kCGColorSpaceGenericRGB);
    case pzColor::kColorSpaceCMYKGeneric: return CGColorSpaceCreateWithName(kCGColorSpaceGenericCMYK);
    default: return nullptr;
    }
}

} // namespace

pzDeviceQuartz_OLD::pzDeviceQuartz_OLD(const pzUserSettings* settings)
    : mUserSettings(settings), mColorSpace(createColorSpace(settings)) {}

pzDeviceQuartz_OLD::~pzDeviceQuartz_OLD() {
    if (mContext)
        CGContextRelease(mContext);
    if (mFinishedPage)
        CGContextRelease(mFinishedPage);
    if (mColorSpace)
        CGColorSpaceRelease(mColorSpace);
    deletePath();
    if (mPDFData)
        CFRelease(mPDFData);
}

std::wstring pzDeviceQuartz_OLD::at(const wchar_t* suffix) const { return std::wstring(kClassName) + suffix; }

void pzDeviceQuartz_OLD::setInfo(std::int32_t key, const std::wstring& text) {
    if (!text.empty())
        mPDFInfo[key] = text;
}

const std::vector<unsigned char>* pzDeviceQuartz_OLD::getPDFData() {
    if (!mContext && !makePageDocument())
        return nullptr;
    return mPDFData ? &mPDFData->bytes : nullptr;
}

std::span<const unsigned char> pzDeviceQuartz_OLD::getBitmapData() const {
    CGContext* page = pageContext();
    const auto* bytes = page ? static_cast<const unsigned char*>(CGBitmapContextGetData(page)) : nullptr;
    return bytes ? std::span<const unsigned char>(bytes, mBitmapSize) : std::span<const unsigned char>();
}

// The context that holds a bitmap page's pixels, while drawing or after close.
CGContext* pzDeviceQuartz_OLD::pageContext() const {
    if (!getIsBitmap())
        return nullptr;
    return mContext ? mContext : mFinishedPage;
}

// Targets ---------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::addTarget(std::int16_t kind) {
    try {
        if (kind == pzExternal::kClipboard)
            mTargets.push_back(std::make_unique<pzWriteClipboardMAC>());
        else if (kind == pzExternal::kFile)
            mTargets.push_back(std::make_unique<pzWriteFileMAC>());
        else
            return;
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/addTarget/1"));
        return;
    }
    if (mTargets.back()->isError())
        setError(mTargets.back()->getError());
}

pzWriteExternal* pzDeviceQuartz_OLD::getLastTarget() const {
    return mTargets.empty() ? nullptr : mTargets.back().get();
}

// Every target is written, whatever happened to the ones before; the device keeps the
// last failure.
void pzDeviceQuartz_OLD::writeToTargets() {
    for (std::size_t i = 0; i < mTargets.size(); ++i) {
        const std::int16_t id = mTargets[i]->getTargetID();
        if (id == pzExternal::kClipboard)
            writeToClipboard(i);
        else if (id == pzExternal::kFile)
            writeToFile(i);
    }
}

void pzDeviceQuartz_OLD::writeToClipboard(std::size_t index) {
    auto& target = static_cast<pzWriteClipboardMAC&>(*mTargets[index]);
    target.open();
    if (!target.isError())
        target.writeStreams(mStreams[0].get(), mStreams[1].get(), mStreams[2].get(), mStreams[3].get(),
                            mStreams[4].get(), mStreams[5].get(), mStreams[6].get(), mStreams[7].get());
    if (!target.isError())
        target.close();
    if (target.isError())
        setError(target.getError());
}

void pzDeviceQuartz_OLD::writeToFile(std::size_t index) {
    auto& target = static_cast<pzWriteFileMAC&>(*mTargets[index]);
    target.prepareFileName();
    const pzPictureFrame frame{0.0f, 0.0f, getWidth(), getHeight()};
    const bool pdf = target.getFormatID() == pzImageOLD::kPDF;
    if (!target.isError() && !pdf && hasWholePixelPage()) {
        // The page's own pixels, shared by an image of them: no copy for the writer.
        CGImageRef page = CGBitmapContextCreateImage(pageContext());
        if (page == nullptr) {
            setError(pzError::kOutOfMemory, at(L"/writeToFile/1"));
            return;
        }
        target.writeBitmap(page);
        CGImageRelease(page);
    } else if (!target.isError() && makePageDocument()) {
        if (pdf)
            target.writePDF(mPDFData->bytes);
        else
            target.writeBitmap(mPDFData->bytes, frame);
    }
    if (target.isError())
        setError(target.getError());
}

// A bitmap page's document costs a compression of every pixel, so it is made once and only
// for what reads documents: PDF files, the clipboard, bitmap files of a fractional size.
bool pzDeviceQuartz_OLD::needsPageDocument() const {
    if (!getIsBitmap())
        return false;
    for (const auto& target : mTargets) {
        const std::int16_t id = target->getTargetID();
        if (id == pzExternal::kClipboard)
            return true;
        if (id == pzExternal::kFile && (target->getFormatID() == pzImageOLD::kPDF || !hasWholePixelPage()))
            return true;
    }
    return false;
}

bool pzDeviceQuartz_OLD::makePageDocument() {
    if (mPDFData || !pageContext())
        return mPDFData != nullptr;
    convertBitmapToPDF();
    if (isError() && mPDFData) {
        CFRelease(mPDFData);
        mPDFData = nullptr;
    }
    return mPDFData != nullptr;
}

// A page of whole pixels has rows of exactly its width, as the file writers read pixels.
bool pzDeviceQuartz_OLD::hasWholePixelPage() const {
    const float w = getWidth();
    const float h = getHeight();
    return pageContext() && w == static_cast<float>(static_cast<std::int32_t>(w)) &&
           h == static_cast<float>(static_cast<std::int32_t>(h)) &&
           mBitmapSize == 4 * static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

// Contexts ----------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::setUpRendering() {
    const pzRenderingSettings* rendering = mUserSettings ? mUserSettings->getRenderingSettings() : nullptr;
    mShapeAntialiasing = !rendering || rendering->getShapeAntialiasing() == pzRenderingSettings::kOn;
    mTextAntialiasing = !rendering || rendering->getTextAntialiasing() == pzRenderingSettings::kOn;
}

void pzDeviceQuartz_OLD::createPDFContext() {
    const CGRect mediaBox = CGRectMake(0.0, 0.0, getWidth(), getHeight());
    mPDFData = CFDataCreateMutable(nullptr, 0);
    if (!mPDFData) {
        setError(pzError::kOutOfMemory, at(L"/createPDFContext/1"));
        return;
    }
    mContext = pzQuartzSupport::createPDFContext(mPDFData, mediaBox, mPDFInfo);
    if (!mContext)
        setError(pzError::kOutOfMemory, at(L"/createPDFContext/3"));
}

// Buffer sizes are whole pixels counted in 64 bits and bounded, so a huge page is refused
// instead of overflowing.
void pzDeviceQuartz_OLD::createBitmapContext() {
    mBitmapSize = 0;
    if (mFinishedPage) {
        CGContextRelease(mFinishedPage);
        mFinishedPage = nullptr;
    }
    const float w = getWidth();
    const float h = getHeight();
    if (!(w >= 1.0f && h >= 1.0f && w <= kMaxPixelSide && h <= kMaxPixelSide)) {
        setError(pzError::kOutOfMemory, at(L"/createBitmapContext/1"));
        return;
    }
    const auto columns = static_cast<std::uint64_t>(w + 0.5f);
    const auto rows = static_cast<std::uint64_t>(h);
    const std::uint64_t bytesPerRow = 4 * columns;
    // The context keeps the pixels itself (cleared): no buffer of ours to fill and copy in.
    mContext = CGBitmapContextCreate(nullptr, static_cast<std::size_t>(w), static_cast<std::size_t>(rows), 8,
                                     static_cast<std::size_t>(bytesPerRow), mColorSpace,
                                     kCGImageAlphaPremultipliedLast);
    if (!mContext) {
        setError(pzError::kOutOfMemory, at(L"/createBitmapContext/2"));
        return;
    }
    mBitmapSize = static_cast<std::size_t>(bytesPerRow * rows);
}

// Open and close --------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::open() {
    const CGRect mediaBox = CGRectMake(0.0, 0.0, getWidth(), getHeight());
    setUpRendering();
    if (getIsBitmap()) {
        createBitmapContext();   // starts transparent
        if (isError())
            return;
    } else {
        createPDFContext();
        if (isError())
            return;
        CGContextBeginPage(mContext, &mediaBox);
    }
    CGContextSetShouldAntialias(mContext, mShapeAntialiasing);
    // From here on the page's origin is its top-left corner and y grows downwards.
    CGContextTranslateCTM(mContext, 0.0, getHeight());
    CGContextScaleCTM(mContext, 1.0, -1.0);
    if (getIsBitmap() && mShapeAntialiasing)
        mStamps = std::make_unique<pzQuartzStamps>(mColorSpace, getHeight());
}

void pzDeviceQuartz_OLD::close() {
    if (!mContext)
        return;
    popClipsTo(1);
    mStamps.reset();
    if (getIsBitmap()) {
        mFinishedPage = mContext;   // nothing draws on it any more; its pixels feed the streams
    } else {
        CGContextEndPage(mContext);
        // The page's document is written out now; a font file written meanwhile would leave
        // glyphs out of its text.
        if (!CGPDFContextCloseChecked(mContext))
            setError(pzError::kATSUError, 0, at(L"/close/1"));
        CGContextRelease(mContext);
    }
    mContext = nullptr;
    // A page whose drawing failed (a picture that left the context in error) is no picture of the
    // script: nothing is made of it, and its error stays the one the drawing met.
    if (isError())
        return;
    if (needsPageDocument() && !makePageDocument())
        return;
    writeToStreams();
    if (isError())
        return;
    writeToTargets();
}

// Streams ---------------------------------------------------------------------------------------

std::int32_t pzDeviceQuartz_OLD::getNumOfStreams() const {
    std::int32_t count = 0;
    for (const bool on : kOutputStreams)
        count += on ? 1 : 0;
    return count;
}

pzWriteStream* pzDeviceQuartz_OLD::getNthStream(std::int32_t n) const {
    if (n < 0)
        return nullptr;
    for (std::size_t slot = 0; slot < kOutputStreams.size(); ++slot) {
        if (!kOutputStreams[slot])
            continue;
        if (n == 0)
            return mStreams[slot].get();
        --n;
    }
    return nullptr;
}

std::int16_t pzDeviceQuartz_OLD::verifyPDFDocument(CGPDFDocument* document) {
    return pzPDFDocumentCheck::verifyPDFDocument(document);
}

void pzDeviceQuartz_OLD::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzDeviceQuartz_OLD");
    pzDevice_OLD::dump(static_cast<std::int16_t>(level - 1), scope.getPath());
}
