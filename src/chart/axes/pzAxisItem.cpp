/*
 * Implements a chart axis that owns its line, title, major and minor tick marks and up to three
 * scalings, and copies, configures and dumps them. Parts are built through makePart, which turns a
 * thrown exception into a false result; the caller then records an error on the item, and
 * multi-step methods test isError() before going on. The constructors turn a recorded error into
 * std::bad_alloc. Script calls enter through assign, which routes them by function index to a part
 * or to the item's own options, making missing tick marks and titles on the way.
 */
#include "chart/axes/pzAxisItem.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisLabel.h"
#include "chart/axes/pzAxisPartError.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzAxisTickMarks.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzLimits.h"

#include <new>

namespace {

// A part made from a factory; a failed allocation or construction leaves none.
template <class Part, class Make>
bool makePart(std::unique_ptr<Part>& part, Make make) {
    // The old part is released before the factory runs, so a failure leaves the pointer empty
    // rather than holding the previous part. For the same reason the factory must not copy from
    // the part being replaced.
    part.reset();
    try {
        part = make();
        return true;
    } catch (...) {
        // The kind of exception is lost here; the callers in this class report each such failure
        // as out of memory.
        return false;
    }
}

} // namespace

// The settings pointer is stored, not copied, and is used again whenever a part is made later, so
// the settings must outlive the item.
pzAxisItem::pzAxisItem(const pzUserSettings* settings) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    // setDefaults records a failed part as an error instead of throwing, hence the second test
    // after it.
    setDefaults();
    if (isError())
        throw std::bad_alloc();
}

// Delegation first builds a complete default item, whose parts set() then replaces with copies. A
// null source gives an item with null settings and default values.
pzAxisItem::pzAxisItem(const pzAxisItem* other)
    : pzAxisItem(other != nullptr ? other->mUserSettings : nullptr) {
    set(other);
    // The delegated constructor has finished by now, so throwing here still runs the destructor
    // and frees the parts.
    if (isError())
        throw std::bad_alloc();
}

// The parts go in the order line, title, major and minor marks, the three scalings.
pzAxisItem::~pzAxisItem() {
    // Explicit resets fix the order; left to the compiler, members would go in reverse order of
    // declaration.
    mAxisLine.reset();
    mAxisLabel.reset();
    mMajorTickMarks.reset();
    mMinorTickMarks.reset();
    mScaling.reset();
    mHScaling.reset();
    mVScaling.reset();
}

// The location text is class, method and number joined by slashes. In the create methods, 1 marks
// a part built from the settings and 2 one copied from another part, as in "/createAxisLine/2".
void pzAxisItem::setMemoryError(const wchar_t* method, int number) {
    setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number));
}

// Resets the item's values and makes a fresh line, major marks and main scaling. The title, minor
// marks and the horizontal and vertical scalings are not made here; they appear when a setter, a
// copy or a script call needs them.
void pzAxisItem::setDefaults() {
    mAxisIndex = kDefaultAxisIndex;
    mAxisType = kDefaultAxisType;
    mDoRelocateAxis = kDefaultDoRelocateAxis;
    mAxisLocation = kDefaultAxisLocation;
    mMirrorConstant = kDefaultMirrorConstant;
    mPhi = 0.0f;
    mNumOfRadialMinorIntervals = 1;
    mDoRecalcBounds = true;
    // The first two entries start at the largest value and the last two at its negative, an
    // inverted box that holds no point. mDoRecalcBounds is set along with it.
    for (int i = 0; i < 2; ++i) {
        mBounds[i] = pzLimits::kMaxFloatValue;
        mBounds[i + 2] = -pzLimits::kMaxFloatValue;
    }
    if (!isError())
        createAxisLine();
    if (!isError())
        createMajorTickMarks();
    if (!isError())
        createScaling();
}

// Copies plain values first, then part by part, stopping at the first error. After an early return
// the item is a mix: the parts already handled are new, while the later parts, the bounds and mPhi
// are still the old ones.
void pzAxisItem::set(const pzAxisItem* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // Must come before the parts: setAxisLabel and the scaling setters may create a missing part
    // from mUserSettings.
    mUserSettings = other->mUserSettings;
    mDepthInfo = other->mDepthInfo;
    mAxisIndex = other->mAxisIndex;
    mAxisType = other->mAxisType;
    mDoRelocateAxis = other->mDoRelocateAxis;
    mAxisLocation = other->mAxisLocation;
    mMirrorConstant = other->mMirrorConstant;
    createAxisLine(other->mAxisLine.get());
    // This tests the item's error state, not just the last step, so an error recorded earlier also
    // ends the copy here.
    if (isError())
        return;
    // The null case is handled apart because setAxisLabel would make a title even for a null
    // source, and the copy would then have one that the source lacks.
    if (other->mAxisLabel == nullptr) {
        mAxisLabel.reset();
    } else {
        setAxisLabel(other->mAxisLabel.get());
        if (isError())
            return;
    }
    createMajorTickMarks(other->mMajorTickMarks.get());
    if (isError())
        return;
    createMinorTickMarks(other->mMinorTickMarks.get());
    if (isError())
        return;
    createScaling(other->mScaling.get());
    if (isError())
        return;
    // As with the title, a null source must remove the scaling, since setHScaling would create
    // one.
    if (other->mHScaling == nullptr)
        mHScaling.reset();
    else
        setHScaling(other->mHScaling.get());
    if (isError())
        return;
    if (other->mVScaling == nullptr)
        mVScaling.reset();
    else
        setVScaling(other->mVScaling.get());
    if (isError())
        return;
    // The flag and the bounds it belongs to are copied together, so a source with current bounds
    // gives a copy that need not compute them again.
    mDoRecalcBounds = other->mDoRecalcBounds;
    mNumOfRadialMinorIntervals = other->mNumOfRadialMinorIntervals;
    mPhi = other->mPhi;
    std::copy(other->mBounds, other->mBounds + 4, mBounds);
}

// ---- owned parts ------------------------------------------------------------------------

void pzAxisItem::createAxisLine() {
    if (!makePart(mAxisLine, [this] { return std::make_unique<pzLine2DOLD>(mUserSettings); }))
        setMemoryError(L"createAxisLine", 1);
}

// Replaces the line with a copy of the given one; null removes it and is not an error. The other
// create methods that take a source follow the same pattern.
void pzAxisItem::createAxisLine(const pzLine2DOLD* line) {
    if (line == nullptr) {
        mAxisLine.reset();
        return;
    }
    if (!makePart(mAxisLine, [line] { return std::make_unique<pzLine2DOLD>(line); }))
        setMemoryError(L"createAxisLine", 2);
}

void pzAxisItem::deleteAxisLine() { mAxisLine.reset(); }

void pzAxisItem::deleteAxisLabel() { mAxisLabel.reset(); }

// Starts from a new line made from the settings and copies into that, so the previous line object
// is gone and pointers to it are no longer valid. The argument must not be the item's own line.
void pzAxisItem::setAxisLine(const pzLine2DOLD* line) {
    createAxisLine();
    if (isError())
        return;
    mAxisLine->set(line);
    isAxisLineError();
}

void pzAxisItem::createAxisLabel() {
    if (!makePart(mAxisLabel, [this] { return std::make_unique<pzAxisLabel>(mUserSettings); }))
        setMemoryError(L"createAxisLabel", 1);
}

void pzAxisItem::createAxisLabel(const pzAxisLabel* label) {
    if (label == nullptr) {
        mAxisLabel.reset();
        return;
    }
    if (!makePart(mAxisLabel, [label] { return std::make_unique<pzAxisLabel>(label); }))
        setMemoryError(L"createAxisLabel", 2);
}

// Keeps an existing title and copies into it; makes one first when there is none.
void pzAxisItem::setAxisLabel(const pzAxisLabel* label) {
    if (mAxisLabel == nullptr) {
        createAxisLabel();
        if (isError())
            return;
    }
    mAxisLabel->set(label);
    isAxisLabelError();
}

// The kind passed to the constructor, kMajor here and kMinor for the minor marks, is the only
// difference between the two default forms.
void pzAxisItem::createMajorTickMarks() {
    if (!makePart(mMajorTickMarks,
                  [this] { return std::make_unique<pzAxisTickMarks>(mUserSettings, pzAxisScaling::kMajor); }))
        setMemoryError(L"createMajorTickMarks", 1);
}

void pzAxisItem::createMajorTickMarks(const pzAxisTickMarks* tickMarks) {
    if (tickMarks == nullptr) {
        mMajorTickMarks.reset();
        return;
    }
    if (!makePart(mMajorTickMarks, [tickMarks] { return std::make_unique<pzAxisTickMarks>(tickMarks); }))
        setMemoryError(L"createMajorTickMarks", 2);
}

// Replaces the marks as setAxisLine replaces the line, so the source must not be the item's own
// marks.
void pzAxisItem::setMajorTickMarks(const pzAxisTickMarks* tickMarks) {
    createMajorTickMarks();
    if (isError())
        return;
    mMajorTickMarks->set(tickMarks);
    isMajorTickMarksError();
}

void pzAxisItem::deleteMajorTickMarks() { mMajorTickMarks.reset(); }

void pzAxisItem::createMinorTickMarks() {
    if (!makePart(mMinorTickMarks,
                  [this] { return std::make_unique<pzAxisTickMarks>(mUserSettings, pzAxisScaling::kMinor); }))
        setMemoryError(L"createMinorTickMarks", 1);
}

void pzAxisItem::createMinorTickMarks(const pzAxisTickMarks* tickMarks) {
    if (tickMarks == nullptr) {
        mMinorTickMarks.reset();
        return;
    }
    if (!makePart(mMinorTickMarks, [tickMarks] { return std::make_unique<pzAxisTickMarks>(tickMarks); }))
        setMemoryError(L"createMinorTickMarks", 2);
}

void pzAxisItem::setMinorTickMarks(const pzAxisTickMarks* tickMarks) {
    createMinorTickMarks();
    if (isError())
        return;
    mMinorTickMarks->set(tickMarks);
    isMinorTickMarksError();
}

void pzAxisItem::deleteMinorTickMarks() { mMinorTickMarks.reset(); }

void pzAxisItem::createScaling() {
    if (!makePart(mScaling, [this] { return std::make_unique<pzAxisScaling>(mUserSettings); }))
        setMemoryError(L"createScaling", 1);
}

void pzAxisItem::createScaling(const pzAxisScaling* scaling) {
    if (scaling == nullptr) {
        mScaling.reset();
        return;
    }
    if (!makePart(mScaling, [scaling] { return std::make_unique<pzAxisScaling>(scaling); }))
        setMemoryError(L"createScaling", 2);
}

// Unlike the two setters below, this swaps the object, and null leaves the item without a main
// scaling.
void pzAxisItem::setScaling(const pzAxisScaling* scaling) { createScaling(scaling); }

void pzAxisItem::deleteScaling() { mScaling.reset(); }

void pzAxisItem::createHScaling() {
    if (!makePart(mHScaling, [this] { return std::make_unique<pzAxisScaling>(mUserSettings); }))
        setMemoryError(L"createHScaling", 1);
}

void pzAxisItem::createVScaling() {
    if (!makePart(mVScaling, [this] { return std::make_unique<pzAxisScaling>(mUserSettings); }))
        setMemoryError(L"createVScaling", 1);
}

// An existing scaling is kept and overwritten, so pointers to it stay valid. One is created only
// when there is none.
void pzAxisItem::setHScaling(const pzAxisScaling* scaling) {
    if (mHScaling == nullptr) {
        createHScaling();
        if (isError())
            return;
    }
    mHScaling->set(scaling);
    isHScalingError();
}

void pzAxisItem::setVScaling(const pzAxisScaling* scaling) {
    if (mVScaling == nullptr) {
        createVScaling();
        if (isError())
            return;
    }
    mVScaling->set(scaling);
    isVScalingError();
}

void pzAxisItem::deleteHScaling() { mHScaling.reset(); }

void pzAxisItem::deleteVScaling() { mVScaling.reset(); }

// ---- script calls ----------------------------------------------------------------------

void pzAxisItem::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    // The part receives the whole call, not just its arguments, so it can tell apart the several
    // functions that lead to it.
    switch (call->getFnIndex()) {
    case pzFunction::kScaling:
        mScaling->assign(call);
        isScalingError();
        break;
    case pzFunction::kScalingOptions:
        mScaling->assignOptions(call);
        isScalingError();
        break;
    case pzFunction::kAxisLine:
        mAxisLine->assign(call);
        isAxisLineError();
        break;
    // The ticks themselves and their label texts, style, options and background belong to one tick
    // mark object, so these five share a route.
    case pzFunction::kAxisMajorTicks:
    case pzFunction::kAxisMajorTickLabelTexts:
    case pzFunction::kAxisMajorTickLabelStyle:
    case pzFunction::kAxisMajorTickLabelOptions:
    case pzFunction::kAxisMajorTickLabelBackground:
        assignTickMarks(call, true);
        break;
    case pzFunction::kAxisMinorTicks:
    case pzFunction::kAxisMinorTickLabelTexts:
    case pzFunction::kAxisMinorTickLabelStyle:
    case pzFunction::kAxisMinorTickLabelOptions:
    case pzFunction::kAxisMinorTickLabelBackground:
        assignTickMarks(call, false);
        break;
    case pzFunction::kAxisLabelText:
    case pzFunction::kAxisLabelStyle:
    case pzFunction::kAxisLabelOptions:
    case pzFunction::kAxisLabelBackground:
        assignAxisLabel(call);
        break;
    case pzFunction::kAxisOptions:
        assignOptions(call);
        break;
    // Functions that do not concern an axis item are ignored without recording an error.
    default:
        break;
    }
}

// Creates the marks on first use. Minor marks are absent by default and major ones may have been
// deleted, so a script call can bring either back.
void pzAxisItem::assignTickMarks(pzAssign* call, bool major) {
    if (major) {
        if (mMajorTickMarks == nullptr) {
            createMajorTickMarks();
            if (isError())
                return;
        }
        mMajorTickMarks->assign(call);
        isMajorTickMarksError();
        return;
    }
    if (mMinorTickMarks == nullptr) {
        createMinorTickMarks();
        if (isError())
            return;
    }
    mMinorTickMarks->assign(call);
    isMinorTickMarksError();
}

// A new item has no title, so the first title call makes it and later calls change the same
// object.
void pzAxisItem::assignAxisLabel(pzAssign* call) {
    if (mAxisLabel == nullptr) {
        createAxisLabel();
        if (isError())
            return;
    }
    mAxisLabel->assign(call);
    isAxisLabelError();
}

// The three options sit side by side from the call's argument offset: with an offset of 2 they are
// arguments 2, 3 and 4. The defaults are the ones setDefaults uses.
void pzAxisItem::assignOptions(pzAssign* call) {
    const std::int32_t off = call->getArgumentOffset();
    mAxisLocation = call->getShort(off, kDefaultAxisLocation);
    mDoRelocateAxis = call->getBoolean(off + 1, kDefaultDoRelocateAxis);
    mMirrorConstant = call->getShort(off + 2, kDefaultMirrorConstant);
}

// ---- queries ---------------------------------------------------------------------------

bool pzAxisItem::getDoReverseScaling() const { return mScaling != nullptr && mScaling->getDoReverseScaling(); }

// Tells whether the line would leave a mark: it must be visible with stroke and border switched
// on, and also have a visible stroke and a paint that is not transparent.
bool pzAxisItem::hasAxisLine() const {
    if (mAxisLine == nullptr || !mAxisLine->getIsVisible() || !mAxisLine->hasStroke() || !mAxisLine->hasBorder())
        return false;
    const pzStrokeOLD* stroke = mAxisLine->getBorderStroke();
    const pzPaintOLD* paint = mAxisLine->getBorderPaint();
    return stroke != nullptr && stroke->isVisible() && paint != nullptr && !paint->isTransparent();
}

// Does not look at visibility, so a hidden line with a border stroke still reports its width.
// Combine with hasAxisLine when only a drawn line should count.
float pzAxisItem::getAxisWidth() const {
    if (mAxisLine == nullptr || mAxisLine->getBorderStroke() == nullptr)
        return 0.0f;
    return mAxisLine->getBorderStroke()->getLineWidth();
}

// Point must have room for two floats. Without marks both become 0, which a caller cannot tell
// from a real position at the origin.
void pzAxisItem::getMajorTickMarkDC(std::int32_t i, float* point) const {
    if (mMajorTickMarks == nullptr) {
        point[0] = point[1] = 0.0f;
        return;
    }
    mMajorTickMarks->getTickMarkDC(i, point);
}

void pzAxisItem::getMinorTickMarkDC(std::int32_t i, float* point) const {
    if (mMinorTickMarks == nullptr) {
        point[0] = point[1] = 0.0f;
        return;
    }
    mMinorTickMarks->getTickMarkDC(i, point);
}

// ---- errors ----------------------------------------------------------------------------

bool pzAxisItem::isAxisLineError() { return takePartError(*this, mAxisLine.get()); }
// These checks run right after a part was changed. The pointer may be null when the part is
// absent, and it is passed on as it is.
bool pzAxisItem::isAxisLabelError() { return takePartError(*this, mAxisLabel.get()); }
bool pzAxisItem::isMajorTickMarksError() { return takePartError(*this, mMajorTickMarks.get()); }
bool pzAxisItem::isMinorTickMarksError() { return takePartError(*this, mMinorTickMarks.get()); }
bool pzAxisItem::isScalingError() { return takePartError(*this, mScaling.get()); }
bool pzAxisItem::isHScalingError() { return takePartError(*this, mHScaling.get()); }
bool pzAxisItem::isVScalingError() { return takePartError(*this, mVScaling.get()); }
// The layer is not owned by the item; the caller hands it in for the same check.
bool pzAxisItem::isLayerError(const pzLayer& layer) { return takePartError(*this, &layer); }

// Writes the item's values, then its parts one level lower. With level 2 the parts get 1; level 0
// writes nothing. Only an exact 0 stops it, so a negative level writes too.
void pzAxisItem::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzAxisItem");
    pzLogFile::write("long  axisIndex:      ", mAxisIndex);
    pzLogFile::write("short axisType:       ", mAxisType);
    pzLogFile::write("bool  doRelocateAxis: ", mDoRelocateAxis);
    pzLogFile::write("short axisLocation:   ", mAxisLocation);
    pzLogFile::write("short mirrorConstant: ", mMirrorConstant);
    pzLogFile::write("float phi:            ", mPhi);
    pzLogFile::write("bool  doRecalcBounds: ", mDoRecalcBounds);
    pzLogFile::write("float bounds[4]:      ", 4, mBounds);
    const auto lower = static_cast<std::int16_t>(level - 1);
    // This refers to the path held by scope, which therefore has to live until the last part has
    // been dumped.
    const std::wstring& at = scope.getPath();
    if (mAxisLine != nullptr)
        mAxisLine->dump(lower, at);
    if (mAxisLabel != nullptr)
        mAxisLabel->dump(lower, at);
    if (mMajorTickMarks != nullptr)
        mMajorTickMarks->dump(lower, at);
    if (mMinorTickMarks != nullptr)
        mMinorTickMarks->dump(lower, at);
    if (mScaling != nullptr)
        mScaling->dump(lower, at);
    if (mHScaling != nullptr)
        mHScaling->dump(lower, at);
    if (mVScaling != nullptr)
        mVScaling->dump(lower, at);
    if (getError() != nullptr)
        getError()->dump(lower, at);
}
