/*
 * Provides what the windowed averages share: weights, direction, extrapolation and the sequence
 * that builds a curve. setUpLayer sizes the vectors with getNumOfPoints, lets the kind's smooth
 * write one result per window, fills the ends if asked, then shifts and draws. getStartIndex ties
 * these steps together, as it decides which item a window's result belongs to; interval positions,
 * output offset and extrapolation must all agree on it.
 */
#include "chart/overlays/pzMovingAverageStandard.h"

#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

pzMovingAverageStandard::pzMovingAverageStandard() = default;
pzMovingAverageStandard::~pzMovingAverageStandard() = default;

void pzMovingAverageStandard::setDefaults() {
    pzMovingAverageItem::setDefaults();
    mDirection = kDefaultDirection;
    mDoExtrapolate = kDefaultDoExtrapolate;
    mWeights.clear();
}

// The window settings come only from a source of the same kind: a template of another kind
// hands on its styles and shifts alone.
void pzMovingAverageStandard::set(const pzMovingAverageItem* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    const auto* window = dynamic_cast<const pzMovingAverageStandard*>(other);
    // Mean and median items both pass the cast, so the method is compared as well.
    if (window != nullptr && other->getCalculationMethod() == getCalculationMethod()) {
        try {
            mDirection = window->mDirection;
            mDoExtrapolate = window->mDoExtrapolate;
            mWeights = window->mWeights;
        } catch (...) {
            // After a failed copy the base part is not taken over either; the caller sees the
            // error on this item.
            setError(pzError::kOutOfMemory, location(kClassName, L"set", 1));
            return;
        }
    }
    pzMovingAverageItem::set(other);
}

bool pzMovingAverageStandard::assign(pzAssign* call) {
    if (call == nullptr)
        return isError();
    const std::int32_t p = call->getArgumentOffset();
    try {
        switch (call->getFnIndex()) {
        case pzFunction::kMovingAverage: {
            // The array replaces earlier weights rather than adding to them; an empty one brings
            // back equal weights of 1.
            mWeights.clear();
            const std::int32_t n = call->getNumOfItems(p);
            for (std::int32_t j = 0; j < n; ++j)
                mWeights.push_back(call->getNthDouble(p, j));
            return isError();
        }
        case pzFunction::kMovingAverageOptions:
            mDirection = call->getShort(p, kDefaultDirection);
            mDoExtrapolate = call->getBoolean(p + 1, kDefaultDoExtrapolate);
            // Direction and extrapolation are consumed here, so the base class reads the options
            // that follow them.
            call->moveArgumentOffset(2);
            break;
        default: break;
        }
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"assign", 1));
        return true;
    }
    return pzMovingAverageItem::assign(call);
}

// Items beyond the given weights count with weight 1.
double pzMovingAverageStandard::getNthWeight(std::int32_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < mWeights.size() ? mWeights[static_cast<std::size_t>(i)] : 1.0;
}

// The position inside a window that its result is plotted at. For n = 4 it is 3 backward, 2
// centered backward, 1 centered forward and otherwise 0; for an odd n both centered forms meet in
// the middle.
std::int32_t pzMovingAverageStandard::getStartIndex() const {
    const std::int32_t n = getNumOfIntervals();
    switch (mDirection) {
    case kBackward: return n - 1;
    case kCenteredBackward: return n / 2;
    case kCenteredForward: return (n - 1) / 2;
    default: return 0;
    }
}

// Ten items and a window of 4 give 7 points, or 10 with extrapolation. A window longer than the
// series gives 0, which setUpLayer reports as an error.
std::int32_t pzMovingAverageStandard::getNumOfPoints() const {
    const std::int32_t total = getNumOfItems();
    const std::int32_t n = getNumOfIntervals();
    if (n < 1 || total - n < 0)
        return 0;
    return mDoExtrapolate ? total : total - n + 1;
}

// With extrapolation the vector has a slot per item, so the first result goes to its own item's
// slot; without it results are packed from 0 and setUpIntervals moves the positions instead.
std::size_t pzMovingAverageStandard::getOutputOffset() const {
    return mDoExtrapolate ? static_cast<std::size_t>(getStartIndex()) : 0;
}

bool pzMovingAverageStandard::hasValidItem() const {
    const std::int32_t total = getNumOfItems();
    for (std::int32_t i = 0; i < total; ++i)
        if (isValidItem(i))
            return true;
    return false;
}

void pzMovingAverageStandard::setUpIntervals(std::vector<double>& xs) const {
    const std::int32_t start = mDoExtrapolate ? 0 : getStartIndex();
    for (std::size_t k = 0; k < xs.size(); ++k)
        xs[k] = getXDataValue(start + static_cast<std::int32_t>(k));
}

void pzMovingAverageStandard::extrapolate(std::vector<double>& values) const {
    if (!mDoExtrapolate || values.empty())
        return;
    if (mDirection < kBackward || mDirection > kCenteredForward)
        return;
    // Results occupy slots s to last, and the slots outside repeat the nearest one. With 10 items,
    // n = 4 and centered backward, s is 2 and last is 8, so slots 0 and 1 copy slot 2, and slot 9
    // copies slot 8.
    const auto s = static_cast<std::size_t>(getStartIndex());
    const std::int32_t last = getStartIndex() + getNumOfItems() - getNumOfIntervals();
    if (last < 0 || static_cast<std::size_t>(last) >= values.size() || s >= values.size())
        return;
    for (std::size_t i = 0; i < s; ++i)
        values[i] = values[s];
    for (std::size_t i = static_cast<std::size_t>(last) + 1; i < values.size(); ++i)
        values[i] = values[static_cast<std::size_t>(last)];
}

void pzMovingAverageStandard::setUpLayer(pzLayerManager* lm, bool horizontal) {
    const std::int32_t m = getNumOfPoints();
    if (m == 0) {
        setError(pzError::kMovingAverageError, location(getKindName(), L"setUpLayer", 1));
        return;
    }
    // No valid value at all: there is nothing to average, so no curve is drawn.
    if (!hasValidItem())
        return;
    try {
        std::vector<double> a(static_cast<std::size_t>(m), 0.0);
        std::vector<double> b(static_cast<std::size_t>(m), 0.0);
        // The references choose which axis carries the averages; a stays x and b stays y for the
        // shifts and the curve.
        std::vector<double>& intervals = horizontal ? b : a;
        std::vector<double>& averages = horizontal ? a : b;
        setUpIntervals(intervals);
        // smooth has to run before extrapolate, which copies its first and last results outward.
        smooth(averages);
        extrapolate(averages);
        shiftHorizontally(a);
        shiftVertically(b);
        addCurve(lm, a, b);
    } catch (...) {
        setError(pzError::kOutOfMemory, location(getKindName(), L"setUpLayer", 2));
    }
}

void pzMovingAverageStandard::getYLimits(double* limits) {
    try {
        std::vector<double> values(static_cast<std::size_t>(std::max(getNumOfItems(), 0)), 0.0);
        smooth(values);
        shiftVertically(values);
        widen(limits, values);
    } catch (...) {
        setError(pzError::kOutOfMemory, location(getKindName(), L"getYLimits", 1));
    }
}
