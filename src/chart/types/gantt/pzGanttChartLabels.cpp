// Period labels of the Gantt chart: each drawn period's length, or its start and end, placed on
// its bar like a bar label.
#include "chart/types/gantt/pzGanttChart.h"

#include "base/pzMath.h"
#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzUserSettings.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzDateTime.h"
#include "values/pzFormat.h"
#include "values/pzFormatDateTime.h"
#include "values/pzFormatNumber.h"
#include "values/pzRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

using Trelvin::pzDataConstants;
using Trelvin::pzMath;

namespace {
// Compared before any syntax check, so this text is never parsed as a format itself.
constexpr const wchar_t* kDefaultFormat = L"DEFAULT_FORMAT";

// Up to three separators mean a single section; from four on, formatLabel treats the format as
// having two.
std::size_t separators(const std::wstring& format) {
    return static_cast<std::size_t>(std::count(format.begin(), format.end(), pzFormat::kSeparator));
}

bool wholeDays(double lo, double hi) { return !pzDateTime::hasTimeComponent(lo) && !pzDateTime::hasTimeComponent(hi); }
} // namespace

// Expects lo not to exceed hi, as addLabels ensures, since lengths are taken as hi - lo. An empty
// format gives an empty label.
std::wstring pzGanttChart::formatLabel(std::int16_t dataType, double lo, double hi, const std::wstring& format) {
    if (format.empty()) return std::wstring();
    const pzUserSettings* settings = getUserSettings();
    const pzFormatSettings* formats = settings ? settings->getFormatSettings() : nullptr;
    if (dataType == pzDataConstants::kNumber) {
        auto number = formats ? std::make_unique<pzFormatNumber>(*formats) : std::make_unique<pzFormatNumber>();
        if (format == kDefaultFormat) return number->toString(hi - lo, L"|u|");
        if (number->verifySyntax(format) != pzError::kNoError) {
            setError(pzError::kInvalidNumberFormat, location(L"formatLabel", 1));
            return std::wstring();
        }
        // Two sections show start and end; one shows the length.
        if (separators(format) <= 3) return number->toString(hi - lo, format);
        // The text made from the start serves as the format for the end, so the inner call fills
        // the first section and the outer call the next. Exchanging them would put the end first.
        return number->toString(hi, number->toString(lo, format));
    }
    if (dataType == pzDataConstants::kDateTime) {
        // The chart holds a time of day as a fraction of the day; the formatter reads its stored form.
        lo = pzDateTime::fromDecimal(lo);
        hi = pzDateTime::fromDecimal(hi);
        pzFormatDateTime dates(formats);
        const bool days = wholeDays(lo, hi);
        // Whole days count both ends: day 5 to day 7 is three days, hence the added 1. Periods
        // with a time of day use the plain difference.
        if (format == kDefaultFormat) return days ? dates.diffToString(lo, hi + 1.0) : dates.diffToString(lo, hi);
        if (dates.verifySyntax(format) != pzError::kNoError) {
            setError(pzError::kInvalidDateTimeFormat, location(L"formatLabel", 2));
            return std::wstring();
        }
        if (separators(format) > 3) return dates.toString(hi, dates.toString(lo, format));
        if (days) {
            auto number = formats ? std::make_unique<pzFormatNumber>(*formats) : std::make_unique<pzFormatNumber>();
            // The length in days is a plain number here, so the number formatter writes it: 5 to 7
            // gives 3.
            return number->toString(hi - lo + 1.0, format);
        }
        return dates.diffToString(lo, hi, format);
    }
    // For other data types the format text itself becomes the label.
    return format;
}

void pzGanttChart::addLabels(pzLayerManager* lm) {
    if (!getHasLabel()) return;
    try {
        const std::int16_t dataType = getDataType(1);
        setUpLabelClipRect();
        std::array<float, 4> plot{};
        getPlotBounds(plot.data());
        // A single layer takes the labels of all categories, unlike the bars. Its clip rectangle
        // must have been set up just before.
        pzLayer layer(pzLayer::kSeriesLabels, getLabelClipRect());
        const float depth[2] = {getXDepth(), getYDepth()};
        std::vector<std::int32_t> order;
        for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
            const float bw = getBorderWidth(s);
            sortPeriods(s, order);
            for (std::int32_t p = 0; p < static_cast<std::int32_t>(order.size()); ++p) {
                if (!isValidPeriod(s, p) || !isVisiblePeriod(s, p)) continue;
                double lo = getValue(s, 1, 2 * p);
                double hi = getValue(s, 1, 2 * p + 1);
                if (hi < lo) std::swap(lo, hi);
                double length = hi - lo;
                // Used only to decide whether a label is wanted; formatLabel works out its own
                // length. Without the added day, a period of one date would have length 0 and lose
                // its label.
                if (dataType == pzDataConstants::kDateTime && wholeDays(lo, hi)) length += 1.0;
                if (!isValidLabel(s, length) || std::fabs(length) < pzMath::kEpsilon) continue;
                std::array<float, 4> rect = getSlotRect(s * half() + order[static_cast<std::size_t>(p)]);
                // The stored edges come from the axis mapping and need not ascend, so they are put
                // in order before the rectangle is intersected.
                rect = {std::min(rect[0], rect[2]), std::min(rect[1], rect[3]), std::max(rect[0], rect[2]),
                        std::max(rect[1], rect[3])};
                // The label is placed on the part of the bar inside the plot, so a long period
                // that runs past the edge still shows its text.
                pzRect::intersectRect(rect.data(), plot.data(), rect.data());
                pzRect::indentRect(rect.data(), bw * 0.5f, bw * 0.5f);
                const pzLabelOLD* style = getLabel(s, p);
                if (style == nullptr) continue;
                // Works on a copy, because text and position differ for each period while the
                // style is only read.
                pzLabelOLD label(style);
                const std::wstring format = label.getText() ? label.getText()->getInputString() : std::wstring();
                const std::wstring text = formatLabel(dataType, lo, hi, format);
                // A rejected format leaves before the layer is added, so the chart gets no labels
                // at all rather than some of them.
                if (isError()) return;
                label.setString(text);
                if (isError(label)) return;
                float offsets[2];
                getLabelOffsets(s, p, offsets);
                // The size limit is the visible bar without its border, so it can be set only
                // after the rectangle has been cut and indented.
                if (label.getText() != nullptr) label.getText()->setMaxDimension(rect.data());
                label.setPosition(getLabelLocation(s, p), getBarDirection(s, p), rect.data(), plot.data(), bw, depth,
                                  offsets);
                layer.addLabel(label);
                if (isError(layer)) return;
            }
        }
        if (layer.isEmpty()) return;
        lm->addLayer(std::move(layer));
        isError(lm);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addLabels", 1));
    }
}
