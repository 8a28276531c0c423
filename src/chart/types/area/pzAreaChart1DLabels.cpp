// Value labels of the category area chart (on the value, or mid-band and as a share of the
// stack when stacked) and the totals of stacked charts at or outside each stack's edge.
#include "chart/types/area/pzAreaChart1D.h"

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

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

using Trelvin::pzAlignment;
using Trelvin::pzMath;

namespace {
// Items below the reference line get their total on the opposite side. A centred alignment, as the
// edge totals use, comes back unchanged.
std::int16_t mirrored(std::int16_t alignment) {
    switch (alignment) {
    case pzAlignment::kTopCenter: return pzAlignment::kBottomCenter;
    case pzAlignment::kBottomCenter: return pzAlignment::kTopCenter;
    case pzAlignment::kCenterLeft: return pzAlignment::kCenterRight;
    case pzAlignment::kCenterRight: return pzAlignment::kCenterLeft;
    default: return alignment;
    }
}

// A label without a text object counts as having an empty pattern.
std::wstring inputString(const pzLabelOLD& label) {
    return label.getText() ? label.getText()->getInputString() : std::wstring();
}
} // namespace

void pzAreaChart1D::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    // The clip rectangle is set up once, before either pass, because the layers of both take it
    // from getLabelClipRect.
    setUpLabelClipRect();
    const std::int32_t n = getNumOfChartSeries();
    for (std::int32_t s = n - 1; s >= 0; --s) {
        setUpAnySeriesPolygon(s);
        if (isError())
            return;
        addNonStackedLabels(lm, s);
        if (isError())
            return;
    }
    // Totals wait for a second pass, so the value labels of all series are handled first. They
    // need both a stacked chart and a stacked label style.
    if (!getIsStacked() || !hasStackedLabelStyle())
        return;
    for (std::int32_t s = n - 1; s >= 0; --s) {
        setUpAnySeriesPolygon(s);
        if (isError())
            return;
        addStackedLabels(lm, s);
        if (isError())
            return;
    }
}

// Also serves stacked charts, where the label sits in the middle of the band instead of on the
// value. Labels collect in a local layer that is handed over after the loop, so an early return
// drops the labels of the whole series, while a skipped item loses just its own.
void pzAreaChart1D::addNonStackedLabels(pzLayerManager* lm, std::int32_t s) {
    try {
        const std::int32_t m = getMaxNumOfItems();
        const double r = getReferenceValue();
        const bool stacked = getIsStacked();
        const bool proportional = getIsProportional();
        const pzUserSettings* settings = getUserSettings();
        auto formatter = settings && settings->getFormatSettings()
                             ? std::make_unique<pzFormatNumber>(*settings->getFormatSettings())
                             : std::make_unique<pzFormatNumber>();
        pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
        for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            double v = getValue(s, 1, i);
            if (proportional) {
                // The share is taken of the larger side of the stack: 3 with sums of 12 and -4
                // gives 0.25. A sum of 0 gives 0 instead of a division by zero.
                const double sum = std::max(getPositiveStackedSum(i), std::fabs(getNegativeStackedSum(i)));
                v = sum > 0.0 ? v / sum : 0.0;
            }
            if (!isValidLabel(s, v))
                continue;
            // Two different numbers are tested: v is the item's own value or share, while shown is
            // where its outer edge lies on the value axis. A stacked item of 4 on top of 3 has v =
            // 4 but shown = 7.
            const double shown = proportional ? getProportionalValue(s, i) : stacked ? getStackedValue(s, i) : v;
            if (!isVisibleValue(shown))
                continue;
            float point[2];
            // The offset m * s is the row below the series and m * (s + 1) is its own row: with m
            // = 4, the band of series 1 lies between offsets 4 and 8.
            if (stacked)
                setUpSingleMidPoint(s, i, m * s, m * (s + 1), r, point);
            else
                setUpSinglePoint(s, i, m * (s + 1), r, point);
            const pzLabelOLD* style = getLabel(s, i);
            if (style == nullptr)
                continue;
            pzLabelOLD label(style);
            const std::wstring text = pzChartTypeParts::valueLabelText(*this, s, i, label, *formatter);
            if (isError())
                return;
            if (text.empty())
                continue;
            if (!pzChartTypeParts::addPlacedLabel(*this, layer, label, text, s, i, getLabelLocation(s, i), point))
                return;
        }
        pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addNonStackedLabels", 1));
    }
}

void pzAreaChart1D::addStackedLabels(pzLayerManager* lm, std::int32_t s) {
    try {
        const pzLabelStyle* style = getStackedLabelStyle();
        if (style == nullptr || style->getNthLabel(s) == nullptr)
            return;
        const std::int16_t styleLocation = style->getLocation();
        // The style's location counts just inside the range from kTotalsOut to kRunningTotalsEdge,
        // which relies on the constants for totals staying next to each other. Otherwise the
        // chart's default location applies, and if that names no totals either, nothing is added.
        const std::int16_t where = styleLocation >= pzAlignment::kTotalsOut &&
                                           styleLocation <= pzAlignment::kRunningTotalsEdge
                                       ? styleLocation
                                       : getDefaultLabelLocation();
        std::int16_t alignment = pzAlignment::kCenterCenter;
        bool running = false;
        // Running totals may label each series of a stack, plain totals just the series that ends
        // the stack on its side. The edge variants keep the centred alignment.
        switch (where) {
        case pzAlignment::kRunningTotalsOut:
            running = true;
            [[fallthrough]];
        case pzAlignment::kTotalsOut:
            if (getIsHorizontal())
                alignment = getDoReverseXScaling() ? pzAlignment::kCenterLeft : pzAlignment::kCenterRight;
            else
                alignment = getDoReverseYScaling() ? pzAlignment::kTopCenter : pzAlignment::kBottomCenter;
            break;
        case pzAlignment::kRunningTotalsEdge:
            running = true;
            break;
        case pzAlignment::kTotalsEdge:
            break;
        default:
            return;   // no total labels
        }
        pzLabelOLD label(style->getNthLabel(s));
        const std::wstring pattern = inputString(label);
        const std::int32_t m = getMaxNumOfItems();
        const double r = getReferenceValue();
        const std::int16_t dataType = getDataType(1);
        pzLayer layer(pzLayer::kSeriesLabels, getLabelClipRect());
        for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            const double v = stackValue(s, i);
            if (!isValidLabel(s, v) || !isVisibleValue(v))
                continue;
            // One of the two keeps v and the other becomes 0. The epsilon tests below reject that
            // 0, which matters when the reference is not 0: r = 5 and v = 7 give negative = 0,
            // which is below r and yet must not count as a negative total. A total of 0 gets no
            // label for the same reason.
            const double positive = v >= r ? v : 0.0;
            const double negative = v >= r ? 0.0 : v;
            const std::int16_t itemAlignment = v >= r ? alignment : mirrored(alignment);
            const bool drawNegative = (running || s == getStackedMaxNegativeSeriesIndex(i)) && negative < r &&
                                      std::fabs(negative) > pzMath::kEpsilon && isValidLabel(0, negative);
            const bool drawPositive = (running || s == getStackedMaxPositiveSeriesIndex(i)) && positive >= r &&
                                      std::fabs(positive) > pzMath::kEpsilon && isValidLabel(0, positive);
            if (!drawNegative && !drawPositive)
                continue;
            float point[2];
            setUpSinglePoint(s, i, m * (s + 1), r, point);
            const std::wstring text = formatLabelString(dataType, v, pattern);
            if (isError())
                return;
            if (!pzChartTypeParts::addPlacedLabel(*this, layer, label, text, s, i, itemAlignment, point))
                return;
        }
        // Reached when no item has failed, so a series that stops early adds no totals at all.
        pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addStackedLabels", 1));
    }
}
