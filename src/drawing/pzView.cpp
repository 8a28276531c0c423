/*
 * Builds the tree of views from script calls and passes geometry changes, hit tests and dumps down
 * it. Each call goes to assign, which picks a handler by group and returns the view that is to
 * receive the next call, so opening and closing views moves the reader up and down the tree.
 * Charts, tables and calendars are remembered by their position in mObjects, with -1 for none, and
 * later calls go to the remembered child. Failures are not thrown: they are stored as the view's
 * error, and errors of children are copied up after the call.
 */
#include "drawing/pzView.h"

#include "drawing/pzPlaceholder.h"

#include "chart/pzChart.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzLimits.h"

#include <new>

namespace {

std::wstring at(const wchar_t* suffix) { return std::wstring(pzView::kClassName) + suffix; }

} // namespace

// Construction ---------------------------------------------------------------------------

pzView::pzView(const pzUserSettings* settings) : pzCornerObject(settings) {
    rect().reset();
    if (!isError())
        createLayerManager();
}

pzView::pzView(pzView* parent, pzAssign* call, std::int16_t level)
    : pzCornerObject(call->getUserSettings()), mSubViewLevel(level) {
    rect().reset();
    // The call's own arguments start at this offset. In a parent at (100, 50), the arguments 10,
    // 20, 200, 80 give a view at (110, 70), 200 wide and 80 high, whose default pivot is its
    // centre (210, 110).
    const std::int32_t o = call->getArgumentOffset();
    setRect(parent->getLeft() + call->getFloat(o), parent->getTop() + call->getFloat(o + 1), call->getFloat(o + 2),
            call->getFloat(o + 3));
    // The script gives degrees relative to the parent, while mViewAngle holds the total in
    // radians: 45 inside a parent turned by 90 degrees gives 135 degrees, stored as about 2.356.
    // Without the argument the view takes the parent's angle.
    mViewAngle = parent->getAngle() + static_cast<float>(Trelvin::pzMath::degToRad(call->getFloat(o + 4, 0.0f)));
    mViewXPivot = getLeft() + call->getFloat(o + 5, getWidth() * 0.5f);
    mViewYPivot = getTop() + call->getFloat(o + 6, getHeight() * 0.5f);
    mParent = parent;
    rect().markStale();
    createLayerManager();
}

pzView::~pzView() {
    deleteBackground();
    mObjects.clear();
}

void pzView::createLayerManager() {
    try {
        mLayerManager = std::make_unique<pzLayerManager>(getUserSettings());
    } catch (...) {
        // mLayerManager stays null after a failure, which is why isLayerManagerError tests the
        // pointer first.
        setError(pzError::kOutOfMemory, at(L"/createLayerManager/1"));
    }
}

void pzView::setIndex(std::int32_t value) {
    pzGObjectOLD::setIndex(value);
    // Children are numbered onward from the view's own number: a view numbered 3 gives its next
    // child 4. Children already appended keep their numbers.
    mObjectCounter = value;
}

pzGObjectOLD* pzView::getNthObject(std::int32_t n) const {
    // The active indexes are -1 when nothing is open, so null here is a normal answer and callers
    // such as isObjectError rely on it.
    if (n < 0 || n >= getNumOfObjects())
        return nullptr;
    return mObjects[static_cast<std::size_t>(n)].get();
}

std::int32_t pzView::appendNumbered(std::unique_ptr<pzGObjectOLD> child) {
    mObjects.push_back(std::move(child));
    // Number and position differ: with the counter at 0, the first child gets number 1 but
    // position 0. The position is returned because the active indexes look children up by it.
    mObjects.back()->setIndex(++mObjectCounter);
    return getNumOfObjects() - 1;
}

// Error transfer -------------------------------------------------------------------------

bool pzView::isObjectError() { return isObjectError(getNumOfObjects() - 1); }

bool pzView::isObjectError(std::int32_t n) {
    const pzGObjectOLD* child = getNthObject(n);
    if (!child || !child->isError())
        return false;
    setError(child->getError());
    return true;
}

bool pzView::isBackgroundError() {
    if (!mBackground || !mBackground->isError())
        return false;
    setError(mBackground->getError());
    return true;
}

bool pzView::isLayerManagerError() {
    if (!mLayerManager || !mLayerManager->isError())
        return false;
    setError(mLayerManager->getError());
    return true;
}

bool pzView::isLayerError(const pzLayer& layer) {
    if (!layer.isError())
        return false;
    setError(layer.getError());
    return true;
}

// Routing of script calls -------------------------------------------------------------------

pzView* pzView::assign(pzAssign* call) {
    // Only the layout group can change the receiving view; every other group returns this one. A
    // group without its own case is taken as a chart call.
    switch (call->getGroupIndex()) {
    case pzFunction::kGroupLayout: return assignLayout(call);
    case pzFunction::kGroupTables: assignTable(call); break;
    case pzFunction::kGroupCalendars: assignCalendar(call); break;
    case pzFunction::kGroupBackground: assignBackground(call); break;
    case pzFunction::kGroupPrimitives: assignAdditions(call); break;
    default: assignChart(call); break;
    }
    return this;
}

pzView* pzView::assignLayout(pzAssign* call) {
    const std::int32_t o = call->getArgumentOffset();
    pzView* next = this;
    switch (call->getFnIndex()) {
    case pzFunction::kOpenDrawing:
        setRect(0.0f, 0.0f, static_cast<float>(Trelvin::pzMath::round(call->getFloat(o))),
                static_cast<float>(Trelvin::pzMath::round(call->getFloat(o + 1))));
        break;
    case pzFunction::kOpenView: openSubView(call, &next); break;
    case pzFunction::kCloseView:
        // The child view stays in its parent's list; closing only hands the following calls back
        // to the parent. The root has no parent, so closing it is an error and it goes on
        // receiving calls.
        if (mParent)
            next = mParent;
        else
            setError(pzError::kViewCloseError);
        break;
    case pzFunction::kOpenChart:
        if (hasActiveComponent())
            setError(pzError::kChartOpenError);
        else
            openChart(call);
        break;
    case pzFunction::kCloseChart:
        if (mChartIndex == -1)
            setError(pzError::kChartCloseError);
        else
            mChartIndex = -1;
        break;
    default: break;
    }
    return next;
}

void pzView::openSubView(pzAssign* call, pzView** next) {
    if (hasActiveComponent()) {
        setError(pzError::kViewOpenError);
        return;
    }
    // The root has level 0 and each sub-view one more than its parent, so a view already at the
    // limit cannot open another.
    if (mSubViewLevel >= pzLimits::kMaxSubViewLevels) {
        setError(pzError::kTooManySubViews, at(L"/tooManySubViews/1"));
        return;
    }
    try {
        auto view = std::make_unique<pzView>(this, call, static_cast<std::int16_t>(mSubViewLevel + 1));
        // The plain pointer is taken before ownership moves into mObjects. It stays valid when
        // that vector grows, since only the owning pointers are relocated.
        pzView* created = view.get();
        appendNumbered(std::move(view));
        *next = created;   // a failure inside the new view stays there, where the reader finds it
    } catch (...) {
        // The caller's next view is untouched here, so after a failure the script continues on
        // this view.
        setError(pzError::kOutOfMemory, at(L"/assignLayout/1"));
    }
}

// OpenChart in a script carries no rectangle: such a chart fills the view, as an implicit
// chart does, instead of starting 0 wide and failing at layout. A caller that hands a
// rectangle places the chart relative to this view's top-left corner.
void pzView::openChart(pzAssign* call) {
    const std::int32_t o = call->getArgumentOffset();
    pzChart* chart = nullptr;
    if (!appendChart(call, L"/assignLayout/2", &chart))
        return;
    chart->setHasFixedPlotArea(call->getBoolean(o + 4, false));
    // Fewer than four arguments count as no rectangle at all, even if some were given. With 10,
    // 20, 300, 200 in a view at (100, 50), the chart lies at (110, 70).
    if (call->getNumOfArguments() - o < 4)
        chart->setBounds(getLeft(), getTop(), getWidth(), getHeight());
    else
        chart->setBounds(getLeft() + call->getFloat(o), getTop() + call->getFloat(o + 1), call->getFloat(o + 2),
                         call->getFloat(o + 3));
}

bool pzView::appendChart(pzAssign* call, const wchar_t* location, pzChart** created) {
    try {
        auto chart = std::make_unique<pzChart>(call->getUserSettings());
        *created = chart.get();
        // The index changes only once the append has succeeded, so running out of memory leaves no
        // chart marked active. A chart that was appended but reports an error of its own stays
        // active, though the answer is false.
        mChartIndex = appendNumbered(std::move(chart));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(location));
        return false;
    }
    return !isActiveChartError();
}

// A chart call outside an open chart makes a chart that fills the view; it stays active
// until CloseChart.
void pzView::assignChart(pzAssign* call) {
    if (mChartIndex == -1) {
        // The limit matters only when a child has to be created; calls to a chart that is already
        // open pass regardless of the count.
        if (tooManyObjects())
            return;
        pzChart* chart = nullptr;
        if (!appendChart(call, L"/assignChart/1", &chart))
            return;
        chart->setHasFixedPlotArea(false);
        chart->setBounds(getLeft(), getTop(), getWidth(), getHeight());
    }
    // The cast relies on mChartIndex naming a child made by appendChart.
    static_cast<pzChart*>(getActiveChart())->assign(call);
    // Called for its effect: it copies an error from the chart into the view, where the reader
    // looks for it.
    isActiveChartError();
}

template <class Placeholder>
void pzView::assignPlaceholder(pzAssign* call, std::int32_t& activeIndex, const wchar_t* location) {
    // activeIndex refers to the view's own table or calendar index, so setting it below makes
    // later calls reach the same placeholder instead of creating a new one.
    if (activeIndex == -1) {
        if (tooManyObjects())
            return;
        try {
            auto placeholder = std::make_unique<Placeholder>(call->getUserSettings());
            placeholder->setRect(rect().getXVector(), rect().getYVector());
            activeIndex = appendNumbered(std::move(placeholder));
        } catch (...) {
            setError(pzError::kOutOfMemory, at(location));
            return;
        }
    }
    // The index must belong to the same Placeholder type, as the cast is unchecked; each caller
    // therefore passes its own index.
    static_cast<Placeholder*>(getNthObject(activeIndex))->assign(call);
    isObjectError(activeIndex);
}

void pzView::assignTable(pzAssign* call) { assignPlaceholder<pzTable>(call, mTableIndex, L"/assignTable/1"); }

void pzView::assignCalendar(pzAssign* call) {
    assignPlaceholder<pzCalendar>(call, mCalendarIndex, L"/assignCalendar/1");
}

bool pzView::tooManyObjects() {
    // Asked before a child is added, so a limit of 100 still admits the hundredth and refuses the
    // next. Only direct children count, not those inside sub-views.
    if (pzLimits::kMaxNumOfObjects == pzLimits::kUnlimited || getNumOfObjects() < pzLimits::kMaxNumOfObjects)
        return false;
    setError(pzError::kTooManyObjects, at(L"/tooManyObjects/1"));
    return true;
}

// Rotation and interactive operations -----------------------------------------------------

void pzView::setRotation(float angle, float xPivot, float yPivot) {
    // These replace the former angle and pivot rather than adding to them, and the angle is in
    // radians like the one the constructor computes. Children are not turned here.
    mViewAngle = angle;
    mViewXPivot = xPivot;
    mViewYPivot = yPivot;
    rect().markStale();
}

template <class Change>
void pzView::changeGeometry(Change change) {
    // The main view's background is left out, so it stays in place while the content moves.
    if (mBackground && !isMainView())
        change(*mBackground);
    for (auto& child : mObjects)
        change(*child);
    // The children have changed, so bounds computed earlier no longer hold and must be worked out
    // again.
    rect().markStale();
}

void pzView::transform(const pzTransform2DOLD* t) {
    changeGeometry([t](pzGObjectOLD& o) { o.transform(t); });
}

void pzView::translate(float dx, float dy) {
    changeGeometry([dx, dy](pzGObjectOLD& o) { o.translate(dx, dy); });
}

void pzView::translate(float d, bool horizontal) {
    changeGeometry([d, horizontal](pzGObjectOLD& o) { o.translate(d, horizontal); });
}

void pzView::rotate(float angle, float cx, float cy) {
    // When doRotate turns the angle down, neither the children nor the stale mark are touched.
    if (doRotate(angle))
        changeGeometry([angle, cx, cy](pzGObjectOLD& o) { o.rotate(angle, cx, cy); });
}

void pzView::rotate(float angle) {
    if (doRotate(angle))
        changeGeometry([angle](pzGObjectOLD& o) { o.rotate(angle); });
}

void pzView::flip(std::int16_t kind, float cx, float cy) {
    changeGeometry([kind, cx, cy](pzGObjectOLD& o) { o.flip(kind, cx, cy); });
}

void pzView::flip(std::int16_t kind) {
    changeGeometry([kind](pzGObjectOLD& o) { o.flip(kind); });
}

bool pzView::getSpecs(pzObjectSpecs* specs) {
    if (specs->contains(getBounds())) {
        // Children are asked from last to first, so where two overlap the later one in the script
        // answers. The background comes after them, and the view reports itself only when none of
        // these took the hit.
        for (auto it = mObjects.rbegin(); it != mObjects.rend(); ++it)
            if ((*it)->getSpecs(specs))
                return true;
        if (mBackground && mBackground->getSpecs(specs))
            return true;
    }
    if (!contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(static_cast<std::int16_t>(getID()));
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void pzView::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzView");
    // The rectangle and bounds are reached through members that a const view cannot call, hence
    // the cast.
    auto& self = const_cast<pzView&>(*this);
    const auto& x = self.rect().getXs();
    const auto& y = self.rect().getYs();
    pzLogFile::write("float x[4]:         ", x[0], x[1], x[2], x[3]);
    pzLogFile::write("float y[4]:         ", y[0], y[1], y[2], y[3]);
    pzLogFile::write("float viewAngle:    ", mViewAngle);
    pzLogFile::write("float viewXPivot:   ", mViewXPivot);
    pzLogFile::write("float viewYPivot:   ", mViewYPivot);
    pzLogFile::write("short subViewLevel: ", mSubViewLevel);
    pzLogFile::write("long  chartIndex:   ", mChartIndex);
    pzLogFile::write("long  tableIndex:   ", mTableIndex);
    pzLogFile::write("long  calendarIndex:", mCalendarIndex);
    const float* b = self.getBounds();
    pzLogFile::write("float bounds[4]:    ", b[0], b[1], b[2], b[3]);
    pzLogFile::write("bool  doRecalcBounds: ", self.rect().needsRecalc());
    pzLogFile::write("Num of objects: ", getNumOfObjects());
    // Each level passes on one less and a view stops at 0: a depth of 2 writes this view and its
    // direct sub-views, but not the views inside those.
    const auto childDepth = static_cast<std::int16_t>(depth - 1);
    for (const auto& child : mObjects)
        child->dump(childDepth, scope.getPath());
    if (mBackground)
        mBackground->dump(childDepth, scope.getPath());
    pzCornerObject::dump(childDepth, scope.getPath());
}
