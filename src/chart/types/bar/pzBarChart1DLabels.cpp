// Labels of the bar charts: one per visible bar value, placed in, on or beyond its bar, and in
// stacked charts the totals (or running totals) at the end of each stack.
#include "chart/types/bar/pzBarChart1D.h"

#include "chart/axes/pzAxisScaling.h"
#include "base/pzMath.h"
#include "chart/styles/pzLabelStyle.h"
#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzFormatNumber.h"
#include "values/pzRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

using Trelvin::pzAlignment;
using Trelvin::pzMath;

namespace {
// A label without a text object counts as having an empty string.
std::wstring inputString(const pzLabelOLD& label) {
    return label.getText() ? label.getText()->getInputString() : std::wstring();
}

// The placement reads a rectangle whose left and top are its smaller edges.
std::array<float, 4> normalised(const std::array<float, 4>& r) {
    return {std::min(r[0], r[2]), std::min(r[1], r[3]), std::max(r[0], r[2]), std::max(r[1], r[3])};
}

// Takes the user's number format when the settings hold one and a default formatter otherwise, so
// callers never get null.
std::unique_ptr<pzFormatNumber> makeFormatter(const pzUserSettings* settings) {
    return settings && settings->getFormatSettings()
               ? std::make_unique<pzFormatNumber>(*settings->getFormatSettings())
               : std::make_unique<pzFormatNumber>();
}
} // namespace

// Value labels are added for stacked charts too, whatever the name of the first step suggests.
// Totals follow when the chart is stacked, has a stacked label style and the first step ended
// without an error.
void pzBarChart1D::addLabels(pzLayerManager* lm) {
    if (!getHasLabel()) return;
    addNonStackedLabels(lm);
    if (!getIsStacked() || isError() || !hasStackedLabelStyle()) return;
    addStackedLabels(lm);
}

std::int16_t pzBarChart1D::barLabelLocation(std::int32_t s, std::int32_t i) const {
    const std::int16_t location = getLabelLocation(s, i);
    if (location != 0) return location;
    return getIsStacked() ? pzAlignment::kBarCenter : pzAlignment::kBarSmartOut;
}

void pzBarChart1D::addNonStackedLabels(pzLayerManager* lm) {
    try {
        const std::int32_t n = getNumOfChartSeries();
        auto formatter = makeFormatter(getUserSettings());
        setUpLabelClipRect();
        std::array<float, 4> plot{};
        getPlotBounds(plot.data());
        const float depth[2] = {getXDepth(), getYDepth()};
        // The series run backwards, so the layer of series 0 is handed over last.
        for (std::int32_t s = n - 1; s >= 0; --s) {
            pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
            const float g = getBorderWidth(s);
            for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
                if (!isValidValue(s, 1, i) || std::fabs(getValue(s, 1, i)) <= pzMath::kEpsilon) continue;
                double v = getValue(s, 1, i);
                // The share serves the isValidLabel test below and isn't the printed text. It is
                // measured against the larger side of the stack: values 30, 50 and -20 give sums
                // of 80 and 20, so 50 becomes 50 / 80 = 0.625. An empty sum gives 0 instead of a
                // division by zero.
                if (getIsProportional()) {
                    const double pos = getPositiveStackedSum(i);
                    const double neg = std::fabs(getNegativeStackedSum(i));
                    const double sum = pos > neg ? pos : neg;
                    v = sum > 0.0 ? v / sum : 0.0;
                }
                if (!isValidLabel(s, v)) continue;
                // The visibility test needs the position where the bar ends on the value axis. In
                // a stack that is the stacked or proportional value, not the item's own.
                const double shown = getIsProportional() ? getProportionalValue(s, i)
                                     : getIsStacked()    ? getStackedValue(s, i)
                                                         : v;
                if (!isVisibleValue(shown)) continue;
                const pzLabelOLD* style = getLabel(s, i);
                if (style == nullptr) continue;
                std::array<float, 4> r = normalised(getBarRect(s, i));
                // The bar is first cut to the plot, so a bar that runs out of it is labelled by
                // the part inside. The inset by half the border width comes after that and needs
                // the ordered edges from normalised.
                pzRect::intersectRect(r.data(), plot.data(), r.data());
                pzRect::indentRect(r.data(), g / 2.0f, g / 2.0f);
                pzLabelOLD label(style);
                const std::wstring text = pzChartTypeParts::valueLabelText(*this, s, i, label, *formatter);
                // Building the text can leave an error in the chart, which has to be told apart
                // from an empty text: the error ends the step, the empty text just skips this
                // label.
                if (isError()) return;
                if (text.empty()) continue;
                label.setString(text);
                if (isError(label)) return;
                float offsets[2];
                getLabelOffsets(s, i, offsets);
                if (label.getText() != nullptr) label.getText()->setMaxDimension(r.data());
                // The direction tells the placement which edge of the ordered rectangle is the
                // value end, because normalised has dropped that information.
                label.setPosition(barLabelLocation(s, i), getBarDirection(s, i), r.data(), plot.data(), g, depth,
                                  offsets);
                layer.addLabel(label);
                if (isError(layer)) return;
            }
            // The layer is given away here, so the next series starts with a new one. An error
            // ends the step with the layers of earlier series already handed over.
            if (handOver(lm, std::move(layer))) return;
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addNonStackedLabels", 1));
    }
}

namespace {
// Edges of an extent rectangle {left, top, right, bottom}.
enum Edge : std::size_t { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

// Where the value end of a growing stack lies for one side of the reference value: the edge
// that moves, whether it moves towards smaller coordinates, and the edges copied with it.
struct Growth {
    Edge edge;
    bool towardsSmaller;
    Edge copied[2];
};

// Two turns cancel out: a negative stack on a reversed horizontal axis grows to the right again.
// The copied pair is the two edges along the category axis.
Growth growthOf(bool horizontal, bool reversed, bool negative) {
    // Without reversal a vertical positive stack grows to larger y (bottom), a horizontal one
    // to larger x (right); a negative stack or a reversed axis turns that around.
    const bool towardsSmaller = negative != reversed;
    if (horizontal)
        return towardsSmaller ? Growth{kLeft, true, {kTop, kBottom}} : Growth{kRight, false, {kTop, kBottom}};
    return towardsSmaller ? Growth{kTop, true, {kLeft, kRight}} : Growth{kBottom, false, {kLeft, kRight}};
}

// Takes over the cell's value end when it lies further out than the extent reached so far,
// together with the cell's category edges. With a bottom edge of 200, a cell ending at 260 moves
// it to 260, and a later one ending at 240 changes nothing.
void grow(std::array<float, 4>& extent, const std::array<float, 4>& cell, const Growth& g) {
    const bool beyond = g.towardsSmaller ? cell[g.edge] < extent[g.edge] : cell[g.edge] > extent[g.edge];
    if (!beyond) return;
    extent[g.edge] = cell[g.edge];
    extent[g.copied[0]] = cell[g.copied[0]];
    extent[g.copied[1]] = cell[g.copied[1]];
}

// Uses the same test as growthOf; the two must agree, or a label would be placed at the wrong end
// of its stack.
std::int16_t stackDirection(bool horizontal, bool reversed, bool negative) {
    const bool towardsSmaller = negative != reversed;
    if (horizontal) return towardsSmaller ? pzAlignment::kBarDirectionLeft : pzAlignment::kBarDirectionRight;
    return towardsSmaller ? pzAlignment::kBarDirectionTop : pzAlignment::kBarDirectionBottom;
}
} // namespace

bool pzBarChart1D::addStackLabel(pzLayer& layer, pzLabelOLD& label, const std::wstring& format,
                                 const StackLabelPlace& place, std::array<float, 4>& extent, double value) {
    // Changes the caller's extent, not a copy. A running total further out replaces the moved
    // value edge through grow.
    pzRect::indentRect(extent.data(), place.gap / 2.0f, place.gap / 2.0f);
    const std::wstring text = formatLabelString(getDataType(1), value, format);
    if (isError()) return false;
    label.setString(text);
    if (isError(label)) return false;
    // The placement gets an ordered copy, while the extent keeps its edges in the roles grow
    // compares.
    const std::array<float, 4> r = normalised(extent);
    label.setPosition(place.location, place.direction, r.data(), place.plot, place.gap, place.depth, place.offsets);
    layer.addLabel(label);
    return !isError(layer);
}

void pzBarChart1D::addStackedLabels(pzLayerManager* lm) {
    try {
        const pzLabelStyle* style = getStackedLabelStyle();
        if (style == nullptr) return;
        const std::int16_t styleLocation = style->getLocation();
        // A style location outside the range of totals constants falls back to the chart's default
        // location. If that isn't one of the four either, the switch below returns without adding
        // labels.
        const std::int16_t where = styleLocation >= pzAlignment::kTotalsOut &&
                                           styleLocation <= pzAlignment::kRunningTotalsEdge
                                       ? styleLocation
                                       : getDefaultLabelLocation();
        std::int16_t barLocation = pzAlignment::kBarOut;
        bool running = false;
        switch (where) {
        case pzAlignment::kTotalsOut: break;
        case pzAlignment::kTotalsEdge: barLocation = pzAlignment::kBarEdge; break;
        case pzAlignment::kRunningTotalsOut: running = true; break;
        case pzAlignment::kRunningTotalsEdge: running = true; barLocation = pzAlignment::kBarEdge; break;
        default: return;   // no totals
        }
        const std::int32_t n = getNumOfChartSeries();
        const std::int32_t m = getMaxNumOfItems();
        setUpLabelClipRect();
        std::array<float, 4> plot{};
        getPlotBounds(plot.data());
        // One layer takes the totals of the whole chart, unlike the value labels with their layer
        // per series.
        pzLayer layer(pzLayer::kSeriesLabels, getLabelClipRect());
        const double r = getReferenceValue();
        const bool horizontal = getIsHorizontal();
        const bool reversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
        // Stacks on both sides start from the reference value, so its device position is where the
        // extents begin.
        const float referenceDC = horizontal ? static_cast<float>(getXScaling()->mapValue(r))
                                             : static_cast<float>(getYScaling()->mapValue(r));
        const float depth[2] = {getXDepth(), getYDepth()};
        const float offsets[2] = {style->getXOffset(), style->getYOffset()};
        const float gap = getMaxBorderWidth();
        const Growth negativeGrowth = growthOf(horizontal, reversed, true);
        const Growth positiveGrowth = growthOf(horizontal, reversed, false);
        // The place holds pointers to the local plot, depth and offsets arrays, so it must not
        // outlive this call. The positive side shares everything but the direction.
        StackLabelPlace negativePlace{barLocation, stackDirection(horizontal, reversed, true), plot.data(), gap,
                                      depth, offsets};
        StackLabelPlace positivePlace = negativePlace;
        positivePlace.direction = stackDirection(horizontal, reversed, false);
        for (std::int32_t i = 0; i < m; ++i) {
            const pzLabelOLD* nth = style->getNthLabel(i);
            // A category without a label in the style gets no totals.
            if (nth == nullptr) continue;
            pzLabelOLD label(nth);
            // The format is saved now because addStackLabel overwrites the label's string, and the
            // same label object is used again within the category.
            const std::wstring format = inputString(label);
            // The extent starts as a line at the reference across the bar of series 0. If that
            // series has no bar here, its category edges are zero until the first grow replaces
            // them with those of a real bar.
            std::array<float, 4> positive = getBarRect(0, i);
            if (horizontal)
                positive[kLeft] = positive[kRight] = referenceDC;
            else
                positive[kTop] = positive[kBottom] = referenceDC;
            std::array<float, 4> negative = positive;
            for (std::int32_t s = 0; s < n; ++s) {
                if (i >= getNumOfItems(s) || !isValidValue(s, 1, i) ||
                    std::fabs(getValue(s, 1, i)) <= pzMath::kEpsilon)
                    continue;
                const double sv = getIsProportional() ? getProportionalValue(s, i) : getStackedValue(s, i);
                if (!isVisibleValue(sv)) continue;
                // Just one of the two carries the stacked value. The other is 0, which the epsilon
                // tests below reject, so a piece gives at most one label.
                const double cn = sv < r ? sv : 0.0;
                const double cp = sv < r ? 0.0 : sv;
                if (sv < r)
                    grow(negative, getBarRect(s, i), negativeGrowth);
                else
                    grow(positive, getBarRect(s, i), positiveGrowth);
                // Totals appear at the series named for the side, running totals at any piece that
                // passes the tests. For stacked values 3, -2 and 7 with reference 0, totals label
                // -2 and 7, and running totals also label 3. The extent has grown by this piece
                // already, so the label sits at its end.
                if ((running || s == getStackedMaxNegativeSeriesIndex(i)) && cn < r &&
                    std::fabs(cn) > pzMath::kEpsilon && isValidLabel(0, cn) &&
                    !addStackLabel(layer, label, format, negativePlace, negative, cn))
                    return;
                // A false result means the chart or one of its parts is in error; the return then
                // drops the unfinished layer with the labels gathered so far.
                if ((running || s == getStackedMaxPositiveSeriesIndex(i)) && cp >= r &&
                    std::fabs(cp) > pzMath::kEpsilon && isValidLabel(0, cp) &&
                    !addStackLabel(layer, label, format, positivePlace, positive, cp))
                    return;
            }
        }
        // The result can be ignored because nothing follows; a failure is already in the chart's
        // error.
        handOver(lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addStackedLabels", 1));
    }
}
