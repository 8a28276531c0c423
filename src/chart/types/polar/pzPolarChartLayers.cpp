// The layers of the polar chart: each series is a point list walked into fills (closed
// through the centre where the polygon is open, partial or broken) and border lines (broken
// at invalid items), with arrows from the centre, symbols and labels. All shadows lie under
// all fills, fills under borders, symbols and arrows, labels on top; the first series on top.
#include "chart/types/polar/pzPolarChart.h"
#include "chart/types/line/pzLineChartParts.h"

#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzArrowSymbol.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"

#include <algorithm>
#include <exception>

// Returns true when the chart carries an error, false when every layer was built. The add methods
// return nothing and report failure only through the chart's error state, so it is tested after
// each call; going on would build further layers for a chart that has already failed.
bool pzPolarChart::setUpLayers(pzLayerManager* lm) {
    const std::int32_t n = getNumOfChartSeries();
    // Must precede the add calls: every layer that is not a shadow or label layer is constructed
    // with getPlotClipRect(). The shadow rectangle is prepared in the same way below, but only
    // when the chart has shadows.
    setUpPlotClipRect();
    if (isError())
        return true;
    if (getHasShadow()) {
        setUpShadowClipRect();
        addFillShadows(lm);
        if (isError())
            return true;
        for (std::int32_t s = n - 1; s >= 0; --s) {
            addBorderShadows(lm, s);
            if (isError()) return true;
            addSymbolShadows(lm, s);
            if (isError()) return true;
            addArrowShadows(lm, s);
            if (isError()) return true;
        }
    }
    addFills(lm);
    if (isError())
        return true;
    // Fills were added for all series in one pass, while borders, symbols and arrows go series by
    // series. Moving the fills into this loop would add one series' fill after another series'
    // border.
    for (std::int32_t s = n - 1; s >= 0; --s) {
        addBorders(lm, s);
        if (isError()) return true;
        addSymbols(lm, s);
        if (isError()) return true;
        addArrows(lm, s);
        if (isError()) return true;
    }
    addLabels(lm);
    return isError();
}

// ---- point lists ----

void pzPolarChart::pointAt(std::size_t k, float* p) const {
    // There is no bounds check: k must be below the current list size, so callers wrap or test
    // their index first.
    p[0] = mXDC[k];
    p[1] = mYDC[k];
}

// The only place where the three lists grow. They are parallel, entry k of each describing the
// same point, and must keep equal lengths because the walks take their count from mPointTypes and
// use it to index the coordinates.
void pzPolarChart::appendPoint(const float* p, std::int16_t type) {
    mXDC.push_back(p[0]);
    mYDC.push_back(p[1]);
    mPointTypes.push_back(type);
}

// An invalid item still adds a point, placed at the centre and marked with invalidType. Here each
// item gives exactly one point, so entry k is item k until the list is rotated; the radar override
// may add two points per item.
void pzPolarChart::appendItemPoints(std::int32_t s, std::int32_t i, std::int16_t invalidType, const float* centre) {
    float p[2] = {centre[0], centre[1]};
    const bool valid = isValidItem(s, i);
    if (valid)
        getPointDC(s, i, p);
    appendPoint(p, valid ? kRegularPoint : invalidType);
}

// Rebuilds the member lists from nothing, so they hold one series at a time, in the form the last
// caller asked for. Every fill or border layer has to build its own list first; the lists left by
// the previous layer may be shifted or rotated.
void pzPolarChart::setUpPointList(std::int32_t s, std::int16_t invalidType, bool closeThroughCentre) {
    mXDC.clear();
    mYDC.clear();
    mPointTypes.clear();
    float centre[2];
    getCenterPointDC(centre);
    const std::int32_t n = getNumOfItems(s);
    for (std::int32_t i = 0; i < n; ++i)
        appendItemPoints(s, i, invalidType, centre);
    if (closeThroughCentre)
        appendPoint(centre, kCenterPoint);
}

// Invalid items become centre points, so the area folds in to the centre there. Four items with
// the third invalid give types 1, 1, 2, 1, plus a final 2 if the polygon is open. A doughnut gets
// no closing centre point.
void pzPolarChart::setUpFillPolygon(std::int32_t s) {
    setUpPointList(s, kCenterPoint, (isOpenAtCentre(s) || !mDoClose) && !getIsDoughnut());
}

// Invalid items become gaps here, so the same four items give 1, 1, 0, 1. The closing centre point
// is added only when mDoClose is set: with it off the border stays an open line, although the fill
// of the same series still returns through the centre.
void pzPolarChart::setUpBorderPolygon(std::int32_t s) {
    setUpPointList(s, kMissingPoint, isOpenAtCentre(s) && mDoClose && !getIsDoughnut());
}

// Moves the lists in place, so it must run once after each build and before any path reads them. A
// second call would double the offset.
void pzPolarChart::shiftPoints(std::int32_t s) {
    float offsets[2] = {0.0f, 0.0f};
    getShadowOffsets(s, offsets);
    for (float& x : mXDC)
        x += offsets[0];
    for (float& y : mYDC)
        y += offsets[1];
}

// Counts regular points from start up to the first break or the end of the list, without wrapping.
// For types 1, 1, 0, 1 it gives 2 from index 0, 0 from index 2 and 1 from index 3. A negative
// start counts from 0, and a start past the end gives 0.
std::int32_t pzPolarChart::getNumOfContinuousPoints(std::int32_t /*s*/, std::int32_t start) const {
    std::int32_t count = 0;
    for (auto k = static_cast<std::size_t>(start < 0 ? 0 : start);
         k < mPointTypes.size() && mPointTypes[k] == kRegularPoint; ++k)
        ++count;
    return count;
}

// False for an empty list too, so a series without points takes the unbroken branch of the callers
// with a count of 0.
bool pzPolarChart::hasNonRegularPoints() const {
    return std::any_of(mPointTypes.begin(), mPointTypes.end(), [](std::int16_t t) { return t != kRegularPoint; });
}

// A closed full circle broken by invalid items starts after its last break, so that the run
// that wraps past the end of the series is drawn as one piece.
void pzPolarChart::rotateClosedList(std::int16_t breakType) {
    // In a wedge or an open polygon the last and first items are not neighbours, so their runs
    // must stay apart. A missing point at either end already separates them, and rotating would
    // gain nothing.
    if (getIsWedge() || !mDoClose || mPointTypes.empty() || mPointTypes.front() == kMissingPoint ||
        mPointTypes.back() == kMissingPoint)
        return;
    // The reverse search finds the last break, and the distance to rend() is its index plus one.
    // Types 1, 1, 0, 1, 1 have the break at index 2, so shift is 3 and the list becomes 1, 1, 1,
    // 1, 0: one run of four instead of two runs of two. Without a break shift is 0 and nothing
    // moves.
    const auto last = std::find(mPointTypes.rbegin(), mPointTypes.rend(), breakType);
    const auto shift = last == mPointTypes.rend() ? 0 : std::distance(last, mPointTypes.rend());
    // All three lists turn by the same shift; otherwise types and coordinates would no longer
    // match.
    std::rotate(mXDC.begin(), mXDC.begin() + shift, mXDC.end());
    std::rotate(mYDC.begin(), mYDC.begin() + shift, mYDC.end());
    std::rotate(mPointTypes.begin(), mPointTypes.begin() + shift, mPointTypes.end());
}

// Adds count points from index start to the path, straight unless the series has a smooth border
// shape. Fills use it as well as borders, so the edge of an area follows the same curve as its
// line. The result of the path check is dropped here, and callers test isError() afterwards.
void pzPolarChart::addSingleBorderSegment(pzPath2DOLD& path, std::int32_t s, std::int32_t start, std::int32_t count,
                                          bool closed) {
    const pzLineShape* shape = getBorderShape(s);
    // Shifted items run in arcs and steps: a smoothed curve would bend them out of their sectors.
    if (shape != nullptr && shape->getType() == pzLineShape::kSmooth && !getDoShiftIntervalValues())
        path.addSmoothPolygon(mXDC, mYDC, start, count, closed, shape->getTensionFactor());
    else
        path.addPolygon(mXDC, mYDC, start, count, closed);
    isError(path);
}

// ---- fills ----

void pzPolarChart::addFills(pzLayerManager* lm) {
    addFillLayer(lm, false);
}

void pzPolarChart::addFillShadows(pzLayerManager* lm) {
    addFillLayer(lm, true);
}

// Builds one layer per series for either the fills or their shadows. Series without the wanted
// part are skipped, and an error ends the whole pass, leaving the layers of the series already
// handled committed.
void pzPolarChart::addFillLayer(pzLayerManager* lm, bool shadow) {
    try {
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
            if (shadow ? !hasFillShadows(s) : !hasFills(s))
                continue;
            setUpFillPolygon(s);
            if (shadow)
                shiftPoints(s);
            // Taken from the list, not from the number of items: a closing centre point adds one,
            // and a radar series with shifted values has two points per item, so five such items
            // can give n = 11.
            const auto n = static_cast<std::int32_t>(mPointTypes.size());
            pzLayer layer(shadow ? pzLayer::kSeriesFillShadows : pzLayer::kSeriesFills, s,
                          shadow ? getShadowClipRect() : getPlotClipRect());
            pzPath2DOLD path(getUserSettings(), n + 1);
            path.setFillPaint(shadow ? getShadowPaint(s) : getFillPaint(s));
            // Without breaks the whole list is one polygon, closed whatever mDoClose says, because
            // an area needs a closed outline. All pieces of a broken list go into one path too,
            // unlike the border, which starts a path per piece.
            if (!hasNonRegularPoints()) {
                addSingleBorderSegment(path, s, 0, n, true);
                if (isError())
                    return;
            } else {
                rotateClosedList(kCenterPoint);
                for (std::int32_t i = 0; i < n;) {
                    const std::int32_t run = getNumOfContinuousPoints(s, i);
                    const auto k = static_cast<std::size_t>(i);
                    // A run of one is not drawn here but reached from the centre point before it.
                    // Take 1, 2, 1, 1, 2 in an open polygon: index 0 is passed over, index 1 goes
                    // from the centre to point 2, the run 2 to 3 follows, and index 4 goes to the
                    // centre and on to point 0.
                    if (run >= 2) {
                        addSingleBorderSegment(path, s, i, run, false);
                        i += run;
                    } else {
                        if (mPointTypes[k] == kCenterPoint) {
                            // The modulo lets a centre point at the end of the list lead back to
                            // point 0. If the next point is a centre as well, nothing is drawn for
                            // this one, so several invalid items in a row give a single return to
                            // the centre.
                            const auto j = static_cast<std::size_t>((i + 1) % n);
                            if (mPointTypes[j] == kRegularPoint) {
                                float p[2];
                                pointAt(k, p);
                                if (path.isEmpty())
                                    path.moveTo(p);
                                else
                                    path.lineTo(p);
                                pointAt(j, p);
                                path.lineTo(p);
                            }
                        }
                        ++i;
                    }
                    if (isError())
                        return;
                }
            }
            layer.addPath(path);
            if (isError(layer))
                return;
            pzLineChartParts::commitLayer(*this, lm, layer);
            if (isError())
                return;
        }
    } catch (const std::exception&) {
        // Every standard exception ends here as an out of memory error, so callers need only test
        // isError(). The location names the public method, not this shared helper.
        setError(pzError::kOutOfMemory, location(shadow ? L"addFillShadows" : L"addFills", 1));
    }
}

// ---- borders ----

void pzPolarChart::addBorders(pzLayerManager* lm, std::int32_t s) {
    if (!hasBorders(s))
        return;
    addBorderLayer(lm, s, false);
}

void pzPolarChart::addBorderShadows(pzLayerManager* lm, std::int32_t s) {
    if (!hasBorderShadows(s))
        return;
    addBorderLayer(lm, s, true);
}

// Fills one layer with the border of series s, or with its shadow. An unbroken list gives a single
// path; otherwise each run gets its own path, so no line crosses a gap. The caller has already
// checked that the series has this border.
void pzPolarChart::addBorderLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        setUpBorderPolygon(s);
        if (shadow)
            shiftPoints(s);
        const auto n = static_cast<std::int32_t>(mPointTypes.size());
        pzLayer layer(shadow ? pzLayer::kSeriesBorderShadows : pzLayer::kSeriesBorders, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        const pzPaintOLD* paint = shadow ? getShadowPaint(s) : getBorderPaint(s);
        if (!hasNonRegularPoints()) {
            pzPath2DOLD path(getUserSettings(), n + 1);
            path.setBorderStroke(getBorderStroke(s));
            path.setBorderPaint(paint);
            // Only an open line shows its ends, and flat caps stop it exactly at the first and
            // last points. The cap is set after setBorderStroke because it changes the stroke the
            // path then holds, which may be null.
            if (!mDoClose)
                if (pzStrokeOLD* own = path.getBorderStroke())
                    own->setLineCap(pzStrokeOLD::kCapFlat);
            addSingleBorderSegment(path, s, 0, n, mDoClose);
            if (isError())
                return;
            layer.addPath(path);
            if (isError(layer))
                return;
        } else {
            rotateClosedList(kMissingPoint);
            for (std::int32_t i = 0; i < n;) {
                const auto k = static_cast<std::size_t>(i);
                const std::int32_t run = getNumOfContinuousPoints(s, i);
                // Passes over gaps and lone regular points, which have no neighbour to draw a line
                // to. In 1, 1, 0, 1, 0 the first two points give a line and the point at index 3
                // gives none, though its symbol or arrow can still appear.
                if (mPointTypes[k] == kMissingPoint || (run < 2 && mPointTypes[k] != kCenterPoint)) {
                    ++i;
                    continue;
                }
                pzPath2DOLD path(getUserSettings(), run + 1);
                pzLineChartParts::preparePath(path, getBorderStroke(s), paint);
                if (mPointTypes[k] == kCenterPoint) {
                    // The two radii of a closed wedge: last point, centre, first point.
                    if (n >= 2 && mPointTypes[static_cast<std::size_t>(n - 2)] == kRegularPoint &&
                        mPointTypes.front() == kRegularPoint) {
                        float p[2];
                        pointAt(static_cast<std::size_t>(n - 2), p);
                        path.moveTo(p);
                        pointAt(k, p);
                        path.lineTo(p);
                        pointAt(0, p);
                        path.lineTo(p);
                    }
                    ++i;
                } else {
                    addSingleBorderSegment(path, s, i, run, false);
                    i += run;
                }
                if (isError())
                    return;
                layer.addPath(path);
                if (isError(layer))
                    return;
            }
        }
        pzLineChartParts::commitLayer(*this, lm, layer);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addBorderShadows" : L"addBorders", 1));
    }
}

// ---- arrows, symbols, labels ----

void pzPolarChart::addArrows(pzLayerManager* lm, std::int32_t s) {
    // Arrows need both the chart's option and arrows in the series' own style; the shadow version
    // applies the same double test.
    if (!mDoAddArrows || !hasArrows(s))
        return;
    addArrowLayer(lm, s, false);
}

void pzPolarChart::addArrowShadows(pzLayerManager* lm, std::int32_t s) {
    if (!mDoAddArrows || !hasArrowShadows(s))
        return;
    addArrowLayer(lm, s, true);
}

// The head of the series' arrow style, when its arrow carries one, at the end of the line.
void pzPolarChart::addArrowHead(pzLine2DOLD& line, std::int32_t s) const {
    const pzLine2DOLD* arrow = getArrow(s);
    if (arrow == nullptr)
        return;
    // A head at the end only leaves the start's entry empty: the first head present counts.
    const pzArrowSymbol* head = nullptr;
    // The cast gives null for empty entries and for symbols of another class, so the loop runs on
    // past them. The ID test below then rejects symbols derived from the arrow class that report a
    // different ID.
    for (std::int32_t k = 0; k < arrow->getNumOfSymbols() && head == nullptr; ++k)
        head = dynamic_cast<const pzArrowSymbol*>(arrow->getNthSymbol(k));
    if (head == nullptr || head->getID() != pzGObjectOLD::kArrowSymbol)
        return;
    line.addArrow(pzLine2DOLD::kArrowOnTheEnd, head->getHeadLength(), head->getHeadWidth(), head->getHeadInset(),
                  head->getHeadIsHollow());
}

// Lines from the centre to every valid point, in the series' arrow stroke and paint, with the
// head of the series' arrow style (plain lines when it has none).
void pzPolarChart::addArrowLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        pzLayer layer(shadow ? pzLayer::kSeriesArrowShadows : pzLayer::kSeriesArrows, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        pzLine2DOLD line(getUserSettings());
        // A missing stroke or paint leaves the line as it was constructed. The flat cap must
        // follow, since setting the stroke afterwards would replace the one it was applied to.
        if (const pzStrokeOLD* stroke = getArrowStroke(s))
            line.setBorderStroke(stroke);
        if (const pzPaintOLD* paint = shadow ? getShadowPaint(s) : getArrowPaint(s))
            line.setBorderPaint(paint);
        if (pzStrokeOLD* own = line.getBorderStroke())
            own->setLineCap(pzStrokeOLD::kCapFlat);
        if (isError(line))
            return;
        addArrowHead(line, s);
        if (isError(line))
            return;
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        float centre[2];
        getCenterPointDC(centre);
        // The start is set once and only P2 changes per item. Arrows do not use the point lists,
        // so the shadow offset is added here by hand: with offsets 3, 3, centre 100, 100 and point
        // 100, 40, the shadow runs from 103, 103 to 103, 43.
        line.setP1(centre[0] + offsets[0], centre[1] + offsets[1]);
        const std::int32_t n = getNumOfItems(s);
        for (std::int32_t i = 0; i < n; ++i) {
            if (!isValidItem(s, i))
                continue;
            float p[2];
            // Symbols use the same hook, so each arrow ends at its item's symbol. For a radar
            // chart with shifted values that is midway between the item's points on its two axes.
            getItemPointDC(s, i, p);
            line.setP2(p[0] + offsets[0], p[1] + offsets[1]);
            layer.addLine(line);
            if (isError(layer))
                return;
        }
        pzLineChartParts::commitLayer(*this, lm, layer);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addArrowShadows" : L"addArrows", 1));
    }
}

void pzPolarChart::addSymbols(pzLayerManager* lm, std::int32_t s) {
    if (!hasSymbols(s))
        return;
    addSymbolLayer(lm, s, false);
}

void pzPolarChart::addSymbolShadows(pzLayerManager* lm, std::int32_t s) {
    if (!hasSymbolShadows(s))
        return;
    addSymbolLayer(lm, s, true);
}

// Works from the items, not the point lists, so it needs no list built beforehand and adds the
// shadow offset to each point itself. Only the shadow pass hands addSymbol a paint.
void pzPolarChart::addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        pzLayer layer(shadow ? pzLayer::kSeriesSymbolShadows : pzLayer::kSeriesSymbols, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        const std::int32_t n = getNumOfItems(s);
        for (std::int32_t i = 0; i < n; ++i) {
            if (!isValidItem(s, i))
                continue;
            float p[2];
            getItemPointDC(s, i, p);
            p[0] += offsets[0];
            p[1] += offsets[1];
            if (!pzLineChartParts::addSymbol(*this, layer, s, i, p, shadow ? getShadowPaint(s) : nullptr))
                return;   // the series has no symbol to draw
            if (isError(layer))
                return;
        }
        pzLineChartParts::commitLayer(*this, lm, layer);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addSymbolShadows" : L"addSymbols", 1));
    }
}

// Both values must be visible on their axes, and then the label limits apply. With one interval
// axis the loop starts at 1 and tests only the radius, with none it tests both values, and with
// two it tests neither. The std::max keeps a negative count from becoming an index.
bool pzPolarChart::isLabelledItem(std::int32_t s, std::int32_t i) const {
    if (!isValidItem(s, i))
        return false;
    const double values[2] = {getValue(s, 0, i), getValue(s, 1, i)};
    if (!isVisibleValue(0, values[0]) || !isVisibleValue(1, values[1]))
        return false;
    // Every value past the interval axes must lie within the label limits.
    for (std::int32_t j = std::max(getNumOfIntervalAxes(), 0); j < 2; ++j)
        if (!isValidLabel(s, values[j]))
            return false;
    return true;
}

std::wstring pzPolarChart::makeLabelText(std::int32_t s, std::int32_t i) {
    return evaluateLabelString(s, i, {1});
}

void pzPolarChart::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    try {
        // Must come before the loop, because each label layer is constructed with this rectangle.
        setUpLabelClipRect();
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
            pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
            const std::int32_t n = getNumOfItems(s);
            for (std::int32_t i = 0; i < n; ++i) {
                if (!isLabelledItem(s, i))
                    continue;
                const std::wstring text = makeLabelText(s, i);
                if (isError())
                    return;
                const pzLabelOLD* style = getLabel(s, i);
                // Empty text or a missing style drops only this item's label, whereas an error
                // above ends the whole method.
                if (text.empty() || style == nullptr)
                    continue;
                // A separate label is built for each item, so the text and position set below do
                // not alter the shared style.
                pzLabelOLD label(style);
                label.setString(text);
                if (isError(label))
                    return;
                float p[2];
                getLabelPointDC(s, i, p);
                const std::int16_t where = getLabelLocation(s, i);
                // Has to run before setPosition, which takes p as it stands at that moment. The
                // label offsets are passed on separately and are not added to p.
                fineTuneLabelPosition(s, i, where, p);
                float offsets[2] = {0.0f, 0.0f};
                getLabelOffsets(s, i, offsets);
                label.setPosition(where, p, offsets);
                layer.addLabel(label);
                if (isError(layer))
                    return;
            }
            pzLineChartParts::commitLayer(*this, lm, layer);
            if (isError())
                return;
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addLabels", 1));
    }
}
