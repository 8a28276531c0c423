#pragma once

#include "chart/overlays/pzMovingAverageStandard.h"

#include <cstdint>
#include <vector>

class pzUserSettings;

// The moving mean: each window's weighted values of its valid items, summed and divided by
// their count. A running sum keeps every curve linear in the number of items.
class pzMovingAverageMean : public pzMovingAverageStandard {
public:
    static constexpr const wchar_t* kClassName = L"pzMovingAverageMean";

    pzMovingAverageMean(const pzUserSettings* settings, std::int32_t series, std::int32_t intervals);   // throws
    ~pzMovingAverageMean() override;

    std::int16_t getCalculationMethod() const override { return kMeanAverage; }
    void smooth(std::vector<double>& values) const override;

protected:
    const wchar_t* getKindName() const override { return kClassName; }
};
