/*
 * Answers the shape, line width, origin and offsets of a symbol pattern. Each getter checks the
 * index, then returns the stored member for the user-defined index or a fixed value for a
 * catalogue one. The fixed values ignore the index and equal those of default-constructed data.
 */
#include "elements/paints/pzPatternSymbol.h"

#include "base/pzMath.h"

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzPatternSymbolData";

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedPatterns", pzPatternSymbol::kNumOfPredefinedPatterns},
    {L"kUserDefined", pzPatternSymbol::kUserDefined},
};

// The getters depend on this check alone: whatever passes and is not user-defined is taken for a
// catalogue index, and the getPredefined functions do not test it again.
void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzPatternSymbol::kNumOfPredefinedPatterns, operation, kDataFile, line);
}

bool isUser(std::int32_t index) { return index == pzElementIndex::kUserDefined; }
} // namespace

const pzElementLayout pzPatternSymbolTraits::kLayout = {
    "pzPatternSymbol", "pzPatternSymbol", "pzPatternSymbolInfo", L"mPatternIndex",
    pzPatternSymbol::kNumOfPredefinedPatterns, kConstants, std::size(kConstants), nullptr, nullptr};

pzPatternSymbolData::pzPatternSymbolData()
    : pzPatternSymbolData(pzPath2D(), 1.0, pzPoint2D(0.0, 0.0), pzPoint2D(0.0, 0.0))
{
}

// The shape is copied first, inside the lambda, so that storing runs the copy under this
// constructor's name and line. If it throws, no object comes into being.
pzPatternSymbolData::pzPatternSymbolData(const pzPath2D& shape, double lineWidth, const pzPoint2D& origin,
                                         const pzPoint2D& offsets)
    : mShape(pzElementIndex::storing("pzPatternSymbolData", kDataFile, __LINE__, [&shape] { return shape; })),
      mLineWidth(lineWidth), mOrigin(origin), mOffsets(offsets)
{
}

pzPath2D pzPatternSymbolData::getShape(std::int32_t index) const
{
    checkIndex(index, "getShape", __LINE__);
    return isUser(index) ? mShape : getPredefinedShape(index);
}

double pzPatternSymbolData::getLineWidth(std::int32_t index) const
{
    checkIndex(index, "getLineWidth", __LINE__);
    return isUser(index) ? mLineWidth : getPredefinedLineWidth(index);
}

pzPoint2D pzPatternSymbolData::getOrigin(std::int32_t index) const
{
    checkIndex(index, "getOrigin", __LINE__);
    return isUser(index) ? mOrigin : getPredefinedOrigin(index);
}

pzPoint2D pzPatternSymbolData::getOffsets(std::int32_t index) const
{
    checkIndex(index, "getOffsets", __LINE__);
    return isUser(index) ? mOffsets : getPredefinedOffsets(index);
}

bool pzPatternSymbolData::hasPaint(std::int32_t index) const
{
    checkIndex(index, "hasPaint", __LINE__);
    return true;
}

bool pzPatternSymbolData::operator==(const pzPatternSymbolData& other) const
{
    // The width is compared within a tolerance and comes first, so a clear difference there
    // settles the result without comparing the paths.
    return pzMath::isEqual0001(mLineWidth, other.mLineWidth) && mShape == other.mShape &&
           mOrigin == other.mOrigin && mOffsets == other.mOffsets;
}

pzString pzPatternSymbolData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"tReal    ", L"mLineWidth", mLineWidth);
        w.variable(L"pzPoint2D", L"mOrigin   ", mOrigin);
        w.variable(L"pzPoint2D", L"mOffsets  ", mOffsets);
        // The shape is an element of its own and is nested after the plain values, although it is
        // the first member.
        w.nest(mShape);
    });
}

} // namespace Trelvin
