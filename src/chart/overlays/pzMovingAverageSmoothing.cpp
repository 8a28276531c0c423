/*
 * Computes an exponentially smoothed curve from a series' raw values and draws it in pieces, one
 * per run of valid items. The script's calls set the factor and start value through assign, smooth
 * applies them and notes where runs begin and end, and setUpLayer cuts the points at those
 * boundaries.
 */
#include "chart/overlays/pzMovingAverageSmoothing.h"

#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <algorithm>
#include <cstddef>

// Called from this body, start reaches this class's overrides in the virtual calls it makes.
pzMovingAverageSmoothing::pzMovingAverageSmoothing(const pzUserSettings* settings, std::int32_t series,
                                                   std::int32_t intervals) {
    start(settings, series, intervals);
}

pzMovingAverageSmoothing::~pzMovingAverageSmoothing() = default;

void pzMovingAverageSmoothing::setDefaults() {
    pzMovingAverageItem::setDefaults();
    mHasStartValue = false;
    mSmoothingFactor = kDefaultSmoothingFactor;
    mStartValue = kDefaultStartValue;
}

void pzMovingAverageSmoothing::set(const pzMovingAverageItem* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Factor and start value come only from another smoothing item; a template of another kind
    // leaves them as they are.
    if (const auto* same = dynamic_cast<const pzMovingAverageSmoothing*>(other)) {
        mSmoothingFactor = same->mSmoothingFactor;
        mHasStartValue = same->mHasStartValue;
        mStartValue = same->mStartValue;
    }
    pzMovingAverageItem::set(other);
}

// The array of movingaverage holds the factor and, optionally, the start value; options
// skip the window kinds' direction and extrapolation.
bool pzMovingAverageSmoothing::assign(pzAssign* call) {
    if (call == nullptr)
        return isError();
    const std::int32_t p = call->getArgumentOffset();
    switch (call->getFnIndex()) {
    case pzFunction::kMovingAverage: {
        // An empty array restores both defaults, so a call replaces the earlier values completely.
        // A start value counts only when a second element is present, which keeps an explicit 0
        // distinct from none.
        const std::int32_t m = call->getNumOfItems(p);
        mSmoothingFactor = m > 0 ? call->getNthDouble(p, 0) : kDefaultSmoothingFactor;
        mHasStartValue = m > 1;
        mStartValue = m > 1 ? call->getNthDouble(p, 1) : kDefaultStartValue;
        return isError();
    }
    case pzFunction::kMovingAverageOptions:
        call->moveArgumentOffset(2);
        break;
    default: break;
    }
    return pzMovingAverageItem::assign(call);
}

// With factor 0.5, start value 10 and values 20 and 25, the results are 10 + 0.5 * 10 = 15 and 15
// + 0.5 * 10 = 20. The default factor 1 reproduces the raw values.
void pzMovingAverageSmoothing::smooth(std::vector<double>& values, std::vector<std::size_t>& boundaries) const {
    const std::size_t count = values.size();
    std::size_t first = 0;
    while (first < count && !isValidItem(static_cast<std::int32_t>(first)))
        ++first;
    if (first == count)
        return;
    const double alpha = mSmoothingFactor;
    const double y0 = getYDataValue(static_cast<std::int32_t>(first));
    values[first] = mHasStartValue ? mStartValue + alpha * (y0 - mStartValue) : y0;
    boundaries.push_back(first);
    bool previousValid = true;
    for (std::size_t i = first + 1; i < count; ++i) {
        const bool valid = isValidItem(static_cast<std::int32_t>(i));
        if (!valid) {
            // Only the first invalid item after a run closes it. If item 2 of 4 is invalid, the
            // boundaries become 0, 2, 3.
            if (previousValid)
                boundaries.push_back(i);
        } else if (previousValid) {
            values[i] = values[i - 1] + alpha * (getYDataValue(static_cast<std::int32_t>(i)) - values[i - 1]);
        } else {
            boundaries.push_back(i);
            values[i] = getYDataValue(static_cast<std::int32_t>(i));
        }
        previousValid = valid;
    }
}

void pzMovingAverageSmoothing::setUpLayer(pzLayerManager* lm, bool horizontal) {
    try {
        const auto n = static_cast<std::size_t>(std::max(getNumOfItems(), 0));
        std::vector<double> a(n, 0.0);
        std::vector<double> b(n, 0.0);
        std::vector<std::size_t> boundaries;
        // In a horizontal chart the averages lie along x and the intervals along y, so the vectors
        // swap roles, while each shift stays with its axis.
        setUpIntervals(horizontal ? b : a);
        smooth(horizontal ? a : b, boundaries);
        shiftHorizontally(a);
        shiftVertically(b);
        // One curve per run of valid items.
        for (std::size_t r = 0; r < boundaries.size(); r += 2) {
            const std::size_t start = boundaries[r];
            // A run that lasts to the final item has no end among the boundaries, so n closes it:
            // 0, 2, 3 with n = 4 gives the runs [0, 2) and [3, 4).
            const std::size_t end = r + 1 < boundaries.size() ? boundaries[r + 1] : n;
            const auto from = static_cast<std::ptrdiff_t>(start);
            const auto to = static_cast<std::ptrdiff_t>(end);
            addCurve(lm, std::vector<double>(a.begin() + from, a.begin() + to),
                     std::vector<double>(b.begin() + from, b.begin() + to));
        }
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"setUpLayer", 1));
    }
}

void pzMovingAverageSmoothing::getYLimits(double* limits) {
    try {
        std::vector<double> values(static_cast<std::size_t>(std::max(getNumOfItems(), 0)), 0.0);
        std::vector<std::size_t> boundaries;
        smooth(values, boundaries);
        shiftVertically(values);
        widen(limits, values);
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"getYLimits", 1));
    }
}
