/*
 * Keeps a chart's list of moving averages, turns script calls into items of the right kind and
 * asks the items to draw. A call arrives in assign, which reads series, window and method, finds
 * or creates the matching item and hands it the remaining arguments; calls for all series go
 * through assignAllSeries instead. Drawing runs one series at a time, either by lending the
 * template to that series or by picking the items keyed to it. Items record their own errors, and
 * isError with a position copies them up to the manager.
 */
#include "chart/overlays/pzMovingAverageManager.h"

#include "chart/overlays/pzMovingAverageMean.h"
#include "chart/overlays/pzMovingAverageMedian.h"
#include "chart/overlays/pzMovingAverageSmoothing.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"

#include <new>

namespace {
// Gives null for a method outside the three kinds; exceptions from the constructors pass through
// to the caller.
std::unique_ptr<pzMovingAverageItem> makeItem(const pzUserSettings* settings, std::int32_t series,
                                              std::int16_t method, std::int32_t intervals) {
    switch (method) {
    case pzMovingAverageItem::kMeanAverage:
        return std::make_unique<pzMovingAverageMean>(settings, series, intervals);
    case pzMovingAverageItem::kMedianAverage:
        return std::make_unique<pzMovingAverageMedian>(settings, series, intervals);
    case pzMovingAverageItem::kExponentialSmoothing:
        return std::make_unique<pzMovingAverageSmoothing>(settings, series, intervals);
    default:
        return nullptr;
    }
}

// Relies on the kinds being numbered without gaps from mean to exponential smoothing. A new kind
// has to extend this range and the switch in makeItem together.
bool isMethod(std::int16_t method) {
    return method >= pzMovingAverageItem::kMeanAverage && method <= pzMovingAverageItem::kExponentialSmoothing;
}
} // namespace

// setDefaults catches its own exceptions and only records an error, so the second check turns that
// record back into an exception for whoever constructs the manager.
pzMovingAverageManager::pzMovingAverageManager(const pzUserSettings* settings) : mUserSettings(settings) {
    if (pzErrorOwner::isError())
        throw std::bad_alloc();
    setDefaults();
    if (pzErrorOwner::isError())
        throw std::bad_alloc();
}

// Takes over nothing but the settings pointer, and accepts null. With the list empty,
// getNthMovingAverage(0) gives null and setUpLayer draws nothing.
pzMovingAverageManager::pzMovingAverageManager(const pzMovingAverageManager* other)
    : mUserSettings(other != nullptr ? other->mUserSettings : nullptr) {
    if (pzErrorOwner::isError())
        throw std::bad_alloc();
}

pzMovingAverageManager::~pzMovingAverageManager() = default;

// Clearing destroys the items, so pointers obtained earlier from the getters dangle afterwards. If
// building the template fails, the list stays empty and the error is set.
void pzMovingAverageManager::setDefaults() {
    mItems.clear();
    try {
        mItems.push_back(std::make_unique<pzMovingAverageMean>(mUserSettings, pzMovingAverageItem::kDefaultSeriesIndex,
                                                               pzMovingAverageItem::kDefaultNumOfIntervals));
    } catch (...) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/setDefaults/1");
    }
}

void pzMovingAverageManager::setUp(const pzDataManager* data, const pzAxisManager* axes) {
    for (auto& item : mItems)
        item->setUp(data, axes);
}

// The manager keeps ownership of the result. Adding items may move the vector's storage but not
// the items themselves, so the pointer holds until its item is replaced or the list is cleared.
pzMovingAverageItem* pzMovingAverageManager::getNthMovingAverage(std::int32_t i) const {
    return i >= 0 && i < getNumOfMovingAverages() ? mItems[static_cast<std::size_t>(i)].get() : nullptr;
}

// All three keys must match. The template is searched too, under its series index 0, so a search
// for series 1 or higher passes over it.
pzMovingAverageItem* pzMovingAverageManager::find(std::int32_t series, std::int16_t method,
                                                  std::int32_t intervals) const {
    for (const auto& item : mItems)
        if (item->getSeriesIndex() == series && item->getCalculationMethod() == method &&
            item->getNumOfIntervals() == intervals)
            return item.get();
    return nullptr;
}

// Because of the fallback, a result does not prove that the triple exists; hasMovingAverage tells
// the two cases apart.
pzMovingAverageItem* pzMovingAverageManager::getMovingAverage(std::int32_t series, std::int16_t method,
                                                              std::int32_t intervals) const {
    pzMovingAverageItem* item = find(series, method, intervals);
    return item != nullptr ? item : getNthMovingAverage(0);
}

bool pzMovingAverageManager::hasMovingAverage(std::int32_t series, std::int16_t method,
                                              std::int32_t intervals) const {
    return find(series, method, intervals) != nullptr;
}

// Copies the error and leaves the item's own in place. A position outside the list counts as no
// error.
bool pzMovingAverageManager::isError(std::int32_t position) {
    const pzMovingAverageItem* item = getNthMovingAverage(position);
    if (item == nullptr || !item->isError())
        return false;
    setError(item->getError());
    return true;
}

// A new item starts from the template's styles and shifts (and its window settings when of
// the same kind), then takes its own series and window.
void pzMovingAverageManager::addMovingAverage(std::int32_t series, std::int16_t method, std::int32_t intervals) {
    try {
        std::unique_ptr<pzMovingAverageItem> item = makeItem(mUserSettings, series, method, intervals);
        if (item == nullptr)
            return;
        if (!mItems.empty()) {
            item->set(mItems.front().get());
            if (!item->isError()) {
                item->setSeriesIndex(series);
                item->setNumOfIntervals(intervals);
            }
        }
        // The item joins the list even when set left an error on it; the next line then copies
        // that error to the manager, where the callers look for it.
        mItems.push_back(std::move(item));
        isError(getNumOfMovingAverages() - 1);
    } catch (...) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/addMovingAverage/1");
    }
}

void pzMovingAverageManager::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t p = call->getArgumentOffset();
    const std::int32_t series = call->getLong(p, pzMovingAverageItem::kDefaultSeriesIndex);
    const std::int32_t intervals = call->getLong(p + 1, pzMovingAverageItem::kDefaultNumOfIntervals);
    const std::int16_t method = call->getShort(p + 2, pzMovingAverageItem::kDefaultCalculationMethod);
    // No method (0), a method outside the kinds, fewer than one interval or a negative series
    // change nothing at all: no item is configured or replaced.
    if (!isMethod(method) || intervals < 1 || series < 0)
        return;
    // Steps past series, intervals and method, so that the item's assign finds its own arguments
    // at the current offset.
    call->moveArgumentOffset(3);
    if (series == pzMovingAverageItem::kDefaultSeriesIndex) {
        assignAllSeries(call, method, intervals);
        return;
    }
    // The item has to exist before the lookup below: otherwise getMovingAverage would fall back to
    // the template, and a call for one series would change the template.
    if (!hasMovingAverage(series, method, intervals)) {
        addMovingAverage(series, method, intervals);
        if (isError())
            return;
    }
    pzMovingAverageItem* item = getMovingAverage(series, method, intervals);
    if (item != nullptr && item->assign(call))
        setError(item->getError());
}

void pzMovingAverageManager::assignAllSeries(pzAssign* call, std::int16_t method, std::int32_t intervals) {
    // An item's assign may advance the offset, as it does for options, so the offset is put back
    // after each matching item and the next one reads the same arguments.
    const std::int32_t offset = call->getArgumentOffset();
    const std::int32_t count = getNumOfMovingAverages();
    for (std::int32_t k = 0; k < count; ++k) {
        pzMovingAverageItem* item = mItems[static_cast<std::size_t>(k)].get();
        if (item->getCalculationMethod() != method || item->getNumOfIntervals() != intervals)
            continue;
        item->assign(call);
        if (isError(k))
            return;
        call->setArgumentOffset(offset);
    }
    // The template already matched and was configured in the loop as item 0.
    if (count > 0 && mItems.front()->getCalculationMethod() == method &&
        mItems.front()->getNumOfIntervals() == intervals)
        return;
    // The call asks the template for another kind or window: a copy of it made so takes its
    // place (in a list without a template it becomes the template).
    addMovingAverage(pzMovingAverageItem::kDefaultSeriesIndex, method, intervals);
    if (isError())
        return;
    const std::int32_t last = getNumOfMovingAverages() - 1;
    mItems.back()->assign(call);
    if (isError(last))
        return;
    // The old template is needed until here, since the new item copies its styles and shifts, and
    // it gives way only once the call was taken without error. With [mean 2, A] and a call for
    // median 3, the list grows to [mean 2, A, median 3] and ends as [median 3, A].
    std::unique_ptr<pzMovingAverageItem> replacement = std::move(mItems.back());
    mItems.pop_back();
    if (mItems.empty())
        mItems.push_back(std::move(replacement));
    else
        mItems.front() = std::move(replacement);
}

void pzMovingAverageManager::setUpLayer(pzLayerManager* lm, std::int32_t series, bool horizontal) {
    // Callers count series from 0, items from 1: series 0 here looks for items with index 1.
    const std::int32_t s = series + 1;
    if (mItems.size() == 1) {
        // The template is tried afresh for every series: a series too short for its window
        // gets no curve, the others keep theirs, and nothing is reported.
        pzMovingAverageItem& item = *mItems.front();
        const std::int32_t saved = item.getSeriesIndex();
        item.resetError();
        item.setSeriesIndex(s);
        item.setUpLayer(lm, horizontal);
        item.setSeriesIndex(saved);
        item.resetError();
        return;
    }
    // Once further items exist the template at position 0 is not drawn, so a series without an
    // item of its own gets no curve.
    for (std::int32_t k = 1; k < getNumOfMovingAverages(); ++k) {
        pzMovingAverageItem& item = *mItems[static_cast<std::size_t>(k)];
        if (item.getSeriesIndex() != s)
            continue;
        item.setUpLayer(lm, horizontal);
        if (isError(k))
            return;
    }
}

void pzMovingAverageManager::getXLimits(double* limits) const {
    for (const auto& item : mItems)
        item->getXLimits(limits);
}

void pzMovingAverageManager::getYLimits(double* limits) const {
    for (const auto& item : mItems)
        item->getYLimits(limits);
}
