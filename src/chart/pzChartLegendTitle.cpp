// Where the chart puts its legend and title: outside the plot area (taking room from the
// graph area, or widening a fixed chart) or inside it (taking room from the inner area),
// and how the two keep one gap apart when they share a side.
#include "chart/pzChart.h"

#include "chart/pzChartRects.h"
#include "chart/legend/pzLegend.h"
#include "chart/legend/pzLegendItem.h"
#include "chart/styles/pzBorderStyle.h"
#include "chart/styles/pzFillStyle.h"
#include "chart/styles/pzLineStyle.h"
#include "chart/types/area/pzAreaChart1D.h"
#include "chart/types/base/pzBaseChart.h"

#include "layers/pzTitle.h"
#include "text/pzSymbol.h"

#include <vector>

namespace {

constexpr std::int16_t kNoSide = 0;
constexpr std::int16_t kTopSide = 1;
constexpr std::int16_t kBottomSide = 2;
constexpr std::int16_t kLeftSide = 3;
constexpr std::int16_t kRightSide = 4;

} // namespace

// Locations 1 to 9 form a grid of three rows: 1 to 3 are the top, 7 to 9 the bottom, remainder 1
// the left column and remainder 0 the right. Rows are tested first, so 1 and 1 share the top, not
// the left. 4 and 7 share the left, 3 and 9 the right, 2 and 5 nothing.
std::int16_t pzChart::sharedSide(std::int16_t legendLocation, std::int16_t titleLocation) {
    const auto inRange = [](std::int16_t l, int lo, int hi) { return l >= lo && l <= hi; };
    const std::int16_t l = legendLocation;
    const std::int16_t t = titleLocation;
    if (inRange(l, 1, 3) && inRange(t, 1, 3))
        return kTopSide;
    if (inRange(l, 7, 9) && inRange(t, 7, 9))
        return kBottomSide;
    if (l % 3 == 1 && t % 3 == 1)
        return kLeftSide;
    // Zero also leaves no remainder, so the tests above zero keep a location of 0 out of the right
    // column.
    if (l > 0 && t > 0 && l % 3 == 0 && t % 3 == 0)
        return kRightSide;
    return kNoSide;
}

// Inside and outside are not opposites here: without a title both of its tests are false, and the
// same goes for the legend. A negated test therefore also holds when there is nothing to place.
bool pzChart::hasTitleInside() const { return mTitle && mTitle->getDoPlaceInside(); }
bool pzChart::hasTitleOutside() const { return mTitle && !mTitle->getDoPlaceInside(); }
bool pzChart::hasLegendInside() const { return mLegend && mLegend->getDoPlaceInside(); }
bool pzChart::hasLegendOutside() const { return mLegend && !mLegend->getDoPlaceInside(); }

// Title ------------------------------------------------------------------------------------

void pzChart::setUpTitlePosition() {
    if (!mTitle)
        return;
    if (mTitle->getDoPlaceInside())
        placeTitleInside();
    else if (mHasFixedPlotArea)
        placeTitleOutsideFixed();
    else
        placeTitleOutsideVariable();
    isTitleError();
}

// Starts again from the chart less its margins and drops what mGraphBounds held, so it must run
// before the legend takes its share.
void pzChart::placeTitleOutsideVariable() {
    pzChartRects::inset(mChartBounds.data(), mChartMargins.data(), mGraphBounds.data());
    mTitle->setUpPositionOutside1(mViewBounds.data(), mGraphMargins.data(), mGraphBounds.data());
    if (!hasLegendOutside())
        return;
    // The legend, placed next, then stands one gap from the title instead of one margin.
    const float h = mTitleLegendGaps[0];
    const float v = mTitleLegendGaps[1];
    switch (sharedSide(mLegend->getLocation(), mTitle->getLocation())) {
    // These cases swap the margin for the gap. With a graph margin of 10 and a gap of 4 the top
    // edge moves by 4 - 10 = -6, back towards the title.
    case kTopSide: mGraphBounds[1] += v - mGraphMargins[1]; break;
    case kBottomSide: mGraphBounds[3] -= v - mGraphMargins[3]; break;
    case kLeftSide: mGraphBounds[0] += h - mGraphMargins[0]; break;
    case kRightSide: mGraphBounds[2] -= h - mGraphMargins[2]; break;
    default: break;
    }
}

void pzChart::placeTitleOutsideFixed() {
    // An outside legend has already started the chart bounds from the graph area; starting over
    // here would drop the room it took.
    if (!hasLegendOutside())
        pzChartRects::outset(mGraphBounds.data(), mGraphMargins.data(), mChartBounds.data());
    mTitle->setUpPositionOutside2(mPlotBounds.data(), mViewBounds.data(), mChartBounds.data());
    // The chart margins go on last, around title and legend together. Reading and writing the same
    // array works because outset derives each edge from that edge alone.
    pzChartRects::outset(mChartBounds.data(), mChartMargins.data(), mChartBounds.data());
}

void pzChart::placeTitleInside() {
    pzChartRects::inset(mPlotBounds.data(), mGraphMargins.data(), mInnerBounds.data());
    mTitle->setUpPositionInside(mPlotBounds.data(), mInnerBounds.data());
    if (!hasLegendInside()) {
        pzChartRects::inset(mInnerBounds.data(), mInnerMargins.data(), mInnerBounds.data());
        return;
    }
    // The legend's placement applies the inner margins afterwards.
    const float h = mTitleLegendGaps[0];
    const float v = mTitleLegendGaps[1];
    switch (sharedSide(mLegend->getLocation(), mTitle->getLocation())) {
    // The whole gap is taken off, with no margin given back as in the outside case:
    // placeLegendInside does not apply the graph margins again after an inside title.
    case kTopSide: mInnerBounds[1] += v; break;
    case kBottomSide: mInnerBounds[3] -= v; break;
    case kLeftSide: mInnerBounds[0] += h; break;
    case kRightSide: mInnerBounds[2] -= h; break;
    default: break;
    }
}

// Legend -----------------------------------------------------------------------------------

void pzChart::setUpLegendDimension() {
    if (!mLegend)
        return;
    // The legend is measured last, once its marker type and texts are set, and not at all when the
    // texts failed.
    setUpLegendMarkerType();
    setUpLegendTexts();
    if (isError())
        return;
    mLegend->setUpDimension();
    isLegendError();
}

void pzChart::setUpLegendMarkerType() {
    if (mLegend && mChartType && mLegend->getMarkerType() == pzLegend::kMarkerTypeAutomatic)
        mLegend->setMarkerType(mChartType->getDefaultLegendMarkerType());
}

// One flag per possible entry: 1 for an entry without valid data, 0 for one with some.
void pzChart::setUpLegendTexts() {
    if (!mLegend || !mChartType)
        return;
    std::vector<std::int16_t> flags;
    if (mChartType->getID() == kPieChart) {
        for (std::int32_t i = 0; i < mChartType->getNumOfItems(0); ++i)
            flags.push_back(mChartType->isValidValue(0, 0, i) ? 0 : 1);
    } else {
        for (std::int32_t s = 0; s < mChartType->getNumOfChartSeries(); ++s) {
            bool valid = false;
            // The search stops at the first valid item. A series without items never enters the
            // loop and is flagged 1.
            for (std::int32_t i = 0; i < mChartType->getNumOfItems(s) && !valid; ++i)
                valid = mChartType->isValidItem(s, i);
            flags.push_back(valid ? 0 : 1);
        }
    }
    mLegend->setUpTexts(flags);
    isLegendError();
}

// Entries show the series that have data, in order: the k-th such series gives the k-th
// entry its paints, strokes and symbol.
void pzChart::setUpLegendMarkerAppearance() {
    if (!mLegend || !mChartType || mLegend->getNumOfItems() <= 0)
        return;
    const pzBaseChart& type = *mChartType;
    const std::int16_t kind = type.getID();
    const bool pie = kind == kPieChart;
    const std::int32_t count = pie ? type.getNumOfItems(0) : type.getNumOfChartSeries();
    std::int32_t k = 0;
    for (std::int32_t s = 0; s < count; ++s) {
        // In a pie, s counts the items of series 0 instead of series, and the item loop below is
        // skipped.
        bool valid = pie && type.isValidValue(0, 0, s);
        for (std::int32_t i = 0; !pie && !valid && i < type.getNumOfItems(s); ++i)
            valid = type.isValidItem(s, i);
        if (!valid)
            continue;
        // k advances only for a series with data, while s stays the series' own index. If series 1
        // of 0, 1 and 2 is empty, entry 0 is styled from series 0 and entry 1 from series 2. The
        // validity test must match the one in setUpLegendTexts, or entries take the look of
        // another series.
        pzLegendItem* entry = mLegend->getNthItem(k++);
        if (!entry)
            return;
        if (entry->hasArea())
            setUpAreaMarker(*entry, s);
        if (entry->hasLine()) {
            const bool round = kind == kPolarChart || kind == kRadarChart;
            // Polar and radar charts style the line marker from the border style, other kinds from
            // the line style. The casts give both branches one base type.
            const pzLineStyleBase* style = round ? static_cast<const pzLineStyleBase*>(type.getBorderStyle(s))
                                                 : static_cast<const pzLineStyleBase*>(type.getLineStyle(s));
            if (style) {
                entry->setLineStroke(style->getStroke());
                entry->setLinePaint(style->getPaint());
            }
        }
        if (entry->hasSymbol())
            entry->setSymbol(type.getSymbol(s));
    }
}

// The chart's kind decides which style feeds the marker: the symbol, the line, or an outline with
// a fill. A missing or hidden style leaves the entry's own stroke and paints as they were.
void pzChart::setUpAreaMarker(pzLegendItem& entry, std::int32_t s) {
    const pzBaseChart& type = *mChartType;
    switch (type.getID()) {
    case kScatterChart1D:
    case kScatterChart2D: {
        const pzSymbol* symbol = type.getSymbol(s);
        if (symbol && symbol->hasSymbol()) {
            entry.setBorderStroke(symbol->getBorderStroke());
            entry.setBorderPaint(symbol->getBorderPaint());
            entry.setFillPaint(symbol->getFillPaint());
        }
        return;
    }
    case kLineChart1D:
    case kLineChart2D:
    case kHighLowChart1D:
    case kHighLowChart2D: {
        const pzLineStyle* line = type.getLineStyle(s);
        if (line && line->isVisible()) {
            entry.setBorderStroke(line->getStroke());
            entry.setBorderPaint(line->getPaint());
            entry.setFillPaint(line->getPaint());
        }
        return;
    }
    default: break;
    }
    // An area chart that outlines its series with line styles outlines its markers alike.
    const bool areaLines = type.getID() == kAreaChart1D && static_cast<const pzAreaChart1D&>(type).getUseLineStyles();
    const pzLineStyleBase* outline = areaLines ? static_cast<const pzLineStyleBase*>(type.getLineStyle(s))
                                               : static_cast<const pzLineStyleBase*>(type.getBorderStyle(s));
    if (outline && outline->isVisible()) {
        entry.setBorderStroke(outline->getStroke());
        entry.setBorderPaint(outline->getPaint());
    }
    const pzFillStyle* fill = type.getFillStyle(s);
    // A transparent fill is not passed on: the entry keeps its fill paint, even if its border was
    // changed just above.
    if (fill && !fill->isTransparent())
        entry.setFillPaint(fill->getPaint());
}

// The legend must have been through setUpLegendDimension first; both layouts see to that.
void pzChart::setUpLegendPosition() {
    if (!mLegend)
        return;
    setUpLegendMarkerAppearance();
    if (isError())
        return;
    if (mLegend->getDoPlaceInside())
        placeLegendInside();
    else if (mHasFixedPlotArea)
        placeLegendOutsideFixed();
    else
        placeLegendOutsideVariable();
    isLegendError();
}

void pzChart::placeLegendOutsideVariable() {
    // With a title outside, the legend works on the graph area the title left.
    if (!hasTitleOutside())
        pzChartRects::inset(mChartBounds.data(), mChartMargins.data(), mGraphBounds.data());
    // What the legend leaves of mGraphBounds is the room variableLayout then gives to the axes or
    // the pie.
    mLegend->setUpPositionOutside1(mViewBounds.data(), mGraphMargins.data(), mGraphBounds.data());
}

void pzChart::placeLegendOutsideFixed() {
    pzChartRects::outset(mGraphBounds.data(), mGraphMargins.data(), mChartBounds.data());
    mLegend->setUpPositionOutside2(mPlotBounds.data(), mViewBounds.data(), mChartBounds.data());
    // Without an outside title the chart ends here, so its margins are added. With one they are
    // left to placeTitleOutsideFixed, which runs later and would otherwise add them twice.
    if (!hasTitleOutside()) {
        pzChartRects::outset(mChartBounds.data(), mChartMargins.data(), mChartBounds.data());
        return;
    }
    const float h = mTitleLegendGaps[0];
    const float v = mTitleLegendGaps[1];
    switch (sharedSide(mLegend->getLocation(), mTitle->getLocation())) {
    // The chart bounds grow outwards here, so the signs are the reverse of the inside case: a top
    // edge at 20 with a gap of 4 goes to 16 before the title is placed.
    case kTopSide: mChartBounds[1] -= v; break;
    case kBottomSide: mChartBounds[3] += v; break;
    case kLeftSide: mChartBounds[0] -= h; break;
    case kRightSide: mChartBounds[2] += h; break;
    default: break;
    }
}

void pzChart::placeLegendInside() {
    // An inside title has already cut the inner area and left the inner margins to this method, so
    // it has to be placed before the legend.
    if (!hasTitleInside())
        pzChartRects::inset(mPlotBounds.data(), mGraphMargins.data(), mInnerBounds.data());
    mLegend->setUpPositionInside(mPlotBounds.data(), mInnerBounds.data());
    pzChartRects::inset(mInnerBounds.data(), mInnerMargins.data(), mInnerBounds.data());
}

// The graph margins widened, on each side the legend's location names, by the room an
// inside legend takes there.
void pzChart::setUpLegendMargins(float* margins) {
    std::copy(mGraphMargins.begin(), mGraphMargins.end(), margins);
    if (!hasLegendInside())
        return;
    // With graph margins of 10, a legend 80 wide and a gap of 5, location 3 raises the right
    // margin to 95 and, being in the top row too, the top margin by the legend's height plus its
    // gap. Location 5 changes nothing.
    const float width = mLegend->getWidth() + mTitleLegendGaps[0];
    const float height = mLegend->getHeight() + mTitleLegendGaps[1];
    const std::int16_t l = mLegend->getLocation();
    if (l == 1 || l == 4 || l == 7)
        margins[0] += width;
    if (l == 3 || l == 6 || l == 9)
        margins[2] += width;
    if (l >= 1 && l <= 3)
        margins[1] += height;
    if (l >= 7 && l <= 9)
        margins[3] += height;
}
