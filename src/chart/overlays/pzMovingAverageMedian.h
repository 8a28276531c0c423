#pragma once

#include "chart/overlays/pzMovingAverageStandard.h"

#include <cstdint>
#include <vector>

class pzUserSettings;

// The moving median: the median of each window's weighted values of its valid items (the
// mean of the middle two for an even count). The window slides over an ordered structure,
// one insertion and one removal per step, instead of being sorted anew.
class pzMovingAverageMedian : public pzMovingAverageStandard {
public:
    static constexpr const wchar_t* kClassName = L"pzMovingAverageMedian";

    pzMovingAverageMedian(const pzUserSettings* settings, std::int32_t series, std::int32_t intervals);   // throws
    ~pzMovingAverageMedian() override;

    std::int16_t getCalculationMethod() const override { return kMedianAverage; }
    void smooth(std::vector<double>& values) const override;

protected:
    const wchar_t* getKindName() const override { return kClassName; }
};
