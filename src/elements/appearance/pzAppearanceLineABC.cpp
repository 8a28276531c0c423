/*
 * Keeps the part shared by the line kinds: the curvature and the list of markers, with checked
 * access, comparison and output.
 */
#include "elements/appearance/pzAppearanceLineABC.h"

#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

namespace {
// The name that headings and exceptions give for this source.
constexpr const char* kSourceFile = "pzAppearanceLineABC";
} // namespace

pzAppearanceLineABC::pzAppearanceLineABC() : mCurvature(static_cast<double>(pzCurvature2D::kPoly)) {}
pzAppearanceLineABC::~pzAppearanceLineABC() = default;

const pzAppearanceMarker& pzAppearanceLineABC::getMarker(std::uint32_t n) const
{
    // Valid positions run from 0 to size - 1, so with no markers even 0 throws. The type is
    // unsigned, which makes a lower check needless.
    if (n >= mMarkers.size())
        pzElementIndex::throwOutOfRange("getMarker", kSourceFile, __LINE__, pzElementIndex::detail(std::int64_t{n}));
    return mMarkers[n];
}

// The markers must match in number and order. Data added by a derived kind is not looked at here.
bool pzAppearanceLineABC::operator==(const pzAppearanceLineABC& other) const
{
    return mCurvature == other.mCurvature && mMarkers == other.mMarkers;
}

pzString pzAppearanceLineABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kSourceFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.nest(mCurvature);
        for (const pzAppearanceMarker& marker : mMarkers)
            w.nest(marker);
    });
}

} // namespace Trelvin
