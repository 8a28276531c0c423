/*
 * Keeps a chart's curve fits in one list: the first item is the template for all series, and the
 * items after it belong to one series and type each. A script call enters at assign, which either
 * updates all items of a type and the template, or finds or creates the item of one series. New
 * items start as copies of the template's settings. Data and axes have to be handed over by setUp
 * before setUpLayer draws, and collectData reads whatever coefficients the items hold at that
 * time. Errors of an item reach the manager through isError(position).
 */
#include "chart/overlays/pzCurveFittingManager.h"

#include "chart/overlays/pzCurveFittingData.h"
#include "chart/overlays/pzCurveFittingExponential.h"
#include "chart/overlays/pzCurveFittingLogarithmic.h"
#include "chart/overlays/pzCurveFittingPolynomial.h"
#include "chart/overlays/pzCurveFittingPower.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"

#include <algorithm>
#include <new>

pzCurveFittingManager::pzCurveFittingManager(const pzUserSettings* settings) : mUserSettings(settings) {
    setDefaults();
    // setDefaults records a failed allocation instead of throwing. Throwing here ensures that no
    // manager exists without its template, which assignAllSeries reads without a test.
    if (isError())
        throw std::bad_alloc();
}

pzCurveFittingManager::~pzCurveFittingManager() = default;

// Drops the per-series items as well and leaves a single template of type kNone.
void pzCurveFittingManager::setDefaults() {
    mItems.clear();
    try {
        mItems.push_back(std::make_unique<pzCurveFittingPolynomial>(
            mUserSettings, pzCurveFittingItem::kDefaultSeriesIndex, pzCurveFittingItem::kNone));
    } catch (...) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/setDefaults/1");
    }
}

// Items added later receive the same two pointers from the template, as the base set() copies
// them.
void pzCurveFittingManager::setUp(const pzDataManager* data, const pzAxisManager* axes) {
    for (auto& item : mItems)
        item->setUp(data, axes);
}

// Positive types are polynomial orders from 1 to kMaxOrder, the negative ones name the other
// kinds, and the rest answer null. Allocation failures are thrown on to addCurveFitting.
std::unique_ptr<pzCurveFittingItem> pzCurveFittingManager::createItem(std::int32_t series, std::int16_t type) const {
    if (type >= pzCurveFittingItem::kLinear && type <= pzCurveFittingPolynomial::kMaxOrder)
        return std::make_unique<pzCurveFittingPolynomial>(mUserSettings, series, type);
    switch (type) {
    case pzCurveFittingItem::kPower:
        return std::make_unique<pzCurveFittingPower>(mUserSettings, series);
    case pzCurveFittingItem::kExponential:
        return std::make_unique<pzCurveFittingExponential>(mUserSettings, series);
    case pzCurveFittingItem::kLogarithmic:
        return std::make_unique<pzCurveFittingLogarithmic>(mUserSettings, series);
    default:
        return nullptr;
    }
}

void pzCurveFittingManager::addCurveFitting(std::int32_t series, std::int16_t type) {
    try {
        std::unique_ptr<pzCurveFittingItem> item = createItem(series, type);
        if (item == nullptr)
            return;
        if (!mItems.empty()) {
            if (!item->set(mItems.front().get())) {
                // The base set() also copies the template's series index, so the requested one is
                // put back afterwards.
                item->setSeriesIndex(series);
                // The cast is valid because createItem answers a polynomial for each type from
                // kLinear up that it accepts.
                if (type >= pzCurveFittingItem::kLinear)
                    static_cast<pzCurveFittingPolynomial*>(item.get())->setType(type);
            }
        }
        mItems.push_back(std::move(item));
    } catch (...) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/addCurveFitting/1");
    }
}

// Falls back to the template when nothing matches, so a non-null answer does not prove that the
// fit exists; hasCurveFitting tells that.
pzCurveFittingItem* pzCurveFittingManager::getCurveFitting(std::int32_t series, std::int16_t type) const {
    for (const auto& item : mItems)
        if (item->getSeriesIndex() == series && item->getType() == type)
            return item.get();
    return mItems.empty() ? nullptr : mItems.front().get();
}

bool pzCurveFittingManager::hasCurveFitting(std::int32_t series, std::int16_t type) const {
    for (const auto& item : mItems)
        if (item->getSeriesIndex() == series && item->getType() == type)
            return true;
    return false;
}

pzCurveFittingItem* pzCurveFittingManager::getNthCurveFitting(std::int32_t i) const {
    return i >= 0 && i < getNumOfCurveFittings() ? mItems[static_cast<std::size_t>(i)].get() : nullptr;
}

// More than a query: it copies the item's error to the manager. A position outside the list
// answers false.
bool pzCurveFittingManager::isError(std::int32_t position) {
    const pzCurveFittingItem* item = getNthCurveFitting(position);
    if (item == nullptr || !item->isError())
        return false;
    setError(item->getError());
    return true;
}

void pzCurveFittingManager::assign(pzAssign* call) {
    const std::int32_t offset = call->getArgumentOffset();
    const std::int32_t series = call->getLong(offset, pzCurveFittingItem::kDefaultSeriesIndex);
    const std::int16_t type = call->getShort(offset + 1, pzCurveFittingItem::kLinear);
    // Types without a kind (none, user-defined, or outside the range the language declares)
    // and negative series change nothing at all.
    const bool known = (type >= pzCurveFittingItem::kLinear && type <= pzCurveFittingPolynomial::kMaxOrder) ||
                       type == pzCurveFittingItem::kPower || type == pzCurveFittingItem::kExponential ||
                       type == pzCurveFittingItem::kLogarithmic;
    if (!known || series < 0)
        return;
    call->moveArgumentOffset(1);
    if (series == pzCurveFittingItem::kDefaultSeriesIndex)
        assignAllSeries(call, type);
    else
        assignOneSeries(call, series, type);
}

// Applies the call to every item of the type, whichever series it belongs to, and then makes sure
// that the template has this type too.
void pzCurveFittingManager::assignAllSeries(pzAssign* call, std::int16_t type) {
    const std::int32_t offset = call->getArgumentOffset();
    const std::int32_t count = getNumOfCurveFittings();
    for (std::int32_t i = 0; i < count; ++i) {
        pzCurveFittingItem* item = mItems[static_cast<std::size_t>(i)].get();
        if (item->getType() != type)
            continue;
        item->assign(call);
        if (isError(i))
            return;
        // Reading the arguments may move the call's offset. Moving it back by the difference lets
        // the next item, or the new template below, read the same arguments.
        call->moveArgumentOffset(offset - call->getArgumentOffset());
    }
    if (mItems.front()->getType() == type)
        return;
    // The call retypes the template: a new item copies its settings and takes its place.
    addCurveFitting(pzCurveFittingItem::kDefaultSeriesIndex, type);
    if (isError())
        return;
    const std::int32_t last = getNumOfCurveFittings() - 1;
    mItems.back()->assign(call);
    if (isError(last))
        return;
    // The template has to be at position 0, since setUpLayer and collectData treat everything from
    // position 1 on as per-series items.
    std::unique_ptr<pzCurveFittingItem> replacement = std::move(mItems.back());
    mItems.pop_back();
    mItems.front() = std::move(replacement);
}

// Adds an item only when the pair of series and type is new, so a repeated call updates the
// existing one. Series 2 can still hold a linear and an exponential fit side by side.
void pzCurveFittingManager::assignOneSeries(pzAssign* call, std::int32_t series, std::int16_t type) {
    if (!hasCurveFitting(series, type)) {
        addCurveFitting(series, type);
        if (isError())
            return;
    }
    for (std::int32_t i = 0; i < getNumOfCurveFittings(); ++i) {
        pzCurveFittingItem* item = mItems[static_cast<std::size_t>(i)].get();
        if (item->getSeriesIndex() == series && item->getType() == type) {
            item->assign(call);
            // Called for its effect of copying the item's error to the manager; the answer itself
            // is not needed.
            isError(i);
            return;
        }
    }
}

void pzCurveFittingManager::setUpLayer(pzLayerManager* lm, std::int32_t series, bool horizontal) {
    // Callers count series from 0 and items from 1, so series 0 is looked up as 1.
    const std::int32_t s = series + 1;
    if (mItems.size() == 1) {
        // The template is tried afresh for every series: one series too short for it loses
        // its overlay, the others keep theirs, and nothing is reported.
        pzCurveFittingItem* item = mItems.front().get();
        const std::int32_t saved = item->getSeriesIndex();
        item->resetError();
        item->setSeriesIndex(s);
        item->setUpLayer(lm, horizontal);
        item->setSeriesIndex(saved);
        item->resetError();
        return;
    }
    // As soon as one per-series item exists the template is no longer drawn, and series without an
    // item of their own get no curve.
    for (std::int32_t i = 1; i < getNumOfCurveFittings(); ++i) {
        pzCurveFittingItem* item = mItems[static_cast<std::size_t>(i)].get();
        if (item->getSeriesIndex() != s)
            continue;
        item->setUpLayer(lm, horizontal);
        if (isError(i))
            return;
    }
}

// Writes one record per per-series item, all with the same chart index; the template is left out,
// so a list with only the template adds nothing.
void pzCurveFittingManager::collectData(pzCurveFittingData* table) const {
    if (table == nullptr)
        return;
    const std::int32_t chart = table->getNextChartIndex();
    for (std::size_t i = 1; i < mItems.size(); ++i) {
        const pzCurveFittingItem& item = *mItems[i];
        pzCurveFittingDataItem record;
        record.chartIndex = chart;
        record.seriesIndex = item.getSeriesIndex();
        record.fitType = item.getType();
        record.corrCoefficient = item.getCorrCoefficient();
        const double* c = item.getCoefficients();
        std::int32_t n = item.getNumOfCoefficients();
        std::int32_t first = 0;
        // A polynomial through the origin solved for x^1.. only: the record keeps c[j]
        // the factor of x^j throughout, so a 0 goes in front.
        if (item.isPolynomial() && item.getDoForceThruZero()) {
            // Coefficients 3 and 4 of a quadratic through the origin are stored at positions 1 and
            // 2, and the count becomes 3.
            first = 1;
            n = n + 1;
        }
        // Limited only after the shift, so that the leading place counts towards the maximum; what
        // does not fit is cut from the highest powers.
        n = std::min(n, pzCurveFittingDataItem::kMaxNumOfCoefficients);
        record.numOfCoefficients = n;
        for (std::int32_t j = first; j < n; ++j)
            record.coefficients[static_cast<std::size_t>(j)] = c[j - first];
        table->addItem(record);
    }
}

// The same array passes through all items in list order, template included; the base
// implementation leaves it as it is.
void pzCurveFittingManager::getXLimits(double* limits) const {
    for (const auto& item : mItems)
        item->getXLimits(limits);
}

void pzCurveFittingManager::getYLimits(double* limits) const {
    for (const auto& item : mItems)
        item->getYLimits(limits);
}
