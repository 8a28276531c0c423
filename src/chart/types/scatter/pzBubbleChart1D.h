#pragma once

#include "chart/types/scatter/pzScatterChart1D.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzLayerManager;
class pzPathBatch;

// The category bubble chart ("bubblechart"): the points of the category scatter chart, each
// with a circle whose area (or diameter) grows with the item's size, the third value of the
// item. The largest size gets the maximum diameter. The chart object widens the value axis by
// getRadiusDC so that whole bubbles fit.
class pzBubbleChart1D : public pzScatterChart1D {
public:
    static constexpr const wchar_t* kClassName = L"pzBubbleChart1D";
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, false, false, false};
    static constexpr std::int16_t kAreaProp = 1;
    static constexpr std::int16_t kDiameterProp = 2;
    static constexpr std::int16_t kDefaultBubbleType = kAreaProp;
    static constexpr float kDefaultMaxDiameterDC = 30.0f;
    static constexpr double kDefaultReferenceValue = 0.0;

    explicit pzBubbleChart1D(pzAssign* call);
    explicit pzBubbleChart1D(const pzBubbleChart1D* other);   // keeps any error of the copy
    ~pzBubbleChart1D() override;

    std::int16_t getID() const override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void setUpPlotClipRect() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    using pzScatterChart1D::set;
    virtual void set(const pzBubbleChart1D* other);
    virtual std::int16_t getBubbleType() const { return mBubbleType; }
    virtual float getMaxDiameterDC() const { return mMaxDiameterDC; }
    virtual float getBubbleScalingFactor() const;
    virtual void setBubbleType(std::int16_t type);
    virtual void setMaxDiameterDC(float diameter);

    // Not virtual.
    void calculateBubbleScalingFactor() const;
    float calculateRadiusDC(std::int32_t s, std::int32_t i) const;
    float getRadiusDC(std::int32_t s, std::int32_t i) const;
    void addBubbles(pzLayerManager* lm, std::int32_t s);
    void addBubbleShadows(pzLayerManager* lm, std::int32_t s);

protected:
    bool drawsSymbols(std::int32_t s) const override;
    bool drawsSymbolShadows(std::int32_t s) const override;
    // Bubble labels show the size and are made whatever the style's label limits.
    std::int32_t getLabelValueIndex() const override { return 2; }
    bool getKeepsLabelLimits() const override { return false; }
    // The layer type of the bubbles and of their shadows.
    virtual std::int32_t getBubbleLayerType(bool shadow) const;
    // For a bubble chart built on other points (x/y): it sets up its own fields.
    pzBubbleChart1D() = default;
    void setBubbleDefaults();
    // Reads the maximum diameter, the bubble type and the connecting lines of an options
    // call; answers false for a call of another function.
    bool assignBubbleOptions(pzAssign* call);

private:
    void addBubbleLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    // The look of series s's bubbles (or their shadows) in the batch; -1 when making it
    // failed, the error then the chart's.
    std::int32_t makeBubbleLook(pzPathBatch& batch, std::int32_t s, bool shadow);

    std::int16_t mBubbleType = kDefaultBubbleType;
    float mMaxDiameterDC = kDefaultMaxDiameterDC;
    // Formed on demand from the largest size: the axes ask for radii before the set-up.
    mutable bool mDoRecalcBubbleScalingFactor = true;
    mutable float mBubbleScalingFactor = 0.0f;
};
