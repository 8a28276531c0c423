/*
 * Supplies the catalogue layout and the start and end points of linear gradient colours. A
 * pzColorGradientLinear passes its stored index to the Data, whose getters check it and then
 * choose between the stored point and the catalogue's. Stops and spread follow the same path in
 * pzColorGradientKindData, so this code adds only the geometry.
 */
#include "elements/paints/pzColorGradientLinear.h"

#include <string>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = pzColorGradientLinearTraits::kDataFile;

// Index 5 gives "LinearGradient-5"; kLayout holds this function and not a table of names.
pzString predefinedName(std::int32_t index) { return pzString(L"LinearGradient-" + std::to_wstring(index)); }

// Lives at namespace scope because kLayout refers to it by address and length.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedGradients", pzColorGradientLinear::kNumOfPredefinedGradients},
    {L"kUserDefined", pzColorGradientLinear::kUserDefined},
};
} // namespace

// The initializers are positional, so their order must follow the fields of pzElementLayout. The
// unqualified kCount is the Traits member, 32.
const pzElementLayout pzColorGradientLinearTraits::kLayout = {
    "pzColorGradientLinear", "pzColorGradientLinear", "pzColorGradientLinearInfo", L"mColorIndex",
    kCount, kConstants, std::size(kConstants), predefinedName, nullptr};

// Has the same end points as a catalogue entry, but its stops carry real colours, black and white,
// where the catalogue's carry none.
pzColorGradientLinearData::pzColorGradientLinearData()
    : pzColorGradientLinearData(blackToWhite(), pzPoint2D(0.0, 0.0), pzPoint2D(1.0, 1.0))
{
}

pzColorGradientLinearData::pzColorGradientLinearData(const pzColorGradientData& gradient, const pzPoint2D& start,
                                                     const pzPoint2D& end)
    : pzColorGradientKindData(gradient), mStartPoint(start), mEndPoint(end)
{
}

pzPoint2D pzColorGradientLinearData::getStartPoint(std::int32_t index) const
{
    // Must come before the choice below: getPredefinedStartPoint ignores its argument and would
    // answer (0, 0) for an invalid index as well.
    check(index, "getStartPoint", __LINE__);
    return isUser(index) ? mStartPoint : getPredefinedStartPoint(index);
}

pzPoint2D pzColorGradientLinearData::getEndPoint(std::int32_t index) const
{
    check(index, "getEndPoint", __LINE__);
    return isUser(index) ? mEndPoint : getPredefinedEndPoint(index);
}

bool pzColorGradientLinearData::operator==(const pzColorGradientLinearData& other) const
{
    // The gradient part covers both stops and spread, with the stops' own offset tolerance.
    return gradient() == other.gradient() && mStartPoint == other.mStartPoint && mEndPoint == other.mEndPoint;
}

pzString pzColorGradientLinearData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                              std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"pzPoint2D", L"mStartPoint", mStartPoint);
        w.variable(L"pzPoint2D", L"mEndPoint  ", mEndPoint);
        // The stops and spread live in the base class and are written as a nested block after the
        // points.
        w.nest(gradient());
    });
}

} // namespace Trelvin
