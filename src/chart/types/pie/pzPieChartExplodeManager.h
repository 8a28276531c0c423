/*
 * Keeps radial and depth explodes in two independent lists with matching queries for each. The
 * lists are filled by assign and resolved by setUp, after which factors can be set per slice and
 * offsets read.
 */
#pragma once

#include "chart/types/pie/pzPieChartExplodeItem.h"
#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <vector>

class pzAssign;

// The radial and depth explodes of a pie, one item per script call in script order. Per
// slice the latest call naming it gives the offset; the maxima count every call.
class pzPieChartExplodeManager : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartExplodeManager";
    // In percent; used when a script call leaves its distance empty.
    static constexpr float kDefaultRadialRelativeOffset = 20.0f;
    static constexpr float kDefaultDepthRelativeOffset = 20.0f;

    pzPieChartExplodeManager();
    pzPieChartExplodeManager(const pzPieChartExplodeManager& other);   // fresh error; throws when it fails
    pzPieChartExplodeManager& operator=(const pzPieChartExplodeManager&) = delete;
    ~pzPieChartExplodeManager() override;

    // Call again after assign or when the slices change; factors already set are kept.
    virtual void setUp(std::int32_t numOfItems, const std::vector<std::int32_t>& indices,
                       const std::vector<double>& values);
    virtual void setRadialAbsoluteFactor(float f);
    virtual void setDepthAbsoluteFactor(float f);
    // The slice is its 0-based position in the arrays given to setUp, not a data item number.
    virtual void setNthRadialAbsoluteFactor(float f, std::int32_t slice);
    virtual void setNthDepthAbsoluteFactor(float f, std::int32_t slice);
    virtual void assign(pzAssign* call);
    virtual bool hasExplodes() const;
    virtual bool hasRadialExplodes() const;
    virtual bool hasDepthExplodes() const;
    virtual bool doRadialExplode(std::int32_t slice) const;
    virtual bool doDepthExplode(std::int32_t slice) const;
    // Relative offsets are the percentages as given; absolute ones are multiplied by the factor,
    // which is 1 until set.
    virtual float getMaxRadialRelativeOffset() const;
    virtual float getMaxRadialAbsoluteOffset() const;
    virtual float getMaxDepthRelativeOffset() const;
    virtual float getMaxDepthAbsoluteOffset() const;
    virtual float getNthRadialRelativeOffset(std::int32_t slice) const;
    virtual float getNthRadialAbsoluteOffset(std::int32_t slice) const;
    virtual float getNthDepthRelativeOffset(std::int32_t slice) const;
    virtual float getNthDepthAbsoluteOffset(std::int32_t slice) const;
    virtual void dump(std::int16_t level) const;

    // Later queries on the emptied list find no explode and return 0; the slice count stays.
    void deleteRadialExplodes() { mRadialExplodes.clear(); }
    void deleteDepthExplodes() { mDepthExplodes.clear(); }
    std::int32_t getNumOfSlices() const { return mNumOfSlices; }

private:
    // Zero until the first setUp, which makes the maxima 0 as well.
    std::int32_t mNumOfSlices = 0;
    std::vector<pzPieChartExplodeItem> mRadialExplodes;
    std::vector<pzPieChartExplodeItem> mDepthExplodes;
};
