#include "macos/TiffLab.h"

#include "macos/LazyLibrary.h"
#include "macos/PictureFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <lcms2.h>

namespace {

struct LcmsCalls {
    decltype(&cmsCreateLab4Profile) createLab4Profile = nullptr;
    decltype(&cmsCreate_sRGBProfile) createSrgbProfile = nullptr;
    decltype(&cmsCloseProfile) closeProfile = nullptr;
    decltype(&cmsCreateTransform) createTransform = nullptr;
    decltype(&cmsDoTransform) doTransform = nullptr;
    decltype(&cmsDeleteTransform) deleteTransform = nullptr;
};

bool bindLcms(void* library, LcmsCalls& calls) {
    return quartzBind(library, "cmsCreateLab4Profile", calls.createLab4Profile) &&
           quartzBind(library, "cmsCreate_sRGBProfile", calls.createSrgbProfile) &&
           quartzBind(library, "cmsCloseProfile", calls.closeProfile) &&
           quartzBind(library, "cmsCreateTransform", calls.createTransform) &&
           quartzBind(library, "cmsDoTransform", calls.doTransform) &&
           quartzBind(library, "cmsDeleteTransform", calls.deleteTransform);
}

const LcmsCalls* lcmsLibrary() {
    return quartzLoadCalls(PZ_LCMS_LIBRARY, bindLcms);
}

// littleCMS's precalculated table for Lab input strays up to 50 levels from the exact conversion
// near the edge of the sRGB gamut, and draws white as 254, 255, 254. Evaluated pixel by pixel it
// stays within a level and a half, at about a quarter of a second a million pixels.
constexpr cmsUInt32Number kEvaluatedPixelByPixel = cmsFLAGS_NOOPTIMIZE;

// What littleCMS holds for such a transform: measured at 33 kB, doubled.
constexpr std::size_t kTransformBytes = 64 * 1024;

// littleCMS's 16-bit Lab spreads L 0 .. 100 over 0 .. 65535, and a and b -128 .. 127 over
// 0 .. 65535, 257 a unit.
constexpr double kLabUnit = 257.0;

UInt16 encodedLab(double value) {
    return static_cast<UInt16>(std::lround(std::clamp(value, 0.0, 65535.0)));
}

// A pixel's L (0 .. 1 of its range), a and b (-128 .. 127) and coverage (0 .. 1).
struct LabPixel {
    double lightness, a, b, coverage;
};

LabPixel labPixelAt(const UInt8* samples, std::size_t pixel, const pictureformats::TiffSampleLayout& layout) {
    const std::size_t first = pixel * layout.samplesPerPixel;
    const std::size_t bytes = layout.bytesPerSample;
    const double top = bytes == 1 ? 255.0 : 65535.0;
    // a and b are signed: 8-bit in units, 16-bit in 256ths of a unit.
    const auto chroma = [&](std::size_t index) {
        const unsigned sample = pictureformats::tiffSampleAt(samples, first + index, bytes);
        return bytes == 1 ? static_cast<double>(static_cast<std::int8_t>(sample))
                          : static_cast<std::int16_t>(sample) / 256.0;
    };
    const bool hasAlpha = layout.alpha != pictureformats::TiffSampleLayout::Alpha::kNone;
    LabPixel lab{pictureformats::tiffSampleAt(samples, first, bytes) / top, chroma(1), chroma(2),
                 hasAlpha ? pictureformats::tiffSampleAt(samples, first + 3, bytes) / top : 1.0};
    if (layout.alpha == pictureformats::TiffSampleLayout::Alpha::kPremultiplied && lab.coverage > 0) {
        lab.lightness /= lab.coverage;
        lab.a /= lab.coverage;
        lab.b /= lab.coverage;
    }
    return lab;
}

} // namespace

namespace pictureformats {

std::unique_ptr<TiffLabRows> TiffLabRows::create(const TiffSampleLayout& samples, std::size_t mostPixels) {
    const LcmsCalls* calls = lcmsLibrary();
    if (calls == nullptr)
        return nullptr;
    // Lab relative to D50, the white of littleCMS's connection space, which the sRGB profile
    // adapts to its own D65: a neutral Lab white is sRGB's white.
    cmsHPROFILE lab = calls->createLab4Profile(nullptr);
    cmsHPROFILE srgb = calls->createSrgbProfile();
    cmsHTRANSFORM transform = nullptr;
    if (lab != nullptr && srgb != nullptr)
        transform = calls->createTransform(lab, TYPE_Lab_16, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC,
                                           kEvaluatedPixelByPixel);
    if (lab != nullptr)
        calls->closeProfile(lab);
    if (srgb != nullptr)
        calls->closeProfile(srgb);
    if (transform == nullptr)
        return nullptr;
    try {
        return std::unique_ptr<TiffLabRows>(new TiffLabRows(samples, transform, mostPixels));
    } catch (...) {
        calls->deleteTransform(transform); // out of memory: the picture is not drawn
        return nullptr;
    }
}

TiffLabRows::TiffLabRows(const TiffSampleLayout& samples, void* transform, std::size_t mostPixels)
    : mSamples(samples), mTransform(transform), mLab(mostPixels * 3), mRgb(mostPixels * 3) {}

TiffLabRows::~TiffLabRows() {
    lcmsLibrary()->deleteTransform(mTransform);
}

std::size_t TiffLabRows::workingBytes(std::size_t mostPixels) {
    return mostPixels * 3 * (sizeof(UInt16) + sizeof(UInt8)) + kTransformBytes;
}

void TiffLabRows::convert(const UInt8* samples, std::size_t count, UInt8* pixels, PixelLayout layout) {
    for (std::size_t x = 0; x < count; ++x) {
        const LabPixel lab = labPixelAt(samples, x, mSamples);
        UInt16* encoded = &mLab[x * 3];
        encoded[0] = encodedLab(lab.lightness * 65535.0);
        encoded[1] = encodedLab((lab.a + 128.0) * kLabUnit);
        encoded[2] = encodedLab((lab.b + 128.0) * kLabUnit);
        pixels[x * 4 + 3] = static_cast<UInt8>(std::lround(lab.coverage * 255.0));
    }
    lcmsLibrary()->doTransform(mTransform, mLab.data(), mRgb.data(), static_cast<cmsUInt32Number>(count));
    for (std::size_t x = 0; x < count; ++x) {
        const UInt8* rgb = &mRgb[x * 3];
        putPixel(pixels + x * 4, rgb[0], rgb[1], rgb[2], pixels[x * 4 + 3], layout);
    }
}

} // namespace pictureformats
