#pragma once

#include "chart/grid/pzGridConstants.h"
#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAxisManager;
class pzDataManager;
class pzLayer;
class pzUserSettings;

// The base of the grid elements (lines, stripes, frame) of one plane grid. An element knows
// its plane, its direction and its order, and answers every question about the axis
// geometry by asking the chart's axis manager; until the grid hands it one with setUp, the
// questions get fixed answers (no axes, points at the origin, a full clockwise turn). The
// queries are virtual so that a builder can be driven by any geometry.
class pzGridItem : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzGridItem";
    static constexpr std::int32_t kDefaultPlaneIndex = pzGridIds::kXYPlaneIndex;
    static constexpr std::int16_t kDefaultGridDirection = pzGridIds::kDirection1;
    static constexpr std::int16_t kDefaultGridOrder = pzGridIds::kMajor;
    // A polar arc is cut into pieces of at most 360 / 24 = 15 degrees, and at least two.
    static constexpr std::int32_t kMinNumOfArcIntervals = 2;
    static constexpr std::int32_t kMaxNumOfArcIntervals = 24;

    pzGridItem();
    ~pzGridItem() override;
    pzGridItem(const pzGridItem&) = delete;
    pzGridItem& operator=(const pzGridItem&) = delete;

    // Adds the element's drawables to the grid's layer for the grid's shape.
    virtual void setUpLayer(pzLayer& layer, std::int16_t gridShape) = 0;
    virtual void setUp(const pzDataManager* dataManager, const pzAxisManager* axisManager);
    // Takes over plane, direction and order, or the other item's error.
    virtual void set(const pzGridItem& other);

    virtual const pzUserSettings* getUserSettings() const { return mUserSettings; }
    virtual void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    virtual bool isMajor() const { return mGridOrder == pzGridIds::kMajor; }
    virtual bool isMinor() const { return mGridOrder == pzGridIds::kMinor; }
    virtual std::int16_t getPlaneIndex() const { return mPlaneIndex; }
    virtual std::int16_t getGridDirection() const { return mGridDirection; }
    virtual std::int16_t getGridOrder() const { return mGridOrder; }
    virtual void setPlaneIndex(std::int16_t plane) { mPlaneIndex = plane; }
    virtual void setGridDirection(std::int16_t direction) { mGridDirection = direction; }
    virtual void setGridOrder(std::int16_t order) { mGridOrder = order; }

    // Axis positions (0 x, 1 y, 2 the third axis) along which the element runs and whose
    // tick marks place it; -1 for an unknown plane or direction.
    virtual std::int32_t getDirAxisIndex() const;
    virtual std::int32_t getDistAxisIndex() const;

    // Axis geometry in device coordinates; axis positions count from 0 and wrap around.
    virtual bool isWedge() const;
    virtual bool goClockwise() const;
    virtual bool getIsDoughnut() const;
    virtual std::int32_t getNumOfAxes() const;
    virtual std::int32_t getNumOfMajorTickMarks(std::int32_t axis) const;
    virtual std::int32_t getNumOfMinorTickMarks(std::int32_t axis) const;
    virtual std::int32_t getNumOfRadialMinorIntervals(std::int32_t axis) const;
    virtual void getCenterPointDC(float* point) const;
    virtual void getAxisStartPointDC(std::int32_t axis, float* point) const;
    virtual void getAxisEndPointDC(std::int32_t axis, float* point) const;
    virtual void getMajorTickMarkDC(std::int32_t axis, std::int32_t i, float* point) const;
    virtual void getMinorTickMarkDC(std::int32_t axis, std::int32_t i, float* point) const;
    virtual void getMajorTickMarkFrameDC(std::int32_t i, float* rect) const;
    virtual void getMinorTickMarkFrameDC(std::int32_t i, float* rect) const;
    virtual bool doRelocateAxis(std::int32_t axis) const;
    virtual float getAxisAngle(std::int32_t axis) const;
    virtual float getArcAngle() const;
    virtual bool isDateTimeScaling(std::int32_t axis) const;
    virtual bool isMinorWeekScaling(std::int32_t axis) const;
    // Without an axis manager: an empty list.
    virtual const std::vector<std::int32_t>& getNumOfMinorDateTimeIntervals(std::int32_t axis) const;
    virtual bool hasDepth() const;
    virtual float getXDepth() const;
    virtual float getYDepth() const;

    // Whether polar rings follow the oval between neighbouring spokes (spokes more than
    // 15 degrees apart) instead of joining the spoke points only.
    virtual bool doInterpolate() const;
    // Appends points of the arc of the oval in rect from start to end (radians, clockwise
    // or not, never a full turn) at steps of at most 15 degrees; gives the number appended.
    virtual std::int32_t interpolateArc(const float* rect, float startAngle, float endAngle, bool clockwise,
                                        std::int16_t selection, std::vector<float>& xs,
                                        std::vector<float>& ys) const;

    // Sectors between neighbouring spokes: a wedge leaves the last spoke unjoined to the first.
    std::int32_t getNumOfSectors() const;
    // The signed angle of one of `parts` equal parts of the sector from one spoke angle to the
    // next, clockwise or not.
    static float getSectorStep(float from, float to, bool clockwise, std::int32_t parts);
    // Which of the twelve builders (rectangles, polygons, ovals; radial major and minor, then
    // tangential major and minor) draws the element for a grid shape; -1 for none.
    std::int32_t getBuilderIndex(std::int16_t gridShape) const;

    // Copies a layer's error into the item; true when there was one.
    virtual bool isLayerError(const pzLayer& layer);

    virtual void dump(std::int16_t depth, const std::wstring& path) const;

protected:
    const pzAxisManager* getAxisManager() const { return mAxisMng; }
    // Sets kOutOfMemory at the subclass's class name followed by the site.
    void setOutOfMemory(const wchar_t* site);
    std::wstring className = kClassName;

private:
    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    const pzDataManager* mDataMng = nullptr;         // not owned: the chart's data
    const pzAxisManager* mAxisMng = nullptr;         // not owned: the chart's axes
    std::int16_t mPlaneIndex = static_cast<std::int16_t>(kDefaultPlaneIndex);
    std::int16_t mGridDirection = kDefaultGridDirection;
    std::int16_t mGridOrder = kDefaultGridOrder;
};
