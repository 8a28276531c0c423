#pragma once

#include <cstdint>
#include <vector>

// One explode call of a pie: the distance in percent, the slices it names (1-based data item
// numbers or the named values below) and, after the pie's set-up, one flag per slice.
class pzPieChartExplodeItem {
public:
    static constexpr std::int16_t kExplodeNone = 0;
    static constexpr std::int16_t kExplodeAll = -1;
    static constexpr std::int16_t kExplodeMax = -2;
    static constexpr std::int16_t kExplodeMin = -3;

    pzPieChartExplodeItem() = default;
    pzPieChartExplodeItem(const std::vector<std::int32_t>& indices, float relativeOffset);
    pzPieChartExplodeItem(const std::vector<std::int32_t>& indices, float relativeOffset, bool doSlant);

    float getRelativeOffset() const { return mRelativeOffset; }
    float getAbsoluteFactor() const { return mAbsoluteFactor; }
    bool getDoSlant() const { return mDoSlant; }
    void setRelativeOffset(float v) { mRelativeOffset = v; }
    void setAbsoluteFactor(float v) { mAbsoluteFactor = v; }
    void setDoSlant(bool v) { mDoSlant = v; }
    float getAbsoluteOffset() const { return mRelativeOffset * mAbsoluteFactor; }
    bool hasExplodes() const;
    bool doExplode(std::int32_t slice) const;
    void testInvariant() const {}
    // Resolves the named slices against the pie's slices: the number of data items, each
    // slice's 0-based data item index and each slice's value.
    void setUpExplodeFlags(std::int32_t numOfItems, const std::vector<std::int32_t>& indices,
                           const std::vector<double>& values);
    void dump(std::int16_t level) const;

private:
    bool names(std::int32_t value) const;

    float mRelativeOffset = 0.0f;
    float mAbsoluteFactor = 1.0f;
    bool mDoSlant = false;
    std::vector<std::int32_t> mExplodeIndices;
    std::vector<std::int16_t> mExplodeFlags;
};
