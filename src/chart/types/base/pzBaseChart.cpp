/*
 * Keeps the state that a chart is drawn from: bounds, clip rectangles, pointers to managers it
 * does not delete, and two objects it owns, for parameters and for depth, to which most small
 * accessors forward. The set-up steps rewrite this state in place and build on one another: the
 * view clip rectangle has to be set first, the plot one is widened and cut to it, and the shadow
 * one is derived from that result. After construction, failures are recorded in the chart's error
 * object, and the isError overloads bring in those of layers, graphics objects and the layer
 * manager.
 */
#include "chart/types/base/pzBaseChart.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzGObjectOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "values/pzRect.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <typeinfo>

using Trelvin::pzAlignment;
using Trelvin::pzMath;

namespace {
void copyRect(const float* from, float* to) {
    std::copy(from, from + 4, to);
}

// A null source gives a rectangle of four zeros, so the setters below accept null. The raw-pointer
// overload above has no such check and needs room for four floats at its target.
void copyRect(const float* from, std::array<float, 4>& to) {
    if (from == nullptr)
        to.fill(0.0f);
    else
        std::copy(from, from + 4, to.begin());
}
} // namespace

// Either leaves a chart with both owned objects in place or throws. Being called from a
// constructor, the two create methods run as this class defines them.
pzBaseChart::pzBaseChart() {
    // The error object comes from the owner; without it nothing can be reported.
    if (getError() == nullptr)
        throw std::bad_alloc();
    createParameters();
    // createParameters reports a failed allocation through the error object instead of throwing.
    // It has to become an exception here, since the accessors use mParameters without a null
    // check.
    if (isError())
        throw std::runtime_error("chart type parameters");
    createDepthInfo();
    if (isError())
        throw std::runtime_error("chart type depth");
    resetOwnFields();
}

pzBaseChart::~pzBaseChart() {
    deleteParameters();
    deleteDepthInfo();
}

void pzBaseChart::createParameters() {
    // The old object goes before the new one is made, so after a failed allocation the pointer is
    // null and not stale. Ask isError before using any accessor that forwards to it.
    mParameters.reset();
    try {
        mParameters = std::make_unique<pzBaseChartParameters>();
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, location(L"createParameters", 1));
    }
}

void pzBaseChart::createDepthInfo() {
    // As with the parameters, a failure leaves null here, and hasDepth and the other depth
    // accessors would then dereference it.
    mDepthInfo.reset();
    try {
        mDepthInfo = std::make_unique<pzBaseChartDepthInfo>();
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, location(L"createDepthInfo", 1));
    }
}

void pzBaseChart::deleteParameters() {
    mParameters.reset();
}

void pzBaseChart::deleteDepthInfo() {
    mDepthInfo.reset();
}

// Names the place of an error as class, method and number joined by slashes; the method part is
// typed by hand at each call, as in createDepthInfo/1, and must be kept in step when a method is
// renamed.
std::wstring pzBaseChart::location(const wchar_t* method, int number) const {
    return mClassName + L"/" + method + L"/" + std::to_wstring(number);
}

// Touches only plain fields. The manager pointers, the user settings, the parameters and the depth
// keep their values, so setDefaults does not detach a chart from its managers.
void pzBaseChart::resetOwnFields() {
    mHasGraphBounds = false;
    mHasPlotBounds = false;
    mGraphBounds.fill(0.0f);
    mPlotBounds.fill(0.0f);
    mViewClipRect.fill(0.0f);
    mPlotClipRect.fill(0.0f);
    mShadowClipRect.fill(0.0f);
    mLabelClipRect.fill(0.0f);
    mGridShape = kGridShapeUndefined;
    mDefaultLabelLocation = pzAlignment::kTopRight;
    mDefaultLegendMarkerType = kMarkerTypeArea;
}

// Stores the pointers as given, null included. The chart does not delete them, so the managers
// have to live as long as the chart uses them.
void pzBaseChart::setReferences(pzDataManager* data, pzAxisManager* axes, pzGridManager* grids,
                                pzStyleManager* styles, pzDropLineManager* dropLines,
                                pzErrorBarManager* errorBars, pzCurveFittingManager* curveFittings,
                                pzMovingAverageManager* movingAverages) {
    mDataManager = data;
    mAxisManager = axes;
    mGridManager = grids;
    mStyleManager = styles;
    mDropLineManager = dropLines;
    mErrorBarManager = errorBars;
    mCurveFittingManager = curveFittings;
    mMovingAverageManager = movingAverages;
}

void pzBaseChart::setDefaults() {
    resetOwnFields();
}

// A null source means defaults. Otherwise both charts point to the same managers and user settings
// afterwards, while the rectangles are copied by value and can then change independently.
void pzBaseChart::setBase(const pzBaseChart* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mUserSettings = other->mUserSettings;
    setReferences(other->mDataManager, other->mAxisManager, other->mGridManager, other->mStyleManager,
                  other->mDropLineManager, other->mErrorBarManager, other->mCurveFittingManager,
                  other->mMovingAverageManager);
    mGraphBounds = other->mGraphBounds;
    mPlotBounds = other->mPlotBounds;
    mViewClipRect = other->mViewClipRect;
    mPlotClipRect = other->mPlotClipRect;
    mShadowClipRect = other->mShadowClipRect;
    mLabelClipRect = other->mLabelClipRect;
    mGridShape = other->mGridShape;
    mDefaultLabelLocation = other->mDefaultLabelLocation;
    mDefaultLegendMarkerType = other->mDefaultLegendMarkerType;
}

// ---- set-up steps ----

void pzBaseChart::setUpBasics() {
    setUpReferenceValue();
}

void pzBaseChart::setUpReferenceValue() {
    if (!getHasReferenceValue())
        return;
    pzAxisScaling* scaling = getValueScaling();
    // Scaling types up to kPercent keep their reference value, as does a chart without a value
    // scaling.
    if (scaling == nullptr || scaling->getType() <= pzAxisScaling::kPercent)
        return;
    // A reference that is already positive is kept; only zero, tiny or negative ones are replaced
    // below.
    if (getReferenceValue() >= pzMath::kEpsilon)
        return;
    // Areas, bars and lines must grow from a value the non-linear axis can place.
    double reference = 0.0;
    // The axis minimum is the first choice, then 1 if the axis reaches it, and otherwise the
    // maximum divided by the base. A minimum of 0 with a maximum of 200 gives 1; a minimum of 0
    // with a maximum of 0.5 and base 10 gives 0.05.
    if (scaling->getMinUC() >= pzMath::kEpsilon)
        reference = scaling->getMinUC();
    else if (scaling->getMaxUC() >= 1.0)
        reference = 1.0;
    else
        reference = scaling->getMaxUC() / scaling->getBase();
    // Overwrites the value in the parameters, so getReferenceValue returns the replacement from
    // now on and the value set before is gone.
    setReferenceValue(reference);
}

// Stops at the first step that leaves an error, so later steps never run on a chart in error. The
// last step is not checked here; the caller has to ask isError afterwards.
void pzBaseChart::setUpComponents() {
    setUpDropLines();
    if (isError())
        return;
    setUpErrorBars();
    if (isError())
        return;
    setUpCurveFittings();
    if (isError())
        return;
    setUpMovingAverages();
}

// Widens the plot clip rectangle so that strokes, symbols and depth at its edge are not cut off.
// It reads and writes the same field, so a second call without a new setPlotClipRect would widen
// the widened rectangle again.
void pzBaseChart::setUpPlotClipRect() {
    // A stroke is centred on its path and reaches out by half its width, hence the halves. The
    // largest one counts, not the sum: line width 4, border width 1 and symbol size 10 give a
    // margin of 5.
    float margin = 0.5f * getMaxLineWidth();
    margin = std::max(margin, 0.5f * getMaxBorderWidth());
    if (getHasSymbol())
        margin = std::max(margin, 0.5f * getMaxSymbolSize());
    std::array<float, 4> r = mPlotClipRect;
    r[0] -= margin;
    r[1] -= margin;
    r[2] += margin;
    r[3] += margin;
    if (hasDepth()) {
        // The back face of a 3-D chart lies xDepth to the left and yDepth further down.
        const float xd = getXDepth();
        const float yd = getYDepth();
        // The sign of each depth picks the side that grows, and the opposite side stays. An x
        // depth of 10 moves the left edge out by 10, and one of -10 moves the right edge out by
        // 10; a y depth of -6 moves the top up by 6.
        if (xd > 0.0f)
            r[0] -= xd;
        else
            r[2] -= xd;
        if (yd < 0.0f)
            r[1] += yd;
        else
            r[3] += yd;
    }
    r[0] -= 1.0f;
    r[1] -= 1.0f;
    r[2] += 1.0f;
    r[3] += 1.0f;
    // For a rectangle of 100, 50, 400, 300 with margin 2.5, x depth 10 and y depth -6, r is now
    // 86.5, 40.5, 403.5, 303.5. The view clip rectangle then limits it, so it must be set before
    // this step.
    pzRect::intersectRect(r.data(), mViewClipRect.data(), mPlotClipRect.data());
}

// Starts from the plot clip rectangle, so setUpPlotClipRect has to run first for the margins and
// the depth to be included.
void pzBaseChart::setUpShadowClipRect() {
    float hi = 0.0f;
    float lo = 0.0f;
    if (getHasShadow()) {
        float o[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        getMaxShadowOffsets(o);
        // The larger of the last two offsets and the smaller of the first two stand for both axes,
        // so x and y get the same distance below.
        hi = std::max(o[2], o[3]);
        lo = std::min(o[0], o[1]);
    }
    std::array<float, 4> r = mPlotClipRect;
    // No offset to the negative side: the rectangle moves by hi. A chart without shadow comes here
    // too, with hi and lo both 0, and keeps the plot clip rectangle apart from the cut to the
    // view.
    if (std::fabs(lo) < pzMath::kEpsilon) {
        pzRect::shiftRect(r.data(), hi, hi);
    } else if (hi < pzMath::kEpsilon) {
        pzRect::shiftRect(r.data(), lo, lo);
    } else {
        // Offsets to both sides cannot be met by a shift, so the larger distance is applied on all
        // sides: lo -4 and hi 3 give 4. It is negated because indentRect is to widen here.
        const float grow = std::max(-lo, hi);
        pzRect::indentRect(r.data(), -grow, -grow);
    }
    pzRect::intersectRect(r.data(), mViewClipRect.data(), mShadowClipRect.data());
}

void pzBaseChart::setUpLabelClipRect() {
    // Labels may lie outside the plot, so only the view limits them. This is a copy, and a later
    // setViewClipRect does not reach it.
    mLabelClipRect = mViewClipRect;
}

// ---- bounds and clip rects ----

void pzBaseChart::getGraphBounds(float* out) const { copyRect(mGraphBounds.data(), out); }
void pzBaseChart::getPlotBounds(float* out) const { copyRect(mPlotBounds.data(), out); }
void pzBaseChart::getViewClipRect(float* out) const { copyRect(mViewClipRect.data(), out); }
void pzBaseChart::getPlotClipRect(float* out) const { copyRect(mPlotClipRect.data(), out); }
void pzBaseChart::getShadowClipRect(float* out) const { copyRect(mShadowClipRect.data(), out); }
void pzBaseChart::getLabelClipRect(float* out) const { copyRect(mLabelClipRect.data(), out); }

// A null rectangle stores four zeros and still marks the bounds as set.
void pzBaseChart::setGraphBounds(const float* rect) {
    copyRect(rect, mGraphBounds);
    mHasGraphBounds = true;
}

void pzBaseChart::setPlotBounds(const float* rect) {
    copyRect(rect, mPlotBounds);
    mHasPlotBounds = true;
}

// The clip rectangles have no flag for being set; an unset one is four zeros, the same as one set
// from null.
void pzBaseChart::setViewClipRect(const float* rect) { copyRect(rect, mViewClipRect); }
void pzBaseChart::setPlotClipRect(const float* rect) { copyRect(rect, mPlotClipRect); }
void pzBaseChart::setShadowClipRect(const float* rect) { copyRect(rect, mShadowClipRect); }
void pzBaseChart::setLabelClipRect(const float* rect) { copyRect(rect, mLabelClipRect); }

// ---- parameters ----

std::int16_t pzBaseChart::getChartID() const { return mParameters->getChartID(); }
std::int16_t pzBaseChart::getCoordinateSystem() const { return mParameters->getCoordinateSystem(); }
std::int32_t pzBaseChart::getNumOfDimensions() const { return mParameters->getNumOfDimensions(); }
std::int32_t pzBaseChart::getNumOfIntervalAxes() const { return mParameters->getNumOfIntervalAxes(); }
std::int32_t pzBaseChart::getMinNumOfDataSeries() const { return mParameters->getMinNumOfDataSeries(); }
std::int32_t pzBaseChart::getNumOfSubValues() const { return mParameters->getNumOfSubValues(); }
bool pzBaseChart::getDoShiftIntervalValues() const { return mParameters->getDoShiftIntervalValues(); }
bool pzBaseChart::getDoShowOneSeriesPerInterval() const { return mParameters->getDoShowOneSeriesPerInterval(); }
float pzBaseChart::getStartAngle() const { return mParameters->getStartAngle(); }
float pzBaseChart::getArcAngle() const { return mParameters->getArcAngle(); }
float pzBaseChart::getInnerRadiusPercent() const { return mParameters->getInnerRadiusPercent(); }
bool pzBaseChart::getIsWedge() const { return mParameters->getIsWedge(); }
bool pzBaseChart::getGoClockwise() const { return mParameters->getGoClockwise(); }
bool pzBaseChart::getIsDoughnut() const { return mParameters->getIsDoughnut(); }
bool pzBaseChart::getHasReferenceValue() const { return mParameters->getHasReferenceValue(); }
double pzBaseChart::getReferenceValue() const { return mParameters->getReferenceValue(); }
bool pzBaseChart::getDoSplitStackedValues() const { return mParameters->getDoSplitStackedValues(); }
void pzBaseChart::setChartID(std::int16_t id) { mParameters->setChartID(id); }
void pzBaseChart::setCoordinateSystem(std::int16_t id) { mParameters->setCoordinateSystem(id); }
void pzBaseChart::setNumOfDimensions(std::int32_t n) { mParameters->setNumOfDimensions(n); }
void pzBaseChart::setNumOfIntervalAxes(std::int32_t n) { mParameters->setNumOfIntervalAxes(n); }
void pzBaseChart::setMinNumOfDataSeries(std::int32_t n) { mParameters->setMinNumOfDataSeries(n); }
void pzBaseChart::setNumOfSubValues(std::int32_t n) { mParameters->setNumOfSubValues(n); }
void pzBaseChart::setDoShiftIntervalValues(bool on) { mParameters->setDoShiftIntervalValues(on); }
void pzBaseChart::setDoShowOneSeriesPerInterval(bool on) { mParameters->setDoShowOneSeriesPerInterval(on); }
void pzBaseChart::setStartAngle(float degrees) { mParameters->setStartAngle(degrees); }
void pzBaseChart::setArcAngle(float degrees) { mParameters->setArcAngle(degrees); }
void pzBaseChart::setInnerRadiusPercent(float percent) { mParameters->setInnerRadiusPercent(percent); }
void pzBaseChart::setHasReferenceValue(bool on) { mParameters->setHasReferenceValue(on); }
// On a scaling type above kPercent, setUpReferenceValue replaces a value below kEpsilon, so a
// value meant to last has to be positive there.
void pzBaseChart::setReferenceValue(double value) { mParameters->setReferenceValue(value); }
void pzBaseChart::setDoSplitStackedValues(bool on) { mParameters->setDoSplitStackedValues(on); }

// ---- appearance ----

void pzBaseChart::assignAppearance(pzAssign* call) { mParameters->assignAppearance(call); }
void pzBaseChart::filterAppearance(const bool* filter) { mParameters->filterAppearance(filter); }
bool pzBaseChart::getHasShadow() const { return mParameters->getHasShadow(); }
bool pzBaseChart::getHasLabel() const { return mParameters->getHasLabel(); }
bool pzBaseChart::getHasSymbol() const { return mParameters->getHasSymbol(); }
bool pzBaseChart::getIsHorizontal() const { return mParameters->getIsHorizontal(); }
bool pzBaseChart::getIsStacked() const { return mParameters->getIsStacked(); }
bool pzBaseChart::getIsProportional() const { return mParameters->getIsProportional(); }
bool pzBaseChart::getIsOval() const { return mParameters->getIsOval(); }
void pzBaseChart::setHasShadow(bool on) { mParameters->setHasShadow(on); }
void pzBaseChart::setHasLabel(bool on) { mParameters->setHasLabel(on); }
void pzBaseChart::setHasSymbol(bool on) { mParameters->setHasSymbol(on); }
void pzBaseChart::setIsHorizontal(bool on) { mParameters->setIsHorizontal(on); }
void pzBaseChart::setIsStacked(bool on) { mParameters->setIsStacked(on); }
void pzBaseChart::setIsProportional(bool on) { mParameters->setIsProportional(on); }
void pzBaseChart::setIsOval(bool on) { mParameters->setIsOval(on); }

// ---- depth ----

void pzBaseChart::assignDepthInfo(pzAssign* call) { mDepthInfo->assign(call); }
bool pzBaseChart::hasDepth() const { return mDepthInfo->hasDepth(); }
float pzBaseChart::getDepth() const { return mDepthInfo->getDepth(); }
float pzBaseChart::getXDepth() const { return mDepthInfo->getXDepth(); }
float pzBaseChart::getYDepth() const { return mDepthInfo->getYDepth(); }
float pzBaseChart::getDepthAngle() const { return mDepthInfo->getDepthAngle(); }
float pzBaseChart::getTiltAngle() const { return mDepthInfo->getTiltAngle(); }
void pzBaseChart::setDepth(float xDepth, float yDepth) { mDepthInfo->setDepth(xDepth, yDepth); }
void pzBaseChart::setTiltAngle(float radians) { mDepthInfo->setTiltAngle(radians); }

// ---- error block ----

bool pzBaseChart::isError(const pzLayerManager* lm) {
    // A null manager counts as no error, so callers need not test for one first.
    if (lm == nullptr || !lm->isError())
        return false;
    setError(lm->getError());
    return true;
}

// Asking has a side effect: an error found in the layer becomes the chart's own, and the caller
// can simply return.
bool pzBaseChart::isError(const pzLayer& layer) {
    if (!layer.isError())
        return false;
    setError(layer.getError());
    return true;
}

bool pzBaseChart::isError(const pzGObjectOLD& object) {
    if (!object.isError())
        return false;
    setError(object.getError());
    return true;
}

// The level says how many layers of objects to write: 0 writes nothing, 1 only this chart's own
// fields, and 2 or more also the parameters, the depth and the error object, each with one level
// less.
void pzBaseChart::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, mClassName);
    pzLogFile::write(L"short defaultLabelLocation:    ", mDefaultLabelLocation);
    pzLogFile::write(L"short defaultLegendMarkerType: ", mDefaultLegendMarkerType);
    const auto lower = static_cast<std::int16_t>(level - 1);
    if (lower != 0) {
        mParameters->dump(lower, newPath);
        mDepthInfo->dump(lower, newPath);
        if (getError() != nullptr)
            getError()->dump(lower, newPath);
    }
    // Balances the increase above; a return added between the two would leave the rest of the log
    // indented.
    pzLogFile::decreaseIndent();
}
