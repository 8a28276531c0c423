// The style queries of a chart type. Series and items count from 0 here and from 1 at the
// style manager. The style registry's interface is not in the tree yet: until it is, every
// lookup answers "none" (no style, nothing visible, size 0), and chart types (and tests) that
// need styles redefine the queries they draw with; the derived accessors already go through
// the virtual lookups, so they follow such redefinitions.
#include "chart/types/base/pzBaseChart.h"

#include <algorithm>

const pzBarStyle* pzBaseChart::getBarStyle(std::int32_t) const { return nullptr; }
const pzBarStyle* pzBaseChart::getBarStyle(std::int32_t, std::int32_t) const { return nullptr; }

bool pzBaseChart::hasSymbols(std::int32_t) const { return false; }
const pzSymbolStyle* pzBaseChart::getSymbolStyle(std::int32_t) const { return nullptr; }
const pzSymbolStyle* pzBaseChart::getSymbolStyle(std::int32_t, std::int32_t) const { return nullptr; }
const pzSymbol* pzBaseChart::getSymbol(std::int32_t) const { return nullptr; }
const pzSymbol* pzBaseChart::getSymbol(std::int32_t, std::int32_t) const { return nullptr; }
float pzBaseChart::getSymbolWidth(std::int32_t) const { return 0.0f; }
float pzBaseChart::getSymbolHeight(std::int32_t) const { return 0.0f; }
float pzBaseChart::getMaxSymbolSize() const { return 0.0f; }

bool pzBaseChart::hasLines(std::int32_t) const { return false; }
const pzLineStyle* pzBaseChart::getLineStyle(std::int32_t) const { return nullptr; }
const pzLineStyle* pzBaseChart::getLineStyle(std::int32_t, std::int32_t) const { return nullptr; }
const pzLineShape* pzBaseChart::getLineShape(std::int32_t) const { return nullptr; }
const pzStrokeOLD* pzBaseChart::getLineStroke(std::int32_t) const { return nullptr; }
const pzPaintOLD* pzBaseChart::getLinePaint(std::int32_t) const { return nullptr; }
float pzBaseChart::getLineWidth(std::int32_t) const { return 0.0f; }
float pzBaseChart::getMaxLineWidth() const { return 0.0f; }

bool pzBaseChart::hasBorders(std::int32_t) const { return false; }
const pzBorderStyle* pzBaseChart::getBorderStyle(std::int32_t) const { return nullptr; }
const pzBorderStyle* pzBaseChart::getBorderStyle(std::int32_t, std::int32_t) const { return nullptr; }
const pzLineShape* pzBaseChart::getBorderShape(std::int32_t) const { return nullptr; }
const pzStrokeOLD* pzBaseChart::getBorderStroke(std::int32_t) const { return nullptr; }
const pzStrokeOLD* pzBaseChart::getBorderStroke(std::int32_t, std::int32_t) const { return nullptr; }
const pzPaintOLD* pzBaseChart::getBorderPaint(std::int32_t) const { return nullptr; }
const pzPaintOLD* pzBaseChart::getBorderPaint(std::int32_t, std::int32_t) const { return nullptr; }
float pzBaseChart::getBorderWidth(std::int32_t) const { return 0.0f; }
float pzBaseChart::getMaxBorderWidth() const { return 0.0f; }

bool pzBaseChart::hasFills(std::int32_t) const { return false; }
const pzFillStyle* pzBaseChart::getFillStyle(std::int32_t) const { return nullptr; }
const pzFillStyle* pzBaseChart::getFillStyle(std::int32_t, std::int32_t) const { return nullptr; }
const pzPaintOLD* pzBaseChart::getFillPaint(std::int32_t) const { return nullptr; }
const pzPaintOLD* pzBaseChart::getFillPaint(std::int32_t, std::int32_t) const { return nullptr; }

bool pzBaseChart::hasArrows(std::int32_t) const { return false; }
const pzArrowStyle* pzBaseChart::getArrowStyle(std::int32_t) const { return nullptr; }
const pzArrowStyle* pzBaseChart::getArrowStyle(std::int32_t, std::int32_t) const { return nullptr; }
const pzLine2DOLD* pzBaseChart::getArrow(std::int32_t) const { return nullptr; }
const pzLine2DOLD* pzBaseChart::getArrow(std::int32_t, std::int32_t) const { return nullptr; }
const pzStrokeOLD* pzBaseChart::getArrowStroke(std::int32_t) const { return nullptr; }
const pzStrokeOLD* pzBaseChart::getArrowStroke(std::int32_t, std::int32_t) const { return nullptr; }
const pzPaintOLD* pzBaseChart::getArrowPaint(std::int32_t) const { return nullptr; }
const pzPaintOLD* pzBaseChart::getArrowPaint(std::int32_t, std::int32_t) const { return nullptr; }

bool pzBaseChart::hasShadows(std::int32_t) const { return false; }
bool pzBaseChart::hasSymbolShadows(std::int32_t s) const { return hasShadows(s) && hasSymbols(s); }
bool pzBaseChart::hasLineShadows(std::int32_t s) const { return hasShadows(s) && hasLines(s); }
bool pzBaseChart::hasBorderShadows(std::int32_t s) const { return hasShadows(s) && hasBorders(s); }
bool pzBaseChart::hasFillShadows(std::int32_t s) const { return hasShadows(s) && hasFills(s); }
bool pzBaseChart::hasArrowShadows(std::int32_t s) const { return hasShadows(s) && hasArrows(s); }

void pzBaseChart::getShadowOffsets(std::int32_t, float* xy) const {
    xy[0] = 0.0f;
    xy[1] = 0.0f;
}

const pzShadowStyle* pzBaseChart::getShadowStyle(std::int32_t) const { return nullptr; }
const pzShadowStyle* pzBaseChart::getShadowStyle(std::int32_t, std::int32_t) const { return nullptr; }
const pzShadowOLD* pzBaseChart::getShadow(std::int32_t) const { return nullptr; }
const pzShadowOLD* pzBaseChart::getShadow(std::int32_t, std::int32_t) const { return nullptr; }
const pzPaintOLD* pzBaseChart::getShadowPaint(std::int32_t) const { return nullptr; }
const pzPaintOLD* pzBaseChart::getShadowPaint(std::int32_t, std::int32_t) const { return nullptr; }

void pzBaseChart::getMaxShadowOffsets(float* offsets) const {
    std::fill(offsets, offsets + 4, 0.0f);
}

bool pzBaseChart::isStylesError() {
    return false;
}

// ---- label styles ----

const pzLabelStyle* pzBaseChart::getLabelStyle(std::int32_t) const { return nullptr; }
const pzLabelStyle* pzBaseChart::getLabelStyle(std::int32_t, std::int32_t) const { return nullptr; }
const pzLabelStyle* pzBaseChart::getStackedLabelStyle() const { return nullptr; }
const pzLabelOLD* pzBaseChart::getLabel(std::int32_t, std::int32_t) const { return nullptr; }
bool pzBaseChart::hasStackedLabelStyle() const { return false; }
bool pzBaseChart::isValidLabel(std::int32_t, double) const { return true; }

std::int16_t pzBaseChart::getLabelLocation(std::int32_t, std::int32_t) const {
    return getDefaultLabelLocation();
}

void pzBaseChart::getLabelOffsets(std::int32_t, std::int32_t, float* xy) const {
    xy[0] = 0.0f;
    xy[1] = 0.0f;
}
