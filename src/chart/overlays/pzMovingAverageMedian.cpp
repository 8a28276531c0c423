#include "chart/overlays/pzMovingAverageMedian.h"

#include <cmath>
#include <iterator>
#include <set>

namespace {

// The values of one window in two ordered halves: every value of the lower half is at most
// every value of the upper half, and the lower half holds the extra value of an odd count.
class SlidingMedian {
public:
    // A value that is not a number has no place in an order: it is left out.
    void insert(double v) {
        if (std::isnan(v))
            return;
        if (mLow.empty() || v <= *mLow.rbegin())
            mLow.insert(v);
        else
            mHigh.insert(v);
        balance();
    }
    // The value must be in the window.
    void erase(double v) {
        if (std::isnan(v))
            return;
        std::multiset<double>& half = !mLow.empty() && v <= *mLow.rbegin() ? mLow : mHigh;
        const auto it = half.find(v);
        if (it == half.end())
            return;
        half.erase(it);
        balance();
    }
    bool empty() const { return mLow.empty(); }
    double median() const {
        if (mLow.size() > mHigh.size())
            return *mLow.rbegin();
        return (*mLow.rbegin() + *mHigh.begin()) * 0.5;
    }

private:
    void balance() {
        if (mLow.size() > mHigh.size() + 1) {
            auto last = std::prev(mLow.end());
            mHigh.insert(*last);
            mLow.erase(last);
        } else if (mHigh.size() > mLow.size()) {
            mLow.insert(*mHigh.begin());
            mHigh.erase(mHigh.begin());
        }
    }
    std::multiset<double> mLow;
    std::multiset<double> mHigh;
};

} // namespace

pzMovingAverageMedian::pzMovingAverageMedian(const pzUserSettings* settings, std::int32_t series,
                                             std::int32_t intervals) {
    start(settings, series, intervals);
}

pzMovingAverageMedian::~pzMovingAverageMedian() = default;

// Windows before the first one holding a valid item take the first valid item's value; a
// window without valid items repeats the previous window's value.
void pzMovingAverageMedian::smooth(std::vector<double>& values) const {
    const std::int32_t total = getNumOfItems();
    const std::int32_t n = getNumOfIntervals();
    if (n < 1 || n > total)
        return;
    const std::size_t o = getOutputOffset();
    SlidingMedian window;
    for (std::int32_t i = 0; i < n; ++i)
        if (isValidItem(i))
            window.insert(getWeightedValue(i));
    double held = 0.0;
    if (window.empty()) {
        for (std::int32_t i = n; i < total; ++i) {
            if (isValidItem(i)) {
                held = getWeightedValue(i);
                break;
            }
        }
    }
    for (std::int32_t k = 0; k + n <= total; ++k) {
        const double result = window.empty() ? held : window.median();
        held = result;
        values.at(o + static_cast<std::size_t>(k)) = result;
        if (k + n == total)
            break;
        if (isValidItem(k))
            window.erase(getWeightedValue(k));
        if (isValidItem(k + n))
            window.insert(getWeightedValue(k + n));
    }
}
