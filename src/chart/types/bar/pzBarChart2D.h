#pragma once

#include "chart/types/bar/pzBarChart1D.h"

#include <cstdint>
#include <string>

// The bar chart over x values ("barchart2d"): the category bar chart whose bars stand at their
// own x value. Every whole x unit from the smallest x value is one slot of the category
// formula; over numbers the bars of x fill the unit that ends at x, over dates without times
// the unit that begins at x. A date axis counts its slots from the whole units it spans.
class pzBarChart2D : public pzBarChart1D {
public:
    static constexpr const wchar_t* kClassName = L"pzBarChart2D";

    explicit pzBarChart2D(pzAssign* call);
    explicit pzBarChart2D(const pzBarChart2D* other);   // keeps any error of the copy
    ~pzBarChart2D() override;

    std::int16_t getID() const override;
    void setDefaults() override;
    using pzBarChart1D::set;
    virtual void set(const pzBarChart2D* other);

    // The device length of one x unit at the smallest x value.
    float getIntervalWidthDC() const override;
    float getIntervalOffsetDC(std::int32_t s, std::int32_t i) const override;
    void setUpBarDimensions() override;
    void setUpMinIntervalValues();
    // The bar fields with the x unit's width after the depth and the smallest x value last.
    void dump(std::int16_t level, const std::wstring& path) const override;

    float getIntervalWidthAtSetUpDC() const { return mIntervalWidthDC; }
    double getMinIntervalValueUC() const { return mMinIntervalValueUC; }

protected:
    void setUpIntervalValues() override { setUpMinIntervalValues(); }
    double getIntervalStartUC() const override { return mMinIntervalValueUC; }

private:
    float mIntervalWidthDC = 0.0f;
    double mMinIntervalValueUC = 0.0;
};
