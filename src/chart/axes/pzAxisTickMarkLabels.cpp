/*
 * Decides which axis values carry a label, makes that many labels from one styled reference label,
 * and keeps the formats, offsets and bounds that go with them. Script calls enter through
 * assign(), which changes the text list, the reference label, or the placement and visibility
 * options. setUpVisibilityFlags() turns the values, interval lists, start index and order into one
 * flag per value, and createLabels() counts those flags, so it has to run afterwards. The plain
 * setters for values, order and start index leave the flags as they were until
 * setUpVisibilityFlags() runs again. Allocation failures caught here are stored in the inherited
 * error object, which the callers test before going on.
 */
#include "chart/axes/pzAxisTickMarkLabels.h"

#include "base/pzLogFile.h"
#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

#include <new>

using Trelvin::pzDataConstants;

pzAxisTickMarkLabels::pzAxisTickMarkLabels(const pzUserSettings* settings, std::int16_t order)
    : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    setDefaults();
    // setDefaults() reports failure through the error object only; a constructor cannot return
    // that, so it is turned into an exception.
    if (isError())
        throw std::bad_alloc();
    // Has to follow setDefaults(), which puts the order back to kDefaultOrder. The flags built
    // there do not depend on it yet, because there are no values.
    mOrder = order;
    mDoShiftLabels = false;
}

pzAxisTickMarkLabels::pzAxisTickMarkLabels(const pzAxisTickMarkLabels* other) {
    if (isError())
        throw std::bad_alloc();
    set(other);
    // An error taken over from other also ends here, so an object that is in error cannot be
    // copied by this constructor, whatever its error was.
    if (isError())
        throw std::bad_alloc();
}

// Defined here and not in the header because the header only forward-declares pzLabelArray and
// pzLabelOLD, and destroying the unique_ptr members needs the complete types.
pzAxisTickMarkLabels::~pzAxisTickMarkLabels() = default;

// Returns to an empty set with a new reference label. mUserSettings is kept, since
// createReferenceLabel() builds the label from it. If that label fails, the members after it keep
// their earlier values.
void pzAxisTickMarkLabels::setDefaults() {
    mDoRecalcBounds = true;
    mOrigFormats.clear();
    mFormats.clear();
    mValuesUC.clear();
    mLabels.reset();
    mIntervals.clear();
    deleteVisibilityVectors();
    createReferenceLabel();
    if (isError())
        return;
    mStartIndex = kDefaultStartIndex;
    mDoShiftLabels = false;
    mUseRelativeGaps = kDefaultUseRelativeGaps;
    mDoRestartVisibility = true;
    mOrder = kDefaultOrder;
    mLocation = kDefaultLocation;
    mHOffset = kDefaultHOffset;
    mVOffset = kDefaultVOffset;
    mGap = kDefaultGap;
    mMaxLabelWidth = mMaxLabelHeight = 0.0f;
    mOutermostLabelWidths[0] = mOutermostLabelWidths[1] = 0.0f;
    mOutermostLabelHeights[0] = mOutermostLabelHeights[1] = 0.0f;
    // With no values the flag list comes out empty, but the call also refills the two interval
    // lists cleared above with one entry of 1 each.
    setUpVisibilityFlags();
}

// Copies in stages and stops at the first error, so after a failure the object can hold a mix of
// old and new members. The result has to be checked with isError().
void pzAxisTickMarkLabels::set(const pzAxisTickMarkLabels* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    mUserSettings = other->mUserSettings;
    // An object in error hands over only its settings pointer and its error; the other members
    // here stay untouched.
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    setOrigFormats(other->mOrigFormats);
    if (!isError())
        setFormats(other->mFormats);
    if (!isError())
        setValues(other->mValuesUC);
    if (!isError())
        setLabels(other->mLabels.get());
    if (!isError())
        setReferenceLabel(other->mReferenceLabel.get());
    if (isError())
        return;
    // The lists are copied directly and not through setVisibilityIntervals(), which would rebuild
    // the flags while mOrder and mStartIndex still hold this object's old values.
    try {
        mIntervals = other->mIntervals;
        mVisibilityIntervals = other->mVisibilityIntervals;
        mVisibilityFlags = other->mVisibilityFlags;
    } catch (const std::bad_alloc&) {
        setMemoryError(L"set", 1);
        return;
    }
    mOrder = other->mOrder;
    mDoShiftLabels = other->mDoShiftLabels;
    mHOffset = other->mHOffset;
    mVOffset = other->mVOffset;
    mGap = other->mGap;
    mDoRestartVisibility = other->mDoRestartVisibility;
    mLocation = other->mLocation;
    mUseRelativeGaps = other->mUseRelativeGaps;
    mStartIndex = other->mStartIndex;
    mMaxLabelWidth = other->mMaxLabelWidth;
    mMaxLabelHeight = other->mMaxLabelHeight;
    for (int i = 0; i < 2; ++i) {
        mOutermostLabelWidths[i] = other->mOutermostLabelWidths[i];
        mOutermostLabelHeights[i] = other->mOutermostLabelHeights[i];
    }
    mDoRecalcBounds = other->mDoRecalcBounds;
    for (int i = 0; i < 4; ++i)
        mBounds[i] = other->mBounds[i];
}

void pzAxisTickMarkLabels::setOrigFormats(const std::vector<std::wstring>& formats) {
    try {
        mOrigFormats = formats;
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setOrigFormats", 1);
    }
}

void pzAxisTickMarkLabels::setFormats(const std::vector<std::wstring>& formats) {
    try {
        mFormats = formats;
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setFormats", 1);
    }
}

void pzAxisTickMarkLabels::setValues(const std::vector<double>& values) {
    try {
        mValuesUC = values;
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setValues", 1);
    }
}

void pzAxisTickMarkLabels::setLabels(const pzLabelArray* labels) {
    mLabels.reset();
    if (labels == nullptr)
        return;
    try {
        // Anything the copy throws is caught and reported as out of memory.
        mLabels = std::make_unique<pzLabelArray>(labels);
    } catch (...) {
        setMemoryError(L"setLabels", 1);
        return;
    }
    // Called for its side effect: an array can be constructed and still carry an error, which is
    // taken over here.
    isLabelsError();
}

void pzAxisTickMarkLabels::setReferenceLabel(const pzLabelOLD* label) { copyReferenceLabel(label, L"setReferenceLabel", 1); }

// Shared by setReferenceLabel() and createReferenceLabel(label); method and number only tell the
// error text which of them failed. A null label leaves no reference label, and hasReferenceLabel()
// makes a new one when a script call needs it.
void pzAxisTickMarkLabels::copyReferenceLabel(const pzLabelOLD* label, const wchar_t* method, int number) {
    mReferenceLabel.reset();
    if (label == nullptr)
        return;
    try {
        mReferenceLabel = std::make_unique<pzLabelOLD>(label);
    } catch (...) {
        setMemoryError(method, number);
        return;
    }
    isReferenceLabelError();
}

void pzAxisTickMarkLabels::setVisibilityIntervals(const std::vector<std::int32_t>& intervals) {
    try {
        mVisibilityIntervals = intervals;
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpVisibilityFlags", 1);
        return;
    }
    setUpVisibilityFlags();
}

void pzAxisTickMarkLabels::setVisibilityInterval(std::int32_t interval) {
    setVisibilityIntervals(std::vector<std::int32_t>{interval});
}

std::int32_t pzAxisTickMarkLabels::getNumOfLabels() const {
    return mLabels != nullptr ? mLabels->getNumOfLabels() : 0;
}

namespace {
// Entry n of a list used round and round (n may be negative); `none` for an empty list.
template <typename T> T cyclicEntry(const std::vector<T>& list, std::int32_t n, const T& none) {
    // This test also guards the modulo below against a count of zero.
    if (list.empty())
        return none;
    const auto count = static_cast<std::int64_t>(list.size());
    // In C++ the remainder of a negative n is zero or negative, so count is added and the
    // remainder taken again. With 3 entries, n = -1 gives -1, then 2, the last entry; n = 4 gives
    // 1, then 4, then 1. The 64-bit signed count keeps n from being converted to unsigned.
    return list[static_cast<std::size_t>(((static_cast<std::int64_t>(n) % count) + count) % count)];
}
} // namespace

std::wstring pzAxisTickMarkLabels::getNthFormat(std::int32_t n) const {
    return cyclicEntry(mFormats, n, std::wstring(kDefaultFormat));
}

double pzAxisTickMarkLabels::getNthValue(std::int32_t n) const { return cyclicEntry(mValuesUC, n, 0.0); }

pzLabelOLD* pzAxisTickMarkLabels::getNthLabel(std::int32_t n) const {
    // Unlike formats and values, labels are not cycled: an index outside the list gives null,
    // which setLabelText() uses to detect the end.
    if (mLabels == nullptr || n < 0 || n >= mLabels->getNumOfLabels())
        return nullptr;
    return mLabels->getNthLabel(n);
}

float pzAxisTickMarkLabels::getOutermostLabelWidth(std::int16_t i) const {
    return i == 0 || i == 1 ? mOutermostLabelWidths[i] : 0.0f;
}

float pzAxisTickMarkLabels::getOutermostLabelHeight(std::int16_t i) const {
    return i == 0 || i == 1 ? mOutermostLabelHeights[i] : 0.0f;
}

// ---- script ------------------------------------------------------------------------------

void pzAxisTickMarkLabels::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    // The major and minor variants share a handler. The index is not compared with mOrder, so the
    // caller has to pass the call to the right set.
    switch (call->getFnIndex()) {
    case pzFunction::kAxisMajorTickLabelTexts:
    case pzFunction::kAxisMinorTickLabelTexts:
        assignTexts(call);
        break;
    case pzFunction::kAxisMajorTickLabelStyle:
    case pzFunction::kAxisMinorTickLabelStyle:
        assignStyle(call);
        break;
    case pzFunction::kAxisMajorTickLabelBackground:
    case pzFunction::kAxisMinorTickLabelBackground:
        assignBackground(call);
        break;
    case pzFunction::kAxisMajorTickLabelBackgroundOptions:
    case pzFunction::kAxisMinorTickLabelBackgroundOptions:
        assignBackgroundOptions(call);
        break;
    case pzFunction::kAxisMajorTickLabelOptions:
    case pzFunction::kAxisMinorTickLabelOptions:
        assignOptions(call);
        break;
    default:
        break;
    }
}

void pzAxisTickMarkLabels::assignTexts(pzAssign* call) {
    // The argument count is used as an end index, not as a number of texts: offset 1 with 4
    // arguments reads arguments 1, 2 and 3.
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    try {
        mOrigFormats.clear();
        for (std::int32_t i = o; i < n; ++i)
            mOrigFormats.push_back(call->getString(i, kDefaultFormat));
        // Formats set earlier must not outlive the new texts. Until mFormats is filled again,
        // getNthFormat() returns the default format.
        mFormats.clear();
    } catch (const std::bad_alloc&) {
        setMemoryError(L"assignTexts", 1);
    }
}

void pzAxisTickMarkLabels::assignStyle(pzAssign* call) {
    if (!hasReferenceLabel())
        return;
    const std::int32_t o = call->getArgumentOffset();
    try {
        // The label gets a new font made from the settings before the call is applied, so the font
        // of an earlier style call is not the starting point. Without settings the font is built
        // from null.
        const pzFontSettings* fontSettings = mUserSettings != nullptr ? mUserSettings->getFontSettings() : nullptr;
        const pzFontOLD font(fontSettings);
        mReferenceLabel->setFont(&font);
    } catch (...) {
        setMemoryError(L"assignStyle", 1);
        return;
    }
    pzTextOLD* text = mReferenceLabel->getText();
    if (text != nullptr) {
        text->assign(call);
        if (text->isError()) {
            setError(text->getError());
            return;
        }
    }
    if (isReferenceLabelError())
        return;
    // An empty fifth argument means centred, as in createReferenceLabel(). This has to come after
    // text->assign(), which processes the same call.
    if (text != nullptr && call->isEmpty(o + 4))
        text->setHAlignment(pzTextOLD::kHCenter);
    // Comes last because the font, the text settings and the alignment have all been changed by
    // now.
    mReferenceLabel->calculateBounds();
}

// The script calls shape the reference label; one is made again if a copy left none.
bool pzAxisTickMarkLabels::hasReferenceLabel() {
    if (mReferenceLabel == nullptr)
        createReferenceLabel();
    // Also false when the object was already in error, so the style and background calls then do
    // nothing.
    return !isError() && mReferenceLabel != nullptr;
}

void pzAxisTickMarkLabels::assignBackground(pzAssign* call) {
    if (!hasReferenceLabel())
        return;
    mReferenceLabel->assignBackground(call);
    isReferenceLabelError();
}

void pzAxisTickMarkLabels::assignBackgroundOptions(pzAssign* call) {
    if (!hasReferenceLabel())
        return;
    mReferenceLabel->assignBackgroundOptions(call);
    isReferenceLabelError();
}

void pzAxisTickMarkLabels::assignOptions(pzAssign* call) {
    const std::int32_t o = call->getArgumentOffset();
    mLocation = call->getShort(o, kDefaultLocation);
    mHOffset = call->getFloat(o + 1, kDefaultHOffset);
    mVOffset = call->getFloat(o + 2, kDefaultVOffset);
    // The new intervals are appended below, so the old list has to be emptied first. The flags
    // built from it go too and are rebuilt at the end.
    deleteVisibilityVectors();
    try {
        // The fourth argument is itself a list, for example 2 and 3 for alternating gaps; an empty
        // one falls back to the default interval.
        const std::int32_t items = call->getNumOfItems(o + 3);
        for (std::int32_t n = 0; n < items; ++n)
            mVisibilityIntervals.push_back(call->getNthLong(o + 3, n));
        if (mVisibilityIntervals.empty())
            mVisibilityIntervals.push_back(kDefaultVisibilityInterval);
    } catch (const std::bad_alloc&) {
        setMemoryError(L"assignOptions", 1);
        return;
    }
    // The script counts the values from 1.
    mStartIndex = call->getLong(o + 4, 1) - 1;
    mDoRestartVisibility = call->getBoolean(o + 5, true);
    // Has to come after the start index and the restart switch, because the flag methods read
    // both.
    setUpVisibilityFlags();
}

// ---- visibility --------------------------------------------------------------------------

void pzAxisTickMarkLabels::setUpVisibilityFlags() {
    try {
        // Both interval lists must hold at least one entry before a flag method runs: these read
        // the first entry directly and divide by the list size in cyclic().
        if (mIntervals.empty())
            mIntervals.push_back(1);
        if (mVisibilityIntervals.empty())
            mVisibilityIntervals.push_back(kDefaultVisibilityInterval);
        // Resizes to the current values and clears every old flag, so the methods below only need
        // to set the visible ones.
        mVisibilityFlags.assign(mValuesUC.size(), kInvisible);
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpVisibilityFlags", 1);
        return;
    }
    // Any order but minor uses the major rule. A minor set whose data type is not date-time,
    // interval or number keeps all its flags invisible.
    if (mOrder != pzScalingUnits::kMinor)
        setMajorFlags();
    else if (mDataType == pzDataConstants::kDateTime)
        setMinorDateTimeFlags();
    else if (mDataType == pzDataConstants::kInterval || mDataType == pzDataConstants::kNumber)
        setMinorNumberFlags();
}

namespace {
// Entry `counter` of a list used round and round; the counters never go negative.
std::int32_t cyclic(const std::vector<std::int32_t>& list, std::size_t counter) {
    return list[counter % list.size()];
}
} // namespace

// Walks the values and jumps from one labelled value to the next by the visibility intervals in
// turn. With start index 0 and intervals 2 and 3, the values 0, 2, 5, 7 and 10 are labelled.
void pzAxisTickMarkLabels::setMajorFlags() {
    // A negative start index is never met by i, so no value is labelled. The script's start value
    // 0 leads to this, as it is stored as -1.
    std::int64_t next = mStartIndex;
    std::size_t v = 0;
    for (std::size_t i = 0; i < mVisibilityFlags.size(); ++i) {
        if (static_cast<std::int64_t>(i) != next)
            continue;
        mVisibilityFlags[i] = kVisible;
        // An interval of 0 or less puts next at or behind i, so no later value is labelled.
        next = static_cast<std::int64_t>(i) + cyclic(mVisibilityIntervals, v++);
    }
}

// Each major interval holds intervals[j] minor steps; the value at the end of a run is a
// major mark and carries no minor label. Without shifted labels the last run also holds
// the axis's closing value. The runs are worked on a copy so that rebuilding the flags
// twice between two value stores gives the same flags.
void pzAxisTickMarkLabels::setMinorDateTimeFlags() {
    std::vector<std::int32_t> runs;
    try {
        runs = mIntervals;
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpVisibilityFlags", 1);
        return;
    }
    if (!mDoShiftLabels)
        runs.back() += 1;
    // Read after the last run was extended, so a single interval of 3 gives a first boundary of 4
    // when labels are not shifted.
    std::int64_t boundary = runs[0];
    std::int64_t next = mStartIndex;
    std::size_t j = 0;
    std::size_t v = 0;
    for (std::size_t i = 0; i < mVisibilityFlags.size(); ++i) {
        const auto at = static_cast<std::int64_t>(i);
        // Example with shifted labels, intervals 3 and 3, start index 0 and visibility interval 1:
        // values 0 to 2 are labelled, 3 is a boundary, the next boundary is 3 + 3 + 1 = 7, and
        // values 4 to 6 are labelled.
        if (at == boundary) {
            if (mDoRestartVisibility) {
                v = 0;
                next = at + mStartIndex;
            }
            ++j;
            // Steps over the major mark so that it does not count as a minor value. Without
            // restart, runs of 3 and a visibility interval of 2 label 0, 2 and 5: next was 4 when
            // the mark at 3 was reached and becomes 5.
            ++next;
            boundary = at + cyclic(runs, j) + 1;
        } else if (at == next) {
            mVisibilityFlags[i] = kVisible;
            next = at + cyclic(mVisibilityIntervals, v++);
        }
    }
}

// Here the values hold no major marks: an interval of n steps contributes n - 1 minor values. With
// intervals 5 and 5 the first run is values 0 to 3 and the second is 4 to 7, so the boundary moves
// from 4 to 4 + 5 - 1 = 8.
void pzAxisTickMarkLabels::setMinorNumberFlags() {
    std::int64_t boundary = static_cast<std::int64_t>(mIntervals[0]) - 1;
    std::int64_t next = mStartIndex;
    std::size_t j = 0;
    std::size_t v = 0;
    for (std::size_t i = 0; i < mVisibilityFlags.size(); ++i) {
        const auto at = static_cast<std::int64_t>(i);
        if (at == boundary) {
            if (mDoRestartVisibility) {
                v = 0;
                next = at + mStartIndex;
            }
            ++j;
            boundary = at + cyclic(mIntervals, j) - 1;
        }
        // Not an else branch, unlike the date-time walk, because the boundary value is the first
        // of the new run and may be labelled itself. With restart, start index 0 and visibility
        // interval 3, intervals of 5 label 0, 3, 4 and 7.
        if (at == next) {
            mVisibilityFlags[i] = kVisible;
            next = at + cyclic(mVisibilityIntervals, v++);
        }
    }
}

// ---- labels ------------------------------------------------------------------------------

void pzAxisTickMarkLabels::createLabels() {
    mLabels.reset();
    std::int32_t count = 0;
    // The sum is the number of labelled values because kVisible is 1 and kInvisible is 0. Label k
    // therefore belongs to the k-th visible value, not to value k.
    for (std::int16_t flag : mVisibilityFlags)
        count += flag;
    try {
        mLabels = std::make_unique<pzLabelArray>(mUserSettings);
    } catch (...) {
        setMemoryError(L"createLabels", 1);
        return;
    }
    for (std::int32_t n = 0; n < count; ++n) {
        mLabels->addLabel(mReferenceLabel.get());
        // An error stops the loop and leaves the labels added so far, so the label count can then
        // be smaller than the number of visible flags.
        if (isLabelsError())
            return;
    }
}

void pzAxisTickMarkLabels::createReferenceLabel() {
    mReferenceLabel.reset();
    try {
        mReferenceLabel = std::make_unique<pzLabelOLD>(mUserSettings);
    } catch (...) {
        setMemoryError(L"createReferenceLabel", 1);
        return;
    }
    if (mReferenceLabel->getText() != nullptr)
        mReferenceLabel->getText()->setHAlignment(pzTextOLD::kHCenter);
    isReferenceLabelError();
}

void pzAxisTickMarkLabels::createReferenceLabel(const pzLabelOLD* label) {
    copyReferenceLabel(label, L"createReferenceLabel", 2);
}

// k counts labels, not values. False means either that k is outside the labels or that there is an
// error; isError() tells them apart.
bool pzAxisTickMarkLabels::setLabelText(std::int32_t k, const std::wstring& text) {
    if (isError())
        return false;
    pzLabelOLD* label = getNthLabel(k);
    if (label == nullptr)
        return false;
    label->setString(text);
    if (label->isError()) {
        setError(label->getError());
        return false;
    }
    return true;
}

// ---- errors and dump ---------------------------------------------------------------------

bool pzAxisTickMarkLabels::isLabelsError() {
    // More than a query: an error found in the label array is copied into this object, so that
    // later isError() tests see it. Having no labels is not an error.
    if (mLabels == nullptr || !mLabels->isError())
        return false;
    setError(mLabels->getError());
    return true;
}

bool pzAxisTickMarkLabels::isReferenceLabelError() {
    if (mReferenceLabel == nullptr || !mReferenceLabel->isError())
        return false;
    setError(mReferenceLabel->getError());
    return true;
}

void pzAxisTickMarkLabels::setMemoryError(const wchar_t* method, int number) {
    // The text names class, method and a number that tells overloads apart, for example
    // pzAxisTickMarkLabels/createReferenceLabel/2 for the overload that copies a label.
    setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number));
}

void pzAxisTickMarkLabels::dump(std::int16_t depth, const std::wstring& path) const {
    // Depth limits the nesting: with depth 1 this object's members are written and the nested
    // dumps are passed 0.
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzAxisTickMarkLabels");
    const auto inner = static_cast<std::int16_t>(depth - 1);
    pzLogFile::write("vector<std::wstring> origFormats:      ", mOrigFormats);
    pzLogFile::write("vector<std::wstring> formats:          ", mFormats);
    pzLogFile::write("vector<double> valuesUC:          ", mValuesUC);
    pzLogFile::write("vector<long> intervals:           ", mIntervals);
    pzLogFile::write("vector<long> visibilityIntervals: ", mVisibilityIntervals);
    pzLogFile::write("vector<short> visibilityFlags:    ", mVisibilityFlags);
    if (mLabels != nullptr)
        mLabels->dump(inner, scope.getPath());
    if (mReferenceLabel != nullptr)
        mReferenceLabel->dump(inner, scope.getPath());
    pzLogFile::write("short order:           ", mOrder);
    pzLogFile::write("bool  mDoShiftLabels:  ", mDoShiftLabels);
    pzLogFile::write("short location:        ", mLocation);
    pzLogFile::write("float hOffset,vOffset: ", mHOffset, mVOffset);
    pzLogFile::write("float gap:             ", mGap);
    pzLogFile::write("bool  useRelativeGaps: ", mUseRelativeGaps);
    pzLogFile::write("long  startIndex:      ", mStartIndex);
    pzLogFile::write("float maxLabelWidth:  ", mMaxLabelWidth);
    pzLogFile::write("float maxLabelHeight: ", mMaxLabelHeight);
    pzLogFile::write("float outermostLabelWidths[2]:  ", 2, mOutermostLabelWidths);
    pzLogFile::write("float outermostLabelHeights[2]: ", 2, mOutermostLabelHeights);
    pzLogFile::write("float bounds[4]: ", 4, mBounds);
    if (getError() != nullptr)
        getError()->dump(inner, scope.getPath());
}
