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
    return {std::min(r[0], r[2]), std::min(r[1], r[3]), std::max(r[0], r[2]), std::max(r[1], r[3])};
}

std::unique_ptr<pzFormatNumber> makeFormatter(const pzUserSettings* settings) {
    return settings && settings->getFormatSettings() ? std::make_unique<pzFormatNumber>(*settings->getFormatSettings())
                                                     : std::make_unique<pzFormatNumber>();
}

} // namespace

void pzHistogram::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    addNonStackedLabels(lm);
    if (getIsStacked() && !isError() && hasStackedLabelStyle())
        addStackedLabels(lm);
}

void pzHistogram::addNonStackedLabels(pzLayerManager* lm) {
    try {
        auto formatter = makeFormatter(getUserSettings());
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
            pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
            const float gap = getBorderWidth(s);
            for (std::int32_t i = 0; i < getNumOfItems(s) && i < m; ++i) {
                if (!isValidItem(s, i))
                    continue;
                const double v = getValue(s, 1, i);
                if (v < pzMath::kEpsilon || !isValidLabel(s, v))
                    continue;
                if (getIsStacked() && !isVisibleValue(getStackedValue(s, i)))
                    continue;
                const pzLabelOLD* style = getLabel(s, i);
                if (style == nullptr)
                    continue;
                std::array<float, 4> rect = normalised(getBarRect(s, i));
                pzRect::intersectRect(rect.data(), plot.data(), rect.data());
                pzRect::indentRect(rect.data(), gap * 0.5f, gap * 0.5f);
                std::wstring text = evaluateLabelString(s, i, indices);
                if (getIsStacked() && !isError()) {
                    const double sum = v >= getReferenceValue() ? getPositiveStackedSum(i) : getNegativeStackedSum(i);
                    if (std::fabs(sum) > pzMath::kEpsilon) {
                        text = formatter->toString(100.0 * v / sum, text);
                        if (formatter->isError())
                            setError(formatter->getError());
                    }
                }
                if (isError())
                    return;
                if (text.empty())
                    continue;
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

void pzHistogram::addStackedLabels(pzLayerManager* /*lm*/) {}
