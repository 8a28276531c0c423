/*
 * Supplies the catalogue layout and the centre, focal point and radius of radial gradient colours.
 * Each indexed getter first checks the index, then returns the stored value for kUserDefined or
 * the catalogue's fixed value otherwise. Stops and spread are left to pzColorGradientKindData, and
 * equality and serialization combine that inherited part with the geometry held here.
 */
#include "elements/paints/pzColorGradientRadial.h"

#include "base/pzMath.h"

#include <string>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = pzColorGradientRadialTraits::kDataFile;

// Index 3 gives "RadialGradient-3", built on demand through the pointer in kLayout.
pzString predefinedName(std::int32_t index) { return pzString(L"RadialGradient-" + std::to_wstring(index)); }

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedGradients", pzColorGradientRadial::kNumOfPredefinedGradients},
    {L"kUserDefined", pzColorGradientRadial::kUserDefined},
};
} // namespace

// The fields are filled by position. kConstants and predefinedName must be declared above, and
// kCount resolves to the Traits member, 10.
const pzElementLayout pzColorGradientRadialTraits::kLayout = {
    "pzColorGradientRadial", "pzColorGradientRadial", "pzColorGradientRadialInfo", L"mColorIndex",
    kCount, kConstants, std::size(kConstants), predefinedName, nullptr};

// The focal point coincides with the centre, and the geometry equals that of a catalogue entry;
// only the stop colours, black and white, set it apart.
pzColorGradientRadialData::pzColorGradientRadialData()
    : pzColorGradientRadialData(blackToWhite(), pzPoint2D(0.0, 0.0), pzPoint2D(0.0, 0.0), 1.0)
{
}

// The gradient goes to the base class, which keeps its own copy; the points and radius are stored
// as given.
pzColorGradientRadialData::pzColorGradientRadialData(const pzColorGradientData& gradient, const pzPoint2D& center,
                                                     const pzPoint2D& focal, double radius)
    : pzColorGradientKindData(gradient), mCenterPoint(center), mFocalPoint(focal), mRadius(radius)
{
}

pzPoint2D pzColorGradientRadialData::getCenterPoint(std::int32_t index) const
{
    // Rejects an invalid index before the choice below, which would otherwise treat everything but
    // kUserDefined as a catalogue entry.
    check(index, "getCenterPoint", __LINE__);
    return isUser(index) ? mCenterPoint : getPredefinedCenterPoint(index);
}

pzPoint2D pzColorGradientRadialData::getFocalPoint(std::int32_t index) const
{
    check(index, "getFocalPoint", __LINE__);
    return isUser(index) ? mFocalPoint : getPredefinedFocalPoint(index);
}

double pzColorGradientRadialData::getRadius(std::int32_t index) const
{
    // The operation name and line are given at each call, so that an error points to this getter
    // and not to the shared check.
    check(index, "getRadius", __LINE__);
    return isUser(index) ? mRadius : getPredefinedRadius(index);
}

bool pzColorGradientRadialData::operator==(const pzColorGradientRadialData& other) const
{
    // The radius is compared with a tolerance, so 1.0 and 1.00005 are equal while 1.0 and 1.001
    // are not.
    return gradient() == other.gradient() && mCenterPoint == other.mCenterPoint &&
           mFocalPoint == other.mFocalPoint && pzMath::isEqual0001(mRadius, other.mRadius);
}

pzString pzColorGradientRadialData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                              std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        // The trailing spaces in the names and types are part of the output: they pad each name to
        // 12 characters and each type to 9.
        w.variable(L"pzPoint2D", L"mCenterPoint", mCenterPoint);
        w.variable(L"pzPoint2D", L"mFocalPoint ", mFocalPoint);
        w.variable(L"tReal    ", L"mRadius     ", mRadius);
        w.nest(gradient());
    });
}

} // namespace Trelvin
