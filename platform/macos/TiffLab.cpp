#include "macos/TiffLab.h"

#include "macos/LazyLibrary.h"
#include "macos/PictureFormats.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

#include <lcms2.h>
#include <tiffio.h>

namespace {

using pictureformats::TiffLabWhite;
using pictureformats::TiffSampleLayout;

struct LcmsCalls {
    decltype(&cmsCreateLab4Profile) createLab4Profile = nullptr;
    decltype(&cmsCreateXYZProfile) createXyzProfile = nullptr;
    decltype(&cmsCreate_sRGBProfile) createSrgbProfile = nullptr;
    decltype(&cmsCloseProfile) closeProfile = nullptr;
    decltype(&cmsCreateTransform) createTransform = nullptr;
    decltype(&cmsDoTransform) doTransform = nullptr;
    decltype(&cmsDeleteTransform) deleteTransform = nullptr;
    decltype(&cmsD50_XYZ) d50 = nullptr;
    decltype(&cmsLab2XYZ) labToXyz = nullptr;
    decltype(&cmsAdaptToIlluminant) adaptToIlluminant = nullptr;
};

bool bindLcms(void* library, LcmsCalls& calls) {
    return quartzBind(library, "cmsCreateLab4Profile", calls.createLab4Profile) &&
           quartzBind(library, "cmsCreateXYZProfile", calls.createXyzProfile) &&
           quartzBind(library, "cmsCreate_sRGBProfile", calls.createSrgbProfile) &&
           quartzBind(library, "cmsCloseProfile", calls.closeProfile) &&
           quartzBind(library, "cmsCreateTransform", calls.createTransform) &&
           quartzBind(library, "cmsDoTransform", calls.doTransform) &&
           quartzBind(library, "cmsDeleteTransform", calls.deleteTransform) &&
           quartzBind(library, "cmsD50_XYZ", calls.d50) &&
           quartzBind(library, "cmsLab2XYZ", calls.labToXyz) &&
           quartzBind(library, "cmsAdaptToIlluminant", calls.adaptToIlluminant);
}

// for tests: see SetLittleCmsForTesting
pictureformats::LittleCmsForTesting gLittleCmsForTesting = pictureformats::LittleCmsForTesting::kAsUsual;

// littleCMS, or null where it cannot be loaded, `outOfMemory` telling whether that was for want
// of memory.
const LcmsCalls* lcmsLibrary(bool* outOfMemory) {
    using pictureformats::LittleCmsForTesting;
    *outOfMemory = gLittleCmsForTesting == LittleCmsForTesting::kNoMemoryToLoad;
    if (gLittleCmsForTesting != LittleCmsForTesting::kAsUsual)
        return nullptr;
    return quartzLoadCalls(PZ_LCMS_LIBRARY, bindLcms, outOfMemory);
}

// libtiff's own conversion of Lab, the one its RGBA reader uses.
struct LibtiffLabCalls {
    decltype(&TIFFCIELabToRGBInit) init = nullptr;
    decltype(&TIFFCIELabToXYZ) labToXyz = nullptr;
    decltype(&TIFFXYZToRGB) xyzToRgb = nullptr;
};

bool bindLibtiffLab(void* library, LibtiffLabCalls& calls) {
    return quartzBind(library, "TIFFCIELabToRGBInit", calls.init) &&
           quartzBind(library, "TIFFCIELabToXYZ", calls.labToXyz) &&
           quartzBind(library, "TIFFXYZToRGB", calls.xyzToRgb);
}

const LibtiffLabCalls* libtiffLabLibrary() {
    return quartzLoadCalls(PZ_TIFF_LIBRARY, bindLibtiffLab);
}

// The stated white's XYZ (Y 1); none where none is stated, or where what is stated is no white
// (a chromaticity far from the chart's middle), which counts as none so that its numbers stay
// finite.
std::optional<cmsCIEXYZ> statedWhiteOf(const TiffLabWhite& white) {
    if (!white.stated || !(white.x > 0.1 && white.y > 0.1 && white.x + white.y < 0.9))
        return std::nullopt;
    return cmsCIEXYZ{white.x / white.y, 1.0, (1.0 - white.x - white.y) / white.y};
}

// littleCMS's precalculated table for Lab input strays up to 50 levels from the exact conversion
// near the edge of the sRGB gamut, and draws white as 254, 255, 254. Evaluated pixel by pixel it
// stays within a level and a half, at about a quarter of a second a million pixels.
constexpr cmsUInt32Number kEvaluatedPixelByPixel = cmsFLAGS_NOOPTIMIZE;

// What littleCMS holds for such a transform: measured at 33 kB, doubled.
constexpr std::size_t kTransformBytes = 64 * 1024;

// A pixel's L (0 .. 1 of its range), a and b (-128 .. 127) and coverage (0 .. 1).
struct LabPixel {
    double lightness, a, b, coverage;
};

LabPixel labPixelAt(const UInt8* samples, std::size_t pixel, const TiffSampleLayout& layout) {
    const std::size_t first = pixel * layout.samplesPerPixel;
    const std::size_t bytes = layout.bytesPerSample;
    const double top = bytes == 1 ? 255.0 : 65535.0;
    // a and b are signed: 8-bit in units, 16-bit in 256ths of a unit.
    const auto chroma = [&](std::size_t index) {
        const unsigned sample = pictureformats::tiffSampleAt(samples, first + index, bytes);
        return bytes == 1 ? static_cast<double>(static_cast<std::int8_t>(sample))
                          : static_cast<std::int16_t>(sample) / 256.0;
    };
    const bool hasAlpha = layout.alpha != TiffSampleLayout::Alpha::kNone;
    LabPixel lab{pictureformats::tiffSampleAt(samples, first, bytes) / top, chroma(1), chroma(2),
                 hasAlpha ? pictureformats::tiffSampleAt(samples, first + 3, bytes) / top : 1.0};
    if (layout.alpha == TiffSampleLayout::Alpha::kPremultiplied && lab.coverage > 0) {
        lab.lightness /= lab.coverage;
        lab.a /= lab.coverage;
        lab.b /= lab.coverage;
    }
    return lab;
}

// Lab relative to a white other than D50 as XYZ relative to D50, littleCMS's own white: the
// Bradford adaptation of its XYZ, one matrix for the picture (found by adapting unit vectors).
class AdaptedToD50 {
public:
    bool prepare(const LcmsCalls& calls, const cmsCIEXYZ& white) {
        mWhite = white;
        for (std::size_t column = 0; column < 3; ++column) {
            cmsCIEXYZ unit{column == 0 ? 1.0 : 0.0, column == 1 ? 1.0 : 0.0, column == 2 ? 1.0 : 0.0};
            cmsCIEXYZ adapted{};
            if (calls.adaptToIlluminant(&adapted, &mWhite, calls.d50(), &unit) == 0)
                return false;
            mMatrix[0][column] = adapted.X;
            mMatrix[1][column] = adapted.Y;
            mMatrix[2][column] = adapted.Z;
        }
        return true;
    }

    void toXyz(const LcmsCalls& calls, const LabPixel& lab, double* xyz) const {
        const cmsCIELab from{lab.lightness * 100.0, lab.a, lab.b};
        cmsCIEXYZ relative{};
        calls.labToXyz(&mWhite, &relative, &from);
        const double values[3] = {relative.X, relative.Y, relative.Z};
        for (std::size_t i = 0; i < 3; ++i) {
            xyz[i] = 0;
            for (std::size_t j = 0; j < 3; ++j)
                xyz[i] += mMatrix[i][j] * values[j];
        }
    }

private:
    cmsCIEXYZ mWhite{};
    double mMatrix[3][3] = {};
};

// littleCMS's conversion of Lab relative to D50 (or XYZ adapted to it), the white of its
// connection space, which the sRGB profile adapts to its own D65. Its samples are taken as
// doubles, which it converts faster than 16-bit Lab and without clipping a or b first.
class LcmsLabRuns final : public pictureformats::TiffSampleRuns {
public:
    static std::unique_ptr<pictureformats::TiffSampleRuns> create(const LcmsCalls& calls,
                                                                  const TiffSampleLayout& samples,
                                                                  const TiffLabWhite& white,
                                                                  std::size_t mostPixels) {
        const std::optional<cmsCIEXYZ> stated = statedWhiteOf(white);
        cmsHTRANSFORM transform = transformOf(calls, stated.has_value());
        if (transform == nullptr)
            return nullptr;
        std::unique_ptr<LcmsLabRuns> runs;
        try {
            runs.reset(new LcmsLabRuns(calls, samples, transform, mostPixels));
        } catch (...) {
            calls.deleteTransform(transform); // out of memory: the picture is not drawn
            return nullptr;
        }
        if (stated) {
            runs->mToD50.emplace();
            if (!runs->mToD50->prepare(calls, *stated))
                return nullptr;
        }
        return runs;
    }
    ~LcmsLabRuns() override { mCalls.deleteTransform(mTransform); }
    LcmsLabRuns(const LcmsLabRuns&) = delete;
    LcmsLabRuns& operator=(const LcmsLabRuns&) = delete;

    void convert(const UInt8* samples, std::size_t count, UInt8* pixels, PixelLayout layout) override {
        for (std::size_t x = 0; x < count; ++x) {
            const LabPixel lab = labPixelAt(samples, x, mSamples);
            double* colour = &mColours[x * 3];
            if (mToD50) {
                mToD50->toXyz(mCalls, lab, colour);
            } else {
                colour[0] = lab.lightness * 100.0;
                colour[1] = lab.a;
                colour[2] = lab.b;
            }
            pixels[x * 4 + 3] = static_cast<UInt8>(std::lround(lab.coverage * 255.0));
        }
        mCalls.doTransform(mTransform, mColours.data(), mRgb.data(), static_cast<cmsUInt32Number>(count));
        for (std::size_t x = 0; x < count; ++x) {
            const UInt8* rgb = &mRgb[x * 3];
            pictureformats::putPixel(pixels + x * 4, rgb[0], rgb[1], rgb[2], pixels[x * 4 + 3], layout);
        }
    }

private:
    LcmsLabRuns(const LcmsCalls& calls, const TiffSampleLayout& samples, cmsHTRANSFORM transform,
                std::size_t mostPixels)
        : mCalls(calls), mSamples(samples), mTransform(transform), mColours(mostPixels * 3),
          mRgb(mostPixels * 3) {}

    // From Lab relative to D50, or from XYZ (Y 1) relative to D50.
    static cmsHTRANSFORM transformOf(const LcmsCalls& calls, bool fromXyz) {
        cmsHPROFILE from = fromXyz ? calls.createXyzProfile() : calls.createLab4Profile(nullptr);
        cmsHPROFILE srgb = calls.createSrgbProfile();
        cmsHTRANSFORM transform = nullptr;
        if (from != nullptr && srgb != nullptr)
            transform = calls.createTransform(from, fromXyz ? TYPE_XYZ_DBL : TYPE_Lab_DBL, srgb, TYPE_RGB_8,
                                              INTENT_RELATIVE_COLORIMETRIC, kEvaluatedPixelByPixel);
        if (from != nullptr)
            calls.closeProfile(from);
        if (srgb != nullptr)
            calls.closeProfile(srgb);
        return transform;
    }

    const LcmsCalls& mCalls;
    TiffSampleLayout mSamples;
    cmsHTRANSFORM mTransform;           // owned: deleted with this
    std::optional<AdaptedToD50> mToD50; // where the samples are relative to a white of their own
    std::vector<double> mColours;       // a run as littleCMS takes it: Lab, or XYZ
    std::vector<UInt8> mRgb;            // the same run in 8-bit sRGB
};

// The white libtiff takes where a picture states none: D50, in its own numbers (Y 1).
constexpr cmsCIEXYZ kLibtiffD50{0.96425, 1.0, 0.82468};

// The display libtiff's RGBA reader converts Lab for: sRGB's primaries and a gamma of 2.4.
// clang-format off
const TIFFDisplay kLibtiffSrgbDisplay = {
    {{3.2410F, -1.5374F, -0.4986F}, {-0.9692F, 1.8760F, 0.0416F}, {0.0556F, -0.2040F, 1.0570F}},
    100.0F, 100.0F, 100.0F, // light for the reference white
    255, 255, 255,          // its pixel values
    1.0F, 1.0F, 1.0F,       // light left at black
    2.4F, 2.4F, 2.4F};      // gammas
// clang-format on

// libtiff's conversion, for where littleCMS is missing: Lab of 8-bit precision relative to the
// white, its XYZ taken as sRGB's without adaptation, as libtiff's RGBA reader draws it.
class LibtiffLabRuns final : public pictureformats::TiffSampleRuns {
public:
    static std::unique_ptr<pictureformats::TiffSampleRuns> create(const TiffSampleLayout& samples,
                                                                  const TiffLabWhite& white) {
        const LibtiffLabCalls* calls = libtiffLabLibrary();
        if (calls == nullptr)
            return nullptr;
        std::unique_ptr<LibtiffLabRuns> runs(new (std::nothrow) LibtiffLabRuns(*calls, samples));
        const cmsCIEXYZ xyz = statedWhiteOf(white).value_or(kLibtiffD50);
        float referenceWhite[3] = {static_cast<float>(xyz.X * 100.0), 100.0F,
                                   static_cast<float>(xyz.Z * 100.0)};
        if (runs == nullptr || calls->init(&runs->mConversion, &kLibtiffSrgbDisplay, referenceWhite) != 0)
            return nullptr;
        return runs;
    }

    void convert(const UInt8* samples, std::size_t count, UInt8* pixels, PixelLayout layout) override {
        for (std::size_t x = 0; x < count; ++x) {
            const LabPixel lab = labPixelAt(samples, x, mSamples);
            float X = 0, Y = 0, Z = 0;
            mCalls.labToXyz(&mConversion, static_cast<std::uint32_t>(std::lround(lab.lightness * 255.0)),
                            static_cast<std::int32_t>(std::lround(lab.a)),
                            static_cast<std::int32_t>(std::lround(lab.b)), &X, &Y, &Z);
            std::uint32_t rgb[3] = {};
            mCalls.xyzToRgb(&mConversion, X, Y, Z, &rgb[0], &rgb[1], &rgb[2]);
            pictureformats::putPixel(pixels + x * 4, static_cast<UInt8>(rgb[0]), static_cast<UInt8>(rgb[1]),
                                     static_cast<UInt8>(rgb[2]),
                                     static_cast<UInt8>(std::lround(lab.coverage * 255.0)), layout);
        }
    }

private:
    LibtiffLabRuns(const LibtiffLabCalls& calls, const TiffSampleLayout& samples)
        : mCalls(calls), mSamples(samples) {}

    const LibtiffLabCalls& mCalls;
    TiffSampleLayout mSamples;
    TIFFCIELabToRGB mConversion{}; // its tables
};

// What littleCMS holds besides its runs covers libtiff's tables too.
static_assert(sizeof(LibtiffLabRuns) < kTransformBytes);

} // namespace

namespace pictureformats {

std::unique_ptr<TiffSampleRuns> makeTiffLabRuns(const TiffSampleLayout& samples, const TiffLabWhite& white,
                                                std::size_t mostPixels) {
    bool outOfMemory = false;
    if (const LcmsCalls* calls = lcmsLibrary(&outOfMemory))
        return LcmsLabRuns::create(*calls, samples, white, mostPixels);
    // libtiff's conversion draws other colours: it stands in only where littleCMS is missing.
    if (outOfMemory) {
        errno = ENOMEM;
        return nullptr;
    }
    return LibtiffLabRuns::create(samples, white);
}

std::size_t tiffLabRunsBytes(std::size_t mostPixels) {
    return mostPixels * 3 * (sizeof(double) + sizeof(UInt8)) + kTransformBytes;
}

void SetLittleCmsForTesting(LittleCmsForTesting how) {
    gLittleCmsForTesting = how;
}

} // namespace pictureformats
