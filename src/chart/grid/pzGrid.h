#pragma once

#include "chart/grid/pzGridConstants.h"
#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzAxisManager;
class pzDataManager;
class pzGridFrame;
class pzGridItem;
class pzGridLines;
class pzGridStripes;
class pzLayer;
class pzLayerManager;
class pzUserSettings;

// The grid of one plane of the plot (XY the plot area or back wall, XZ the floor, YZ the
// side wall): up to nine elements (major and minor lines and stripes in both directions, a
// frame), the grid's location in front of or behind the series and its shape. All its
// elements go into one grid layer, which moves to the front face of a 3-D plot when the
// grid stands in front.
class pzGrid : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzGrid";
    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kBack = 1;
    static constexpr std::int16_t kFront = 2;
    static constexpr std::int16_t kPartial = 3;
    static constexpr std::int16_t kUndefined = pzGridIds::kShapeUndefined;
    static constexpr std::int16_t kRect = pzGridIds::kShapeRect;
    static constexpr std::int16_t kPolygonal = pzGridIds::kShapePolygonal;
    static constexpr std::int16_t kOval = pzGridIds::kShapeOval;
    static constexpr std::int16_t kDirection1 = pzGridIds::kDirection1;
    static constexpr std::int16_t kDirection2 = pzGridIds::kDirection2;
    static constexpr std::int16_t kDefaultGridShape = kUndefined;
    static constexpr std::int16_t kDefaultGridLocation = kBack;
    static constexpr std::int32_t kDefaultPlaneIndex = pzGridIds::kXYPlaneIndex;

    // A new grid has the major lines of both directions and nothing else. Failures stay in
    // the grid's error.
    pzGrid(const pzUserSettings* settings, std::int32_t planeIndex);
    ~pzGrid() override;
    pzGrid(const pzGrid&) = delete;
    pzGrid& operator=(const pzGrid&) = delete;

    virtual void setUp(const pzDataManager* dataManager, const pzAxisManager* axisManager);
    virtual void setUpLayer(pzLayerManager* layers);
    virtual void setDefaults();
    // Takes shape, location and plane (or the other's error); drops every element.
    virtual void set(const pzGrid& other);
    // Hands a line or stripe call to the element of the direction, making it first.
    virtual void assign(std::int16_t direction, pzAssign* call);
    virtual void assignGridFrame(pzAssign* call);
    virtual void assignGridLocation(pzAssign* call);
    virtual void setGridShape(std::int16_t shape) { mGridShape = shape; }
    virtual std::int32_t getPlaneIndex() const { return mPlaneIndex; }
    virtual std::int16_t getGridLocation() const { return mGridLocation; }
    virtual std::int16_t getGridShape() const { return mGridShape; }
    // Whether the layer moves forward: the floor or side wall follows a relocated axis.
    virtual bool doRelocateGrid() const;

    // The plane two script axis ids span, in either order; -1 for any other pair.
    static std::int32_t getPlaneIndex(std::int32_t axis1, std::int32_t axis2);

    void createMajorGridLines(std::int16_t direction);
    void createMinorGridLines(std::int16_t direction);
    void createMajorGridStripes(std::int16_t direction);
    void createMinorGridStripes(std::int16_t direction);
    void createGridFrame();
    void deleteMajorGridLines(std::int16_t direction);
    void deleteMinorGridLines(std::int16_t direction);
    void deleteMajorGridStripes(std::int16_t direction);
    void deleteMinorGridStripes(std::int16_t direction);
    void deleteGridFrame();
    void deleteAllElements();

    pzGridLines* getMajorGridLines(std::int16_t direction) const;
    pzGridLines* getMinorGridLines(std::int16_t direction) const;
    pzGridStripes* getMajorGridStripes(std::int16_t direction) const;
    pzGridStripes* getMinorGridStripes(std::int16_t direction) const;
    pzGridFrame* getGridFrame() const { return mGridFrame.get(); }

    // Copy an element's (or layer's) error into the grid; true when there was one.
    bool isElementError(const pzGridItem* element);
    bool isLayerError(const pzLayer& layer);

    // Axis queries of the grid itself, with flat answers without an axis manager.
    virtual bool hasDepth() const;
    virtual float getXDepth() const;
    virtual float getYDepth() const;
    virtual void getAxisStartPointDC(std::int32_t axis, float* point) const;
    virtual void getAxisEndPointDC(std::int32_t axis, float* point) const;

    virtual void dump(std::int16_t depth, const std::wstring& path) const;

protected:
    // How the grid makes its elements; a plot under test may hand out elements of its own.
    virtual std::unique_ptr<pzGridLines> makeGridLines(std::int16_t direction, std::int16_t order) const;
    virtual std::unique_ptr<pzGridStripes> makeGridStripes(std::int16_t direction, std::int16_t order) const;
    virtual std::unique_ptr<pzGridFrame> makeGridFrame() const;
    // What decides the default minor lines: the coordinate system, minor values of the
    // scaling of an axis, radial minor intervals of axis 0.
    virtual std::int16_t getCoordinateSystem() const;
    virtual bool hasMinorScaling(std::int32_t axis) const;
    virtual std::int32_t getNumOfRadialMinorIntervals() const;
    virtual bool getDoRelocateAxis(std::int32_t axis) const;
    const pzAxisManager* getAxisManager() const { return mAxisMng; }

private:
    static bool validDirection(std::int16_t direction) { return direction == kDirection1 || direction == kDirection2; }
    void createDefaultMinorGridLines();
    void shiftLayer(pzLayer& layer) const;
    // Every existing element in the order they are drawn: stripes under minor lines under
    // major lines, the frame on top.
    template <class Visit>
    void forEachInDrawingOrder(Visit visit) const;
    std::wstring at(const wchar_t* site) const { return std::wstring(kClassName) + site; }

    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    const pzDataManager* mDataMng = nullptr;         // not owned
    const pzAxisManager* mAxisMng = nullptr;         // not owned
    std::int32_t mPlaneIndex = kDefaultPlaneIndex;
    std::int16_t mGridLocation = kDefaultGridLocation;
    std::int16_t mGridShape = kDefaultGridShape;
    std::array<std::unique_ptr<pzGridLines>, 2> mMajorGridLines;
    std::array<std::unique_ptr<pzGridLines>, 2> mMinorGridLines;
    std::array<std::unique_ptr<pzGridStripes>, 2> mMajorGridStripes;
    std::array<std::unique_ptr<pzGridStripes>, 2> mMinorGridStripes;
    std::unique_ptr<pzGridFrame> mGridFrame;
};
