// Labels of the histogram: one per class with a count, in, on or beyond its bar (in stacked
// charts the bar's share of its stack), and at the stacks' ends their totals.
#include "chart/types/histogram/pzHistogram.h"

#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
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

using Trelvin::pzAlignment;
using Trelvin::pzMath;

namespace {

// Label placement reads a rectangle whose left and top are its smaller edges.
std::array<float, 4> normalised(const std::array<float, 4>& r) {
    // Takes the smaller of each opposing pair as left and top, so {300, 40, 120, 60} comes out as
    // {120, 40, 300, 60}.
    return {std::min(r[0], r[2]), std::min(r[1], r[3]), std::max(r[0], r[2]), std::max(r[1], r[3])};
}

// Either the settings or the format settings inside them may be null, and both cases fall back to
// a default-constructed formatter. The result is never null because make_unique throws on failure,
// so callers use it unchecked, but they must call this inside their try block.
std::unique_ptr<pzFormatNumber> makeFormatter(const pzUserSettings* settings) {
    return settings && settings->getFormatSettings() ? std::make_unique<pzFormatNumber>(*settings->getFormatSettings())
                                                     : std::make_unique<pzFormatNumber>();
}

} // namespace

void pzHistogram::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    // Runs for stacked charts too, where it writes each bar's percentage. It returns nothing, so
    // the error state is tested before the totals are added.
    addNonStackedLabels(lm);
    if (getIsStacked() && !isError() && hasStackedLabelStyle())
        addStackedLabels(lm);
}

void pzHistogram::addNonStackedLabels(pzLayerManager* lm) {
    try {
        auto formatter = makeFormatter(getUserSettings());
        // Has to come before the layers are created, since each one takes the clip rectangle in
        // its constructor.
        setUpLabelClipRect();
        std::array<float, 4> plot{};
        getPlotBounds(plot.data());
        const float depth[2] = {getXDepth(), getYDepth()};
        const std::vector<std::int32_t> indices{1};
        // Only positive counts are labelled, so the bar grows the way the value axis grows.
        const std::int16_t direction = getIsHorizontal() ? (getDoReverseXScaling() ? kLeft : kRight)
                                                         : (getDoReverseYScaling() ? kTop : kBottom);
        const std::int32_t m = getMaxNumOfItems();
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
            // One layer per series, created inside the loop and handed over at its end, so series
            // 0 is handed over last.
            pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
            const float gap = getBorderWidth(s);
            // The second bound keeps i inside the class stride of the bar cells; outside them
            // getBarRect returns zeros and the label would have no bar to sit on.
            for (std::int32_t i = 0; i < getNumOfItems(s) && i < m; ++i) {
                if (!isValidItem(s, i))
                    continue;
                const double v = getValue(s, 1, i);
                // Empty classes have a count of 0, which is below epsilon, so they get no label.
                if (v < pzMath::kEpsilon || !isValidLabel(s, v))
                    continue;
                // In a stack it is the running total, not the count itself, that tells where the
                // bar ends, so visibility is judged by the stacked value.
                if (getIsStacked() && !isVisibleValue(getStackedValue(s, i)))
                    continue;
                const pzLabelOLD* style = getLabel(s, i);
                if (style == nullptr)
                    continue;
                std::array<float, 4> rect = normalised(getBarRect(s, i));
                // Clips the bar to the plot first, so that the label is placed against the part of
                // the bar inside the plot, then pulls the edges in by half the border width.
                pzRect::intersectRect(rect.data(), plot.data(), rect.data());
                pzRect::indentRect(rect.data(), gap * 0.5f, gap * 0.5f);
                std::wstring text = evaluateLabelString(s, i, indices);
                if (getIsStacked() && !isError()) {
                    // The share is taken from the sum on the bar's own side of the reference
                    // value. With counts 3 and 5 in a class the positive sum is 8, giving 37.5 and
                    // 62.5. The string evaluated above then serves as the format of that
                    // percentage. A sum near zero skips the division and leaves the text as it
                    // was.
                    const double sum = v >= getReferenceValue() ? getPositiveStackedSum(i) : getNegativeStackedSum(i);
                    if (std::fabs(sum) > pzMath::kEpsilon) {
                        text = formatter->toString(100.0 * v / sum, text);
                        if (formatter->isError())
                            setError(formatter->getError());
                    }
                }
                // Covers both evaluateLabelString and the formatter, which report failure through
                // the error state. Leaving here drops the layer of the current series, while those
                // already handed over stay.
                if (isError())
                    return;
                if (text.empty())
                    continue;
                // A separate label per bar, so setting its string and position leaves the series'
                // style untouched.
                pzLabelOLD label(style);
                label.setString(text);
                if (isError(label))
                    return;
                float offsets[2] = {0.0f, 0.0f};
                getLabelOffsets(s, i, offsets);
                label.setPosition(getLabelLocation(s, i), direction, rect.data(), plot.data(), gap, depth, offsets);
                layer.addLabel(label);
                if (isError(layer))
                    return;
            }
            if (!handOver(lm, layer))
                return;
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addNonStackedLabels", 1));
    }
}

namespace {

// How one side of a stack grows: the edge that reaches out, whether it reaches towards smaller
// coordinates, and the two edges along the class axis that come with it.
struct StackEnd {
    // Index into {left, top, right, bottom}, as are the two entries of across.
    std::size_t edge;
    bool towardsSmaller;
    std::size_t across[2];
    std::int16_t direction;
};

// The positive side grows with the value axis, the negative side against it.
StackEnd stackEnd(bool horizontal, bool reversed, bool negative) {
    // Reversal and the negative side cancel each other out. A vertical chart with a reversed axis
    // has its positive end at the top (edge 1) and its negative end at the bottom (edge 3);
    // without reversal the two swap.
    const bool smaller = reversed != negative;
    if (horizontal)
        return {smaller ? 0u : 2u, smaller, {1u, 3u}, smaller ? pzHistogram::kLeft : pzHistogram::kRight};
    return {smaller ? 1u : 3u, smaller, {0u, 2u}, smaller ? pzHistogram::kTop : pzHistogram::kBottom};
}

void reach(std::array<float, 4>& end, const std::array<float, 4>& bar, const StackEnd& how) {
    // The comparison is strict, so a bar that ends level with or short of the current end changes
    // nothing. With an end at top 300, a bar at 220 moves it to 220, and a later one at 250 is
    // ignored.
    const bool beyond = how.towardsSmaller ? bar[how.edge] < end[how.edge] : bar[how.edge] > end[how.edge];
    if (!beyond)
        return;
    end[how.edge] = bar[how.edge];
    // The class-axis edges follow the outermost bar, which matters when the first series has no
    // valid count and its cell is all zeros. The edge opposite the growing one stays on the
    // reference line.
    end[how.across[0]] = bar[how.across[0]];
    end[how.across[1]] = bar[how.across[1]];
}

} // namespace

// Totals show each stack's sum at its end; running totals show every series' stacked value
// at the end of the stack built so far.
void pzHistogram::addStackedLabels(pzLayerManager* lm) {
    try {
        const pzLabelStyle* style = getStackedLabelStyle();
        if (style == nullptr)
            return;
        std::int16_t where = style->getLocation();
        // A location that is not one of the totals placements gives way to the chart's default; if
        // that is no totals placement either, no totals are drawn.
        if (where < pzAlignment::kTotalsOut || where > pzAlignment::kRunningTotalsEdge)
            where = getDefaultLabelLocation();
        if (where < pzAlignment::kTotalsOut || where > pzAlignment::kRunningTotalsEdge)
            return;
        const bool running = where == pzAlignment::kRunningTotalsOut || where == pzAlignment::kRunningTotalsEdge;
        // Label placement works with bar locations, so the edge variants become kBarEdge and the
        // outer ones kBarOut.
        const std::int16_t barLocation =
            where == pzAlignment::kTotalsEdge || where == pzAlignment::kRunningTotalsEdge ? pzAlignment::kBarEdge
                                                                                            : pzAlignment::kBarOut;
        const pzAxisScaling* xs = getXScaling();
        const pzAxisScaling* ys = getYScaling();
        if (xs == nullptr || ys == nullptr)
            return;
        const std::int16_t dataType = getDataType(1);
        const float gap = getMaxBorderWidth();
        setUpLabelClipRect();
        std::array<float, 4> plot{};
        getPlotBounds(plot.data());
        // All totals share this single layer, which belongs to no series. It is handed over only
        // at the very end, so a failure in between adds no totals at all.
        pzLayer layer(pzLayer::kSeriesLabels, getLabelClipRect());
        const double ref = getReferenceValue();
        const bool horizontal = getIsHorizontal();
        const bool reversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
        const auto referenceDC = static_cast<float>(horizontal ? xs->mapValue(ref) : ys->mapValue(ref));
        const float depth[2] = {getXDepth(), getYDepth()};
        const float offsets[2] = {style->getXOffset(), style->getYOffset()};
        const StackEnd positiveEnd = stackEnd(horizontal, reversed, false);
        const StackEnd negativeEnd = stackEnd(horizontal, reversed, true);
        const std::int32_t m = getMaxNumOfItems();
        auto place = [&](pzLabelOLD& label, const std::wstring& format, std::array<float, 4>& end,
                         const StackEnd& how, double value) {
            pzRect::indentRect(end.data(), gap * 0.5f, gap * 0.5f);
            const std::wstring text = formatLabelString(dataType, value, format);
            if (isError())
                return false;
            label.setString(text);
            if (isError(label))
                return false;
            const std::array<float, 4> rect = normalised(end);
            label.setPosition(barLocation, how.direction, rect.data(), plot.data(), gap, depth, offsets);
            layer.addLabel(label);
            return !isError(layer);
        };
        for (std::int32_t i = 0; i < m; ++i) {
            const pzLabelOLD* nth = style->getNthLabel(i);
            if (nth == nullptr)
                continue;
            pzLabelOLD label(nth);
            // Read before the series loop because place() overwrites the label's string, and the
            // same label is reused for every total of this class.
            const std::wstring format = label.getText() ? label.getText()->getInputString() : std::wstring();
            // Both ends start on the reference line at the class's first bar.
            std::array<float, 4> positive = getBarRect(0, i);
            positive[horizontal ? 0 : 1] = referenceDC;
            positive[horizontal ? 2 : 3] = referenceDC;
            std::array<float, 4> negative = positive;
            // Runs upwards from series 0, unlike the bar labels, so that each end has grown as far
            // as the current series when its running total is placed.
            for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
                if (i >= getNumOfItems(s) || !isValidItem(s, i))
                    continue;
                const double v = getStackedValue(s, i);
                const bool below = v < ref;
                reach(below ? negative : positive, getBarRect(s, i), below ? negativeEnd : positiveEnd);
                // Exactly one of the two carries the stacked value and the other is 0. The epsilon
                // tests below drop that 0, which would otherwise pass as a negative total whenever
                // the reference is above 0: with reference 2 and v = 5, down is 0 and less than 2.
                const double down = below ? v : 0.0;
                const double up = below ? 0.0 : v;
                if ((running || s == getStackedMaxNegativeSeriesIndex(i)) && down < ref &&
                    std::fabs(down) > pzMath::kEpsilon && isValidLabel(0, down) &&
                    !place(label, format, negative, negativeEnd, down))
                    return;
                // Counts 3 and 4 give stacked values 3 and 7. Running mode labels both; totals
                // mode labels only at the series named as the stack's positive end. Validity is
                // asked for series 0 since a total belongs to no single series.
                if ((running || s == getStackedMaxPositiveSeriesIndex(i)) && up >= ref &&
                    std::fabs(up) > pzMath::kEpsilon && isValidLabel(0, up) &&
                    !place(label, format, positive, positiveEnd, up))
                    return;
            }
        }
        handOver(lm, layer);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addStackedLabels", 1));
    }
}
