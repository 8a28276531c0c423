/*
 * Serves built-in pictures, looked up by a name made from the resource id, as a picture source
 * that can be measured and drawn once or tiled. Measuring only stores a fixed square size and
 * never looks the picture up, so a missing picture shows up as an error only in drawing or
 * copying. Drawing builds a fresh image from the pixels each time and lays it out in cells.
 * Failures are left in the source's error state, with a location naming the step.
 */
#include "io/mac/pzReadResourceMAC.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/mac/pzBuiltInPictures.h"
#include "io/mac/pzPictureCells.h"
#include "io/mac/pzQuartzRefs.h"
#include "io/pzBitmap.h"
#include "io/pzImageOLD.h"

#include <cstdio>
#include <vector>

namespace {

std::wstring at(const wchar_t* location) {
    return std::wstring(pzReadResourceMAC::kClassName) + location;
}

// Pads to three digits, so 7 gives "007"; a negative number or one above 999 comes back unpadded,
// as 1000 gives "1000".
std::wstring threeDigits(std::int16_t number) {
    if (number < 0 || number > 999)
        return std::to_wstring(number);
    // Three digits and the terminator fill this exactly, which is why the range is checked first.
    wchar_t text[4];
    std::swprintf(text, 4, L"%03d", static_cast<int>(number));
    return text;
}

} // namespace

pzReadResourceMAC::pzReadResourceMAC() = default;

pzReadResourceMAC::~pzReadResourceMAC() = default;

// Only ids above kColorPatternResourceID take the CPAT prefix; that id itself and those below it
// take BGRD. A pattern index of 12 gives "CPAT012".
std::wstring pzReadResourceMAC::resourceName(std::int16_t id) {
    if (id > kColorPatternResourceID)
        return L"CPAT" + threeDigits(resourceIDToPatternIndex(id));
    return L"BGRD" + threeDigits(resourceIDToPictureIndex(id));
}

void pzReadResourceMAC::calculateDimension() {
    setDimension(pzImageOLD::kUndefined, pzImageOLD::kUndefined);
    setDimension(kPictureSize, kPictureSize);
}

std::int32_t pzReadResourceMAC::getWidth() {
    if (storedWidth() == pzImageOLD::kUndefined) {
        calculateDimension();
        if (isError())
            return -1;
    }
    return storedWidth();
}

std::int32_t pzReadResourceMAC::getHeight() {
    if (storedHeight() == pzImageOLD::kUndefined) {
        calculateDimension();
        if (isError())
            return -1;
    }
    return storedHeight();
}

// Unlike getWidth and getHeight, which look at the error state only just after calculating, this
// answers -1 for both sides whenever an error is set, even with sizes stored.
void pzReadResourceMAC::getDimension(std::int32_t* size) {
    if (storedWidth() == pzImageOLD::kUndefined || storedHeight() == pzImageOLD::kUndefined)
        calculateDimension();
    size[0] = isError() ? -1 : storedWidth();
    size[1] = isError() ? -1 : storedHeight();
}

// Returns a new image that the caller must release, as draw does through its pzQuartz::Image, or
// null with the error set when the id is undefined or the lookup fails.
CGImage* pzReadResourceMAC::getImageRef() {
    const std::int16_t id = getResourceID();
    if (id == kUndefined) {
        setError(pzError::kResourceError, at(L"/getImageRef/1"));
        return nullptr;
    }
    std::vector<unsigned char> pixels;
    if (!pzBuiltInPictures::find(resourceName(id), pixels)) {
        setError(pzError::kResourceError, at(L"/getImageRef/3"));
        return nullptr;
    }
    const pzQuartz::Provider provider(CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr));
    if (provider == nullptr) {
        setError(pzError::kResourceError, at(L"/getImageRef/4"));
        return nullptr;
    }
    const pzQuartz::ColorSpace space(CGColorSpaceCreateDeviceRGB());
    const std::size_t side = pzBuiltInPictures::kSize;
    // Rows are packed without padding: four bytes a pixel, alpha last and already multiplied into
    // the colours.
    return CGImageCreate(side, side, 8, 32, side * 4, space.get(), kCGImageAlphaPremultipliedLast, provider.get(),
                         nullptr, true, kCGRenderingIntentDefault);
}

void pzReadResourceMAC::draw(CGContext* context, const float* rect) {
    // The anchor is the destination moved to the origin: {10, 20, 110, 70} gives {0, 0, 100, 50}.
    const float anchor[4] = {0.0F, 0.0F, rect[2] - rect[0], rect[3] - rect[1]};
    draw(context, rect, anchor);
}

void pzReadResourceMAC::draw(CGContext* context, const float* destination, const float* anchor) {
    try {
        float start[2];
        std::int32_t counts[2];
        prepareMapping(destination, anchor, start, counts);
        const pzQuartz::Image image(getImageRef());
        if (image == nullptr)
            return;
        const auto imageWidth = static_cast<float>(CGImageGetWidth(image.get()));
        const auto imageHeight = static_cast<float>(CGImageGetHeight(image.get()));
        if (imageWidth < 1.0F || imageHeight < 1.0F) {
            setError(pzError::kDivisionByZero, at(L"/draw/1"));
            return;
        }
        // Cells adjoin without the one-unit overlap that pzReadFileMAC gives its tiled images.
        // CGContextDrawImage reports no result, so the callback always answers 0.
        pzDrawPictureCells(context, pzAdjoiningCells(start, counts, anchor), imageWidth, imageHeight, [&] {
            CGContextDrawImage(context, CGRectMake(0.0F, 0.0F, imageWidth, imageHeight), image.get());
            return 0L;
        });
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/draw/2"));
    }
}

void pzReadResourceMAC::copy(pzBitmap* bitmap) {
    std::int32_t size[2];
    getDimension(size);
    if (size[0] == pzImageOLD::kUndefined || size[1] == pzImageOLD::kUndefined || bitmap == nullptr)
        return;
    // The bitmap is sized before the id is checked, so it may already have changed when an error
    // is set below.
    bitmap->set(size[0], size[1]);
    if (bitmap->isError()) {
        setError(bitmap->getError());
        return;
    }
    const std::int16_t id = getResourceID();
    if (id == kUndefined) {
        setError(pzError::kResourceError, at(L"/copy/1"));
        return;
    }
    std::vector<unsigned char> pixels;
    if (!pzBuiltInPictures::find(resourceName(id), pixels))
        setError(pzError::kResourceError, at(L"/copy/2"));
    // No pixel is copied: the bitmap stays zeroed.
}

void pzReadResourceMAC::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    // Named so that it lasts until the base class has finished dumping under its path.
    const pzLogDumpScope scope(path, "pzReadResourceMAC");
    pzReadResource::dump(level, scope.getPath());
}
