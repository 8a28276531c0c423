#include "pdf/fonts/pzPDFFontABC.h"

#include "pdf/pzPDFConstants.h"

namespace Trelvin {

pzPDFFontABC::pzPDFFontABC(std::int32_t subtype)
    : mSubtype(subtype), mUnderlinePosition(pzPDFConstants::kDefaultUnderlinePosition),
      mUnderlineThickness(pzPDFConstants::kDefaultUnderlineThickness) {}

bool pzPDFFontABC::operator==(const pzPDFFontABC& other) const {
    // Exact: fonts are equal resources only when their metrics are the same numbers.
    return mSubtype == other.mSubtype && mUnderlinePosition == other.mUnderlinePosition &&
           mUnderlineThickness == other.mUnderlineThickness;
}

} // namespace Trelvin
