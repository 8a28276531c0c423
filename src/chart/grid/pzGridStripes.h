#pragma once

#include "chart/grid/pzGridItem.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzPaintOLD;
class pzPath2DOLD;

// The bands of colour between neighbouring tick marks of one plane in one direction and
// one order: bands across a rectangular plane, sectors and rings of polar and radar plots.
// Every interval gets a band; band k takes paint k and pattern k, each list cycling by its
// own length.
class pzGridStripes : public pzGridItem {
public:
    static constexpr const wchar_t* kClassName = L"pzGridStripes";
    static constexpr std::int16_t kDefaultMajorColor[4] = {136, 136, 136, 255};
    static constexpr std::int16_t kDefaultMinorColor[4] = {221, 221, 221, 255};
    static constexpr std::int16_t kDefaultMajorPattern = 0;
    static constexpr std::int16_t kDefaultMinorPattern = 0;

    // One boundary of a band: the tick mark `index` of the major or the minor values.
    struct Boundary {
        bool major = true;
        std::int32_t index = 0;
    };

    // Throws when the defaults cannot be made.
    pzGridStripes(const pzUserSettings* settings, std::int16_t planeIndex, std::int16_t gridDirection,
                  std::int16_t gridOrder);
    pzGridStripes(const pzGridStripes& other);   // throws when the copy ends in error
    ~pzGridStripes() override;
    pzGridStripes& operator=(const pzGridStripes&) = delete;

    void setUpLayer(pzLayer& layer, std::int16_t gridShape) override;
    void set(const pzGridItem& other) override;
    void dump(std::int16_t depth, const std::wstring& path) const override;

    virtual void setDefaults();
    virtual void assignColors(pzAssign* call);
    virtual void assignPatterns(pzAssign* call);

    // The paint band n is filled with: a copy of its paint carrying its own pattern.
    std::unique_ptr<pzPaintOLD> getFillPaint(std::int32_t n) const;
    std::int32_t getNumOfFillPaints() const { return static_cast<std::int32_t>(mFillPaints.size()); }
    const pzPaintOLD* getNthStoredPaint(std::int32_t n) const;
    const std::vector<std::int16_t>& getFillPatterns() const { return mFillPatterns; }
    void deleteFillPaints();
    void deleteFillPatterns();

    // The boundaries of the bands along an axis, in order: band k lies between boundary k
    // and k + 1. Major: the major tick marks. Interleaved: major and minor tick marks in
    // the order they stand, which needs two major tick marks. The rectangular minor bands
    // of date-time scalings follow the minor intervals of each major interval, and those
    // of week scalings the minor tick marks alone. No boundary past the last tick mark.
    std::vector<Boundary> majorBoundaries(std::int32_t axis) const;
    std::vector<Boundary> interleavedBoundaries(std::int32_t axis) const;
    std::vector<Boundary> rectMinorBoundaries(std::int32_t axis) const;

    void setUpRadialMajorRects(pzLayer& layer);
    void setUpRadialMinorRects(pzLayer& layer);
    void setUpTangentialMajorRects(pzLayer& layer);
    void setUpTangentialMinorRects(pzLayer& layer);
    void setUpRadialMajorPolygons(pzLayer& layer);
    void setUpRadialMinorPolygons(pzLayer& layer);
    void setUpTangentialMajorPolygons(pzLayer& layer);
    void setUpTangentialMinorPolygons(pzLayer& layer);
    void setUpRadialMajorOvals(pzLayer& layer);
    void setUpRadialMinorOvals(pzLayer& layer);
    void setUpTangentialMajorOvals(pzLayer& layer);
    void setUpTangentialMinorOvals(pzLayer& layer);

private:
    const std::int16_t* defaultColor() const;
    std::int16_t defaultPattern() const;
    void boundaryPoint(std::int32_t axis, const Boundary& b, float* point) const;
    // Fills band k's path and appends it; false at a layer error.
    bool addBand(pzLayer& layer, pzPath2DOLD& band, std::int32_t k);
    template <class Build>
    void build(const wchar_t* site, Build body) {
        try {
            body();
        } catch (const std::exception&) {
            setOutOfMemory(site);
        }
    }
    void drawRectBands(pzLayer& layer, bool major, bool radial);
    void drawPolygonRings(pzLayer& layer, const std::vector<Boundary>& rings);
    void drawOvalRings(pzLayer& layer, const std::vector<Boundary>& rings);
    // A sector of an oval plot between two angles: the outer arc, then the centre or the
    // inner arc back.
    bool addOvalSector(pzLayer& layer, std::int32_t k, float from, float to);

    std::vector<std::unique_ptr<pzPaintOLD>> mFillPaints;
    std::vector<std::int16_t> mFillPatterns;
};
