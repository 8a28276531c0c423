/*
 * Keeps the kind, size and look of one series' error bars and computes their lengths. Parallel
 * arrays are indexed by direction: plus x, minus x, plus y, minus y. Script calls enter through
 * assign, whose readers fill these arrays, the two line styles and the 2-D shape; setUpErrorValues
 * later combines them with the series' data into one error per direction. Values taken from the
 * data are 0 until a data manager is set. Failures are stored as the object's error, and the
 * constructors turn them into std::bad_alloc.
 */
#include "chart/overlays/pzErrorBars.h"

#include "chart/data/pzDataManager.h"
#include "chart/overlays/pzOverlayLines.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <new>

pzErrorBars::pzErrorBars(const pzUserSettings* settings, std::int32_t seriesIndex) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    setDefaults();
    if (isError())
        throw std::bad_alloc();
    // Must come after setDefaults, which resets the index to kDefaultSeriesIndex.
    mSeriesIndex = seriesIndex;
}

// A null source gives the defaults, as set does. An error stored in the source is taken over by
// set and therefore ends in std::bad_alloc here.
pzErrorBars::pzErrorBars(const pzErrorBars* other) {
    if (isError())
        throw std::bad_alloc();
    set(other);
    if (isError())
        throw std::bad_alloc();
}

pzErrorBars::~pzErrorBars() = default;

// Builds the place text of an error from class, method and number. The number tells overloads
// apart: createXErrorBar has 1 for the default line and 2 for the copy.
std::wstring pzErrorBars::at(const wchar_t* method, int number) const {
    return std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number);
}

// A new set draws nothing until a call switches a direction or the 2-D shape on: the
// readers' defaults are not the object's.
void pzErrorBars::setDefaults() {
    // Each style is checked before the next is made. After a failure the method returns early, and
    // the plain fields below keep their earlier values.
    createXErrorBar();
    if (isError())
        return;
    createYErrorBar();
    if (isError())
        return;
    createErrorShape2D();
    if (isError())
        return;
    mShape2D = kNoneShape2D;
    mErrorType = {};
    mShowCapsOnly = {};
    mStdDevFactor = {};
    mPercentFactor = {};
    mConstantFactor = {};
    mCapLengthDC.fill(kDefaultCapLengthDC);
    mSeriesIndex = kDefaultSeriesIndex;
    deleteUserDefinedValues();
}

void pzErrorBars::set(const pzErrorBars* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Without this test, copying an object to itself would destroy its styles below before they
    // could be copied.
    if (other == this)
        return;
    mUserSettings = other->mUserSettings;
    mDataManager = other->mDataManager;
    mAxisManager = other->mAxisManager;
    // A source in error passes its error on and the copy ends here, with this object's own styles
    // and values still in place but the borrowed pointers already replaced.
    if (other->getError() != nullptr)
        setError(other->getError());
    if (isError())
        return;
    // Everything owned is dropped first, because a style that the source lacks must be missing
    // here too and the lines below copy only what exists.
    mXErrorBar.reset();
    mYErrorBar.reset();
    mErrorShape2D.reset();
    deleteUserDefinedValues();
    mSeriesIndex = other->mSeriesIndex;
    mShape2D = other->mShape2D;
    mErrorType = other->mErrorType;
    mStdDevFactor = other->mStdDevFactor;
    mPercentFactor = other->mPercentFactor;
    mConstantFactor = other->mConstantFactor;
    mShowCapsOnly = other->mShowCapsOnly;
    mCapLengthDC = other->mCapLengthDC;
    if (other->mXErrorBar)
        createXErrorBar(other->mXErrorBar.get());
    if (other->mYErrorBar)
        createYErrorBar(other->mYErrorBar.get());
    if (other->mErrorShape2D)
        createErrorShape2D(other->mErrorShape2D.get());
    // Stops at the first list that cannot be copied; the lists after it stay empty.
    for (std::int16_t d = 0; d < 4 && !isError(); ++d)
        createUserDefinedValues(d, other->mUserDefinedValues[static_cast<std::size_t>(d)]);
}

// The new line is checked for an error of its own before it is moved into place. Any failure
// therefore leaves line null with the error set, and callers must test isError before they use the
// pointer.
void pzErrorBars::createDefaultBar(std::unique_ptr<pzLine2DOLD>& line, const wchar_t* method) {
    line.reset();
    try {
        auto fresh = pzMakeOverlayLine(mUserSettings, kDefaultLineWidth, kDefaultLineColor, kDefaultLinePattern);
        if (fresh->isError()) {
            setError(fresh->getError());
            return;
        }
        line = std::move(fresh);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(method, 1));
    }
}

// The old line is destroyed before the copy is made, so source must not be the line that is being
// replaced.
void pzErrorBars::createBarCopy(std::unique_ptr<pzLine2DOLD>& line, const pzLine2DOLD* source,
                                const wchar_t* method) {
    line.reset();
    try {
        line = std::make_unique<pzLine2DOLD>(source);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(method, 2));
    }
}

void pzErrorBars::createXErrorBar() { createDefaultBar(mXErrorBar, L"createXErrorBar"); }
void pzErrorBars::createYErrorBar() { createDefaultBar(mYErrorBar, L"createYErrorBar"); }
void pzErrorBars::createXErrorBar(const pzLine2DOLD* line) { createBarCopy(mXErrorBar, line, L"createXErrorBar"); }
void pzErrorBars::createYErrorBar(const pzLine2DOLD* line) { createBarCopy(mYErrorBar, line, L"createYErrorBar"); }

void pzErrorBars::createErrorShape2D() {
    mErrorShape2D.reset();
    try {
        // The path gets its stroke and paints and is checked while still local, so mErrorShape2D
        // is either complete or null.
        auto path = std::make_unique<pzPath2DOLD>(mUserSettings);
        const pzBasicStroke stroke(kDefaultBorderWidth);
        path->setBorderStroke(&stroke);
        const pzBasicPaint border(4, kDefaultBorderColor, kDefaultBorderPattern);
        path->setBorderPaint(&border);
        const pzBasicPaint fill(4, kDefaultFillColor, kDefaultFillPattern);
        path->setFillPaint(&fill);
        if (path->isError()) {
            setError(path->getError());
            return;
        }
        mErrorShape2D = std::move(path);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"createErrorShape2D", 1));
    }
}

// As with the bar copies, path must not be the shape held here, which is destroyed first.
void pzErrorBars::createErrorShape2D(const pzPath2DOLD* path) {
    mErrorShape2D.reset();
    try {
        mErrorShape2D = std::make_unique<pzPath2DOLD>(path);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"createErrorShape2D", 2));
    }
}

// The getters and setters from here on test the direction before it becomes an array index: a bad
// one reads as kNone, 0 or false and writes nothing.
std::int16_t pzErrorBars::getErrorType(std::int16_t d) const {
    return isDirection(d) ? mErrorType[static_cast<std::size_t>(d)] : kNone;
}
double pzErrorBars::getStdDevFactor(std::int16_t d) const {
    return isDirection(d) ? mStdDevFactor[static_cast<std::size_t>(d)] : 0.0;
}
double pzErrorBars::getPercentFactor(std::int16_t d) const {
    return isDirection(d) ? mPercentFactor[static_cast<std::size_t>(d)] : 0.0;
}
double pzErrorBars::getConstantFactor(std::int16_t d) const {
    return isDirection(d) ? mConstantFactor[static_cast<std::size_t>(d)] : 0.0;
}
bool pzErrorBars::getShowCapsOnly(std::int16_t d) const {
    return isDirection(d) && mShowCapsOnly[static_cast<std::size_t>(d)];
}
float pzErrorBars::getCapsLengthDC(std::int16_t d) const {
    return isDirection(d) ? mCapLengthDC[static_cast<std::size_t>(d)] : 0.0f;
}
// The type itself is not checked; one that getErrorValue does not know yields an error of 0.
void pzErrorBars::setErrorType(std::int16_t d, std::int16_t type) {
    if (isDirection(d))
        mErrorType[static_cast<std::size_t>(d)] = type;
}
void pzErrorBars::setStdDevFactor(std::int16_t d, double factor) {
    if (isDirection(d))
        mStdDevFactor[static_cast<std::size_t>(d)] = factor;
}
void pzErrorBars::setPercentFactor(std::int16_t d, double factor) {
    if (isDirection(d))
        mPercentFactor[static_cast<std::size_t>(d)] = factor;
}
void pzErrorBars::setConstantFactor(std::int16_t d, double factor) {
    if (isDirection(d))
        mConstantFactor[static_cast<std::size_t>(d)] = factor;
}
void pzErrorBars::setShowCapsOnly(std::int16_t d, bool capsOnly) {
    if (isDirection(d))
        mShowCapsOnly[static_cast<std::size_t>(d)] = capsOnly;
}
void pzErrorBars::setCapsLengthDC(std::int16_t d, float length) {
    if (isDirection(d))
        mCapLengthDC[static_cast<std::size_t>(d)] = length;
}

// Replaces the whole list of one direction, whereas assignErrorBarData appends to it.
void pzErrorBars::createUserDefinedValues(std::int16_t d, const std::vector<double>& values) {
    if (!isDirection(d))
        return;
    try {
        mUserDefinedValues[static_cast<std::size_t>(d)] = values;
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"createUserDefinedValues", 1));
    }
}

void pzErrorBars::deleteUserDefinedValues() {
    for (auto& values : mUserDefinedValues)
        values.clear();
}

// Items without a value of their own have no error: with three values given, item 3 returns 0.
double pzErrorBars::getUserDefinedValue(std::int32_t item, std::int16_t d) const {
    if (!isDirection(d) || item < 0 || item >= getNumOfUserDefinedValues(d))
        return 0.0;
    return mUserDefinedValues[static_cast<std::size_t>(d)][static_cast<std::size_t>(item)];
}

std::int32_t pzErrorBars::getNumOfUserDefinedValues(std::int16_t d) const {
    return isDirection(d) ? static_cast<std::int32_t>(mUserDefinedValues[static_cast<std::size_t>(d)].size()) : 0;
}

// The integer division turns a direction into an axis: 0 and 1 give 0 for x, 2 and 3 give 1 for y.
// The series number goes from counting from 1 to counting from 0.
double pzErrorBars::getMean(std::int16_t d) const {
    return mDataManager != nullptr ? mDataManager->getMean(mSeriesIndex - 1, d / 2) : 0.0;
}

double pzErrorBars::getDataValue(std::int32_t item, std::int16_t d) const {
    return mDataManager != nullptr ? mDataManager->getValue(mSeriesIndex - 1, d / 2, item) : 0.0;
}

std::int32_t pzErrorBars::getNumOfItems() const {
    return mDataManager != nullptr ? mDataManager->getNumOfItems(mSeriesIndex - 1) : 0;
}

// Standard error and deviation are those of the whole series (population form), the same
// for every item; percentages keep the sign of the item's value.
double pzErrorBars::getErrorValue(std::int32_t item, std::int16_t d) const {
    const std::int16_t type = getErrorType(d);
    const std::int32_t s = mSeriesIndex - 1;
    switch (type) {
    case kStandardError:
        // The only type computed from the data that takes no factor.
        return mDataManager != nullptr ? mDataManager->getStandardError(s, d / 2) : 0.0;
    case kStandardDeviation:
        // A deviation of 1.5 with a factor of 2 gives an error of 3.
        return (mDataManager != nullptr ? mDataManager->getStandardDeviation(s, d / 2) : 0.0) * getStdDevFactor(d);
    case kPercentValue:
        // The factor is in percent: a value of -50 with 10 percent gives -5, so the error points
        // the other way for negative values.
        return getDataValue(item, d) * (getPercentFactor(d) * 0.01);
    case kConstantValue:
        return getConstantFactor(d);
    case kUserDefinedValues:
        return getUserDefinedValue(item, d);
    default:
        return 0.0;
    }
}

// errors must have room for four values. All four are written, with 0 for a direction that is
// switched off, so the caller need not clear the array.
void pzErrorBars::setUpErrorValues(std::int32_t item, double* errors) const {
    for (std::int16_t d = 0; d < 4; ++d)
        errors[d] = getErrorType(d) == kNone ? 0.0 : getErrorValue(item, d);
}

// The result is true on failure, not on success, and also when an earlier error is still stored. A
// function index not listed here changes nothing.
bool pzErrorBars::assign(pzAssign* call) {
    if (call == nullptr)
        return isError();
    switch (call->getFnIndex()) {
    case pzFunction::kErrorBarData: assignErrorBarData(call); break;
    case pzFunction::kErrorBars: assignErrorBars(call); break;
    case pzFunction::kErrorBarStyle: assignErrorBarStyle(call); break;
    case pzFunction::kErrorBarStyle2D: assignErrorBarStyle2D(call); break;
    default: break;
    }
    return isError();
}

// The type of the direction must be stored before this call, because it decides which factor the
// argument at position fills. The factors of the other types keep their values, and types without
// a factor ignore the argument.
void pzErrorBars::assignAdditionalData(pzAssign* call, std::int32_t position, std::int16_t d) {
    const auto k = static_cast<std::size_t>(d);
    switch (mErrorType[k]) {
    case kPercentValue: mPercentFactor[k] = call->getDouble(position, kDefaultPercentFactor); break;
    case kConstantValue: mConstantFactor[k] = call->getDouble(position, kDefaultConstantFactor); break;
    case kStandardDeviation: mStdDevFactor[k] = call->getDouble(position, kDefaultStdDevFactor); break;
    default: break;
    }
}

void pzErrorBars::assignErrorBars(pzAssign* call) {
    const std::int32_t p = call->getArgumentOffset();
    const std::int16_t axis = call->getShort(p, kDefaultAxisIndex);
    const std::int16_t selector = call->getShort(p + 1, kDefaultErrorDirection);
    const std::int16_t type = call->getShort(p + 2, kDefaultErrorType);
    // Each axis is excluded only by naming the other one, so any value other than the x or y index
    // selects both.
    const bool x = axis != kYAxisIndex;
    const bool y = axis != kXAxisIndex;
    std::array<bool, 4> chosen{};
    if (selector != kPlus && selector != kMinus && selector != kBoth) {
        // Any other selector switches off what the axis names.
        chosen = {x, x, y, y};
        for (std::int16_t d = 0; d < 4; ++d)
            if (chosen[static_cast<std::size_t>(d)])
                mErrorType[static_cast<std::size_t>(d)] = kNone;
        return;
    }
    const bool plus = selector != kMinus;
    const bool minus = selector != kPlus;
    // Axis y with selector kPlus gives {false, false, true, false}. Directions that are not chosen
    // keep the type and factor of earlier calls, so plus and minus can be set by separate calls.
    chosen = {x && plus, x && minus, y && plus, y && minus};
    for (std::int16_t d = 0; d < 4; ++d) {
        if (!chosen[static_cast<std::size_t>(d)])
            continue;
        mErrorType[static_cast<std::size_t>(d)] = type;
        // Every direction has a fixed argument for its factor, whether or not the others are
        // chosen: plus y, direction 2, reads p + 5 even when it is the only one.
        assignAdditionalData(call, p + 3 + d, d);
    }
}

// Values are appended: a second call adds behind the first.
void pzErrorBars::assignErrorBarData(pzAssign* call) {
    const std::int32_t p = call->getArgumentOffset();
    const std::int32_t m = call->getNumOfArguments() - p;
    try {
        // Argument k belongs to direction k, and directions without an argument are left alone.
        // With an offset of 1 and three arguments, m is 2 and only the two x lists grow.
        for (std::int32_t k = 0; k < 4 && k < m; ++k) {
            auto& values = mUserDefinedValues[static_cast<std::size_t>(k)];
            const std::int32_t n = call->getNumOfItems(p + k);
            for (std::int32_t j = 0; j < n; ++j)
                values.push_back(call->getNthDouble(p + k, j));
        }
    } catch (...) {
        // Values appended before the failure stay in their lists.
        setError(pzError::kOutOfMemory, at(L"assignErrorBarData", 1));
    }
}

// Every call discards the earlier style of the bars it names: what it leaves out keeps the
// error-bar default.
void pzErrorBars::assignErrorBarStyle(pzAssign* call) {
    const std::int32_t p = call->getArgumentOffset();
    const std::int16_t axis = call->getShort(p, kDefaultAxisIndex);
    const bool plusCaps = call->getBoolean(p + 1, kDefaultShowCapsOnly);
    // A single item counts for both directions, a second one is for minus: a length argument of 5
    // gives 5 and 5, the pair 5 and 8 gives plus 5 and minus 8. Caps and lengths follow the same
    // rule.
    const bool minusCaps = call->getNumOfItems(p + 1) > 1 ? call->getNthBoolean(p + 1, 1) : plusCaps;
    const float plusLength = call->getFloat(p + 2, kDefaultCapLengthDC);
    const float minusLength = call->getNumOfItems(p + 2) > 1 ? call->getNthFloat(p + 2, 1) : plusLength;
    // Steps over axis, caps and lengths, so that the line reads its own style from the arguments
    // that follow.
    call->moveArgumentOffset(3);
    const std::int32_t offset = call->getArgumentOffset();
    // Relies on each minus direction coming directly after its plus direction, at k + 1. line
    // refers to the member that the create call replaces, so it already means the new line when
    // assign is called.
    const auto styleAxis = [&](std::int16_t plusDirection, std::unique_ptr<pzLine2DOLD>& line, bool isX) {
        const auto k = static_cast<std::size_t>(plusDirection);
        mShowCapsOnly[k] = plusCaps;
        mShowCapsOnly[k + 1] = minusCaps;
        mCapLengthDC[k] = plusLength;
        mCapLengthDC[k + 1] = minusLength;
        if (isX)
            createXErrorBar();
        else
            createYErrorBar();
        if (isError())
            return false;
        // Set again for each axis, so that with both axes the y line reads the same arguments as
        // the x line, even if reading the first one moved the offset.
        call->setArgumentOffset(offset);
        line->assign(call);
        return true;
    };
    if (axis == kXAxisIndex) {
        styleAxis(kPlusXError, mXErrorBar, true);
    } else if (axis == kYAxisIndex) {
        styleAxis(kPlusYError, mYErrorBar, false);
    } else if (styleAxis(kPlusXError, mXErrorBar, true)) {
        // Reached only if the x line could be made; after an error the y bars keep their earlier
        // style.
        styleAxis(kPlusYError, mYErrorBar, false);
    }
}

// The shape's look is updated, not re-created: a border the call leaves out stays.
void pzErrorBars::assignErrorBarStyle2D(pzAssign* call) {
    const std::int32_t p = call->getArgumentOffset();
    mShape2D = call->getShort(p, kDefaultShape2D);
    // The shape can be missing, for example after set copied from an object without one.
    if (!mErrorShape2D) {
        createErrorShape2D();
        if (isError())
            return;
    }
    call->moveArgumentOffset(1);
    const std::int32_t q = p + 1;
    if (!call->isEmpty(q)) {
        mErrorShape2D->assignFillPaint(call);
        // A fill of fewer than five items without a separate pattern argument is put back to the
        // default pattern, so that a pattern from an earlier call does not remain. The cast skips
        // a missing paint and paints that are not a pzBasicPaint.
        if (call->isEmpty(q + 1) && call->getNumOfItems(q) < 5) {
            if (auto* fill = dynamic_cast<pzBasicPaint*>(mErrorShape2D->getFillPaint()))
                fill->setPatternIndex(kDefaultFillPattern);
        }
    } else {
        try {
            // Without a fill argument the fill returns to the default colour, unlike the border; a
            // pattern given on its own is still applied to it.
            pzBasicPaint fill(4, kDefaultFillColor, call->getShort(q + 1, kDefaultFillPattern));
            mErrorShape2D->setFillPaint(&fill);
        } catch (...) {
            setError(pzError::kOutOfMemory, at(L"assignErrorBarStyle2D", 1));
            return;
        }
    }
    // Steps over fill and pattern together, whichever branch ran; the border stroke comes next and
    // the border paint one argument after it.
    call->moveArgumentOffset(2);
    mErrorShape2D->assignBorderStroke(call);
    call->moveArgumentOffset(1);
    mErrorShape2D->assignBorderPaint(call);
}
