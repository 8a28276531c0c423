#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzLayerManager;
class pzPath2DOLD;

// The polar chart ("polarchart"): every item is a point on a circular plot, its first value
// the angle and its second the radius as the axis manager maps them. The chart tells the axes
// and grid what it wants (spokes, scaled spokes, grid shape, start and arc angle) and keeps
// the options of its series polygons: closed or open, with or without arrows from the centre.
class pzPolarChart : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzPolarChart";
    static constexpr std::int16_t kMissingPoint = 0;
    static constexpr std::int16_t kRegularPoint = 1;
    static constexpr std::int16_t kCenterPoint = 2;
    static constexpr std::int16_t kDefaultNumOfSpokes = 12;
    // The axis lookup divides by the number of spokes: the setters keep the script's range.
    static constexpr std::int16_t kMinNumOfSpokes = 2;
    static constexpr std::int16_t kMaxNumOfSpokes = 100;
    static constexpr bool kDefaultDoClose = true;
    static constexpr bool kDefaultDoAddArrows = false;
    static constexpr std::int32_t kDefaultScalingAxisIndex = 1;
    static constexpr float kDefaultStartAngle = 0.0f;
    static constexpr float kDefaultArcAngle = 360.0f;
    static constexpr float kDefaultInnerRadiusPercent = 0.0f;
    static constexpr std::int16_t kDefaultGridShape = kGridShapeOval;
    // Shadow, label, symbol and oval are kept; horizontal, stacked and proportional are not.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, true};

    explicit pzPolarChart(pzAssign* call);
    explicit pzPolarChart(const pzPolarChart* other);   // keeps any error of the copy
    ~pzPolarChart() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    using pzBaseChart::getPointDC;
    void getPointDC(std::int32_t s, std::int32_t i, float* point) const override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    virtual void set(const pzPolarChart* other);
    virtual bool getDoAddArrows() const { return mDoAddArrows; }
    virtual bool getDoClose() const { return mDoClose; }
    virtual std::int16_t getNumOfSpokes() const { return mNumOfSpokes; }
    virtual const std::vector<std::int32_t>& getScalingAxisIndices() const { return mScalingAxisIndices; }
    virtual void setDoAddArrows(bool on) { mDoAddArrows = on; }
    virtual void setDoClose(bool on) { mDoClose = on; }
    virtual void setNumOfSpokes(std::int16_t spokes);
    virtual void setScalingAxisIndex(std::int32_t index);

    // Not virtual.
    void deleteScalingAxisIndices() { mScalingAxisIndices.clear(); }
    std::int32_t getNumOfContinuousPoints(std::int32_t s, std::int32_t start) const;
    bool hasNonRegularPoints() const;
    void setUpFillPolygon(std::int32_t s);
    void setUpBorderPolygon(std::int32_t s);
    void addSingleBorderSegment(pzPath2DOLD& path, std::int32_t s, std::int32_t start, std::int32_t count,
                                bool closed);
    void addFills(pzLayerManager* lm);
    void addFillShadows(pzLayerManager* lm);
    void addBorders(pzLayerManager* lm, std::int32_t s);
    void addBorderShadows(pzLayerManager* lm, std::int32_t s);
    void addArrows(pzLayerManager* lm, std::int32_t s);
    void addArrowShadows(pzLayerManager* lm, std::int32_t s);
    void addSymbols(pzLayerManager* lm, std::int32_t s);
    void addSymbolShadows(pzLayerManager* lm, std::int32_t s);
    void addLabels(pzLayerManager* lm);

    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }
    const std::vector<std::int16_t>& getPointTypes() const { return mPointTypes; }

protected:
    // For charts of the same family that build their own settings (the radar chart).
    pzPolarChart() = default;
    // The four options the family shares: scaling axes, grid shape, arrows, open polygons.
    void readSharedOptions(pzAssign* call, const wchar_t* method);
    void copySharedSettings(const pzPolarChart* other);
    void appendPoint(const float* p, std::int16_t type);

    // Hooks of the point lists and labels; the polar chart maps one point per item.
    virtual void appendItemPoints(std::int32_t s, std::int32_t i, std::int16_t invalidType, const float* centre);
    // True when the series' polygon returns through the centre instead of closing on itself.
    virtual bool isOpenAtCentre(std::int32_t /*s*/) const { return getIsWedge(); }
    // Where arrows end and symbols sit.
    virtual void getItemPointDC(std::int32_t s, std::int32_t i, float* point) const { getPointDC(s, i, point); }
    virtual bool isLabelledItem(std::int32_t s, std::int32_t i) const;
    virtual std::wstring makeLabelText(std::int32_t s, std::int32_t i);
    virtual void getLabelPointDC(std::int32_t s, std::int32_t i, float* point) const { getPointDC(s, i, point); }

private:
    void setUpPointList(std::int32_t s, std::int16_t invalidType, bool closeThroughCentre);
    void shiftPoints(std::int32_t s);
    void rotateClosedList(std::int16_t breakType);
    void addFillLayer(pzLayerManager* lm, bool shadow);
    void addBorderLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addArrowLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addArrowHead(pzLine2DOLD& line, std::int32_t s) const;
    void addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void pointAt(std::size_t k, float* p) const;

    bool mDoAddArrows = kDefaultDoAddArrows;
    bool mDoClose = kDefaultDoClose;
    std::int16_t mNumOfSpokes = kDefaultNumOfSpokes;
    std::vector<std::int32_t> mScalingAxisIndices{kDefaultScalingAxisIndex};
    std::vector<float> mXDC;
    std::vector<float> mYDC;
    std::vector<std::int16_t> mPointTypes;
};
