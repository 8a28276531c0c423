/*
 * Keeps a gradient's colour stops in two parallel vectors, one of owned colours and one of
 * offsets, and computes colours between them. Stops enter through addColor, which sorts them in
 * and drops near duplicates, so lookups can walk the offsets in ascending order. Scaling, shifting
 * and reversing change the vectors directly and don't restore that order. A script array is
 * checked by the static verify functions and read by assignColorStops, which relies on the same
 * item layout.
 */
#include "graphics/pzGradientPaint.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "values/pzFloatArray.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {
using Trelvin::pzMath;

// The end colours hold within this distance of the end stops.
constexpr float kEndTolerance = 0.001f;
constexpr float kAlphaTolerance = 0.0001f;
// Clipping leaves an end alone when the bound is this near to it: hi of 0.99 or more and lo of
// 0.01 or less cut nothing.
constexpr double kClipUpperLimit = 0.99;
constexpr double kClipLowerLimit = 0.01;

// The script gradient array: kind, two parameters, five items per stop.
constexpr std::int32_t kHeaderItems = 3;
constexpr std::int32_t kItemsPerStop = 5;
constexpr std::int32_t kMinItems = kHeaderItems + 2 * kItemsPerStop;                                  // 13
constexpr std::int32_t kMaxItems = kHeaderItems + pzGradientPaint::kMaxNumOfColors * kItemsPerStop;   // 503
constexpr float kLinearKind = 1.0f;
constexpr float kRadialKind = 2.0f;
constexpr float kMaxAngleDegrees = 360.0f;
constexpr float kMaxComponent = 255.0f;

bool isWhole(float v) { return std::floor(v) == v; }
bool isWithin(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Always answers false, so a check can record its error and leave in one statement. err must have
// room for two values.
bool fail(std::int32_t* err, std::int16_t code, std::int32_t position)
{
    err[0] = code;
    err[1] = position;
    return false;
}

std::int16_t toComponent(double factorOrValue)
{
    // Clamping comes before the cast because a double outside the range of the short would make
    // the conversion undefined.
    return static_cast<std::int16_t>(std::clamp(factorOrValue, 0.0, 255.0));
}
} // namespace

// Inside a constructor the virtual call runs this class's version, even when a derived gradient is
// being built.
pzGradientPaint::pzGradientPaint() { setDefaults(); }

pzGradientPaint::~pzGradientPaint() = default;

void pzGradientPaint::setDefaults()
{
    pzPaintOLD::setDefaults();
    patternIndex = 0;
    spread = kDefaultSpread;
    useGammaCorrection = false;
}

void pzGradientPaint::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzGradientPaint");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short patternIndex,spread: ", patternIndex, spread);
    pzLogFile::write(L"long numOfColors: ", getNumOfColors());
    pzLogFile::write(L"float offsets: ", offsets);
    pzLogFile::write(L"bool useGammaCorrection: ", useGammaCorrection);
    pzPaintOLD::dump(static_cast<std::int16_t>(level - 1), newPath);
}

bool pzGradientPaint::isTransparent() const
{
    // Pattern index 1 overrides the stops: the paint counts as transparent even when its colours
    // are opaque.
    if (patternIndex == 1 || colors.empty())
        return true;
    return std::all_of(colors.begin(), colors.end(), [](const auto& c) { return c->isTransparent(); });
}

bool pzGradientPaint::isTranslucent() const
{
    if (patternIndex == 1 || colors.empty())
        return false;
    return std::any_of(colors.begin(), colors.end(), [](const auto& c) { return c->isTranslucent(); });
}

bool pzGradientPaint::isOpaque() const
{
    if (patternIndex == 1)
        return false;
    return std::all_of(colors.begin(), colors.end(), [](const auto& c) { return c->isOpaque(); });
}

void pzGradientPaint::lighten(float factor)
{
    for (auto& c : colors)
        c->lighten(factor);
}

void pzGradientPaint::darken(float factor)
{
    for (auto& c : colors)
        c->darken(factor);
}

const pzColorOLD* pzGradientPaint::getFirstColor() const { return colors.empty() ? nullptr : colors.front().get(); }

const pzColorOLD* pzGradientPaint::getLastColor() const { return colors.empty() ? nullptr : colors.back().get(); }

const pzColorOLD* pzGradientPaint::getNthColor(std::int32_t n) const
{
    return (n < 0 || n >= getNumOfColors()) ? nullptr : colors[static_cast<std::size_t>(n)].get();
}

float pzGradientPaint::getFirstOffset() const { return offsets.empty() ? 0.0f : offsets.front(); }

float pzGradientPaint::getLastOffset() const { return offsets.empty() ? 0.0f : offsets.back(); }

float pzGradientPaint::getNthOffset(std::int32_t n) const
{
    // Checking against the colour count is enough because both vectors have the same length.
    return (n < 0 || n >= getNumOfColors()) ? 0.0f : offsets[static_cast<std::size_t>(n)];
}

pzColorOLD pzGradientPaint::getColor(float t) const
{
    if (colors.empty())
        return pzColorOLD(0, 0, 0, pzColorOLD::kTransparent);
    // With a single stop this test and the next cover every position, so the loop below needs at
    // least two stops to matter.
    if (t < offsets.front() + kEndTolerance)
        return pzColorOLD(colors.front().get());
    if (t > offsets.back() - kEndTolerance)
        return pzColorOLD(colors.back().get());
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        if (offsets[i] <= t && t < offsets[i + 1]) {
            // The condition above makes the two offsets differ, so the division can't be by zero.
            // Stops at 0.2 and 0.6 with t = 0.3 give u = 0.25, a quarter of the way to the second
            // colour.
            const double u = (t - offsets[i]) / static_cast<double>(offsets[i + 1] - offsets[i]);
            return colors[i]->interpolate(*colors[i + 1], u);
        }
    }
    // Only offsets out of order (a reversed list) get here.
    return pzColorOLD(colors.back().get());
}

// A plain mean over the stops, not weighted by the distance between them: alphas 1, 0 and 0 give a
// third wherever the stops lie.
float pzGradientPaint::getAlphaFactor() const
{
    if (colors.empty())
        return 0.0f;
    float sum = 0.0f;
    for (const auto& c : colors)
        sum += c->getAlphaFactor();
    return sum / static_cast<float>(colors.size());
}

bool pzGradientPaint::addColor(const pzColorOLD* color, float offset)
{
    if (color == nullptr || getNumOfColors() >= kMaxNumOfColors)
        return false;
    // Without a stop above the new offset, the new one goes to the end.
    std::size_t at = offsets.size();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // Nearness is tested before order, so a neighbour just above the offset is also found.
        // With stops at 0, 0.5 and 1, an offset of 0.25 passes this test, stops at index 1 and is
        // inserted there.
        if (std::fabs(offset - offsets[i]) < kMinOffsetDistance)
            return true;   // the earlier stop wins
        if (offsets[i] > offset) {
            at = i;
            break;
        }
    }
    try {
        // The copy is made before either vector changes, so a failed allocation here leaves the
        // list as it was.
        auto copy = std::make_unique<pzColorOLD>(color);
        colors.insert(colors.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
        offsets.insert(offsets.begin() + static_cast<std::ptrdiff_t>(at), offset);
    } catch (const std::bad_alloc&) {
        // The lengths differ only when the colour went in and the offset didn't. Removing that
        // colour keeps the two vectors in step.
        if (colors.size() != offsets.size())
            colors.erase(colors.begin() + static_cast<std::ptrdiff_t>(at));
        return false;
    }
    return true;
}

bool pzGradientPaint::addColor(std::int16_t red, std::int16_t green, std::int16_t blue, float offset)
{
    const pzColorOLD color(red, green, blue);
    return addColor(&color, offset);
}

bool pzGradientPaint::addColor(std::int16_t red, std::int16_t green, std::int16_t blue, std::int16_t alpha,
                               float offset)
{
    const pzColorOLD color(red, green, blue, alpha);
    return addColor(&color, offset);
}

void pzGradientPaint::setSpread(std::int16_t value)
{
    spread = (value == kPad || value == kRepeat || value == kReflect) ? value : kPad;
}

void pzGradientPaint::resetColors()
{
    colors.clear();
    offsets.clear();
}

// A negative factor turns the order round, and the minimum distance between stops isn't checked
// again.
void pzGradientPaint::scaleOffsets(double factor)
{
    for (float& o : offsets)
        o = static_cast<float>(o * factor);
}

void pzGradientPaint::shiftOffsets(double delta)
{
    for (float& o : offsets)
        o = static_cast<float>(o + delta);
}

// Colours and offsets move together, so each colour keeps its offset. This restores ascending
// order after the offsets were mirrored: 0, 0.3, 1 scaled by -1 and shifted by 1 become 1, 0.7, 0,
// and reversed 0, 0.7, 1.
void pzGradientPaint::reverseColorStopList()
{
    std::reverse(colors.begin(), colors.end());
    std::reverse(offsets.begin(), offsets.end());
}

// Mixes the colours of stops i and j at position t, where t is on the same scale as the offsets.
// The indexes may come in either order, and too large ones fall back to the last stop, so a caller
// can pass k + 1 without checking it.
Trelvin::pzColor pzGradientPaint::interpolateColor(std::uint32_t i, std::uint32_t j, double t) const
{
    if (colors.empty())
        return Trelvin::pzColor(0, 0, 0, 0.0);
    const auto last = static_cast<std::uint32_t>(colors.size() - 1);
    if (j < i)
        std::swap(i, j);
    j = std::min(j, last);
    const auto convert = [](const pzColorOLD& c) {
        return Trelvin::pzColor(static_cast<std::uint32_t>(c.getRed()), static_cast<std::uint32_t>(c.getGreen()),
                                static_cast<std::uint32_t>(c.getBlue()), c.getAlphaFactor());
    };
    if (j == 0)
        return convert(*colors[0]);
    if (i >= last)
        return convert(*colors[last]);
    if (i == j)
        return convert(*colors[i]);
    const pzColorOLD& a = *colors[i];
    const pzColorOLD& b = *colors[j];
    // The early returns leave two different stops here. The offsets must differ as well, which
    // addColor's minimum distance provides.
    const double u = (t - offsets[i]) / static_cast<double>(offsets[j] - offsets[i]);
    const auto mix = [u](std::int16_t from, std::int16_t to) {
        // The fraction is cut off, not rounded, and the clamp keeps a t outside the two stops from
        // giving a negative value to the unsigned cast.
        return static_cast<std::uint32_t>(std::clamp(std::trunc(u * to + (1.0 - u) * from), 0.0, 255.0));
    };
    const double alpha = u * b.getAlphaFactor() + (1.0 - u) * a.getAlphaFactor();
    return Trelvin::pzColor(mix(a.getRed(), b.getRed()), mix(a.getGreen(), b.getGreen()),
                            mix(a.getBlue(), b.getBlue()), alpha);
}

namespace {
pzColorOLD toColorOLD(const Trelvin::pzColor& c)
{
    return pzColorOLD(toComponent(c.getRGBRed()), toComponent(c.getRGBGreen()), toComponent(c.getRGBBlue()),
                      toComponent(std::trunc(c.getAlpha() * 255.0)));
}
} // namespace

// Cuts the upper end first, then the lower, putting a stop with the ramp's own colour at each cut.
// For black at 0 and grey 200 at 1, clipping to 0.25..0.5 first puts grey 100 at 0.5, then grey 50
// at 0.25, halfway between black and the new stop.
void pzGradientPaint::clipColorStops(double lo, double hi)
{
    const bool hadStops = !colors.empty();
    if (hadStops && hi < kClipUpperLimit) {
        std::size_t k = offsets.size();
        // Leaves k at the last stop not above hi, or at the size when there is none.
        for (std::size_t i = 0; i < offsets.size(); ++i)
            if (offsets[i] <= hi)
                k = i;
        if (k == offsets.size()) {
            // Every stop lies above hi: the ramp there is the first colour throughout.
            const pzColorOLD first(colors.front().get());
            // The colour was copied beforehand because this call destroys the original.
            resetColors();
            addColor(&first, static_cast<float>(hi));
        } else {
            const auto k32 = static_cast<std::uint32_t>(k);
            // The colour must be computed before the erase, since it needs the stop beyond hi. If
            // stop k is the last one, its colour simply continues up to hi.
            const pzColorOLD atHi = toColorOLD(interpolateColor(k32, k32 + 1, hi));
            colors.erase(colors.begin() + static_cast<std::ptrdiff_t>(k + 1), colors.end());
            offsets.erase(offsets.begin() + static_cast<std::ptrdiff_t>(k + 1), offsets.end());
            addColor(&atHi, static_cast<float>(hi));
        }
    }
    if (hadStops && lo > kClipLowerLimit) {
        const auto it = std::find_if(offsets.begin(), offsets.end(), [lo](float o) { return o >= lo; });
        const auto m = static_cast<std::size_t>(it - offsets.begin());
        // With m at 0 no stop lies below lo, and without a stop at or above lo there is nothing to
        // mix with. Both cases leave the list unchanged.
        if (it != offsets.end() && m > 0) {
            const auto m32 = static_cast<std::uint32_t>(m);
            const pzColorOLD atLo = toColorOLD(interpolateColor(m32 - 1, m32, lo));
            colors.erase(colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(m));
            offsets.erase(offsets.begin(), offsets.begin() + static_cast<std::ptrdiff_t>(m));
            // A stop already within 0.0001 of lo stays, and addColor adds no second one.
            addColor(&atLo, static_cast<float>(lo));
        }
    }
    colors.shrink_to_fit();
    offsets.shrink_to_fit();
}

bool pzGradientPaint::hasConstantAlpha() const
{
    if (colors.size() < 2)
        return true;
    const float first = colors.front()->getAlphaFactor();
    // Each alpha is compared with the first rather than with its neighbour, so small steps can't
    // add up unnoticed.
    return std::all_of(colors.begin(), colors.end(),
                       [first](const auto& c) { return std::fabs(c->getAlphaFactor() - first) <= kAlphaTolerance; });
}

bool pzGradientPaint::verifyNumOfElements(std::int32_t count, std::int32_t* err)
{
    // Too short an array is reported as such, whatever its count's remainder.
    if (count < kMinItems)
        return fail(err, pzError::kTooFewElements, -1);
    // Whole stops leave a remainder of 3: 13 items hold two stops, while 14 leave 4 and are
    // refused.
    if (count % kItemsPerStop != kHeaderItems)
        return fail(err, pzError::kInvalidNumOfElements, -1);
    if (count > kMaxItems)
        return fail(err, pzError::kTooManyElements, -1);
    err[0] = pzError::kNoError;
    err[1] = -1;
    return true;
}

// Checks items from left to right and reports the first fault. The order of the offsets isn't
// checked, since addColor sorts them.
bool pzGradientPaint::verifyArray(const pzFloatArray& array, std::int32_t* err)
{
    const std::int32_t count = array.getNumOfValues();
    if (!verifyNumOfElements(count, err))
        return false;
    const float kind = array.getNthValue(0);
    if (kind == kLinearKind) {
        if (!isWithin(array.getNthValue(1), -kMaxAngleDegrees, kMaxAngleDegrees))
            return fail(err, pzError::kOutOfRange, 1);
        // Wholeness is tested before range, so 0.5 gives kValueError and 2 gives kOutOfRange.
        if (!isWhole(array.getNthValue(2)))
            return fail(err, pzError::kValueError, 2);
        if (array.getNthValue(2) != 0.0f && array.getNthValue(2) != 1.0f)
            return fail(err, pzError::kOutOfRange, 2);
    } else if (kind == kRadialKind) {
        for (std::int32_t i = 1; i <= 2; ++i)
            if (!isWithin(array.getNthValue(i), 0.0f, 1.0f))
                return fail(err, pzError::kOutOfRange, i);
    } else {
        return fail(err, pzError::kOutOfRange, 0);
    }
    // Here at is the position of a stop's offset, and the four items after it are its components.
    // In a 13-item array the second stop starts at 8 and its alpha is item 12.
    for (std::int32_t at = kHeaderItems; at < count; at += kItemsPerStop) {
        if (!isWithin(array.getNthValue(at), 0.0f, 1.0f))
            return fail(err, pzError::kOutOfRange, at);
        for (std::int32_t c = at + 1; c < at + kItemsPerStop; ++c) {
            if (!isWhole(array.getNthValue(c)))
                return fail(err, pzError::kValueError, c);
            if (!isWithin(array.getNthValue(c), 0.0f, kMaxComponent))
                return fail(err, pzError::kOutOfRange, c);
        }
    }
    err[0] = pzError::kNoError;
    err[1] = -1;
    return true;
}

// Adds to the stops already held and clears nothing first.
void pzGradientPaint::assignColorStops(pzAssign* call)
{
    const std::int32_t at = call->getArgumentOffset();
    const std::int32_t count = call->getNumOfItems(at);
    // The condition needs all five items of a stop, so an incomplete one at the end isn't read.
    for (std::int32_t item = kHeaderItems; item + kItemsPerStop <= count; item += kItemsPerStop) {
        addColor(call->getNthShort(at, item + 1), call->getNthShort(at, item + 2), call->getNthShort(at, item + 3),
                 call->getNthShort(at, item + 4), call->getNthFloat(at, item));
    }
    // The pattern index comes from the argument after the array.
    patternIndex = call->getShort(at + 1, 0);
}

void pzGradientPaint::copyGradient(const pzGradientPaint& other)
{
    setStateFlag(other.getStateFlag());
    spread = other.spread;
    patternIndex = other.patternIndex;
    // addColor duplicates each colour, so the paints share none. Stops already held here stay and
    // win over near ones from the other paint. The first refused stop ends the copying.
    for (std::size_t i = 0; i < other.colors.size(); ++i)
        if (!addColor(other.colors[i].get(), other.offsets[i]))
            break;
}
