/*
 * Stores the colour stops and spread code of a gradient and hands them out by stop number. The
 * constructors copy the stops in the order given, and getColor and getStop both read them through
 * stopAt, which does the range check. Equality and serialization work down from the gradient to
 * its stops, so a change to a stop's comparison or output changes the gradient's too.
 */
#include "elements/paints/pzColorGradientData.h"

#include "base/pzMath.h"
#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

namespace {
constexpr const char* kStopFile = "pzColorGradientStop";
// Used both as the heading of the serialized block and as the source name in range errors.
constexpr const char* kDataFile = "pzColorGradientData";
} // namespace

bool pzColorGradientStop::operator==(const pzColorGradientStop& other) const
{
    // The tolerance makes equality non-transitive: 0.50000 equals 0.50008 and that equals 0.50016,
    // but the first and last differ by 0.00016 and are unequal.
    return mColor == other.mColor && pzMath::isEqual0001(mStop, other.mStop);
}

pzString pzColorGradientStop::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kStopFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"pzColor", L"mColor", mColor);
        w.variable(L"tReal  ", L"mStop ", mStop);
    });
}

pzColorGradientData::pzColorGradientData(const pzColorGradientStop& first, const pzColorGradientStop& second)
    : pzColorGradientData(std::vector<pzColorGradientStop>{first, second}, kPad)
{
}

// The lambda captures by reference but returns by value, so the copy of the stops is made when the
// lambda runs, not before storing is entered.
pzColorGradientData::pzColorGradientData(const std::vector<pzColorGradientStop>& stops, std::int32_t spread)
    : mColorStops(pzElementIndex::storing("pzColorGradientData", kDataFile, __LINE__, [&stops] { return stops; })),
      mSpread(spread)
{
}

// The operation and line come from the calling getter, so that an error names the getter and not
// this helper.
const pzColorGradientStop& pzColorGradientData::stopAt(std::uint32_t n, const char* operation,
                                                       std::uint32_t line) const
{
    // With two stops, 0 and 1 pass and 2 throws; an empty list throws for every n. Widening to 64
    // bits keeps a large unsigned n positive in the detail.
    if (n >= mColorStops.size())
        pzElementIndex::throwOutOfRange(operation, kDataFile, line, pzElementIndex::detail(std::int64_t{n}));
    return mColorStops[n];
}

pzColor pzColorGradientData::getColor(std::uint32_t n) const { return stopAt(n, "getColor", __LINE__).getColor(); }

double pzColorGradientData::getStop(std::uint32_t n) const { return stopAt(n, "getStop", __LINE__).getStop(); }

bool pzColorGradientData::operator==(const pzColorGradientData& other) const
{
    // Stops are compared pairwise in order, so the same stops in another order are unequal; the
    // spread must match exactly.
    return mColorStops == other.mColorStops && mSpread == other.mSpread;
}

pzString pzColorGradientData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        // Constants and variables are asked for separately, so either part can be written without
        // the other.
        if (w.doConstants()) {
            w.constant(L"tSInt", L"kPad    ", kPad);
            w.constant(L"tSInt", L"kRepeat ", kRepeat);
            w.constant(L"tSInt", L"kReflect", kReflect);
        }
        if (!w.doVariables())
            return;
        w.variable(L"tSInt", L"mSpread", mSpread);
        for (const pzColorGradientStop& stop : mColorStops)
            w.nest(stop);
    });
}

} // namespace Trelvin
