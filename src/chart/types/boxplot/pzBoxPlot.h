#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzLayer;
class pzLayerManager;
class pzLine2DOLD;
class pzPath2DOLD;
class pzQuad2D;

// The box plot ("boxplot"): per chart series, one box between two percentiles of the series'
// values at the series' own interval position, with whiskers (or, as a percentile graph, two
// more boxes) out to two further percentiles, optional mean and median markers, a notch for
// the confidence interval of the mean, and symbols for every value or for the outliers only.
//
// Chart object contract (chart function "boxplot" = pzFunction::kBoxPlot, kind
// pzChartKind::kBoxPlot; options "boxplotoptions" = pzFunction::kBoxPlotOptions through
// assignOptions): pzBoxPlot(pzAssign*) reads the chart call, pzBoxPlot(const pzBoxPlot*)
// copies. The value axis takes in, for every series, the percentiles getMinPercentile() and
// getMaxPercentile() of value 1 (pzBaseChart::getPercentile). One series per interval.
//
// Positions: v is the coordinate along the values (y of a vertical chart, x of a horizontal
// one), u the coordinate across (x, resp. y); a box spans u from C - W/2 to C + W/2 around its
// centre C with W = getBoxWidthDC().
class pzBoxPlot : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzBoxPlot";
    static constexpr float kDefaultUpperBoxPercentile = 75.0f;
    static constexpr float kDefaultLowerBoxPercentile = 25.0f;
    static constexpr float kDefaultUpperWhiskerPercentile = 90.0f;
    static constexpr float kDefaultLowerWhiskerPercentile = 10.0f;
    static constexpr float kDefaultConfidenceIntervalPercent = 95.0f;
    static constexpr float kDefaultNotchIndentPercent = 25.0f;
    static constexpr float kDefaultCapLengthPercent = 50.0f;
    static constexpr float kDefaultItemGapPercent = 100.0f;
    static constexpr bool kDefaultIsPercentileGraph = false;
    static constexpr bool kDefaultDoFillBox = false;
    static constexpr bool kDefaultShowMean = false;
    static constexpr bool kDefaultShowMedian = false;
    static constexpr bool kDefaultShowOutliersOnly = false;
    static constexpr bool kDefaultShowCapsOnly = false;
    // Shadow, symbol and horizontal are kept; label, stacked, proportional and oval are not.
    static constexpr bool kAppearanceFlagFilter[7] = {true, false, true, true, false, false, false};

    explicit pzBoxPlot(pzAssign* call);
    explicit pzBoxPlot(const pzBoxPlot* other);   // keeps any error of the copy
    ~pzBoxPlot() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void set(const pzBoxPlot* other);
    virtual float getUpperBoxPercentile() const { return mUpperBoxPercentile; }
    virtual float getLowerBoxPercentile() const { return mLowerBoxPercentile; }
    virtual float getUpperWhiskerPercentile() const { return mUpperWhiskerPercentile; }
    virtual float getLowerWhiskerPercentile() const { return mLowerWhiskerPercentile; }
    virtual bool getIsPercentileGraph() const { return mIsPercentileGraph; }
    virtual bool getDoFillBox() const { return mDoFillBox; }
    virtual bool getShowMean() const { return mShowMean; }
    virtual bool getShowMedian() const { return mShowMedian; }
    virtual bool getShowOutliersOnly() const { return mShowOutliersOnly; }
    virtual bool getShowCapsOnly() const { return mShowCapsOnly; }
    virtual float getCapLengthPercent() const { return mCapLengthPercent; }
    virtual float getBoxWidthDC() const { return mBoxWidthDC; }
    virtual float getItemGapPercent() const { return mItemGapPercent; }
    // The extreme percentiles the value axis must take in.
    virtual float getMinPercentile() const;
    virtual float getMaxPercentile() const;
    virtual void setUpperBoxPercentile(float p) { mUpperBoxPercentile = p; }
    virtual void setLowerBoxPercentile(float p) { mLowerBoxPercentile = p; }
    virtual void setUpperWhiskerPercentile(float p) { mUpperWhiskerPercentile = p; }
    virtual void setLowerWhiskerPercentile(float p) { mLowerWhiskerPercentile = p; }
    virtual void setIsPercentileGraph(bool on) { mIsPercentileGraph = on; }
    virtual void setDoFillBox(bool on) { mDoFillBox = on; }
    virtual void setShowMean(bool on) { mShowMean = on; }
    virtual void setShowMedian(bool on) { mShowMedian = on; }
    virtual void setShowOutliersOnly(bool on) { mShowOutliersOnly = on; }
    virtual void setShowCapsOnly(bool on) { mShowCapsOnly = on; }
    virtual void setCapLengthPercent(float p) { mCapLengthPercent = p; }
    virtual void setItemGapPercent(float p) { mItemGapPercent = p; }
    bool getDoShowConfidenceInterval() const { return mDoShowConfidenceInterval; }

    // Set-up and position queries (device units).
    void setUpBoxWidthDC();
    float getCenterPositionDC(std::int32_t s) const;
    float getMeanPositionDC(std::int32_t s, std::int32_t v) const;
    float getMedianPositionDC(std::int32_t s, std::int32_t v) const;
    float getPercentilePositionDC(std::int32_t s, std::int32_t v, float percent) const;
    // Half-width of the confidence interval of the mean, from the mean down along the values.
    float getUpperConfidenceIntervalDC(std::int32_t s, std::int32_t v) const;
    float getLowerConfidenceIntervalDC(std::int32_t s, std::int32_t v) const;
    float getNotchIndentDC() const;
    // Width of a line across the notched box at value position p (mean at m, notch indent,
    // notch reach towards larger and smaller values).
    float getMarkerLengthDC(float p, float centre, float mean, float indent, float upper, float lower) const;

    // Drawing steps of one series, and their shadows moved by the series' shadow offsets.
    void addBoxAndWhiskers(pzLayerManager* lm, std::int32_t s);
    void addBoxAndWhiskerShadows(pzLayerManager* lm, std::int32_t s);
    void addNotchedBoxAndWhiskers(pzLayerManager* lm, std::int32_t s);
    void addNotchedBoxAndWhiskerShadows(pzLayerManager* lm, std::int32_t s);
    void addSymbols(pzLayerManager* lm, std::int32_t s);
    void addSymbolShadows(pzLayerManager* lm, std::int32_t s);
    void addLabels(pzLayerManager* lm);

    // Shape helpers; a = upper box, b = lower box, c = upper whisker, d = lower whisker
    // positions along the values.
    void setUpBoxRect(pzQuad2D& quad, float centre, float a, float b) const;
    void addPercentiles(pzLayer& layer, pzQuad2D& quad, float centre, float a, float b, float c, float d) const;
    void addWhiskers(pzLayer& layer, pzLine2DOLD& line, float centre, float a, float b, float c, float d) const;
    void setUpNotchedBoxVar1(pzPath2DOLD& path, float centre, float upper, float lower, float mean, float indent,
                             float ciUp, float ciDown) const;
    void setUpNotchedBoxVar2(pzPath2DOLD& path, float centre, float upper, float lower, float mean, float indent,
                             float ciUp, float ciDown) const;
    void addPercentileMarkers(pzPath2DOLD& path, std::int32_t s, float centre, float a, float b, float lengthA,
                              float lengthB) const;
    void addMarker(pzLine2DOLD& line, std::int32_t s, float centre, float length, float position) const;

private:
    struct Box;   // the positions of one series' box, computed per drawing step
    void resetFields();
    Box getBox(std::int32_t s, bool notched, bool shadow) const;
    void addPlainLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addNotchedLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    // One marker line across the box (false: the layer took an error); a shadow paint, when
    // given, paints it.
    bool addMarkerLine(pzLayer& layer, std::int32_t s, bool median, const pzPaintOLD* shadowPaint, float centre,
                       float length, float position);
    void addWhiskerLines(pzLayer& layer, std::int32_t s, const pzPaintOLD* paint, const Box& box) const;
    // Whether the items of series s with value v get a symbol.
    bool showsSymbol(double v, double lo, double hi) const;
    // A (u, v) pair as a device point.
    void toPoint(float u, float v, float* point) const;
    float valueSign() const;

    float mUpperBoxPercentile = kDefaultUpperBoxPercentile;
    float mLowerBoxPercentile = kDefaultLowerBoxPercentile;
    float mUpperWhiskerPercentile = kDefaultUpperWhiskerPercentile;
    float mLowerWhiskerPercentile = kDefaultLowerWhiskerPercentile;
    bool mIsPercentileGraph = kDefaultIsPercentileGraph;
    bool mDoFillBox = kDefaultDoFillBox;
    bool mShowMean = kDefaultShowMean;
    bool mShowMedian = kDefaultShowMedian;
    bool mShowOutliersOnly = kDefaultShowOutliersOnly;
    bool mShowCapsOnly = kDefaultShowCapsOnly;
    bool mDoShowConfidenceInterval = false;
    float mConfidenceIntervalPercent = kDefaultConfidenceIntervalPercent;
    float mNotchIndentPercent = kDefaultNotchIndentPercent;
    float mCapLengthPercent = kDefaultCapLengthPercent;
    float mBoxWidthDC = 0.0f;
    float mItemGapPercent = kDefaultItemGapPercent;
};
