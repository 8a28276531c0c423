/*
 * Keeps a dash pattern as a list of segment lengths with their cached sum, and answers what lies
 * at a given distance along a line. Code that changes the list must renew the sum, because
 * segmentAt reduces a position by it before walking the segments, and getSegmentLength and isGap
 * both rest on that walk. A failed reservation in setCapacity is recorded as the object's error,
 * which the constructors check once the pattern is filled.
 */
#include "graphics/pzDashStyle.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "script/pzAssign.h"

#include <algorithm>
#include <new>
#include <numeric>

namespace {
using Trelvin::pzMath;

// The presets, dash first; index = preset number.
const std::vector<float> kPresets[] = {
    {},                                  // solid
    {5, 2},                              // dash
    {5, 2, 2, 2},                        // dash dot
    {5, 2, 2, 2, 2, 2},                  // dash dot dot
    {2, 2},                              // dot
    {10, 2},                             // long dash
    {10, 2, 5, 2},                       // long dash dash
    {10, 2, 2, 2},                       // long dash dot
    {10, 2, 2, 2, 2, 2},                 // long dash dot dot
};
// The longest rows above have six segments, so one reservation fits whichever preset is chosen.
constexpr std::int16_t kPresetCapacity = 6;
// Nudges a position that lies on a boundary into the following segment.
constexpr double kBoundaryNudge = 1e-10;
} // namespace

pzDashStyle::pzDashStyle() : className(kClassName) { pzAbandonIfError(*this, "pzDashStyle"); }

// The delegated constructor has finished before the body runs, so the members hold their defaults
// here and a throw from the body still runs the destructor.
pzDashStyle::pzDashStyle(std::int16_t count, const float* segments) : pzDashStyle()
{
    set(count, segments);
    pzAbandonIfError(*this, "pzDashStyle");
}

pzDashStyle::pzDashStyle(std::int16_t count, const float* segments, float newOffset) : pzDashStyle()
{
    set(count, segments, newOffset);
    pzAbandonIfError(*this, "pzDashStyle");
}

pzDashStyle::pzDashStyle(std::int16_t count, const float* segments, float newOffset, std::int16_t newCapType)
    : pzDashStyle()
{
    set(count, segments, newOffset, newCapType);
    pzAbandonIfError(*this, "pzDashStyle");
}

pzDashStyle::pzDashStyle(const pzDashStyle* other) : pzDashStyle()
{
    set(other);
    pzAbandonIfError(*this, "pzDashStyle");
}

pzDashStyle::pzDashStyle(std::int16_t preset) : pzDashStyle()
{
    set(preset);
    pzAbandonIfError(*this, "pzDashStyle");
}

pzDashStyle::pzDashStyle(pzAssign* call) : pzDashStyle()
{
    assign(call);
    pzAbandonIfError(*this, "pzDashStyle");
}

pzDashStyle::~pzDashStyle() = default;

float pzDashStyle::getNthSegment(std::int16_t n) const
{
    return (n < 0 || n >= getNumOfSegments()) ? 0.0f : pattern[static_cast<std::size_t>(n)];
}

// Copies without a size check: out needs room for getNumOfSegments() floats.
void pzDashStyle::getPattern(float* out) const { std::copy(pattern.begin(), pattern.end(), out); }

// Reduces the position to one period, then adds up segments until the sum passes it. With {5, 2}
// the period is 7: position 6 fails against 5, passes against 7, and gives index 1 with left = 1.
std::int32_t pzDashStyle::segmentAt(float position, float& left) const
{
    left = 0.0f;
    // Written as a negated comparison so that a NaN length is turned away along with zero and
    // negative ones.
    if (pattern.empty() || !(patternLength > 0.0f))
        return -1;
    const auto t = static_cast<float>(pzMath::mod(static_cast<double>(position), static_cast<double>(patternLength)) +
                                      kBoundaryNudge);
    float sum = 0.0f;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        sum += pattern[k];
        // The strict comparison hands a boundary to the next segment: at position 5 in {5, 2} the
        // first sum, 5, is not greater, so the gap is found with 2 left.
        if (sum > t) {
            left = sum - t;
            return static_cast<std::int32_t>(k);
        }
    }
    // Reached when rounding to float leaves t no smaller than the full sum.
    return -1;
}

float pzDashStyle::getSegmentLength(float position) const
{
    float left = 0.0f;
    if (segmentAt(position, left) >= 0)
        return left;
    // The end of the pattern: the first segment of the next period.
    return pattern.empty() || !(patternLength > 0.0f) ? 0.0f : pattern.front();
}

bool pzDashStyle::isGap(float position) const
{
    float left = 0.0f;
    const std::int32_t k = segmentAt(position, left);
    // Segments alternate starting with a dash, so odd indexes are gaps; -1 from segmentAt counts
    // as no gap.
    return k >= 0 && k % 2 == 1;
}

void pzDashStyle::setDefaults()
{
    // Clears an earlier error too, so set(preset) can succeed on an object that failed before,
    // whereas setPattern leaves the list empty while an error stands.
    resetError();
    pattern.clear();
    offset = kDefaultOffset;
    capType = kDefaultCapType;
    patternLength = 0.0f;
}

void pzDashStyle::setCapacity(std::int16_t count)
{
    try {
        // Only reserves room; the segments already in the list and their number stay the same.
        pattern.reserve(static_cast<std::size_t>(std::clamp<std::int16_t>(count, 0, kMaxNumOfSegments)));
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/setCapacity/1");
    }
}

void pzDashStyle::calculatePatternLength()
{
    patternLength = std::accumulate(pattern.begin(), pattern.end(), 0.0f);
}

void pzDashStyle::deletePattern()
{
    pattern.clear();
    patternLength = 0.0f;
}

void pzDashStyle::set(const pzDashStyle* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Without this exit the clear() below would empty the very list that is to be copied.
    if (other == this)
        return;
    pattern.clear();
    setCapacity(other->getNumOfSegments());
    if (isError())
        return;
    pattern = other->pattern;
    capType = other->capType;
    patternLength = other->patternLength;
    offset = other->offset;
}

void pzDashStyle::set(std::int16_t preset)
{
    setDefaults();
    setCapacity(kPresetCapacity);
    // A number outside the presets leaves the defaults in place, which is a solid line. For
    // kDashDotDot the row {5, 2, 2, 2, 2, 2} gives a length of 15.
    if (isError() || preset < 0 || preset > kLongDashDotDot)
        return;
    pattern = kPresets[preset];
    calculatePatternLength();
}

void pzDashStyle::set(std::int16_t count, const float* segments)
{
    // This form resets the offset but keeps the cap type; setPattern itself touches neither.
    offset = 0.0f;
    setPattern(count, segments);
}

void pzDashStyle::set(std::int16_t count, const float* segments, float newOffset)
{
    setPattern(count, segments);
    offset = newOffset;
}

void pzDashStyle::set(std::int16_t count, const float* segments, float newOffset, std::int16_t newCapType)
{
    setPattern(count, segments);
    offset = newOffset;
    capType = newCapType;
}

void pzDashStyle::setPattern(std::int16_t count, const float* segments)
{
    const auto n = std::clamp<std::int16_t>(count, 0, kMaxNumOfSegments);
    pattern.clear();
    setCapacity(n);
    // With null segments the list stays empty and the length computed below becomes 0, whatever
    // the count was.
    if (!isError() && segments != nullptr)
        pattern.assign(segments, segments + n);
    calculatePatternLength();
}

void pzDashStyle::addSegment(float length)
{
    if (getNumOfSegments() >= kMaxNumOfSegments)
        return;
    pattern.push_back(length);
    calculatePatternLength();
}

// Reads the pattern from the call's argument list, starting at item 1; item 0 is skipped. With two
// items or fewer the pattern ends up empty and the offset keeps its former value.
void pzDashStyle::assign(pzAssign* call)
{
    pattern.clear();
    patternLength = 0.0f;
    if (call == nullptr)
        return;
    const std::int32_t at = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfItems(at);
    if (n <= 2)
        return;
    // An even count ends with the offset; the segments are whole numbers.
    const std::int32_t last = (n % 2 == 0) ? n - 2 : n - 1;
    // Four items give segments 1 and 2 and take item 3 as the offset; five items give segments 1
    // to 4 and offset 0. Either way the number of segments is even, so each dash has its gap.
    offset = (n % 2 == 0) ? call->getNthFloat(at, n - 1) : 0.0f;
    for (std::int32_t i = 1; i <= last; ++i)
        pattern.push_back(static_cast<float>(call->getNthShort(at, i)));
    calculatePatternLength();
}

void pzDashStyle::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzDashStyle");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float pattern: ", pattern);
    pzLogFile::write(L"float offset,patternLength: ", offset, patternLength);
    pzLogFile::write(L"short capType: ", capType);
    if (getError() != nullptr)
        getError()->dump(static_cast<std::int16_t>(level - 1), newPath);
}
