#include "io/pzReadResource.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "values/pzShort.h"

namespace {

struct Rgb {
    double r, g, b;
};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{184, 184, 184};
constexpr Rgb kBlue{167, 232, 246};
constexpr Rgb kGreen{148, 213, 128};
constexpr Rgb kYellow{250, 250, 0};
constexpr Rgb kOrange{250, 100, 42};

// One built-in picture as a gradient: an angle (linear) or a radius (radial), and the
// colours at offsets 0 and 1.
struct Gradient {
    std::int16_t kind;
    double shape;
    Rgb first, second;
};

constexpr std::int16_t kL = pzReadResource::kLinearGradient;
constexpr std::int16_t kR = pzReadResource::kRadialGradient;
constexpr double kDown = Trelvin::pzMath::kPi050;
constexpr double kRising = Trelvin::pzMath::kPi025;
constexpr double kFalling = Trelvin::pzMath::kPi075;

// Pictures 1..42, in order.
constexpr Gradient kGradients[pzReadResource::kNumOfPictures] = {
    {kL, kDown, kWhite, kGrey},       {kL, kDown, kGrey, kWhite},        {kL, kDown, kWhite, kBlue},
    {kL, kDown, kBlue, kWhite},       {kL, kDown, kWhite, kGreen},       {kL, kDown, kGreen, kWhite},
    {kL, kDown, kYellow, kGreen},     {kL, kDown, kYellow, kOrange},     {kL, 0.0, kWhite, kGrey},
    {kL, 0.0, kGrey, kWhite},         {kL, 0.0, kWhite, kBlue},          {kL, 0.0, kBlue, kWhite},
    {kL, 0.0, kGreen, kWhite},        {kL, 0.0, kWhite, kGreen},         {kL, 0.0, kYellow, kGreen},
    {kL, 0.0, kYellow, kOrange},      {kL, kRising, kWhite, kGrey},      {kL, kRising, kGrey, kWhite},
    {kL, kFalling, kWhite, kGrey},    {kL, kFalling, kGrey, kWhite},     {kL, kRising, kWhite, kBlue},
    {kL, kRising, kBlue, kWhite},     {kL, kFalling, kWhite, kBlue},     {kL, kFalling, kBlue, kWhite},
    {kL, kRising, kWhite, kGreen},    {kL, kRising, kGreen, kWhite},     {kL, kFalling, kWhite, kGreen},
    {kL, kFalling, kGreen, kWhite},   {kL, kRising, kYellow, kGreen},    {kL, kFalling, kYellow, kGreen},
    {kL, kRising, kYellow, kOrange},  {kL, kFalling, kYellow, kOrange},  {kR, 1.0, kGrey, kWhite},
    {kR, 0.7, kWhite, kGrey},         {kR, 1.0, kBlue, kWhite},          {kR, 0.7, kWhite, kBlue},
    {kR, 1.0, kGreen, kWhite},        {kR, 0.7, kWhite, kGreen},         {kR, 0.7, kYellow, kGreen},
    {kR, 0.7, kGreen, kYellow},       {kR, 0.7, kYellow, kOrange},       {kR, 0.7, kOrange, kYellow},
};

void appendStop(std::vector<double>& values, double offset, const Rgb& colour) {
    values.insert(values.end(), {offset, colour.r, colour.g, colour.b, 255.0});
}

// Resource ids are shorts: the sums wrap as the 16-bit arithmetic they stand for.
std::int16_t toShort(std::int32_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value)));
}

} // namespace

pzReadResource::pzReadResource() = default;

pzReadResource::~pzReadResource() = default;

void pzReadResource::setDefaults() {
    pzReadExternal::setDefaults();
    mResourceID = kUndefined;
}

std::int16_t pzReadResource::getSourceID() const {
    return pzExternal::kResource;
}

void pzReadResource::setInfo(const std::wstring& info) {
    calculateResourceID(info);
    pzReadExternal::setInfo(info);
}

void pzReadResource::calculateResourceID(const std::wstring& text) {
    const std::int16_t check = pzShort::verifySyntax(text);
    if (check != pzError::kNoError) {
        setError(check, std::wstring(kClassName) + L"/calculateResourceID/1");
        return;
    }
    const std::int16_t n = pzShort::toValue(text);
    if (n <= kNumOfPictures)
        mResourceID = pictureIndexToResourceID(n);
    else
        mResourceID = patternIndexToResourceID(n);
}

std::int16_t pzReadResource::getResourceID() {
    if (mResourceID != kUndefined)
        return mResourceID;
    calculateResourceID(getInfo());
    return isError() ? kUndefined : mResourceID;
}

bool pzReadResource::verifyPictureIndex(std::int16_t index) {
    return index >= 1 && index <= kNumOfPictures;
}

bool pzReadResource::verifyPatternIndex(std::int16_t index) {
    return index >= 1 && index <= kNumOfBWPatterns + kNumOfColorPatterns;
}

bool pzReadResource::isBWPattern(std::int16_t index) {
    return index >= 3 && index <= kNumOfBWPatterns;
}

std::int16_t pzReadResource::pictureIndexToResourceID(std::int16_t index) {
    return toShort(kPictureResourceID + index);
}

std::int16_t pzReadResource::resourceIDToPictureIndex(std::int16_t id) {
    return toShort(id - kPictureResourceID);
}

std::int16_t pzReadResource::patternIndexToResourceID(std::int16_t index) {
    if (isBWPattern(index))
        return kBWPatternResourceID;
    return toShort(index - kNumOfBWPatterns + kColorPatternResourceID);
}

std::int16_t pzReadResource::resourceIDToPatternIndex(std::int16_t id) {
    if (isBWPattern(static_cast<std::int16_t>(id % 200)))
        return toShort(id - kBWPatternResourceID);
    return toShort(id - kColorPatternResourceID);
}

std::int16_t pzReadResource::getGradientType(std::int32_t id) {
    const std::int16_t d = toShort(id - kPictureResourceID);
    if (d >= 1 && d <= 32)
        return kLinearGradient;
    if (d > kNumOfPictures)
        return kGradientUnknown;
    return kRadialGradient;
}

std::int16_t pzReadResource::resourceToGradient(std::int32_t id, std::vector<double>& values) {
    const std::int32_t picture = id - kPictureResourceID;
    if (picture < 1 || picture > kNumOfPictures)
        return kGradientUnknown;
    const Gradient& gradient = kGradients[picture - 1];
    if (gradient.kind == kLinearGradient) {
        values.push_back(gradient.shape);
    } else {
        values.insert(values.end(), {0.5, 0.5, gradient.shape, 0.5, 0.5});
    }
    appendStop(values, 0.0, gradient.first);
    appendStop(values, 1.0, gradient.second);
    return gradient.kind;
}

void pzReadResource::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadResource");
    pzLogFile::write("short resourceID :", mResourceID);
    pzReadExternal::dump(level, scope.getPath());
}
