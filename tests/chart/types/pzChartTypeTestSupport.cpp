/*
 * Builds axis scalings with known limits and supplies the canned styles that chart type tests draw
 * with, falling back to a common style for series without their own.
 */
#include "pzChartTypeTestSupport.h"

namespace pzcharttypetest {

std::unique_ptr<pzAxisScaling> fixedScaling(std::int16_t type, double minUC, double maxUC, float minDC,
                                            float maxDC, double base) {
    auto s = std::make_unique<pzAxisScaling>(static_cast<const pzUserSettings*>(nullptr));
    s->setType(type);
    s->setBase(base);
    s->setMinUC(minUC);
    s->setMaxUC(maxUC);
    s->setMinDC(minDC);
    s->setMaxDC(maxDC);
    // The factor is calculated last, once the type, the base and both pairs of limits are in
    // place.
    s->calculateScalingFactor();
    return s;
}

Answers::Answers(const pzUserSettings* settings)
    : shape(std::make_unique<pzLineShape>(pzLineShape::kPoly)),
      stroke(std::make_unique<pzBasicStroke>(2.0f)),
      symbol(std::make_unique<pzBasicSymbol>(settings)),
      label(std::make_unique<pzLabelOLD>(settings)) {
    fallback.paint = std::make_shared<pzBasicPaint>(std::int16_t{0}, std::int16_t{0}, std::int16_t{255});
    fallback.shadowPaint = std::make_shared<pzBasicPaint>(std::int16_t{128}, std::int16_t{128}, std::int16_t{128});
}

const SeriesStyle& Answers::of(std::int32_t s) const {
    // An entry replaces the fallback as a whole, so fields left unset in it aren't filled from
    // there.
    auto it = series.find(s);
    return it == series.end() ? fallback : it->second;
}

} // namespace pzcharttypetest
