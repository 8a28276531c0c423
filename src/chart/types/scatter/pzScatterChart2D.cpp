/*
 * Adapts the scatter chart to items that carry their own x and y values. It reuses the category
 * chart's drawing steps and shared point buffers, but overrides where the points come from and
 * which series have symbols. setUp prepares no position tables; each series is mapped anew
 * whenever a drawing step asks for it.
 */
#include "chart/types/scatter/pzScatterChart2D.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <exception>
#include <typeinfo>

using Trelvin::pzDataConstants;

pzScatterChart2D::pzScatterChart2D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzBaseChart::setDefaults();
    emptyPoints();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kScatterChart2D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(2);
    // One data series for x and one for y.
    setMinNumOfDataSeries(2);
    setNumOfSubValues(1);
    setDefaultLegendMarkerType(kMarkerTypeSymbol);
    // A scatter chart is its symbols: they are on whatever the appearance said.
    setHasSymbol(true);
}

pzScatterChart2D::pzScatterChart2D(const pzScatterChart2D* other) {
    setClassName(kClassName);
    set(other);
}

pzScatterChart2D::~pzScatterChart2D() = default;

std::int16_t pzScatterChart2D::getID() const {
    return pzChartKind::kScatterChart2D;
}

void pzScatterChart2D::set(const pzScatterChart2D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Copies the base part and, if that succeeds, the inherited points; the class has no fields of
    // its own.
    setBase(other);
    if (isError())
        return;
    copyPoints(*other);
}

// The x/y chart has no reference value: it reads the connecting-lines flag only.
void pzScatterChart2D::assignOptions(pzAssign* call) {
    if (call == nullptr || call->getFnIndex() != pzFunction::kScatterChartOptions)
        return;
    // A missing flag falls back to false, so such a call also turns lines off that were on before.
    setShowConnectingLines(call->getBoolean(call->getArgumentOffset(), false));
}

// Points are mapped per series while drawing; there are no category positions to prepare.
void pzScatterChart2D::setUp() {
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
}

void pzScatterChart2D::prepareSeriesPoints(std::int32_t s) {
    // Fills the same buffers as the category version, so the inherited line code works on them
    // without change.
    prepareXYSeriesPoints(s);
}

void pzScatterChart2D::getShownPoint(std::int32_t s, std::int32_t i, float* point) const {
    // The inherited version would read the category tables, which setUp leaves empty here, and put
    // every item at (0, 0).
    getPointDC(s, i, point);
}

bool pzScatterChart2D::drawsSymbols(std::int32_t s) const {
    // Asks the series, where the category chart draws symbols for all of them.
    return hasSymbols(s);
}

bool pzScatterChart2D::drawsSymbolShadows(std::int32_t s) const {
    return hasSymbolShadows(s);
}

bool pzScatterChart2D::doShowLabel(std::int32_t s, std::int32_t i) const {
    // The limits apply to the y value alone; x only has to lie within the axes.
    return doShowItem(s, i) && isValidLabel(s, getValue(s, 1, i));
}

void pzScatterChart2D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    // The inherited dump writes the lines flag and the point vectors, one indent deeper than this
    // header's caller.
    pzScatterChart1D::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
