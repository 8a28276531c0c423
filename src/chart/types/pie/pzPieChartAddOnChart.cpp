/*
 * Keeps the settings and results of a pie's add-on chart. assign reads the settings from a script
 * call and switches the object on; until then setUp returns at once. After that, setUp replaces
 * the lists, the total and the count, so it has to run again before the getters or dump can show
 * the current slices.
 */
#include "chart/types/pie/pzPieChartAddOnChart.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"

#include <exception>
#include <new>

pzPieChartAddOnChart::pzPieChartAddOnChart() {
    if (isError())
        throw std::bad_alloc();
}

pzPieChartAddOnChart::~pzPieChartAddOnChart() = default;

void pzPieChartAddOnChart::addToLayer(pzLayer& /*layer*/) const {}

void pzPieChartAddOnChart::setDefaults() {
    mNumOfItems = 0;
    mShow = false;
    mLocation = kAddOnChartRight;
    mType = kAddOnPieChart;
    mThreshold = kDefaultAddOnChartThreshold;
}

void pzPieChartAddOnChart::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    // The first argument is the absolute/relative flag of the call's signature.
    const std::int32_t o = call->getArgumentOffset() + 1;
    // With an argument offset of 0, o is 1: the threshold is read at 1, the location at 2 and the
    // kind at 3.
    mThreshold = call->getFloat(o, kDefaultAddOnChartThreshold);
    mLocation = call->getShort(o + 1, kAddOnChartRight);
    mType = call->getShort(o + 2, kAddOnPieChart);
    mShow = true;
}

void pzPieChartAddOnChart::setUp(const std::vector<std::int32_t>& indices, const std::vector<double>& values) {
    if (!mShow)
        return;
    try {
        const double threshold = mThreshold;
        mIndices.clear();
        mValues.clear();
        mTotal = 0.0;
        // The two lists run in parallel; extra entries in the longer one are ignored.
        for (std::size_t k = 0; k < values.size() && k < indices.size(); ++k) {
            // A value equal to the threshold is kept: threshold 5 and values 3, 5 and 8 give the
            // list 3, 5 and a total of 8.
            if (values[k] > threshold)
                continue;
            mValues.push_back(values[k]);
            mIndices.push_back(indices[k]);
            mTotal += values[k];
        }
        mNumOfItems = static_cast<std::int32_t>(mValues.size());
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/setUp/1");
    }
}

void pzPieChartAddOnChart::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    pzLogFile::writeClassHeader(pzLogFile::getNewPath(path, "pzPieChartAddOnChart"), kClassName);
    pzLogFile::write(L"show, threshold: ", mShow ? 1.0f : 0.0f, mThreshold);
    pzLogFile::write(L"location, type: ", mLocation, mType);
    pzLogFile::write(L"numOfAddOnItems: ", mNumOfItems);
    pzLogFile::write(L"addOnTotal: ", mTotal);
    pzLogFile::write(L"addOnIndices: ", mIndices);
    pzLogFile::write(L"addOnValues: ", mValues);
}
