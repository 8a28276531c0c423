/*
 * Draws x/y line charts series by series: line shadows, lines, symbol shadows, symbols and labels.
 * After setUp, setUpLayers hands control to addLineChartLayers, which calls back the add methods
 * here. A line layer first refills mXDC and mYDC with the device points of its series, then cuts
 * them into runs of neighbouring valid items, one path per run. The two vectors are shared between
 * the series and hold one at a time, so they must be refilled before the next is drawn. Failures
 * are kept as the chart's error, which callers test with isError() before going on.
 */
#include "chart/types/line/pzLineChart2D.h"
#include "chart/types/line/pzLineChartOrder.h"
#include "chart/types/base/pzChartTypeParts.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "errors/pzError.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"
#include "values/pzPoint.h"

#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

using Trelvin::pzDataConstants;

pzLineChart2D::pzLineChart2D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    // The defaults must come first: run later, they could undo the appearance taken from the call.
    pzBaseChart::setDefaults();
    deleteSeriesPolygon();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kLineChart2D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(2);
    setMinNumOfDataSeries(2);
    setNumOfSubValues(1);
    // Asked only after the appearance has been assigned and filtered, because getHasSymbol()
    // decides whether the legend marker combines line and symbol.
    setDefaultLegendMarkerType(getHasSymbol() ? kMarkerTypeLine + kMarkerTypeSymbol : kMarkerTypeLine);
}

pzLineChart2D::pzLineChart2D(const pzLineChart2D* other) {
    setClassName(kClassName);
    set(other);
}

pzLineChart2D::~pzLineChart2D() = default;

std::int16_t pzLineChart2D::getID() const {
    return pzChartKind::kLineChart2D;
}

bool pzLineChart2D::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

void pzLineChart2D::assignOptions(pzAssign* /*call*/) {}

void pzLineChart2D::setDefaults() {
    pzBaseChart::setDefaults();
    deleteSeriesPolygon();
}

// A null source resets this chart to its defaults. If copying the base part fails, the device
// points stay as they were and the error remains for the caller to test.
void pzLineChart2D::set(const pzLineChart2D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError())
        return;
    mXDC = other->mXDC;
    mYDC = other->mYDC;
}

void pzLineChart2D::setUp() {
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
}

void pzLineChart2D::deleteSeriesPolygon() {
    mXDC.clear();
    mYDC.clear();
}

// Value 0 goes through the interval scaling to x, value 1 through the value scaling to y. Invalid
// items are skipped, so a position in the vectors is not an item number: with items 0, 1 and 3
// valid, item 3 lands at position 2. If either scaling is missing, the vectors stay empty and no
// error is set here.
void pzLineChart2D::setUpSeriesPolygon(std::int32_t s) {
    try {
        deleteSeriesPolygon();
        pzAxisScaling* xs = getIntervalScaling();
        pzAxisScaling* ys = getValueScaling();
        if (xs == nullptr || ys == nullptr)
            return;
        const std::int32_t items = getNumOfItems(s);
        mXDC.reserve(static_cast<std::size_t>(items));
        mYDC.reserve(static_cast<std::size_t>(items));
        for (std::int32_t i = 0; i < items; ++i) {
            if (!isValidItem(s, i))
                continue;
            mXDC.push_back(static_cast<float>(xs->mapValue(getValue(s, 0, i))));
            mYDC.push_back(static_cast<float>(ys->mapValue(getValue(s, 1, i))));
        }
    } catch (const std::exception&) {
        // A failure between the two push_back calls would leave x and y with different lengths, so
        // both are emptied.
        deleteSeriesPolygon();
        setError(pzError::kOutOfMemory, location(L"setUpSeriesPolygon", 1));
    }
}

// Stricter than the validity test used for lines: the item must also lie in the visible range of
// both axes. Symbols and labels use it, while a line keeps its outside points and relies on the
// clip rectangle of its layer.
bool pzLineChart2D::doShowItem(std::int32_t s, std::int32_t i) const {
    if (!isValidItem(s, i))
        return false;
    double item[2] = {0.0, 0.0};
    getItem(s, i, item);
    return isVisibleValue(0, item[0]) && isVisibleValue(1, item[1]);
}

// Here start and count refer to the compact vectors, not to item numbers. With no shape, the kNone
// shape or no points, nothing is added, and addLineLayer then leaves the empty path out.
void pzLineChart2D::addSingleLine(pzPath2DOLD& path, std::int32_t s, std::int32_t start, std::int32_t count) {
    const pzLineShape* shape = getLineShape(s);
    if (shape == nullptr || shape->getType() == pzLineShape::kNone || count < 1)
        return;
    // Steps and jumps of x/y lines keep the default factors: they change level halfway
    // between neighbouring x values and never reach beyond the outer points.
    const std::int16_t direction = 1;
    switch (shape->getType()) {
    case pzLineShape::kJump:
        path.addJumpPolygon(mXDC, mYDC, start, count, direction);
        break;
    case pzLineShape::kStep:
        path.addStepPolygon(mXDC, mYDC, start, count, direction);
        break;
    case pzLineShape::kSmooth:
        path.addSmoothPolygon(mXDC, mYDC, start, count, false, shape->getTensionFactor());
        break;
    default: {
        const auto first = static_cast<std::size_t>(start);
        const auto last = static_cast<std::size_t>(start + count - 1);
        // Points A, B, C, A have count 4 and equal ends, so the first three go in as a closed
        // polygon without the repeated one. Two equal points stay an open line, as count must
        // exceed 2. The size test keeps the element access in range.
        if (count > 2 && last < mXDC.size() &&
            pzPoint::isEqual(mXDC[first], mYDC[first], mXDC[last], mYDC[last]))
            path.addPolygon(mXDC, mYDC, start, count - 1, true);   // a run that comes back closes
        else
            path.addPolygon(mXDC, mYDC, start, count, false);
        break;
    }
    }
    isError(path);
}

// True means that the chart ended in error.
bool pzLineChart2D::setUpLayers(pzLayerManager* lm) {
    return addLineChartLayers(*this, lm);
}

void pzLineChart2D::addLines(pzLayerManager* lm, std::int32_t s) {
    if (hasLines(s))
        addLineLayer(lm, s, false);
}

void pzLineChart2D::addLineShadows(pzLayerManager* lm, std::int32_t s) {
    if (hasLineShadows(s))
        addLineLayer(lm, s, true);
}

void pzLineChart2D::addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        setUpSeriesPolygon(s);
        if (isError())
            return;
        // The shift changes the shared vectors in place, so the line itself can only be drawn
        // after the refill at the top of this method.
        if (shadow)
            pzChartTypeParts::shiftByShadow(*this, s, mXDC, mYDC);
        pzLayer layer(shadow ? pzLayer::kSeriesLineShadows : pzLayer::kSeriesLines, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        const std::int32_t items = getNumOfItems(s);
        std::int32_t start = 0;   // into the compact vectors
        // The item number i and the compact position start drift apart at a gap. Take four items
        // with item 2 missing: items 0 and 1 give k = 2 and a path from start 0; item 2 must give
        // k = 0, which moves i but not start; item 3 gives k = 1, too short for a line, yet start
        // still moves from 2 to 3.
        for (std::int32_t i = 0; i < items;) {
            const std::int32_t k = getNumOfContinuousItems(s, i);
            if (k > 1) {
                // The layer takes the path over: a long series is not copied again.
                auto path = std::make_unique<pzPath2DOLD>(getUserSettings(), k + 1);
                pzChartTypeParts::preparePath(*path, getLineStroke(s), shadow ? getShadowPaint(s) : getLinePaint(s));
                addSingleLine(*path, s, start, k);
                // Returning drops the local layer, so a series that fails adds no part of its line
                // to the layer manager.
                if (isError())
                    return;
                if (path->getNumOfPoints() > 0) {
                    layer.addPath(std::move(path));
                    if (isError(layer))
                        return;
                }
                i += k;
            } else {
                ++i;
            }
            start += k;
        }
        pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addLineShadows" : L"addLines", 1));
    }
}

void pzLineChart2D::addSymbols(pzLayerManager* lm, std::int32_t s) {
    if (hasSymbols(s))
        addSymbolLayer(lm, s, false);
}

void pzLineChart2D::addSymbolShadows(pzLayerManager* lm, std::int32_t s) {
    if (hasSymbolShadows(s))
        addSymbolLayer(lm, s, true);
}

void pzLineChart2D::addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        pzChartTypeParts::addSymbolLayer(
            *this, lm, s, shadow, [&](std::int32_t i) { return doShowItem(s, i); },
            [&](std::int32_t i, float* point) { getPointDC(s, i, point); });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addSymbolShadows" : L"addSymbols", 1));
    }
}

void pzLineChart2D::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    const std::int32_t n = getNumOfChartSeries();
    setUpLabelClipRect();
    // Runs from the last series to the first, like the lines, so the labels of series 0 are added
    // last.
    for (std::int32_t s = n - 1; s >= 0; --s) {
        setUpSeriesPolygon(s);
        if (isError())
            return;
        addSeriesLabels(lm, s);
        if (isError())
            return;
    }
}

void pzLineChart2D::addSeriesLabels(pzLayerManager* lm, std::int32_t s) {
    try {
        const std::vector<std::int32_t> indices{1};
        pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
        const std::int32_t items = getNumOfItems(s);
        for (std::int32_t i = 0; i < items; ++i) {
            // The item must be visible on both axes, but only its y value decides whether the
            // label is valid.
            if (!doShowItem(s, i) || !isValidLabel(s, getValue(s, 1, i)))
                continue;
            const std::wstring text = evaluateLabelString(s, i, indices);
            if (isError())
                return;
            const pzLabelOLD* style = getLabel(s, i);
            if (text.empty() || style == nullptr)
                continue;
            // Each item works on its own copy, which leaves the chart's label style unchanged.
            pzLabelOLD label(style);
            float point[2];
            getPointDC(s, i, point);
            if (!pzChartTypeParts::addPlacedLabel(*this, layer, label, text, s, i, getLabelLocation(s, i), point))
                return;
        }
        pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        // The error names the public addLabels as its place, not this helper.
        setError(pzError::kOutOfMemory, location(L"addLabels", 1));
    }
}

void pzLineChart2D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"xDC, yDC: ", mXDC, mYDC);
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
