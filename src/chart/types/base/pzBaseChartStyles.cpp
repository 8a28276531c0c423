// The style queries of a chart type. Series and items count from 0 here and from 1 at the
// style manager, where 0 means all series. The derived accessors (paint, stroke, shape,
// width of a style) go through the virtual style lookups, so a chart type that redefines a
// lookup changes them too. Without a style manager nothing is visible and nothing has size.
#include "chart/types/base/pzBaseChart.h"

#include "chart/styles/pzArrowStyle.h"
#include "chart/styles/pzBarStyle.h"
#include "chart/styles/pzBorderStyle.h"
#include "chart/styles/pzFillStyle.h"
#include "chart/styles/pzLabelStyle.h"
#include "chart/styles/pzLineStyle.h"
#include "chart/styles/pzShadowStyle.h"
#include "chart/styles/pzStyleManager.h"
#include "chart/styles/pzSymbolStyle.h"
#include "graphics/pzShadowOLD.h"
#include "text/pzSymbol.h"

#include <algorithm>

namespace {
// Series 0 becomes 1 at the style manager. An index of -1 would become 0 and so address all
// series, which is why callers must pass a real index.
std::int32_t styleIndex(std::int32_t index) {
    return index + 1;
}
} // namespace

// ---- bars ----

const pzBarStyle* pzBaseChart::getBarStyle(std::int32_t s) const {
    // The pattern of the style lookups below: the overload with s alone asks for the style of the
    // series, the one with s and i for that of a single item. The result may be null, and the
    // derived accessors test for it before use.
    return mStyleManager ? mStyleManager->getBarStyle(styleIndex(s)) : nullptr;
}

const pzBarStyle* pzBaseChart::getBarStyle(std::int32_t s, std::int32_t i) const {
    return mStyleManager ? mStyleManager->getBarStyle(styleIndex(s), styleIndex(i)) : nullptr;
}

// ---- symbols ----

bool pzBaseChart::hasSymbols(std::int32_t s) const {
    // Two conditions meet here: the chart type must draw symbols at all, and the style manager
    // must have them for this series.
    return getHasSymbol() && mStyleManager && mStyleManager->hasSymbols(styleIndex(s));
}

const pzSymbolStyle* pzBaseChart::getSymbolStyle(std::int32_t s) const {
    return mStyleManager ? mStyleManager->getSymbolStyle(styleIndex(s)) : nullptr;
}

const pzSymbolStyle* pzBaseChart::getSymbolStyle(std::int32_t s, std::int32_t i) const {
    return mStyleManager ? mStyleManager->getSymbolStyle(styleIndex(s), styleIndex(i)) : nullptr;
}

// This is the series' symbol, the one that getSymbolWidth and getSymbolHeight measure.
const pzSymbol* pzBaseChart::getSymbol(std::int32_t s) const {
    const pzSymbolStyle* style = getSymbolStyle(s);
    return style ? style->getSymbol() : nullptr;
}

// The symbol of a single item, which addSymbol draws. It can differ from the series' symbol, while
// the measured size follows the series.
const pzSymbol* pzBaseChart::getSymbol(std::int32_t s, std::int32_t i) const {
    const pzSymbolStyle* style = getSymbolStyle(s, i);
    return style ? style->getSymbol() : nullptr;
}

// Measuring a symbol may settle its cached bounds; it does not change what it draws.
float pzBaseChart::getSymbolWidth(std::int32_t s) const {
    // Neither a missing style nor a style without a symbol is an error; the width is then 0, and a
    // label placed by this size is not shifted.
    const pzSymbol* symbol = getSymbol(s);
    return symbol ? const_cast<pzSymbol*>(symbol)->getWidth() : 0.0f;
}

float pzBaseChart::getSymbolHeight(std::int32_t s) const {
    const pzSymbol* symbol = getSymbol(s);
    return symbol ? const_cast<pzSymbol*>(symbol)->getHeight() : 0.0f;
}

// Asks the style manager directly, not through getSymbolStyle, so a chart type that redefines that
// lookup does not change this maximum. The same holds for getMaxLineWidth, getMaxBorderWidth and
// getMaxShadowOffsets with their styles.
float pzBaseChart::getMaxSymbolSize() const {
    return mStyleManager ? mStyleManager->getMaxSymbolSize() : 0.0f;
}

// ---- lines ----

bool pzBaseChart::hasLines(std::int32_t s) const {
    // Unlike symbols and shadows, lines have no switch of the chart type here; the style manager
    // alone decides.
    return mStyleManager && mStyleManager->hasLines(styleIndex(s));
}

const pzLineStyle* pzBaseChart::getLineStyle(std::int32_t s) const {
    return mStyleManager ? mStyleManager->getLineStyle(styleIndex(s)) : nullptr;
}

const pzLineStyle* pzBaseChart::getLineStyle(std::int32_t s, std::int32_t i) const {
    return mStyleManager ? mStyleManager->getLineStyle(styleIndex(s), styleIndex(i)) : nullptr;
}

// Null can mean that the series has no line style or that the style holds no shape; a caller
// cannot tell the two apart.
const pzLineShape* pzBaseChart::getLineShape(std::int32_t s) const {
    const pzLineStyle* style = getLineStyle(s);
    return style ? style->getShape() : nullptr;
}

// Stroke and paint are fetched separately, and either may be null by itself.
// pzChartTypeParts::preparePath accepts that and skips the missing one.
const pzStrokeOLD* pzBaseChart::getLineStroke(std::int32_t s) const {
    const pzLineStyle* style = getLineStyle(s);
    return style ? style->getStroke() : nullptr;
}

const pzPaintOLD* pzBaseChart::getLinePaint(std::int32_t s) const {
    const pzLineStyle* style = getLineStyle(s);
    return style ? style->getPaint() : nullptr;
}

// A width of 0 also stands for a missing line style, so ask hasLines when the difference matters.
float pzBaseChart::getLineWidth(std::int32_t s) const {
    const pzLineStyle* style = getLineStyle(s);
    return style ? style->getLineWidth() : 0.0f;
}

float pzBaseChart::getMaxLineWidth() const {
    return mStyleManager ? mStyleManager->getMaxLineWidth() : 0.0f;
}

// ---- borders ----

bool pzBaseChart::hasBorders(std::int32_t s) const {
    return mStyleManager && mStyleManager->hasBorders(styleIndex(s));
}

const pzBorderStyle* pzBaseChart::getBorderStyle(std::int32_t s) const {
    return mStyleManager ? mStyleManager->getBorderStyle(styleIndex(s)) : nullptr;
}

const pzBorderStyle* pzBaseChart::getBorderStyle(std::int32_t s, std::int32_t i) const {
    return mStyleManager ? mStyleManager->getBorderStyle(styleIndex(s), styleIndex(i)) : nullptr;
}

const pzLineShape* pzBaseChart::getBorderShape(std::int32_t s) const {
    const pzBorderStyle* style = getBorderStyle(s);
    return style ? style->getShape() : nullptr;
}

const pzStrokeOLD* pzBaseChart::getBorderStroke(std::int32_t s) const {
    const pzBorderStyle* style = getBorderStyle(s);
    return style ? style->getStroke() : nullptr;
}

// Uses the item's border style only. There is no second try with the series' style when the item
// lookup returns null.
const pzStrokeOLD* pzBaseChart::getBorderStroke(std::int32_t s, std::int32_t i) const {
    const pzBorderStyle* style = getBorderStyle(s, i);
    return style ? style->getStroke() : nullptr;
}

const pzPaintOLD* pzBaseChart::getBorderPaint(std::int32_t s) const {
    const pzBorderStyle* style = getBorderStyle(s);
    return style ? style->getPaint() : nullptr;
}

const pzPaintOLD* pzBaseChart::getBorderPaint(std::int32_t s, std::int32_t i) const {
    const pzBorderStyle* style = getBorderStyle(s, i);
    return style ? style->getPaint() : nullptr;
}

// The width comes from the series' border style; this accessor has no variant for a single item,
// unlike the border's stroke and paint.
float pzBaseChart::getBorderWidth(std::int32_t s) const {
    const pzBorderStyle* style = getBorderStyle(s);
    return style ? style->getLineWidth() : 0.0f;
}

float pzBaseChart::getMaxBorderWidth() const {
    return mStyleManager ? mStyleManager->getMaxBorderWidth() : 0.0f;
}

// ---- fills ----

bool pzBaseChart::hasFills(std::int32_t s) const {
    // The flag and the paint are separate questions: getFillPaint does not look at hasFills, so a
    // caller that must respect the flag has to test it first.
    return mStyleManager && mStyleManager->hasFills(styleIndex(s));
}

const pzFillStyle* pzBaseChart::getFillStyle(std::int32_t s) const {
    return mStyleManager ? mStyleManager->getFillStyle(styleIndex(s)) : nullptr;
}

const pzFillStyle* pzBaseChart::getFillStyle(std::int32_t s, std::int32_t i) const {
    return mStyleManager ? mStyleManager->getFillStyle(styleIndex(s), styleIndex(i)) : nullptr;
}

const pzPaintOLD* pzBaseChart::getFillPaint(std::int32_t s) const {
    const pzFillStyle* style = getFillStyle(s);
    return style ? style->getPaint() : nullptr;
}

// Takes the item's fill style, so items of one series can have different paints if the style
// lookup returns different styles.
const pzPaintOLD* pzBaseChart::getFillPaint(std::int32_t s, std::int32_t i) const {
    const pzFillStyle* style = getFillStyle(s, i);
    return style ? style->getPaint() : nullptr;
}

// ---- arrows ----

bool pzBaseChart::hasArrows(std::int32_t s) const {
    return mStyleManager && mStyleManager->hasArrows(styleIndex(s));
}

const pzArrowStyle* pzBaseChart::getArrowStyle(std::int32_t s) const {
    return mStyleManager ? mStyleManager->getArrowStyle(styleIndex(s)) : nullptr;
}

const pzArrowStyle* pzBaseChart::getArrowStyle(std::int32_t s, std::int32_t i) const {
    return mStyleManager ? mStyleManager->getArrowStyle(styleIndex(s), styleIndex(i)) : nullptr;
}

// The arrow is a line object held by the arrow style. Its stroke and paint are asked of the style
// through the two accessors below, not of the arrow.
const pzLine2DOLD* pzBaseChart::getArrow(std::int32_t s) const {
    const pzArrowStyle* style = getArrowStyle(s);
    return style ? style->getArrow() : nullptr;
}

const pzLine2DOLD* pzBaseChart::getArrow(std::int32_t s, std::int32_t i) const {
    const pzArrowStyle* style = getArrowStyle(s, i);
    return style ? style->getArrow() : nullptr;
}

const pzStrokeOLD* pzBaseChart::getArrowStroke(std::int32_t s) const {
    const pzArrowStyle* style = getArrowStyle(s);
    return style ? style->getStroke() : nullptr;
}

const pzStrokeOLD* pzBaseChart::getArrowStroke(std::int32_t s, std::int32_t i) const {
    const pzArrowStyle* style = getArrowStyle(s, i);
    return style ? style->getStroke() : nullptr;
}

const pzPaintOLD* pzBaseChart::getArrowPaint(std::int32_t s) const {
    const pzArrowStyle* style = getArrowStyle(s);
    return style ? style->getPaint() : nullptr;
}

const pzPaintOLD* pzBaseChart::getArrowPaint(std::int32_t s, std::int32_t i) const {
    const pzArrowStyle* style = getArrowStyle(s, i);
    return style ? style->getPaint() : nullptr;
}

// ---- shadows ----

bool pzBaseChart::hasShadows(std::int32_t s) const {
    // The chart type must allow shadows and the style manager must have them for the series. The
    // combined checks below all build on this one, so switching shadows off in the chart type
    // switches those off too.
    return getHasShadow() && mStyleManager && mStyleManager->hasShadows(styleIndex(s));
}

// A part casts a shadow only if it is drawn itself: a series with shadows and lines but no symbols
// has line shadows and no symbol shadows.
bool pzBaseChart::hasSymbolShadows(std::int32_t s) const { return hasShadows(s) && hasSymbols(s); }
bool pzBaseChart::hasLineShadows(std::int32_t s) const { return hasShadows(s) && hasLines(s); }
bool pzBaseChart::hasBorderShadows(std::int32_t s) const { return hasShadows(s) && hasBorders(s); }
bool pzBaseChart::hasFillShadows(std::int32_t s) const { return hasShadows(s) && hasFills(s); }
bool pzBaseChart::hasArrowShadows(std::int32_t s) const { return hasShadows(s) && hasArrows(s); }

// Writes two floats. Zeroing them first lets callers add the offsets without asking whether there
// is a shadow. The series' shadow is used, so the items of a series are shifted alike.
void pzBaseChart::getShadowOffsets(std::int32_t s, float* xy) const {
    xy[0] = 0.0f;
    xy[1] = 0.0f;
    if (const pzShadowOLD* shadow = getShadow(s))
        shadow->getOffsets(xy);
}

const pzShadowStyle* pzBaseChart::getShadowStyle(std::int32_t s) const {
    return mStyleManager ? mStyleManager->getShadowStyle(styleIndex(s)) : nullptr;
}

const pzShadowStyle* pzBaseChart::getShadowStyle(std::int32_t s, std::int32_t i) const {
    return mStyleManager ? mStyleManager->getShadowStyle(styleIndex(s), styleIndex(i)) : nullptr;
}

// The shadow hangs below its style, and the paint in turn below the shadow. getShadowPaint
// therefore passes two null checks, one here and one on the shadow.
const pzShadowOLD* pzBaseChart::getShadow(std::int32_t s) const {
    const pzShadowStyle* style = getShadowStyle(s);
    return style ? style->getShadow() : nullptr;
}

const pzShadowOLD* pzBaseChart::getShadow(std::int32_t s, std::int32_t i) const {
    const pzShadowStyle* style = getShadowStyle(s, i);
    return style ? style->getShadow() : nullptr;
}

const pzPaintOLD* pzBaseChart::getShadowPaint(std::int32_t s) const {
    const pzShadowOLD* shadow = getShadow(s);
    return shadow ? shadow->getPaint() : nullptr;
}

// The paint for a single item. Offsets have no such variant, so an item can change the colour of
// its shadow but not its distance through these accessors.
const pzPaintOLD* pzBaseChart::getShadowPaint(std::int32_t s, std::int32_t i) const {
    const pzShadowOLD* shadow = getShadow(s, i);
    return shadow ? shadow->getPaint() : nullptr;
}

// The array must have room for four floats, not the two of getShadowOffsets. Without a style
// manager all four stay 0.
void pzBaseChart::getMaxShadowOffsets(float* offsets) const {
    std::fill(offsets, offsets + 4, 0.0f);
    if (mStyleManager != nullptr)
        mStyleManager->getMaxShadowOffsets(offsets);
}

// Works like isDataError: an error of the style manager is copied into the chart, and true tells
// the caller to stop.
bool pzBaseChart::isStylesError() {
    if (mStyleManager == nullptr || !mStyleManager->isError())
        return false;
    setError(mStyleManager->getError());
    return true;
}

// ---- label styles ----

const pzLabelStyle* pzBaseChart::getLabelStyle(std::int32_t s) const {
    // Label styles exist per series and per item. getLabel and isValidLabel read the series'
    // style, getLabelLocation and getLabelOffsets the item's.
    return mStyleManager ? mStyleManager->getLabelStyle(styleIndex(s)) : nullptr;
}

const pzLabelStyle* pzBaseChart::getLabelStyle(std::int32_t s, std::int32_t i) const {
    return mStyleManager ? mStyleManager->getLabelStyle(styleIndex(s), styleIndex(i)) : nullptr;
}

// Labels of a whole stack belong to no single series, so no index is passed.
const pzLabelStyle* pzBaseChart::getStackedLabelStyle() const {
    return mStyleManager ? mStyleManager->getStackedLabelStyle() : nullptr;
}

bool pzBaseChart::hasStackedLabelStyle() const {
    return mStyleManager && mStyleManager->hasStackedLabelStyle();
}

// The item index goes to the label style as it is, counted from 0; the shift by one applies only
// to the style manager.
const pzLabelOLD* pzBaseChart::getLabel(std::int32_t s, std::int32_t i) const {
    const pzLabelStyle* style = getLabelStyle(s);
    return style ? style->getNthLabel(i) : nullptr;
}

// A series without a label style has no valid labels, whatever the value.
bool pzBaseChart::isValidLabel(std::int32_t s, double value) const {
    const pzLabelStyle* style = getLabelStyle(s);
    return style != nullptr && style->isValidValue(value);
}

// The marker kDefaultLocation is replaced by the chart type's own default, as is a missing style,
// so callers such as addPlacedLabel need not handle the marker.
std::int16_t pzBaseChart::getLabelLocation(std::int32_t s, std::int32_t i) const {
    const pzLabelStyle* style = getLabelStyle(s, i);
    if (style == nullptr || style->getLocation() == pzLabelStyle::kDefaultLocation)
        return getDefaultLabelLocation();
    return style->getLocation();
}

// Writes two floats, 0 when the item has no label style. addPlacedLabel passes them to the label
// separately from the anchor point.
void pzBaseChart::getLabelOffsets(std::int32_t s, std::int32_t i, float* xy) const {
    xy[0] = 0.0f;
    xy[1] = 0.0f;
    if (const pzLabelStyle* style = getLabelStyle(s, i))
        style->getOffsets(xy);
}
