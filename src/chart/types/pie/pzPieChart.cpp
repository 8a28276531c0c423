/*
 * Keeps the state of a pie or doughnut chart and answers questions about its slices. The
 * constructor reads the chart call, and later option calls go through assignOptions, which makes
 * the explode manager or the add-on chart when first needed. Slice data lies in parallel vectors
 * indexed by slice number, and mIndices leads from a slice to the data item that gives it style
 * and depth. The explode manager and the add-on chart hold errors of their own, so after using one
 * its error must be copied to the chart.
 */
#include "chart/types/pie/pzPieChart.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/pie/pzPieChartAddOnChart.h"
#include "chart/types/pie/pzPieChartExplodeManager.h"
#include "chart/types/pie/pzPieChartItem.h"
#include "chart/types/pie/pzPieChartLabels.h"
#include "graphics/pzObjectPick.h"
#include "errors/pzError.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <exception>
#include <new>
#include <typeinfo>

using Trelvin::pzMath;

// From offset o the arguments are the depth list, inner radius, start angle, arc angle and pie
// shape, with the class defaults as fallbacks.
pzPieChart::pzPieChart(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    setDefaults();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kPieChart);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    const std::int32_t o = call->getArgumentOffset();
    if (!call->isEmpty(o)) {
        try {
            const std::int32_t n = call->getNumOfItems(o);
            // setDefaults has put one default depth into the list, which must go before the depths
            // of the call are added.
            mPieDepthPercents.clear();
            mPieDepthPercents.reserve(static_cast<std::size_t>(n));
            for (std::int32_t k = 0; k < n; ++k)
                mPieDepthPercents.push_back(call->getNthFloat(o, k));
        } catch (const std::exception&) {
            setError(pzError::kOutOfMemory, location(L"reservePieDepthPercents", 1));
            // Rethrowing ends the construction, so the caller never gets a chart with a
            // half-filled depth list.
            throw;
        }
    }
    setInnerRadiusPercent(call->getFloat(o + 1, kDefaultInnerRadiusPercent));
    setStartAngle(call->getFloat(o + 2, kDefaultStartAngle));
    setArcAngle(call->getFloat(o + 3, kDefaultArcAngle));
    mPieShape = call->getShort(o + 4, kDefaultPieShape);
}

pzPieChart::pzPieChart(const pzPieChart* other) {
    setClassName(kClassName);
    set(other);
    // Whatever the error code, a failed copy reaches the caller as std::bad_alloc.
    if (isError())
        throw std::bad_alloc();
}

// The header only forward-declares the classes behind the unique_ptr members, and deleting needs
// their full definitions, so the destructor must stay where their headers are included. The slice
// items go before the helper objects.
pzPieChart::~pzPieChart() {
    deleteItems();
    mExplodeManager.reset();
    mLabels.reset();
    mAddOnChart.reset();
}

std::int16_t pzPieChart::getID() const {
    return pzChartKind::kPieChart;
}

bool pzPieChart::getSpecs(pzObjectSpecs* specs) {
    if (specs != nullptr)
        specs->contains(getGraphBounds());
    return false;
}

// One entry serves all slices, since cycled() takes the item number modulo the list size, and any
// item % 1 is 0.
void pzPieChart::setDefaultDepths() {
    try {
        mPieDepthPercents.assign(1, kDefaultPieDepthPercent);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"setDefaults", 1));
    }
}

void pzPieChart::setDefaults() {
    pzBaseChart::setDefaults();
    deleteItems();
    mExplodeManager.reset();
    mLabels.reset();
    mAddOnChart.reset();
    mIndices.clear();
    mDrawingIndices.clear();
    mValues.clear();
    mAngles.clear();
    mStartAngles.clear();
    mMidAngles.clear();
    mPieDepthsDC.clear();
    mPieDepthPercents.clear();
    mOutlineFlag = kDefaultOutlineFlag;
    mMaxPieDepthDC = 0.0f;
    mMaxPieDepthPercent = 0.0f;
    mPieShape = kDefaultPieShape;
    mTotal = 0.0;
    // isValidValue asks for a value strictly above this limit, so zero and negative values are not
    // valid.
    mMinValue = pzMath::kEpsilon;
    // Has to come after the clear of mPieDepthPercents, which would otherwise remove the default
    // entry again.
    setDefaultDepths();
}

// The base part is copied first; if that fails, the slice data here is left untouched. A null
// source gives the defaults.
void pzPieChart::set(const pzPieChart* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError())
        return;
    mIndices = other->mIndices;
    mDrawingIndices = other->mDrawingIndices;
    mValues = other->mValues;
    mAngles = other->mAngles;
    mStartAngles = other->mStartAngles;
    mMidAngles = other->mMidAngles;
    mPieDepthsDC = other->mPieDepthsDC;
    mPieDepthPercents = other->mPieDepthPercents;
    mOutlineFlag = other->mOutlineFlag;
    mPieShape = other->mPieShape;
    mPieFrame = other->mPieFrame;
    mPieCenter = other->mPieCenter;
    mPieWidth = other->mPieWidth;
    mPieHeight = other->mPieHeight;
    mPieInnerFrame = other->mPieInnerFrame;
    mPieLimits = other->mPieLimits;
    mTotal = other->mTotal;
    mMinValue = other->mMinValue;
}

// A helper is made by the first call that needs it and kept, so later explode calls reach the same
// manager. The error test after making it also prevents the use of a null pointer.
void pzPieChart::assignOptions(pzAssign* call) {
    if (call == nullptr)
        return;
    switch (call->getFnIndex()) {
    case pzFunction::kPieChartExplodeRadials:
    case pzFunction::kPieChartExplodeDepths:
        if (!mExplodeManager) {
            createExplodes();
            if (isError())
                return;
        }
        mExplodeManager->assign(call);
        // Called for its effect, copying the manager's error to the chart; the result isn't
        // needed.
        isExplodesError();
        return;
    case pzFunction::kPieChartAddOn:
        if (!mAddOnChart) {
            createAddOnChart();
            if (isError())
                return;
        }
        mAddOnChart->assign(call);
        isAddOnChartError();
        return;
    case pzFunction::kPieChartOptions:
        mOutlineFlag = call->getShort(call->getArgumentOffset(), kDefaultOutlineFlag);
        return;
    default:
        assignLabelCall(call);
        return;
    }
}

// The pointer is emptied first, so it is null if making the new manager fails. Another call throws
// away the explodes assigned so far, which is why assignOptions only calls this when there is no
// manager.
void pzPieChart::createExplodes() {
    mExplodeManager.reset();
    try {
        mExplodeManager = std::make_unique<pzPieChartExplodeManager>();
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"createExplodes", 1));
    }
}

void pzPieChart::deleteExplodes() {
    mExplodeManager.reset();
}

bool pzPieChart::isExplodesError() {
    if (!mExplodeManager || !mExplodeManager->isError())
        return false;
    setError(mExplodeManager->getError());
    return true;
}

void pzPieChart::createAddOnChart() {
    mAddOnChart.reset();
    try {
        mAddOnChart = std::make_unique<pzPieChartAddOnChart>();
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"createAddOnChart", 1));
    }
}

void pzPieChart::deleteAddOnChart() {
    mAddOnChart.reset();
}

bool pzPieChart::isAddOnChartError() {
    if (!mAddOnChart || !mAddOnChart->isError())
        return false;
    setError(mAddOnChart->getError());
    return true;
}

// Passes on the item numbers and values of the slices, so those arrays must be filled before this
// step. Without an add-on chart nothing happens.
void pzPieChart::setUpAddOnChart() {
    if (!mAddOnChart)
        return;
    mAddOnChart->setUp(mIndices, mValues);
    isAddOnChartError();
}

// ---- queries ----

bool pzPieChart::hasDepth() const {
    // setDefaults puts the maximum at 0, so the chart counts as flat until that maximum is raised.
    return mMaxPieDepthPercent > pzMath::kEpsilon;
}

bool pzPieChart::isValidValue(std::int32_t s, std::int32_t v, std::int32_t i) const {
    return pzBaseChart::isValidValue(s, v, i) && getValue(s, v, i) > mMinValue;
}

// Value 0 is the one that forms the slice, so it alone decides about the item.
bool pzPieChart::isValidItem(std::int32_t s, std::int32_t i) const {
    return isValidValue(s, 0, i);
}

// Any slice number wraps into range, negative ones too: with three slices, -1 gives ((-1 % 3) + 3)
// % 3 = 2, and 4 gives 1. If mIndices is {0, 2, 3}, slice -1 is then styled by data item 3.
// Without slices, s comes back unchanged, as there is nothing to wrap by.
std::int32_t pzPieChart::styleIndex(std::int32_t s) const {
    const std::int32_t n = numOfSlices();
    if (n <= 0)
        return s;
    const std::int32_t k = ((s % n) + n) % n;
    return mIndices[static_cast<std::size_t>(k)];
}

// The inner call has one argument and so picks the base class overload, not this one again. It
// receives the data item number where a series number is expected; the getters below work the same
// way.
const pzStrokeOLD* pzPieChart::getBorderStroke(std::int32_t, std::int32_t s) const {
    return getBorderStroke(styleIndex(s));
}
const pzPaintOLD* pzPieChart::getBorderPaint(std::int32_t, std::int32_t s) const {
    return getBorderPaint(styleIndex(s));
}
const pzPaintOLD* pzPieChart::getFillPaint(std::int32_t, std::int32_t s) const {
    return getFillPaint(styleIndex(s));
}
const pzShadowOLD* pzPieChart::getShadow(std::int32_t, std::int32_t s) const {
    return getShadow(styleIndex(s));
}
// The outline uses the line stroke and line paint of the item, so it can look different from the
// slice's border.
const pzStrokeOLD* pzPieChart::getOutlineStroke(std::int32_t, std::int32_t s) const {
    return getLineStroke(styleIndex(s));
}
const pzPaintOLD* pzPieChart::getOutlinePaint(std::int32_t, std::int32_t s) const {
    return getLinePaint(styleIndex(s));
}
bool pzPieChart::hasFill(std::int32_t s) const { return hasFills(styleIndex(s)); }
bool pzPieChart::hasBorder(std::int32_t s) const { return hasBorders(styleIndex(s)); }
bool pzPieChart::hasOutline(std::int32_t s) const { return hasLines(styleIndex(s)); }

// The sum tells the cases apart: 0 for neither, 1 for fill only, 2 for border only, 3 for both.
std::int16_t pzPieChart::getDrawingFlag(std::int32_t s) const {
    return static_cast<std::int16_t>((hasFill(s) ? 1 : 0) + (hasBorder(s) ? 2 : 0));
}

namespace {
// The entry of a per-item list for slice i's data item, cycling; 0 for an empty list.
float cycled(const std::vector<float>& list, const std::vector<std::int32_t>& indices, std::int32_t i) {
    // These tests guard the modulo by the list size and the access to indices.
    if (list.empty() || i < 0 || static_cast<std::size_t>(i) >= indices.size())
        return 0.0f;
    const auto m = static_cast<std::int32_t>(list.size());
    // The list is cycled by data item, not by slice, so an item keeps its depth when others drop
    // out. With the list {10, 20} and indices {0, 2, 3}, slice 1 gets 2 % 2 = 0, hence 10, and
    // slice 2 gets 3 % 2 = 1, hence 20.
    return list[static_cast<std::size_t>(indices[static_cast<std::size_t>(i)] % m)];
}
} // namespace

float pzPieChart::getNthPieDepthPercent(std::int32_t i) const {
    return cycled(mPieDepthPercents, mIndices, i);
}

float pzPieChart::getNthPieDepthDC(std::int32_t i) const {
    return cycled(mPieDepthsDC, mIndices, i);
}

// The relative offset is a percentage of the slice's own depth: a depth of 40 and an offset of 50
// give 40 * 0.01 * 50 = 20. A flat pie has no depth offset.
float pzPieChart::getNthDepthExplodeOffsetDC(std::int32_t i) const {
    if (!hasDepth())
        return 0.0f;
    return getNthPieDepthDC(i) * 0.01f * getNthDepthExplodeRelativeOffset(i);
}

// A slice with a negative arc is described from its other end, so that it can be drawn with a
// positive arc. Start 30 and arc -90 give 30 - 90 + 360 = 300, and 90 degrees from there lead back
// to 30. The index isn't checked, so the slice must exist.
float pzPieChart::getNthStartAngleDeg(std::int32_t i) const {
    const auto k = static_cast<std::size_t>(i);
    if (mAngles[k] < 0.0f)
        return pzMath::mod(mStartAngles[k] + mAngles[k] + 360.0f, 360.0f);
    return mStartAngles[k];
}

float pzPieChart::getNthStartAngleRad(std::int32_t i) const {
    return pzMath::degToRad(getNthStartAngleDeg(i));
}

// Drops the sign, which getNthStartAngleDeg has already accounted for by moving the start; the two
// must be used together.
float pzPieChart::getNthArcAngleDeg(std::int32_t i) const {
    return pzMath::abs(mAngles[static_cast<std::size_t>(i)]);
}

float pzPieChart::getNthArcAngleRad(std::int32_t i) const {
    return pzMath::degToRad(getNthArcAngleDeg(i));
}

// The manager exists only once explodes were created, so each of these queries tests the pointer
// before using it.
bool pzPieChart::hasExplodes() const { return mExplodeManager && mExplodeManager->hasExplodes(); }
bool pzPieChart::hasRadialExplodes() const { return mExplodeManager && mExplodeManager->hasRadialExplodes(); }
bool pzPieChart::hasDepthExplodes() const { return mExplodeManager && mExplodeManager->hasDepthExplodes(); }
bool pzPieChart::doRadialExplode(std::int32_t i) const { return mExplodeManager && mExplodeManager->doRadialExplode(i); }
bool pzPieChart::doDepthExplode(std::int32_t i) const { return mExplodeManager && mExplodeManager->doDepthExplode(i); }

float pzPieChart::getNthRadialExplodeRelativeOffset(std::int32_t i) const {
    return mExplodeManager ? mExplodeManager->getNthRadialRelativeOffset(i) : 0.0f;
}
float pzPieChart::getNthDepthExplodeRelativeOffset(std::int32_t i) const {
    return mExplodeManager ? mExplodeManager->getNthDepthRelativeOffset(i) : 0.0f;
}
float pzPieChart::getMaxRadialExplodeRelativeOffset() const {
    return mExplodeManager ? mExplodeManager->getMaxRadialRelativeOffset() : 0.0f;
}
// Reports 0 for a flat pie even if depth explodes were assigned, in line with
// getNthDepthExplodeOffsetDC. The relative offset of a single slice is not limited in this way.
float pzPieChart::getMaxDepthExplodeRelativeOffset() const {
    return mExplodeManager && hasDepth() ? mExplodeManager->getMaxDepthRelativeOffset() : 0.0f;
}

void pzPieChart::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    // Paired with decreaseIndent at the end; a return added in between would leave later log
    // output indented.
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"values: ", mValues);
    pzLogFile::write(L"indices: ", mIndices);
    pzLogFile::write(L"drawingIndices: ", mDrawingIndices);
    pzLogFile::write(L"angles: ", mAngles);
    pzLogFile::write(L"startAngles: ", mStartAngles);
    pzLogFile::write(L"midAngles: ", mMidAngles);
    pzLogFile::write(L"pieDepthPercents: ", mPieDepthPercents);
    pzLogFile::write(L"pieDepthsDC: ", mPieDepthsDC);
    pzLogFile::write(L"maxPieDepth (percent, DC): ", mMaxPieDepthPercent, mMaxPieDepthDC);
    pzLogFile::write(L"outlineFlag, pieShape: ", mOutlineFlag, mPieShape);
    pzLogFile::write(L"pieFrame: ", mPieFrame[0], mPieFrame[1], mPieFrame[2], mPieFrame[3]);
    pzLogFile::write(L"pieCenter: ", mPieCenter[0], mPieCenter[1]);
    pzLogFile::write(L"pieSize: ", mPieWidth, mPieHeight);
    pzLogFile::write(L"pieInnerFrame: ", mPieInnerFrame[0], mPieInnerFrame[1], mPieInnerFrame[2], mPieInnerFrame[3]);
    pzLogFile::write(L"pieLimits: ", mPieLimits[0], mPieLimits[1], mPieLimits[2], mPieLimits[3]);
    pzLogFile::write(L"total, minValue: ", mTotal, mMinValue);
    if (mExplodeManager)
        mExplodeManager->dump(level);
    if (mAddOnChart)
        mAddOnChart->dump(level, newPath);
    for (const auto& item : mItems)
        item->dump(level);
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
