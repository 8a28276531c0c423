/*
 * Keeps a chart's axes in two lists and lets the rest of the chart query them without first
 * checking that they exist. mInputAxes collects what script calls say, with the item for all axes
 * in front and one more for each axis named; mAxes holds the axes that get layers, made by
 * createAxes() and found by position from 0, while axis numbers count from 1. assign() feeds the
 * first list; the queries for lines, labels, tick marks and scalings go to the second. The bounds
 * are cached behind a stale mark, and errors of the items are copied into the manager.
 */
#include "chart/axes/pzAxisManager.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisItem.h"
#include "chart/axes/pzAxisPartError.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzAxisTickMarks.h"
#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzLimits.h"
#include "values/pzRect.h"

#include <algorithm>
#include <new>

namespace {

// Stands for a rectangle with nothing in it yet: the low edges are as high and the high edges as
// low as the limits allow, so the first real part replaces them in a union.
void setInverted(float* r) {
    r[0] = r[1] = pzLimits::kMaxFloatValue;
    r[2] = r[3] = -pzLimits::kMaxFloatValue;
}

} // namespace

pzAxisManager::pzAxisManager(const pzUserSettings* settings) : mUserSettings(settings) {
    setInverted(mBounds);
    if (isError())
        throw std::bad_alloc();
    // Kept apart from mInputAxes, so getInputAxis() has something to return even when that list is
    // empty.
    mFallbackInputAxis = std::make_unique<pzAxisItem>(mUserSettings);
    setDefaults();
    if (isError())
        throw std::bad_alloc();
}

pzAxisManager::pzAxisManager(const pzAxisManager* other)
    : pzAxisManager(other != nullptr ? other->mUserSettings : nullptr) {
    // The delegated constructor has already put the default item into the list. A copy starts
    // without input items, so it is removed here and getInputAxis() answers with
    // mFallbackInputAxis.
    deleteInputAxes();
    set(other);
    if (isError())
        throw std::bad_alloc();
}

pzAxisManager::~pzAxisManager() {
    mScalingAxisIndices.clear();
    mInputAxes.clear();
    mAxes.clear();
}

void pzAxisManager::setMemoryError(const wchar_t* method, int number) {
    setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number));
}

// A copy starts without axes, input items, scaling axis numbers or depth information: only
// the settings and the stale mark carry over (the copy constructor made the default item).
void pzAxisManager::set(const pzAxisManager* other) {
    if (other == nullptr || other == this)
        return;
    // Only the pointer is copied, so the settings have to outlive both managers.
    mUserSettings = other->mUserSettings;
    mDoRecalcBounds = other->mDoRecalcBounds;
}

void pzAxisManager::setDefaults() {
    // Serves the constructor and also works as a full reset: existing axes and input items are
    // destroyed, so pointers to them handed out earlier are no longer valid.
    markBoundsStale();
    deleteAxes();
    deleteInputAxes();
    deleteScalingAxisIndices();
    mStartAngle = 0.0f;
    mIsHorizontal = false;
    mCenterPointDC[0] = mCenterPointDC[1] = 0.0f;
    mOvalRadiusDC[0] = mOvalRadiusDC[1] = 0.0f;
    mArcAngle = 360.0f;
    mInnerRadiusPercent = 0.0f;
    mCoordinateSystem = Trelvin::pzDataConstants::kCartesian;
    // Comes last, so the input list again holds just the item for all axes, from which
    // attachInputAxisItem() copies.
    createDefaultInputAxisItem();
}

// ---- owned items -----------------------------------------------------------------------

void pzAxisManager::createDefaultInputAxisItem() {
    // Emptied first so that the new item stands at position 0, where attachInputAxisItem() and
    // getInputAxis() look for the settings of all axes.
    deleteInputAxes();
    try {
        auto item = std::make_unique<pzAxisItem>(mUserSettings);
        item->setAxisIndex(pzAxisItem::kAllAxisIndices);
        mInputAxes.push_back(std::move(item));
    } catch (...) {
        setMemoryError(L"createDefaultInputAxisItem", 1);
    }
}

// A newly named axis starts from everything the script said for all axes so far.
void pzAxisManager::attachInputAxisItem(std::int32_t axisNumber) {
    // Does not check whether the number is already in the list; assign() asks hasInputAxis()
    // first, which keeps a number from appearing twice.
    try {
        auto item = std::make_unique<pzAxisItem>(mUserSettings);
        if (!mInputAxes.empty())
            item->set(mInputAxes.front().get());
        // Set after the copy, so the item carries the requested number whatever set() has taken
        // over.
        item->setAxisIndex(axisNumber);
        mInputAxes.push_back(std::move(item));
    } catch (...) {
        setMemoryError(L"attachInputAxisItem", 1);
    }
}

void pzAxisManager::deleteAxes() { mAxes.clear(); }

void pzAxisManager::deleteInputAxes() { mInputAxes.clear(); }

// Replaces all axes, which ends the life of axis pointers handed out before; an n of 0 or less
// leaves none. Position and number differ by one: position 0 holds axis number 1. If making an
// axis fails, the ones made so far stay and the error is set.
void pzAxisManager::createAxes(std::int32_t n) {
    deleteAxes();
    try {
        for (std::int32_t k = 0; k < n; ++k) {
            mAxes.push_back(std::make_unique<pzAxisItem>(mUserSettings));
            mAxes.back()->setAxisIndex(k + 1);
        }
    } catch (...) {
        setMemoryError(L"createAxes", 1);
    }
}

// ---- script calls ----------------------------------------------------------------------

void pzAxisManager::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    const auto n = static_cast<std::int32_t>(mInputAxes.size());
    const std::int32_t off = call->getArgumentOffset();
    // A call that leaves out the axis number is meant for all axes.
    const std::int16_t k = call->getShort(off, static_cast<std::int16_t>(pzAxisItem::kAllAxisIndices));
    // Marked before any work, so the early returns below cannot skip it.
    markBoundsStale();
    call->moveArgumentOffset(1);
    if (k == pzAxisItem::kAllAxisIndices) {
        // Every item has to read the same arguments, so the offset is remembered and put back
        // after each one; otherwise the second item would start wherever the first left it.
        const std::int32_t off2 = call->getArgumentOffset();
        // With items for all axes, for 1 and for 3, a call for all axes reaches the three of them
        // and so also changes what axes 1 and 3 were told earlier; a call for axis 3 reaches only
        // the last.
        for (std::int32_t p = 0; p < n; ++p) {
            mInputAxes[static_cast<std::size_t>(p)]->assign(call);
            if (isInputAxisError(p))
                return;
            call->setArgumentOffset(off2);
        }
        return;
    }
    if (!hasInputAxis(k)) {
        attachInputAxisItem(k);
        if (isError())
            return;
    }
    // Counts the list anew instead of using n, because an item attached just above stands at
    // position n.
    for (std::int32_t p = 0; p < getNumOfInputAxes(); ++p) {
        if (mInputAxes[static_cast<std::size_t>(p)]->getAxisIndex() != k)
            continue;
        mInputAxes[static_cast<std::size_t>(p)]->assign(call);
        // Called to copy the item's error into the manager; the answer is not needed, as the
        // method ends here.
        isInputAxisError(p);
        return;
    }
}

// ---- input items and scaling axis numbers ----------------------------------------------

pzAxisItem* pzAxisManager::getInputAxis(std::int32_t axisNumber) const {
    // An axis without an item of its own is described by the front item, and with no items at all
    // the fallback answers, so the result is not null. The manager keeps ownership.
    for (const auto& item : mInputAxes)
        if (item->getAxisIndex() == axisNumber)
            return item.get();
    return mInputAxes.empty() ? mFallbackInputAxis.get() : mInputAxes.front().get();
}

bool pzAxisManager::hasInputAxis(std::int32_t axisNumber) const {
    // Unlike getInputAxis(), this says no for an axis that only the front item covers; assign()
    // needs that answer to decide whether to attach an item.
    return std::any_of(mInputAxes.begin(), mInputAxes.end(),
                       [axisNumber](const auto& item) { return item->getAxisIndex() == axisNumber; });
}

// Two values are special when they stand alone: -1 means every axis and 0 means none. In a longer
// list they are ordinary entries and are kept. An empty list stays empty.
void pzAxisManager::setScalingAxisIndices(const std::vector<std::int32_t>& indices) {
    deleteScalingAxisIndices();
    try {
        if (indices.size() == 1) {
            if (indices[0] == -1) {
                // Counts the axes present now, so createAxes() has to run first; with 3 axes the
                // list becomes 1, 2, 3.
                for (std::int32_t k = 1; k <= getNumOfAxes(); ++k)
                    mScalingAxisIndices.push_back(k);
            } else if (indices[0] != 0) {
                mScalingAxisIndices.push_back(indices[0]);
            }
            return;
        }
        std::vector<std::int32_t> sorted(indices);
        std::sort(sorted.begin(), sorted.end());
        // unique() drops only equal neighbours, hence the sort before it: 3, 1, 3 becomes 1, 3, 3
        // and then 1, 3.
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        sorted.shrink_to_fit();
        mScalingAxisIndices = std::move(sorted);
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setScalingAxisIndices", 1);
    }
}

// ---- axes and their parts --------------------------------------------------------------

pzAxisItem* pzAxisManager::getAxis(std::int32_t p) const {
    // Tested first because the remainder below divides by the number of axes.
    if (mAxes.empty())
        return nullptr;
    // Positions wrap round: with 3 axes, position 4 gives position 1. A negative position is read
    // as unsigned, so -1 is 4294967295, which gives position 1 with 2 axes and 0 with 3.
    const auto at = static_cast<std::uint32_t>(p) % static_cast<std::uint32_t>(mAxes.size());
    return mAxes[at].get();
}

pzAxisItem* pzAxisManager::getXAxis() const { return mAxes.empty() ? nullptr : mAxes[0].get(); }

// Does not wrap: with a single axis this is null, where getAxis(1) would return the first axis
// again.
pzAxisItem* pzAxisManager::getYAxis() const { return mAxes.size() < 2 ? nullptr : mAxes[1].get(); }

// The getters that take a position go through getAxis(), so the position wraps, and without axes
// they return null, which the caller has to test for.
pzLine2DOLD* pzAxisManager::getAxisLine(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr ? a->getAxisLine() : nullptr;
}

pzAxisLabel* pzAxisManager::getAxisLabel(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr ? a->getAxisLabel() : nullptr;
}

pzAxisTickMarks* pzAxisManager::getMajorTickMarks(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr ? a->getMajorTickMarks() : nullptr;
}

pzAxisTickMarks* pzAxisManager::getMinorTickMarks(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr ? a->getMinorTickMarks() : nullptr;
}

pzAxisScaling* pzAxisManager::getXScaling() const {
    const pzAxisItem* a = getXAxis();
    return a != nullptr ? a->getScaling() : nullptr;
}

// Null with fewer than two axes, so y-values are not mapped with the x-axis's scaling, which
// getScaling(1) would return for a single axis.
pzAxisScaling* pzAxisManager::getYScaling() const {
    const pzAxisItem* a = getYAxis();
    return a != nullptr ? a->getScaling() : nullptr;
}

pzAxisScaling* pzAxisManager::getScaling(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr ? a->getScaling() : nullptr;
}

pzAxisScaling* pzAxisManager::getHScaling(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr ? a->getHScaling() : nullptr;
}

pzAxisScaling* pzAxisManager::getVScaling(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr ? a->getVScaling() : nullptr;
}

// The 0.0 for a missing scaling looks the same as a real minimum of 0; where that matters, ask
// getScaling() for null.
double pzAxisManager::getMinUC(std::int32_t p) const {
    const pzAxisScaling* s = getScaling(p);
    return s != nullptr ? s->getMinUC() : 0.0;
}

double pzAxisManager::getMaxUC(std::int32_t p) const {
    const pzAxisScaling* s = getScaling(p);
    return s != nullptr ? s->getMaxUC() : 0.0;
}

float pzAxisManager::getMinDC(std::int32_t p) const {
    const pzAxisScaling* s = getScaling(p);
    return s != nullptr ? s->getMinDC() : 0.0f;
}

float pzAxisManager::getMaxDC(std::int32_t p) const {
    const pzAxisScaling* s = getScaling(p);
    return s != nullptr ? s->getMaxDC() : 0.0f;
}

// ---- tick marks ------------------------------------------------------------------------

bool pzAxisManager::hasMajorTickMarks(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr && a->hasMajorTickMarks();
}

bool pzAxisManager::hasMinorTickMarks(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr && a->hasMinorTickMarks();
}

std::int32_t pzAxisManager::getNumOfRadialMinorIntervals(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr ? a->getNumOfRadialMinorIntervals() : 0;
}

// The pointer is used without a test, so this relies on hasMajorTickMarks() being true only when
// the axis has its tick marks object. The three counts below follow the same pattern.
std::int32_t pzAxisManager::getNumOfMajorIntervals(std::int32_t p) const {
    return hasMajorTickMarks(p) ? getMajorTickMarks(p)->getNumOfIntervals() : 0;
}

std::int32_t pzAxisManager::getNumOfMinorIntervals(std::int32_t p) const {
    return hasMinorTickMarks(p) ? getMinorTickMarks(p)->getNumOfIntervals() : 0;
}

std::int32_t pzAxisManager::getNumOfMajorTickMarks(std::int32_t p) const {
    return hasMajorTickMarks(p) ? getMajorTickMarks(p)->getNumOfTickMarks() : 0;
}

std::int32_t pzAxisManager::getNumOfMinorTickMarks(std::int32_t p) const {
    return hasMinorTickMarks(p) ? getMinorTickMarks(p)->getNumOfTickMarks() : 0;
}

void pzAxisManager::getMajorTickMarkDC(std::int32_t p, std::int32_t i, float* point) const {
    const pzAxisItem* a = getAxis(p);
    // Without axes both coordinates are set to 0, so the caller does not read unset floats.
    if (a == nullptr) {
        point[0] = point[1] = 0.0f;
        return;
    }
    a->getMajorTickMarkDC(i, point);
}

void pzAxisManager::getMinorTickMarkDC(std::int32_t p, std::int32_t i, float* point) const {
    const pzAxisItem* a = getAxis(p);
    if (a == nullptr) {
        point[0] = point[1] = 0.0f;
        return;
    }
    a->getMinorTickMarkDC(i, point);
}

// ---- value mapping ---------------------------------------------------------------------

double pzAxisManager::mapXValue(double v) const {
    const pzAxisScaling* s = getXScaling();
    return s != nullptr ? s->mapValue(v) : 0.0;
}

double pzAxisManager::mapYValue(double v) const {
    const pzAxisScaling* s = getYScaling();
    return s != nullptr ? s->mapValue(v) : 0.0;
}

void pzAxisManager::mapXValues(const std::vector<double>& in, std::vector<float>& out) const {
    // Without a scaling, out is left as it came in, whereas mapXValue() returns 0.0; a vector used
    // before would still hold its old values.
    if (const pzAxisScaling* s = getXScaling())
        s->mapValues(in, out);
}

void pzAxisManager::mapYValues(const std::vector<double>& in, std::vector<float>& out) const {
    if (const pzAxisScaling* s = getYScaling())
        s->mapValues(in, out);
}

// ---- bounds ----------------------------------------------------------------------------

void pzAxisManager::calculateBounds() {
    // With no axes the result stays inverted instead of becoming an empty rectangle at 0, so a
    // reader of the bounds has to expect low edges above high ones.
    setInverted(mBounds);
    float part[4];
    for (const auto& axis : mAxes) {
        axis->getBounds(part);
        // mBounds is both input and target, so the union grows axis by axis.
        pzRect::unionRect(mBounds, part, mBounds);
    }
    mDoRecalcBounds = false;
}

void pzAxisManager::getBounds(float* rect) {
    // The union is rebuilt only after the stale mark was set. Code that changes an axis through a
    // pointer from getAxis() has to set the mark too, or the old rectangle is returned.
    if (mDoRecalcBounds)
        calculateBounds();
    std::copy(mBounds, mBounds + 4, rect);
}

// ---- layers ----------------------------------------------------------------------------

void pzAxisManager::setUpLayer(pzLayerManager* layerManager) {
    for (std::int32_t p = 0; p < getNumOfAxes(); ++p) {
        mAxes[static_cast<std::size_t>(p)]->setUpLayer(layerManager);
        // The first axis in error ends the loop, so the axes after it are not set up.
        if (isAxisError(p))
            return;
    }
}

// An axis in front lies directly below the first later layer of another object or of the
// series labels, so it covers the series but neither their labels nor later objects.
void pzAxisManager::reorderLayers(pzLayerManager* layerManager) {
    if (layerManager == nullptr)
        return;
    const std::int32_t c = layerManager->getCurrentObjectIndex();
    // Moving layers changes their order but not their number, so one count serves the whole loop.
    const std::int32_t n = layerManager->getNumOfLayers();
    for (const auto& axis : mAxes) {
        if (axis->getAxisLocation() != pzAxisItem::kFront)
            continue;
        // Looked up afresh for each axis, because every move shifts the positions of other layers.
        const std::int32_t pos = layerManager->findLayerIndexByID(c, pzLayer::kAxis, axis->getAxisIndex());
        if (pos == pzLayer::kUndefined)
            continue;
        std::int32_t j = pos + 1;
        while (j < n && layerManager->getObjectIndex(j) == c && layerManager->getTypeID(j) != pzLayer::kSeriesLabels)
            ++j;
        // Nothing that has to stay above the axis was found, so its layer goes to the very top.
        if (j >= n) {
            layerManager->bringLayerToFront(pos);
            continue;
        }
        // Layer j has to stay above, so the target is j - 1. With front axes at 4 and 5, a series
        // at 6 and its labels at 7, the first axis moves to 6; the second, now at 4, then moves to
        // 6 as well and so stays above the first.
        if (layerManager->moveLayer(pos, j - 1) != pzError::kNoError)
            return;
    }
}

// ---- errors ----------------------------------------------------------------------------

bool pzAxisManager::isAxisError(std::int32_t p) {
    // Positions do not wrap here as they do in getAxis(): one outside the list passes null instead
    // of reporting another axis's error.
    return takePartError(*this, isValidPosition(p) ? mAxes[static_cast<std::size_t>(p)].get() : nullptr);
}

bool pzAxisManager::isInputAxisError(std::int32_t p) {
    const bool valid = p >= 0 && p < getNumOfInputAxes();
    return takePartError(*this, valid ? mInputAxes[static_cast<std::size_t>(p)].get() : nullptr);
}

bool pzAxisManager::isXAxisError() { return !mAxes.empty() && isAxisError(0); }

bool pzAxisManager::isYAxisError() { return mAxes.size() > 1 && isAxisError(1); }

void pzAxisManager::setDepthInfo(const pzBaseChartDepthInfo* depthInfo) {
    // Reaches only the axes that exist now. createAxes() does not pass the depth information on,
    // so this call has to come after it.
    mDepthInfo = depthInfo;
    for (const auto& axis : mAxes)
        axis->setDepthInfo(depthInfo);
}

void pzAxisManager::dump(std::int16_t level, const std::wstring& path) const {
    // Each nested item gets one level less, which ends the descent at 0.
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzAxisManager");
    const auto lower = static_cast<std::int16_t>(level - 1);
    const std::wstring& at = scope.getPath();
    pzLogFile::write("bool  isHorizontal:       ", mIsHorizontal);
    pzLogFile::write("float centerPointDC[2]:   ", 2, mCenterPointDC);
    pzLogFile::write("float ovalRadiusDC[2]:    ", 2, mOvalRadiusDC);
    pzLogFile::write("float innerRadiusPercent: ", mInnerRadiusPercent);
    pzLogFile::write("float startAngle:         ", mStartAngle);
    pzLogFile::write("float arcAngle:           ", mArcAngle);
    pzLogFile::write("long numOfAxes: ", getNumOfAxes());
    for (const auto& axis : mAxes)
        axis->dump(lower, at);
    pzLogFile::write("long numOfInputAxes: ", getNumOfInputAxes());
    for (const auto& item : mInputAxes)
        item->dump(lower, at);
    pzLogFile::write("vector<long> scalingAxisIndices: ", mScalingAxisIndices);
    if (getError() != nullptr)
        getError()->dump(lower, at);
}
