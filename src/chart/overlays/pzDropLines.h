#pragma once

#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisManager;
class pzBasicSymbol;
class pzDataManager;
class pzLayer;
class pzLayerManager;
class pzLine2DOLD;
class pzUserSettings;

// The drop lines of one series (counted from 1), or with series 0 the settings for all
// series: the styles of the lines dropped along x and along y, and optionally a reference
// point, a reference line or reference series to drop to instead of the axes. The first of
// point, line and series list that is set decides the kind; without any the lines go to the
// axes. Owns its styles, marker and line; borrows the settings and the chart's managers.
class pzDropLines : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDropLines";
    static constexpr float kDefaultLineWidth = 1.0f;
    static constexpr float kDefaultReferencePointSize = 9.0f;
    static constexpr std::int16_t kDefaultColor[4] = {136, 136, 136, 255};
    static constexpr std::int16_t kDefaultPattern = 0;             // no pattern
    static constexpr std::int16_t kDefaultReferencePointType = 2;  // a bullet
    static constexpr std::int32_t kDefaultSeriesIndex = 0;         // all series
    static constexpr std::int16_t kDefaultAxisIndex = 0;           // both axes
    static constexpr std::int16_t kXAxisIndex = 1;
    static constexpr std::int16_t kYAxisIndex = 2;
    static constexpr std::int16_t kZAxisIndex = 3;

    pzDropLines(const pzUserSettings* settings, std::int32_t seriesIndex);   // throws without memory
    explicit pzDropLines(const pzDropLines* other);                          // throws without memory
    ~pzDropLines() override;

    virtual void setUp(const pzDataManager* data, const pzAxisManager* axes);
    virtual void setUpLayer(pzLayerManager* lm, bool horizontal);
    virtual void setDefaults();
    virtual void set(const pzDropLines* other);
    virtual bool assign(pzAssign* call);
    virtual std::int32_t getSeriesIndex() const { return mSeriesIndex; }
    virtual void setSeriesIndex(std::int32_t s) { mSeriesIndex = s; }
    // Widen {minimum, maximum} by the reference point's or reference line's values.
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;

    // The object kind id of the drop lines these settings draw.
    std::int32_t getKind() const;
    const pzLine2DOLD* getXDropLine() const { return mXDropLine.get(); }
    const pzLine2DOLD* getYDropLine() const { return mYDropLine.get(); }
    const pzBasicSymbol* getReferencePoint() const { return mReferencePoint.get(); }
    const pzLine2DOLD* getReferenceLine() const { return mReferenceLine.get(); }
    const std::vector<std::int32_t>& getSeriesIndices() const { return mSeriesIndices; }
    // The reference point {x, y} and line {x1, y1, x2, y2} in data values.
    const std::array<double, 2>& getReferencePointUC() const { return mPointUC; }
    const std::array<double, 4>& getReferenceLineUC() const { return mLineUC; }

    void createXDropLine();
    void createYDropLine();
    void createXDropLine(const pzLine2DOLD* line);
    void createYDropLine(const pzLine2DOLD* line);
    void createReferencePoint(const pzBasicSymbol* symbol);
    void createReferenceLine(const pzLine2DOLD* line);
    void createSeriesIndices(const std::vector<std::int32_t>& indices);
    void deleteXDropLine();
    void deleteYDropLine();
    void deleteReferencePoint();
    void deleteReferenceLine();
    void deleteSeriesIndices() { mSeriesIndices.clear(); }
    bool isReferencePointError();
    bool isReferenceLineError();

private:
    std::wstring at(const wchar_t* method, int number) const;
    void createDefaultLine(std::unique_ptr<pzLine2DOLD>& line, const wchar_t* method);
    void createCopy(std::unique_ptr<pzLine2DOLD>& line, const pzLine2DOLD* source, const wchar_t* method,
                    int number);
    void assignStyle(pzAssign* call);
    void assignReferencePoint(pzAssign* call);
    void assignReferenceLine(pzAssign* call);
    void assignReferenceSeries(pzAssign* call);

    // Geometry (drawn in device units, kept in data values).
    void setUpDropLinesToAxes(pzLayerManager* lm, bool horizontal);
    void setUpDropLinesToLine(pzLayerManager* lm, bool horizontal);
    void setUpDropLinesToPoint(pzLayerManager* lm, bool horizontal);
    void setUpDropLinesToSeries(pzLayerManager* lm, bool horizontal);
    struct PointDC {
        std::int32_t item;
        std::array<float, 2> xy;
    };
    // The device points of the series' valid items, in item order.
    std::vector<PointDC> getPointsDC(bool horizontal) const;
    std::int32_t getNumOfItems() const;
    bool isValidPoint(std::int32_t series, std::int32_t item) const;
    void getPointDC(std::int32_t series, std::int32_t item, bool horizontal, float* point) const;
    void mapPoint(bool horizontal, const double* xy, float* point) const;
    // Drop lines have flat ends whatever the script gave: the style line's own stroke is
    // changed, then the work line takes stroke and paint.
    void styleWorkLine(pzLine2DOLD& style, pzLine2DOLD& work) const;
    void finishLayer(pzLayerManager* lm, const pzLayer& layer);
    static void widen(double* limits, double value);

    const pzUserSettings* mUserSettings = nullptr;   // not owned
    const pzDataManager* mDataManager = nullptr;     // not owned
    const pzAxisManager* mAxisManager = nullptr;     // not owned
    std::int32_t mSeriesIndex = kDefaultSeriesIndex;
    std::unique_ptr<pzLine2DOLD> mXDropLine;
    std::unique_ptr<pzLine2DOLD> mYDropLine;
    std::unique_ptr<pzBasicSymbol> mReferencePoint;
    std::unique_ptr<pzLine2DOLD> mReferenceLine;
    std::vector<std::int32_t> mSeriesIndices;
    // Reference coordinates stay doubles: a date-time keeps its seconds, a huge value stays
    // finite; the marker's and the line's own float positions are only written for drawing.
    std::array<double, 2> mPointUC{};
    std::array<double, 4> mLineUC{};
};
