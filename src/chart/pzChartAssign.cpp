// The chart's script calls: routing by function group, the parts made on first use, their
// copies and removal, the additions and the error transfer from the parts.
#include "chart/pzChart.h"

#include "chart/pzChartTypes.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/axes/pzBackgroundManager.h"
#include "chart/data/pzDataManager.h"
#include "chart/grid/pzGridManager.h"
#include "chart/overlays/pzCurveFittingItem.h"
#include "chart/overlays/pzCurveFittingManager.h"
#include "chart/overlays/pzDropLineManager.h"
#include "chart/overlays/pzErrorBarManager.h"
#include "chart/overlays/pzMovingAverageManager.h"
#include "chart/legend/pzLegend.h"
#include "chart/styles/pzStyleManager.h"
#include "chart/types/base/pzBaseChart.h"

#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzTitle.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzLimits.h"

namespace {

// Builds a part into its slot; a shortage leaves the slot empty and answers false.
template <class Part, class Source>
bool build(std::unique_ptr<Part>& slot, Source source) {
    // The old part goes before the new one is made, so a failed build never leaves a stale part
    // behind. A source that points to the part in this very slot would be dead by the time the
    // constructor reads it.
    slot.reset();
    try {
        // The new part is complete before the slot takes it, so a constructor that throws halfway
        // leaves nothing half built in the chart.
        slot = std::make_unique<Part>(source);
        return true;
    } catch (...) {
        // Whatever was thrown ends here; callers see only false and report it as a shortage of
        // memory, with their own location text.
        slot.reset();
        return false;
    }
}

// Hands a call to a part that exists and takes its error over.
template <class Part>
void feed(pzChart& chart, Part* part, pzAssign* call) {
    // The check covers two cases: the creation just before this call failed and left the slot
    // empty, or the chart already carried an error from an earlier call. Either way the call is
    // dropped and the first error stays as it was.
    if (chart.isError() || !part)
        return;
    // The part keeps its own error state, so it has to be asked after the call; without the
    // transfer the chart would go on as if the call had succeeded.
    part->assign(call);
    if (part->isError())
        chart.setError(part->getError());
}

// Copies a part's error into the chart and answers whether there was one. A missing part counts as
// having no error, which lets the is...Error methods below run on charts that use only some of the
// parts.
template <class Part>
bool takeError(pzChart& chart, const Part* part) {
    if (!part || !part->isError())
        return false;
    chart.setError(part->getError());
    return true;
}

} // namespace

// Routing ----------------------------------------------------------------------------------

void pzChart::assign(pzAssign* call) {
    // The group index alone picks the handler; the handler or the part behind it sorts out the
    // single function. A new function group needs a case here, or its calls are silently ignored
    // by the default branch.
    switch (call->getGroupIndex()) {
    case pzFunction::kGroupCharts: assignChart(call); break;
    case pzFunction::kGroupChartOptions: assignChartOptions(call); break;
    case pzFunction::kGroupStyles: assignStyle(call); break;
    case pzFunction::kGroupData: assignData(call); break;
    case pzFunction::kGroupAxes: assignAxis(call); break;
    case pzFunction::kGroupGrids: assignGrid(call); break;
    case pzFunction::kGroupDropLines: assignDropLine(call); break;
    case pzFunction::kGroupErrorBars: assignErrorBar(call); break;
    case pzFunction::kGroupCurveFittings: assignCurveFitting(call); break;
    case pzFunction::kGroupMovingAverages: assignMovingAverage(call); break;
    case pzFunction::kGroupLegend: assignLegend(call); break;
    case pzFunction::kGroupTitle: assignTitle(call); break;
    case pzFunction::kGroupChartBackground: assignBackground(call); break;
    case pzFunction::kGroupPrimitives: assignAddition(call); break;
    default: break;   // not a chart call: nothing to do
    }
}

// A second chart function replaces the chart type; everything else of the chart stays.
void pzChart::assignChart(pzAssign* call) {
    // The old type is gone before the new one is made, so after a failure the chart has no type at
    // all rather than the previous one.
    deleteChart();
    try {
        mChartType = pzChartTypes::make(call);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/setChart/1"));
        return;
    }
    // An empty result without an exception means that no chart type came out of the call; this is
    // reported differently from a shortage of memory.
    if (!mChartType) {
        setError(pzError::kNoChartDefined, at(L"/assignChart/1"));
        return;
    }
    // Called for its side effect: an error the new chart type met while reading the call moves to
    // the chart. The answer is not needed, as nothing follows.
    isChartError();
}

void pzChart::assignChartOptions(pzAssign* call) {
    // Options belong to an existing chart type and, unlike the managers, a type cannot be made on
    // demand. A script therefore has to call its chart function before the options, or it gets
    // this error.
    if (!mChartType) {
        setError(pzError::kNoChartDefined, at(L"/assignChartOptions/1"));
        return;
    }
    mChartType->assignOptions(call);
    isChartError();
}

// This handler and the ones down to assignMovingAverage share one pattern: make the part from the
// user settings if the slot is empty, then feed it. A failed creation needs no check here, because
// it sets the chart's error and feed then drops the call.
void pzChart::assignStyle(pzAssign* call) {
    if (!mStyleManager)
        createStyleManager();
    feed(*this, mStyleManager.get(), call);
}

void pzChart::assignData(pzAssign* call) {
    if (!mDataManager)
        createDataManager();
    feed(*this, mDataManager.get(), call);
}

// The axis manager may be made before or after the chart type. If the type exists,
// createAxisManager hands its depth over at once; otherwise the axis set-up does so before it
// scales.
void pzChart::assignAxis(pzAssign* call) {
    if (!mAxisManager)
        createAxisManager();
    feed(*this, mAxisManager.get(), call);
}

void pzChart::assignGrid(pzAssign* call) {
    if (!mGridManager)
        createGridManager();
    feed(*this, mGridManager.get(), call);
}

void pzChart::assignLegend(pzAssign* call) {
    if (!mLegend)
        createLegend();
    feed(*this, mLegend.get(), call);
}

void pzChart::assignTitle(pzAssign* call) {
    if (!mTitle)
        createTitle();
    feed(*this, mTitle.get(), call);
}

void pzChart::assignBackground(pzAssign* call) {
    if (!mBackgroundManager)
        createBackgroundManager();
    feed(*this, mBackgroundManager.get(), call);
}

void pzChart::assignCurveFitting(pzAssign* call) {
    if (!mCurveFittingManager)
        createCurveFittingManager();
    feed(*this, mCurveFittingManager.get(), call);
}

void pzChart::assignDropLine(pzAssign* call) {
    if (!mDropLineManager)
        createDropLineManager();
    feed(*this, mDropLineManager.get(), call);
}

void pzChart::assignErrorBar(pzAssign* call) {
    if (!mErrorBarManager)
        createErrorBarManager();
    feed(*this, mErrorBarManager.get(), call);
}

void pzChart::assignMovingAverage(pzAssign* call) {
    if (!mMovingAverageManager)
        createMovingAverageManager();
    feed(*this, mMovingAverageManager.get(), call);
}

// Parts --------------------------------------------------------------------------------------

void pzChart::createChart(const pzBaseChart* source) {
    // Clearing comes first, so a null source is the way to end up without a chart type. The source
    // must not be this chart's own type, which is destroyed here before it could be copied.
    deleteChart();
    if (!source)
        return;
    try {
        // The copy goes through pzChartTypes because the source is known only by its base class,
        // so its concrete kind has to be found there.
        mChartType = pzChartTypes::copy(*source);
    } catch (...) {
        mChartType.reset();
        setError(pzError::kOutOfMemory, at(L"/createChart/1"));
        return;
    }
    // A copy can be made without an exception and still carry an error, so the new type is asked
    // here as well.
    isChartError();
}

// The create methods without a source make a fresh part from the user settings. They replace
// whatever the slot holds, and so the assign methods call them only on an empty slot.
void pzChart::createStyleManager() {
    if (!build(mStyleManager, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createStyleManager/1"));
}

void pzChart::createDataManager() {
    if (!build(mDataManager, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createDataManager/1"));
}

void pzChart::createAxisManager() {
    if (!build(mAxisManager, getUserSettings())) {
        setError(pzError::kOutOfMemory, at(L"/createAxisManager/1"));
        // Leaving here matters: the slot is empty after a failed build, and the depth below would
        // be set through a null pointer.
        return;
    }
    // The chart type is optional at this point, since axis functions may come first in a script.
    // The depth given here is passed again during the axis set-up, when a relative depth has been
    // worked out from the plot.
    if (mChartType)
        mAxisManager->setDepthInfo(mChartType->getDepthInfo());
}

void pzChart::createGridManager() {
    if (!build(mGridManager, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createGridManager/1"));
}

void pzChart::createBackgroundManager() {
    if (!build(mBackgroundManager, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createBackgroundManager/1"));
}

void pzChart::createCurveFittingManager() {
    if (!build(mCurveFittingManager, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createCurveFittingManager/1"));
}

void pzChart::createDropLineManager() {
    if (!build(mDropLineManager, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createDropLineManager/1"));
}

void pzChart::createErrorBarManager() {
    if (!build(mErrorBarManager, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createErrorBarManager/1"));
}

void pzChart::createMovingAverageManager() {
    if (!build(mMovingAverageManager, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createMovingAverageManager/1"));
}

void pzChart::createLegend() {
    if (!build(mLegend, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createLegend/1"));
}

void pzChart::createTitle() {
    if (!build(mTitle, getUserSettings()))
        setError(pzError::kOutOfMemory, at(L"/createTitle/1"));
}

// The create methods with a source make this chart's own copy of another chart's part. The old
// part is dropped even when the source is null, so afterwards the slot matches the source: both
// empty or both filled, unless the build failed. The source stays with its owner and must not be
// this chart's own part, which is deleted first.
void pzChart::createStyleManager(const pzStyleManager* source) {
    deleteStyleManager();
    if (source && !build(mStyleManager, source))
        setError(pzError::kOutOfMemory, at(L"/createStyleManager/2"));
}

void pzChart::createDataManager(const pzDataManager* source) {
    deleteDataManager();
    if (source && !build(mDataManager, source))
        setError(pzError::kOutOfMemory, at(L"/createDataManager/2"));
}

// No depth is passed here, unlike in the overload without a source; setUpDepthOfAxes and the polar
// and radar set-ups hand over the chart's depth before they scale the axes.
void pzChart::createAxisManager(const pzAxisManager* source) {
    deleteAxisManager();
    if (source && !build(mAxisManager, source))
        setError(pzError::kOutOfMemory, at(L"/createAxisManager/2"));
}

void pzChart::createGridManager(const pzGridManager* source) {
    deleteGridManager();
    if (source && !build(mGridManager, source))
        setError(pzError::kOutOfMemory, at(L"/createGridManager/2"));
}

void pzChart::createBackgroundManager(const pzBackgroundManager* source) {
    deleteBackgroundManager();
    if (source && !build(mBackgroundManager, source))
        setError(pzError::kOutOfMemory, at(L"/createBackgroundManager/2"));
}

namespace {

// The manager offers no copy of its own: a fresh manager takes a fit of the same series and
// kind for each of the source's, and every fit (the all-series template first) copies its
// source's settings.
bool copyFits(pzCurveFittingManager& to, const pzCurveFittingManager& from) {
    // The loop starts at 1 because index 0 is the all-series template, which the fresh manager is
    // expected to have already. For a source with three entries, the fits 1 and 2 are added and
    // the count comes to 3 again.
    for (std::int32_t i = 1; i < from.getNumOfCurveFittings(); ++i) {
        const pzCurveFittingItem* item = from.getNthCurveFitting(i);
        to.addCurveFitting(item->getSeriesIndex(), item->getType());
    }
    // The second loop pairs the fits by index, so both managers must hold the same number. The
    // count also catches a fit that was not added although no error was raised.
    if (to.isError() || to.getNumOfCurveFittings() != from.getNumOfCurveFittings())
        return false;
    // This loop starts at 0, so that the template's settings are carried over too.
    for (std::int32_t i = 0; i < from.getNumOfCurveFittings(); ++i)
        if (to.getNthCurveFitting(i)->set(from.getNthCurveFitting(i)))   // true: the copy failed
            return false;
    return true;
}

} // namespace

// Differs from its neighbours because the copy takes two steps: a fresh manager from the user
// settings, then the fits from the source.
void pzChart::createCurveFittingManager(const pzCurveFittingManager* source) {
    deleteCurveFittingManager();
    if (!source)
        return;
    // The order of the two tests matters: copyFits dereferences the slot, which is filled only if
    // build succeeded.
    if (!build(mCurveFittingManager, getUserSettings()) || !copyFits(*mCurveFittingManager, *source)) {
        // If copyFits stops midway, some fits are already in place; the whole manager is dropped
        // so the chart does not keep a partial set.
        mCurveFittingManager.reset();
        setError(pzError::kOutOfMemory, at(L"/createCurveFittingManager/2"));
    }
}

// The copies of these managers start without settings of their own, as their classes make them.
void pzChart::createDropLineManager(const pzDropLineManager* source) {
    deleteDropLineManager();
    if (source && !build(mDropLineManager, source))
        setError(pzError::kOutOfMemory, at(L"/createDropLineManager/2"));
}

void pzChart::createErrorBarManager(const pzErrorBarManager* source) {
    deleteErrorBarManager();
    if (source && !build(mErrorBarManager, source))
        setError(pzError::kOutOfMemory, at(L"/createErrorBarManager/2"));
}

void pzChart::createMovingAverageManager(const pzMovingAverageManager* source) {
    deleteMovingAverageManager();
    if (source && !build(mMovingAverageManager, source))
        setError(pzError::kOutOfMemory, at(L"/createMovingAverageManager/2"));
}

void pzChart::createLegend(const pzLegend* source) {
    deleteLegend();
    if (source && !build(mLegend, source))
        setError(pzError::kOutOfMemory, at(L"/createLegend/2"));
}

void pzChart::createTitle(const pzTitle* source) {
    deleteTitle();
    if (source && !build(mTitle, source))
        setError(pzError::kOutOfMemory, at(L"/createTitle/2"));
}

// Each delete method only empties its slot and leaves the chart's error untouched. For all parts
// but the chart type, the next script call of that group makes a new part with default settings;
// pointers to the old part are invalid from here on.
void pzChart::deleteChart() { mChartType.reset(); }
void pzChart::deleteStyleManager() { mStyleManager.reset(); }
void pzChart::deleteDataManager() { mDataManager.reset(); }
void pzChart::deleteAxisManager() { mAxisManager.reset(); }
void pzChart::deleteGridManager() { mGridManager.reset(); }
void pzChart::deleteBackgroundManager() { mBackgroundManager.reset(); }
void pzChart::deleteCurveFittingManager() { mCurveFittingManager.reset(); }
void pzChart::deleteDropLineManager() { mDropLineManager.reset(); }
void pzChart::deleteErrorBarManager() { mErrorBarManager.reset(); }
void pzChart::deleteMovingAverageManager() { mMovingAverageManager.reset(); }
void pzChart::deleteLegend() { mLegend.reset(); }
void pzChart::deleteTitle() { mTitle.reset(); }

// The adopt methods take ownership of a finished object and destroy the one held before. They do
// not look at the error state of the object, so a caller who needs it has to call isAxisError or
// isChartError afterwards.
void pzChart::adoptAxisManager(std::unique_ptr<pzAxisManager> manager) { mAxisManager = std::move(manager); }
void pzChart::adoptChart(std::unique_ptr<pzBaseChart> chart) { mChartType = std::move(chart); }

// Additions -----------------------------------------------------------------------------------

std::int32_t pzChart::getNumOfAdditions() const { return mAdditions ? mAdditions->getNumOfShapes() : 0; }

// The layer keeps ownership of the shape. The pointer is good only until the additions are
// replaced or deleted, and null is returned if there is no layer yet.
const pzGObjectOLD* pzChart::getNthAddition(std::int32_t n) const {
    return mAdditions ? mAdditions->getNthShape(n) : nullptr;
}

// More than a question: on reaching the limit it also sets the chart's error. It is asked before a
// shape is added, so with a limit of 5 a chart holding 4 additions may take one more, and one
// holding 5 may not.
bool pzChart::tooManyAdditions() {
    if (mMaxNumOfAdditions == pzLimits::kUnlimited || getNumOfAdditions() < mMaxNumOfAdditions)
        return false;
    setError(pzError::kTooManyAdditions, at(L"/tooManyAdditions/1"));
    return true;
}

// The additions are kept in a layer of their own, which already knows how to build a
// shape from a call and how to copy one by its kind; the clip is set when it is layered.
void pzChart::assignAddition(pzAssign* call) {
    // Comes before the layer is made, so a refused call changes nothing but the error.
    if (tooManyAdditions())
        return;
    try {
        if (!mAdditions) {
            // The layer needs bounds when it is built, but the plot rectangle is not used here.
            // The first two values are the lowest and the last two the highest the limits allow.
            const float unbounded[4] = {-pzLimits::kMaxFloatValue, -pzLimits::kMaxFloatValue,
                                        pzLimits::kMaxFloatValue, pzLimits::kMaxFloatValue};
            mAdditions = std::make_unique<pzLayer>(pzLayer::kAdditions, unbounded);
        }
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/assignAddition/1"));
        return;
    }
    // The layer exists at this point in any case: it was there before, was just made, or the
    // method has already returned.
    mAdditions->addShape(call);
    takeError(*this, mAdditions.get());
}

// Replaces all additions by a copy of another chart's layer; a null source just removes them. As
// with the parts, the source must not be this chart's own layer, which is deleted first.
void pzChart::setAdditions(const pzLayer* source) {
    deleteAdditions();
    if (!source)
        return;
    try {
        mAdditions = std::make_unique<pzLayer>(*source);
    } catch (...) {
        mAdditions.reset();
        setError(pzError::kOutOfMemory, at(L"/setAdditions/1"));
    }
}

void pzChart::deleteAdditions() { mAdditions.reset(); }

// Error transfer ---------------------------------------------------------------------------------

bool pzChart::isChartError() { return takeError(*this, mChartType.get()); }
bool pzChart::isStyleError() { return takeError(*this, mStyleManager.get()); }
bool pzChart::isDataError() { return takeError(*this, mDataManager.get()); }
bool pzChart::isAxisError() { return takeError(*this, mAxisManager.get()); }
bool pzChart::isGridError() { return takeError(*this, mGridManager.get()); }
bool pzChart::isBackgroundError() { return takeError(*this, mBackgroundManager.get()); }
bool pzChart::isCurveFittingError() { return takeError(*this, mCurveFittingManager.get()); }
bool pzChart::isDropLineError() { return takeError(*this, mDropLineManager.get()); }
bool pzChart::isErrorBarError() { return takeError(*this, mErrorBarManager.get()); }
bool pzChart::isMovingAverageError() { return takeError(*this, mMovingAverageManager.get()); }
bool pzChart::isLegendError() { return takeError(*this, mLegend.get()); }
bool pzChart::isTitleError() { return takeError(*this, mTitle.get()); }

bool pzChart::isAdditionError(std::int32_t i) {
    // Without a layer this is null, and takeError then answers false.
    const pzGObjectOLD* addition = getNthAddition(i);
    return takeError(*this, addition);
}

// The view asks every chart for its fits' results once the layers are built.
void pzChart::collectCurveFittingData(pzCurveFittingData* results) {
    // Without any fits the results are left exactly as the caller passed them.
    if (mCurveFittingManager && mCurveFittingManager->hasCurveFittings())
        mCurveFittingManager->collectData(results);
}
